#include "ui/qt/Binders.h"

#include "ui/qt/Chart2D.h"
#include "ui/qt/Chart3D.h"
#include "ui/qt/DesignFont.h"
#include "ui/qt/DrawingView.h"
#include "ui/qt/DropDownCombo.h"
#include "ui/qt/FittedText.h"
#include "ui/qt/GridView.h"
#include "ui/qt/LineEditText.h"
#include "ui/qt/TabRows.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <functional>

#include "platform/Platform.h"
#include "ui/Chart.h"
#include "ui/CheckBox.h"
#include "ui/DrawingBox.h"
#include "ui/FileSystemLists.h"
#include "ui/Grid.h"
#include "ui/ListBox.h"
#include "ui/MenuItem.h"
#include "ui/OptionButton.h"
#include "ui/ProgressBar.h"
#include "ui/RichTextBox.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace ui::qt {

namespace {

using platform::twipsToPixels;

// A combo box is one line high; a taller list control is a list box.
constexpr int kOneLineTwips = 450;

// A caption type of the control's own (size in points, bold, italic, family) over the window's.
void applyFace(QWidget &w, double points, bool bold, bool italic, const QString &family) {
    if (points <= 0 && !bold && !italic && family.isEmpty()) return;
    QFont f = w.parentWidget() ? w.parentWidget()->font() : w.font();
    if (points > 0) f.setPointSizeF(points);
    if (!family.isEmpty()) f.setFamily(family);
    f.setBold(bold);
    // A heavy family the system lacks: the font standing in for it at its heaviest weight.
    if (family.contains(QLatin1String("Black")) && !QFontDatabase::hasFamily(family))
        f.setWeight(QFont::Black);
    f.setItalic(italic);
    if (f != w.font()) w.setFont(f);
}

// After the place and the type, which decide what of the caption fits; a tip of the
// control's own stays. The type it was made smaller from is the one to fit the next
// caption in, unless the control's own type was set again since.
void showUserCaption(QWidget &w, const QString &caption, QSize room) {
    const QVariant fittedBefore = w.property("fittedFont");
    const bool stillSmaller = fittedBefore.isValid() && fittedBefore.value<QFont>() == w.font();
    const QFont own = stillSmaller ? w.property("ownFont").value<QFont>() : w.font();
    const FittedText fitted = fittedText(caption, own, room);
    w.setProperty("ownFont", own);
    w.setProperty("fittedFont", fitted.font);
    if (fitted.font != w.font()) w.setFont(fitted.font);
    if (auto *l = qobject_cast<QLabel *>(&w))
        l->setText(fitted.text);
    else if (auto *b = qobject_cast<QAbstractButton *>(&w))
        b->setText(fitted.text);
    if (fitted.cut && w.toolTip().isEmpty()) w.setToolTip(caption);
}

QWidget *bindLabel(Control &c, QWidget *parent, BindSet &set) {
    auto *w = new QLabel(parent);
    w->setWordWrap(true);
    set.follow(c, w, [&c, w] {
        const QSignalBlocker b(w);
        const auto &label = static_cast<Label &>(c);
        if (!label.userCaption) w->setText(c.caption());
        const Qt::Alignment across = label.centred        ? Qt::AlignHCenter
                                     : label.rightAligned ? Qt::AlignRight
                                                          : Qt::AlignLeft;
        w->setAlignment(across | Qt::AlignVCenter);
        applyFace(*w, label.fontSize(), label.bold, label.italic, label.fontName);
        applyCommon(c, *w);
        if (label.userCaption) showUserCaption(*w, label.caption(), w->contentsRect().size());
    });
    return w;
}

// A frame whose caption is wider than the frame draws it in a smaller font, so the
// whole caption stays readable (the children keep the window's font).
class FrameBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    bool borderless = false;
    bool boldCaption = false;
    std::function<void()> clicked;
    std::function<void()> doubleClicked;

protected:
    // Presses on a control inside reach that control; only the frame's own surface clicks it.
    void mousePressEvent(QMouseEvent *e) override {
        pressedHere_ = e->button() == Qt::LeftButton && !childAt(e->position().toPoint());
        QGroupBox::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        const bool click =
            pressedHere_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        pressedHere_ = false;
        QGroupBox::mouseReleaseEvent(e);
        if (click && clicked) clicked();
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override {
        if (doubleClicked) doubleClicked();
        QGroupBox::mouseDoubleClickEvent(e);
    }
    void paintEvent(QPaintEvent *) override {
        if (borderless) return;
        QStylePainter p(this);
        QStyleOptionGroupBox opt;
        initStyleOption(&opt);
        QFont f = font();
        f.setBold(boldCaption);
        const QFontMetrics fm(f);
        const int need = fm.horizontalAdvance(title());
        const int room = width() - 2 * fm.averageCharWidth();
        if (need > room && room > 0)
            f.setPointSizeF(std::max(f.pointSizeF() * room / need, f.pointSizeF() * 0.6));
        p.setFont(f);
        opt.fontMetrics = QFontMetrics(f);
        p.drawComplexControl(QStyle::CC_GroupBox, opt);
    }

private:
    bool pressedHere_ = false;
};

QWidget *bindFrame(Control &c, QWidget *parent, BindSet &set) {
    auto *w = new FrameBox(parent);
    auto &m = static_cast<Frame &>(c);
    w->borderless = m.borderless;
    w->clicked = [&set, &m] { set.act(m, [&m] { m.click(); }); };
    w->doubleClicked = [&m] { m.dblClick(); };
    set.follow(c, w, [&m, w] {
        if (w->boldCaption != m.bold) {
            w->boldCaption = m.bold;
            w->update();
        }
        w->setTitle(m.caption());
        applyCommon(m, *w);
    });
    return w;
}

QWidget *bindShape(Control &c, QWidget *parent, BindSet &set) {
    auto *w = new QFrame(parent);
    w->setFrameShape(QFrame::NoFrame);
    auto &m = static_cast<Shape &>(c);
    set.follow(c, w, [&m, w] {
        applyCommon(m, *w);
        if (m.filled() && !m.backColor().isValid()) {
            // Not the widget's own palette: it may still hold a back colour given before.
            QPalette p = w->palette();
            p.setColor(QPalette::Window, QApplication::palette(w).color(QPalette::Base));
            w->setPalette(p);
            w->setAutoFillBackground(true);
        }
        if (m.circle) w->setMask(QRegion(w->rect(), QRegion::Ellipse));
        if (m.rounded) {
            const QString sheet = QStringLiteral("QFrame { background-color: %1; border: %2px solid %3; "
                                                 "border-radius: %4px; }")
                                      .arg(m.backColor().name())
                                      .arg(m.borderPixels)
                                      .arg(m.borderColor.name())
                                      .arg(std::min(w->height(), w->width()) / 3);
            if (w->styleSheet() != sheet) w->setStyleSheet(sheet);
        }
    });
    // Shapes are backgrounds: below the controls that share their page.
    w->lower();
    return w;
}

QWidget *bindPicture(Control &c, QWidget *parent, BindSet &set) {
    auto *w = new QLabel(parent);
    w->setScaledContents(true);
    set.follow(c, w, [&c, w] {
        const QString &path = static_cast<Picture &>(c).imagePath;
        if (!path.isEmpty()) w->setPixmap(QPixmap(path));
        applyCommon(c, *w);
    });
    w->lower();
    return w;
}

// A button presses only for the left mouse button: the others reach its model here, and
// so do the characters typed on it. Enter pushes the focused button, as on the desktop;
// outside a dialog the toolkit's buttons take only Space.
class OtherButtonPress : public QObject {
public:
    OtherButtonPress(CommandButton &m, BindSet &set, QObject *parent) : QObject(parent), m_(m), set_(set) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (e->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(e);
            // The key handler may unload the form, and its button with it.
            const QPointer<QAbstractButton> button = qobject_cast<QAbstractButton *>(watched);
            if (m_.onKeyPress) {
                const int ascii = keyCharOf(*key);
                if (ascii >= 0) set_.act(m_, [&] { m_.keyPress(ascii); });
            }
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (!enter || key->modifiers() & ~Qt::KeypadModifier) return false;
            if (button && !key->isAutoRepeat()) button->click();
            return true;
        }
        if (e->type() != QEvent::MouseButtonPress) return false;
        auto *press = static_cast<QMouseEvent *>(e);
        const int button = press->button() == Qt::RightButton    ? 2
                           : press->button() == Qt::MiddleButton ? 4
                                                                 : 0;
        if (button) set_.act(m_, [&] { m_.mouseDown(button, shiftOf(press->modifiers())); });
        return false;
    }

private:
    CommandButton &m_;
    BindSet &set_;
};

