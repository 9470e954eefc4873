/*
 * Wires a paged contract list to its view, its loading states and the screen's callbacks, and
 * draws the footer. followPages is for connecting once, since a second call would run each
 * callback twice; fetchFirstPage is for each reload, and drawFooter for each redraw of the layout
 * that addFooter returned.
 */
#include "modules/contracts/contracts_look.h"

#include <QVBoxLayout>

#include "core/preferences.h"
#include "ui/frame/page_scaffold.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

namespace ContractsLook {

void followPages(Screen* screen, PagedListBase* list, StateStack* stack, CardListView* view,
                 std::function<void()> taken, std::function<void()> failed, std::function<void()> pulled) {
    // The screen is the context object, so Qt drops the connection when the screen is destroyed
    // and the callback cannot run after that.
    QObject::connect(list, &PagedListBase::pageLoaded, screen, [taken = std::move(taken)] { taken(); });
    QObject::connect(list, &PagedListBase::pageFailed, screen, [failed = std::move(failed)] { failed(); });
    stack->follow(list);
    view->setPagedList(list);
    QObject::connect(view, &CardListView::refreshRequested, screen, [pulled = std::move(pulled)] { pulled(); });
}

void fetchFirstPage(const Screen* screen, PagedListBase* list, StateStack* stack, bool loaded, bool pulled) {
    const Preferences& prefs = screen->services().preferences;
    // With either key missing, nothing is requested and the stack keeps its state.
    if (!prefs.contains(PrefKey::mobileNo) || !prefs.contains(PrefKey::loginType))
        return;
    if (!loaded)
        stack->showLoading();
    if (pulled)
        list->pull();
    else
        list->refresh();
}

QVBoxLayout* addFooter(QVBoxLayout* column) {
    auto* footer = new QVBoxLayout;
    footer->setSpacing(0);
    column->addLayout(footer);
    return footer;
}

void drawFooter(QVBoxLayout* footer, const RecordParts::Totals& totals, std::optional<double> costToComplete) {
    // Without this, each draw would add another four widgets under the earlier ones.
    clearLayout(footer);
    footer->addWidget(RecordParts::divider());
    footer->addWidget(RecordParts::totalsBar(totals));
    footer->addWidget(RecordParts::divider());
    footer->addWidget(RecordParts::costLine(costToComplete));
}

} // namespace ContractsLook
