#include "ui/qt/FormWindow.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMoveEvent>
#include <QPixmap>
#include <QResizeEvent>
#include <QShortcut>
#include <QTabWidget>

#include "platform/Platform.h"
#include "ui/Chart.h"
#include "ui/Env.h"
#include "ui/EventBoundary.h"
#include "ui/HandlerScope.h"
#include "ui/MenuItem.h"
#include "ui/PageWalk.h"
#include "ui/Row.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TabOrder.h"
#include "ui/qt/Binders.h"
#include "ui/qt/DesignFont.h"
#include "ui/qt/FocusMark.h"

namespace ui::qt {

namespace {

// Shapes and pictures lie under the other controls of their frame or page.
bool lowersOnItsPage(const Control &c) {
    return dynamic_cast<const Shape *>(&c) || dynamic_cast<const Picture *>(&c);
}

} // namespace

FormWindow::FormWindow(Form &form, RedrawTick &tick)
    : form_(form), tick_(tick), set_(tick), tabSets_(tabSetsOf(form)) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Tools outside the program (benchmarks, accessibility) find a window by its form.
    setObjectName(form_.name());
    // The controls inherit the font the twips were designed for.
    setFont(designFont());
    auto *central = new QWidget(this);
    setCentralWidget(central);
    std::vector<Control *> surface;
    std::map<Page, std::vector<Control *>> pages;
    for (Control *c : form_.controls()) {
        const Page page = pageOf(*c);
        if (!page.first) {
            surface.push_back(c);
            continue;
        }
        pages[page].push_back(c);
        unbuiltPageOf_.emplace(c, page);
    }
    for (auto &[page, controls] : pages)
        unbuilt_[page].controls = std::move(controls);
    ++building_;
    build(surface);
    // The preview sees the keys of every control; moves arrive without a button held too.
    for (QWidget *child : central->findChildren<QWidget *>())
        child->installEventFilter(this);
    central->setMouseTracking(true);
    buildShownPages(surface);
    for (Control *c : form_.controls())
        if (dynamic_cast<Chart *>(c)) buildPage(pageOf(*c));
    --building_;
    setTabOrder();
    set_.onPageShown = [this](const Control &tabs, int tab) {
        if (!building_) buildPage({&tabs, tab});
    };
    watchUnbuilt();
    buildMenus();
    new FocusMark(this);
    // Drops on any control reach the window (the controls take none themselves).
    setAcceptDrops(form_.acceptsDroppedFiles());
    if (form_.icon) setWindowIcon(QIcon(QPixmap(form_.icon)));
    set_.follow(form_, this, [this] {
        setWindowTitle(form_.caption());
        const QSize size(platform::twipsToPixels(form_.width()), platform::twipsToPixels(form_.height()));
        if (!form_.resizable())
            setFixedSize(size.expandedTo(QSize(200, 120)));
        else if (QSize(form_.width(), form_.height()) != reported_ && !isMaximized() && !isMinimized())
            resize(size.expandedTo(QSize(200, 120)));
        if (form_.placeRequests() != placeRequestsSeen_) {
            placeRequestsSeen_ = form_.placeRequests();
            const QPoint frame(platform::twipsToPixels(form_.left()), platform::twipsToPixels(form_.top()));
            // Place and new size in one request: a window manager that keeps windows on the
            // screen judges the place with the size the window is getting, not the old one.
            if (isVisible())
                setGeometry(QRect(frame + (geometry().topLeft() - frameGeometry().topLeft()), this->size()));
            else
                move(frame);
        }
    });
}

FormWindow::~FormWindow() {
    detach();
}

void FormWindow::detach() {
    if (detached_) return;
    detached_ = true;
    for (auto &[page, u] : unbuilt_)
        for (size_t i = 0; i < u.watches.size(); ++i)
            u.controls[i]->unsubscribe(u.watches[i]);
    unbuilt_.clear();
    unbuiltPageOf_.clear();
    set_.detach();
    // Its form is going away: no signal of a widget, shortcut or entry may reach the
    // models again, and a disabled window takes no keys, clicks or drops in the moment
    // before it is deleted. Signals first, so the disabling itself emits none.
    for (QObject *o : findChildren<QObject *>())
        o->blockSignals(true);
    setEnabled(false);
}

