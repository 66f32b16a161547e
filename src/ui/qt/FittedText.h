#pragma once
// What a control too small for a text the user wrote (a channel's name) shows of it: the
// text in a smaller type down to a readable size, its words wrapped where the room is tall
// enough; past that its start and "…", the whole text one hover away.
#include <QFont>
#include <QSize>
#include <QString>

namespace ui::qt {

struct FittedText {
    QString text; // lines broken by '\n' where cut
    QFont font;
    bool cut = false;
};

// A type smaller than the windows' own is read no smaller.
inline constexpr int kReadablePixels = 11;

FittedText fittedText(const QString &text, const QFont &font, QSize room);

} // namespace ui::qt
