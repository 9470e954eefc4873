/*
 * Builds the widgets that give the booking screens a common look: labelled rows and cards, the
 * page column with its bar and heading, the scrolling body, the title row and the bar of figures.
 * Most functions return a new widget without a parent, which the caller must put into a layout to
 * give it an owner. A page is put together by calling pageColumn() first and handing the column it
 * returns to loadedBody(). Nothing is stored between calls, and taps go straight to the functions
 * passed in.
 */
#include "modules/bookings/booking_list_look.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/frame/app_bar.h"
#include "ui/frame/page_scaffold.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/row_controls.h"
#include "ui/widgets/tap_card.h"

using BookingListRules::RowLine;

namespace BookingListLook {

// Lays each line out as a label, a dash, an optional bold part and the value. onDocs is copied
// into each "View Docs" button, so more than one line may have one, and all of them call the same
// function.
QWidget* rowLines(const QList<RowLine>& lines, std::function<void()> onDocs) {
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (const RowLine& line : lines) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* labels = new QVBoxLayout;
        labels->setSpacing(0);
        auto* label = new AppText(line.label, 16);
        label->setObjectName(QStringLiteral("lineLabel"));
        label->setWordWrap(true);
        labels->addWidget(label);
        if (!line.subLabel.isEmpty()) {
            auto* sub = new AppText(line.subLabel, 13, Theme::grey);
            sub->setObjectName(QStringLiteral("lineSubLabel"));
            labels->addWidget(sub);
        }
        auto* labelBox = new QWidget;
        // The fixed width makes the dashes and values of all lines start at the same place. Longer
        // labels wrap inside it.
        labelBox->setFixedWidth(200);
        labelBox->setLayout(labels);
        labels->setContentsMargins(0, 0, 0, 0);
        row->addWidget(labelBox, 0, Qt::AlignTop);
        row->addWidget(new AppText(QStringLiteral("-"), 16, Theme::grey), 0, Qt::AlignTop);
        if (!line.boldValue.isEmpty()) {
            auto* bold = new AppText(line.boldValue, 16, Qt::black, Qt::AlignLeft, QFont::Bold);
            bold->setObjectName(QStringLiteral("lineBold"));
            row->addWidget(bold, 0, Qt::AlignTop);
        }
        // The value is added even when it is empty. Its stretch takes the free width and so keeps
        // the documents button at the right edge.
        auto* value = new AppText(line.value, 16, line.red ? red : QColor(Qt::black));
        value->setObjectName(QStringLiteral("lineValue"));
        value->setWordWrap(true);
        row->addWidget(value, 1, Qt::AlignTop);
        if (line.docs)
            row->addWidget(
                RecordParts::rowButton(QStringLiteral("View Docs"), QStringLiteral("viewDocsButton"), onDocs), 0,
                Qt::AlignRight | Qt::AlignVCenter);
        column->addLayout(row);
    }
    return block;
}

TapCard* bookingCard(const QList<RowLine>& lines, const QString& name, std::function<void()> onTap,
                     std::function<void()> onDocs, int indent) {
    auto* card = new TapCard;
    card->setObjectName(QStringLiteral("bookingRow"));
    card->setAccessibleName(TextFilter::named(name, QStringLiteral("Booking")));
    card->setRadius(0);
    auto* column = new QVBoxLayout(card);
    // There is no bottom margin: the 12 below the lines is added as spacing, so that the black
    // line ends the card and neighbouring cards are parted by that line alone.
    column->setContentsMargins(indent, 12, 16, 0);
    column->setSpacing(0);
    column->addWidget(rowLines(lines, std::move(onDocs)));
    column->addSpacing(12);
    column->addWidget(blackLine());
    // A card without a tap handler is disabled, and Qt disables the widgets inside it as well.
    if (onTap)
        QObject::connect(card, &TapCard::tapped, card, std::move(onTap));
    else
        card->setEnabled(false);
    // Comes last, when rowLines() has already put its buttons into the card and the card has its
    // accessible name.
    nameControlsAfterRow(card, card->accessibleName());
    return card;
}

QVBoxLayout* pageColumn(QWidget* page, const QString& title, const QString& heading) {
    // The page paints its Window colour only with auto-fill on, so the flag and the white palette
    // belong together.
    page->setAutoFillBackground(true);
    QPalette white = page->palette();
    white.setColor(QPalette::Window, Qt::white);
    page->setPalette(white);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AppBar(title));
    if (!heading.isEmpty()) {
        // The qualified name is needed because the parameter heading hides the function of that
        // name. An empty heading leaves out both the band and the line below it.
        column->addWidget(BookingListLook::heading(heading));
        column->addWidget(blackLine());
    }
    return column;
}

