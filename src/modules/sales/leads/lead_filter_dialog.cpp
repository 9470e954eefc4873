/*
 * Shows a two-pane filter dialog: groups on the left, the current group's values with check marks
 * on the right, narrowed by a search text. A group tap, a keystroke, a value tap or a reset first
 * changes the shared groups, group index or search text, then calls redraw(), which rebuilds the
 * view from them. The widgets hold no choices of their own, so a change of state shows only after
 * redraw() runs. Applying and resetting are left to the caller's two callbacks.
 */
#include "modules/sales/leads/lead_filter_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "modules/sales/leads/lead_look.h"
#include "modules/sales/leads/sales_lead_rules.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/text_filter.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"

using sales_lead_filter::FilterList;

LeadFilterDialog::LeadFilterDialog(QList<FilterList>& groups, int& groupIndex, QString& search,
                                   std::function<void()> onReset, std::function<void()> onApply, QWidget* parent)
    : PlainDialog(QStringLiteral("FILTER"), {.closesOnOutsideTap = true, .titleBar = true}, parent)
    , m_groups(groups)
    , m_groupIndex(groupIndex)
    , m_search(search)
    , m_model(new QStandardItemModel(this)) {
    setObjectName(QStringLiteral("filterDialog"));
    auto* content = new QWidget;
    content->setFixedSize(620, 400);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* groupList = new QWidget;
    groupList->setObjectName(QStringLiteral("filterGroups"));
    groupList->setAttribute(Qt::WA_StyledBackground);
    groupList->setStyleSheet(QStringLiteral("#filterGroups { background: #EEEEEE; }"));
    m_groupColumn = new QVBoxLayout(groupList);
    m_groupColumn->setContentsMargins(0, 0, 0, 0);
    m_groupColumn->setSpacing(0);
    // The stretch goes in first and stays last, since buildGroups() inserts each card at its own
    // index ahead of it; this keeps a short list at the top.
    m_groupColumn->addStretch(1);
    auto* groupScroll = new QScrollArea;
    groupScroll->setWidgetResizable(true);
    groupScroll->setFrameShape(QFrame::NoFrame);
    groupScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    groupScroll->setWidget(groupList);
    groupScroll->setFixedWidth(220);
    row->addWidget(groupScroll);

    auto* values = new QVBoxLayout;
    values->setContentsMargins(12, 0, 12, 0);
    auto* field = new FloatTextInputField(search, QStringLiteral("Search"), QStringLiteral("Search"));
    field->setObjectName(QStringLiteral("filterSearchField"));
    m_searchEdit = field->lineEdit();
    m_searchEdit->setObjectName(QStringLiteral("filterSearch"));
    m_searchEdit->setAccessibleName(QStringLiteral("Search"));
    SearchField::addSearchMark(m_searchEdit);
    // textEdited fires for typing only, so the clear() and setText() calls elsewhere don't come
    // back into this handler.
    connect(m_searchEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_search = text;
        redraw();
    });
    values->addWidget(field);
    values->addWidget(LeadLook::divider(QColor(0xcc, 0xcc, 0xcc)));
    m_values = new ChoiceList;
    m_values->setObjectName(QStringLiteral("filterValues"));
    m_values->setAccessibleName(QStringLiteral("Filter values"));
    m_values->setModel(m_model);
    // A view doesn't own its delegate, so the list is passed as parent to have it deleted along
    // with the list.
    m_values->setItemDelegate(new ChoiceDelegate(m_values));
    connect(m_values, &ChoiceList::toggled, this, [this](int row) {
        // A row counts within the filtered list, and m_shown turns it into an index in the group's
        // details. If the search leaves details 2 and 5, a tap on row 1 changes detail 5.
        if (row < 0 || row >= m_shown.size())
            return;
        LeadRules::tapFilterValue(m_groups, m_groupIndex, m_shown.at(row));
        redraw();
    });
    values->addWidget(m_values, 1);
    row->addLayout(values, 1);
    setContent(content);

    // Reset keeps the dialog open, so the view is redrawn to show what the callback changed.
    addButton(QStringLiteral("RESET"), [this, onReset = std::move(onReset)] {
        onReset();
        redraw();
    });
    setDefaultButton(addButton(QStringLiteral("APPLY FILTER"), [this, onApply = std::move(onApply)] {
        onApply();
        closeDialog();
    }));
    // These come last because redraw() uses the search field, the value list and the model.
    buildGroups();
    redraw();
}

