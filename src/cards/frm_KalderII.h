#pragma once
// The reader console: the program's side of the Kalder card reader. Never shown; the main
// window's card commands run its operations and judge them by `result`, whose texts the
// console also puts in the main window's Kalder status.
#include "link/CardSession.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace cards {

class frm_KalderII : public ui::Form {
public:
    frm_KalderII();

    void Form_Load() override;
    void Form_Unload() override;

    void Init_driverlist_Click();
    void ConnectCard_Click();
    void CardReset_Click();
    void Disconnect_Click();
    void ComRead_Click();
    void ComWrite_Click();
    static void LoadListToControl(ui::ListBox &list, const std::string &names);

    const boxlink::CardSession &session() const { return session_; }

    UI_CONTROL(ui::Label, Label1, .at(120, 120, 1500, 255).caption("Reader"));
    UI_CONTROL(ui::ComboBox, ReaderlistCombo, .at(1680, 120, 3600, 315));
    UI_CONTROL(ui::Label, Label2, .at(120, 555, 1500, 255).caption("Card type"));
    UI_CONTROL(ui::ComboBox, CardListCombo, .at(1680, 555, 3600, 315));
    UI_CONTROL(ui::Label, Label3, .at(120, 990, 1500, 255).caption("Read address"));
    UI_CONTROL(ui::TextBox, TRAdd, .at(1680, 990, 1200, 315).text("0"));
    UI_CONTROL(ui::Label, Label4, .at(120, 1425, 1500, 255).caption("Read length"));
    UI_CONTROL(ui::TextBox, ReadData, .at(1680, 1425, 1200, 315).text("1024"));
    UI_CONTROL(ui::Label, Label5, .at(120, 1860, 1500, 255).caption("Write address"));
    UI_CONTROL(ui::TextBox, TWAdd, .at(1680, 1860, 1200, 315).text("0"));
    UI_CONTROL(ui::Label, Label6, .at(120, 2295, 1500, 255).caption("Result"));
    UI_CONTROL(ui::TextBox, result, .at(1680, 2295, 3600, 315).locked());

private:
    enum class Told { User, Nobody };
    // Sets `result` and the main window's Kalder status.
    void report(const QString &text);
    // A failed card operation's text, unless the reader says it holds no card: then that.
    void reportFailure(const QString &text);
    // The reader search; `Told::Nobody` keeps a missing reader to itself (at exit).
    void searchReader(Told told);
    void disconnect(Told told);
    // The reader search's message when the listing names no Kalder reader.
    static void noReader();
    // The first type the card list offers is the library's type 1.
    uint8_t chosenType() const { return static_cast<uint8_t>(CardListCombo.listIndex() + 1); }

    boxlink::CardSession session_;
    // The listing of the last reader search.
    std::string listing_;
};

} // namespace cards
