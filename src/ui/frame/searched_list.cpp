/*
 * Puts together a search row, a divider and a paged card list, and switches what stands in the
 * list's place. One stacked area holds the cards at index 0, "No Record Found" at index 1 and,
 * once needed, a loading sign. The screen's fetch is expected to end in fetchFirst, and showPage
 * then replaces the sign when rows arrive.
 */
#include "ui/frame/searched_list.h"

#include <QBoxLayout>
#include <QStackedWidget>

#include "core/timing.h"
#include "ui/frame/page_scaffold.h"
#include "ui/look/app_text.h"
#include "ui/navigation/paged_list.h"
#include "ui/widgets/lottie_view.h"

namespace SearchedList {

Shown add(QBoxLayout* column, QWidget* searchRow, QWidget* divider, Cards cards, StateStack* stack, PagedListBase* list,
          int delayMs, std::function<void(bool pulled)> fetch) {
    column->addWidget(searchRow);
    column->addWidget(divider);
    Shown shown;
    shown.view = new CardListView;
    shown.view->setObjectName(cards.objectName);
    shown.view->setAccessibleName(cards.accessibleName);
    shown.view->setFactory(std::move(cards.factory));
    shown.area = listOrNone(shown.view);
    column->addWidget(shown.area, 1);
    // Both connections hold their own copy of `fetch`: a retry passes false and so refreshes, a
    // pull passes true.
    QObject::connect(stack, &StateStack::retryRequested, stack, [fetch] { fetch(false); });
    list->setDelay(delayMs);
    stack->follow(list);
    shown.view->setPagedList(list);
    QObject::connect(shown.view, &CardListView::refreshRequested, shown.view, [fetch] { fetch(true); });
    return shown;
}

namespace {
// The running animation in place of the list, made when first needed.
void showListLoading(QStackedWidget* area) {
    // The sign is found again by its object name, so each area gets one and later searches reuse
    // it.
    auto* sign = area->findChild<QWidget*>(QStringLiteral("listLoading"), Qt::FindDirectChildrenOnly);
    if (!sign) {
        sign = new QWidget;
        sign->setObjectName(QStringLiteral("listLoading"));
        auto* column = new QVBoxLayout(sign);
        auto* animation = new LottieView(QStringLiteral(":/assets/animation/running2.json"));
        animation->setStartDelay(Timing::scaled(Timing::loadingAnimationDelayMs));
        animation->setObjectName(QStringLiteral("loadingAnimation"));
        animation->setFixedSize(100, 100);
        animation->setAccessibleName(QStringLiteral("Loading"));
        column->addWidget(animation, 0, Qt::AlignCenter);
        area->addWidget(sign);
    }
    area->setCurrentWidget(sign);
}
} // namespace

// The sign goes up before the list is asked, so an answer that came at once would still replace
// it. Without an area, or before content shows, it covers the whole page. Once the stack has
// loaded, no sign is shown.
void fetchFirst(StateStack* stack, QStackedWidget* area, PagedListBase* list, bool pulled) {
    if (!stack->hasLoaded()) {
        if (area && stack->state() == StateStack::State::Content)
            showListLoading(area);
        else
            stack->showLoading();
    }
    if (pulled)
        list->pull();
    else
        list->refresh();
}

void showPage(StateStack* stack, QStackedWidget* area, int rows) {
    // The indexes rest on the order in listOrNone; the loading sign is added after both and does
    // not shift them.
    area->setCurrentIndex(rows == 0 ? 1 : 0);
    stack->showContent();
}

QStackedWidget* listOrNone(QWidget* view) {
    auto* area = new QStackedWidget;
    area->addWidget(view);
    auto* none = new AppText(QStringLiteral("No Record Found"), 16, Qt::black, Qt::AlignCenter);
    none->setObjectName(QStringLiteral("noRecords"));
    area->addWidget(none);
    return area;
}

} // namespace SearchedList
