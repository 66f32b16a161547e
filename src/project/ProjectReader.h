#pragma once
// Opening a project into the log state: the file's text (repaired when it cannot be
// read as text), then its section texts, log rows and row counts. What the window
// shows of it comes back through the hooks and return values.
#include <QString>
#include <functional>

#include "logging/LogState.h"
#include "logging/LogTableRules.h"
#include "logging/LogView.h"

namespace project {

struct SectionHooks {
    // A log-setup block is missing: the default channel layout goes in.
    std::function<void()> loadDefaultLayout;
    // A block opens but does not close; its previous text stays.
    std::function<void(const QString &message)> unclosedBlock;
    // The file ends inside its log rows; `rows` whole rows are taken.
    std::function<void(int rows)> rowsCutShort;
    // Gap notes were left out: `damaged` that cannot be right, `pastRows` of rows past the
    // file's lines.
    std::function<void(int damaged, int pastRows)> notesLeftOut;
    // The file has no place for rows and is no settings-only file: it ends before its rows.
    std::function<void()> noRecording;
};

class ProjectReader {
public:
    // `view`: the rows the open log shows, or those a compared log is fitted to.
    ProjectReader(logging::LogState &log, logging::ViewSpan &view,
                  logging::ReadFor readFor = logging::ReadFor::OpenLog)
        : log_(log), view_(view), readFor_(readFor) {}

    // The file's text into Project_file_text; false (and nothing taken) when the file
    // cannot be opened or read as text.
    bool readText(const QString &path);
    // The file's bytes, read already and found readable as text, into Project_file_text.
    void takeText(QByteArray bytes);
    // Repairs the file and takes its repaired text; fails (core::Failure) with why.
    // Returns the repaired length less the length found.
    qint64 repair(const QString &path);
    // Cuts Project_file_text into the section texts, the log rows and the row range.
    // True when the file has a sensor-definition block. `defaultFile`: the default
    // settings file is being opened (its sensors are kept as the saved ones too).
    bool cutSections(bool defaultFile, const SectionHooks &hooks);

private:
    logging::LogState &log_;
    logging::ViewSpan &view_;
    // A compared file's rows keep the open log's view.
    logging::ReadFor readFor_;
};

// The message naming a file whose log rows end before the section does.
QString rowsCutShortText(const QString &fileName, int rows);
// The message naming a file whose view or gap notes point past the rows it holds.
QString pastHeldRowsText(const QString &fileName, int rows);
// The message naming a file that holds more rows than the log's 6500.
QString rowsPastLimitText(const QString &fileName, int rows);
// The message naming a file with no log rows where a recording should be.
QString noRecordingText(const QString &fileName);

// What an opened file held that its log leaves out.
struct LeftOut {
    bool cutShort = false;     // the file ends inside its rows
    bool pastLimit = false;    // it holds more rows than the log can
    bool pastHeldRows = false; // its view or gap notes point past its rows
    bool noRecording = false;  // it ends before its rows
    int damagedNotes = 0;      // gap notes that cannot be right
};
// All of it in one message, in the rows the log holds (`rows`); empty when nothing was
// left out.
QString leftOutText(const QString &fileName, int rows, const LeftOut &leftOut);

// The log length of n rows at 20 rows a second; no rows is no length.
QString logLengthText(int rows);

} // namespace project
