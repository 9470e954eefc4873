/*
 * Shows the drawer that edits a schedule item, its subtree's titles and dates, its progress and
 * its work order. The rows live in FetchApiProvider and the other choices in HomeProvider; widgets
 * write there as the user types, and refresh copies HomeProvider's values back whenever it reports
 * a change. Dates take a longer path: the table asks, pickDate opens the dialog, EditorRules
 * changes the rows and the model announces them. Submit checks the remark and the rows before
 * handing both providers' data to the update call, whose completion closes the drawer.
 */
#include "modules/schedule/editor/item_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

#include "core/date_format.h"
#include "core/timing.h"
#include "modules/accounts/accounts_openers.h"
#include "modules/schedule/editor/editor_rules.h"
#include "modules/schedule/editor/schedule_view.h"
#include "modules/schedule/fetch_api_provider.h"
#include "modules/schedule/home_provider.h"
#include "modules/schedule/timeline/timeline_rules.h"
#include "modules/schedule/tree/subtree_rows.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/theme.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/tap_card.h"

namespace {

const QString kShownDay = QStringLiteral("dd/MM/yyyy");
const QColor kFrame(0, 0, 0, 115); // black at 45 %
constexpr int kRowHeight = 44;

QColor itemColor(const DupliacateDataPms& row) {
    QColor c = TimelineRules::codeColor(row.pmsColorCode);
    c.setAlphaF(0.8f);
    return c;
}

// Title: the item's dot and its title; typing writes every change into the row.
class TitleDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* edit = new QLineEdit(parent);
        edit->setPlaceholderText(QStringLiteral("Title"));
        edit->setAlignment(Qt::AlignCenter);
        edit->setAccessibleName(index.data(Qt::AccessibleTextRole).toString());
        edit->setFrame(false);
        // Each keystroke is committed, so Submit finds the title in the row even while the cell is
        // still being edited. textEdited stays silent for setText, which keeps setEditorData from
        // committing again. The cast is needed because createEditor is const and the signal is
        // not.
        connect(edit, &QLineEdit::textEdited, this,
                [this, edit] { emit const_cast<TitleDelegate*>(this)->commitData(edit); });
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* edit = static_cast<QLineEdit*>(editor);
        // A commit makes the model report the cell changed, and the view then calls this for the
        // open editor. Setting an equal text would throw the cursor to the end while the user
        // types in the middle of a title.
        if (edit->text() != index.data(Qt::EditRole).toString())
            edit->setText(index.data(Qt::EditRole).toString());
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // The left 26 pixels stay free for the dot, which paint puts at 6 to 20, so the item's
        // colour remains visible during typing.
        editor->setGeometry(option.rect.adjusted(26, 4, -4, -4));
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = option.rect;
        const QRectF dot(r.left() + 6, r.center().y() - 7, 14, 14);
        p->setPen(QPen(kFrame, 1));
        p->setBrush(index.data(EditorRowsModel::ColorRole).value<QColor>());
        p->drawEllipse(dot);
        p->setFont(Theme::font(13));
        p->setPen(Qt::black);
        const QRect text = r.adjusted(26, 0, -4, 0);
        const QString title = index.data().toString();
        // An empty title shows the same grey hint as the editor's placeholder, so the cell looks
        // alike with and without an editor.
        if (title.isEmpty()) {
            p->setPen(QColor(0x74, 0x74, 0x74));
            p->drawText(text, Qt::AlignCenter, QStringLiteral("Title"));
        } else {
            p->drawText(text, Qt::AlignCenter, p->fontMetrics().elidedText(title, Qt::ElideRight, text.width()));
        }
        if (option.state & QStyle::State_HasFocus)
            Theme::drawFocusRing(*p, r);
        p->restore();
    }
};

