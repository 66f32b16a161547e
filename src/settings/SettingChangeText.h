#pragma once
// A setting byte the program changed, in the tuning window's words: its caption, the
// values as the window shows them and, where a rule forced it, why.
#include <QString>

namespace settings {

// "Coolant temperature to start fan 52.0 C -> -40.0 C: no output is Fan control"; a byte
// of the fuel or ignition map is named by its map, load and rpm and its values in the
// map's unit; another byte without a scroll setting by its number.
QString settingChangeText(int byte, int before, int after);

} // namespace settings
