/*
 * Exercises three finishing screens, the choice of work types, the interior quantities and the
 * certification of work done, against a test service that gives preset replies and records what it
 * was sent. A helper signs in, sets the reply, pushes the screen and waits until its data is
 * drawn; the test then taps and types as a user would and checks dialogs, figures and the exact
 * fields sent. A reply has to be set before the step that asks for it. The arithmetic and form
 * rules are also tested directly through FinishingRules, without a screen.
 */
#include <QCheckBox>
#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "accessibility_check.h"
#include "finishing_samples.h"
#include "fixture.h"
#include "modules/finishing/add_finishing.h"
#include "modules/finishing/certify_finishing_screen.h"
#include "modules/finishing/finishing_rules.h"
#include "modules/finishing/inventory_quantification.h"
#include "render_check.h"
#include "screen_reads.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/placeholder_page.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/viewers/pdf_viewer.h"

using namespace FinishingSamples;
using Pairs = QList<QPair<QString, QString>>;

namespace {
// These names serve both to set a reply and to count or read the requests made to it, so a load
// and its save are told apart by their constants. The scope fields below open the field lists that
// the tests compare.
const QString kWorkTypes = QStringLiteral("manage-finishing-work-type");
const QString kSaveWorkTypes = QStringLiteral("set-finishing-work-type");
const QString kQuantities = QStringLiteral("finishing-interior-quantification");
const QString kSaveQuantities = QStringLiteral("set-finishing-interior-quantification");
const QString kQtyList = QStringLiteral("get-finishing-qty-list");
const QString kCertify = QStringLiteral("set-finishing-qty");
const QString kRemove = QStringLiteral("consume-document-remove");
const Pairs kScopeFields{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}};

using ScreenReads::dialogTitle;
using ScreenReads::fieldText;
using ScreenReads::partNames;

// Visibility is part of the match because a screen may hold a label it keeps hidden: the Floor
// Name label must be absent for exterior work and present for interior work. Both sides are
// trimmed, so the trailing tab in a label such as "Total Quantity :\t" makes no difference.
bool showsText(QWidget* root, const QString& text) {
    for (AppText* t : root->findChildren<AppText*>())
        if (t->text().trimmed() == text.trimmed() && t->isVisible())
            return true;
    return false;
}

// Arguments for exterior work (type "1") on item E2 and floor "0". Tests vary the two figures, and
// those that need interior work overwrite finishingType and floorName on the returned value. With
// the defaults, 100 - 20 = 80 is left to certify.
CertifyArgs exteriorArgs(double total = 100, double certified = 20) {
    return {QStringLiteral("1"), QStringLiteral("E2"),   QStringLiteral("0"), QStringLiteral("Paint"), total,
            certified,           QStringLiteral("Paint")};
}
} // namespace

// Qt Test runs the private slots and feeds each one from the slot of the same name ending in
// _data, if there is one. The helpers above the slots return a pointer or a bool instead of using
// QVERIFY, since that macro leaves the current function with a plain return and would not compile
// in a function that has a result. Each test that opens a screen makes its own Fixture.
class TestFinishingForms : public QObject {
    Q_OBJECT