FormWindow::Page FormWindow::pageOf(const Control &c) const {
    // Through frames to the tab page that holds them.
    const Control *inner = &c;
    for (size_t depth = 0; depth < form_.controls().size(); ++depth) {
        const Control *holder = inner->container();
        if (!holder || holder == inner) break;
        const int tab = inner->containerTab();
        if (const auto *tabs = dynamic_cast<const TabControl *>(holder);
            tabs && tab >= 0 && tab < tabs->tabs())
            return {holder, tab};
        inner = holder;
    }
    return {nullptr, -1};
}

void FormWindow::build(const std::vector<Control *> &controls) {
    // A control goes straight into its frame or page when that is made before it: moving
    // a thousand widgets there afterwards costs a tenth of a large window's build.
    for (Control *c : controls) {
        QWidget *page =
            c->container() && c->container() != c ? set_.pageOf(c->container(), c->containerTab()) : nullptr;
        QWidget *w = bindControl(*c, page ? page : centralWidget(), set_);
        if (w && page && lowersOnItsPage(*c)) w->lower();
    }
    placeInContainers(controls);
    raiseMarkingShapes(controls);
}

void FormWindow::buildPage(Page page) {
    if (detached_ || !unbuilt_.count(page)) return;
    if (auto holder = unbuiltPageOf_.find(page.first); holder != unbuiltPageOf_.end())
        buildPage(holder->second);
    auto it = unbuilt_.find(page);
    if (it == unbuilt_.end()) return;
    Unbuilt u = std::move(it->second);
    unbuilt_.erase(it);
    for (size_t i = 0; i < u.controls.size(); ++i) {
        Control *c = u.controls[i];
        unbuiltPageOf_.erase(c);
        if (i >= u.watches.size()) continue;
        c->unsubscribe(u.watches[i]);
        if (c->focusRequests() != u.focusSeen[i]) set_.focusSeenAt(*c, u.focusSeen[i]);
    }
    QWidget *surface = set_.pageOf(page.first, page.second);
    // A binder that throws must not leave the window building for good: no later page
    // would come then. What was made stays; the failure is one debug-log line.
    ++building_;
    runFromEventLoop(form_.name() + " page", [&] {
        build(u.controls);
        if (surface)
            for (QWidget *child : surface->findChildren<QWidget *>())
                child->installEventFilter(this);
        buildShownPages(u.controls);
    });
    --building_;
    if (!building_) setTabOrder();
}

void FormWindow::buildShownPages(const std::vector<Control *> &built) {
    for (Control *c : built)
        if (dynamic_cast<TabControl *>(c))
            if (auto *tabs = qobject_cast<QTabWidget *>(set_.widgetOf(c)); tabs && tabs->currentIndex() >= 0)
                buildPage({c, tabs->currentIndex()});
}

void FormWindow::watchUnbuilt() {
    // A focus request for a control of a page not made yet makes the page at the tick.
    for (auto &[page, u] : unbuilt_) {
        u.build = std::make_shared<Redraw>();
        u.build->draw = [this, page = page] { buildPage(page); };
        for (Control *c : u.controls) {
            const int seen = c->focusRequests();
            u.focusSeen.push_back(seen);
            u.watches.push_back(c->subscribe([this, c, seen, build = std::weak_ptr<Redraw>(u.build)] {
                if (c->focusRequests() == seen) return;
                if (auto r = build.lock()) tick_.request(r);
            }));
        }
    }
}

QWidget *FormWindow::widgetOf(const Control &c) {
    if (auto it = unbuiltPageOf_.find(&c); it != unbuiltPageOf_.end()) buildPage(it->second);
    return set_.widgetOf(&c);
}

