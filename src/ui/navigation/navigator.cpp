#include "ui/navigation/navigator.h"

#include <QKeyEvent>
#include <QResizeEvent>

#include "utils/logging.h"

namespace {
QString classOf(const QWidget* w) {
    return QString::fromLatin1(w->metaObject()->className());
}
} // namespace

Navigator::Navigator(const AppServices& services, QWidget* parent)
    : QWidget(parent)
    , m_services(services) {
    setObjectName(QStringLiteral("navigator"));
    setFocusPolicy(Qt::StrongFocus);
}

void Navigator::keyPressEvent(QKeyEvent* event) {
    // Escape that no route used is the back action.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        back();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

Navigator::~Navigator() {
    // Routes are children; drop the callbacks first so none runs during teardown.
    for (Route& r : m_routes)
        r.onReturn = nullptr;
}

Navigator* Navigator::of(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* nav = qobject_cast<Navigator*>(const_cast<QWidget*>(w)))
            return nav;
    return nullptr;
}

void Navigator::push(QWidget* page, OnReturn onReturn) {
    add(page, false, std::move(onReturn));
    Startup::milestone("page", classOf(page));
}

void Navigator::pushDialog(QWidget* dialog, OnReturn onReturn) {
    add(dialog, true, std::move(onReturn));
}

void Navigator::add(QWidget* widget, bool dialog, OnReturn onReturn) {
    widget->setParent(this);
    widget->setGeometry(rect());
    m_routes.append({widget, dialog, std::move(onReturn)});
    // relayout() shows and stacks every route; a route pushed while this one first shows stays above it.
    relayout();
    emit stackChanged();
}

void Navigator::dispose(QWidget* widget) {
    if (!widget)
        return;
    widget->hide();
    widget->deleteLater();
}

void Navigator::pop(const QVariant& result) {
    if (m_routes.isEmpty())
        return;
    remove(m_routes.last().widget, result);
}

void Navigator::remove(QWidget* route, const QVariant& result) {
    for (qsizetype i = m_routes.size() - 1; i >= 0; --i) {
        if (m_routes[i].widget != route)
            continue;
        Route r = m_routes.takeAt(i);
        dispose(r.widget);
        relayout();
        emit stackChanged();
        if (r.onReturn)
            r.onReturn(result);
        return;
    }
}

void Navigator::replaceTop(QWidget* route) {
    if (!m_routes.isEmpty()) {
        Route r = m_routes.takeLast();
        dispose(r.widget);
    }
    add(route, false, {});
    Startup::milestone("root", classOf(route));
}

void Navigator::registerRoute(const QString& name, Factory factory) {
    m_named.insert(name, std::move(factory));
}

void Navigator::replaceWithNamed(const QString& name) {
    const auto it = m_named.constFind(name);
    if (it == m_named.constEnd()) {
        qCWarning(lcApp) << "No route named" << name;
        return;
    }
    replaceTop((*it)());
}

void Navigator::resetToNamed(const QString& name) {
    const auto it = m_named.constFind(name);
    if (it == m_named.constEnd()) {
        qCWarning(lcApp) << "No route named" << name;
        return;
    }
    setRoot((*it)());
}

void Navigator::setRoot(QWidget* route, bool announce) {
    const QList<Route> old = std::exchange(m_routes, {});
    for (const Route& r : old)
        dispose(r.widget);
    add(route, false, {});
    if (announce)
        Startup::milestone("root", classOf(route));
}

QWidget* Navigator::top() const {
    return m_routes.isEmpty() ? nullptr : m_routes.last().widget.data();
}

QWidget* Navigator::topPage() const {
    for (qsizetype i = m_routes.size() - 1; i >= 0; --i)
        if (!m_routes[i].dialog)
            return m_routes[i].widget;
    return nullptr;
}

QList<QWidget*> Navigator::routes() const {
    QList<QWidget*> out;
    for (const Route& r : m_routes)
        out << r.widget.data();
    return out;
}

bool Navigator::isDialog(const QWidget* route) const {
    for (const Route& r : m_routes)
        if (r.widget == route)
            return r.dialog;
    return false;
}

void Navigator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (const Route& r : m_routes)
        if (r.widget)
            r.widget->setGeometry(rect());
}

void Navigator::relayout() {
    // From the top down: every dialog stays visible down to and including the first page.
    bool covered = false;
    for (qsizetype i = m_routes.size() - 1; i >= 0; --i) {
        QWidget* w = m_routes[i].widget;
        if (!w)
            continue;
        w->setVisible(!covered);
        if (!covered)
            w->raise();
        if (!m_routes[i].dialog)
            covered = true;
    }
    // raise() above ran top-down; restore bottom-up order so the top route is drawn last.
    for (const Route& r : m_routes)
        if (r.widget && r.widget->isVisible())
            r.widget->raise();
    if (QWidget* t = top())
        if (!t->isAncestorOf(QApplication::focusWidget()))
            t->setFocus(Qt::OtherFocusReason);
}

void Navigator::back() {
    QWidget* t = top();
    if (!t || m_routes.size() < 2 || t->property(refusesBackProperty).toBool())
        return;
    pop();
}
