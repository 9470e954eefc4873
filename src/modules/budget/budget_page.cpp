/*
 * Provides the frame, loading and table that budget pages share. The body is visible from the
 * start and the state stack hidden; a first load that fails swaps the two, and retry swaps them
 * back. A page calls buildTable once, then hands rows to setRows and a bottom bar to one of the
 * totals methods, and calls drawn after a successful reply. That call marks the page as loaded and
 * arms the paint watch in eventFilter.
 */
#include "modules/budget/budget_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

#include "core/logging.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/theme.h"
#include "ui/navigation/card_list_view.h"

// m_bodyWidget is declared ahead of m_body in the class, and must stay so, because the layout is
// constructed on that widget.
BudgetPage::BudgetPage(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_bodyWidget(new QWidget(this))
    , m_body(new QVBoxLayout(m_bodyWidget)) {
    m_bodyWidget->setObjectName(QStringLiteral("budgetBody"));
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);
    m_frame.addAboveBody(m_bodyWidget);
    // The page stands from the start; the state stack shows only a failed first load.
    m_frame.stack()->hide();
    connect(m_frame.stack(), &StateStack::retryRequested, this, &BudgetPage::retry);
    if (auto* column = qobject_cast<QVBoxLayout*>(layout()))
        column->setStretchFactor(m_bodyWidget, 1);
    // Lets eventFilter see the body's paint events, which drawn relies on.
    m_bodyWidget->installEventFilter(this);
}

// Runs before each load as well as after each outcome, so there may be no dialog to close.
void BudgetPage::closeDialog() {
    CustomLoading::close(m_dialog);
    m_dialog = nullptr;
}

void BudgetPage::loadFailed(const Api::Problem& problem) {
    if (m_frame.stack()->hasLoaded())
        return m_frame.stack()->tellFailed(problem);
    m_bodyWidget->hide();
    m_frame.stack()->show();
    m_frame.stack()->showFailed(problem);
}

// Undoes the swap made by loadFailed before loading, so that the page stands again beneath the new
// dialog.
void BudgetPage::retry() {
    m_frame.stack()->hide();
    m_bodyWidget->show();
    // A copy runs: the load puts itself in m_again again.
    if (const std::function<void()> again = m_again)
        again();
}

void BudgetPage::drawn() {
    m_frame.stack()->markLoaded();
    // Set before the update is requested, so that the resulting paint finds it.
    m_awaitingPaint = true;
    m_bodyWidget->update();
}

bool BudgetPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_bodyWidget && event->type() == QEvent::Paint && m_awaitingPaint) {
        // Cleared at once, so later repaints do not schedule the call again.
        m_awaitingPaint = false;
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, [this] { Startup::ready(this); });
    }
    return Screen::eventFilter(watched, event);
}

// Has to run before setRows, which uses the text model created here, and before the totals, which
// are appended to the body and belong below the list.
void BudgetPage::buildTable(QWidget* heads, QWidget* fixedRow, const QColor& fixedRule) {
    if (heads) {
        m_body->addWidget(heads);
        m_body->addWidget(TableLook::divider(fixedRow ? TableLook::grey : QColor(0xDD, 0xDD, 0xDD)));
    }
    if (fixedRow) {
        m_body->addWidget(fixedRow);
        m_body->addWidget(TableLook::divider(fixedRule));
    }
    m_list = new CardListView;
    m_list->setObjectName(QStringLiteral("budgetRows"));
    m_rowTexts = new QStringListModel(m_list);
    // m_make is looked up on each call, so setRows can replace it without a new factory. With no
    // maker, or a null result, the row becomes a blank widget.
    m_list->setFactory([this](int row, QWidget* parent) -> QWidget* {
        QWidget* content = m_make ? m_make(row) : nullptr;
        if (!content)
            return new QWidget(parent);
        if (row == 0) {
            content->setParent(parent);
            return content;
        }
        // Grey dividers stand between the rows.
        auto* wrap = new QWidget(parent);
        auto* column = new QVBoxLayout(wrap);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(TableLook::divider());
        column->addWidget(content);
        return wrap;
    });
    m_list->setModel(m_rowTexts);
    Theme::enableDragScroll(m_list);
    m_body->addWidget(m_list, 1);
}

void BudgetPage::setRows(const QStringList& texts, std::function<QWidget*(int row)> make) {
    // The maker goes in first, because changing the model can make the list ask for rows, and
    // these must come from the new maker.
    m_make = std::move(make);
    m_rowTexts->setStringList(texts);
}

void BudgetPage::setTotals(const QList<TotalCell>& cells) {
    // Deleting the old bar also takes it out of the layout, and on the first call there is nothing
    // to delete. setTotalsLine shares this member, so either kind of bar replaces the other.
    delete m_totals;
    m_totals = new QWidget;
    m_totals->setObjectName(QStringLiteral("totalsBar"));
    auto* column = new QVBoxLayout(m_totals);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(TableLook::divider(Qt::black));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(6);
    for (const TotalCell& c : cells) {
        const QColor colour = c.red ? TableLook::red : QColor(Qt::black);
        auto* cell = new QWidget;
        auto* texts = new QVBoxLayout(cell);
        texts->setContentsMargins(0, 0, 0, 0);
        texts->setSpacing(2);
        AppText* label = TableLook::text(c.label, 12, colour, QFont::Normal, Qt::AlignCenter);
        label->setObjectName(QStringLiteral("totalLabel"));
        AppText* value = TableLook::text(c.value, 13, colour, QFont::DemiBold, Qt::AlignCenter);
        value->setObjectName(QStringLiteral("totalValue"));
        texts->addWidget(label);
        texts->addWidget(value);
        // Equal stretch shares the width evenly among the cells.
        row->addWidget(cell, 1);
    }
    column->addLayout(row);
    m_totals->setMinimumHeight(50);
    m_body->addWidget(m_totals);
}

void BudgetPage::setTotalsLine(const QString& text, bool demiBold) {
    delete m_totals;
    m_totals = new QWidget;
    m_totals->setObjectName(QStringLiteral("totalsBar"));
    m_totals->setAttribute(Qt::WA_StyledBackground);
    // The selector names this widget, so its children do not take on the black background.
    m_totals->setStyleSheet(QStringLiteral("#totalsBar { background: black; }"));
    m_totals->setFixedHeight(40);
    auto* row = new QHBoxLayout(m_totals);
    row->setContentsMargins(8, 0, 8, 0);
    AppText* line = TableLook::text(text, 16, Qt::white, demiBold ? QFont::DemiBold : QFont::Normal, Qt::AlignCenter);
    line->setObjectName(QStringLiteral("totalValue"));
    row->addWidget(line);
    m_body->addWidget(m_totals);
}
