// Every control that sends a submit, an update or a status change, pressed against a service that fails it once
// (a 500, a refusal, a cut connection): once the alert is closed by keyboard the focus is back where it was, named,
// nothing typed is gone and one request went out. A new control that sends joins the table with one row.
#include <QtTest>

#include "accessibility_check.h"
#include "action_check.h"
#include "fixture.h"
#include "modules/bookings/tenant_management_list.h"
#include "modules/legal/legal_docs_screen.h"
#include "modules/legal/legal_screen.h"
#include "modules/legal/permissions.h"
#include "sample_data.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"

namespace {

using ActionCheck::Failure;
using ActionCheck::Press;

struct ActionCase {
    QString name;
    std::function<QWidget*()> make;
    // Brings the screen to the press: waits for its content, opens the dialog, fills the fields.
    std::function<bool(Fixture&)> reach;
    Press press;
};

ProjectScope towerA() {
    return {QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), QStringLiteral("Project"),
            QStringLiteral("Tower A")};
}

bool waitFor(const std::function<bool()>& state) {
    return QTest::qWaitFor(state, 10000);
}

// The page's content is drawn and nothing is loading.
bool loaded(Fixture& f) {
    return waitFor([&f] {
        const auto* stack = f.navigator->top()->findChild<StateStack*>(QStringLiteral("stateStack"));
        return f.loadingDialogs() == 0 && (!stack || stack->state() == StateStack::State::Content);
    });
}

// Taps `name` once it is shown on the top route.
bool tapShown(Fixture& f, const QString& name, int index = 0) {
    return waitFor([&] {
               QWidget* w = f.find(name, index);
               return w && w->isVisible();
           }) &&
           f.tap(name, index);
}

// The notify dialog of a legal document, both dates set and a remark typed.
bool notifyDialogFilled(Fixture& f) {
    return loaded(f) && tapShown(f, QStringLiteral("dateChip")) && tapShown(f, QStringLiteral("notifyDateField")) &&
           f.tap(QStringLiteral("OK")) && tapShown(f, QStringLiteral("initiatedDateField")) &&
           f.tap(QStringLiteral("OK")) && f.type(QStringLiteral("remarkField"), QStringLiteral("Filed at the office"));
}

QList<ActionCase> cases() {
    const ProjectScope a = towerA();
    return {
        {"Legal notify date",
         [a] { return new LegalScreen(a); },
         notifyDialogFilled,
         {QStringLiteral("Submit"), 0, QStringLiteral("set-legal-remark")}},
        {"Sub-legal notify date",
         [a] { return new LegalDocsScreen(a, QStringLiteral("100")); },
         notifyDialogFilled,
         {QStringLiteral("Submit"), 0, QStringLiteral("set-sub-legal-remark")}},
        {"Legal status",
         [a] { return new LegalScreen(a); },
         loaded,
         {QStringLiteral("statusChip"), 0, QStringLiteral("update-legal-status"), QStringLiteral("statusRow"), 1}},
        {"Permission expiry",
         [a] { return new Permissions(a); },
         [](Fixture& f) {
             return loaded(f) && tapShown(f, QStringLiteral("dateChip")) &&
                    tapShown(f, QStringLiteral("expiryDateField")) && f.tap(QStringLiteral("OK")) &&
                    f.type(QStringLiteral("remarkField"), QStringLiteral("Renewal filed"));
         },
         {QStringLiteral("SUBMIT"), 0, QStringLiteral("set-permission-remark")}},
        {"Permission status",
         [a] { return new Permissions(a); },
         [](Fixture& f) { return loaded(f) && tapShown(f, QStringLiteral("statusChip")); },
         {QStringLiteral("statusRadio"), 0, QStringLiteral("update-permission-status")}},
    };
}

void installSample(TestService& service) {
    installSampleData(service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                      QStringLiteral(KELMAREN_SAMPLE_DIR "/media"));
}

} // namespace

class TestActions : public QObject {
    Q_OBJECT
private slots:
    void failedPressKeepsFocusAndFields_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("failure");
        const QList<ActionCase> all = cases();
        for (int i = 0; i < all.size(); ++i)
            for (const Failure failure : ActionCheck::allFailures)
                QTest::newRow(qPrintable(all[i].name + u" / " + ActionCheck::failureName(failure)))
                    << i << static_cast<int>(failure);
    }
    void failedPressKeepsFocusAndFields() {
        QFETCH(int, row);
        QFETCH(int, failure);
        const ActionCase c = cases().at(row);
        Fixture f;
        f.signIn();
        installSample(f.service);
        f.push(c.make());
        QVERIFY(c.reach(f));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        const QStringList faults = ActionCheck::failedPress(f, c.press, static_cast<Failure>(failure));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }
};

QTEST_MAIN(TestActions)
#include "tst_actions.moc"
