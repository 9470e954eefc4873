#include "my_app.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QPaintEvent>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QVersionNumber>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/connectivity.h"
#include "core/file_picker.h"
#include "core/logging.h"
#include "core/network_handler.h"
#include "core/preferences.h"
#include "core/rules/cities_service.h"
#include "core/screen_memory.h"
#include "core/service_config.h"
#include "core/store_version.h"
#include "core/timing.h"
#include "core/url_launcher.h"
#include "modules/sales/leads/sales_lead_state.h"
#include "modules/schedule/fetch_api_provider.h"
#include "modules/schedule/home_provider.h"
#include "modules/signin/tutorial_screen.h"
#include "shell/gates/api_fail_wid.h"
#include "shell/gates/forcefully_update.h"
#include "shell/gates/loading_page.h"
#include "shell/gates/no_internet_connection_page.h"
#include "shell/gates/under_maintenance.h"
#include "shell/records/webforceupdatepopup.h"
#include "shell/side_menu_screen.h"
#include "shell/single_instance.h"
#include "ui/frame/placeholder_page.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"

namespace {

QWidget* makeTutorialRoute() {
    return new TutorialScreen;
}
QWidget* makeDashboardRoute() {
    return new SideMenuScreen;
}

// Holds the root page, so the gates can swap it while it is the bottom route.
class RootHost final : public QWidget {
public:
    RootHost() { new QStackedLayout(this); }
    QWidget* page() const {
        auto* l = static_cast<QStackedLayout*>(layout());
        return l->count() ? l->widget(0) : nullptr;
    }
    void setPage(QWidget* page) {
        auto* l = static_cast<QStackedLayout*>(layout());
        if (QWidget* old = this->page()) {
            l->removeWidget(old);
            old->hide();
            old->deleteLater();
        }
        l->addWidget(page);
        page->show();
        // The frame holds the focus while a gate shows: it is called as the gate is, or as the program.
        setAccessibleName(page->accessibleName().isEmpty() ? QStringLiteral("Kelmaren") : page->accessibleName());
    }
};

} // namespace

MyApp::MyApp(Navigator& navigator, QObject* parent)
    : QObject(parent)
    , m_navigator(navigator) {
    registerRoutes(navigator);
}

void MyApp::registerRoutes(Navigator& navigator) {
    navigator.registerRoute(QStringLiteral("/tutorial"), makeTutorialRoute);
    navigator.registerRoute(QStringLiteral("/dashboard"), makeDashboardRoute);
}

QWidget* MyApp::rootPage() const {
    auto* host = static_cast<RootHost*>(m_host.data());
    return host ? host->page() : nullptr;
}

template <class Page, class Make> void MyApp::showRoot(Make make) {
    auto* host = static_cast<RootHost*>(m_host.data());
    if (!host)
        return; // a named route replaced the root; reports change nothing the user sees
    // The same kind of page stays as it is, so a form keeps what was typed.
    if (QWidget* current = host->page(); current && current->metaObject() == &Page::staticMetaObject)
        return;
    QWidget* page = make();
    host->setPage(page);
    Startup::milestone("root", QString::fromLatin1(page->metaObject()->className()));
}

void MyApp::initState() {
    auto* host = new RootHost;
    m_host = host;
    m_navigator.setRoot(host, false); // the host is a frame; the pages it shows are announced
    showRoot<LoadingPage>([] { return new LoadingPage; });
    checkInternet();
}

void MyApp::checkInternet() {
    execute([this] { execute([] {}); });
}

void MyApp::execute(std::function<void()> done) {
    ConnectivityChecker& checker = m_navigator.services().connectivity;
    if (auto last = checker.lastStatus())
        qCDebug(lcApp) << "The statement 'this machine is connected to the Internet' is:" << *last;
    QObject* subscription = checker.subscribe(this, [this](bool connected) {
        if (!connected) {
            qCDebug(lcApp) << "You are disconnected from the internet.";
            showRoot<NoInternetConnectionPage>([this] { return new NoInternetConnectionPage([this] { callback(); }); });
        } else {
            qCDebug(lcApp) << "Data connection is available.";
            Webforceupdate();
        }
    });
    QTimer::singleShot(Timing::scaled(Timing::connectivityWatchMs), this, [subscription, done = std::move(done)] {
        delete subscription;
        done();
    });
}

void MyApp::callback() {
    qCDebug(lcApp) << "Check Internet Connection";
    checkInternet();
}

void MyApp::tryAgain() {
    // The check starts over from the loading page, so a second failure is seen as one.
    showRoot<LoadingPage>([] { return new LoadingPage; });
    checkInternet();
}

