/*
 * Shows one tower's finishing work on two tabs, an exterior table and a list of interior cards,
 * each filled by its own request. An exterior reply goes into m_exteriorList, filteredProjects()
 * picks the positions that match the search, ExteriorModel presents those, and attachRowWidgets()
 * then puts the editable cells on top. Typing goes back through typed() into the same list, which
 * save() sends after a confirmation. Handlers keep positions in the full list rather than table
 * rows, so they hold under a search. Pages pushed from here make the matching list load again when
 * they return.
 */
#include "modules/finishing/finishing_management.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "core/number_format.h"
#include "core/timing.h"
#include "modules/finishing/finishing_interior_new.h"
#include "modules/finishing/finishing_look.h"
#include "modules/finishing/finishing_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/cell_widgets_accessible.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/tab_button.h"

using namespace get_finishing_exterior_list_new;
using FinishingRules::quantity;

namespace {
// These positions are shared by kShares, the header texts and the cells set as widgets. A new
// column needs an entry at the same place in each, and ColumnCount has to stay last because it
// serves as the count.
enum Column { NameColumn, QuantityColumn, BoqColumn, UnitColumn, CompletedColumn, CertifyColumn, ColumnCount };
const QList<double> kShares{0.3, 0.1, 0.1, 0.1, 0.1, 0.11};

} // namespace

// The exterior items that match the search; the quantity and certify cells are widgets of the view.
class ExteriorModel final : public QAbstractTableModel {
public:
    // The model reads the caller's list through the pointer and copies nothing, so the list must
    // stay at the same address while the model is in use. Whoever replaces its contents must call
    // setShown() afterwards.
    ExteriorModel(const QList<ExteriorRow>* rows, QObject* parent)
        : QAbstractTableModel(parent)
        , m_rows(rows) {}

