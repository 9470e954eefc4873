#include "ui/navigation/api.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include "core/logging.h"
#include "core/preferences.h"
#include "core/service_config.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/focus_order.h"

namespace {
constexpr char actingProperty[] = "kelmarenActing";

// The route (a page or a dialog) `w` stands in.
QWidget* routeOf(QWidget* w) {
    while (w && w->parentWidget() && !qobject_cast<Navigator*>(w->parentWidget()))
        w = w->parentWidget();
    return w && w->parentWidget() ? w : nullptr;
}

// The focus goes back to the control that started a submit once its outcome is known, so the next key acts where
// the user was, never on Back. A control that has gone hands it to the stop after its place; one in a dialog that
// has closed, to the control that opened that dialog.
// Runs once the reply is in and again once the screen has handled it (`settled`): a control hidden meanwhile (under
// a loading state) may be shown again by then, and an alert the screen opened gives the focus to it when closed.
void giveFocusBack(const Api::detail::Busy& busy, bool settled) {
    QWidget* target = busy.starter ? busy.starter.data() : busy.asker.data();
    Navigator* nav = target ? Navigator::of(target) : nullptr;
    QWidget* top = nav ? nav->top() : nullptr;
    if (!top)
        return;
    QWidget* route = routeOf(target);
    if (!route)
        return;
    if (!FocusOrder::isTabStop(target)) {
        if (!settled)
            return;
        target = FocusOrder::nearest(route, target);
        if (!target)
            return;
    }
    if (top == route) {
        if (target != top)
            target->setFocus(Qt::OtherFocusReason);
    } else if (settled && nav->isDialog(top) && nav->routes().indexOf(route) == nav->depth() - 2) {
        // The screen's own message over it: closing that comes back here.
        nav->returnFocusTo(top, target);
    }
}
} // namespace

