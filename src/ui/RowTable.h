#pragma once
// The table rows are declared in and their controls register with: what a row and a
// control reach of their window (Form implements it).
#include <QString>

namespace ui {

class Control;
class Row;

class RowTable {
public:
    // Starts the table row of a control (UI_CONTROL, UI_ARRAY).
    virtual Row &declare(const QString &name, int index = -1) = 0;
    // Called by a control made from a row.
    virtual void registerControl(Control &c) = 0;

protected:
    RowTable() = default;
    ~RowTable() = default;
};

} // namespace ui