// Days and the two dates: a framed value; the dates carry the calendar mark and a red frame when incomplete.
class ValueDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(option.rect).adjusted(3, 5, -3, -5);
        // One delegate serves all three value columns and tells them apart by the column alone;
        // anything but Days counts as a date.
        const bool date = index.column() != EditorRowsModel::Days;
        p->setPen(QPen(index.data(EditorRowsModel::RedFrameRole).toBool() ? QColor(Qt::red) : kFrame, 1));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(box, 4, 4);
        const QString value = index.data().toString();
        // A date's text stops 20 before the frame's right edge. The mark takes 18 to 4 before it,
        // so the two never overlap.
        QRectF text = box.adjusted(4, 0, date ? -20 : -4, 0);
        p->setFont(Theme::font(12));
        if (value.isEmpty()) {
            p->setPen(QColor(0x74, 0x74, 0x74));
            // An empty value shows its column's title as a hint, such as "Start Date". The model
            // gives an empty text for placeholder dates too, so those also end up here.
            p->drawText(text, Qt::AlignCenter, index.model()->headerData(index.column(), Qt::Horizontal).toString());
        } else {
            p->setPen(Qt::black);
            p->drawText(text, Qt::AlignCenter, value);
        }
        if (date)
            p->drawPixmap(QRectF(box.right() - 18, box.center().y() - 7, 14, 14).toRect(),
                          Glyph::pixmap(Glyph::Kind::Calendar, Qt::black, 14));
        if (option.state & QStyle::State_HasFocus)
            Theme::drawFocusRing(*p, option.rect);
        p->restore();
    }
};

// One remark: its text over the time it was made and who made it.
class RemarkDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // Each remark is 52 high whatever its length: 44 after the margins, split into two lines
        // of 22. Longer remark text is elided, not wrapped.
        return {option.rect.width(), 52};
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        const QRect r = option.rect.adjusted(8, 4, -8, -4);
        // The order is set by RemarksModel::data: text, time, author. value() gives an empty
        // string for a part that is not there.
        const QStringList parts = index.data(Qt::UserRole).toStringList();
        QFont bold = Theme::font(14, QFont::DemiBold);
        p->setFont(bold);
        p->setPen(Qt::black);
        const QRect top(r.left(), r.top(), r.width(), r.height() / 2);
        p->drawText(top, Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(parts.value(0), Qt::ElideRight, top.width()));
        p->setFont(Theme::font(12));
        p->setPen(QColor(0x61, 0x61, 0x61));
        const QRect bottom(r.left(), top.bottom(), r.width(), r.height() - top.height());
        p->drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, parts.value(1));
        p->drawText(bottom, Qt::AlignRight | Qt::AlignVCenter, parts.value(2));
        p->setPen(QColor(0xBD, 0xBD, 0xBD));
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        p->restore();
    }
};

// Holds its own list of remarks and never announces a change, so it shows them as they were when
// the editor was built.
class RemarksModel final : public QAbstractListModel {
public:
    RemarksModel(QList<RemarkList> remarks, QObject* parent)
        : QAbstractListModel(parent)
        , m_remarks(std::move(remarks)) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_remarks.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_remarks.size())
            return {};
        const RemarkList& r = m_remarks.at(index.row());
        // The delegate reads these by position, so their order must match its paint. Joined by
        // commas they also give the text a screen reader gets for the whole remark.
        const QStringList parts{r.trans_pms_remark.value_or(QString()),
                                DateFormat::format(r.created_at, QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                                QStringLiteral("-by ") + r.user_name.value_or(QString())};
        if (role == Qt::UserRole)
            return parts;
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return parts.join(QStringLiteral(", "));
        return {};
    }

private:
    QList<RemarkList> m_remarks;
};

// Starts hidden and without a parent; the layout it is added to gives it one, and it takes no room
// there until it is shown.
QLabel* errorLabel() {
    auto* l = new QLabel;
    l->setStyleSheet(QStringLiteral("color: #D50000; font-size: 12px;"));
    l->setWordWrap(true);
    l->hide();
    return l;
}

} // namespace

// ---- the rows

EditorRowsModel::EditorRowsModel(SubtreeRows& rows, QObject* parent)
    : QAbstractTableModel(parent)
    , m_rows(rows)
    , m_count(rows.size()) {}

// m_count is the number of rows when the model was made, while m_rows refers to the shared rows
// themselves. Edits in place show through, but rows added or removed later would not be reported
// to the view.
int EditorRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_count);
}

int EditorRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EditorRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // These titles have three uses: the header, the hint ValueDelegate draws in an empty cell and
    // the first part of a cell's accessible name.
    static const QStringList titles{QStringLiteral("Title"), QStringLiteral("Days"), QStringLiteral("Start Date"),
                                    QStringLiteral("End Date")};
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return titles.value(section);
    return {};
}

