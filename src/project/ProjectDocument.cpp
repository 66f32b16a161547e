/*
 * Keeps one log state and carries out changes to it, mostly by handing the tables to the logging,
 * link and image functions and then telling the project notice what kind of change took place. The
 * log is either held here or borrowed, but the rows in view live in the global log view, so
 * documents share them. Channel events can be gathered while an edit group is alive. Saving runs
 * in a fixed order: length and section texts from the tables, then the file, then the change
 * flags. Recording adds numbered parts on top of that save, and live rows are announced through
 * the live rows' notice instead.
 */
#include "project/ProjectDocument.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "core/FileNames.h"
#include "core/Installed.h"
#include "image/Image.h"
#include "image/KeptImage.h"
#include "link/LiveStreamReader.h"
#include "link/LogMemory.h"
#include "logging/ComparedLog.h"
#include "logging/DefaultLogLayout.h"
#include "logging/LiveRows.h"
#include "logging/LogFileNames.h"
#include "logging/LogSetupEdits.h"
#include "logging/LogTableRules.h"
#include "logging/LogView.h"
#include "logging/OpenedLog.h"
#include "logging/SensorSlots.h"
#include "logging/ShownRow.h"
#include "project/BaseMaps.h"
#include "project/LongLogNames.h"
#include "project/ProjectNotice.h"
#include "project/ProjectWriter.h"
#include "project/ReadableReport.h"

