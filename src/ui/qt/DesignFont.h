#pragma once
// The small UI font the windows are designed for. At 15 twips per pixel it is 11 pixels
// high with digits 6 pixels wide, so a designed column of 500 twips holds "15938" and a
// label of 225 twips one line. The system's sans serif is condensed where its digits are
// wider.
#include <QFont>
#include <QString>

class QStyledItemDelegate;
class QObject;

namespace ui::qt {

inline constexpr int kDesignFontPixels = 11;
inline constexpr double kDesignDigitPixels = 6.0;
// Room a grid cell leaves between its edge and its text.
inline constexpr int kCellTextMargin = 1;

QFont designFont();

// Draws a grid cell's text whole, `kCellTextMargin` from its left edge, never elided: the
// designed column widths leave no room for the style's own margins.
QStyledItemDelegate *newCellTextDelegate(QObject *parent);

} // namespace ui::qt
