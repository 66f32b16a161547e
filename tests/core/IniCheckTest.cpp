// The preference file's check: what makes a file damaged, and what a run uses instead.
#include <gtest/gtest.h>

#include "core/IniCheck.h"
#include "core/IniText.h"

namespace {

// An engine configuration row of 26 fields, each ended by TAB.
QByteArray engineRow(const char *name) {
    QByteArray row = "Engine_Config=";
    for (int f = 1; f <= 26; ++f)
        row += (f == 9 ? QByteArray(name) : QByteArray::number(f)) + "\t";
    return row;
}

const QByteArray kPreset = "D3002640<RX30 stand-alone, 2 KB>$!\xA3";

QByteArray soundFile() {
    return "comport1=3\r\nLanguage=ENG\r\npreset_list=" + kPreset + "\r\n" + engineRow("EX:A") + "\r\n" +
           engineRow("EX:B") + "\r\n";
}

TEST(IniCheck, NamesWhatMakesAFileDamaged) {
    const QByteArray sound = soundFile();
    const std::pair<QByteArray, const char *> cases[] = {
        {sound, nullptr},
        {sound.left(sound.size() - 2), nullptr}, // no line end after the last row
        {QByteArray(sound).replace("\r\n", "\n"), nullptr},
        // A user's few keys, also mistyped ones, and no lists at all.
        {"ComSpeed=1\r\n", nullptr},
        {"ComSpeed = 1\r\n", nullptr},
        {"comport1=abc\r\n", nullptr},
        {"Language=ENG\r\npreset_list=\r\npreset_list=no name\r\nEngine_Config=\r\n", nullptr},
        {"", "it is empty"},
        {" \r\n\t\r\n", "it is empty"},
        {sound + QByteArray(40, '\0'), "it holds bytes that are not text"},
        {"comport1=3\x1A\r\n", "it holds bytes that are not text"},
        {sound.left(sound.indexOf("EX:B") + 2), "a row of its presets or engine configurations is cut short"},
        {"comport1=3\r\npreset_list=D3002640<RX30 stand",
         "a row of its presets or engine configurations is cut short"},
        {"comport1=3\r\npreset_list=D3002640<RX30>$",
         "a row of its presets or engine configurations is cut short"},
        {"Lorem ipsum dolor\r\nsit=amet, consectetur\r\n[adipiscing] elit\r\n",
         "it holds none of the program's preferences"},
        {"start_dir=" + QByteArray(core::kIniLineLimit - 10, 'x') + "\r\n" + sound, nullptr},
        {"start_dir=" + QByteArray(core::kIniLineLimit - 9, 'x') + "\r\n" + sound,
         "a line of it is longer than 1000000 characters"},
        {sound + "start_dir=" + QByteArray(core::kIniLineLimit, 'x'),
         "a line of it is longer than 1000000 characters"},
        // Folders in UTF-8, in an earlier version's Latin-1, and in both on one line.
        {sound + "Default_Logdir=/home/\xC3\xA5sa/K\xC3\xB6rningar\r\n", nullptr},
        {sound + "Default_Logdir=/home/\xE5sa/K\xF6rningar\r\n", nullptr},
        {sound + "Default_Logdir=/home/anna/L\xC3\xB6gs/M\xFCller\r\n",
         "its line Default_Logdir is neither UTF-8 nor Latin-1 text"},
        {sound + "\xC3\xB6 \xFC\r\n", "a line of it is neither UTF-8 nor Latin-1 text"},
        // Latin-1 presets whose pound follows a letter of the upper half stay sound.
        {sound + "preset_list=D3002640<Einspritzd\xFCse>$!gro\xDF\xA3\r\n", nullptr},
    };
    for (const auto &[bytes, fault] : cases) {
        const std::optional<QString> got = core::iniFileFault(bytes);
        EXPECT_EQ(got.value_or("<sound>").toStdString(), fault ? fault : "<sound>") << bytes.toStdString();
    }
}

// A file that reads as the installed one's beginning and ends before the engine list is cut;
// a user's file of a few keys is not.
TEST(IniCheck, NamesAFileCutBeforeItsLists) {
    const QByteArray installed = "comport1=1\r\nComSpeed=0\r\nLanguage=ENG\r\npreset_list=" + kPreset +
                                 "\r\n" + engineRow("EX:A") + "\r\n";
    const std::pair<QByteArray, bool> cases[] = {
        {installed, false},
        {installed.left(installed.indexOf("preset_list")), true},
        {installed.left(installed.indexOf("Engine_Config")), true},
        {"comport1=4\r\nLanguage=SWE\r\ncomspeed=1\r\nAutoguide=1\r\n", true},
        {"comport1=4\r\nLanguage=SWE\r\ncomspeed=1\r\nEngine_Config=\r\n", true},
        {"ComSpeed=1\r\n", false},
        {"comport1=4\r\nLanguage=SWE\r\n", false},
        // Cut inside a line of the beginning, in a value or in a key.
        {installed.left(installed.indexOf("ComSpeed=0") + 9), true},
        {installed.left(installed.indexOf("ComSpeed=0") + 10), true},
        {installed.left(installed.indexOf("ComSpeed") + 4), true},
        {"comport1=4\r\nLanguage=SW", false}, // a user's keys, not the installed order
    };
    for (const auto &[bytes, isCut] : cases)
        EXPECT_EQ(core::iniCutBeforeLists(bytes, installed).has_value(), isCut) << bytes.toStdString();
    EXPECT_EQ(core::iniCutBeforeLists(cases[1].first, installed).value_or("").toStdString(),
              "it ends before its list of engine configurations");
    EXPECT_FALSE(core::iniCutBeforeLists("x=1\r\n", "")) << "nothing to compare with";
}

// What reads whole is the user's; the rest comes from the installed file.
TEST(IniCheck, TheStandInKeepsWhatReadsWholeAndTakesTheInstalledRest) {
    const QByteArray installed = "comport1=1\r\nLanguage=ENG\r\nAutoguide=0\r\npreset_list=" + kPreset +
                                 "\r\n" + engineRow("EX:A") + "\r\n" + engineRow("EX:B") + "\r\n" +
                                 engineRow("EX:C") + "\r\n";
    const auto keyLines = [](const QByteArray &bytes, const QString &key) {
        QStringList out;
        for (const QString &line : core::splitIniLines(bytes))
            if (line.section('=', 0, 0).toLower() == key) out << line;
        return out;
    };
    // Cut in its engine list, and zeroed behind.
    const QByteArray cut = "comport1=7\r\nLanguage=SWE\r\npreset_list=" + kPreset + "\r\n" +
                           engineRow("EX:A") + "\r\n" + engineRow("EX:B").left(40) + QByteArray(30, '\0');
    const QByteArray standIn = core::iniStandIn(cut, installed);
    EXPECT_EQ(keyLines(standIn, "comport1"), QStringList{"comport1=7"});
    EXPECT_EQ(keyLines(standIn, "language"), QStringList{"Language=SWE"});
    EXPECT_EQ(keyLines(standIn, "autoguide"), QStringList{"Autoguide=0"});
    EXPECT_EQ(keyLines(standIn, "preset_list"), keyLines(cut, "preset_list")) << "the user's whole list";
    EXPECT_EQ(keyLines(standIn, "engine_config"), keyLines(installed, "engine_config"))
        << "not a shorter one";
    EXPECT_FALSE(core::iniFileFault(standIn)) << "the stand-in is sound";

    EXPECT_EQ(core::iniText(core::iniStandIn({}, installed)), core::iniText(installed)) << "in UTF-8";

    const QByteArray longLine = "comport1=7\r\nstart_dir=" + QByteArray(core::kIniLineLimit, 'x') + "\r\n";
    const QByteArray withoutIt = core::iniStandIn(longLine, installed);
    EXPECT_EQ(keyLines(withoutIt, "comport1"), QStringList{"comport1=7"});
    EXPECT_TRUE(keyLines(withoutIt, "start_dir").isEmpty()) << "the long line is left out";
    EXPECT_FALSE(core::iniFileFault(withoutIt));

    const QByteArray mixed = "comport1=7\r\nDefault_Logdir=/home/L\xC3\xB6gs/M\xFCller\r\n";
    const QByteArray withoutMixed = core::iniStandIn(mixed, installed);
    EXPECT_EQ(keyLines(withoutMixed, "comport1"), QStringList{"comport1=7"});
    EXPECT_TRUE(keyLines(withoutMixed, "default_logdir").isEmpty()) << "no folder of another name";
    EXPECT_FALSE(core::iniFileFault(withoutMixed));
}

} // namespace
