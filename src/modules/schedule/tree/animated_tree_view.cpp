/*
 * Draws the tree model's rows as an indented column of names, connecting lines and marks, and
 * turns taps, keys and accessibility presses into rowTapped. It expands nothing itself: tapRow
 * starts the sign's swap and emits, and the rows change when the model says so. visualRect places
 * a row from the model's geometry and the scroll values, and folderRect, circleRect and labelRect
 * build on it. One menu button moves between rows and is tied to a node, since row numbers shift.
 * Widths and line pictures are cached, so a change of rows, font or size has to clear what it
 * outdates.
 */
#include "modules/schedule/tree/animated_tree_view.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/timing.h"
#include "modules/schedule/timeline/timeline_rules.h"
#include "modules/schedule/tree/node.h"
#include "ui/look/text_filter.h"
#include "ui/widgets/icon_button.h"

namespace {
constexpr int kSwapMs = 200;
constexpr int kMark = 24; // the leading circle
const QColor kSelected(0xF0, 0xF0, 0xF0);

// The item's colour as the rows show it: its code at 80 %.
QColor rowColor(const PmsStructure& item) {
    QColor c = TimelineRules::codeColor(item.pms_color_code);
    c.setAlphaF(0.8f);
    return c;
}

// A leading circle (24 across) filled with the item's colour; a parent's holds its minus or plus.
void drawMark(QPainter& p, const QPointF& centre, const QColor& fill, std::optional<bool> open) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    const QRectF circle(-kMark / 2.0, -kMark / 2.0, kMark, kMark);
    p.setPen(QPen(QColor(0, 0, 0, open ? 138 : 115), 1)); // black at 54 % round a sign, else at 45 %
    p.setBrush(fill);
    p.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
    if (open) {
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(-5, 0), QPointF(5, 0));
        // A closed parent gets the upright stroke too, which makes the minus a plus.
        if (!*open)
            p.drawLine(QPointF(0, -5), QPointF(0, 5));
    }
    p.restore();
}
} // namespace

AnimatedTreeView::AnimatedTreeView(QWidget* parent)
    : QAbstractItemView(parent) {
    // Before the name is set: setting it asks for the view's description, which then stays.
    installScheduleAccessibility();
    setObjectName(QStringLiteral("scheduleTree"));
    setAccessibleName(tr("Schedule items"));
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setSingleStep(kIndent);
    // What counts as selected is the model's selectedItem; the view's own current index only marks
    // where the keyboard stands.
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    verticalScrollBar()->setSingleStep(AnimatedTreeModel::kRowHeight / 2);
    viewport()->setMouseTracking(true);
    // One button serves the rows: placeMenu moves it, and as a child of the viewport it takes
    // viewport coordinates.
    m_menu = new IconButton(QIcon(), 20, QString(), viewport());
    m_menu->setObjectName(QStringLiteral("rowMenu"));
    m_menu->setFixedSize(kButtonSize, kButtonSize);
    m_menu->hide();
    connect(m_menu, &QToolButton::clicked, this, &AnimatedTreeView::openMenu);
}

void AnimatedTreeView::setMenuIcon(const QIcon& icon) {
    m_menu->setIcon(icon);
}

// Looked up from the node each time, since rows may have come or gone since the button was placed;
// -1 while it is hidden.
int AnimatedTreeView::menuRow() const {
    return m_model && m_menuNode && m_menu->isVisible() ? m_model->rowOf(m_menuNode) : -1;
}

void AnimatedTreeView::placeMenu(const Node* node) {
    const int row = m_model && node ? m_model->rowOf(node) : -1;
    // A null node, a node no longer listed and one inside a slide end here alike: the button is
    // hidden and tied to nothing.
    if (row < 0 || m_model->isSliding(row)) {
        m_menuNode = nullptr;
        m_menu->hide();
        return;
    }
    m_menuNode = node;
    const QRect r = visualRect(m_model->index(row));
    // It keeps to the column's edge, also while long names are scrolled sideways.
    const int x = isRightToLeft() ? 8 : viewport()->width() - kButtonSize - 8;
    m_menu->move(x, r.top() + (r.height() - kButtonSize) / 2);
    const TreeEntry* e = m_model->entry(row);
    const QString name = e->node->data ? e->node->data->pms_category_name.value_or(QString()) : QString();
    m_menu->setAccessibleName(TextFilter::shown(name, false) + tr(" menu"));
    m_menu->setToolTip(m_menu->accessibleName());
    m_menu->show();
}