Qt::ItemFlags EditorRowsModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only titles open an editor in the cell. Dates stay selectable, so the keyboard can reach
    // them, and are changed through dateAsked.
    if (index.column() == Title)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant EditorRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_count)
        return {};
    const DupliacateDataPms& row = m_rows.at(index.row());
    const QString name = row.pmsCategoryName.value_or(QString());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case Title:
            return name;
        case Days:
            return EditorRules::daysText(row);
        case Start:
            // A placeholder date reads as empty, the same as an absent one; the red frame is what
            // tells an incomplete row apart.
            return EditorRules::realStart(row) ? DateFormat::format(*row.pmsStartDate, kShownDay) : QString();
        case End:
            return EditorRules::realEnd(row) ? DateFormat::format(*row.pmsEndDate, kShownDay) : QString();
        }
        return {};
    case Qt::AccessibleTextRole:
        // Names a cell by column and item, for instance "Start Date of Roof", since the value
        // alone would not say which row it belongs to. The value itself follows as the
        // description.
        return QString(headerData(index.column(), Qt::Horizontal).toString() + QStringLiteral(" of ") + name);
    case Qt::AccessibleDescriptionRole:
        return data(index, Qt::DisplayRole);
    case ColorRole:
        return itemColor(row);
    case RedFrameRole:
        return index.column() == Start ? EditorRules::startFrameRed(row)
               : index.column() == End ? EditorRules::endFrameRed(row)
                                       : false;
    default:
        return {};
    }
}

// Takes titles only. Dates and day counts change through EditorRules, because they can move other
// rows as well, and are announced by rowsEdited.
bool EditorRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != Title || role != Qt::EditRole || index.row() >= m_count)
        return false;
    m_rows[index.row()].pmsCategoryName = value.toString();
    emit dataChanged(index, index);
    return true;
}

void EditorRowsModel::rowsEdited() {
    // One picked date can move several ancestors, so the whole table is reported. With no rows
    // there is no last cell to name, hence the test.
    if (m_count > 0)
        emit dataChanged(index(0, 0), index(int(m_count) - 1, ColumnCount - 1));
}