    // Takes positions in the full list, in display order. The reset makes the view drop its index
    // widgets, so attachRowWidgets() has to run after each call or the quantity and certify cells
    // stay empty.
    void setShown(QList<int> shown) {
        beginResetModel();
        m_shown = std::move(shown);
        endResetModel();
    }
    // Translates a table row to a position in the full list, with -1 for a row that is not shown.
    // If only the third item matches the search, m_shown is [2]: itemAt(0) gives 2, rowOf(2) gives
    // 0 and rowOf(0) gives -1.
    int itemAt(int row) const { return m_shown.value(row, -1); }
    int rowOf(int item) const { return static_cast<int>(m_shown.indexOf(item)); }
    // Only the BOQ cell is announced, since it is the one model text that depends on what is
    // typed. A model reset here would destroy the field the user is typing in. An item hidden by
    // the search needs no signal.
    void itemChanged(int item) {
        const int row = rowOf(item);
        if (row >= 0)
            emit dataChanged(index(row, BoqColumn), index(row, BoqColumn));
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override {
        const int item = itemAt(index.row());
        // A position can outlast the list it was made for, between the list being cleared and the
        // next setShown(), so it is checked against the current size.
        if (item < 0 || item >= m_rows->size())
            return {};
        const ExteriorRow& r = m_rows->at(item);
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            switch (index.column()) {
            case NameColumn:
                return r.item.finishing_name.value_or(QString());
            case BoqColumn:
                return FinishingRules::totalBoqText(r.item.boq_quantity);
            case UnitColumn:
                return r.item.unit_name.value_or(QString());
            case CompletedColumn:
                return fixedDecimals(quantity(r.item.cetify_quantity), 2);
            // The quantity and certify columns end up here: the model has no text for them because
            // widgets cover those cells.
            default:
                return {};
            }
        }
        if (role == Qt::TextAlignmentRole)
            return index.column() == NameColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                : QVariant(Qt::AlignCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // The empty last entry leaves the column of Certify buttons without a heading.
        static const char* heads[ColumnCount] = {
            "Finishing Exterior Name", "Certify Quantity", "Total BOQ", "Units", "Work Completed", ""};
        return section >= 0 && section < ColumnCount ? QString::fromLatin1(heads[section]) : QString();
    }

private:
    const QList<ExteriorRow>* m_rows;
    QList<int> m_shown;
};

// The build order matters: m_tabs must exist before the two page builders add to it, and exterior
// goes first because showTab() selects pages by index. No request is made here; loading starts in
// initState().
FinishingManagement::FinishingManagement(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_routes(FinishingRoutes::defaults())
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    setObjectName(QStringLiteral("finishingManagement"));
    buildBarActions();
    buildSearchRow();
    buildTabBar();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_tabs = new QStackedWidget;
    column->addWidget(m_tabs, 1);

    buildExteriorPages();
    buildInteriorPages();
    m_saveBar = FinishingLook::blackButton(QStringLiteral("SAVE"), QStringLiteral("saveBar"));
    m_saveBar->setMinimumHeight(50);
    // This works on the style text that blackButton() produced, to give the full-width bar square
    // corners. It depends on that exact wording; if the radius is written differently there, the
    // replace changes nothing and the corners stay round.
    m_saveBar->setStyleSheet(m_saveBar->styleSheet().replace(QStringLiteral("border-radius: 6px;"), QString()));
    connect(m_saveBar, &QPushButton::clicked, this, &FinishingManagement::save);
    column->addWidget(m_saveBar);
    m_frame.stack()->setContent(body);
    // The tab is looked up when retry is pressed, not when the connection is made, so the request
    // repeated is the one for the tab now in view.
    connect(m_frame.stack(), &StateStack::retryRequested, this, [this] {
        if (m_isInterior)
            getFinishingInteriorNew();
        else
            getFinishingExteriorNew();
    });
}

// The app bar's two buttons; the quantities one shows on the interior tab.
void FinishingManagement::buildBarActions() {
    m_workTypes = FinishingLook::blackButton(QStringLiteral("Add/Edit Work Type"), QStringLiteral("workTypesButton"));
    m_quantities =
        FinishingLook::blackButton(QStringLiteral("Inventory Quantification"), QStringLiteral("quantitiesButton"));
    m_frame.bar()->addAction(m_workTypes);
    m_frame.bar()->addAction(m_quantities);
    m_quantities->hide();
    // The route is read at the click, so routes set after construction still apply, and an empty
    // one makes the button do nothing. Work types reload the exterior list on return, quantities
    // the interior one.
    connect(m_workTypes, &QPushButton::clicked, this, [this] {
        if (m_routes.workTypes)
            open(m_routes.workTypes(m_scope, QStringLiteral("1")), false);
    });
    connect(m_quantities, &QPushButton::clicked, this, [this] {
        if (m_routes.quantities)
            open(m_routes.quantities(m_scope), true);
    });
}

void FinishingManagement::buildSearchRow() {
    FinishingLook::SearchRow search = FinishingLook::searchRow(QStringLiteral("SAVE"));
    m_searchRow = search.row;
    m_search = search.field;
    m_clear = search.clear;
    m_save = search.action;
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_frame.addAboveBody(m_searchRow);
    // Each keystroke filters the rows already fetched, with no request. The rows' fields are
    // recreated from ExteriorRow::typed, so unsaved quantities survive a search that hides them
    // and then shows them again.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_searchQuery = text;
        m_clear->setVisible(!text.isEmpty());
        redrawExterior();
    });
    connect(m_save, &QPushButton::clicked, this, &FinishingManagement::save);
}

void FinishingManagement::buildTabBar() {
    auto* tabBar = new QWidget;
    auto* tabs = new QHBoxLayout(tabBar);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(0);
    auto tab = [](const QString& text, const QString& name) {
        auto* b = new TabButton(text);
        b->setObjectName(name);
        b->setAutoDefault(true);
        b->setMinimumHeight(44);
        b->setStyleSheet(QStringLiteral("QPushButton { background: #fafafa; color: black; border: 1px solid black; "
                                        "font-weight: bold; } QPushButton:checked { background: black; color: white; }"
                                        " QPushButton:focus { border: 2px solid #9e9e9e; }"));
        return b;
    };
    m_exteriorTab = tab(QStringLiteral("Exterior"), QStringLiteral("exteriorTab"));
    m_interiorTab = tab(QStringLiteral("Interior"), QStringLiteral("interiorTab"));
    m_exteriorTab->setChecked(true);
    tabs->addWidget(m_exteriorTab, 1);
    tabs->addWidget(m_interiorTab, 1);
    m_frame.addAboveBody(tabBar);
    // A click on the tab shown already chooses it again.
    for (QPushButton* button : {m_exteriorTab, m_interiorTab})
        connect(button, &QPushButton::clicked, this, [this, button] { chooseTab(button); });
}

