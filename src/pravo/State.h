#pragma once
// The one thing the library keeps between calls: the type of the connected card.
#include <cstdint>

namespace pravo {

uint8_t storedType();
void storeType(uint8_t type);

// "DLL Debug" notices go to stderr as one line; a library never waits on a box.
void notice(const char *text);

} // namespace pravo
