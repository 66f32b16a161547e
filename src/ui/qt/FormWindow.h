#pragma once
// The on-screen window of a form: made when the form is first shown, its widgets
// made from the form's control list by the binders, its menu bar from the menu
// entries. Closing it asks the form (which may refuse); activating it runs
// Form_Activate.
#include <QMainWindow>
#include <map>

#include "ui/Form.h"
#include "ui/qt/BindSet.h"

class QAction;
class QMenu;

namespace ui {
class MenuItem;
}

namespace ui::qt {

class FormWindow : public QMainWindow {
public:
    // Its widgets are redrawn at `tick`, the view host's refresh tick.
    FormWindow(Form &form, RedrawTick &tick);
    ~FormWindow() override;

    Form &form() { return form_; }
    // Shows the window in the form's window state.
    void showForm();
    // Stops following the models: the form is going away.
    void detach();
    // The widget bound to a control of the form (tests), or null.
    QWidget *widgetOf(const Control &c) const { return set_.widgetOf(&c); }
    QAction *actionOf(const MenuItem &m) const;

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    void buildMenus();
    void placeInContainers();
    void raiseMarkingShapes();
    void setTabOrder();
    // Key down, character and up to the form.
    void deliverKey(QKeyEvent &e);
    bool previewedAlready() const;
    void mouseEvent(QMouseEvent *e, const MouseEvents::Handler MouseEvents::*which);
    // A drop on a tab set that takes none opens nothing.
    bool refusesDropAt(const QPoint &windowPos) const;
    // Puts what the window manager did (state, place, size) into the form.
    void followWindow();

    Form &form_;
    BindSet set_;
    std::map<const MenuItem *, QAction *> actions_;
    std::map<const MenuItem *, QMenu *> menus_;
    bool detached_ = false;
    bool placed_ = false;
    int placeRequestsSeen_ = 0;
    // The size the window last gave the form, in twips: only a size set by code is
    // applied back to the window.
    QSize reported_;
};

} // namespace ui::qt
