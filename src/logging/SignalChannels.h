#pragma once
// The calculated-table column of each named signal (channel c sits in column c + 1).
// The values are the stand-alone default layout; the log setup may move them.
namespace logging {

struct SignalChannels {
    int Signal_channel_RPM = 1;
    int Signal_channel_RPM2 = 1; // the smoothed engine speed replaces the raw one
    int Signal_channel_AFR = 2;
    int Signal_channel_Throttle = 3;
    int Signal_channel_MAP = 4;
    int Signal_channel_Coolant = 5;
    int Signal_channel_Aux1 = 6;
    int Signal_channel_Aux2 = 7;
    int Signal_channel_Ign = 10;
    int Signal_channel_Inj = 15;
    int Signal_channel_Fuel_trim = 19;
    int Signal_channel_Power = 66;
    int Signal_channel_Torque = 67;
    int Signal_channel_Speed = 68;
    int Signal_channel_Acceleration = 69;
    int Signal_channel_Duty = 70;
    int Signal_channel_ST1 = 82; // bits 0..15 of each status word in 16 columns
    int Signal_channel_ST2 = 98;
    int Signal_channel_ST3 = 114;
    int Signal_channel_ErrCode = 129;
};

} // namespace logging
