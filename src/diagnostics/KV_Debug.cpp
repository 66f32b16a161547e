/*
 * Shows parts of the settings image and the shared tables as text on request. The view buttons
 * hand current data to a dump function and replace the whole of Text1, so a view stays as it was
 * until the next press and wipes a transfer trace shown there. The ext. data take another path:
 * Command6_Click() copies image bytes to the grid, the user edits them as text, Command7_Click()
 * puts the rows into the image, and Command8_Click() asks for the write to the box.
 */
#include "diagnostics/KV_Debug.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/Numbers.h"
#include "image/ExtData.h"
#include "image/Image.h"
#include "image/ImageDumps.h"
#include "image/SettingsState.h"
#include "image/TableBlock.h"
#include "link/ExtDataWrite.h"
#include "logging/LogState.h"
#include "logging/TableDumps.h"
#include "project/ProjectDocument.h"

namespace diagnostics {
namespace {

// Room kept right of and below the text box.
constexpr int kResizeMargin = 500;
constexpr int kTuningSensorsFirst = 884;
constexpr int kTuningSensorsLast = 895;

const image::Bytes &cardBytes() {
    return image::pcImage().bytes();
}

} // namespace

KV_Debug::KV_Debug() : ui::Form("KV_Debug") {
    buildControls();
    setCaption(QStringLiteral("KV Debug"));
    move(120, 420, 13935, 9105);
    setWindowState(ui::WindowState::Maximized);

    Debugdata_grid.setColWidth(0, 900);
    Debugdata_grid.setColWidth(1, 1100);
    // The cells are text only: the image takes them through "Update ext. data".
    ui::Grid::Editing e;
    e.typingKeys = image::typing::allKeys();
    // Row 0 is the heading and column 0 the address, so neither stands for a byte. Row 1 is
    // address 1024 and row 256 is 1279.
    e.byteOf = [](int r, int c) -> std::optional<int> {
        if (c != 1 || r < 1 || r > image::kExtDataLast - image::kExtDataFirst + 1) return std::nullopt;
        return image::kExtDataFirst - 1 + r;
    };
    e.cap = image::cappedByteText;
    e.commit = [this] { nextRow(); };
    e.showInSelection = false;
    Debugdata_grid.setEditing(std::move(e));
    // Neither copy nor paste here.
    Debugdata_grid.onKeyPress = nullptr;
}

// Indexes 84 and 85 are places 0 and 1 of the second run; the gap 9..83 gives null, so callers
// have to test the result.
ui::Label *KV_Debug::F_Ch_lbl(int index) {
    if (index >= 1 && index <= 8) return &injectorLabels_[static_cast<size_t>(index - 1)];
    if (index == 84 || index == 85) return &injectorLabelsHigh_[static_cast<size_t>(index - 84)];
    return nullptr;
}

// A width of 13935 leaves 13935 - 1800 - 500 = 11635 for the box. When nothing is left, the box
// keeps its last size.
void KV_Debug::Form_Resize() {
    const int w = width() - Text1.left() - kResizeMargin;
    const int h = height() - Text1.top() - kResizeMargin;
    if (w > 0) Text1.setWidth(w);
    if (h > 0) Text1.setHeight(h);
}

void KV_Debug::Command1_Click() {
    Text1.setText(image::flagBytesDump(cardBytes()));
}

void KV_Debug::Debug_View_allCardByte_Click() {
    Text1.setText(image::allBytesDump(cardBytes()));
}

void KV_Debug::Command2_Click() {
    Text1.setText(image::changedBytesDump(cardBytes(), image::pcImage().marks()));
}

// The callers read the base and the size at each press, so the dump follows a changed map size.
void KV_Debug::showMapBlock(int base, int cols, int rows) {
    Text1.setText(QString());
    Text1.setVisible(false);
    Text1.setText(image::mapBlockDump(cardBytes(), image::MapBlock{base, cols, rows}));
    Text1.setVisible(true);
}

void KV_Debug::Command3_Click() {
    const auto &s = image::settingsState();
    showMapBlock(core::state().Fuel_3D_base, s.Fuel_3D_cols, s.Fuel_3D_rows);
}

void KV_Debug::Command5_Click() {
    const auto &s = image::settingsState();
    showMapBlock(core::state().Ign_3D_base, s.Ign_3D_cols, s.Ign_3D_rows);
}

void KV_Debug::Command4_Click() {
    Text1.setText(image::byteValuesDump(cardBytes(), kTuningSensorsFirst, kTuningSensorsLast));
}

// Filling the rows again overwrites grid edits that Command7_Click() has not yet taken.
void KV_Debug::Command6_Click() {
    Debugdata_grid.setVisible(true);
    Debugdata_grid.setTextMatrix(0, 0, QStringLiteral("adr"));
    Debugdata_grid.setTextMatrix(0, 1, QStringLiteral("data"));
    for (int i = image::kExtDataFirst; i <= image::kExtDataLast; ++i) {
        const int r = i - image::kExtDataFirst + 1;
        Debugdata_grid.setTextMatrix(r, 0, QString::number(i));
        Debugdata_grid.setTextMatrix(r, 1, QString::number(cardBytes()[size_t(i)]));
    }
}

// Goes through all 256 rows, not just the edited ones, so the grid must have been filled by
// Command6_Click() before.
void KV_Debug::Command7_Click() {
    image::Image pc = image::pcImage();
    for (int i = image::kExtDataFirst; i <= image::kExtDataLast; ++i)
        pc.edit(i, core::byte_chk(Debugdata_grid.textMatrix(i - image::kExtDataFirst + 1, 1)), 0);
}

// Only the two address texts are passed on; values typed in the grid have to be put into the image
// with Command7_Click() first.
void KV_Debug::Command8_Click() {
    boxlink::Write_ext_data(Write_adr_txt[0].text(), Write_adr_txt[1].text());
}

void KV_Debug::nextRow() {
    // On row 256, the last of 257, the test fails and the selection stays.
    if (Debugdata_grid.row() + 1 < Debugdata_grid.rows()) Debugdata_grid.setRow(Debugdata_grid.row() + 1);
}

void KV_Debug::View_An_Select_Click() {
    Text1.setText(logging::anSelDump(project::document().log()));
}

void KV_Debug::View_Log_Row_Def_Tab_Click() {
    Text1.setText(logging::rowDefDump(project::document().log()));
}

void KV_Debug::View_Log_Sens_Def_Tab_Click() {
    Text1.setText(logging::sensorDefDump(project::document().log()));
}

void KV_Debug::View_Log_Settings_Tab_Click() {
    Text1.setText(logging::logSettingsDump(project::document().log()));
}

void KV_Debug::View_LogArray_Click() {
    Text1.setText(logging::logArraysDump(project::document().log().session));
}

// This table is read from the core state, not from the project document as the log views are.
void KV_Debug::View_Map_Def_Click() {
    Text1.setText(logging::engineConfigDump(core::state().Engine_Config_Tab));
}

} // namespace diagnostics
