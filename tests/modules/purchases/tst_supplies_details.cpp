/*
 * Drives the supplies order details page and the challan upload page as a user would, and tests
 * the rules behind them directly. Helpers build JSON replies, which are registered with the
 * fixture's service under an operation name; a page is then pushed, tapped and typed into, and the
 * test compares the texts shown and the requests recorded. A reply must be registered before the
 * step that sends its request. Answers arrive later, so what depends on them is awaited with the
 * QTRY macros. Each test that shows a page has its own Fixture, so no replies or requests carry
 * over.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/accounts/paymentdue/po_preview_html.h"
#include "modules/purchases/supplies_po_details.h"
#include "modules/purchases/supplies_po_rules.h"
#include "modules/purchases/upload_challan_of_po.h"
#include "screen_reads.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"

namespace {
using namespace SuppliesPoRules;
// Operation names: a canned reply is registered under one of these, and the requests sent are
// counted and read back under the same one.
const QString kLoad = QStringLiteral("get-chalan-by-order");
const QString kAddMore = QStringLiteral("set-chalan-by-order");
const QString kPartial = QStringLiteral("set-partial-chalan-by-order");
const QString kComplete = QStringLiteral("complete-chalan-by-order");
const QString kWorkOrders = QStringLiteral("get-contractor-by-wo-list");
const QString kChallans = QStringLiteral("get-po-challan");
const QString kUpload = QStringLiteral("upload-po-challan");
// The ids 101 and 11 come back in the expected requests as project_id and towar_id.
const ProjectScope kScope{"101", "11", "Sahyadri Heights", "Project", "Tower A"};

// One ordered line. Quantities are passed as text so that a case can also leave one blank.
QJsonObject line(const QString& id, const QString& name, const QString& ordered, const QString& delivered,
                 const QString& unit) {
    return {{"grade_type_id", id},
            {"grade_type_name", name},
            {"order_quantity", ordered},
            {"delivery_quantity", delivered},
            {"casting_unit_name", unit}};
}

// The order most tests open. Its numbers set the limits expected below, which fit a fifth more
// than was ordered, less what was delivered: 100 * 1.2 - 110 leaves 10 Bags of grade 21, and 2.5 *
// 1.2 - 0 leaves 3 MT of grade 22. Changing a quantity here changes those limits and the header
// totals.
SuppliesPoDetails::Order order() {
    const QJsonObject o{{"order_id", "904"},
                        {"po_no", "PO/SH/904"},
                        {"po_created_at", "02-03-2024"},
                        {"vender_name", "Deccan Ready Mix"},
                        {"project_name", "Sahyadri Heights"},
                        {"vender_phone", QJsonArray{}},
                        {"order_details", QJsonArray{line("21", "OPC 53", "100", "110", "Bags"),
                                                     line("22", "Steel", "2.5", "0", "MT")}}};
    return fromJson<SuppliesPoDetails::Order>(o);
}

// A delivery of grade 21, so its quantity counts against the OPC 53 line. The vehicle number
// travels under chalan_type and the challan number under challan_no.
QJsonObject delivery(const QString& quantity, const QString& vehicle, const QString& challan) {
    return {{"grad_id", "21"},
            {"grad_name", "OPC 53"},
            {"chalan_quantity", quantity},
            {"chalan_type", vehicle},
            {"challan_no", challan},
            {"company_name", "Shree Builders"},
            {"delivery_date", "01-03-2024"},
            {"casting_unit_name", "Bags"}};
}

// The reply to loading the page and also to adding a delivery, since both carry the whole list of
// deliveries. The contractor and grade names are the titles that choose() looks for in the
// pickers, and the contractor ids are what a work order request sends as company_id.
QByteArray challans(const QJsonArray& deliveries) {
    const QJsonObject r{
        {"error_code", "0"},
        {"msg", "ok"},
        {"contractor_list", QJsonArray{QJsonObject{{"mst_company_id", "7"}, {"mst_company_name", "Shree Builders"}},
                                       QJsonObject{{"mst_company_id", "8"}, {"mst_company_name", "Om Contractors"}}}},
        {"grade_details", QJsonArray{QJsonObject{{"grade_type_id", "21"}, {"grade_type_name", "OPC 53"}},
                                     QJsonObject{{"grade_type_id", "22"}, {"grade_type_name", "Steel"}}}},
        {"chalan_details", deliveries}};
    return QJsonDocument(QJsonObject{{"Response", r}}).toJson(QJsonDocument::Compact);
}

// Work order ids are made from the numbers, "WO-7A" giving "id-WO-7A", so the two can't be
// confused. An empty list of numbers gives a successful reply with no rows.
QByteArray workOrders(const QStringList& numbers) {
    QJsonArray rows;
    for (const QString& n : numbers)
        rows.append(QJsonObject{{"work_order_number", n}, {"work_order_id", QString(QStringLiteral("id-") + n)}});
    return QJsonDocument(QJsonObject{{"Response", QJsonObject{{"error_code", "0"}, {"msg", "ok"}, {"wo_list", rows}}}})
        .toJson(QJsonDocument::Compact);
}

// A success that carries no data, enough for the operations whose outcome is just a message.
const QByteArray kOk = R"({"Response":{"error_code":"0","msg":"done"}})";

using FieldList = QList<QPair<QString, QString>>;

using ScreenReads::fieldText;
using ScreenReads::textOf;

// The message of the dialog on top.
QString dialogMessage(Fixture& f) {
    // Reads whatever is on top at the moment of the call, so a message that follows a reply has to
    // be awaited by the caller.
    return textOf(f.navigator->top(), QStringLiteral("dialogMessage"));
}

// Wheels the details page until `name` lies wholly in sight, as a user scrolls to it.
[[nodiscard]] bool reveal(Fixture& f, const QString& name) {
    // A missing widget, or a top page without the scroll area, as when a dialog covers the
    // details, gives false rather than a crash.
    QWidget* w = f.find(name);
    auto* area = f.navigator->top()->findChild<QScrollArea*>(QStringLiteral("detailsScroll"));
    if (!w || !area)
        return false;
    // The limit on turns makes a widget that can never fit, for example one taller than the
    // viewport, end in false instead of an endless loop.
    for (int i = 0; i < 100; ++i) {
        // Lets pending layout and scrolling take effect first, otherwise the position measured
        // next could be stale.
        QCoreApplication::processEvents();
        // The position is taken in the viewport's own coordinates, so it changes with scrolling
        // and can be compared with the viewport's rectangle.
        const QRect at(w->mapTo(area->viewport(), QPoint()), w->size());
        if (area->viewport()->rect().contains(at))
            return true;
        // In a viewport 600 high, a widget 40 high at y 700 ends at 739, so the wheel turns down;
        // one at y -50 is above the sight and the wheel turns up.
        const bool down = at.bottom() > area->viewport()->height();
        const QPoint centre = area->viewport()->rect().center();
        QWheelEvent wheel(centre, area->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, down ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent directly rather than posted, so the wheel turn has been handled before the next
        // pass measures again.
        QCoreApplication::sendEvent(area->viewport(), &wheel);
    }
    return false;
}

// Scrolling comes first because the tap is meant for a widget in sight; if it can't be revealed,
// nothing is tapped and the result is false.
[[nodiscard]] bool tapIn(Fixture& f, const QString& name) {
    return reveal(f, name) && f.tap(name);
}

[[nodiscard]] bool typeIn(Fixture& f, const QString& name, const QString& text) {
    return reveal(f, name) && f.type(name, text);
}

// Opens the choice behind `field` and picks the entry titled `title`.
[[nodiscard]] bool choose(Fixture& f, const QString& field, const QString& title) {
    // A field that opens no picker gives false and leaves the page as it was. Callers use that to
    // repeat the whole choice until the entries have arrived.
    if (!tapIn(f, field) || !f.top<ChoicePickerDialog>())
        return false;
    auto* list = f.find(QStringLiteral("pickerList"));
    auto* view = qobject_cast<QAbstractItemView*>(list);
    if (!view)
        return false;
    // Searches the model and not the painted rows, so an entry further down a long list is found
    // too. The title must match exactly, and the first match is taken.
    for (int r = 0; r < view->model()->rowCount(); ++r)
        if (view->model()->index(r, 0).data().toString() == title)
            return f.tapRow(QStringLiteral("pickerList"), r) && f.tap(QStringLiteral("pickerOkButton"));
    (void)f.tap(QStringLiteral("pickerOkButton"));
    // The picker has been closed with its OK button although the title was not found, so the
    // details page is on top again for another try or the next step.
    return false;
}
} // namespace

// The private slots are the tests. A slot whose name ends in _data supplies the rows for the slot
// of the same name without that ending, which then runs once for each row.
class TestSuppliesDetails : public QObject {
    Q_OBJECT

    SuppliesPoDetails* open(Fixture& f, const QJsonArray& deliveries) {
        // The requests carry a user_id, so the user is signed in before the page exists.
        f.signIn();
        // The page loads as soon as it is pushed, so its reply has to be in place by then.
        f.service.setJson(kLoad, challans(deliveries));
        auto* page = f.push(new SuppliesPoDetails(kScope, order()));
        // On failure QTRY_COMPARE leaves the function with a plain return, which would not compile
        // in one that returns a pointer. The lambda takes that return; the failure is still
        // recorded, and the page is returned either way.
        [&] { QTRY_COMPARE(page->findChild<StateStack*>()->state(), StateStack::State::Content); }();
        return page;
    }

private slots:
    // Rows for checkAllowance(), grouped around the edge of the allowance, grades outside the
    // order and quantities that can't be read as numbers.
    void allowance_data() {
        QTest::addColumn<QString>("gradeId");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("delivered"); // of grade 21
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("message");
        // Together 110, which leaves 10 of the 120 that may be delivered on an order of 100.
        const QStringList fiftySixty{"50", "60"};
        QTest::newRow("equal to what is left") << "21"
                                               << "10" << fiftySixty << int(Verdict::Pass) << "";
        // 10.01 is above the 10 left by just one step of the two decimals a quantity can have. The
        // message gives the limit with one decimal.
        QTest::newRow("a hundredth above")
            << "21"
            << "10.01" << fiftySixty << int(Verdict::Refuse) << "You can't enter more than 10.0 quantity.";
        // Grade 99 is on no ordered line, so its allowance is 0 and even half a unit is refused.
        QTest::newRow("not ordered, nothing delivered")
            << "99"
            << "0.5" << QStringList{} << int(Verdict::Refuse) << "You can't enter more than 0.0 quantity.";
        // Zero is not more than an allowance of zero; the comparison is strict here as well.
        QTest::newRow("not ordered, zero passes") << "99"
                                                  << "0" << QStringList{} << int(Verdict::Pass) << "";
        // Grade 22 has 2.5 ordered and nothing delivered, so 3.0 may come in and 3.01 is refused.
        // The allowance is not cut to whole units of the order.
        QTest::newRow("fraction left") << "22"
                                       << "3.01" << QStringList{} << int(Verdict::Refuse)
                                       << "You can't enter more than 3.0 quantity.";
        // With a delivered quantity that is no number the remainder can't be worked out: the entry
        // does not pass, and there is no message to show.
        QTest::newRow("unreadable delivery") << "21"
                                             << "1" << QStringList{"abc"} << int(Verdict::Silent) << "";
        // A blank quantity is no breach of the allowance. Whether one is required is not decided
        // by this check.
        QTest::newRow("no quantity") << "21"
                                     << "" << fiftySixty << int(Verdict::Pass) << "";
    }
    void allowance() {
        // The names fetched must match the column names of the data slot, or the fetch fails at
        // run time.
        QFETCH(QString, gradeId);
        QFETCH(QString, quantity);
        QFETCH(QStringList, delivered);
        QFETCH(int, verdict);
        QFETCH(QString, message);
        // Each delivery gets a grade and a quantity and nothing else, which is what the allowance
        // is worked out from.
        QList<Delivery> deliveries;
        for (const QString& d : delivered)
            deliveries << fromJson<Delivery>(QJsonObject{{"grad_id", "21"}, {"chalan_quantity", d}});
        // The second line of grade 21 never counts: only the first ordered line does.
        QList<OrderLine> lines = order().order_details;
        // If this line of 500 counted, the allowance would grow far beyond 10 and the row with
        // 10.01 would pass instead of being refused.
        lines << fromJson<OrderLine>(line("21", "OPC 53", "500", "0", "Bags"));
        Entry e;
        e.gradeId = gradeId;
        e.quantity = quantity;
        const Check c = checkAllowance(e, lines, deliveries);
        // The verdict is compared as a number because the column holds an int, which spares
        // declaring the enum to the meta-type system.
        QCOMPARE(int(c.verdict), verdict);
        QCOMPARE(c.message, message);
    }

    // Calls the text builders without a page, so a wrong format shows up here apart from any
    // trouble with widgets or requests.
    void headerAndEntryTexts() {
        // Both lines have the same grade name but different units, one has no ordered quantity,
        // and one delivered quantity has a third decimal.
        const QList<OrderLine> lines{fromJson<OrderLine>(line("1", "Cement", "7", "12.345", "Bags")),
                                     fromJson<OrderLine>(line("2", "Cement", "", "0", "MT"))};
        const HeaderTexts t = headerTexts(lines);
        // A blank quantity shows as "--", while a real zero, as in the delivered text, shows as
        // 0.00.
        QCOMPARE(t.ordered, QStringLiteral("7.00 Bags, -- MT"));
        // The header rounds 12.345 up to 12.35, unlike the quantity field, which cuts the same
        // input to 12.34.
        QCOMPARE(t.delivered, QStringLiteral("12.35 Bags, 0.00 MT"));
        // Names are listed line by line, with repeats kept, so they stay in step with the
        // quantities.
        QCOMPARE(t.grades, QStringLiteral("Cement, Cement"));

        // The values fill the entry in the order its fields are declared; a field inserted between
        // them would shift every value after it.
        Entry e{"21", "OPC 53", "5", "MH12", "CH-9", "03-03-2024", "ok", "7", "Shree", "w1", "WO-1"};
        // A partial delivery sends just the grade, quantity and vehicle part, although the entry
        // is filled in completely. The text is compared as a whole, so the order of the keys
        // counts too.
        QCOMPARE(supplierDetailsJson(e, Submit::Partial),
                 QStringLiteral(R"([{"quantity":"5","grade_id":"21","grad_name":"OPC 53","chalan_type":"MH12",)"
                                R"("chalan_id":"","casting_unit_name":""}])"));
        // Adding a delivery sends the same beginning, followed by the contractor, work order,
        // remark, challan number and date.
        QCOMPARE(supplierDetailsJson(e, Submit::AddMore),
                 QStringLiteral(R"([{"quantity":"5","grade_id":"21","grad_name":"OPC 53","chalan_type":"MH12",)"
                                R"("chalan_id":"","casting_unit_name":"","company_id":"7","work_order_id":"w1",)"
                                R"("contractor_name":"Shree","workorderno":"WO-1","remark":"ok","challan_no":"CH-9",)"
                                R"("delivery_date":"03-03-2024"}])"));
        // Completing leaves the delivery date out and ends with the challan number.
        QVERIFY(!supplierDetailsJson(e, Submit::Complete).contains(QStringLiteral("delivery_date")));
        QVERIFY(supplierDetailsJson(e, Submit::Complete).endsWith(QStringLiteral(R"("challan_no":"CH-9"}])")));
    }

    void loadShowsOrderAndDeliveries() {
        Fixture f;
        SuppliesPoDetails* page = open(f, {delivery("50", "MH12AB1234", "CH-1"), delivery("60", "MH14", "CH-2")});
        // Compares names, values and order of the fields at once. The extra parentheses keep the
        // commas of the list from being read as further macro arguments.
        QCOMPARE(
            f.service.lastRequest(kLoad).fields,
            (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}, {"order_id", "904"}}));
        // The totals come from the ordered lines, one part per line with its own unit, so Bags and
        // MT are never added up.
        QCOMPARE(textOf(page, "orderedText"), QStringLiteral("100.00 Bags, 2.50 MT"));
        QCOMPARE(textOf(page, "deliveredText"), QStringLiteral("110.00 Bags, 0.00 MT"));
        QCOMPARE(textOf(page, "poNo"), QStringLiteral("PO/SH/904"));
        QCOMPARE(page->findChildren<QWidget*>("deliveryCard").size(), 2);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        // "Same Vehicle" and "Same Challan" take the last delivery's.
        QVERIFY(tapIn(f, "sameVehicleButton"));
        QVERIFY(tapIn(f, "sameChallanButton"));
        QCOMPARE(fieldText(f, "vehicleField"), QStringLiteral("MH14"));
        QCOMPARE(fieldText(f, "challanNoField"), QStringLiteral("CH-2"));
        // The quantity keeps at most two decimals.
        QVERIFY(typeIn(f, "quantityField", "12.345"));
        // The third decimal is dropped as it is typed, so 12.345 becomes 12.34 and is not rounded
        // up.
        QCOMPARE(fieldText(f, "quantityField"), QStringLiteral("12.34"));

        QVERIFY(tapIn(f, "viewPoButton"));
        QVERIFY(f.top<PoPreviewHtml>());
    }

    // Follows one entry from blank, through a refusal, to a successful update, checking at each
    // stage what was sent and what remains in the fields.
    void addMoreChecksSendsAndEmptiesTheEntry() {
        Fixture f;
        SuppliesPoDetails* page = open(f, {delivery("50", "MH12AB1234", "CH-1"), delivery("60", "MH14", "CH-2")});
        // With everything blank, the missing grade is the first thing reported.
        QVERIFY(tapIn(f, "addMoreButton"));
        QCOMPARE(dialogMessage(f), QStringLiteral("Please select grade."));
        QVERIFY(f.tap("CLOSE"));

        QVERIFY(choose(f, "gradeField", "OPC 53"));
        QVERIFY(typeIn(f, "quantityField", "10.01"));
        QVERIFY(typeIn(f, "vehicleField", "MH01"));
        QVERIFY(tapIn(f, "addMoreButton"));
        QCOMPARE(dialogMessage(f), QStringLiteral("You can't enter more than 10.0 quantity."));
        QVERIFY(f.tap("CLOSE"));
        // The refusal comes before anything is sent, and the typed quantity stays in the field to
        // be corrected.
        QCOMPARE(f.service.count(kAddMore), 0);
        QCOMPARE(fieldText(f, "quantityField"), QStringLiteral("10.01"));

        // Takes the last digit off 10.01, leaving 10.0, which equals the allowance and so passes.
        QVERIFY(f.key("quantityField", Qt::Key_Backspace));
        QVERIFY(typeIn(f, "remarkField", "first load"));
        // The reply holds the full new list, including the delivery just entered. It must be ready
        // before YES is pressed, because that sends the request.
        f.service.setJson(kAddMore,
                          challans({delivery("50", "A", "1"), delivery("60", "B", "2"), delivery("10", "MH01", "3")}));
        QVERIFY(tapIn(f, "addMoreButton"));
        QCOMPARE(dialogMessage(f),
                 QStringLiteral("Are you sure, you want to update? Once updated it cannot be amended!"));
        QVERIFY(f.tap("YES"));
        QTRY_COMPARE(dialogMessage(f), QStringLiteral("Order received successfully."));
        QCOMPARE(f.service.lastRequest(kAddMore).fieldNames(),
                 (QStringList{"user_id", "order_id", "project_id", "towar_id", "supplier_details_json"}));
        // The quantity goes out as the text typed, "10.0", and fields left blank are sent as empty
        // strings rather than left out.
        QCOMPARE(f.service.lastRequest(kAddMore).field("supplier_details_json"),
                 QStringLiteral(R"([{"quantity":"10.0","grade_id":"21","grad_name":"OPC 53","chalan_type":"MH01",)"
                                R"("chalan_id":"","casting_unit_name":"","company_id":"","work_order_id":"",)"
                                R"("contractor_name":"","workorderno":"","remark":"first load","challan_no":"",)"
                                R"("delivery_date":""}])"));
        // The loading dialog has to be gone by the time the message shows, or it would still cover
        // the page afterwards.
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.tap("CLOSE"));
        // The page was drawn anew under its loading state: the focus is back on the button pressed.
        QTRY_COMPARE(f.focused() ? f.focused()->objectName() : QString(), QStringLiteral("addMoreButton"));
        QVERIFY_ACCESSIBLE(page);
        // The reply registered for loading still has two deliveries, so a third card can only come
        // from the reply to the update.
        QCOMPARE(page->findChildren<QWidget*>("deliveryCard").size(), 3);
        for (const char* name : {"gradeField", "quantityField", "vehicleField"})
            QCOMPARE(fieldText(f, name), QString());
    }

    // The counterpart of a successful update: the service refuses, and the user must be able to
    // try again without typing everything anew.
    void failedAddMoreKeepsTheEntry() {
        Fixture f;
        SuppliesPoDetails* page = open(f, {});
        QVERIFY(choose(f, "gradeField", "Steel"));
        // 1 is within the 3.0 allowed for Steel, so the entry passes the page's own checks and the
        // refusal comes from the service.
        QVERIFY(typeIn(f, "quantityField", "1"));
        QVERIFY(typeIn(f, "vehicleField", "MH01"));
        f.service.setJson(kAddMore, R"({"Response":{"error_code":"1","msg":"Order is closed."}})");
        QVERIFY(tapIn(f, "addMoreButton"));
        QVERIFY(f.tap("YES"));
        // The service's own message is shown, in an alert and not in the dialog that
        // dialogMessage() reads.
        QTRY_COMPARE(f.alertText(), QStringLiteral("Order is closed."));
        QCOMPARE(f.loadingDialogs(), 0);
        // The page goes on showing its content: a failed update is not treated as a failed load.
        QCOMPARE(page->findChild<StateStack*>()->state(), StateStack::State::Content);
        QVERIFY(f.pressAlertButton("CLOSE"));
        QTRY_COMPARE(f.focused() ? f.focused()->objectName() : QString(), QStringLiteral("addMoreButton"));
        QCOMPARE(fieldText(f, "quantityField"), QStringLiteral("1"));
        QCOMPARE(fieldText(f, "gradeField"), QStringLiteral("Steel"));
    }

    // The grade and contractor choices fill two thirds of the window at each size, their "OK" a bar across them.
    void choicesTakeTwoThirdsOfTheWindow() {
        Fixture f;
        open(f, {delivery("50", "MH12AB1234", "CH-1")});
        // Both pickers are measured the same way, the second after the first has closed.
        for (const char* field : {"gradeField", "handoverField"}) {
            QVERIFY(tapIn(f, field));
            auto* picker = f.top<ChoicePickerDialog>();
            QVERIFY(picker);
            const QWidget* card = picker->findChild<QWidget*>(QStringLiteral("plainDialogCard"));
            const QWidget* ok = f.find(QStringLiteral("pickerOkButton"));
            // Awaited because the layout may settle after the dialog opens. A picker 900 by 600
            // would have a card of 600 by 400.
            QTRY_COMPARE(card->size(), QSize(qRound(picker->width() * 2.0 / 3), qRound(picker->height() * 2.0 / 3)));
            // The button starts at the card's left edge, is as wide as the card and ends exactly
            // at its bottom edge.
            QCOMPARE(ok->geometry(), QRect(0, card->height() - ok->height(), card->width(), ok->height()));
            QVERIFY_ACCESSIBLE(picker);
            QVERIFY_RENDERED(picker);
            QVERIFY(f.tap(QStringLiteral("pickerOkButton")));
            // The next field can't be tapped while this picker is still on top.
            QTRY_VERIFY(!f.top<ChoicePickerDialog>());
        }
    }

    // Work orders belong to a contractor, so each choice of one has to load a new list and drop
    // the work order picked from the old one.
    void handoverFollowsTheNewestContractor() {
        Fixture f;
        open(f, {delivery("50", "MH12AB1234", "CH-1")});
        QVERIFY(tapIn(f, "workOrderField"));
        QVERIFY(!f.top<ChoicePickerDialog>()); // no work orders yet

        // Choosing the contractor sends the request, so the list is registered first.
        f.service.setJson(kWorkOrders, workOrders({"WO-7A", "WO-7B"}));
        QVERIFY(choose(f, "handoverField", "Shree Builders"));
        QTRY_COMPARE(f.service.count(kWorkOrders), 1);
        // The company_id is 7, the id that came with "Shree Builders" when the page loaded.
        QCOMPARE(
            f.service.lastRequest(kWorkOrders).fields,
            (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}, {"company_id", "7"}}));
        // The request being counted does not mean the page has its reply yet. Until it does,
        // choose() returns false, and the macro repeats it.
        QTRY_VERIFY(choose(f, "workOrderField", "WO-7B"));
        QCOMPARE(fieldText(f, "workOrderField"), QStringLiteral("WO-7B"));

        // A second contractor clears the work order and offers only its own.
        f.service.setJson(kWorkOrders, workOrders({"WO-8A"}));
        QVERIFY(choose(f, "handoverField", "Om Contractors"));
        // Checked without waiting: the old work order has to go at once, not when the new list
        // arrives.
        QCOMPARE(fieldText(f, "workOrderField"), QString());
        QTRY_COMPARE(f.service.count(kWorkOrders), 2);
        // Finding WO-8A first proves that the new list is in use, so the failure to find WO-7B
        // afterwards is not just a reply still on its way.
        QTRY_VERIFY(choose(f, "workOrderField", "WO-8A"));
        QVERIFY(!choose(f, "workOrderField", "WO-7B"));
    }

    // With a delivery already recorded, an order can be completed without filling in the entry.
    void completeWithAnEmptyEntryAsksAndCloses() {
        Fixture f;
        open(f, {delivery("50", "MH12AB1234", "CH-1")});
        f.service.setJson(kComplete, kOk);
        QVERIFY(f.tap("completeButton"));
        QCOMPARE(dialogMessage(f), QStringLiteral("Are you sure you want to complete this purchase order?"));
        QVERIFY(f.type("completionRemarks", "all received"));
        QVERIFY(f.tap("YES"));
        QTRY_COMPARE(dialogMessage(f), QStringLiteral("You have successfully updated order status."));
        const auto request = f.service.lastRequest(kComplete);
        QCOMPARE(request.fieldNames(),
                 (QStringList{"user_id", "order_id", "project_id", "towar_id", "supplier_details_json", "remark"}));
        QCOMPARE(request.field("remark"), QStringLiteral("all received"));
        // The blank entry is still sent, as a list of one object with empty values, and the remark
        // travels as a field of its own.
        QVERIFY(request.field("supplier_details_json").startsWith(QStringLiteral(R"([{"quantity":"","grade_id":"")")));
        QVERIFY(f.tap("CLOSE"));
        // Closing the success message also leaves the details page, since there is nothing more to
        // do on a completed order.
        QTRY_VERIFY(!f.top<SuppliesPoDetails>());
    }

    void partialDeliveryNeedsADelivery() {
        Fixture f;
        open(f, {});
        // Nothing delivered yet: the button does nothing.
        QVERIFY(f.tap("partialButton"));
        QVERIFY(!f.top<PlainDialog>());
        // Completing is stricter when nothing has been delivered: the entry is then required,
        // starting with its grade.
        QVERIFY(f.tap("completeButton"));
        QCOMPARE(dialogMessage(f), QStringLiteral("Please select grade."));
        QVERIFY(f.tap("CLOSE"));
    }

    void partialDeliveryStaysWithinTheAllowance() {
        Fixture g;
        open(g, {delivery("50", "MH12AB1234", "CH-1"), delivery("60", "MH14", "CH-2")});
        QVERIFY(choose(g, "gradeField", "OPC 53"));
        // 50 and 60 are delivered, so 11 is one more than the remaining 10.
        QVERIFY(typeIn(g, "quantityField", "11"));
        QVERIFY(g.tap("partialButton"));
        QCOMPARE(dialogMessage(g), QStringLiteral("You can't enter more than 10.0 quantity."));
        QVERIFY(g.tap("CLOSE"));
        // Turns 11 into 1, which is within the allowance.
        QVERIFY(g.key("quantityField", Qt::Key_Backspace));
        g.service.setJson(kPartial, kOk);
        QVERIFY(g.tap("partialButton"));
        QVERIFY(g.tap("YES"));
        QTRY_COMPARE(dialogMessage(g), QStringLiteral("Order has been partially delivered successfully."));
        // No vehicle was entered and the request went out all the same: chalan_type is sent empty.
        QCOMPARE(g.service.lastRequest(kPartial).field("supplier_details_json"),
                 QStringLiteral(R"([{"quantity":"1","grade_id":"21","grad_name":"OPC 53","chalan_type":"",)"
                                R"("chalan_id":"","casting_unit_name":""}])"));
    }

    // Goes through the upload page in the order a user meets its demands: first the file, then the
    // remark, then two failed attempts and one that works.
    void uploadChallan() {
        Fixture f;
        f.signIn();
        f.service.setJson(kChallans, R"({"Response":{"error_code":"0","msg":"ok","challan_report_list":[
            {"po_challan_report":"c1.pdf","po_challan_remarks":"first truck",
             "po_challan_updated_at":"2024-03-05T10:00:00","po_challan_cretated_at":"2024-03-05T10:00:00"}]}})");
        // With no single project chosen the ids are empty and are sent so; the order number is
        // what picks out the challans.
        auto* page = f.push(new UploadChallanofPo({"", "", "ALL PROJECT", "", ""}, "904"));
        QTRY_COMPARE(page->findChild<StateStack*>()->state(), StateStack::State::Content);
        QCOMPARE(f.service.lastRequest(kChallans).fields,
                 (FieldList{{"user_id", "9876543210"}, {"project_id", ""}, {"towar_id", ""}, {"order_id", "904"}}));
        // The date is shown without its time, in a form that does not depend on reading day and
        // month in the right order.
        QTRY_COMPARE(textOf(page, "challanDate"), QStringLiteral("05 Mar 2024"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        QVERIFY(f.tap("submitButton"));
        QCOMPARE(dialogMessage(f), QStringLiteral("Please upload delivery challan file."));
        QVERIFY(f.tap("CLOSE"));
        // The picker hands out this file when the tile is tapped, so it is set before the tap.
        f.picker.nextFiles = {f.makeFile("challan.jpg")};
        QVERIFY(f.tap("attachChallanTile"));
        QVERIFY(f.tap("submitButton"));
        QCOMPARE(dialogMessage(f), QStringLiteral("Please fill challan remark/comments field."));
        QVERIFY(f.tap("CLOSE"));
        // Two spaces are enough for the remark check, and the final request shows that they are
        // sent untrimmed.
        QVERIFY(f.type("remarkField", "  "));

        // Only 200 uploads: 201 fails like 500.
        for (const int status : {500, 201}) {
            // The 201 reply has the body of a success, so nothing but its status can make it fail.
            f.service.setJson(kUpload, status == 201 ? kOk : QByteArray("{}"), status);
            QVERIFY(f.tap("submitButton"));
            QVERIFY(f.tap("YES"));
            // The next attempt starts from the page itself, so the alert is awaited and closed in
            // each round.
            QTRY_VERIFY(!f.alertText().isEmpty());
            QCOMPARE(f.loadingDialogs(), 0);
            QVERIFY(f.pressAlertButton("CLOSE"));
            QVERIFY(f.find("removeAttachment")); // the file stays attached
        }

        f.service.setJson(kUpload, kOk);
        QVERIFY(f.tap("submitButton"));
        QVERIFY(f.tap("YES"));
        QTRY_COMPARE(dialogMessage(f), QStringLiteral("Uploaded successfully"));
        const auto request = f.service.lastRequest(kUpload);
        // The file is recorded apart from the plain fields, so these must be exactly the user, the
        // order and the remark.
        QCOMPARE(request.fields, (FieldList{{"user_id", "9876543210"}, {"order_id", "904"}, {"report_remark", "  "}}));
        QCOMPARE(request.files.size(), 1);
        QCOMPARE(request.files.first().name, QStringLiteral("chalanreport"));
        // The file is sent with the general binary type even though its name ends in .jpg.
        QCOMPARE(request.files.first().contentType, QByteArray("application/octet-stream"));
        QVERIFY(f.tap("CLOSE"));
        QTRY_VERIFY(!f.top<UploadChallanofPo>());
    }
};

// Provides a main() with an application object, which the widgets need. The include after it
// brings in the meta-object code of a Q_OBJECT class defined in a source file.
QTEST_MAIN(TestSuppliesDetails)
#include "tst_supplies_details.moc"
