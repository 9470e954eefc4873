/*
 * Shows fetched quantities as an editable grid, items down and flat types across, and posts the
 * whole grid back. A fetch fills m_headerEntries and m_bodyRows, which QuantitiesModel reads
 * through pointers; applySearch then gives the model the row indexes to show, and the model's
 * reset lays out the columns of both tables. Typing goes from the delegate's line edit through
 * setData into the cell, so m_bodyRows already holds the text when a save begins. Saving runs from
 * collect to a confirmation, the post and a new fetch. Until a first fetch succeeds, search and
 * save do nothing.
 */
#include "modules/finishing/inventory_quantification.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "modules/finishing/add_finishing.h"
#include "modules/finishing/finishing_look.h"
#include "modules/finishing/finishing_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/api.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/icon_button.h"

using namespace finishing_interior_quantification;

namespace {
constexpr int kItemWidth = 220;
constexpr int kUnitWidth = 220;
constexpr int kQtyCellWidth = 320;
constexpr int kTotalWidth = 160;
constexpr int kInputWidth = 110;
// Both tables take this head height and the row height below from gridView, which keeps an item
// level with its cells.
constexpr int kQtyHeadHeight = 46;
constexpr int kRowHeight = 39;
// A role of its own for the typed text: it passes the text filter untouched, and the delegate
// takes an invalid value under it as the sign of a column without an input box.
constexpr int kEditRole = Qt::UserRole + 1;
} // namespace

// Column 0: the item; 1: its unit; then one per cell; last: the row total. Rows are those the search shows.
class QuantitiesModel final : public QAbstractTableModel {
public:
    // The three pointers are borrowed from the screen, which must outlive the model. A fetch
    // replaces what they point to in place, so the model needs no new pointers, but it does need
    // setShown afterwards.
    QuantitiesModel(QList<QuantityRow>* rows, const QList<HeaderList>* heads, const QString* itemTitle, QObject* parent)
        : QAbstractTableModel(parent)
        , m_rows(rows)
        , m_heads(heads)
        , m_itemTitle(itemTitle) {}