// The exterior table, or its empty text.
void FinishingManagement::buildExteriorPages() {
    // Page 0 is the table and page 1 the empty text; redrawExterior() picks between them by these
    // indexes.
    m_exteriorPages = new QStackedWidget;
    // The model is given the address of the member list, so later fetches refill that same list
    // instead of swapping in another.
    m_model = new ExteriorModel(&m_exteriorList, this);
    m_table = new QTableView;
    exposeCellWidgets(m_table);
    m_table->setObjectName(QStringLiteral("exteriorTable"));
    m_table->setAccessibleName(QStringLiteral("Exterior items"));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(64);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: #e0e0e0; color: black; font-weight: bold; border: none; "
                       "padding: 6px; }"));
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    // Tab walks the fields and buttons in the cells instead of moving the table's current cell.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(true);
    // The columns share the width: laid out again whenever it changes.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Shares are fractions of the width in Column order: 0.3 gives the name column 300 of 1000
    // pixels.
    FinishingLook::shareColumns(m_table, kShares);
    m_exteriorPages->addWidget(m_table);
    auto* none = new AppText(QStringLiteral("No Record Found"), 16, Qt::black, Qt::AlignCenter);
    none->setObjectName(QStringLiteral("exteriorEmpty"));
    m_exteriorPages->addWidget(none);
    m_tabs->addWidget(m_exteriorPages);
}

// The interior cards, one open at a time, or their empty text.
void FinishingManagement::buildInteriorPages() {
    m_interiorPages = new QStackedWidget;
    auto* cards = new CardListView;
    cards->setObjectName(QStringLiteral("interiorCards"));
    cards->setAccessibleName(QStringLiteral("Interior entries"));
    // This model only tells the view how many cards there are. Their contents come from
    // m_interiorList, which the factory reads by row.
    m_cardCounts = new QStringListModel(this);
    cards->setModel(m_cardCounts);
    // Called by the view for a row it needs, both at first and after rebuild(). Whether the card
    // is open is fixed when it is created, so opening or closing one means building it again.
    cards->setFactory([this](int row, QWidget* parent) -> QWidget* {
        if (row < 0 || row >= m_interiorList.size())
            return nullptr;
        const auto& entry = m_interiorList.at(row);
        auto* card = new FinishingInteriorNew(
            entry.header_part, entry.body_part, row == m_openCardIndex,
            [this](const CertifyArgs& args) {
                if (m_routes.certify)
                    open(m_routes.certify(m_scope, args), true);
            },
            [this, row] {
                // Rebuilt after the tap has been handled: the card being tapped is the one replaced.
                QTimer::singleShot(0, this, [this, row] {
                    // With card 0 open, a tap on card 2 sets the index to 2 and rebuilds 0 and 2.
                    // A second tap on 2 sets it to -1 and rebuilds 2 just once, as the row then
                    // equals the earlier one. With none open, only the tapped card is rebuilt.
                    const int before = m_openCardIndex;
                    m_openCardIndex = m_openCardIndex == row ? -1 : row;
                    if (before >= 0)
                        m_cards->rebuild(before);
                    if (row != before)
                        m_cards->rebuild(row);
                });
            },
            parent);
        return card;
    });
    m_cards = cards;
    m_interiorPages->addWidget(cards);
    auto* noneInterior = new AppText(QStringLiteral("No Record Found"), 16, Qt::black, Qt::AlignCenter);
    noneInterior->setObjectName(QStringLiteral("interiorEmpty"));
    m_interiorPages->addWidget(noneInterior);
    m_tabs->addWidget(m_interiorPages);
}

// Only the exterior list is loaded at the start; the interior one waits until its tab is chosen or
// a page that affects it returns.
void FinishingManagement::initState() {
    getFinishingExteriorNew();
}

// Fetches the list and replaces all rows on success. On failure the old rows stay in
// m_exteriorList and the state stack is told of the problem. Both outcomes close the loading
// dialog, which is held by QPointer as it may be gone by then.
void FinishingManagement::getFinishingExteriorNew() {
    const QPointer<LoadingDialog> dialog = CustomLoading::open(this);
    FinishingLook::closeWith(this, dialog);
    Api::fetch<get_finishing_exterior_list_new::Response>(
        QStringLiteral("get-finishing-exterior-list"), scopeFields(m_scope), this, m_exteriorLatest,
        [this, dialog](get_finishing_exterior_list_new::Response&& r) {
            CustomLoading::close(dialog);
            m_exteriorList.clear();
            for (FinalResult& item : r.final_result) {
                // The estimate is copied before the item is moved from, as reading it afterwards
                // would find an unspecified value. The input text starts empty, so a new fetch
                // replaces anything typed and not saved.
                const Text fetched = item.boq_quantity;
                m_exteriorList.append({std::move(item), fetched, {}});
            }
            // Must be set before redrawExterior(), which returns at once while it is false.
            m_exteriorLoaded = true;
            redrawExterior();
            // A reply that comes in after the user has moved to Interior must not turn a failure
            // shown there into content. It still does so if the stack has not loaded anything yet.
            if (!m_isInterior || !m_frame.stack()->hasLoaded())
                m_frame.stack()->showContent();
        },
        [this, dialog](const Api::Problem& problem) {
            CustomLoading::close(dialog);
            m_frame.stack()->loadFailed(problem);
        });
}

