#pragma once
// The sample lines of a loaded high-speed capture, read in place: sample i (0-based)
// is the number in the three characters at i x 5, so any sample is reached directly.
#include <QtGlobal>

namespace logging {

constexpr double kDigitalSamplesPerMs = 11.52;

class DigitalSamples {
public:
    DigitalSamples() = default;
    // `data` outlives the view.
    DigitalSamples(const char *data, qsizetype length) : data_(data), length_(length) {}

    // The data's length over 5, a half to the even number.
    int count() const;
    // 0 for an index without a sample and for characters that are not a number.
    int at(qsizetype index) const {
        const qsizetype p = index * 5;
        if (index < 0 || p + 3 > length_) return 0;
        int v = 0;
        for (int k = 0; k < 3; ++k) {
            const char c = data_[p + k];
            if (c < '0' || c > '9') return k == 0 ? 0 : v;
            v = v * 10 + (c - '0');
        }
        return v;
    }

private:
    const char *data_ = nullptr;
    qsizetype length_ = 0;
};

// 1 when `bit` of `value` is set, else 0.
inline int bitOf(int value, int bit) {
    return (value >> bit) & 1;
}

} // namespace logging
