#pragma once
// The request primitive of the box link, on the main window's port.
#include <QString>

namespace boxlink {

// Sends `request` and collects the answer in `reply` until it holds `expectedLength`
// characters (true) or `timeout` seconds have passed (false). A non-empty request first
// discards the port's input and empties the reply; an empty request only collects more
// onto what the reply holds. An answer beginning with "§" (0xA7) makes it send the
// request again after 0.05 s, at most 11 times within the one time-out. The polling
// runs window events only inside a transfer (TransferState::duringReplyWait); the 0.05 s
// pauses always do.
// While online, frames the box streams between the reply's bytes are kept for the log.
bool Send_Wait_Rec(const QString &request, double timeout, int expectedLength, QString &reply);
// The port's input as a reply, without waiting; frames among it are kept as above.
QString takeReplyInput();
// Empties the port's input before a request; while online the frames in it go to the log.
void dropReplyInput();

// The busy answer of the box.
inline constexpr char16_t kBoxBusy = 0xA7;

} // namespace boxlink
