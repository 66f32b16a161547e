// The log-configuration memory: the "Y" frame and how its blocks fill the log tables.
#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

#include "boxsim/Box.h"
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "link/LogMemory.h"

namespace {

using boxlink::applyLogMemory;
using boxlink::checkLogMemoryFrame;
using boxlink::LogMemoryBlocks;
using boxlink::LogMemoryFrame;

// Blocks as the box keeps them: text at the start of a half, padded with spaces.
class Memory {
public:
    // Each block must be 1024 characters long, because half B is found by its offset of 512.
    Memory() { blocks.fill(QString(1024, QLatin1Char(' '))); }
    // The text replaces as many blanks as it is long, so the block keeps its length. It has to fit
    // in 512 characters, or it runs on into the next half or past the block. Returning the object
    // lets a test chain several halves.
    Memory &half(int block, int half, const QString &text) {
        blocks[size_t(block)].replace(512 * half, text.size(), text);
        return *this;
    }
    Memory &whole(int block, const QString &text) {
        blocks[size_t(block)].replace(0, text.size(), text);
        return *this;
    }
    // One definition the program knows (entry 6, on channel row 41): a memory that holds a set-up.
    Memory &known() { return half(4, 0, "Batt\tLIN\t"); }
    // Public, so that a test can also fill a whole block or write at an offset of its own.
    LogMemoryBlocks blocks;
};

// A record of fields 1..n, each ended by TAB.
QString record(const QStringList &fields) {
    // The last field needs its TAB too: text after the last TAB is not taken as a field.
    return fields.join('\t') + '\t';
}

// One call of the selection callback: the channel row, the sensor entry chosen for it, and whether
// it ran as a user's edit.
struct Selection {
    int row;
    int sensor;
    bool user;
};

class LogMemoryApply : public ::testing::Test {
protected:
    LogMemoryApply() { reset(); }
    // Puts back the start state, so that a test looping over cases does not carry one case's
    // tables, selections or trace into the next.
    void reset() {
        log = {};
        selections.clear();
        trace.clear();
        const char *names[] = {"Off",     "AFR_Std", "TPS_Std",  "MAP_250", "CLT_NTC",
                               "IAT_NTC", "Batt",    "AFR_Wide", "MAP_400", "Oil_P"};
        for (int s = 0; s < 10; ++s)
            log.Log_Sens_Def_Tab[size_t(s)][1] = names[s];
        // The number of the last entry, not how many there are: the names fill entries 0 to 9.
        log.Sensor_count = 9;
        // The keys are padded to two digits, so row 7 gets "Key07_".
        for (int r = 0; r < 20; ++r)
            log.Log_Settings_Tab[size_t(r)][1] = QString("Key%1_").arg(r, 2, 10, QChar('0'));
    }
    void apply(const Memory &m) {
        // Each call has its own error scope, so `failed` tells of this call alone.
        core::ErrorScope es("");
        applied = applyLogMemory(
            m.blocks, log,
            [this](int row, int sensor, core::Edit edit) {
                selections.push_back({row, sensor, edit == core::Edit::User});
            },
            es, &trace);
        failed = es.failed();
    }
    const QString &prop(int sensor, int p) const { return log.Log_Sens_Def_Tab[size_t(sensor)][size_t(p)]; }
    const QString &rowDef(int row, int col) const { return log.Log_Row_Def[size_t(row)][size_t(col)]; }
    const QString &setting(int row, int cell) const {
        return log.Log_Settings_Tab[size_t(row)][size_t(cell)];
    }

    logging::LogState log;
    std::vector<Selection> selections;
    QString trace;
    bool failed = false;
    bool applied = false;
};

TEST_F(LogMemoryApply, SensorRecordsGoToTheirEntriesAndChannelRows) {
    Memory m;
    // Block k half A/B -> rows 2k+1 / 2k+2; block 4 -> rows 41 / 42.
    const int sensorOf[5][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 1}};
    // The ten halves name sensors 1 to 9 and then 1 again, so sensor 1 ends up on both row 1 and
    // row 42. The unit text carries the sensor number, which shows that each record reached its
    // own entry.
    for (int k = 0; k < 5; ++k)
        for (int h = 0; h < 2; ++h) {
            const int s = sensorOf[k][h];
            m.half(k, h,
                   record({prop(s, 1), "LIN", "V", "unit" + QString::number(s), "1", "2,5", "-3,25", "0",
                           "255"}));
        }
    apply(m);

