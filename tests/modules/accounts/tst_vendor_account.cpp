/*
 * Runs a vendor's account against canned service replies: the reader of the payment history, the
 * grade and status rules, and the screens reached from the account. The builders nest, grade()
 * inside row() inside history(), and reply() wraps the result in the "Response" object the reader
 * expects. Two data-driven tests call the reader and the rules directly; the others open screens
 * through a Fixture, then read back the widgets and the requests sent. A canned reply has to be
 * set before the screen that asks for it opens. Each test builds its own Fixture, so no screen or
 * reply carries over.
 */
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>

#include "accessibility_check.h"
#include "core/preferences.h"
#include "fixture.h"
#include "modules/accounts/paymentdue/invoice_list.h"
#include "modules/accounts/paymentdue/payment_company_list.h"
#include "modules/accounts/paymentdue/payment_company_rules.h"
#include "modules/accounts/paymentdue/payment_due_list.h"
#include "modules/accounts/paymentdue/po_invoice_total_paid_list.h"
#include "modules/accounts/paymentdue/po_preview_html.h"
#include "modules/accounts/paymentdue/view_challan_list.h"
#include "modules/accounts/records/get_payment_details_by_vendor.h"
#include "modules/accounts/records/get_po_viewchallan.h"
#include "sample_data.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/look/app_text.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"

using Fields = QList<QPair<QString, QString>>;
using PaymentCompanyRules::Row;

namespace {
// A reply is set under one of these names, and the request count and last request are read back
// under the same one. The spelling "vender" is part of the name, so it has to match the one the
// screens ask for.
const QString kHistory = QStringLiteral("vender-payment-history");
const QString kInvoices = QStringLiteral("vender-po-invoice-list");
const QString kChallans = QStringLiteral("get-po-challan");

// The ids come back in the asserted requests, 101 as project_id and 11 as towar_id, and the
// project's name comes back in capitals as the title of the app bar.
ProjectScope project() {
    return {QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), QStringLiteral("Project"),
            QStringLiteral("Tower A")};
}

