#pragma once
// What the two write commands (WRITE, LOG WRITE) share: their plan, their start (the
// trace, the port, the box) and their close.
#include <optional>

#include "link/TransferRunner.h"

namespace boxlink {

TransferPlan writePlan(const QString &name, const QString &label);

// `what` names the write in the trace ("Write", "Write log mem"). An ending when the
// port or the box could not be reached, or `refused`; none when the write may go.
std::optional<TransferResult> startWrite(Transfer &t, const QString &what, const QString &status,
                                         bool refused = false);

// The port as the write found it, the trace in the transfer log, the buttons on.
void closeWrite(Transfer &t);

} // namespace boxlink
