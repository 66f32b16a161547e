#pragma once
// The log window in a fresh application context: a fixed clock, the title prefix, a
// debug log, and small project files written into the test's folder.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include "ProjectFixture.h"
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
    // Channel `c` as a logged signal of the layout, named `name` and measured in `unit`: its
    // box and its chart series read "name [unit]".
    void defineSignal(int c, const QString &name, const QString &unit) {
        auto &a = app().log.Log_Row_Def[size_t(c)];
        a[1] = a[3] = unit;
        a[2] = name;
        a[6] = a[7] = a[10] = QStringLiteral("1"); // logged, in the layout, its name editable
    }
    QString path(const QString &name) const { return tmp.filePath(name); }
    bool exists(const QString &name) const { return QFile::exists(path(name)); }

    // The name a new project gets at the fixed clock's time.
    static QString newProjectName() {
        QString date = QLocale::system().toString(QDate(2024, 5, 1), QLocale::ShortFormat);
        return "KVLog-_" + date.replace('/', '-') + "_12.34.56.vpj";
    }

    // A readable project of `rows` rows (every value of row r is r), with a readable-settings
    // block and, for a dataset ID, the stored settings of `sampleDataset`.
    static QByteArray projectBytes(int rows = 2, int datasetId = 0) {
        return projectFileBytes(datasetId ? datasetBlock(sampleDataset(datasetId)) : QString(), rows);
    }
    static void write(const QString &file, const QByteArray &bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace testing_support
