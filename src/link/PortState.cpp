/*
 * Binds the port's receive event to the stream's handler during construction, before the port can
 * be opened.
 */
#include "link/PortState.h"

#include "link/ReceiveHandler.h"

namespace boxlink {

PortState::PortState() : portSource(std::make_unique<SystemPortSource>()) {
    MSComm1.onComm = &MSComm1_OnComm;
}

PortState::~PortState() = default;

} // namespace boxlink
