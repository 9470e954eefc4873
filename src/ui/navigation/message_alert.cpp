/*
 * Builds a modal card with a message and one button per action, and opens it over the window of a
 * given widget. The show functions all end in showAlert(), which pushes the alert on the
 * navigator; without one, nothing appears and no action runs. Escape and the navigator's Enter
 * click the default button, so they take the same path as the mouse: close, then act.
 */
#include "ui/navigation/message_alert.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "core/timing.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/navigator.h"

MessageAlert::MessageAlert(const QString& message, const QList<AlertAction>& actions, int defaultIndex, QWidget* parent)
    : Screen(parent)
    , m_message(TextFilter::bounded(message, maxChars)) {
    setObjectName(QStringLiteral("messageAlert"));
    auto* outer = new QVBoxLayout(this);
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("alertCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // The selector names the card, so the white and the rounding do not spread to its children.
    card->setStyleSheet(QStringLiteral("#alertCard { background: white; border-radius: 10px; }"));
    card->setMaximumWidth(460);
    card->setMinimumWidth(320);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(14);
    auto* logo = new QLabel(card);
    logo->setPixmap(Pictures::logo(80));
    logo->setAlignment(Qt::AlignCenter);
    column->addWidget(logo);
    auto* text = new AppText(m_message, 16, Qt::black, Qt::AlignHCenter);
    nameAfter(text->fullText(), NameFrom::Heading); // the dialog is read by what it says
    text->setObjectName(QStringLiteral("alertMessage"));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QList<QPushButton*> made;
    for (const AlertAction& a : actions) {
        auto* b = new AlertButton(a.text, [this, action = a.action] {
            // Closing first lets an action open another dialog on the page below. The alert is
            // only hidden now and deleted later, so this closure outlives the call.
            if (Navigator* nav = navigator())
                nav->remove(this);
            if (action)
                action();
        });
        b->setObjectName(QStringLiteral("alertButton"));
        // With this a focused button takes Enter itself; otherwise the key could climb to the
        // navigator, which clicks the default one.
        b->setAutoDefault(true);
        buttons->addWidget(b);
        made << b;
    }
    buttons->addStretch(1);
    column->addLayout(buttons);
    centreDialogCard(outer, card);
    if (!made.isEmpty()) {
        // An index outside the list gives the last button: of two, 0 picks the first, -1 or 5 the
        // second.
        m_default = made.value(defaultIndex, made.last());
        markDefault(m_default, true);
        setFocusProxy(m_default);
    }
    fadeAlertAnimation(card);
}

void MessageAlert::back() {
    if (m_default)
        m_default->click();
}

void MessageAlert::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Alpha 138 of 255 lets a bit under half of the page below show through.
    p.fillRect(rect(), QColor(0, 0, 0, 138));
}

void fadeAlertAnimation(QWidget* alert) {
    // A fade shorter than a frame would only leave the card unpainted until the next one.
    constexpr int kFrameMs = 16;
    const int duration = Timing::scaled(Timing::alertFadeMs);
    if (duration < kFrameMs)
        return;
    auto* effect = new QGraphicsOpacityEffect(alert);
    // Set before the effect is installed, so the card never flashes at full opacity.
    effect->setOpacity(0);
    alert->setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", alert);
    animation->setDuration(duration);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // Taking the effect off also deletes it, and the card paints directly again.
    QObject::connect(animation, &QPropertyAnimation::finished, alert, [alert] { alert->setGraphicsEffect(nullptr); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void showAlert(QWidget* from, const QString& message, const QList<AlertAction>& actions, int defaultIndex) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    nav->pushDialog(new MessageAlert(message, actions, defaultIndex));
}

void showMessageAlert(QWidget* from, const QString& message, std::function<void()> onClose) {
    showAlert(from, message, {{QStringLiteral("CLOSE"), std::move(onClose)}});
}

void showOkayAlert(QWidget* from, const QString& message, std::function<void()> onOkay) {
    showAlert(from, message, {{QStringLiteral("Okay"), std::move(onOkay)}});
}

void showConfirmAlert(QWidget* from, const QString& message, std::function<void()> onYes, std::function<void()> onNo,
                      const QString& noText, const QString& yesText) {
    // "No" comes first in the list though last in the parameters. Index 0 must follow it: if the
    // order changed alone, Escape would confirm.
    showAlert(from, message, {{noText, std::move(onNo)}, {yesText, std::move(onYes)}}, 0);
}

void centreDialogCard(QVBoxLayout* outer, QWidget* card) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // Equal stretches split the spare width: a card of 400 in a row of 1000 gets 300 on each side.
    row->addStretch(1);
    row->addWidget(card);
    row->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);
}
