#include "logwin/KV_Log_Setup.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/Image.h"
#include "logging/DefaultLogLayout.h"
#include "logging/LogSetupText.h"
#include "logging/LogState.h"
#include "logging/ViewChoices.h"
#include "logwin/ControlsBusy.h"
#include "logwin/KV_Setting_Summary.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogShell.h"
#include "logwin/LogSignalSelector.h"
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
    Update_Log_Row_Def();
    Update_Log_Settings();
    Update_Log_Sens_Def();
    Update_Log_Dataset();
    ui::form<KV_Setting_Summary>().Update_Readable_Setting_Window();
}

void KV_Log_Setup::Update_Log_Settings() {
    core::ErrorScope es("Update Log Settings");
    auto &log = logging::state();
    auto &table = log.Log_Settings_Tab;
    es.step([&] { table[1][2] = logWindow().files().txt_Log_Date.text(); });
    es.step([&] { table[2][2] = logWindow().files().txt_Log_time.text(); });
    table[5][2] = QStringLiteral("RX30");
    table[7][2] = QString::number(log.session.StartRow);
    table[7][3] = QString::number(log.session.StopRow);
    log.Log_settings_text = buildLogSettingsText(table);
}

void KV_Log_Setup::Update_Log_Row_Def() {
    core::ErrorScope es("Update Log sens def");
    auto &log = logging::state();
    log.Log_row_def_text = buildLogRowDefText(log.Log_Row_Def);
}

void KV_Log_Setup::Update_Log_Sens_Def() {
    core::ErrorScope es("Update Log sens def");
    auto &log = logging::state();
    log.Log_sens_def_text = buildLogSensDefText(log.Log_Sens_Def_Tab, log.Sensor_count);
}

void KV_Log_Setup::Update_Log_Dataset() {
    core::ErrorScope es("Update Log dataset");
    logging::state().Log_dataset_text = buildLogDatasetText(image::pcImage().bytes().data());
}

void KV_Log_Setup::Read_Log_Sens_Def() {
    core::ErrorScope es("Read Log sens def");
    ControlsBusy busy;
    auto &log = logging::state();
    // The bar is the log window's; reading sections never creates that window.
    const SensorProgress progress = [](int nextLine) {
        if (loadedLogWindow()) logWindow().setProgress(20 + 20 * nextLine / 130);
    };
    es.step([&] {
        log.Sensor_count =
            readLogSensDef(log.Log_sens_def_text, log.Log_Sens_Def_Tab, debugNotice(), progress);
    });
    es.step([&] { Update_KV_Log_Setup_controls(); });
}

void KV_Log_Setup::Read_Log_Settings() {
    core::ErrorScope es("Read Log settings");
    ControlsBusy busy;
    auto &log = logging::state();
    // A log opened for comparison brings its rows and sensors; the view stays the user's,
    // so its log is also smoothed as the boxes say.
    std::optional<logging::ViewChoices> kept;
    if (log.Compare_mode) kept = logging::keptViewChoices(log);
    es.step([&] { readLogSettings(log.Log_settings_text, log.Log_Settings_Tab, debugWarning()); });
    if (kept) logging::restoreViewChoices(log, *kept);
    es.step([&] { Show_Log_Settings_tab(); });
    es.step([&] { Read_Log_Row_Def(); });
    if (kept) logging::restoreViewChoices(log, *kept);
    es.step([&] { Show_Log_Row_Def(); });
    es.step([&] { logWindow().selector().Calc_Select_Signal_Control_Positions(); });
    es.step([&] { Calc_Log_Setup_Control_Positions(); });
}

void KV_Log_Setup::Read_Log_Row_Def() {
    core::ErrorScope es("Update Log sens tab");
    auto &log = logging::state();
    es.step([&] { readLogRowDef(log.Log_row_def_text, log.Log_Row_Def, debugWarning()); });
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
    LogShell *window = nullptr;
    es.step([&] { window = &logWindow(); });
    for (const ChannelColourGroup &group : standAloneColourGroups(log))
        for (int c = group.first; c <= group.last; ++c) {
            if (window)
                es.step(
                    [&] { core::at(window->selector().Check_SignalsToView, c).setBackColor(group.colour); });
            es.step([&] { core::at(txt_CustomSignalName, c).setBackColor(group.colour); });
        }
}

} // namespace logwin
