/*
 * Assigns each named signal its fixed log column and derives the coloured channel ranges from
 * those columns. The colour groups read the columns back from the same SignalChannels, so
 * setStandAloneSignalChannels has to run first. Moving a signal that bounds a group therefore
 * moves the colour boundary too.
 */
#include "logging/DefaultLogLayout.h"

namespace logging {

void setStandAloneSignalChannels(SignalChannels &s) {
    s.Signal_channel_RPM = 1;
    // Shares column 1 with Signal_channel_RPM.
    s.Signal_channel_RPM2 = 1;
    s.Signal_channel_AFR = 2;
    s.Signal_channel_Throttle = 3;
    s.Signal_channel_MAP = 4;
    s.Signal_channel_Coolant = 5;
    s.Signal_channel_Aux1 = 6;
    s.Signal_channel_Aux2 = 7;
    s.Signal_channel_An7 = 8;
    s.Signal_channel_An8 = 9;
    s.Signal_channel_Ign = 10;
    s.Signal_channel_Inj = 15;
    s.Signal_channel_FuelTrim = 19;
    s.Signal_channel_C27 = 27;
    s.Signal_channel_C31 = 31;
    s.Signal_channel_C32 = 32;
    s.Signal_channel_Twin1 = 36;
    s.Signal_channel_Twin5 = 40;
    s.Signal_channel_Twin6 = 41;
    s.Signal_channel_An9 = 42;
    s.Signal_channel_An10 = 43;
    s.Signal_channel_C45 = 45;
    s.Signal_channel_C46 = 46;
    s.Signal_channel_C47 = 47;
    s.Signal_channel_C48 = 48;
    s.Signal_channel_Power = 66;
    s.Signal_channel_Torque = 67;
    s.Signal_channel_Speed = 68;
    s.Signal_channel_Acceleration = 69;
    s.Signal_channel_Duty = 70;
    s.Signal_channel_ST1 = 82;
    s.Signal_channel_ST2 = 98;
    s.Signal_channel_C103 = 103;
    s.Signal_channel_ErrFlag = 113;
    s.Signal_channel_ST3 = 114;
    s.Signal_channel_C116 = 116;
    s.Signal_channel_ErrCode = 129;
}

std::vector<ChannelColourGroup> standAloneColourGroups(const SignalChannels &s) {
    // A zero RPM column marks a layout that has not been set; going on would give bounds such as
    // -1.
    if (s.Signal_channel_RPM == 0) return {};
    const QColor lightGreen(192, 255, 192);
    const QColor lightYellow(255, 255, 192);
    const QColor lightOrange(255, 224, 192);
    const QColor lightBlue(192, 192, 255);
    const QColor lightRed(255, 192, 192);
    // Bounds are one less than the signal columns: AFR in 2 to An8 in 9 gives 1 to 8. The groups
    // do not overlap. Ignition ends at the fixed 13 because injection begins at 15 - 1 = 14, and
    // the blue group ends at 82 - 2 = 80, just before the red one starts at 81.
    return {
        {s.Signal_channel_AFR - 1, s.Signal_channel_An8 - 1, lightGreen},
        {s.Signal_channel_Twin1 - 1, s.Signal_channel_An10 - 1, lightGreen},
        {s.Signal_channel_Ign - 1, 13, lightYellow},
        {s.Signal_channel_Inj - 1, s.Signal_channel_C27 - 1, lightOrange},
        {s.Signal_channel_Power - 1, s.Signal_channel_ST1 - 2, lightBlue},
        {s.Signal_channel_ST1 - 1, 128, lightRed},
    };
}

} // namespace logging
