#pragma once
// One row of a window's control table: a control's name and index, its container and
// place in twips, caption, initial properties, the image byte it shows and its main
// handler. A window declares each control once, as a member built from its row:
//
//     UI_CONTROL(ui::Label, Label2, .at(120, 120, 2400, 255).caption("COM-Port"));
//     UI_ARRAY(ui::OptionButton, 2, Language, .in(Frame3).down(120, 300, 2460, 285));
//
// Rows are applied (Form::buildControls) once every member exists, in table order;
// values are set before handlers are attached, so building runs no handler.
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include <QColor>

namespace ui {

class Control;
class RowTable;
class MenuItem;
class OptionGroup;

// Place and size in twips.
struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};

// Where an element of a control array sits: its container and tab page.
struct Holder {
    Control *container = nullptr;
    int tab = -1;
};

// The scroll bars of a multi-line text box.
enum class ScrollBars { None, Horizontal, Vertical, Both };

// The image bytes a settings control shows: one byte, or a 16-bit pair (low, high).
struct ImageBinding {
    int byte = -1;
    int highByte = -1;
    // Label that shows the byte's engineering value (Cardbyte_display_text).
    Control *valueLabel = nullptr;
    // A change by the user asks for the fast write while logging.
    bool fastWrite = false;
    // A bit field of `byte` (lists, options and check boxes store into it).
    int shift = 0;
    int width = 8;
    // The field value an option stands for (unset: the option's index).
    std::optional<int> stores;
    // What a change does beyond storing; the settings layer gives the bits meaning.
    unsigned effects = 0;
    bool bound() const { return byte >= 0; }
};

class Row {
public:
    Row(RowTable &form, QString name, int index = -1) : form_(&form), name_(std::move(name)), index_(index) {}

    Row &at(int left, int top, int width, int height) {
        place_ = Place{left, top, width, height};
        return *this;
    }
    Row &at(const Place &p) {
        place_ = p;
        return *this;
    }
    Row &in(Control &container, int tab = -1) {
        container_ = &container;
        tab_ = tab;
        return *this;
    }
    Row &caption(const QString &c) {
        caption_ = c;
        return *this;
    }
    Row &hidden() {
        visible_ = false;
        return *this;
    }
    Row &disabled() {
        enabled_ = false;
        return *this;
    }
    Row &back(const QColor &c) {
        back_ = c;
        return *this;
    }
    Row &fore(const QColor &c) {
        fore_ = c;
        return *this;
    }
    // Sits on top of visible siblings on purpose (stacked views, one shown at a time).
    Row &overlaps() {
        overlaps_ = true;
        return *this;
    }

    // Scroll bars: Min, Max (Min above Max: reversed), Small and Large change.
    Row &range(int min, int max) {
        range_ = std::pair{min, max};
        return *this;
    }
    Row &changes(int small, int large) {
        changes_ = std::pair{small, large};
        return *this;
    }
    // Initial value of a scroll bar, check box (0/1/2), option (0/1), progress bar.
    Row &value(int v) {
        value_ = v;
        return *this;
    }
    Row &items(const QStringList &entries) {
        items_ = entries;
        return *this;
    }
    Row &text(const QString &t) {
        text_ = t;
        return *this;
    }
    Row &multiLine() {
        multiLine_ = true;
        return *this;
    }
    Row &scrollBars(ScrollBars bars) {
        scrollBars_ = bars;
        return *this;
    }
    Row &locked() {
        locked_ = true;
        return *this;
    }
    // Text boxes and labels: the text centred in the control's width.
    Row &centred() {
        centred_ = true;
        return *this;
    }
    // Tab sets: the number of tabs and their captions.
    Row &tabs(int n, const QStringList &captions = {}) {
        tabs_ = n;
        tabCaptions_ = captions;
        return *this;
    }
    // Grids: rows and columns.
    Row &cells(int rows, int cols) {
        cells_ = std::pair{rows, cols};
        return *this;
    }
    Row &interval(int ms) {
        interval_ = ms;
        return *this;
    }
    Row &image(const QString &path) {
        imagePath_ = path;
        return *this;
    }
    // Menu entries: the menu holding it and its shortcut.
    Row &menu(MenuItem &parent) {
        menu_ = &parent;
        return *this;
    }
    Row &shortcut(const QString &keys) {
        shortcut_ = QKeySequence(keys);
        return *this;
    }
    Row &group(OptionGroup &g) {
        group_ = &g;
        return *this;
    }

    // The image byte (or 16-bit pair) a settings control shows, and where its value goes.
    Row &byte(int b) {
        image_.byte = b;
        return *this;
    }
    Row &word(int low, int high) {
        image_.byte = low;
        image_.highByte = high;
        return *this;
    }
    Row &valueLabel(Control &label) {
        image_.valueLabel = &label;
        return *this;
    }
    Row &fastWrite() {
        image_.fastWrite = true;
        return *this;
    }
    // Bits shift .. shift + width - 1 of image byte b.
    Row &bits(int b, int shift, int width = 1) {
        image_.byte = b;
        image_.shift = shift;
        image_.width = width;
        return *this;
    }
    Row &stores(int v) {
        image_.stores = v;
        return *this;
    }
    Row &effects(unsigned e) {
        image_.effects = e;
        return *this;
    }