    // Takes indexes into m_rows, not rows, so it must be called again whenever the rows or heads
    // are replaced. It resets the whole model because the number of columns can change along with
    // the rows.
    void setShown(QList<int> shown) {
        beginResetModel();
        m_shown = std::move(shown);
        m_cells = 0;
        // The widest shown row sets the number of cell columns; a shorter row has no cell in the
        // columns past its end.
        for (int r : std::as_const(m_shown))
            m_cells = qMax(m_cells, static_cast<int>(m_rows->at(r).cells.size()));
        // Even without rows the heads show every pair of entries.
        m_cells = qMax(m_cells, static_cast<int>(qMax<qsizetype>(0, m_heads->size() - 2) / 2));
        endResetModel();
    }
    int cellColumns() const { return m_cells; }
    // Gives null for the item, unit and total columns, for an invalid index and for a cell that a
    // short row lacks; flags, data and setData tell input cells from the rest by it. The pointer
    // leads straight into m_rows and must not be kept once that list changes.
    QuantityCell* cellAt(const QModelIndex& index) const {
        const int c = index.column() - 2;
        const int r = m_shown.value(index.row(), -1);
        if (r < 0 || c < 0 || c >= m_rows->at(r).cells.size())
            return nullptr;
        return &(*m_rows)[r].cells[c];
    }
    // The flat type of a cell column: the name of the entry over its inputs.
    QString flatType(int cellColumn) const {
        // Entry 0 is the item title and each cell column takes two entries, so cell column 0 reads
        // entry 1 and cell column 2 reads entry 5.
        const int entry = 1 + 2 * cellColumn;
        return entry < m_heads->size() ? m_heads->at(entry).inv_finish_type_name : QString();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
    }
    // The three extra columns are item, unit and row total. Eight heads are the item title, three
    // pairs and the total title: (8 - 2) / 2 = 3 cells, so six columns.
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_cells + 3; }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = Qt::ItemIsEnabled;
        // Not selectable: a selected cell would be filled over, hiding the total that follows the typing.
        if (cellAt(index))
            f |= Qt::ItemIsEditable;
        return f;
    }
    // The service's names are drawn and read as filtered.
    QVariant data(const QModelIndex& index, int role) const override { return filtered(shownData(index, role), role); }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        return filtered(shownHeader(section, orientation, role), role);
    }
    static QVariant filtered(const QVariant& v, int role) {
        // The typed text under kEditRole must pass unchanged, or the editor would be refilled with
        // something other than what was entered.
        const bool text =
            (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) && v.typeId() == QMetaType::QString;
        return text ? QVariant(TextFilter::shown(v.toString(), true)) : v;
    }
    QVariant shownData(const QModelIndex& index, int role) const {
        const int r = m_shown.value(index.row(), -1);
        if (r < 0)
            return {};
        const QuantityRow& row = m_rows->at(r);
        const int last = columnCount() - 1;
        if (role == Qt::DisplayRole) {
            if (index.column() == 0)
                return row.row.name;
            if (index.column() == 1)
                return row.row.unit;
            // The row total is the service's figure from the last fetch; typing changes the cell's
            // own total and leaves this one alone.
            if (index.column() == last)
                return FinishingRules::serviceTotal(row.row.total_boq);
            // With a total_qty of "40" and a total of "120" this gives "* 40 = 120", which the
            // delegate draws to the right of the box.
            if (const QuantityCell* cell = cellAt(index))
                return QString(QStringLiteral("* ") + cell->detail.total_qty + QStringLiteral(" = ") + cell->total);
            return {};
        }
        if (role == kEditRole) {
            const QuantityCell* cell = cellAt(index);
            return cell ? QVariant(cell->controller) : QVariant();
        }
        if (role == Qt::AccessibleTextRole) {
            if (cellAt(index))
                return QString(row.row.name + QStringLiteral(", ") + flatType(index.column() - 2) +
                               QStringLiteral(" quantity"));
            return data(index, Qt::DisplayRole);
        }
        return {};
    }
    // Runs on each accepted key, from the editor's textChanged, and again from setModelData when
    // the edit is committed, with the same text. Writes come under Qt::EditRole, while the typed
    // text is read under kEditRole.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        QuantityCell* cell = cellAt(index);
        if (!cell || role != Qt::EditRole)
            return false;
        cell->controller = value.toString();
        // Computed from the text just stored, and before dataChanged, so that the redraw shows the
        // text and its total in step.
        cell->total = FinishingRules::cellTotal(cell->controller, cell->detail.total_qty);
        emit dataChanged(index, index);
        return true;
    }
    QVariant shownHeader(int section, Qt::Orientation orientation, int role) const {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        const int last = columnCount() - 1;
        if (section == 0)
            return *m_itemTitle;
        if (section == 1)
            return QStringLiteral("Units");
        // Rows can hold more cells than the heads have pairs; an entry past the end then gives an
        // empty text.
        auto text = [this](int entry) {
            if (entry < 0 || entry >= m_heads->size())
                return QString();
            const HeaderList& h = m_heads->at(entry);
            return FinishingRules::quantitiesHeadText(h.qty_per_flat, h.inv_finish_type_name, h.inv_finish_type_sqft);
        };
        // With a single head the last entry is also the item title, so the total column stays
        // untitled below two heads.
        if (section == last)
            return m_heads->size() >= 2 ? m_heads->last().inv_finish_type_name : QString();
        // Section 3 gives c = 1 and joins entries 3 and 4 around the bar.
        const int c = section - 2;
        return QString(text(1 + 2 * c) + QStringLiteral("   |") + text(2 + 2 * c));
    }

private:
    QList<QuantityRow>* m_rows;
    const QList<HeaderList>* m_heads;
    const QString* m_itemTitle;
    // The position is the row in the views, the value the index in m_rows: with 0 and 2 in the
    // list, view row 1 is m_rows row 2.
    QList<int> m_shown;
    int m_cells = 0;
};

