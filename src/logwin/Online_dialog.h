#pragma once
// " GO ONLINE": before a connection streams, the user says whether the box's settings
// (READ) or the PC's (WRITE) count. Closing it answers without a choice.
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Simple.h"

namespace logwin {

class Online_dialog : public ui::Form {
public:
    Online_dialog();
    // Texts by the interface language (each load).
    void Form_Load() override;
    // The answer is open again; WRITE only for settings that came from a box or a file.
    void Form_Activate() override;
    // The close box answers at once: the start waits for it inside a running handler.
    bool Form_QueryUnload() override;
    // Escape answers as the close box.
    bool closesOnEscape() const override { return true; }

    UI_CONTROL(ui::Label, Read_Write_Label,
               .at(120, 120, 5670, 1215)
                   .caption("Do you want to read settings from the RX-system, or do you want to write "
                            "current settings to RX-system?"));
    UI_CONTROL(ui::CommandButton, ReadButton,
               .at(480, 1440, 2160, 615).caption("READ").back(QColor(192, 255, 192)).on([this] {
                   ReadButton_Click();
               }));
    UI_CONTROL(ui::CommandButton, WriteButton,
               .at(3240, 1440, 2160, 615).caption("WRITE").back(QColor(255, 192, 192)).disabled().on([this] {
                   WriteButton_Click();
               }));
    UI_CONTROL(ui::CheckBox, Enable_Write_check,
               .at(3240, 2160, 2400, 255).caption("Force write enable").on([this] {
                   Enable_Write_check_Click();
               }));

    void ReadButton_Click();
    void WriteButton_Click();
    void Enable_Write_check_Click();

private:
    void answer(bool read, bool write);
};

} // namespace logwin
