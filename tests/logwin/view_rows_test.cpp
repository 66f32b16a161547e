// The rows the chart shows are the log window's view, written by the document alone: an open
// takes those the file stores (log settings row 7), a save writes them back, a compare fits
// the compared log to a copy shown only once it is read, and a new log starts on rows 1..2.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "ProjectFixture.h"
#include "core/ErrorScope.h"
#include "core/ProjectFileFormat.h"
#include "logging/LogView.h"
#include "project/ProjectDocument.h"
#include "project/ReadableReport.h"

namespace logging {
void PrintTo(const ViewSpan &v, std::ostream *os) {
    *os << v.StartRow << ".." << v.StopRow << ", compared " << v.Compare_start_row << ".."
        << v.Compare_stop_row;
}
} // namespace logging

using namespace testing_support;
using logging::ViewSpan;

namespace {

constexpr int kRows = 100;

class ViewRows : public ProjectFixture {
protected:
    ViewRows() {
        // Two saves of one project are the same bytes: the report asks no box.
        app().reportSources.boxInfo = [] { return QString(); };
    }
    // A project of `rows` rows storing the view `start`..`stop` (empty cells: none stored).
    void writeViewProject(const QString &name, int rows, const QString &start, const QString &stop) const {
        QString settings = "[log_settings]\r\n";
        for (int r = 0; r <= 13; ++r)
            settings += r == 7 ? QString("Log_Settings=\t7\tView\t%1\t%2\t\r\n").arg(start, stop)
                               : QString("Log_Settings=\t%1\t\t\t\r\n").arg(r);
        const core::ProjectBlocks blocks{
            "[log_row_def]\r\nLog_Row_Def=\t0\tRPM\t\r\n[end log_row_def]\r\n",
            "[log_sens_def]\r\nLog_Sens_Def=\t0\tRPM\t\r\n[end log_sens_def]\r\n",
            "[readable_settings]\r\nBox: RX30\r\n[end readable_settings]\r\n",
            settings + "[end log_settings]\r\n", QString()};
        std::array<int32_t, core::kFileRowChannels> row{};
        writeFile(name, core::buildProjectFile(blocks, false, rows, [&](int r) {
                      row.fill(r);
                      return row.data();
                  }));
    }
    static bool open(const QString &file, bool compare = false) {
        project::OpenRequest request{file};
        request.compare = compare;
        return project::document().open(request);
    }
    QByteArray save(const QString &name) {
        core::ErrorScope es(QString{});
        EXPECT_EQ(project::document().saveProject(path(name), false, es), platform::SaveResult::Saved);
        return readFile(name);
    }
    static ViewSpan view() { return project::document().viewRows(); }
    static std::pair<int, int> shown() { return {view().StartRow, view().StopRow}; }
};

TEST_F(ViewRows, ASavedViewOpensAgainAsItWasMoved) {
    using Move = std::function<void(project::ProjectDocument &)>;
    const struct {
        const char *name;
        QString start, stop; // stored in the file opened first
        Move move;
        std::pair<int, int> opened, reopened;
    } cases[] = {
        {"a stored zoom", "10", "60", {}, {10, 60}, {10, 60}},
        {"no stored view: the whole log", "", "", {}, {1, kRows}, {1, kRows}},
        {"a stored view past the rows", "50", "400", {}, {50, kRows}, {50, kRows}},
        {"moved by a key", "10", "60", [](auto &d) { d.setViewRows(20, 30); }, {10, 60}, {20, 30}},
        {"zoomed with the compared rows",
         "10",
         "60",
         [](auto &d) { d.setViewWindow(5, 40, 7, 42); },
         {10, 60},
         {5, 40}},
        {"the whole log", "10", "60", [](auto &d) { d.viewWholeLog(); }, {10, 60}, {1, kRows}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeViewProject("stored.vpj", kRows, c.start, c.stop);
        ASSERT_TRUE(open(path("stored.vpj")));
        EXPECT_EQ(shown(), c.opened);
        if (c.move) c.move(project::document());
        const QByteArray saved = save("saved.vpj");
        app().logView.rows = {};
        ASSERT_TRUE(open(path("saved.vpj")));
        EXPECT_EQ(shown(), c.reopened);
        EXPECT_EQ(save("again.vpj"), saved) << "the file opened is the file saved";
    }
}

TEST_F(ViewRows, ACompareFitsACopyOfTheViewAndANewLogStartsAnew) {
    writeViewProject("main.vpj", kRows, "10", "60");
    writeViewProject("short.vpj", 30, "", "");
    writeViewProject("long.vpj", 300, "", "");
    writeFile("nothing.vpj", "no project in here\r\n");
    const struct {
        const char *name;
        std::function<void()> operation;
        ViewSpan after;
    } cases[] = {
        // The compared rows start where the view does, and a longer log stretches the view.
        {"a shorter log compared", [this] { open(path("short.vpj"), true); }, {10, 60, 10, 60}},
        {"a longer log compared", [this] { open(path("long.vpj"), true); }, {10, 300, 10, 300}},
        {"a longer log's compare ended",
         [this] {
             open(path("long.vpj"), true);
             project::document().setCompareMode(false);
         },
         {10, kRows, 10, 300}},
        {"a file with no project compared", [this] { open(path("nothing.vpj"), true); }, {10, 60, 0, 0}},
        {"a compare cancelled at its question",
         [this] {
             fakes->messages->answers = {platform::Answer::Cancel};
             open(path("long.vpj"), true);
         },
         {10, 60, 0, 0}},
        {"a new log", [] { project::document().startNewLog(QStringLiteral("KVLog-new.vpj")); }, {1, 2, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        project::document().setCompareMode(false);
        app().logView.rows = {};
        ASSERT_TRUE(open(path("main.vpj")));
        c.operation();
        EXPECT_EQ(view(), c.after);
    }
}

} // namespace
