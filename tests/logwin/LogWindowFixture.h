#pragma once
// The log window in a fresh application context: a fixed clock, the title prefix, a
// debug log, and small project files written into the test's folder.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <array>

#include "core/ProjectFileFormat.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Setting_Summary.h"
#include "support/AppFixture.h"
#include "support/ProjectSetup.h"
#include "ui/Env.h"

namespace testing_support {

class LogWindowFixture : public AppFixture {
protected:
    static inline const QString kPrefix = kTitlePrefix;

    LogWindowFixture() { prepareProjectTest(app(), *fakes, programFile("Debug_file.log")); }

    logwin::KV_Log &log() { return ui::form<logwin::KV_Log>(); }
    QString path(const QString &name) const { return tmp.filePath(name); }
    bool exists(const QString &name) const { return QFile::exists(path(name)); }

    // The name a new project gets at the fixed clock's time.
    static QString newProjectName() {
        QString date = QLocale::system().toString(QDate(2024, 5, 1), QLocale::ShortFormat);
        return "KVLog-_" + date.replace('/', '-') + "_12.34.56.vpj";
    }

    // A readable project of `rows` rows (every value of row r is r), with a readable-settings
    // block and, for a dataset ID, the stored settings (byte i is i % 251).
    static QByteArray projectBytes(int rows = 2, int datasetId = 0) {
        QString dataset;
        if (datasetId) {
            dataset = "[log_dataset]\r\n";
            // Byte 23 255: no fuel cut, so the refresh warns of nothing.
            for (int i = 0; i < 1024; ++i)
                dataset += QString::number(i == 255 ? datasetId : i == 23 ? 255 : i % 251) + "\r\n";
            dataset += "[end log_dataset]\r\n";
        }
        const core::ProjectBlocks blocks{
            "[log_row_def]\r\nLog_Row_Def=\t0\tRPM\t\r\n[end log_row_def]\r\n",
            "[log_sens_def]\r\nLog_Sens_Def=\t0\tRPM\t\r\n[end log_sens_def]\r\n",
            "[readable_settings]\r\nBox: RX30\r\n[end readable_settings]\r\n",
            "[log_settings]\r\nLog_Settings=\t1\tLog_Date\t2024-05-01\t\r\n[end log_settings]\r\n", dataset};
        std::array<int32_t, core::kFileRowChannels> row{};
        return core::buildProjectFile(blocks, false, rows, [&](int r) {
            row.fill(r);
            return row.data();
        });
    }
    static void write(const QString &file, const QByteArray &bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace testing_support
