/*
 * Draws one card from a header list and a table of rows, in which the first part of a row names
 * the unit and the last row holds the totals per material. The constructor lays out the unit
 * labels, the scrolling grid and the arrow side by side; grid() fills a table view with head
 * widgets and cell widgets. Tapping a cell hands a filled CertifyArgs to one callback, while the
 * arrow, the box and the head row call the other. The card does not change its own open state: it
 * is drawn once for the state it was given.
 */
#include "modules/finishing/finishing_interior_new.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTransform>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "modules/finishing/finishing_look.h"
#include "modules/finishing/finishing_rules.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/widgets/cell_widgets_accessible.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/tap_card.h"

using namespace get_finishing_interior_new;

namespace {
// The unit labels and the grid sit in separate layouts and line up only because both use these
// heights. Changing a size in one place alone would shift the labels against their rows.
constexpr int kCellWidth = 100;
constexpr int kHeadHeight = 92;
constexpr int kCellHeight = 70;
const QColor kInteriorGrey(0xEE, 0xEE, 0xEE);
const QColor kIndigo(0x1A, 0x23, 0x7E);

// A position outside the list, or a header without a name, gives an empty text, so rows longer
// than the header list can still be drawn.
QString nameOf(const QList<HeaderPart>& headers, int j) {
    return j >= 0 && j < headers.size() ? headers.at(j).name.value_or(QString()) : QString();
}

// The card's box: a tap on it outside the cells opens or closes the card.
class ToggleBox final : public QFrame {
public:
    explicit ToggleBox(std::function<void()> onTap)
        : m_onTap(std::move(onTap)) {
        setObjectName(QStringLiteral("interiorBox"));
        setStyleSheet(QStringLiteral("#interiorBox { border: 1px solid #bdbdbd; border-radius: 8px; }"));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The release has to fall inside the box, so pressing and then dragging off it cancels the
        // tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap();
    }
    // QWidget ignores a press by default and passes it on to the parent, which would then get the
    // release too. Accepting it here brings the release to this box.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

private:
    std::function<void()> m_onTap;
};

// The grid's cells: a ground with a thin grey line on the right and bottom sides.
void ruleCell(QWidget* cell, const QString& name, const char* ground) {
    cell->setObjectName(name);
    cell->setAttribute(Qt::WA_StyledBackground);
    // The rule is bound to the object name so that the border does not spread to child widgets.
    // Renaming the cell afterwards would detach the rule from it.
    cell->setStyleSheet(QStringLiteral("#%1 { background: %2; border-right: 1px solid #bdbdbd; "
                                       "border-bottom: 1px solid #bdbdbd; }")
                            .arg(name, QLatin1String(ground)));
}

// The service numbers the units; one whose number cannot be read counts as no unit, shown and heard.
QString unitOf(const QList<BodyPart>& row) {
    const QString name = row.isEmpty() ? QString() : row.first().name.value_or(QString());
    // shownNumberText only decides whether the name counts; the text returned is the one that came
    // in. An empty row and a missing name both end as an empty text.
    return shownNumberText(name) ? name : QString();
}

QString floorOf(const QString& unit, const QString& title) {
    // Unit "101" under the title "Lobby" gives "101 - Lobby"; without a unit it is just "Lobby",
    // with no stray dash.
    return unit.isEmpty() ? title : unit + QStringLiteral(" - ") + title;
}

// The cell takes over the content through its layout but has no parent itself, so the caller must
// add it to a layout.
QWidget* greyCell(QWidget* content, int width, int height) {
    auto* cell = new QWidget;
    ruleCell(cell, QStringLiteral("greyCell"), "#eeeeee");
    cell->setFixedSize(width, height);
    auto* l = new QVBoxLayout(cell);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(content, 0, Qt::AlignCenter);
    return cell;
}
} // namespace

