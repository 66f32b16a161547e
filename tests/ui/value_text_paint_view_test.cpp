// Values set from code into text boxes nobody types into repaint only inside the box's
// frame, and leave on the screen exactly the pixels of the boxes drawn whole: left and
// centred, a larger bold face, empty and overflowing texts, descenders. A box being typed
// into is still drawn whole (its cursor and focus frame).
#include <gtest/gtest.h>

#include <utility>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>

#include "support/PaintedRegion.h"
#include "support/QtViews.h"
#include "ui/TextBox.h"
#include "ui/qt/QtViewHost.h"
#include "ui/qt/RedrawTick.h"

namespace {

class ValueTextsForm : public ui::Form {
public:
    ValueTextsForm() : ui::Form("ValueTextsForm") {
        move(0, 0, 6000, 3000);
        left.move(150, 150, 1500, 285);
        centred.move(150, 600, 1500, 285);
        centred.centred = true;
        large.move(150, 1050, 2500, 500);
        large.fontSize = 14;
        large.bold = true;
        typed.move(3000, 150, 1500, 285);
        add({&typed, &left, &centred, &large});
    }
    ui::TextBox typed{"typed"}, left{"left"}, centred{"centred"}, large{"large"};
};

class ValueTexts : public testing_support::QtViewsFixture {
protected:
    // The typed box's cursor stays drawn: a blink between the screen's picture and the
    // whole drawing would tell them apart on a loaded machine.
    ValueTexts() : flashTime_(QApplication::cursorFlashTime()) { QApplication::setCursorFlashTime(0); }
    ~ValueTexts() override { QApplication::setCursorFlashTime(flashTime_); }
    QLineEdit *lineOf(ValueTextsForm &f, ui::TextBox &box) {
        return qobject_cast<QLineEdit *>(views->windowOf(f)->widgetOf(box));
    }
    static void paint() {
        ui::qt::flushRedraws();
        QCoreApplication::processEvents();
    }

private:
    int flashTime_;
};

TEST_F(ValueTexts, ValuesRepaintInsideTheFrameAndMatchTheBoxesDrawnWhole) {
    ValueTextsForm &f = ui::form<ValueTextsForm>();
    f.show();
    paint();
    ui::TextBox *boxes[] = {&f.left, &f.centred, &f.large};
    testing_support::PaintedRegion painted[3];
    for (int i = 0; i < 3; ++i)
        lineOf(f, *boxes[i])->installEventFilter(&painted[i]);
    QLineEdit &typed = *lineOf(f, f.typed);
    typed.setFocus();
    paint();
    QWidget &window = *typed.window();

    const char *values[] = {"123.4", "",   "-7", "gypsum qj", "99999999.25 and a text past the box's end",
                            "W",     "0.0"};
    for (const char *value : values)
        for (int i = 0; i < 3; ++i) {
            painted[i].take(); // the whole drawing's paints
            boxes[i]->setText(value);
            paint();
            QLineEdit &line = *lineOf(f, *boxes[i]);
            const QRegion region = painted[i].take();
            EXPECT_FALSE(region.isEmpty()) << value;
            EXPECT_FALSE(region.contains(QPoint(0, 0))) << value << ": the frame is drawn again";
            EXPECT_EQ(line.cursorPosition(), 0) << "a value shows its start";
            EXPECT_EQ(testing_support::screenPixelsOffTheWholeDrawing(window), 0)
                << "box " << i << " after \"" << value << "\"";
        }

    // Typed into: the cursor moves with the text, the whole box is drawn.
    testing_support::PaintedRegion typedPaints;
    typed.installEventFilter(&typedPaints);
    f.typed.setText("12.5");
    paint();
    EXPECT_TRUE(typedPaints.take().contains(QPoint(0, 0)));
    EXPECT_EQ(testing_support::screenPixelsOffTheWholeDrawing(window), 0);
}

} // namespace
