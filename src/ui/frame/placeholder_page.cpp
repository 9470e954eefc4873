/*
 * Shows a bold title at the top of an otherwise blank screen and, having nothing to load, asks to
 * count as ready once painted.
 */
#include "ui/frame/placeholder_page.h"

#include <QVBoxLayout>

#include "core/logging.h"
#include "ui/look/app_text.h"

PlaceholderPage::PlaceholderPage(const QString& title, QWidget* parent)
    : Screen(parent)
    , m_title(title) {
    setObjectName(u"placeholder:" + title);
    auto* layout = new QVBoxLayout(this);
    auto* t = new AppText(title, 20, Qt::black, Qt::AlignLeft, QFont::Bold);
    t->setObjectName(QStringLiteral("pageTitle"));
    layout->addWidget(t);
    layout->addStretch(1);
    Startup::readyWhenPainted(this);
}
