/*
 * Paints small status signs and builds the buttons, lines, rows and cards that carry them. The
 * builders return new widgets, most without a parent, and the layout a caller puts them in gives
 * them an owner. For a hub list, hubCard hands out an empty column, addCardHeading and
 * addIssueLine fill such a column, and hubItem stacks a card, its expanded part and a divider.
 * Marks, arrows and dividers let the mouse through, so a tap on them reaches the row or card
 * below.
 */
#include "ui/parts/status_marks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

namespace StatusMarks {

StatusMark::StatusMark(Kind kind, int size, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind) {
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The kind is already stored; this call is for the accessible name that goes with it.
    setKind(kind);
}

// Keeps the picture and the accessible name in step, as the name is the only way a screen reader
// learns the state. The switch has no default, so a compiler can warn when a new kind lacks a
// name.
void StatusMark::setKind(Kind kind) {
    m_kind = kind;
    update();
    switch (kind) {
    case Kind::Done:
        setAccessibleName(QStringLiteral("Done"));
        break;
    case Kind::Open:
        setAccessibleName(QStringLiteral("Open"));
        break;
    case Kind::Verified:
        setAccessibleName(QStringLiteral("Verified"));
        break;
    case Kind::Warning:
        setAccessibleName(QStringLiteral("Issue reported"));
        break;
    }
}

// Draws in proportion to the width, which is also the height because the constructor fixes a
// square. Warning and Open return early; Done and Verified share the disc and tick and differ only
// in the fill.
void StatusMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = width();
    // One pixel is left free on each side so that the smoothed edge of the disc is not cut off.
    const QRectF box(1, 1, s - 2, s - 2);
    if (m_kind == Kind::Warning) {
        p.drawPixmap(rect(), Glyph::pixmap(Glyph::Kind::Warning, red, width()));
        return;
    }
    if (m_kind == Kind::Open) {
        // The ring is a twelfth of the size but at least 1.5: at 24 it is 2 wide, and at 12 it
        // stays 1.5 instead of 1.
        p.setPen(QPen(grey, std::max(1.5, s / 12)));
        // A pen draws half its width outside the line, hence the further inset. At 24 the circle
        // runs from 2 to 22, and its ring of 2 reaches from 1 to 23.
        p.drawEllipse(box.adjusted(1, 1, -1, -1));
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(m_kind == Kind::Done ? green : blueAccent);
    p.drawEllipse(box);
    QPainterPath tick;
    // The tick's corners are fractions of the size: at 24 it goes from about (6.7, 12.5) down to
    // (10.6, 16.3) and up to (17.8, 8.6).
    tick.moveTo(s * 0.28, s * 0.52);
    tick.lineTo(s * 0.44, s * 0.68);
    tick.lineTo(s * 0.74, s * 0.36);
    p.setPen(QPen(Qt::white, std::max(1.5, s / 9), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

namespace {
QPushButton* button(const QString& text, std::function<void()> action, const QString& style) {
    auto* b = new QPushButton(literalButtonText(text));
    // Taken from the caller's text and not from the result of literalButtonText, so what is done
    // for display stays out of the spoken name.
    b->setAccessibleName(text.trimmed());
    b->setFont(Theme::font(14));
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::StrongFocus);
    // Enter and Return press a focused button, as Space does.
    b->setAutoDefault(true);
    b->setStyleSheet(style);
    // Calling an empty std::function throws, so a button without an action is left unconnected.
    if (action)
        QObject::connect(b, &QPushButton::clicked, b, [action = std::move(action)] { action(); });
    return b;
}
} // namespace

QPushButton* outlinedButton(const QString& text, std::function<void()> action, const QColor& border,
                            const QColor& textColor) {
    // In the sheet %1 is the text colour and %2 the border, the reverse of the parameters' order.
    QPushButton* b = button(text, std::move(action),
                            QStringLiteral("QPushButton { background: white; color: %1; border: 1px solid %2; "
                                           "border-radius: 4px; padding: 5px 10px; }"
                                           // The ring takes its width from the padding: the label is not cut.
                                           "QPushButton:focus { border: 2px solid black; padding: 4px 9px; }")
                                .arg(Theme::colorName(textColor), Theme::colorName(border)));
    Theme::declareTextColor(b, textColor);
    return b;
}

QPushButton* blackButton(const QString& text, std::function<void()> action) {
    QPushButton* b = button(text, std::move(action),
                            QStringLiteral("QPushButton { background: black; color: white; border: 1px solid black; "
                                           "border-radius: 4px; padding: 5px 12px; }"));
    return b;
}

QWidget* divider(const QColor& color, int thickness) {
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("divider"));
    // Makes a bare QWidget paint the background its style sheet gives it.
    line->setAttribute(Qt::WA_StyledBackground);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setFixedHeight(thickness);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(Theme::colorName(color)));
    return line;
}

QWidget* rightArrow() {
    auto* arrow = new QLabel;
    arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 18));
    arrow->setFixedSize(18, 18);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    return arrow;
}