    AddFinishing* openWorkTypes(Fixture& f, const QString& type = QStringLiteral("1")) {
        // Signing in and setting the reply come before the push, so both are in place whenever the
        // screen asks for its list.
        f.signIn();
        f.service.setJson(kWorkTypes, workTypes());
        auto* screen = f.push(new AddFinishing(scope(), type));
        // "Railings" comes from the sample reply, so finding it shows that the list has arrived
        // and been drawn. On a timeout the helper returns null, which the caller must check before
        // using the screen.
        const bool drawn = QTest::qWaitFor([&] { return f.find(QStringLiteral("Railings")) != nullptr; }, kStateWaitMs);
        return drawn ? screen : nullptr;
    }
    // Stops at the first step that fails. It returns once "Yes" is tapped, without waiting for the
    // reply, so callers set the reply first and wait for the outcome themselves.
    bool saveWorkTypes(Fixture& f) {
        return f.tap(QStringLiteral("addBar")) &&
               QTest::qWaitFor([&] { return dialogTitle(f) == u"Are you Sure, You want to Save the Changes?"; },
                               kStateWaitMs) &&
               f.tap(QStringLiteral("Yes"));
    }
    // Returns null unless both sample rows are drawn and no loading dialog is left, so a test can
    // address cells by row and column at once.
    InventoryQuantification* openQuantities(Fixture& f) {
        f.signIn();
        f.service.setJson(kQuantities, quantities());
        auto* screen = f.push(new InventoryQuantification(scope()));
        // A placeholder stands in for the work types screen and carries the type it was given in
        // its title. That lets a test check the argument without loading a second real screen.
        screen->setWorkTypesRoute([](const ProjectScope&, const QString& type) -> QWidget* {
            return new PlaceholderPage(QStringLiteral("AddFinishing ") + type);
        });
        const bool drawn = QTest::qWaitFor([&] { return f.loadingDialogs() == 0 && rows(f) == 2; }, kStateWaitMs);
        return drawn ? screen : nullptr;
    }
    // Null when the view is not found, as qobject_cast passes a null pointer through. It is looked
    // up afresh on each call, so a wait can poll it while dialogs come and go.
    QTableView* grid(Fixture& f) { return qobject_cast<QTableView*>(f.find(QStringLiteral("quantitiesGrid"))); }
    // The rows the grid shows; -1 while it is not on top.
    int rows(Fixture& f) {
        // The count is taken from the view's own model, so a search that filters rows lowers it.
        // The -1 can't be mistaken for an empty grid, which gives 0.
        QTableView* view = grid(f);
        return view ? view->model()->rowCount() : -1;
    }
    // Opens the editor of a cell by a tap on its box and types into it.
    bool typeCell(Fixture& f, int row, int column, const QString& name, const QString& text) {
        // Row and column refer to the model as the view shows it, so they shift when a search has
        // filtered rows out. The name has to be that of the editor belonging to the same cell, or
        // the wait below times out.
        QTableView* view = grid(f);
        const QRect cell = view->visualRect(view->model()->index(row, column));
        // The tap lands 40 pixels in from the cell's left edge, at half its height, because the
        // box covers only the left part and the total is drawn to its right.
        if (!f.tapAt(view->viewport(), cell.topLeft() + QPoint(40, cell.height() / 2)))
            return false;
        // An editor closed earlier lingers hidden until it is deleted: wait for the one that shows.
        if (!QTest::qWaitFor(
                [&] {
                    auto* edit = qobject_cast<QLineEdit*>(f.find(name));
                    return edit && edit->isVisible();
                },
                kStateWaitMs))
            return false;
        // Whatever the cell holds is replaced, as a user selecting it all would.
        return f.key(name, Qt::Key_A, Qt::ControlModifier) && f.type(name, text);
    }
    // Takes the certification arguments as given, so the total and certified figures come from the
    // caller while the list of past entries comes from the sample reply.
    CertifyFinishingScreen* openCertify(Fixture& f, const CertifyArgs& args = exteriorArgs(),
                                        const ProjectScope& s = scope()) {
        f.signIn();
        f.service.setJson(kQtyList, certifications());
        auto* screen = f.push(new CertifyFinishingScreen(s, args));
        // The entry without a date shows today's.
        const QString undated =
            QStringLiteral("Edit/View Kiran Finishers ") + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
        // The undated entry's label exists only after the list has been read and today's date
        // filled in, so waiting for it covers both steps. As in the other open helpers, a timeout
        // gives null.
        const bool drawn = QTest::qWaitFor([&] { return f.loadingDialogs() == 0 && f.find(undated); }, kStateWaitMs);
        return drawn ? screen : nullptr;
    }
    // Picks row `row` of the choice dialog that a tap on `field` opens.
    bool choose(Fixture& f, const QString& field, const QString& title, int row) {
        // Waiting for the exact title makes sure the list belongs to this field before a row is
        // tapped, as both choice dialogs name their list "choiceList".
        if (!f.tap(field) || !QTest::qWaitFor([&] { return dialogTitle(f) == title; }, kStateWaitMs))
            return false;
        // Waits for the dialog to go, because the next tap or key would otherwise reach the dialog
        // and not the form.
        return f.tapRow(QStringLiteral("choiceList"), row) &&
               QTest::qWaitFor([&] { return !f.top<PlainDialog>(); }, kStateWaitMs);
    }
    // Shree Ganesh Painters, `quantity`, Ltr.
    bool fillForm(Fixture& f, const QString& quantity) {
        // Contractor row 0 is sent as company K1 and unit row 1 as N2, which is what the request
        // checks below expect. The quantity goes through the real field, so its limit of two
        // decimals applies.
        return choose(f, QStringLiteral("Select Contractor Name"), QStringLiteral("SELECT CONTRACTOR"), 0) &&
               f.type(QStringLiteral("Enter Completed Work"), quantity) &&
               choose(f, QStringLiteral("Unit Name"), QStringLiteral("SELECT UNIT NAME"), 1);
    }

private slots:
    // ---- work types

