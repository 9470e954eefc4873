/*
 * Builds rows as widgets laid out left to right from AppText labels and, where wanted, a button or
 * other elements. Each function returns a new row without a parent, so the caller has to place it
 * or delete it. The layout makes whatever it is given a child of that row, to be deleted with it.
 */
#include "ui/look/rows.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "ui/look/app_text.h"
#include "ui/look/buttons.h"

QWidget* rowThreeText(const QString& title, const QString& value, const QString& buttonText, bool isActionButtonBlack,
                      std::function<void()> onTapButton, const QString& titleSubValue, const QColor& titleSubValueColor,
                      const QColor& titleValueColor) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("rowThreeText"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(22, 10, 0, 0);
    layout->setSpacing(0);
    auto* titleText = new AppText(title, 16);
    titleText->setObjectName(QStringLiteral("rowTitle"));
    // The fixed width starts the dash at the same place whatever the title: 22 + 300 + 25 = 347
    // pixels from the left edge, as the layout adds no spacing of its own.
    titleText->setFixedWidth(300);
    layout->addWidget(titleText);
    layout->addSpacing(25);
    auto* dash = new AppText(QStringLiteral("—"), 16, QColor(0, 0, 0, 138));
    layout->addWidget(dash);
    layout->addSpacing(35);
    auto* valueText = new AppText(value, 16, titleValueColor);
    valueText->setObjectName(QStringLiteral("rowValue"));
    layout->addWidget(valueText);
    auto* sub = new AppText(titleSubValue, 16, titleSubValueColor);
    sub->setObjectName(QStringLiteral("rowSubValue"));
    layout->addWidget(sub);
    layout->addStretch(1);
    if (!buttonText.isEmpty()) {
        // A white ring on a black chip reads as the chip shrinking into the white card: grey stands out of both.
        auto* button = new BorderButton(
            buttonText, nullptr,
            BorderButton::Look{.textSize = 16,
                               .fill = isActionButtonBlack ? Qt::black : Qt::white,
                               .ink = isActionButtonBlack ? Qt::white : Qt::black,
                               .radius = 4,
                               .focusLine = isActionButtonBlack ? QColor(0x9e, 0x9e, 0x9e) : QColor()});
        button->setObjectName(QStringLiteral("rowButton"));
        // Calling an empty std::function would throw, so a button without a callback is disabled
        // and never connected.
        button->setEnabled(static_cast<bool>(onTapButton));
        if (onTapButton)
            QObject::connect(button, &QPushButton::clicked, button, [onTapButton] { onTapButton(); });
        layout->addWidget(button);
    }
    return row;
}

QWidget* cardTitleIcon(const QList<QWidget*>& elements, const QString& title) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* t = new AppText(title, 20, Qt::black, Qt::AlignLeft, QFont::Bold);
    t->setObjectName(QStringLiteral("cardTitle"));
    layout->addWidget(t);
    // The row takes over the elements here, in list order, so a widget can stand in one row only.
    for (QWidget* w : elements)
        layout->addWidget(w);
    return row;
}
