/*
 * Shows a black page with a failure message and a button that runs the caller's retry function.
 * The page does not close itself or change after a tap; what follows is up to that function, which
 * must stay callable as long as the page exists.
 */
#include "shell/gates/api_fail_wid.h"

#include <QVBoxLayout>

#include "core/logging.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"

ApiFailWid::ApiFailWid(const QString& text, std::function<void()> retry, QWidget* parent)
    : Screen(parent)
    , m_text(text) {
    setObjectName(QStringLiteral("apiFailWid"));
    // Lets the widget paint the black background from its style sheet.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#apiFailWid { background: black; }"));
    auto* layout = new QVBoxLayout(this);
    // This stretch and the one at the end keep the content vertically centred.
    layout->addStretch(1);
    layout->addWidget(new AppText(QStringLiteral("Kelmaren"), 20, Qt::white, Qt::AlignHCenter));
    auto* message = new AppText(text, 20, Qt::white, Qt::AlignHCenter);
    message->setObjectName(QStringLiteral("apiFailText"));
    layout->addWidget(message);
    layout->addSpacing(24);
    // Without it the page would stay until a later connectivity report, or for good once the watches end.
    auto* retryButton = new BorderButton(QStringLiteral("Try again"), std::move(retry));
    retryButton->setObjectName(QStringLiteral("tryAgainButton"));
    retryButton->setFixedWidth(150);
    layout->addWidget(retryButton, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    Startup::readyWhenPainted(this);
}
