#pragma once
// A log window with its project state in a fresh application context, and small
// project files written into the test's folder.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "support/AppFixture.h"
#include "support/ProjectSetup.h"

namespace logwin {
class KV_Log;
}

namespace testing_support {

using Dataset = std::array<uint8_t, 1024>;

// Byte i is i % 251 except byte 23 (255: no fuel cut) and byte 255, which holds the
// dataset ID.
Dataset sampleDataset(int datasetId);
// "[log_dataset]", one line per value (or `lines` lines of the dataset), "[end log_dataset]".
QString datasetBlock(const Dataset &bytes, int lines = 1024);
// A readable project with the given dataset block (may be empty), a readable-settings
// block and `rows` rows of data (every value of row r is r).
QByteArray projectFileBytes(const QString &dataset, int rows = 2);

class ProjectFixture : public AppFixture {
protected:
    ProjectFixture();

    logwin::KV_Log &log();
    // A file of the test's folder.
    QString path(const QString &name) const;
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;
    // A readable project with the given dataset block and `rows` rows of data.
    void writeProject(const QString &name, const QString &dataset, int rows = 2) const;
    // A fixture file kept beside the tests.
    static QByteArray fixture(const QString &name);
};

} // namespace testing_support
