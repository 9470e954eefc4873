/*
 * Shows the maintenance notice: an animation with a centred two-line text below it, in the column
 * that gateColumn sets up. It reads no data, so it is ready once painted.
 */
#include "ui/views/undermaintainence/under_maintainence.h"

#include <QVBoxLayout>

#include "ui/shared/app_text.h"
#include "ui/views/loading/gate_page.h"
#include "utils/logging.h"

UnderMaintainence::UnderMaintainence(QWidget* parent)
    : Screen(parent) {
    setObjectName(QStringLiteral("underMaintainence"));
    QVBoxLayout* column = gateColumn(this, 170, QStringLiteral(":/assets/animation/anim3.json"), {400, 400});
    column->addWidget(new AppText(QStringLiteral("We are going through Maintenance\n          It won't take too long!"),
                                  18, Qt::black, Qt::AlignHCenter, QFont::DemiBold));
    // Takes the height left below the text, so the text stays close under the animation.
    column->addStretch(1);
    Startup::readyWhenPainted(this);
}