void MyApp::Webforceupdate() {
    // The navigator outlives this object's every reply; nothing is delivered once the window is gone.
    Api::fetch<ResponseWebforceupdatepopup>(
        QStringLiteral("force-update-popup"), {{QString(), QString()}}, &m_navigator,
        [this](const ResponseWebforceupdatepopup& r) {
            decideStartUp(r);
            emit checkDone();
        },
        [this](const Api::Problem& problem) {
            if (m_started) {
                // Asked again during a session: the pages open stay, and the user is told once.
                if (!problem.refused() && !m_telling) {
                    m_telling = true;
                    showMessageAlert(&m_navigator, Api::problemText(problem), [self = QPointer<MyApp>(this)] {
                        if (self)
                            self->m_telling = false;
                    });
                }
                emit checkDone();
                return;
            }
            switch (problem.kind) {
            case Api::Problem::Status:
                showRoot<ApiFailWid>(
                    [this] { return new ApiFailWid(QStringLiteral("Api Fail from Network"), [this] { tryAgain(); }); });
                break;
            case Api::Problem::Connection:
            case Api::Problem::TimedOut:
            case Api::Problem::TooLarge:
            case Api::Problem::Unreadable:
                // The error's own text is written for developers and goes to the log; the page says it plainly.
                showRoot<ApiFailWid>(
                    [this, text = Api::problemText(problem)] { return new ApiFailWid(text, [this] { tryAgain(); }); });
                break;
            case Api::Problem::Refused:
                break; // the page shown stays until a later report of the watch checks again
            }
            emit checkDone();
        });
}

void MyApp::decideStartUp(const ResponseWebforceupdatepopup& r) {
    if (r.windows_maintains == u"1") {
        showRoot<UnderMaintainence>([] { return new UnderMaintainence; });
        return;
    }
    if (r.web_force_update == u"1") {
        const auto own = getExtendedVersionNumber(QCoreApplication::applicationVersion());
        const auto wanted = getExtendedVersionNumber(r.windows_version.value_or(QString()));
        // A version that cannot be compared lets the user in rather than locking them out.
        if (own && wanted && *own < *wanted) {
            showRoot<ForcefullyUpdate>([] { return new ForcefullyUpdate; });
            return;
        }
    }
    checkLogin();
}

void MyApp::checkLogin() {
    Preferences& prefs = m_navigator.services().preferences;
    const bool signedIn = prefs.getString(PrefKey::userId).has_value();
    auto* host = static_cast<RootHost*>(m_host.data());
    if (!host)
        return;
    m_started = true;
    QWidget* current = host->page();
    QWidget* wanted = signedIn ? makeDashboardRoute() : makeTutorialRoute();
    if (current && current->metaObject() == wanted->metaObject() && current->objectName() == wanted->objectName()) {
        delete wanted; // the same page stays, with what was typed in it
        return;
    }
    host->setPage(wanted);
    Startup::milestone("root", QString::fromLatin1(wanted->metaObject()->className()));
}

std::optional<qint64> MyApp::getExtendedVersionNumber(const QString& version) {
    // A plain version (three or more parts, each a small whole number, nothing after) is read as one.
    const QString text = version.trimmed();
    qsizetype end = 0;
    const QVersionNumber plain = QVersionNumber::fromString(text, &end);
    if (end == text.size() && plain.segmentCount() >= 3)
        return plain.majorVersion() * qint64(100000) + plain.minorVersion() * qint64(1000) + plain.microVersion();
    // Parts a plain version cannot hold (signed, or wider than 32 bits) count as long as the sum fits in 64 bits.
    const QStringList parts = text.split(u'.');
    if (parts.size() < 3)
        return std::nullopt;
    constexpr qint64 weights[3] = {100000, 1000, 1};
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    qint64 total = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const qint64 part = parts[i].toLongLong(&ok);
        // A part whose share does not fit in 64 bits makes the text no version.
        if (!ok || part > max / weights[i] || part < -(max / weights[i]))
            return std::nullopt;
        const qint64 share = part * weights[i];
        if ((share > 0 && total > max - share) || (share < 0 && total < -max - share))
            return std::nullopt;
        total += share;
    }
    return total;
}