// Works as the exterior fetch does, but with its own loaded flag, because the one state stack
// serves both tabs and cannot tell which list has arrived.
void FinishingManagement::getFinishingInteriorNew() {
    const QPointer<LoadingDialog> dialog = CustomLoading::open(this);
    FinishingLook::closeWith(this, dialog);
    Api::fetch<get_finishing_interior_new::Response>(
        QStringLiteral("get-finishing-interior-list"), scopeFields(m_scope), this, m_interiorLatest,
        [this, dialog](get_finishing_interior_new::Response&& r) {
            CustomLoading::close(dialog);
            // The list is replaced before redrawInterior() resets the count model, since the cards
            // built after that reset read it by row.
            m_interiorList = std::move(r.final_result);
            m_interiorLoaded = true;
            redrawInterior();
            m_frame.stack()->showContent();
        },
        [this, dialog](const Api::Problem& problem) {
            CustomLoading::close(dialog);
            // The interior list has nothing to show before its first success, whatever the exterior showed.
            if (m_isInterior && !m_interiorLoaded)
                m_frame.stack()->showFailed(problem);
            else
                m_frame.stack()->loadFailed(problem);
        });
}

// Choosing a tab always fetches its list again, even when that tab is already in view.
void FinishingManagement::chooseTab(QPushButton* tab) {
    if (tab == m_interiorTab) {
        getFinishingInteriorNew();
        showTab(true);
    } else {
        showTab(false);
        getFinishingExteriorNew();
    }
}

// Switches everything that differs between the tabs, without fetching. m_isInterior is also what
// retry and the reply handlers consult, so the tab must not be changed by setting the page index
// alone.
void FinishingManagement::showTab(bool interior) {
    m_isInterior = interior;
    m_exteriorTab->setChecked(!interior);
    m_interiorTab->setChecked(interior);
    m_searchRow->setVisible(!interior);
    m_saveBar->setVisible(!interior);
    m_workTypes->setVisible(!interior);
    m_quantities->setVisible(interior);
    m_tabs->setCurrentIndex(interior ? 1 : 0);
}

// Returns positions in m_exteriorList, in list order. The match is a case-insensitive substring:
// "pai" finds "Outer Paint". An item without a name counts as an empty text, so it shows only
// while the search is empty.
QList<int> FinishingManagement::filteredProjects() const {
    QList<int> shown;
    const QString query = m_searchQuery.toLower();
    for (int i = 0; i < m_exteriorList.size(); ++i) {
        if (query.isEmpty() || m_exteriorList.at(i).item.finishing_name.value_or(QString()).toLower().contains(query))
            shown << i;
    }
    return shown;
}

// The order is fixed: the reset in setShown() removes the old cell widgets, and attachRowWidgets()
// then makes new ones for the new rows. Before the first reply it does nothing, so an early search
// cannot claim that there are no records.
void FinishingManagement::redrawExterior() {
    if (!m_exteriorLoaded)
        return;
    m_model->setShown(filteredProjects());
    m_exteriorPages->setCurrentIndex(m_model->rowCount() == 0 ? 1 : 0);
    attachRowWidgets();
}

