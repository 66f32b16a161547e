#pragma once
// The steps other files take on a part's set of map pages, in place of pressing its tab set:
// the page shown, showing one (its click handler runs as on a click), the pages offered, the
// page set offered at all and a page's caption.
class QString;

namespace core {
class ErrorScope;
}
namespace ui {
class TabControl;
}

namespace mainwin {

class MainShell;

// What a page set's click handler ends with: the right-hand panels follow the page shown and
// the live values shown are cleared. The handlers write no error line of their own.
void closePageClick(MainShell &main, core::ErrorScope &es);

class PageSteps {
public:
    PageSteps(const PageSteps &) = delete;
    PageSteps &operator=(const PageSteps &) = delete;

    int shownPage() const;
    void showPage(int page);
    bool pageOffered(int page) const;
    void offerPage(int page);
    void offerPages(bool offered);
    void setPageCaption(int page, const QString &caption);

protected:
    explicit PageSteps(ui::TabControl &pages) : pages_(pages) {}
    ~PageSteps() = default;

private:
    ui::TabControl &pages_;
};

} // namespace mainwin
