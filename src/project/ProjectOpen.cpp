#include "project/ProjectOpen.h"

#include <optional>
#include <utility>

#include <QFileInfo>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/FileNames.h"
#include "image/KeepChanges.h"
#include "image/KeptImage.h"
#include "image/SettingsSource.h"
#include "image/TuneCard.h"
#include "link/BoxState.h"
#include "link/StreamState.h"
#include "logging/ComparedLog.h"
#include "logging/DefaultLogLayout.h"
#include "logging/LogFileNames.h"
#include "logging/LogTableRules.h"
#include "logging/LogView.h"
#include "logging/OpenedLog.h"
#include "project/BaseMaps.h"
#include "project/DatasetImport.h"
#include "project/DatasetSection.h"
#include "project/ProjectCutter.h"
#include "project/ProjectFileCheck.h"
#include "project/ProjectNotice.h"
#include "project/ProjectReader.h"
#include "project/ProjectTextFile.h"

namespace project {
namespace {

template <class F, class... A> void callHook(const F &hook, A &&...args) {
    if (hook) hook(std::forward<A>(args)...);
}

void tellWindows(ProjectNotice::Event event) {
    core::ErrorScope es(QString{});
    projectNotice().tell(event, es);
}

class OpenRun {
public:
    OpenRun(logging::LogState &log, logging::ViewSpan &view, const OpenRequest &request,
            const OpenHooks &hooks, ComparedLog *compared)
        : log_(log), view_(view), request_(request), hooks_(hooks), prefix_(core::state().Title_prefix),
          compare_(request.compare || (logging::logView().Compare_mode && request.from == OpenFrom::Other)),
          comparedOut_(compared) {}

    // True when the file was opened.
    bool run();

private:
    // After a repair, a failing step ends the open.
    template <class F> bool step(F &&f) {
        if (aborted_) return false;
        if (es_.step(std::forward<F>(f)) || !repaired_) return true;
        aborted_ = true;
        // A file to compare takes nothing of the open project with it.
        if (!compare_) {
            log_.Current_file_name.clear();
            callHook(hooks_.caption, prefix_);
        }
        callHook(hooks_.progressHidden);
        core::messages().show(QStringLiteral("System could not repair the file"), platform::Buttons::Ok,
                              platform::Icon::Critical, es_.lastDescription());
        return false;
    }
    bool settingsOnly() const { return request_.scope == core::FileScope::SettingsOnly; }
    bool refusedBeforeAnyChange();
    // The question before the file's settings replace unkept changes; a Save answer saves
    // through the hook. True when the open may go on.
    bool keepChanges(const QString &name) const {
        return image::goesOn(image::askBeforeReplacing(name), hooks_.saveSettings);
    }
    void openFile(const QString &path);
    void cut();
    void readLog(bool clearRows, const std::function<void()> &beforeRows);
    void progress(int value) {
        step([&] { callHook(hooks_.progress, value); });
    }
    // The open's questions, all asked before anything changes; false: the user cancelled.
    bool askFirst(const std::optional<QByteArray> &bytes, bool readable);
    bool import();
    // The tables the file is read into: the open log's, or a compared log's own.
    logging::LogState &read() { return compared_ ? *compared_ : log_; }
    // The view they are read for: the open log's, or the copy a compared log is fitted to.
    logging::ViewSpan &readView() { return compared_ ? comparedView_ : view_; }
    logging::ReadFor readFor() const {
        return compare_ ? logging::ReadFor::Comparison : logging::ReadFor::OpenLog;
    }
    // The compared log read: shown beside the open one.
    void showCompared(const QString &path);

