#include "image/ByteDefinitions.h"

#include <cmath>
#include <limits>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/ByteDefinitionState.h"
#include "image/ImageState.h"

namespace image {
namespace {

struct Definition {
    int byte;
    int defaultValue;
    int offset;
    double factor;
    const char *format;
};

// The stand-alone definitions in the order they are made. Byte 84 comes twice with
// the same values. Factors are kept as these exact decimals (0.019608, not 5/255) so
// shown values stay the ones users know.
const Definition kStandAlone[] = {
    {7, 100, 0, 10, "0"},               // idle RPM
    {8, 0, 0, 1, "0"},                  // idle control gain (P)
    {9, 0, 0, 1, "0"},                  // idle control sum (I)
    {10, 0, 0, 1, "0"},                 // idle control difference (D)
    {12, 0, 0, 0.019608, "0.00"},       // throttle level to enter idle mode
    {13, 100, 0, 0.2, "0.0"},           // idle ignition
    {14, 100, 0, 0.2, "0.0"},           // crank ignition
    {17, 255, -65, 50, "0"},            // fuel and ignition cut RPM
    {18, 0, 0, 1, "0"},                 // crank teeth between trigger point and the 51° before-TDC mark
    {19, 0, 0, 0.2, "0.0"},             // crank offset, low eight bits
    {20, 0, 0, 1, "0"},                 // crank degrees between trigger point and fuel pulse start
    {21, 15, 0, 0.2, "0.0"},            // ignition charge (dwell) time
    {24, 128, 128, 0.0256, "0.00"},     // acceleration fuel, second load-change threshold
    {25, 128, 128, 0.0256, "0.00"},     // acceleration fuel, second fuel amount
    {26, 128, 128, 0.0256, "0.00"},     // acceleration fuel, low RPM point
    {27, 128, 128, 0.0256, "0.00"},     // acceleration fuel, RPM compensation at the low point
    {28, 128, 128, 0.0256, "0.00"},     // acceleration fuel, high RPM point
    {29, 128, 128, 0.0256, "0.00"},     // acceleration fuel, RPM compensation at the high point
    {30, 128, 0, 0.019608, "0.0"},      // coolant temperature to start the fan
    {31, 128, 128, 0.0256, "0.00"},     // acceleration fuel, first load-change threshold
    {32, 128, 128, 0.0256, "0.00"},     // acceleration fuel, first fuel amount
    {33, 128, 128, 0.0256, "0.00"},     // acceleration fuel, number of pulses
    {34, 128, 128, 0.0256, "0.00"},     // RPM indicator LED
    {35, 0, 0, 0.2, "0.00"},            // throttle level for idle-ignition fade-out
    {36, 0, 0, 30, "0"},                // crank fuel
    {37, 0, 0, 0.390625, "0.0"},        // start-up fuel compensation with warm engine
    {38, 0, 0, 0.2097152, "0.0"},       // start-up fuel duration after crank
    {79, 0, -255, 0.0032, "0.000"},     // injector offset time
    {84, 0, 0, 0.019608, "0.00"},       // ALS minimum throttle
    {85, 255, -65, 50, "0"},            // second RPM limit
    {86, 0, 0, -0.019608, "0.00"},      // deceleration fuel threshold
    {87, 0, 0, -0.04, "0.00"},          // deceleration fuel change gain
    {88, 0, 0, 1, "0"},                 // deceleration fuel sustain (engine cycles)
    {89, 0, 0, 0.390625, "0.0"},        // start-up idle-air PWM2 compensation
    {90, 0, 0, 0.2097152, "0.0"},       // start-up air duration after crank
    {91, 0, 0, 0.390625, "0.0"},        // ALS maximum PWM2 output
    {93, 200, 0, 0.5, "0.0"},           // PWM1 compensation at low load (main window)
    {95, 200, 0, 0.5, "0.0"},           // PWM1 compensation at high load (main window)
    {97, 128, 128, 0.2, "0.0"},         // low limit of the second ignition compensation (main window)
    {99, 128, 128, 0.2, "0.0"},         // high limit of the second ignition compensation (main window)
    {171, 0, 0, 1, "0.0"},              // cold-engine temperature limit
    {172, 0, 0, 0.019608, "0.0"},       // warm-engine temperature limit
    {173, 0, 0, 0.390625, "0.0"},       // choke fuel
    {212, 128, 0, 0.019608, "0.0"},     // coolant temperature to start AFR control
    {132, 0, 0, 0.390625, "0.0"},       // ALS extra fuel
    {176, 0, 0, 0.390625, "0.0"},       // ALS ignition retard
    {177, 0, 0, 0.019608, "0.00"},      // launch/ALS high-temperature cut-off
    {84, 0, 0, 0.019608, "0.00"},       // ALS minimum throttle (second call, same values as row 29)
    {178, 0, 0, 0.019608, "0.00"},      // ALS maximum throttle
    {179, 100, 0, 50, "0"},             // ALS minimum RPM
    {180, 100, 0, 50, "0"},             // launch RPM start
    {183, 200, 0, 0.019608, "0.00"},    // throttle low limit of the digital-input-2 function
    {184, 20, 0, 0.019608, "0.00"},     // (no control of its own)
    {189, 20, 0, 0.006553617, "0.000"}, // cut-off time of the digital-input-2 function
    {190, 128, 128, 0.2, "0.0"},        // PWM change on external activation of PWM2
    {213, 255, 0, 62.5, "0"},           // AFR control maximum RPM
    {214, 0, 0, 0.390625, "0.0"},       // launch extra fuel
    {217, 0, 0, 0.390625, "0.0"},       // launch ignition retard
    {218, 255, -65, 50, "0"},           // launch RPM limit
    {219, 0, 0, 0.1, "0.0"},            // extra fuel per volt below 13.5 V battery voltage
    {220, 0, 0, 0.019608, "0.0"},       // low air-temperature limit
    {221, 128, 128, 0.19608, "0.0"},    // fuel correction at low air temperature
    {222, 0, 0, 0.019608, "0.0"},       // high air-temperature limit
    {223, 128, 128, 0.19608, "0.0"},    // fuel correction at high air temperature
    {224, 0, 0, 0.390625, "0"},         // AFR control speed at idle (I)
    {225, 0, 0, 1, "0"},                // AFR control start delay
    {226, 0, 0, 0.019608, "0.00"},      // narrow-band sensor target voltage
    {227, 0, 0, 0.019608, "0.00"},      // AFR control maximum load
    {228, 0, 0, 0.019608, "0.00"},      // AFR control minimum load
    {229, 255, 0, 0.019608, "0.00"},    // load level to start AFR supervising
    {231, 255, 0, 62.5, "0"},           // digital output 1, RPM on
    {232, 255, 0, 62.5, "0"},           // digital output 1, RPM off
    {236, 255, 0, 62.5, "0"},           // digital output 2, RPM on
    {237, 255, 0, 62.5, "0"},           // digital output 2, RPM off
    {241, 255, 0, 62.5, "0"},           // digital output 4, RPM on
    {242, 255, 0, 62.5, "0"},           // digital output 4, RPM off
    {246, 255, 0, 62.5, "0"},           // digital output 5, RPM on
    {247, 255, 0, 62.5, "0"},           // digital output 5, RPM off
    {643, 0, 0, -0.2, "0.0"},           // ignition trim, cylinder A, master
    {644, 0, 0, -0.2, "0.0"},           // ignition trim, cylinder B, master
    {645, 0, 0, -0.2, "0.0"},           // ignition trim, cylinder C, master
    {646, 0, 0, -0.2, "0.0"},           // ignition trim, cylinder D, master
    {647, 0, 0, -0.2, "0.0"},           // ignition trim, cylinder E, master
    {648, 0, 0, -0.2, "0.0"},           // ignition trim, cylinder A, slave
    {649, 0, 0, -0.2, "0.0"},           // ignition trim, cylinder B, slave
    {650, 0, 0, -0.2, "0.0"},           // ignition trim, cylinder C, slave
    {651, 0, 0, -0.2, "0.0"},           // ignition trim, cylinder D, slave
    {652, 0, 0, -0.2, "0.0"},           // ignition trim, cylinder E, slave
};

// Rows before the load-sensor bytes 174/175 are set, and the row before the map bases.
constexpr int kFirstBlockEnd = 43;
constexpr int kSecondBlockEnd = 44;

// A number stored into a whole-number variable: rounded half to even, and a
// failure when it does not fit.
template <class T> T toWhole(double value) {
    const double whole = core::roundHalfEven(value);
    if (!std::isfinite(whole) || whole < double(std::numeric_limits<T>::min()) ||
        whole > double(std::numeric_limits<T>::max()))
        core::fail(core::kOverflow);
    return T(whole);
}

void define(const Definition &d) {
    Set_Cbyte(d.byte, d.defaultValue, d.offset, d.factor, d.format);
}

} // namespace

void Set_Cbyte(int address, double defaultValue, double offset, double factor, const QString &format) {
    ImageState &image = imageState();
    core::ErrorScope es("Set Cbyte");
    es.step([&] { core::at(image.CardBytes, address) = toWhole<uint8_t>(defaultValue); });
    ByteDefinitionState &defs = byteDefinitions();
    es.step([&] { core::at(defs.CardByte_offset, address) = toWhole<int16_t>(offset); });
    es.step([&] { core::at(defs.CardByte_factor, address) = factor; });
    es.step([&] { core::at(defs.CardByte_format, address) = format; });
}

void Set_StandAlone_ScrollFactors() {
    core::CoreState &core = core::state();
    core::ErrorScope es("Set stabd akibe scrikk factors");
    es.step([&] {
        core.Slot_AFR = 1;
        core.Slot_Throttle = 2;
        core.Slot_MAP = 3;
        core.Slot_Boost = 3;
        core.Slot_Coolant = 4;
        core.Slot_Aux1 = 5;
        core.Slot_Aux2 = 6;
    });
    const std::pair<int, uint8_t> bitFields[] = {
        {3, 0b10001000},  {5, 0b00010010},   {6, 0b00000000},   {11, 0b00010101},
        {12, 0b00000000}, {215, 0b00000000}, {216, 0b00000000},
    };
    for (const auto &[byte, bits] : bitFields)
        es.step([&] { core::at(imageState().CardBytes, byte) = bits; });
    for (int row = 0; row < kFirstBlockEnd; ++row)
        define(kStandAlone[row]);
    es.step([&] { core::at(imageState().CardBytes, 174) = 0b00010011; });
    es.step([&] { core::at(imageState().CardBytes, 175) = 0b00001000; });
    for (int row = kFirstBlockEnd; row < kSecondBlockEnd; ++row)
        define(kStandAlone[row]);
    es.step([&] {
        core.Fuel_3D_base = 256;
        core.Ign_3D_base = 653;
        byteDefinitions().PWM2_fuel_corr_base = 46;
    });
    for (int row = kSecondBlockEnd; row < int(std::size(kStandAlone)); ++row)
        define(kStandAlone[row]);
}

double Cardbyte_display_value(int address) {
    return displayValue(address, core::at(imageState().CardBytes, address));
}

QString Cardbyte_display_text(int address) {
    return displayText(address, core::at(imageState().CardBytes, address));
}

double displayValue(int address, int value) {
    const ByteDefinitionState &defs = byteDefinitions();
    const int offset = core::at(defs.CardByte_offset, address);
    return (value - offset) * defs.CardByte_factor[size_t(address)];
}

QString displayText(int address, int value) {
    return core::formatNumber(displayValue(address, value),
                              byteDefinitions().CardByte_format[size_t(address)]);
}

} // namespace image