void FormWindow::placeInContainers(const std::vector<Control *> &controls) {
    // Controls live in the form's central area until put into their frame or tab page.
    for (Control *c : controls) {
        if (!c->container()) continue;
        QWidget *w = set_.widgetOf(c);
        QWidget *page = set_.pageOf(c->container(), c->containerTab());
        if (!w || !page || page == w || w->parentWidget() == page) continue;
        w->setParent(page);
        applyCommon(*c, *w);
        if (lowersOnItsPage(*c)) w->lower();
    }
}

namespace {

// Drawn on their page rather than controls of their own: a marking shape stays under them.
bool drawn(const Control *c) {
    return dynamic_cast<const Label *>(c) || dynamic_cast<const Shape *>(c) ||
           dynamic_cast<const Picture *>(c);
}

// A shape laid on its siblings on purpose and hidden until placed marks them (a grid's
// marker or row frame); one shown from the start is a background.
bool marksSiblings(const Control *c) {
    const Row *row = c->row();
    return dynamic_cast<const Shape *>(c) && row && row->overlapsSiblings() && row->visible() == false;
}

} // namespace

void FormWindow::raiseMarkingShapes(const std::vector<Control *> &controls) {
    // Just over the topmost control declared before it on its page (the grid it marks).
    for (size_t i = 0; i < controls.size(); ++i) {
        if (!marksSiblings(controls[i])) continue;
        QWidget *w = set_.widgetOf(controls[i]);
        QWidget *page = w ? w->parentWidget() : nullptr;
        if (!page) continue;
        const QObjectList &stack = page->children();
        qsizetype top = -1;
        for (size_t j = 0; j < i; ++j) {
            QWidget *s = drawn(controls[j]) ? nullptr : set_.widgetOf(controls[j]);
            if (s && s->parentWidget() == page) top = std::max(top, stack.indexOf(s));
        }
        if (top < 0 || stack.indexOf(w) > top) continue;
        QWidget *above = nullptr;
        for (qsizetype k = top + 1; k < stack.size() && !above; ++k)
            if (auto *next = qobject_cast<QWidget *>(stack[k]); next && next != w) above = next;
        if (above)
            w->stackUnder(above);
        else
            w->raise();
    }
}

std::vector<QWidget *> FormWindow::widgetsAsRead() const {
    std::vector<QWidget *> widgets;
    for (Control *c : readingOrder(form_))
        if (QWidget *w = set_.widgetOf(c)) widgets.push_back(w);
    return widgets;
}

void FormWindow::setTabOrder() {
    std::vector<QWidget *> stops = widgetsAsRead();
    std::erase_if(stops, [](const QWidget *w) { return !(w->focusPolicy() & Qt::TabFocus); });
    for (size_t i = 1; i < stops.size(); ++i) {
        // Into a tab set's pages after its bar: after the set itself Qt would put a control
        // behind the last control of the set's pages.
        QWidget *before = stops[i - 1];
        if (before->focusProxy() && before->isAncestorOf(stops[i])) before = before->focusProxy();
        QWidget::setTabOrder(before, stops[i]);
    }
}

