#pragma once
// The main and tuning-settings windows over the stand-alone default image, built as the
// program's start-up leaves them: where the editing benchmarks begin.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "BenchPlatform.h"
#include "app/App.h"
#include "core/Context.h"
#include "core/ImageSize.h"
#include "image/ByteDefinitions.h"
#include "image/CardImage.h"
#include "image/ImageState.h"
#include "mainwin/MainWindowParts.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"
#include "ui/Form.h"
#include "ui/TabControl.h"
#include "ui/qt/QtViewHost.h"

namespace bench {

using ImageBytes = std::array<uint8_t, core::kImageSize>;

class TuningWindows {
public:
    enum class Views { Drawn, None };

    // `adjust` changes the default image before the windows are built.
    TuningWindows(const QString &folder, Views drawn, const std::function<void(ImageBytes &)> &adjust = {}) {
        app::App::install(std::make_unique<app::App>(benchPlatform(folder)));
        if (drawn == Views::Drawn) {
            auto host = std::make_unique<ui::qt::QtViewHost>();
            views = host.get();
            app::app().setViews(std::move(host));
        }
        image::Init_Cardbyte();
        image::Set_StandAlone_ScrollFactors();
        if (adjust) adjust(image::imageState().CardBytes);
        main = mainwin::MainWindowParts::built();
        main.Init_Tabs();
        tuning = &ui::form<settings::KV_settings>();
    }
    ~TuningWindows() { app::App::uninstall(); }
    TuningWindows(const TuningWindows &) = delete;
    TuningWindows &operator=(const TuningWindows &) = delete;

    // The full refresh, then the main window shown on one of its pages.
    void showMain(int mainTab) {
        main.Update_All();
        main.form().show();
        main.mapTabs().setTab(mainTab);
    }

    ui::qt::QtViewHost *views = nullptr;
    mainwin::MainWindowParts main;
    settings::KV_settings *tuning = nullptr;
};

// The fuel compensation tables' percent function, the one the tuning window keeps.
inline void percentFunction(ImageBytes &image) {
    image[175] = 1 << 3;
}

} // namespace bench