QWidget* drawingsHeader(QWidget* trailing) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("drawingsHeader"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(new AppText(QStringLiteral("VERIFIED"), 14, Qt::black, Qt::AlignLeft, QFont::Bold));
    layout->addSpacing(24);
    // The stretch on this title pushes the trailing widget, if there is one, to the right edge.
    layout->addWidget(new AppText(QStringLiteral("DRAWINGS"), 14, Qt::black, Qt::AlignLeft, QFont::Bold), 1);
    if (trailing)
        layout->addWidget(trailing);
    return row;
}

// Gives the row its layout and returns the line for the caller to fill. The row must not have a
// layout yet, since a widget takes only one. The margins indent the line alone, so the divider
// below it runs the full width.
QHBoxLayout* rowLine(TapCard* row, const QMargins& margins, const QColor& dividerColor) {
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(margins);
    line->setSpacing(10);
    column->addLayout(line);
    column->addWidget(divider(dividerColor));
    return line;
}

TapCard* checkRow(const QString& objectName, const QString& title, bool done) {
    auto* row = new TapCard;
    row->setRadius(0);
    row->setObjectName(objectName);
    row->setAccessibleName(TextFilter::named(title, QStringLiteral("Check")));
    QHBoxLayout* line = rowLine(row, {12, 10, 12, 10});
    // The title takes the spare width, which keeps the mark and the arrow at the right edge
    // whatever its length.
    line->addWidget(new AppText(title, 15), 1);
    line->addWidget(new StatusMark(doneOrOpen(done), 20));
    line->addWidget(rightArrow());
    return row;
}

// The object name also serves as the style sheet's selector, so it must be a plain identifier
// without spaces. The selector keeps the background off the card and the expanded part. A null
// expandedPart means a closed item: transparent, with only the card and the divider.
QWidget* hubItem(QWidget* parent, const QString& objectName, QWidget* card, QWidget* expandedPart) {
    auto* item = new QWidget(parent);
    item->setObjectName(objectName);
    item->setAttribute(Qt::WA_StyledBackground);
    item->setStyleSheet(
        QStringLiteral("#%1 { background: %2; }")
            .arg(objectName, expandedPart ? Theme::colorName(expandedBackground) : QStringLiteral("transparent")));
    auto* column = new QVBoxLayout(item);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(card);
    if (expandedPart)
        column->addWidget(expandedPart);
    column->addWidget(divider(grey));
    return item;
}

// Hands back the card and, through column, the layout for its content. The column pointer is
// written without a check, so it must not be null; the layout belongs to the card.
TapCard* hubCard(const QString& objectName, const QString& number, const QString& fallbackName, QVBoxLayout** column) {
    auto* card = new TapCard;
    card->setRadius(0);
    card->setObjectName(objectName);
    card->setAccessibleName(TextFilter::named(number, fallbackName));
    *column = new QVBoxLayout(card);
    (*column)->setContentsMargins(16, 12, 16, 12);
    (*column)->setSpacing(6);
    return card;
}

// Adds the title row, the error if there is one, and the deadline. An empty completionTitle or
// errorTitle adds no widget. With a completion title, it and the number have equal stretch and
// share the width beside the mark; without one the number takes it all.
void addCardHeading(QVBoxLayout* column, const QString& number, const QString& numberName,
                    const QString& completionTitle, bool done, const QString& errorTitle,
                    const QString& estimatedDate) {
    auto* titleRow = new QHBoxLayout;
    auto* numberText = new AppText(number, 17, Qt::black, Qt::AlignLeft, QFont::Bold);
    numberText->setObjectName(numberName);
    titleRow->addWidget(numberText, 1);
    if (!completionTitle.isEmpty()) {
        auto* completion = new AppText(completionTitle, 15, blueAccent, Qt::AlignCenter);
        completion->setObjectName(QStringLiteral("completionTitle"));
        titleRow->addWidget(completion, 1);
    }
    auto* mark = new StatusMark(doneOrOpen(done), 24);
    mark->setObjectName(QStringLiteral("completionMark"));
    titleRow->addWidget(mark);
    column->addLayout(titleRow);
    if (!errorTitle.isEmpty()) {
        auto* error = new AppText(errorTitle, 14, red);
        error->setObjectName(QStringLiteral("errorTitle"));
        // A long error then runs onto more lines instead of widening the card.
        error->setWordWrap(true);
        column->addWidget(error);
    }
    column->addWidget(new AppText(QStringLiteral("Est Deadline - ") + estimatedDate, 14));
}

// An empty date gives an empty label and not null, so a caller can add the result without a check.
QWidget* completedOn(const QString& date) {
    auto* text = new AppText(date.isEmpty() ? QString() : QStringLiteral("Completed on - ") + date, 14);
    text->setObjectName(QStringLiteral("completedOn"));
    return text;
}

void addIssueLine(QVBoxLayout* column, const QString& issueLine) {
    if (issueLine.isEmpty())
        return;
    auto* line = new QHBoxLayout;
    line->addWidget(new StatusMark(StatusMark::Kind::Warning, 18));
    auto* text = new AppText(issueLine, 14, red);
    text->setObjectName(QStringLiteral("issueLine"));
    line->addWidget(text, 1);
    // The line has no parent until now; the column takes it over, and its widgets go to the widget
    // the column lays out.
    column->addLayout(line);
}

} // namespace StatusMarks
