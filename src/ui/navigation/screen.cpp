/*
 * Gives a page its services, user id and request scope by asking the Navigator it sits in at each
 * call, so none of these work in a constructor before the page is placed there. The first show
 * runs initState() once.
 */
#include "ui/navigation/screen.h"

#include "ui/look/text_filter.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"

Screen::Screen(QWidget* parent)
    : QWidget(parent) {}

Navigator* Screen::navigator() const {
    return Navigator::of(this);
}

AppServices& Screen::services() const {
    Navigator* nav = navigator();
    Q_ASSERT_X(nav, "Screen::services", "a screen is used inside a Navigator");
    return nav->services();
}

void Screen::back() {
    if (Navigator* nav = navigator())
        nav->remove(this);
}

void Screen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_started) {
        // Set before initState(), so a show event raised from inside it cannot start it twice.
        m_started = true;
        initState();
    }
}

QString Screen::userId() const {
    return Api::userId(services().preferences);
}

Fields Screen::scopeFields(const ProjectScope& scope) const {
    return Api::scopeFields(services().preferences, scope);
}

void Screen::nameAfter(const QString& text, NameFrom from) {
    // As a heading shows it: a service's text may carry control or direction marks.
    const QString name = TextFilter::shown(text, false).trimmed();
    const int rank = int(from);
    // A title (1) after a heading (2) is dropped; an equal rank renames.
    if (name.isEmpty() || rank < m_nameFrom || (m_nameFrom == 0 && !accessibleName().isEmpty()))
        return;
    m_nameFrom = rank;
    setAccessibleName(name);
}
