/*
 * Builds the start-up gate that asks for an update: the shared gate column, one text and a button
 * that hands the download page's address to the URL launcher. MyApp shows it when the server
 * demands an update and the running version compares lower than the wanted one; the page itself
 * checks nothing.
 */
#include "shell/gates/forcefully_update.h"

#include <QVBoxLayout>

#include "core/logging.h"
#include "core/service_config.h"
#include "core/url_launcher.h"
#include "shell/gates/gate_page.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/navigation/navigator.h"

ForcefullyUpdate::ForcefullyUpdate(QWidget* parent)
    : Screen(parent) {
    setObjectName(QStringLiteral("forcefullyUpdate"));
    QVBoxLayout* column = gateColumn(this, 170, QStringLiteral(":/assets/animation/anim2.json"), {400, 400});
    column->addWidget(new AppText(QStringLiteral("We have hit the streak and reached optimum level."), 18, Qt::black,
                                  Qt::AlignHCenter, QFont::DemiBold));
    auto* update = new SimpleButton(QStringLiteral("UPDATE NOW"), [this] { _launchURL(); });
    update->setObjectName(QStringLiteral("updateNowButton"));
    update->setFixedSize(200, 45);
    column->addWidget(update, 0, Qt::AlignHCenter);
    column->addStretch(1);
    Startup::readyWhenPainted(this);
}

void ForcefullyUpdate::_launchURL() {
    openServiceLink(services().urlLauncher, ServiceConfig::downloadPageUrl());
}