void AnimatedTreeView::openMenu() {
    const int row = menuRow();
    if (row < 0)
        return;
    emit menuRequested(m_model->entry(row), m_menu->mapToGlobal(QPoint(0, m_menu->height())));
}

void AnimatedTreeView::mouseMoveEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    placeMenu(at.isValid() ? m_model->entry(at.row())->node : nullptr);
    event->accept();
}

bool AnimatedTreeView::viewportEvent(QEvent* event) {
    // The pointer gone, the button goes back to the current row while the keyboard works here.
    if (event->type() == QEvent::Leave && !m_menu->underMouse() && !m_menu->hasFocus())
        placeMenu(window()->focusWidget() == this && currentIndex().isValid()
                      ? m_model->entry(currentIndex().row())->node
                      : nullptr);
    return QAbstractItemView::viewportEvent(event);
}

void AnimatedTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    // The window's focus, also while another window (a menu just closed) is the active one.
    if (window()->focusWidget() == this && current.isValid())
        placeMenu(m_model->entry(current.row())->node);
    announceCurrent();
}

void AnimatedTreeView::focusInEvent(QFocusEvent* event) {
    QAbstractItemView::focusInEvent(event);
    if (currentIndex().isValid() && m_model)
        placeMenu(m_model->entry(currentIndex().row())->node);
    announceCurrent();
}

void AnimatedTreeView::announceCurrent() {
    // A screen reader follows the focus to the current row's own object, which says its name.
    if (window()->focusWidget() != this || !m_model || !currentIndex().isValid())
        return;
    const TreeEntry* e = m_model->entry(currentIndex().row());
    auto* tree = dynamic_cast<ScheduleRowsAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (QAccessibleInterface* row = e && tree ? tree->rowPart(e->node) : nullptr) {
        QAccessibleEvent focus(row, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void AnimatedTreeView::focusOutEvent(QFocusEvent* event) {
    QAbstractItemView::focusOutEvent(event);
    // Tab onwards lands on the button: it stays where it is.
    if (!m_menu->hasFocus() && !viewport()->underMouse())
        placeMenu(nullptr);
}

ScheduleRowsAccessible::Describe AnimatedTreeView::describeRows() {
    using Part = ScheduleRowsAccessible::Part;
    ScheduleRowsAccessible::Describe d;
    d.model = [this]() -> const AnimatedTreeModel* { return m_model; };
    // Only a parent offers the folder part, as only there folderRect is not empty.
    d.parts = [this](int row) {
        const TreeEntry* e = m_model ? m_model->entry(row) : nullptr;
        return e && e->hasChildren ? QList<Part>{Part::Row, Part::Folder} : QList<Part>{Part::Row};
    };
    d.name = [this](int row, Part part) -> QString {
        const TreeEntry* e = m_model->entry(row);
        const QString name = e->node->data ? e->node->data->pms_category_name.value_or(QString()) : QString();
        // The name tells what a press will do, so an open row says Close.
        if (part == Part::Folder)
            return (e->isExpanded ? tr("Close ") : tr("Open ")) + name;
        return name;
    };
    d.rect = [this](int row, Part part) {
        if (part == Part::Folder)
            return folderRect(row).intersected(viewport()->rect());
        return visualRect(m_model->index(row)).intersected(viewport()->rect());
    };
    // Both parts act as a tap on the row, with tapRow's refusal of sliding rows.
    d.press = [this](int row, Part) { tapRow(row); };
    d.state = [this](int row, Part part) {
        QAccessible::State s;
        const TreeEntry* e = m_model->entry(row);
        s.focusable = true;
        if (part == Part::Row && e->hasChildren) {
            s.expandable = true;
            s.expanded = e->isExpanded;
            s.collapsed = !e->isExpanded;
        }
        s.selected = m_model->selectedItem() && e->node->data.get() == m_model->selectedItem();
        // Only the row part can hold the focus; with no current index row() is -1, which matches
        // none.
        s.focused = part == Part::Row && window()->focusWidget() == this && currentIndex().row() == row;
        return s;
    };
    return d;
}

// The overrides here read m_model, not model(), so both are set to the same model, and before its
// signals are connected.
void AnimatedTreeView::setTreeModel(AnimatedTreeModel* model) {
    m_model = model;
    setModel(model);
    // Comes on each tick of a slide, so the button keeps to its node while rows move; placeMenu
    // hides it when that node has left.
    connect(model, &AnimatedTreeModel::geometryChanged, this, [this] {
        updateGeometries();
        viewport()->update();
        if (m_menuNode)
            placeMenu(m_menuNode);
    });
    // The pictures are keyed by the entry's address, so they must not outlive a change of entries.
    // The dirty flag makes updateGeometries measure the rows again, as a removed row may have been
    // the widest.
    auto rowsChanged = [this] {
        m_lines.clear();
        m_widthDirty = true;
        updateGeometries();
    };
    // Rows that come can only widen the rows: only they are measured (a slide's end brings thousands at once).
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        m_lines.clear();
        // With the flag set a full measure is due anyway. Otherwise a widest of 320 stays when the
        // new rows reach 280; last is inclusive, hence last + 1.
        if (!m_widthDirty)
            m_widest = std::max(m_widest, widestRow(first, last + 1));
        updateGeometries();
    });
    connect(model, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this, rowsChanged] {
        rowsChanged();
        if (m_menuNode)
            placeMenu(m_menuNode);
    });
    // A signal without roles means anything may have changed, and its empty list differs from the
    // selection's list, so it lands in rowsChanged.
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this, rowsChanged](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // Anything but a selection brings new entries: their pictures are made anew.
                if (roles != QList<int>{AnimatedTreeModel::SelectedRole})
                    rowsChanged();
                viewport()->update();
            });
    updateGeometries();
}

