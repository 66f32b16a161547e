// An opened project on the log chart: drawn on "opened" while the log window exists, and
// at the window's load when the open found it not loaded.
#include <gtest/gtest.h>

#include "ProjectFixture.h"
#include "core/ProjectFileFormat.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogChartPanel.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"

using namespace testing_support;

namespace {

class OpenedProject : public ProjectFixture {
protected:
    // Channel 0 ticked, logged and in the layout: the chart draws "Engine [RPM]" over `rows`
    // rows, every value of row r being r.
    void writeTickedProject(const QString &name, int rows) const {
        QString settings = "[log_settings]\r\n";
        for (int r = 0; r <= 13; ++r)
            settings += QString("Log_Settings=\t%1\t\t\t\r\n").arg(r);
        const core::ProjectBlocks blocks{
            "[log_row_def]\r\nLog_Row_Def=\t0\tRPM\tEngine\tRPM\t1\t0\t1\t1\t\r\n[end log_row_def]\r\n",
            "[log_sens_def]\r\nLog_Sens_Def=\t0\tRPM\t\r\n[end log_sens_def]\r\n",
            "[readable_settings]\r\nBox: RX30\r\n[end readable_settings]\r\n",
            settings + "[end log_settings]\r\n", QString()};
        std::array<int32_t, core::kFileRowChannels> row{};
        writeFile(name, core::buildProjectFile(blocks, false, rows, [&](int r) {
                      row.fill(r);
                      return row.data();
                  }));
    }
};

TEST_F(OpenedProject, TheChartDrawsItOnOpenedOrAtTheLogWindowsLoad) {
    writeTickedProject("ticked.vpj", 40);
    for (const bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "log window loaded" : "log window not loaded");
        if (loaded) {
            log();
        } else {
            app().forms.unload<logwin::KV_Log_Setup>();
            app().forms.unload<logwin::KV_Log>();
        }
        ASSERT_TRUE(project::document().open({path("ticked.vpj")}));
        EXPECT_EQ(app().forms.loaded<logwin::KV_Log>(), loaded) << "the open loads no log window";
        const ui::Chart &chart = log().chart().MSChart1;
        ASSERT_EQ(chart.columnCount(), 1);
        EXPECT_EQ(chart.columnLabel(1), "Engine [RPM]");
        EXPECT_GT(chart.rowCount(), 1);
    }
}

} // namespace
