/*
 * Gives assistive tools a way from an item view to the widgets in its cells. exposeCellWidgets()
 * marks a view with a property and installs one factory for the whole application; the factory
 * answers for a marked view with a plain widget object and for its viewport with a list of parts.
 * The parts are callbacks that take a flat position, turn it into a heading or a cell through
 * placesOf(), and ask the live view for the name, rectangle, state or widget.
 */
#include "ui/widgets/cell_widgets_accessible.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>

#include "ui/widgets/accessible_parts.h"

namespace {

const char kExposesCellWidgets[] = "exposesCellWidgets";

// A place of the view in reading order: a column's heading (row -1) or a cell.
struct ViewPlace {
    int row;
    int column;
};

QHeaderView* shownColumnHeader(const QAbstractItemView* view) {
    auto* table = qobject_cast<const QTableView*>(view);
    return table && table->horizontalHeader()->isVisible() ? table->horizontalHeader() : nullptr;
}

// The headings, then each row from left to right; hidden rows and columns are left out.
QList<ViewPlace> placesOf(const QAbstractItemView* view) {
    // With a shown header and two shown columns, positions 0 and 1 are the headings, 2 and 3 are
    // row 0, and 4 starts row 1.
    QList<ViewPlace> out;
    const QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model)
        return out;
    auto* table = qobject_cast<const QTableView*>(view);
    const int columns = model->columnCount(view->rootIndex());
    const int rows = model->rowCount(view->rootIndex());
    auto shownColumn = [table](int c) { return !table || !table->isColumnHidden(c); };
    if (shownColumnHeader(view))
        for (int c = 0; c < columns; ++c)
            if (shownColumn(c))
                out << ViewPlace{-1, c};
    for (int r = 0; r < rows; ++r)
        if (!table || !table->isRowHidden(r))
            for (int c = 0; c < columns; ++c)
                if (shownColumn(c))
                    out << ViewPlace{r, c};
    return out;
}

// The view holds its viewport, and the viewport holds the headings and cells: a control in a cell is a child of
// the viewport, so the way down from the view and the way up from the control are the same.
QAccessibleInterface* cellWidgetsFactory(const QString&, QObject* object) {
    if (auto* exposed = qobject_cast<QAbstractItemView*>(object);
        exposed && exposed->property(kExposesCellWidgets).toBool())
        return new QAccessibleWidget(exposed,
                                     qobject_cast<QTableView*>(exposed) ? QAccessible::Table : QAccessible::List);
    // The parent's viewport is compared because a view has other child widgets too, such as
    // headers and scroll bars. Those, and the viewports of unmarked views, get nullptr, so Qt goes
    // on to look elsewhere for their accessible object.
    auto* found = object && object->isWidgetType() ? qobject_cast<QAbstractItemView*>(object->parent()) : nullptr;
    if (!found || found->viewport() != object || !found->property(kExposesCellWidgets).toBool())
        return nullptr;
    QPointer<QAbstractItemView> view(found);
    // The list is rebuilt at each call, so positions follow rows added, removed or hidden since;
    // the price is a pass over the model's rows and columns.
    auto place = [view](int i) {
        const QList<ViewPlace> all = placesOf(view);
        return i >= 0 && i < all.size() ? all.at(i) : ViewPlace{-1, -1};
    };
    auto indexAt = [view](const ViewPlace& p) {
        return view && view->model() && p.row >= 0 ? view->model()->index(p.row, p.column, view->rootIndex())
                                                   : QModelIndex();
    };
    AccessibleParts parts;
    parts.count = [view] { return int(placesOf(view).size()); };
    parts.roleOf = [place](int i) { return place(i).row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; };
    parts.name = [view, place, indexAt](int i) {
        const ViewPlace p = place(i);
        if (p.row < 0)
            return view->model()->headerData(p.column, Qt::Horizontal).toString();
        const QModelIndex index = indexAt(p);
        const QString spoken = index.data(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? index.data(Qt::DisplayRole).toString() : spoken;
    };
    parts.rect = [view, place, indexAt](int i) {
        const ViewPlace p = place(i);
        if (p.row >= 0)
            return view->visualRect(indexAt(p));
        QHeaderView* header = shownColumnHeader(view);
        const QRect r(header->sectionViewportPosition(p.column), 0, header->sectionSize(p.column), header->height());
        // The header has a viewport of its own, so the rectangle goes through global coordinates
        // into the view's viewport, where a heading comes out above 0.
        return QRect(view->viewport()->mapFromGlobal(header->viewport()->mapToGlobal(r.topLeft())), r.size());
    };
    parts.state = [view, place, indexAt](int i) {
        QAccessible::State s;
        s.readOnly = true;
        const ViewPlace p = place(i);
        if (p.row >= 0 && !view->viewport()->rect().intersects(view->visualRect(indexAt(p))))
            s.offscreen = true;
        return s;
    };
    // (an open persistent editor is an index widget too)
    parts.widgetAt = [view, place, indexAt](int i) -> QWidget* {
        const ViewPlace p = place(i);
        return p.row >= 0 ? view->indexWidget(indexAt(p)) : nullptr;
    };
    return new AccessibleWithParts(view->viewport(), QAccessible::Table, std::move(parts));
}

} // namespace

void exposeCellWidgets(QAbstractItemView* view) {
    // The static runs the installation once, however many views are exposed; the comma gives it a
    // value, as installFactory() returns none.
    static const bool installed = (QAccessible::installFactory(&cellWidgetsFactory), true);
    Q_UNUSED(installed);
    view->setProperty(kExposesCellWidgets, true);
}
