/*
 * Builds the widgets of a figure table: a caller makes texts and rules, stacks the figures of a
 * cell, spreads the cells over a row and may put that row in a tappable card. The functions keep
 * no state between calls. They create most widgets without a parent, so each belongs to the caller
 * until a layout or parent takes it.
 */
#include "ui/parts/table_look.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTransform>
#include <QVBoxLayout>

#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

namespace TableLook {

AppText* text(const QString& text, int size, const QColor& colour, QFont::Weight weight, Qt::Alignment alignment) {
    auto* t = new AppText(text, size, colour, alignment, weight);
    t->setWordWrap(true);
    return t;
}

// The colour goes through `name()`, which drops alpha, so a translucent colour comes out solid.
QWidget* divider(const QColor& colour) {
    auto* line = new QWidget;
    line->setFixedHeight(1);
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
    return line;
}

QWidget* thinRule(const QColor& colour) {
    QWidget* rule = divider(colour);
    rule->setFixedWidth(60);
    return rule;
}

// The stretch factors add up to 100: in a row 342 wide, margins and gaps take 42 and the cells
// share 300 as 90, 69, 69 and 72, unless a minimum width is in the way.
void columns(QWidget* row, QWidget* name, QWidget* estimate, QWidget* spent, QWidget* rest) {
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->setSpacing(6);
    layout->addWidget(name, 30);
    layout->addWidget(estimate, 23);
    layout->addWidget(spent, 23);
    // The blank widget holds the last share, so rows with and without `rest` line up.
    layout->addWidget(rest ? rest : new QWidget, 24);
}

// Adds nothing between the lines: a thin rule has to be an entry of `lines`. The stretches above
// and below keep the stack in the middle of a taller row.
QWidget* stacked(const QList<QWidget*>& lines) {
    auto* cell = new QWidget;
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addStretch(1);
    // A text takes the cell's width (its own alignment centres it): aligned, it would wrap in its hinted width
    // while its height was measured for the whole cell.
    for (QWidget* w : lines)
        column->addWidget(w, 0, qobject_cast<QLabel*>(w) ? Qt::Alignment() : Qt::AlignHCenter);
    column->addStretch(1);
    return cell;
}

// Positive degrees turn clockwise: 90 points down, 180 left, 270 up.
QIcon arrow(int degrees, const QColor& colour, int size) {
    const QPixmap right = Glyph::pixmap(Glyph::Kind::ChevronRight, colour, size);
    QPixmap turned = right.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
    turned.setDevicePixelRatio(right.devicePixelRatio());
    return QIcon(turned);
}

} // namespace TableLook

TapCard* tapRow(const QString& name, std::function<void()> onTap) {
    auto* card = new TapCard;
    card->setObjectName(QStringLiteral("budgetRow"));
    card->setAccessibleName(TextFilter::named(name, QStringLiteral("Open")));
    card->setRadius(0);
    QObject::connect(card, &TapCard::tapped, card, [onTap = std::move(onTap)] {
        // Calling an empty std::function would throw, so a row without an action ignores the tap.
        if (onTap)
            onTap();
    });
    return card;
}
