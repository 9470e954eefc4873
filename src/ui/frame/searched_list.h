#pragma once

#include <QString>
#include <functional>

#include "ui/navigation/card_list_view.h"

class PagedListBase;
class QBoxLayout;
class QStackedWidget;
class StateStack;

// What a searchable paged list shows under its heading, and how it asks for its pages: the screen's search row,
// a divider and the cards (or "No Record Found"). "Try again" and a pull ask for the first page again; a pull and
// the next page wait the list's delay, any other new question (a search, a switch) asks at once.
namespace SearchedList {

struct Cards {
    QString objectName;
    QString accessibleName;
    CardListView::Factory factory;
};
struct Shown {
    CardListView* view = nullptr;
    QStackedWidget* area = nullptr; // the cards, or "No Record Found" in their place
};
// Adds `searchRow`, `divider` and the cards of `list` under them to `column`; a pull and the next page wait
// `delayMs`. fetch(pulled) is the screen's load of the first page, which ends in fetchFirst().
Shown add(QBoxLayout* column, QWidget* searchRow, QWidget* divider, Cards cards, StateStack* stack, PagedListBase* list,
          int delayMs, std::function<void(bool pulled)> fetch);
// Asks for the first page, with the loading sign until something has been shown: over the whole page at first,
// then over the list in `area` alone, so the search row stays as it is (its field keeps the focus and what is
// typed while the search runs).
void fetchFirst(StateStack* stack, QStackedWidget* area, PagedListBase* list, bool pulled);
// A page arrived: the cards, or "No Record Found" without any (the list's loading sign goes).
void showPage(StateStack* stack, QStackedWidget* area, int rows);
// `view`, with "No Record Found" shown in its place while there is nothing to list.
QStackedWidget* listOrNone(QWidget* view);

} // namespace SearchedList
