#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>

#include "core/app_services.h"

// One window's stack of routes: pages, and dialog routes drawn over the page below them.
class Navigator final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Navigator)
public:
    using OnReturn = std::function<void(const QVariant& result)>;
    using Factory = std::function<QWidget*()>;

    explicit Navigator(const AppServices& services, QWidget* parent = nullptr);
    ~Navigator() override;

    // The navigator a widget sits in, or null.
    static Navigator* of(const QWidget* widget);
    AppServices& services() { return m_services; }

    void push(QWidget* page, OnReturn onReturn = {});
    void pushDialog(QWidget* dialog, OnReturn onReturn = {});
    // Closes the topmost route and hands `result` to whoever pushed it.
    void pop(const QVariant& result = {});
    // Closes this route wherever it stands (an alert closing itself).
    void remove(QWidget* route, const QVariant& result = {});
    // Puts `route` in place of the topmost route.
    void replaceTop(QWidget* route);
    void registerRoute(const QString& name, Factory factory);
    void replaceWithNamed(const QString& name);
    // Clears the stack and shows the named route alone.
    void resetToNamed(const QString& name);
    // Clears the stack and shows `route` alone.
    // Clears the stack and shows `route` alone; announced as a root page unless told otherwise.
    void setRoot(QWidget* route, bool announce = true);

    QWidget* top() const;
    QWidget* topPage() const;
    int depth() const { return static_cast<int>(m_routes.size()); }
    QList<QWidget*> routes() const;
    bool isDialog(const QWidget* route) const;
    // The control that had the focus when the dialog holding `inside` opened (null on a page, or when none had).
    QWidget* openerOf(const QWidget* inside) const;
    // The dialog `route` gives the focus to `to` when it closes.
    void returnFocusTo(QWidget* route, QWidget* to);
    template <class T> QList<T*> routesOfType() const {
        QList<T*> out;
        for (const Route& r : m_routes)
            if (auto* t = qobject_cast<T*>(r.widget.data()))
                out << t;
        return out;
    }

    // A page with this property set to true refuses the back action (its back arrow, Alt+Left).
    static constexpr const char* refusesBackProperty = "refusesBack";
    // Runs the back step of the topmost route: a page's own (unless it refuses), a dialog's safe answer.
    void back();

signals:
    void stackChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab walks the topmost route in reading order and wraps round inside it: a dialog keeps the focus.
    bool focusNextPrevChild(bool next) override;

private:
    struct Route {
        QPointer<QWidget> widget;
        bool dialog = false;
        OnReturn onReturn;
        QPointer<QWidget> opener; // had the focus when the route opened; gets it back when it closes
        QPointer<QWidget> held{}; // the button whose press opened this dialog, disabled until it closes
        // What the opener is known by, to find the one drawn in its place when a list or a card was built anew.
        QString openerObject{}, openerName{}, openerOwner{};
    };
    // The control drawn in place of a route's opener that has gone, under `top`; null when none.
    static QWidget* drawnInPlaceOf(const Route& route, QWidget* top);
    // Gives back the button a closing dialog held.
    static void release(Route& route);
    void add(QWidget* widget, bool dialog, OnReturn onReturn);
    void relayout();
    void keepFocusInTop(QWidget* now);
    void refreshList();
    static void dispose(QWidget* widget);

    AppServices m_services;
    QList<Route> m_routes;
    QHash<QString, Factory> m_named;
};
