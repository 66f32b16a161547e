#pragma once
// The engine configurations a fresh installation lists (those of the shipped INI), in the
// program folder's INI, the configuration table and the tuning window's list. A full refresh
// over an image whose byte 6 is one of them asks nothing.
namespace testing_support {

void installShippedEngineList();

} // namespace testing_support