void AnimatedTreeView::setGuideColor(const std::optional<QColor>& color) {
    m_guide = color;
    viewport()->update();
}

QColor AnimatedTreeView::lineColor() const {
    return m_guide.value_or(QColor::fromRgba(0xFF9E9E9E));
}

int AnimatedTreeView::verticalOffset() const {
    return verticalScrollBar()->value();
}

void AnimatedTreeView::setSharedRowsHeight(std::function<int()> height) {
    m_sharedRowsHeight = std::move(height);
    updateGeometries();
}

int AnimatedTreeView::contentWidth() const {
    // At least the viewport's width, so short rows still fill the column; kMaxWidth caps only what
    // the names ask for.
    return std::max(viewport()->width(), std::min(m_widest, kMaxWidth));
}

int AnimatedTreeView::contentLeft() const {
    const QScrollBar* bar = horizontalScrollBar();
    // Right to left, value 0 has to show the right end, where rows begin: with content of 420 in
    // 300, maximum is 120 and left is -120, which puts the right edge at 300. Left to right, value
    // 0 gives 0.
    return isRightToLeft() ? bar->value() - bar->maximum() : -bar->value();
}

QFont AnimatedTreeView::nameFont() const {
    QFont f = font();
    f.setPixelSize(15);
    return f;
}

int AnimatedTreeView::nameWidth(const QString& name) const {
    // Names are measured for every row whenever rows come or go: Latin-1 letters add up from a table, which
    // leaves out kerning and so never measures a name short. The advances are kept unrounded: rounded one by
    // one, a long name in a narrow font came out shorter than drawn, and was cut.
    const QFontMetricsF fm(nameFont());
    if (!m_advancesKnown) {
        for (int c = 0; c < 256; ++c)
            m_advances[c] = fm.horizontalAdvance(QChar(c));
        m_advancesKnown = true;
    }
    qreal w = 0;
    for (const QChar c : name) {
        // One letter outside the table sends the whole name to the real measure, since widths of
        // other scripts need not add up letter by letter.
        if (c.unicode() >= 256)
            return int(std::ceil(fm.horizontalAdvance(name)));
        w += m_advances[c.unicode()];
    }
    // Rounded up once at the end: three letters of 7.4 make 22.2, so 23.
    return int(std::ceil(w));
}

int AnimatedTreeView::widestRow(int from, int to) const {
    int widest = 0;
    // to is exclusive. The loop stops at kMaxWidth because contentWidth uses no more than that
    // from the names.
    for (int row = from; row < to && widest < kMaxWidth; ++row) {
        const TreeEntry& e = *m_model->entry(row);
        const int name =
            e.node->data && e.node->data->pms_category_name ? nameWidth(*e.node->data->pms_category_name) : 0;
        // labelRect keeps kButtonSize + 12 free at the end, so this leaves the name 4 pixels to
        // spare.
        widest = std::max(widest, leadOf(e) + name + kButtonSize + 16);
    }
    return widest;
}

