// A recording's gaps as notes of its project file: written and read back, tolerant of
// lines it cannot read, and passed over by the reader of the other sections, so the
// shipped files and files without notes read exactly as before.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "project/GapNotes.h"
#include "project/ProjectCutter.h"
#include "project/ProjectFileCheck.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"
#include "support/FreshInstall.h"

namespace {

using logging::StreamGap;

// Rows 12 and 300 lie far apart so that a row limit between them, such as 299, splits the pair.
// The lengths 5.2 and 0.1 come back equal after being written with two decimals, which the exact
// comparisons with this list depend on.
const std::vector<StreamGap> kGaps{{12, QTime(10, 0, 1), 5.2}, {300, QTime(23, 59, 59), 0.1}};

TEST(GapNotes, WrittenOnlyForGapsInTheRowsAndReadBack) {
    EXPECT_EQ(project::gapNotesBlock({}, 400), QString()) << "a file without gaps stays as it was";
    EXPECT_EQ(project::gapNotesBlock(kGaps, 11), QString()) << "no gap in rows 1..11";

    // A limit of 400 takes in both rows. The expected text pins the field order: running number,
    // row, time of day, length in seconds with two decimals, parted by tabs.
    const QString block = project::gapNotesBlock(kGaps, 400);
    EXPECT_EQ(block, "[log_gaps]\r\n"
                     "Log_Gap=\t1\t12\t10:00:01\t5.20\r\n"
                     "Log_Gap=\t2\t300\t23:59:59\t0.10\r\n"
                     "[end log_gaps]\r\n");
    EXPECT_EQ(project::readGapNotes(block.toLatin1(), 400).gaps, kGaps);
    // With 299 rows, the note for row 300 is well formed but out of reach, so it is counted in
    // pastRows and kept apart from the damaged count.
    const project::GapNotesRead past = project::readGapNotes(block.toLatin1(), 299);
    EXPECT_EQ(past.gaps, std::vector<StreamGap>{kGaps[0]}) << "a gap past the rows read is no gap of them";
    EXPECT_EQ(past.pastRows, 1);
    EXPECT_EQ(past.damaged, 0);
}

// A gap line that cannot be right is damage, counted to be told; lines of other keys are
// passed over as every reader passes over what it does not know.
TEST(GapNotes, NotesThatCannotBeRightAreCountedAndLeftOut) {
    // The cases pin the edges of a valid line: a field after the length is tolerated, and a length
    // must be above 0 and at most 86400 seconds, the length of a day. Two notes with the same row
    // and time count as one gap and one damaged line, while the same row one second later is a
    // second gap.
    const struct {
        const char *lines;
        int read, damaged;
    } cases[] = {
        {"Log_Gap=\t1\t7\t08:15:00\t1.50", 1, 0},
        {"Log_Gap=\t1\t7\t08:15:00\t1.50\textra", 1, 0},
        {"Log_Gap=\t1\t7\t08:15:00\t86400", 1, 0},
        {"Log_Gap=\t1\t0\t08:15:00\t1.50", 0, 1},
        {"Log_Gap=\t1\t-3\t08:15:00\t1.50", 0, 1},
        {"Log_Gap=\t1\tseven\t08:15:00\t1.50", 0, 1},
        {"Log_Gap=\t1\t7\t25:15:00\t1.50", 0, 1},
        {"Log_Gap=\t1\t7\t08:15:00\t-1", 0, 1},
        {"Log_Gap=\t1\t7\t08:15:00\t0", 0, 1},
        {"Log_Gap=\t1\t7\t08:15:00\tinf", 0, 1},
        {"Log_Gap=\t1\t7\t08:15:00\tnan", 0, 1},
        {"Log_Gap=\t1\t7\t08:15:00\t1e308", 0, 1},
        {"Log_Gap=\t1\t7\t08:15:00\t86400.01", 0, 1},
        {"Log_Gap=\t1\t7\t08:15:00", 0, 1},
        {"Log_Gap=", 0, 1},
        {"Log_Gap=\t1\t7\t08:15:00\t1.50\r\nLog_Gap=\t2\t7\t08:15:00\t1.50", 1, 1},
        {"Log_Gap=\t1\t7\t08:15:00\t1.50\r\nLog_Gap=\t2\t7\t08:15:01\t1.50", 2, 0},
        {"Log_Settings=\t1\t7\t08:15:00\t1.50", 0, 0},
        {"", 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines);
        const QByteArray text = QByteArray("[log_gaps]\r\n") + c.lines + "\r\n[end log_gaps]\r\n";
        const project::GapNotesRead read = project::readGapNotes(text, 100);
        EXPECT_EQ(int(read.gaps.size()), c.read);
        EXPECT_EQ(read.damaged, c.damaged);
        // The valid notes name row 7, well below the limit of 100, so a rejected line must show up
        // as damaged and never as past the rows.
        EXPECT_EQ(read.pastRows, 0);
    }
    EXPECT_TRUE(project::readGapNotes("[log_gaps]\r\nLog_Gap=\t1\t7\t08:15:00\t1.50\r\n", 100).gaps.empty())
        << "a block cut off holds nothing";
}

// The notes come back in row order, however they were written, and the writer writes only
// what reads back: a gap too short for hundredths as the shortest, none of no length.
TEST(GapNotes, ReadInRowOrderAndWrittenAsTheyReadBack) {
    // The running numbers 1, 2, 3 go with rows 90, 20, 50, so a reader that sorted by number or
    // kept file order would fail the checks below.
    const QByteArray text = "[log_gaps]\r\nLog_Gap=\t1\t90\t08:00:09\t1.00\r\nLog_Gap=\t2\t20\t08:00:02\t2."
                            "00\r\nLog_Gap=\t3\t50\t08:00:05\t3.00\r\n[end log_gaps]\r\n";
    const std::vector<StreamGap> read = project::readGapNotes(text, 100).gaps;
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].row, 20);
    EXPECT_EQ(read[1].row, 50);
    EXPECT_EQ(read[2].row, 90);

    // At two decimals 0.004 would become 0.00, which the reader counts as damage, so 0.01 is
    // expected. The zero length and the invalid QTime are dropped, and the numbering runs over
    // what is written: row 8 gets number 2, not 4.
    const std::vector<StreamGap> recorded{
        {5, QTime(9, 0), 0.004}, {6, QTime(9, 1), 0}, {7, QTime(), 1}, {8, QTime(9, 2), 2}};
    const QString block = project::gapNotesBlock(recorded, 100);
    EXPECT_EQ(block, "[log_gaps]\r\n"
                     "Log_Gap=\t1\t5\t09:00:00\t0.01\r\n"
                     "Log_Gap=\t2\t8\t09:02:00\t2.00\r\n"
                     "[end log_gaps]\r\n");
    EXPECT_EQ(project::readGapNotes(block.toLatin1(), 100).damaged, 0);
}

