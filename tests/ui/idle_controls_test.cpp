// No visible, enabled button or menu entry of any window does nothing: a command whose
// window or operation is not built yet is shown disabled.

#include <QSet>

#include "support/AllWindows.h"
#include "support/AppFixture.h"
#include "ui/MenuItem.h"
#include "ui/Simple.h"

namespace {

bool shownAndOn(const ui::Control &c) {
    for (const ui::Control *p = &c; p; p = p->container())
        if (!p->visible() || !p->enabled()) return false;
    if (const auto *m = dynamic_cast<const ui::MenuItem *>(&c))
        for (const ui::MenuItem *p = m->parentMenu; p; p = p->parentMenu)
            if (!p->visible() || !p->enabled()) return false;
    return true;
}

// A menu's own entry opens it; spacers and separators are lines.
bool isMenuOrLine(const ui::MenuItem &m, const ui::Form &f) {
    if (m.isSeparator()) return true;
    for (const ui::Control *c : f.controls())
        if (const auto *item = dynamic_cast<const ui::MenuItem *>(c); item && item->parentMenu == &m)
            return true;
    return false;
}

// "Name" or "Name(index)" of each idle command of `f`; a button may act on its press.
QStringList idleCommands(const ui::Form &f) {
    QStringList idle;
    for (const ui::Control *c : f.controls()) {
        if (!shownAndOn(*c)) continue;
        bool handled = true;
        if (const auto *b = dynamic_cast<const ui::CommandButton *>(c))
            handled = static_cast<bool>(b->onClick) || static_cast<bool>(b->onMouseButton);
        else if (const auto *m = dynamic_cast<const ui::MenuItem *>(c))
            handled = isMenuOrLine(*m, f) || static_cast<bool>(m->onClick);
        if (handled) continue;
        idle << (c->index() >= 0 ? QString("%1(%2)").arg(c->name()).arg(c->index()) : c->name());
    }
    return idle;
}

// Shown buttons that have no action of their own: the idle tab's "PWM2".
const QSet<QString> kWithoutAction{"KV_settings.Command2"};

class IdleControls : public testing_support::AppFixture {};

TEST_F(IdleControls, NoWindowHasAShownEnabledCommandWithoutAHandler) {
    for (const auto &window : testing_support::allWindows()) {
        ui::Form &f = window();
        QStringList idle;
        for (const QString &name : idleCommands(f))
            if (!kWithoutAction.contains(f.name() + "." + name)) idle << name;
        EXPECT_EQ(idle.join(", ").toStdString(), "") << f.name().toStdString();
    }
}

} // namespace