// Creates the input and the certify cell for each row shown. The view takes ownership of both and
// deletes them at the next reset, so nothing else should keep pointers to them.
void FinishingManagement::attachRowWidgets() {
    // Done before the loop because the hint's font is fitted to the current width of the quantity
    // column.
    FinishingLook::shareColumns(m_table, kShares);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int item = m_model->itemAt(row);
        const ExteriorRow& r = m_exteriorList.at(item);
        const QString name = TextFilter::shown(r.item.finishing_name.value_or(QString()), false);

        auto* cell = new QWidget;
        auto* l = new QHBoxLayout(cell);
        l->setContentsMargins(4, 8, 4, 8);
        // The text is set before textChanged is connected, so restoring a typed quantity does not
        // count as a new edit.
        auto* edit = new QLineEdit(r.typed);
        edit->setObjectName(QStringLiteral("quantityField"));
        edit->setPlaceholderText(QStringLiteral("Please Enter Quantity"));
        // The column is a tenth of the window: the hint is drawn small enough to be read whole in it (the cell's
        // margins, the field's frame and padding take about 28).
        const int size = edit->font().pixelSize() > 0 ? edit->font().pixelSize() : 15;
        // pixelSize() is -1 for a font sized in points, hence the fallback of 15. A column 128
        // pixels wide leaves 100 for the hint.
        edit->setFont(Theme::fittedFont(size, edit->placeholderText(), m_table->columnWidth(QuantityColumn) - 28));
        edit->setAccessibleName(QStringLiteral("Quantity of ") + name);
        edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        l->addWidget(edit);
        // The lambda keeps the position in the full list, not the row. This stays valid because
        // the widgets are recreated whenever the list is replaced.
        connect(edit, &QLineEdit::textChanged, this, [this, edit, item](const QString& text) {
            const QString kept = amountInputFilter(text);
            // setText() emits textChanged again, so the filtered text reaches typed() from that
            // nested call. The outer call must return, or it would handle the same edit twice.
            if (kept != text) {
                edit->setText(kept);
                return;
            }
            typed(item, kept);
        });
        m_table->setIndexWidget(m_model->index(row, QuantityColumn), cell);

        auto* certifyCell = new QWidget;
        auto* c = new QVBoxLayout(certifyCell);
        c->setContentsMargins(4, 6, 4, 6);
        c->setSpacing(2);
        auto* certify = FinishingLook::blackButton(QStringLiteral("Certify"), QStringLiteral("certifyButton"));
        certify->setAccessibleName(QStringLiteral("Certify ") + TextFilter::shown(name, false));
        certify->setMinimumHeight(34);
        connect(certify, &QPushButton::clicked, this, [this, item] { certifyExterior(item); });
        c->addWidget(certify);
        c->addWidget(FinishingLook::statusBar(
                         FinishingRules::status(quantity(r.item.cetify_quantity), quantity(r.item.boq_quantity)), 80),
                     0, Qt::AlignHCenter);
        certifyCell->setProperty("item", item);
        m_table->setIndexWidget(m_model->index(row, CertifyColumn), certifyCell);
    }
}

// Applies one edit in place. The row's other widgets are left standing, because rebuilding them
// would take the focus and cursor from the field in use.
void FinishingManagement::typed(int item, const QString& text) {
    if (item < 0 || item >= m_exteriorList.size())
        return;
    ExteriorRow& r = m_exteriorList[item];
    r.typed = text;
    // Recomputed from the fetched value each time, so clearing the field brings that value back.
    // With "40" fetched, typing "55" makes the estimate "55" and emptying the field makes it "40"
    // again.
    r.item.boq_quantity = FinishingRules::currentBoq(text, r.fetchedBoqQuantity);
    m_model->itemChanged(item);
    const int row = m_model->rowOf(item);
    // The bar depends on the estimate, so it is swapped here. For an item the search hides, the
    // row is -1, the index is invalid and there is no cell to update.
    if (QWidget* cell = m_table->indexWidget(m_model->index(row, CertifyColumn))) {
        if (auto* bar = cell->findChild<QWidget*>(QStringLiteral("statusBar"))) {
            auto* layout = static_cast<QVBoxLayout*>(cell->layout());
            layout->replaceWidget(
                bar, FinishingLook::statusBar(
                         FinishingRules::status(quantity(r.item.cetify_quantity), quantity(r.item.boq_quantity)), 80));
            // replaceWidget() takes the old bar out of the layout but does not delete it. If it
            // stayed a child of the cell, the next findChild() could return it instead of the new
            // bar.
            delete bar;
            // Item 0 of this layout is the Certify button and item 1 the bar, in the order
            // attachRowWidgets() added them.
            if (QLayoutItem* added = layout->itemAt(1))
                layout->setAlignment(added->widget(), Qt::AlignHCenter);
        }
    }
}

// The strings are empty because only their number matters: three entries give three empty strings
// and so three cards. m_openCardIndex is kept, so after a reload the card at the same position is
// open.
void FinishingManagement::redrawInterior() {
    m_cardCounts->setStringList(QStringList(m_interiorList.size(), QString()));
    m_interiorPages->setCurrentIndex(m_interiorList.isEmpty() ? 1 : 0);
}

