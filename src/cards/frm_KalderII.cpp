/*
 * Runs the card reader's operations and leaves the outcome of each as a text in the result box.
 * The session's flags carry the state between calls: reading and writing first go through
 * ConnectCard_Click, which searches the reader, takes the service context, connects, sets the card
 * type and resets the card, and they go on only when both Card_connected and Type_ready are set.
 * The reader listing is refreshed by each search, and the reader's name is taken from it. Every
 * disconnection ends by releasing the session.
 */
#include "cards/frm_KalderII.h"

#include "core/Context.h"
#include "core/ImageSize.h"
#include "image/Image.h"
#include "image/KeepChanges.h"
#include "image/KeptImage.h"
#include "image/TuneCard.h"
#include "link/PortState.h"
#include "ui/MainDisplays.h"
#include "ui/ProjectFilePort.h"

namespace cards {
namespace {

using boxlink::kCardOk;

// An index in the card list, which counts from 0; chosenType() adds 1, so index 2 gives the
// library's type 3.
constexpr int kTypeI2c1Byte = 2; // "I2C_1B_MC", the tune card's type 3
constexpr size_t kReadRoom = 70000;
const QString kNoCardInReader = QStringLiteral("< No card in the reader >");

// toInt gives 0 for text that is no whole number, so an empty box or "12a" counts as 0.
int decimal(const ui::TextBox &box) {
    return box.text().trimmed().toInt();
}

} // namespace

frm_KalderII::frm_KalderII() : ui::Form("frm_KalderII") {
    buildControls();
    setCaption(QStringLiteral("KalderII"));
    move(0, 0, 5550, 3150);
}

// The result box is set in any case; the main window's status only while the main displays are
// installed.
void frm_KalderII::report(const QString &text) {
    result.setText(text);
    if (core::Installed<ui::MainDisplays>::exists()) ui::mainDisplays().setKalderStatus(text);
}

void frm_KalderII::reportFailure(const QString &text) {
    auto &library = boxlink::cardLibrary();
    // The reader's own word beats the operation's guess: a read, write or reset fails the
    // same way whether the card is missing or broken.
    boxlink::CardContext context = session_.Card_context;
    // Without a context in the session, one is established just for this question and released
    // below. A context the session holds must stay, so only an own one is given back.
    const bool own = !context && library.establishContext(context) == kCardOk;
    const std::string reader = boxlink::kalderReader(boxlink::readerNames(listing_)).toStdString();
    const bool noCard =
        context && !reader.empty() && library.cardPresence(context, reader) == boxlink::CardPresence::Absent;
    if (own) library.releaseContext(context);
    report(noCard ? kNoCardInReader : text);
}

void frm_KalderII::noReader() {
    core::messages().show(QStringLiteral("There are no Kalder reader/writer connected to the PC"),
                          platform::Buttons::Ok, platform::Icon::Critical);
}

void frm_KalderII::LoadListToControl(ui::ListBox &list, const std::string &names) {
    list.clear();
    for (const QString &name : boxlink::readerNames(names))
        list.addItem(name);
}

// The session's flags start cleared, so the first ConnectCard_Click makes a real connection. The
// context established here is local and released at the end; the session takes its own later,
// through holdContext.
void frm_KalderII::Form_Load() {
    auto &library = boxlink::cardLibrary();
    CardListCombo.clear();
    for (const char *name : {"SLE4442", "SLE4428", "I2C_1B_MC", "I2C_2B_MC"})
        CardListCombo.addItem(QString::fromLatin1(name));
    CardListCombo.setListIndex(kTypeI2c1Byte);
    session_.Card_connected = false;
    session_.Type_ready = false;
    session_.Reader_present = false;
    boxlink::CardContext context = 0;
    if (library.establishContext(context) != kCardOk)
        report(QStringLiteral("< Cannot establish connection >"));
    Init_driverlist_Click();
    LoadListToControl(ReaderlistCombo, listing_);
    if (ReaderlistCombo.listCount() > 0) ReaderlistCombo.setListIndex(0);
    if (context) library.releaseContext(context);
}

void frm_KalderII::Form_Unload() {
    // The main window's "Disc": the status first, then the disconnection. The program is
    // closing: a reader gone meanwhile is no reason to hold it up with a message.
    if (core::Installed<ui::MainDisplays>::exists())
        ui::mainDisplays().setKalderStatus(QStringLiteral("Remove Tune Card"));
    disconnect(Told::Nobody);
}

void frm_KalderII::Init_driverlist_Click() {
    searchReader(Told::User);
}

// Refreshes the listing and Reader_present together, so callers test the flag after each search
// instead of trusting an earlier one.
void frm_KalderII::searchReader(Told told) {
    // A failed listing names no reader.
    if (boxlink::cardLibrary().listReaders(session_.Card_context, listing_) != kCardOk) listing_.clear();
    session_.Reader_present = boxlink::kalderListed(listing_);
    if (!session_.Reader_present && told == Told::User) noReader();
}

void frm_KalderII::ConnectCard_Click() {
    auto &library = boxlink::cardLibrary();
    Init_driverlist_Click();
    if (!session_.Reader_present) return;
    // The Kalder reader itself, wherever it is listed: another reader's card is not ours.
    const std::string reader = boxlink::kalderReader(boxlink::readerNames(listing_)).toStdString();
    if (session_.holdContext(library) != kCardOk) {
        report(QStringLiteral("Could not Load Resource Manager!"));
        return;
    }
    if (library.initial(reader, session_.Card_context) != kCardOk) {
        // Disconnecting reports a text of its own, so it comes before the report of the failed
        // start; the other way round, that failure would be overwritten in the result box.
        Disconnect_Click();
        report(QStringLiteral("Could not Initialize the specified reader!"));
        session_.Reader_present = false;
        noReader();
        return;
    }
    // With either flag still set from an earlier call, the handle is used again and no second
    // connection is opened.
    if (!session_.Card_connected && !session_.Type_ready) {
        if (library.connect(reader, session_.Card_context, session_.Card_handle) != kCardOk) {
            reportFailure(QStringLiteral("Could not connect to card by the specified reader!"));
            return;
        }
    }
    session_.Card_connected = true;
    // When the type is refused, Card_connected stays set and only Type_ready is cleared: reads and
    // writes stop there, and the next attempt goes straight to setting the type again.
    if (library.setCardType(session_.Card_handle, chosenType()) != kCardOk) {
        reportFailure(QStringLiteral("< No card >"));
        session_.Type_ready = false;
        return;
    }
    session_.Type_ready = true;
    CardReset_Click();
}

void frm_KalderII::CardReset_Click() {
    auto &library = boxlink::cardLibrary();
    Init_driverlist_Click();
    if (!session_.Reader_present) return;
    if (!session_.Card_connected) {
        report(QStringLiteral("< Please connect to the card first! >"));
        return;
    }
    uint8_t status = 0;
    uint8_t type = 0;
    std::array<uint8_t, 33> atr{};
    uint32_t atrLength = atr.size();
    if (library.reset(session_.Card_handle, status, atr, atrLength, type) != kCardOk) {
        reportFailure(QStringLiteral("< Card Reset failure! >"));
        return;
    }
    session_.Card_connected = true;
    // An empty answer to reset names no type.
    if (type == 0) return;
    library.setCardType(session_.Card_handle, type);
    // The library's types count from 1 and the list from 0: type 3 selects index 2. A type beyond
    // the list leaves the selection as it was.
    if (type >= 1 && type <= CardListCombo.listCount()) CardListCombo.setListIndex(type - 1);
    report(QStringLiteral("< Card Connected >"));
}

void frm_KalderII::Disconnect_Click() {
    disconnect(Told::User);
}

// Told::Nobody silences both the missing-reader message and the request to remove the card. The
// session is released on either path, also when the library reports an error on disconnecting.
void frm_KalderII::disconnect(Told told) {
    auto &library = boxlink::cardLibrary();
    searchReader(told);
    // A reader that went away took the card with it; the service context is still ours to give back.
    if (!session_.Reader_present) {
        session_.release(library);
        return;
    }
    // Only the result box gets this passing text; the main window's status waits for the outcome.
    result.setText(QStringLiteral("< Disconnecting... >"));
    if (told == Told::User && boxlink::portState().OS_version.platformId == 1 && session_.Card_connected)
        core::messages().show(QStringLiteral("Remove Tune Card from reader/writer"));
    if (library.disconnect(session_.Card_handle) == kCardOk)
        report(QStringLiteral("< Card Disconnected >"));
    else
        report(QStringLiteral("< Disconnect Error >"));
    session_.release(library);
}

void frm_KalderII::ComRead_Click() {
    // The question comes before the card is touched, so a refusal leaves the session and the image
    // as they were.
    if (!image::goesOn(image::askBeforeReplacing(QStringLiteral("the tune card")),
                       [] { ui::projectFilePort().saveSettingsAsked(); })) {
        report(QStringLiteral("< Read cancelled >"));
        return;
    }
    ConnectCard_Click();
    if (!session_.Type_ready || !session_.Card_connected) return;
    const int start = decimal(TRAdd);
    const int length = decimal(ReadData);
    report(QStringLiteral("< Reading... >"));
    std::vector<uint8_t> buffer(kReadRoom, 0);
    uint32_t countRead = 0;
    // A read that brings fewer bytes than asked fails whole: the image keeps every byte.
    if (length < 0 ||
        boxlink::cardLibrary().read(session_.Card_handle, 0, static_cast<uint32_t>(start),
                                    static_cast<uint32_t>(length), buffer, countRead) != kCardOk ||
        countRead < static_cast<uint32_t>(length)) {
        reportFailure(QStringLiteral("< Read Data Fail >"));
        return;
    }
    // The smallest of the four sizes bounds the copy, so neither the buffer nor the image is
    // overrun: a length of 1024 with 1024 bytes read takes 1024 if the image holds at least that
    // many.
    const size_t taken = std::min<size_t>({static_cast<size_t>(length), static_cast<size_t>(countRead),
                                           buffer.size(), static_cast<size_t>(core::kImageSize)});
    image::pcImage().replace(std::span<const uint8_t>(buffer).first(taken));
    image::keepImage();
    image::setSettingsFile({});
    report(QStringLiteral("< Read success! >"));
}

void frm_KalderII::ComWrite_Click() {
    ConnectCard_Click();
    if (!session_.Type_ready || !session_.Card_connected) return;
    const int start = decimal(TWAdd);
    report(QStringLiteral("< Writing... >"));
    const auto &bytes = image::pcImage().bytes();
    // Works from a copy of the image's first kCardSize bytes, so the whole loop writes one fixed
    // set of data.
    const std::vector<uint8_t> buffer(bytes.begin(), bytes.begin() + image::kCardSize);
    for (int i = 0; i < image::kCardSize; ++i) {
        // Byte i goes to address start + i: with a start of 16, byte 5 lands at 21. The first
        // error ends the loop, and the bytes written before it stay on the card.
        if (boxlink::cardLibrary().writeOneByte(session_.Card_handle, 0, static_cast<uint32_t>(start + i),
                                                buffer[static_cast<size_t>(i)]) != kCardOk) {
            reportFailure(QStringLiteral("< Write Data Error >"));
            return;
        }
    }
    // Reached only after every byte was written; a broken-off write does not keep the image.
    image::keepImage();
    report(QStringLiteral("< Write Data Success! >"));
}

} // namespace cards
