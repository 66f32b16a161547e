#pragma once
// The open project as a document of the log state, with no window on its path: the cut
// blocks read into the log tables in the order an open takes them, and the tables
// written back as a project file. The application holds one document, which holds the
// log state; windows read it through `log()` and change it only through the operations,
// each of which tells the project notice one event. Windows follow through the notice.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Edit.h"
#include "core/ErrorScope.h"
#include "link/LogDocument.h"
#include "link/LogMemory.h"

#include "logging/LogCalculator.h"
#include "logging/LogSetupText.h"
#include "logging/LogState.h"
#include "logging/LogTableRules.h"
#include "platform/Platform.h"
#include "project/ProjectNotice.h"
#include "project/ProjectOpen.h"

namespace project {

// Where a save writes: the project's file, or a template written over (a base map), which
// leaves the project as new as it was, its first save still asking for a name.
enum class SaveTarget { Project, Template };

// A car cell's edit: one the box's log set-up holds, or one of how values are shown.
enum class CarEdit { SetUp, Shown };

class ProjectDocument final : public boxlink::LogDocument {
public:
    // The application's document: it holds the log state, whose car cells are the design's
    // until a project is read.
    ProjectDocument();
    // A document over a log state held elsewhere (an engine's run, a test's tables).
    explicit ProjectDocument(logging::LogState &log);
    ~ProjectDocument() override;
    ProjectDocument(const ProjectDocument &) = delete;
    ProjectDocument &operator=(const ProjectDocument &) = delete;

    // What the windows read.
    const logging::LogState &log() const override { return log_; }
    // The rows the charts show: the log windows' view (`logging::LogView`), written only by
    // the operations below and the reads they run, and stored by a save (log settings row 7).
    const logging::ViewSpan &viewRows() const override;
    // The log opened for comparison, in tables of its own; null while none was opened.
    const logging::LogState *comparedLog() const { return compared_.get(); }
    // The tables as the application hands them to the engines below the project; a window
    // changes them only through the operations below.
    logging::LogState &tables() { return log_; }

    // The operations, each named by what it changes and telling the one event after it
    // (`ProjectNotice`), also where the cell already held the value.

    // DefinitionsRead: the sensor-definition block read.
    void loadSensorDefinitions(const logging::Warn &notice = {},
                               const logging::SensorProgress &progress = {});
    // The row calculation over the document's rows; the rows it calculates are told by the
    // live rows' notice (`logging::LiveRows`) and drawn by the charts that read them.
    logging::LogCalculator rowCalculation(const logging::CalcConditions &conditions,
                                          logging::CalcHooks hooks);
    // RowsChanged: the whole log calculated again, and a log shown beside it for comparison
    // with its own car data in the units and view of the open one.
    void recalculate(const logging::CalcConditions &conditions, const logging::CalcHooks &hooks);
    // RowsChanged: the calculated rows, or the compared log's, emptied.
    void clearCalculatedRows();
    void clearComparedRows();
    // SettingsChanged: the log-settings block read.
    void loadSettings(const logging::Warn &warning = {});
    // SettingsChanged: the view the log settings store taken into the view rows (a comparison
    // keeps the view it shows), and the stream's start command from its cell.
    void takeStoredView();
    // The channel operations made while one lives tell "channels changed" once, when the
    // outermost ends (one user's edit that fills many rows, a read of the box's memory);
    // nothing changed, nothing told.
    class ChannelEdits {
    public:
        explicit ChannelEdits(ProjectDocument &document);
        ~ChannelEdits();
        ChannelEdits(const ChannelEdits &) = delete;
        ChannelEdits &operator=(const ChannelEdits &) = delete;

    private:
        ProjectDocument &document_;
    };

