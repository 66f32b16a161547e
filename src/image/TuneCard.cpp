/*
 * Prepares the image's own bytes for a card, tests the slave bit and words the question asked
 * about a foreign dataset ID.
 */
#include "image/TuneCard.h"

#include <numeric>

namespace image {

uint8_t cardCheckByte(std::span<const uint8_t, kCardCheckByte> bytes) {
    const unsigned sum = std::accumulate(bytes.begin(), bytes.end(), 0u) % 256u;
    // Subtracting from 257 keeps the result in 0..255 after the modulo: a sum of 0 gives 1, 1
    // gives 0 and 2 gives 255.
    return static_cast<uint8_t>((257u - sum) % 256u);
}

void prepareCardWrite(Image &image, int datasetId) {
    // Both bytes count towards the check byte, so they are cleared before it is computed; the
    // dataset ID in 255 lies outside the sum.
    image.edit(250, 0, 0);
    image.edit(251, 0, 0);
    image.edit(kCardDatasetByte, static_cast<uint8_t>(datasetId), 0);
    const auto check = cardCheckByte(std::span(image.bytes()).first<kCardCheckByte>());
    image.edit(kCardCheckByte, check, 0);
}

bool slaveMode(const Image &image) {
    return (image.byte(1) & 0x08) != 0;
}

QString datasetQuestion(int cardDatasetId, int selectedDatasetId) {
    return "File has different dataset ID (" + QString::number(cardDatasetId) +
           ") than currently selected in preferences (" + QString::number(selectedDatasetId) +
           "), load anyway?" + "\r\n" + "(Dataset ID is not changed.)";
}

} // namespace image