// A caption wider than its room goes on as many lines as the control's height holds,
// broken between words, as the desktop's buttons and check boxes do.
QString wrappedCaption(const QString &caption, const QWidget &w, int room) {
    const QFontMetrics fm(w.font());
    if (fm.horizontalAdvance(caption) <= room || w.height() < 2 * fm.height() + 4) return caption;
    QStringList lines;
    QString line;
    for (const QString &word : caption.split(' ')) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines.join('\n');
}

// A button with both a picture and a caption shows the picture above the caption, as a
// graphical button does; with one of them it is a plain push button.
class PictureButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    QPixmap picture;
    // A button pushed with the space key is released without a mouse: no mouse-up then.
    bool pressedByMouse = false;

protected:
    void mousePressEvent(QMouseEvent *e) override {
        if (e->button() == Qt::LeftButton) pressedByMouse = true;
        QPushButton::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        QPushButton::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton) pressedByMouse = false;
    }
    void paintEvent(QPaintEvent *e) override {
        if (picture.isNull() || text().isEmpty()) {
            QPushButton::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text.clear();
        opt.icon = QIcon();
        p.drawControl(QStyle::CE_PushButton, opt);
        const QFontMetrics fm(font());
        const int textHeight = fm.height() * int(text().count(QLatin1Char('\n')) + 1);
        const int top = std::max(2, (height() - picture.height() - 2 - textHeight) / 2);
        p.drawPixmap((width() - picture.width()) / 2, top, picture);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(QRect(0, top + picture.height() + 2, width(), textHeight), Qt::AlignHCenter | Qt::AlignTop,
                   text());
    }
};

QWidget *bindButton(Control &c, QWidget *parent, BindSet &set) {
    auto &m = static_cast<CommandButton &>(c);
    auto *w = new PictureButton(parent);
    w->installEventFilter(new OtherButtonPress(m, set, w));
    QObject::connect(w, &QPushButton::pressed, w, [&set, &m] {
        const int shift = shiftOf(QGuiApplication::keyboardModifiers());
        set.act(m, [&m, shift] { m.mouseDown(1, shift); });
    });
    QObject::connect(w, &QPushButton::released, w, [&set, &m, w] {
        if (!m.onMouseUp || !w->pressedByMouse) return;
        const int shift = shiftOf(QGuiApplication::keyboardModifiers());
        set.act(m, [&m, shift] { m.mouseUp(1, shift); });
    });
    QObject::connect(w, &QPushButton::clicked, w, [&set, &m] { set.act(m, [&m] { m.click(); }); });
    if (m.picture) {
        w->picture = QPixmap(m.picture);
        w->setIcon(QIcon(w->picture));
        w->setIconSize(w->picture.size());
    }
    set.follow(c, w, [&m, w] {
        applyFace(*w, m.fontSize, m.bold, false, m.fontName);
        applyCommon(m, *w);
        w->setText(wrappedCaption(m.caption(), *w, w->width() - 8));
    });
    return w;
}

