#pragma once

#include <QFont>
#include <QList>
#include <QPalette>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <optional>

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
#include "render_check.h"
#include "test_service.h"
#include "ui/navigation/navigator.h"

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

// The store's version is `newer` when set; what was asked and opened is kept.
class FakeStoreVersion final : public StoreVersion {
public:
    void checkVersion(const QString& appId, const QString& current, const QString& country,
                      std::function<void(const QString&)> onNewer) override {
        asked = {appId, current, country};
        if (!newer.isEmpty())
            onNewer(newer);
    }
    void openStorePage(const QString& appId) override { opened << appId; }
    QString newer;
    QStringList asked;
    QStringList opened;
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
    bool watching = false;

protected:
    void setWatching(bool on) override { watching = on; }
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

    // First, so every screen is built in the window's own look.
    ThemeLook theme;
    TestService service;
    QTemporaryDir dir;
    std::unique_ptr<Preferences> preferences;
    NetworkHandler network;
    FakeUrlLauncher launcher;
    FakeFilePicker picker;
    FakeStoreVersion storeVersion;
    FakeConnectivity connectivity;
    HomeProvider homeProvider;
    FetchApiProvider fetchApiProvider;
    CitiesService citiesService;
    SalesLeadState salesLeadState;
    ScreenMemory screenMemory;
    StateHolders holders;
    std::unique_ptr<Navigator> navigator;
    QStringList answeredPaths;
    QStringList askedPaths;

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
    // How many replies of `operation` the client has handled: wait on it to know a late reply has come and gone.
    int answered(const QString& operation) const;
    // How many requests to `operation` the client has sent, counted as they leave: nothing sent is known at once.
    int asked(const QString& operation) const;

    // The widget on the top route whose objectName, accessible name or button text is `name` (the index-th of
    // several), or null.
    QWidget* find(const QString& name, int index = 0) const;
    // Clicks `name` on the top route at its centre, through the window, as a user does. Fails (false, with a
    // warning saying why) when it is missing, hidden, disabled or covered by another widget.
    [[nodiscard]] bool tap(const QString& name, int index = 0);
    [[nodiscard]] bool tap(QWidget* widget);
    // Clicks `widget` at `local` (a segment, a spot of a drawn control), with the same checks.
    [[nodiscard]] bool tapAt(QWidget* widget, QPoint local);
    // Clicks row `row` of the item view named `view` on the top route; the row must be scrolled into sight.
    [[nodiscard]] bool tapRow(const QString& view, int row);
    // Turns the mouse wheel over the scrolling list `name` on the top route, `notches` steps (down when negative)
    // in one gesture; every call is a gesture of its own.
    [[nodiscard]] bool wheel(const QString& name, int notches);
    // Types `text` with key clicks into the field `name` (or the line edit inside it) on the top route.
    [[nodiscard]] bool type(const QString& name, const QString& text);
    // Taps the field `name` on the top route and pastes `text` into it, the way a whole value arrives at once.
    [[nodiscard]] bool paste(const QString& name, const QString& text);
    // Presses one key on `name` (Return to submit, Space to toggle).
    [[nodiscard]] bool key(const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The widget with the keyboard focus in the window, or null.
    QWidget* focused() const;
    // Presses one key where the focus is, as a keyboard does (Tab, Escape, Alt+Left, a letter).
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types `text` with key clicks where the focus is.
    void typeHere(const QString& text);
    // Presses Tab (Shift+Tab with `backwards`) until the focus is on `name` (or inside it) on the top route; false,
    // with the stops passed, when it is not reached within `limit` presses.
    [[nodiscard]] bool tabTo(const QString& name, bool backwards = false, int limit = 80);
    // Opens the date picker of `field`, moves to `day` with the keys and confirms it, as a user does.
    [[nodiscard]] bool pickDay(const QString& field, const QDate& day);
    // The top route as T, or null.
    template <class T> T* top() const { return qobject_cast<T*>(navigator->top()); }

private:
    ulong m_wheelTime = 0;
    bool reachable(QWidget* widget, const QString& what, QPoint* windowPos,
                   std::optional<QPoint> local = std::nullopt) const;
    // find() and reachable() together, trying again when the widget found is rebuilt meanwhile.
    QWidget* reachableNamed(const QString& name, int index, QPoint* windowPos) const;
};

// Whether data row `row` is this process's: a long table runs split into parts, each a process of its own that
// ctest runs beside the others (KELMAREN_TEST_PART="k/n" takes every n-th row from the k-th); without it, all.
bool inTestPart(int row);

// A widget of type T under `root` with this objectName, or null.
template <class T> T* findNamed(QObject* root, const QString& name) {
    return root ? root->findChild<T*>(name) : nullptr;
}

// Whether a widget under `root` with this objectName exists and is shown (pages made on demand may not exist).
inline bool shownNamed(QObject* root, const QString& name) {
    const QWidget* w = findNamed<QWidget>(root, name);
    return w && w->isVisible();
}
