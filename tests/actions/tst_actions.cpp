// Every control that sends a submit, an update or a status change, pressed against a service that fails it once
// (a 500, a refusal, a cut connection): once the alert is closed by keyboard the focus is back where it was, named,
// nothing typed is gone and one request went out. A new control that sends joins the table with one row.
#include <QtTest>

#include "accessibility_check.h"
#include "action_check.h"
#include "fixture.h"
#include "modules/bookingforms/book_a_sale_form_view.h"
#include "modules/bookingforms/booking_preview_view.h"
#include "modules/bookings/tenant_management_list.h"
#include "modules/dailyreports/add_dpr_screen.h"
#include "modules/dailyreports/preview_dpr_screen.h"
#include "modules/legal/legal_docs_screen.h"
#include "modules/legal/legal_screen.h"
#include "modules/legal/permissions.h"
#include "modules/sales/leads/sales_lead_page.h"
#include "modules/schedule/editor/item_editor.h"
#include "modules/schedule/editor/schedule_view.h"
#include "modules/schedule/tree/animated_tree_model.h"
#include "modules/schedule/tree/animated_tree_view.h"
#include "modules/workorders/percentage/work_order_percentage_preview.h"
#include "sample_data.h"
#include "ui/frame/choice_picker_dialog.h"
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
    return QTest::qWaitFor(state, kStateWaitMs);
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

// The booking form with the first flat, an agreement value, a mobile number and a buyer's name.
bool bookingFilled(Fixture& f) {
    return loaded(f) && f.tap(QStringLiteral("Select one or multiple flats.")) && f.top<ChoicePickerDialog>() &&
           f.tapRow(QStringLiteral("pickerList"), 0) && f.tap(QStringLiteral("SUBMIT")) &&
           !f.top<ChoicePickerDialog>() &&
           f.type(QStringLiteral("Enter flat agreement value"), QStringLiteral("5000000")) &&
           f.key(QStringLiteral("Enter flat agreement value"), Qt::Key_Return) &&
           f.type(QStringLiteral("Enter mobile number"), QStringLiteral("9822000001")) &&
           f.type(QStringLiteral("Enter Buyer Name"), QStringLiteral("Asha Rao"));
}

// `name` is shown and can be pressed: a submit that waits for its data has it.
bool enabledShown(Fixture& f, const QString& name) {
    return loaded(f) && waitFor([&] {
               QWidget* w = f.find(name);
               return w && w->isVisible() && w->isEnabled();
           });
}

// A sale of one flat to one buyer, as the payment terms hand it on.
PreviewHandOver saleBooking() {
    PreviewHandOver h;
    BookingHandOver& b = h.terms.booking;
    b.buyer_name = QStringLiteral("Asha Verma");
    b.buyer_number = QStringLiteral("9822000001");
    b.flag_investor = QStringLiteral("0");
    b.flat_value = QStringLiteral("5000000.00");
    b.total_value = QStringLiteral("5000000.0");
    b.finishing_type = QStringLiteral("Finished");
    b.funding_type = QStringLiteral("Self Funding");
    return h;
}

// The editor of the schedule's first item, opened from its row's menu, and a remark typed.
bool itemEditorFilled(Fixture& f) {
    auto* page = qobject_cast<ScheduleView*>(f.navigator->top());
    if (!page || !waitFor([page] { return !page->isLoading() && page->treeModel()->rowCount() > 0; }))
        return false;
    const QModelIndex first = page->treeModel()->index(0);
    // The menu button shows under the pointer: onto the row from beside it.
    const QPoint at = page->treeView()->visualRect(first).center();
    QTest::mouseMove(page->treeView()->viewport(), at + QPoint(0, 7));
    QTest::mouseMove(page->treeView()->viewport(), at);
    if (!f.tap(page->treeModel()->data(first).toString() + QStringLiteral(" menu")) ||
        !waitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }))
        return false;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const QList<QAction*> entries = menu->actions();
    const auto edit = std::find_if(entries.begin(), entries.end(), [](QAction* e) { return e->text() == u"EDIT"; });
    if (edit == entries.end())
        return false;
    // The click closes the menu and its entries with it.
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(*edit).center());
    return waitFor([&f] { return f.top<ItemEditor>() && !f.top<ItemEditor>()->isSliding(); }) &&
           f.type(QStringLiteral("Please Enter Remark"), QStringLiteral("Shuttering checked"));
}