namespace {

bool takesTabFocus(QWidget *w) {
    while (w->focusProxy())
        w = w->focusProxy();
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

} // namespace

bool FormWindow::focusNextPrevChild(bool next) {
    if (detached_) return QMainWindow::focusNextPrevChild(next);
    const std::vector<QWidget *> widgets = widgetsAsRead();
    // The innermost control that holds the focus (a tab set holds its pages' controls), a
    // Tab stop or not.
    QWidget *focus = focusWidget();
    std::optional<size_t> at;
    for (size_t i = 0; focus && i < widgets.size(); ++i)
        if ((widgets[i] == focus || widgets[i]->isAncestorOf(focus)) &&
            (!at || widgets[*at]->isAncestorOf(widgets[i])))
            at = i;
    const size_t n = widgets.size();
    for (size_t k = 1; k <= n; ++k) {
        // From nowhere the first (the last going back) is the next.
        const size_t i = at ? (next ? *at + k : *at + n - k) % n : (next ? k - 1 : n - k);
        if (!takesTabFocus(widgets[i])) continue;
        widgets[i]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
}

void FormWindow::buildMenus() {
    std::vector<MenuItem *> items;
    for (Control *c : form_.controls())
        if (auto *m = dynamic_cast<MenuItem *>(c)) items.push_back(m);
    if (items.empty()) return;
    auto hasChildren = [&](const MenuItem *m) {
        for (const MenuItem *i : items)
            if (i->parentMenu == m) return true;
        return false;
    };
    // Menus first, then the status entries of the bar, each in registration order. A
    // spacer entry is a separator line: in a menu it is drawn as one, in the bar it only
    // parts the menus from the status entries.
    for (int pass = 0; pass < 2; ++pass)
        for (MenuItem *m : items) {
            if (m->parentMenu || hasChildren(m) != (pass == 0)) continue;
            if (pass == 0) {
                QMenu *menu = menuBar()->addMenu(m->caption());
                menus_[m] = menu;
                actions_[m] = menu->menuAction();
            } else {
                actions_[m] =
                    m->isSeparator() ? menuBar()->addSeparator() : menuBar()->addAction(m->caption());
            }
        }
    for (MenuItem *m : items) {
        if (!m->parentMenu) continue;
        auto parent = menus_.find(m->parentMenu);
        if (parent == menus_.end()) continue;
        actions_[m] =
            m->isSeparator() ? parent->second->addSeparator() : parent->second->addAction(m->caption());
    }
    // Shortcuts belong to the window: they fire while their entry or its menu is hidden.
    for (MenuItem *m : items) {
        if (m->shortcut.isEmpty()) continue;
        auto *shortcut = new QShortcut(m->shortcut, this);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, this, [this, m] {
            if (!detached_) set_.act(*m, [m] { m->click(); });
        });
        // A disabled entry leaves its keys to the controls (Ctrl+C to a grid).
        set_.follow(*m, this, [m, shortcut] { shortcut->setEnabled(m->enabled()); });
    }
    for (auto &[model, action] : actions_) {
        MenuItem *m = const_cast<MenuItem *>(model);
        QAction *a = action;
        if (!menus_.count(m))
            QObject::connect(a, &QAction::triggered, this, [this, m] {
                if (!detached_) set_.act(*m, [m] { m->click(); });
            });
        set_.follow(*m, this, [m, a] {
            // A separator with a text is drawn as a titled section: it keeps none.
            if (!a->isSeparator())
                a->setText(m->shortcut.isEmpty()
                               ? m->caption()
                               : m->caption() + "\t" + m->shortcut.toString(QKeySequence::NativeText));
            a->setVisible(m->visible());
            a->setEnabled(m->enabled());
            a->setCheckable(m->checked());
            a->setChecked(m->checked());
        });
    }
}

QAction *FormWindow::actionOf(const MenuItem &m) const {
    auto it = actions_.find(&m);
    return it == actions_.end() ? nullptr : it->second;
}

void FormWindow::showForm() {
    // The start-up window opens where its stored geometry put it; the window manager
    // places the others (the host those of fixed size).
    if (!placed_ && !form_.loadsOnFirstUse())
        move(platform::twipsToPixels(form_.left()), platform::twipsToPixels(form_.top()));
    placed_ = true;
    switch (form_.windowState()) {
    case WindowState::Maximized:
        showMaximized();
        break;
    case WindowState::Minimized:
        showMinimized();
        break;
    case WindowState::Normal:
        show();
        break;
    }
    raise();
}

void FormWindow::closeEvent(QCloseEvent *e) {
    // The form decides; if it goes, the view host removes this window.
    e->ignore();
    if (detached_ || !hasEnv()) return;
    try {
        ui::forms().close(form_);
    } catch (const std::exception &) {
    }
}

void FormWindow::changeEvent(QEvent *e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) followWindow();
    // An activation queued before a handler hid the window arrives after it: the hidden
    // window is not the user's, and its Form_Activate would undo the handler.
    if (e->type() == QEvent::ActivationChange && !detached_ && !(isActiveWindow() && !isVisible())) {
        const HandlerScope running;
        try {
            if (isActiveWindow() && hasEnv()) ui::forms().setActive(&form_);
            if (isActiveWindow())
                form_.Form_Activate();
            else
                form_.Form_Deactivate();
        } catch (const std::exception &) {
        }
    }
}

