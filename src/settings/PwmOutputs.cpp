// The PWM outputs of tab 2: closed-loop boost control, the fuel
// correction switch, and the keys and buttons of the PWM2 fuel-correction table.
#include <algorithm>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "core/Numbers.h"
#include "image/BlockEditing.h"
#include "image/OptionLists.h"
#include "image/PwmFuelCorrCells.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "settings/OutputTabs.h"
#include "ui/RefreshPort.h"

namespace settings {
namespace {

constexpr int kFuelCol = 1;

// Does nothing when no edit sink is installed, so callers need no check of their own.
void requestFastWrite(int byte) {
    if (core::Installed<image::EditSink>::exists())
        core::Installed<image::EditSink>::get().requestFastWrite(byte);
}

void updateAllOutputs() {
    if (auto *link = ui::portIfInstalled<ui::RefreshPort>()) link->updateAll();
}

} // namespace

void OutputTabs::BoostControlPICheck_Click() {
    core::ErrorScope es("");
    es.step([&] {
        if (auto *link = ui::portIfInstalled<ui::RefreshPort>()) link->updatePwmLimits();
    });
}

void OutputTabs::PWM2_FuelCorr_Opt_Click(int index) {
    // Only option 1 opens the table for editing; choosing another index disables the grid.
    PWM2_FuelCorr_grid.setEnabled(index == 1);
}

void OutputTabs::editPwm2FuelCorr(ui::Grid &g) {
    ui::Grid::Editing e;
    // The duty column takes no typing: the text always edits the correction, of the
    // current row only.
    e.typingCol = kFuelCol;
    e.showInSelection = false;
    e.keyReleased = [] {
        if (auto *link = ui::portIfInstalled<ui::RefreshPort>())
            link->setTableRange(image::pwm2::kLimit, -image::pwm2::kLimit);
    };
    image::editBlock(g, image::pwm2FuelCorrTable(), std::move(e), [this] { PWM2_FuelCorr_grid_Enter(); });
    // Neither copy nor paste here.
    g.onKeyPress = nullptr;
}

// The row's byte is worked out before the selection moves down, so the write request names the row
// just edited. On the last row the selection stays where it is.
void OutputTabs::PWM2_FuelCorr_grid_Enter() {
    if (!image::pwm2::placed()) return;
    core::ErrorScope es("");
    ui::Grid &g = PWM2_FuelCorr_grid;
    const image::MapBlock block = image::pwm2::block();
    // Row 0 is the header; while it is current, the request falls back to the correction byte of
    // row 1.
    const int cell = g.row() >= 1 ? block.cellByte(g.row(), 1) : -1;
    es.step([&] { requestFastWrite(cell >= 0 ? cell : block.cellByte(1, 1)); });
    es.step(updateAllOutputs);
    es.step([&] {
        if (g.row() + 1 < g.rows()) g.setRow(g.row() + 1);
    });
}

// Changes each selected row by one step. The PWM buttons work on the row's load step byte, the
// fuel buttons on its correction byte.
void OutputTabs::stepPwm2Rows(Pwm2Button button) {
    if (!image::pwm2::placed()) return;
    core::ErrorScope es("");
    ui::Grid &g = PWM2_FuelCorr_grid;
    image::Image img = image::imageOf(g);
    const image::MapBlock block = image::pwm2::block();
    const bool steps = button == Pwm2Button::IncreasePwm || button == Pwm2Button::DecreasePwm;
    // Only the table's rows: the header's places hold the block's count bytes.
    const int first = std::max(1, g.selTop());
    // A selection from row 0 to 3 gives rows 1 to 3; the header alone gives 1 to 0, so the loop
    // does not run.
    const int last = std::min(image::pwm2::kRows, g.selBottom());
    for (int r = first; r <= last; ++r)
        es.step([&] {
            const int i = steps ? block.loadStep(r) : block.cellByte(r, 1);
            const auto v = uint8_t(img.byte(i));
            uint8_t changed = v;
            switch (button) {
            case Pwm2Button::IncreasePwm:
                changed = image::doubledStep(v);
                break;
            case Pwm2Button::DecreasePwm:
                changed = image::halvedStep(v, r);
                break;
            case Pwm2Button::IncreaseFuel:
                // The sum is a double, so 255 reaches byte_chk as 256 and, in the decrease case, 0
                // as -1, rather than already wrapped to a byte.
                changed = core::byte_chk(v + 1.0);
                break;
            case Pwm2Button::DecreaseFuel:
                changed = core::byte_chk(v - 1.0);
                break;
            }
            img.edit(i, changed, image::effect::Mark);
        });
    // Requested once, after the loop, when the edits of all the rows have been made.
    es.step([&] { requestFastWrite(steps ? block.loadStep(first) : block.cellByte(first, 1)); });
    es.step(updateAllOutputs);
}

} // namespace settings