void AnimatedTreeView::updateGeometries() {
    if (!m_model)
        return;
    if (m_widthDirty) {
        m_widthDirty = false;
        const int widest = widestRow(0, m_model->rowCount());
        if (widest != m_widest) {
            m_widest = widest;
            // Right to left, the lines are placed from the width, so pictures made for the old one
            // no longer fit.
            m_lines.clear();
        }
    }
    QScrollBar* sideways = horizontalScrollBar();
    sideways->setPageStep(viewport()->width());
    sideways->setRange(0, contentWidth() - viewport()->width());
    const int total = int(std::ceil(m_model->totalHeight()));
    // When given the same function, this view and the timeline come to the same vertical range, as
    // both work it out alike.
    const int rowsHeight = m_sharedRowsHeight ? m_sharedRowsHeight() : rowsAreaHeight();
    verticalScrollBar()->setPageStep(rowsHeight);
    verticalScrollBar()->setRange(0, std::max(0, total - rowsHeight));
}

void AnimatedTreeView::resizeEvent(QResizeEvent* event) {
    QAbstractItemView::resizeEvent(event);
    m_lines.clear();
    updateGeometries();
    if (event->size().height() != event->oldSize().height())
        emit rowsAreaChanged();
}

void AnimatedTreeView::changeEvent(QEvent* event) {
    QAbstractItemView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_advancesKnown = false;
        m_widthDirty = true;
        updateGeometries();
    }
}

void AnimatedTreeView::scrollContentsBy(int, int) {
    viewport()->update();
    if (m_menuNode)
        placeMenu(m_menuNode);
}

QRect AnimatedTreeView::visualRect(const QModelIndex& index) const {
    if (!m_model || !index.isValid() || index.row() >= m_model->rowCount())
        return {};
    const AnimatedTreeModel::Geometry& g = m_model->geometry().at(index.row());
    // The row's full place, even where a slide clips it; code that needs the shown part uses
    // clipTop and clipBottom.
    return QRect(contentLeft(), int(std::floor(g.top)) - verticalOffset(), contentWidth(), int(g.height));
}

void AnimatedTreeView::scrollTo(const QModelIndex& index, ScrollHint) {
    const QRect r = visualRect(index);
    if (r.isEmpty())
        return;
    // Moves by the least that brings the row into sight. A row at 380, 50 high, in a viewport of
    // 400 has its bottom at 429, so the value grows by 30 and the row ends on the edge.
    if (r.top() < 0)
        verticalScrollBar()->setValue(verticalOffset() + r.top());
    else if (r.bottom() > viewport()->height())
        verticalScrollBar()->setValue(verticalOffset() + r.bottom() - viewport()->height() + 1);
}

QModelIndex AnimatedTreeView::indexAt(const QPoint& point) const {
    if (!m_model)
        return {};
    // The point's x plays no part: a row is hit over its whole width, indent included.
    const double y = point.y() + verticalOffset();
    const int row = m_model->rowAt(y);
    if (row >= m_model->rowCount() || m_model->geometry().at(row).clipTop > y)
        return {};
    return m_model->index(row);
}

void AnimatedTreeView::paintMark(QPainter& p, const QPointF& centre, const QColor& fill, double scale,
                                 std::optional<bool> open) {
    if (scale <= 0)
        return;
    // Drawn once per colour, kind and pixel ratio; a row only copies it (antialiased strokes cost a frame).
    const qreal ratio = viewport()->devicePixelRatioF();
    const int kind = open ? (*open ? 1 : 2) : 0;
    // The pixel ratio is in the key, so moving to a screen with another ratio makes new pictures
    // rather than stretching old ones.
    const QString key = QString::number(fill.rgba(), 16) + u':' + QString::number(kind) + u':' + QString::number(ratio);
    auto it = m_marks.find(key);
    if (it == m_marks.end()) {
        // One spare pixel on each side for the soft edge. At a ratio of 2 the picture is 52 by 52
        // device pixels but still counts as 26 across.
        const int side = kMark + 2;
        QPixmap pm(QSize(side, side) * ratio);
        pm.setDevicePixelRatio(ratio);
        pm.fill(Qt::transparent);
        QPainter mp(&pm);
        drawMark(mp, QPointF(side / 2.0, side / 2.0), fill, open);
        mp.end();
        it = m_marks.insert(key, pm);
    }
    const double side = (kMark + 2) * scale;
    p.save();
    if (scale < 1)
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), *it, QRectF(it->rect()));
    p.restore();
}

