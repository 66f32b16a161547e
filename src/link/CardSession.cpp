/*
 * Splits and searches the reader listing, and keeps at most one PC/SC context per session between
 * holdContext and release.
 */
#include "link/CardSession.h"

namespace boxlink {

QStringList readerNames(const std::string &listing) {
    QStringList names;
    size_t at = 0;
    while (at < listing.size()) {
        // Without a further NUL, find gives npos and the minimum turns it into the listing's end,
        // so an unterminated last name is still taken.
        const size_t end = std::min(listing.find('\0', at), listing.size());
        // An empty entry is the double NUL: "A", NUL, "B", NUL, NUL gives A and B.
        if (end == at) break;
        names << QString::fromLatin1(listing.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

bool kalderListed(const std::string &listing) {
    return listing.find(kKalderName) != std::string::npos;
}

QString kalderReader(const QStringList &names) {
    for (const QString &name : names)
        if (name.contains(QString::fromStdString(kKalderName))) return name;
    return {};
}

uint32_t CardSession::holdContext(CardLibrary &library) {
    // A nonzero context counts as held, so repeated calls do not establish a second one.
    if (Card_context) return kCardOk;
    return library.establishContext(Card_context);
}

void CardSession::release(CardLibrary &library) {
    Card_connected = false;
    Type_ready = false;
    if (Card_context) library.releaseContext(Card_context);
    // Zeroing it makes a second release harmless and lets the next holdContext establish a new
    // context.
    Card_context = 0;
}

} // namespace boxlink
