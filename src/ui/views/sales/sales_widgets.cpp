/*
 * Makes the black, square-cornered buttons of the sales screens, either with a click action or
 * switched off with a tooltip.
 */
#include "ui/views/sales/sales_widgets.h"

#include <QPushButton>

#include "ui/shared/buttons.h"
#include "ui/shared/theme.h"

namespace SalesLook {

QPushButton* bottomButton(const QString& text, std::function<void()> action) {
    auto* button = new QPushButton(literalButtonText(text));
    // The object name is the text as passed in, not the result of literalButtonText, so findChild
    // must use the raw text.
    button->setObjectName(text);
    button->setFixedHeight(45);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(Theme::font(17));
    button->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; "
                                         "border-radius: 0; }"
                                         "QPushButton:focus { border: 2px solid #9E9E9E; }"));
    Theme::declareTextColor(button, Qt::white);
    // Calling an empty std::function throws, so without an action no click is connected.
    // unavailableButton relies on this when it passes {}.
    if (action)
        QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}

QPushButton* unavailableButton(const QString& text) {
    QPushButton* button = bottomButton(text, {});
    button->setEnabled(false);
    button->setToolTip(QStringLiteral("Booking is not available in this version"));
    return button;
}

} // namespace SalesLook
