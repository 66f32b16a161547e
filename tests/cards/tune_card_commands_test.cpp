// Find writer, Write Card and Read Card on the main window's card page, through the
// reader console, the card library and the real PC/SC service.
#include <numeric>

#include "Protocol.h"
#include "cards/CardReaderFixture.h"
#include "core/CoreState.h"
#include "image/KeptImage.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "support/FakePlatform.h"
#include "support/KeepableImage.h"
#include "support/RefreshProbe.h"
#include "ui/Env.h"
#include "ui/Shortcuts.h"

namespace testing_support {
namespace {

using pravo::ctl::Read;
using pravo::ctl::WriteByte;

// Must fit in one byte, as Write Card stores it in byte 255 of the image.
constexpr int kDataset = 211;
const QString kNoReader = QStringLiteral("There are no Kalder reader/writer connected to the PC");

// Neighbouring bytes differ by 7 and the run repeats after 256 bytes, so a byte put at the wrong
// place within a block shows. With seed 3, byte 10 is 10 * 7 + 3 = 73.
std::vector<uint8_t> pattern(size_t size, int seed) {
    std::vector<uint8_t> out(size);
    for (size_t i = 0; i < size; ++i)
        out[i] = static_cast<uint8_t>((i * 7 + static_cast<size_t>(seed)) & 0xFF);
    return out;
}

class TuneCards : public CardReaderFixture {
protected:
    // The file name and caption get known values, so that a test can tell whether a read replaced
    // them or left them alone. The hooks then record what a command sets off: `calls` fills when
    // the program is refreshed, and `statuses` keeps each text of the status box, also those a
    // later one overwrites.
    explicit TuneCards(Reader reader = Reader::K) : CardReaderFixture(reader) {
        app().core.Dataset_ID = kDataset;
        app().core.Title_prefix = QStringLiteral("Prefix - ");
        app().core.Settings_file_name = QStringLiteral("engine.vpj");
        w.form().setCaption(QStringLiteral("Before"));
        w.setEntryHook([this](const QString &op) { calls << op; });
        probe.onStart = [this] { calls << QStringLiteral("Update_All"); };
        comm.txt_KalderStatus.onChange = [this] { statuses << comm.txt_KalderStatus.text(); };
    }
    // The console's unload still reports after this fixture's lists are gone.
    ~TuneCards() override { comm.txt_KalderStatus.onChange = nullptr; }