namespace {
// Draws a cell as its quantity box and "* flats = total"; the box is a line edit only while it is edited.
class QuantityDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // An empty typed text is still a valid value, so an unfilled input cell gets its box and
    // placeholder, while the unit and total columns fall to the default painting.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QVariant typed = index.data(kEditRole);
        if (!typed.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        const QRect box = inputRect(option.rect);
        painter->setPen(QColor(0x9e, 0x9e, 0x9e));
        // QPainter draws a one-pixel outline one pixel past the rectangle's width and height, so
        // the box is shrunk to keep it inside.
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        const QString text = typed.toString();
        painter->setPen(text.isEmpty() ? QColor(0x75, 0x75, 0x75) : QColor(Qt::black));
        painter->drawText(box.adjusted(6, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          text.isEmpty() ? QStringLiteral("Please Enter Quantity") : text);
        painter->setPen(Qt::black);
        // The left adjustment counts from the cell's edge. In a cell starting at 100 the box spans
        // 108 to 217, so the shift is 217 - 100 + 8 = 125 and the text starts at 225.
        painter->drawText(option.rect.adjusted(box.right() - option.rect.left() + 8, 0, -4, 0),
                          Qt::AlignVCenter | Qt::AlignLeft, index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("quantityEditor"));
        edit->setPlaceholderText(QStringLiteral("Please Enter Quantity"));
        edit->setAccessibleName(index.data(Qt::AccessibleTextRole).toString());
        edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        // The editor outlives this call and a plain index is not kept up to date. After a model
        // reset the persistent one is invalid, which stops further writes.
        const QPersistentModelIndex at(index);
        connect(edit, &QLineEdit::textChanged, edit, [edit, at](const QString& text) {
            const QString kept = amountInputFilter(text);
            // setText raises textChanged again with the filtered text, and that inner call does
            // the write, hence the return. amountInputFilter must leave its own output unchanged,
            // or the calls would never settle.
            if (kept != text) {
                edit->setText(kept);
                return;
            }
            // The total follows each key, not only the end of the edit.
            if (at.isValid())
                const_cast<QAbstractItemModel*>(at.model())->setData(at, kept, Qt::EditRole);
        });
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* edit = static_cast<QLineEdit*>(editor);
        const QString typed = index.data(kEditRole).toString();
        // Each setData raises dataChanged, and the view answers by calling this for the open
        // editor. Setting equal text again would throw the cursor to the end while the user types
        // in the middle.
        if (edit->text() != typed)
            edit->setText(typed);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }
    // The editor covers just the painted box, so the total beside it stays in sight while typing.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override {
        editor->setGeometry(inputRect(option.rect));
    }

private:
    static QRect inputRect(const QRect& cell) {
        return {cell.left() + 8, cell.top() + 4, kInputWidth, cell.height() - 8};
    }
};

QTableView* gridView(const QString& name, const QString& accessible) {
    auto* view = new QTableView;
    view->setObjectName(name);
    view->setAccessibleName(accessible);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(kRowHeight);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setFixedHeight(kQtyHeadHeight);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: #e0e0e0; color: black; font-weight: bold; border: none; "
                       "border-right: 1px solid #9e9e9e; padding: 2px; }"));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Scroll values then count pixels in both tables, which lets the screen pass one bar's value
    // straight to the other.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setWordWrap(false);
    // A cell left current once the focus has gone elsewhere is still read as focused beside the real focus; its
    // editor, if open, keeps what was typed as it closes.
    QObject::connect(qApp, &QApplication::focusChanged, view, [view](QWidget*, QWidget* now) {
        // A null now means that no widget of the application has the focus, as when the user
        // switches to another window, and the cell stays current. An open editor is a descendant
        // of the view and counts as inside it.
        if (now && now != view && !view->isAncestorOf(now) && view->selectionModel())
            view->selectionModel()->clearCurrentIndex();
    });
    return view;
}
} // namespace