    void workTypesLoadAndSendTheChanges() {
        // Covers the whole path: load, toggle, search, confirm, save and close. Only entries whose
        // state differs from the loaded one may be sent, whether or not the search shows them at
        // the time.
        Fixture f;
        AddFinishing* screen = openWorkTypes(f);
        QVERIFY(screen);
        // The extra parentheses around the expected list are needed: the preprocessor doesn't
        // treat braces as grouping, so the commas inside would split the macro's arguments.
        QCOMPARE(f.service.lastRequest(kWorkTypes).fields,
                 (kScopeFields + Pairs{{"limit", "20"}, {"finishing_type", "1"}}));
        QCOMPARE(screen->findChild<AppText*>(QStringLiteral("nameHead"))->text(),
                 QStringLiteral("Finishing Exterior Name"));
        // Wall Tiles is loaded as checked, so the tap on it further down is a switch-off and must
        // be sent with is_active "0".
        QVERIFY(qobject_cast<QCheckBox*>(f.find(QStringLiteral("Wall Tiles")))->isChecked());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Two changes, one undone, one made while a search hides it.
        QVERIFY(f.tap(QStringLiteral("Paint")));
        QVERIFY(f.tap(QStringLiteral("Wall Tiles")));
        // The second tap puts Waterproofing back to its loaded state, so it must not appear in the
        // request. A screen that merely collected every tapped row would fail here.
        QVERIFY(f.tap(QStringLiteral("Waterproofing")));
        QVERIFY(f.tap(QStringLiteral("Waterproofing")));
        // The search hides Paint, which has already been changed. Its change must still be sent,
        // so the save can't be built from the visible rows.
        QVERIFY(f.type(QStringLiteral("Search by Name"), QStringLiteral("rail")));
        QVERIFY(!f.find(QStringLiteral("Paint"))->isVisible());
        QVERIFY(f.tap(QStringLiteral("Railings")));
        QVERIFY(f.type(QStringLiteral("Search by Name"), QStringLiteral("zz")));
        QTRY_VERIFY(f.find(QStringLiteral("workTypesEmpty"))->isVisible());
        QVERIFY_RENDERED(f.navigator->top());
        // A 201 counts as success for this save, unlike the certification below, which accepts
        // only 200.
        f.service.setJson(kSaveWorkTypes, reply({}), 201);
        QVERIFY(f.tap(QStringLiteral("addBar")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Are you Sure, You want to Save the Changes?"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Yes")));
        QTRY_COMPARE(f.service.count(kSaveWorkTypes), 1);
        // Wall Tiles goes as F1 switched off, Paint as F2 and Railings as F4 switched on. The
        // comparison takes in the order of the entries and the exact JSON text, so a change in key
        // order also fails it.
        QCOMPARE(f.service.lastRequest(kSaveWorkTypes).fields,
                 (kScopeFields + Pairs{{"finishing_type", "1"},
                                       {"finishing_arr", R"([{"mst_finishing_id":"F1","is_active":"0"},)"
                                                         R"({"mst_finishing_id":"F2","is_active":"1"},)"
                                                         R"({"mst_finishing_id":"F4","is_active":"1"}])"}}));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Successfully Added to Project."));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Okay")));
        // Only the address is compared, so the check is sound even if the screen has been deleted
        // after leaving the navigator.
        QTRY_VERIFY(!f.navigator->routes().contains(screen));
    }

    void workTypesOfferTheSameChangesAfterNoOrAFailure_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("No") << "no";
        QTest::newRow("refused") << "refused";
        QTest::newRow("500") << "500";
    }
    // Each row ends the first attempt differently, then a second save must succeed with the same
    // single change. This guards against a screen that forgets its changes when the user declines
    // or the service fails.
    void workTypesOfferTheSameChangesAfterNoOrAFailure() {
        QFETCH(QString, how);
        Fixture f;
        AddFinishing* screen = openWorkTypes(f, QStringLiteral("2"));
        QVERIFY(screen);
        QCOMPARE(screen->findChild<AppText*>(QStringLiteral("nameHead"))->text(),
                 QStringLiteral("Finishing Interior Name"));
        QVERIFY(f.tap(QStringLiteral("Paint")));
        if (how == u"no") {
            QVERIFY(f.tap(QStringLiteral("addBar")));
            QTRY_VERIFY(f.top<PlainDialog>());
            QVERIFY(f.tap(QStringLiteral("No")));
        } else {
            // A refusal is told by error_code "1" in the reply and its msg is shown word for word.
            // For the 500 only the presence of an alert is checked, not its wording.
            if (how == u"refused")
                f.service.setJson(kSaveWorkTypes, R"({"Response":{"error_code":"1","msg":"Work types locked"}})");
            else
                f.service.setJson(kSaveWorkTypes, "{}", 500);
            QVERIFY(saveWorkTypes(f));
            QTRY_VERIFY(!f.alertText().isEmpty());
            if (how == u"refused")
                QCOMPARE(f.alertText(), QStringLiteral("Work types locked"));
            QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        }
        // The same screen has to be on top again with no loading dialog over it, or the second
        // save could not be started.
        QTRY_COMPARE(f.top<AddFinishing>(), screen);
        QCOMPARE(f.loadingDialogs(), 0);
        f.service.setJson(kSaveWorkTypes, reply({}));
        QVERIFY(saveWorkTypes(f));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Successfully Added to Project."));
        // Nothing was tapped between the attempts, so finding F2 here proves that the change
        // outlived the failed one.
        QCOMPARE(f.service.lastRequest(kSaveWorkTypes).field("finishing_arr"),
                 QStringLiteral(R"([{"mst_finishing_id":"F2","is_active":"1"}])"));
    }

    // ---- interior quantities

    void quantitiesRules_data() {
        // The typed and flats columns are text, as the rule receives them, so rows can hold input
        // that is not a clean number. The expected total is the formatted text.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("flats");
        QTest::addColumn<QString>("total");
        QTest::newRow("2.5 x 4") << "2.5"
                                 << "4"
                                 << "10";
        // 2.25 x 3 = 6.75, which is shown as the whole number 7.
        QTest::newRow("2.25 x 3, half away from zero") << "2.25"
                                                       << "3"
                                                       << "7";
        QTest::newRow("blank") << " "
                               << "3"
                               << "0";
        QTest::newRow("trailing point") << "12."
                                        << "2"
                                        << "24";
        // 51440.3 x 24 = 1234567.2, shown without decimals and with Indian grouping: the last
        // three digits together, then pairs.
        QTest::newRow("grouped") << "51440.3"
                                 << "24"
                                 << "12,34,567";
        // A flat count that is not whole gives 0 and is not cut to 2, which would have given 4.
        QTest::newRow("flats not a whole number") << "2"
                                                  << "2.5"
                                                  << "0";
    }
    void quantitiesRules() {
        QFETCH(QString, typed);
        QFETCH(QString, flats);
        QFETCH(QString, total);
        QCOMPARE(FinishingRules::cellTotal(typed, flats), total);
    }

    // Checks what the grid draws before, during and after an edit. The model's columns are items,
    // units, one per flat type (2 and 3 here) and the row total in 4.
    void quantitiesGridHeadsAndTotals() {
        Fixture f;
        QVERIFY(openQuantities(f));
        QCOMPARE(f.service.lastRequest(kQuantities).fields, kScopeFields);
        QTableView* view = grid(f);
        QAbstractItemModel* m = view->model();
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Finishing Items"));
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Units"));
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("2 BHK (1100) \n(Qty Per Flat)   | Total Qty =  24 Flats"));
        QCOMPARE(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Total BOQ"));
        QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("12,34,567"));
        // The cell's text holds only what follows the box: the flat count and the rounded product,
        // here 2.5 x 4 = 10. The quantity itself is not part of it.
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("* 4 = 10"));
        QCOMPARE(view->columnWidth(2), 320);
        QCOMPARE(view->columnWidth(1), 220);
        // Column 0 is hidden in this view, yet its heading still has to be right in the model, and
        // column numbers in the tests count it.
        QVERIFY(view->isColumnHidden(0));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        // The field takes two decimals, so the last 5 is dropped as it is typed and not rounded up
        // to 2.26. The total follows at once: 2.25 x 3 = 6.75, shown as 7.
        QVERIFY(typeCell(f, 0, 3, QStringLiteral("Tiles, 3 BHK quantity"), QStringLiteral("2.255")));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("Tiles, 3 BHK quantity")))->text(),
                 QStringLiteral("2.25"));
        QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("* 3 = 7"));
        {
            // While edited, the cell keeps its white ground and shows its total beside the box.
            const QRect cell = view->visualRect(m->index(0, 3));
            const QImage drawn = view->viewport()->grab(cell).toImage();
            // The grabbed image is measured in device pixels while cell sizes are in logical ones,
            // so each x and y is scaled by the ratio before a pixel is read.
            const qreal ratio = drawn.devicePixelRatio();
            const int y = int(cell.height() / 2 * ratio);
            // Samples a point 10 pixels in from the right edge, clear of the text, to check the
            // ground colour.
            QCOMPARE(drawn.pixelColor(int((cell.width() - 10) * ratio), y), QColor(Qt::white));
            // Counts dark pixels between x = 126 and x = 200, to the right of the box. At least
            // one means the total's text is really painted there while the editor is open; the
            // model's text alone would not show that.
            int dark = 0;
            for (int x = int(126 * ratio); x < int(200 * ratio); ++x)
                for (int row = 0; row < drawn.height(); ++row)
                    dark += drawn.pixelColor(x, row).lightness() < 100 ? 1 : 0;
            QVERIFY(dark > 0);
        }
        // The row total stays the service's until the next fetch.
        QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("12,34,567"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // A search without a match.
        QVERIFY(f.type(QStringLiteral("Search by Name"), QStringLiteral("zz")));
        QTRY_VERIFY(f.find(QStringLiteral("quantitiesEmpty"))->isVisible());
        QVERIFY_RENDERED(f.navigator->top());
    }

    // The save must carry every cell, not just the edited one or the rows that the search leaves
    // visible.
    void quantitiesSaveEveryCell() {
        Fixture f;
        QVERIFY(openQuantities(f));
        QVERIFY(typeCell(f, 1, 2, QStringLiteral("Paint, 2 BHK quantity"), QStringLiteral("3")));
        // Moving on to the search field also has to keep the value just typed in the cell, since
        // the request below expects "3" for it.
        QVERIFY(f.type(QStringLiteral("Search by Name"), QStringLiteral("til")));
        QTRY_COMPARE(rows(f), 1);
        f.service.setJson(kSaveQuantities, reply({}), 200, 50);
        QVERIFY(f.tap(QStringLiteral("saveBar")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Are you Sure, You want to update Interior Quantification?"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Yes")));
        QTRY_COMPARE(f.service.count(kSaveQuantities), 1);
        // Two rows by two flat types give four entries, row by row. Row I2 is hidden by the search
        // and still sent, and the untouched cell of I1 and T2 goes as "0".
        QCOMPARE(f.service.lastRequest(kSaveQuantities).fields,
                 (kScopeFields + Pairs{{"finishing_type", "2"},
                                       {"finishing_arr", R"([{"qty":"2.5","finishing_id":"I1","type_id":"T1"},)"
                                                         R"({"qty":"0","finishing_id":"I1","type_id":"T2"},)"
                                                         R"({"qty":"3","finishing_id":"I2","type_id":"T1"},)"
                                                         R"({"qty":"2","finishing_id":"I2","type_id":"T2"}])"}}));
        // The grid is fetched again before the dialog shows.
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Successfully Saved."));
        // One fetch at opening and one after the save. The count is already 2 when the success
        // dialog shows, so the fetch is not left until "Okay".
        QCOMPARE(f.service.count(kQuantities), 2);
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Okay")));
        // After the save the search is cleared too, which brings the second row back.
        QTRY_COMPARE(rows(f), 2);
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("Search by Name")))->text(), QString());
    }

    void quantitiesFailedSaveKeepsWhatIsTyped() {
        Fixture f;
        QVERIFY(openQuantities(f));
        QVERIFY(typeCell(f, 1, 2, QStringLiteral("Paint, 2 BHK quantity"), QStringLiteral("3")));
        f.service.setJson(kSaveQuantities, R"({"Response":{"error_code":"1","msg":"Quantities locked"}})");
        QVERIFY(f.tap(QStringLiteral("saveButton")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("Yes")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Quantities locked"));
        // Still one fetch: a failed save must not reload the grid, because the reply would
        // overwrite what the user typed.
        QCOMPARE(f.service.count(kQuantities), 1);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QTRY_VERIFY(grid(f));
        // The typed 3 times the cell's 24 flats gives 72, so the edit is still in the model after
        // the alert is closed.
        QCOMPARE(grid(f)->model()->index(1, 2).data().toString(), QStringLiteral("* 24 = 72"));
        // Back from the work types, the grid is fetched again.
        QVERIFY(f.tap(QStringLiteral("Add/Edit Work Type")));
        QTRY_VERIFY(f.top<PlaceholderPage>());
        // The title shows that the route was called with type "2", the interior type.
        QCOMPARE(f.top<PlaceholderPage>()->title(), QStringLiteral("AddFinishing 2"));
        f.navigator->pop();
        QTRY_COMPARE(f.service.count(kQuantities), 2);
    }

    // ---- certification

    void validationAndExceed_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("certified");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("edited"); // < 0: a new entry
        QTest::addColumn<QString>("message");
        // 100 - 90 = 10 is left, and certifying exactly that much is allowed; only a larger value
        // exceeds.
        QTest::newRow("all that is left") << 100.0 << 90.0 << "10" << -1.0 << "";
        QTest::newRow("a hundredth more")
            << 100.0 << 90.0 << "10.01" << -1.0 << "Certified Value Cannot Exceed more than 10.0";
        // The 94 already includes this entry's own 4, which is given back first: 100 - (94 - 4) =
        // 10. Without that step only 6 would be left and the row would fail.
        QTest::newRow("edited entry") << 100.0 << 94.0 << "10" << 4.0 << "";
        // For an edited entry the limit reads "10.00", for a new one "10.0". The texts are
        // compared exactly, so the two formats have to stay apart.
        QTest::newRow("edited entry, more")
            << 100.0 << 94.0 << "10.5" << 4.0 << "Certified Value Cannot Exceed more than 10.00";
        // With more certified than the total, the limit is shown as it is, 100 - 102 = -2.0, and
        // not raised to zero.
        QTest::newRow("certified above total")
            << 100.0 << 102.0 << "1" << -1.0 << "Certified Value Cannot Exceed more than -2.0";
        // In binary floating point 0.3 - 0.1 comes out slightly below 0.2, so a plain comparison
        // would refuse this value. Compared in whole hundredths, 20 against 30 - 10, it fits.
        QTest::newRow("in hundredths") << 0.3 << 0.1 << "0.2" << -1.0 << "";
        QTest::newRow("half of 25") << 37.5 << 25.0 << "13" << -1.0 << "Certified Value Cannot Exceed more than 12.5";
    }
    void validationAndExceed() {
        QFETCH(double, total);
        QFETCH(double, certified);
        QFETCH(QString, typed);
        QFETCH(double, edited);
        QFETCH(QString, message);
        // The negative marker from the data table becomes an empty optional here, as test columns
        // of type double can't be left out. An empty message in the table means the value is
        // accepted.
        const FinishingRules::Exceed e = FinishingRules::exceedCheck(
            total, certified, typed.toDouble(), edited < 0 ? std::nullopt : std::optional<double>(edited));
        QCOMPARE(e.exceeds, !message.isEmpty());
        QCOMPARE(e.message, message);
    }

    void formErrors_data() {
        QTest::addColumn<QString>("contractor");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << QStringList{"(Contractor Name Cannot Be Empty)", "(Completed Work Cannot Be Empty)",
                                              "(Unit Name Cannot Be Empty)"};
        // "0.00" is not empty but still worth nothing, so it gets its own message. The parsed
        // value has to be tested, not just the text.
        QTest::newRow("zero") << "K"
                              << "0.00"
                              << "Sqm" << QStringList{"", "(Enter Greater than 0)", ""};
        QTest::newRow("valid") << "K"
                               << "5"
                               << "Sqm" << QStringList{"", "", ""};
    }
    void formErrors() {
        QFETCH(QString, contractor);
        QFETCH(QString, quantity);
        QFETCH(QString, unit);
        QFETCH(QStringList, errors);
        const FinishingRules::FormErrors e = FinishingRules::validate(contractor, quantity, unit);
        // The order is contractor, quantity, unit, matching the lists in the data rows. An empty
        // string means the field has no error.
        QCOMPARE((QStringList{e.contractor, e.quantity, e.unit}), errors);
    }

    void certifyBoxesTakeTheirShares_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("1100") << 1100;
        QTest::newRow("1600") << 1600;
    }
    // Runs at two widths so that the boxes are shown to follow the window. At 1100 the expected
    // widths are 418, 550 and 990; at 1600 they are 608, 800 and 1440.
    void certifyBoxesTakeTheirShares() {
        QFETCH(int, width);
        Fixture f;
        QWidget* window = f.navigator->window();
        // The window gets its size before the screen is pushed, so the checks below see the layout
        // as first drawn and not after a later resize.
        window->resize(width, 650);
        CertifyArgs args = exteriorArgs(100, 20);
        args.finishingType = QStringLiteral("2");
        args.floorName = QStringLiteral("102 - Floor 2");
        CertifyFinishingScreen* screen = openCertify(f, args);
        QVERIFY(screen);
        QTRY_COMPARE(screen->width(), width);
        // The boxes take their shares of the window: 38, 50 and 90 per cent.
        const QList<QPair<const char*, double>> boxes{{"estimateBox", 0.38}, {"certifyBox", 0.5}, {"historyBox", 0.9}};
        for (const auto& [name, share] : boxes) {
            QWidget* box = findNamed<QWidget>(screen, name);
            // Two pixels either way allow for rounding in the layout, and the check is retried
            // while the layout settles.
            QTRY_VERIFY2(qAbs(box->width() - width * share) <= 2, name);
        }
        // Every figure on one line, whole.
        for (const char* name :
             {"materialName", "floorName", "totalQuantity", "certifiedQuantity", "remainingQuantity"}) {
            auto* value = findNamed<AppText>(screen, name);
            const QFontMetrics metrics(value->font());
            // Measures the full text against the room inside the label, so a figure that had to be
            // shortened fails. The height check after it rules out a second line.
            QVERIFY2(metrics.horizontalAdvance(value->fullText()) <= value->contentsRect().width(), name);
            QVERIFY2(value->height() < 2 * metrics.lineSpacing(), name);
        }
        QCOMPARE(findNamed<AppText>(screen, "floorName")->fullText(), QStringLiteral("102 - Floor 2"));
        // The quantity's hint and the past certifications' heads are whole at first draw.
        auto* quantity = qobject_cast<QLineEdit*>(f.find(QStringLiteral("Enter Completed Work")));
        QVERIFY(quantity->fontMetrics().horizontalAdvance(quantity->placeholderText()) + 12 <= quantity->width());
        auto* history = findNamed<QTableView>(screen, "pastCertified");
        QHeaderView* head = history->horizontalHeader();
        // Headings are measured in bold, which is usually wider than the normal font, so they have
        // room in either weight. The spare 12 pixels leave some margin around the text.
        QFont bold = head->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // The sections together must fill the table's width exactly, with neither a gap nor
        // sideways scrolling. Waiting for this also makes sure the section sizes are final before
        // they are compared.
        QTRY_COMPARE(head->length(), history->viewport()->width());
        for (int c = 0; c < head->count(); ++c) {
            const QString text = history->model()->headerData(c, Qt::Horizontal).toString();
            QVERIFY2(metrics.horizontalAdvance(text) + 12 <= head->sectionSize(c), qPrintable(text));
        }

        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    // Follows a new entry from the empty form to the sent request: errors, choice dialogs, files,
    // sending, then the new figures and a cleared form.
    void certifyNewEntryWithFiles() {
        Fixture f;
        CertifyFinishingScreen* screen = openCertify(f);
        QVERIFY(screen);
        QCOMPARE(f.service.lastRequest(kQtyList).fields,
                 (kScopeFields + Pairs{{"finishing_id", "E2"}, {"floor_id", "0"}, {"finishing_type", "1"}}));
        QVERIFY(!showsText(screen, QStringLiteral("Floor Name :\t")));
        QVERIFY(showsText(screen, QStringLiteral("Total Quantity :\t")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Validation first, under the fields.
        QVERIFY(f.tap(QStringLiteral("CERTIFY")));
        QStringList shown;
        // Error labels are filtered by visibility, since they may exist while hidden. One for each
        // required field must show, and nothing may have been sent.
        for (AppText* e : screen->findChildren<AppText*>(QStringLiteral("fieldError")))
            if (e->isVisible())
                shown << e->text();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(f.service.count(kCertify), 0);
        QVERIFY_RENDERED(f.navigator->top());
        // The choices show their marks; "CLOSE" leaves the field as it was.
        QVERIFY(f.tap(QStringLiteral("Select Contractor Name")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("SELECT CONTRACTOR"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QTRY_VERIFY(!f.top<PlainDialog>());
        QCOMPARE(fieldText(f, QStringLiteral("Select Contractor Name")), QString());
        // Escape closes either choice dialog as "CLOSE" does.
        for (const auto& [field, title] :
             {std::pair{"Select Contractor Name", "SELECT CONTRACTOR"}, std::pair{"Unit Name", "SELECT UNIT NAME"}}) {
            QVERIFY(f.tap(QString::fromLatin1(field)));
            QTRY_COMPARE(dialogTitle(f), QString::fromLatin1(title));
            QVERIFY_ACCESSIBLE(f.navigator->top());
            QVERIFY_RENDERED(f.navigator->top());
            f.press(Qt::Key_Escape);
            QTRY_VERIFY(!f.top<PlainDialog>());
            QCOMPARE(fieldText(f, QString::fromLatin1(field)), QString());
        }

        // As in the grid, the third decimal is dropped while typing: 5.255 stays 5.25, and that is
        // the text sent later.
        QVERIFY(fillForm(f, QStringLiteral("5.255")));
        QCOMPARE(fieldText(f, QStringLiteral("Enter Completed Work")), QStringLiteral("5.25"));
        QVERIFY(f.type(QStringLiteral("Enter Remark"), QStringLiteral("Lobby done")));
        const QString a = f.makeFile(QStringLiteral("a.pdf"));
        const QString b = f.makeFile(QStringLiteral("b.png"));
        const QString c = f.makeFile(QStringLiteral("photo.JPG"));
        for (const QString& path : {a, b, c}) {
            // The picker returns whatever was set just before the tap, so the three files are
            // added one after another and have to pile up, not replace each other.
            f.picker.nextFiles = {path};
            QVERIFY(f.tap(QStringLiteral("Add file")));
        }
        QTRY_VERIFY(f.find(QStringLiteral("Remove file photo.JPG")));
        QVERIFY(f.tap(QStringLiteral("Remove file b.png")));
        QTRY_VERIFY(!f.find(QStringLiteral("Remove file b.png")));
        // A picture's extension in capitals still shows the picture.
        QCOMPARE(screen->findChildren<QWidget*>(QStringLiteral("pickedPdf")).size(), 1);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        f.service.setJson(kCertify, reply({}), 200, 50);
        QVERIFY(f.tap(QStringLiteral("CERTIFY")));
        // While the request is under way the button is disabled, which keeps a second tap from
        // certifying the same work twice.
        QTRY_COMPARE(f.loadingDialogs(), 1);
        QVERIFY(!screen->findChild<QPushButton*>(QStringLiteral("certifyButton"))->isEnabled());
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("You have Successfully Certified."));
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        const TestService::Request sent = f.service.lastRequest(kCertify);
        // consume_id "0" marks a new entry; an edited one sends its own id. The quantity goes as
        // the text in the field.
        QCOMPARE(sent.fields, (kScopeFields + Pairs{{"finishing_id", "E2"},
                                                    {"floor_id", "0"},
                                                    {"company_id", "K1"},
                                                    {"remark", "Lobby done"},
                                                    {"quantity", "5.25"},
                                                    {"unit_id", "N2"},
                                                    {"consume_id", "0"}}));
        // The removed b.png is not sent, and the others keep the order in which they were added.
        QCOMPARE(partNames(sent), (QStringList{"finishing_document[] application/pdf a.pdf",
                                               "finishing_document[] application/jpg photo.JPG"}));
        QVERIFY(sent.header("Authorization").startsWith("Bearer "));
        QCOMPARE(f.service.count(kQtyList), 2);
        QVERIFY(f.tap(QStringLiteral("Okay")));
        // The figures move by the quantity just certified: 20 + 5.25 = 25.25, which leaves 100 -
        // 25.25 = 74.75.
        QCOMPARE(screen->findChild<AppText*>(QStringLiteral("certifiedQuantity"))->text(), QStringLiteral("25.25"));
        QCOMPARE(screen->findChild<AppText*>(QStringLiteral("remainingQuantity"))->text(), QStringLiteral("74.75"));
        QCOMPARE(fieldText(f, QStringLiteral("Select Contractor Name")), QString());
        QVERIFY(!f.find(QStringLiteral("Remove a.pdf")));
    }

    // Loads a past entry into the form, removes one of its stored documents, opens another and
    // certifies the entry again with a smaller quantity.
    void certifyEditedEntryAndItsDocuments() {
        Fixture f;
        CertifyArgs args = exteriorArgs(100, 20);
        args.finishingType = QStringLiteral("2");
        args.floorName = QStringLiteral("101 - Floor 1");
        CertifyFinishingScreen* screen = openCertify(f, args);
        QVERIFY(screen);
        QVERIFY(showsText(screen, QStringLiteral("Floor Name :\t")));
        QVERIFY(showsText(screen, QStringLiteral("101 - Floor 1")));
        QVERIFY(accessibleNamed(f.navigator->window(), QStringLiteral("Edit/View Shree Ganesh Painters 04-03-2025")));
        QVERIFY(f.tap(QStringLiteral("Edit/View Shree Ganesh Painters 04-03-2025")));
        QCOMPARE(fieldText(f, QStringLiteral("Enter Completed Work")), QStringLiteral("8"));
        QCOMPARE(fieldText(f, QStringLiteral("Unit Name")), QStringLiteral("Ltr"));
        QCOMPARE(fieldText(f, QStringLiteral("Enter Remark")), QStringLiteral("Remark 1"));
        QTRY_VERIFY(f.find(QStringLiteral("sheet one.pdf")));
        QVERIFY(f.find(QStringLiteral("north.png")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        // A removal goes at once, with no question; a refusal keeps it, a success takes it off.
        f.service.setJson(kRemove, R"({"Response":{"error_code":"1","msg":"Part of a signed bill"}})");
        QVERIFY(f.tap(QStringLiteral("Delete north.png")));
        QTRY_COMPARE(f.service.count(kRemove), 1);
        QVERIFY(!f.top<PlainDialog>());
        QTRY_COMPARE(f.alertText(), QStringLiteral("Part of a signed bill"));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QTRY_VERIFY(f.find(QStringLiteral("north.png")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        f.service.setJson(kRemove, reply({}));
        QVERIFY(f.tap(QStringLiteral("Delete north.png")));
        QTRY_COMPARE(f.service.count(kRemove), 2);
        QVERIFY(!f.top<PlainDialog>());
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QTRY_VERIFY(!f.find(QStringLiteral("north.png")));
        // north.png is sent as document D2, so the removal goes by the document's id and not its
        // file name.
        QCOMPARE(f.service.lastRequest(kRemove).fields, (kScopeFields + Pairs{{"document_id", "D2"}}));

        // The stored PDF opens from its percent-encoded address, which the service reads back as the name.
        const QString stored = QStringLiteral("/kelmaren-new/media/backend/images/finishing-document/sheet one.pdf");
        // The 404 is enough here: the test only needs the viewer to open and the request to arrive
        // under the right name, not a page to be drawn.
        f.service.setReply(stored, {.status = 404, .body = "missing"});
        QVERIFY(f.tap(QStringLiteral("sheet one.pdf")));
        QTRY_VERIFY(f.top<PdfViewer>());
        QTRY_COMPARE(f.service.count(stored), 1);
        f.navigator->pop();
        // Opened again, the entry shows the document gone.
        QVERIFY(f.tap(QStringLiteral("Edit/View Kiran Finishers ") +
                      QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))));
        QVERIFY(f.tap(QStringLiteral("Edit/View Shree Ganesh Painters 04-03-2025")));
        QTRY_VERIFY(f.find(QStringLiteral("sheet one.pdf")));
        QVERIFY(!f.find(QStringLiteral("north.png")));

        // Edited from 8 to 5 with 20 certified: 17.
        QVERIFY(f.key(QStringLiteral("Enter Completed Work"), Qt::Key_A, Qt::ControlModifier));
        QVERIFY(f.type(QStringLiteral("Enter Completed Work"), QStringLiteral("5")));
        f.service.setJson(kCertify, reply({}));
        QVERIFY(f.tap(QStringLiteral("CERTIFY")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("You have Successfully Certified."));
        // The entry's own id makes this an update, and the contractor loaded with it is sent again
        // as K1.
        QCOMPARE(f.service.lastRequest(kCertify).field("consume_id"), QStringLiteral("1"));
        QCOMPARE(f.service.lastRequest(kCertify).field("company_id"), QStringLiteral("K1"));
        QCOMPARE(f.service.lastRequest(kCertify).field("floor_id"), QStringLiteral("0"));
        // The old quantity comes off before the new one is added: 20 - 8 + 5 = 17.
        QCOMPARE(screen->findChild<AppText*>(QStringLiteral("certifiedQuantity"))->text(), QStringLiteral("17.00"));
    }

    void certifyFailuresKeepTheForm_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << 200 << QByteArray(R"({"Response":{"error_code":"1","msg":"Consultant only"}})")
                                 << "Consultant only";
        QTest::newRow("500") << 500 << QByteArray("{}") << "";
        // Only 200 certifies.
        QTest::newRow("201") << 201 << QByteArray(R"({"Response":{"error_code":"0"}})") << "";
    }
    void certifyFailuresKeepTheForm() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        Fixture f;
        QVERIFY(openCertify(f));
        QVERIFY(fillForm(f, QStringLiteral("5")));
        f.service.setJson(kCertify, body, status);
        QVERIFY(f.tap(QStringLiteral("CERTIFY")));
        // Where the data row has no message, any alert will do; otherwise its text must be the
        // service's own.
        QTRY_VERIFY(!f.alertText().isEmpty());
        if (!message.isEmpty())
            QCOMPARE(f.alertText(), message);
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QCOMPARE(fieldText(f, QStringLiteral("Enter Completed Work")), QStringLiteral("5"));
        QCOMPARE(fieldText(f, QStringLiteral("Select Contractor Name")), QStringLiteral("Shree Ganesh Painters"));
        QVERIFY(f.find(QStringLiteral("CERTIFY"))->isEnabled());
        // Still one fetch: the list is read again only after a success, and the button is enabled
        // so that the user can try again with the same form.
        QCOMPARE(f.service.count(kQtyList), 1);
    }

    // Checks that the rule tested above reaches the user: 100 - 90 leaves 10, so 10.01 brings up
    // the dialog. The check comes before sending, hence no request at all.
    void exceedShowsItsDialog() {
        Fixture f;
        QVERIFY(openCertify(f, exteriorArgs(100, 90)));
        QVERIFY(fillForm(f, QStringLiteral("10.01")));
        QVERIFY(f.tap(QStringLiteral("CERTIFY")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Certified Value Cannot Exceed more than 10.0"));
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("OKAY")));
        QCOMPARE(f.service.count(kCertify), 0);
    }
};

// Supplies main() with the application object and runs the slots. The .moc file has to be included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFinishingForms)
#include "tst_finishing_forms.moc"