    logging::LogState &log_;
    logging::ViewSpan &view_;
    const OpenRequest &request_;
    const OpenHooks &hooks_;
    const QString &prefix_;
    // The line is written by hand: an open ended by a failed repair writes none.
    core::ErrorScope es_{QString{}};
    bool repaired_ = false;
    bool aborted_ = false;
    bool sensDefInFile_ = false;
    // What the opened file holds that its log leaves out.
    LeftOut leftOut_;
    // The answers given before the open changed anything.
    bool takeSettings_ = false;
    bool takeSetup_ = false;
    bool idAnswered_ = false;
    // Refused or cancelled before anything changed.
    bool unchanged_ = false;
    // A base map opens as a new project: its settings and setup, not its name.
    bool baseMap_ = false;
    bool opened_ = false;
    // The rows of the log shown were read.
    bool rowsRead_ = false;
    const bool compare_;
    ComparedLog *comparedOut_;
    ComparedLog compared_;
    // Shown only once the compared log is read: a refused or failed compare leaves the view.
    logging::ViewSpan comparedView_;
};

bool OpenRun::refusedBeforeAnyChange() {
    const QString &path = request_.path;
    if (request_.from == OpenFrom::FileList) {
        const std::optional<QByteArray> bytes = readFileBytes(path);
        return bytes && refusedAsNoProject(*bytes, readableAsText(*bytes));
    }
    return false;
}

bool OpenRun::askFirst(const std::optional<QByteArray> &bytes, bool readable) {
    // A file that cannot be read holds nothing to ask about; its repair says why it fails.
    if (!bytes) return true;
    const QString name = core::fileNamePart(request_.path);
    const bool tuningOnly = settingsOnly();
    if (request_.defaultFile) return keepChanges(name);
    // Escape on a Yes/No question answers neither: the open stops.
    const auto ask = [](const QString &question, bool &yes) {
        const platform::Answer a = core::messages().show(question, platform::Buttons::YesNo);
        yes = a == platform::Answer::Yes;
        return a != platform::Answer::Cancel;
    };
    if (tuningOnly) {
        if (!keepChanges(name)) return false;
        takeSettings_ = true;
        if (!ask(QStringLiteral(
                     "Do you want to use log settings and sensor definitons from this project file?"),
                 takeSetup_))
            return false;
    } else if (!ask(QStringLiteral("Do you want to use tuning settings from this project file?"),
                    takeSettings_)) {
        return false;
    }
    if (!takeSettings_) return true;
    // A file without settings to take replaces nothing; the import says so.
    const DatasetParse dataset =
        parseDatasetSection(cutBlock(readable ? *bytes : repairedText(*bytes), core::kDatasetSection).text);
    if (!dataset.valid) return true;
    if (!tuningOnly && !keepChanges(name)) return false;
    idAnswered_ = true;
    return datasetIdAccepted(dataset.bytes[image::kCardDatasetByte]);
}

bool OpenRun::import() {
    const QString name = baseMap_ ? core::fileNamePart(request_.path) : QString();
    return importDatasetSettings(read(), {name, idAnswered_});
}

void OpenRun::cut() {
    leftOut_ = {};
    // A compared file lacking a block takes the stand-alone layout into its own tables.
    OpenHooks hooks = hooks_;
    if (compare_) hooks.loadDefaultLayout = {};
    sensDefInFile_ = cutOpenedText(read(), readView(), request_.defaultFile, hooks, &leftOut_, readFor());
}

void OpenRun::readLog(bool clearRows, const std::function<void()> &beforeRows) {
    logging::OpenedLogSteps steps;
    steps.readFor = readFor();
    steps.step = [this](const std::function<void()> &f) { return step(f); };
    steps.clearRows = clearRows;
    steps.sensorDefinitions = sensDefInFile_;
    steps.notice = readerNotice();
    steps.warning = readerWarning();
    steps.sensorProgress = [this](int nextLine) { callHook(hooks_.readProgress, 20 + 20 * nextLine / 130); };
    const bool tuningOnly = settingsOnly();
    // A compared file's definitions are its own: no window's changed.
    steps.definitionsRead = [this, tuningOnly] {
        // An empty sensor list is a valid block; without the block the sensors stayed.
        if (sensDefInFile_ && !compare_) step([] { tellWindows(ProjectNotice::Event::DefinitionsRead); });
        if (!tuningOnly) progress(60);
    };
    steps.settingsRead = [&] {
        if (compare_) {
            logging::takeOpenView(read(), log_);
            comparedView_ = view_;
        } else
            step([] { tellWindows(ProjectNotice::Event::SettingsChanged); });
        callHook(beforeRows);
    };
    steps.conditions = hooks_.conditions;
    if (!steps.conditions)
        steps.conditions = [] {
            return logging::CalcConditions{boxlink::streamState().Logging_busy,
                                           core::state().Sequential_fuel == 0, nullptr};
        };
    // A compared log is calculated with its own car data, in the open log's units.
    if (compare_)
        steps.conditions = [conditions = steps.conditions] {
            logging::CalcConditions c = conditions();
            c.carData = nullptr;
            c.compareLog = true;
            return c;
        };
    steps.calc = hooks_.calc;
    logging::readOpenedLog(read(), readView(), steps);
    // A comparison keeps the first log's view and length.
    if (compare_) return;
    rowsRead_ = true;
    leftOut_.pastLimit = log_.session.rowsPastLimit;
    if (logging::keepInsideHeldRows(log_.session, view_)) leftOut_.pastHeldRows = true;
}

void OpenRun::showCompared(const QString &path) {
    logging::showComparedRows(log_, *compared_, view_, comparedView_);
    logging::logView().Compare_mode = true;
    log_.Compare_file_name = core::fileNamePart(path);
    if (comparedOut_) *comparedOut_ = std::move(compared_);
    step([] { tellWindows(ProjectNotice::Event::ViewChanged); });
}

void OpenRun::openFile(const QString &path) {
    if (compare_) {
        compared_ = logging::beginComparedLog(log_);
        comparedView_ = view_;
    }
    auto &log = read();
    // Read once: the same bytes are tested here and then opened.
    std::optional<QByteArray> bytes = readFileBytes(path);
    if (const std::optional<qsizetype> line = bytes ? overlongProjectLine(*bytes) : std::nullopt) {
        core::messages().show(overlongLineText(core::fileNamePart(path), *line), platform::Buttons::Ok,
                              platform::Icon::Exclamation);
        unchanged_ = true;
        return;
    }
    const bool readable = bytes && readableAsText(*bytes);
    if (bytes && refusedAsNoProject(*bytes, readable)) {
        unchanged_ = true;
        return;
    }
    const bool defaultFile = request_.defaultFile;
    const bool tuningOnly = settingsOnly();
    // A base map compared is a log beside the open one, not a new project.
    baseMap_ = !defaultFile && !compare_ && isBaseMap(path);
    if (!askFirst(bytes, readable)) {
        unchanged_ = true;
        return;
    }
    const bool clearRows = request_.from != OpenFrom::Other;
    if (request_.from == OpenFrom::FileList) step([&] { callHook(hooks_.listOpening); });
    step([&] { callHook(hooks_.progressShown); });
    step([&] { callHook(hooks_.fileInfoShown); });
    if (baseMap_)
        step([&] {
            callHook(hooks_.named,
                     core::joinPath(core::state().Log_folder,
                                    logging::newProjectFileName(log.Default_save_name, core::clock().now())));
        });
    else if (!defaultFile && !compare_)
        step([&] { callHook(hooks_.named, path); });

    ProjectReader reader(log, readView(), readFor());
    if (readable)
        reader.takeText(std::move(*bytes));
    else if (!reader.readText(path)) {
        repaired_ = true;
        step([&] {
            const qint64 lengthChange = reader.repair(path);
            callHook(hooks_.caption, prefix_ + log_.Current_file_name + "  *repaired w. " +
                                         QString::number(lengthChange) + " err");
        });
        if (aborted_) return;
    }
    progress(5);

    bool imported = false;
    if (tuningOnly) {
        step([&] { cut(); });
        progress(50);
        if (takeSetup_ && !aborted_) {
            readLog(clearRows, {});
        } else {
            leftOut_ = {}; // no rows are taken
            if (clearRows) step([&] { logging::clearCalculatedRows(log); });
            step([&] {
                callHook(hooks_.caption,
                         prefix_ + " Log data and sensordefinition not loaded from current Tuning settings");
            });
        }
        step([&] { imported = import(); });
    } else {
        step([&] { cut(); });
        progress(10);
        readLog(clearRows, [&] {
            if (defaultFile) {
                step([&] { imported = importDatasetSettings(log); });
            } else if (!aborted_) {
                if (takeSettings_)
                    step([&] { imported = import(); });
                else
                    image::settingsSource().setName(
                        QStringLiteral("Tuning settings do not come from current log file"), es_);
            }
            progress(65);
        });
    }

    progress(95);
    if (aborted_) return;
    // Told once, in the rows the log holds: distorted lines and those past the table's
    // limit are none, and the view and gap notes went with them.
    const int held = compare_ ? log.session.Compare_data_rows : log.session.Log_rows;
    if (rowsRead_) {
        // The length the file states is that of the rows it was saved with.
        log.Log_Settings_Tab[3][2] = logLengthText(held);
    }
    if (const QString leftOut = leftOutText(core::fileNamePart(path), held, leftOut_); !leftOut.isEmpty())
        core::messages().show(leftOut, platform::Buttons::Ok, platform::Icon::Exclamation);
    if (compare_) {
        showCompared(path);
    } else {
        // A base map's first save asks for a name.
        log.New_UnSaved_Logg_File = baseMap_;
        log.Unsaved_Log_File = false;
        log.First_Important_Log_File_Change = true;
    }
    // The chart, then the main window's refresh; a failing one fails the step.
    step([&] {
        core::ErrorScope opened(QString{});
        projectNotice().tell(ProjectNotice::Event::Opened, opened);
        if (!opened.failed()) return;
        const QString why = opened.lastDescription();
        opened.forget();
        core::fail(why);
    });
    if (aborted_) return;
    // Only settings the user chose and that really went into the image count.
    if (defaultFile)
        core::state().Settings_valid = false;
    else if (imported)
        core::state().Settings_valid = true;
    // Only a file the user may save to is where the settings were opened from. A project
    // opened without its settings leaves them no file to be saved to unasked: the tuner
    // would take the project's for it.
    if (imported)
        image::setSettingsFile(defaultFile || baseMap_ ? QString() : QFileInfo(path).absoluteFilePath());
    else if (!compare_)
        image::setSettingsFile({});
    opened_ = true;
}

bool OpenRun::run() {
    if (refusedBeforeAnyChange()) return false;
    // A new open may need other firmware: its first alert is told.
    boxlink::boxState().Firmware_alert_told.clear();
    // A comparison ends with the open; a cancelled open leaves it on.
    bool &comparing = logging::logView().Compare_mode;
    const bool compare = comparing, unsaved = log_.Unsaved_Log_File;
    std::optional<logging::ViewRows> comparedView;
    // The windows show the comparison ended before the open's own captions and views.
    if (request_.from != OpenFrom::Other && comparing) {
        comparing = false;
        comparedView = logging::endComparedView(view_, log_.session.Log_rows);
        log_.Unsaved_Log_File = false;
        tellWindows(ProjectNotice::Event::ViewChanged);
    }
    if (boxlink::streamState().Box_Online) {
        core::messages().show(QStringLiteral("Can not open log file during Online mode"));
        return opened_;
    }
    bool goOn = true;
    step([&] { goOn = !hooks_.unsavedCheck || hooks_.unsavedCheck(); });
    if (goOn && !request_.path.isEmpty()) openFile(request_.path);
    if (unchanged_ || !goOn) {
        log_.Unsaved_Log_File = unsaved;
        if (std::exchange(comparing, compare) != compare) {
            if (comparedView) logging::showComparedView(view_, *comparedView);
            tellWindows(ProjectNotice::Event::ViewChanged);
        }
        return false;
    }
    if (aborted_) return opened_;
    progress(100);
    if (aborted_) return opened_;
    callHook(hooks_.progressHidden);
    if (es_.failed()) core::debugLog().write("Error in Open File" + es_.lastDescription());
    return opened_;
}

} // namespace

logging::Warn readerWarning() {
    return [](const QString &text) {
        if (core::state().Debug_mode)
            core::messages().show(text, platform::Buttons::Ok, platform::Icon::None,
                                  QStringLiteral("WARNING"));
    };
}

logging::Warn readerNotice() {
    return [](const QString &text) {
        if (!core::state().Debug_mode) return;
        const bool warning = text.startsWith(QLatin1String("Did not find"));
        core::messages().show(text, platform::Buttons::Ok, platform::Icon::None,
                              warning ? QStringLiteral("WARNING") : QString());
    };
}

bool cutOpenedText(logging::LogState &log, logging::ViewSpan &view, bool defaultFile, const OpenHooks &hooks,
                   LeftOut *leftOut, logging::ReadFor readFor) {
    SectionHooks sections;
    sections.loadDefaultLayout = [&] {
        if (hooks.loadDefaultLayout)
            hooks.loadDefaultLayout();
        else
            logging::setStandAloneSignalChannels(log);
    };
    sections.unclosedBlock = [](const QString &message) {
        if (core::state().Debug_mode) core::messages().show(message);
    };
    if (leftOut) {
        sections.rowsCutShort = [leftOut](int) { leftOut->cutShort = true; };
        sections.notesLeftOut = [leftOut](int damaged, int pastRows) {
            leftOut->damagedNotes = damaged;
            if (pastRows > 0) leftOut->pastHeldRows = true;
        };
        sections.noRecording = [leftOut] { leftOut->noRecording = true; };
    }
    return ProjectReader(log, view, readFor).cutSections(defaultFile, sections);
}

bool refusedAsNoProject(const QByteArray &bytes, bool readable) {
    // Opening a file with nothing of a project in it would only empty the loaded log.
    if (holdsProjectSection(readable ? bytes : repairedText(bytes))) return false;
    core::messages().show(QStringLiteral("This file contains no project data!"), platform::Buttons::Ok,
                          platform::Icon::Critical);
    return true;
}

bool openProject(logging::LogState &log, logging::ViewSpan &view, const OpenRequest &request,
                 const OpenHooks &hooks, ComparedLog *compared) {
    return OpenRun(log, view, request, hooks, compared).run();
}

} // namespace project
