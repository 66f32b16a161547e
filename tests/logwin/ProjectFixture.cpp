/*
 * Builds small project files in memory and moves them to and from the test's folder. A dataset
 * becomes a text block, which joins the fixed blocks and the numbered rows in one byte array that
 * writeProject stores. The constructor prepares the application before a test asks for the log
 * window. Reading gives empty bytes when a file cannot be opened, so a missing file looks like an
 * empty one.
 */
#include "ProjectFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/ProjectFileFormat.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Setting_Summary.h"
#include "support/KeepableImage.h"
#include "support/ProjectSetup.h"

namespace testing_support {

Dataset sampleDataset(int datasetId) {
    Dataset d{};
    for (int i = 0; i < 1024; ++i)
        d[size_t(i)] = uint8_t(i % 251);
    d[23] = 255; // no fuel cut: a level below atmospheric warns at every load
    testing_support::keepableImage(d);
    // Written last, so no earlier step can replace the ID. Only its low eight bits are kept: 257
    // would be stored as 1.
    d[255] = uint8_t(datasetId);
    return d;
}

QString datasetBlock(const Dataset &bytes, int lines) {
    QString text = "[log_dataset]\r\n";
    for (int i = 0; i < lines; ++i)
        text += QString::number(bytes[size_t(i % 1024)]) + "\r\n";
    return text + "[end log_dataset]\r\n";
}

// Log settings rows 0..13: the log date in row 1, the default log file name in row 13.
static QString logSettingsBlock() {
    QString text = "[log_settings]\r\n";
    for (int r = 0; r <= 13; ++r)
        text += r == 1    ? "Log_Settings=\t1\tLog_Date\t2024-05-01\t\r\n"
                : r == 13 ? "Log_Settings=\t13\tLog_File\t1\tKVLog-\t\r\n"
                          : QString("Log_Settings=\t%1\t\t\t\r\n").arg(r);
    return text + "[end log_settings]\r\n";
}

QByteArray projectFileBytes(const QString &dataset, int rows) {
    const core::ProjectBlocks blocks{"[log_row_def]\r\nLog_Row_Def=\t0\tRPM\t\r\n[end log_row_def]\r\n",
                                     "[log_sens_def]\r\nLog_Sens_Def=\t0\tRPM\t\r\n[end log_sens_def]\r\n",
                                     "[readable_settings]\r\nBox: RX30\r\n[end readable_settings]\r\n",
                                     logSettingsBlock(), dataset};
    std::array<int32_t, core::kFileRowChannels> row{};
    // One buffer serves each row: it is refilled on every call, so the returned pointer holds a
    // row's values only until the next row is asked for.
    return core::buildProjectFile(blocks, false, rows, [&](int r) {
        row.fill(r);
        return row.data();
    });
}

ProjectFixture::ProjectFixture() {
    prepareProjectTest(app(), *fakes, programFile("Debug_file.log"));
}

logwin::KV_Log &ProjectFixture::log() {
    return ui::form<logwin::KV_Log>();
}

QString ProjectFixture::path(const QString &name) const {
    return tmp.filePath(name);
}

void ProjectFixture::writeFile(const QString &name, const QByteArray &bytes) const {
    QFile f(path(name));
    // A failed open ends only this function: the test is marked failed but its body runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray ProjectFixture::readFile(const QString &name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ProjectFixture::writeProject(const QString &name, const QString &dataset, int rows) const {
    writeFile(name, projectFileBytes(dataset, rows));
}

QByteArray ProjectFixture::fixture(const QString &name) {
    QFile f(QStringLiteral(ORVEX_TEST_DIR "/fixtures/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testing_support