    const int rows[5][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {41, 42}};
    std::vector<Selection> expected;
    for (int k = 0; k < 5; ++k)
        for (int h = 0; h < 2; ++h) {
            EXPECT_EQ(rowDef(rows[k][h], 3), QString::number(sensorOf[k][h])) << "row " << rows[k][h];
            // Only block 4 half B, the last half with a sensor, is expected as a user's edit; the
            // other nine selections are not.
            expected.push_back({rows[k][h], sensorOf[k][h], k == 4 && h == 1});
        }
    ASSERT_EQ(selections.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(selections[i].row, expected[i].row) << i;
        EXPECT_EQ(selections[i].sensor, expected[i].sensor) << i;
        EXPECT_EQ(selections[i].user, expected[i].user) << "only the last selection runs as a user's choice";
    }
    EXPECT_EQ(prop(4, 4), "unit4");
    EXPECT_EQ(prop(4, 6), "2,5") << "the gain stays as written";
    EXPECT_EQ(prop(4, 7), "-3.25") << "the offset is a number";
    EXPECT_EQ(prop(1, 9), "255");
    EXPECT_FALSE(failed);
}

// A half may hold other text before the sensor's name. The record starts where the name stands, so
// in the first case the fourth field counted from "MAP_250" is "kPa", while counted from the start
// of the half it would be "nope".
TEST_F(LogMemoryApply, SensorSearchTakesTheFirstEntryNamedAndReadsFromItsName) {
    struct Case {
        const char *what;
        QString halfB;
        int sensor;
        QString name;
        QString unit;
    } cases[] = {
        // Entries 3 and 7 both named: the lower entry wins, read where its name stands.
        {"two names", "AFR_Wide\tx\tx\tnope\t MAP_250\tLIN\tbar\tkPa\t", 3, "MAP_250", "kPa"},
        {"user throttle", "junk USER_TPS\tTab\t%\tpct\t", 40, "USER_TPS", "pct"},
        {"user throttle beside entry 0", "USER_TPS\t Off\tLIN\tV\tnone\t", 0, "Off", "none"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        // Set after the reset, which empties entry 40. The half says "USER_TPS" although the table
        // says "Throttle_user", and property 1 takes the name from the half. If entry 0's name
        // stands in the same half, entry 0 is chosen instead of 40.
        log.Log_Sens_Def_Tab[40][1] = "Throttle_user";
        apply(Memory().half(0, 1, c.halfB));
        EXPECT_EQ(rowDef(2, 3), QString::number(c.sensor));
        EXPECT_EQ(prop(c.sensor, 1), c.name);
        EXPECT_EQ(prop(c.sensor, 4), c.unit);
    }
}

TEST_F(LogMemoryApply, AnEmptyNameNeverMatches) {
    // An empty string is found at position 0 of any text, so without a guard the nameless entry 2
    // would match each half. Row 1 would then change from "3" to "2".
    log.Log_Sens_Def_Tab[2][1].clear();
    log.Log_Row_Def[1][3] = "3";
    // The known definition in block 4 makes the memory count as a set-up. Without it nothing would
    // be applied, and the checks would pass for the wrong reason.
    apply(Memory().half(0, 0, record({"Anything", "LIN", "V", "mV"})).known());
    EXPECT_EQ(rowDef(1, 3), "3");
    EXPECT_EQ(prop(2, 1), "");
    EXPECT_EQ(prop(2, 4), "");
    // Nor as entry 0 beside a calibrated throttle.
    reset();
    log.Log_Sens_Def_Tab[0][1].clear();
    log.Log_Sens_Def_Tab[40][1] = "Throttle_user";
    apply(Memory().half(0, 1, "USER_TPS\tLIN\tV\tpct\t"));
    EXPECT_EQ(rowDef(2, 3), "40");
    EXPECT_EQ(prop(0, 4), "");
}

// Only the halves that name a definition set their channel; the others keep theirs.
TEST_F(LogMemoryApply, AHalfWithoutAKnownSensorLeavesItsChannel) {
    // A value set beforehand shows whether a row was written. Row 1 changes to "4", the entry of
    // "CLT_NTC", while row 3, whose half holds only unknown text, keeps its "9".
    for (int r : {1, 2, 3, 4, 41, 42})
        log.Log_Row_Def[size_t(r)][3] = "9";
    Memory m;
    m.half(0, 0, record({"CLT_NTC", "LIN"}));
    m.half(1, 0, "nothing known here");
    apply(m);
    EXPECT_EQ(rowDef(1, 3), "4");
    for (int r : {2, 3, 4, 41, 42})
        EXPECT_EQ(rowDef(r, 3), "9") << "row " << r;
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].row, 1);
}