// A key release, not an auto-repeat, reaches the model's keyUp (key code, shift state).
template <class M> void forwardKeyRelease(QEvent *e, M &m, BindSet &set) {
    if (e->type() != QEvent::KeyRelease || !m.onKeyUp) return;
    auto *k = static_cast<QKeyEvent *>(e);
    if (k->isAutoRepeat()) return;
    const int code = keyCodeOf(*k), shift = shiftOf(k->modifiers());
    set.act(m, [&] { m.keyUp(code, shift); });
}

// A text box's typed characters reach its KeyPress first (one it sets to 0 is dropped);
// its key releases reach KeyUp (Enter confirms a box).
class TextKeys : public QObject {
public:
    TextKeys(TextBox &m, BindSet &set, QObject *parent) : QObject(parent), m_(m), set_(set) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::KeyPress && m_.onKeyPress) {
            int ascii = keyCharOf(*static_cast<QKeyEvent *>(e));
            if (ascii < 0) return false;
            set_.act(m_, [&] { m_.onKeyPress(ascii); });
            return ascii == 0;
        }
        forwardKeyRelease(e, m_, set_);
        return false;
    }

private:
    TextBox &m_;
    BindSet &set_;
};

// A text box's double click reaches its model (the widget still selects the word).
class TextDoubleClicks : public QObject {
public:
    TextDoubleClicks(TextBox &m, BindSet &set, QObject *parent) : QObject(parent), m_(m), set_(set) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::MouseButtonDblClick && m_.onDblClick)
            set_.act(m_, [this] { m_.dblClick(); });
        return false;
    }

private:
    TextBox &m_;
    BindSet &set_;
};

