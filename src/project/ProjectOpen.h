#pragma once
// Opening a project file, the whole way: the checks, the repair, the cut, the blocks read
// into the log tables, the user's questions at their moments, the stored tuning settings
// and the rows; the project notice then tells the windows. What only the log window shows
// (its bar, captions, file information) comes through the hooks; empty hooks show nothing.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/FileScope.h"
#include "logging/LogCalculator.h"
#include "logging/LogSetupText.h"
#include "logging/LogState.h"
#include "project/ProjectReader.h"

namespace project {

enum class OpenFrom {
    // The file list: a file without a project is refused before anything changes; the
    // calculated rows are emptied and a comparison ends.
    FileList,
    // File > Open: in the settings-only scope the unkept settings are asked about first;
    // the calculated rows are emptied and a comparison ends.
    OpenCommand,
    // Any other opener: the log is opened over what it holds (a comparison, a drop).
    Other,
};

struct OpenRequest {
    QString path;
    OpenFrom from = OpenFrom::Other;
    // The default settings file: its settings are always taken, its name is not the log's.
    bool defaultFile = false;
    // Settings only: the file's tuning settings, and its log set-up and rows only when the
    // user asks for them.
    core::FileScope scope = core::FileScope::Project;
    // A second log beside the open one (so is any other opener's file while one is shown):
    // read into tables of its own, it changes nothing of the open project, and only once
    // it is read is it shown.
    bool compare = false;
};

// The tables of the log opened for comparison, kept for its calculation.
using ComparedLog = std::unique_ptr<logging::LogState>;

struct OpenHooks {
    // Asks to save the open project before another replaces it; false: the user cancelled.
    std::function<bool()> unsavedCheck;
    // The settings-only save a Save answer asks for before the file's settings replace
    // unkept changes; without it they stay and the open stops.
    std::function<void()> saveSettings;
    // A file from the list is being opened: the list and the information are made ready.
    std::function<void()> listOpening;
    // The bar: shown, moved (0..100), hidden; `readProgress` is the sensor read's share.
    std::function<void()> progressShown;
    std::function<void(int)> progress;
    std::function<void(int)> readProgress;
    std::function<void()> progressHidden;
    // The current file's information in front.
    std::function<void()> fileInfoShown;
    // The file is the log's now: its name and folder are shown. A base map is named by a
    // new project's name in the log folder.
    std::function<void(const QString &path)> named;
    // A note of the open in the caption (a repair, settings not loaded), after its name.
    std::function<void(const QString &caption)> caption;
    // A file lacking a block of the log setup: the default channel layout goes in. Without
    // the hook the tables take it.
    std::function<void()> loadDefaultLayout;
    // The conditions and hooks of the row calculation; without them the state's car data.
    std::function<logging::CalcConditions()> conditions;
    logging::CalcHooks calc;
};

// Opens the file into the log state, and its stored view (or a compared log's rows) into
// `view`. Refusals and questions go through the message seam; every question comes before
// anything changes, and Cancel leaves everything as it was. True when the file was opened. A
// file opened for comparison leaves its tables in `compared` when given.
bool openProject(logging::LogState &log, logging::ViewSpan &view, const OpenRequest &request,
                 const OpenHooks &hooks = {}, ComparedLog *compared = nullptr);

// Cuts the log's project text into its blocks and rows as an open does: a missing setup
// block loads the default layout, an unclosed one is named in debug mode. True when the
// file has a sensor-definition block; `leftOut` gets what the cut leaves out.
bool cutOpenedText(logging::LogState &log, logging::ViewSpan &view, bool defaultFile,
                   const OpenHooks &hooks = {}, LeftOut *leftOut = nullptr,
                   logging::ReadFor readFor = logging::ReadFor::OpenLog);

// The readers' warnings and notices: message boxes in debug mode only.
logging::Warn readerWarning();
logging::Warn readerNotice();

// Shows "This file contains no project data!" for a file that has nothing of a project.
bool refusedAsNoProject(const QByteArray &bytes, bool readable);

} // namespace project
