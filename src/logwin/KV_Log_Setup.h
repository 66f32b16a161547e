#pragma once
// The log-settings window: per channel whether it is logged, its custom name and its
// sensor definition (for the box's analog inputs also the box's own assignment), and
// the log-file options. It owns the log setup's text blocks (building the project
// file's sections from the tables and reading them back), the default channel layout
// and the fills that show the tables in the log, car-settings and this window.
#include <array>
#include <functional>
#include <vector>

#include "core/Edit.h"
#include "core/ErrorScope.h"
#include "logging/LogSetupLayout.h"
#include "logging/LogState.h"
#include "logwin/ProjectViews.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace logwin {

class KV_Log_Setup : public ui::Form {
    static constexpr int kWidth = 12750, kHeight = 9615;
    static constexpr int kChannels = logging::kSetupChannels;
    using Columns = logging::SetupColumns;

public:
    bool closesOnEscape() const override { return true; }
    KV_Log_Setup();
    void Form_Load() override;
    void Form_Activate() override;
    // While the log window is open closing only hides (after a recalculation).
    bool Form_QueryUnload() override;
    void Form_Resize() override;

    // The channel rows, in a frame that the scroll bar moves.
    UI_CONTROL(ui::Frame, frame_Signal_Names,
               .at(0, 0, kWidth - 1000, emptyLayout().frameHeight)
                   .caption("Signal name and selection of log sensor"));
    UI_CONTROL(ui::Label, Label_Custom_Name,
               .in(frame_Signal_Names)
                   .at(Columns::kLeftBox, 270, Columns::kLeftBoxWidth, 240)
                   .caption("Custom Name"));
    UI_CONTROL(ui::Label, Label_Sensor,
               .in(frame_Signal_Names).at(Columns::kLeftCombo, 270, 1500, 240).caption("Sensor"));
    UI_CONTROL(ui::CommandButton, Car_Settings_cmd,
               .in(frame_Signal_Names)
                   .at(designLayout().buttonLeft, 120, 2000, 345)
                   .caption("Log File settings")
                   .on([this] { Car_Settings_cmd_Click(); }));
    // Borderless strips holding the logged boxes of the left and the right column.
    UI_CONTROL(ui::Frame, SignalSelect_Frame1,
               .in(frame_Signal_Names)
                   .at(60, Columns::kStripTop, Columns::kStripWidth, emptyLayout().stripHeight)
                   .init([](ui::Control &f) { static_cast<ui::Frame &>(f).borderless = true; }));
    UI_CONTROL(ui::Frame, SignalSelect_Frame2,
               .in(frame_Signal_Names)
                   .at(designLayout().rightStripLeft, Columns::kStripTop, Columns::kStripWidth,
                       emptyLayout().stripHeight)
                   .init([](ui::Control &f) { static_cast<ui::Frame &>(f).borderless = true; }));
    // Channel rows; they show as the row definitions say (Show_Log_Row_Def).
    UI_ARRAY(ui::Label, kChannels, label_SignalName,
             .in(frame_Signal_Names).places(rowPlaces(Part::Label)).hidden().init([](ui::Control &l) {
                 static_cast<ui::Label &>(l).rightAligned = true;
             }));
    UI_ARRAY(ui::TextBox, logging::kLogChannels, txt_CustomSignalName,
             .in(frame_Signal_Names).places(rowPlaces(Part::Name)).hidden().onIndex([this](int c) {
                 txt_CustomSignalName_Change(c);
             }));
    UI_ARRAY(ui::ComboBox, kChannels, Log_Sensor_combo,
             .in(frame_Signal_Names).places(rowPlaces(Part::Combo)).hidden().onIndex([this](int c) {
                 Log_Sensor_combo_Click(c);
             }));
    UI_ARRAY(ui::CheckBox, kChannels, LogSignal_Check,
             .inEach(checkStrips()).places(rowPlaces(Part::Check)).hidden().onIndex([this](int c) {
                 LogSignal_Check_Click(c);
             }));
    UI_CONTROL(ui::ScrollBar, VScroll1,
               .at(kWidth - 800, 0, 255, kHeight - 800).range(0, 7000).changes(100, 1000).on([this] {
                   VScroll1_Change();
               }));
    // The log-file options, over the rows' top right until "Log File settings" hides them.
    UI_CONTROL(ui::Frame, Log_File_Settings_frame,
               .at(kWidth - 7400, 480, 6000, 1020)
                   .caption("Log file settings")
                   .back(QColor(240, 240, 240))
                   .hidden()
                   .overlaps());
    UI_CONTROL(ui::CheckBox, check_AutoSave,
               .in(Log_File_Settings_frame)
                   .at(120, 270, 5760, 255)
                   .caption("Auto save log file without showing a naming dialog")
                   .value(1)
                   .on([this] { check_AutoSave_Click(); }));
    UI_CONTROL(ui::Label, Label_Default_Save_Name,
               .in(Log_File_Settings_frame).at(120, 630, 2400, 255).caption("Default log file name"));
    // The first part of a new project's name, kept in the log state; no file stores it.
    UI_CONTROL(ui::TextBox, txt_Default_Save_Name,
               .in(Log_File_Settings_frame).at(2640, 600, 1815, 285).text("KVLog-").on([this] {
                   keepDefaultSaveName();
               }));

