/*
 * Passes page requests straight to the tab set given at construction and keeps no copy of the page
 * state, so callers read what the control holds now.
 */
#include "mainwin/PageSteps.h"

#include "core/ErrorScope.h"
#include "mainwin/MainShell.h"
#include "ui/OnlinePort.h"
#include "ui/TabControl.h"

namespace mainwin {

void closePageClick(MainShell &main, core::ErrorScope &es) {
    es.step([&] { main.Show_Right_Tabs(); });
    es.step([&] { ui::onlinePort().clearCurrentData(); });
}

int PageSteps::shownPage() const {
    return pages_.tab();
}

void PageSteps::showPage(int page) {
    pages_.setTab(page);
}

bool PageSteps::pageOffered(int page) const {
    return pages_.tabVisible(page);
}

// This can only bring a tab into view; no step here hides a single page.
void PageSteps::offerPage(int page) {
    pages_.setTabVisible(page, true);
}

void PageSteps::offerPages(bool offered) {
    pages_.setVisible(offered);
}

void PageSteps::setPageCaption(int page, const QString &caption) {
    pages_.setTabCaption(page, caption);
}

} // namespace mainwin
