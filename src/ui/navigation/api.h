#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/json_record.h"
#include "core/network_handler.h"
#include "core/project_scope.h"

class LoadingDialog;
class Preferences;
struct MultipartUpload;

// The one way a screen loads from the service and submits to it. Every outcome of a call is decided here:
// the payload, the service's refusal, or a failure (connection, status, unreadable reply).
namespace Api {

// Why a call brought no payload.
struct Problem {
    enum Kind { Refused, Connection, TimedOut, TooLarge, Status, Unreadable };
    Kind kind = Connection;
    QString msg{};    // Refused: the service's "msg" ("" when it sent none)
    QString code{};   // Refused: its "error_code" ("" when absent)
    int status = 0;   // the HTTP status, when one came
    QString detail{}; // the connection's or the parser's error text, for the log
    HttpResponse::Cause cause = HttpResponse::Cause::Connection; // Connection: which kind
    bool refused() const { return kind == Refused; }
};

// Hands out tickets; only the reply to the newest one is delivered, so an overtaken load changes nothing.
class Latest {
public:
    using Ticket = quint64;
    Ticket next() { return ++m_newest; }
    bool isNewest(Ticket ticket) const { return ticket == m_newest; }
    // Makes every reply under way stale.
    void supersede() { ++m_newest; }

private:
    Ticket m_newest = 0;
};

// The payload of replies that carry nothing but the outcome.
struct NoPayload {
    template <class Io> void io(Io&) {}
};

// {"Response": {"error_code", "msg", …payload keys}}. The payload is read only from a successful reply: a refusal
// usually lacks its keys.
template <class R, bool CodeOptional = false> struct Envelope {
    struct Inner {
        Text error_code;
        Text msg;
        R payload;
        bool succeeded() const { return error_code == QLatin1String("0") || (CodeOptional && !error_code); }
        template <class Io> void io(Io& f) {
            f.text("error_code", error_code);
            f.text("msg", msg);
            if (std::is_same_v<Io, JsonWriter> || succeeded())
                payload.io(f);
        }
    };
    Inner Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

struct Options {
    Trace trace = Trace::Body;
    // For the few replies that carry no "error_code": their absence then counts as success.
    bool codeOptional = false;
    // For uploads the service confirms with 200 alone: a 201 then fails like any other status.
    bool only200 = false;
};

// Success is a status of 200 or 201 with "error_code" "0"; everything else is a Problem.
template <class R> std::variant<R, Problem> read(const HttpResponse& r, const Options& options = {});

template <class R> using OnOk = std::function<void(R&&)>;
using OnProblem = std::function<void(const Problem&)>;

// Loads `operation` for `context` (a widget inside a Navigator). Nothing is delivered once context is gone.
template <class R>
void fetch(const QString& operation, const Fields& fields, QWidget* context, OnOk<R> onOk, OnProblem onProblem = {},
           const Options& options = {});
// The same, and only the reply to the newest call through `latest` is delivered.
template <class R>
void fetch(const QString& operation, const Fields& fields, QWidget* context, Latest& latest, OnOk<R> onOk,
           OnProblem onProblem = {}, const Options& options = {});

struct ActOptions {
    QPointer<QAbstractButton> button{}; // disabled while the request runs
    OnProblem onProblem{};              // replaces the message alert of a problem
    Options call{};
    int dialogDelayMs = 0;    // the loading dialog opens this long after the start; a sooner reply leaves none
    bool busyOverlay = false; // the application's busy overlay (a ring spinner) in place of the loading animation
    // A busy sign of the screen's own in place of the loading dialog: opens it and returns what takes it down.
    std::function<std::function<void()>(QWidget* screen)> busySign{};
};

// A user's submit: refuses a second start while one of `screen` runs (returns false, sends nothing), shows the
// loading dialog and always closes that same dialog, and shows the service's "msg" (or a plain sentence) in
// the message alert when the call does not succeed.
template <class R>
bool act(QWidget* screen, const QString& operation, const Fields& fields, OnOk<R> onOk, ActOptions options = {});
template <class R>
bool actUpload(QWidget* screen, const MultipartUpload& upload, OnOk<R> onOk, ActOptions options = {});

// What a user is told when a load or a submit fails without a message of the service's: one wording per kind.
QString problemText(const Problem& problem);

// The signed-in user's id as the service knows it: the stored mobile number ("" when none is stored).
QString userId(const Preferences& preferences);
// user_id, project_id, towar_id.
Fields scopeFields(const Preferences& preferences, const ProjectScope& scope);

namespace detail {
Problem transportProblem(const HttpResponse& r);
Problem unreadable(const QString& detail);
NetworkHandler* networkOf(QWidget* context);
// Delivers while `context` lives; `keepAlive` widens that to the context's whole window (a submit's reply must
// still close its loading dialog when the screen has gone).
void post(QWidget* context, const QString& operation, const Fields& fields, Trace trace,
          std::function<void(const HttpResponse&)> onDone, bool keepAlive = false);
void upload(QWidget* context, const MultipartUpload& upload, std::function<void(const HttpResponse&)> onDone);
// The busy signs of one submit.
struct Busy {
    QPointer<LoadingDialog> dialog;
    // Had the focus as the submit started (the button, the field Enter was pressed in, the control whose question
    // was answered); it has the focus again once the outcome is known. `asker` opened the dialog it stood in.
    QPointer<QWidget> starter;
    QPointer<QWidget> asker;
    std::function<void()> closeSign; // takes down a screen's own busy sign
    bool ended = false;
};
// Starts the busy signs of a submit; null when one of `screen` is running already.
std::shared_ptr<Busy> beginAct(QWidget* screen, const ActOptions& options);
void endAct(QWidget* screen, QAbstractButton* button, const std::shared_ptr<Busy>& busy);
// Once the screen has handled the outcome: the focus is on the control that started the submit, or goes to it when
// the message the screen opened is closed.
void settleFocus(const std::shared_ptr<Busy>& busy);
void showProblem(QWidget* screen, const Problem& problem);
} // namespace detail

// ---- template bodies

template <class R> std::variant<R, Problem> read(const HttpResponse& r, const Options& options) {
    if (r.failed() || !r.statusOk() || (options.only200 && r.status != 200))
        return detail::transportProblem(r);
    const std::optional<QByteArray> utf8 = r.utf8();
    if (!utf8)
        return detail::unreadable(QStringLiteral("The reply could not be decoded with its character set."));
    try {
        auto refusal = [&r](const Text& code, const Text& msg) {
            Problem refused;
            refused.kind = Problem::Refused;
            refused.msg = msg.value_or(QString());
            refused.code = code.value_or(QString());
            refused.status = r.status;
            return refused;
        };
        if (options.codeOptional) {
            auto e = parseBody<Envelope<R, true>>(*utf8);
            if (e.Response.succeeded())
                return std::move(e.Response.payload);
            return refusal(e.Response.error_code, e.Response.msg);
        }
        auto e = parseBody<Envelope<R>>(*utf8);
        if (e.Response.succeeded())
            return std::move(e.Response.payload);
        return refusal(e.Response.error_code, e.Response.msg);
    } catch (const ParseError& e) {
        Problem p = detail::unreadable(e.message());
        p.status = r.status;
        return p;
    }
}

namespace detail {
template <class R> void hand(std::variant<R, Problem>&& outcome, OnOk<R>& onOk, OnProblem& onProblem) {
    if (R* payload = std::get_if<R>(&outcome)) {
        if (onOk)
            onOk(std::move(*payload));
    } else if (onProblem) {
        onProblem(std::get<Problem>(outcome));
    }
}

template <class R> void deliver(const HttpResponse& r, const Options& options, OnOk<R>& onOk, OnProblem& onProblem) {
    hand<R>(read<R>(r, options), onOk, onProblem);
}

// Bodies above this are read on a worker thread, so the window keeps answering while they are decoded.
inline constexpr qsizetype offThreadBytes = 256 * 1024;
// Runs `work` on a worker thread and `then` afterwards on `context`'s thread, while `context` lives.
void offThread(QObject* context, std::function<void()> work, std::function<void()> then);

// Reads `r` (off the window's thread when it is large) and hands the outcome over while `context` lives and
// `stillWanted` agrees.
template <class R>
void readThenHand(const HttpResponse& r, const Options& options, QObject* context, std::function<bool()> stillWanted,
                  OnOk<R>& onOk, OnProblem& onProblem) {
    if (r.bytes.size() <= offThreadBytes) {
        if (!stillWanted || stillWanted())
            deliver<R>(r, options, onOk, onProblem);
        return;
    }
    auto outcome = std::make_shared<std::optional<std::variant<R, Problem>>>();
    offThread(
        context, [r, options, outcome] { outcome->emplace(read<R>(r, options)); },
        [outcome, stillWanted = std::move(stillWanted), onOk = std::move(onOk),
         onProblem = std::move(onProblem)]() mutable {
            if (*outcome && (!stillWanted || stillWanted()))
                hand<R>(std::move(**outcome), onOk, onProblem);
        });
}
} // namespace detail

template <class R>
void fetch(const QString& operation, const Fields& fields, QWidget* context, OnOk<R> onOk, OnProblem onProblem,
           const Options& options) {
    QPointer<QWidget> guard(context);
    detail::post(
        context, operation, fields, options.trace,
        [guard, options, onOk = std::move(onOk), onProblem = std::move(onProblem)](const HttpResponse& r) mutable {
            if (guard)
                detail::readThenHand<R>(r, options, guard, {}, onOk, onProblem);
        });
}

template <class R>
void fetch(const QString& operation, const Fields& fields, QWidget* context, Latest& latest, OnOk<R> onOk,
           OnProblem onProblem, const Options& options) {
    const Latest::Ticket ticket = latest.next();
    QPointer<QWidget> guard(context);
    // `latest` belongs to the context, which outlives every delivery.
    detail::post(context, operation, fields, options.trace,
                 [guard, &latest, ticket, options, onOk = std::move(onOk),
                  onProblem = std::move(onProblem)](const HttpResponse& r) mutable {
                     if (guard && latest.isNewest(ticket))
                         detail::readThenHand<R>(
                             r, options, guard, [&latest, ticket] { return latest.isNewest(ticket); }, onOk, onProblem);
                 });
}

namespace detail {
template <class R> auto actDone(QWidget* screen, ActOptions options, OnOk<R> onOk, std::shared_ptr<Busy> busy) {
    return [screen = QPointer<QWidget>(screen), options = std::move(options), onOk = std::move(onOk),
            busy = std::move(busy)](const HttpResponse& r) mutable {
        endAct(screen, options.button, busy);
        if (!screen)
            return;
        OnProblem shown =
            options.onProblem ? options.onProblem : OnProblem([screen](const Problem& p) { showProblem(screen, p); });
        OnOk<R> ok = [onOk = std::move(onOk), busy](R&& payload) {
            if (onOk)
                onOk(std::move(payload));
            settleFocus(busy);
        };
        OnProblem problem = [shown = std::move(shown), busy](const Problem& p) {
            shown(p);
            settleFocus(busy);
        };
        readThenHand<R>(r, options.call, screen, {}, ok, problem);
    };
}
} // namespace detail

template <class R>
bool act(QWidget* screen, const QString& operation, const Fields& fields, OnOk<R> onOk, ActOptions options) {
    std::shared_ptr<detail::Busy> busy = detail::beginAct(screen, options);
    if (!busy)
        return false;
    const Trace trace = options.call.trace;
    detail::post(screen, operation, fields, trace,
                 detail::actDone<R>(screen, std::move(options), std::move(onOk), std::move(busy)), true);
    return true;
}

template <class R> bool actUpload(QWidget* screen, const MultipartUpload& upload, OnOk<R> onOk, ActOptions options) {
    std::shared_ptr<detail::Busy> busy = detail::beginAct(screen, options);
    if (!busy)
        return false;
    detail::upload(screen, upload, detail::actDone<R>(screen, std::move(options), std::move(onOk), std::move(busy)));
    return true;
}

} // namespace Api
