/*
 * Gives the link state the system's ports and connects the receive event.
 */
#include "link/LinkState.h"

#include "link/CardLibrary.h"
#include "link/ReceiveHandler.h"

namespace boxlink {

LinkState::LinkState() : portSource(std::make_unique<SystemPortSource>()) {
    MSComm1.onComm = &MSComm1_OnComm;
}

// Defined here because deleting the cardLibrary member needs the complete CardLibrary type.
LinkState::~LinkState() = default;

} // namespace boxlink
