/*
 * Cuts project text into its marked sections and its log rows, and checks the result in two ways.
 * Small literal texts fix what each search must return for whole, unclosed, missing and truncated
 * sections. A large generated set then inserts disturbing words into whole files and requires the
 * combined cut to equal the single searches, which makes those searches the reference. The last
 * test checks that the cut rows stay valid after their source text is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "project/ProjectCutter.h"

using namespace core;
using namespace project;

namespace {

using State = CutBlock::State;

// A found block ends at the last character of its closing marker, so the line ends behind it are
// not part of the text.
TEST(ProjectCutter, CutsEachBlockFromItsOpeningThroughItsClosingMarker) {
    const QString text = "[log_row_def]\r\nR\r\n[end log_row_def]\r\n\r\n"
                         "[log_sens_def]\r\nS\r\n[end log_sens_def]\r\n\r\n"
                         "[log_dataset]\r\n1\r\n[end log_dataset]\r\n\r\n";
    const ProjectCut cut = cutProjectText(text);
    EXPECT_EQ(cut.rowDef.state, State::Found);
    EXPECT_EQ(cut.rowDef.text, "[log_row_def]\r\nR\r\n[end log_row_def]");
    EXPECT_EQ(cut.sensDef.text, "[log_sens_def]\r\nS\r\n[end log_sens_def]");
    EXPECT_EQ(cut.dataset.text, "[log_dataset]\r\n1\r\n[end log_dataset]");
    // A missing section still gets usable text, an empty pair of markers. Unlike a found block,
    // this text ends with a line end.
    EXPECT_EQ(cut.settings.state, State::Missing);
    EXPECT_EQ(cut.settings.text, "[log_settings]\r\n[end log_settings]\r\n");
    EXPECT_EQ(cut.readable.state, State::Missing);
    EXPECT_EQ(cut.readable.text, "[readable_settings]\r\n[end readable_settings]\r\n");
    EXPECT_TRUE(cut.logData.isEmpty());
    EXPECT_EQ(cut.rows, 0);
}

TEST(ProjectCutter, AnUnclosedBlockIsReportedAndCountsAsMissing) {
    // The settings closing marker stands only before its opening one, and the sensor section
    // follows without the settings being closed.
    const QString text =
        "[end log_settings]\r\n[log_settings]\r\nL\r\n[log_sens_def]\r\n[end log_sens_def]\r\n";
    const ProjectCut cut = cutProjectText(text);
    EXPECT_EQ(cut.settings.state, State::Unclosed)
        << "a closing marker before the opening one does not close it";
    // The line L is dropped: an unclosed block gets the same empty pair of markers as a missing
    // one, and only the state tells them apart.
    EXPECT_EQ(cut.settings.text, "[log_settings]\r\n[end log_settings]\r\n");
    // Each section is searched for on its own, so an unclosed one does not swallow the next.
    EXPECT_EQ(cut.sensDef.state, State::Found);
}

TEST(ProjectCutter, FindsTheLogRows) {
    const QString row1 = "$00007 00001 \r\n", row2 = "$00008 00002 \r\n";
    // Each case gives a label, the text and the rows expected from it. Rows are 15 characters
    // long: left(9) stops inside the second value and the row is dropped, while left(13) loses
    // just the line end and the row is kept. A header line with RPM is skipped inside [log_data],
    // but in a log without that marker the rows start with the header itself and only the title
    // before it goes.
    const std::tuple<const char *, QString, QString> cases[] = {
        {"rows between the markers", "[log_data]\r\n" + row1 + row2 + "[end log_data]\r\n[log_dataset]\r\n",
         row1 + row2},
        {"no rows", "[log_data]\r\n[end log_data]\r\n[log_dataset]\r\n", ""},
        {"behind a column header", "[log_data]\r\nTime RPM AN1\r\n" + row1 + "[end log_data]\r\n", row1},
        {"an RPM behind the section leaves the start alone",
         "[log_data]\r\n" + row1 + "[end log_data]\r\n[x]\r\nRPM\r\n", row1},
        {"no end marker: to the end", "[log_data]\r\n" + row1 + row2, row1 + row2},
        // Cut short: a row cut in half is none; a whole row without its line end is one.
        {"cut inside the last row", "[log_data]\r\n" + row1 + row2.left(9), row1},
        {"cut at the last row's line end", "[log_data]\r\n" + row1 + row2.left(13), row1 + row2.left(13)},
        {"cut inside the end marker", "[log_data]\r\n" + row1 + row2 + "[end lo", row1 + row2},
        {"cut inside the only row", "[log_data]\r\n" + row1.left(9), ""},
        {"older plain log", "Some title\r\nRPM AN1 AN2\r\n" + row1, "RPM AN1 AN2\r\n" + row1},
        {"no rows at all", "[log_row_def]\r\n[end log_row_def]\r\n", ""},
        {"marker as the last line", "[log_data]", ""},
    };
    for (const auto &[what, text, rows] : cases)
        EXPECT_EQ(cutLogData(text), rows) << what;
}

TEST(ProjectCutter, CountsLinesAndChannels) {
    // A last line without a line feed counts as well, so "a\r\nb" has two lines, while a closing
    // line feed adds none.
    const std::tuple<QString, int> lines[] = {
        {"", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"a\r\n\r\nb\r\n", 3}, {"\n", 1}};
    for (const auto &[text, n] : lines)
        EXPECT_EQ(countLines(text), n) << text.toStdString();
    // The expected numbers equal the spaces in the first line. Rows end in a space, so three
    // values give 3, while the header has none at its end and three names give 2. A first line
    // without its line end gives 0.
    const std::tuple<QString, int> channels[] = {
        {"$00001 00002 00003 \r\n$1 2\r\n", 3}, {"$00001 00002 ", 0}, {"", 0}, {"RPM AN1 AN2\r\n", 2}};
    for (const auto &[text, n] : channels)
        EXPECT_EQ(countChannels(text), n) << text.toStdString();
}

} // namespace

// The whole cut finds the words from one index of the file; the single searches above
// walk the text. Both must agree for every shape a file can take, wherever a word or a
// line break falls within the index's 32-byte steps and however far apart they are.
TEST(ProjectCutter, TheWholeCutAgreesWithTheSingleSearches) {
    // Each row is 21 bytes long. As 21 and 32 share no factor, the row starts fall on every offset
    // within a 32-byte step.
    QByteArray rows;
    for (int r = 0; r < 300; ++r) // far more line feeds than a byte lane counts before it is summed
        rows += "$" + QByteArray::number(10000 + r) + " 00001 00002 \r\n";
    // An RPM stands here ahead of [log_data], so both ways of searching must treat a header word
    // outside the section alike.
    const QByteArray head = "[log_row_def]\r\nLog_Row_Def=\t0\tRPM\r\n[end log_row_def]\r\n\r\n"
                            "[log_sens_def]\r\n[end log_sens_def]\r\n\r\n"
                            "[readable_settings]\r\nRev limit\r\n[end readable_settings]\r\n\r\n"
                            "[log_settings]\r\nLog_Settings=\t1\r\n[end log_settings]\r\n\r\n";
    const QByteArray tail = "[end log_data]\r\n\r\n[log_dataset]\r\n1\r\n[end log_dataset]\r\n\r\n";
    const std::pair<const char *, QByteArray> files[] = {
        {"a saved project", head + "[log_data]\r\n" + rows + tail},
        {"LF line ends", QByteArray(head + "[log_data]\r\n" + rows + tail).replace("\r\n", "\n")},
        {"behind a column header", head + "[log_data]\r\nTime RPM AN1\r\n" + rows + tail},
        {"no end marker", head + "[log_data]\r\n" + rows},
        {"an older log", "Title\r\nRPM AN1 AN2\r\n" + rows},
        {"the dataset first", "[log_dataset]\r\n1\r\n[end log_dataset]\r\n[log_data]\r\n" + rows + tail},
        {"the end marker on the marker's line", head + "[log_data][end log_data]\r\n" + rows + tail},
        {"the last row without its line end", head + "[log_data]\r\n" + rows.chopped(2)},
        {"empty lines by the thousand", head + "[log_data]\n" + QByteArray(9000, '\n') + rows + tail},
    };
    // Some words are whole markers or a second dataset block. Others are near misses, such as RP,
    // or a lone bracket or line break that can split a marker or a row in two.
    const QByteArray words[] = {"[",
                                "R",
                                "\n",
                                "\r",
                                "RPM",
                                "RP",
                                "[end log_data]",
                                "[log_data]",
                                "[log_dataset]\r\n2\r\n[end log_dataset]",
                                "[end log_settings]",
                                "RPM AN1"};
    for (const auto &[what, file] : files) {
        const qsizetype rowsAt = std::max<qsizetype>(0, file.indexOf('$'));
        // Places across the head, the first rows, rows far in and the file's end.
        std::vector<qsizetype> places = {0, file.size()};
        // Each run covers up to 70 neighbouring places, more than two 32-byte steps, so an
        // inserted word meets every alignment. The older log has its first row at 20, so its first
        // run would start at -20 and is clipped to places 0 to 49.
        for (const qsizetype from : {rowsAt - 40, rowsAt + 4000, file.size() - 90})
            for (qsizetype p = std::max<qsizetype>(0, from); p < std::min(file.size(), from + 70); ++p)
                places.push_back(p);
        for (const QByteArray &word : words)
            for (const qsizetype p : places) {
                // A fresh copy for each place keeps the inserted words from piling up.
                QByteArray text = file;
                text.insert(p, word);
                SCOPED_TRACE(testing::Message() << what << ", " << word.toStdString() << " at " << p);
                const ProjectCut cut = cutProjectText(text);
                // This is a view and owns no bytes, so text must stay unchanged until the
                // comparisons below are done.
                const QByteArrayView rowsFound = cutLogData(QByteArrayView(text));
                // ASSERT ends the test at the first mismatch; the trace above names the file, word
                // and place.
                ASSERT_EQ(cut.logData.view(), rowsFound);
                ASSERT_EQ(cut.rows, countLines(rowsFound));
                ASSERT_EQ(cut.channelCount, countChannels(rowsFound));
                const std::pair<const CutBlock *, const SectionMarkers *> blocks[] = {
                    {&cut.sensDef, &kSensDefSection},   {&cut.rowDef, &kRowDefSection},
                    {&cut.readable, &kReadableSection}, {&cut.dataset, &kDatasetSection},
                    {&cut.settings, &kSettingsSection},
                };
                for (const auto &[block, markers] : blocks) {
                    const CutBlock single = cutBlock(QByteArrayView(text), *markers);
                    ASSERT_EQ(block->state, single.state) << markers->open.toStdString();
                    ASSERT_EQ(block->text, single.text) << markers->open.toStdString();
                }
            }
    }
}

TEST(ProjectCutter, TheRowsOutliveTheTextTheyWereCutFrom) {
    QByteArray text = "[log_data]\r\n$00001 \r\n$00002 \r\n[end log_data]\r\n";
    const ProjectCut cut = cutProjectText(text);
    // The new text is shorter than the old one and may be written into the same buffer, where a
    // mere view of the old rows would now show $00009.
    text = "[log_data]\r\n$00009 \r\n[end log_data]\r\n";
    text.clear();
    EXPECT_EQ(cut.logData, QByteArrayView("$00001 \r\n$00002 \r\n"));
    EXPECT_EQ(cut.rows, 2);
}
