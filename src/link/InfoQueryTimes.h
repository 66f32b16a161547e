#pragma once
// Time-outs and the settling wait of the information query, in seconds. The box
// answers well within them; tests lengthen the short ones, since a pseudo-terminal
// may hold a byte back for about as long as the shortest of them.

namespace boxlink {

struct InfoQueryTimes {
    double wake = 0.1;   // " ", 1 character
    double info = 0.5;   // "v", 129 characters
    double repeat = 0.1; // "v" again after an I2C time-out, 200 characters
    double start = 0.1;  // "g" out of the boot loader, 3 characters
    double settle = 1.0; // after the exchange, with window events running
};

} // namespace boxlink