namespace project {

// `log_` is a reference into `held_`, so `held_` has to stay declared before `log_` in the class:
// members are initialised in declaration order, whatever this list says.
ProjectDocument::ProjectDocument() : held_(std::make_unique<logging::LogState>()), log_(*held_) {
    // A program started without a default project calculates with the car values its
    // windows show, and saves them.
    logging::putDesignCarCells(log_.Log_Settings_Tab);
}

// `held_` stays null here, so the caller owns the state and must keep it alive as long as the
// document. Its car cells are left as they are.
ProjectDocument::ProjectDocument(logging::LogState &log) : log_(log) {}

ProjectDocument::~ProjectDocument() = default;

ProjectDocument &document() {
    return core::Installed<ProjectDocument>::get();
}

const logging::ViewSpan &ProjectDocument::viewRows() const {
    return view();
}

// Static because the span belongs to the global log view and not to this document: a second
// document over other tables moves the same rows.
logging::ViewSpan &ProjectDocument::view() {
    return logging::logView().rows;
}

void ProjectDocument::tell(ProjectEvent event) {
    // A document of a test or a tool that installed no notice tells nobody.
    if (!core::Installed<ProjectNotice>::exists()) return;
    // Listeners get a scope of their own, so what they record does not land in the scope of the
    // operation that told them.
    core::ErrorScope es(QString{});
    projectNotice().tell(event, es);
}

// Inside an edit group this only sets a flag, which the last `ChannelEdits` to end turns into one
// event. Outside a group the event goes out at once.
void ProjectDocument::tellChannels() {
    if (channelEdits_ > 0)
        channelsPending_ = true;
    else
        tell(ProjectEvent::ChannelsChanged);
}

// A counter rather than a flag, so that groups can nest: an operation may open its own group while
// its caller already has one open.
ProjectDocument::ChannelEdits::ChannelEdits(ProjectDocument &document) : document_(document) {
    ++document_.channelEdits_;
}

void ProjectDocument::tellInputSensors() {
    if (channelEdits_ > 0)
        inputSensorsPending_ = true;
    else
        tell(ProjectEvent::InputSensorChosen);
}

// Only the outermost group tells. With two nested groups the count goes 2 to 1 and returns, then 1
// to 0 and tells. Each flag is cleared before its event goes out, so an edit made by a listener is
// not taken for one still pending. Channels are told before input sensors.
ProjectDocument::ChannelEdits::~ChannelEdits() {
    if (--document_.channelEdits_ != 0) return;
    if (std::exchange(document_.channelsPending_, false)) document_.tell(ProjectEvent::ChannelsChanged);
    // The main window redraws once for a read that chose many inputs' sensors.
    if (std::exchange(document_.inputSensorsPending_, false)) document_.tell(ProjectEvent::InputSensorChosen);
}

void ProjectDocument::loadSensorDefinitions(const logging::Warn &notice,
                                            const logging::SensorProgress &progress) {
    // The `read...` methods fill the tables silently; the `load...` ones add the event. An open
    // that reads several blocks can therefore run the reads without a redraw after each.
    readSensorDefinitions(notice, progress);
    tell(ProjectEvent::DefinitionsRead);
}

void ProjectDocument::loadSettings(const logging::Warn &warning) {
    // The view stays the user's in a comparison, so its log is also smoothed as the boxes say.
    readSettings(warning);
    tell(ProjectEvent::SettingsChanged);
}

logging::LogCalculator ProjectDocument::rowCalculation(const logging::CalcConditions &conditions,
                                                       logging::CalcHooks hooks) {
    return logging::LogCalculator(log_, conditions, std::move(hooks));
}

// The open log is calculated first because the compared one then takes its view set-up from it and
// is fitted to its rows. One event at the end covers both.
void ProjectDocument::recalculate(const logging::CalcConditions &conditions,
                                  const logging::CalcHooks &hooks) {
    logging::LogCalculator(log_, conditions, hooks).recalculate();
    // Both are tested: comparison mode is a global switch, while the compared log is this
    // document's and may be null.
    if (logging::logView().Compare_mode && compared_) {
        logging::takeOpenView(*compared_, log_);
        // The compared calculation works on a copy of the view, and `showComparedRows` then gets
        // both the shared view and the fitted copy.
        logging::ViewSpan fitted = view();
        // The copied conditions point at the locals `car` and `fitted`, so both must outlive the
        // `recalculate` call below. The caller's own conditions stay untouched.
        logging::CalcConditions compared = conditions;
        const logging::StateCarData car(*compared_);
        compared.carData = &car;
        compared.compareLog = true;
        compared.compareView = &fitted;
        logging::LogCalculator(*compared_, compared, hooks).recalculate();
        logging::showComparedRows(log_, *compared_, view(), fitted);
    }
    tell(ProjectEvent::RowsChanged);
}

void ProjectDocument::clearCalculatedRows() {
    logging::LogCalculator::clearTable(log_.session.LogArray);
    tell(ProjectEvent::RowsChanged);
}

void ProjectDocument::clearComparedRows() {
    logging::LogCalculator::clearTable(log_.session.LogCompareArray);
    tell(ProjectEvent::RowsChanged);
}

void ProjectDocument::takeStoredView() {
    // A comparison keeps the view it shows.
    if (!logging::logView().Compare_mode) logging::takeStoredView(log_, view());
    // Done in a comparison too: only the view is held back there, not the stream's command.
    log_.Log_start_command = logging::logStartCommand(log_.Log_Settings_Tab[19][2]);
    tell(ProjectEvent::SettingsChanged);
}

void ProjectDocument::setChannelShown(int channel, int shown) {
    core::at(log_.Log_Row_Def, channel)[6] = QString::number(shown);
    tellChannels();
}

void ProjectDocument::setChannelCell(int channel, int attribute, const QString &text) {
    core::at(core::at(log_.Log_Row_Def, channel), attribute) = text;
    tellChannels();
}

// A negative `listed` picks the overload that works out the list itself; any other value is passed
// on as the length of the list the choice was made from.
bool ProjectDocument::chooseSensor(int channel, int sensor, core::Edit edit, int listed) {
    const bool taken = listed < 0 ? logging::chooseSensor(log_, channel, sensor, edit)
                                  : logging::chooseSensor(log_, channel, sensor, listed, edit);
    // Told even when the choice was not taken, so a window showing the refused choice can draw the
    // stored one again.
    tellChannels();
    // A fill settles its rows' choices: the open or read that runs it redraws the main
    // window itself.
    if (taken && edit == core::Edit::User && logging::analogSlot(log_, channel)) tellInputSensors();
    return taken;
}

bool ProjectDocument::takeLogMemory(const boxlink::LogMemoryBlocks &blocks,
                                    const boxlink::SensorSelection &select, core::ErrorScope &es,
                                    QString *trace, std::vector<int> *unknown) {
    // The sensors chosen row by row are one change with the read.
    ChannelEdits edits(*this);
    // `edits` is still alive here, so the channel event goes out when the method returns, after
    // the whole memory is in the tables, or later still if the caller has a group open.
    const bool held = boxlink::applyLogMemory(blocks, log_, select, es, trace, unknown);
    tellChannels();
    return held;
}

// Leaves the unsaved flag alone; `editCell` makes the same change as a user's edit and sets it.
void ProjectDocument::setCell(int row, int cell, const QString &text) {
    core::at(core::at(log_.Log_Settings_Tab, row), cell) = text;
    tell(ProjectEvent::ValuesChanged);
}

void ProjectDocument::editCarCell(int row, int cell, const QString &text, CarEdit edit) {
    // The car data is derived from the cells, so it is taken before and after the write. Comparing
    // the two finds a unit change without knowing which cell holds a unit; an edit of another car
    // value leaves both units equal and tells nothing.
    const logging::CarData before = log_.carData();
    core::at(core::at(log_.Log_Settings_Tab, row), cell) = text;
    log_.Unsaved_Log_File = true;
    if (edit == CarEdit::SetUp) log_.Changed_LogMem_Sensors = true;
    const logging::CarData after = log_.carData();
    // The calculated signals are captioned in the speed and torque units.
    if (after.Speed_option != before.Speed_option || after.Torque_option != before.Torque_option)
        tellChannels();
}

void ProjectDocument::chooseGear(int gear) {
    log_.Log_Settings_Tab[8][8] = QString::number(gear);
    log_.Unsaved_Log_File = true;
    logging::updateLogSettingsText(log_, view());
}

void ProjectDocument::setDefaultSaveName(const QString &name) {
    log_.Default_save_name = name;
}

void ProjectDocument::setLogMemoryChanged(bool changed) {
    log_.Changed_LogMem_Sensors = changed;
}

void ProjectDocument::markUnsaved(bool logMemory) {
    log_.Unsaved_Log_File = true;
    if (logMemory) log_.Changed_LogMem_Sensors = true;
}

// `Changed_LogMem_Sensors` is left out on purpose of these three: it states whether the box
// matches the tables, which is separate from whether the file does.
void ProjectDocument::clearChanges() {
    log_.New_UnSaved_Logg_File = log_.Unsaved_Log_File = log_.First_Important_Log_File_Change = false;
}

// Only the table changes here. The section text follows when `buildSectionTexts` runs for a save.
void ProjectDocument::saveSensorDefinition(int slot, const logging::SensorDefTable::value_type &definition) {
    core::at(log_.Log_Sens_Def_Tab, slot) = definition;
    log_.Unsaved_Log_File = true;
    log_.First_Important_Log_File_Change = true;
    tell(ProjectEvent::DefinitionsRead);
}

void ProjectDocument::rebuildRowDefinitionText() {
    logging::updateLogRowDefText(log_);
}

void ProjectDocument::takeStandAloneChannels() {
    logging::setStandAloneSignalChannels(log_);
    tellChannels();
}

// Changes the name only, not `ownPart_`: after a rename `currentPartSaved` answers false, since
// the name no longer matches the file last written.
void ProjectDocument::setFileName(const QString &name) {
    log_.Current_file_name = name;
    tell(ProjectEvent::Named);
}

void ProjectDocument::setSaveFolder(const QString &folder) {
    log_.Log_save_folder = folder;
}

void ProjectDocument::setCompareFileName(const QString &name) {
    log_.Compare_file_name = name;
    tell(ProjectEvent::Named);
}

void ProjectDocument::editCell(int row, int cell, const QString &text) {
    core::at(core::at(log_.Log_Settings_Tab, row), cell) = text;
    log_.Unsaved_Log_File = true;
    tell(ProjectEvent::ValuesChanged);
}

// `Default_save_name` must be set beforehand, as the name is built from it: "Tour" gives
// "Tour.vpj".
void ProjectDocument::nameAsNewProject() {
    log_.First_Important_Log_File_Change = false;
    log_.Current_file_name = log_.Default_save_name + QStringLiteral(".vpj");
    tell(ProjectEvent::Named);
}

// `openProject` can fill `compared_` through the pointer. Afterwards the remembered comparison
// view is dropped, whether or not the open succeeded, and the compared tables are freed unless
// comparison mode is on.
bool ProjectDocument::open(const OpenRequest &request, const OpenHooks &hooks) {
    const bool opened = openProject(log_, view(), request, hooks, &compared_);
    endedCompareView_.reset();
    if (!logging::logView().Compare_mode) compared_.reset();
    return opened;
}

bool ProjectDocument::cutText(bool defaultFile, const OpenHooks &hooks) {
    return cutOpenedText(log_, view(), defaultFile, hooks);
}

// Compares the file name without its folder. It turns false once `beginNextRecordingPart` has
// moved the name on, because `ownPart_` still names the part before.
bool ProjectDocument::currentPartSaved() const {
    return !ownPart_.isEmpty() && core::fileNamePart(ownPart_) == log_.Current_file_name;
}

void ProjectDocument::setLiveScales(const logging::LiveScales &scales) {
    log_.liveScales = scales;
}

void ProjectDocument::setViewRows(int start, int stop) {
    moveStreamView(start, stop);
    tell(ProjectEvent::ViewMoved);
}

// Tells no event, unlike `setViewRows`, and leaves the compared log's rows in the view as they
// are.
void ProjectDocument::moveStreamView(int start, int stop) {
    view().StartRow = start;
    view().StopRow = stop;
}

void ProjectDocument::setViewWindow(int start, int stop, int compareStart, int compareStop) {
    view() = {start, stop, compareStart, compareStop};
    tell(ProjectEvent::ViewMoved);
}

// The view changes only on a real switch. Turning off remembers the comparison's view; turning on
// again restores it and empties the memory, so it is used once. A call with the mode already in
// place changes nothing but still tells the event.
void ProjectDocument::setCompareMode(bool on) {
    bool &shown = logging::logView().Compare_mode;
    if (shown && !on)
        endedCompareView_ = logging::endComparedView(view(), log_.session.Log_rows);
    else if (!shown && on && endedCompareView_)
        logging::showComparedView(view(), *std::exchange(endedCompareView_, std::nullopt));
    shown = on;
    tell(ProjectEvent::ViewChanged);
}

int ProjectDocument::listedSensors(const logging::LogState &log, int channel) {
    return logging::listedSensors(log, channel);
}

bool ProjectDocument::takeSensorChoice(logging::LogState &log, int channel, int sensor, int listed) {
    return logging::takeSensorChoice(log, channel, sensor, listed);
}

void ProjectDocument::readSensorDefinitions(const logging::Warn &notice,
                                            const logging::SensorProgress &progress) {
    logging::readSensorDefinitions(log_, notice, progress);
}

void ProjectDocument::readSettings(const logging::Warn &warning) {
    logging::readSettings(log_, view(), warning,
                          logging::logView().Compare_mode ? logging::ReadFor::Comparison
                                                          : logging::ReadFor::OpenLog);
}

void ProjectDocument::readRows(const logging::CalcConditions &conditions, logging::CalcHooks hooks) {
    logging::LogCalculator(log_, conditions, std::move(hooks)).readLogData();
}

namespace {
// Writes the span and the cells (7,2) and (7,3) together so that they agree: a log of 250 rows
// gives 1 and 250 in both.
void takeWholeView(logging::LogState &log, logging::ViewSpan &view) {
    view.StartRow = 1;
    view.StopRow = log.session.Log_rows;
    log.Log_Settings_Tab[7][2] = QString::number(view.StartRow);
    log.Log_Settings_Tab[7][3] = QString::number(view.StopRow);
}
} // namespace

void ProjectDocument::prepareRecordingSave() {
    log_.Log_Settings_Tab[13][2] = QStringLiteral("1");
    takeWholeView(log_, view());
}

// Marks the log unsaved, settles the name, then saves. `ownPart_` changes only after a successful
// write, so a failed one leaves the part's earlier file known as its own.
platform::SaveResult ProjectDocument::saveRecordingPart(const QString &folder, core::ErrorScope &es) {
    auto &log = log_;
    // The program's own choice of the auto-save, not a change of the log settings the box
    // should get.
    prepareRecordingSave();
    // Until a part is written, a save asks for a name.
    log.New_UnSaved_Logg_File = log.Unsaved_Log_File = true;
    // Counter 0 means no part has been named yet. Later parts get their name from
    // `beginNextRecordingPart`, and a part saved again keeps the one it has.
    if (log.Log_part_counter == 0) {
        log.Log_part_counter = 1;
        const auto &tab = log.Log_Settings_Tab;
        es.step([&] {
            const QString unit = core::at(core::at(tab, logging::kUnitNameRow), logging::kUnitNameCell);
            log.Current_file_name =
                logging::autoSaveFileName(unit, tab[1][2], tab[2][2], log.Log_part_counter);
        });
    }
    // The name is first made valid as a file name, then tested against the folder. A path equal to
    // `ownPart_` counts as free, so a part saved, resumed and saved again goes over its own file,
    // while any other existing file forces a different name.
    log.Current_file_name =
        freePartName(core::validFileName(log.Current_file_name), [&](const QString &name) {
            const QString path = core::joinPath(folder, name);
            return path != ownPart_ && QFileInfo::exists(path);
        });
    const QString path = core::joinPath(folder, log.Current_file_name);
    // Whole, whatever settings-only command waits for the user meanwhile.
    const platform::SaveResult saved = saveProject(path, false, es);
    // Returning here leaves the unsaved flags set, so the rows are still asked about.
    if (saved != platform::SaveResult::Saved) return saved;
    ownPart_ = path;
    // A base map stays a template: a recording written over it does not name the project.
    if (isBaseMap(path))
        log.New_UnSaved_Logg_File = true;
    else
        image::setSettingsFile(QFileInfo(path).absoluteFilePath());
    return saved;
}

void ProjectDocument::beginNextRecordingPart() {
    // Counted up before the name is built, since the name carries the new number: after part 1 the
    // next is built with 2.
    ++log_.Log_part_counter;
    log_.Current_file_name = continuationFileName(log_.Current_file_name, log_.Log_part_counter);
    // The saved part took its gaps along; the next one's rows start again at 1.
    log_.session.gaps.clear();
    tell(ProjectEvent::Named);
}

// The old raw values are not wiped; `Log_rows` at 0 is what makes the log empty.
// `Changed_LogMem_Sensors` keeps its value, as the box's set-up is not affected.
void ProjectDocument::startNewLog(const QString &name) {
    auto &log = log_;
    auto &session = log.session;
    logging::logView().Compare_mode = false;
    compared_.reset();
    endedCompareView_.reset();
    log.Log_part_counter = 0;
    log.Current_file_name = name;
    ownPart_.clear();
    session.Log_rows = 0;
    session.gaps.clear();
    view().StartRow = 1;
    view().StopRow = logging::kEmptyLogViewStop;
    session.Distorted_row_count = 0;
    session.Special_row_count = 0;
    session.rowsPastLimit = false;
    // Has to follow the reset of `Log_rows`, from which the length is stated.
    logging::LogCalculator::writeLengthText(log);
    // Nor a date, time or note of its own yet.
    for (const int row : {1, 2, 4})
        log.Log_Settings_Tab[size_t(row)][2].clear();
    log.Unsaved_Log_File = log.New_UnSaved_Logg_File = log.First_Important_Log_File_Change = false;
    tell(ProjectEvent::RowsChanged);
}

void ProjectDocument::viewWholeLog() {
    takeWholeView(log_, view());
    tell(ProjectEvent::ViewMoved);
}

void ProjectDocument::stateLength() {
    logging::LogCalculator::writeLengthText(log_);
    tell(ProjectEvent::ValuesChanged);
}

// `counted` false puts a row into the raw table without making it part of the log, as `Log_rows`
// stays as it was. A gap is added to those already there.
QString ProjectDocument::putStreamRow(int row, QByteArrayView body, bool counted,
                                      const std::optional<logging::StreamGap> &gap) {
    auto &session = log_.session;
    if (counted) session.Log_rows = row;
    if (gap) session.gaps.push_back(*gap);
    return boxlink::decodeStreamRow(body, session.LogRawArray, row);
}

void ProjectDocument::calculateStreamRow(int row, const logging::CalcConditions &conditions) {
    logging::LogCalculator(log_, conditions).calculateRow(row);
}

void ProjectDocument::tellStreamRows(int newest, core::ErrorScope &es) {
    logging::liveRows().rowsCalculated(newest, es);
}

// Row 0 stands for no row and is ignored without an error; a row outside the tables is recorded as
// one. The current values are read before the notice, so listeners find them up to date.
void ProjectDocument::showRow(int row) {
    if (row == 0) return;
    core::ErrorScope es(QStringLiteral("Show Current Data"));
    // Outside the log tables every read fails: nothing changes.
    if (row < 0 || row >= logging::kLogTableRows) {
        es.record(core::kSubscriptOutOfRange);
        return;
    }
    logging::readShownRow(log_, row, es);
    logging::liveRows().showRow(row, es);
}

void ProjectDocument::setStreamChannels(int channels) {
    log_.session.Log_channel_count = channels;
}

// The row on display becomes the first recorded one. With `shown` 57, raw row 57 is copied to row
// 1 and `Log_rows` becomes 1; with 1 the row is already in place; with 0 the log starts empty.
void ProjectDocument::beginRecordedRows(int shown) {
    auto &session = log_.session;
    if (shown > 1 && shown < logging::kLogTableRows) {
        const double *from = session.LogRawArray.row(shown);
        std::copy(from, from + logging::kLogTableColumns, session.LogRawArray.row(1));
    }
    session.Log_rows = std::min(shown, 1);
    session.gaps.clear();
}

void ProjectDocument::resumeRecordedRows(int rows, const std::optional<logging::StreamGap> &gap) {
    auto &session = log_.session;
    if (gap) session.gaps.push_back(*gap);
    // Sets the count outright instead of adding to it, so `rows` is the total the log holds when
    // recording goes on.
    session.Log_rows = rows;
}

void ProjectDocument::markRecorded() {
    log_.First_Important_Log_File_Change = log_.Unsaved_Log_File = true;
}

// Reads the tables as they are now and overwrites the stored texts, so a table edit made after
// this call is missing from the file until it runs again.
void ProjectDocument::buildSectionTexts(const QString &readableReport) {
    auto &log = log_;
    // A file states the length of the rows it holds, whatever an earlier log or the box's
    // log memory left in the cell.
    logging::LogCalculator::writeLengthText(log);
    logging::updateLogRowDefText(log);
    // Must come after the length is written, because that length is a cell of the settings table
    // this text is built from.
    logging::updateLogSettingsText(log, view());
    {
        core::ErrorScope es("Update Log sens def");
        log.texts.Log_sens_def_text = logging::buildLogSensDefText(log.Log_Sens_Def_Tab, log.Sensor_count);
    }
    {
        core::ErrorScope es("Update Log dataset");
        log.texts.Log_dataset_text = logging::buildLogDatasetText(image::pcImage().bytes().data());
    }
    log.texts.Readable_settings_text = readableReport;
}

bool ProjectDocument::write(const QString &path, bool settingsOnly) const {
    return ProjectWriter(log_).write(path, settingsOnly);
}

// Writes the section texts as they stand. Call `buildSectionTexts` first, or use `saveProject`,
// which does so.
platform::SaveResult ProjectDocument::save(const QString &path, bool settingsOnly) const {
    return ProjectWriter(log_).save(path, settingsOnly);
}

platform::SaveResult ProjectDocument::saveProject(const QString &path, bool settingsOnly,
                                                  core::ErrorScope &es, SaveTarget target) {
    // The report is an argument, so it is fetched before any section text is rebuilt.
    es.step([&] { buildSectionTexts(updateReadableReport()); });
    const platform::SaveResult saved = save(path, settingsOnly);
    // A failed write leaves the old file and the change flags as they were.
    if (saved != platform::SaveResult::Saved) return saved;
    // The settings alone leave the log's rows where they were: unsaved, still asked about.
    if (!settingsOnly || log_.session.Log_rows == 0) {
        // A template save clears only the unsaved flag below and leaves the project new. Neither
        // flag is cleared by a settings-only save with, say, 300 rows in the log; with 0 rows such
        // a save counts as complete.
        if (target == SaveTarget::Project) log_.New_UnSaved_Logg_File = false;
        log_.Unsaved_Log_File = false;
    }
    // Reached after every successful save, a settings-only one included.
    image::keepImage();
    es.step([] {
        core::ErrorScope told(QString{});
        projectNotice().tell(ProjectNotice::Event::Saved, told);
    });
    return saved;
}

} // namespace project
