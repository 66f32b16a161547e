#pragma once
// The stored first kilobyte of the settings image in a project's "[log_dataset]" block.
#include <QString>
#include <array>
#include <cstdint>

namespace project {

constexpr int kDatasetBytes = 1024;

struct DatasetParse {
    // Line feeds from the first value line up to "[end log_dataset]".
    int lineCount = 0;
    // The block has exactly 1024 value lines and each is a whole number 0..255.
    bool valid = false;
    std::array<uint8_t, kDatasetBytes> bytes{};
};

// Value line i (from its first character up to its line break) gives byte i.
DatasetParse parseDatasetSection(const QString &block);

// A value line's byte: decimal digits only (blanks around them allowed), 0..255.
bool datasetValue(QStringView line, uint8_t &value);

} // namespace project
