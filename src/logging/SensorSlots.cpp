/*
 * Turns a zero-based channel into its analog slot or its twin by fixed offsets within the column
 * layout. A channel outside the tested ranges gets no value.
 */
#include "logging/SensorSlots.h"

namespace logging {
namespace {

// Channels 1..6 (columns AFR..Aux2).
bool inFirstInputs(const SignalChannels &f, int column) {
    return f.Signal_channel_AFR <= column && column <= f.Signal_channel_Aux2;
}

} // namespace

std::optional<int> analogSlot(const SignalChannels &f, int channel) {
    const int column = channel + 1;
    // The channel is its column minus 1, so adding 2 makes the AFR column slot 1 and the column
    // after it slot 2.
    if (inFirstInputs(f, column) || (f.Signal_channel_An7 <= column && column <= f.Signal_channel_An8))
        return channel - f.Signal_channel_AFR + 2;
    if (f.Signal_channel_An9 <= column && column <= f.Signal_channel_An10)
        return channel - f.Signal_channel_Twin1 + 10;
    return std::nullopt;
}

std::optional<int> twinChannel(const SignalChannels &f, int channel) {
    if (!inFirstInputs(f, channel + 1)) return std::nullopt;
    return channel + f.Signal_channel_Twin1 - f.Signal_channel_AFR;
}

} // namespace logging
