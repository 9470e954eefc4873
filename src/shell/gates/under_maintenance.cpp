/*
 * Builds the maintenance gate from the shared column and one text. It has no button, so it stays
 * until a later start-up check makes MyApp swap the root page.
 */
#include "shell/gates/under_maintenance.h"

#include <QVBoxLayout>

#include "core/logging.h"
#include "shell/gates/gate_page.h"
#include "ui/look/app_text.h"

UnderMaintainence::UnderMaintainence(QWidget* parent)
    : Screen(parent) {
    setObjectName(QStringLiteral("underMaintainence"));
    QVBoxLayout* column = gateColumn(this, 170, QStringLiteral(":/assets/animation/anim3.json"), {400, 400});
    column->addWidget(new AppText(QStringLiteral("We are going through Maintenance\n          It won't take too long!"),
                                  18, Qt::black, Qt::AlignHCenter, QFont::DemiBold));
    column->addStretch(1);
    Startup::readyWhenPainted(this);
}