    std::array<uint8_t, 2048> &bytes() { return app().imageState.CardBytes; }
    // Returns a copy, so a value taken before a command still holds the old bytes after it. The
    // card commands move this half of the 2048 bytes; the upper half stays in the image.
    std::vector<uint8_t> firstKilobyte() { return {bytes().begin(), bytes().begin() + 1024}; }
    // Bytes 0..253 summing to 677 (byte 1 keeps the slave flag off), and 250/251 set.
    void imageSumming677() {
        bytes().fill(0);
        bytes()[2] = 200;
        bytes()[3] = 200;
        bytes()[4] = 200;
        bytes()[5] = 77;
        // These two are cleared before the check byte is worked out. Were they still counted, the
        // sum would be 677 + 14 = 691 and the check byte 78 instead of 92.
        bytes()[250] = 5;
        bytes()[251] = 9;
        // Each byte holds the low part of its own address (256 gives 0, 300 gives 44). They lie
        // outside the checked range and leave the sum at 677.
        for (int i = 256; i < 1024; ++i)
            bytes()[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    }
    // Reads the address back out of each write request, in the order sent. The request is hex text
    // with the low address byte at characters 8 and 9 and the high one at 10 and 11: "2C01" there
    // gives 0x2C | 0x01 << 8 = 300.
    std::vector<uint32_t> writeAddresses() const {
        std::vector<uint32_t> out;
        for (const auto &e : journal())
            if (e.code == WriteByte)
                out.push_back(static_cast<uint32_t>(std::stoul(e.request.substr(8, 2), nullptr, 16)) |
                              static_cast<uint32_t>(std::stoul(e.request.substr(10, 2), nullptr, 16)) << 8);
        return out;
    }
    QStringList calls;
    QStringList statuses;
    testing_support::RefreshProbe probe;
};

TEST_F(TuneCards, WriteCardPreparesTheCheckAndIdentityBytesAndWritesTheFirstKilobyteByteByByte) {
    imageSumming677();
    app().imageState.CardByte_marks.fill(0);
    comm.cmd_WriteKalder_Click();

    EXPECT_EQ(bytes()[250], 0);
    EXPECT_EQ(bytes()[251], 0);
    // The check byte brings the sum of bytes 0..254 to 1 modulo 256: 677 + 92 = 769 = 3 * 256 + 1.
    EXPECT_EQ(bytes()[254], 92);
    EXPECT_EQ(bytes()[255], kDataset);
    EXPECT_EQ(console().result.text(), "< Write Data Success! >");
    EXPECT_EQ(status(), "< Card Write OK >");
    // The prepared bytes are not edits for the box.
    EXPECT_EQ(
        std::accumulate(app().imageState.CardByte_marks.begin(), app().imageState.CardByte_marks.end(), 0),
        0);

    auto codes = journalCodes();
    // Four requests make the connection, then each byte has a request of its own.
    ASSERT_EQ(codes.size(), 4u + 1024u);
    EXPECT_EQ(std::vector<uint32_t>(codes.begin(), codes.begin() + 4), connectCodes(true));
    // Entries 1 and 3 are the two SetType requests on either side of the reset; both must name the
    // same type.
    EXPECT_EQ(journal()[1].request, "03");
    EXPECT_EQ(journal()[3].request, "03");
    // Comparing with 0, 1, ... 1023 proves the order too: a skipped, repeated or swapped address
    // fails.
    std::vector<uint32_t> expected(1024);
    std::iota(expected.begin(), expected.end(), 0u);
    EXPECT_EQ(writeAddresses(), expected);

    const auto card = memory();
    ASSERT_GE(card.size(), 1024u);
    EXPECT_EQ(std::vector<uint8_t>(card.begin(), card.begin() + 1024), firstKilobyte());
    // The end is exclusive, so this adds bytes 0..254, the check byte among them, and leaves out
    // the dataset in byte 255.
    EXPECT_EQ(std::accumulate(card.begin(), card.begin() + 255, 0u) % 256u, 1u);
    EXPECT_EQ(card[255], kDataset);

    // The connection stays: the next write connects no card again.
    clearJournal();
    comm.cmd_WriteKalder_Click();
    codes = journalCodes();
    // One request fewer than the first time: type, reset and type are sent again, but no Connect.
    ASSERT_EQ(codes.size(), 3u + 1024u);
    EXPECT_EQ(std::vector<uint32_t>(codes.begin(), codes.begin() + 3), connectCodes(false));
}

TEST_F(TuneCards, AWriteRefusedMidCardLeavesTheBytesBeforeItWritten) {
    const auto old = pattern(2048, 3);
    memory(old);
    bytes().fill(0x5A);
    bytes()[1] = 0; // no slave question
    // Connect, type, reset, type, then the write of byte 10.
    scenario("card=i2c1\nfail_request=15\n");
    // Requests 1 to 4 make the connection and request 5 writes byte 0, so request 15 is the one
    // for byte 10.
    comm.cmd_WriteKalder_Click();

    EXPECT_EQ(console().result.text(), "< Write Data Error >");
    EXPECT_EQ(status(), "< Write Data Error >");
    const auto card = memory();
    // Byte 1 is 0 and the others are 0x5A here, so the comparison is with the image and not with
    // one fixed value.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(card[i], bytes()[i]) << i;
    for (size_t i = 10; i < 1024; ++i)
        EXPECT_EQ(card[i], old[i]) << i;
    // The image keeps what was prepared for the card.
    EXPECT_EQ(bytes()[255], kDataset);
}

TEST_F(TuneCards, TheSlaveFlagIsToldAndTheCardStillWritten) {
    bytes().fill(0);
    // Bit 3 of byte 1 brings the message. No answer is queued for it, and the write still runs to
    // its end.
    bytes()[1] = 0x08;
    comm.cmd_WriteKalder_Click();
    EXPECT_TRUE(fakes->messages->sawText("This setting will set Tarvel to slave"));
    EXPECT_EQ(status(), "< Card Write OK >");
}

TEST_F(TuneCards, ReadCardTakesTheCardIntoTheImageNamesItAndRedraws) {
    auto card = pattern(2048, 1);
    card[255] = kDataset;
    testing_support::keepableImage(card);
    memory(card);
    bytes().fill(0xEE);
    app().imageState.CardByte_marks.fill(0);
    comm.cmdReadKalder_Click();

    // The kilobyte comes in four requests, unlike a write, which needs one for each byte.
    EXPECT_EQ(std::ranges::count(journalCodes(), Read), 4);
    EXPECT_EQ(firstKilobyte(), std::vector<uint8_t>(card.begin(), card.begin() + 1024));
    // The first byte past the kilobyte still has the fill value, so the read stopped where it
    // should.
    EXPECT_EQ(bytes()[1024], 0xEE);
    EXPECT_EQ(status(), "< Card Read OK >");
    // The settings now come from a card and no longer from engine.vpj, so they must not go on
    // under that file's name.
    EXPECT_EQ(app().core.Settings_file_name, "New1.vpj");
    EXPECT_EQ(w.form().caption(), "Prefix - Settings loaded from tune card");
    // The same dataset asks nothing (the full refresh may still warn of its settings).
    EXPECT_TRUE(fakes->messages->texts().filter("dataset ID").isEmpty());
    EXPECT_FALSE(calls.isEmpty()) << "full refresh";
}

// Unsaved settings are not replaced by a card without a question: Cancel keeps them and
// reads nothing, No lets them go.
TEST_F(TuneCards, ReadCardAsksBeforeUnsavedSettingsAreReplaced) {
    auto card = pattern(2048, 1);
    card[255] = kDataset;
    testing_support::keepableImage(card);
    memory(card);
    bytes().fill(0xEE);
    // Makes the 0xEE image the saved state; the edit of byte 300 is then the one change the read
    // can ask about.
    image::keepImage();
    bytes()[300] = 0x12; // the tuner's edit
    fakes->messages->answers = {platform::Answer::Cancel};
    comm.cmdReadKalder_Click();
    EXPECT_EQ(bytes()[300], 0x12);
    // No Read request at all: the question comes before the card is read, not between reading and
    // taking the bytes over.
    EXPECT_EQ(std::ranges::count(journalCodes(), Read), 0);
    ASSERT_EQ(
        fakes->messages->texts().filter("Save them to a file before the settings from the tune card").size(),
        1);

    fakes->messages->answers = {platform::Answer::No};
    comm.cmdReadKalder_Click();
    EXPECT_EQ(firstKilobyte(), std::vector<uint8_t>(card.begin(), card.begin() + 1024));
    // The list of messages was not cleared in between, so 2 means one question for each of the two
    // reads.
    EXPECT_EQ(fakes->messages->texts().filter("Save them to a file").size(), 2);
}

// A card whose fan temperature no output uses: the refresh sets it to 0 and it is told; the
// change is the program's own, nothing to ask about before the next read.
TEST_F(TuneCards, ReadCardTellsTheSettingsTheRefreshChanged) {
    auto card = pattern(2048, 1);
    card[255] = kDataset;
    testing_support::keepableImage(card);
    // Any value but 0 will do: the refresh then has something to change, and the change has
    // something to report.
    card[30] = 128;
    // Keeps the low three bits of each output's byte and clears the upper five, which leaves no
    // output set to Fan control. A byte of 75 (0x4B), for instance, becomes 3.
    for (size_t block : {230, 235, 240, 245})
        card[block] &= 0x07;
    memory(card);
    // The tuning window is not built here: its rule is played where the refresh starts.
    probe.onStart = [this] { bytes()[30] = 0; };
    // The onStart set above replaces the one that records Update_All, so `calls` cannot be used
    // here to look for that entry.
    comm.cmdReadKalder_Click();

    EXPECT_EQ(bytes()[30], 0);
    const QString line = comm.rs232_text.text();
    // The line is checked in pieces, its start, the setting, the reason and the end, so the
    // wording between them stays open.
    EXPECT_TRUE(line.startsWith("Changed by Orvex: ")) << line.toStdString();
    EXPECT_TRUE(line.contains("Coolant temperature to start fan ")) << line.toStdString();
    EXPECT_TRUE(line.contains(": no output is Fan control")) << line.toStdString();
    EXPECT_TRUE(line.endsWith("WRITE stores them in the box.")) << line.toStdString();
    // The image has 0 in byte 30 where the card has 128, yet this counts as no change of the
    // user's.
    EXPECT_FALSE(image::hasUnkeptChanges());
}

TEST_F(TuneCards, ACardOfAnotherDatasetIsAskedForAndCancelGivesBackTheWholeImageNameAndCaption) {
    const struct {
        const char *what;
        platform::Answer answer;
        bool kept;
    } cases[] = {{"ok keeps the card", platform::Answer::Ok, true},
                 {"cancel restores", platform::Answer::Cancel, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto card = pattern(2048, 9);
        card[255] = 200;
        testing_support::keepableImage(card);
        memory(card);
        bytes().fill(0x11);
        // Nothing of it to save first: the read goes ahead without asking.
        image::keepImage();
        const auto before = firstKilobyte();
        // Set again for each case, as the first one leaves "New1.vpj" and the card's caption
        // behind.
        app().core.Settings_file_name = QStringLiteral("engine.vpj");
        w.form().setCaption(QStringLiteral("Before"));
        app().imageState.CardByte_marks.fill(0);
        // A mark on a byte inside the kilobyte, to show below that neither taking the card nor
        // giving it back clears the marks.
        app().imageState.CardByte_marks[1000] = 255;
        fakes->messages->shown.clear();
        // One answer is enough: with the image kept above, the question about the dataset is the
        // first to be asked and takes it.
        fakes->messages->answers = {c.answer};
        calls.clear();
        comm.cmdReadKalder_Click();

        // Asked before the full refresh, which may warn of the settings after it.
        ASSERT_FALSE(fakes->messages->texts().isEmpty());
        EXPECT_EQ(fakes->messages->texts().front(),
                  "File has different dataset ID (200) than currently selected in preferences (211), "
                  "load anyway?\r\n(Dataset ID is not changed.)");
        // Ok takes the card's byte 255 into the image, but the dataset chosen in the preferences
        // stays 211 either way.
        EXPECT_EQ(app().core.Dataset_ID, kDataset);
        EXPECT_FALSE(calls.isEmpty()) << "full refresh";
        EXPECT_EQ(app().imageState.CardByte_marks[1000], 255);
        if (c.kept) {
            EXPECT_EQ(firstKilobyte(), std::vector<uint8_t>(card.begin(), card.begin() + 1024));
            EXPECT_EQ(status(), "< Card Read OK >");
            EXPECT_EQ(app().core.Settings_file_name, "New1.vpj");
        } else {
            // The card's bytes were already in the image when the question came, so Cancel has to
            // put back the bytes, the name and the caption together.
            EXPECT_EQ(firstKilobyte(), before);
            EXPECT_EQ(status(), "< Card Read cancel >");
            EXPECT_EQ(app().core.Settings_file_name, "engine.vpj");
            EXPECT_EQ(w.form().caption(), "Before");
        }
        EXPECT_FALSE(image::hasUnkeptChanges()) << "the exit question asks of no change";
    }
}

TEST_F(TuneCards, AShortReadChangesNothing) {
    memory(pattern(2048, 4));
    bytes().fill(0x33);
    const auto before = firstKilobyte();
    // Connect, type, reset, type, then the second block.
    scenario("card=i2c1\nshort_reply=6\n");
    // Request 5 reads the first block whole and request 6 is the one that comes back short.
    comm.cmdReadKalder_Click();

    EXPECT_EQ(status(), "< Read Data Fail >");
    // Not even the complete first block may reach the image: the bytes are taken over after the
    // whole read has succeeded, or not at all.
    EXPECT_EQ(firstKilobyte(), before);
    EXPECT_EQ(app().core.Settings_file_name, "engine.vpj");
    EXPECT_EQ(w.form().caption(), "Before");
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(TuneCards, FindWriterConnectsAndTheConsoleDisconnectsWhenItUnloads) {
    comm.cmd_FindKalder_Click();
    EXPECT_EQ(statuses.front(), "< Searching... >");
    EXPECT_EQ(status(), "< Card Connected >");
    // Finding the writer sends the connection requests and nothing more; no byte is read or
    // written yet.
    EXPECT_EQ(journalCodes(), connectCodes(true));
    EXPECT_TRUE(console().session().Card_connected);
    EXPECT_EQ(console().CardListCombo.items(), (QStringList{"SLE4442", "SLE4428", "I2C_1B_MC", "I2C_2B_MC"}));
    EXPECT_EQ(console().CardListCombo.text(), "I2C_1B_MC");

    // Leaves just the texts of the unload in the list, so the comparison below also fixes their
    // order.
    statuses.clear();
    ASSERT_TRUE(ui::forms().close(typeid(cards::frm_KalderII)));
    EXPECT_EQ(statuses, (QStringList{"Remove Tune Card", "< Card Disconnected >"}));
    EXPECT_EQ(journalCodes().back(), pravo::ctl::Disconnect);
    // Only the 9x family asks for the card to be taken out.
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(TuneCards, WithoutTheLibraryOrOneOfItsFunctionsNoCardOperationReportsSuccess) {
    const struct {
        const char *what;
        const char *stand_in; // what lies in the program folder as the library; null: nothing
    } cases[] = {{"library missing", nullptr}, {"functions missing", PCSC_LIBRARY}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString own = programFile("libpravo.so");
        QFile::remove(own);
        if (c.stand_in) QFile::copy(QString::fromLatin1(c.stand_in), own);
        ui::forms().close(typeid(cards::frm_KalderII));
        // Made after the files are in place, as the library is looked for in the program folder.
        app().transfer.cardLibrary = boxlink::makePravoLibrary(fakes->folders->program);
        bytes().fill(0x44);
        const auto before = firstKilobyte();
        statuses.clear();
        comm.cmd_FindKalder_Click();
        comm.cmdReadKalder_Click();
        comm.cmd_WriteKalder_Click();

        for (const char *success : {"< Read success! >", "< Card Read OK >", "< Card Write OK >",
                                    "< Write Data Success! >", "< Card Connected >"})
            EXPECT_FALSE(statuses.contains(QString::fromLatin1(success))) << success;
        EXPECT_TRUE(statuses.contains("Could not Initialize the specified reader!"));
        // Stops at byte 250, since Write Card sets its check and identity bytes (250, 251, 254 and
        // 255) in the image even when no card can be reached.
        EXPECT_EQ(std::vector<uint8_t>(bytes().begin(), bytes().begin() + 250),
                  std::vector<uint8_t>(before.begin(), before.begin() + 250));
        EXPECT_TRUE(journal().empty());
    }
}

TEST_F(TuneCards, ManyOperationsInARowKeepOneContextAndAllSucceed) {
    auto card = pattern(2048, 2);
    card[255] = kDataset;
    memory(card);
    int done = 0;
    // Fifty rounds of one find, three reads and one write. Each comparison adds 1 when the status
    // is the expected one, so a single failure leaves `done` below 250.
    for (int i = 0; i < 250; ++i) {
        switch (i % 5) {
        case 0:
            comm.cmd_FindKalder_Click();
            done += status() == "< Card Connected >";
            break;
        case 4:
            comm.cmd_WriteKalder_Click();
            done += status() == "< Card Write OK >";
            break;
        default:
            comm.cmdReadKalder_Click();
            done += status() == "< Card Read OK >";
            break;
        }
    }
    EXPECT_EQ(done, 250);
}

class NoReader : public TuneCards {
protected:
    NoReader() : TuneCards(Reader::E) {}
};

TEST_F(NoReader, FindWriterOnlySaysSoAndReadCardLeavesTheImage) {
    bytes().fill(0x21);
    const auto before = firstKilobyte();
    comm.cmd_FindKalder_Click();
    EXPECT_TRUE(fakes->messages->sawText(kNoReader));
    // The message box tells the result, so the status stays at the text the search began with.
    EXPECT_EQ(status(), "< Searching... >");
    EXPECT_EQ(console().result.text(), "");

    comm.cmdReadKalder_Click();
    EXPECT_EQ(firstKilobyte(), before);
    EXPECT_EQ(app().core.Settings_file_name, "engine.vpj");
}

class EmptyReader : public TuneCards {
protected:
    EmptyReader() : TuneCards(Reader::O) {}
};

TEST_F(EmptyReader, FindReadAndWriteSayTheReaderHoldsNoCard) {
    bytes().fill(0x21);
    // Without the slave flag the write has no message of its own, which the check for an empty
    // message list relies on.
    bytes()[1] = 0;
    image::keepImage();
    const auto before = firstKilobyte();
    const struct {
        const char *what;
        // A pointer to the member function lets the three commands share one set of checks.
        void (mainwin::CommPanelFace::*command)();
    } cases[] = {{"find", &mainwin::CommPanelFace::cmd_FindKalder_Click},
                 {"read", &mainwin::CommPanelFace::cmdReadKalder_Click},
                 {"write", &mainwin::CommPanelFace::cmd_WriteKalder_Click}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        (comm.*c.command)();
        EXPECT_EQ(status(), "< No card in the reader >");
        EXPECT_EQ(console().result.text(), "< No card in the reader >");
        EXPECT_TRUE(fakes->messages->shown.empty()) << "the reader is there";
    }
    EXPECT_EQ(std::vector<uint8_t>(bytes().begin(), bytes().begin() + 250),
              std::vector<uint8_t>(before.begin(), before.begin() + 250));
    EXPECT_EQ(app().core.Settings_file_name, "engine.vpj");
    // The write ran last and has set its bytes in the image by now, so this covers them as well.
    EXPECT_FALSE(image::hasUnkeptChanges())
        << "the check and identity bytes Write Card sets are no tuning work";
}

class OtherReaderFirst : public TuneCards {
protected:
    OtherReaderFirst() : TuneCards(Reader::T) {}
};

TEST_F(OtherReaderFirst, WriteCardWritesToTheKalderReadersCardOnly) {
    // The other reader stands first in the list, so a console that simply took the first entry
    // would write to the wrong card.
    EXPECT_EQ(console().ReaderlistCombo.items(),
              (QStringList{"Other Reader 00 00", "Kalder Sorel Mini II 00 00"}));
    bytes().fill(0x66);
    bytes()[1] = 0;
    comm.cmd_WriteKalder_Click();
    EXPECT_EQ(status(), "< Card Write OK >");
    const auto card = memory();
    ASSERT_GE(card.size(), 1024u);
    EXPECT_EQ(card[0], 0x66);
    EXPECT_TRUE(otherMemory().empty());
}

class NoDaemon : public TuneCards {
protected:
    NoDaemon() : TuneCards(Reader::N) {}
};

TEST_F(NoDaemon, TheConsoleLoadsWithoutTheServiceAndFindsNoReader) {
    comm.cmd_FindKalder_Click();
    EXPECT_EQ(console().result.text(), "< Cannot establish connection >");
    // The user reads the same message as with a running service and no reader; the console's
    // result line is what tells the two apart.
    EXPECT_TRUE(fakes->messages->sawText(kNoReader));
    EXPECT_FALSE(console().session().Reader_present);
}

// Closing the program: the main window goes last and takes the console with it.
class ExitWithCardReader : public CardReaderFixture {};

TEST_F(ExitWithCardReader, AReaderUnpluggedBeforeCtrlQHoldsNothingUp) {
    comm.cmd_FindKalder_Click();
    // Without a live connection the exit would have nothing to let go of and the rest would prove
    // nothing.
    ASSERT_TRUE(console().session().Card_connected);
    // Stops the service while the console still holds its card, so the disconnect on unload finds
    // nobody to answer. The fixture's destructor resets the same pointer again, which does nothing
    // on an empty one.
    removeReader();
    ASSERT_TRUE(ui::fireShortcut(w.form(), QKeySequence(QStringLiteral("Ctrl+Q"))));
    EXPECT_TRUE(fakes->messages->shown.empty()) << fakes->messages->texts().join(" | ").toStdString();
    // Both windows must be gone: a console left loaded, or an exit stopped half way, would show
    // here.
    EXPECT_FALSE(ui::forms().loaded<cards::frm_KalderII>());
    EXPECT_FALSE(ui::forms().loaded<mainwin::BoostProgMain>());
}

} // namespace
} // namespace testing_support
