#pragma once
#include <QObject>
#include <QString>

class QLineEdit;

namespace ui::qt {

// Shows a text set from code, from its start unless the box is being typed into. A box
// nobody types into repaints only inside its frame: the style's antialiased frame drawn
// again with every live value costs more than the text.
void showLineEditText(QLineEdit &w, const QString &text);

// What a one-line box shows of its model's text. A box that only shows a text (locked) and
// is too narrow for it shows its start and "…", the whole text on hover (unless the model
// gives a hint of its own) and while the box has the focus, where it can be selected and
// copied; a box that takes typing shows the whole text, and on hover too where it is too
// narrow for it.
class ShownLineText : public QObject {
public:
    explicit ShownLineText(QLineEdit &w);
    // After the box's place and font: they decide what fits.
    void show(const QString &text, const QString &toolTip, bool locked);
    const QString &text() const { return text_; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void draw();
    void showTip(bool tooNarrow);
    QLineEdit &w_;
    QString text_, toolTip_;
    bool locked_ = false;
};

// What a locked box of `w`'s width and font shows of `text` while it has no focus.
QString shownLineText(const QLineEdit &w, const QString &text);

} // namespace ui::qt
