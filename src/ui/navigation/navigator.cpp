#include "ui/navigation/navigator.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

#include "core/logging.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/screen.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/search_field.h"

namespace {
QString classOf(const QWidget* w) {
    return QString::fromLatin1(w->metaObject()->className());
}

// A field that takes typing (a chooser drawn as a read-only line takes none).
bool takesTyping(const QWidget* w) {
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return !plain->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->isEditable();
    return false;
}

// The name of the nearest widget above `w` (below its route) that has one: the card or row it belongs to.
QString ownerName(const QWidget* w) {
    for (const QWidget* p = w ? w->parentWidget() : nullptr; p && !qobject_cast<const Navigator*>(p->parentWidget());
         p = p->parentWidget())
        if (!p->accessibleName().isEmpty())
            return p->accessibleName();
    return {};
}

bool hasName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface && !iface->text(QAccessible::Name).trimmed().isEmpty();
}

// A dialog opens with the focus in its first field, so what the user types at once is kept; without one, on its
// first control with a name (never on the dialog's own frame, which a screen reader cannot say). One that names
// its own first stop other than a button (a calendar, a question's extra control) keeps it.
void focusFirstField(QWidget* dialog) {
    QWidget* proxy = dialog;
    while (proxy->focusProxy())
        proxy = proxy->focusProxy();
    const QList<QWidget*> stops = FocusOrder::stops(dialog);
    if (proxy == dialog || qobject_cast<QAbstractButton*>(proxy))
        for (QWidget* stop : stops)
            if (takesTyping(stop)) {
                stop->setFocus(Qt::OtherFocusReason);
                return;
            }
    // A dialog of choices opens on the one chosen.
    for (QWidget* stop : stops)
        if (auto* radio = qobject_cast<QRadioButton*>(stop); radio && radio->isChecked()) {
            radio->setFocus(Qt::OtherFocusReason);
            return;
        }
    QWidget* now = QApplication::focusWidget();
    if (now && (now == dialog || dialog->isAncestorOf(now)) && FocusOrder::isTabStop(now) && hasName(now))
        return;
    for (QWidget* stop : stops)
        if (hasName(stop)) {
            stop->setFocus(Qt::OtherFocusReason);
            return;
        }
}
// The button whose press is being handled: a dialog opened by it holds it until the dialog is answered. Its
// `pressed` comes before its click by any means (mouse, key, an assistive press that clicks 100 ms later), and the
// mark is dropped once the click that follows `released` has run.
class PressWatch final : public QObject {
public:
    static QAbstractButton* current() { return instance().m_pressed; }
    static void install() { instance(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish)
            if (auto* button = qobject_cast<QAbstractButton*>(watched); button && !button->property(kWatched).toBool())
                watch(button);
        return false;
    }

private:
    static constexpr char kWatched[] = "kelmarenPressWatched";
    PressWatch() { qApp->installEventFilter(this); }
    static PressWatch& instance() {
        static auto* watch = new PressWatch; // lives as long as the application
        return *watch;
    }
    void watch(QAbstractButton* button) {
        button->setProperty(kWatched, true);
        connect(button, &QAbstractButton::pressed, this, [this, button] { m_pressed = button; });
        connect(button, &QAbstractButton::released, this, [this, button] {
            QTimer::singleShot(0, this, [this, button] {
                if (m_pressed == button)
                    m_pressed = nullptr;
            });
        });
    }
    QPointer<QAbstractButton> m_pressed;
};

// A dialog that asks (it has buttons; a loading dialog has none).
bool asks(const QWidget* dialog) {
    return dialog->findChild<QAbstractButton*>() != nullptr;
}
// Takes the keyboard focus off `scope` without handing it on: a focused widget that is hidden gives it to the next
// one in the window's chain, wherever that is.
void dropFocusIn(QWidget* scope) {
    QWidget* focused = scope ? scope->window()->focusWidget() : nullptr; // kept by the window, active or not
    if (focused && (focused == scope || scope->isAncestorOf(focused)))
        focused->clearFocus();
}
} // namespace