// A new or erased box: no half names a definition, so the memory holds no set-up and
// changes nothing, whatever its blank bytes are.
TEST_F(LogMemoryApply, ABlankMemoryHoldsNoSetUpAndChangesNothing) {
    // Blank bytes may be spaces, 0xFF or NUL, and all three must count as no set-up.
    for (const char fill : {' ', '\xFF', '\0'}) {
        SCOPED_TRACE(int(uchar(fill)));
        reset();
        for (int r : {1, 2, 41, 42})
            log.Log_Row_Def[size_t(r)][3] = QString::number(r % 7);
        log.Log_Row_Def[1][2] = "AFR";
        log.Log_Settings_Tab[20][2] = "My car";
        log.Log_Sens_Def_Tab[3][4] = "kPa";
        // Copies taken before the call, so that whole tables can be compared and a stray write to
        // any cell shows.
        const auto rows = log.Log_Row_Def;
        const auto sensors = log.Log_Sens_Def_Tab;
        const auto settings = log.Log_Settings_Tab;
        Memory m;
        m.blocks.fill(QString(1024, QLatin1Char(fill)));
        apply(m);
        EXPECT_FALSE(applied);
        EXPECT_TRUE(selections.empty());
        EXPECT_EQ(log.Log_Row_Def, rows);
        EXPECT_EQ(log.Log_Sens_Def_Tab, sensors);
        EXPECT_EQ(log.Log_Settings_Tab, settings);
        // Ten blocks of two halves give 20 lines, each ended by CR LF.
        EXPECT_EQ(trace.count("\r\n"), 20) << "the halves are still traced";
    }
}

TEST_F(LogMemoryApply, FieldsAreTextsThenNumbersAndStopWhereTheTabsEnd) {
    log.Log_Sens_Def_Tab[5][12] = "kept";
    // Properties 1 to 6 keep their text here, so "1,5" stays as it is in 6 but becomes "1.5" in 7.
    // From 7 on the text is read as a number from its start: "abc" gives 0, "12.5xyz" gives 12.5
    // and the blank before 7 is dropped.
    QStringList fields = {"IAT_NTC", "LIN", "V", "C", "1", "1,5", "1,5", "abc", "12.5xyz", " 7", "-0,125"};
    // "99" would be property 12, but no TAB ends it, so the old text there stays.
    apply(Memory().half(0, 0, fields.join('\t') + "\t" + "99"));
    const std::pair<int, QString> expected[] = {
        {1, "IAT_NTC"}, {2, "LIN"},  {5, "1"},  {6, "1,5"},     {7, "1.5"},
        {8, "0"},       {9, "12.5"}, {10, "7"}, {11, "-0.125"}, {12, "kept"},
    };
    for (const auto &[p, text] : expected)
        EXPECT_EQ(prop(5, p), text) << "property " << p;
}

TEST_F(LogMemoryApply, TablePointsReadTheSameWithCommaOrPoint) {
    QStringList fields = {"MAP_400", "Tab", "V", "kPa", "0", "10,5"};
    // Point j lands in property 6 + j, so the 32 points fill 7 to 38. Odd points are written with
    // a comma and even ones with a point: "1,25" is read as 1.25 and "2.75" stays 2.75. In a "Tab"
    // record property 6 is a number too, unlike in a "LIN" record.
    for (int j = 1; j <= 32; ++j)
        fields << (j % 2 ? QString("%1,25").arg(j) : QString("%1.75").arg(j));
    apply(Memory().half(0, 0, record(fields)));
    EXPECT_EQ(prop(8, 6), "10.5");
    EXPECT_EQ(prop(8, 7), "1.25");
    EXPECT_EQ(prop(8, 8), "2.75");
    EXPECT_EQ(prop(8, 38), "32.75");
}