QRect AnimatedTreeView::folderRect(int row) const {
    const TreeEntry* e = m_model ? m_model->entry(row) : nullptr;
    if (!e || !e->hasChildren)
        return {};
    const QRect r = visualRect(m_model->index(row));
    const int indent = e->level * kIndent;
    // QRect's right() is one less than left plus width, hence the + 1. A row 300 wide starting at
    // 0 puts the button of level 0 at 300 - kButtonSize.
    const int x = isRightToLeft() ? r.right() + 1 - indent - kButtonSize : r.left() + indent;
    return QRect(x, r.top() + (r.height() - kButtonSize) / 2, kButtonSize, kButtonSize);
}

QRect AnimatedTreeView::circleRect(int row) const {
    const TreeEntry* e = m_model ? m_model->entry(row) : nullptr;
    // Only a childless item whose parent id is "0" has a circle; leadOf makes room by the same
    // test.
    if (!e || e->hasChildren || !e->node->data || e->node->data->parent_id_fk != QLatin1String("0"))
        return {};
    const QRect r = visualRect(m_model->index(row));
    const int indent = e->level * kIndent + 8;
    const int x = isRightToLeft() ? r.right() + 1 - indent - kMark : r.left() + indent;
    return QRect(x, r.top() + (r.height() - kMark) / 2, kMark, kMark);
}

QRect AnimatedTreeView::labelRect(int row) const {
    const TreeEntry* e = m_model ? m_model->entry(row) : nullptr;
    if (!e)
        return {};
    const QRect r = visualRect(m_model->index(row));
    const int lead = leadOf(*e);
    const int end = kButtonSize + 12; // the menu button's place
    // Right to left the menu button sits on the left, so the two margins change sides.
    return isRightToLeft() ? r.adjusted(end, 0, -lead, 0) : r.adjusted(lead, 0, -end, 0);
}

// The width before the name. At level 0 a leaf under parent "0" gives 8 + 24 = 32, and 42 when it
// has no details. folderRect and circleRect place their marks inside this width, so a change here
// has to be made there too.
int AnimatedTreeView::leadOf(const TreeEntry& e) const {
    int lead = e.level * kIndent;
    if (e.hasChildren)
        lead += kButtonSize;
    else if (e.node->data && e.node->data->parent_id_fk == QLatin1String("0"))
        lead += 8 + kMark; // a top-level leaf's circle
    if (e.node->data && e.node->data->details.isEmpty())
        lead += 10;
    return lead;
}

QModelIndex AnimatedTreeView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    if (!m_model || m_model->rowCount() == 0)
        return {};
    // Without a current row the walk starts at -1: Down reaches row 0, and Up reaches -2, which
    // the clamp turns into 0 too.
    int row = currentIndex().isValid() ? currentIndex().row() : -1;
    const int step = action == MoveUp || action == MovePrevious ? -1 : 1;
    // Rows of a sliding subtree take no input.
    do
        row += step;
    while (row >= 0 && row < m_model->rowCount() && m_model->isSliding(row));
    if (action == MoveHome)
        row = 0;
    else if (action == MoveEnd)
        row = m_model->rowCount() - 1;
    return m_model->index(std::clamp(row, 0, m_model->rowCount() - 1));
}

void AnimatedTreeView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: {
        const QModelIndex next = moveCursor(event->key() == Qt::Key_Up     ? MoveUp
                                            : event->key() == Qt::Key_Down ? MoveDown
                                            : event->key() == Qt::Key_Home ? MoveHome
                                                                           : MoveEnd,
                                            event->modifiers());
        if (next.isValid()) {
            setCurrentIndex(next);
            scrollTo(next);
            viewport()->update();
        }
        event->accept();
        return;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The comparison mirrors the keys: Right opens in a left to right layout and closes in a
        // right to left one, and Left does the reverse.
        if (currentIndex().isValid())
            stepAcross(currentIndex().row(), (event->key() == Qt::Key_Right) != isRightToLeft());
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (currentIndex().isValid())
            tapRow(currentIndex().row());
        event->accept();
        return;
    case Qt::Key_Menu:
        if (currentIndex().isValid()) {
            // The pointer may have left the button on another row, and openMenu takes the row from
            // the button, so it is first brought to the current one.
            placeMenu(m_model->entry(currentIndex().row())->node);
            openMenu();
        }
        event->accept();
        return;
    default:
        QAbstractItemView::keyPressEvent(event);
    }
}

