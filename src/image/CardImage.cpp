/*
 * Fills the settings image with start-up values and stand-alone presets, and turns its bits into
 * numbers and texts. The filling is layered: broad ranges go in first and later writes override
 * them, so the order of the calls decides the final bytes. Image accesses run inside steps of an
 * ErrorScope, while the change marks are a separate array that Clear_Err_Cardbyte resets directly.
 */
#include "image/CardImage.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/ByteDefinitions.h"
#include "image/ImageState.h"

namespace image {
namespace {

// Both ends are included; a range whose last lies below its first writes nothing.
void fill(core::ErrorScope &es, int first, int last, uint8_t value) {
    es.step([&] {
        for (int i = first; i <= last; ++i)
            core::at(imageState().CardBytes, i) = value;
    });
}

} // namespace

void Init_Cardbyte() {
    core::CoreState &core = core::state();
    core::ErrorScope es("Init cardbyte");
    fill(es, 0, 255, 0);
    fill(es, 0, 20, 128);
    const std::pair<int, uint8_t> singles[] = {
        {22, 0},   {0, 0},    {1, 0},    {7, 255},  {11, 255}, {13, 100}, {14, 128}, {15, 0},
        {17, 255}, {18, 255}, {19, 255}, {23, 255}, {31, 255}, {34, 0},   {35, 128},
    };
    // Must follow the ranges above: bytes 0 and 1, for example, were just set to 128 and go back
    // to 0 here.
    for (const auto &[byte, value] : singles)
        fill(es, byte, byte, value);
    Set_Cbyte(40, 128, 0, 0.78125, "0");
    for (int byte = 41; byte <= 43; ++byte)
        Set_Cbyte(byte, 1, 0, 1, "0");
    fill(es, 44, 44, 5);
    fill(es, 100, 120, 128);
    // Runs after the general defaults because it replaces some of them: bytes 100 to 120 hold 128
    // at this point and become 0.
    if (core.Dataset_ID >= 200) {
        Set_StandAlone_ScrollFactors();
        Clear_StandAlone_CardByte();
    }
    es.step([&] {
        // Checked before the cast, which would otherwise wrap an ID of 256 to 0.
        if (core.Dataset_ID < 0 || core.Dataset_ID > 255) core::fail(core::kOverflow);
        imageState().CardBytes[255] = uint8_t(core.Dataset_ID);
    });
}

void Clear_StandAlone_CardByte() {
    const core::CoreState &core = core::state();
    core::ErrorScope es("Clear stand alone card byte");
    fill(es, 100, 132, 0);
    fill(es, 133, 153, 128);
    fill(es, 154, 170, 128);
    // The fuel range stops one byte before the ignition base, and the next fill carries on from
    // there to 883, so moving either base needs no change here.
    fill(es, core.Fuel_3D_base, core.Ign_3D_base - 1, 0);
    fill(es, core.Ign_3D_base, 883, 0);
    const uint8_t outputs[] = {1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 5, 6};
    // Twelve entries cover 884 to 895, directly before the range cleared next; a longer list would
    // have its tail zeroed.
    for (int i = 0; i < int(std::size(outputs)); ++i)
        fill(es, 884 + i, 884 + i, outputs[i]);
    fill(es, 896, 979, 0);
    // Warning levels 980..996 in low/high pairs; the coolant pair is reversed.
    const uint8_t warnings[] = {0, 255, 0, 255, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 255};
    for (int i = 0; i < int(std::size(warnings)); ++i)
        fill(es, 980 + i, 980 + i, warnings[i]);
    fill(es, 997, 1010, 0);
    fill(es, 1011, 1023, 0);
}

void Clear_Err_Cardbyte() {
    auto &marks = imageState().CardByte_marks;
    std::fill(marks.begin(), marks.begin() + 1024, uint8_t(0));
}

int16_t Bin_2_Dec(const QString &text) {
    core::ErrorScope es("Bin 2 Dec");
    int16_t result = 0;
    es.step([&] {
        if (text.size() != 8 && text.size() != 16) return;
        int sum = 0;
        // Each character doubles the sum and adds its bit: "10001000" runs 1, 2, 4, 8, 17, 34, 68,
        // 136.
        for (QChar c : text)
            sum = sum * 2 + (c == u'1' ? 1 : 0);
        // A 16-character text starting with "1" is at least 32768, so the step fails and the
        // result stays 0.
        if (sum > 32767) core::fail(core::kOverflow);
        result = int16_t(sum);
    });
    return result;
}

int16_t Get_CardByte_bit(int address, int bit) {
    core::ErrorScope es("Get cardbyte bit");
    int16_t result = 0;
    es.step([&] {
        const uint8_t byte = core::at(imageState().CardBytes, address);
        // The range test comes before the shift, since shifting by a negative or too large count
        // is undefined; a bit outside 0..7 reads as 0.
        result = bit >= 0 && bit <= 7 && (byte & (1 << bit)) ? 1 : 0;
    });
    return result;
}

QString Show_Cardbyte_bits(int address) {
    core::ErrorScope es("Show cardbyte bits");
    QString bits;
    es.step([&] {
        for (int bit = 0; bit <= 7; ++bit)
            bits.prepend(Get_CardByte_bit(address, bit) ? u'1' : u'0');
    });
    return bits;
}

} // namespace image