void LeadFilterDialog::buildGroups() {
    // Deletion is deferred because a card's own tap can lead here through redraw(), and the card
    // must outlive its signal.
    for (TapCard* card : std::as_const(m_groupCards))
        card->deleteLater();
    m_groupCards.clear();
    for (int i = 0; i < m_groups.size(); ++i) {
        auto* card = new TapCard;
        card->setObjectName(QStringLiteral("filterGroup"));
        card->setRadius(0);
        card->setAttribute(Qt::WA_StyledBackground);
        auto* line = new QHBoxLayout(card);
        line->setContentsMargins(12, 12, 12, 12);
        AppText* name = LeadLook::text(QString(), 15);
        name->setObjectName(QStringLiteral("groupName"));
        line->addWidget(name, 1);
        AppText* dot = LeadLook::text(QStringLiteral("●"), 10);
        dot->setObjectName(QStringLiteral("groupDot"));
        dot->setWordWrap(false);
        line->addWidget(dot);
        // The card keeps its position, not its group. The search is emptied so that the new group
        // opens with its full list.
        connect(card, &TapCard::tapped, this, [this, i] {
            m_groupIndex = i;
            m_search.clear();
            m_searchEdit->clear();
            redraw();
        });
        m_groupColumn->insertWidget(i, card);
        m_groupCards << card;
    }
}

void LeadFilterDialog::redraw() {
    // The groups may have been loaded anew while the dialog was open.
    if (m_groupCards.size() != m_groups.size())
        buildGroups();
    // With 3 groups left, an index of 4 falls back to 0. With no groups it is also 0, and the
    // range check further down leaves the value list empty.
    if (m_groupIndex >= m_groups.size())
        m_groupIndex = 0;
    for (int i = 0; i < m_groupCards.size(); ++i) {
        const FilterList& g = m_groups.at(i);
        TapCard* card = m_groupCards.at(i);
        const QString name = textOf(g.name);
        // Names are set here rather than in buildGroups(), so groups reloaded in the same number
        // still get fresh texts on the existing cards.
        card->findChild<AppText*>(QStringLiteral("groupName"))->setFullText(name);
        card->findChild<AppText*>(QStringLiteral("groupDot"))->setVisible(g.chosenCount > 0);
        card->setAccessibleName(TextFilter::named(name, QStringLiteral("Filter")));
        card->setAccessibleDescription(g.chosenCount > 0 ? QStringLiteral("values chosen") : QString());
        card->setStyleSheet(i == m_groupIndex ? QStringLiteral("TapCard { background: white; }")
                                              : QStringLiteral("TapCard { background: #EEEEEE; }"));
    }
    // Setting equal text would move the cursor to the end while the user types in the middle.
    if (m_searchEdit->text() != m_search)
        m_searchEdit->setText(m_search);
    // Clearing the model drops the current row, so its number is kept and restored at the end if
    // that row still exists. This lets keyboard users stay in place after toggling a value.
    const int current = m_values->currentIndex().row();
    m_model->clear();
    m_shown.clear();
    if (m_groupIndex >= 0 && m_groupIndex < m_groups.size()) {
        const FilterList& g = m_groups.at(m_groupIndex);
        m_shown = LeadRules::shownValues(g, m_search);
        for (int at : std::as_const(m_shown)) {
            const sales_lead_filter::Detail& d = g.details.at(at);
            auto* item = new QStandardItem(textOf(d.name));
            item->setData(textOf(d.name), Qt::AccessibleTextRole);
            item->setData(d.isChosen ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            item->setEditable(false);
            m_model->appendRow(item);
        }
    }
    if (current >= 0 && current < m_model->rowCount())
        m_values->setCurrentIndex(m_model->index(current, 0));
}