void AnimatedTreeView::moveCurrentTo(int row) {
    const QModelIndex next = m_model->index(row);
    // Runs currentChanged, which, with the focus here, moves the menu button and tells the screen
    // reader.
    setCurrentIndex(next);
    scrollTo(next);
    viewport()->update();
}

void AnimatedTreeView::stepAcross(int row, bool opening) {
    const TreeEntry* e = m_model ? m_model->entry(row) : nullptr;
    if (!e || m_model->isSliding(row))
        return;
    // Opening and closing go the way of a tap, which the page turns into the whole change of the schedule.
    if (e->hasChildren && e->isExpanded != opening) {
        tapRow(row);
        return;
    }
    if (opening) {
        // Already open, so the step goes to the first child, which is the next row, unless it is
        // still sliding.
        if (e->hasChildren && row + 1 < m_model->rowCount() && !m_model->isSliding(row + 1))
            moveCurrentTo(row + 1);
    } else if (e->parent) {
        if (const int up = m_model->rowOf(e->parent->node); up >= 0)
            moveCurrentTo(up);
    }
}

void AnimatedTreeView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    // A sliding row takes no press; -1 cannot equal a valid row on release.
    m_pressedRow = at.isValid() && !m_model->isSliding(at.row()) ? at.row() : -1;
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void AnimatedTreeView::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    // Read and cleared in one go, whatever the button or place, so a press counts for one release
    // at most.
    const int pressed = std::exchange(m_pressedRow, -1);
    if (event->button() == Qt::LeftButton && at.isValid() && at.row() == pressed) {
        setCurrentIndex(at);
        tapRow(at.row());
    }
    event->accept();
}

void AnimatedTreeView::tapRow(int row) {
    const TreeEntry* e = m_model ? m_model->entry(row) : nullptr;
    if (!e || m_model->isSliding(row))
        return;
    // The swap starts before the signal, since a slot may rebuild the rows and with them the entry
    // e points to.
    if (e->hasChildren)
        startSwap(e->node);
    emit rowTapped(e);
}

void AnimatedTreeView::startSwap(const Node* node) {
    // One animation per node: a second tap during the swap starts it again from 0 instead of
    // adding another.
    QVariantAnimation*& a = m_swaps[node];
    if (!a) {
        a = new QVariantAnimation(this);
        a->setDuration(Timing::scaled(kSwapMs));
        a->setStartValue(0.0);
        a->setEndValue(1.0);
        connect(a, &QVariantAnimation::valueChanged, viewport(), qOverload<>(&QWidget::update));
        connect(a, &QAbstractAnimation::finished, this, [this, node] {
            // Once out of the hash, swapProgress gives 1.0, the new sign at full size. deleteLater
            // because this runs inside the animation's own signal.
            if (QVariantAnimation* done = m_swaps.take(node))
                done->deleteLater();
            viewport()->update();
        });
    }
    a->stop();
    a->start();
}

double AnimatedTreeView::swapProgress(const Node* node) const {
    const QVariantAnimation* a = m_swaps.value(node, nullptr);
    return a ? a->currentValue().toDouble() : 1.0;
}

