#pragma once
// The reader console's hold on the Kalder reader: one PC/SC context while connected (a
// context per operation runs the service out of them), the card handle and the flags
// of the connection. The reader listing's rules are pure functions beside it.
#include <QStringList>
#include <string>

#include "link/CardLibrary.h"

namespace boxlink {

inline const std::string kKalderName = "Kalder Sorel Mini II";

// The names of a NUL-separated listing, up to its double NUL (or its end).
QStringList readerNames(const std::string &listing);
// The listing names the Kalder reader somewhere.
bool kalderListed(const std::string &listing);
// The first listed reader that is a Kalder reader; empty when none is.
QString kalderReader(const QStringList &names);

struct CardSession {
    CardContext Card_context = 0;
    CardHandle Card_handle = 0;
    bool Card_connected = false;
    bool Type_ready = false;
    bool Reader_present = false;

    // The context the connection keeps: established when none is held.
    uint32_t holdContext(CardLibrary &library);
    // Released, and the connection's flags cleared.
    void release(CardLibrary &library);
};

} // namespace boxlink
