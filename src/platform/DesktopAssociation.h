#pragma once
#include <memory>

#include "platform/Platform.h"

namespace platform {
// The desktop's file-type association (freedesktop MIME type and desktop entry).
std::unique_ptr<FileAssociation> makeDesktopAssociation();
} // namespace platform
