/*
 * Shows the logo alone while the start-up checks run. MyApp puts this page up first, and again
 * when the user retries from the failure page.
 */
#include "shell/gates/loading_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/logging.h"
#include "ui/look/pictures.h"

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
