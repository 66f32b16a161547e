#pragma once
// The main window's displays doing nothing, for tests that run without it or replace one.
#include "ui/MainDisplays.h"

namespace testing_support {

struct QuietMainDisplays : ui::MainDisplays {
    void showProgressBar(int) override {}
    void setProgress(int) override {}
    void hideProgressBar() override {}
    void setTransferLog(const QString &) override {}
    void setConnectionCaption(const QString &) override {}
    void setConnectionEnabled(bool) override {}
    void setEngineCaption(const QString &) override {}
    void setEngineEnabled(bool) override {}
    void showAutotuneButton() override {}
    void setFuelTabCaption(int, const QString &) override {}
    void setKalderStatus(const QString &) override {}
};

} // namespace testing_support
