#pragma once
// A card library on a machine without the PC/SC service: tests never reach the
// machine's own card readers unless they install the real library themselves.
#include "link/CardLibrary.h"

namespace testing_support {

class NoCardService final : public boxlink::CardLibrary {
public:
    static constexpr uint32_t kNoService = 0x8010001Du;
    uint32_t establishContext(boxlink::CardContext &) override { return kNoService; }
    uint32_t releaseContext(boxlink::CardContext) override { return kNoService; }
    uint32_t listReaders(boxlink::CardContext, std::string &names) override {
        names.clear();
        return kNoService;
    }
    uint32_t initial(const std::string &, boxlink::CardContext) override { return kNoService; }
    uint32_t connect(const std::string &, boxlink::CardContext, boxlink::CardHandle &) override {
        return kNoService;
    }
    uint32_t setCardType(boxlink::CardHandle, uint8_t) override { return kNoService; }
    uint32_t reset(boxlink::CardHandle, uint8_t &, std::array<uint8_t, 33> &, uint32_t &,
                   uint8_t &) override {
        return kNoService;
    }
    uint32_t read(boxlink::CardHandle, uint8_t, uint32_t, uint32_t, std::vector<uint8_t> &,
                  uint32_t &) override {
        return kNoService;
    }
    uint32_t writeOneByte(boxlink::CardHandle, uint8_t, uint32_t, uint8_t) override { return kNoService; }
    uint32_t disconnect(boxlink::CardHandle) override { return kNoService; }
};

} // namespace testing_support
