/*
 * Builds the black bar buttons and sets one under a dialog's content as its way out. Both other
 * functions get their bar from bottomButton(), so its height, font and colours are set in one
 * place.
 */
#include "ui/parts/bottom_buttons.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/frame/plain_dialog.h"
#include "ui/look/buttons.h"
#include "ui/look/theme.h"

namespace BottomButtons {

QPushButton* bottomButton(const QString& text, std::function<void()> action) {
    auto* button = new QPushButton(literalButtonText(text));
    // The object name is the caption as passed in, so changing a caption also changes the name a
    // lookup would use.
    button->setObjectName(text);
    button->setFixedHeight(45);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(Theme::font(17));
    // The focus is the style's line in the text's white, inside the bar: a lighter fill was hardly told from
    // the black.
    button->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; "
                                         "border-radius: 0; }"));
    Theme::declareTextColor(button, Qt::white);
    // An empty action is left unconnected, as calling an empty std::function throws. The button is
    // the connection's context, so the action goes with it.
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

void setClosingBar(PlainDialog* dialog, QWidget* content, const QString& text) {
    auto* holder = new QWidget;
    auto* stack = new QVBoxLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    // Stretch 1 gives the content all spare height; the bar keeps its 45.
    stack->addWidget(content, 1);
    // The click handler holds a guarded pointer, so it does nothing once the dialog is destroyed.
    QPointer<PlainDialog> guard(dialog);
    QPushButton* bar = bottomButton(text, [guard] {
        if (guard)
            guard->closeDialog();
    });
    stack->addWidget(bar);
    dialog->setContent(holder);
    dialog->setCancelButton(bar);
}

} // namespace BottomButtons