QWidget *bindTextBox(Control &c, QWidget *parent, BindSet &set) {
    auto &m = static_cast<TextBox &>(c);
    if (m.multiLine) {
        auto *w = new QPlainTextEdit(parent);
        // Tab leaves the box for the next control; a tab character is never typed here.
        w->setTabChangesFocus(true);
        w->installEventFilter(new TextKeys(m, set, w));
        w->viewport()->installEventFilter(new TextDoubleClicks(m, set, w));
        // The model keeps CR LF line ends, the widget LF.
        QObject::connect(w, &QPlainTextEdit::textChanged, w, [&set, &m, w] {
            set.act(m, [&m, w] {
                m.setText(w->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
            });
        });
        set.follow(c, w, [&m, w] {
            const QSignalBlocker b(w);
            const QString shown = QString(m.text()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
            if (const QString before = w->toPlainText(); before != shown) {
                w->setPlainText(shown);
                // A log that grows keeps its newest lines in view; any other text is read
                // from its top.
                if (!before.isEmpty() && shown.startsWith(before)) w->moveCursor(QTextCursor::End);
            }
            w->setReadOnly(m.locked);
            // Lines wrap at the box's edge unless a horizontal scroll bar shows the rest.
            const bool across = m.scrollBars == ScrollBars::Horizontal || m.scrollBars == ScrollBars::Both;
            const bool down = m.scrollBars == ScrollBars::Vertical || m.scrollBars == ScrollBars::Both;
            w->setLineWrapMode(across ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            if (const Qt::Alignment a = m.centred ? Qt::AlignHCenter : Qt::AlignLeft;
                w->document()->defaultTextOption().alignment() != a) {
                QTextOption option = w->document()->defaultTextOption();
                option.setAlignment(a);
                w->document()->setDefaultTextOption(option);
            }
            w->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            w->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
            applyFace(*w, m.fontSize, m.bold, m.italic, m.fontName);
            applyCommon(m, *w);
            showReadOnly(m, *w, m.locked);
        });
        return w;
    }
    auto *w = new QLineEdit(parent);
    w->installEventFilter(new TextKeys(m, set, w));
    w->installEventFilter(new TextDoubleClicks(m, set, w));
    auto *shown = new ShownLineText(*w);
    QObject::connect(w, &QLineEdit::textEdited, w,
                     [&set, &m](const QString &t) { set.act(m, [&m, &t] { m.setText(t); }); });
    set.follow(c, w, [&m, w, shown] {
        const QSignalBlocker b(w);
        // A new length sets the text again, which puts the cursor at its end and forgets
        // the typist's undo steps: only when it changes, and before the text is shown.
        if (const int most = m.maxLength > 0 ? m.maxLength : 32767; w->maxLength() != most)
            w->setMaxLength(most);
        w->setReadOnly(m.locked);
        // A value only shown is no stop for Tab; a click still selects it for copying.
        w->setFocusPolicy(m.locked ? Qt::ClickFocus : Qt::StrongFocus);
        // Each alignment set repaints the box.
        if (const Qt::Alignment a = m.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
            w->alignment() != a)
            w->setAlignment(a);
        applyFace(*w, m.fontSize, m.bold, m.italic, m.fontName);
        applyCommon(m, *w);
        // After the place and the type, which decide what of a locked box's text fits; a
        // text set from code shows its beginning, not where a typist would stop.
        shown->show(m.text(), QString(m.toolTip()).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                    m.locked);
        showReadOnly(m, *w, m.locked);
    });
    return w;
}

// Rich text keeps CR LF line ends; the widget shows LF only, so positions shift by
// the CRs before them.
int shownPosition(const QString &text, int pos) {
    pos = std::clamp(pos, 0, int(text.size()));
    return pos - int(text.left(pos).count(QLatin1Char('\r')));
}

int modelPosition(const QString &text, int shown) {
    int pos = 0;
    for (int seen = 0; pos < text.size() && seen < shown; ++pos)
        if (text[pos] != QLatin1Char('\r')) ++seen;
    return pos;
}

// Coloured lines go in as one edit, each line with its colour: the text set first and
// coloured line by line after would lay a long box out twice.
void showColouredLines(QPlainTextEdit &w, const QString &text, const std::vector<QColor> &colors) {
    QTextDocument &doc = *w.document();
    // As a text set whole: nothing to undo.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        QTextCharFormat format;
        if (size_t(i) < colors.size()) format.setForeground(colors[size_t(i)]);
        cursor.insertText(lines[i], format);
    }
    cursor.endEditBlock();
    doc.setUndoRedoEnabled(undo);
}

QWidget *bindRichText(Control &c, QWidget *parent, BindSet &set) {
    auto &m = static_cast<RichTextBox &>(c);
    auto *w = new QPlainTextEdit(parent);
    w->setTabChangesFocus(true);
    QObject::connect(w, &QPlainTextEdit::selectionChanged, w, [&set, &m, w] {
        const QTextCursor cursor = w->textCursor();
        const int start = modelPosition(m.text(), cursor.selectionStart());
        const int end = modelPosition(m.text(), cursor.selectionEnd());
        set.act(m, [&m, start, end] { m.select(start, end - start); });
    });
    set.follow(c, w, [&m, w, shownColors = std::make_shared<std::vector<QColor>>()] {
        const QSignalBlocker b(w);
        const QString text = QString(m.text()).remove(QLatin1Char('\r'));
        if (w->toPlainText() != text || *shownColors != m.lineColors()) {
            // A plain text after coloured lines takes no colour over from them.
            if (m.lineColors().empty() && shownColors->empty())
                w->setPlainText(text);
            else
                showColouredLines(*w, text, m.lineColors());
            *shownColors = m.lineColors();
        }
        w->setFont(m.fontName.isEmpty() ? designFont() : QFont(m.fontName, m.fontSize));
        w->setReadOnly(m.locked);
        QTextCursor cursor = w->textCursor();
        cursor.setPosition(shownPosition(m.text(), m.selStart()));
        cursor.setPosition(shownPosition(m.text(), m.selStart() + m.selLength()), QTextCursor::KeepAnchor);
        w->setTextCursor(cursor);
        // As a multi-line text box: lines wrap unless a horizontal scroll bar shows the rest.
        const bool across = m.scrollBars == ScrollBars::Horizontal || m.scrollBars == ScrollBars::Both;
        w->setLineWrapMode(across ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        w->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        if (m.tabTwips > 0) {
            w->setTabStopDistance(double(m.tabTwips) / platform::kTwipsPerPixel);
            // Sized to its lines: a scroll bar or a wide margin would only hide some of them.
            w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            w->document()->setDocumentMargin(1);
        }
        applyCommon(m, *w);
        showReadOnly(m, *w, m.locked);
    });
    return w;
}

// A key pressed on a check box reaches its KeyDown first, Tab and Shift+Tab among them.
class CheckKeys : public QObject {
public:
    CheckKeys(CheckBox &m, BindSet &set, QObject *parent) : QObject(parent), m_(m), set_(set) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() != QEvent::KeyPress || !m_.onKeyDown) return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const int code = keyCodeOf(*k), shift = shiftOf(k->modifiers());
        bool taken = false;
        set_.act(m_, [&] { taken = m_.onKeyDown(code, shift); });
        return taken;
    }

private:
    CheckBox &m_;
    BindSet &set_;
};

QWidget *bindCheckBox(Control &c, QWidget *parent, BindSet &set) {
    auto &m = static_cast<CheckBox &>(c);
    auto *w = new QCheckBox(parent);
    w->installEventFilter(new CheckKeys(m, set, w));
    QObject::connect(w, &QCheckBox::clicked, w, [&set, &m, w] {
        set.act(m, [&m, w] { m.setValue(w->checkState() == Qt::Unchecked ? 0 : 1); });
    });
    set.follow(c, w, [&m, w] {
        const QSignalBlocker b(w);
        w->setCheckState(m.value() == 0   ? Qt::Unchecked
                         : m.value() == 1 ? Qt::Checked
                                          : Qt::PartiallyChecked);
        applyCommon(m, *w);
        // After the place: the caption wraps by the box's width and height.
        const int box = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                        w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        if (m.userCaption)
            showUserCaption(*w, m.caption(), {w->width() - box - 4, w->height()});
        else
            w->setText(wrappedCaption(m.caption(), *w, w->width() - box - 4));
    });
    return w;
}

QWidget *bindOption(Control &c, QWidget *parent, BindSet &set) {
    auto &m = static_cast<OptionButton &>(c);
    auto *w = new QRadioButton(parent);
    // The model keeps the group: Qt's own exclusivity would clear siblings behind its back.
    w->setAutoExclusive(false);
    QObject::connect(w, &QRadioButton::clicked, w, [&set, &m, w] {
        // Without exclusivity a click on the chosen button unchecks it while the model,
        // already chosen, draws nothing back: a click always leaves its button chosen.
        if (!w->isChecked()) {
            const QSignalBlocker b(w);
            w->setChecked(true);
        }
        set.act(m, [&m] { m.setValue(true); });
    });
    set.follow(c, w, [&m, w] {
        const QSignalBlocker b(w);
        w->setText(m.caption());
        w->setChecked(m.value());
        applyCommon(m, *w);
    });
    return w;
}

// A scroll bar on the keyboard as on the desktop it imitates: Down, Right and Page Down
// move the thumb down or right, towards Max, whichever way the bar runs.
class ScrollKeys : public QObject {
public:
    ScrollKeys(ScrollBar &m, QScrollBar *w) : QObject(w), m_(m), w_(w) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        const bool page = key == Qt::Key_PageDown || key == Qt::Key_PageUp;
        const bool forward = key == Qt::Key_PageDown || key == Qt::Key_Down || key == Qt::Key_Right;
        if (!page && !forward && key != Qt::Key_Up && key != Qt::Key_Left) return false;
        const bool add = forward != m_.reversed();
        w_->triggerAction(
            page ? (add ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub)
                 : (add ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub));
        return true;
    }

private:
    ScrollBar &m_;
    QScrollBar *w_;
};

