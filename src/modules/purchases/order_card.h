#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "core/rules/order_rules.h"

class CardListView;
class QObject;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class TapCard;

// The card of a purchase order in the order lists, its "ORDER DETAILS" and "View Documents" dialogs.
namespace OrderCard {

struct Actions {
    std::function<void(QWidget* card)> onTap;
    std::function<void(QWidget* card)> onDocs;    // "VIEW DOCS"; no button without it
    std::function<void(QWidget* card)> onGrn;     // "VIEW GRN", shown when grn_active is "1"
    std::function<void(QWidget* card)> onContact; // the vendor's phone button; none without it
};

QWidget* badge(const OrderRules::Badge& badge, const QString& objectName);
TapCard* build(const OrderRules::Order& order, OrderRules::Palette palette, const Actions& actions);
// The lines of an order with their totals; only "OK" closes it.
void showOrderDetails(QWidget* from, const QList<OrderRules::Line>& lines);
// The order's documents under "images/po-document/"; a tap opens one, "OKAY" or a tap outside closes it.
void showDocuments(QWidget* from, const QList<QString>& names);

// The search field (hint "Search by PO.No or Vendor Name"), its rule and the list of orders below them in `column`,
// as both order lists lay them out; the list's area shows "No Record Found" while the list is empty.
struct OrderList {
    CardListView* view;
    QStackedWidget* area;
};
OrderList addSearchedOrders(QVBoxLayout* column, QObject* owner, std::function<void(const QString& word)> onWord,
                            std::function<QWidget*(int row, QWidget* parent)> buildRow);

} // namespace OrderCard