// The name of the card `w` stands in.
QString ownerOf(const QWidget* w) {
    for (const QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (!p->accessibleName().isEmpty())
            return p->accessibleName();
    return {};
}

QList<ActionCase> cases() {
    const ProjectScope a = towerA();
    const ProjectScope project{a.projectId, a.towarId, a.projectName, a.origin, QString()};
    return {
        {"Daily report save",
         [] {
             return new AddDprScreen({"105", QString(), "Green Valley", "Project", QString()}, "S1", "1", "S1", "");
         },
         [](Fixture& f) {
             return loaded(f) && waitFor([&f] {
                        QWidget* save = f.find(QStringLiteral("saveButton"));
                        return save && save->isVisible() && save->isEnabled();
                    }) &&
                    f.type(QStringLiteral("workTypeField"), QStringLiteral("Pour"));
         },
         {QStringLiteral("saveButton"), 0, QStringLiteral("set-project-dpr")}},
        {"Book a sale RESERVE",
         [project] { return new BookaSaleFormView(QStringLiteral("BookNewSale"), project); },
         bookingFilled,
         {QStringLiteral("RESERVE"), 0, QStringLiteral("set-flat-book"), QStringLiteral("YES")}},
        {"Booking preview book",
         [project] { return new BookingPreviewView(project, saleBooking()); },
         [](Fixture& f) { return enabledShown(f, QStringLiteral("bookButton")); },
         {QStringLiteral("bookButton"), 0, QStringLiteral("set-flat-book")}},
        {"Lead UPDATE",
         [a] { return new SalesLeadPage(a); },
         [](Fixture& f) {
             // By keyboard: the entry lies below the particulars, under the buttons until the focus brings it up.
             if (!loaded(f) || !tapShown(f, QStringLiteral("Anil Deshmukh")) || !loaded(f) ||
                 !f.tabTo(QStringLiteral("Update")))
                 return false;
             f.typeHere(QStringLiteral("Called back, visiting on Sunday"));
             return true;
         },
         {QStringLiteral("UPDATE"), 0, QStringLiteral("sales-lead-update")}},
        {"GENERATE DPR",
         [a] {
             return new PreviewDPRScreen(a, {}, {}, "501", "1", "18-12-2026", "Pour", {}, {}, {}, {}, {}, {}, "", "");
         },
         [](Fixture& f) { return enabledShown(f, QStringLiteral("generateDprButton")); },
         {QStringLiteral("generateDprButton"), 0, QStringLiteral("set-project-dpr"), QStringLiteral("Yes")}},
        {"Work order request",
         [a] { return new WorkOrderPercentagePreview(a, {}, 0, {}); },
         [](Fixture& f) { return enabledShown(f, QStringLiteral("requestWorkOrderButton")); },
         {QStringLiteral("requestWorkOrderButton"), 0, QStringLiteral("set-wo-by-percentage"), QStringLiteral("YES")}},
        {"Schedule item Submit",
         [a] { return new ScheduleView(a, false); },
         itemEditorFilled,
         {QStringLiteral("Submit"), 0, QStringLiteral("set-pms-structure"), {}, 0, true}},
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

    void successKeepsTheFocusOnTheRow_data() {
        QTest::addColumn<int>("screen");
        QTest::newRow("legal status") << 0;
        QTest::newRow("permission status") << 1;
    }
    // A status changed redraws its row (or the whole list): the focus is on the row's chip again, never the page.
    void successKeepsTheFocusOnTheRow() {
        QFETCH(int, screen);
        struct Change {
            std::function<QWidget*()> make;
            QString choice;
            int choiceIndex;
            QString operation, okay;
        };
        const ProjectScope a = towerA();
        const QList<Change> all{
            {[a] { return new LegalScreen(a); }, "statusRow", 1, "update-legal-status", "Okay"},
            {[a] { return new Permissions(a); }, "statusRadio", 0, "update-permission-status", ""},
        };
        const Change c = all.at(screen);
        Fixture f;
        f.signIn();
        installSample(f.service);
        QWidget* page = f.push(c.make());
        QVERIFY(loaded(f));
        // By keyboard: Tab to the first row's chip, Space, and the choice.
        QVERIFY(f.tabTo(QStringLiteral("statusChip")));
        const QString row = ownerOf(f.focused());
        QVERIFY(!row.isEmpty());
        f.press(Qt::Key_Space);
        QVERIFY(tapShown(f, c.choice, c.choiceIndex));
        QTRY_COMPARE(f.service.count(c.operation), 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        if (!c.okay.isEmpty()) {
            QTRY_VERIFY(f.find(c.okay));
            f.press(Qt::Key_Return);
        }
        QTRY_COMPARE(f.navigator->top(), page);
        QVERIFY(loaded(f));
        QTRY_VERIFY(f.focused() && f.focused()->objectName() == u"statusChip");
        QCOMPARE(ownerOf(f.focused()), row);
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);
    }

    void arrowsOnlyMoveInChoiceDialogs_data() {
        QTest::addColumn<int>("dialog");
        QTest::newRow("permission status") << 0;
        QTest::newRow("tenants sort") << 1;
    }
    // The arrows move among the lines and send nothing; Space takes the line the focus is on, once.
    void arrowsOnlyMoveInChoiceDialogs() {
        QFETCH(int, dialog);
        struct Choices {
            std::function<QWidget*()> make;
            QString opener, line, operation;
        };
        const ProjectScope a = towerA();
        const QList<Choices> all{
            {[a] { return new Permissions(a); }, "statusChip", "statusRadio", "update-permission-status"},
            {[a] { return new TenantManagementList(a); }, "sortButton", "sortOption", "project-tenant-list"},
        };
        const Choices c = all.at(dialog);
        Fixture f;
        f.signIn();
        installSample(f.service);
        f.push(c.make());
        QVERIFY(loaded(f));
        QVERIFY(tapShown(f, c.opener));
        QTRY_VERIFY(f.find(c.line));
        QWidget* choices = f.navigator->top();
        QVERIFY_ACCESSIBLE(choices);
        QVERIFY_RENDERED(choices);
        const int sent = f.service.count(c.operation);
        const QStringList marks = ActionCheck::fieldsOf(choices);
        const QList<QRadioButton*> lines = choices->findChildren<QRadioButton*>(c.line);
        QVERIFY(lines.size() > 2);
        // It opens on the line chosen, or on the first where none is.
        QRadioButton* chosen = nullptr;
        for (QRadioButton* line : lines)
            if (line->isChecked())
                chosen = line;
        QCOMPARE(f.focused(), chosen ? chosen : lines.first());
        const qsizetype at = lines.indexOf(qobject_cast<QRadioButton*>(f.focused()));
        const qsizetype next = at + 1 < lines.size() ? at + 1 : at - 1;
        f.press(next > at ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(f.focused(), lines.at(next));
        QCOMPARE(f.navigator->top(), choices);
        QCOMPARE(ActionCheck::fieldsOf(choices), marks);
        QVERIFY_ACCESSIBLE(choices);
        f.press(Qt::Key_Space);
        QTRY_COMPARE(f.service.count(c.operation), sent + 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }
};

QTEST_MAIN(TestActions)
#include "tst_actions.moc"