    // ChannelsChanged: a channel's "shown" attribute (row definition cell 6).
    void setChannelShown(int channel, int shown);
    // ChannelsChanged: a cell of a channel's row definition (its custom name, its view flags).
    void setChannelCell(int channel, int attribute, const QString &text);
    // ChannelsChanged: a choice from the channel's list of `listed` sensors (-1: none; by
    // default the list the tables offer), as `logging::chooseSensor` takes it; then
    // InputSensorChosen where it was the user's of an analog input (with the channel
    // edits' "channels changed", once).
    bool chooseSensor(int channel, int sensor, core::Edit edit, int listed = -1);
    // ChannelsChanged: the stand-alone channel layout taken into the row definitions.
    void takeStandAloneChannels();
    // ChannelsChanged: the box's log memory taken into the tables (`boxlink::applyLogMemory`),
    // the sensors `select` chooses included; false for a memory that holds no log set-up.
    bool takeLogMemory(const boxlink::LogMemoryBlocks &blocks, const boxlink::SensorSelection &select,
                       core::ErrorScope &es, QString *trace, std::vector<int> *unknown);
    // ValuesChanged: a cell of the log settings (file stamps, car values, smoothing, gear).
    void setCell(int row, int cell, const QString &text);
    // A car cell as the user changed it (a gearing, a unit, a car value, the unit's name),
    // drawn by the car window that edits it: nothing told, but ChannelsChanged where the
    // speed or torque unit changed, which the calculated signals are captioned in. The project is unsaved,
    // and the box's log memory too unless the edit only changes how values are shown (a unit chosen, its
    // values converted). The car data is derived from these cells (`logging::LogState::carData`).
    void editCarCell(int row, int cell, const QString &text, CarEdit edit = CarEdit::SetUp);
    // The log window's gear, its cell (8,8) and the settings text; unsaved. The gear box
    // that chose it draws it: nothing told.
    void chooseGear(int gear);
    // DefinitionsRead: a sensor definition saved from the sensor editor; an unsaved change
    // that counts for the question at closing.
    void saveSensorDefinition(int slot, const logging::SensorDefTable::value_type &definition);
    // The row-definition section rebuilt from its table. Like the operations below that
    // name no event, it changes what no view draws, and tells nothing.
    void rebuildRowDefinitionText();
    // The first part of a new project's name.
    void setDefaultSaveName(const QString &name);
    // The box's log setup now matches the tables (false) or not.
    void setLogMemoryChanged(bool changed) override;
    // The project holds changes not yet saved; with `logMemory`, changes the
    // box's log memory lacks too.
    void markUnsaved(bool logMemory = false);
    // The project holds no change to save.
    void clearChanges();
    // Named: the open project's name.
    void setFileName(const QString &name);
    // The open project's folder.
    void setSaveFolder(const QString &folder);
    // Named: the name of the log opened for comparison.
    void setCompareFileName(const QString &name);
    // ValuesChanged: a cell of the log settings as the user typed it; the project is unsaved.
    void editCell(int row, int cell, const QString &text);
    // Named: the default settings file opened is no file of the project: it takes a
    // new project's name and holds no change worth a question.
    void nameAsNewProject();
    // The live bars' scales, from the sensors as they are now (read at each live row).
    void setLiveScales(const logging::LiveScales &scales);
    // ViewMoved: the rows the charts show, first and last.
    void setViewRows(int start, int stop);
    void moveStreamView(int start, int stop) override;
    // ViewMoved: the rows the charts show, the compared log's included.
    void setViewWindow(int start, int stop, int compareStart, int compareStop);
    // ViewChanged: a second log is shown for comparison, or none. An ended comparison leaves
    // the view inside the open log's rows; shown again, it has the view it had.
    void setCompareMode(bool on);

    // The file opened into the tables, its questions asked through the message seam; the
    // open tells its own events (`openProject`). True when the file was opened.
    bool open(const OpenRequest &request, const OpenHooks &hooks = {});
    // The opened project's text cut again into its blocks and rows
    // (`cutOpenedText`); true when it has a sensor-definition block.
    bool cutText(bool defaultFile, const OpenHooks &hooks = {});

    // The sensor-definition block into the sensor table.
    void readSensorDefinitions(const logging::Warn &notice = {},
                               const logging::SensorProgress &progress = {});
    // The log-settings block, then the channel definitions with each channel's sensor
    // taken as its list offers it. A comparison keeps the user's view choices.
    void readSettings(const logging::Warn &warning = {});
    // The cut log rows into the raw table, calculated.
    void readRows(const logging::CalcConditions &conditions, logging::CalcHooks hooks = {});

