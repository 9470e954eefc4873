/*
 * Builds the small widgets that cards are put together from, with their sizes and colours fixed
 * here. Apart from listCard they are created without a parent, so the caller must put them in a
 * layout or own them otherwise. The text form of labelLine wraps its value with valueText and
 * hands it to the list form, so both keep the same columns.
 */
#include "modules/accounts/account_look.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/theme.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

namespace AccountLook {

AppText* valueText(const QString& text, bool bold, const QColor& ink) {
    auto* t = new AppText(text, 15, ink, Qt::AlignLeft | Qt::AlignVCenter, bold ? QFont::Bold : QFont::Normal);
    t->setWordWrap(true);
    return t;
}

QWidget* labelLine(const QString& label, const QList<QWidget*>& value) {
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(6);
    auto* title = new AppText(label, 15, QColor(0x55, 0x55, 0x55), Qt::AlignLeft | Qt::AlignVCenter);
    // The same width in each row puts the dashes of stacked rows under one another.
    title->setFixedWidth(200);
    row->addWidget(title);
    row->addWidget(new AppText(QStringLiteral("-"), 15, Qt::black, Qt::AlignLeft | Qt::AlignVCenter));
    for (QWidget* w : value)
        row->addWidget(w);
    // Takes up the spare width, so the values stay next to the dash; a widget appended to the row
    // later lands beyond it, at the right end.
    row->addStretch(1);
    return line;
}

QWidget* labelLine(const QString& label, const QString& value, bool bold, const QColor& ink) {
    return labelLine(label, QList<QWidget*>{valueText(value, bold, ink)});
}

QWidget* boxText(const AccountRules::Box& box) {
    // A box without a valid fill is drawn on #777. The grey passed to readableOn must match the
    // one in the style sheet below, or the ink is picked for a different background.
    auto* t =
        new AppText(box.text, 14, Theme::readableOn(box.fill.isValid() ? box.fill : QColor(0x77, 0x77, 0x77), box.ink),
                    Qt::AlignCenter, box.bold ? QFont::Bold : QFont::Normal);
    t->setAttribute(Qt::WA_StyledBackground);
    t->setContentsMargins(8, 2, 8, 2);
    t->setStyleSheet(box.fill.isValid()
                         ? QStringLiteral("background: %1; border-radius: 4px;").arg(Theme::colorName(box.fill))
                         : QStringLiteral("background: #777; border-radius: 4px;"));
    return t;
}

QPushButton* cardButton(const QString& text, const QString& objectName) {
    auto* b = new BorderButton(text, nullptr,
                               BorderButton::Look{.textSize = 13,
                                                  .weight = QFont::DemiBold,
                                                  .radius = 4,
                                                  .padY = 3,
                                                  .padX = 10,
                                                  .focusLine = QColor(0x88, 0x88, 0x88)});
    b->setObjectName(objectName);
    return b;
}

QWidget* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #ccc;"));
    return line;
}

QWidget* arrow() {
    auto* a = new QLabel;
    a->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 22));
    a->setFixedSize(22, 22);
    return a;
}

QWidget* listCard(QWidget* parent, const QObject* context, std::function<void()> onTap) {
    // Without a function the card is a plain widget that does not react to taps.
    if (!onTap)
        return new QWidget(parent);
    auto* tap = new TapCard(parent);
    tap->setRadius(0);
    // With `context` as receiver, Qt drops the connection when that object is destroyed, so onTap
    // does not run on a dead one.
    QObject::connect(tap, &TapCard::tapped, context, std::move(onTap));
    return tap;
}

AppText* starMark() {
    auto* star = new AppText(QStringLiteral("★"), 14, Qt::red);
    star->setObjectName(QStringLiteral("starMark"));
    // Gives a screen reader a word in place of the symbol.
    star->setAccessibleName(QStringLiteral("Starred"));
    return star;
}

} // namespace AccountLook
