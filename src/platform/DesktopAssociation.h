#pragma once
#include <memory>

#include "platform/Platform.h"

namespace platform {
// The desktop's file-type association: the class-root values become a freedesktop MIME
// type (mime/packages) and a desktop entry (applications) in the user's data folder.
// With `refreshCaches` the desktop's MIME and application caches are rebuilt afterwards.
std::unique_ptr<FileAssociation> makeDesktopAssociation(Folders &folders, bool refreshCaches = true);
} // namespace platform
