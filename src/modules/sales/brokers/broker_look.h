#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

#include "ui/frame/searched_list.h"

class PagedListBase;
class QBoxLayout;
class QLineEdit;
class QWidget;
class StateStack;

// The pieces the broker screens share.
namespace BrokerLook {

struct Cell {
    QString label;
    QString value;
    QColor valueColor = Qt::black;
    bool filled = false; // black with white texts
};
// Cells of equal width under a black line, divided by black lines: each a label over its value.
QWidget* totalsBar(const QList<Cell>& cells);
// The search field (labelled `searchLabel`, its line edit in `search`) between black dividers over the cards;
// each change of the search, its clear icon's too, asks for the first page at once.
SearchedList::Shown addSearchedCards(QBoxLayout* column, const QString& searchLabel, SearchedList::Cards cards,
                                     StateStack* stack, PagedListBase* list, std::function<void(bool pulled)> fetch,
                                     QLineEdit** search);

} // namespace BrokerLook
