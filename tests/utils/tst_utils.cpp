/*
 * Runs one empty test, so the test program builds and passes.
 */
#include <QtTest>

class TestX : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(TestX)
#include "tst_utils.moc"
