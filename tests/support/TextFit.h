#pragma once
// Whether a widget's text is read whole where it is shown: the room the views give a
// caption before they wrap it, and the part of a widget its text is drawn on.
#include <QRect>
#include <QString>

class QWidget;

namespace testing_support {

// What the text of `w` needs beyond its room, in words ("needs 120x14 px, has 90x14");
// empty when it fits or `w` shows no text of its own.
QString textMisfit(QWidget &w);
// Where `w` draws its text, or the face of a button or text box, in `w`'s coordinates;
// empty for a widget that draws none (a frame's area, a container, an empty label).
QRect textArea(QWidget &w);

} // namespace testing_support