QWidget *bindScrollBar(Control &c, QWidget *parent, BindSet &set) {
    auto &m = static_cast<ScrollBar &>(c);
    auto *w = new QScrollBar(m.width() >= m.height() ? Qt::Horizontal : Qt::Vertical, parent);
    // Focused by Tab or a click, it moves by its changes on the arrow and page keys.
    w->setFocusPolicy(Qt::StrongFocus);
    w->installEventFilter(new ScrollKeys(m, w));
    QObject::connect(w, &QScrollBar::valueChanged, w, [&set, &m](int v) {
        set.act(m, [&m, v] {
            if (m.onScroll && v != m.value()) m.onScroll();
            m.setValue(v);
        });
    });
    set.follow(c, w, [&m, w] {
        const QSignalBlocker b(w);
        w->setRange(m.low(), m.high());
        // A bar running from a high Min to a low Max: Min stays at the top/left end.
        w->setInvertedAppearance(m.reversed());
        w->setInvertedControls(m.reversed());
        w->setSingleStep(std::max(1, m.smallChange()));
        w->setPageStep(std::max(1, m.largeChange()));
        w->setValue(m.value());
        applyCommon(m, *w);
    });
    return w;
}

// Whether a list widget shows exactly these entries.
bool listShows(const QListWidget &w, const QStringList &items) {
    if (w.count() != items.size()) return false;
    for (int i = 0; i < w.count(); ++i)
        if (w.item(i)->text() != items[i]) return false;
    return true;
}

// A list drawn as a list widget: the model's entries and selection, a pick goes through its setter.
template <class Model> QListWidget *listWidget(Model &m, QWidget *parent, BindSet &set) {
    auto *w = new QListWidget(parent);
    QObject::connect(w, &QListWidget::currentRowChanged, w,
                     [&set, &m](int i) { set.act(m, [&m, i] { m.setListIndex(i); }); });
    set.follow(m, w, [&m, w] {
        const QSignalBlocker b(w);
        // Items made anew lose the press a user's double-click began on: only other
        // entries are filled in again.
        if (!listShows(*w, m.items())) {
            w->clear();
            w->addItems(m.items());
        }
        w->setCurrentRow(m.listIndex());
        if constexpr (requires { m.pointer(); }) {
            // The icon pointer: a small square, as dragging a file's icon shows.
            if (m.pointer() == FileListBox::Pointer::Icon)
                w->viewport()->setCursor(Qt::DragCopyCursor);
            else
                w->viewport()->unsetCursor();
        }
        applyCommon(m, *w);
    });
    return w;
}

QWidget *bindList(Control &c, QWidget *parent, BindSet &set) {
    auto &m = static_cast<ListBox &>(c);
    if (m.height() <= kOneLineTwips) {
        auto *w = new DropDownCombo(parent);
        w->droppedDown = [&set, &m] { set.act(m, [&m] { m.dropDown(); }); };
        QObject::connect(w, &QComboBox::activated, w,
                         [&set, &m](int i) { set.act(m, [&m, i] { m.setListIndex(i); }); });
        set.follow(c, w, [&m, w] {
            const QSignalBlocker b(w);
            w->showItems(m.items());
            w->setCurrentIndex(m.listIndex());
            applyCommon(m, *w);
        });
        return w;
    }
    return listWidget(m, parent, set);
}

QWidget *bindDirList(Control &c, QWidget *parent, BindSet &set) {
    auto &m = static_cast<DirListBox &>(c);
    auto *w = new QLabel(parent);
    set.follow(c, w, [&m, w] {
        applyCommon(m, *w);
        // The folder's own name is at the end of its path: a long path loses its start,
        // and the whole path is one hover away unless the control has a tip of its own.
        w->setText(w->fontMetrics().elidedText(m.path(), Qt::ElideLeft, w->contentsRect().width()));
        if (m.toolTip().isEmpty()) w->setToolTip(m.path());
    });
    return w;
}

QWidget *bindDriveList(Control &c, QWidget *parent, BindSet &set) {
    auto &m = static_cast<DriveListBox &>(c);
    auto *w = new QComboBox(parent);
    w->addItems(DriveListBox::mountedDrives());
    QObject::connect(w, &QComboBox::activated, w,
                     [&set, &m, w](int i) { set.act(m, [&m, w, i] { m.setDrive(w->itemText(i)); }); });
    set.follow(c, w, [&m, w] {
        const QSignalBlocker b(w);
        w->setCurrentText(m.drive());
        applyCommon(m, *w);
    });
    return w;
}

// Mouse events on a widget to a control's mouse handlers (the widget still gets them).
class MouseForward : public QObject {
public:
    MouseForward(Control &m, MouseEvents &handlers, BindSet &set, QWidget *w)
        : QObject(w), m_(m), handlers_(handlers), set_(set), w_(w) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        const MouseEvents::Handler *h = e->type() == QEvent::MouseButtonPress     ? &handlers_.onMouseDown
                                        : e->type() == QEvent::MouseMove          ? &handlers_.onMouseMove
                                        : e->type() == QEvent::MouseButtonRelease ? &handlers_.onMouseUp
                                                                                  : nullptr;
        if (!h || !*h) return false;
        auto *me = static_cast<QMouseEvent *>(e);
        // The watched widget is the control's own or one inside it (a grid's viewport).
        const QPoint at = static_cast<QWidget *>(watched)->mapTo(w_, me->position().toPoint());
        const int button =
            mouseButtonOf(e->type() == QEvent::MouseMove ? me->buttons() : Qt::MouseButtons(me->button()));
        set_.act(m_, [&] {
            (*h)(button, shiftOf(me->modifiers()), platform::pixelsToTwips(at.x()),
                 platform::pixelsToTwips(at.y()));
        });
        return false;
    }

private:
    Control &m_;
    MouseEvents &handlers_;
    BindSet &set_;
    QWidget *w_;
};

