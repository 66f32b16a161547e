/*
 * Checks the text form of the log setup against its tables in both directions: builders turn
 * tables of strings into bracketed sections of TAB-separated lines, readers fill tables from such
 * text, and the number and range rules are tried on their own. fillMixed supplies cells with
 * commas, gaps, codes and several sensor kinds. The directions are not symmetric: builders write
 * some cells that readers skip, and readers leave some slots as they were. Several tests therefore
 * plant marker texts in the target before reading and look for them afterwards.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

#include "core/Numbers.h"
#include "logging/LogSetupText.h"
#include "logging/LogTableRules.h"

namespace {

using namespace logging;

// The tables are large: keep them off the stack.
struct Tables {
    SettingsTable settings{};
    RowDefTable rows{};
    SensorDefTable sensors{};
};

// Each call gives fresh tables with empty cells, so tests share no state and can tell a cell that
// was never filled from one that was.
std::unique_ptr<Tables> makeTables() {
    return std::make_unique<Tables>();
}

QStringList lines(const QString &text) {
    // A text that ends in CR LF splits into one piece more than it has lines, and that last piece
    // is empty. takeLast removes it, so the sizes checked by callers count real lines. A lone CR
    // or LF does not split and stays inside its line.
    QStringList out = text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(out.takeLast(), QString()); // the last line ends with CR LF too
    return out;
}

// Mixed cells: text (with a comma), integers, reals and empty ones.
void fillMixed(Tables &t) {
    for (int r = 0; r < kSettingsRows; ++r)
        for (int c = 0; c < kSettingsCells; ++c) {
            QString cell;
            // The sum of row and cell picks the form. Row 0 gives txt0_0, then 0 * 100 - 1 = -1,
            // then 0 + 2 / 8.0 = 0.25, then an empty cell, and starts over at cell 4.
            switch ((r + c) % 4) {
            case 0:
                cell = QString("txt%1_%2").arg(r).arg(c);
                break;
            case 1:
                cell = QString::number(r * 100 - c);
                break;
            case 2:
                cell = core::plainNumber(r + c / 8.0);
                break;
            default:
                break; // empty
            }
            t.settings[size_t(r)][size_t(c)] = cell;
        }
    // Replaces the 4.25 that the loop put here with a text whose comma must come back as a point.
    t.settings[4][2] = "a,b";
    for (int ch = 0; ch < kLogChannels; ++ch) {
        auto &row = t.rows[size_t(ch)];
        row[0] = QString::number(ch);
        row[1] = QString("Channel %1").arg(ch);
        row[2] = ch % 3 ? QString("Custom %1").arg(ch) : QString("x,y");
        // Every fifth channel holds a code instead of a number, so both forms of a sensor cell
        // pass through the row text.
        row[3] = ch % 5 == 0 ? QString("ST2") : QString::number(ch % 17);
        // Cells 4 to 10 mix 0, 1 and empty. For channel 0 they come out as 0, 1, empty, 1, 0,
        // empty, 0, the tail of the first row line expected below.
        for (int a = 4; a <= 10; ++a)
            row[size_t(a)] = (ch + a) % 3 ? QString::number((ch + a) % 2) : QString();
    }
    const char *kinds[] = {"LIN", "L2C", "Tab", "Status1"};
    // Sensors 0 and 4 are LIN, 1 and 5 are L2C, 2 is Tab and 3 is Status1. The tests that pass 6
    // as the sensor count rely on this number.
    for (int s = 0; s < 6; ++s) {
        auto &def = t.sensors[size_t(s)];
        def[0] = QString::number(s);
        def[1] = QString("Sensor %1").arg(s);
        def[2] = kinds[s % 4];
        def[3] = "Tmp";
        def[4] = s == 1 ? "deg,C" : "bar";
        def[5] = QString::number(s % 3);
        // Values step by 1.25 from one property to the next and by 1 between sensors, so a shifted
        // field shows up. Sensor 1 starts with 6 * 1.25 - 1 = 6.5. Properties 39 and 40 stay
        // empty.
        for (int p = 6; p <= 38; ++p)
            def[size_t(p)] = core::plainNumber(p * 1.25 - s);
        def[8] = "-12";
    }
}

TEST(LogSetupBuilders, WriteTheLineFormsExactly) {
    auto t = makeTables();
    fillMixed(*t);
    const QStringList settings = lines(buildLogSettingsText(t->settings));
    ASSERT_EQ(settings.size(), 25);
    EXPECT_EQ(settings.first(), "[log_settings]");
    EXPECT_EQ(settings.last(), "[end log_settings]");
    // Each cell from 0 to 10, empty or not, is closed by a TAB. The line stops after the 1.25 of
    // cell 10, though the table also has a cell 11.
    EXPECT_EQ(settings[1], "Log_Settings=\ttxt0_0\t-1\t0.25\t\ttxt0_4\t-5\t0.75\t\ttxt0_8\t-9\t1.25\t");
    for (int r = 1; r <= 23; ++r) {
        EXPECT_TRUE(settings[r].startsWith("Log_Settings=\t"));
        EXPECT_EQ(settings[r].count('\t'), 12); // the one after "=" and one after each cell 0..10
    }

    const QStringList rows = lines(buildLogRowDefText(t->rows));
    // Channels 0 to 128 make 129 lines, and the section lines bring it to 131. Slot 129 of the
    // table is not written.
    ASSERT_EQ(rows.size(), 131);
    EXPECT_EQ(rows.first(), "[log_row_def]");
    EXPECT_EQ(rows[1], "Log_Row_Def=\t0\tChannel 0\tx,y\tST2\t0\t1\t\t1\t0\t\t0\t");
    EXPECT_EQ(rows.last(), "[end log_row_def]");

    t->sensors[3][1] = "a,b";     // the name is written as held
    t->sensors[3][3] = "S,ys";    // the other texts with "." for ","
    t->sensors[3][39] = "last,1"; // carried, with the rest
    t->sensors[3][40] = "box only";
    const QStringList sensors = lines(buildLogSensDefText(t->sensors, 6));
    ASSERT_EQ(sensors.size(), 8);
    // The builder writes properties 0 to 39 for a Status1 sensor too, although reading one back
    // stops at property 5. Property 40 is absent from the expected line.
    QString status = "Log_Sens_Def=\t3\ta,b\tStatus1\tS.ys\tbar\t0\t";
    // Recomputes what fillMixed stored for sensor 3: property 6 is 6 * 1.25 - 3 = 4.5, and
    // property 8 is the fixed -12.
    for (int p = 6; p <= 38; ++p)
        status += (p == 8 ? QString("-12") : core::plainNumber(p * 1.25 - 3)) + "\t";
    status += "last.1\t";
    EXPECT_EQ(sensors[4], status);
    EXPECT_TRUE(sensors[2].startsWith("Log_Sens_Def=\t1\tSensor 1\tL2C\tTmp\tdeg.C\t1\t6.5\t"));
    // One TAB after the equals sign and one after each of the 40 properties.
    EXPECT_EQ(sensors[1].count('\t'), 41);
}

TEST(LogSetupBuilders, EmptySensorSectionAndDataset) {
    auto t = makeTables();
    const QString empty = "[log_sens_def]\r\n[end log_sens_def]\r\n";
    EXPECT_EQ(buildLogSensDefText(t->sensors, 0), empty);
    // A section without lines is a valid list of no sensors: the reader returns 0, and writing
    // that list again gives the same text.
    EXPECT_EQ(readLogSensDef(empty, t->sensors), 0);
    EXPECT_EQ(buildLogSensDefText(t->sensors, 0), empty);

    std::array<uint8_t, 1024> image{};
    image[7] = 5;
    image[1023] = 255;
    const QStringList dataset = lines(buildLogDatasetText(image.data()));
    // Byte i stands at index i + 1, after the opening line: byte 7 is at index 8 and byte 1023 at
    // index 1024.
    ASSERT_EQ(dataset.size(), 1026);
    EXPECT_EQ(dataset.first(), "[log_dataset]");
    EXPECT_EQ(dataset[1], "0");
    EXPECT_EQ(dataset[8], "5");
    EXPECT_EQ(dataset[1024], "255");
    EXPECT_EQ(dataset.last(), "[end log_dataset]");
}

TEST(LogSetupBuilders, CellsNeverCarryLineBreaksOrTabs) {
    auto t = makeTables();
    // CR, LF and TAB separate lines and fields, so one left in a cell would shift what follows it.
    // Each becomes one space: the CR LF pair gives two, the TAB one.
    t->settings[4][2] = "first line\r\nsecond\tpart";
    t->settings[4][3] = "after";
    t->rows[0][2] = "two\nlines";
    t->sensors[0][1] = "name\r";
    t->sensors[0][2] = "Status1";
    t->sensors[0][4] = "u\tnit";
    const QString settings = buildLogSettingsText(t->settings);
    const QString rows = buildLogRowDefText(t->rows);
    const QString sensors = buildLogSensDefText(t->sensors, 1);
    EXPECT_EQ(lines(settings).size(), 25);
    // The counts would notice a CR LF pair but not a lone LF, since lines() splits on the pair.
    // Reading the text back below covers that.
    EXPECT_EQ(lines(rows).size(), 131);

    auto back = makeTables();
    back->settings[22][0] = "kept";
    readLogSettings(settings, back->settings);
    EXPECT_EQ(back->settings[4][2], "first line  second part");
    EXPECT_EQ(back->settings[4][3], "after");
    readLogRowDef(rows, back->rows);
    EXPECT_EQ(back->rows[0][2], "two lines");
    EXPECT_EQ(readLogSensDef(sensors, back->sensors), 1);
    EXPECT_EQ(back->sensors[0][1], "name ");
    EXPECT_EQ(back->sensors[0][4], "u nit");
}

TEST(LogSetupText, RoundTripGivesTheSameTables) {
    auto t = makeTables();
    fillMixed(*t);
    // A sensor cell of -1 or an empty one reads back as 0, which is why the comparison below makes
    // an exception for channels 7 and 8.
    t->rows[7][3] = "-1";
    t->rows[8][3].clear();
    t->settings[22][1] = "written only";

    auto back = makeTables();
    // Row 22 goes into the text, but the reader stops at row 21, so the target has to keep its own
    // value here.
    back->settings[22][1] = "before";
    back->sensors[150][1] = "box slot";
    back->sensors[3][40] = "box data";
    ASSERT_TRUE(readLogSettings(buildLogSettingsText(t->settings), back->settings));
    ASSERT_TRUE(readLogRowDef(buildLogRowDefText(t->rows), back->rows));
    ASSERT_EQ(readLogSensDef(buildLogSensDefText(t->sensors, 6), back->sensors), 6);

    for (int r = 0; r <= 21; ++r)
        for (int c = 0; c <= 10; ++c) {
            QString expected = t->settings[size_t(r)][size_t(c)];
            expected.replace(',', '.');
            EXPECT_EQ(back->settings[size_t(r)][size_t(c)], expected) << r << "," << c;
        }
    EXPECT_EQ(back->settings[4][2], "a.b");
    EXPECT_EQ(back->settings[22][1], "before");

    for (int ch = 0; ch <= 128; ++ch)
        for (int a = 0; a <= 10; ++a) {
            QString expected = t->rows[size_t(ch)][size_t(a)];
            expected.replace(',', '.');
            if (a == 3 && (ch == 7 || ch == 8)) expected = "0";
            EXPECT_EQ(back->rows[size_t(ch)][size_t(a)], expected) << ch << "," << a;
        }

    for (int s = 0; s < 6; ++s) {
        const QString kind = t->sensors[size_t(s)][2];
        // The last property the reader fills for this kind. Going further for LIN, say to 10,
        // would compare a stored number with an empty cell.
        const int last = kind == "Tab" ? 38 : (kind == "Status1" ? 5 : 9);
        for (int p = 0; p <= last; ++p) {
            QString expected = t->sensors[size_t(s)][size_t(p)];
            expected.replace(',', '.');
            EXPECT_EQ(back->sensors[size_t(s)][size_t(p)], expected) << s << "," << p;
        }
    }
    EXPECT_EQ(back->sensors[150][1], "box slot");
    EXPECT_EQ(back->sensors[3][40], "box data");
    EXPECT_TRUE(back->sensors[6][1].isEmpty());
}

// One lookup: n is the occurrence of the key, counted from 1, and d the field in that line,
// counted from 0. data is the expected field, empty for a miss.
struct KeyedCase {
    const char *name;
    const char *text;
    int n, d;
    const char *data;
};

TEST(KeyedLineReader, AddressesOccurrenceAndField) {
    // A field runs to the next TAB; a ; or CR ends it only when no TAB follows in the line. So a;b
    // stays whole in front of a TAB, while b;c before CR is cut to b. The key is matched with its
    // case but anywhere in a line, which lets oldK= answer for K.
    const KeyedCase cases[] = {
        {"first field", "K=\ta\tb\tc\t\r\n", 1, 0, "a"},
        {"middle field", "K=\ta\tb\tc\t\r\n", 1, 2, "c"},
        {"empty field", "K=\ta\t\tc\t\r\n", 1, 1, ""},
        {"second occurrence", "K=\ta\t\r\nK=\tb\t\r\n", 2, 0, "b"},
        {"stray lines skipped", "junk\r\n\r\nK=\tx\t\r\nmore junk\r\nK=\ty\t\r\n", 2, 0, "y"},
        {"key inside a line", "oldK=\tz\t\r\n", 1, 0, "z"},
        {"last field ends at ;", "K=\ta\tb;\r\n", 1, 1, "b"},
        {"last field ends at CR", "K=\ta\tb\r\n", 1, 1, "b"},
        {"first field ends at ;", "K=\ta;\r\n", 1, 0, "a"},
        {"comma becomes point", "K=\t1,5\t\r\n", 1, 0, "1.5"},
        {"missing occurrence", "K=\ta\t\r\n", 2, 0, ""},
        {"missing field", "K=\ta\t\r\n", 1, 3, ""},
        {"no end at all", "K=\ta", 1, 0, ""},
        {"no equals sign", "K a b\r\n", 1, 0, ""},
        {"; inside a first field with TABs", "K=\ta;b\tc\t\r\n", 1, 0, "a;b"},
        {"; inside a later field with TABs", "K=\ta\tb;c\td\t\r\n", 1, 1, "b;c"},
        {"; before CR in a last field", "K=\ta\tb;c\r\n", 1, 1, "b"},
        {"CR ends a first field", "K=\tab\r\n", 1, 0, "ab"},
        {"case matters", "k=\ta\t\r\n", 1, 0, ""},
    };
    for (const auto &c : cases) {
        // data starts with a leftover text, so a miss has to empty it rather than leave it alone.
        QString setting, data = "stale";
        get_log_file_setting(c.text, "K", setting, data, c.n, c.d);
        EXPECT_EQ(data, c.data) << c.name;
        // The case names steer this check: where they start with "missing", the rest of the line
        // must come back empty too. Renaming such a case drops the check.
        if (QString(c.name).startsWith("missing")) {
            EXPECT_TRUE(setting.isEmpty()) << c.name;
        }
        // The section index gives the same answers.
        EXPECT_EQ(KeyedSection(c.text, "K").data(c.n, c.d), c.data) << c.name;
    }
}

TEST(KeyedLineReader, SettingIsTheRestOfTheLineAndWarningsNameTheMiss) {
    QString setting, data;
    get_log_file_setting("K=\ta,1\tb\t\r\nK=\tc\t\r\n", "K", setting, data, 1, 1);
    // The setting begins after the TAB behind the equals sign, keeps its inner TABs and line end,
    // and has its comma turned into a point. The second K= line is not part of it.
    EXPECT_EQ(setting, "a.1\tb\t\r\n");
    EXPECT_EQ(data, "b");

    QStringList warnings;
    const Warn warn = [&](const QString &w) { warnings << w; };
    get_log_file_setting("K=\ta\r\n", "K", setting, data, 1, 2, warn);
    get_log_file_setting("K=\ta", "K", setting, data, 1, 0, warn);
    get_log_file_setting("K=\ta\t\r\n", "K", setting, data, 3, 0, warn);
    // Three lookups that find nothing leave two messages, so warnings cannot be used to count
    // misses.
    EXPECT_EQ(warnings, QStringList({"Did not find K", "Did not find data no:0"}));
}

TEST(SettingsReader, ShortSectionEmptiesTheRestAndKeepsRow22) {
    auto t = makeTables();
    for (auto &row : t->settings)
        row.fill("old");
    QString text = "[log_settings]\r\n";
    // Ten lines for the 22 rows that are read. Rows 10 to 21 are emptied rather than kept, while
    // row 22 and cell 11 lie outside the range and keep their old text.
    for (int r = 0; r < 10; ++r)
        text += QString("Log_Settings=\tr%1\tk\t\r\n").arg(r);
    text += "[end log_settings]\r\n";
    ASSERT_TRUE(readLogSettings(text, t->settings));
    EXPECT_EQ(t->settings[9][0], "r9");
    EXPECT_EQ(t->settings[9][2], ""); // missing field
    EXPECT_EQ(t->settings[10][0], "");
    EXPECT_EQ(t->settings[21][10], "");
    EXPECT_EQ(t->settings[22][0], "old");
    EXPECT_EQ(t->settings[5][11], "old");
}

TEST(SectionReaders, AbsentSectionLeavesTheTableAsItWas) {
    auto t = makeTables();
    fillMixed(*t);
    // A full copy, taken before the reads, because a refused section must leave no trace in the
    // tables.
    const auto before = std::make_unique<Tables>(*t);
    EXPECT_FALSE(readLogSettings("[log_settings]\r\n[end log_settings]\r\n", t->settings));
    EXPECT_FALSE(readLogRowDef("[log_row_def]\r\n[end log_row_def]\r\n", t->rows));
    EXPECT_FALSE(readLogSettings("", t->settings));
    EXPECT_EQ(t->settings, before->settings);
    EXPECT_EQ(t->rows, before->rows);
}

TEST(RowDefReader, FillsNumbersSensorsAndKeepsChannel129) {
    auto t = makeTables();
    t->rows[129][1] = "memory only";
    t->rows[5][1] = "old name";
    t->rows[5][11] = "eleven";
    QString text = "[log_row_def]\r\n";
    // The empty field after RPM holds the place of cell 2, and the sensor field -1 is stored as 0.
    text += "Log_Row_Def=\t0\tRPM\t\t-1\t1\t0\t1\t1\t0\t1\t1\t\r\n";
    text += "Log_Row_Def=\t1\t\tCustom\tST1\t\r\n"; // short line
    text += "[end log_row_def]\r\n";
    ASSERT_TRUE(readLogRowDef(text, t->rows));
    EXPECT_EQ(t->rows[0][1], "RPM");
    EXPECT_EQ(t->rows[0][3], "0");
    EXPECT_EQ(t->rows[0][10], "1");
    EXPECT_EQ(t->rows[1][2], "Custom");
    EXPECT_EQ(t->rows[1][3], "ST1");
    EXPECT_EQ(t->rows[1][4], "");
    EXPECT_EQ(t->rows[5][0], "5"); // missing line: number and sensor 0, the rest empty
    EXPECT_EQ(t->rows[5][1], "");
    EXPECT_EQ(t->rows[5][3], "0");
    EXPECT_EQ(t->rows[5][11], "eleven");
    EXPECT_EQ(t->rows[129][1], "memory only");

    // Lines after the 129th belong to no channel.
    QString long130 = "[log_row_def]\r\n";
    // arg(c) fills all the %1 places with the same number, so a row's name tells which line filled
    // it. The loop makes 130 lines, and the last must not touch slot 129.
    for (int c = 0; c <= 129; ++c)
        long130 += QString("Log_Row_Def=\t%1\tName %1\tC%1\t%1\t1\t0\t1\t1\t0\t1\t1\t\r\n").arg(c);
    ASSERT_TRUE(readLogRowDef(long130, t->rows));
    EXPECT_EQ(t->rows[128][1], "Name 128");
    EXPECT_EQ(t->rows[129][1], "memory only");
    EXPECT_EQ(t->rows[129][3], "");
}

// The fields come already joined by TABs; the closing TAB added here ends the last of them.
QString sensorLine(const QString &fields) {
    return "Log_Sens_Def=\t" + fields + "\t\r\n";
}

TEST(SensorReader, CutsNamesAndNumbersAndSkipsUnknownKinds) {
    auto t = makeTables();
    const QString longName = QString(40, 'N');
    QString text = "[log_sens_def]\r\n";
    text += sensorLine("0\t" + longName + "\tLIN\tWb\tAFR\t2\t0.123456789\t-1.5\t0\t255");
    text += sensorLine("1\tTable\tTab\tCol\tC\t1\t12.3456789\t100.125\t3");
    // Linear and lin are not exact kind names, so the reader takes properties 0 to 5 and leaves
    // the 9s out. Field 5 of the lin line is x, which has no leading number and reads as 0.
    text += sensorLine("2\tOld\tLinear\tMap\tkPa\t1\t9\t9\t9\t9");
    text += sensorLine("3\tCase\tlin\tMap\tkPa\tx\t9\t9\t9\t9");
    text += sensorLine("4\tStatus\tStatus1\tSys\t\t0\t7");
    text += "[end log_sens_def]\r\n";
    QStringList notices;
    ASSERT_EQ(readLogSensDef(text, t->sensors, [&](const QString &w) { notices << w; }), 5);

    const auto &lin = t->sensors[0];
    EXPECT_EQ(lin[1], QString(32, 'N'));
    EXPECT_EQ(lin[5], "2");
    EXPECT_EQ(lin[6], "0.123456");
    EXPECT_EQ(lin[7], "-1.5");
    EXPECT_EQ(lin[9], "255");
    const auto &tab = t->sensors[1];
    EXPECT_EQ(tab[6], "12.34567");
    EXPECT_EQ(tab[7], "100.125");
    EXPECT_EQ(tab[8], "3");
    EXPECT_EQ(tab[9], "0"); // missing fields are numbers too
    EXPECT_EQ(t->sensors[2][5], "1");
    EXPECT_TRUE(t->sensors[2][6].isEmpty());
    EXPECT_EQ(t->sensors[3][5], "0"); // leading-number rule
    EXPECT_TRUE(t->sensors[3][6].isEmpty());
    EXPECT_TRUE(t->sensors[4][6].isEmpty());

    EXPECT_TRUE(notices.contains("Sensor name is too long (max 32 characters). Now truncated to: \r\n" +
                                 QString(32, 'N')));
    EXPECT_TRUE(
        notices.contains("Sensor data is too long (max 8 characters). Now truncated to: \r\n0.123456"));
    EXPECT_TRUE(
        notices.contains("Sensor data is too long (max 6 characters). Now truncated to: \r\n100.125"));
    EXPECT_TRUE(notices.contains("Linear sensor not supported by RX30"));
}

TEST(SensorReader, OnlyTheExactKindsReadMoreThanSixProperties) {
    struct KindCase {
        const char *kind;
        int lastRead; // the highest property a definition of this kind gets
    };
    const KindCase cases[] = {
        {"LIN", 9}, {"L2C", 9}, {"Tab", 38},    {"Linear", 5},  {"lin", 5},
        {"TAB", 5}, {"tab", 5}, {"Status1", 5}, {"Status2", 5}, {"", 5},
    };
    for (const auto &c : cases) {
        auto t = makeTables();
        QString fields = QString("0\tS\t%1\tTmp\tu\t1").arg(c.kind);
        // Each property carries its own number as text, so a field read into the wrong place would
        // show. Property 39 is sent as well, and none of the kinds reads it, Tab included.
        for (int p = 6; p <= 39; ++p)
            fields += QString("\t%1").arg(p);
        ASSERT_EQ(readLogSensDef(sensorLine(fields), t->sensors), 1) << c.kind;
        const auto &def = t->sensors[0];
        EXPECT_EQ(def[2], c.kind);
        EXPECT_EQ(def[5], "1") << c.kind;
        for (int p = 6; p <= 39; ++p) {
            if (p <= c.lastRead)
                EXPECT_EQ(def[size_t(p)], QString::number(p)) << c.kind << " " << p;
            else
                EXPECT_TRUE(def[size_t(p)].isEmpty()) << c.kind << " " << p;
        }
    }
}

TEST(SensorReader, StaleDefinitionsGoButTheBoxSlotAndProperty40Stay) {
    auto t = makeTables();
    for (auto &def : t->sensors)
        def.fill("stale");
    const QString text = sensorLine("0\tOnly\tStatus1\tSys\t\t0");
    ASSERT_EQ(readLogSensDef(text, t->sensors), 1);
    EXPECT_EQ(t->sensors[0][1], "Only");
    EXPECT_TRUE(t->sensors[0][6].isEmpty());
    // The list has one sensor, yet the definitions after it are emptied up to slot 149. Slot 150
    // stays because this list does not reach it; a list long enough does write it, as the next
    // test shows.
    for (int s = 1; s <= 149; ++s)
        for (int p = 0; p <= 39; ++p)
            ASSERT_TRUE(t->sensors[size_t(s)][size_t(p)].isEmpty()) << s << "," << p;
    for (int s = 0; s <= 150; ++s)
        EXPECT_EQ(t->sensors[size_t(s)][40], "stale") << s;
    for (int p = 0; p <= 40; ++p)
        EXPECT_EQ(t->sensors[150][size_t(p)], "stale") << p;
}

TEST(SensorReader, EmptyNameEndsTheListAndTheListIsCapped) {
    auto t = makeTables();
    QString text;
    text += sensorLine("0\tA\tStatus1\tSys\t\t0");
    // The line without a name ends the list, so C is dropped although its own line is complete.
    text += sensorLine("1\t\tStatus1\tSys\t\t0");
    text += sensorLine("2\tC\tStatus1\tSys\t\t0");
    EXPECT_EQ(readLogSensDef(text, t->sensors), 1);
    EXPECT_TRUE(t->sensors[2][1].isEmpty());

    QString many;
    for (int s = 0; s < 160; ++s)
        many += sensorLine(QString("%1\tS%1\tStatus2\tSys\t\t0").arg(s));
    // The 160 lines fill slots 0 to 150, and the remaining nine are ignored.
    EXPECT_EQ(readLogSensDef(many, t->sensors), 151);
    EXPECT_EQ(t->sensors[150][1], "S150");
}

struct CutCase {
    double value;
    const char *text;
};

TEST(NumberCut, OnlyFractionalDigitsGo) {
    // The limit is eight characters with sign and point counted, so -0.123456789 becomes -0.12345.
    // Whole digits stay: 123456789.5 loses its fraction but keeps nine digits. Tiny values such as
    // 1e-8 stay long, since eight characters would leave only zeros.
    const CutCase cases[] = {
        {0.123456789, "0.123456"},
        {12.3456789, "12.34567"},
        {-0.123456789, "-0.12345"},
        {123456789.5, "123456789"},
        {1234567.25, "1234567"},
        {100.125, "100.125"},
        {1e-8, "0.00000001"},
        {1.2345e-8, "0.000000012345"},
        {2.5e20, "250000000000000000000"},
        {1e30, "1E+30"},
        {42, "42"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(cutNumberText(c.value), c.text) << c.value;
        // The ratio measures the loss relative to the value, so no case may be 0. For -0.123456789
        // it is off by about 5.5e-5, inside the limit of 1e-4.
        EXPECT_NEAR(core::numberValue(cutNumberText(c.value)) / c.value, 1.0, 1e-4) << c.value;
    }
    EXPECT_EQ(numberText(0.00005), "0.00005");
    EXPECT_EQ(numberText(-1.5), "-1.5");
}

TEST(LogTableRules, OutOfRangeSensorsAreNoDefinitionAndViewRowsStayInTheLog) {
    struct Case {
        const char *text;
        ChannelSensor::Kind kind;
        int number;
    };
    // An empty text counts as definition 0, and 150 is the highest number taken. Codes match with
    // their case and carry the number -1, just as refused texts do, so the kind has to be looked
    // at before the number.
    const Case cases[] = {
        {"0", ChannelSensor::Kind::Definition, 0}, {"150", ChannelSensor::Kind::Definition, 150},
        {"", ChannelSensor::Kind::Definition, 0},  {"151", ChannelSensor::Kind::None, -1},
        {"-1", ChannelSensor::Kind::None, -1},     {"2.5", ChannelSensor::Kind::None, -1},
        {"abc", ChannelSensor::Kind::None, -1},    {"ST3", ChannelSensor::Kind::Code, -1},
        {"st3", ChannelSensor::Kind::None, -1},    {"POW", ChannelSensor::Kind::Code, -1},
    };
    for (const auto &c : cases) {
        const ChannelSensor s = channelSensor(c.text);
        EXPECT_EQ(s.kind, c.kind) << c.text;
        EXPECT_EQ(s.number, c.number) << c.text;
    }
    EXPECT_EQ(sensorListPosition("5", 6), 5);
    EXPECT_EQ(sensorListPosition("6", 6), std::nullopt);

    EXPECT_EQ(viewRowFromSetting("120"), 120);
    EXPECT_EQ(viewRowFromSetting("-5"), 0);
    EXPECT_EQ(viewRowFromSetting("99999"), 6500);
    EXPECT_EQ(viewRowFromSetting(""), 0);

    EXPECT_EQ(logStartCommand(""), "La");
    EXPECT_EQ(logStartCommand("Lb"), "Lb");
}

} // namespace