// Both callbacks may be empty and are tested before each call. To show the other state after a
// toggle, the owner has to build a new card with the other value of open.
FinishingInteriorNew::FinishingInteriorNew(const QList<HeaderPart>& headerEntries, const BodyRows& bodyRows, bool open,
                                           std::function<void(const CertifyArgs&)> onCertify,
                                           std::function<void()> onToggle, QWidget* parent)
    : QWidget(parent)
    , m_headers(headerEntries)
    , m_rows(bodyRows)
    , m_open(open)
    , m_title(nameOf(headerEntries, 0))
    , m_onCertify(std::move(onCertify))
    , m_onToggle(std::move(onToggle)) {
    setObjectName(QStringLiteral("interiorCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 20, 12, 0);
    column->setSpacing(6);
    auto* title = new AppText(m_title, 18, Qt::black, Qt::AlignLeft, QFont::DemiBold);
    title->setObjectName(QStringLiteral("interiorTitle"));
    column->addWidget(title);

    auto* box = new ToggleBox([this] {
        if (m_onToggle)
            m_onToggle();
    });
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    // One unit row and the totals row are the least a grid needs. With a single row, the first and
    // the last would be the same and the totals would pass for a unit, so only the arrow is drawn.
    if (m_rows.size() >= 2) {
        auto* labels = new QVBoxLayout;
        labels->setSpacing(0);
        auto* unitHead = new QWidget;
        unitHead->setFixedSize(kCellWidth, kHeadHeight);
        auto* uh = new QVBoxLayout(unitHead);
        uh->setContentsMargins(0, 0, 0, 0);
        uh->addWidget(greyCell(new AppText(QStringLiteral("Unit No."), 15, Qt::black, Qt::AlignCenter, QFont::Medium),
                               kCellWidth, kCellHeight));
        // Takes up the 22 pixels between the 70-high cell and the 92-high head, so that the first
        // unit label starts level with the first unit row of the grid.
        uh->addStretch(1);
        labels->addWidget(unitHead);
        if (m_open) {
            // Stops before the totals row: with 4 rows, r runs over 0, 1 and 2.
            for (int r = 0; r + 1 < m_rows.size(); ++r) {
                auto* text = new AppText(unitOf(m_rows.at(r)), 15, Qt::black, Qt::AlignCenter);
                text->setObjectName(QStringLiteral("unitLabel"));
                labels->addWidget(greyCell(text, kCellWidth, kCellHeight));
            }
        }
        // Absorbs the extra height the grid keeps for its scroll bar; otherwise the labels could
        // be spread apart and lose their rows.
        labels->addStretch(1);
        row->addLayout(labels);
        row->addWidget(grid(), 1, Qt::AlignTop);
        // What the grid does not fill stays right of it: the labels meet the grid, the arrow keeps the right edge.
        row->addStretch(1);
    } else {
        row->addStretch(1);
    }
    // The open state is put into the accessible name because the turned arrow shows it to the eye
    // only.
    auto* arrow = new IconButton(Glyph::icon(Glyph::Kind::DropDown, Qt::black, 24), 24,
                                 m_title + (m_open ? QStringLiteral(", open") : QStringLiteral(", closed")));
    arrow->setObjectName(QStringLiteral("cardToggle"));
    if (m_open)
        arrow->setIcon(
            QIcon(Glyph::pixmap(Glyph::Kind::DropDown, Qt::black, 24).transformed(QTransform().rotate(180))));
    arrow->setFixedSize(40, kHeadHeight);
    arrow->setStyleSheet(QStringLiteral("QToolButton { background: #eeeeee; border: none; } "
                                        "QToolButton:focus { border: 2px solid #2e7d32; }"));
    connect(arrow, &IconButton::clicked, this, [this] {
        if (m_onToggle)
            m_onToggle();
    });
    row->addWidget(arrow, 0, Qt::AlignTop);
    column->addWidget(box);
}

// Needs at least one row, since it reads both the first and the last; the constructor calls it
// only with two or more.
QWidget* FinishingInteriorNew::grid() {
    const QList<BodyPart> totals = m_rows.last();
    // The first part is the unit and gets no column, so a first row of 5 parts makes 4 columns. An
    // empty first row gives 0 instead of -1.
    const int columns = qMax(0, static_cast<int>(m_rows.first().size()) - 1);
    // A closed card keeps only the head row with the totals.
    const int gridRows = m_open ? static_cast<int>(m_rows.size()) - 1 : 0;
    // A view does not own its model, so the model is made a child of the card.
    auto* model = new QStandardItemModel(1 + gridRows, columns, this);
    auto* view = new QTableView;
    exposeCellWidgets(view);
    view->setObjectName(QStringLiteral("interiorGrid"));
    view->setAccessibleName(m_title + QStringLiteral(" grid"));
    view->setModel(model);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setShowGrid(false);
    view->setFrameShape(QFrame::NoFrame);
    view->setFocusPolicy(Qt::NoFocus);
    // Tab walks the "Certify" buttons instead of moving the table's current cell.
    view->setTabKeyNavigation(false);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The fixed height set below already holds all the rows, so there is nothing to scroll
    // vertically.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->horizontalHeader()->setDefaultSectionSize(kCellWidth);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setRowHeight(0, kHeadHeight);
    for (int j = 1; j <= columns; ++j) {
        // The totals row may be shorter than the first row; a column without a total gets empty
        // figures and reads "( / )".
        const BodyPart* total = j < totals.size() ? &totals.at(j) : nullptr;
        // Header and row positions count from 1 because 0 is the unit, while the model counts from
        // 0, hence j - 1. The view takes ownership of the widget.
        view->setIndexWidget(model->index(0, j - 1),
                             titleCardHead(total ? numberTextOf(total->consume_qty) : QString(),
                                           total ? numberTextOf(total->finishing_qty) : QString(),
                                           nameOf(m_headers, j)));
    }
    // Row r of the data is shown in model row r + 1, below the head.
    for (int r = 0; r < gridRows; ++r) {
        view->setRowHeight(r + 1, kCellHeight);
        // Limited both ways: a row shorter than the first leaves its last cells blank, and the
        // surplus parts of a longer one are dropped.
        for (int j = 1; j < m_rows.at(r).size() && j <= columns; ++j)
            view->setIndexWidget(model->index(r + 1, j - 1), finishingCard(r, j));
    }
    // Only the head row toggles the card. Clicks on the rows below are left out, so that missing a
    // cell's card does not close the grid.
    connect(view, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.row() == 0 && m_onToggle)
            m_onToggle();
    });
    const int scrollBar = view->horizontalScrollBar()->sizeHint().height();
    // Room for the horizontal scroll bar is kept whether or not it shows, so it cannot cover the
    // last row. Three units in an open card need 92 + 3 * 70 = 302 pixels plus the bar; a closed
    // one needs 92 plus the bar.
    view->setFixedHeight(kHeadHeight + gridRows * kCellHeight + scrollBar);
    view->setMinimumWidth(kCellWidth);
    // Keeps the grid from growing past its last column: 4 columns allow at most 402 pixels. In
    // less space the columns keep their width and scroll.
    view->setMaximumWidth(columns * kCellWidth + 2);
    return view;
}

