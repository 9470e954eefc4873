#include "fixture.h"

#include <QFile>
#include <QPushButton>

#include "ui/custom_loading/custom_loading.h"
#include "ui/shared/message_alert.h"
#include "utils/timing.h"

Fixture::Fixture(bool tls, double timeScale) {
    Timing::setScale(timeScale);
    if (tls)
        TestService::trustCertificate();
    const bool started = service.start(0, tls);
    Q_ASSERT(started);
    (void)started;
    qputenv("KELMAREN_SERVICE_URL", service.baseUrl().toUtf8());
    preferences = std::make_unique<Preferences>(dir.filePath(QStringLiteral("Kelmaren.conf")));
    navigator = std::make_unique<Navigator>(services());
    navigator->resize(1200, 800);
    navigator->show();
}

Fixture::~Fixture() {
    navigator.reset();
    Timing::setScale(1.0);
}

AppServices Fixture::services() {
    return AppServices{preferences.get(), &network, &launcher, &picker, &storeVersion, &connectivity};
}

void Fixture::signIn(const QString& mobileNo) {
    preferences->setString(PrefKey::userId, QStringLiteral("41"));
    preferences->setString(PrefKey::mobileNo, mobileNo);
    preferences->setString(PrefKey::userName, QStringLiteral("Asha Verma"));
    preferences->setString(PrefKey::loginType, QStringLiteral("developer"));
}

QString Fixture::makeFile(const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}

QString Fixture::alertText() const {
    const QList<MessageAlert*> alerts = navigator->routesOfType<MessageAlert>();
    return alerts.isEmpty() ? QString() : alerts.last()->message();
}

bool Fixture::pressAlertButton(const QString& text) {
    const QList<MessageAlert*> alerts = navigator->routesOfType<MessageAlert>();
    if (alerts.isEmpty())
        return false;
    for (QPushButton* b : alerts.last()->findChildren<QPushButton*>(QStringLiteral("alertButton"))) {
        if (b->text() == text) {
            b->click();
            return true;
        }
    }
    return false;
}

int Fixture::loadingDialogs() const {
    return static_cast<int>(navigator->routesOfType<LoadingDialog>().size());
}
