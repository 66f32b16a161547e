#include <gtest/gtest.h>

#include "project/ProjectCutter.h"

using namespace core;

namespace {

using State = CutBlock::State;

TEST(ProjectCutter, CutsEachBlockFromItsOpeningThroughItsClosingMarker) {
    const QString text = "[log_row_def]\r\nR\r\n[end log_row_def]\r\n\r\n"
                         "[log_sens_def]\r\nS\r\n[end log_sens_def]\r\n\r\n"
                         "[log_dataset]\r\n1\r\n[end log_dataset]\r\n\r\n";
    const ProjectCut cut = cutProjectText(text);
    EXPECT_EQ(cut.rowDef.state, State::Found);
    EXPECT_EQ(cut.rowDef.text, "[log_row_def]\r\nR\r\n[end log_row_def]");
    EXPECT_EQ(cut.sensDef.text, "[log_sens_def]\r\nS\r\n[end log_sens_def]");
    EXPECT_EQ(cut.dataset.text, "[log_dataset]\r\n1\r\n[end log_dataset]");
    EXPECT_EQ(cut.settings.state, State::Missing);
    EXPECT_EQ(cut.settings.text, "[log_settings]\r\n[end log_settings]\r\n");
    EXPECT_EQ(cut.readable.state, State::Missing);
    EXPECT_EQ(cut.readable.text, "[readable_settings]\r\n[end readable_settings]\r\n");
    EXPECT_TRUE(cut.logData.isEmpty());
    EXPECT_EQ(cut.rows, 0);
}

TEST(ProjectCutter, AnUnclosedBlockIsReportedAndCountsAsMissing) {
    const QString text =
        "[end log_settings]\r\n[log_settings]\r\nL\r\n[log_sens_def]\r\n[end log_sens_def]\r\n";
    const ProjectCut cut = cutProjectText(text);
    EXPECT_EQ(cut.settings.state, State::Unclosed)
        << "a closing marker before the opening one does not close it";
    EXPECT_EQ(cut.settings.text, "[log_settings]\r\n[end log_settings]\r\n");
    EXPECT_EQ(cut.sensDef.state, State::Found);
}

TEST(ProjectCutter, FindsTheLogRows) {
    const QString row1 = "$00007 00001 \r\n", row2 = "$00008 00002 \r\n";
    const std::tuple<const char *, QString, QString> cases[] = {
        {"rows between the markers", "[log_data]\r\n" + row1 + row2 + "[end log_data]\r\n[log_dataset]\r\n",
         row1 + row2},
        {"no rows", "[log_data]\r\n[end log_data]\r\n[log_dataset]\r\n", ""},
        {"behind a column header", "[log_data]\r\nTime RPM AN1\r\n" + row1 + "[end log_data]\r\n", row1},
        {"an RPM behind the section leaves the start alone",
         "[log_data]\r\n" + row1 + "[end log_data]\r\n[x]\r\nRPM\r\n", row1},
        {"no end marker: to the end", "[log_data]\r\n" + row1 + row2, row1 + row2},
        {"older plain log", "Some title\r\nRPM AN1 AN2\r\n" + row1, "RPM AN1 AN2\r\n" + row1},
        {"no rows at all", "[log_row_def]\r\n[end log_row_def]\r\n", ""},
        {"marker as the last line", "[log_data]", ""},
    };
    for (const auto &[what, text, rows] : cases)
        EXPECT_EQ(cutLogData(text), rows) << what;
}

TEST(ProjectCutter, CountsLinesAndChannels) {
    const std::tuple<QString, int> lines[] = {
        {"", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"a\r\n\r\nb\r\n", 3}, {"\n", 1}};
    for (const auto &[text, n] : lines)
        EXPECT_EQ(countLines(text), n) << text.toStdString();
    const std::tuple<QString, int> channels[] = {
        {"$00001 00002 00003 \r\n$1 2\r\n", 3}, {"$00001 00002 ", 0}, {"", 0}, {"RPM AN1 AN2\r\n", 2}};
    for (const auto &[text, n] : channels)
        EXPECT_EQ(countChannels(text), n) << text.toStdString();
}

} // namespace
