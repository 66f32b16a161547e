/*
 * Keeps one card type for the whole process, not per handle, starting at 0.
 */
#include "State.h"

#include <cstdio>

namespace pravo {
namespace {
uint8_t cardType = 0;
}

uint8_t storedType() {
    return cardType;
}
void storeType(uint8_t type) {
    cardType = type;
}

void notice(const char *text) {
    std::fprintf(stderr, "DLL Debug: %s\n", text);
}

} // namespace pravo