// One row of the account; `extra` overrides keys.
QJsonObject row(const QString& po, const QString& credit, const QJsonArray& grades = {},
                const QJsonObject& extra = {}) {
    // The defaults describe an open, unpaid order that is not overdue. The order id is a 9
    // followed by the last two characters of the number, so "PO/01" gives 901 and "PO/02" gives
    // 902; the invoice and challan tests expect exactly these ids in their requests.
    QJsonObject o{{"key", "2024-03-05T10:15:00"},
                  {"project_name", "SAHYADRI HEIGHTS"},
                  {"po_no", po},
                  {"purchase_order_number", "PO/9"},
                  {"invoice_number", "INV-9"},
                  {"due_date", "2024-04-04"},
                  {"delivery_date", "2024-03-05"},
                  {"amount", "250000"},
                  {"credit_type", credit},
                  {"due_type", "0"},
                  {"order_id", QString(u'9' + po.right(2))},
                  {"payment_type", "NEFT"},
                  {"raised_by", "Rahul Patil"},
                  {"invoice_pdf_arr", QJsonArray{}},
                  {"invoice_list_arr", QJsonArray{}},
                  {"is_paid", "0"},
                  {"order_type", grades},
                  {"order_type_comma", "OPC 53"},
                  {"status", "0"}};
    // insert() replaces the value of a key that is already there and adds a key that is not, so an
    // override has to be applied after the defaults are in place.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// The id is what the grade filter compares; the name is what the chooser shows. One filter test
// writes a grade by hand instead, because it needs an entry without an id.
QJsonObject grade(const QString& name, const QString& id) {
    return {{"grade_name", name}, {"grade_id", id}};
}

// The totals stand apart from the rows: 1290500 less 431000 gives the 859500 of the balance, but
// no row is added up. The overdue total is no number and is shown as "--". A test passes another
// `paid` to tell two replies apart on screen.
QJsonObject history(const QJsonArray& rows, const QString& paid = QStringLiteral("431000")) {
    return {{"error_code", "0"},
            {"msg", "ok"},
            {"search_data", QJsonArray{grade("OPC 53 CEMENT", "5"), grade("PPC CEMENT", "6")}},
            {"vender_grade", QJsonArray{QJsonObject{{"grade_price", "385.5"}, {"grade_type_name", "OPC 53"}}}},
            {"payment_history", rows},
            {"total_invoice", "1290500"},
            {"total_payment", paid},
            {"total_balance", "859500"},
            {"total_overdue", "abc"}};
}

QByteArray reply(const QJsonObject& response) {
    return QJsonDocument(QJsonObject{{"Response", response}}).toJson(QJsonDocument::Compact);
}

// Orders 01 (grade 5, open, due), 02 (grade 6, closed, overdue, paid), a payment 03, a credit 04 (grade 5).
QJsonArray sampleRows() {
    // The order of the rows matters. The screen lists them in this order, and the challan test
    // taps the second button of its kind to reach PO/02 and expects order 902.
    return {row("PO/01", "0", {grade("OPC 53 CEMENT", "5")}),
            row("PO/02", "0", {grade("PPC CEMENT", "6")},
                {{"status", "1"}, {"due_type", "1"}, {"is_paid", "1"}, {"amount", "181000"}}),
            row("TXN/03", "1", {}, {{"is_paid", "1"}, {"amount", "250000"}}),
            row("CN/04", "2", {grade("OPC 53 CEMENT", "5")}, {{"amount", "12500"}})};
}

using ScreenReads::texts;

// Reads the screen on top and skips hidden rows, so a row counts as gone whether a filter hides it
// or removes it. The list is also empty when there is no screen at all.
QStringList shownRows(Fixture& f) {
    QStringList out;
    if (QWidget* top = f.navigator->top())
        for (QWidget* w : top->findChildren<QWidget*>(QStringLiteral("historyRow")))
            if (w->isVisible())
                out << w->accessibleName();
    return out;
}

// Opens the account the way a user does: from the payments-due list.
PaymentCompanyList* openFromDueList(Fixture& f) {
    // The user type has to be stored before the account opens, because it goes out with the first
    // request as user_type "2". The vendor's id 301 travels the same way as vender_id. The result
    // is null when the tap finds no vendor or another screen ends up on top.
    f.signIn();
    f.preferences->setString(PrefKey::userType, QStringLiteral("2"));
    get_project_account_management_new::Vendor v;
    v.vender_id = QStringLiteral("301");
    v.vender_name = QStringLiteral("SHREE CEMENT TRADERS");
    v.dueamount = QStringLiteral("1250000");
    f.push(new PaymentDueList(project(), QStringLiteral("PaymentDue"), {v}, QStringLiteral("1250000")));
    if (!f.tap(QStringLiteral("SHREE CEMENT TRADERS")))
        return nullptr;
    return f.top<PaymentCompanyList>();
}

// Picks the day `daysBack` before today in the open date picker, with the keyboard.
[[nodiscard]] bool pickDaysBack(Fixture& f, int daysBack) {
    // Key_Left moves the calendar one day back, so two presses reach the day before yesterday. The
    // count starts from the day the dialog opens on: the test that picks 2 and then 1 while the
    // first answer is still pending expects yesterday, not three days back.
    if (!f.tap(QStringLiteral("Calendar")) || !f.top<DatePickerDialog>())
        return false;
    for (int i = 0; i < daysBack; ++i)
        if (!f.key(QStringLiteral("qt_calendar_calendarview"), Qt::Key_Left))
            return false;
    return f.tap(QStringLiteral("OK"));
}
} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data: the latter fills a table,
// and the test body runs once for each of its rows. The two names therefore have to change
// together.
class TestVendorAccount : public QObject {
    Q_OBJECT

private slots:
    // The table draws the line between what the reader must have and what it may miss. Lists,
    // totals and a row's "key" have to be present, while an unreadable date or a missing number,
    // status or amount still gives a row.
    void recordsRefuseWhatTheyCannotRead_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("reads");
        // Takes one key out of the outer response, leaving the rows whole, so a refusal can come
        // from that key alone.
        auto without = [](const QString& key) {
            QJsonObject r = history(sampleRows());
            r.remove(key);
            return reply(r);
        };
        // Takes one key out of a single row or gives it another value. Undefined stands for
        // "remove", which keeps it apart from a real replacement such as the text "x".
        auto rowWithout = [](const QString& key, const QJsonValue& replace = QJsonValue::Undefined) {
            QJsonObject one = row("PO/01", "0");
            if (replace.isUndefined())
                one.remove(key);
            else
                one.insert(key, replace);
            return reply(history({one}));
        };
        QTest::newRow("whole") << reply(history(sampleRows())) << true;
        QTest::newRow("no search_data") << without("search_data") << false;
        QTest::newRow("no vender_grade") << without("vender_grade") << false;
        QTest::newRow("no payment_history") << without("payment_history") << false;
        QTest::newRow("no total") << without("total_overdue") << false;
        QTest::newRow("key no date") << rowWithout("key", "5 March") << true; // shown without a date
        QTest::newRow("key a zero date") << rowWithout("key", "0000-00-00") << true;
        // A missing key is refused although an unreadable one is accepted: the date may be
        // unknown, but the field itself has to be there.
        QTest::newRow("no key") << rowWithout("key") << false;
        QTest::newRow("no invoice_pdf_arr") << rowWithout("invoice_pdf_arr") << false;
        QTest::newRow("invoice_list_arr not a list") << rowWithout("invoice_list_arr", "x") << false;
        QTest::newRow("no order_type") << rowWithout("order_type") << false;
        // The lambda is called on the spot to build a row with three keys missing at once. Those
        // fields are optional in the record, which is why the filter test reads the number with
        // value_or().
        QTest::newRow("no po_no, status, amount") << reply(history({[] {
            QJsonObject o = row("PO/01", "0");
            o.remove("po_no");
            o.remove("status");
            o.remove("amount");
            return o;
        }()})) << true;
    }
    void recordsRefuseWhatTheyCannotRead() {
        QFETCH(QByteArray, body);
        QFETCH(bool, reads);
        // Starts as true and turns false only when the reader throws ParseError, so one comparison
        // at the end covers both kinds of row. A body that should be refused but is read leaves it
        // true and fails there.
        bool read = true;
        try {
            const GetPaymentDetailsByVendor r = getPaymentDetailsByVendorFromJson(body);
            if (reads) {
                const Row& first = r.Response.payment_history.first();
                // A key that is no date is kept as none and written back empty.
                if (!first.key.isValid()) {
                    // The undated rows of the table end here, since the checks that follow expect
                    // the date of the sample rows.
                    QVERIFY(toJson(first).startsWith(QStringLiteral(R"({"key":"")")));
                    return;
                }
                QCOMPARE(first.key, QDateTime(QDate(2024, 3, 5), QTime(10, 15)));
                // Written back with the same keys in the same order, the date as ISO-8601.
                const QString again = toJson(first);
                // The input "2024-03-05T10:15:00" comes back with milliseconds as "10:15:00.000".
                // startsWith() also pins "key" as the first key written.
                QVERIFY2(again.startsWith(QStringLiteral(R"({"key":"2024-03-05T10:15:00.000")")), qPrintable(again));
                QVERIFY(again.indexOf(QStringLiteral("\"invoice_pdf_arr\"")) <
                        again.indexOf(QStringLiteral("\"order_type\"")));
            }
        } catch (const ParseError&) {
            read = false;
        }
        QCOMPARE(read, reads);
    }

    // The expected lists name rows of sampleRows() and the three rows the test body adds. They are
    // compared as lists, so the rules also have to keep the rows in their order.
    void filtersFollowKindAndStatus_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{"PO/01", "PO/02", "TXN/03", "CN/04", "CN/05", "CN/06", "PO/07"};
        QTest::newRow("all grades, payments too") << "grade"
                                                  << "0" << all;
        // CN/05 and CN/06 hold grade 5 as well but are credits of type 3, so they are left out;
        // TXN/03 has no grade to match.
        QTest::newRow("grade 5: order and credit 2") << "grade"
                                                     << "5" << QStringList{"PO/01", "CN/04"};
        QTest::newRow("grade 6") << "grade"
                                 << "6" << QStringList{"PO/02"};
        QTest::newRow("grade nobody holds") << "grade"
                                            << "77" << QStringList{};
        // PO/07 holds a grade with a name but no id. The missing id must not count as equal to the
        // empty text asked for.
        QTest::newRow("empty grade: a grade without id is none") << "grade"
                                                                 << "" << QStringList{};
        QTest::newRow("All") << "status"
                             << "All" << all;
        // TXN/03 has status "0" like the open orders, yet a payment is neither open nor closed and
        // shows up under "All" alone. CN/06 drops out through its status "7".
        QTest::newRow("Open") << "status"
                              << "Open" << QStringList{"PO/01", "CN/04", "CN/05", "PO/07"};
        QTest::newRow("Closed") << "status"
                                << "Closed" << QStringList{"PO/02"};
        QTest::newRow("Due") << "status"
                             << "Due" << QStringList{"PO/01", "CN/04", "CN/05", "PO/07"};
        QTest::newRow("Overdue, paid or not") << "status"
                                              << "Overdue" << QStringList{"PO/02"};
        // TXN/03 is marked as paid too but is a payment itself, so the list holds the paid order
        // and the paid credit.
        QTest::newRow("Paid, no payment") << "status"
                                          << "Paid" << QStringList{"PO/02", "CN/06"};
        QTest::newRow("Unpaid") << "status"
                                << "Unpaid" << QStringList{"PO/01", "CN/04", "CN/05", "PO/07"};
    }
    void filtersFollowKindAndStatus() {
        QFETCH(QString, filter);
        QFETCH(QString, value);
        QFETCH(QStringList, shown);
        QJsonArray rows = sampleRows();
        // Credits of type 3 pass no grade but "All Grades"; a status "7" is neither open nor closed.
        rows.append(row("CN/05", "3", {grade("OPC 53 CEMENT", "5")}));
        rows.append(row("CN/06", "3", {grade("OPC 53 CEMENT", "5")}, {{"status", "7"}, {"is_paid", "1"}}));
        rows.append(row("PO/07", "0", {QJsonObject{{"grade_name", "LOOSE"}}}));
        // The rows go through the reader first, so the rules are tested on records as the screen
        // gets them, with optional fields left unset where the reply had none.
        const auto all = getPaymentDetailsByVendorFromJson(reply(history(rows))).Response.payment_history;
        const QList<Row> out =
            filter == u"grade" ? PaymentCompanyRules::byGrade(all, value) : PaymentCompanyRules::byStatus(all, value);
        QStringList numbers;
        for (const Row& r : out)
            numbers << r.po_no.value_or(QString());
        QCOMPARE(numbers, shown);
    }

    void accountOpensFromTheDueListAndFilters() {
        Fixture f;
        // The reply is held back for 150 ms, which leaves time to check what the screen shows and
        // refuses before its data arrives.
        f.service.setJson(kHistory, reply(history(sampleRows())), 200, 150);
        auto* screen = openFromDueList(f);
        QVERIFY(screen);
        // The totals stand at zero until the reply.
        QCOMPARE(texts(screen, "totalValue"), (QStringList{"₹ 0.00", "₹ 0.00", "₹ 0.00", "₹ 0.00"}));
        QVERIFY(f.tap(QStringLiteral("Total Paid"))); // opens nothing before the first reply
        QCOMPARE(f.top<PaymentCompanyList>(), screen);
        QTRY_COMPARE(shownRows(f).size(), 4);
        // The fields are a list of pairs, so their order is checked along with their values. The
        // vendor's id is that of the tapped entry, and the date is today until another one is
        // picked.
        QCOMPARE(f.service.lastRequest(kHistory).fields,
                 (Fields{{"user_id", "9876543210"},
                         {"project_id", "101"},
                         {"towar_id", "11"},
                         {"vender_id", "301"},
                         {"till_date", QDate::currentDate().toString("yyyy-MM-dd")},
                         {"user_type", "2"}}));
        QCOMPARE(screen->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS"));
        QCOMPARE(texts(screen, "vendorName"), QStringList{"Shree cement traders"});
        QCOMPARE(texts(screen, "asOnText"),
                 QStringList{"as on " + QDate::currentDate().toString(QStringLiteral("dd MMM yyyy"))});
        QCOMPARE(texts(screen, "gradeText"), QStringList{"All grades"});
        // Money of each kind: an order (due black), a payment and a credit as deductions; "abc" is no money.
        QCOMPARE(texts(screen, "rowAmount"),
                 (QStringList{"₹ 2,50,000.00", "₹ 1,81,000.00", "- ₹ 2,50,000.00", "- ₹ 12,500.00"}));
        // Amounts are grouped the Indian way, the last three digits and then pairs: 1290500
        // becomes 12,90,500.00.
        QCOMPARE(texts(screen, "totalValue"), (QStringList{"₹ 12,90,500.00", "₹ 4,31,000.00", "₹ 8,59,500.00", "--"}));
        // Three states for four rows: the payment TXN/03 has none, so the third entry belongs to
        // the credit CN/04.
        QCOMPARE(texts(screen, "rowStatus"), (QStringList{"Open", "Closed", "Open"}));
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);

        // A grade hides the payment; "Total Paid" then lists nothing but keeps the reply's total.
        QVERIFY(f.tap(QStringLiteral("All grades")));
        // Row 0 of the chooser is "All grades", so row 1 is the first entry of search_data, the
        // cement with id 5.
        QVERIFY(f.tapRow(QStringLiteral("choiceList"), 1));
        QTRY_COMPARE(shownRows(f), (QStringList{"P.O. No. PO/01", "P.O. No. CN/04"}));
        QCOMPARE(texts(screen, "gradeText"), QStringList{"Opc 53 cement"});
        QVERIFY(f.tap(QStringLiteral("Total Paid")));
        auto* paid = f.top<PoInvoiceTotalPaidList>();
        QVERIFY(paid);
        // The entries are taken from the rows the filter left, which hold no payment now, while
        // the total below comes straight from the reply.
        QCOMPARE(paid->findChildren<QWidget*>(QStringLiteral("paidEntry")).size(), 0);
        QCOMPARE(texts(paid, "totalPaidText"), QStringList{"₹ 4,31,000.00"});
        f.navigator->pop();

        // A status replaces the grade's rows; with "All" the payment comes back to the paid entries.
        QVERIFY(f.tap(QStringLiteral("Sort")));
        QVERIFY(f.tapRow(QStringLiteral("choiceList"), 4)); // Overdue
        // PO/02 holds grade 6, not the grade 5 chosen before. Its appearance shows that the status
        // is applied to the whole reply and not to the rows the grade had left.
        QTRY_COMPARE(shownRows(f), QStringList{"P.O. No. PO/02"});
        QVERIFY(f.tap(QStringLiteral("Sort")));
        QVERIFY(f.tapRow(QStringLiteral("choiceList"), 0));
        QTRY_COMPARE(shownRows(f).size(), 4);
        QVERIFY(f.tap(QStringLiteral("Total Paid")));
        paid = f.top<PoInvoiceTotalPaidList>();
        QVERIFY(paid);
        QCOMPARE(texts(paid, "vendorName"), QStringList{"Shree cement traders"});
        // The order PO/02 is marked as paid as well, but only the payment TXN/03 makes an entry
        // here.
        QCOMPARE(paid->findChildren<QWidget*>(QStringLiteral("paidEntry")).size(), 1);
        QVERIFY_ACCESSIBLE(paid);
        QVERIFY_RENDERED(paid);
        f.navigator->pop();

        // A payment row opens nothing; an order row opens the order.
        QVERIFY(f.tap(QStringLiteral("Transaction No. TXN/03")));
        QCOMPARE(f.top<PaymentCompanyList>(), screen);
        QVERIFY(f.tap(QStringLiteral("P.O. No. PO/01")));
        QTRY_VERIFY(f.top<PoPreviewHtml>());
        f.navigator->pop();
        QCOMPARE(f.service.count(kHistory), 1); // nothing fetched again on return
    }

    // At the first window size a row's values stand on one line where the row has room for them.
    void valuesTakeTheRoomOfTheirRow() {
        Fixture f;
        const QString grades = QStringLiteral("OPC 53 CEMENT, PPC / CEMENT");
        f.service.setJson(kHistory,
                          reply(history({row("PO/01", "0", {grade("OPC 53 CEMENT", "5")},
                                             {{"order_type_comma", grades}, {"raised_by", "Sunita Deshmukh"}})})));
        auto* screen = openFromDueList(f);
        QVERIFY(screen);
        // The size is set before the measuring, since the width of a row decides whether its text
        // wraps.
        f.navigator->resize(1100, 650);
        QTRY_COMPARE(shownRows(f).size(), 1);
        // Pending layout requests are handled now; otherwise the labels could still have the
        // widths from before the resize.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const QString& value : {grades, QStringLiteral("Sunita Deshmukh")}) {
            AppText* shown = nullptr;
            for (AppText* t : screen->findChildren<AppText*>())
                if (t->fullText() == value && t->isVisible())
                    shown = t;
            QVERIFY2(shown, qPrintable(value));
            // The height needed at the label's real width equals the height needed at a
            // practically unlimited one only when the text fits on a single line. A wrapped text
            // would need more height.
            QVERIFY2(shown->heightForWidth(shown->width()) == shown->heightForWidth(QWIDGETSIZE_MAX / 2),
                     qPrintable(value + u" wraps at " + QString::number(shown->width())));
        }
        QVERIFY_RENDERED(screen);
    }

    void newDateKeepsTheLastFilterAndTheNewestReply() {
        Fixture f;
        f.service.setJson(kHistory, reply(history(sampleRows())));
        auto* screen = openFromDueList(f);
        QVERIFY(screen);
        QTRY_COMPARE(shownRows(f).size(), 4);
        QVERIFY(f.tap(QStringLiteral("Sort")));
        QVERIFY(f.tapRow(QStringLiteral("choiceList"), 2)); // Closed
        QTRY_COMPARE(shownRows(f), QStringList{"P.O. No. PO/02"});

        // The first of two picks answers last: only the second one's rows and date count.
        const QDate today = QDate::currentDate();
        // The extra closed order gives the late reply away: were it applied, the closed filter
        // would show PO/88 next to PO/02.
        QJsonArray older = sampleRows();
        older.append(row("PO/88", "0", {}, {{"status", "1"}}));
        f.service.setJson(kHistory, reply(history(older)), 200, 400);
        // The spy is created after the first load, so it counts the answers to the two picks and
        // not the one before.
        QSignalSpy replies(f.network.manager(), &QNetworkAccessManager::finished);
        QVERIFY(pickDaysBack(f, 2));
        // The reply may be exchanged only after the first pick's request has reached the service.
        // Otherwise that request could be answered with the rows meant for the second one.
        QTRY_COMPARE(f.service.count(kHistory), 2);
        f.service.setJson(kHistory, reply(history(sampleRows(), "99")));
        QVERIFY(pickDaysBack(f, 1));
        QTRY_COMPARE(f.service.count(kHistory), 3);
        QCOMPARE(f.service.lastRequest(kHistory).field("till_date"), today.addDays(-1).toString("yyyy-MM-dd"));
        // The total of 99 occurs in the second reply alone, so seeing it means the newest answer
        // has been applied. value(1) gives an empty text, not an error, while the list is still
        // short.
        QTRY_COMPARE(texts(screen, "totalValue").value(1), QStringLiteral("₹ 99.00"));
        // The closed filter applies again to the new rows.
        QCOMPARE(shownRows(f), QStringList{"P.O. No. PO/02"});
        QCOMPARE(texts(screen, "asOnText"), QStringList{"as on " + today.addDays(-1).toString("dd MMM yyyy")});
        // The older reply lands and changes nothing.
        QTRY_COMPARE(replies.count(), 2);
        // Lets the screen handle whatever the late answer still has queued, so that the checks
        // below look at the final state.
        QCoreApplication::processEvents();
        QCOMPARE(shownRows(f), QStringList{"P.O. No. PO/02"});
        QCOMPARE(texts(screen, "totalValue").value(1), QStringLiteral("₹ 99.00"));
    }

    void fromBudgetPresetsTheGrade_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("chooser");
        QTest::newRow("grade held") << "5" << QStringList{"P.O. No. PO/01", "P.O. No. CN/04"} << "Opc 53 cement";
        // An unknown grade still filters, so no row is left, but the chooser has no name for it
        // and falls back to "All grades".
        QTest::newRow("grade nobody holds") << "77" << QStringList{} << "All grades";
    }
    void fromBudgetPresetsTheGrade() {
        QFETCH(QString, preset);
        QFETCH(QStringList, shown);
        QFETCH(QString, chooser);
        Fixture f;
        f.signIn();
        f.service.setJson(kHistory, reply(history(sampleRows())));
        // The screen is opened directly with a preset grade instead of through the payments-due
        // list, so vendor id, name and grade are those given here.
        auto* screen = f.push(new PaymentCompanyList(project(), "701", "Deccan Cement Traders", preset, true));
        QTRY_COMPARE(f.service.count(kHistory), 1);
        QTRY_COMPARE(texts(screen, "gradeText"), QStringList{chooser});
        QTRY_COMPARE(shownRows(f), shown);
        // The preset applies again to the next date's rows.
        QVERIFY(pickDaysBack(f, 1));
        QTRY_COMPARE(f.service.count(kHistory), 2);
        QTRY_COMPARE(texts(screen, "asOnText"),
                     QStringList{"as on " + QDate::currentDate().addDays(-1).toString("dd MMM yyyy")});
        QCOMPARE(shownRows(f), shown);
    }

    // The end of the name decides, in capitals or not: "inv.pdf.jpg" is a picture although it
    // contains ".pdf", and the bare name "pdf" counts as a document.
    void invoicesOpenTheirFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("pdf");
        QTest::newRow("pdf") << "inv_1.pdf" << true;
        QTest::newRow("PDF in capitals") << "INV_2.PDF" << true;
        QTest::newRow(".pdf inside, picture at the end") << "inv.pdf.jpg" << false;
        QTest::newRow("bare pdf") << "pdf" << true;
        QTest::newRow("picture") << "inv 3.jpg" << false;
    }
    void invoicesOpenTheirFiles() {
        QFETCH(QString, file);
        QFETCH(bool, pdf);
        Fixture f;
        f.service.setJson(kHistory, reply(history(sampleRows())));
        // The total "x" is no number and is shown as "--", and status "2" reads "Partially Paid".
        // The file name comes from the table, so one invoice serves for both viewers.
        const QJsonObject invoice{{"invoice_id", "41"},
                                  {"invoice_no", "INV-41"},
                                  {"invoice_image", file},
                                  {"invoice_date", "31-03-2024"},
                                  {"total_paid", "250000.00"},
                                  {"total_amount", "x"},
                                  {"status", "2"}};
        f.service.setJson(kInvoices, reply({{"error_code", "0"}, {"invoice_data", QJsonArray{invoice}}}));
        QVERIFY(openFromDueList(f));
        QTRY_COMPARE(shownRows(f).size(), 4);
        QVERIFY(f.tap(QStringLiteral("VIEW INVOICE")));
        auto* list = f.top<InvoiceList>();
        QVERIFY(list);
        QCOMPARE(list->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - INVOICE"));
        QTRY_VERIFY(f.find(QStringLiteral("Invoice INV-41")));
        // Order 901 is that of PO/01, whose button is the first one found. The tower's id goes out
        // empty here, unlike in the account's own request.
        QCOMPARE(f.service.lastRequest(kInvoices).fields,
                 (Fields{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", ""}, {"order_id", "901"}}));
        // The mark and the opener follow one test.
        QCOMPARE(bool(list->findChild<QWidget*>(QStringLiteral("pdfMark"))), pdf);
        QCOMPARE(texts(list, "invoiceTotal"), QStringList{"--"});
        QCOMPARE(texts(list, "invoiceStatus"), QStringList{"Partially Paid"});
        QVERIFY_ACCESSIBLE(list);
        QVERIFY_RENDERED(list);
        QVERIFY(f.tap(QStringLiteral("Invoice INV-41")));
        QTRY_VERIFY(pdf ? bool(f.top<PdfViewer>()) : bool(f.top<ImagePreviewViewer>()));
        // The viewer may open before its file has been asked for, so the request is waited for;
        // asking more than once is accepted.
        QTRY_VERIFY(f.service.count("/kelmaren-new/media/backend/images/invoice/" + file) >= 1);
    }

    void challansShowTheirDayAndOpen() {
        Fixture f;
        f.service.setJson(kHistory, reply(history(sampleRows())));
        // The second challan has no remarks and is shown with an empty text, so remarks are
        // optional. The key "po_challan_cretated_at" has to keep its spelling, since the reader
        // looks for it under that name.
        const QJsonArray challans{QJsonObject{{"po_challan_report", "ch_1.PDF"},
                                              {"po_challan_remarks", "First truck"},
                                              {"po_challan_updated_at", "2024-03-05T10:15:00"},
                                              {"po_challan_cretated_at", "2024-03-05T10:15:00"}},
                                  QJsonObject{{"po_challan_report", "ch_2.jpg"},
                                              {"po_challan_updated_at", "2024-03-07T16:40:00"},
                                              {"po_challan_cretated_at", "2024-03-07T16:40:00"}}};
        f.service.setJson(kChallans, reply({{"error_code", "0"}, {"challan_report_list", challans}}));
        QVERIFY(openFromDueList(f));
        QTRY_COMPARE(shownRows(f).size(), 4);
        QVERIFY(f.tap(QStringLiteral("VIEW CHALLAN"), 1)); // PO/02
        auto* list = f.top<ViewChallanList>();
        QVERIFY(list);
        QCOMPARE(list->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - VIEW CHALLAN"));
        QTRY_COMPARE(texts(list, "challanDate"), (QStringList{"05 Mar 2024", "07 Mar 2024"}));
        QCOMPARE(f.service.lastRequest(kChallans).field("order_id"), QStringLiteral("902"));
        QCOMPARE(f.service.lastRequest(kChallans).field("towar_id"), QString());
        QCOMPARE(texts(list, "challanRemarks"), (QStringList{"First truck", ""}));
        QCOMPARE(list->findChildren<QWidget*>(QStringLiteral("pdfMark")).size(), 1);
        QVERIFY_ACCESSIBLE(list);
        QVERIFY_RENDERED(list);
        QVERIFY(f.tap(QStringLiteral("Challan of 05 Mar 2024")));
        QTRY_VERIFY(f.top<PdfViewer>());
        QTRY_VERIFY(f.service.count("/kelmaren-new/media/backend/images/chalan-report/ch_1.PDF") >= 1);
    }

    // The sample service's Sahyadri Heights: a vendor's account, an order's challans and invoices.
    void sampleServiceWalkThrough() {
        Fixture f;
        // A count of zero would mean that no sample reply was installed. Checking it here keeps a
        // wrong directory from showing up later as an empty account.
        QVERIFY(installSampleData(f.service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                                  QStringLiteral(KELMAREN_SAMPLE_DIR "/media")) > 0);
        QVERIFY(openFromDueList(f));
        QTRY_COMPARE(shownRows(f).size(), 6);
        QCOMPARE(shownRows(f).first(), QStringLiteral("P.O. No. PO/SH/2024/904"));
        QVERIFY(f.tap(QStringLiteral("VIEW CHALLAN")));
        QTRY_COMPARE(texts(f.navigator->top(), "challanDate"), (QStringList{"05 Mar 2024", "07 Mar 2024"}));
        QVERIFY(f.tap(QStringLiteral("Challan of 07 Mar 2024")));
        QTRY_VERIFY(f.top<ImagePreviewViewer>());
        QTRY_VERIFY(f.service.count("/kelmaren-new/media/backend/images/chalan-report/po_challan_904_2.jpg") >= 1);
        // Two screens lie above the account by now, the picture viewer and the list of challans,
        // so two pops lead back to it.
        f.navigator->pop();
        f.navigator->pop();
        QVERIFY(f.tap(QStringLiteral("VIEW INVOICE")));
        QTRY_COMPARE(texts(f.navigator->top(), "invoiceStatus"), (QStringList{"Partially Paid", "Paid"}));
        f.navigator->pop();
        QVERIFY(f.tap(QStringLiteral("Total Paid")));
        QTRY_VERIFY(f.top<PoInvoiceTotalPaidList>());
        QCOMPARE(f.top<PoInvoiceTotalPaidList>()->findChildren<QWidget*>(QStringLiteral("paidEntry")).size(), 2);
    }

    void challanWithoutItsDateIsNoList() {
        Fixture f;
        f.signIn();
        // The creation date is missing while the update date is there. Remarks are missing too,
        // but the other challan test shows that they may be, so the date is what makes the load
        // fail.
        f.service.setJson(kChallans,
                          reply({{"error_code", "0"},
                                 {"challan_report_list",
                                  QJsonArray{QJsonObject{{"po_challan_report", "a.pdf"},
                                                         {"po_challan_updated_at", "2024-03-05T10:15:00"}}}}}));
        auto* list = f.push(new ViewChallanList(project(), "904"));
        // The page has to end in its failed state, which is different from a loaded list that
        // happens to be empty.
        QTRY_COMPARE(list->findChild<StateStack*>()->state(), StateStack::State::Failed);
        QVERIFY(!list->findChild<QWidget*>(QStringLiteral("challanEntry")));
    }
};

// Supplies main() for this test program. The class with Q_OBJECT is declared in a source file and
// not a header, so its generated moc code has to be included at the end.
QTEST_MAIN(TestVendorAccount)
#include "tst_vendor_account.moc"
