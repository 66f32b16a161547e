#pragma once
// The on-screen window of a form: made when the form is first shown, its widgets
// made from the form's control list by the binders, its menu bar from the menu
// entries. Closing it asks the form (which may refuse); activating it runs
// Form_Activate.
// The widgets of a tab page come when the page first comes into view, when one of them
// is asked for or when one of its models asks for the focus; pages with a chart come
// with the window (a chart's first layout tells its model the plot area).
#include <QMainWindow>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/Form.h"
#include "ui/qt/BindSet.h"

class QAction;
class QMenu;

namespace ui {
class MenuItem;
class TabControl;
} // namespace ui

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
    // The widget bound to a control of the form (tests), or null; made now if its page
    // was not yet shown.
    QWidget *widgetOf(const Control &c);
    QAction *actionOf(const MenuItem &m) const;

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    // Tab and Shift+Tab: the next (previous) control in the window's reading order that
    // takes the focus, from the last on to the first.
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    // A tab set and one of its tabs; {nullptr, -1} is the window's own surface.
    using Page = std::pair<const Control *, int>;
    struct Unbuilt {
        std::vector<Control *> controls;
        // Each control's focus requests when the window was made, and its watch for more.
        std::vector<int> focusSeen;
        std::vector<int> watches;
        std::shared_ptr<Redraw> build;
    };
    Page pageOf(const Control &c) const;
    // Makes the widgets of `controls` (one page's, in the form's order).
    void build(const std::vector<Control *> &controls);
    // Makes a page's widgets (its tab set's page first), then those of the pages its
    // tab sets show.
    void buildPage(Page page);
    void buildShownPages(const std::vector<Control *> &built);
    // Watches the models of the pages not made for focus requests.
    void watchUnbuilt();
    void buildMenus();
    void placeInContainers(const std::vector<Control *> &controls);
    void raiseMarkingShapes(const std::vector<Control *> &controls);
    // The widgets of the controls made so far, in the window's reading order.
    std::vector<QWidget *> widgetsAsRead() const;
    // Qt's focus chain in the same order.
    void setTabOrder();
    // Key down, character and up to the form.
    void deliverKey(QKeyEvent &e);
    bool previewedAlready() const;
    // Ctrl+Tab and Ctrl+Shift+Tab typed at `at` (a widget of the window, or the window):
    // true when they walked pages.
    bool walkPages(QKeyEvent &e, QWidget *at);
    TabControl *pagesAround(QWidget *at) const;
    void mouseEvent(QMouseEvent *e, const MouseEvents::Handler MouseEvents::*which);
    // A drop on a tab set that takes none opens nothing.
    bool refusesDropAt(const QPoint &windowPos) const;
    // Puts what the window manager did (state, place, size) into the form.
    void followWindow();

    Form &form_;
    RedrawTick &tick_;
    BindSet set_;
    // The form's tab sets, whose pages Ctrl+Tab walks.
    const std::vector<TabControl *> tabSets_;
    std::map<Page, Unbuilt> unbuilt_;
    std::unordered_map<const Control *, Page> unbuiltPageOf_;
    // Pages being made: the shown pages of their tab sets follow once they are whole.
    int building_ = 0;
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
