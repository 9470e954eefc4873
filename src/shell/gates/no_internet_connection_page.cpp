/*
 * Builds the offline gate: the shared gate column, two texts and a button that runs the callback
 * it was given. MyApp passes one that starts a new connectivity check, and replaces the page from
 * outside once a check leads elsewhere.
 */
#include "shell/gates/no_internet_connection_page.h"

#include <QVBoxLayout>

#include "core/logging.h"
#include "shell/gates/gate_page.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"

NoInternetConnectionPage::NoInternetConnectionPage(std::function<void()> callback, QWidget* parent)
    : Screen(parent) {
    setObjectName(QStringLiteral("noInternetConnectionPage"));
    setAccessibleName(QStringLiteral("No Internet Connection"));
    // The animation asks for 300 * 5 / 8 = 187 pixels of height and grows to 300 at most.
    QVBoxLayout* column = gateColumn(this, 150, QStringLiteral(":/assets/animation/anim3.json"), {400, 300});
    column->addWidget(
        new AppText(QStringLiteral("No Internet Connection"), 20, Qt::black, Qt::AlignHCenter, QFont::DemiBold));
    column->addWidget(
        new AppText(QStringLiteral("There is no internet connection!. Please check your internet signal."), 16,
                    QColor(0, 0, 0, 115), Qt::AlignHCenter, QFont::Medium));
    auto* refresh = new SimpleButton(QStringLiteral("REFRESH NOW"), std::move(callback));
    refresh->setObjectName(QStringLiteral("refreshButton"));
    refresh->setFixedSize(150, 40);
    column->addWidget(refresh, 0, Qt::AlignHCenter);
    column->addStretch(1);
    Startup::readyWhenPainted(this);
}
