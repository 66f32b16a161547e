#pragma once
// The fast write of edits while the box streams: the stream paused (`StreamPause`), the
// marked span of the image sent in one block (the first kilobyte as a fallback), the
// stream started again. Runs on the transfer runner holding Fast_write_busy.
#include <cstdint>
#include <vector>

namespace boxlink {

struct FastWriteResult {
    // The image changed while the write waited, or the poll held the port: those edits
    // still wait for the box.
    bool editedMeanwhile = false;
    bool written = false;
};

// Runs one fast write over the open port. Marks of bytes the box took unchanged are
// cleared; edits made meanwhile and a span the box refused keep theirs.
FastWriteResult runFastWrite();

// The program's change marks become `marks` (one per image byte).
void applyMarks(const std::vector<uint8_t> &marks);

} // namespace boxlink