// A file list's key presses reach its KeyDown (Enter opens, Delete deletes); the list still
// moves its selection on the arrows.
class FileListKeys : public QObject {
public:
    FileListKeys(FileListBox &m, BindSet &set, QObject *parent) : QObject(parent), m_(m), set_(set) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() != QEvent::KeyPress || !m_.onKeyDown) return false;
        const int code = keyCodeOf(*static_cast<QKeyEvent *>(e));
        if (code) set_.act(m_, [&] { m_.keyDown(code); });
        return false;
    }

private:
    FileListBox &m_;
    BindSet &set_;
};

// A press on an entry selects it before the list's mouse handlers hear of the press: they
// name the file under the mouse, not the one selected before.
class PressSelects : public QObject {
public:
    PressSelects(FileListBox &m, BindSet &set, QListWidget *w) : QObject(w), m_(m), set_(set), w_(w) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() != QEvent::MouseButtonPress) return false;
        const int row = w_->indexAt(static_cast<QMouseEvent *>(e)->position().toPoint()).row();
        if (row >= 0 && row != m_.listIndex()) set_.act(m_, [&] { m_.setListIndex(row); });
        return false;
    }

private:
    FileListBox &m_;
    BindSet &set_;
    QListWidget *w_;
};

QWidget *bindFileList(Control &c, QWidget *parent, BindSet &set) {
    auto &m = static_cast<FileListBox &>(c);
    QListWidget *w = listWidget(m, parent, set);
    QObject::connect(w, &QListWidget::itemDoubleClicked, w,
                     [&set, &m] { set.act(m, [&m] { m.dblClick(); }); });
    w->installEventFilter(new FileListKeys(m, set, w));
    // Filters run newest first: the selection before the mouse handlers.
    w->viewport()->installEventFilter(new MouseForward(m, m.mouse, set, w));
    w->viewport()->installEventFilter(new PressSelects(m, set, w));
    return w;
}

// Keys typed while the tab bar itself has the focus reach the set's handlers; those that a
// page's control left to its parents do not.
class TabKeys : public QObject {
public:
    TabKeys(TabControl &m, BindSet &set, QObject *parent) : QObject(parent), m_(m), set_(set) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        if (watched != QApplication::focusWidget()) return false;
        if (e->type() == QEvent::KeyPress) {
            if (const int ascii = keyCharOf(*static_cast<QKeyEvent *>(e)); ascii >= 0 && m_.onKeyPress)
                set_.act(m_, [&] { m_.keyPress(ascii); });
            return false;
        }
        forwardKeyRelease(e, m_, set_);
        return false;
    }

private:
    TabControl &m_;
    BindSet &set_;
};

QWidget *bindTabs(Control &c, QWidget *parent, BindSet &set) {
    auto &m = static_cast<TabControl &>(c);
    auto *w = new TabRowsWidget(parent);
    auto *mouse = new MouseForward(m, m.mouse, set, w);
    w->installEventFilter(mouse);
    w->tabBar()->installEventFilter(mouse);
    w->tabBar()->installEventFilter(new TabKeys(m, set, w));
    auto pages = std::make_shared<std::vector<QWidget *>>();
    // The page comes into view before the model hears of the pick.
    QObject::connect(w, &QTabWidget::currentChanged, w, [&set, &m](int i) {
        if (i >= 0) set.pageShown(m, i);
    });
    QObject::connect(w, &QTabWidget::currentChanged, w, [&set, &m](int i) {
        set.act(m, [&m, i] {
            if (i >= 0) m.setTab(i);
        });
    });
    // A picked tab takes the focus, as a clicked tab of the plain bar does.
    w->rowsBar()->onPick = [&set, &m, w](int i) {
        w->tabBar()->setFocus(Qt::MouseFocusReason);
        set.act(m, [&m, i] { m.setTab(i); });
    };
    set.follow(c, w, [&set, &m, w, pages, mouse] {
        const QSignalBlocker b(w);
        // The set's signals are blocked here: a page this draw brings into view is told below.
        const int shownBefore = w->currentIndex();
        // Qt lays out and repaints the whole set (every page's controls) at each tab's
        // set, even of what it already shows: only a change is passed on.
        bool changed = false;
        while (int(pages->size()) < m.tabs()) {
            auto *page = new QWidget;
            pages->push_back(page);
            w->addTab(page, QString());
            changed = true;
        }
        // The page shown always has its tab: a hidden tab made current by code shows while
        // it is current, so the header marks the page below it.
        const auto shownTab = [&m](int t) { return m.tabVisible(t) || t == m.tab(); };
        for (int t = 0; t < m.tabs(); ++t) {
            if (w->tabText(t) != m.tabCaption(t)) {
                w->setTabText(t, m.tabCaption(t));
                changed = true;
            }
            if (shownTab(t) && !w->isTabVisible(t)) {
                w->setTabVisible(t, true);
                changed = true;
            }
            if (w->isTabEnabled(t) != m.tabEnabled(t)) {
                w->setTabEnabled(t, m.tabEnabled(t));
                changed = true;
            }
        }
        if (w->currentIndex() != m.tab()) {
            w->setCurrentIndex(m.tab());
            changed = true;
        }
        // Hidden only once another tab is current: hiding the current one would pick one.
        for (int t = 0; t < m.tabs(); ++t)
            if (!shownTab(t) && w->isTabVisible(t)) {
                w->setTabVisible(t, false);
                changed = true;
            }
        const QSize size = w->size();
        applyCommon(m, *w);
        if (w->currentIndex() != shownBefore && w->currentIndex() >= 0) set.pageShown(m, w->currentIndex());
        // The rows follow the tabs and the set's width.
        if (!changed && w->size() == size) return;
        w->rowsBar()->sync();
        // The row buttons take the presses the bar would have had.
        for (QObject *b : w->rowsBar()->children())
            if (b->isWidgetType()) b->installEventFilter(mouse);
        w->relayout();
    });
    set.setPages(&c, [pages, w](int tab) -> QWidget * {
        if (tab < 0 || tab >= int(pages->size())) return w;
        return (*pages)[size_t(tab)];
    });
    return w;
}