TEST_F(LogMemoryApply, CustomNamesFillTheirRowsUntilTheTabsRunOut) {
    for (int r : boxlink::logMemoryNameRows())
        log.Log_Row_Def[size_t(r)][2] = "old";
    QStringList names;
    for (int i = 0; i < 11; ++i)
        names << QString("N%1").arg(i);
    // Eleven names end with a TAB and the twelfth does not, so the twelfth and all later rows keep
    // "old".
    apply(Memory().half(5, 0, record(names) + "N11 no tab").known());
    const auto &rows = boxlink::logMemoryNameRows();
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rowDef(rows[i], 2), i < 11 ? QString("N%1").arg(i) : QString("old")) << "row " << rows[i];
    // The eleventh name is the first of the 30..31 group.
    EXPECT_EQ(rowDef(30, 2), "N10");
}

// The name runs up to the first two spaces in a row, so single spaces inside it stay. Text that
// begins with two spaces gives an empty name, which still replaces the old one because the block
// is not blank.
TEST_F(LogMemoryApply, UnitNameEndsAtTwoSpaces) {
    const std::pair<QString, QString> cases[] = {
        {"My Car 2  rest", "My Car 2"},
        {"  leading", ""},
    };
    for (const auto &[text, unit] : cases) {
        apply(Memory().half(8, 0, text).known());
        EXPECT_EQ(setting(20, 2), unit);
    }
    Memory full;
    full.known().blocks[8] = QString(1024, QLatin1Char('x'));
    apply(full);
    EXPECT_EQ(setting(20, 2), "") << "no two spaces: empty";
    // A blank half names no unit: the name stays.
    for (const char fill : {' ', '\xFF', '\0'}) {
        log.Log_Settings_Tab[20][2] = "Kept";
        // A wholly blank block 8 is told apart from a block with an empty name: here the old name
        // is kept.
        Memory blank;
        blank.known().blocks[8] = QString(1024, QLatin1Char(fill));
        apply(blank);
        EXPECT_EQ(setting(20, 2), "Kept") << int(uchar(fill));
    }
}

TEST_F(LogMemoryApply, SettingsRowsReadByTheirKeys) {
    log.Log_Settings_Tab[3][2] = "untouched";
    // An empty key would be found at the start of any text, so row 4 must be passed over.
    log.Log_Settings_Tab[4][1].clear();
    log.Log_Settings_Tab[4][2] = "no key";
    log.Log_Settings_Tab[7][5] = "after the tabs";
    // Row 19's key stands in the second half: the block is read as one text.
    Memory m;
    // The nine fields after the key fill cells 2 to 10, and the tenth, "ignored", is left out.
    // Only cell 2 is shown turning a comma into a point.
    m.known().whole(9, "Key00_\t1,5\ta\tb\tc\td\te\tf\tg\th\tignored\t");
    m.blocks[9].replace(600, 12, "Key19_\t0,25\t");
    // This record ends the block, so no TAB follows "z", and cell 5 lies beyond the last field and
    // keeps its text.
    m.blocks[9].replace(1011, 13, "Key07_\tx\ty\tz");
    apply(m);
    EXPECT_EQ(setting(0, 2), "1.5");
    EXPECT_EQ(setting(0, 10), "h");
    EXPECT_EQ(setting(0, 11), "");
    EXPECT_EQ(setting(3, 2), "untouched") << "key missing from the block";
    EXPECT_EQ(setting(4, 2), "no key") << "a row without a key takes nothing";
    EXPECT_EQ(setting(7, 3), "y");
    EXPECT_EQ(setting(7, 5), "after the tabs");
    EXPECT_EQ(setting(19, 2), "0.25");
}