// The content goes into a scroll area and that into the stack, each owned by the next. The stack
// is returned, and not the scroll area, because the caller switches between its states. The
// stretch gives it all the height left under the bar and heading.
StateStack* loadedBody(QVBoxLayout* column, QWidget* content) {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* stack = new StateStack;
    stack->setContent(scroll);
    column->addWidget(stack, 1);
    return stack;
}

QPointer<LoadingDialog> openLoading(QWidget* page) {
    const QPointer<LoadingDialog> dialog = CustomLoading::open(page);
    // Closes the dialog if the page is destroyed first, so that it can't stay open without its
    // page. With the dialog as context, the connection ends by itself when the dialog goes first.
    // A null dialog is returned as it is, so callers must test it.
    if (dialog)
        QObject::connect(page, &QObject::destroyed, dialog, [dialog] { CustomLoading::close(dialog); });
    return dialog;
}

QWidget* titleRow(const QString& objectName, const QString& name, int iconSize, const QString& title,
                  std::function<void()> onIcon) {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 8, 16, 8);
    auto* icon = new IconButton(
        QIcon(Pictures::asset(QStringLiteral(":/images/projectmanagement/filter-sort-icon.png"), {iconSize, iconSize})),
        iconSize, name);
    icon->setObjectName(objectName);
    // Unlike the tap handler of bookingCard(), onIcon is connected without a test. It must hold a
    // function, because calling an empty std::function throws.
    QObject::connect(icon, &IconButton::clicked, icon, std::move(onIcon));
    row->addWidget(icon);
    auto* text = new AppText(title, 17, Qt::black, Qt::AlignCenter, QFont::Bold);
    text->setObjectName(QStringLiteral("listTitle"));
    row->addWidget(text, 1);
    // The title stays in the middle of the row.
    row->addSpacing(icon->sizeHint().width());
    return header;
}

AppText* heading(const QString& text) {
    auto* band = new AppText(text, 15, Qt::black, Qt::AlignCenter, QFont::Medium);
    band->setObjectName(QStringLiteral("headingBand"));
    // A minimum and not a fixed height, so the band can still grow with its text.
    band->setMinimumHeight(40);
    return band;
}

// Only the thickness is fixed, and the layout stretches the line in the other direction. The
// colour comes from the style sheet, which figuresBar() replaces to draw the line in its own ink.
QWidget* blackLine(bool vertical) {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::NoFrame);
    line->setStyleSheet(QStringLiteral("background: black; border: none;"));
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    return line;
}

QWidget* figuresBar(const QList<Figure>& figures, const QColor& background, const QColor& ink) {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("figuresBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // The selector needs the object name set above and keeps the background on the bar itself,
    // away from the labels and cards inside it.
    bar->setStyleSheet(QStringLiteral("#figuresBar { background: %1; }").arg(background.name()));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (qsizetype i = 0; i < figures.size(); ++i) {
        const Figure& figure = figures.at(i);
        // A line goes before each cell but the first, so four figures get three lines and the
        // outer edges stay free.
        if (i > 0) {
            QWidget* line = blackLine(true);
            line->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(ink.name()));
            row->addWidget(line);
        }
        QWidget* cell = nullptr;
        // A figure with a tap handler becomes a card that is announced by its label and value
        // together. The others are plain widgets and take no taps.
        if (figure.onTap) {
            auto* card = new TapCard;
            card->setAccessibleName(TextFilter::shown(figure.label + u' ' + figure.value, false));
            QObject::connect(card, &TapCard::tapped, card, figure.onTap);
            cell = card;
        } else {
            cell = new QWidget;
        }
        cell->setObjectName(figure.objectName);
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(8, 8, 8, 8);
        column->setSpacing(2);
        auto* label = new AppText(figure.label, 15, ink, Qt::AlignCenter, QFont::Medium);
        label->setObjectName(QStringLiteral("figureLabel"));
        label->setWordWrap(true);
        column->addWidget(label);
        // Black, as the value's colour, means "not chosen" and is replaced by the bar's ink, so
        // that figures stay readable on a dark background. Any other colour, such as the red of an
        // overdue amount, is kept.
        auto* value = new AppText(figure.value, 15, figure.valueColour == Qt::black ? ink : figure.valueColour,
                                  Qt::AlignCenter, QFont::Medium);
        value->setObjectName(QStringLiteral("figureValue"));
        value->setWordWrap(true);
        column->addWidget(value);
        // The extra line is red whatever the ink, and a figure without one gets no empty label.
        if (!figure.extra.isEmpty()) {
            auto* extra = new AppText(figure.extra, 15, red, Qt::AlignCenter, QFont::Medium);
            extra->setObjectName(QStringLiteral("figureExtra"));
            column->addWidget(extra);
        }
        // The equal stretch shares the free width evenly among the cells, while the separating
        // lines stay one pixel wide.
        row->addWidget(cell, 1);
    }
    return bar;
}

} // namespace BookingListLook
