#pragma once
// "rc": the box clears its distance and fuel totals; no answer is read.
namespace boxlink {

// Sends "rc" on the main port after discarding its input. A closed port is opened once
// for the send and closed again. Refused while the poll, a transfer or the live stream
// holds the port. Nothing is reported: when the port will not open the command is lost.
void clearDistanceAndFuel();

} // namespace boxlink