InventoryQuantification::InventoryQuantification(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_workTypes([](const ProjectScope& s, const QString& type) -> QWidget* { return new AddFinishing(s, type); }) {
    setObjectName(QStringLiteral("inventoryQuantification"));
    auto* workTypes = FinishingLook::blackButton(QStringLiteral("Add/Edit Work Type"), QStringLiteral("workTypes"));
    m_frame.bar()->addAction(workTypes);
    connect(workTypes, &QPushButton::clicked, this, [this] {
        // The route can be empty or return null, and the click then does nothing. The "2" is the
        // same value this screen sends as finishing_type when it saves.
        QWidget* page = m_workTypes ? m_workTypes(m_scope, QStringLiteral("2")) : nullptr;
        if (!page)
            return;
        // The page may return after this screen is gone, hence the QPointer. The refetch rebuilds
        // all rows, so quantities typed but not saved give way to the service's.
        navigator()->push(page, [self = QPointer<InventoryQuantification>(this)](const QVariant&) {
            if (self)
                self->getFinishingInteriorQuantification();
        });
    });
    FinishingLook::SearchRow search = FinishingLook::searchRow(QStringLiteral("SAVE"));
    m_search = search.field;
    m_clear = search.clear;
    m_save = search.action;
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_frame.addAboveBody(search.row);
    // The query is stored so that a later fetch filters its new rows by it as well.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_searchQuery = text;
        m_clear->setVisible(!text.isEmpty());
        applySearch();
    });
    connect(m_save, &QPushButton::clicked, this, &InventoryQuantification::collect);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_pages = new QStackedWidget;
    auto* gridPage = new QWidget;
    auto* row = new QHBoxLayout(gridPage);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_model = new QuantitiesModel(&m_bodyRows, &m_headerEntries, &m_itemColumnTitle, this);
    m_items = gridView(QStringLiteral("itemColumn"), QStringLiteral("Finishing items"));
    m_grid = gridView(QStringLiteral("quantitiesGrid"), QStringLiteral("Interior quantities"));
    // One model feeds both tables, so their row numbers agree; the reset handler below hides
    // column 0 in one and the other columns in the other.
    for (QTableView* v : {m_items, m_grid})
        v->setModel(m_model);
    m_items->setFixedWidth(kItemWidth + 2);
    m_items->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_items->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_items->setFocusPolicy(Qt::NoFocus);
    m_items->setSelectionMode(QAbstractItemView::NoSelection);
    m_items->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setItemDelegate(new QuantityDelegate(m_grid));
    // CurrentChanged opens the editor as soon as a cell becomes current, by click or by key. Other
    // methods therefore close it by clearing the current index.
    m_grid->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::AnyKeyPressed);
    // The item column stays while the grid scrolls sideways; both scroll down together.
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, m_items->verticalScrollBar(),
            &QScrollBar::setValue);
    // The two connections do not loop, because a scroll bar given the value it already has emits
    // nothing.
    connect(m_items->verticalScrollBar(), &QScrollBar::valueChanged, m_grid->verticalScrollBar(),
            &QScrollBar::setValue);
    // Connected after setModel, so the views have handled the reset before this runs. The column
    // count can differ each time, so visibility and widths are set afresh. It is at least 3, which
    // keeps the last column distinct from item and unit.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        const int columns = m_model->columnCount();
        for (int c = 0; c < columns; ++c) {
            m_items->setColumnHidden(c, c != 0);
            m_grid->setColumnHidden(c, c == 0);
        }
        m_items->setColumnWidth(0, kItemWidth);
        m_grid->setColumnWidth(1, kUnitWidth);
        for (int c = 2; c < columns - 1; ++c)
            m_grid->setColumnWidth(c, kQtyCellWidth);
        m_grid->setColumnWidth(columns - 1, kTotalWidth);
    });
    row->addWidget(m_items);
    row->addWidget(m_grid, 1);
    // The grid is page 0 and the empty notice page 1; applySearch picks by these positions.
    m_pages->addWidget(gridPage);
    auto* none = new AppText(QStringLiteral("No Record Found"), 16, Qt::black, Qt::AlignCenter);
    none->setObjectName(QStringLiteral("quantitiesEmpty"));
    m_pages->addWidget(none);
    column->addWidget(m_pages, 1);
    m_saveBar = FinishingLook::blackButton(QStringLiteral("SAVE"), QStringLiteral("saveBar"));
    m_saveBar->setMinimumHeight(50);
    connect(m_saveBar, &QPushButton::clicked, this, &InventoryQuantification::collect);
    column->addWidget(m_saveBar);
    m_frame.stack()->setContent(body);
    connect(m_frame.stack(), &StateStack::retryRequested, this, [this] { getFinishingInteriorQuantification(); });
}

void InventoryQuantification::initState() {
    getFinishingInteriorQuantification();
}