// Opens certification for an item given by its position in the full list, and refuses while its
// estimate differs from the fetched one. The quantities passed on are therefore those last
// received from the service.
void FinishingManagement::certifyExterior(int item) {
    if (item < 0 || item >= m_exteriorList.size())
        return;
    const ExteriorRow& r = m_exteriorList.at(item);
    if (!FinishingRules::unchanged(r.item.boq_quantity, r.fetchedBoqQuantity)) {
        showPlainDialog(this, QStringLiteral("Please Save Changes?"), {{QStringLiteral("Ok"), {}}});
        return;
    }
    CertifyArgs args;
    args.finishingType = QStringLiteral("1");
    args.finishingId = r.item.finishing_id.value_or(QString());
    args.floorId = QStringLiteral("0");
    args.floorName = r.item.finishing_name.value_or(QString());
    args.totalQuantity = quantity(r.item.boq_quantity);
    args.certifiedQuantity = quantity(r.item.cetify_quantity);
    args.materialName = args.floorName;
    if (m_routes.certify)
        open(m_routes.certify(m_scope, args), false);
}

// Pushes a page and reloads one list when it returns, whatever result it gives. The flag names the
// list to reload, not the tab in view. A null page is ignored, and the QPointer covers this screen
// being destroyed before the callback runs.
void FinishingManagement::open(QWidget* page, bool interior) {
    if (!page)
        return;
    navigator()->push(page, [self = QPointer<FinishingManagement>(this), interior](const QVariant&) {
        if (!self)
            return;
        if (interior)
            self->getFinishingInteriorNew();
        else
            self->getFinishingExteriorNew();
    });
}

// Collects every exterior row, including those the search hides and those left unedited. Nothing
// can be saved before the first successful fetch, so an empty list is not sent by accident.
void FinishingManagement::save() {
    if (!m_exteriorLoaded)
        return;
    QList<FinalResultTemp> items;
    for (const ExteriorRow& r : std::as_const(m_exteriorList))
        items.append({r.item.boq_quantity, r.item.finishing_id});
    confirmationModal(items);
}

// The items are a snapshot taken when Save was pressed, and "Yes" sends exactly that. "No" undoes
// the edits: with "40" fetched and "55" typed, the estimate returns to "40" and the input is
// cleared.
void FinishingManagement::confirmationModal(const QList<FinalResultTemp>& items) {
    const QPointer<FinishingManagement> self(this);
    showPlainDialog(this, QStringLiteral("Are you Sure, You want to update Exterior Quantification?"),
                    {{QStringLiteral("No"),
                      [self, items] {
                          if (!self)
                              return;
                          for (ExteriorRow& r : self->m_exteriorList) {
                              for (const FinalResultTemp& t : items) {
                                  // Rows are matched by id and not by position. Two absent ids
                                  // compare as equal, so rows without an id are restored too.
                                  if (r.item.finishing_id == t.id) {
                                      r.item.boq_quantity = r.fetchedBoqQuantity;
                                      r.typed.clear();
                                  }
                              }
                          }
                          // The fields still show the old text at this point; the redraw recreates
                          // them from the cleared inputs.
                          self->redrawExterior();
                      },
                      /*discards=*/true},
                     {QStringLiteral("Yes"), [self, items] {
                          if (self)
                              self->setFinishingExteriorQuantification(items);
                      }}});
}

// Sends the estimates as one JSON field next to the scope fields. The local rows are not touched
// until the service has accepted them.
void FinishingManagement::setFinishingExteriorQuantification(const QList<FinalResultTemp>& items) {
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("finishing_type"), QStringLiteral("1"))
           << qMakePair(QStringLiteral("finishing_arr"), FinishingRules::exteriorArr(items));
    Api::ActOptions options;
    options.button = m_save;
    options.call.codeOptional = true;
    Api::act<Api::NoPayload>(
        this, QStringLiteral("set-finishing-exterior-quantification"), fields,
        [self = QPointer<FinishingManagement>(this)](Api::NoPayload&&) {
            if (!self)
                return;
            // The refetch makes the saved estimates the new fetched values. Without it each edited
            // row would still count as changed and certifyExterior() would keep asking for a save.
            self->getFinishingExteriorNew();
            // The notice waits for a scaled delay and does not depend on the refetch having
            // finished. The screen may close in the meantime, so it is checked again.
            QTimer::singleShot(Timing::scaled(Timing::savedNoticeDelayMs), self.data(), [self] {
                if (self)
                    showPlainDialog(self, QStringLiteral("Saved Successfully."), {{QStringLiteral("Okay"), {}}});
            });
        },
        options);
}