// Forwards the grid's key events to its handlers (the map grids act on key release).
class GridKeys : public QObject {
public:
    GridKeys(Grid &m, BindSet &set, QObject *parent) : QObject(parent), m_(m), set_(set) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        auto *k = static_cast<QKeyEvent *>(e);
        int code = keyCodeOf(*k);
        const int shift = shiftOf(k->modifiers());
        if (e->type() == QEvent::KeyRelease) {
            if (m_.onKeyUp && !k->isAutoRepeat()) set_.act(m_, [&] { m_.onKeyUp(code, shift); });
            return m_.onKeyUp != nullptr;
        }
        if (m_.onKeyDown) set_.act(m_, [&] { m_.onKeyDown(code, shift); });
        if (int ascii = keyCharOf(*k); m_.onKeyPress && ascii >= 0)
            set_.act(m_, [&] { m_.onKeyPress(ascii); });
        // Arrow keys still move the current cell; Tab leaves the grid (with Ctrl it walks
        // the tabs around it) and Escape goes on to the window.
        if (passesOn(*k)) return false;
        return code < 33 || code > 40;
    }
    static bool passesOn(const QKeyEvent &k) {
        return k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab || k.key() == Qt::Key_Escape;
    }

private:
    Grid &m_;
    BindSet &set_;
};

// A press gives the grid its current cell; while the button stays down the current cell
// the view follows under the mouse only extends the block from the pressed cell.
class GridDragAnchor : public QObject {
public:
    explicit GridDragAnchor(QTableWidget *w) : QObject(w), w_(w) {}
    // Whether the view's new current cell is the grid's current cell (a press, a key),
    // not a drag's far corner.
    bool takesCell(int r, int c) const { return !held_ || (r == pressedRow_ && c == pressedCol_); }
    bool held() const { return held_; }

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        const QEvent::Type type = e->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease)
            return false;
        const auto *me = static_cast<QMouseEvent *>(e);
        if (me->button() != Qt::LeftButton) return false;
        if (type == QEvent::MouseButtonRelease) {
            held_ = false;
        } else {
            const QModelIndex at = w_->indexAt(me->position().toPoint());
            pressedRow_ = at.row();
            pressedCol_ = at.column();
            held_ = true;
        }
        return false;
    }

private:
    QTableWidget *w_;
    int pressedRow_ = -1, pressedCol_ = -1;
    bool held_ = false;
};

QWidget *bindGrid(Control &c, QWidget *parent, BindSet &set) {
    auto &m = static_cast<Grid &>(c);
    auto *w = new GridView(m, parent);
    w->horizontalHeader()->hide();
    w->verticalHeader()->hide();
    // The model's row heights and column widths hold even below the style's minimum, so a
    // grid sized to its rows shows them all without scroll bars.
    w->horizontalHeader()->setMinimumSectionSize(1);
    w->verticalHeader()->setMinimumSectionSize(1);
    w->setItemDelegate(newCellTextDelegate(w));
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move among the cells; Tab goes to the next control.
    w->setTabKeyNavigation(false);
    w->installEventFilter(new GridKeys(m, set, w));
    w->viewport()->installEventFilter(new MouseForward(m, m.mouse, set, w));
    auto *anchor = new GridDragAnchor(w);
    w->viewport()->installEventFilter(anchor);
    QObject::connect(w, &QTableWidget::currentCellChanged, w, [&set, &m, anchor](int r, int col, int, int) {
        if (r < 0 || col < 0 || !anchor->takesCell(r, col)) return;
        set.act(m, [&m, r, col] {
            if (r != m.row() || col != m.col()) m.setCell(r, col);
        });
    });
    QObject::connect(w, &QTableWidget::cellClicked, w, [&set, &m](int, int) {
        if (m.onClick) set.act(m, [&m] { m.onClick(); });
    });
    QObject::connect(w, &QTableWidget::itemSelectionChanged, w, [&set, &m, w] {
        const QList<QTableWidgetSelectionRange> ranges = w->selectedRanges();
        if (ranges.isEmpty()) return;
        const QTableWidgetSelectionRange &r = ranges.first();
        set.act(m, [&m, &r] {
            m.setRowSel(r.topRow() == m.row() ? r.bottomRow() : r.topRow());
            m.setColSel(r.leftColumn() == m.col() ? r.rightColumn() : r.leftColumn());
        });
    });
    // A user's scroll: the model's first row and column in view follow what is shown.
    const auto followScroll = [&set, &m, w] {
        set.act(m, [&m, w] {
            if (m.rows() > m.fixedRows() && w->firstRow() < m.rows()) m.setTopRow(w->firstRow());
            if (m.cols() > m.fixedCols() && w->firstCol() < m.cols()) m.setLeftCol(w->firstCol());
        });
    };
    QObject::connect(w->verticalScrollBar(), &QScrollBar::valueChanged, w, followScroll);
    QObject::connect(w->horizontalScrollBar(), &QScrollBar::valueChanged, w, followScroll);
    set.follow(c, w, [&m, w, anchor] {
        // Redraw off holds back the cells only.
        if (!m.redraw()) {
            applyCommon(m, *w);
            return;
        }
        const QSignalBlocker b(w);
        w->setRowCount(m.rows());
        w->setColumnCount(m.cols());
        const QColor fixed = w->palette().color(QPalette::Button);
        for (int r = 0; r < m.rows(); ++r) {
            w->setRowHeight(r, std::max(1, twipsToPixels(m.rowHeight(r))));
            for (int col = 0; col < m.cols(); ++col) {
                QTableWidgetItem *item = w->item(r, col);
                if (!item) {
                    item = new QTableWidgetItem;
                    w->setItem(r, col, item);
                }
                item->setText(m.textMatrix(r, col));
                const bool isFixed = r < m.fixedRows() || col < m.fixedCols();
                const QColor back = m.cellBackColor(r, col);
                // No colour of its own: the view's default, never an invalid (black) brush.
                if (back.isValid() || isFixed)
                    item->setBackground(back.isValid() ? back : fixed);
                else
                    item->setData(Qt::BackgroundRole, QVariant());
            }
        }
        for (int col = 0; col < m.cols(); ++col)
            w->setColumnWidth(col, std::max(1, twipsToPixels(m.colWidth(col))));
        w->showModelsLines();
        if (m.rows() > 0 && m.cols() > 0) {
            const QTableWidgetSelectionRange block(m.selTop(), m.selLeft(), m.selBottom(), m.selRight());
            const QList<QTableWidgetSelectionRange> shown = w->selectedRanges();
            // A drag in progress keeps its own selection where it already shows the block.
            const bool same = shown.size() == 1 && shown[0].topRow() == block.topRow() &&
                              shown[0].leftColumn() == block.leftColumn() &&
                              shown[0].bottomRow() == block.bottomRow() &&
                              shown[0].rightColumn() == block.rightColumn();
            if (!anchor->held()) w->setCurrentCell(m.row(), m.col(), QItemSelectionModel::NoUpdate);
            if (!same) {
                w->clearSelection();
                w->setRangeSelected(block, true);
            }
        }
        applyCommon(m, *w);
    });
    return w;
}

