#pragma once
// The tuning-settings window over the stand-alone image definitions, with the main
// window's calls and the fast writes recorded.
#include <QStringList>
#include <gtest/gtest.h>

#include "core/Context.h"
#include "image/ByteDefinitions.h"
#include "image/CardImage.h"
#include "settings/KV_settings.h"
#include "support/AppFixture.h"
#include "support/MainWindowCalls.h"
#include "support/RecordedFastWrite.h"
#include "support/ShippedEngineList.h"
#include "ui/Env.h"

namespace testing_support {

class SettingsFixture : public AppFixture {
    // Edits that ask for the fast write are counted among the main window's calls.
    RecordedFastWrite recordedFastWrite_;

protected:
    enum class EngineList { Shipped, Empty };
    explicit SettingsFixture(EngineList engines = EngineList::Shipped) {
        image::Init_Cardbyte();
        image::Set_StandAlone_ScrollFactors();
        recordMainWindowCalls(calls);
        if (engines == EngineList::Shipped) installShippedEngineList();
    }
    settings::KV_settings &window() { return ui::form<settings::KV_settings>(); }
    int callsOf(const QString &op) const { return int(calls.count(op)); }
    core::CoreState &core() { return core::state(); }
    // Whether the main window's right-hand panels followed since `showLiveBox`: they hide
    // the live-adjust box shown by hand, as no logging holds the port.
    ui::Frame &liveBox();
    void showLiveBox() { liveBox().setVisible(true); }
    bool rightPanelsFollowed() { return !liveBox().visible(); }
    // A setting's four controls share one enabled state.
    bool settingEnabled(int b) {
        auto &w = window();
        const bool on = w.tabs().scroll.byIndex(b).enabled();
        EXPECT_EQ(w.tabs().scroll_label.byIndex(b).enabled(), on) << b;
        EXPECT_EQ(w.tabs().scroll_text.byIndex(b).enabled(), on) << b;
        EXPECT_EQ(w.tabs().scroll_unit_label.byIndex(b).enabled(), on) << b;
        return on;
    }

    QStringList calls;
};

} // namespace testing_support
