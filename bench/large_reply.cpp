// Large-reply benchmark (not a test): opens the team list against a loopback service (in a child process) whose
// reply is large, and measures how long the window goes without answering while the reply is read and decoded:
//   large-reply <case> <MiB> longest-frame <ms> outcome <ms> <state>
// `longest-frame` is the longest gap between two turns of a 16 ms timer from the push until the page shows its
// outcome; `outcome` is the time to it.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "bench_support.h"
#include "modules/signin/team_list_view.h"
#include "test_service.h"
#include "ui/frame/page_scaffold.h"
#include "ui/look/theme.h"
#include "ui/navigation/navigator.h"

namespace {

constexpr qsizetype MiB = 1024 * 1024;

// msg: a refusal whose "msg" is 10 MiB; field: a good reply carrying 10 MiB the screen does not use;
// huge: a 50 MiB body.
QByteArray body(const QString& kind) {
    if (kind == u"msg")
        return R"({"Response":{"error_code":"1","msg":")" + QByteArray(10 * MiB, 'm') + R"("}})";
    if (kind == u"field")
        return R"({"Response":{"error_code":"0","Tema_Details":[],"padding":")" + QByteArray(10 * MiB, 'p') + R"("}})";
    return R"({"Response":{"error_code":"0","Tema_Details":[],"padding":")" + QByteArray(50 * MiB, 'p') + R"("}})";
}

const char* stateName(StateStack::State s) {
    switch (s) {
    case StateStack::State::Loading:
        return "loading";
    case StateStack::State::Empty:
        return "empty";
    case StateStack::State::Failed:
        return "failed";
    case StateStack::State::Content:
        return "content";
    }
    return "?";
}

int measure(const QString& kind, const QString& url) {
    Bench::SignedIn signedIn(url);
    Navigator window(signedIn.services());
    window.resize(1200, 800);
    window.show();
    QCoreApplication::processEvents();

    auto* page = new TeamListView({QStringLiteral("102"), QStringLiteral("21"), QStringLiteral("Godavari"), {}, {}});
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    ticks.start(16);
    window.push(page);
    auto* stack = page->findChild<StateStack*>();
    while (stack->state() == StateStack::State::Loading && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const qint64 outcome = clock.elapsed();
    longest = std::max(longest, outcome - last);
    std::printf("large-reply %s %lld longest-frame %lld outcome %lld %s\n", qPrintable(kind),
                static_cast<long long>(body(kind).size() / MiB), static_cast<long long>(longest),
                static_cast<long long>(outcome), stateName(stack->state()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == Bench::kServe) {
        QCoreApplication app(argc, argv);
        const QByteArray reply = body(QString::fromLocal8Bit(argv[2]));
        return Bench::serve([&](TestService& s) { s.setJson(QStringLiteral("project-teamlist"), reply); });
    }
    QApplication app(argc, argv);
    Theme::apply(app);
    int failed = 0;
    for (const QString& kind : {QStringLiteral("msg"), QStringLiteral("field"), QStringLiteral("huge")}) {
        const Bench::ChildService service({kind});
        failed += service.url().isEmpty() ? 1 : measure(kind, service.url());
    }
    return failed;
}