// A chart's key releases reach its KeyUp; a click gives it the focus.
class ChartKeys : public QObject {
public:
    ChartKeys(Chart &m, BindSet &set, QObject *parent) : QObject(parent), m_(m), set_(set) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        forwardKeyRelease(e, m_, set_);
        return false;
    }

private:
    Chart &m_;
    BindSet &set_;
};

QWidget *bindChart(Control &c, QWidget *parent, BindSet &set) {
    auto &m = static_cast<Chart &>(c);
    const bool threeD =
        m.kind == Chart::Kind::Area3D || m.kind == Chart::Kind::Surface3D || m.kind == Chart::Kind::Line3D;
    if (threeD)
        if (QWidget *w = bindChart3D(m, parent, set)) return w;
    QWidget *w = bindChart2D(m, parent, set);
    if (w && m.onKeyUp) {
        w->setFocusPolicy(Qt::ClickFocus);
        w->installEventFilter(new ChartKeys(m, set, w));
    }
    // Drawn flat without OpenGL, a 3-D chart still turns on the arrows: the angles are the model's.
    if (w && threeD) {
        w->setFocusPolicy(Qt::ClickFocus);
        turnOnArrowKeys(m, set, *w, *w);
    }
    return w;
}

QWidget *bindProgressBar(Control &c, QWidget *parent, BindSet &set) {
    auto *w = new QProgressBar(parent);
    w->setRange(0, 100);
    w->setTextVisible(false);
    set.follow(c, w, [&c, w] {
        w->setValue(static_cast<ProgressBar &>(c).value());
        applyCommon(c, *w);
    });
    return w;
}

struct Binder {
    bool (*matches)(Control &);
    QWidget *(*make)(Control &, QWidget *, BindSet &);
};

template <class T> bool is(Control &c) {
    return dynamic_cast<T *>(&c) != nullptr;
}

const std::vector<Binder> &binders() {
    static const std::vector<Binder> table{
        {is<Label>, bindLabel},           {is<Frame>, bindFrame},
        {is<Shape>, bindShape},           {is<Picture>, bindPicture},
        {is<CommandButton>, bindButton},  {is<TextBox>, bindTextBox},
        {is<RichTextBox>, bindRichText},  {is<CheckBox>, bindCheckBox},
        {is<OptionButton>, bindOption},   {is<ScrollBar>, bindScrollBar},
        {is<ListBox>, bindList},          {is<FileListBox>, bindFileList},
        {is<DirListBox>, bindDirList},    {is<DriveListBox>, bindDriveList},
        {is<TabControl>, bindTabs},       {is<Grid>, bindGrid},
        {is<Chart>, bindChart},           {is<ProgressBar>, bindProgressBar},
        {is<DrawingBox>, bindDrawingBox},
    };
    return table;
}

} // namespace

QWidget *bindControl(Control &model, QWidget *parent, BindSet &set) {
    for (const Binder &b : binders())
        if (b.matches(model)) return b.make(model, parent, set);
    return nullptr;
}

bool hasBinder(Control &model) {
    if (drawnWithoutWidget(model)) return true;
    for (const Binder &b : binders())
        if (b.matches(model)) return true;
    return false;
}

bool drawnWithoutWidget(const Control &model) {
    return dynamic_cast<const MenuItem *>(&model) || dynamic_cast<const Timer *>(&model);
}

int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    static const std::map<int, int> table{
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},   {Qt::Key_Control, 17},  {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
        {Qt::Key_Home, 36},     {Qt::Key_Left, 37},    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},  {Qt::Key_Delete, 46},   {Qt::Key_Plus, 107},
        {Qt::Key_Minus, 189},   {Qt::Key_Period, 190}, {Qt::Key_Comma, 188},
    };
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
        if (qtKey == Qt::Key_Minus) return 109;
        // The keypad's decimal key types "," or "." by the keyboard layout.
        if (qtKey == Qt::Key_Period || qtKey == Qt::Key_Comma) return 110;
    }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
    auto it = table.find(qtKey);
    return it == table.end() ? 0 : it->second;
}

int keyCodeOf(const QKeyEvent &event) {
    return keyCodeOf(event.key(), event.modifiers());
}

int keyCharOf(const QKeyEvent &event) {
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Some platforms report Ctrl+letter with the letter as text, or with none.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    if (event.text().isEmpty()) return -1;
    const QChar c = event.text().at(0);
    return c.unicode() <= 0xFF ? int(c.unicode()) : -1;
}

int shiftOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int mouseButtonOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace ui::qt
