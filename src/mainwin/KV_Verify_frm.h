#pragma once
// The fuel-verify window: the fuel map's differences between the box and the PC after a
// verify (box minus PC, in ms), sized to the fuel map. CONFIRM keeps the box's autotuned
// values (READ, then WRITE), DISCARD puts the PC's back (WRITE).
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Simple.h"

namespace mainwin {

class KV_Verify_frm : public ui::Form {
public:
    KV_Verify_frm();

    UI_CONTROL(ui::Grid, Fuel_3D_Grid_Transform, .at(0, 0, 9000, 3500).cells(2, 2));
    UI_CONTROL(ui::CommandButton, Confirm_cmd,
               .at(120, 4000, 1800, 375).caption("CONFIRM CHANGES").on([this] { Confirm_cmd_Click(); }));
    UI_CONTROL(ui::CommandButton, Discard_cmd,
               .at(2040, 4000, 1800, 375).caption("DISCARD CHANGES").on([this] { Discard_cmd_Click(); }));

    void Confirm_cmd_Click();
    void Discard_cmd_Click();

private:
    // WRITE, then the review is over, whatever the write's outcome.
    void writeAndClose();
};

// Geometry of the window for a fuel map of `cols` x `rows` (twips).
struct VerifyGeometry {
    int gridWidth, gridHeight, windowWidth, windowHeight, buttonTop;
};
VerifyGeometry verifyGeometry(int cols, int rows);

} // namespace mainwin
