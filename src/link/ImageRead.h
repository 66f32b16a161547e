#pragma once
// The settings image out of the box: "bR" gives the first kilobyte and, for image
// formats above 210, "b2" the second.
#include <optional>
#include <vector>

#include "link/ImageBlock.h"

namespace boxlink {

using ImageBlocks = std::vector<ImageBlockBytes>;

// The checked blocks in image order; none when a block failed (shown in debug mode).
std::optional<ImageBlocks> readImageBlocks(int datasetId);

// Receive_image takes the blocks from its start; the bytes after them keep their value.
void fillReceiveImage(const ImageBlocks &blocks);

} // namespace boxlink
