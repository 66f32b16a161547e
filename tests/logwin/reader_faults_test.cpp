// Project files that are cut short, saved with other line ends, carry unreadable
// bytes or hold no project at all, and RTF with broken escapes: the readers take
// what the file holds and never bring back anything of an earlier file.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <functional>
#include <vector>

#include "ProjectFixture.h"
#include "app/App.h"
#include "core/CoreState.h"
#include "core/ImageSize.h"
#include "image/KeptImage.h"
#include "logging/LogDataReader.h"
#include "logging/LogSetupText.h"
#include "logging/LogTableRules.h"
#include "logging/RtfText.h"
#include "logwin/KV_Log.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "mainwin/MainWindowParts.h"
#include "project/ProjectCutter.h"
#include "project/ProjectFileCheck.h"
#include "project/ProjectReader.h"
#include "support/SensorFixtures.h"

using namespace testing_support;
using platform::Answer;

namespace {

// The first text refuses a file as a whole. The second is about its dataset, and the file's rows
// can still be loaded when it appears.
const QString kNoProject = QStringLiteral("This file contains no project data!");
const QString kNoSettings = QStringLiteral("This project file does not include any valid tuning settings");

// What an open can change of the loaded project.
struct Loaded {
    int rows = 0;
    int channels = 0;
    int sensors = 0;
    logging::SensorDefTable sensorDefs;
    logging::SettingsTable settings;
    logging::RowDefTable rowDefs;
    std::vector<double> raw; // the channels a row line gives back, an empty cell as -1
    std::array<uint8_t, core::kImageSize> image{};
    QString fileName, logCaption, mainCaption;
    QByteArray projectText;
    // Members are compared one by one, so raw must not hold a NaN, which would make a snapshot
    // differ from itself.
    bool operator==(const Loaded &) const = default;
};

// Fills the image with a sample dataset before each test and offers two tools: loaded() takes a
// snapshot of the project, and open() sends a file through the log window. A snapshot from before
// an open compared with one from after shows whether that open changed something.
class ReaderFaults : public ProjectFixture {
protected:
    ReaderFaults() {
        app().core.Dataset_ID = 220;
        const Dataset d = sampleDataset(220);
        std::copy(d.begin(), d.end(), app().imageState.CardBytes.begin());
    }
    mainwin::MainWindowParts main() { return {}; }
    Loaded loaded() {
        const auto &l = app().log;
        Loaded s;
        s.rows = l.session.Log_rows;
        s.channels = l.session.Log_channel_count;
        s.sensors = l.Sensor_count;
        s.sensorDefs = l.Log_Sens_Def_Tab;
        s.settings = l.Log_Settings_Tab;
        s.rowDefs = l.Log_Row_Def;
        // Stops at Log_rows, because cells an earlier file left behind it are not part of the
        // project.
        for (int r = 1; r <= l.session.Log_rows; ++r)
            for (int c = 0; c < logging::kFileReadChannels; ++c) {
                const double v = l.session.LogRawArray.at(r, c);
                s.raw.push_back(logging::isEmptyCell(v) ? -1 : v);
            }
        s.image = app().imageState.CardBytes;
        s.fileName = app().log.Current_file_name;
        s.logCaption = log().caption();
        s.mainCaption = main().form().caption();
        s.projectText = l.texts.Project_file_text;
        return s;
    }
    // Opens the file answering Yes to every question.
    void open(const QString &name) {
        // Earlier messages go first, so a test that counts them sees those of this open alone.
        // Assigning the answers also drops leftovers from the open before.
        fakes->messages->shown.clear();
        fakes->messages->answers = {Answer::Yes, Answer::Yes};
        log().files().Open_File(path(name));
    }
};

TEST_F(ReaderFaults, AFileWithNoWholeSectionIsRefusedAndTheLoadedProjectStays) {
    writeProject("run1.vpj", datasetBlock(sampleDataset(220)), 3);
    open("run1.vpj");
    ASSERT_EQ(app().log.session.Log_rows, 3);
    app().imageState.CardBytes[17] = 0xEE; // the user's edit since that open
    const QByteArray project = readFile("run1.vpj");

    // A marker without its partner makes no section: the first two cases lack the closing one, the
    // fifth lacks the opening one. The length 4 in the last case is needed because its first byte
    // is a NUL, at which the text would otherwise end.
    const std::pair<const char *, QByteArray> cases[] = {
        {"a copy cut behind its dataset marker", "[log_dataset]\r\n"},
        {"a copy cut inside its first block", project.left(project.indexOf("[end log_row_def]"))},
        {"plain text", "hello\r\n"},
        {"an empty file", ""},
        {"a closing marker alone", "[end log_dataset]\r\n"},
        {"unreadable bytes alone", QByteArray("\0\x1a\r\n", 4)},
    };
    for (const auto &[what, bytes] : cases) {
        SCOPED_TRACE(what);
        writeFile("other.vpj", bytes);
        // Taken after the edit of byte 17, so the snapshot holds the edit and the comparison below
        // covers it.
        const Loaded before = loaded();
        open("other.vpj");
        // Exactly one message: the refusal comes without a question ahead of it.
        ASSERT_EQ(fakes->messages->shown.size(), 1u);
        EXPECT_EQ(fakes->messages->shown[0].text, kNoProject);
        EXPECT_EQ(fakes->messages->shown[0].icon, platform::Icon::Critical);
        EXPECT_TRUE(loaded() == before);
        EXPECT_EQ(app().imageState.CardBytes[17], 0xEE);
        EXPECT_EQ(readFile("other.vpj"), bytes) << "the file is not repaired either";
        // The bytes that start a repair in a real project must not start one here, so no copy may
        // stand beside the file.
        EXPECT_FALSE(QFile::exists(path("other.vpj_repairing_copy.vpj")));
        EXPECT_FALSE(log().ProgressBar1.visible());
    }
}

// A refused open changes nothing of the log shown, its calculated rows included: the
// double click and File > Open empty them only once the file is being read.
TEST_F(ReaderFaults, ARefusedOpenKeepsTheCalculatedRowsOfTheLogShown) {
    writeProject("run1.vpj", datasetBlock(sampleDataset(220)), 3);
    open("run1.vpj");
    writeFile("plain.vpj", "hello\r\n");
    QByteArray huge = readFile("run1.vpj");
    // One more character than the limit goes in front of text the line already has, so the line is
    // too long whatever else it holds.
    huge.insert(huge.indexOf("Box: RX30"), QByteArray(project::kProjectLineLimit + 1, 'x'));
    writeFile("huge.vpj", huge);
    // Reads LogArray, the calculated cells, which loaded() does not cover because it takes
    // LogRawArray.
    const auto calculated = [this] {
        std::vector<double> cells;
        for (int r = 1; r <= 3; ++r)
            for (int c = 0; c < logging::kFileReadChannels; ++c)
                cells.push_back(app().log.session.LogArray.at(r, c));
        return cells;
    };
    const std::vector<double> before = calculated();
    // A NaN here would mean the rows were empty from the start, and their survival below would
    // prove nothing.
    ASSERT_FALSE(std::isnan(before[0]));
    auto &files = log().files();
    app().core.Log_folder = tmp.path();
    // The list gets its folder after the three files are written, so that it can show them.
    files.File1.setPath(tmp.path());
    // The two ways in call the panel's handlers directly: the double click on an entry selected by
    // name, and the menu command with the dialog's answer queued first.
    const auto fromList = [&](const QString &name) {
        files.File1.setListIndex(int(files.File1.items().indexOf(name)));
        files.File1_DblClick();
    };
    const auto fromMenu = [&](const QString &name) {
        fakes->fileDialogs->openAnswers = {path(name)};
        files.Log_File_Open_Click();
    };
    const struct {
        const char *what;
        std::function<void()> open;
        // With the box online even the sound run1.vpj is refused; offline the refusal comes from
        // the file's content.
        bool online;
    } cases[] = {
        {"online, from the list", [&] { fromList("run1.vpj"); }, true},
        {"online, File > Open", [&] { fromMenu("run1.vpj"); }, true},
        {"no project, File > Open", [&] { fromMenu("plain.vpj"); }, false},
        {"a huge line, from the list", [&] { fromList("huge.vpj"); }, false},
        {"a huge line, File > Open", [&] { fromMenu("huge.vpj"); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        app().stream.Box_Online = c.online;
        fakes->messages->shown.clear();
        c.open();
        EXPECT_EQ(fakes->messages->shown.size(), 1u) << "the refusal";
        EXPECT_EQ(app().log.Current_file_name, "run1.vpj");
        const std::vector<double> after = calculated();
        // NaN is not equal to itself, so a pair of them is accepted explicitly. Plain vector
        // equality would fail on unchanged rows that hold one.
        EXPECT_TRUE(
            std::equal(before.begin(), before.end(), after.begin(), after.end(),
                       [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); }));
    }
    app().stream.Box_Online = false;
}

// A line longer than any a project holds would be made text at several times its size:
// the file is refused by name before that, and the loaded project stays.
TEST_F(ReaderFaults, AFileWithAHugeLineIsRefusedByName) {
    writeProject("run1.vpj", datasetBlock(sampleDataset(220)), 3);
    open("run1.vpj");
    const Loaded before = loaded();
    QByteArray huge = readFile("run1.vpj");
    huge.insert(huge.indexOf("Box: RX30"), QByteArray(project::kProjectLineLimit + 1, 'x'));
    writeFile("huge.vpj", huge);
    open("huge.vpj");
    const qsizetype line = huge.left(huge.indexOf("xxx")).count('\n') + 1;
    // The whole list is compared, so neither a question nor a second message may come with the
    // refusal.
    EXPECT_EQ(fakes->messages->texts(), QStringList{project::overlongLineText("huge.vpj", line)});
    EXPECT_TRUE(loaded() == before);
    EXPECT_EQ(readFile("huge.vpj"), huge);
}

TEST_F(ReaderFaults, ADatasetCutShortLoadsNothingAndTheEarlierFilesSettingsStayOut) {
    const Dataset first = sampleDataset(220);
    writeProject("run1.vpj", datasetBlock(first), 3);
    open("run1.vpj");
    app().imageState.CardBytes[17] = 0xEE;
    const auto image = app().imageState.CardBytes;

    // Another project whose copy ends inside its dataset block.
    Dataset second = sampleDataset(220);
    // Byte 17 is 0xEE in the edited image and 0x11 in this dataset, so loading the cut block would
    // show.
    second[17] = 0x11;
    writeProject("run2.vpj", datasetBlock(second), 5);
    const QByteArray whole = readFile("run2.vpj");
    // Ends 20 bytes ahead of the closing marker, so the block has lost the marker and the end of
    // its data. The rows stand before it in the file and stay whole.
    const QByteArray cut = whole.left(whole.indexOf("[end log_dataset]") - 20);
    writeFile("run2.vpj", cut);
    open("run2.vpj");

    EXPECT_TRUE(fakes->messages->sawText(kNoSettings));
    EXPECT_EQ(app().imageState.CardBytes, image) << "neither file's dataset went into the image";
    EXPECT_FALSE(main().form().caption().contains("Settings loaded from run2.vpj"));
    // An empty block takes the place of the first file's dataset text. Were the old text kept, it
    // would pass for the dataset of run2.vpj.
    EXPECT_EQ(app().log.texts.Log_dataset_text, "[log_dataset]\r\n[end log_dataset]\r\n");
    EXPECT_EQ(app().log.session.Log_rows, 5) << "the rows the copy holds are read";
    EXPECT_EQ(readFile("run2.vpj"), cut);
}

// A recording whose copy ends inside its rows, stored with a view over all of them: the
// view keeps to the rows the copy holds, a row cut in half is none, and one message says so.
TEST_F(ReaderFaults, ARecordingCutShortShowsOnlyTheRowsItHolds) {
    writeProject("whole.vpj", datasetBlock(sampleDataset(220)), 400);
    // The stored view and length both claim the full recording, 399 steps of 0.05 s being 19.95 s,
    // so a reader that believed them after a cut would be caught.
    const QByteArray whole =
        readFile("whole.vpj")
            .replace("Log_Settings=\t7\t\t\t", "Log_Settings=\t7\tView\t1\t400\t")
            .replace("Log_Settings=\t3\t\t\t", "Log_Settings=\t3\tLog_Length\t19.95 s\t");
    // Offset of the first row, just behind the line of the opening marker.
    const qsizetype rows = whole.indexOf("\n", whole.indexOf("[log_data]")) + 1;
    // The 2 is the CR LF behind a row. Row 151 starts 150 * line behind the first row, and a cut
    // 100 bytes further on falls inside it, which leaves 150 whole rows.
    const qsizetype line = core::kFileRowLength + 2;
    const struct {
        const char *what;
        QByteArray bytes;
        int held; // -1: the whole file, no message
    } cases[] = {
        {"whole", whole, -1},
        {"inside row 151", whole.left(rows + 150 * line + 100), 150},
        {"at the line end of row 150", whole.left(rows + 150 * line), 150},
        {"inside the end marker", whole.left(whole.indexOf("[end log_data]") + 5), 400},
        {"in front of the end marker", whole.left(whole.indexOf("[end log_data]")), 400},
        {"inside the first row", whole.left(rows + 20), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("whole.vpj", whole);
        // The whole recording goes in before each cut one, so a row count, view or length left
        // over from it would be noticed.
        open("whole.vpj");
        ASSERT_EQ(app().log.session.Log_rows, 400);
        writeFile("cut.vpj", c.bytes);
        open("cut.vpj");

        const auto &s = app().log.session;
        const auto &view = app().logView.rows;
        // -1 stands for the whole file, which has 400 rows and brings no message. The two cuts at
        // the end marker also leave 400 rows but must bring one.
        const int held = c.held < 0 ? 400 : c.held;
        const QString cutShort = project::rowsCutShortText("cut.vpj", held);
        EXPECT_EQ(fakes->messages->texts().count(cutShort), c.held < 0 ? 0 : 1)
            << fakes->messages->texts().join(" | ").toStdString();
        EXPECT_EQ(cutShort.contains("cut.vpj") && cutShort.contains(QString::number(held)), true);
        EXPECT_EQ(s.Log_rows, held);
        EXPECT_EQ(log().files().txt_Log_Length.text().toStdString(),
                  project::logLengthText(held).toStdString())
            << "not the stated length";
        // Without rows there is no last row for the view to end at, so the checks below do not
        // apply.
        if (held == 0) continue;
        EXPECT_EQ(view.StartRow, 1);
        EXPECT_EQ(view.StopRow, held) << "the view ends with the rows";
        // Channel 1 of a written row holds the row's number, so a row read from the wrong place
        // shows.
        for (int r = 1; r <= view.StopRow; ++r)
            ASSERT_EQ(s.LogRawArray.at(r, 1), r) << "row " << r << " is the file's";
    }
}

// Distorted lines are no rows, nor are rows past the log's limit, wherever other lines
// stand among them; a file without rows has no view; a gap note that cannot be right is no
// gap: the message, the rows shown and the rows held, File information's length, the view,
// the chart and the gap notes all count the rows the log holds, and what went with the
// damage is told once.
TEST_F(ReaderFaults, WhatADamagedRecordingHoldsIsWhatIsSaidAndShown) {
    // Engine speed shown on the chart.
    const auto recording = [this](int rows) {
        writeProject("made.vpj", datasetBlock(sampleDataset(220)), rows);
        // The short definition gives way to one with its fields filled, so that the chart has a
        // curve to draw. The cases then change copies of these bytes in memory.
        return readFile("made.vpj")
            .replace("Log_Row_Def=\t0\tRPM\t\r\n",
                     "Log_Row_Def=\t0\tRPM\tEngine speed\t0\t1\t1\t1\t1\t1\t1\t1\t\r\n");
    };
    const qsizetype line = core::kFileRowLength + 2;
    // Byte offset of a row, counted from 1: row 351 starts 350 lines behind the first. This holds
    // while the rows form one unbroken run of equally long lines behind the marker, so it must not
    // be asked about rows behind a block put among them.
    const auto rowAt = [line](const QByteArray &b, int row) {
        return b.indexOf("\n", b.indexOf("[log_data]")) + 1 + (row - 1) * line;
    };
    // Replaces the dollar sign a row opens with. The length stays the same, so rowAt still finds
    // the rows behind it and a cut can be placed afterwards.
    const auto distorted = [&](QByteArray b, int from, int to) {
        for (int r = from; r <= to; ++r)
            b[rowAt(b, r)] = '#';
        return b;
    };
    // Start and stop go in as text, so a case can also store a date or an empty field.
    const auto withView = [](QByteArray b, const QByteArray &start, const QByteArray &stop) {
        return b.replace("Log_Settings=\t7\t\t\t", "Log_Settings=\t7\tView\t" + start + "\t" + stop + "\t");
    };
    // The notes come in as raw text, the row, a clock time and a number between tabs, so damaged
    // ones can be written as easily as sound ones.
    const auto notesBlock = [](const std::vector<QByteArray> &notes) {
        QByteArray block = "[log_gaps]\r\n";
        for (const QByteArray &n : notes)
            block += "Log_Gap=\t1\t" + n + "\r\n";
        return block + "[end log_gaps]\r\n";
    };
    const auto note = [](int row) { return QByteArray::number(row) + "\t12:00:00\t1.50"; };
    const auto withGaps = [&](QByteArray b, std::initializer_list<int> rows) {
        std::vector<QByteArray> notes;
        for (int r : rows)
            notes.push_back(note(r));
        // The block goes behind the end of the whole file here, so the offsets of the rows do not
        // move.
        return b + notesBlock(notes);
    };
    // The notes where the writer puts them, ahead of the rows, or after row `after`.
    const auto notesAt = [&](QByteArray b, const std::vector<QByteArray> &notes, int after = 0) {
        // The place is looked up before the block goes in, while the rows are still unbroken. With
        // after = 3000 the block lands in front of row 3001.
        return b.insert(after > 0 ? rowAt(b, after + 1) : b.indexOf("[log_data]"), notesBlock(notes));
    };
    // One of these seven notes may survive. The infinite, huge, zero and negative values, the
    // repeat of row 100 and the row 0 are refused, which makes the 6 damaged and 1 kept that the
    // cases below expect.
    const std::vector<QByteArray> hostile{note(100),          "110\t12:00:00\tinf", "120\t12:00:00\t1e308",
                                          "130\t12:00:00\t0", "140\t12:00:00\t-2",  note(100),
                                          "0\t12:00:00\t1.50"};
    const QByteArray plain400 = recording(400);
    const QByteArray r400 = withView(plain400, "1", "400");
    const QByteArray r2 = recording(2);
    // Exactly at the row limit, which must pass without a message; the 7000 rows of the next one
    // go past it and are cut back to the limit.
    const QByteArray r6500 = recording(core::kMaxFileRows);
    const QByteArray r7000 = recording(7000);
    using project::LeftOut;
    // held is the number of rows that must survive, told what the message has to name, gapsKept
    // the notes that stay. In the first case 350 whole lines stand ahead of the cut and 200 of
    // them are distorted, which leaves 150. Of the 7000 rows cut inside the last, 6999 are whole,
    // the limit still applies, and the message tells the cut alone.
    const struct {
        const char *what;
        QByteArray bytes;
        int held;
        LeftOut told;
        int gapsKept;
    } cases[] = {
        {"rows 101..300 distorted, cut inside row 351",
         distorted(r400, 101, 300).left(rowAt(r400, 351) + 40),
         150,
         {.cutShort = true},
         0},
        {"rows 1 and 2 distorted, cut inside row 3",
         distorted(r400, 1, 2).left(rowAt(r400, 3) + 20),
         0,
         {.cutShort = true},
         0},
        {"7000 rows cut inside the last",
         r7000.left(rowAt(r7000, 7000) + 40),
         core::kMaxFileRows,
         {.cutShort = true},
         0},
        {"7000 rows", r7000, core::kMaxFileRows, {.pastLimit = true}, 0},
        {"6500 rows with a gap block among them",
         notesAt(r6500, {note(100), note(6500)}, 3000),
         core::kMaxFileRows,
         {},
         2},
        {"7000 rows with a gap block among them",
         notesAt(r7000, {note(100), note(6600)}, 3000),
         core::kMaxFileRows,
         {.pastLimit = true},
         1},
        {"a date as the view's start", withView(r2, "2024-05-01", ""), 2, {}, 0},
        {"the view's stop on distorted rows",
         withView(distorted(plain400, 391, 400), "1", "395"),
         390,
         {.pastHeldRows = true},
         0},
        {"a gap note on distorted rows",
         withGaps(distorted(r400, 391, 400), {100, 395}),
         390,
         {.pastHeldRows = true},
         1},
        {"a gap note past the last line", withGaps(r400, {100, 450}), 400, {.pastHeldRows = true}, 1},
        {"distorted rows under a view of the whole log", distorted(r400, 391, 400), 390, {}, 0},
        {"gap notes that cannot be right", notesAt(r400, hostile), 400, {.damagedNotes = 6}, 1},
        {"one that cannot be right beside one past the rows",
         notesAt(r400, {note(100), note(450), "7\t12:00:00\tnan"}),
         400,
         {.pastHeldRows = true, .damagedNotes = 1},
         1},
        {"gap notes that cannot be right, cut inside row 351",
         notesAt(r400, hostile).left(rowAt(notesAt(r400, hostile), 351) + 40),
         350,
         {.cutShort = true, .damagedNotes = 6},
         1},
        {"cut before its rows, a view over 6500 rows stored",
         withView(plain400, "1", "6500").left(plain400.indexOf("[log_data]")),
         0,
         {.noRecording = true},
         0},
        {"cut inside its log settings",
         plain400.left(plain400.indexOf("Log_Settings=\t9")),
         0,
         {.noRecording = true},
         0},
        {"no rows written, a view over 400 rows stored",
         withView(recording(0), "1", "400"),
         0,
         {.pastHeldRows = true},
         0},
        {"no rows written, an empty log's view", withView(recording(0), "1", "2"), 0, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A recording of 400 rows with a gap at row 200 goes in first, so whatever the second open
        // failed to clear turns up in the counts, the view or the chart.
        writeFile("whole.vpj", withGaps(r400, {200}));
        open("whole.vpj");
        ASSERT_EQ(app().log.session.Log_rows, 400);
        ASSERT_EQ(app().log.session.gaps.size(), 1u);
        writeFile("cut.vpj", c.bytes);
        open("cut.vpj");

        const auto &s = app().log.session;
        const auto &view = app().logView.rows;
        QStringList told;
        // Picks the messages that begin with the file's name, which leaves the open's questions
        // out of the comparison.
        for (const QString &text : fakes->messages->texts())
            if (text.startsWith("cut.vpj ")) told << text;
        // An empty text means that nothing worth telling was left out, and then no message may
        // come. Otherwise one message has to cover the different kinds of damage together.
        const QString expected = project::leftOutText("cut.vpj", c.held, c.told);
        EXPECT_EQ(told, expected.isEmpty() ? QStringList{} : QStringList{expected});
        EXPECT_EQ(s.Log_rows, c.held);
        EXPECT_EQ(log().files().txt_Log_Length.text().toStdString(),
                  project::logLengthText(c.held).toStdString());
        // Even with a date stored as its start, or in an empty log, the view begins at row 1 or
        // later and not past the last row held.
        EXPECT_GE(view.StartRow, 1);
        EXPECT_LE(view.StartRow, std::max(c.held, 1));
        // Nothing past the rows held is drawn: an empty log's two rows at most.
        EXPECT_LE(view.StopRow, std::max(c.held, logging::kEmptyLogViewStop))
            << "the view ends with the rows held";
        // In a log with rows the view reaches the last one exactly: a stored stop of 395 with 390
        // rows held becomes 390.
        if (c.held > 0) {
            EXPECT_EQ(view.StopRow, c.held);
        }
        const ui::Chart &chart = log().chart().MSChart1;
        ASSERT_NE(chart.source(), nullptr) << "engine speed is drawn";
        // The chart has one row for each row of the view, 390 for a view from 1 to 390. The max
        // covers a view whose stop lies below its start.
        EXPECT_EQ(chart.rowCount(), std::max(view.StopRow - view.StartRow + 1, 0));
        EXPECT_EQ(int(s.gaps.size()), c.gapsKept);
        // A note past the last row held would point at a row the log does not have; the marks
        // below are held to the chart's rows in the same way.
        for (const logging::StreamGap &g : s.gaps)
            EXPECT_LE(g.row, c.held);
        for (const ui::ChartRowMark &m : chart.rowMarks())
            EXPECT_LE(m.row, chart.rowCount());
    }
}

TEST_F(ReaderFaults, AProjectSavedWithLfLineEndsOpensWithTheSameRowsAndSensors) {
    auto &l = app().log;
    // Each sensor gets numbers of its own, from 0.5 and 0 for the first to 4.5 and -4 for the
    // last, so sensors that were mixed up would show.
    for (int s = 0; s < 5; ++s)
        setLinearSensor(s, "LIN", QString::number(0.5 + s), QString::number(-s), "1");
    l.Sensor_count = 5;
    // Neighbouring cells differ, row 2 channel 3 holding 74 + 303 = 377, so a value read one place
    // off shows. The modulus keeps the values within 16 bits.
    for (int r = 1; r <= 300; ++r)
        for (int c = 0; c < core::kFileRowChannels; ++c)
            l.session.LogRawArray.at(r, c) = (r * 37 + c * 101) % 65536;
    l.session.Log_rows = 300;
    log().files().Save_File(path("crlf.vpj"));
    QByteArray lf = readFile("crlf.vpj");
    // Without CR LF in the saved file the replacement would change nothing, and the test would
    // compare a file with itself.
    ASSERT_TRUE(lf.contains("\r\n"));
    lf.replace("\r\n", "\n");
    writeFile("lf.vpj", lf);

    open("crlf.vpj");
    const Loaded fromCrLf = loaded();
    // These stop the test early, because two equally empty results would also match further down.
    ASSERT_EQ(fromCrLf.rows, 300);
    ASSERT_EQ(fromCrLf.sensors, 5);
    ASSERT_EQ(fromCrLf.channels, core::kFileRowChannels);

    // Nothing of the first open may stand in for what the second one reads.
    l.Sensor_count = 0;
    l.Log_Sens_Def_Tab = {};
    l.Log_Settings_Tab = {};
    l.Log_Row_Def = {};
    l.session.LogRawArray.clear();
    app().imageState.CardBytes = {};
    app().imageState.CardBytes[255] = 220;
    image::keepImage(); // a reset, not an edit: nothing to save first
    open("lf.vpj");
    Loaded fromLf = loaded();
    EXPECT_EQ(fromLf.rows, 300);
    EXPECT_EQ(fromLf.channels, core::kFileRowChannels);
    EXPECT_EQ(fromLf.sensors, 5);
    // Compared part by part, since the file name, captions and project text of the two opens
    // differ and two whole snapshots could not be equal.
    EXPECT_EQ(fromLf.sensorDefs, fromCrLf.sensorDefs);
    EXPECT_EQ(fromLf.settings, fromCrLf.settings);
    EXPECT_EQ(fromLf.rowDefs, fromCrLf.rowDefs);
    EXPECT_EQ(fromLf.raw, fromCrLf.raw);
    EXPECT_EQ(fromLf.image, fromCrLf.image);
    EXPECT_FALSE(fakes->messages->sawText(kNoSettings));
}

TEST_F(ReaderFaults, KeyedLinesAndRowLinesEndAtALoneLfAsAtCrLf) {
    const QString ends[] = {"\r\n", "\n"};
    for (const QString &end : ends) {
        SCOPED_TRACE(end == "\n" ? "LF" : "CR LF");
        // The first line ends right behind b and the second has a tab behind d, so the last field
        // is closed once by the line end and once by a tab.
        const QString section = "[log_settings]" + end + "Log_Settings=\ta\tb" + end +
                                "Log_Settings=\tc\td\t" + end + "[end log_settings]" + end;
        QString setting, data;
        logging::get_log_file_setting(section, logging::kSettingsKey, setting, data, 1, 1);
        EXPECT_EQ(data, "b") << "the line end closes the last field";
        logging::get_log_file_setting(section, logging::kSettingsKey, setting, data, 2, 1);
        EXPECT_EQ(data, "d");

        logging::LogTable raw;
        const QString rows = "$00001 00002 " + end + "$00003 00004 " + end;
        const logging::LogDataRead read = logging::readLogDataRows(rows.toLatin1(), 2, 2, raw);
        EXPECT_EQ(read.rows, 2);
        // Rows count from 1 and channels from 0, so this is the 00004 of the second line.
        EXPECT_EQ(raw.at(2, 1), 4);
        EXPECT_EQ(project::countChannels(rows), 2);
    }
}

TEST_F(ReaderFaults, ARepairDropsOnlyTheUnreadableByteAndKeepsTheLinesBehindIt) {
    for (const char bad : {'\0', '\x1a'}) {
        // Traced as a number because neither byte prints.
        SCOPED_TRACE(int(bad));
        const Dataset d = sampleDataset(220);
        writeProject("run1.vpj", datasetBlock(d), 4);
        const QByteArray sound = readFile("run1.vpj");
        QByteArray damaged = sound;
        // The byte lands directly in front of an opening marker. A repair that dropped the whole
        // line would lose that section, and a reader that stopped at the byte would lose the rest
        // of the file.
        damaged.insert(damaged.indexOf("[log_sens_def]"), bad);
        writeFile("run1.vpj", damaged);
        app().imageState.CardBytes = {};
        app().imageState.CardBytes[255] = 220;
        image::keepImage(); // a reset, not an edit: nothing to save first
        app().log.session.Log_rows = 0;
        open("run1.vpj");

        // The repaired file has lost the one byte and gained a line end. The copy beside it keeps
        // the damaged bytes, with the same line end added.
        EXPECT_EQ(readFile("run1.vpj"), sound + "\r\n");
        EXPECT_EQ(readFile("run1.vpj_repairing_copy.vpj"), damaged + "\r\n");
        EXPECT_EQ(log().caption(), kTitlePrefix + "run1.vpj  *repaired w. -1 err");
        EXPECT_EQ(app().log.session.Log_rows, 4) << "the rows behind the byte are read";
        EXPECT_EQ(app().imageState.CardBytes[17], d[17]) << "and the dataset at the file's end";
        EXPECT_TRUE(app().log.texts.Log_sens_def_text.startsWith("[log_sens_def]"));
        // Removed so that the second round checks the copy it made itself.
        QFile::remove(path("run1.vpj_repairing_copy.vpj"));
    }
}

// A sign or a space ahead of a digit would get past a lenient number parser, so the cases insist
// on two plain hex digits. A broken escape stays in the text as written, and one that breaks off
// at the closing brace does not swallow the brace. In the last case lower and upper case digits
// both decode, e9 and C9 giving one Latin-1 character each.
TEST(RtfEscapes, AnEscapeThatIsNotTwoHexDigitsIsKeptAsText) {
    const std::pair<QByteArray, QString> cases[] = {
        {"{\\rtf1 a\\'-1b}", "a\\'-1b"},
        {"{\\rtf1 \\'+f}", "\\'+f"},
        {"{\\rtf1 \\' f}", "\\' f"},
        {"{\\rtf1 \\'zz}", "\\'zz"},
        {"{\\rtf1 x\\'4}", "x\\'4"},
        {"{\\rtf1 x\\'}", "x\\'"},
        {"{\\rtf1 \\'e9\\'C9}", QString::fromLatin1("\xe9\xc9")},
    };
    for (const auto &[rtf, text] : cases)
        EXPECT_EQ(logging::readRtf(rtf), text) << rtf.constData();
}

} // namespace
