/*
 * Builds two pieces of a broker list page: the bar of totals, and the search field joined to its
 * paged cards. Neither keeps state; the search field and the list share the caller's fetch
 * callback, which learns from its flag whether the user pulled to refresh.
 */
#include "modules/sales/brokers/broker_look.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

#include "core/timing.h"
#include "modules/sales/leads/lead_look.h"
#include "ui/look/app_text.h"
#include "ui/widgets/search_field.h"

namespace BrokerLook {

QWidget* totalsBar(const QList<Cell>& cells) {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("totalsBar"));
    auto* column = new QVBoxLayout(bar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(LeadLook::divider());
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Cell& c = cells.at(i);
        // A rule precedes each cell but the first, so three cells get two. Its fixed width leaves
        // the remaining space to the cells, which share it by equal stretch.
        if (i > 0) {
            auto* rule = new QWidget;
            rule->setFixedWidth(1);
            rule->setStyleSheet(QStringLiteral("background: black;"));
            line->addWidget(rule);
        }
        auto* cell = new QWidget;
        cell->setObjectName(QStringLiteral("totalCell"));
        cell->setAttribute(Qt::WA_StyledBackground);
        cell->setStyleSheet(c.filled ? QStringLiteral("#totalCell { background: black; }")
                                     : QStringLiteral("#totalCell { background: white; }"));
        auto* texts = new QVBoxLayout(cell);
        texts->setContentsMargins(8, 8, 8, 8);
        const QColor ink = c.filled ? QColor(Qt::white) : QColor(Qt::black);
        auto* label = new AppText(c.label, 15, ink, Qt::AlignCenter, QFont::DemiBold);
        label->setObjectName(QStringLiteral("totalLabel"));
        // A filled cell ignores valueColor and uses white, since the default black would vanish on
        // its black background.
        auto* value = new AppText(c.value, 15, c.filled ? ink : c.valueColor, Qt::AlignCenter, QFont::Bold);
        value->setObjectName(QStringLiteral("totalValue"));
        texts->addWidget(label);
        texts->addWidget(value);
        line->addWidget(cell, 1);
    }
    column->addLayout(line);
    return bar;
}

SearchedList::Shown addSearchedCards(QBoxLayout* column, const QString& searchLabel, SearchedList::Cards cards,
                                     StateStack* stack, PagedListBase* list, std::function<void(bool pulled)> fetch,
                                     QLineEdit** search) {
    column->addWidget(LeadLook::divider());
    // Typing and clearing both pass false, as neither is a pull. The two lambdas take copies of
    // fetch, which must happen before the original is moved into SearchedList::add() below.
    const LeadLook::SearchRow row = LeadLook::searchRow(
        searchLabel, QString(), [fetch](const QString&) { fetch(false); }, [fetch] { fetch(false); });
    *search = row.edit;
    return SearchedList::add(column, row.row, LeadLook::divider(), std::move(cards), stack, list,
                             Timing::scaled(Timing::slabPagingDelayMs), std::move(fetch));
}

} // namespace BrokerLook
