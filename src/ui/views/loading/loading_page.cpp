/*
 * Centres the logo on an otherwise empty page. It has no timer and no navigation of its own, so
 * whoever shows the page also has to replace it.
 */
#include "ui/views/loading/loading_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/shared/pictures.h"
#include "utils/logging.h"

LoadingPage::LoadingPage(QWidget* parent)
    : Screen(parent) {
    setObjectName(QStringLiteral("loadingPage"));
    auto* layout = new QVBoxLayout(this);
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setPixmap(Pictures::logo(200));
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);
    Startup::readyWhenPainted(this);
}