    // The kind's main event: Click of buttons, frames, options, check boxes, menus, lists, file
    // lists and tab sets, Change of scroll bars, text boxes and drive and folder lists,
    // the tick of timers.
    Row &on(std::function<void()> h) {
        handler_ = std::move(h);
        return *this;
    }
    // The same for a control array: the handler gets the element's index.
    Row &onIndex(std::function<void(int)> h) {
        indexed_ = std::move(h);
        return *this;
    }
    // Anything else the kind needs, run after the row's properties, before handlers.
    Row &init(std::function<void(Control &)> f) {
        init_ = std::move(f);
        return *this;
    }

    // Control arrays: the first index (0 by default), one place per element, or equal
    // elements placed across (left to right) or down, `gap` twips apart.
    Row &firstIndex(int i) {
        firstIndex_ = i;
        return *this;
    }
    Row &places(std::vector<Place> p) {
        places_ = std::move(p);
        return *this;
    }
    Row &across(int left, int top, int width, int height, int gap = 60) {
        flow_ = Flow{Place{left, top, width, height}, gap, true};
        return *this;
    }
    Row &down(int left, int top, int width, int height, int gap = 15) {
        flow_ = Flow{Place{left, top, width, height}, gap, false};
        return *this;
    }
    // Elements spread over containers: element i sits in holders[i].
    Row &inEach(std::vector<Holder> holders) {
        holders_ = std::move(holders);
        return *this;
    }
    Row &captions(const QStringList &c) {
        captions_ = c;
        return *this;
    }
    // Sets each element up from a data table: called with the element's row (its index
    // already firstIndex + i, which it may change) and its position i.
    Row &each(std::function<void(Row &, size_t)> f) {
        each_ = std::move(f);
        return *this;
    }
    Row &withIndex(int i) {
        index_ = i;
        return *this;
    }
    // Initial values per element (see value).
    Row &values(std::vector<int> v) {
        values_ = std::move(v);
        return *this;
    }

    // The row of element `i` of an array declared by this row (registers it).
    Row &element(size_t i);

    // Read by the control kinds and the table checks.
    RowTable &form() const { return *form_; }
    const QString &name() const { return name_; }
    int index() const { return index_; }
    Control *control() const { return control_; }
    Control *container() const { return container_; }
    int tab() const { return tab_; }
    const std::optional<Place> &place() const { return place_; }
    const std::optional<QString> &captionText() const { return caption_; }
    const std::optional<bool> &visible() const { return visible_; }
    const std::optional<bool> &enabled() const { return enabled_; }
    const std::optional<QColor> &backColor() const { return back_; }
    const std::optional<QColor> &foreColor() const { return fore_; }
    bool overlapsSiblings() const { return overlaps_; }
    const std::optional<std::pair<int, int>> &rangeLimits() const { return range_; }
    const std::optional<std::pair<int, int>> &changeSteps() const { return changes_; }
    const std::optional<int> &initialValue() const { return value_; }
    const std::optional<QStringList> &entries() const { return items_; }
    const std::optional<QString> &initialText() const { return text_; }
    bool isMultiLine() const { return multiLine_; }
    ScrollBars textScrollBars() const { return scrollBars_; }
    bool isLocked() const { return locked_; }
    bool isCentred() const { return centred_; }
    const std::optional<int> &tabCount() const { return tabs_; }
    const QStringList &tabCaptions() const { return tabCaptions_; }
    const std::optional<std::pair<int, int>> &cellCount() const { return cells_; }
    const std::optional<int> &timerInterval() const { return interval_; }
    const std::optional<QString> &imagePath() const { return imagePath_; }
    MenuItem *parentMenu() const { return menu_; }
    const QKeySequence &keys() const { return shortcut_; }
    OptionGroup *optionGroup() const { return group_; }
    const ImageBinding &imageBinding() const { return image_; }
    const std::function<void()> &handler() const { return handler_; }
    const std::function<void(Control &)> &initializer() const { return init_; }

private:
    friend class Control;
    struct Flow {
        Place first;
        int gap;
        bool across;
    };

    RowTable *form_;
    QString name_;
    int index_;
    Control *control_ = nullptr;
    Control *container_ = nullptr;
    int tab_ = -1;
    std::optional<Place> place_;
    std::optional<QString> caption_;
    std::optional<bool> visible_, enabled_;
    std::optional<QColor> back_, fore_;
    bool overlaps_ = false;
    std::optional<std::pair<int, int>> range_, changes_, cells_;
    std::optional<int> value_, tabs_, interval_;
    std::optional<QStringList> items_;
    std::optional<QString> text_, imagePath_;
    bool multiLine_ = false, locked_ = false, centred_ = false;
    ScrollBars scrollBars_ = ScrollBars::None;
    QStringList tabCaptions_;
    MenuItem *menu_ = nullptr;
    QKeySequence shortcut_;
    OptionGroup *group_ = nullptr;
    ImageBinding image_;
    std::function<void()> handler_;
    std::function<void(int)> indexed_;
    std::function<void(Control &)> init_;
    int firstIndex_ = 0;
    std::vector<Place> places_;
    std::vector<Holder> holders_;
    std::optional<Flow> flow_;
    QStringList captions_;
    std::vector<int> values_;
    std::function<void(Row &, size_t)> each_;
};

} // namespace ui

// A control member declared by its row: the member's name is the control's name.
#define UI_CONTROL(Type, member, ...)                                                                        \
    Type member {                                                                                            \
        declare(#member) __VA_ARGS__                                                                         \
    }
// A control array of `count` elements sharing one row (indexes from firstIndex).
#define UI_ARRAY(Type, count, member, ...)                                                                   \
    ::ui::ControlArray<Type, count> member {                                                                 \
        declare(#member) __VA_ARGS__                                                                         \
    }