void FormWindow::resizeEvent(QResizeEvent *e) {
    QMainWindow::resizeEvent(e);
    followWindow();
}

void FormWindow::moveEvent(QMoveEvent *e) {
    QMainWindow::moveEvent(e);
    followWindow();
}

void FormWindow::followWindow() {
    if (detached_) return;
    const WindowState state = isMinimized()   ? WindowState::Minimized
                              : isMaximized() ? WindowState::Maximized
                                              : WindowState::Normal;
    // The size is the window's in every state (the layout follows it); the place only
    // in the normal state, which is what a restore brings back, and not while a place the
    // form asked for is on its way to the window.
    const bool takesPlace = state == WindowState::Normal && form_.placeRequests() == placeRequestsSeen_;
    const int left = takesPlace ? platform::pixelsToTwips(x()) : form_.left();
    const int top = takesPlace ? platform::pixelsToTwips(y()) : form_.top();
    // A size the form already has to the pixel is no resize: twips finer than a pixel
    // would otherwise lay the window out a second time and round its size down. A window
    // of fixed size is sized by its form alone: a size reported on the way to the form's
    // new one is none of the user's.
    const bool resized = form_.resizable() && (platform::twipsToPixels(form_.width()) != width() ||
                                               platform::twipsToPixels(form_.height()) != height());
    const int w = resized ? platform::pixelsToTwips(width()) : form_.width();
    const int h = resized ? platform::pixelsToTwips(height()) : form_.height();
    reported_ = QSize(w, h);
    if (state == form_.windowState() && !resized && left == form_.left() && top == form_.top()) return;
    const HandlerScope running;
    try {
        form_.setWindowState(state);
        form_.move(left, top, w, h);
        if (resized) form_.Form_Resize();
    } catch (const std::exception &) {
    }
}

void FormWindow::dragEnterEvent(QDragEnterEvent *e) {
    if (!detached_ && e->mimeData()->hasUrls()) e->acceptProposedAction();
}

bool FormWindow::refusesDropAt(const QPoint &windowPos) const {
    const QWidget *hit = childAt(windowPos);
    for (Control *c : form_.controls()) {
        const auto *tabs = dynamic_cast<const TabControl *>(c);
        if (!tabs || tabs->acceptsDrops) continue;
        const QWidget *w = set_.widgetOf(c);
        if (w && hit && (hit == w || w->isAncestorOf(hit))) return true;
    }
    return false;
}

void FormWindow::dropEvent(QDropEvent *e) {
    if (detached_) {
        e->ignore();
        return;
    }
    if (refusesDropAt(e->position().toPoint())) {
        e->ignore();
        return;
    }
    QStringList files;
    for (const QUrl &url : e->mimeData()->urls())
        if (url.isLocalFile()) files << url.toLocalFile();
    e->acceptProposedAction();
    const HandlerScope running;
    try {
        form_.Form_OLEDragDrop(files);
    } catch (const std::exception &) {
    }
}

void FormWindow::deliverKey(QKeyEvent &e) {
    // Auto-repeat comes as release-press pairs: the press repeats the key, the release
    // is not one (a held key is released once).
    if (detached_ || (e.type() == QEvent::KeyRelease && e.isAutoRepeat())) return;
    const HandlerScope running;
    try {
        const int code = keyCodeOf(e), shift = shiftOf(e.modifiers());
        if (e.type() == QEvent::KeyRelease) {
            form_.Form_KeyUp(code, shift);
            return;
        }
        form_.Form_KeyDown(code, shift, e.isAutoRepeat());
        if (const int ascii = keyCharOf(e); ascii >= 0) form_.Form_KeyPress(ascii);
    } catch (const std::exception &) {
    }
}

