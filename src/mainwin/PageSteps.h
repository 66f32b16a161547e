#pragma once
// The steps other files take on a part's set of map pages, in place of pressing its tab set:
// the page shown, showing one (its click handler runs as on a click), the pages offered and
// the page set offered at all.
namespace ui {
class TabControl;
}

namespace mainwin {

class PageSteps {
public:
    PageSteps(const PageSteps &) = delete;
    PageSteps &operator=(const PageSteps &) = delete;

    int shownPage() const;
    void showPage(int page);
    bool pageOffered(int page) const;
    void offerPage(int page);
    void offerPages(bool offered);

protected:
    explicit PageSteps(ui::TabControl &pages) : pages_(pages) {}
    ~PageSteps() = default;

private:
    ui::TabControl &pages_;
};

} // namespace mainwin
