#include "ui/views/loading/loading_page.h"

#include <QLabel>
#include <QVBoxLayout>

LoadingPage::LoadingPage(QWidget* parent)
    : Screen(parent) {
    setObjectName(QStringLiteral("loadingPage"));
    auto* layout = new QVBoxLayout(this);
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setPixmap(QPixmap(QStringLiteral(":/images/Icon-512.png"))
                        .scaled(200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);
}
