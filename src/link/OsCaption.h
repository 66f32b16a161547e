#pragma once
// The readable name of the operating system shown in the PC-settings window.
#include <QString>
#include <optional>

#include "platform/Platform.h"

namespace boxlink {

// The caption for a detected system: the system's own name where it gives one,
// else the Windows name by platform and version. None when detection failed (the
// label keeps what it shows).
std::optional<QString> osCaption(const platform::OsRecord &os);

} // namespace boxlink
