#include "settings/SettingsFixture.h"
#include "mainwin/MainWindowParts.h"

#include "mainwin/FuelPages.h"

namespace testing_support {

// Out of line: the fixture's other users need not see the fuel pages.
ui::Frame &SettingsFixture::liveBox() {
    return mainwin::MainWindowParts{}.fuel().Adjust_current_frame[1];
}

} // namespace testing_support