TEST(GapNotes, TheWriterSavesTheRecordingsGapsAndTheReaderTakesThemBack) {
    auto log = std::make_unique<logging::LogState>();
    log->session.Log_rows = 400;
    log->session.gaps = kGaps;
    const QByteArray file = project::ProjectWriter(*log).build(false);
    EXPECT_TRUE(file.contains(project::gapNotesBlock(kGaps, 400).toLatin1() + "\r\n[log_data]"))
        << "before the rows";
    EXPECT_FALSE(project::ProjectWriter(*log).build(true).contains("[log_gaps]")) << "settings carry no rows";

    auto opened = std::make_unique<logging::LogState>();
    logging::ViewSpan view;
    // A leftover gap at row 5 is planted so that the comparison below also shows that reading
    // replaces the list instead of adding to it.
    opened->session.gaps = {{5, QTime(1, 2, 3), 9}};
    // One temporary reader takes the text and a second one cuts it, so the text has to be held
    // outside the reader object between the two calls.
    project::ProjectReader(*opened, view).takeText(file);
    project::ProjectReader(*opened, view).cutSections(false, {});
    EXPECT_EQ(opened->session.Log_rows, 400);
    EXPECT_EQ(opened->session.gaps, kGaps);

    // The opened state still holds both gaps from the read above, which is what makes the empty
    // list below a real check.
    log->session.gaps.clear();
    project::ProjectReader(*opened, view).takeText(project::ProjectWriter(*log).build(false));
    project::ProjectReader(*opened, view).cutSections(false, {});
    EXPECT_TRUE(opened->session.gaps.empty()) << "a file without notes leaves none of the last one's";
}

