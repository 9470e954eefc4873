/*
 * Shows an animation, a message and one button that opens the download page through the URL
 * launcher. The screen offers no way past itself: pressing the button opens the link and leaves
 * the screen where it is.
 */
#include "ui/views/forcefullyupdate/forcefully_update.h"

#include <QVBoxLayout>

#include "ui/navigation/navigator.h"
#include "ui/shared/app_text.h"
#include "ui/shared/buttons.h"
#include "ui/views/loading/gate_page.h"
#include "utils/logging.h"
#include "utils/service_config.h"
#include "utils/url_launcher.h"

ForcefullyUpdate::ForcefullyUpdate(QWidget* parent)
    : Screen(parent) {
    setObjectName(QStringLiteral("forcefullyUpdate"));
    QVBoxLayout* column = gateColumn(this, 170, QStringLiteral(":/assets/animation/anim2.json"), {400, 400});
    column->addWidget(new AppText(QStringLiteral("We have hit the streak and reached optimum level."), 18, Qt::black,
                                  Qt::AlignHCenter, QFont::DemiBold));
    // The lambda may hold this, since the button sits inside the screen and goes away with it.
    auto* update = new SimpleButton(QStringLiteral("UPDATE NOW"), [this] { _launchURL(); });
    update->setObjectName(QStringLiteral("updateNowButton"));
    update->setFixedSize(200, 45);
    column->addWidget(update, 0, Qt::AlignHCenter);
    // The stretch takes the height left over, which keeps the message and the button together
    // under the animation.
    column->addStretch(1);
    Startup::readyWhenPainted(this);
}

void ForcefullyUpdate::_launchURL() {
    openServiceLink(services().urlLauncher, ServiceConfig::downloadPageUrl());
}