void AnimatedTreeView::paintConnectingLines(QPainter& p, const TreeEntry& entry, int width, int height, bool rtl,
                                            const QColor& color) {
    if (entry.level < 1)
        return;
    // Mirrors x for right to left: in a width of 300, 30 becomes 270.
    auto xOf = [&](double x) { return rtl ? width - x : x; };
    const double h = height;
    QPainterPath path;
    // Walks from the entry up its parents. Each level with a further sibling gets a full-height
    // line in the middle of its indent column, so the lines join those of the rows above and
    // below.
    for (const TreeEntry* e = &entry; e && e->level >= 1; e = e->parent.get())
        if (e->hasNextSibling) {
            const double x = xOf(e->level * kIndent - kIndent / 2.0);
            path.moveTo(x, h);
            path.lineTo(x, 0);
        }
    const double start = xOf(entry.level * kIndent - kIndent / 2.0);
    const double end = xOf(entry.level * kIndent);
    path.moveTo(start, 0);
    // With a sibling below, the upright is already drawn by the loop, so only the stub towards the
    // row's content is added; the last child gets just the upper half, which makes its corner.
    if (entry.hasNextSibling)
        path.moveTo(start, h / 2);
    else
        path.lineTo(start, h / 2);
    path.lineTo(end, h / 2);
    QPen pen(color, 2);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.strokePath(path, pen);
}

const QPicture& AnimatedTreeView::linesPicture(const TreeEntry& entry, int width, int height) {
    const bool rtl = isRightToLeft();
    // Width and height are not part of the key: whatever changes the width has to clear m_lines,
    // as resizeEvent and updateGeometries do.
    if (rtl != m_linesRtl || lineColor() != m_linesColor) {
        m_lines.clear();
        m_linesRtl = rtl;
        m_linesColor = lineColor();
    }
    auto it = m_lines.find(&entry);
    if (it == m_lines.end()) {
        Lines lines;
        // The row's entry lives in the model while the row is listed; the parent chain keeps it alive too.
        QPainter p(&lines.picture);
        paintConnectingLines(p, entry, width, height, rtl, m_linesColor);
        p.end();
        it = m_lines.insert(&entry, std::move(lines));
    }
    // The reference holds until m_lines changes next, so it is to be used at once.
    return it->picture;
}

void AnimatedTreeView::paintEvent(QPaintEvent*) {
    if (!m_model)
        return;
    QPainter p(viewport());
    const QList<AnimatedTreeModel::Geometry>& geometry = m_model->geometry();
    const double top = verticalOffset();
    const double bottom = top + viewport()->height();
    const int width = contentWidth();
    const int left = contentLeft();
    const bool rtl = isRightToLeft();
    p.setFont(nameFont());
    for (int row = m_model->rowAt(top); row < geometry.size() && geometry[row].clipTop < bottom; ++row) {
        const AnimatedTreeModel::Geometry& g = geometry[row];
        if (g.clipBottom <= g.clipTop)
            continue;
        const TreeEntry& e = *m_model->entry(row);
        p.save();
        // Clipped to the shown part, so sliding rows do not paint over their neighbours.
        p.setClipRect(QRectF(0, g.clipTop - top, viewport()->width(), g.clipBottom - g.clipTop));
        const QRectF r(left, g.top - top, width, g.height);
        if (m_model->selectedItem() && e.node->data.get() == m_model->selectedItem())
            p.fillRect(r, kSelected);
        if (e.level > 0) {
            p.save();
            // The pictures are recorded from 0, 0, so the painter moves to the row; the same
            // picture serves at any scroll position.
            p.translate(left, r.top());
            p.drawPicture(0, 0, linesPicture(e, width, int(g.height)));
            p.restore();
        }
        p.setPen(Qt::black);
        const QRect text = labelRect(row);
        const QString name = e.node->data ? e.node->data->pms_category_name.value_or(QString()) : QString();
        p.drawText(text, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                   p.fontMetrics().elidedText(name, Qt::ElideRight, text.width()));
        const QColor fill = e.node->data ? rowColor(*e.node->data) : QColor(0x9E, 0x9E, 0x9E, 204);
        if (e.hasChildren) {
            // The sign swaps by scale: the old one shrinks away while the new one grows in.
            const QPointF centre = QRectF(folderRect(row)).center();
            const double t = swapProgress(e.node);
            // At t 0.25 the new sign's picture is 6.5 across and the old one's 19.5; at 1 the old
            // one has scale 0 and paintMark returns at once.
            paintMark(p, centre, fill, t, e.isExpanded);
            paintMark(p, centre, fill, 1 - t, !e.isExpanded);
        } else if (const QRect circle = circleRect(row); !circle.isEmpty()) {
            paintMark(p, QRectF(circle).center(), fill, 1, std::nullopt);
        }
        if (hasFocus() && currentIndex().row() == row) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(r.adjusted(1, 1, -2, -2));
        }
        p.restore();
    }
}
