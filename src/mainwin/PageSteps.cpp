#include "mainwin/PageSteps.h"

#include "ui/TabControl.h"

namespace mainwin {

int PageSteps::shownPage() const {
    return pages_.tab();
}

void PageSteps::showPage(int page) {
    pages_.setTab(page);
}

bool PageSteps::pageOffered(int page) const {
    return pages_.tabVisible(page);
}

void PageSteps::offerPage(int page) {
    pages_.setTabVisible(page, true);
}

void PageSteps::offerPages(bool offered) {
    pages_.setVisible(offered);
}

} // namespace mainwin
