#pragma once

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "test_service.h"
#include "ui/navigation/navigator.h"
#include "utils/api_network_call.h"
#include "utils/app_services.h"
#include "utils/preferences.h"

class FakeUrlLauncher final : public UrlLauncher {
public:
    bool openUrl(const QUrl& url) override {
        opened << url;
        return result;
    }
    QList<QUrl> opened;
    bool result = true;
};

class FakeFilePicker final : public FilePicker {
public:
    void pickFiles(QWidget*, const QStringList& extensions, bool multiple,
                   std::function<void(const QStringList&)> onPicked) override {
        lastExtensions = extensions;
        lastMultiple = multiple;
        ++calls;
        onPicked(nextFiles);
    }
    QStringList nextFiles;
    QStringList lastExtensions;
    bool lastMultiple = false;
    int calls = 0;
};

// Reports whatever the test sets; a probe answers on the next turn of the event loop.
class FakeConnectivity final : public ConnectivityChecker {
    Q_OBJECT
public:
    void setConnected(bool connected) {
        m_connected = connected;
        setStatus(connected);
    }
    int probes = 0;

protected:
    void probe() override {
        ++probes;
        QMetaObject::invokeMethod(
            this, [this] { setStatus(m_connected); }, Qt::QueuedConnection);
    }

private:
    bool m_connected = true;
};

// One test's world: the loopback service, a temporary preferences file, the seams and a shown Navigator.
class Fixture {
public:
    explicit Fixture(bool tls = false, double timeScale = 0.01);
    ~Fixture();

    TestService service;
    QTemporaryDir dir;
    std::unique_ptr<Preferences> preferences;
    NetworkHandler network;
    FakeUrlLauncher launcher;
    FakeFilePicker picker;
    StoreVersion storeVersion;
    FakeConnectivity connectivity;
    std::unique_ptr<Navigator> navigator;

    AppServices services();
    // Pushes `page` as a route and shows it.
    template <class T> T* push(T* page) {
        navigator->push(page);
        return page;
    }
    // Writes the signed-in keys a screen reads.
    void signIn(const QString& mobileNo = QStringLiteral("9876543210"));
    // A small file under the temporary folder.
    QString makeFile(const QString& name, const QByteArray& content = "file-content");
    // The text of the message alert on top, or "" when none is shown.
    QString alertText() const;
    // Presses the button with this text on the topmost alert; false when there is none.
    bool pressAlertButton(const QString& text);
    int loadingDialogs() const;
};

// A widget of type T under `root` with this objectName, or null.
template <class T> T* findNamed(QObject* root, const QString& name) {
    return root ? root->findChild<T*>(name) : nullptr;
}