QWidget* FinishingInteriorNew::titleCardHead(const QString& consumed, const QString& estimated, const QString& title) {
    auto* head = new QWidget;
    ruleCell(head, QStringLiteral("interiorHead"), "#eeeeee");
    auto* column = new QVBoxLayout(head);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(0);
    auto* name = new AppText(title, 15, Qt::black, Qt::AlignCenter, QFont::Medium);
    name->setObjectName(QStringLiteral("headTitle"));
    name->setSingleLine(true);
    column->addWidget(name, 1);
    auto* figures = new QHBoxLayout;
    figures->setSpacing(2);
    auto* text = new AppText(u'(' + consumed + QStringLiteral(" / ") + estimated + u')', 15, Qt::black, Qt::AlignCenter,
                             QFont::Medium);
    text->setObjectName(QStringLiteral("headFigures"));
    text->setSingleLine(true);
    figures->addWidget(text, 1);
    // The tick is decided from the same two texts that are shown in the brackets.
    if (FinishingRules::headTicked(consumed, estimated)) {
        auto* tick = new QLabel;
        tick->setObjectName(QStringLiteral("headTick"));
        tick->setAccessibleName(QStringLiteral("Fully certified"));
        tick->setPixmap(Glyph::pixmap(Glyph::Kind::CircleTicked, QColor(0x2e, 0x7d, 0x32), 20));
        figures->addWidget(tick);
    }
    column->addLayout(figures);
    return head;
}

// Row and column are positions in m_rows, not in the model, and must lie inside it, as the loop in
// grid() ensures.
QWidget* FinishingInteriorNew::finishingCard(int row, int column) {
    const BodyPart& cell = m_rows.at(row).at(column);
    const QString estimated = FinishingRules::cellEstimate(cell.finishing_qty);
    const QString consumed = FinishingRules::cellConsumed(cell.consume_qty);
    const QString floor = floorOf(unitOf(m_rows.at(row)), m_title);
    const QString material = nameOf(m_headers, column);
    auto* card = new TapCard;
    card->setAccessibleName(
        TextFilter::shown(QStringLiteral("Certify ") + material + QStringLiteral(", ") + floor, false));
    card->setRadius(0);
    ruleCell(card, QStringLiteral("interiorCell"), "white");
    auto* lines = new QVBoxLayout(card);
    lines->setContentsMargins(2, 4, 2, 4);
    lines->setSpacing(3);
    auto* figure = new AppText(FinishingRules::cellFigure(consumed, estimated), 15, Qt::black, Qt::AlignCenter);
    figure->setObjectName(QStringLiteral("cellFigure"));
    figure->setSingleLine(true);
    lines->addWidget(figure);
    lines->addWidget(
        FinishingLook::statusBar(
            FinishingRules::status(FinishingRules::quantity(consumed), FinishingRules::quantity(estimated)), 50, 12),
        0, Qt::AlignHCenter);
    auto* certify = new AppText(QStringLiteral("Certify"), 13, kIndigo, Qt::AlignCenter, QFont::Normal, true);
    lines->addWidget(certify);
    CertifyArgs args;
    args.finishingType = QStringLiteral("2");
    args.finishingId = cell.id.value_or(QString());
    args.floorId = cell.floor_id.value_or(QString());
    args.floorName = floor;
    // Taken from the part's own quantities and not from the texts prepared for the cell, so what
    // cellEstimate and cellConsumed do for display does not reach the callback.
    args.totalQuantity = FinishingRules::quantity(cell.finishing_qty);
    args.certifiedQuantity = FinishingRules::quantity(cell.consume_qty);
    args.materialName = material;
    // The lambda copies args, so every field has to be set before this point.
    connect(card, &TapCard::tapped, this, [this, args] {
        if (m_onCertify)
            m_onCertify(args);
    });
    return card;
}
