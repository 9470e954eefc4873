// The reference of the start-up benchmark: a bare Qt Widgets window of the client's size, built with the same
// flags. Writes "first-frame <ms>" (milliseconds since the process started) to standard error once it is painted.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {
const QElapsedTimer& processClock() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}
const bool clockStarted = (processClock(), true);

class Window final : public QWidget {
protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [] {
                std::fprintf(stderr, "first-frame %lld\n", static_cast<long long>(processClock().elapsed()));
                std::fflush(stderr);
            });
        }
        return QWidget::event(e);
    }

private:
    bool m_painted = false;
};
} // namespace

int main(int argc, char** argv) {
    (void)clockStarted;
    QApplication app(argc, argv);
    Window window;
    window.resize(1000, 650);
    window.show();
    return QApplication::exec();
}