    // Sections from the tables, before a project file is written: the report this window
    // shows, then the project document's texts.
    void Update_All_Log_Setting_Variables();
    void keepDefaultSaveName();

    // Tables from the sections through the project document (sensors first), then shown.
    void Read_Log_Sens_Def();
    void Read_Log_Settings();
    // The project's tables shown in this window: the sensor lists; the file choices, the
    // channel rows and their places.
    void showSensorDefinitions();
    void showProjectSettings();
    // The auto-save choice as the log settings hold it.
    void showFileChoices();
    // The auto-save choice and the default name as the log settings hold them.
    void showSettingsChoices();

    // The keyed-line reader over a section text; its warnings show in debug mode only.
    static void get_log_file_setting(const QString &text, const QString &key, QString &setting, QString &data,
                                     int n, int d);

    // The stand-alone channel layout: the Signal_channel family and the group colours.
    void Load_All_Default_Log_Settings();
    void Load_StandAlone_Default_Signal_Names();

    // The log settings taken as they stand (the stored view, the start command) and told,
    // so each loaded window draws them; the channel rows filled from the tables with each
    // row's sensor choice settled, the log window's signal boxes following. The handlers
    // take the fills for no user's edit.
    void Show_Log_Settings_tab();
    void Show_Log_Row_Def();
    void Calc_Log_Setup_Control_Positions();
    // This window's sensor lists from the sensor definitions.
    void Update_KV_Log_Setup_controls();
    // The channel rows and the layout's colours as the tables hold them, choosing nothing.
    void showChannelRows();

    // The sensor choice of a channel (-1: none): its row definition, the box's analog
    // input it carries and the twin that follows, then, for a user's choice, the refresh
    // of every view the input scales. False when the channel's list lacks the entry.
    bool applySensorChoice(int channel, int sensor, core::Edit edit);

    // Handlers.
    void VScroll1_Change();
    void Car_Settings_cmd_Click();
    void check_AutoSave_Click();
    void txt_CustomSignalName_Change(int channel);
    void LogSignal_Check_Click(int channel);
    void Log_Sensor_combo_Click(int channel);

private:
    enum class Part { Label, Name, Combo, Check };
    // Row places as if every row showed; the frame as sized before any row shows.
    static const logging::SetupLayout &designLayout();
    static const logging::SetupLayout &emptyLayout();
    static std::vector<ui::Place> rowPlaces(Part part);
    std::vector<ui::Holder> checkStrips();
    // A row as its definition says; `settle` takes its sensor choice again (a fill after
    // the settings were read), otherwise the combo only shows it.
    void showRowDef(core::ErrorScope &es, int channel, bool settle);
    void showChannelColours();
    // The sensor lists and each channel's choice as the tables hold them.
    void fillSensorLists(bool reportProgress);
    void showSensorChoices();
    // A user's choice calculates the log again (the main and tuning windows follow the
    // document's event for it).
    void recalculateAfterSensorChoice();
    // Set while code moves a combo, so its click is not taken for a user's choice.
    bool selecting_ = false;
    // Set while the rows are drawn: a box drawn from its cell stores no user's edit, and
    // the change a fill's choices tell at its end is already shown.
    bool rowsBusy_ = false;
    // The project's tables drawn while this window exists; a window made later draws at its load.
    project::ProjectNotice::Subscription definitionsShown_ =
        drawOn(project::ProjectNotice::Event::DefinitionsRead, [this] { showSensorDefinitions(); });
    project::ProjectNotice::Subscription settingsShown_ =
        drawOn(project::ProjectNotice::Event::SettingsChanged, [this] { showProjectSettings(); });
    project::ProjectNotice::Subscription savedShown_ =
        drawOn(project::ProjectNotice::Event::Saved, [this] { showFileChoices(); });
    project::ProjectNotice::Subscription channelsShown_ =
        drawOn(project::ProjectNotice::Event::ChannelsChanged, [this] { showChannelRows(); });
};

} // namespace logwin
