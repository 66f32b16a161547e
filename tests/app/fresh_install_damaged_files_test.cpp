// A fresh installation whose preference file or default project file was damagedBytes (a crash
// while it was written, a bad copy, a hand edit): the start-up names the file once with
// what it does instead, shows nothing the damage would otherwise cause, and leaves the
// file as it found it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/CoreState.h"
#include "core/IniStore.h"
#include "image/Image.h"
#include "settings/KV_settings.h"
#include "support/FreshInstall.h"

namespace {

const QString kIniFile = QStringLiteral("RX30.ini");
const QString kDefaultProjectFile = QStringLiteral("RX30_Default_Project_Settings.vpj");

enum class Damage {
    Empty,
    Garbage,
    CutInASection,
    NulBytes,
    CutBeforeTheLists,
    CutInAValue,
    LongLine,
    MixedEncodings,
    NoDataset,
    DatasetNoByte
};

struct DamagedFile {
    const char *what;
    QString file;
    Damage damage;
};

// Lines of letters, digits and signs that mean nothing to the program.
QByteArray garbageTextBytes() {
    QByteArray out;
    uint32_t x = 12345;
    for (int i = 0; i < 3000; ++i) {
        x = x * 1103515245u + 12345u;
        const char c = char(' ' + (x >> 16) % 95);
        out += (i % 70 == 69) ? QByteArray("\r\n") : QByteArray(1, c);
    }
    return out;
}

class FreshInstallDamagedFile : public testing_support::FreshInstallFixture,
                                public ::testing::WithParamInterface<DamagedFile> {
protected:
    static QByteArray shippedFileBytes(const QString &name) {
        QFile f(QDir(distFolder()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QByteArray damagedBytes(const DamagedFile &c) {
        const QByteArray whole = shippedFileBytes(c.file);
        switch (c.damage) {
        case Damage::Empty:
            return {};
        case Damage::Garbage:
            return garbageTextBytes();
        case Damage::CutInASection: {
            // Halfway through a line of the engine configurations, or of the sensor definitions.
            const QByteArray inside =
                c.file == kIniFile ? QByteArray("Engine_Config=") : QByteArray("[log_sens_def]");
            const qsizetype from = whole.indexOf(inside, c.file == kIniFile ? whole.indexOf(inside) + 1 : 0);
            return whole.left(from + 300);
        }
        case Damage::NulBytes: {
            // What a crash during a write leaves: the end of the file zeroed.
            return whole.left(whole.size() / 2) + QByteArray(whole.size() - whole.size() / 2, '\0');
        }
        case Damage::CutBeforeTheLists:
            // At the line end in front of the presets: every section the file has is whole.
            return whole.left(whole.indexOf("preset_list="));
        case Damage::CutInAValue:
            // Inside a value of the lines in front of the lists.
            return whole.left(whole.indexOf("Default_Interface=") + 24);
        case Damage::LongLine:
            return "start_dir=" + QByteArray(2'000'000, 'x') + "\r\n" + whole;
        case Damage::MixedEncodings:
            // A hand edit in another editor: one letter in UTF-8, one in Latin-1.
            return whole + "Default_Logdir=/home/anna/L\xC3\xB6gs/M\xFCller\r\n";
        case Damage::NoDataset: {
            const qsizetype from = whole.indexOf("[log_dataset]");
            return whole.left(from) + whole.mid(whole.indexOf("[end log_dataset]") + 19);
        }
        case Damage::DatasetNoByte: {
            const qsizetype from = whole.indexOf("\n", whole.indexOf("[log_dataset]")) + 1;
            return whole.left(from) + "256" + whole.mid(whole.indexOf("\r", from));
        }
        }
        return {};
    }

    QByteArray programFileBytes(const QString &name) {
        QFile f(programFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_P(FreshInstallDamagedFile, IsNamedOnceWithWhatHappensInsteadAndKept) {
    const DamagedFile &c = GetParam();
    const QByteArray bytes = damagedBytes(c);
    {
        QFile f(programFile(c.file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    startProgram();
    QStringList messages = newMessages();
    // The question a start with the box on the port asks anyway.
    messages.removeAll("Do you want to go ONLINE?");
    ASSERT_EQ(messages.size(), 1) << messages.join(" | ").toStdString();
    EXPECT_TRUE(messages[0].startsWith(c.file + " is damaged: ")) << messages[0].toStdString();
    const QString instead = c.file == kIniFile ? "the installed preferences" : "its built-in settings";
    EXPECT_TRUE(messages[0].contains(instead)) << messages[0].toStdString();
    if (c.damage == Damage::MixedEncodings) {
        EXPECT_TRUE(messages[0].contains("its line Default_Logdir is neither UTF-8 nor Latin-1 text"))
            << "the folder it held is not left without a word";
    }
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join(" | ").toStdString();

    // The program runs as a fresh installation does.
    EXPECT_EQ(app().core.Dataset_ID, 211);
    EXPECT_EQ(ui::form<settings::KV_settings>().engine().Engine_setup_combo.listCount(),
              int(shippedFileBytes(kIniFile).count("Engine_Config=")));

    // A preference stored during the run reads back, and the file stays as it was found.
    core::Write_ini_value("ComSpeed", "1");
    QString speed;
    core::Read_ini_value("ComSpeed", speed);
    EXPECT_EQ(speed, "1");
    EXPECT_TRUE(programFileBytes(c.file) == bytes) << "the damagedBytes file is kept as it was";
    EXPECT_FALSE(QFile::exists(programFile(c.file + "_repairing_copy.vpj")));
    EXPECT_TRUE(newMessages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, FreshInstallDamagedFile,
    ::testing::Values(DamagedFile{"IniEmpty", kIniFile, Damage::Empty},
                      DamagedFile{"IniGarbage", kIniFile, Damage::Garbage},
                      DamagedFile{"IniCutInTheEngineList", kIniFile, Damage::CutInASection},
                      DamagedFile{"IniNulBytes", kIniFile, Damage::NulBytes},
                      DamagedFile{"IniCutBeforeItsLists", kIniFile, Damage::CutBeforeTheLists},
                      DamagedFile{"IniCutInAValue", kIniFile, Damage::CutInAValue},
                      DamagedFile{"IniLongLine", kIniFile, Damage::LongLine},
                      DamagedFile{"IniMixedEncodings", kIniFile, Damage::MixedEncodings},
                      DamagedFile{"ProjectEmpty", kDefaultProjectFile, Damage::Empty},
                      DamagedFile{"ProjectGarbage", kDefaultProjectFile, Damage::Garbage},
                      DamagedFile{"ProjectCutInTheSensors", kDefaultProjectFile, Damage::CutInASection},
                      DamagedFile{"ProjectNulBytes", kDefaultProjectFile, Damage::NulBytes},
                      DamagedFile{"ProjectWithoutDataset", kDefaultProjectFile, Damage::NoDataset},
                      DamagedFile{"ProjectDatasetValueNoByte", kDefaultProjectFile, Damage::DatasetNoByte}),
    [](const ::testing::TestParamInfo<DamagedFile> &i) { return std::string(i.param.what); });

} // namespace