EditorRowsView::EditorRowsView(QWidget* parent)
    : QTableView(parent) {
    setObjectName(QStringLiteral("editorRows"));
    setAccessibleName(QStringLiteral("Items"));
    // Nothing is ever selected; the current cell alone carries the focus ring and decides where
    // keys go.
    setSelectionMode(NoSelection);
    // CurrentChanged opens a title's editor as soon as its cell is reached by key or click. The
    // other columns are not editable, so for them these triggers do nothing.
    setEditTriggers(CurrentChanged | SelectedClicked | DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setVerticalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background: #E0E0E0; color: black; border: none; padding: 6px; font-size: 13px; }"));
    setShowGrid(false);
    setWordWrap(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the table for the next control and does not walk through every cell; the arrow
    // keys move between cells.
    setTabKeyNavigation(false);
}

void EditorRowsView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex at = currentIndex();
    // currentIndex is invalid while the table has no current cell, so its column may be read only
    // after the validity test.
    const bool date = at.isValid() && (at.column() == EditorRowsModel::Start || at.column() == EditorRowsModel::End);
    if (date && (event->key() == Qt::Key_Space || isEnterKey(event))) {
        emit dateAsked(at.row(), at.column());
        // The key is used up here and does not reach the base class, which has its own handling
        // for Enter and Space.
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void EditorRowsView::mouseReleaseEvent(QMouseEvent* event) {
    // The base class goes first, so its own handling of the click is complete before the date
    // dialog is asked for. The cell under the point of release is the one that counts.
    QTableView::mouseReleaseEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && at.isValid() &&
        (at.column() == EditorRowsModel::Start || at.column() == EditorRowsModel::End))
        emit dateAsked(at.row(), at.column());
}

void EditorRowsView::focusInEvent(QFocusEvent* event) {
    // Puts back the cell that focusOutEvent took away, unless another has become current since.
    // This happens before the base handler, so that it already finds a current cell.
    if (m_left.isValid() && !currentIndex().isValid())
        setCurrentIndex(m_left);
    // Forgotten once used; otherwise a later return of the focus could bring back an outdated
    // cell.
    m_left = QPersistentModelIndex();
    QTableView::focusInEvent(event);
}

void EditorRowsView::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // A screen reader would hear the cell left as focused beside the control that has the focus; the cell comes
    // back when the focus does. A title being typed keeps its cell.
    QWidget* now = QApplication::focusWidget();
    // Nothing is taken away when the model or selection model is gone, when the focus went to a
    // child such as the title's editor, or when no cell is current.
    if (!model() || !selectionModel() || (now && isAncestorOf(now)) || !currentIndex().isValid())
        return;
    // Stored before the current cell is cleared, as it could not be read afterwards. The
    // persistent index follows its row and turns invalid if the row goes.
    m_left = currentIndex();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// ---- the editor

ItemEditor::ItemEditor(ScheduleView* schedule, const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_schedule(schedule)
    , m_scope(scope)
    , m_panel(new QWidget(this)) {
    setObjectName(QStringLiteral("itemEditor"));
    m_panel->setObjectName(QStringLiteral("itemEditorPanel"));
    // A plain child widget paints no background of its own; without the fill, the dimmed page and
    // the shade would show through the panel.
    m_panel->setAutoFillBackground(true);
    QPalette white = m_panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_panel->setPalette(white);
    auto* outer = new QVBoxLayout(m_panel);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("itemEditorBar"));
    bar->setAutoFillBackground(true);
    QPalette black = bar->palette();
    black.setColor(QPalette::Window, Qt::black);
    bar->setPalette(black);
    bar->setFixedHeight(56);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(8, 0, 12, 0);
    auto* close = new IconButton(Glyph::icon(Glyph::Kind::Back, Qt::white, 24), 24, QStringLiteral("Close editor"));
    close->setObjectName(QStringLiteral("closeEditor"));
    connect(close, &QToolButton::clicked, this, &ItemEditor::back);
    barRow->addWidget(close);
    // The heading is read once from HomeProvider; refresh leaves it alone, so it keeps naming the
    // item the drawer was opened for.
    auto* heading = new AppText(view().drawerCategoryName.value_or(QString()), 16, Qt::white,
                                Qt::AlignLeft | Qt::AlignVCenter, QFont::DemiBold);
    heading->setSingleLine(true);
    nameAfter(heading->fullText(), NameFrom::Heading); // the item it edits, read as the drawer opens
    barRow->addWidget(heading, 1);
    outer->addWidget(bar);

    auto* scroll = new QScrollArea;
    // The body takes the panel's width and scrolls only up and down, so its rows have to fit the
    // width there is.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("itemEditorBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(buildTable());
    column->addWidget(buildProgress());
    column->addWidget(buildWorkOrder());
    column->addWidget(buildRemarks());
    m_error = errorLabel();
    m_error->setObjectName(QStringLiteral("drawerError"));
    column->addWidget(m_error);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    auto* closeButton = new BorderButton(QStringLiteral("Close"), [this] { back(); });
    m_submit = new SimpleButton(QStringLiteral("Submit"), [this] { submit(); });
    buttons->addWidget(closeButton);
    buttons->addWidget(m_submit);
    column->addLayout(buttons);
    column->addStretch();
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);
    // Both calls come after the builders, because refresh touches the widgets made in
    // buildProgress and buildWorkOrder. With the editor as receiver, the connection ends with it
    // although the provider may live on.
    connect(&view(), &HomeProvider::changed, this, &ItemEditor::refresh);
    refresh();
}

// The editor is made before it stands in the window: the schedule under it knows the holders.
FetchApiProvider& ItemEditor::holder() const {
    // The same choice is made in view(), so both providers come from one set of holders and a
    // change made through one is seen beside the other's.
    return m_schedule ? m_schedule->services().holders.get<FetchApiProvider>()
                      : services().holders.get<FetchApiProvider>();
}

HomeProvider& ItemEditor::view() const {
    return m_schedule ? m_schedule->services().holders.get<HomeProvider>() : services().holders.get<HomeProvider>();
}

QWidget* ItemEditor::buildTable() {
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("editorRowsFrame"));
    // The fixed height makes the table scroll within itself instead of stretching the drawer's
    // body with a long subtree.
    frame->setFixedHeight(300);
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    // The model works on the very list that pickDate changes and submit checks, so an edit needs
    // no copying back.
    m_model = new EditorRowsModel(holder().childUpdateRecords, this);
    m_table = new EditorRowsView;
    m_table->setModel(m_model);
    // A view does not take ownership of its delegates; having the table as parent is what frees
    // them.
    m_table->setItemDelegateForColumn(EditorRowsModel::Title, new TitleDelegate(m_table));
    auto* values = new ValueDelegate(m_table);
    for (int c : {EditorRowsModel::Days, EditorRowsModel::Start, EditorRowsModel::End})
        m_table->setItemDelegateForColumn(c, values);
    // The title takes what the fixed columns leave: 60 + 118 + 118 = 296 are spoken for.
    m_table->horizontalHeader()->setSectionResizeMode(EditorRowsModel::Title, QHeaderView::Stretch);
    m_table->setColumnWidth(EditorRowsModel::Days, 60);
    m_table->setColumnWidth(EditorRowsModel::Start, 118);
    m_table->setColumnWidth(EditorRowsModel::End, 118);
    m_table->setStyleSheet(QStringLiteral("QTableView { border: 1px solid black; }"));
    connect(m_table, &EditorRowsView::dateAsked, this, &ItemEditor::pickDate);
    box->addWidget(m_table);
    return frame;
}

