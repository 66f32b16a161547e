/*
 * Exercises reading and writing single keys of the INI file, and the load that fills the core
 * state from it. Tests put raw bytes into the program folder, call the free functions, and compare
 * the variables, the file's bytes and the messages recorded by the fake. Messages add up within a
 * test, so a count covers everything since the last clear. The second fixture builds on the first
 * and opens a debug log for the load's own errors.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "core/CoreState.h"
#include "core/IniStore.h"
#include "support/AppFixture.h"

using namespace core;

namespace {

const QString kFailedRead = "Orvex could not open the RX30.ini file. The installation folder is corrupted.";

class IniStore : public testing_support::AppFixture {
protected:
    void writeIni(const QByteArray &text) { writeProgramFile("RX30.ini", text); }
    QByteArray ini() const { return readProgramFile("RX30.ini"); }
    bool tempLeft() const { return QFile::exists(programFile("RX30_Ini.new")); }
    // Counts by exact text, so a different message does not pass for a failed read.
    int failedReads() const {
        int count = 0;
        for (const auto &m : fakes->messages->shown)
            count += m.text == kFailedRead ? 1 : 0;
        return count;
    }
};

const QByteArray kSample = "[Section]\r\n"
                           "COMPORT1=3\r\n"
                           "a=b=c\r\n"
                           "dup=first\r\n"
                           "; a comment\r\n"
                           "Dup=second\r\n"
                           "comport2 = 3\r\n"
                           "Engine_Config]x\r\n"
                           "Autoguide=\r\n"
                           "num=12\r\n"
                           "big=99999\r\n"
                           "half=2.5\r\n"
                           "neg=-4\r\n"
                           "text=hello world \r\n";

TEST_F(IniStore, ReadsTheNthOccurrenceOfAKeyWithoutRegardToCase) {
    writeIni(kSample);
    // The key ends at the first equals sign, so "a=b=c" gives "b=c". Blanks belong to whichever
    // side they stand on: "comport2 = 3" is found only as "comport2 " and gives " 3". Occurrences
    // are counted across spellings, which makes "Dup=second" the second "dup".
    const std::tuple<const char *, int, const char *> cases[] = {
        {"comport1", 1, "3"},   {"a", 1, "b=c"},
        {"dup", 1, "first"},    {"DUP", 2, "second"},
        {"dup", 3, ""},         {"comport2", 1, ""},
        {"comport2 ", 1, " 3"}, {"engine_config", 1, "x"},
        {"missing", 1, ""},     {"text", 1, "hello world "},
        {"autoguide", 1, ""},   {"comport1", 2, ""},
    };
    for (const auto &[key, n, expected] : cases) {
        // A missing key or occurrence must empty the variable, and this start value shows whether
        // it was overwritten.
        QString value = "unchanged";
        Read_ini_value(key, value, n);
        EXPECT_EQ(value, QString(expected)) << key << " " << n;
    }
    EXPECT_EQ(failedReads(), 0);
}

TEST_F(IniStore, NumericReadsNeedAWholeNumberThatFits) {
    writeIni(kSample);
    struct Case {
        const char *key;
        int16_t small;
        int whole;
        double real;
        bool fails;
    };
    // A missing key gives 0 without a message, while a key that is present but empty or not a
    // number leaves the 7 and reports a failed read. For "half=2.5" both integer types get 2 and
    // only the double keeps the fraction.
    const Case cases[] = {
        {"num", 12, 12, 12, false}, {"missing", 0, 0, 0, false},  {"neg", -4, -4, -4, false},
        {"half", 2, 2, 2.5, false}, {"Autoguide", 7, 7, 7, true}, {"text", 7, 7, 7, true},
        {"a", 7, 7, 7, true},
    };
    for (const auto &c : cases) {
        // Cleared for each row, so that a failing key counts exactly 3, one for each of the three
        // variable types.
        fakes->messages->shown.clear();
        int16_t small = 7;
        int whole = 7;
        double real = 7;
        Read_ini_value(c.key, small);
        Read_ini_value(c.key, whole);
        Read_ini_value(c.key, real);
        EXPECT_EQ(small, c.small) << c.key;
        EXPECT_EQ(whole, c.whole) << c.key;
        EXPECT_DOUBLE_EQ(real, c.real) << c.key;
        EXPECT_EQ(failedReads(), c.fails ? 3 : 0) << c.key;
    }
    // 99999 does not fit a 16-bit variable but fits a wider one.
    fakes->messages->shown.clear();
    // An int16_t ends at 32767, so this read keeps the 7 and shows the one message; the int read
    // adds none.
    int16_t small = 7;
    int whole = 7;
    Read_ini_value("big", small);
    Read_ini_value("big", whole);
    EXPECT_EQ(small, 7);
    EXPECT_EQ(whole, 99999);
    EXPECT_EQ(failedReads(), 1);
}

// One missing file is one fault: the reads of a start say so once, not once a key.
TEST_F(IniStore, MissingFileShowsTheMessageOnceUntilTheFileIsReadAgain) {
    // With no file the variables keep their values, unlike a key missing from an existing file,
    // which clears them.
    QString text = "kept";
    int number = 5;
    Read_ini_value("comport1", text);
    Read_ini_value("ComSpeed", number);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 5);
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].text, kFailedRead);
    EXPECT_EQ(fakes->messages->shown[0].buttons, platform::Buttons::Ok);

    // A good read arms the message again; without it the removal below would pass silently and the
    // count would stay at 1.
    writeProgramFile("RX30.ini", "comport1=3\r\n");
    Read_ini_value("comport1", text);
    EXPECT_EQ(text, "3");
    QFile::remove(programFile("RX30.ini"));
    Read_ini_value("comport1", text);
    EXPECT_EQ(failedReads(), 2) << "lost again after a good read";
    // A value that is no number is a fault of its own, each time.
    writeProgramFile("RX30.ini", "ComSpeed=fast\r\n");
    // Two messages stand from above and each of these reads adds one, giving 4, although the file
    // itself opens.
    Read_ini_value("ComSpeed", number);
    Read_ini_value("ComSpeed", number);
    EXPECT_EQ(failedReads(), 4);
}

TEST_F(IniStore, WriteReplacesEveryLineOfTheKeyOrAppendsOne) {
    // A matching line is rewritten in place with the caller's spelling of the key, so "DUP=3"
    // turns into "Dup=9" and the line between the two stays where it was. Only a key without a
    // match is appended, after a line end has been added to an unfinished last line.
    const std::tuple<QByteArray, const char *, const char *, QByteArray> cases[] = {
        {"COMPORT1=3\r\nx=1\r\n", "comport1", "4", "comport1=4\r\nx=1\r\n"},
        {"dup=1\r\nother=2\r\nDUP=3\r\n", "Dup", "9", "Dup=9\r\nother=2\r\nDup=9\r\n"},
        {"x=1\r\n", "new", "v", "x=1\r\nnew=v\r\n"},
        {"x=1", "new", "v", "x=1\r\nnew=v\r\n"},                              // last line without its end
        {"Engine_Config]x\r\n", "Engine_Config", "y", "Engine_Config=y\r\n"}, // a read takes "]" lines too
        {"[s]\r\n\r\n; note\r\nk=1\r\n", "k", "2", "[s]\r\n\r\n; note\r\nk=2\r\n"},
        {"a\nk=1\n", "k", "2", "a\r\nk=2\r\n"}, // plain LF lines come back with CR LF
        {"k=1\r\n", "k", "a=b", "k=a=b\r\n"},
        {"k =1\r\n", "k", "2", "k =1\r\nk=2\r\n"}, // "k " is another key
        {"", "k", "", "k=\r\n"},
    };
    for (const auto &[before, key, value, after] : cases) {
        writeIni(before);
        Write_ini_value(key, value);
        EXPECT_EQ(ini(), after) << before.toStdString();
        EXPECT_FALSE(tempLeft());
    }
}

TEST_F(IniStore, AWriteIsSeenByTheNextRead) {
    // Both lines are rewritten, so occurrence 2 reads "3" as well. A read answering from content
    // held before the write would give 1 and 2.
    writeIni("dup=1\r\ndup=2\r\n");
    Write_ini_value("dup", "3");
    QString first, second;
    Read_ini_value("dup", first, 1);
    Read_ini_value("dup", second, 2);
    EXPECT_EQ(first, "3");
    EXPECT_EQ(second, "3");
}

TEST_F(IniStore, WriteWithoutAFileCreatesIt) {
    // A write to a missing file is no fault: it shows no message, where a read would.
    Write_ini_value("start_dir", "/opt/x");
    EXPECT_EQ(ini(), "start_dir=/opt/x\r\n");
    EXPECT_FALSE(tempLeft());
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(IniStore, WriteNeverDamagesTheFile) {
    // An INI that exists but cannot be read (here a link to a folder, unreadable even
    // for root) is left alone rather than replaced by a file of one line.
    ASSERT_TRUE(QDir().mkpath(programFile("folder")));
    ASSERT_TRUE(QFile::link(programFile("folder"), programFile("RX30.ini")));
    Write_ini_value("k", "v");
    // Still being a link proves that nothing was renamed over it.
    EXPECT_TRUE(QFileInfo(programFile("RX30.ini")).isSymLink());
    EXPECT_FALSE(tempLeft());
    // Removes the link and not the folder behind it, which frees the name for the ordinary file
    // written next.
    QFile::remove(programFile("RX30.ini"));

    // When the new file cannot be written, the old one keeps its content.
    writeIni("k=1\r\nother=2\r\n");
    // A folder under the temporary copy's name keeps that file from being opened, so the write
    // fails before the INI changes.
    ASSERT_TRUE(QDir().mkpath(programFile("RX30_Ini.new")));
    Write_ini_value("k", "2");
    EXPECT_EQ(ini(), "k=1\r\nother=2\r\n");
    // The blocking folder has to go before a stale file can take its name.
    QDir(programFile("RX30_Ini.new")).removeRecursively();

    // A copy left over from an earlier run is replaced and gone afterwards.
    writeProgramFile("RX30_Ini.new", "stale=1\r\n");
    // The INI still holds k=1, since the write of 2 failed. The result contains no "stale=1", so
    // the leftover copy is overwritten and not extended.
    Write_ini_value("k", "3");
    EXPECT_EQ(ini(), "k=3\r\nother=2\r\n");
    EXPECT_FALSE(tempLeft());
}

// A folder name in any script comes back as it went in; a file an earlier version wrote
// in Latin-1 reads as it did, and the next write stores it all in UTF-8.
TEST_F(IniStore, FolderNamesRoundTripAndEarlierLatin1FilesStillRead) {
    const QString swedish = QString::fromUtf8("/home/\u00e5sa/K\u00f6rningar");
    for (const QString &folder :
         {QString::fromUtf8("/home/\u043f\u0438\u043b\u043e\u0442/\u041b\u043e\u0433\u0438"), swedish}) {
        // The first pass creates the file; the second replaces the same key's line, so one folder
        // is stored at a time.
        Write_ini_value("Default_Logdir", folder);
        QString back;
        Read_ini_value("Default_Logdir", back);
        EXPECT_EQ(back, folder);
        EXPECT_TRUE(ini().contains("Default_Logdir=" + folder.toUtf8() + "\r\n")) << ini().toStdString();
    }

    // Each \x escape is one Latin-1 byte. An escape takes in all hex digits that follow, so the
    // next character must not be one; "s", "r" and the backslash end it here.
    writeIni("Default_Logdir=/home/\xE5sa/K\xF6rningar\r\npreset_list=68000000<Model B>$!\xA3\r\n");
    QString folder, preset;
    Read_ini_value("Default_Logdir", folder);
    Read_ini_value("preset_list", preset);
    EXPECT_EQ(folder, swedish);
    EXPECT_EQ(preset, QString::fromUtf8("68000000<Model B>$!\u00a3"));
    // Writing an unrelated key converts the whole file: the byte E5 becomes C3 A5, and the pound
    // sign A3 becomes C2 A3.
    Write_ini_value("ComSpeed", "1");
    EXPECT_EQ(ini(), ("Default_Logdir=" + swedish +
                      QString::fromUtf8("\r\npreset_list=68000000<Model B>$!\u00a3\r\nComSpeed=1\r\n"))
                         .toUtf8());
    Read_ini_value("Default_Logdir", folder);
    EXPECT_EQ(folder, swedish);

    // An earlier version run since adds its line in Latin-1 to the UTF-8 file.
    writeIni(ini() + "start_dir=/opt/\xE5\r\n");
    // The file now mixes encodings, and both folders come back right only if the encoding is
    // settled for each line. Read wholly as Latin-1, the C3 A5 of the first folder would turn into
    // two characters.
    QString start;
    Read_ini_value("Default_Logdir", folder);
    Read_ini_value("start_dir", start);
    EXPECT_EQ(folder, swedish);
    EXPECT_EQ(start, QString::fromUtf8("/opt/\u00e5"));
    EXPECT_EQ(failedReads(), 0);
}

TEST_F(IniStore, FileNameFollowsTheBrandingButTheTemporaryCopyDoesNot) {
    app().core.Ini_file_name = "Other.ini";
    writeProgramFile("Other.ini", "k=1\r\n");
    Write_ini_value("k", "2");
    EXPECT_EQ(readProgramFile("Other.ini"), "k=2\r\n");
    // Shows that the write did not fall back to the usual name.
    EXPECT_FALSE(QFile::exists(programFile("RX30.ini")));
    QFile::remove(programFile("Other.ini"));
    QString value = "kept";
    Read_ini_value("k", value);
    EXPECT_EQ(value, "kept");
    EXPECT_EQ(failedReads(), 1); // the text names RX30.ini whatever the file is called
}

// Loads run with the log open from the start, because an error inside the load is noted there and
// not shown as a message.
class InitIniFile : public IniStore {
protected:
    void SetUp() override { app().debugLog.open(programFile("Debug_file.log")); }
    // Read-only view for the checks; tests that prepare state go through app().core.
    const CoreState &core() { return app().core; }
    QStringList presetNames() {
        QStringList names;
        // Rows count from 1, as slot 0 stays blank and the list is one longer than the preset
        // count.
        for (int row = 1; row <= core().User_Preset_count; ++row)
            names << core().User_Preset_list.at(row)[0];
        return names;
    }
};

TEST_F(InitIniFile, LoadsPortFolderPresetsAndChoice) {
    writeIni("comport1=3\r\n"
             "card_data_dir=/cards\r\n"
             "preset_list=C9002640<Model A>@40,100,s8,r247$note!InjKey\xA3\r\n"
             "preset_list=68000000<Model B>$!\xA3\r\n"
             "PRESET_LIST=12<Model C>\r\n"
             "User_Preset=7\r\n");
    // A preset row splits at its marks: "C9002640" before "<", the name up to ">", then the parts
    // up to "$", "!" and the pound sign. The name is stored first and the code second. "12<Model
    // C>" has no later marks, so its last three fields are empty.
    Init_ini_file();
    EXPECT_EQ(core().COM_port, 3);
    EXPECT_EQ(core().Card_data_dir, "/cards");
    EXPECT_EQ(core().User_Preset_count, 3);
    ASSERT_EQ(core().User_Preset_list.size(), 4u);
    EXPECT_EQ(core().User_Preset_list[0], (std::array<QString, 5>{}));
    EXPECT_EQ(core().User_Preset_list[1],
              (std::array<QString, 5>{"Model A", "C9002640", "@40,100,s8,r247", "note", "InjKey"}));
    EXPECT_EQ(core().User_Preset_list[3], (std::array<QString, 5>{"Model C", "12", "", "", ""}));
    EXPECT_EQ(core().User_Preset_index, 3); // 7 is beyond the three presets
    // The load also writes to the file it reads, recording the program folder.
    EXPECT_TRUE(ini().contains("start_dir=" + fakes->folders->program.toLatin1() + "\r\n"));
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_TRUE(debugLines().isEmpty());
}

TEST_F(InitIniFile, PresetListEndsAtTheFirstRowWithoutAName) {
    // In the third case "2<>" has an empty name and ends the list, so the complete row for C is
    // not reached. Without a usable row, one placeholder stands in and the count is 1, not 0.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"", {"<No preset in ini file>"}},
        {"preset_list=no name here\r\n", {"<No preset in ini file>"}},
        {"preset_list=1<A>\r\npreset_list=2<>\r\npreset_list=3<C>\r\n", {"A"}},
        {"preset_list=1<A>\r\npreset_list=2<B>\r\n", {"A", "B"}},
    };
    for (const auto &[text, names] : cases) {
        writeIni(text);
        Init_ini_file();
        EXPECT_EQ(presetNames(), names) << text.toStdString();
        EXPECT_EQ(core().User_Preset_list.size(), size_t(names.size() + 1));
    }
    writeIni("");
    Init_ini_file();
    EXPECT_EQ(core().User_Preset_list[1][1], "68000000");
}

TEST_F(InitIniFile, MalformedPortValuesKeepPortOne) {
    // The port is read more loosely than a numeric key: "4x" gives 4 and "abc" falls back to 1
    // without a message. "comport1 = 3" also gives 1, because its key ends in a blank and does not
    // match, while the blank in "comport1= 5" is skipped.
    const std::pair<QByteArray, int> cases[] = {
        {"comport1=abc\r\n", 1}, {"comport1=0\r\n", 1}, {"comport1 = 3\r\n", 1}, {"comport1= 5\r\n", 5},
        {"comport1=4x\r\n", 4},  {"comport1=\r\n", 1},  {"ComPort1=12\r\n", 12}, {"comport1=99999\r\n", 1},
    };
    for (const auto &[text, port] : cases) {
        writeIni(text);
        // No case expects 9, so a load that leaves the port untouched is noticed.
        app().core.COM_port = 9;
        Init_ini_file();
        EXPECT_EQ(core().COM_port, port) << text.toStdString();
    }
    EXPECT_TRUE(fakes->messages->shown.empty());
    // Only the port too large for the box's port numbers was an error.
    EXPECT_EQ(debugLines(), QStringList{"Error in Init ini fileOverflow"});
}

TEST_F(InitIniFile, MissingFileGivesDefaultsAndCreatesTheFile) {
    // The failed read leaves this folder alone, whereas the port is set to its default of 1.
    app().core.Card_data_dir = "before";
    Init_ini_file();
    EXPECT_EQ(core().COM_port, 1);
    EXPECT_EQ(core().Card_data_dir, "before");
    EXPECT_EQ(presetNames(), QStringList{"<No preset in ini file>"});
    // The placeholder row does not count as a choice, so the index stays 0.
    EXPECT_EQ(core().User_Preset_index, 0);
    EXPECT_EQ(failedReads(), int(fakes->messages->shown.size()));
    EXPECT_EQ(failedReads(), 1) << "once, however many keys were read";
    // The file comes into being through the load's own write of start_dir, which is why it holds
    // nothing else.
    EXPECT_EQ(ini(), "start_dir=" + fakes->folders->program.toLatin1() + "\r\n");
}

TEST_F(InitIniFile, ARunAgainStartsFromTheDefaults) {
    writeIni("comport1=3\r\npreset_list=1<A>\r\nUser_Preset=1\r\n");
    Init_ini_file();
    // The second file lacks comport1 and User_Preset, so the port 3 and choice 1 of the first load
    // must not survive. The preset list is rebuilt and not extended, or "A" would appear twice.
    writeIni("preset_list=1<A>\r\n");
    Init_ini_file();
    EXPECT_EQ(core().COM_port, 1);
    EXPECT_EQ(presetNames(), QStringList{"A"});
    EXPECT_EQ(core().User_Preset_index, 0);
}

} // namespace
