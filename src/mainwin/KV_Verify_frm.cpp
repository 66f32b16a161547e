#include "mainwin/KV_Verify_frm.h"

namespace mainwin {

KV_Verify_frm::KV_Verify_frm() : ui::Form("KV_Verify_frm") {
    buildControls();
    setCaption(QStringLiteral("View fuel verify difference"));
    move(0, 0, 9500, 5000);
}

VerifyGeometry verifyGeometry(int cols, int rows) {
    // 16-bit arithmetic in the original; the map sizes keep it far below the limit.
    VerifyGeometry g{};
    g.gridHeight = rows * 200 + 260;
    g.gridWidth = cols * 515 + 540;
    g.windowWidth = g.gridWidth + 500;
    g.windowHeight = g.gridHeight + 500 + 1000;
    g.buttonTop = g.windowHeight - 1000;
    return g;
}

} // namespace mainwin
