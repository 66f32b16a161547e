#pragma once
// Process-wide state of what the link learnt of the box: the last information query's
// answers, the image last read and the error counters.
#include <QString>
#include <array>
#include <cstdint>

#include "core/Installed.h"

namespace boxlink {

constexpr int kReceiveImageSize = 2048;

struct BoxState {
    // What the last information query learnt of the box.
    bool Box_connected = false;
    QString Box_firmware;
    QString Box_model;
    QString Box_serial; // a number; empty after a failed port opening
    QString Box_dataset_ID;
    QString Box_status1;
    QString Box_status2;
    bool Engine_running = false;
    bool Slave_present = false;
    bool Smartcard_present = false;
    QString Box_mode_text;
    QString Box_info_message;
    bool Quiet_connect_info = false;
    // The firmware alert last told: it is not told again until another alert comes, an
    // open starts over or the user asks for the box's information.
    QString Firmware_alert_told;

    // The image last read from the box.
    std::array<uint8_t, kReceiveImageSize> Receive_image{};

    // The box's error counters: index k holds its memory byte k; 1011..1022 are
    // counters, two 4-bit counts a byte.
    std::array<uint8_t, 1025> Error_counters_master{};
    std::array<uint8_t, 1025> Error_counters_slave{};
};

inline BoxState &boxState() {
    return core::Installed<BoxState>::get();
}

} // namespace boxlink
