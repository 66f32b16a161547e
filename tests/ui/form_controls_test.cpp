// Every real window registers each of its controls once: two controls of one name and
// index would leave one of them hidden behind the other, drawn but never reached.
#include <QSet>
#include <functional>

#include "diagnostics/KV_Debug.h"
#include "guide/Autoguide_startup_Dialog.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/KV_Setting_Summary.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/frmSplash.h"
#include "prefs/KV_prefs.h"
#include "settings/KV_settings.h"
#include "support/AppFixture.h"
#include "ui/Env.h"

namespace {

// Builds each listed window through ui::form and walks its controls() list, looking for a repeat.
// The lambdas let windows of unrelated classes share one table as ui::Form &, and a window is
// asked for only when the loop calls its lambda. A new window has to be added to that table to be
// covered.
class FormControls : public testing_support::AppFixture {};

TEST_F(FormControls, EachControlOfEveryWindowIsRegisteredOnce) {
    const std::vector<std::function<ui::Form &()>> windows{
        []() -> ui::Form & { return ui::form<core::BoostProgMain>(); },
        []() -> ui::Form & { return ui::form<boxlink::KV_prefs>(); },
        []() -> ui::Form & { return ui::form<logging::KV_Log>(); },
        []() -> ui::Form & { return ui::form<logging::KV_Log_Setup>(); },
        []() -> ui::Form & { return ui::form<logging::KV_Sensor_Editor>(); },
        []() -> ui::Form & { return ui::form<logging::KV_Setting_Summary>(); },
        []() -> ui::Form & { return ui::form<settings::KV_settings>(); },
        []() -> ui::Form & { return ui::form<diagnostics::KV_Debug>(); },
        []() -> ui::Form & { return ui::form<core::frmSplash>(); },
        []() -> ui::Form & { return ui::form<guide::Autoguide_startup_Dialog>(); },
    };
    for (const auto &window : windows) {
        ui::Form &f = window();
        // Both sets start empty for each window, so one name may serve in two different windows.
        QSet<QString> seen;
        QSet<const ui::Control *> objects;
        for (const ui::Control *c : f.controls()) {
            // The index is part of the key: two controls of one name pass as long as their indexes
            // differ.
            const QString key = c->name() + "(" + QString::number(c->index()) + ")";
            EXPECT_FALSE(seen.contains(key)) << f.name().toStdString() << ": " << key.toStdString();
            // Tells the two causes apart: one object listed twice fails both checks, while two
            // objects sharing a name and index fail only the first.
            EXPECT_FALSE(objects.contains(c)) << f.name().toStdString() << ": " << key.toStdString();
            seen.insert(key);
            objects.insert(c);
        }
    }
}

} // namespace
