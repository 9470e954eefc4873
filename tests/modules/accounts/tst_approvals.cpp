/*
 * Runs the work-order and payment approval screens against a scripted service and checks the rule
 * functions behind them table by table. A screen test builds its own Fixture, signs in and sets
 * the replies before it pushes the view, because opening a view already sends a request. It then
 * acts through taps and keys, and judges the result by the requests recorded and the widgets on
 * top. The QTRY_ checks run the event loop until a state is reached; the plain checks after them
 * read that state at once, so their order matters. Reply bodies are built as raw JSON, which puts
 * the decoders under test in the screen tests too.
 */
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "accessibility_check.h"
#include "core/preferences.h"
#include "fixture.h"
#include "modules/accounts/account_management_view.h"
#include "modules/accounts/payment_requested_rules.h"
#include "modules/accounts/payment_requested_view.h"
#include "modules/accounts/records/get_payment_details_status.h"
#include "modules/accounts/records/get_project_wo_request.h"
#include "modules/accounts/wo_preview_html.h"
#include "modules/accounts/wo_requested_rules.h"
#include "modules/accounts/wo_requested_view.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"

using Fields = QList<QPair<QString, QString>>;

namespace {
// Operation names by which replies are set and requests are counted. They must match the names the
// views send, or a view finds no reply set for it and the counts stay at zero.
const QString kWo = QStringLiteral("get-wo-by-status");
const QString kPayments = QStringLiteral("payment-details-by-status");
const QString kChange = QStringLiteral("payment-change-status");

// The scope handed to the views. Its project name is in mixed case on purpose of the title checks,
// which expect it in capitals, and passing an empty towarId gives the scope of a list that is not
// tied to one tower.
ProjectScope project(const QString& towarId = QStringLiteral("11")) {
    return {QStringLiteral("101"), towarId, QStringLiteral("Sahyadri Heights"), QStringLiteral("Project"),
            QStringLiteral("Tower A")};
}

// One work order; `extra` overrides or adds keys.
QByteArray woJson(const QString& no, const QByteArray& extra = {}) {
    // The object has to end in its closing brace with nothing after it, since adding extra keys
    // cuts off exactly one character.
    QByteArray o = R"({"company_name":"Om Sai Plasters","wo_order_no":")" + no.toUtf8() +
                   R"(","wo_order_id":"9001","project_id":"101","project_name":"Sahyadri Heights",
        "contract_type":"Plaster Work","value_total":"150000","est_date":"05-03-2026","upload_note_image":[]})";
    // Overriding works by repetition: the extra keys go in after the defaults, so the same key may
    // stand twice in the object and the later one has to win when it is read. With
    // "value_total":"" as extra, the object holds "150000" first and the empty text last, and the
    // card test expects the empty one.
    if (!extra.isEmpty())
        o = o.left(o.size() - 1) + "," + extra + "}";
    return o;
}

// Numbers the orders from `first` on, so tests can tell pages apart by name: wos(3, 20) gives
// wo/20, wo/21 and wo/22.
QList<QByteArray> wos(int count, int first = 0) {
    QList<QByteArray> out;
    for (int i = first; i < first + count; ++i)
        out << woJson(QStringLiteral("wo/%1").arg(i));
    return out;
}

// A reply; `tail` adds keys after the list (wo_mask_flag, offset, invoice_filter_list).
QByteArray woReply(const QList<QByteArray>& rows, const QByteArray& tail = R"("wo_mask_flag":"0")") {
    // The separator goes before each row but the first, so no rows give a valid empty list, which
    // the screens treat differently from a reply that has no list at all.
    QByteArray list;
    for (const QByteArray& r : rows)
        list += (list.isEmpty() ? "" : ",") + r;
    // An empty tail adds no comma either, which keeps the JSON valid and yields a reply without
    // any wo_mask_flag. Leaving the argument out is not the same: the default tail sends the flag
    // as "0".
    return R"({"Response":{"error_code":"0","wo_order_list":[)" + list + "]" +
           (tail.isEmpty() ? QByteArray() : QByteArray("," + tail)) + "}}";
}

// The defaults describe a payment that is not on hold, has no invoice image and carries "--" as
// its approver. Tests override just the keys whose effect they look at.
QByteArray paymentJson(const QString& id, const QString& name, const QByteArray& extra = {}) {
    QByteArray o = R"({"payment_vender_id":")" + id.toUtf8() + R"(","vender_name":")" + name.toUtf8() +
                   R"(","request_by":"Sahyadri Heights","po_wo_flag":"0","po_no":"PO/1","invoice_no":"INV-1",
        "amount_request":"150000","invoice_payment_created_at":"10 Nov 2025","hold_status":"0","approved_by":"--",
        "advance_amount":"0"})";
    // Same splice as in woJson: the repeated key comes last, so an override depends on the reader
    // keeping the last value.
    if (!extra.isEmpty())
        o = o.left(o.size() - 1) + "," + extra + "}";
    return o;
}

QByteArray paymentsReply(const QList<QByteArray>& rows) {
    QByteArray list;
    for (const QByteArray& r : rows)
        list += (list.isEmpty() ? "" : ",") + r;
    return R"({"Response":{"error_code":"0","po_wo_payment":[)" + list + "]}}";
}

// The "done" text is deliberately unlike anything the screens show: the payment tests expect the
// wording that belongs to the status sent, so a screen that merely echoed this text would fail
// them.
const QByteArray kOk = R"({"Response":{"error_code":"0","msg":"done"}})";

using ScreenReads::dialogTitle;
using ScreenReads::texts;

// Looks in the top page alone and gives null if no list of that name is there. Callers that use
// the result directly must have the list's page on top and its list already created.
CardListView* listOf(Fixture& f, const char* name) {
    return f.navigator->topPage()->findChild<CardListView*>(QString::fromLatin1(name));
}

// The accessible name of each card built, in order.
QStringList cardNames(Fixture& f, const char* list) {
    QStringList out;
    CardListView* view = listOf(f, list);
    // Tolerates a list that is absent and rows whose card is not built yet, so it can be polled
    // with QTRY_COMPARE. The result can therefore be shorter than the list's count.
    for (int row = 0; view && row < view->count(); ++row)
        if (QWidget* card = view->card(row))
            out << card->accessibleName();
    return out;
}