// The field and the slider set one figure, which HomeProvider keeps twice: as the text typed and
// as a fraction from 0 to 1. Each control writes both and then updates the other.
QWidget* ItemEditor::buildProgress() {
    auto* w = new QWidget;
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    m_percentLabel = new AppText(QStringLiteral("Work Order Percentage: "), 14, Qt::black,
                                 Qt::AlignLeft | Qt::AlignVCenter, QFont::DemiBold);
    row->addWidget(m_percentLabel);
    m_percent = new QLineEdit;
    m_percent->setObjectName(QStringLiteral("workOrderPercentage"));
    m_percent->setPlaceholderText(QStringLiteral("Work Order Percentage"));
    m_percent->setAccessibleName(QStringLiteral("Work Order Percentage"));
    m_percent->setFixedWidth(120);
    m_percent->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // textEdited comes only from the user, so the setText calls here, in the slider's handler and
    // in refresh do not run this again.
    connect(m_percent, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const QString kept = EditorRules::percentageInput(typed);
        // The text is replaced only when something was cut from it, since setText moves the cursor
        // to the end.
        if (kept != typed)
            m_percent->setText(kept);
        view().workPercentageController = kept;
        bool ok = false;
        const double v = kept.toDouble(&ok);
        // An empty field or a lone "." is no number: the text is kept as typed, while the fraction
        // and the slider stay at their last value.
        if (ok) {
            view().workCompletePercentage = v / 100;
            // The flag stops the slider's handler from answering. Without it, typing "45.5" would
            // come back at once as "45.50" and disturb the typing.
            m_settingProgress = true;
            // Typing 45.5 gives 0.455 and slider position 4550. Rounding matters because the
            // product can fall just below a whole step, which a plain cast would cut to the step
            // before.
            m_slider->setValue(int(std::lround(std::clamp(v / 100, 0.0, 1.0) * 10000)));
            m_settingProgress = false;
        }
    });
    row->addWidget(m_percent);
    row->addStretch();
    column->addLayout(row);
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setObjectName(QStringLiteral("workOrderSlider"));
    // Named apart from the field beside it, which sets the same figure by typing.
    m_slider->setAccessibleName(QStringLiteral("Work Order Percentage slider"));
    // One step is 0.01 percent, matching the two decimals the field allows. An arrow key moves the
    // figure by 1 percent and a page step by 5.
    m_slider->setRange(0, 10000);
    m_slider->setPageStep(500);
    m_slider->setSingleStep(100);
    connect(m_slider, &QSlider::valueChanged, this, [this](int v) {
        if (m_settingProgress)
            return;
        // Position 7525 gives 0.7525 and the text "75.25".
        const double fraction = v / 10000.0;
        view().workCompletePercentage = fraction;
        view().workPercentageController = EditorRules::progressText(fraction);
        m_percent->setText(view().workPercentageController);
    });
    column->addWidget(m_slider);
    m_extend = new QCheckBox(QStringLiteral("Would you like to extend the percentage"));
    m_extend->setObjectName(QStringLiteral("extendPercentage"));
    connect(m_extend, &QCheckBox::toggled, this, [this](bool on) {
        view().checkboxValue = on ? 1 : 0;
        // Called directly, because setting checkboxValue here sends no change signal; refresh then
        // locks or unlocks the field and the slider.
        refresh();
    });
    column->addWidget(m_extend);
    column->addWidget(new AppText(QStringLiteral("Remark"), 14, Qt::black, Qt::AlignLeft, QFont::DemiBold));
    // The remark is kept in the schedule as well as in the field, so a text typed and not
    // submitted is there again when an editor is next made for that schedule. A successful submit
    // empties it.
    m_remark = new QLineEdit(m_schedule ? m_schedule->remarkText : QString());
    m_remark->setObjectName(QStringLiteral("editorRemark"));
    m_remark->setPlaceholderText(QStringLiteral("Please Enter Remark"));
    m_remark->setAccessibleName(QStringLiteral("Please Enter Remark"));
    connect(m_remark, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_schedule)
            m_schedule->remarkText = t;
    });
    column->addWidget(m_remark);
    m_remarkError = errorLabel();
    column->addWidget(m_remarkError);
    return w;
}

