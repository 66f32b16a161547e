/*
 * Checks each control by itself, then compares each pair once. The geometry checks skip controls
 * that are invisible or drawn without a widget, while the name, row, binder, container and byte
 * checks cover those too. Faults are collected rather than ending the run, so one call reports
 * them together.
 */
#include "support/FormTableCheck.h"

#include <QRect>
#include <QSet>

#include "core/ImageSize.h"
#include "ui/TabControl.h"
#include "ui/qt/Binders.h"

namespace testing_support {
namespace {

// Members of a control array share a name and differ by index, giving "Name(2)"; a negative index
// gives the bare name.
QString key(const ui::Control &c) {
    return c.index() < 0 ? c.name() : QStringLiteral("%1(%2)").arg(c.name()).arg(c.index());
}

QRect placeOf(const ui::Control &c) {
    return QRect(c.left(), c.top(), c.width(), c.height());
}

bool placed(const ui::Control &c) {
    return !ui::qt::drawnWithoutWidget(c);
}

} // namespace

QStringList formTableFaults(ui::Form &form) {
    QStringList faults;
    QSet<QString> names;
    // Filled before the main loop, since a container may be listed after the controls it holds.
    QSet<const ui::Control *> members;
    for (const ui::Control *c : form.controls())
        members.insert(c);

    for (ui::Control *c : form.controls()) {
        const QString k = key(*c);
        if (names.contains(k)) faults << k + " is declared twice";
        names.insert(k);
        if (!c->row()) faults << k + " has no row in the window's table";
        if (!ui::qt::hasBinder(*c)) faults << k + " is of a kind without a binder";
        if (c->container() && !members.contains(c->container()))
            faults << k + " sits in a container that is not a control of the window";
        if (c->row()) {
            const ui::ImageBinding &b = c->row()->imageBinding();
            // Both bytes of a binding are tested; -1 passes, as do 0 to kImageSize - 1.
            for (int byte : {b.byte, b.highByte})
                if (byte < -1 || byte >= core::kImageSize) faults << k + " shows a byte outside the image";
        }
        if (!placed(*c) || !c->visible()) continue;

        const QRect r = placeOf(*c);
        const int outerWidth = c->container() ? c->container()->width() : form.width();
        const int outerHeight = c->container() ? c->container()->height() : form.height();
        // Uses left + width because QRect::right() is one less. A control at 100 with width 50
        // just fits a container 150 wide.
        if (r.left() < 0 || r.top() < 0 || r.left() + r.width() > outerWidth ||
            r.top() + r.height() > outerHeight)
            faults << k + " leaves its container";
    }

    const auto &cs = form.controls();
    for (size_t i = 0; i < cs.size(); ++i) {
        const ui::Control &a = *cs[i];
        if (!placed(a) || !a.visible()) continue;
        for (size_t j = i + 1; j < cs.size(); ++j) {
            const ui::Control &b = *cs[j];
            if (!placed(b) || !b.visible()) continue;
            // Positions count from the container, so only controls in the same container and on
            // the same tab can be compared.
            if (a.container() != b.container() || a.containerTab() != b.containerTab()) continue;
            if (a.container() == &b || b.container() == &a) continue;
            const bool onPurpose =
                (a.row() && a.row()->overlapsSiblings()) || (b.row() && b.row()->overlapsSiblings());
            // Touching edges are no overlap: a control at 0 with width 100 does not intersect one
            // starting at 100.
            if (!onPurpose && placeOf(a).intersects(placeOf(b))) faults << key(a) + " overlaps " + key(b);
        }
    }
    return faults;
}

} // namespace testing_support
