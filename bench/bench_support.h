#pragma once
// What the benchmarks that drive a screen share: the loopback service in a child process of the bench's own
// program (so neither its work nor its memory counts as the client's), and the window's services signed in.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

#include "core/app_services.h"
#include "core/connectivity.h"
#include "core/file_picker.h"
#include "core/network_handler.h"
#include "core/preferences.h"
#include "core/rules/cities_service.h"
#include "core/screen_memory.h"
#include "core/store_version.h"
#include "core/url_launcher.h"
#include "modules/sales/leads/sales_lead_state.h"
#include "modules/schedule/fetch_api_provider.h"
#include "modules/schedule/home_provider.h"

class TestService;

namespace Bench {

// The first argument that makes the program the child service: `program --serve args...`.
inline constexpr char kServe[] = "--serve";

// In the child: runs `setUp` on a fresh loopback service, prints its address on one line and serves until killed.
// The caller has made the QCoreApplication.
int serve(const std::function<void(TestService&)>& setUp);

// In the parent: the same program started with `--serve args...`, killed and waited for when this goes.
class ChildService {
public:
    explicit ChildService(const QStringList& args);
    ~ChildService();
    ChildService(const ChildService&) = delete;
    ChildService& operator=(const ChildService&) = delete;
    // The service's address, empty when it did not start; also set as KELMAREN_SERVICE_URL.
    QString url() const { return m_url; }

private:
    QProcess m_process;
    QString m_url;
};

// The window's services against `url`, as a user signed in with the stored preferences in a temporary place.
class SignedIn {
public:
    explicit SignedIn(const QString& url, const QString& loginType = QString());
    Preferences& preferences() { return m_preferences; }
    NetworkHandler& network() { return m_network; }
    FetchApiProvider& fetchApiProvider() { return m_fetchApiProvider; }
    const AppServices& services() const { return m_services; }

private:
    QTemporaryDir m_dir;
    Preferences m_preferences;
    NetworkHandler m_network;
    UrlLauncher m_launcher;
    FilePicker m_picker;
    StoreVersion m_storeVersion;
    TcpConnectivityChecker m_connectivity;
    HomeProvider m_homeProvider;
    FetchApiProvider m_fetchApiProvider;
    CitiesService m_citiesService;
    SalesLeadState m_salesLeadState;
    ScreenMemory m_screenMemory;
    StateHolders m_holders;
    const AppServices m_services;
};

} // namespace Bench