TEST_F(LogMemoryApply, AFailingSelectionIsRecordedAndTheRestApplies) {
    // The failure must land in this scope, which the test can look at after the call.
    core::ErrorScope es("");
    Memory m;
    // Block 1 half A is row 3, whose selection fails. Row 42 and the unit name come after it and
    // show that the work goes on.
    m.half(1, 0, record({"MAP_250", "LIN"})).half(4, 1, record({"Batt", "LIN"})).half(8, 0, "Unit  ");
    applyLogMemory(
        m.blocks, log,
        [](int row, int, core::Edit) {
            if (row == 3) core::fail("Invalid property value");
        },
        es);
    EXPECT_TRUE(es.failed());
    EXPECT_EQ(setting(20, 2), "Unit");
    EXPECT_EQ(rowDef(42, 3), "6");
}

TEST_F(LogMemoryApply, TraceHoldsEveryHalfOnItsOwnLine) {
    apply(Memory().half(2, 1, "B2").known());
    const QStringList lines = trace.split("\r\n");
    // Each of the 20 halves ends with CR LF, so the split gives one more, empty piece at the end.
    ASSERT_EQ(lines.size(), 21);
    EXPECT_TRUE(lines[5].startsWith("B2 "));
    EXPECT_EQ(lines[5].size(), 512);
}

// Frames straight from the simulator's box, without a line in between.
class LogMemoryFrameCheck : public ::testing::Test {
protected:
    LogMemoryFrameCheck() {
        // Every tenth byte is '@' and the others run through many byte values, so the frame's end
        // cannot be found by looking for the first '@'.
        for (int i = 0; i < boxsim::kLogMemorySize; ++i)
            box.logMemory[size_t(i)] = uint8_t(i % 10 == 0 ? '@' : (i * 7) & 0xFF);
    }
    // Latin-1 turns each byte into one character, so lengths and positions in the text match those
    // in the frame.
    QString frame() { return QString::fromLatin1(box.logMemoryBlocks()); }
    boxsim::Box box;
};

TEST_F(LogMemoryFrameCheck, AcceptsTheBoxFrameWithAtSignsInTheData) {
    const QString reply = frame();
    ASSERT_EQ(reply.size(), boxlink::kLogMemoryReplyLength);
    const LogMemoryFrame f = checkLogMemoryFrame(reply);
    ASSERT_EQ(f.fault, LogMemoryFrame::Fault::None);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(f.blocks[size_t(k)].toLatin1(),
                  QByteArray(reinterpret_cast<const char *>(box.logMemory.data()) + 1024 * k, 1024))
            << "block " << k;
}

// The last '@' in the reply has to stand at the closing place. A trailing "x" does not move it,
// but a second '@' does. With the closing one gone, the last '@' is one from the data, which
// stands too early.
TEST_F(LogMemoryFrameCheck, ClosingAtSignMustBeLastAndInPlace) {
    const QString good = frame();
    const struct {
        const char *name;
        QString reply;
        LogMemoryFrame::Fault fault;
    } cases[] = {
        {"one more character", good + "x", LogMemoryFrame::Fault::None},
        {"one more at sign", good + "@", LogMemoryFrame::Fault::MisplacedEnd},
        {"one character short", good.left(good.size() - 2) + "@", LogMemoryFrame::Fault::MisplacedEnd},
        {"no closing at sign", good.left(good.size() - 1) + "x", LogMemoryFrame::Fault::MisplacedEnd},
        {"empty", "", LogMemoryFrame::Fault::MisplacedEnd},
    };
    for (const auto &c : cases)
        EXPECT_EQ(checkLogMemoryFrame(c.reply).fault, c.fault) << c.name;
}

TEST_F(LogMemoryFrameCheck, AnyBadBlockRefusesTheWholeFrame) {
    // First, middle and last block. With block 9 bad, the nine before it are good and must still
    // be withheld.
    for (int bad : {0, 6, 9}) {
        box.addFault(boxsim::Fault::badChecksum('Y', 1, bad));
        const LogMemoryFrame f = checkLogMemoryFrame(frame());
        EXPECT_EQ(f.fault, LogMemoryFrame::Fault::Checksum);
        EXPECT_EQ(f.badBlock, bad);
        for (const QString &b : f.blocks)
            EXPECT_TRUE(b.isEmpty()) << "no block of a refused frame is handed out";
    }
}

} // namespace
