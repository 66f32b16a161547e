#pragma once
// A fresh context with the setup guide's defaults: English, sequential fuel.
#include "app/App.h"
#include "core/CoreState.h"
#include "guide/GuideState.h"
#include "guide/KV_AutoSetup_frm.h"
#include "support/AppFixture.h"
#include "ui/Env.h"

namespace testing_support {

class GuideFixture : public AppFixture {
protected:
    GuideFixture() {
        app().core.Language_code = "ENG";
        app().core.Sequential_fuel = -1;
    }
    guide::KV_AutoSetup_frm &guide() { return ui::form<guide::KV_AutoSetup_frm>(); }
    void next(int times = 1) {
        for (int i = 0; i < times; ++i)
            guide().Autosetup_next[0].click();
    }
    void previous(int times = 1) {
        for (int i = 0; i < times; ++i)
            guide().Autosetup_next[1].click();
    }
    // Runs the steps up to `step` from a fresh start.
    void goTo(int step) {
        guide().Command1.click();
        next(step - 1);
    }
};

} // namespace testing_support
