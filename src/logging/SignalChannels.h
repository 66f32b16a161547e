/*
 * Plain column numbers that callers compare as ranges and subtract as offsets, so their order and
 * spacing matter as much as the single values. The slot and twin lookups work this way.
 */
#pragma once
// The fixed LogArray column of each named signal (the channel is the column minus 1).
// All 0 until the log window's load sets the stand-alone layout; constant afterwards.
#include <cstdint>

namespace logging {

struct SignalChannels {
    int16_t Signal_channel_RPM = 0;
    int16_t Signal_channel_RPM2 = 0;
    // Start of the range that ends at Aux2, and the origin from which slots and twin channels are
    // counted.
    int16_t Signal_channel_AFR = 0;
    int16_t Signal_channel_Throttle = 0;
    int16_t Signal_channel_MAP = 0;
    int16_t Signal_channel_Coolant = 0;
    int16_t Signal_channel_Aux1 = 0;
    int16_t Signal_channel_Aux2 = 0;
    // Shares the offset from AFR for its slot, so it gets slot 7 only when it lies six columns
    // after AFR.
    int16_t Signal_channel_An7 = 0;
    int16_t Signal_channel_An8 = 0;
    int16_t Signal_channel_Ign = 0;
    int16_t Signal_channel_Inj = 0;
    int16_t Signal_channel_FuelTrim = 0;
    int16_t Signal_channel_C27 = 0;
    int16_t Signal_channel_C31 = 0;
    int16_t Signal_channel_C32 = 0;
    // The AFR channel's twin, and also the base from which the slots of An9 and An10 are counted.
    int16_t Signal_channel_Twin1 = 0;
    int16_t Signal_channel_Twin5 = 0;
    int16_t Signal_channel_Twin6 = 0;
    int16_t Signal_channel_An9 = 0;
    int16_t Signal_channel_An10 = 0;
    int16_t Signal_channel_C45 = 0;
    int16_t Signal_channel_C46 = 0;
    int16_t Signal_channel_C47 = 0;
    int16_t Signal_channel_C48 = 0;
    int16_t Signal_channel_Power = 0;
    int16_t Signal_channel_Torque = 0;
    int16_t Signal_channel_Speed = 0;
    int16_t Signal_channel_Acceleration = 0;
    int16_t Signal_channel_Duty = 0;
    int16_t Signal_channel_ST1 = 0;
    int16_t Signal_channel_ST2 = 0;
    int16_t Signal_channel_C103 = 0;
    int16_t Signal_channel_ErrFlag = 0;
    int16_t Signal_channel_ST3 = 0;
    int16_t Signal_channel_C116 = 0;
    int16_t Signal_channel_ErrCode = 0;
};

} // namespace logging