// The then callback runs once the new rows are in place and shown, and not at all on failure. A
// failed refetch leaves the earlier rows and m_loaded as they were.
void InventoryQuantification::getFinishingInteriorQuantification(std::function<void()> then) {
    const QPointer<LoadingDialog> dialog = CustomLoading::open(this);
    FinishingLook::closeWith(this, dialog);
    Api::fetch<FinishingInteriorQuantificationResponse>(
        QStringLiteral("finishing-interior-quantification"), scopeFields(m_scope), this,
        [this, dialog, then](FinishingInteriorQuantificationResponse&& r) {
            CustomLoading::close(dialog);
            // A reply without final_details counts as an empty grid, not as a failure, and ends on
            // the empty notice.
            FinalDetails details = r.final_details.value_or(FinalDetails{});
            // Heads and rows must both be in place before applySearch, because setShown counts the
            // columns from both.
            m_headerEntries = std::move(details.header_list);
            m_itemColumnTitle = m_headerEntries.isEmpty() ? QString() : m_headerEntries.first().inv_finish_type_name;
            m_bodyRows.clear();
            for (BodyList& b : details.body_list) {
                QuantityRow row;
                // A cell starts with the service's input_punch and total_boq; its total is worked
                // out here only once the cell is edited.
                for (const Detail& d : std::as_const(b.details))
                    row.cells.append({d, d.input_punch, FinishingRules::serviceTotal(d.total_boq)});
                // The details now live in the cells, so the row's own list is emptied before the
                // move, leaving one place to read them from.
                b.details.clear();
                row.row = std::move(b);
                m_bodyRows.append(std::move(row));
            }
            // Must come before applySearch, which returns at once while this is false.
            m_loaded = true;
            applySearch();
            m_frame.stack()->showContent();
            if (then)
                then();
        },
        [this, dialog](const Api::Problem& problem) {
            CustomLoading::close(dialog);
            m_frame.stack()->loadFailed(problem);
        });
}

void InventoryQuantification::applySearch() {
    if (!m_loaded)
        return;
    // Closes an open editor before the reset takes its row away.
    m_grid->setCurrentIndex({});
    QList<int> shown;
    const QString query = m_searchQuery.toLower();
    for (int i = 0; i < m_bodyRows.size(); ++i) {
        // The match ignores case and looks anywhere in the name: "til" keeps both "Tiles" and
        // "Wall tiles".
        if (query.isEmpty() || m_bodyRows.at(i).row.name.toLower().contains(query))
            shown << i;
    }
    m_model->setShown(shown);
    m_pages->setCurrentIndex(shown.isEmpty() ? 1 : 0);
}

void InventoryQuantification::collect() {
    if (!m_loaded)
        return;
    // An open editor closes; its text is in the cell already.
    m_grid->setCurrentIndex({});
    QList<DetailTemp> items;
    // Goes through m_bodyRows, not the shown rows, so cells hidden by the search and cells left
    // untouched are sent too.
    for (const QuantityRow& row : std::as_const(m_bodyRows)) {
        for (const QuantityCell& cell : row.cells) {
            // A blank cell is sent as "0". Trimming serves this test alone; other text goes as
            // typed.
            const QString qty = cell.controller.trimmed().isEmpty() ? QStringLiteral("0") : cell.controller;
            items.append({qty, cell.detail.finishing_id, cell.detail.type_id});
        }
    }
    confirmationModal(items);
}

// The Yes handler holds its own copy of the items, so what is sent is the grid as it stood when
// save was pressed.
void InventoryQuantification::confirmationModal(const QList<DetailTemp>& items) {
    const QPointer<InventoryQuantification> self(this);
    showPlainDialog(this, QStringLiteral("Are you Sure, You want to update Interior Quantification?"),
                    {{QStringLiteral("No"), {}}, {QStringLiteral("Yes"), [self, items] {
                                                      if (self)
                                                          self->setFinishingInteriorQuantification(items);
                                                  }}});
}

void InventoryQuantification::setFinishingInteriorQuantification(const QList<DetailTemp>& items) {
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("finishing_type"), QStringLiteral("2"))
           << qMakePair(QStringLiteral("finishing_arr"), toJson(items));
    Api::ActOptions options;
    options.button = m_save;
    options.call.codeOptional = true;
    Api::act<Api::NoPayload>(
        this, QStringLiteral("set-finishing-interior-quantification"), fields,
        [self = QPointer<InventoryQuantification>(this)](Api::NoPayload&&) {
            if (!self)
                return;
            // The success message waits for the refetch, so the grid behind it shows what the
            // service returned after the save. Okay clears the search, and textChanged then brings
            // back all rows.
            self->getFinishingInteriorQuantification([self] {
                showPlainDialog(self, QStringLiteral("Successfully Saved."), {{QStringLiteral("Okay"), [self] {
                                                                                   if (self)
                                                                                       self->m_search->clear();
                                                                               }}});
            });
        },
        options);
}
