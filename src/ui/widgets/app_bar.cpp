/*
 * Builds the bar at the top of a page: a back button, a title and a row of actions at the right.
 * All three share one grid cell and differ in alignment alone, so the actions do not push a
 * centred title aside. Actions are added later and line up in the order of the calls. The back
 * button closes the page that holds the bar, found by walking up to the navigator.
 */
#include "ui/widgets/app_bar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>

#include "ui/navigation/navigator.h"
#include "ui/shared/app_text.h"
#include "ui/widgets/glyph.h"

AppBar::AppBar(const QString& title, bool centred, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("appBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#appBar { background: black; }"
                                 "#appBar QToolButton { border: none; background: transparent; }"));
    setFixedHeight(56);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 0, 0, 0);

    auto* left = new QHBoxLayout;
    auto* back = m_back = new QToolButton(this);
    back->setObjectName(QStringLiteral("backButton"));
    back->setIcon(Glyph::icon(Glyph::Kind::Back, Qt::white, 24));
    back->setIconSize({24, 24});
    back->setCursor(Qt::PointingHandCursor);
    back->setToolTip(tr("Back"));
    connect(back, &QToolButton::clicked, this, &AppBar::closePage);
    left->addWidget(back);

    m_title = new AppText(title, 17, Qt::white, centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setObjectName(QStringLiteral("appBarTitle"));
    m_title->setSingleLine(true);
    // A left-aligned title follows the arrow in its own layout; a centred one goes into the grid
    // cell itself, further down.
    if (!centred) {
        left->addSpacing(16);
        left->addWidget(m_title, 1);
    }
    grid->addLayout(left, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    if (centred) {
        m_title->setContentsMargins(120, 0, 120, 0); // clear of the arrow and the actions
        grid->addWidget(m_title, 0, 0);
    }
    m_actions = new QHBoxLayout;
    m_actions->setSpacing(0);
    grid->addLayout(m_actions, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
}

// `action` is called unchecked at each click, so it must not be empty. The button returned belongs
// to the bar.
QToolButton* AppBar::addIconAction(const QString& objectName, const QIcon& icon, int iconSize,
                                   std::function<void()> action) {
    auto* b = new QToolButton(this);
    b->setObjectName(objectName);
    b->setIcon(icon);
    b->setIconSize({iconSize, iconSize});
    b->setCursor(Qt::PointingHandCursor);
    connect(b, &QToolButton::clicked, this, [action = std::move(action)] { action(); });
    m_actions->addWidget(b);
    return b;
}

void AppBar::addAction(QWidget* widget) {
    m_actions->addWidget(widget);
}

void AppBar::addSpacing(int width) {
    m_actions->addSpacing(width);
}

void AppBar::setBackVisible(bool visible) {
    m_back->setVisible(visible);
}

QString AppBar::title() const {
    return m_title->fullText();
}

// "Park" with tower "a1" gives "PARK - A1"; an empty tower name leaves "PARK" without the dash.
QString AppBar::projectTitle(const QString& projectName, const QString& towerName) {
    QString t = projectName.toUpper();
    if (!towerName.isEmpty())
        t += QStringLiteral(" - ") + towerName.toUpper();
    return t;
}

void AppBar::closePage() {
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    // The route is the ancestor that sits directly on the navigator.
    QWidget* route = this;
    // Climbs until the parent is the navigator: for a bar inside a frame inside a screen, it stops
    // at the screen. The bar's own page is thus the one named for removal, whichever is on top.
    while (route->parentWidget() && route->parentWidget() != nav)
        route = route->parentWidget();
    nav->remove(route);
}