// Shows the chosen work order and the ways to change it. The texts and the buttons' visibility are
// left to refresh, so everything here starts out empty.
QWidget* ItemEditor::buildWorkOrder() {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("workOrderBox"));
    frame->setStyleSheet(QStringLiteral("#workOrderBox { border: 1px solid black; border-radius: 6px; }"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 10, 12, 10);
    auto* head = new QHBoxLayout;
    head->addWidget(new AppText(QStringLiteral("Assign Work Order"), 14, Qt::black, Qt::AlignLeft, QFont::DemiBold), 1);
    m_woButtons = new QWidget;
    auto* buttons = new QHBoxLayout(m_woButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    // Returns the button it was given, so each one can be sized and added in a single expression.
    auto small = [](QPushButton* b) {
        b->setFixedHeight(30);
        b->setMinimumWidth(80);
        return b;
    };
    // Drops the work order together with the progress and sets checkboxValue to 1, which unlocks
    // the field and the slider. The signal at the end is needed because the assignments alone do
    // not tell refresh anything.
    buttons->addWidget(small(new BorderButton(QStringLiteral("Clear"), [this] {
        view().workOrderController.clear();
        view().selectedWorkOrder.reset();
        view().workCompletePercentage = 0;
        view().workPercentageController = QStringLiteral("0");
        view().checkboxValue = 1;
        emit view().changed();
    })));
    buttons->addWidget(small(new BorderButton(QStringLiteral("View WO"), [this] {
        const auto& wo = view().selectedWorkOrder;
        // There is nothing to open without a work order, and no place to open it while the editor
        // has no navigator.
        if (!wo || !navigator())
            return;
        // Only the project's id and name are passed on; the remaining parts of the scope are left
        // empty.
        ProjectScope noTower{m_scope.projectId, QString(), m_scope.projectName, {}, {}};
        navigator()->push(AccountsOpeners::woPreview(noTower, wo->work_order_id.value_or(QString()),
                                                     wo->work_order_number.value_or(QString()),
                                                     QStringLiteral("Issued")));
    })));
    head->addWidget(m_woButtons);
    column->addLayout(head);

    m_woField = new TapCard;
    m_woField->setObjectName(QStringLiteral("selectWorkOrder"));
    m_woField->setAccessibleName(QStringLiteral("Select Work Order"));
    m_woField->setRadius(4);
    m_woField->setStyleSheet(QStringLiteral("#selectWorkOrder { border: 1px solid #737373; border-radius: 4px; }"));
    // Without this attribute a subclass of QWidget does not draw the border its style sheet gives
    // it.
    m_woField->setAttribute(Qt::WA_StyledBackground);
    auto* inside = new QHBoxLayout(m_woField);
    inside->setContentsMargins(12, 8, 8, 8);
    m_woText = new AppText(QString(), 13, Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
    m_woText->setWordWrap(true);
    inside->addWidget(m_woText, 1);
    auto* mark = new QLabel;
    mark->setPixmap(Glyph::pixmap(Glyph::Kind::DropDown, Qt::black, 20));
    inside->addWidget(mark);
    m_woField->setMinimumHeight(44);
    connect(m_woField, &TapCard::tapped, this, [this] {
        // However it was pressed (an assistive tool moves no focus), the picker gives the focus back to the field.
        m_woField->setFocus(Qt::OtherFocusReason);
        // The picker belongs to the schedule, so without one a tap only moves the focus to the
        // field.
        if (m_schedule)
            m_schedule->openWorkOrderPicker();
    });
    column->addWidget(m_woField);
    m_company = new AppText(QString(), 13, Qt::black);
    m_woType = new AppText(QString(), 13, Qt::black);
    column->addWidget(m_company);
    column->addWidget(m_woType);
    return frame;
}

QWidget* ItemEditor::buildRemarks() {
    auto* w = new QWidget;
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new AppText(QStringLiteral("Remarks :"), 14, Qt::black, Qt::AlignLeft, QFont::DemiBold));
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
    auto* stack = new QStackedWidget;
    stack->setFixedHeight(180);
    const PmsPtr& item = view().selectedPms;
    // The remarks are read once, when the editor is built. With no item selected the list is
    // empty, which leads to the same notice as an item without remarks.
    const QList<RemarkList> remarks = item ? item->remark_list : QList<RemarkList>();
    auto* list = new QListView;
    list->setObjectName(QStringLiteral("remarkList"));
    list->setAccessibleName(QStringLiteral("Remarks"));
    list->setModel(new RemarksModel(remarks, list));
    list->setItemDelegate(new RemarkDelegate(list));
    // The list is only for reading, so Tab passes it by and it shows no focus.
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFrameShape(QFrame::NoFrame);
    stack->addWidget(list);
    auto* none = new AppText(QStringLiteral("No Remark Found"), 14, Qt::black, Qt::AlignCenter);
    stack->addWidget(none);
    // The cast gives both branches one type; the label and the list view have no implicit
    // conversion to each other.
    stack->setCurrentWidget(remarks.isEmpty() ? static_cast<QWidget*>(none) : list);
    column->addWidget(stack);
    return w;
}

// Brings the widgets in line with HomeProvider. It can run while the user is typing and is started
// by the widgets' own changes, so each write below avoids setting off another round.
void ItemEditor::refresh() {
    HomeProvider& v = view();
    const bool locked = v.checkboxValue == 0;
    // An equal text is left alone, so the cursor stays where the user has it.
    if (m_percent->text() != v.workPercentageController)
        m_percent->setText(v.workPercentageController);
    m_percent->setReadOnly(locked);
    m_percent->setStyleSheet(locked ? QStringLiteral("color: #757575;") : QString());
    m_settingProgress = true;
    // workCompletePercentage is a fraction despite its name: 0.5 puts the slider at 5000. A value
    // outside 0 to 1 is held at the nearer end, so 1.2 shows as full.
    m_slider->setValue(int(std::lround(std::clamp(v.workCompletePercentage, 0.0, 1.0) * 10000)));
    m_settingProgress = false;
    m_slider->setEnabled(!locked);
    {
        // setChecked would otherwise emit toggled, whose handler writes checkboxValue and calls
        // refresh again.
        const QSignalBlocker quiet(m_extend);
        m_extend->setChecked(!locked);
    }
    m_percentLabel->setColor(v.selectedWorkOrder ? QColor(0, 0, 0, 138) : QColor(Qt::black));
    const auto& wo = v.selectedWorkOrder;
    m_woButtons->setVisible(wo.has_value());
    m_woText->setText(v.workOrderController.isEmpty() ? QStringLiteral("Select Work Order") : v.workOrderController);
    m_woText->setColor(v.workOrderController.isEmpty() ? QColor(0x74, 0x74, 0x74) : QColor(Qt::black));
    // A work order may come without a company name; the line is then hidden so that no bare label
    // is left standing.
    m_company->setVisible(wo && wo->mst_company_name);
    m_company->setText(wo ? QStringLiteral("Company Name - ") + wo->mst_company_name.value_or(QString()) : QString());
    m_woType->setVisible(wo && wo->company_type);
    m_woType->setText(wo ? QStringLiteral("WO Type - ") + wo->skill_type.value_or(QString()) : QString());
}

void ItemEditor::pickDate(int row, int column) {
    // The rows are indexed directly below, so a row outside the table must stop here.
    if (row < 0 || row >= m_model->rowCount())
        return;
    SubtreeRows& rows = holder().childUpdateRecords;
    const QDate today = QDate::currentDate();
    const bool start = column == EditorRowsModel::Start;
    // The bounds come from the row as it is now, including what earlier picks did to its minDate
    // or maxDate.
    const EditorRules::PickerBounds b =
        start ? EditorRules::startBounds(rows.at(row), today) : EditorRules::endBounds(rows.at(row), today);
    // The dialog answers later, and the editor may be gone by then; the guarded pointer turns null
    // in that case, where a captured this would dangle.
    QPointer<ItemEditor> self(this);
    DatePickerDialog::open(
        this, b.initial, b.first, b.last,
        [self, row, start](const QDate& picked) {
            if (!self)
                return;
            // Fetched again instead of capturing the outer reference, which would tie the callback
            // to a local taken before the dialog opened. The day is read anew as well, in case
            // midnight has passed meanwhile.
            SubtreeRows& rows = self->holder().childUpdateRecords;
            if (start)
                EditorRules::pickStart(rows, row, picked, QDate::currentDate());
            else
                EditorRules::pickEnd(rows, row, picked, QDate::currentDate());
            // EditorRules changes the rows without the model knowing, so the table must be told or
            // it would keep showing the old dates.
            self->m_model->rowsEdited();
        },
        kShownDay);
}

// An empty text hides the label, which is how submit clears an earlier message.
void ItemEditor::showError(const QString& text) {
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
}

void ItemEditor::submit() {
    HomeProvider& v = view();
    // The remark is checked first and alone: while it is missing, the rows are not looked at and
    // no second message appears.
    const bool remarkMissing =
        EditorRules::remarkRequired(v.selectedWorkOrder, v.selectedPms.get()) && m_remark->text().isEmpty();
    // Set on both outcomes, so a message from an earlier attempt goes away once a remark is there.
    m_remarkError->setText(remarkMissing ? QStringLiteral("(Remark Cannot Be Empty)") : QString());
    m_remarkError->setVisible(remarkMissing);
    if (remarkMissing)
        return;
    showError(QString());
    // Any index from 0 up is a refused row; -1 means every row passed. The message does not name
    // the row, whose red frame shows where a date is missing.
    if (EditorRules::firstIncompleteRow(holder().childUpdateRecords) >= 0) {
        showError(QStringLiteral("(Please Enter Necessary Details)"));
        return;
    }
    const PmsPtr item = v.selectedPms;
    QPointer<ItemEditor> self(this);
    // Values that are absent go out as null dates and empty ids. The rows themselves are not
    // passed, since the provider called already holds them.
    holder().updateExistingPmsApi(this, m_scope, v, v.drawerEndDate.value_or(QDate()),
                                  item ? item->mst_pms_id.value_or(QString()) : QString(),
                                  item ? item->parent_id_fk.value_or(QString()) : QString(), m_remark->text(),
                                  v.drawerStartDate.value_or(QDate()), m_submit, [self] {
                                      // The answer can arrive after the editor has been closed and
                                      // destroyed; then there is nothing left to close.
                                      if (!self)
                                          return;
                                      // Cleared before closing, or the next editor would open with
                                      // the remark just sent.
                                      if (self->m_schedule)
                                          self->m_schedule->remarkText.clear();
                                      self->back();
                                  });
}

void ItemEditor::back() {
    // No navigator is there until the editor has been put into one, and then there is nothing to
    // pop.
    if (navigator())
        navigator()->pop();
}

void ItemEditor::paintEvent(QPaintEvent*) {
    // The page under the editor shows dimmed and takes no input; the shade comes with the panel.
    QPainter p(this);
    // Only the strip left of the panel is shaded. Its darkness grows with the slide, from alpha 0
    // to 80, reaching 40 when the panel is halfway in.
    p.fillRect(QRect(0, 0, m_panel->x(), height()), QColor(0, 0, 0, int(std::lround(80 * m_slidIn))));
}

void ItemEditor::placePanel() {
    // At 0 the panel lies just outside the right edge and at 1 it is fully in view. Its width
    // stays kWidth all along, so the contents are not laid out anew at each step.
    m_panel->setGeometry(width() - int(std::lround(kWidth * m_slidIn)), 0, kWidth, height());
    // The shade ends where the panel begins, so it has to be painted again with every move.
    update();
}

void ItemEditor::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    // The panel hangs from the right edge and takes the full height; placing it by the current
    // m_slidIn also keeps a resize in mid-slide from making it jump.
    placePanel();
}

void ItemEditor::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // The slide runs on the first show only. When the editor is shown again, for instance after a
    // page opened over it closes, the panel is already in place.
    if (m_slide)
        return;
    m_slide = new QVariantAnimation(this);
    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    m_slide->setDuration(Timing::scaled(Timing::drawerSlideMs));
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_slidIn = v.toDouble();
        placePanel();
    });
    m_slide->start();
}

bool ItemEditor::isSliding() const {
    // Also true before the first show, when no animation exists yet, so a caller waiting for the
    // panel to settle does not go ahead too early.
    return !m_slide || m_slide->state() == QAbstractAnimation::Running;
}

void ItemEditor::mousePressEvent(QMouseEvent* event) {
    event->accept(); // a click beside the panel closes nothing: what is typed stays
}
