#pragma once
// What the tuning-settings window asks of the main window (installed by the
// application; absent, nothing is asked).
#include "ui/Commands.h"

namespace settings {
using MainWindowLink = ui::Commands;
}
