#pragma once
// The init step of a table-tool button's row: its tool tip, its picture (if any) and
// its place among the buttons switched off around transfers and tools.
#include <QString>
#include <functional>

#include "mainwin/SwitchedSet.h"
#include "ui/Simple.h"

namespace mainwin {

inline std::function<void(ui::Control &)> toolButton(const char *tip, SwitchedSet &set,
                                                     const char *const *picture = nullptr) {
    return [tip, picture, join = set.joins()](ui::Control &c) {
        c.setToolTip(QString::fromLatin1(tip));
        static_cast<ui::CommandButton &>(c).picture = picture;
        join(c);
    };
}

// The same for a control array whose tips differ by index.
inline std::function<void(ui::Control &)> toolButtons(const char *(*tipOf)(int index), SwitchedSet &set) {
    return [tipOf, join = set.joins()](ui::Control &c) {
        c.setToolTip(QString::fromLatin1(tipOf(c.index())));
        join(c);
    };
}

// The "+" and "-" buttons: "Arial Black" bold, `main` points on the panel's pair (index 0),
// 9.75 on the live-adjust buttons.
inline std::function<void(ui::Control &)> heavyFace(std::function<void(ui::Control &)> init, double main) {
    return [init = std::move(init), main](ui::Control &c) {
        init(c);
        auto &b = static_cast<ui::CommandButton &>(c);
        b.fontName = QStringLiteral("Arial Black");
        b.bold = true;
        b.fontSize = c.index() == 0 ? main : 9.75;
    };
}

} // namespace mainwin
