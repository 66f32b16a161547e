#pragma once

class QLineEdit;
class QString;

namespace ui::qt {

// Shows a text set from code, from its start unless the box is being typed into. A box
// nobody types into repaints only inside its frame: the style's antialiased frame drawn
// again with every live value costs more than the text.
void showLineEditText(QLineEdit &w, const QString &text);

} // namespace ui::qt
