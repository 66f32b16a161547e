#pragma once
// What a tune card carries: image bytes 0..1023, with bytes 250 and 251 cleared, a check
// byte in 254 that makes bytes 0..254 sum to 1 (mod 256), and the dataset ID in 255.
#include <QString>
#include <cstdint>
#include <span>

#include "image/Image.h"

namespace image {

constexpr int kCardSize = 1024;
constexpr int kCardCheckByte = 254;
constexpr int kCardDatasetByte = 255;

// The check byte over bytes 0..253.
uint8_t cardCheckByte(std::span<const uint8_t, kCardCheckByte> bytes);
// Bytes 250, 251, 254 and 255 set for a card write, in the image itself and unmarked.
void prepareCardWrite(Image &image, int datasetId);
// Bit 3 of byte 1: the settings run the box as a slave.
bool slaveMode(const Image &image);
// The question before a card of another dataset is taken.
QString datasetQuestion(int cardDatasetId, int selectedDatasetId);

} // namespace image
