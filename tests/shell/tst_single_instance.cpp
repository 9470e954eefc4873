/*
 * Checks that starts of the program sharing a store path meet, and that those on different paths
 * do not. Each Start stands for one run of the program: it records which callback answered it and
 * counts the later starts it hears of. All live in one process, so the QTRY macros must keep the
 * event loop turning for both sides.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "shell/single_instance.h"

// Starts of the program, met on one store or on two.
class TestSingleInstance final : public QObject {
    Q_OBJECT
private slots:
    void laterStartHandsOverToTheRunningOne();
    void storesAndUsersApartDoNotMeet();
};

namespace {

enum class Outcome { Pending, First, Other };

struct Start {
    SingleInstance instance;
    Outcome outcome = Outcome::Pending;
    int asked = 0;
    explicit Start(const QString& store)
        : instance(store) {
        QObject::connect(&instance, &SingleInstance::anotherStart, &instance, [this] { ++asked; });
        // Called from the constructor body, when outcome and asked already hold their defaults, so
        // even an immediate callback is not overwritten.
        instance.start([this] { outcome = Outcome::First; }, [this] { outcome = Outcome::Other; });
    }
};

} // namespace

void TestSingleInstance::laterStartHandsOverToTheRunningOne() {
    QTemporaryDir dir;
    const QString store = dir.filePath(QStringLiteral("Kelmaren.conf"));
    // On the heap so that it can be ended midway through the test.
    auto running = std::make_unique<Start>(store);
    QTRY_COMPARE(running->outcome, Outcome::First);
    {
        Start later(store);
        QTRY_COMPARE(later.outcome, Outcome::Other);
        QTRY_COMPARE(running->asked, 1);
        QCOMPARE(later.asked, 0);
    }
    Start again(store);
    QTRY_COMPARE(again.outcome, Outcome::Other);
    QTRY_COMPARE(running->asked, 2);
    // Once the running one has ended, the next start is the first again.
    running.reset();
    // The start before this one is still alive here: having been answered Other, it must not count
    // as running.
    Start afterwards(store);
    QTRY_COMPARE(afterwards.outcome, Outcome::First);
}

void TestSingleInstance::storesAndUsersApartDoNotMeet() {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a/Kelmaren.conf"));
    const QString b = dir.filePath(QStringLiteral("b/Kelmaren.conf"));
    QVERIFY(SingleInstance::serverName(a) != SingleInstance::serverName(b));
    const QByteArray user = qgetenv("USER");
    qputenv("USER", user + "-other");
    const QString otherUsers = SingleInstance::serverName(a);
    // Put back before the comparison, so the two names differ by user alone, both being for store
    // a.
    qputenv("USER", user);
    QVERIFY(otherUsers != SingleInstance::serverName(a));
    Start first(a);
    Start second(b);
    QTRY_COMPARE(first.outcome, Outcome::First);
    QTRY_COMPARE(second.outcome, Outcome::First);
    QCOMPARE(first.asked + second.asked, 0);
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
