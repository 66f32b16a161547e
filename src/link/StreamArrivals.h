#pragma once
// The stream's input timed as it arrives: a silence of the box, or input the line lost,
// opens a break of the stream (`StreamState::Stream_break`) for the next recorded row to close.
#include <QtGlobal>

namespace boxlink {

struct StreamState;

// The connection's stream, once it flowed, lost input now (the port went away, a frame on
// its way was dropped): the next row is noted as a gap.
void markStreamBreak();
// A frame of `frameBytes` was lost on the line: the next row is noted as a gap of the time
// it took to send.
void noteLostFrame(StreamState &stream, qsizetype frameBytes);
// `arrived` bytes of the stream came now; `collectedBefore` bytes of the stream's input
// came before them. After a silence the next row is noted as a gap of its length.
void markStreamData(qsizetype arrived = 0, qsizetype collectedBefore = -1);

} // namespace boxlink