    // A recording's part is saved whole and marked as auto-saved.
    void prepareRecordingSave();
    // Saved: the recording's current part written whole into `folder`, marked as
    // auto-saved and stating its own length; the first part names the recording
    // (unit_date_time_001.vpj from the unit and the file stamps). Once written, the file is
    // where the settings were last saved. A part writes over no file but its own: a name
    // another file holds takes a mark of its own. Failures before the write are left in `es`.
    platform::SaveResult saveRecordingPart(const QString &folder, core::ErrorScope &es);
    // Named: the recording goes on in its next numbered part, which has no gaps yet.
    void beginNextRecordingPart();
    // The recording's current part is the file it was last saved to (none saved: false).
    bool currentPartSaved() const;
    // RowsChanged: a fresh log as at start-up under `name`: no rows, gaps or parts (and the
    // length of none), no date, time or note, the view on rows 1..2, no comparison,
    // nothing to save.
    void startNewLog(const QString &name);
    // ViewMoved: the view on the whole log, stored in the log settings (row 7).
    void viewWholeLog();
    // ValuesChanged: the log's length as its rows give it (log settings row 3).
    void stateLength() override;

    // The live stream's rows (`boxlink::LogDocument`): a frame's row and its conversion are
    // told with the read's other rows, once per read, by "rows calculated" of the live rows.
    QString putStreamRow(int row, QByteArrayView body, bool counted,
                         const std::optional<logging::StreamGap> &gap) override;
    void calculateStreamRow(int row, const logging::CalcConditions &conditions) override;
    void tellStreamRows(int newest, core::ErrorScope &es) override;
    // The live display's row, streamed or clicked: the current values, then "shown row
    // changed" of the live rows.
    void showRow(int row) override;
    // The channels a stream row holds.
    void setStreamChannels(int channels) override;
    // A recording starts with raw row `shown` as its row 1, or with no row.
    void beginRecordedRows(int shown) override;
    // Recording goes on after a pause, after the pause's gap.
    void resumeRecordedRows(int rows, const std::optional<logging::StreamGap> &gap) override;
    // Rows recorded since the last save: unsaved, and a change worth a question.
    void markRecorded() override;
    // The section texts a save writes, from the tables, the image and the box's report.
    void buildSectionTexts(const QString &readableReport);
    // Writes the file, replacing an earlier one only once the new one is complete.
    bool write(const QString &path, bool settingsOnly) const;
    // The same, telling a full disk from the other failures.
    platform::SaveResult save(const QString &path, bool settingsOnly) const;
    // The save every path takes: the box's report asked anew, the section texts and the
    // file; once written, the project counts as saved (a log's rows not by a settings-only
    // save) and the notice tells "saved".
    // Failures before the write do not stop it: they are left in `es`.
    platform::SaveResult saveProject(const QString &path, bool settingsOnly, core::ErrorScope &es,
                                     SaveTarget target = SaveTarget::Project);

    // The channel's sensor as a choice from a list of `listed` sensors stores it
    // (its analog slot and twin channel follow); false when the list lacks it.
    static bool takeSensorChoice(logging::LogState &log, int channel, int sensor, int listed);
    // How many sensors the channel's list offers (only the first channels have lists).
    static int listedSensors(const logging::LogState &log, int channel);

private:
    static logging::ViewSpan &view();
    void tell(ProjectEvent event);
    void tellChannels();
    void tellInputSensors();

    int channelEdits_ = 0;
    bool channelsPending_ = false;
    bool inputSensorsPending_ = false;
    // The file the recording's current part was last saved to: the one file a part may
    // write over (a part saved again after PAUS and REC).
    QString ownPart_;

    std::unique_ptr<logging::LogState> held_;
    logging::LogState &log_;
    ComparedLog compared_;
    // The view of the comparison last ended, until it is shown again.
    std::optional<logging::ViewRows> endedCompareView_;
};

// The application's document.
ProjectDocument &document();

} // namespace project