Navigator::Navigator(const AppServices& services, QWidget* parent)
    : QWidget(parent)
    , m_services(services) {
    setObjectName(QStringLiteral("navigator"));
    // The routes take the focus, never the window itself.
    setFocusPolicy(Qt::NoFocus);
    FocusOrder::installRules();
    PressWatch::install();
    // Back is a page key: the page under a dialog takes none.
    auto* goBack = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this, [this] {
        if (top() && !isDialog(top()))
            back();
    });
    goBack->setContext(Qt::WidgetWithChildrenShortcut);
    // Ctrl+F: to the search field of the top route, the first in Tab order, with its text selected.
    auto* find = new QShortcut(QKeySequence::Find, this, [this] {
        QWidget* t = top();
        if (!t)
            return;
        for (QWidget* stop : FocusOrder::stops(t)) {
            auto* field = qobject_cast<QLineEdit*>(stop);
            if (field && SearchField::marksSearch(field) && field->isVisible() && field->isEnabled()) {
                field->setFocus(Qt::ShortcutFocusReason);
                field->selectAll();
                return;
            }
        }
    });
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepFocusInTop(now); });
}

void Navigator::keyPressEvent(QKeyEvent* event) {
    QWidget* t = top();
    const bool dialog = t && isDialog(t);
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    // Escape answers a dialog; on a page it does nothing, so nothing typed is lost by it.
    if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        if (dialog)
            back();
        event->accept();
        return;
    }
    // F5 that no list or page used refreshes the page's list.
    if (event->key() == Qt::Key_F5 && mods == Qt::NoModifier) {
        if (!dialog)
            refreshList();
        event->accept();
        return;
    }
    // Enter that no control used runs the dialog's default button.
    if (dialog && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        auto* screen = qobject_cast<Screen*>(t);
        if (QPushButton* b = screen ? screen->defaultButton() : nullptr; b && b->isVisible() && b->isEnabled()) {
            event->accept();
            b->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool Navigator::focusNextPrevChild(bool next) {
    QWidget* t = top();
    if (!t)
        return QWidget::focusNextPrevChild(next);
    QWidget* from = window()->focusWidget();
    // Asked as the focused control is hidden, not by Tab: the focus stays where that control stood. On a page, never
    // on its first stop (Back) for want of another: the page itself takes it, as when it opened.
    if (from && t->isAncestorOf(from) && !from->isVisible()) {
        QWidget* near = FocusOrder::nearest(t, from);
        if (!near || (!isDialog(t) && near == FocusOrder::stops(t).value(0)))
            near = t;
        near->setFocus(Qt::OtherFocusReason);
        return true;
    }
    QWidget* target = FocusOrder::following(t, from, next);
    if (!target)
        return true; // nothing to stop on (a loading dialog): the focus stays
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Navigator::keepFocusInTop(QWidget* now) {
    QWidget* t = top();
    if (!now || !t || !isDialog(t) || now == t || t->isAncestorOf(now) || !isAncestorOf(now))
        return;
    // The page under a dialog takes no key: the focus goes back into the dialog.
    t->setFocus(Qt::OtherFocusReason);
    focusFirstField(t);
}

void Navigator::refreshList() {
    QWidget* t = top();
    if (!t || isDialog(t))
        return;
    const QList<CardListView*> lists = t->findChildren<CardListView*>();
    QWidget* focused = window()->focusWidget();
    CardListView* chosen = nullptr;
    for (CardListView* list : lists) {
        if (!list->isVisible())
            continue;
        if (!chosen || list->isAncestorOf(focused))
            chosen = list;
    }
    if (chosen) {
        chosen->refresh();
        return;
    }
    // Else the innermost screen around the focus that has something to ask again, else any shown one.
    QList<Screen*> screens;
    for (QWidget* w = t->isAncestorOf(focused) ? focused : nullptr; w && w != t->parentWidget(); w = w->parentWidget())
        if (auto* screen = qobject_cast<Screen*>(w))
            screens.append(screen);
    if (auto* own = qobject_cast<Screen*>(t); own && !screens.contains(own))
        screens.append(own);
    screens += t->findChildren<Screen*>();
    for (Screen* screen : std::as_const(screens))
        if (screen->isVisible() && screen->refreshContent())
            return;
}

Navigator::~Navigator() {
    // The routes go with the widget below; the focus moving meanwhile is no longer this one's concern.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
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
    QWidget* focused = window()->focusWidget();
    widget->setParent(this);
    widget->setGeometry(rect());
    QWidget* opener = isAncestorOf(focused) ? focused : nullptr;
    m_routes.append({widget, dialog, std::move(onReturn), opener});
    if (opener) {
        m_routes.last().openerObject = opener->objectName();
        m_routes.last().openerName = opener->accessibleName();
        m_routes.last().openerOwner = ownerName(opener);
    }
    // A page opens with the focus on itself, as the first page does: its name is read, and Tab starts at its first
    // stop. The control that opened it would otherwise hand the focus on as it is hidden, onto the new page's Back,
    // where a second Enter takes the user straight back.
    if (!dialog)
        dropFocusIn(this);
    // relayout() shows and stacks every route; a route pushed while this one first shows stays above it.
    relayout();
    if (dialog && top() == widget)
        focusFirstField(widget);
    // One question per press: the control that asked takes no second press until the question is answered.
    if (QAbstractButton* asker = PressWatch::current();
        dialog && asker && asker->isEnabled() && isAncestorOf(asker) && !widget->isAncestorOf(asker) && asks(widget)) {
        asker->setEnabled(false);
        m_routes.last().held = asker;
    }
    emit stackChanged();
}

void Navigator::release(Route& route) {
    if (route.held)
        route.held->setEnabled(true);
    route.held = nullptr;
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
        const bool wasTop = i == m_routes.size() - 1;
        Route r = m_routes.takeAt(i);
        release(r);
        // The same for a route that closes (a loading dialog opened as the page first showed): the page below takes
        // the focus, or the control that opened the route.
        dropFocusIn(r.widget);
        dispose(r.widget);
        relayout();
        // The control that opened the route has the focus again (the card the user came back from).
        // One drawn anew meanwhile (a list reloaded after a success) hands it to its successor; one that went or was
        // turned off, to the stop after its place.
        QWidget* now = top();
        if (wasTop && now) {
            const bool there = r.opener && now->isAncestorOf(r.opener);
            QWidget* to = there && r.opener->isVisible() && r.opener->isEnabled() ? r.opener.data() : nullptr;
            if (!to && (!there || !r.opener->isVisible()))
                to = drawnInPlaceOf(r, now);
            if (!to && there)
                to = FocusOrder::nearest(now, r.opener);
            if (to)
                to->setFocus(Qt::OtherFocusReason);
        }
        emit stackChanged();
        if (r.onReturn)
            r.onReturn(result);
        return;
    }
}

QWidget* Navigator::drawnInPlaceOf(const Route& route, QWidget* top) {
    if (route.openerObject.isEmpty() && route.openerName.isEmpty())
        return nullptr;
    // The same control of the same card first; one of the same card whose own name changed with what was done
    // (a status chip naming the new status) next.
    QWidget* sameCard = nullptr;
    for (QWidget* w : FocusOrder::stops(top)) {
        if (w->objectName() != route.openerObject || ownerName(w) != route.openerOwner)
            continue;
        if (w->accessibleName() == route.openerName)
            return w;
        if (!sameCard)
            sameCard = w;
    }
    return sameCard;
}

void Navigator::replaceTop(QWidget* route) {
    if (!m_routes.isEmpty()) {
        Route r = m_routes.takeLast();
        release(r);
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
    QList<Route> old = std::exchange(m_routes, {});
    for (Route& r : old) {
        release(r);
        dispose(r.widget);
    }
    add(route, false, {});
    if (announce)
        Startup::milestone("root", classOf(route));
}

QWidget* Navigator::top() const {
    return m_routes.isEmpty() ? nullptr : m_routes.last().widget.data();
}

QWidget* Navigator::openerOf(const QWidget* inside) const {
    for (const Route& r : m_routes)
        if (r.dialog && r.widget && (r.widget == inside || r.widget->isAncestorOf(inside)))
            return r.opener;
    return nullptr;
}

void Navigator::returnFocusTo(QWidget* route, QWidget* to) {
    for (Route& r : m_routes)
        if (r.widget == route && r.dialog && to) {
            r.opener = to;
            r.openerObject = to->objectName();
            r.openerName = to->accessibleName();
            r.openerOwner = ownerName(to);
        }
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
        if (!t->isAncestorOf(QApplication::focusWidget())) {
            t->setFocus(Qt::OtherFocusReason);
            if (isDialog(t))
                focusFirstField(t);
        }
}

void Navigator::back() {
    QWidget* t = top();
    if (!t || t->property(refusesBackProperty).toBool())
        return;
    if (!isDialog(t) && m_routes.size() < 2)
        return; // the first page has nowhere to go back to
    if (auto* screen = qobject_cast<Screen*>(t)) {
        screen->back();
        return;
    }
    if (m_routes.size() > 1)
        pop();
}
