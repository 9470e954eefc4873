/*
 * Shows a failure text under the app's name, with equal stretches above and below to keep both in
 * the middle.
 */
#include "ui/views/loading/api_fail_wid.h"

#include <QVBoxLayout>

#include "ui/shared/app_text.h"
#include "utils/logging.h"

ApiFailWid::ApiFailWid(const QString& text, QWidget* parent)
    : Screen(parent)
    , m_text(text) {
    setObjectName(QStringLiteral("apiFailWid"));
    setAttribute(Qt::WA_StyledBackground);
    // A plain QWidget subclass paints a style sheet background only with WA_StyledBackground set.
    // The selector matches the object name, so renaming the screen would lose the black behind the
    // white text.
    setStyleSheet(QStringLiteral("#apiFailWid { background: black; }"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(new AppText(QStringLiteral("Kelmaren"), 20, Qt::white, Qt::AlignHCenter));
    auto* message = new AppText(text, 20, Qt::white, Qt::AlignHCenter);
    message->setObjectName(QStringLiteral("apiFailText"));
    layout->addWidget(message);
    layout->addStretch(1);
    Startup::readyWhenPainted(this);
}