namespace Api {

QString problemText(const Problem& problem) {
    switch (problem.kind) {
    case Problem::Refused:
        if (!problem.msg.trimmed().isEmpty())
            return problem.msg;
        break;
    case Problem::Connection:
        switch (problem.cause) {
        case HttpResponse::Cause::Untrusted:
            return QStringLiteral("The service's certificate is not trusted, so no secure connection was made.");
        case HttpResponse::Cause::Expired:
            return QStringLiteral("The service's certificate has expired, so no secure connection was made.");
        case HttpResponse::Cause::WrongName:
            return QStringLiteral("The service's certificate is for another name, so no secure connection was made.");
        case HttpResponse::Cause::Cut:
            return QStringLiteral("The connection to the service was cut off. Please try again.");
        case HttpResponse::Cause::OldProtocol:
            return QStringLiteral("The service offers only an old, unsafe protocol, so no secure connection was made.");
        default:
            return QStringLiteral("The service could not be reached. Please check your connection and try again.");
        }
    case Problem::TimedOut:
        return QStringLiteral("The service did not answer in time. Please try again.");
    case Problem::TooLarge:
        return QStringLiteral("The service's reply was too large to be read.");
    case Problem::Unreadable:
        return QStringLiteral("The service's reply could not be read. Please try again.");
    case Problem::Status:
        // A request the service will not take as it is, or a service that is down: "try again" alone would not do.
        if (problem.status == 413)
            return QStringLiteral("The file is too large for the service.");
        if (problem.status == 502 || problem.status == 503 || problem.status == 504)
            return QStringLiteral("The service is not available right now. Please try again later.");
        break;
    }
    return QStringLiteral("The service could not complete the request. Please try again.");
}

QString userId(const Preferences& preferences) {
    return preferences.stringOr(PrefKey::mobileNo);
}

Fields scopeFields(const Preferences& preferences, const ProjectScope& scope) {
    return {{QStringLiteral("user_id"), userId(preferences)},
            {QStringLiteral("project_id"), scope.projectId},
            {QStringLiteral("towar_id"), scope.towarId}};
}

namespace detail {

Problem transportProblem(const HttpResponse& r) {
    Problem p;
    p.status = r.status;
    p.detail = r.error;
    p.cause = r.cause;
    if (!r.failed())
        p.kind = Problem::Status;
    else if (r.cause == HttpResponse::Cause::TimedOut)
        p.kind = Problem::TimedOut;
    else if (r.cause == HttpResponse::Cause::TooLarge)
        p.kind = Problem::TooLarge;
    else
        p.kind = Problem::Connection;
    return p;
}

void offThread(QObject* context, std::function<void()> work, std::function<void()> then) {
    // The guard is only looked at on the window's thread.
    auto done = [guard = QPointer<QObject>(context), then = std::move(then)]() mutable {
        if (guard)
            then();
    };
    QThreadPool::globalInstance()->start([work = std::move(work), done = std::move(done)]() mutable {
        work();
        QMetaObject::invokeMethod(qApp, std::move(done), Qt::QueuedConnection);
    });
}

Problem unreadable(const QString& detail) {
    Problem p;
    p.kind = Problem::Unreadable;
    p.detail = detail;
    return p;
}

NetworkHandler* networkOf(QWidget* context) {
    Navigator* nav = Navigator::of(context);
    Q_ASSERT_X(nav, "Api", "a call is made from a widget inside a Navigator");
    return nav ? &nav->services().network : nullptr;
}

void post(QWidget* context, const QString& operation, const Fields& fields, Trace trace,
          std::function<void(const HttpResponse&)> onDone, bool keepAlive) {
    NetworkHandler* network = networkOf(context);
    if (!network)
        return;
    QObject* guard = keepAlive ? static_cast<QObject*>(Navigator::of(context)) : context;
    network->post(ServiceConfig::operationUrl(operation), fields, guard, std::move(onDone), trace);
}

void upload(QWidget* context, const MultipartUpload& upload, std::function<void(const HttpResponse&)> onDone) {
    if (NetworkHandler* network = networkOf(context))
        network->upload(upload, Navigator::of(context), std::move(onDone));
}

std::shared_ptr<Busy> beginAct(QWidget* screen, const ActOptions& options) {
    if (!screen || screen->property(actingProperty).toBool())
        return nullptr;
    screen->setProperty(actingProperty, true);
    auto busy = std::make_shared<Busy>();
    Navigator* nav = Navigator::of(screen);
    QWidget* focused = screen->window()->focusWidget();
    busy->starter = nav && nav->isAncestorOf(focused) ? focused : options.button.data();
    busy->asker = nav ? nav->openerOf(busy->starter) : nullptr;
    if (options.button) {
        // A focused button that is disabled hands the focus on to the next stop, which wraps round to Back: the
        // route holds it meanwhile.
        if (options.button == focused)
            if (QWidget* route = routeOf(focused))
                route->setFocus(Qt::OtherFocusReason);
        options.button->setEnabled(false);
    }
    if (options.busySign) {
        busy->closeSign = options.busySign(screen);
        return busy;
    }
    const int dialogDelayMs = options.dialogDelayMs;
    const auto look = options.busyOverlay ? LoadingDialog::Look::BusyRing : LoadingDialog::Look::Running;
    if (dialogDelayMs <= 0) {
        busy->dialog = CustomLoading::open(screen, look);
        return busy;
    }
    QTimer::singleShot(dialogDelayMs, screen, [screen, look, weak = std::weak_ptr<Busy>(busy)] {
        if (const std::shared_ptr<Busy> b = weak.lock(); b && !b->ended)
            b->dialog = CustomLoading::open(screen, look);
    });
    return busy;
}

void endAct(QWidget* screen, QAbstractButton* button, const std::shared_ptr<Busy>& busy) {
    busy->ended = true;
    CustomLoading::close(busy->dialog);
    if (std::function<void()> closeSign = std::exchange(busy->closeSign, {}))
        closeSign();
    if (!screen)
        return;
    screen->setProperty(actingProperty, false);
    // The button belongs to the screen, so it lives while the screen does.
    if (button)
        button->setEnabled(true);
    giveFocusBack(*busy, false);
}

void settleFocus(const std::shared_ptr<Busy>& busy) {
    giveFocusBack(*busy, true);
}

void showProblem(QWidget* screen, const Problem& problem) {
    qCDebug(lcNetwork) << "call not done:" << problem.kind << problem.status << problem.code << problem.detail;
    showMessageAlert(screen, problemText(problem));
}

} // namespace detail
} // namespace Api