bool FormWindow::eventFilter(QObject *watched, QEvent *e) {
    // A detached window's controls take nothing more: their models are gone, and a timer
    // or queued call reaching them before the window's deferred deletion would read them.
    if (detached_) return e->type() != QEvent::DeferredDelete;
    // Keys go to the focused control first: there the window previews them, and the
    // control still gets them.
    const bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
    if (key && watched != this && watched == focusWidget() && form_.previewsKeys())
        deliverKey(*static_cast<QKeyEvent *>(e));
    // The pages are walked before any control sees the keys: a text box would take them as a
    // tab character, a button or a list would keep them from the set around it.
    if (e->type() == QEvent::KeyPress && watched != this && watched->isWidgetType()) {
        auto *at = static_cast<QWidget *>(watched);
        if (at->window() == this && walkPages(*static_cast<QKeyEvent *>(e), at)) return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

bool FormWindow::previewedAlready() const {
    // A key its focused control left to the window was seen by the preview.
    return form_.previewsKeys() && focusWidget() && focusWidget() != this;
}

// Every handler asks first whether the form is still there: a window whose form unloaded
// in a handler (the splash on its key press) may still get that key's release.
void FormWindow::keyPressEvent(QKeyEvent *e) {
    if (!detached_ && walkPages(*e, this)) return;
    if (!detached_ && e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier &&
        form_.closesOnEscape()) {
        close();
        return;
    }
    if (!detached_ && !previewedAlready()) deliverKey(*e);
}

TabControl *FormWindow::pagesAround(QWidget *at) const {
    // The outermost set holding the keys walks (a set's sub-pages are stops of its walk),
    // unless it has no other page to show; then the window's own set.
    TabControl *around = nullptr;
    const QWidget *aroundWidget = nullptr;
    for (TabControl *set : tabSets_) {
        const QWidget *w = set_.widgetOf(set);
        if (!w || !(w == at || w->isAncestorOf(at))) continue;
        if (aroundWidget && !w->isAncestorOf(aroundWidget)) continue;
        around = set;
        aroundWidget = w;
    }
    if (around && pageStops(tabSets_, *around) > 1) return around;
    TabControl *own = form_.pagesByCtrlTab;
    const QWidget *w = own ? set_.widgetOf(own) : nullptr;
    if (!w || !w->isVisible() || !w->isEnabled() || pageStops(tabSets_, *own) < 2) return nullptr;
    return own;
}

bool FormWindow::walkPages(QKeyEvent &e, QWidget *at) {
    const bool tabKey = e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab;
    if (!tabKey || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != Qt::ControlModifier)
        return false;
    TabControl *pages = pagesAround(at);
    if (!pages) return false;
    const bool back = e.key() == Qt::Key_Backtab || (e.modifiers() & Qt::ShiftModifier);
    set_.act(*pages, [&] { ui::walkPages(tabSets_, *pages, back); });
    e.accept();
    return true;
}

void FormWindow::keyReleaseEvent(QKeyEvent *e) {
    if (!detached_ && !previewedAlready()) deliverKey(*e);
}

void FormWindow::mouseEvent(QMouseEvent *e, const MouseEvents::Handler MouseEvents::*which) {
    if (detached_) return;
    const MouseEvents::Handler &handler = form_.mouse.*which;
    if (!handler) return;
    const QPoint at = centralWidget()->mapFrom(this, e->position().toPoint());
    // Only the window's own surface: what its controls leave to it is theirs.
    if (centralWidget()->childAt(at)) return;
    const int button =
        mouseButtonOf(e->type() == QEvent::MouseMove ? e->buttons() : Qt::MouseButtons(e->button()));
    const HandlerScope running;
    try {
        handler(button, shiftOf(e->modifiers()), platform::pixelsToTwips(at.x()),
                platform::pixelsToTwips(at.y()));
    } catch (const std::exception &) {
    }
}

void FormWindow::mousePressEvent(QMouseEvent *e) {
    mouseEvent(e, &MouseEvents::onMouseDown);
}

void FormWindow::mouseMoveEvent(QMouseEvent *e) {
    mouseEvent(e, &MouseEvents::onMouseMove);
}

void FormWindow::mouseReleaseEvent(QMouseEvent *e) {
    mouseEvent(e, &MouseEvents::onMouseUp);
}

} // namespace ui::qt
