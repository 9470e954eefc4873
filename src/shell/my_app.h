#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

class Navigator;
namespace webforceupdatepopup {
struct ResponseWebforceupdatepopup;
}
class QApplication;
class QWidget;

// The application object: the root page of the navigation, its gates and the two named routes.
class MyApp final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyApp)
public:
    explicit MyApp(Navigator& navigator, QObject* parent = nullptr);

    // Shows LoadingPage and starts the connectivity watches.
    void initState();
    void checkInternet();
    void execute(std::function<void()> done);
    void Webforceupdate();
    void checkLogin();
    void callback();
    // "Try again" on the start-up failure page.
    void tryAgain();

    // a.b.c as a * 100000 + b * 1000 + c; nullopt when the text is not three whole numbers or the sum does
    // not fit in 64 bits.
    static std::optional<qint64> getExtendedVersionNumber(const QString& version);
    // The first frame and the smallest size for a work area: centred, a third down, 1000 x 650 and at least
    // 1100 x 650. A work area too small for that gets both shrunk to it and the frame moved inside it, so
    // no control lies off the screen.
    struct Placement {
        QRect frame;
        QSize minimum;
        bool operator==(const Placement&) const = default;
    };
    // `frame`: what the window system draws around the window (title bar, borders), once it is known.
    static Placement windowPlacementFor(const QRect& workArea, const QMargins& frame = {});
    static void registerRoutes(Navigator& navigator);

    // The page shown at the root, or null once a named route has replaced it.
    QWidget* rootPage() const;

signals:
    // A start-up check has been decided, whatever its outcome.
    void checkDone();

private:
    template <class Page, class Make> void showRoot(Make make);
    void decideStartUp(const webforceupdatepopup::ResponseWebforceupdatepopup& r);

    Navigator& m_navigator;
    QPointer<QWidget> m_host;
    bool m_started = false; // the first start has let the user in
    bool m_telling = false; // the alert of a failed check is up
};

// Builds the window, the services and the application, and runs the event loop.
int runApplication(QApplication& app);