MyApp::Placement MyApp::windowPlacementFor(const QRect& outer, const QMargins& frame) {
    constexpr QSize first(1000, 650);
    constexpr QSize smallest(1100, 650);
    const int left = static_cast<int>(std::lround((outer.width() - first.width()) / 2.0));
    const int top = static_cast<int>(std::lround((outer.height() - first.height()) / 3.0));
    // The window itself has the work area less its frame, and is drawn at least as large as its minimum.
    const QRect workArea = outer.marginsRemoved(frame);
    const QRect drawn(left, top, std::max(first.width(), smallest.width()),
                      std::max(first.height(), smallest.height()));
    if (workArea.contains(drawn))
        return {QRect(QPoint(left, top), first), smallest};
    const QSize minimum = smallest.boundedTo(workArea.size());
    const QSize size = first.boundedTo(workArea.size());
    const QSize drawnSize = size.expandedTo(minimum);
    const int x = std::clamp(left, workArea.left(), workArea.left() + workArea.width() - drawnSize.width());
    const int y = std::clamp(top, workArea.top(), workArea.top() + workArea.height() - drawnSize.height());
    return {QRect(QPoint(x, y), size), minimum};
}

namespace {

class AppWindow final : public QWidget {
public:
    std::function<void()> afterFirstFrame;
    AppWindow() {
        setObjectName(QStringLiteral("appWindow"));
        installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == this && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [this] {
                Startup::milestone("first-frame");
                if (afterFirstFrame)
                    afterFirstFrame();
            });
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

} // namespace

int runApplication(QApplication& app) {
    // On Windows the program has no console: a file is the log a user can send.
    const QString logPath = LogFile::fromArguments(QCoreApplication::arguments());
    if (!logPath.isEmpty() && !LogFile::open(logPath))
        qWarning().noquote() << "The log file" << logPath << "cannot be written.";
    QApplication::setApplicationName(QStringLiteral("Kelmaren"));
    QApplication::setOrganizationName(QStringLiteral("Kelmaren"));
    QApplication::setApplicationVersion(QStringLiteral(KELMAREN_VERSION));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Theme::apply(app);

    Preferences preferences;
    NetworkHandler network;
    UrlLauncher launcher;
    FilePicker picker;
    StoreVersion storeVersion;
    TcpConnectivityChecker connectivity{QUrl(ServiceConfig::baseUrl())};
    HomeProvider homeProvider;
    FetchApiProvider fetchApiProvider;
    CitiesService citiesService;
    SalesLeadState salesLeadState;
    ScreenMemory screenMemory;
    StateHolders holders;
    holders.add(homeProvider);
    holders.add(fetchApiProvider);
    holders.add(salesLeadState);
    const AppServices services{preferences,  network,       launcher,     picker, storeVersion,
                               connectivity, citiesService, screenMemory, holders};

    AppWindow window;
    auto* layout = new QStackedLayout(&window);
    auto* navigator = new Navigator(services, &window);
    layout->addWidget(navigator);
    if (QScreen* screen = window.screen()) {
        const MyApp::Placement placement = MyApp::windowPlacementFor(screen->availableGeometry());
        window.setGeometry(placement.frame);
        window.setMinimumSize(placement.minimum);
        window.setWindowTitle(QStringLiteral("KELMAREN"));
    }
    MyApp myApp(*navigator);
    // The first request would otherwise pay for the connection (and its TLS) itself.
    window.afterFirstFrame = [&network, &window] {
        // A title bar drawn above a window placed at the top of the work area would lie off the screen.
        const QMargins frame(window.x() - window.frameGeometry().x(), window.y() - window.frameGeometry().y(),
                             window.frameGeometry().right() - window.geometry().right(),
                             window.frameGeometry().bottom() - window.geometry().bottom());
        if (QScreen* screen = window.screen();
            screen && !frame.isNull() && !screen->availableGeometry().contains(window.frameGeometry())) {
            const MyApp::Placement placement = MyApp::windowPlacementFor(screen->availableGeometry(), frame);
            window.setMinimumSize(placement.minimum);
            window.setGeometry(placement.frame);
        }
        Theme::loadFontsAhead();
        const QUrl base(ServiceConfig::baseUrl());
        const quint16 port = quint16(base.port(base.scheme() == u"https" ? 443 : 80));
        if (base.scheme() == u"https")
            network.manager()->connectToHostEncrypted(base.host(), port);
        else if (base.scheme() == u"http")
            network.manager()->connectToHost(base.host(), port);
    };
    SingleInstance instance(preferences.fileName());
    QObject::connect(&instance, &SingleInstance::anotherStart, &window, [&window] {
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window.show();
        window.raise();
        window.activateWindow();
    });
    instance.start(
        [&] {
            window.show();
            myApp.initState();
        },
        [] { QCoreApplication::exit(0); });
    return QApplication::exec(); // the one event loop
}
