// Large-reply benchmark (not a test): opens the team list against a loopback service (in a child process) whose
// reply is large, and measures how long the window goes without answering while the reply is read and decoded:
//   large-reply <case> <MiB> longest-frame <ms> outcome <ms> <state>
// `longest-frame` is the longest gap between two turns of a 16 ms timer from the push until the page shows its
// outcome; `outcome` is the time to it.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "test_service.h"
#include "ui/navigation/navigator.h"
#include "ui/shared/page_scaffold.h"
#include "ui/shared/theme.h"
#include "ui/views/PurchaseOrder/cities_service.h"
#include "ui/views/constructionmanagementschedule/fetch_api_provider.h"
#include "ui/views/constructionmanagementschedule/home_provider.h"
#include "ui/views/sales/salesleads/sales_lead_state.h"
#include "ui/views/teamlist/team_list_view.h"
#include "utils/api_network_call.h"
#include "utils/app_services.h"
#include "utils/connectivity.h"
#include "utils/file_picker.h"
#include "utils/preferences.h"
#include "utils/store_version.h"
#include "utils/url_launcher.h"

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

int serve(const QString& kind) {
    TestService s;
    s.setJson(QStringLiteral("project-teamlist"), body(kind));
    if (!s.start(0, false))
        return 1;
    std::printf("%s\n", qPrintable(s.baseUrl()));
    std::fflush(stdout);
    return QCoreApplication::exec();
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
    qputenv("KELMAREN_SERVICE_URL", url.toUtf8());
    QTemporaryDir dir;
    Preferences preferences(dir.filePath(QStringLiteral("Kelmaren.conf")));
    preferences.setString(PrefKey::userId, QStringLiteral("41"));
    preferences.setString(PrefKey::mobileNo, QStringLiteral("9876543210"));
    NetworkHandler network;
    UrlLauncher launcher;
    FilePicker picker;
    StoreVersion storeVersion;
    TcpConnectivityChecker connectivity{QUrl(url)};
    HomeProvider homeProvider;
    FetchApiProvider fetchApiProvider;
    CitiesService citiesService;
    SalesLeadState salesLeadState;
    const AppServices services{preferences,  network,      launcher,         picker,        storeVersion,
                               connectivity, homeProvider, fetchApiProvider, citiesService, salesLeadState};
    Navigator window(services);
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
    if (argc == 3 && QByteArray(argv[1]) == "--serve") {
        QCoreApplication app(argc, argv);
        return serve(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    Theme::apply(app);
    int failed = 0;
    for (const QString kind : {QStringLiteral("msg"), QStringLiteral("field"), QStringLiteral("huge")}) {
        // The service runs in a process of its own, so its work does not count as the client's.
        QProcess service;
        service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        service.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve"), kind});
        const auto stop = qScopeGuard([&service] {
            service.kill();
            service.waitForFinished();
        });
        QString url;
        while (url.isEmpty() && service.waitForReadyRead(30000))
            url = QString::fromUtf8(service.readLine()).trimmed();
        failed += url.isEmpty() ? 1 : measure(kind, url);
    }
    return failed;
}
