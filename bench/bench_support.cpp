/*
 * Starts a benchmark's loopback service in a second copy of the same program and signs the
 * parent's window services in against it. The child prints its address as one line on standard
 * output and then serves; the parent blocks until it has read that line and exports the address in
 * its own environment. SignedIn takes that address, so a ChildService has to be made first.
 */
#include "bench_support.h"

#include <QCoreApplication>
#include <cstdio>

#include "test_service.h"

namespace Bench {

int serve(const std::function<void(TestService&)>& setUp) {
    TestService s;
    setUp(s);
    if (!s.start(0, false))
        return 1;
    std::printf("%s\n", qPrintable(s.baseUrl()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

ChildService::ChildService(const QStringList& args) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QCoreApplication::applicationFilePath(), QStringList{QString::fromLatin1(kServe)} + args);
    // Each wait lasts at most 30 seconds. A child that exits or stays silent ends the loop, and
    // the address stays empty.
    while (m_url.isEmpty() && m_process.waitForReadyRead(30000))
        m_url = QString::fromUtf8(m_process.readLine()).trimmed();
    if (m_url.isEmpty())
        std::fprintf(stderr, "%s: the service did not start\n", qPrintable(args.join(u' ')));
    else
        qputenv("KELMAREN_SERVICE_URL", m_url.toUtf8());
}

ChildService::~ChildService() {
    m_process.kill();
    m_process.waitForFinished();
}

SignedIn::SignedIn(const QString& url, const QString& loginType)
    : m_preferences(m_dir.filePath(QStringLiteral("Kelmaren.conf")))
    , m_connectivity(QUrl(url))
    , m_services{m_preferences,  m_network,       m_launcher,     m_picker, m_storeVersion,
                 m_connectivity, m_citiesService, m_screenMemory, m_holders} {
    m_holders.add(m_homeProvider);
    m_holders.add(m_fetchApiProvider);
    m_holders.add(m_salesLeadState);
    m_preferences.setString(PrefKey::userId, QStringLiteral("41"));
    m_preferences.setString(PrefKey::mobileNo, QStringLiteral("9876543210"));
    if (!loginType.isEmpty())
        m_preferences.setString(PrefKey::loginType, loginType);
}

} // namespace Bench