// A file cut inside its rows (a full disk, a copy broken off) keeps the notes of the rows
// it still holds; one written before the notes moved ahead of the rows reads alike.
TEST(GapNotes, ACutFileKeepsTheNotesOfItsRowsAndOldFilesReadAlike) {
    auto log = std::make_unique<logging::LogState>();
    log->session.Log_rows = 400;
    log->session.gaps = kGaps;
    const QByteArray file = project::ProjectWriter(*log).build(false);
    // 12 is the length of the section header with its line end, so rowsStart is the first byte of
    // row 1.
    const qsizetype rowsStart = file.indexOf("[log_data]\r\n") + 12;
    const auto cutInRow = [&](int row) {
        // Rows count from 1 and take kFileRowLength bytes plus a two-byte line end. For row 350
        // this keeps 349 whole rows and 100 bytes of the next, which works as a cut only while a
        // row is longer than 100 bytes.
        return file.left(rowsStart + (row - 1) * (core::kFileRowLength + 2) + 100);
    };
    const QByteArray notes = project::gapNotesBlock(kGaps, 400).toLatin1() + "\r\n";
    // The older layout is made by lifting the notes out, with their blank line, and appending them
    // behind the rows.
    QByteArray oldShape = file;
    oldShape.replace(notes, "");
    oldShape += notes;
    // The expected gaps follow from the whole rows left: 299 rows lose the gap at row 300, and 11
    // rows lose the one at row 12 as well.
    const struct {
        const char *name;
        QByteArray text;
        int rows;
        std::vector<StreamGap> gaps;
    } cases[] = {
        {"cut in row 350", cutInRow(350), 349, kGaps},
        {"cut in row 300", cutInRow(300), 299, {kGaps[0]}},
        {"cut in row 12", cutInRow(12), 11, {}},
        {"a file of before, whole", oldShape, 400, kGaps},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto opened = std::make_unique<logging::LogState>();
        logging::ViewSpan view;
        // -1 stands for a hook that was not called, as expected for the whole file of 400 rows.
        int cutAfter = -1;
        project::ProjectReader(*opened, view).takeText(c.text);
        project::SectionHooks hooks;
        hooks.rowsCutShort = [&](int rows) { cutAfter = rows; };
        project::ProjectReader(*opened, view).cutSections(false, hooks);
        EXPECT_EQ(opened->session.Log_rows, c.rows);
        EXPECT_EQ(cutAfter, c.rows == 400 ? -1 : c.rows) << "the cut is told";
        EXPECT_EQ(opened->session.gaps, c.gaps);
    }
}

class ShippedFiles : public testing_support::FreshInstallFixture {};

TEST_F(ShippedFiles, ReadAsBeforeWithNotesAddedAndHoldNone) {
    QStringList files;
    for (const QString &folder : {distFolder(), distFolder() + "/Basemaps"})
        for (const QString &name : QDir(folder).entryList({"*.vpj"}, QDir::Files))
            files << folder + "/" + name;
    // QDir lists nothing for a missing folder, and the loop below would then pass without checking
    // a file.
    ASSERT_GE(files.size(), 5);
    for (const QString &path : files) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray shipped = file.readAll();
        EXPECT_TRUE(project::readGapNotes(shipped, 6500).gaps.empty());

        const QByteArray block = project::gapNotesBlock(kGaps, 6500).toLatin1() + "\r\n";
        QByteArray noted = shipped;
        // The block goes where the writer puts it, ahead of the rows. A file without a rows
        // section gets it at its end.
        if (noted.contains("[log_data]"))
            noted.insert(noted.indexOf("[log_data]"), block);
        else
            noted += block;
        EXPECT_EQ(project::projectFileFault(noted), std::nullopt);
        EXPECT_EQ(project::readGapNotes(noted, 6500).gaps.size(), kGaps.size());
        const project::ProjectCut before = project::cutProjectText(shipped);
        const project::ProjectCut after = project::cutProjectText(noted);
        // The loop runs over pointers to members, so the same two checks compare the state and
        // text of five sections between the cut of the shipped bytes and that of the noted ones.
        for (auto block :
             {&project::ProjectCut::sensDef, &project::ProjectCut::rowDef, &project::ProjectCut::readable,
              &project::ProjectCut::dataset, &project::ProjectCut::settings}) {
            EXPECT_EQ((after.*block).state, (before.*block).state);
            EXPECT_EQ((after.*block).text, (before.*block).text);
        }
        EXPECT_EQ(after.rows, before.rows);
        EXPECT_EQ(after.channelCount, before.channelCount);
        EXPECT_EQ(QByteArrayView(after.logData), QByteArrayView(before.logData));
    }
}

} // namespace
