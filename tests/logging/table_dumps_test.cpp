// The developer window's texts of the shared tables: their headers, the entries and
// cells each shows, and the log tables with their channel names.
#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

#include "logging/TableDumps.h"

namespace {

// Splits a dump into its lines. Text that ends in a line break leaves an empty last piece, so
// "a\r\nb\r\n" gives a, b and "": that piece is checked and dropped, and two lines come back.
QStringList linesOf(const QString &text) {
    QStringList lines = text.split("\r\n");
    EXPECT_EQ(lines.takeLast(), "");
    return lines;
}

class TableDumps : public ::testing::Test {
protected:
    std::unique_ptr<logging::LogState> s = std::make_unique<logging::LogState>();
};

TEST_F(TableDumps, EachTableShowsItsEntriesAndCells) {
    // Marks sit in the last cell a dump shows, and "never" just past it in either direction: entry
    // 128, cell 10 of Log_Row_Def is shown, while entry 129 and cell 11 are not.
    s->an_sel[16] = 42;
    s->Log_Row_Def[128][10] = "last";
    s->Log_Row_Def[129][0] = "never";
    s->Log_Row_Def[0][11] = "never";
    s->Log_Sens_Def_Tab[150][36] = "p36";
    s->Log_Sens_Def_Tab[150][37] = "never";
    s->Log_Settings_Tab[22][10] = "x";
    s->Log_Settings_Tab[22][11] = "never";
    std::array<std::array<QString, 26>, 51> engines{};
    engines[50][25] = "V8";
    struct Case {
        QString text;
        const char *header;
        int lines;    // after the header
        // -1 skips the count, for the engine table, whose closing empty line has no tabs.
        int tabs;     // on each line
        QString last; // the last line
    };
    // A tab follows each cell, the last one too, so tabs count cells: ten empty cells, then "last"
    // and its own tab make 11.
    const Case cases[] = {
        {logging::anSelDump(*s),
         "an_sel, lagrar vilken sensordefinition respektive analog mappningskanal använder", 17, 0, "42"},
        {logging::rowDefDump(*s), "Log_Row_Def, Lagrar vilken sensor som respektive loggkanal använder", 129,
         11, QString(10, '\t') + "last\t"},
        {logging::sensorDefDump(*s), "Log_Sens_Def_Tab, Alla loggsensordefinitioner", 151, 37,
         QString(36, '\t') + "p36\t"},
        {logging::logSettingsDump(*s), "Log Settings Tab", 23, 11, QString(10, '\t') + "x\t"},
        // One more empty line after the entries.
        {logging::engineConfigDump(engines), "Engine config", 52, -1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_FALSE(c.text.contains("never"));
        const QStringList lines = linesOf(c.text);
        // The extra line is the header. A wrong count stops the test here, before first() and
        // last() could meet an empty list.
        ASSERT_EQ(lines.size(), c.lines + 1);
        EXPECT_EQ(lines.first(), QString::fromUtf8(c.header));
        EXPECT_EQ(lines.last(), c.last);
        if (c.tabs >= 0) {
            for (int i = 1; i < lines.size(); ++i)
                EXPECT_EQ(lines[i].count('\t'), c.tabs) << i;
        }
    }
    const QStringList engineLines = linesOf(logging::engineConfigDump(engines));
    EXPECT_EQ(engineLines[51], QString(25, '\t') + "V8\t");
}

TEST_F(TableDumps, LogArraysShowRowsUpToLogRowsWithNamesInRowZero) {
    logging::LogSession &session = s->session;
    session.LogArray.names[0] = "RPM";
    session.LogArray.at(1, 0) = 2500.5;
    session.LogArray.at(1, 47) = 3;
    session.LogArray.at(1, 48) = 99; // channel 48 is not shown
    session.LogRawArray.at(1, 1) = 1024;
    session.LogArray.at(2, 0) = 7; // beyond Log_rows
    // The same data is dumped twice: with 0 only the row of names shows, with 1 the first data row
    // joins it and row 2 stays out. That makes 6 lines, then 8.
    for (int rows : {0, 1}) {
        SCOPED_TRACE(rows);
        session.Log_rows = rows;
        const QStringList lines = linesOf(logging::logArraysDump(session));
        // Header and rows 0..Log_rows of each table, two empty lines between them.
        ASSERT_EQ(lines.size(), 2 * (rows + 2) + 2);
        EXPECT_EQ(lines[0], "LogArray");
        EXPECT_EQ(lines[1], "RPM" + QString(48, '\t'));
        EXPECT_EQ(lines[rows + 2], "");
        EXPECT_EQ(lines[rows + 3], "");
        EXPECT_EQ(lines[rows + 4], "LogRawArray");
        EXPECT_EQ(lines[rows + 5], QString(48, '\t')) << "no names: empty cells";
        if (rows == 1) {
            // 47 tabs lead from cell 0 to cell 47, the last one shown. Cells the test never set
            // print empty, not as 0.
            EXPECT_EQ(lines[2], "2500.5" + QString(47, '\t') + "3\t");
            EXPECT_EQ(lines[rows + 6], "\t1024" + QString(47, '\t'));
        }
    }
}

} // namespace
