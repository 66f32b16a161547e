// A log table reads the same whether or not it has taken its memory yet: fresh, cleared,
// cleared to row numbers, written, copied.
#include <gtest/gtest.h>

#include <functional>

#include "core/Failure.h"
#include "logging/LogTable.h"

namespace {

using logging::LogTable;

bool sameCell(double a, double b) {
    return (logging::isEmptyCell(a) && logging::isEmptyCell(b)) || a == b;
}

// What a reader sees of a few cells: by checked access and by row pointer.
void expectCells(const LogTable &t, const std::function<double(int, int)> &expected, const char *what) {
    for (int r : {0, 1, 3250, logging::kLogTableRows - 1})
        for (int c : {0, 1, 64, logging::kLogTableColumns - 1}) {
            EXPECT_TRUE(sameCell(t.at(r, c), expected(r, c))) << what << " at " << r << "," << c;
            EXPECT_TRUE(sameCell(t.row(r)[c], expected(r, c))) << what << " row " << r << "," << c;
        }
}

const auto kEmpty = [](int, int) { return logging::kEmptyCell; };
const auto kRowNumbers = [](int r, int c) { return c == 0 ? double(r) : 0.0; };

TEST(LogTable, ReadsTheSameBeforeAndAfterItTakesItsMemory) {
    struct Case {
        const char *what;
        std::function<void(LogTable &)> prepare;
        std::function<double(int, int)> expected;
    };
    const Case cases[] = {
        {"fresh", [](LogTable &) {}, kEmpty},
        {"cleared", [](LogTable &t) { t.clear(); }, kEmpty},
        {"cleared to row numbers", [](LogTable &t) { t.clearToRowNumbers(); }, kRowNumbers},
        {"row numbers, then cleared",
         [](LogTable &t) {
             t.clearToRowNumbers();
             t.clear();
         },
         kEmpty},
    };
    for (const Case &c : cases) {
        LogTable unread;
        c.prepare(unread);
        expectCells(unread, c.expected, c.what);

        // The same after a write has built it, and with the write in place.
        LogTable written;
        c.prepare(written);
        written.at(5, 7) = 42;
        EXPECT_EQ(written.at(5, 7), 42) << c.what;
        expectCells(written, c.expected, c.what);

        // A built table cleared again reads as a fresh one cleared so.
        LogTable rebuilt;
        rebuilt.row(10)[3] = 1;
        c.prepare(rebuilt);
        expectCells(rebuilt, c.expected, c.what);

        // Copies of an unbuilt table keep how it was cleared.
        LogTable unbuilt;
        c.prepare(unbuilt);
        LogTable copied = unbuilt;
        expectCells(copied, c.expected, c.what);
        LogTable assigned;
        assigned.at(1, 1) = 9;
        assigned = unbuilt;
        expectCells(assigned, c.expected, c.what);
    }
}

TEST(LogTable, ClearingForgetsTheNamesAndCountsAsAChange) {
    for (bool built : {false, true}) {
        LogTable t;
        if (built) t.at(1, 1) = 1;
        t.names[3] = QStringLiteral("RPM");
        const auto before = t.changes();
        t.clearToRowNumbers();
        EXPECT_TRUE(t.names[3].isEmpty());
        EXPECT_GT(t.changes(), before);
        t.names[3] = QStringLiteral("RPM");
        const auto cleared = t.changes();
        t.clear();
        EXPECT_TRUE(t.names[3].isEmpty());
        EXPECT_GT(t.changes(), cleared);
    }
}

TEST(LogTable, CellsOutsideTheTableFailBeforeItIsBuilt) {
    const LogTable t;
    EXPECT_THROW(t.at(logging::kLogTableRows, 0), core::Failure);
    EXPECT_THROW(t.at(0, -1), core::Failure);
    LogTable w;
    EXPECT_THROW(w.at(-1, 0) = 1, core::Failure);
}

} // namespace