QLineEdit* searchEdit(Fixture& f) {
    return f.navigator->topPage()->findChild<QLineEdit*>(QStringLiteral("searchField"));
}

// Selects everything and deletes it with real key events, so the field sees an edit by the user.
// Setting the text from code would not emit QLineEdit's textEdited signal. The text goes from full
// to empty in a single change, with no shorter text in between.
void emptySearch(Fixture& f) {
    QTest::keyClick(searchEdit(f), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(searchEdit(f), Qt::Key_Backspace);
}

// Clicks the dimmed area of the dialog on top, outside its card.
[[nodiscard]] bool tapOutside(Fixture& f) {
    // The point is near the dialog's top left corner, away from the card in it. True means that a
    // dialog was on top and the tap was delivered, not that the dialog closed; callers check that
    // for themselves.
    auto* dialog = f.top<PlainDialog>();
    return dialog && f.tapAt(dialog, QPoint(4, 4));
}
} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data only fills the table
// for the slot of the same name, which then runs once per row. Nothing is kept in members, so rows
// and tests do not depend on one another.
class TestApprovals : public QObject {
    Q_OBJECT

private slots:
    // ---- records and rules

    void decoding_data() {
        // The `wo` column picks the decoder and `reads` says whether it must accept the body. A
        // refusal is expected to come as a ParseError.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("wo");
        QTest::addColumn<bool>("reads");
        // The total is sent as a bare number here, while the default is quoted. Both have to
        // decode to the same text, "150000".
        QTest::newRow("wo page") << woReply({woJson("wo/1", R"("value_total":150000)")}) << true << true;
        QTest::newRow("wo without list") << QByteArray(R"({"Response":{"error_code":"0"}})") << true << false;
        // An order that carries nothing but its number is refused, and with it the whole reply,
        // rather than being filled up with blanks.
        QTest::newRow("wo without files") << QByteArray(R"({"Response":{"error_code":"0","wo_order_list":[
            {"wo_order_no":"wo/1"}]}})") << true
                                          << false;
        // The override turns the amount into an unquoted 99, which must come out as the text "99".
        QTest::newRow("payments") << paymentsReply({paymentJson("1", "A", R"("amount_request":99)")}) << false << true;
        QTest::newRow("payments without list") << QByteArray(R"({"Response":{"error_code":"0"}})") << false << false;
    }
    void decoding() {
        QFETCH(QByteArray, body);
        QFETCH(bool, wo);
        QFETCH(bool, reads);
        // Only a ParseError turns this to false. A wrong value fails inside the try block at once,
        // because QCOMPARE records the failure and returns from the slot, so it cannot pass for a
        // refused body.
        bool read = true;
        try {
            if (wo) {
                const GetProjectWoRequest r = getProjectWoRequestFromJson(body);
                // value(0) gives a default row if the list is empty, so a decoder that loses the
                // rows fails this comparison instead of reading out of bounds.
                QCOMPARE(r.Response.wo_order_list.value(0).value_total, Text(QStringLiteral("150000")));
                // The filter list is optional: this body does not have the key, and it has to read
                // as an empty list where an absent wo_order_list is an error.
                QVERIFY(r.Response.invoice_filter_list.isEmpty());
            } else {
                const GetPaymentDetailsStatus r = getPaymentDetailsStatusFromJson(body);
                QCOMPARE(r.Response.po_wo_payment.value(0).amount_request, Text(QStringLiteral("99")));
            }
        } catch (const ParseError&) {
            read = false;
        }
        QCOMPARE(read, reads);
    }

    void woRules_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("filter");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("reissuedBadge");
        QTest::addColumn<QString>("reasonLabel");
        QTest::newRow("requested") << "Requested"
                                   << "3"
                                   << " - WORK ORDER REQUESTED" << false << "Pending"
                                   << "Pending"
                                   << "Re-Approval Reason";
        QTest::newRow("assigned") << "Assigned"
                                  << "0"
                                  << " - WORK ORDER ASSIGNED" << false << "Assigned"
                                  << "Assigned"
                                  << "Re-Approval Reason";
        // Of these words only "Issued" changes its badge for an order with a reason, from "Issued"
        // to "Re-Issued", and it has its own label for that reason. The other two known words keep
        // their badge.
        QTest::newRow("issued") << "Issued"
                                << "1"
                                << " - WORK ORDER ISSUED" << true << "Issued"
                                << "Re-Issued"
                                << "Re-Issued For";
        // Pins the fallbacks for a word the rules do not know. They are not taken from one common
        // default: the status is that of "Assigned", the title and the filter are those of
        // "Issued", and the badge is "--".
        QTest::newRow("other") << "Closed"
                               << "0"
                               << " - WORK ORDER ISSUED" << true << "--"
                               << "--"
                               << "";
    }
    void woRules() {
        QFETCH(QString, word);
        using namespace WoRequestedRules;
        QTEST(woStatusFor(word), "status");
        QTEST(titleSuffix(word), "suffix");
        QTEST(offersFilter(word), "filter");
        // The second argument is the order's re-approval reason. Empty stands for an order that
        // was never re-approved, and any text, here "revised", for one that was.
        QTEST(statusBox(word, QString()).text, "badge");
        QTEST(statusBox(word, QStringLiteral("revised")).text, "reissuedBadge");
        QTEST(reasonLabel(word, QStringLiteral("revised")), "reasonLabel");
        // Without a reason there is no label, whatever the word, so a card has no heading with
        // nothing under it.
        QCOMPARE(reasonLabel(word, QString()), QString());
    }

    void woTotal_data() {
        QTest::addColumn<Text>("flag");
        QTest::addColumn<Text>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("masked") << Text(QStringLiteral("1")) << Text(QStringLiteral("150000")) << "₹**";
        // An absent flag hides the amount just as "1" does. A reply that leaves the flag out must
        // not reveal totals.
        QTest::newRow("no flag keeps it masked") << Text() << Text(QStringLiteral("150000")) << "₹**";
        // Digits are grouped the Indian way, the last three together and then in pairs: 150000
        // becomes 1,50,000, with two decimals added.
        QTest::newRow("open") << Text(QStringLiteral("0")) << Text(QStringLiteral("150000")) << "₹ 1,50,000.00";
        // Three kinds of unusable total are told apart: an empty text shows as "₹ 0" without
        // decimals, while text that is no number and an absent value both show as "--".
        QTest::newRow("open, empty") << Text(QStringLiteral("0")) << Text(QString()) << "₹ 0";
        QTest::newRow("open, no number") << Text(QStringLiteral("0")) << Text(QStringLiteral("n/a")) << "--";
        QTest::newRow("open, absent") << Text(QStringLiteral("0")) << Text() << "--";
    }
    void woTotal() {
        QFETCH(Text, flag);
        QFETCH(Text, value);
        // Goes through masked() instead of passing a bool, so the row checks the flag's reading
        // and the amount's formatting as the pair they are used in.
        QTEST(WoRequestedRules::totalAmountText(WoRequestedRules::masked(flag), value), "shown");
    }

    void paymentRules_data() {
        QTest::addColumn<Text>("amount");
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("approve") << Text(QStringLiteral("150000")) << "₹ 1,50,000.00"
                                 << "1"
                                 << "Payment approved successfully.";
        QTest::newRow("decline, empty amount") << Text(QString()) << "₹ 0"
                                               << "2"
                                               << "Payment has been declined.";
        // Unlike a work order's total, which shows "--" when absent, an absent payment amount
        // shows as "₹ 0.00". An empty one is "₹ 0" in both, so the two formatters cannot be
        // swapped for each other.
        QTest::newRow("hold, absent amount") << Text() << "₹ 0.00"
                                             << "3"
                                             << "Payment has been hold.";
        // A status other than "1" and "3" gets the declined wording, here shown with "9".
        QTest::newRow("other, no number") << Text(QStringLiteral("x")) << "--"
                                          << "9"
                                          << "Payment has been declined.";
    }
    void paymentRules() {
        QFETCH(Text, amount);
        QFETCH(QString, status);
        using namespace PaymentRequestedRules;
        QTEST(amountText(amount), "amountText");
        QTEST(changeMessage(status), "message");
        Payment p;
        p.vender_name = QStringLiteral("Deccan Steel");
        p.amount_request = amount;
        // The sentence must reuse amountText, so the approval dialog and the list show one amount
        // in the same form, including "--" for text that is no number.
        QCOMPARE(payingText(p),
                 QStringLiteral("You are paying ") + amountText(amount) + QStringLiteral(" to Deccan Steel"));
    }

    void companySortIsByCharacterCodeAndStable() {
        using PaymentRequestedRules::Payment;
        // The ids record the order of input, which lets the result show what happened to rows with
        // equal names.
        auto row = [](const char* id, const char* name) {
            Payment p;
            p.payment_vender_id = QString::fromLatin1(id);
            p.vender_name = QString::fromLatin1(name);
            return p;
        };
        QStringList ids;
        for (const Payment& p : PaymentRequestedRules::sortedByCompany(
                 {row("1", "apex"), row("2", "Zenith"), row("3", "Balaji"), row("4", ""), row("5", "Balaji")}))
            ids << p.payment_vender_id;
        // By character code capitals come before small letters: B is 66, Z is 90 and a is 97, so
        // "apex" lands after "Zenith". The empty name sorts first. The two Balaji rows compare
        // equal and must stay in input order, 3 before 5.
        QCOMPARE(ids, (QStringList{"4", "3", "5", "2", "1"}));
    }

    // ---- the work-order lists

    void woFieldsPerStatus_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("badge");
        QTest::newRow("requested") << "Requested"
                                   << "3"
                                   << "SAHYADRI HEIGHTS - WORK ORDER REQUESTED"
                                   << "Pending";
        QTest::newRow("assigned") << "Assigned"
                                  << "0"
                                  << "SAHYADRI HEIGHTS - WORK ORDER ASSIGNED"
                                  << "Assigned";
        QTest::newRow("issued") << "Issued"
                                << "1"
                                << "SAHYADRI HEIGHTS - WORK ORDER ISSUED"
                                << "Issued";
    }
    void woFieldsPerStatus() {
        QFETCH(QString, word);
        QFETCH(QString, status);
        QFETCH(QString, badge);
        Fixture f;
        f.signIn();
        // Has to be stored before the view is pushed, as the first request already carries it as
        // login_type.
        f.preferences->setString(PrefKey::loginType, QStringLiteral("developer"));
        // The filter entries come with the list reply itself. Their names and counts are what the
        // filter dialog shows, and their ids are what it sends back.
        f.service.setJson(kWo, woReply(wos(2), R"("wo_mask_flag":"0","invoice_filter_list":[
            {"id":"0","name":"Pending","invoice_count":"4"},{"id":"1","name":"Uploaded","invoice_count":"9"}])"));
        // A list opened from a notification covers every tower.
        auto* view = f.push(new WoRequestedView(project(QString()), word));
        QTRY_COMPARE(listOf(f, "woList")->count(), 2);
        // Fields is an ordered list of pairs, so this pins the set of fields, their values and
        // their order. A new, dropped or moved field fails it.
        QCOMPARE(f.service.lastRequest(kWo).fields, (Fields{{"user_id", "9876543210"},
                                                            {"project_id", "101"},
                                                            {"towar_id", ""},
                                                            {"wo_status", status},
                                                            {"limit", "20"},
                                                            {"offset", "0"},
                                                            {"search_data", ""},
                                                            {"login_type", "developer"},
                                                            {"start_date", ""},
                                                            {"end_date", ""},
                                                            {"invoice_status", ""}}));
        QTEST(view->findChild<AppBar*>()->title(), "title");
        // Waits again after the count was reached, because a row can be counted before its card
        // exists and card(0) is then null.
        QTRY_VERIFY(listOf(f, "woList")->card(0));
        QVERIFY(texts(listOf(f, "woList")->card(0)).contains(badge));
        // The loading dialog has to be gone before the screen is checked and tapped, since it
        // would otherwise be in front of the view.
        QTRY_COMPARE(CustomLoading::openCount(view), 0);
        // The word decides whether the filter is offered. The reply carries filter entries for
        // each word, so their presence alone must not bring the button up.
        QCOMPARE(f.find("filterButton") != nullptr, word == u"Issued");
        QVERIFY_ACCESSIBLE(view);
        QVERIFY_RENDERED(view);
        // The rest is about the filter, which the other two words do not have.
        if (word != u"Issued")
            return;
        QVERIFY(f.tap("filterButton"));
        QCOMPARE(dialogTitle(f), QStringLiteral("FILTER"));
        auto* entries = qobject_cast<QAbstractItemView*>(f.find("choiceList"));
        QVERIFY(entries);
        // An entry's text is put together from its name and count: "Pending" and "4" give "Pending
        // (4)".
        QCOMPARE(entries->model()->index(0, 0).data().toString(), QStringLiteral("Pending (4)"));
        // Swapped in before the tap, so that the filtered fetch gets a row unlike the first two
        // and a list left as it was would show.
        f.service.setJson(kWo, woReply(wos(1, 30)));
        QVERIFY(f.tapRow("choiceList", 1));
        QTRY_COMPARE(f.service.count(kWo), 2);
        // What is sent is the id of the chosen entry, "1" for "Uploaded", not its label. The
        // offset goes back to "0" and the new row replaces the old two instead of joining them.
        QCOMPARE(f.service.lastRequest(kWo).field("invoice_status"), QStringLiteral("1"));
        QCOMPARE(f.service.lastRequest(kWo).field("offset"), QStringLiteral("0"));
        QTRY_COMPARE(cardNames(f, "woList"), QStringList{"Work Order Number wo/30"});
    }

    void woCardShowsTheOrder_data() {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("total");
        QTest::newRow("masked") << QByteArray(R"("wo_mask_flag":"1")") << "₹**";
        // Same outcome as the masked row, this time through the whole path from reply to card.
        QTest::newRow("flag missing") << QByteArray() << "₹**";
        QTest::newRow("open") << QByteArray(R"("wo_mask_flag":"0")") << "₹ 1,50,000.00";
    }
    void woCardShowsTheOrder() {
        QFETCH(QByteArray, tail);
        QFETCH(QString, total);
        Fixture f;
        f.signIn();
        // The first order carries a reason, a star and a checker; the second has none of them.
        // Comparing the two cards shows that those parts depend on the order's own data. The
        // reason's key is spelled as the service sends it.
        f.service.setJson(kWo, woReply({woJson("wo/1", R"("re_approved_reson":"Scope grew","is_star_marked":"1",
                                           "wo_checked_by":"P. Deshmukh","wo_checked_by_date":"12 Nov 2025")"),
                                        woJson("wo/2", R"("value_total":"")")},
                                       tail));
        f.push(new WoRequestedView(project(), QStringLiteral("Issued")));
        auto* list = listOf(f, "woList");
        QTRY_VERIFY(list->card(1));
        const QStringList first = texts(list->card(0));
        for (const char* t : {"Re-Issued", "Re-Issued For", "Scope grew", "★", "P. Deshmukh (12 Nov 2025)",
                              "Plaster Work", "05-03-2026", "Om Sai Plasters"})
            QVERIFY2(first.contains(QString::fromUtf8(t)), t);
        QCOMPARE(list->card(0)->findChild<AppText*>("totalAmount")->fullText(), total);
        const QStringList second = texts(list->card(1));
        // No reason means the plain badge and no reason label, and no checker means that the
        // "Checked By" line is left out rather than shown empty.
        QVERIFY(second.contains(QStringLiteral("Issued")));
        QVERIFY(!second.contains(QStringLiteral("Re-Issued For")));
        QVERIFY(!second.contains(QStringLiteral("Checked By")));
        // Masking comes before formatting: the second order's empty total shows as "₹**" when
        // masked and as "₹ 0" only when open, so the mask does not give away that there is no
        // amount.
        QCOMPARE(list->card(1)->findChild<AppText*>("totalAmount")->fullText(),
                 total == u"₹**" ? total : QStringLiteral("₹ 0"));
    }

    void woSearchReplacesAndPagingStops() {
        Fixture f;
        f.signIn();
        // Answers by what is asked, in three cases: a search gives wo/50 to wo/69, offset "0"
        // gives wo/0 to wo/19, and any other offset gives the last three, wo/20 to wo/22. The
        // distinct numbers show which reply the list is holding. The search reply names a next
        // offset as well, as bait for paging.
        f.service.setHandler(kWo, [](const TestService::Request& r) {
            TestService::Reply reply;
            const bool searched = !r.field("search_data").isEmpty();
            reply.body = searched                    ? woReply(wos(20, 50), R"("wo_mask_flag":"0","offset":"20")")
                         : r.field("offset") == u"0" ? woReply(wos(20), R"("wo_mask_flag":"0","offset":"20")")
                                                     : woReply(wos(3, 20), R"("wo_mask_flag":"0","offset":"23")");
            return reply;
        });
        f.push(new WoRequestedView(project(), QStringLiteral("Requested")));
        auto* list = listOf(f, "woList");
        QTRY_COMPARE(list->count(), 20);
        // Row 19 is the last of the 20 loaded. The view has to stand at its end before the wheel
        // turns, or the turn would merely scroll.
        list->ensureVisible(19);
        QVERIFY(f.wheel(QStringLiteral("woList"), -1)); // the wheel at the end asks for the next page
        // The next page is appended, 20 + 3 = 23, and the offset sent for it is the one the first
        // reply named.
        QTRY_COMPARE(list->count(), 23);
        QCOMPARE(f.service.lastRequest(kWo).field("offset"), QStringLiteral("20"));
        // Later counts are taken relative to this one, so they hold however many requests the
        // paging above took.
        const int before = f.service.count(kWo);

        QVERIFY(qobject_cast<SearchField*>(searchEdit(f)));
        // Under three characters nothing is searched: the first request out is the whole text's.
        QVERIFY(f.type("searchField", "om"));
        // The field now holds "om  s ". The request is expected to carry "om s", with the outer
        // blanks trimmed and the inner run reduced to one.
        QVERIFY(f.type("searchField", "  s "));
        QTRY_COMPARE(f.service.count(kWo), before + 1);
        QCOMPARE(f.service.lastRequest(kWo).field("search_data"), QStringLiteral("om s"));
        // Down from 23 to 20: the search result takes the place of both loaded pages.
        QTRY_COMPARE(list->count(), 20);
        QTRY_VERIFY(list->card(0) && list->card(0)->accessibleName() == u"Work Order Number wo/50");
        // A search does not page, even when its reply names a next offset.
        list->ensureVisible(19);
        // Gives a paging request set off by the scroll the chance to go out, so that the two
        // checks after it would notice one.
        QCoreApplication::processEvents();
        QCOMPARE(f.loadingDialogs(), 0);
        QCOMPARE(f.asked(kWo), before + 1);

        QTRY_COMPARE(CustomLoading::openCount(f.navigator.get()), 0);
        // Focus is put here on purpose, so that the last check can show that emptying the search
        // takes it away again.
        searchEdit(f)->setFocus();
        emptySearch(f);
        // The unsearched first page; with the view at its end, the next page may follow it.
        QTRY_VERIFY(f.service.count(kWo) >= before + 2);
        // Read by position, because the last request may already be the next page. If `before` is
        // 2, the search is at index 2 and the request for the emptied field at index 3, which is
        // before + 1.
        QCOMPARE(f.service.requestsTo(kWo).at(before + 1).field("search_data"), QString());
        QCOMPARE(f.service.requestsTo(kWo).at(before + 1).field("offset"), QStringLiteral("0"));
        QVERIFY(!searchEdit(f)->hasFocus());
    }

    void woRowsOpenThePreviewAndReloadOnReturn() {
        Fixture f;
        f.signIn();
        f.service.setJson(kWo, woReply({woJson("wo/sh/7")}));
        auto* view = f.push(new WoRequestedView(project(), QStringLiteral("Assigned")));
        auto* list = listOf(f, "woList");
        QTRY_VERIFY(list->card(0));
        QTRY_COMPARE(CustomLoading::openCount(view), 0);
        // By default a row opens the work order's document.
        QVERIFY(f.tap(list->card(0)));
        QTRY_VERIFY(f.top<WoPreviewHtml>());
        f.navigator->pop();
        // One request from opening and one from coming back: returning from the preview reloads
        // the list.
        QTRY_COMPARE(f.service.count(kWo), 2);
        QTRY_COMPARE(CustomLoading::openCount(view), 0);

        QStringList opened;
        // Replaces the default preview with a plain page that records what it was given. The
        // function runs when a row is tapped, and the recorded values are read right after that
        // tap.
        view->setPreviewScreen(
            [&opened](const ProjectScope& s, const QString& id, const QString& no, const QString& word) {
                opened = {s.projectId, s.towarId, s.projectName, id, no, word};
                auto* page = new Screen;
                page->setObjectName(QStringLiteral("previewPage"));
                return page;
            });
        QVERIFY(f.type("searchField", "plaster"));
        QTRY_COMPARE(f.service.count(kWo), 3);
        QTRY_COMPARE(CustomLoading::openCount(view), 0);
        // The search replaces the cards, so the card is fetched again instead of being kept from
        // before.
        QTRY_VERIFY(qobject_cast<TapCard*>(list->card(0)));
        QVERIFY(f.tap(list->card(0)));
        // The id is passed on as it came, but the number arrives in capitals: wo/sh/7 becomes
        // WO/SH/7. A screen set here must not expect the number in the service's own spelling.
        QCOMPARE(opened, (QStringList{"101", "", "Sahyadri Heights", "9001", "WO/SH/7", "Assigned"}));
        f.navigator->pop();
        QTRY_COMPARE(f.service.count(kWo), 4);
        // The reload on return starts from the first page without a search, although the field
        // goes on showing "plaster". The text in the field therefore does not tell which request
        // filled the list.
        QCOMPARE(f.service.lastRequest(kWo).field("offset"), QStringLiteral("0"));
        QCOMPARE(f.service.lastRequest(kWo).field("search_data"), QString());
        QCOMPARE(searchEdit(f)->text(), QStringLiteral("plaster"));
    }

    void woFailedOrStaleRepliesChangeNothing() {
        Fixture f;
        f.signIn();
        // Only the search for "old" is slow, at 400 ms, so its reply arrives after the one for
        // "new", which was asked for later.
        f.service.setHandler(kWo, [](const TestService::Request& r) {
            TestService::Reply reply;
            const QString s = r.field("search_data");
            reply.body = s == u"old" ? woReply(wos(1, 40)) : woReply(wos(2, 70));
            reply.delayMs = s == u"old" ? 400 : 0;
            return reply;
        });
        auto* view = f.push(new WoRequestedView(project(), QStringLiteral("Requested")));
        QTRY_COMPARE(f.service.count(kWo), 1);
        QTRY_COMPARE(CustomLoading::openCount(view), 0);
        QVERIFY(f.type("searchField", "old"));
        QTRY_COMPARE(f.service.count(kWo), 2);
        // Typing over the selection takes the field from "old" to "n", "ne" and "new". The first
        // two are too short to search, so exactly one further request goes out.
        QTest::keyClick(searchEdit(f), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(searchEdit(f), QStringLiteral("new"));
        QTRY_COMPARE(f.service.count(kWo), 3);
        QTRY_COMPARE(cardNames(f, "woList"), (QStringList{"Work Order Number wo/70", "Work Order Number wo/71"}));
        // Waiting for the third answer is what gives the next check its worth. Before that point
        // the late reply could still be on its way, and unchanged cards would prove nothing.
        QTRY_COMPARE(f.answered(kWo), 3); // the late reply has come and gone
        QCOMPARE(cardNames(f, "woList"), (QStringList{"Work Order Number wo/70", "Work Order Number wo/71"}));
        QTRY_COMPARE(CustomLoading::openCount(view), 0);

        // A reply without its list: the loading dialog closes and the stale rows are not passed off as the result.
        f.service.setJson(kWo, R"({"Response":{"error_code":"0","wo_mask_flag":"0"}})");
        emptySearch(f);
        QTRY_COMPARE(f.service.count(kWo), 4);
        QTRY_COMPARE(view->findChild<StateStack*>()->state(), StateStack::State::Failed);
        QTRY_COMPARE(CustomLoading::openCount(view), 0);
        // A list that is present but empty is a valid result and leads to the Empty state, while
        // the reply before it, with no list, led to Failed.
        f.service.setJson(kWo, woReply({}));
        QVERIFY(f.tap("Try again"));
        QTRY_COMPARE(view->findChild<StateStack*>()->state(), StateStack::State::Empty);
    }

    void woBoqTilesOpenTheirViewers() {
        Fixture f;
        f.signIn();
        // The file type is taken from the name's ending, so the mix matters: one PDF ending in
        // capitals and one picture. A comparison that heeds case would send BOQ_ROOF.PDF to the
        // wrong viewer.
        f.service.setJson(kWo, woReply({woJson("wo/1", R"("upload_note_image":[{"image_name":"boq plaster.pdf"},
            {"image_name":"BOQ_ROOF.PDF"},{"image_name":"site.jpg"}])")}));
        auto* view = f.push(new WoRequestedView(project(), QStringLiteral("Requested")));
        QTRY_VERIFY(f.find("viewBoqButton"));
        QTRY_COMPARE(CustomLoading::openCount(view), 0);
        QVERIFY(f.tap("viewBoqButton"));
        QCOMPARE(dialogTitle(f), QStringLiteral("VIEW BOQ"));
        // The tile shows the name recased, as "Boq_roof.pdf", yet it is tapped below by the name
        // the service sent.
        QVERIFY(texts(f.top<PlainDialog>()).contains(QStringLiteral("Boq_roof.pdf")));
        QVERIFY_ACCESSIBLE(f.top<PlainDialog>());
        QVERIFY_RENDERED(f.top<PlainDialog>());
        // Only "Close" closes it.
        QVERIFY(tapOutside(f));
        QVERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap("BOQ_ROOF.PDF"));
        auto* pdf = f.top<PdfViewer>();
        QVERIFY(pdf);
        // Closing a viewer leads back to the dialog, not to the list, which is why the next file
        // can be tapped without opening the dialog again.
        f.navigator->pop();
        QVERIFY(f.tap("site.jpg"));
        QVERIFY(f.top<ImagePreviewViewer>());
        f.navigator->pop();
        QVERIFY(f.tap("Close"));
        QCOMPARE(f.navigator->top(), view);
    }

    // ---- the payment lists

    void paymentFieldsAndSearch_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("title");
        QTest::newRow("requested") << "Requested"
                                   << "0"
                                   << "SAHYADRI HEIGHTS - REQUESTED PAYMENTS";
        QTest::newRow("approved") << "Approved"
                                  << "1"
                                  << "SAHYADRI HEIGHTS - APPROVED PAYMENTS";
    }
    void paymentFieldsAndSearch() {
        QFETCH(QString, word);
        QFETCH(QString, status);
        Fixture f;
        f.signIn();
        f.service.setJson(kPayments, paymentsReply({paymentJson("1", "Deccan Steel")}));
        auto* view = f.push(new PaymentRequestedView(project(), word));
        QTRY_VERIFY(listOf(f, "paymentList") && listOf(f, "paymentList")->card(0));
        // Payments are asked for without limit or offset, so the list comes in one reply. The
        // status value belongs to this operation: "Requested" is "0" here but "3" for work orders.
        QCOMPARE(f.service.lastRequest(kPayments).fields, (Fields{{"user_id", "9876543210"},
                                                                  {"project_id", "101"},
                                                                  {"towar_id", "11"},
                                                                  {"payment_status", status},
                                                                  {"search_data", ""}}));
        QTEST(view->findChild<AppBar*>()->title(), "title");
        QVERIFY_ACCESSIBLE(view);
        QVERIFY_RENDERED(view);
        QVERIFY(qobject_cast<SearchField*>(searchEdit(f)));
        QVERIFY(f.type("searchField", "De"));
        QVERIFY(f.type("searchField", "c "));
        QTRY_COMPARE(f.service.count(kPayments), 2);
        // The text goes out as typed, trailing blank included, whereas the work-order search trims
        // it. The typing in two parts still makes a single request, because "De" alone is not
        // searched.
        QCOMPARE(f.service.lastRequest(kPayments).field("search_data"), QStringLiteral("Dec "));
        emptySearch(f);
        QTRY_COMPARE(f.service.count(kPayments), 3);
        QCOMPARE(f.service.lastRequest(kPayments).field("search_data"), QString());
    }

    void paymentRowsShowTheRequest() {
        Fixture f;
        f.signIn();
        // The three rows split the cases between them: the first is on hold with an empty amount
        // and a PDF, the second has an empty approver and a picture, and the third has a named
        // approver and no invoice.
        f.service.setJson(
            kPayments,
            paymentsReply({paymentJson("1", "Deccan Steel", R"("po_wo_flag":"1","hold_status":"1",
                                             "amount_request":"","po_invoice_image":"bill.PDF")"),
                           paymentJson("2", "Kaveri Sand", R"("approved_by":"","po_invoice_image":"bill.jpg")"),
                           paymentJson("3", "Om Sai", R"("approved_by":"R. Kulkarni")")}));
        auto* view = f.push(new PaymentRequestedView(project(), QStringLiteral("Requested")));
        auto* list = listOf(f, "paymentList");
        QTRY_VERIFY(list->card(2));
        const QStringList first = texts(list->card(0));
        for (const char* t : {"Contractor", "₹ 0", "On Hold", "INV-1", "PO/1", "10 Nov 2025"})
            QVERIFY2(first.contains(QString::fromUtf8(t)), t);
        // Here "--" counts as no approver and hides the line, while the empty text in the second
        // row does not.
        QVERIFY(!list->card(0)->findChild<QWidget*>("approvedByLine"));
        QVERIFY(texts(list->card(1)).contains(QStringLiteral("Vendor")));
        QVERIFY(list->card(1)->findChild<QWidget*>("approvedByLine"));
        QVERIFY(texts(list->card(2)).contains(QStringLiteral("R. Kulkarni")));
        QVERIFY(!list->card(2)->findChild<QWidget*>("viewInvoiceButton"));
        // This list approves by tapping the row, so its cards have no hold marker. That belongs to
        // the approved list.
        QVERIFY(!list->card(0)->findChild<QWidget*>("holdButton"));
        // Each row's invoice button says whose invoice it opens.
        QCOMPARE(ScreenReads::visibleNames(view, QStringLiteral("viewInvoiceButton")),
                 (QStringList{"VIEW INVOICE, Invoice No. INV-1, Deccan Steel",
                              "VIEW INVOICE, Invoice No. INV-1, Kaveri Sand"}));
        QVERIFY_ACCESSIBLE(view);
        QVERIFY_RENDERED(view);

        // As with the BOQ files, the ending picks the viewer whatever its case: "bill.PDF" opens
        // as a document and "bill.jpg" as a picture.
        QVERIFY(f.tap(list->card(0)->findChild<QWidget*>("viewInvoiceButton")));
        QVERIFY(f.top<PdfViewer>());
        f.navigator->pop();
        QVERIFY(f.tap(list->card(1)->findChild<QWidget*>("viewInvoiceButton")));
        QVERIFY(f.top<ImagePreviewViewer>());
        f.navigator->pop();
        // A row on hold still opens the approval.
        QVERIFY(f.tap(list->card(0)));
        QVERIFY(f.find("payingText"));
        QCOMPARE(qobject_cast<AppText*>(f.find("payingText"))->fullText(),
                 QStringLiteral("You are paying ₹ 0 to Deccan Steel"));
        QVERIFY_ACCESSIBLE(f.top<PlainDialog>());
        QVERIFY_RENDERED(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->findChild<QWidget*>("plainDialogCard")->size(), QSize(390, 280));
        QVERIFY(tapOutside(f));
        // The tap outside must leave the approval open; it takes "Cancel" to get back to the list.
        QVERIFY(f.find("payingText"));
        QVERIFY(f.tap("Cancel"));
        QCOMPARE(f.navigator->top(), view);
    }

    void paymentActions_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        // Says which of two ways closes the result message. The rows share them out, so both the
        // tap outside and "CLOSE" are shown to reload the list.
        QTest::addColumn<bool>("closeOutside");
        QTest::newRow("approve") << "Requested"
                                 << "APPROVE"
                                 << "1"
                                 << "Payment approved successfully." << false;
        QTest::newRow("decline") << "Requested"
                                 << "DECLINE"
                                 << "2"
                                 << "Payment has been declined." << true;
        QTest::newRow("hold") << "Requested"
                              << "HOLD"
                              << "3"
                              << "Payment has been hold." << false;
        QTest::newRow("hold approved") << "Approved"
                                       << "Yes"
                                       << "3"
                                       << "Payment has been hold." << true;
    }
    void paymentActions() {
        QFETCH(QString, word);
        QFETCH(QString, button);
        QFETCH(QString, status);
        QFETCH(QString, message);
        QFETCH(bool, closeOutside);
        Fixture f;
        f.signIn();
        // A name long enough to wrap the paying text.
        f.service.setJson(kPayments, paymentsReply({paymentJson("77", "Deccan Steel and Cement Traders of Pune")}));
        // The checks right after the tap look at a change that is still under way, so its reply
        // must not come at once.
        f.service.setJson(kChange, kOk, 200, 300);
        auto* view = f.push(new PaymentRequestedView(project(), word));
        auto* list = listOf(f, "paymentList");
        QTRY_VERIFY(list->card(0));
        const bool hold = word == u"Approved";
        if (hold) {
            // The row itself opens nothing; its marker asks first.
            QVERIFY(!qobject_cast<TapCard*>(list->card(0)));
            QVERIFY(f.tap(list->card(0)->findChild<QWidget*>("holdButton")));
            QCOMPARE(dialogTitle(f), QStringLiteral("Are you sure you want to hold this payment?."));
            QVERIFY_RENDERED(f.navigator->top());
        } else {
            QVERIFY(f.tap(list->card(0)));
            QVERIFY_RENDERED(f.navigator->top());
        }
        QVERIFY(f.tap(button));
        QTRY_COMPARE(f.service.count(kChange), 1);
        if (hold) {
            // The two paths guard against a second tap in different ways: the confirmation stays
            // up with "Yes" disabled and no loading dialog, while the approval puts a loading
            // dialog over the view.
            QVERIFY(!f.find("Yes")->isEnabled());
            QCOMPARE(CustomLoading::openCount(view), 0);
        } else {
            QCOMPARE(CustomLoading::openCount(view), 1);
        }
        // The change names the payment by the row's payment_vender_id, 77 here, and sends nothing
        // of its amount or name.
        QCOMPARE(f.service.lastRequest(kChange).fields,
                 (Fields{{"user_id", "9876543210"}, {"payment_vender_id", "77"}, {"payment_status", status}}));
        QTRY_COMPARE(dialogTitle(f), message);
        QCOMPARE(CustomLoading::openCount(view), 0);
        // The hold fetches the list once its change has replied.
        QTRY_COMPARE(f.service.count(kPayments), hold ? 2 : 1);
        // Closing the message fetches once more in either case. A hold goes from 2 to 3, having
        // loaded on opening and again after its change, and the approval path goes from 1 to 2.
        const int fetched = f.service.count(kPayments);
        if (closeOutside)
            QVERIFY(tapOutside(f));
        else
            QVERIFY(f.tap("CLOSE"));
        QTRY_COMPARE(f.service.count(kPayments), fetched + 1);
        QCOMPARE(f.navigator->top(), view);
    }

    void paymentRefusalsKeepTheScreen_data() {
        QTest::addColumn<QString>("word");
        QTest::newRow("approval") << "Requested";
        QTest::newRow("hold") << "Approved";
    }
    void paymentRefusalsKeepTheScreen() {
        QFETCH(QString, word);
        Fixture f;
        f.signIn();
        f.service.setJson(kPayments, paymentsReply({paymentJson("77", "Deccan Steel")}));
        // The request itself succeeds but the error code is "1". The screen must go by that code
        // and show the service's own message.
        f.service.setJson(kChange, R"({"Response":{"error_code":"1","msg":"Already processed."}})");
        auto* view = f.push(new PaymentRequestedView(project(), word));
        auto* list = listOf(f, "paymentList");
        QTRY_VERIFY(list->card(0));
        const bool hold = word == u"Approved";
        if (hold) {
            QVERIFY(f.tap(list->card(0)->findChild<QWidget*>("holdButton")));
            QVERIFY(f.tap("Yes"));
        } else {
            QVERIFY(f.tap(list->card(0)));
            QVERIFY(f.tap("APPROVE"));
        }
        QTRY_COMPARE(f.alertText(), QStringLiteral("Already processed."));
        QCOMPARE(CustomLoading::openCount(view), 0);
        // Tries the labels in turn and stops at the first button that can be pressed, so the test
        // does not depend on the alert's wording.
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")) || f.pressAlertButton(QStringLiteral("Okay")) ||
                f.pressAlertButton(QStringLiteral("OK")));
        if (hold) {
            // The confirmation stays, ready for another try.
            QTRY_VERIFY(f.find("Yes") && f.find("Yes")->isEnabled());
            QVERIFY(f.tap("No"));
        }
        // After a refused approval the list is on top once the alert is closed, whereas a refused
        // hold needs "No" first. The rows must still be there in both cases.
        QTRY_COMPARE(f.navigator->top(), view);
        QVERIFY(list->card(0));
    }

    void paymentSortAndNewestFetchWins() {
        Fixture f;
        f.signIn();
        // Three results with names that do not overlap: one for "slow", held back 400 ms, one for
        // no search, and one for any other text. The unsearched rows arrive in an order that
        // sorting by company has to change.
        f.service.setHandler(kPayments, [](const TestService::Request& r) {
            TestService::Reply reply;
            const QString s = r.field("search_data");
            reply.body =
                paymentsReply(s == u"slow"  ? QList<QByteArray>{paymentJson("9", "Slow Traders")}
                              : s.isEmpty() ? QList<QByteArray>{paymentJson("1", "apex"), paymentJson("2", "Balaji"),
                                                                paymentJson("3", "Zenith")}
                                            : QList<QByteArray>{paymentJson("5", "Fresh Co")});
            reply.delayMs = s == u"slow" ? 400 : 0;
            return reply;
        });
        auto* view = f.push(new PaymentRequestedView(project(), QStringLiteral("Requested")));
        QTRY_COMPARE(cardNames(f, "paymentList").size(), 3);
        {
            // Each line's label stands 200 wide, so the dash signs line up under one another.
            QList<int> widths;
            for (QLabel* l : view->findChildren<QLabel*>())
                if (l->text() == u"WO. No.")
                    widths << l->width();
            // Three entries of 200 also show that each of the three cards has this line exactly
            // once.
            QCOMPARE(widths, (QList<int>{200, 200, 200}));
        }
        QVERIFY(f.tap("filterButton"));
        // The filter's content as drawn: 200 wide, 144 high.
        QCOMPARE(f.find("choiceList")->size(), QSize(200, 144));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tapRow("choiceList", 1));
        QTRY_COMPARE(f.navigator->top(), view);
        // Same order as the sorting rule: capitals before small letters, so "apex" comes last
        // although it was first in the reply.
        QTRY_COMPARE(cardNames(f, "paymentList"), (QStringList{"Invoice No. INV-1, Balaji", "Invoice No. INV-1, Zenith",
                                                               "Invoice No. INV-1, apex"}));
        // "Latest" keeps the order until the next reply.
        QVERIFY(f.tap("filterButton"));
        QVERIFY(f.tapRow("choiceList", 0));
        QCOMPARE(cardNames(f, "paymentList").first(), QStringLiteral("Invoice No. INV-1, Balaji"));

        QVERIFY(f.type("searchField", "slow"));
        // The count has gone from 1 straight to 2, so neither of the two sort choices before it
        // sent a request. Sorting works on the rows already loaded.
        QTRY_COMPARE(f.service.count(kPayments), 2);
        QTest::keyClick(searchEdit(f), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(searchEdit(f), QStringLiteral("fresh"));
        QTRY_COMPARE(f.service.count(kPayments), 3);
        QTRY_COMPARE(cardNames(f, "paymentList"), QStringList{"Invoice No. INV-1, Fresh Co"});
        // Once all three are answered, the slow reply can no longer arrive and replace the newer
        // rows, and the following check is final.
        QTRY_COMPARE(f.answered(kPayments), 3); // the late reply has come and gone
        QCOMPARE(cardNames(f, "paymentList"), QStringList{"Invoice No. INV-1, Fresh Co"});
    }

    void paymentFirstLoadFailsToTryAgain() {
        Fixture f;
        f.signIn();
        f.service.setJson(kPayments, R"({"Response":{"error_code":"0"}})");
        auto* view = f.push(new PaymentRequestedView(project(), QStringLiteral("Requested")));
        QTRY_COMPARE(view->findChild<StateStack*>()->state(), StateStack::State::Failed);
        // With no first result there is nothing to search in, so the field stays hidden until a
        // load succeeds.
        QVERIFY(!f.find("searchField")->isVisible());
        f.service.setJson(kPayments, paymentsReply({}));
        QVERIFY(f.tap("Try again"));
        // An empty payment list counts as Content, unlike the work orders, where it is Empty. The
        // search field therefore stays within reach.
        QTRY_COMPARE(view->findChild<StateStack*>()->state(), StateStack::State::Content);
        QVERIFY(f.find("searchField")->isVisible());
    }

    // ---- the dashboard

    void dashboardBoxesOpenTheLists_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // Opening the right list is shown by the request it sends: the operation tells the kind of
        // list and the status field tells which word the box passed on.
        QTest::newRow("wo requested") << "woRequestedBox" << kWo << "wo_status"
                                      << "3";
        QTest::newRow("wo issued") << "woIssuedBox" << kWo << "wo_status"
                                   << "1";
        QTest::newRow("payments approved") << "paymentApprovedBox" << kPayments << "payment_status"
                                           << "1";
    }
    void dashboardBoxesOpenTheLists() {
        QFETCH(QString, box);
        QFETCH(QString, operation);
        QFETCH(QString, field);
        QFETCH(QString, value);
        Fixture f;
        f.signIn();
        // The dashboard needs its own replies first. The test then waits until the box is visible
        // and enabled, as a tap before that would not open a list.
        f.service.setJson(QStringLiteral("po-details-by-project"),
                          R"({"Response":{"error_code":"0","show_accounts":"0","wo_raise":"4","towar_list":[]}})");
        f.service.setJson(QStringLiteral("po-vender-payment-due-new"), R"({"Response":{"error_code":"0"}})");
        f.service.setJson(kWo, woReply({}));
        f.service.setJson(kPayments, paymentsReply({}));
        auto* dashboard = f.push(new AccountManagementView(project()));
        QTRY_VERIFY(f.find(box) && f.find(box)->isVisible() && f.find(box)->isEnabled());
        QVERIFY(f.tap(box));
        QTRY_COMPARE(f.service.count(operation), 1);
        QCOMPARE(f.service.lastRequest(operation).field(field), value);
        // Waits for the loading to end, so that the pop below takes the list off and not something
        // in front of it.
        QTRY_COMPARE(CustomLoading::openCount(dashboard), 0);
        // Taken while the list is still open, so the one extra request after the pop can only come
        // from the return to the dashboard.
        const int counts = f.service.count(QStringLiteral("po-details-by-project"));
        f.navigator->pop();
        QTRY_COMPARE(f.service.count(QStringLiteral("po-details-by-project")), counts + 1);
    }
};

// Makes the application object and runs the test class. The generated moc file has to be included
// after it because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestApprovals)
#include "tst_approvals.moc"
