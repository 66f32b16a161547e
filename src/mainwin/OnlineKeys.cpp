// The space key on CONNECT: the 3-D maps' live cells are selected and painted red, so
// the tuner finds the operating point again after the connection toggled.
#include "mainwin/CommPanel.h"
#include "mainwin/MainShell.h"
#include "mainwin/Map3DViewsFace.h"

namespace mainwin {
namespace {

constexpr int kSpace = 32;

} // namespace

void CommPanel::cmd_ONLINE_KeyPress(int keyAscii) {
    if (keyAscii == kSpace) markLiveCells();
}

void CommPanel::markLiveCells() {
    main_.maps3d().markLiveCells();
}

} // namespace mainwin
