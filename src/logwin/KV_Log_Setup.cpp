#include "logwin/KV_Log_Setup.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/Image.h"
#include "logging/DefaultLogLayout.h"
#include "logging/LogSetupText.h"
#include "logging/LogState.h"
#include "logwin/ControlsBusy.h"
#include "logwin/KV_Setting_Summary.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogShell.h"
#include "logwin/LogSignalSelector.h"
#include "logwin/ProjectViews.h"
#include "project/ProjectDocument.h"
#include "project/ProjectNotice.h"
#include "ui/Env.h"

namespace logwin {
using namespace logging;
namespace {

// Reader warnings: a "WARNING" box, in debug mode only.
Warn debugWarning() {
    return [](const QString &text) {
        if (core::state().Debug_mode)
            core::messages().show(text, platform::Buttons::Ok, platform::Icon::None,
                                  QStringLiteral("WARNING"));
    };
}

// The sensor reader's notices: plain boxes, in debug mode only.
Warn debugNotice() {
    return [](const QString &text) {
        if (!core::state().Debug_mode) return;
        const bool warning = text.startsWith(QLatin1String("Did not find"));
        core::messages().show(text, platform::Buttons::Ok, platform::Icon::None,
                              warning ? QStringLiteral("WARNING") : QString());
    };
}

} // namespace

void KV_Log_Setup::Update_All_Log_Setting_Variables() {
    auto &log = logging::state();
    ui::form<KV_Setting_Summary>().Update_Readable_Setting_Window();
    project::ProjectDocument(log).buildSectionTexts(log.texts.Readable_settings_text);
}

void KV_Log_Setup::Update_Log_Settings() {
    core::ErrorScope es("Update Log Settings");
    auto &log = logging::state();
    auto &table = log.Log_Settings_Tab;
    table[5][2] = QStringLiteral("RX30");
    table[7][2] = QString::number(log.session.StartRow);
    table[7][3] = QString::number(log.session.StopRow);
    log.texts.Log_settings_text = buildLogSettingsText(table);
}

void KV_Log_Setup::Update_Log_Row_Def() {
    core::ErrorScope es("Update Log sens def");
    auto &log = logging::state();
    log.texts.Log_row_def_text = buildLogRowDefText(log.Log_Row_Def);
}

Warn readerWarning() {
    return debugWarning();
}

Warn readerNotice() {
    return debugNotice();
}

void KV_Log_Setup::Read_Log_Sens_Def() {
    ControlsBusy busy;
    // The bar is the log window's; reading sections never creates that window.
    project::ProjectDocument(logging::state()).readSensorDefinitions(debugNotice(), [](int nextLine) {
        if (loadedLogWindow()) logWindow().setProgress(20 + 20 * nextLine / 130);
    });
    showSensorDefinitions();
}

void KV_Log_Setup::showSensorDefinitions() {
    core::ErrorScope es("Read Log sens def");
    ControlsBusy busy;
    es.step([&] { Update_KV_Log_Setup_controls(); });
}

void KV_Log_Setup::Read_Log_Settings() {
    {
        ControlsBusy busy;
        // A log opened for comparison brings its rows and sensors; the view stays the
        // user's, so its log is also smoothed as the boxes say.
        project::ProjectDocument(logging::state()).readSettings(debugWarning());
    }
    core::ErrorScope es(QString{});
    project::projectNotice().tell(project::ProjectNotice::Event::SettingsChanged, es);
}

void KV_Log_Setup::showProjectSettings() {
    core::ErrorScope es("Read Log settings");
    ControlsBusy busy;
    es.step([&] { showSettingsChoices(); });
    es.step([&] { Show_Log_Row_Def(); });
    es.step([&] { logWindow().selector().Calc_Select_Signal_Control_Positions(); });
    es.step([&] { Calc_Log_Setup_Control_Positions(); });
}

void showSensorDefinitions() {
    ui::form<KV_Log_Setup>().showSensorDefinitions();
}

void showProjectSettings() {
    ui::form<KV_Log_Setup>().showProjectSettings();
}

void KV_Log_Setup::showFileChoices() {
    core::ErrorScope es(QString{});
    ControlsBusy busy;
    es.step([&] {
        check_AutoSave.setValue(
            static_cast<int>(core::numberValue(logging::state().Log_Settings_Tab[13][2])));
    });
}

void showSavedProject() {
    ui::form<KV_Log_Setup>().showFileChoices();
}

void loadDefaultLayout() {
    ui::form<KV_Log_Setup>().Load_All_Default_Log_Settings();
}

void KV_Log_Setup::get_log_file_setting(const QString &text, const QString &key, QString &setting,
                                        QString &data, int n, int d) {
    core::ErrorScope es("Get log file settings");
    es.step([&] { logging::get_log_file_setting(text, key, setting, data, n, d, debugWarning()); });
}

void KV_Log_Setup::Load_All_Default_Log_Settings() {
    Load_StandAlone_Default_Signal_Names();
}

void KV_Log_Setup::Load_StandAlone_Default_Signal_Names() {
    core::ErrorScope es("Load stand alone default signal names");
    auto &log = logging::state();
    setStandAloneSignalChannels(log);
    for (const ChannelColourGroup &group : standAloneColourGroups(log))
        for (int c = group.first; c <= group.last; ++c)
            es.step([&] { core::at(txt_CustomSignalName, c).setBackColor(group.colour); });
    if (LogShell *window = loadedLogWindow()) es.step([&] { window->selector().showStandAloneColours(); });
}

} // namespace logwin
