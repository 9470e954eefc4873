#include "shell/gates/gate_page.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/look/pictures.h"
#include "ui/look/theme.h"
#include "ui/widgets/lottie_view.h"

QVBoxLayout* gateColumn(QWidget* page, int logoSize, const QString& animation, const QSize& animationBox) {
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    Theme::enableDragScroll(scroll);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    scroll->setWidget(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    column->setAlignment(Qt::AlignHCenter);
    auto* logo = new QLabel(content);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setPixmap(Pictures::logo(logoSize));
    logo->setAlignment(Qt::AlignCenter);
    column->addWidget(logo, 0, Qt::AlignHCenter);
    auto* anim = new LottieView(animation, content);
    anim->setObjectName(QStringLiteral("animation"));
    // Its box gives up height before what follows it leaves the first window's bottom edge: it asks for the
    // least and takes what the page has left, up to its full height.
    const QSize least(animationBox.width(), animationBox.height() * 5 / 8);
    anim->setMinimumSize(least);
    anim->setMaximumSize(animationBox);
    anim->setPreferredSize(least);
    anim->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    column->addWidget(anim, 4, Qt::AlignHCenter);
    return column;
}
