/*
 * Drives the booking, buyer, payment, cash-flow and document screens through a navigator against a
 * local test service, checking what each screen shows and which requests it sends. A test makes a
 * Fixture, fills the service's replies, pushes a screen and waits for its content. It then taps or
 * types by visible name and reads the service's log. Replies arrive through the event loop, so
 * results that depend on them are awaited with the QTRY macros, while plain comparisons read what
 * must already hold. Several tests first wait until every request is answered, because "nothing
 * changed" means little while a reply is still due. The fixture is made anew in each test; the
 * picture cache is shared by the process and emptied between them.
 */
#include <QApplication>
#include <QPdfDocument>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "accessibility_check.h"
#include "core/records/get_broker_details.h"
#include "fixture.h"
#include "modules/bookingforms/book_a_sale_form_view.h"
#include "modules/bookingforms/booking_preview.h"
#include "modules/bookings/booking_details_view.h"
#include "modules/bookings/booking_list_look.h"
#include "modules/bookings/booking_listing_view.h"
#include "modules/bookings/cash_flow_view.h"
#include "modules/bookings/document_list_view.h"
#include "modules/bookings/payment_received_listing_view.h"
#include "modules/bookings/sales_buyers_listing_view.h"
#include "modules/bookings/view_documents_view.h"
#include "modules/sales/available_inventory.h"
#include "modules/sales/brokers/individual_broker_list.h"
#include "modules/sales/plot_display_view.h"
#include "modules/sales/plot_map_view.h"
#include "modules/sales/sales_management_view.h"
#include "ready_log.h"
#include "sample_data.h"
#include "screen_checks.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/busy_overlay.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/paged_list.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/embedded_pdf_view.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/tap_card.h"

using FieldList = QList<QPair<QString, QString>>;
using get_broker_details::FlatBuyerRequest;

using namespace ScreenChecks;

namespace {
// These operation names are the keys under which replies are set and requests are looked up, so
// they must match the text the screens send letter for letter. Spellings such as "delet-temp-file"
// and "get-case-flow-details" belong to that text; tidied here alone, they would find no request.
const QString kList = QStringLiteral("get-flat-buyer-request");
const QString kDetails = QStringLiteral("get-buyer-payments-details");
const QString kTemplate = QStringLiteral("template-flat-sell-after");
const QString kStatus = QStringLiteral("set-flat-status");
const QString kDelete = QStringLiteral("delet-temp-file");
const QString kBuyers = QStringLiteral("get-project-buyer-list");
const QString kFlow = QStringLiteral("get-case-flow-details");
const QString kDocuments = QStringLiteral("get-flat-demand-invoice-list");
const QString kFlowBuyers = QStringLiteral("get-case-flow-buyer-list");
const QString kFlats = QStringLiteral("get-flat-list-by-project");

// Collects the captions of the push buttons under root in the order findChildren walks the tree.
// isVisibleTo(root) asks whether a button would show whenever root does, so hidden buttons are
// left out even if root itself is covered. A screen without such buttons gives an empty list,
// which detailsWithoutRegistration relies on.
QStringList buttonTexts(QWidget* root) {
    QStringList out;
    for (QPushButton* b : root->findChildren<QPushButton*>())
        if (b->isVisibleTo(root))
            out << b->text();
    return out;
}

// Gives one field's value for each logged request to an operation, in log order and with repeats
// kept. Three pages of a list read by offset come out as "0", "20", "40". Comparing the whole list
// therefore also proves that no further request was sent; clearing the service's log starts it
// afresh.
QStringList sent(Fixture& f, const QString& operation, const QString& field) {
    QStringList out;
    for (const TestService::Request& r : f.service.requestsTo(operation))
        out << r.field(field);
    return out;
}

// Goes through the same JSON conversion for every sample booking. QJsonDocument gives a null
// document for malformed text and an empty object from that, so a typing slip in the JSON shows up
// as a booking with no values, not as an error here.
FlatBuyerRequest booking(const QByteArray& json) {
    return fromJson<FlatBuyerRequest>(QJsonDocument::fromJson(json).object());
}

// The figures agree with each other: an area of 950 at a rate of 6500 is 6175000, the ₹
// 61,75,000.00 that soldDetailsShowBadgeSummaryAndTotals expects as its sub-total. Change one and
// the others should follow. The id 5001 also picks the sample reply for the details.
FlatBuyerRequest soldBooking() {
    return booking(R"({"flat_buyer_id":"5001","flat_id_fk":"1100","flat_buyer_name":"Aarav Patil",)"
                   R"("inventry_flat_name":"A-101","flat_area":"950","no_of_parking":"1","flat_rate_cal":"6500",)"
                   R"("flat_total_value":"6175000","buyer_flat_status":"1"})");
}

// Splices id and status into the JSON as they stand, without escaping, so neither may hold a quote
// or a backslash. The status decides which button the details of a sales request offer: "0" gives
// the preview, "4" the cancellation. The unit id 77 comes back in the checks of the status
// requests.
FlatBuyerRequest request(const char* id, const char* status) {
    return booking(QByteArray(R"({"flat_buyer_id":")") + id +
                   R"(","flat_id_fk":"77","flat_buyer_name":"Leena",)"
                   R"("inventry_flat_name":"A-402","buyer_flat_status":")" +
                   status + R"("})");
}

CardListView* listOf(QWidget* page, const QString& name) {
    return findNamed<CardListView>(page, name);
}

// A reply of bookings named by their numbers.
QByteArray bookingsReply(const QStringList& numbers, const QString& offset, const char* list = "flat_buyer_request") {
    // Each number serves as id, order number and part of the buyer's name, so a row reads "NEW-1
    // Buyer NEW-1" and tells by itself which reply it came from. The racing tests depend on that.
    QJsonArray rows;
    for (const QString& n : numbers)
        rows.append(QJsonObject{{"flat_buyer_id", n},
                                {"flat_buyer_order_no", n},
                                {"flat_buyer_name", QString(QStringLiteral("Buyer ") + n)},
                                {"flat_approved_by_name", "--"}});
    // The offset in a reply is where the following page starts: a first page that answers "20"
    // makes the list ask for offset 20 next. The reply carries no totals, which leaves the tiles
    // above the list without figures.
    QJsonObject response{{"error_code", "0"}, {"offset", offset}, {QLatin1String(list), rows}};
    return QJsonDocument(QJsonObject{{"Response", response}}).toJson(QJsonDocument::Compact);
}

// Covers from up to, but not including, from + count: prefix "B", 20 and 20 give B20 to B39. A
// count of 0 gives an empty list.
QStringList numbers(const QString& prefix, int from, int count) {
    QStringList out;
    for (int i = from; i < from + count; ++i)
        out << prefix + QString::number(i);
    return out;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is no test of its own:
// it runs first and fills the rows with which the slot of the same name is then repeated.
class TestBookings : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The cache is static and outlives a fixture, so a
    // picture fetched by an earlier test could otherwise stand in for one that a later test
    // expects to be loaded.
    void init() { NetworkImage::clearCache(); }

    // ---- booking lists

    void listSendsItsFieldsPerMode_data() {
        // Columns have to be declared before the first row, and each row streams its values in
        // this order and with these types. The GST flag runs against the switch here: a list
        // without GST sends "1", one with GST sends "0". The buyers list uses the flag the other
        // way round, as buyersListPerType_data shows.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("gst");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("gstFlag");
        QTest::addColumn<QString>("heading");
        QTest::newRow("requests") << "SalesRequest" << false << "0"
                                  << "1"
                                  << "SALES REQUEST";
        QTest::newRow("sold with GST") << "SoldInventory" << true << "1"
                                       << "0"
                                       << "SOLD INVENTORY";
        QTest::newRow("reserved") << "Reserve" << false << "3"
                                  << "1"
                                  << "RESERVED INVENTORY";
    }
    void listSendsItsFieldsPerMode() {
        QFETCH(QString, mode);
        QFETCH(bool, gst);
        QFETCH(QString, status);
        QFETCH(QString, gstFlag);
        QFETCH(QString, heading);
        Fixture f;
        sampleData(f);
        auto* list = f.push(new BookingListingView(towerA(), mode, gst, "0", "0"));
        QTRY_COMPARE(stateOf(list), StateStack::State::Content);
        // The fields are compared as an ordered list of pairs, so a missing field, an extra one or
        // a changed order fails just as a wrong value does.
        QCOMPARE(f.service.lastRequest(kList).fields, (FieldList{{"user_id", "9876543210"},
                                                                 {"project_id", "101"},
                                                                 {"towar_id", "11"},
                                                                 {"status", status},
                                                                 {"limit", "20"},
                                                                 {"offset", "0"},
                                                                 {"search_data", ""},
                                                                 {"type", "sold"},
                                                                 {"order_status", ""},
                                                                 {"gst_flag", gstFlag}}));
        QCOMPARE(title(list), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        QCOMPARE(texts(list, "listTitle"), QStringList{heading});
        // The content state can be reached before any row is built. The reads below take the first
        // entry of a list of texts, which must not be empty, so the rows are awaited here.
        QTRY_VERIFY(!listOf(list, "bookingList")->builtRows().isEmpty());
        QCOMPARE(visibleNames(list, "typeTile").first(), QStringLiteral("Total Sold 45"));
        QCOMPARE(texts(list, "lineSubLabel").first(),
                 gst ? QStringLiteral("(Incl. GST)") : QStringLiteral("(Excl. GST)"));
        // Only the sold list has the documents in its rows.
        QCOMPARE(!findNamed<QWidget>(list, "viewDocsButton"), mode != u"SoldInventory");
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void listPagesFiltersAndSwitchesType() {
        Fixture f;
        sampleData(f);
        auto* list = f.push(new BookingListingView(towerA(), "SoldInventory", false, "0", "0"));
        QTRY_COMPARE(stateOf(list), StateStack::State::Content);
        CardListView* view = listOf(list, "bookingList");
        // The sample tower holds 45 sold bookings and a page holds 20, so reaching the end brings
        // the count from 20 to 40 and then to 45. Each step waits for its page before scrolling
        // again, since the list's end moves as rows arrive.
        QTRY_COMPARE(view->count(), 20);
        QVERIFY(scrollToEnd(f, view));
        QTRY_COMPARE(view->count(), 40);
        QVERIFY(scrollToEnd(f, view));
        QTRY_COMPARE(view->count(), 45);
        QCOMPARE(sent(f, kList, "offset"), (QStringList{"0", "20", "40"}));
        QVERIFY(scrollToEnd(f, view));
        QTRY_COMPARE(f.service.count(kList), 4); // the end: offset "45" brings nothing
        // Without this wait the count below would be read while the last reply is still on its
        // way, and 45 would hold whatever that reply did to the list.
        QTRY_COMPARE(f.answered(kList), 4);
        QCOMPARE(view->count(), 45);
        // The end of the list keeps its totals, and assistive technology hears them.
        QCOMPARE(texts(list, "typeTotal"), (QStringList{"45", "12", "33"}));
        // Caption and figure reach assistive technology as one name, and each tile is announced as
        // a tab. The name is looked up from the window down, as a screen reader would meet it.
        for (const QString& tile : {u"Total Sold 45"_qs, u"Registered 12"_qs, u"Non-Registered 33"_qs}) {
            QAccessibleInterface* heard = accessibleNamed(list->window(), tile);
            QVERIFY2(heard, qPrintable(tile));
            QCOMPARE(heard->role(), QAccessible::PageTab);
        }
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        QVERIFY(f.tap(QStringLiteral("Filter")));
        auto* dialog = f.top<PlainDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("FILTER"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Picking an entry is enough: it closes the dialog and asks for the list again with that
        // order, here "3" for the buyer's name.
        QVERIFY(f.tap(QStringLiteral("Buyer Name")));
        QTRY_COMPARE(f.top<BookingListingView>(), list);
        QTRY_COMPARE(f.service.lastRequest(kList).field("order_status"), QStringLiteral("3"));
        // Four requests came before the filter, for offsets 0, 20, 40 and 45, so index 4 is the
        // first one after it. It is read by its index because the list may already have gone on to
        // a further page, and the last request would then carry another offset.
        QCOMPARE(f.service.requestsTo(kList).at(4).field("order_status"), QStringLiteral("3"));
        QCOMPARE(f.service.requestsTo(kList).at(4).field("offset"), QStringLiteral("0"));
        // value(1) gives an empty string while fewer than two rows are there, so the wait can go
        // on; at(1) would stop the program on a short list.
        QTRY_COMPARE(rowNames(list).value(1), QStringLiteral("B-1016 Aarav Jadhav"));
        // Opened again and left with OKAY, the dialog closes without a new choice and the list is
        // back on top.
        QVERIFY(f.tap(QStringLiteral("Filter")));
        QVERIFY(f.tap(QStringLiteral("OKAY")));
        QTRY_COMPARE(f.top<BookingListingView>(), list);
        // All replies have to be in before the count is taken. A page request still to come would
        // push the tile's request away from the index used below.
        QTRY_COMPARE(f.answered(kList), f.asked(kList));
        const int asked = f.service.count(kList);

        QVERIFY(f.tap(QStringLiteral("Registered 12")));
        QTRY_VERIFY(f.service.count(kList) > asked);
        // The log held entries 0 to asked - 1 before the tap, so index asked is the request the
        // tile itself caused. It must start again at offset 0 whatever was scrolled to before.
        QCOMPARE(f.service.requestsTo(kList).at(asked).field("type"), QStringLiteral("registered"));
        QCOMPARE(f.service.requestsTo(kList).at(asked).field("offset"), QStringLiteral("0"));
        QTRY_COMPARE(view->count(), 12);
        QTRY_COMPARE(f.answered(kList), f.asked(kList));
        // Read a second time once nothing is outstanding, because a late page of the former type
        // would add rows only after the count had first reached 12.
        QCOMPARE(view->count(), 12);
        QVERIFY(!ScreenReads::heardChosen(findNamed<TapCard>(list, "typeTile")));
        QVERIFY_RENDERED(f.navigator->top());
    }

    void searchWaitsAndCollapsesSpaces() {
        Fixture f;
        sampleData(f);
        auto* list = f.push(new BookingListingView(towerA(), "SoldInventory", false, "0", "0"));
        QTRY_COMPARE(stateOf(list), StateStack::State::Content);
        CardListView* view = listOf(list, "bookingList");
        // Two characters send nothing; the third sends, a second after it.
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("Pa")));
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("t")));
        // The exact list shows both halves of the rule: the empty text of the first load and "Pat"
        // are there, while "Pa" is not. Typing adds to what the field holds, so "t" completes the
        // three characters.
        QTRY_COMPARE(sent(f, kList, "search_data"), (QStringList{"", "Pat"}));
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("il")));
        QTRY_COMPARE(sent(f, kList, "search_data").last(), QStringLiteral("Patil"));
        QTRY_COMPARE(view->count(), 3);
        QCOMPARE(sent(f, kList, "offset").last(), QStringLiteral("0"));
        // A search pages no further.
        QTRY_COMPARE(f.answered(kList), f.asked(kList));
        // Taken once every search is answered. After that, scrolling to the end must leave the
        // number of requests as it is, even though three matches would fill only part of a page.
        const int searched = f.service.count(kList);
        QVERIFY(scrollToEnd(f, view));
        QCOMPARE(f.service.count(kList), searched);

        // A tile narrows no more by the text, which stays in the field.
        QVERIFY(f.tap(QStringLiteral("Total Sold 45")));
        QTRY_COMPARE(f.service.count(kList), searched + 1);
        QCOMPARE(f.service.lastRequest(kList).field("search_data"), QString());
        QCOMPARE(findNamed<QLineEdit>(list, "searchField")->text(), QStringLiteral("Patil"));
        QTRY_COMPARE(view->count(), 20);

        // Emptying the log lets the next comparison name the whole list of searches sent from here
        // on, instead of picking one out of the earlier ones.
        f.service.clearLog();
        auto* edit = findNamed<QLineEdit>(list, "searchField");
        QVERIFY(f.tabTo(QStringLiteral("searchField")));
        // Keys go to the widget with the focus, hence the move to the field beforehand. Select all
        // and Delete empty it in one step, and an empty text is sent as a search of its own
        // although it is shorter than three characters.
        f.press(Qt::Key_A, Qt::ControlModifier);
        f.press(Qt::Key_Delete);
        QTRY_COMPARE(sent(f, kList, "search_data"), QStringList{""});
        // Clearing the field also gives up its focus, by the time the empty search has gone out.
        QVERIFY(!edit->hasFocus());
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("a  b   c ")));
        // Each pair of spaces becomes one, in a single pass: the two after "a" leave one, the
        // three after "b" are a pair and a single and leave two, and the one at the end is
        // dropped. So "a  b   c " is sent as "a b  c". contains is used because shorter texts may
        // be sent on the way.
        QTRY_VERIFY(sent(f, kList, "search_data").contains(QStringLiteral("a b  c")));
        QTRY_COMPARE(f.answered(kList), f.asked(kList));
        QVERIFY_RENDERED(f.navigator->top());
    }

    void olderSearchReplyChangesNothing() {
        Fixture f;
        f.signIn();
        f.navigator->resize(1300, 900);
        // Only a search for "abc" is held back, by 400 ms, and only it brings OLD rows. Should it
        // be asked for while "abcd" is typed, its reply comes in after the newer one, which is the
        // order that could put outdated rows on the screen.
        f.service.setHandler(kList, [](const TestService::Request& r) {
            TestService::Reply reply;
            const QString word = r.field("search_data");
            reply.body = bookingsReply(word == u"abc" ? numbers("OLD-", 1, 2) : numbers("NEW-", 1, 3), "20");
            reply.delayMs = word == u"abc" ? 400 : 0;
            return reply;
        });
        auto* list = f.push(new BookingListingView(towerA(), "SoldInventory", false, "0", "0"));
        QTRY_COMPARE(stateOf(list), StateStack::State::Content);
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("abcd")));
        QTRY_COMPARE(sent(f, kList, "search_data").last(), QStringLiteral("abcd"));
        // Equal counts mean that the delayed reply has arrived too. Reading the rows earlier would
        // miss the moment at which it could replace them.
        QTRY_COMPARE(f.answered(kList), f.asked(kList));
        QCOMPARE(rowNames(list), (QStringList{"NEW-1 Buyer NEW-1", "NEW-2 Buyer NEW-2", "NEW-3 Buyer NEW-3"}));
    }

    void nextPageRacingARefreshLeavesNoDuplicates() {
        Fixture f;
        f.signIn();
        f.navigator->resize(1300, 900);
        // The first next page is slow and overtaken; any later one comes at once.
        auto slowPages = std::make_shared<int>(0);
        // The handler is kept by the service and called once for each request, so its counter
        // lives in a shared pointer: the count lasts from call to call, and the lambda can change
        // it without being mutable.
        f.service.setHandler(kList, [slowPages](const TestService::Request& r) {
            TestService::Reply reply;
            const bool second = r.field("offset") == u"20";
            // The counter moves only when second is true, as && stops before it otherwise. First
            // pages therefore never use up the one slow reply, and just the first request for
            // offset 20 is delayed.
            const bool slow = second && (*slowPages)++ == 0;
            // The slow page holds OLD20 to OLD39 and a later one B20 to B39. Both begin where the
            // first page, B0 to B19, ends, so the prefix alone tells whether the overtaken page
            // got in.
            reply.body = second ? bookingsReply(numbers(slow ? "OLD" : "B", 20, 20), "40")
                                : bookingsReply(numbers("B", 0, 20), "20");
            reply.delayMs = slow ? 400 : 0;
            return reply;
        });
        auto* list = f.push(new BookingListingView(towerA(), "SoldInventory", false, "0", "0"));
        QTRY_COMPARE(stateOf(list), StateStack::State::Content);
        CardListView* view = listOf(list, "bookingList");
        QTRY_COMPARE(view->count(), 20);
        QVERIFY(scrollToEnd(f, view));
        // The slow page must be under way before the tile is tapped. Tapped sooner, the refresh
        // would have nothing to overtake and the test would prove nothing.
        QTRY_COMPARE(f.asked(kList), 2);
        // These replies carry no totals, so the tile's name ends after its caption, trailing space
        // included.
        QVERIFY(f.tap(QStringLiteral("Total Sold ")));
        // The refresh is the third request at the earliest. Waiting for three answers first keeps
        // the comparison below from being met before the refresh has been asked for; that
        // comparison then covers the slow page and anything that followed.
        QTRY_VERIFY(f.answered(kList) >= 3);
        QTRY_COMPARE(f.answered(kList), f.asked(kList));
        QStringList first;
        for (const QString& n : numbers("B", 0, 40))
            first << n + QStringLiteral(" Buyer ") + n;
        // The overtaken page never shows; the list may go on with a page asked for after the refresh.
        const QStringList rows = rowNames(list);
        QVERIFY(rows.size() == 20 || rows.size() == 40);
        // Whichever length was reached, the rows must be the unbroken start of B0 to B39. A
        // doubled row, a gap or an OLD row shifts or changes an entry and fails the comparison.
        QCOMPARE(rows, first.mid(0, rows.size()));
    }

    void emptyListKeepsItsControls() {
        Fixture f;
        sampleData(f);
        // Project 102 with tower 21 has no bookings in the sample data, so the list reaches its
        // content with no rows at all.
        ProjectScope other{"102", "21", "Godavari Residency", {}, "Wing B"};
        auto* list = f.push(new BookingListingView(other, "SalesRequest", false, "0", "0"));
        QTRY_COMPARE(stateOf(list), StateStack::State::Content);
        QTRY_VERIFY(shownNamed(list, "noRecords"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // An empty list still has working tiles, with a figure of 0 in the name. Tapping one sends
        // a request for its type as it would above a filled list.
        QVERIFY(f.tap(QStringLiteral("Registered 0")));
        QTRY_COMPARE(f.service.lastRequest(kList).field("type"), QStringLiteral("registered"));
    }

    void rowOpensDetailsAndDocuments() {
        Fixture f;
        sampleData(f);
        auto* list = f.push(new BookingListingView(towerA(), "SoldInventory", false, "0", "1"));
        QTRY_COMPARE(stateOf(list), StateStack::State::Content);
        QTRY_VERIFY(f.find(QStringLiteral("B-1001 Aarav Jadhav")));
        QVERIFY(f.tap(QStringLiteral("B-1001 Aarav Jadhav")));
        auto* details = f.top<BookingDetailsView>();
        QVERIFY(details);
        QTRY_COMPARE(stateOf(details), StateStack::State::Content);
        QCOMPARE(f.service.lastRequest(kDetails).field("flat_buyer_id"), QStringLiteral("5001"));
        // Remembers the count before going back, because coming back from the details asks for the
        // list once more, from offset 0. Coming back from the documents further down must leave
        // the count at this value plus one.
        const int asked = f.service.count(kList);
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.service.count(kList), asked + 1);
        QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("0"));
        // The list drawn again from its first page.
        QTRY_VERIFY(f.find(QStringLiteral("viewDocsButton")) && f.find(QStringLiteral("viewDocsButton"))->isVisible());
        QVERIFY(f.tap(QStringLiteral("viewDocsButton")));
        QTRY_COMPARE(f.service.count(kDocuments), 1);
        // The documents are asked for behind a loading dialog. Only when it is gone does the
        // topmost route have to be the documents screen, so it is waited for before top is read.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        auto* documents = f.top<ViewDocumentsView>();
        QVERIFY(documents);
        // The plot-sales flag leaves a buyer three tiles.
        QTRY_COMPARE(visibleNames(documents, "documentTile"),
                     (QStringList{"Sale Allotment", "Demand Notes", "Invoices"}));
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<BookingListingView>(), list);
        QCOMPARE(f.service.count(kList), asked + 1);
    }

    // A reservation goes on in the booking form, pre-filled from the booking; the list asks again when it closes.
    void reservedRowOpensTheBookingForm() {
        Fixture f;
        sampleData(f);
        f.navigator->resize(1300, 1300);
        auto* list = f.push(new BookingListingView(towerA(), "Reserve", false, "0", "0"));
        QTRY_COMPARE(stateOf(list), StateStack::State::Content);
        QTRY_VERIFY(f.find(QStringLiteral("RS-4001 Rohan Kale")));
        // A next page may follow the first; what counts is the first page asked for again.
        const auto firstPages = [&f] { return sent(f, kList, "offset").count(QStringLiteral("0")); };
        QCOMPARE(firstPages(), 1);
        // Made before the tap so that it is already there when the form reports itself ready; the
        // count below expects exactly one such report.
        const ReadyLog ready;
        QVERIFY(f.tap(QStringLiteral("RS-4001 Rohan Kale")));
        auto* form = f.top<BookaSaleFormView>();
        QVERIFY(form);
        QTRY_COMPARE(stateOf(form), StateStack::State::Content);
        // The project and tower come from the list's scope and the buyer from the tapped booking.
        // The GST flag follows the list's rule: the list was opened without GST, so "1" is sent.
        QCOMPARE(f.service.lastRequest(kFlats).fields, (FieldList{{"user_id", "9876543210"},
                                                                  {"project_id", "101"},
                                                                  {"towar_id", "11"},
                                                                  {"buyer_id", "6101"},
                                                                  {"gst_flag", "1"}}));
        QTRY_COMPARE(ReadyLog::count("BookaSaleFormView"), 1);
        // The list hands over the tower's name for the title, and the booking for the form.
        QCOMPARE(title(form), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        QVERIFY(shownNamed(form, QStringLiteral("reserveStrip")));
        QCOMPARE(texts(form, "flatPickerValue"), QStringList{"A-501"});
        QCOMPARE(findNamed<QLineEdit>(form, "buyerNameField")->text(), QStringLiteral("Rohan Kale"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // REJECT sends the booking's own ids; the form closes and the list starts again from its first page.
        QVERIFY(f.tap(QStringLiteral("REJECT")));
        // The confirmation has to be on top before YES is tapped; nothing is sent until then.
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("YES")));
        QTRY_COMPARE(f.top<BookingListingView>(), list);
        QCOMPARE(f.service.lastRequest(kStatus).field("flat_buyer_id"), QStringLiteral("6101"));
        QCOMPARE(f.service.lastRequest(kStatus).field("flat_id_fk"), QStringLiteral("1105"));
        // The second request for offset 0 is the list starting over after the form has closed, the
        // first being the one from its opening.
        QTRY_COMPARE(firstPages(), 2);
    }

    void membershipRows() {
        Fixture f;
        f.signIn();
        f.navigator->resize(1300, 900);
        // One membership booking, with an amount only in the field that includes GST. As the list
        // is opened with GST, the 1000 given here has to appear as ₹ 1,000.00 on the third line,
        // the membership amount. There are no totals in the reply, and the list must cope with
        // that.
        f.service.setJson(kList, R"({"Response":{"error_code":"0","offset":"0","flat_buyer_request":[)"
                                 R"({"flat_buyer_order_no":"M-7","flat_buyer_name":"Club Member",)"
                                 R"("flat_total_value_with_gst":"1000","selected_flat":[],"member_details":[]}]}})");
        // The "1" after the GST switch marks a membership project. It replaces the lines of an
        // ordinary booking with the nine labels compared below, in the order in which they are
        // drawn.
        auto* list = f.push(new BookingListingView(towerA(), "SalesRequest", true, "1", "0"));
        QTRY_COMPARE(stateOf(list), StateStack::State::Content);
        QTRY_VERIFY(findNamed<QWidget>(list, "bookingRow"));
        const QStringList labels = texts(list, "lineLabel");
        QCOMPARE(labels, (QStringList{"Membership No.", "Membership Name.", "Membership Amt.", "Unit.", "Spouse Name.",
                                      "Requested By", "Membership Period.", "Remark.", "Approved By."}));
        QCOMPARE(texts(list, "lineValue").at(2), QStringLiteral("₹ 1,000.00"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    // ---- booking details

    void soldDetailsShowBadgeSummaryAndTotals() {
        Fixture f;
        sampleData(f);
        auto* details = f.push(new BookingDetailsView(towerA(), QString(), soldBooking(), "SoldInventory", "0"));
        QTRY_COMPARE(stateOf(details), StateStack::State::Content);
        // The details are asked for by scope and buyer id alone. The mode and the booking's other
        // values are used on the screen and are not sent.
        QCOMPARE(f.service.lastRequest(kDetails).fields,
                 (FieldList{
                     {"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}, {"flat_buyer_id", "5001"}}));
        QCOMPARE(title(details), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        auto* table = findNamed<QTableView>(details, "stageTable");
        QCOMPARE(table->model()->rowCount(), 5);
        QCOMPARE(table->model()->columnCount(), 5);
        // Title, Percentage and Remarks/Date a quarter of the window's width each.
        for (int column = 0; column < 3; ++column)
            QCOMPARE(table->columnWidth(column), details->width() / 4);
        // Amounts are grouped in the Indian way, the last three digits and then pairs: 926250
        // becomes ₹ 9,26,250.00. That is 15 % of the booking's 61,75,000.
        QCOMPARE(table->model()->index(2, 3).data().toString(), QStringLiteral("₹ 9,26,250.00"));
        // The last column shows its state as an icon, so the words are read from the accessible
        // text. Without that text the difference between paid and overdue would be one of colour
        // and shape only.
        QCOMPARE(table->model()->index(0, 4).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Paid"));
        QCOMPARE(table->model()->index(2, 4).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Overdue"));
        {
            // Overdue is a red filled circle, no tick in it.
            const QImage mark =
                qvariant_cast<QIcon>(table->model()->index(2, 4).data(Qt::DecorationRole)).pixmap(20, 20).toImage();
            // The middle is worked out in the image's own pixels, so it stays right on a screen
            // with a higher scale, where a mark asked for as 20 by 20 comes back larger.
            const QPoint centre(mark.width() / 2, mark.height() / 2);
            // Looks at the middle half of the mark each way: for 20 pixels that is 5 to either
            // side, a square of 11 by 11. Every pixel in it must be the plain red, so a single
            // stroke of a tick would fail the comparison, while the softened edge of the circle
            // lies outside.
            for (int dy = -mark.height() / 4; dy <= mark.height() / 4; ++dy)
                for (int dx = -mark.width() / 4; dx <= mark.width() / 4; ++dx)
                    QCOMPARE(mark.pixelColor(centre + QPoint(dx, dy)).rgb(), QColor(BookingListLook::red).rgb());
        }
        // A sold booking has nothing left to decide, so neither the preview nor the cancellation
        // is offered.
        QCOMPARE(buttonTexts(details), QStringList{"OTHER CHARGES"});
        QCOMPARE(visibleNames(details, "registrationBadge"), QStringList{"Reg. Doc."});
        // The summary starts folded: its lines cannot be found until VIEW MORE is tapped.
        QVERIFY(!f.find(QStringLiteral("summaryLines")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        QVERIFY(f.tap(QStringLiteral("VIEW MORE")));
        QTRY_VERIFY(f.find(QStringLiteral("VIEW LESS")));
        // The lines carry a graphics effect while they unfold. Waiting until it is gone lets the
        // checks below see them as they finally look and not halfway through.
        QTRY_VERIFY(!findNamed<QWidget>(details, "summaryLines")->graphicsEffect());
        QCOMPARE(texts(details, "subTotal"), QStringList{"₹ 61,75,000.00"});
        // The total lies ₹ 3,08,750 above the sub-total, which is 5 % of 61,75,000.
        QCOMPARE(texts(details, "totalDue"), QStringList{"₹ 64,83,750.00"});
        QVERIFY_RENDERED(f.navigator->top());
        // Folded up again from the keyboard, so that Space is shown to work on the same control
        // that a tap opened.
        QVERIFY(f.key(QStringLiteral("VIEW LESS"), Qt::Key_Space));
        QTRY_VERIFY(f.find(QStringLiteral("VIEW MORE")));

        QVERIFY(f.tap(QStringLiteral("Reg. Doc.")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("Flat Registration Document"));
        QTRY_COMPARE(visibleNames(f.navigator->top(), "documentTile"),
                     (QStringList{"agreement_deed.pdf", "registration_receipt.jpg", "index_ii.PDF"}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        // The viewer is chosen by the file's ending without regard to case: ".PDF" opens the PDF
        // viewer and ".jpg" the picture viewer. Each viewer lies above the dialog with the
        // documents, so one Back returns to the dialog and Close then leaves it.
        QVERIFY(f.tap(QStringLiteral("index_ii.PDF")));
        auto* pdf = f.top<PdfViewer>();
        QVERIFY(pdf);
        QTRY_VERIFY(pdf->document()->pageCount() > 0);
        QVERIFY(f.tap(QStringLiteral("Back")));
        QVERIFY(f.tap(QStringLiteral("registration_receipt.jpg")));
        QVERIFY(f.top<ImagePreviewViewer>());
        QVERIFY(f.tap(QStringLiteral("Back")));
        QVERIFY(f.tap(QStringLiteral("Close")));
        QTRY_COMPARE(f.top<BookingDetailsView>(), details);

        // The figure is part of the control's accessible name, so this tap also checks the amount
        // received, a quarter of the 61,75,000.
        QVERIFY(f.tap(QStringLiteral("Received ₹ 15,43,750.00")));
        auto* payments = f.top<PaymentReceivedListingView>();
        QVERIFY(payments);
        QCOMPARE(title(payments), QStringLiteral("SAHYADRI HEIGHTS - Payment Received"));
        QTRY_VERIFY(findNamed<CardListView>(payments, "paymentList")->count() == 5);
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<BookingDetailsView>(), details);
        // Still the one request from the opening: the registration documents and the payments are
        // drawn from the reply already held, and coming back to the details does not ask again.
        QCOMPARE(f.service.count(kDetails), 1);
    }

    void detailsWithoutRegistration() {
        Fixture f;
        sampleData(f);
        FlatBuyerRequest b = soldBooking();
        // Only the id changes, which picks a sample reply without a registration. The badge then
        // stays in place but is disabled and says "Not Reg.", so there is no empty dialog to open.
        b.flat_buyer_id = QStringLiteral("5002");
        auto* details =
            f.push(new BookingDetailsView(towerA(), QStringLiteral("Nitin Rao A-1203"), b, "SoldInventory", "1"));
        QTRY_COMPARE(stateOf(details), StateStack::State::Content);
        auto* badge = findNamed<QWidget>(details, "registrationBadge");
        QCOMPARE(badge->accessibleName(), QStringLiteral("Not Reg."));
        QVERIFY(!badge->isEnabled());
        // A membership project shows no other charges.
        QCOMPARE(buttonTexts(details), QStringList{});
        // A heading handed to the constructor is shown in capitals. The other tests pass an empty
        // string here, and detailsButtons checks that a heading is drawn even so.
        QCOMPARE(texts(details, "detailsHeading"), QStringList{"NITIN RAO A-1203"});
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void detailsButtons_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("membership");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("buttons");
        // Within sales requests, status "4" swaps the preview for the cancellation, and a
        // membership project loses OTHER CHARGES. The last row shows that the status counts only
        // in that mode: a sold booking with status "4" offers no cancellation.
        QTest::newRow("request") << "SalesRequest"
                                 << "0"
                                 << "0" << QStringList{"OTHER CHARGES", "PREVIEW BOOKING"};
        QTest::newRow("cancellation asked") << "SalesRequest"
                                            << "0"
                                            << "4" << QStringList{"OTHER CHARGES", "CANCEL BOOKING"};
        QTest::newRow("membership request") << "SalesRequest"
                                            << "1"
                                            << "0" << QStringList{"PREVIEW BOOKING"};
        QTest::newRow("sold, status 4") << "SoldInventory"
                                        << "0"
                                        << "4" << QStringList{"OTHER CHARGES"};
    }
    void detailsButtons() {
        QFETCH(QString, mode);
        QFETCH(QString, membership);
        QFETCH(QString, status);
        QFETCH(QStringList, buttons);
        Fixture f;
        sampleData(f);
        auto* details =
            f.push(new BookingDetailsView(towerA(), QString(), request("6001", qPrintable(status)), mode, membership));
        QTRY_COMPARE(stateOf(details), StateStack::State::Content);
        QCOMPARE(buttonTexts(details), buttons);
        // Expects one height of 50 for each button, so the length of the list follows the data
        // row: two buttons are compared with 50, 50.
        QCOMPARE(ScreenReads::drawnHeights(details, buttons), QList<int>(buttons.size(), 50));
        QCOMPARE(texts(details, "detailsHeading").isEmpty(), false);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void otherCharges_data() {
        QTest::addColumn<QByteArray>("charges");
        QTest::addColumn<QStringList>("shown"); // headings and names in order
        // The first inner array goes under ADDED TO FLAT VALUE and all later ones under ONE TIME
        // CHARGES, which is why Society and Legal share a heading although they come in separate
        // groups. Both headings are drawn even when there is nothing below them.
        QTest::newRow("three groups")
            << QByteArray(R"([[{"name":"Floor rise","value":"50","unit":"per Sq.Ft.","total_value":"47500"}],)"
                          R"([{"name":"Society","value":"","unit":"lump sum","total_value":""}],[{"name":"Legal"}]])")
            << QStringList{"ADDED TO FLAT VALUE", "Floor rise", "ONE TIME CHARGES", "Society", "Legal"};
        QTest::newRow("one group") << QByteArray(R"([[{"name":"Floor rise"}]])")
                                   << QStringList{"ADDED TO FLAT VALUE", "Floor rise", "ONE TIME CHARGES"};
        QTest::newRow("none") << QByteArray("[]") << QStringList{"ADDED TO FLAT VALUE", "ONE TIME CHARGES"};
    }
    void otherCharges() {
        QFETCH(QByteArray, charges);
        QFETCH(QStringList, shown);
        Fixture f;
        f.signIn();
        f.navigator->resize(1300, 900);
        // The charges are inserted as raw JSON, so each data row must be a complete array. The
        // text before it opens two objects, and the braces after it close them.
        f.service.setJson(kDetails, R"({"Response":{"error_code":"0","other_charges_flag":"1","custom_charges":)" +
                                        charges + "}}");
        auto* details = f.push(new BookingDetailsView(towerA(), QString(), soldBooking(), "SoldInventory", "0"));
        QTRY_COMPARE(stateOf(details), StateStack::State::Content);
        // Without a totals bar in the reply its figures show as unknown.
        QCOMPARE(texts(details, "figureValue").first(), QStringLiteral("--"));
        QVERIFY(f.tap(QStringLiteral("OTHER CHARGES")));
        auto* dialog = f.top<PlainDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("Other Charges"));
        // The dialog opens with the focus on its CLOSE button, so that a keyboard user can leave
        // it at once. The cast gives null if anything but a push button has the focus.
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY(focused);
        QCOMPARE(focused->text(), QStringLiteral("CLOSE"));
        // Headings and names are gathered in one pass over the dialog's texts, in their order as
        // children. That keeps each charge next to the heading it belongs to; two separate lists
        // would lose it.
        QStringList seen;
        for (AppText* t : dialog->findChildren<AppText*>())
            if (t->objectName() == u"chargesHeading" || t->objectName() == u"chargeName")
                seen << t->fullText();
        QCOMPARE(seen, shown);
        // Only the row with three groups shows five texts, and only it has values to look at.
        // Index 1 is Society, whose value and total are empty and are drawn as ₹0, without the
        // space and the decimals that a real amount gets. Index 0 is 50 for each of 950 square
        // feet, 47,500.
        if (shown.size() == 5) {
            QCOMPARE(texts(dialog, "chargeValue").at(1), QStringLiteral("₹0 lump sum"));
            QCOMPARE(texts(dialog, "chargeTotal").at(1), QStringLiteral("₹0"));
            QCOMPARE(texts(dialog, "chargeTotal").at(0), QStringLiteral("₹ 47,500.00"));
        }
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.top<BookingDetailsView>(), details);
    }

    void cancellationRefusedKeepsTheConfirmation() {
        Fixture f;
        sampleData(f);
        // A bare widget at the bottom shows later how many routes have closed. Were one too many
        // taken away, it would be uncovered too soon.
        auto* below = f.push(new QWidget);
        auto* details = f.push(new BookingDetailsView(towerA(), QString(), request("6003", "4"), "SalesRequest", "0"));
        QTRY_COMPARE(stateOf(details), StateStack::State::Content);
        QVERIFY(f.tap(QStringLiteral("CANCEL BOOKING")));
        auto* dialog = f.top<PlainDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("Are you sure you want to cancel this booking?"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("YES")));
        // Checked straight after the tap: this request runs behind the confirmation itself,
        // without a loading dialog on top of it.
        QCOMPARE(f.loadingDialogs(), 0);
        QTRY_COMPARE(f.alertText(), QStringLiteral("A cancellation needs the buyer's written request first."));
        // A cancellation sends status "4" with the booking's own id and unit, and carries no
        // remark, unlike the decisions taken in the preview.
        QCOMPARE(f.service.lastRequest(kStatus).fields, (FieldList{{"user_id", "9876543210"},
                                                                   {"project_id", "101"},
                                                                   {"towar_id", "11"},
                                                                   {"flat_buyer_id", "6003"},
                                                                   {"status", "4"},
                                                                   {"flat_id_fk", "77"}}));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.top<PlainDialog>(), dialog);
        // The confirmation stays open after a refusal, and its YES has to come back to life once
        // the alert is closed; otherwise the user could not try again.
        QTRY_VERIFY(f.find(QStringLiteral("YES"))->isEnabled());
        QVERIFY(f.tap(QStringLiteral("NO")));
        QTRY_COMPARE(f.top<BookingDetailsView>(), details);

        // Accepted, the confirmation and the details close.
        auto* accepted = f.push(new BookingDetailsView(towerA(), QString(), request("6002", "4"), "SalesRequest", "0"));
        // The second details screen lies above the first one. When YES is accepted, the
        // confirmation and this screen go together, so the first details must be on top again, and
        // one Back from there uncovers the bare widget.
        QTRY_COMPARE(stateOf(accepted), StateStack::State::Content);
        QVERIFY(f.tap(QStringLiteral("CANCEL BOOKING")));
        QVERIFY(f.tap(QStringLiteral("YES")));
        QTRY_COMPARE(f.navigator->top(), details);
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.navigator->top(), below);
    }

    // ---- approval preview

    void previewDeletesTheMadeFileOnceLoaded() {
        Fixture f;
        sampleData(f);
        auto* preview = f.push(new BookingPreview(towerA(), request("6001", "0")));
        QCOMPARE(title(preview), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        // The request to delete goes out only once the document has been loaded, so waiting for it
        // also waits for the document.
        QTRY_COMPARE(f.service.count(kDelete), 1);
        QCOMPARE(f.service.lastRequest(kTemplate).fields, (FieldList{{"user_id", "9876543210"},
                                                                     {"project_id", "101"},
                                                                     {"towar_id", "11"},
                                                                     {"flat_buyer_id", "6001"},
                                                                     {"fluter", "1"}}));
        QCOMPARE(f.service.lastRequest(kDelete).fields, (FieldList{{"temporary_file_name", "after_sale_booking.pdf"}}));
        auto* pdf = preview->findChild<EmbeddedPdfView*>();
        // Needs no wait, because the delete request has already been seen. If the file were
        // deleted before it was read, this is where it would show.
        QVERIFY(pdf->document()->pageCount() > 0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Zoom in")));
        // A step doubles or halves the zoom, from 1.0 to 2.0 and back. The document is already in
        // memory, so zooming neither fetches it nor deletes the file once more, as the last check
        // confirms.
        QCOMPARE(pdf->zoomLevel(), 2.0);
        QVERIFY(f.tap(QStringLiteral("Zoom out")));
        QCOMPARE(pdf->zoomLevel(), 1.0);
        QCOMPARE(f.service.count(kDelete), 1);
    }

    void previewLeftBeforeLoadDeletesNothing() {
        Fixture f;
        sampleData(f);
        // The last two arguments are the HTTP status and a delay of 300 ms. The delay leaves time
        // to go back while the preview still waits for the address of its file.
        f.service.setJson(
            kTemplate,
            "{\"Response\":{\"error_code\":\"0\",\"filePath\":\"http://127.0.0.1:1/x\",\"fileName\":\"f.pdf\"}}", 200,
            300);
        auto* below = f.push(new QWidget);
        f.push(new BookingPreview(towerA(), request("6001", "0")));
        QTRY_COMPARE(f.asked(kTemplate), 1);
        // Approval is locked until loading has ended one way or the other, so that nobody decides
        // on a document still on its way.
        QVERIFY(!f.find(QStringLiteral("APPROVE BOOKING"))->isEnabled());
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.navigator->top(), below);
        // The reply must have been sent before the zero below means anything: it arrives after the
        // preview has closed and must set off neither a load nor a deletion.
        QTRY_COMPARE(f.answered(kTemplate), 1);
        QCOMPARE(f.service.count(kDelete), 0);
    }

    // A document that cannot be shown says so, offers "Try again" only where it can help and leaves the decision
    // to the user.
    void previewDocumentThatFailsLeavesTheDecision_data() {
        QTest::addColumn<bool>("clearText"); // named on another clear-text server, which a secure service refuses
        QTest::addColumn<bool>("retry");
        // The outcome differs by cause. An address that is refused will be refused again, so no
        // button is offered; a file missing on the service may turn up later, so trying again
        // makes sense.
        QTest::newRow("refused address") << true << false;
        QTest::newRow("missing on the service") << false << true;
    }
    void previewDocumentThatFailsLeavesTheDecision() {
        QFETCH(bool, clearText);
        QFETCH(bool, retry);
        Fixture f(true);
        sampleData(f);
        // A second service on a port of its own, with a document it could deliver. A request
        // arriving there would prove that the refused address had been contacted after all.
        TestService other;
        QVERIFY(other.start());
        other.setReply("/docs/f.pdf", {.contentType = "application/pdf", .body = "%PDF-1.4"});
        // The reply names only a folder; the file name comes separately. The first address points
        // to the other service, the second to a path for which the main service has no file.
        const QString path = clearText ? QStringLiteral("http://127.0.0.1:%1/docs").arg(other.port())
                                       : f.service.baseUrl() + QStringLiteral("/missing");
        f.service.setJson(
            kTemplate,
            QStringLiteral(R"({"Response":{"error_code":"0","filePath":"%1","fileName":"f.pdf"}})").arg(path).toUtf8());
        auto* preview = f.push(new BookingPreview(towerA(), request("6001", "0")));
        QTRY_COMPARE(stateOf(preview), StateStack::State::Failed);
        QCOMPARE(findNamed<AppText>(preview, "failedText")->fullText(),
                 QStringLiteral("This document could not be loaded."));
        QCOMPARE(findNamed<QWidget>(preview, "tryAgainButton")->isVisible(), retry);
        // Refusal has to come before any connection is made, so the other service's log stays
        // empty although it has a fitting document ready.
        QCOMPARE(other.requests().size(), 0);
        QVERIFY_ACCESSIBLE(preview);
        QVERIFY_RENDERED(preview);
        QVERIFY(f.find(QStringLiteral("REJECT BOOKING"))->isEnabled());
        QVERIFY(f.tap(QStringLiteral("APPROVE BOOKING")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("YES")));
        QTRY_COMPARE(f.service.count(kStatus), 1);
        // Nothing was loaded, so there is no file whose use has ended, and the decision itself
        // does not delete one either.
        QCOMPARE(f.service.count(kDelete), 0);
    }

    void approvalAfterACancelledRejectionSendsTheTypedRemark() {
        Fixture f;
        sampleData(f);
        auto* below = f.push(new QWidget);
        auto* details = f.push(new BookingDetailsView(towerA(), QString(), request("6001", "0"), "SalesRequest", "0"));
        QTRY_COMPARE(stateOf(details), StateStack::State::Content);
        QVERIFY(f.tap(QStringLiteral("PREVIEW BOOKING")));
        QVERIFY(f.top<BookingPreview>());
        // Both decisions wait for the document, so a tap sent before this would find the button
        // disabled.
        QTRY_VERIFY(f.find(QStringLiteral("REJECT BOOKING"))->isEnabled());
        QCOMPARE(ScreenReads::drawnHeights(f.navigator->top(), {"REJECT BOOKING", "APPROVE BOOKING"}),
                 (QList<int>{50, 50}));
        QVERIFY(f.tap(QStringLiteral("REJECT BOOKING")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.type(QStringLiteral("remarkField"), QStringLiteral("Price mismatch")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("NO")));
        QTRY_VERIFY(f.top<BookingPreview>());
        // The remark is kept for the rejection.
        QVERIFY(f.tap(QStringLiteral("REJECT BOOKING")));
        // The name belongs to the framed field and the text to the line edit inside it, so the
        // edit is looked up below the named widget. The dialog is a new one at this point; the
        // remark was kept by the preview.
        QCOMPARE(findNamed<QWidget>(f.navigator->top(), "remarkField")->findChild<QLineEdit*>()->text(),
                 QStringLiteral("Price mismatch"));
        QVERIFY(f.tap(QStringLiteral("NO")));
        QVERIFY(f.tap(QStringLiteral("APPROVE BOOKING")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("YES")));
        QTRY_COMPARE(f.service.count(kStatus), 1);
        // The remark goes along with an approval as well, although it was typed for a rejection
        // that was called off. Status "1" approves; rejectionSendsItsRemark shows "2" for a
        // rejection.
        QCOMPARE(f.service.lastRequest(kStatus).fields, (FieldList{{"user_id", "9876543210"},
                                                                   {"project_id", "101"},
                                                                   {"towar_id", "11"},
                                                                   {"flat_buyer_id", "6001"},
                                                                   {"status", "1"},
                                                                   {"flat_id_fk", "77"},
                                                                   {"remark", "Price mismatch"}}));
        // Both the confirmation and the result are plain dialogs, so the type alone would be met
        // too early and the title is compared too. The left side of && keeps a null pointer from
        // being read while another route is on top.
        QTRY_VERIFY(f.top<PlainDialog>() && f.top<PlainDialog>()->title() == u"Booking Status");
        QStringList shown;
        for (AppText* t : f.top<PlainDialog>()->findChildren<AppText*>())
            shown << t->fullText();
        QVERIFY(shown.contains(QStringLiteral("Booking approved successfully.")));
        // The overlay that blocks the preview during the request must be gone by now; left behind,
        // it would keep the user from everything below it.
        QCOMPARE(f.navigator->routesOfType<BusyOverlay>().size(), 0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        // One CLOSE takes away the result, the preview and the details, because the details would
        // still show the booking as undecided.
        QTRY_COMPARE(f.navigator->top(), below);
    }

    void rejectionSendsItsRemark() {
        Fixture f;
        sampleData(f);
        auto* below = f.push(new QWidget);
        f.push(new BookingPreview(towerA(), request("6001", "0")));
        QTRY_VERIFY(f.find(QStringLiteral("REJECT BOOKING"))->isEnabled());
        QVERIFY(f.tap(QStringLiteral("REJECT BOOKING")));
        QVERIFY(f.type(QStringLiteral("remarkField"), QStringLiteral("Buyer withdrew")));
        QVERIFY(f.tap(QStringLiteral("YES")));
        QTRY_COMPARE(f.service.count(kStatus), 1);
        // Here the preview is opened without the details below it, so the same closing step has
        // one screen less to take away before it reaches the bare widget.
        QCOMPARE(f.service.lastRequest(kStatus).field("status"), QStringLiteral("2"));
        QCOMPARE(f.service.lastRequest(kStatus).field("remark"), QStringLiteral("Buyer withdrew"));
        QTRY_VERIFY(f.top<PlainDialog>() && f.top<PlainDialog>()->title() == u"Booking Status");
        QStringList shown;
        for (AppText* t : f.top<PlainDialog>()->findChildren<AppText*>())
            shown << t->fullText();
        QVERIFY(shown.contains(QStringLiteral("Booking rejected successfully.")));
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.navigator->top(), below);
    }

    void refusedDecisionTellsAndEndsTheOverlay() {
        Fixture f;
        sampleData(f);
        // The sample data refuses each change to booking 6004, which takes the preview down its
        // failure path.
        auto* preview = f.push(new BookingPreview(towerA(), request("6004", "0")));
        QTRY_VERIFY(f.find(QStringLiteral("APPROVE BOOKING"))->isEnabled());
        QVERIFY(f.tap(QStringLiteral("APPROVE BOOKING")));
        QVERIFY(f.tap(QStringLiteral("YES")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("This booking has been changed by someone else. Please reload."));
        QCOMPARE(f.navigator->routesOfType<BusyOverlay>().size(), 0);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.top<BookingPreview>(), preview);
        // A refusal closes neither the preview nor the choice: the overlay is gone, the same
        // preview is on top and approval can be tapped again.
        QVERIFY(f.find(QStringLiteral("APPROVE BOOKING"))->isEnabled());
    }

    void refusedRejectionKeepsItsRemark() {
        Fixture f;
        sampleData(f);
        auto* preview = f.push(new BookingPreview(towerA(), request("6004", "0")));
        QTRY_VERIFY(f.find(QStringLiteral("REJECT BOOKING"))->isEnabled());
        QVERIFY(f.tap(QStringLiteral("REJECT BOOKING")));
        QVERIFY(f.type(QStringLiteral("remarkField"), QStringLiteral("Buyer withdrew")));
        QVERIFY(f.tap(QStringLiteral("YES")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("This booking has been changed by someone else. Please reload."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.top<BookingPreview>(), preview);
        QVERIFY(f.tap(QStringLiteral("REJECT BOOKING")));
        QTRY_VERIFY(f.top<PlainDialog>());
        // The remark must survive a refused request just as it survives a NO, so that the user
        // need not type it again. The dialog is opened anew, so the text can only come from the
        // preview behind it.
        QCOMPARE(findNamed<QWidget>(f.navigator->top(), "remarkField")->findChild<QLineEdit*>()->text(),
                 QStringLiteral("Buyer withdrew"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    // ---- payments received

    void paymentsSearchByTitle() {
        Fixture f;
        f.navigator->resize(1300, 900);
        // Starts with three default payments and fills only the fields each case needs. The first
        // is complete, the second has an amount that is not a number, and the third has no amount
        // at all, so odd values have to be drawn without stopping the list.
        QList<ws_get_buyer_payment_details::FlatPaymentHistory> payments(3);
        payments[0].title = QStringLiteral("Booking amount");
        payments[0].payment_date = QStringLiteral("2024-01-12");
        payments[0].flat_buyer_payment_amount = QStringLiteral("300000");
        payments[1].title = QStringLiteral("Plinth demand");
        payments[1].flat_buyer_payment_amount = QStringLiteral("none");
        payments[2].title = QStringLiteral("plinth balance");
        // The figures arrive as plain number strings and add up: 46312.50 and 262437.50 make
        // 308750. The second one is the last figure on the page, written ₹ 2,62,437.50. The page
        // is given its payments directly, so no service reply is set.
        auto* page = f.push(
            new PaymentReceivedListingView("Sahyadri Heights", "46312.50", "262437.50", "308750", "308750", payments));
        auto* view = findNamed<CardListView>(page, "paymentList");
        QTRY_COMPARE(view->count(), 3);
        QTRY_VERIFY(!view->builtRows().isEmpty());
        QCOMPARE(texts(page, "paymentOn").first(), QStringLiteral("12 Jan 2024"));
        QCOMPARE(texts(page, "amount").first(), QStringLiteral("₹ 3,00,000.00"));
        QCOMPARE(texts(page, "figureValue").last(), QStringLiteral("₹ 2,62,437.50"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Matching ignores case: "PLI" finds "Plinth demand" as well as "plinth balance" and
        // leaves out "Booking amount".
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("PLI")));
        QTRY_COMPARE(view->count(), 2);
        // Two characters are left, "PL", and the list keeps its two rows. It must not jump back to
        // all three just because the text has become shorter than three.
        QVERIFY(f.key(QStringLiteral("searchField"), Qt::Key_Backspace));
        QCOMPARE(view->count(), 2);
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("xz")));
        QCOMPARE(view->count(), 0);
        // A search without a match leaves the list empty and says nothing. The message for no
        // records is kept for a page that was given no payments, as the second page below shows;
        // there it also stays while text is typed.
        QVERIFY(!shownNamed(page, "noRecords"));
        QVERIFY_RENDERED(f.navigator->top());

        auto* none = f.push(new PaymentReceivedListingView("Sahyadri Heights", "0", "0", "0", "0", {}));
        QVERIFY(shownNamed(none, "noRecords"));
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("abc")));
        QVERIFY(shownNamed(none, "noRecords"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    // ---- buyers lists

    void buyersListPerType_data() {
        QTest::addColumn<QString>("typeId");
        QTest::addColumn<bool>("gst");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("gstFlag");
        QTest::addColumn<int>("lines");
        // The space at the end of "TOTAL SOLD " is part of the heading and is compared, so the
        // line with the total reads "TOTAL SOLD   :  " with three spaces before the colon. The GST
        // flag is "1" with GST here, the reverse of the booking list's.
        QTest::newRow("total sold") << "1" << false << "TOTAL SOLD "
                                    << "0" << 8;
        QTest::newRow("received with GST") << "2" << true << "PAYMENT RECEIVED"
                                           << "1" << 10;
        QTest::newRow("overdue") << "3" << false << "PAYMENT OVERDUE"
                                 << "0" << 9;
        QTest::newRow("to receive") << "4" << false << "PAYMENT TO RECEIVE"
                                    << "0" << 9;
    }
    void buyersListPerType() {
        QFETCH(QString, typeId);
        QFETCH(bool, gst);
        QFETCH(QString, heading);
        QFETCH(QString, gstFlag);
        QFETCH(int, lines);
        Fixture f;
        sampleData(f);
        auto* page = f.push(new SalesBuyersListingView(towerA(), "SoldInventory", gst, typeId, "₹ 1,72,00,400.00"));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        QCOMPARE(f.service.lastRequest(kBuyers).fields, (FieldList{{"user_id", "9876543210"},
                                                                   {"project_id", "101"},
                                                                   {"towar_id", "11"},
                                                                   {"limit", "20"},
                                                                   {"offset", "0"},
                                                                   {"search_data", ""},
                                                                   {"type_id", typeId},
                                                                   {"gst_flag", gstFlag}}));
        QCOMPARE(texts(page, "headingBand"), QStringList{heading});
        // The total is handed over as finished text and put behind the heading unchanged, so the
        // caller decides on its format.
        QCOMPARE(texts(page, "buyersTotal"), QStringList{heading + "  :  ₹ 1,72,00,400.00"});
        QTRY_VERIFY(findNamed<QWidget>(page, "bookingRow"));
        auto* first = findNamed<QWidget>(page, "bookingRow");
        // Counted within a single row; over the whole page the number would grow with the rows
        // that happen to be built.
        QCOMPARE(texts(first, "lineLabel").size(), lines);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void buyersSearchAndReturnFromDetails() {
        Fixture f;
        sampleData(f);
        auto* page = f.push(new SalesBuyersListingView(towerA(), "SoldInventory", false, "1", "₹ 0.00"));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        CardListView* view = listOf(page, "buyerList");
        QTRY_COMPARE(view->count(), 20);
        // The pill 40 high, 60 in from either side.
        auto* field = findNamed<QLineEdit>(page, "searchField");
        QCOMPARE(field->height(), 40);
        QCOMPARE(field->x(), 60);
        // QRect::right() is the last column inside the rectangle, x + width - 1, so one more has
        // to be taken off to get the free space. With a parent 1300 wide and the field from 60 to
        // 1239, that is 1300 - 1239 - 1 = 60.
        QCOMPARE(field->parentWidget()->width() - field->geometry().right() - 1, 60);
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("Pa")));
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("til")));
        QTRY_COMPARE(sent(f, kBuyers, "search_data").last(), QStringLiteral("Patil"));
        // "Patil" is typed in two parts, and the shorter text must never have been sent. It is
        // checked after "Patil" has gone out, when an early search for "Pa" would already be in
        // the log.
        QVERIFY(!sent(f, kBuyers, "search_data").contains(QStringLiteral("Pa")));
        QTRY_COMPARE(view->count(), 3);
        QTRY_VERIFY(f.find(QStringLiteral("B-1007 Sneha Patil")));
        QVERIFY(f.tap(QStringLiteral("B-1007 Sneha Patil")));
        auto* details = f.top<BookingDetailsView>();
        QVERIFY(details);
        QTRY_COMPARE(stateOf(details), StateStack::State::Content);
        // Opened from the buyers, a booking is a sold one of the ordinary form.
        QCOMPARE(buttonTexts(details), QStringList{"OTHER CHARGES"});
        const int asked = f.service.count(kBuyers);
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.service.count(kBuyers), asked + 1);
        // Coming back from the details asks again but keeps the search and begins at its first
        // page, so the user sees the same matches with fresh values.
        QCOMPARE(f.service.lastRequest(kBuyers).field("search_data"), QStringLiteral("Patil"));
        QCOMPARE(f.service.lastRequest(kBuyers).field("offset"), QStringLiteral("0"));
        QTRY_VERIFY(f.find(QStringLiteral("viewDocsButton")));
        QVERIFY(f.tap(QStringLiteral("viewDocsButton")));
        QTRY_COMPARE(f.service.count(kDocuments), 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.top<ViewDocumentsView>());
        // No plot flag is handed on from the buyers list, so the documents show all five tiles and
        // not the three of a plot sale.
        QTRY_COMPARE(visibleNames(f.navigator->top(), "documentTile").size(), 5);
    }

    // ---- cash flow

    void cashFlowFollowsItsSwitch() {
        Fixture f;
        sampleData(f);
        auto* page = f.push(new CashFlowView(towerA(), true));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        QCOMPARE(
            f.service.lastRequest(kFlow).fields,
            (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}, {"cash_flow_gst", "1"}}));
        QCOMPARE(title(page), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        auto* table = findNamed<QTableView>(page, "cashFlowTable");
        // The pointer is kept across the switch further down. That works because the page fills
        // the same model again; were it to set a new one, the last check would read an abandoned
        // model.
        QAbstractItemModel* model = table->model();
        QCOMPARE(model->rowCount(), 6);
        QCOMPARE(model->index(0, 2).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Booking collected"));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("44,10,000.00"));
        // Marked and above 0: red; marked at 0: black with its tick; unmarked: black.
        QCOMPARE(model->index(1, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(0xD3, 0x2F, 0x2F));
        QCOMPARE(model->index(2, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        QCOMPARE(model->index(3, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        QCOMPARE(texts(page, "figureExtra"), QStringList{"₹ 16,80,000.00"});
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        for (int column = 0; column < 4; ++column)
            QCOMPARE(table->columnWidth(column), page->width() / 6);
        {
            // The heading starts at 47 % of the page's width, however wide the window.
            QLabel* heading = nullptr;
            // The heading has no object name, so it is found by its text among the labels. The
            // page must hold that text once, as the last match would win.
            for (QLabel* l : page->findChildren<QLabel*>())
                if (l->text() == u"CASH FLOW")
                    heading = l;
            QVERIFY(heading);
            // Measured in the page's own coordinates and with whole numbers: 1300 wide gives 1300
            // * 47 / 100 = 611. Multiplying first matters, since 47 / 100 on its own would be 0.
            QCOMPARE(heading->mapTo(page, QPoint()).x(), page->width() * 47 / 100);
        }
        {
            // The green tick of a marked row stands after its balance, in the cell's right half.
            const QRect cell = table->visualRect(model->index(2, 3));
            const QImage shot = table->viewport()->grab().toImage();
            // The cell is measured in logical pixels and the grabbed image in device pixels. The
            // ratio carries one over to the other: at a scale of 2, the point 100, 30 is read at
            // 200, 60.
            const qreal scale = shot.width() / qreal(table->viewport()->width());
            int firstGreen = -1;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const QColor c = shot.pixelColor(QPoint(x, y) * scale);
                    // Counts a pixel as green when green is strong and both other parts are weak,
                    // which passes over the black figures, a light ground and the pale edges of
                    // the tick. The smallest x over all lines is kept, with -1 standing for none
                    // found yet.
                    if (c.green() > 100 && c.red() < 80 && c.blue() < 90 && (firstGreen < 0 || x < firstGreen))
                        firstGreen = x;
                }
            QVERIFY(firstGreen >= 0);
            // If even the leftmost green pixel lies right of the middle, the whole tick does. On
            // failure the message gives its distance from the cell's left edge.
            QVERIFY2(firstGreen > cell.center().x(), qPrintable(QString::number(firstGreen - cell.left())));
        }
        QVERIFY(f.tap(QStringLiteral("gstSwitch")));
        // Turning GST off asks the service again. The figures differ by 5 %: 42,00,000 against
        // 44,10,000 in the table, and 16,00,000 against 16,80,000 beside the totals.
        QTRY_COMPARE(f.service.lastRequest(kFlow).field("cash_flow_gst"), QStringLiteral("0"));
        QTRY_COMPARE(texts(page, "figureExtra"), QStringList{"₹ 16,00,000.00"});
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("42,00,000.00"));
    }

    void cashFlowShowsOnlyTheNewestSwitch() {
        Fixture f;
        f.signIn();
        f.navigator->resize(1300, 900);
        // With GST the reply is 500 ms late and its balances add up to 0.1 + 0.2 = 0.30; without
        // GST it comes at once and gives 0.2 + 0.2 = 0.40. The sum on the screen therefore tells
        // which reply was used last.
        f.service.setHandler(kFlow, [](const TestService::Request& r) {
            TestService::Reply reply;
            const bool on = r.field("cash_flow_gst") == u"1";
            const QJsonArray rows{
                QJsonObject{{"name", "Row"}, {"balance", on ? "0.1" : "0.2"}, {"cash_flow_payment_type", "1"}},
                QJsonObject{{"name", "Two"}, {"balance", "0.2"}, {"cash_flow_payment_type", "1"}}};
            const QJsonObject response{{"error_code", "0"},
                                       {"cash_flow_list", rows},
                                       {"sales_total_bar", QJsonObject{{"total_balance", "5"}}}};
            reply.body = QJsonDocument(QJsonObject{{"Response", response}}).toJson(QJsonDocument::Compact);
            reply.delayMs = on ? 500 : 0;
            return reply;
        });
        auto* page = f.push(new CashFlowView(towerA(), false));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        QCOMPARE(texts(page, "figureExtra"), QStringList{"₹ 0.40"});
        QVERIFY(f.tap(QStringLiteral("gstSwitch")));
        // The old figures stay while the new ones are on their way.
        QCOMPARE(texts(page, "figureExtra"), QStringList{"₹ 0.40"});
        // Switched back while the slow reply is still due. The third request is answered first,
        // and the second one's reply then arrives although it no longer fits the switch.
        QVERIFY(f.tap(QStringLiteral("gstSwitch")));
        QTRY_COMPARE(f.answered(kFlow), f.asked(kFlow));
        // Each tap sends its own request, including the one that goes back to a setting already
        // fetched. After all three replies the sum must still be 0.40; 0.30 would mean that the
        // late reply had replaced the newer one.
        QCOMPARE(sent(f, kFlow, "cash_flow_gst"), (QStringList{"0", "1", "0"}));
        QCOMPARE(texts(page, "figureExtra"), QStringList{"₹ 0.40"});
        QCOMPARE(stateOf(page), StateStack::State::Content);
        // A sum in hundredths: 0.1 + 0.2 is 0.30.
        f.service.setHandler(kFlow, [](const TestService::Request&) {
            TestService::Reply reply;
            // The empty balance of the third row counts as nothing in the sum. The reply has no
            // totals bar either, so the first figure falls back to "--", while the sum is still
            // made from the rows.
            reply.body = R"({"Response":{"error_code":"0","cash_flow_list":[{"name":"A","balance":"0.1",)"
                         R"("cash_flow_payment_type":"1"},{"name":"B","balance":"0.2","cash_flow_payment_type":"1"},)"
                         R"({"name":"C","balance":"","cash_flow_payment_type":"1"}]}})";
            return reply;
        });
        QVERIFY(f.tap(QStringLiteral("gstSwitch")));
        QTRY_COMPARE(texts(page, "figureExtra"), QStringList{"₹ 0.30"});
        QCOMPARE(texts(page, "figureValue").first(), QStringLiteral("--"));
    }

    // An amount opens the bookings behind it, with the switch as it stands; the title opens nothing.
    void cashFlowFiguresOpenTheirBuyers_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("heading");
        // The flag is the column's number less one: columns 1, 2 and 3 send "0", "1" and "2".
        // Column 0 holds the title and is tried separately in the test.
        QTest::newRow("collectable") << 1 << false << "0"
                                     << "BOOKING - COLLECTABLE";
        QTest::newRow("collected") << 2 << false << "1"
                                   << "BOOKING - COLLECTED";
        QTest::newRow("balance, by the keys") << 3 << true << "2"
                                              << "BOOKING - BALANCE";
    }
    void cashFlowFiguresOpenTheirBuyers() {
        QFETCH(int, column);
        QFETCH(bool, byKeys);
        QFETCH(QString, flag);
        QFETCH(QString, heading);
        Fixture f;
        sampleData(f);
        auto* page = f.push(new CashFlowView(towerA(), true));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        auto* table = findNamed<QTableView>(page, "cashFlowTable");
        // Works out the middle of a cell in the first row at the moment of use, in the viewport's
        // coordinates, which is also where the tap is sent.
        const auto cell = [table](int c) { return table->visualRect(table->model()->index(0, c)).center(); };
        QVERIFY(f.tapAt(table->viewport(), cell(0)));
        QCOMPARE(f.top<CashFlowView>(), page);
        // The page was opened with GST, so the switch is turned off before an amount is opened. A
        // "0" in the request below can then only come from the switch as it stands, not from the
        // value the page began with.
        QVERIFY(f.tap(QStringLiteral("gstSwitch")));
        QTRY_COMPARE(table->model()->index(0, 1).data().toString(), QStringLiteral("42,00,000.00"));
        const int fetched = f.service.count(kFlow);
        if (byKeys) {
            QVERIFY(f.tabTo(QStringLiteral("cashFlowTable")));
            // Ctrl+Home puts the current cell at the top left whatever it was before, so pressing
            // Right as many times as the column's number ends on the wanted cell. Return opens it
            // as a tap would.
            f.press(Qt::Key_Home, Qt::ControlModifier);
            for (int i = 0; i < column; ++i)
                f.press(Qt::Key_Right);
            f.press(Qt::Key_Return);
        } else {
            QVERIFY(f.tapAt(table->viewport(), cell(column)));
        }
        auto* buyers = f.top<IndividualBrokerList>();
        QVERIFY(buyers);
        QTRY_COMPARE(stateOf(buyers), StateStack::State::Content);
        // The row, the column and the switch as it stood; the list's own fields are the list's tests'.
        const TestService::Request asked = f.service.requestsTo(kFlowBuyers).first();
        QCOMPARE(asked.field("masnory_id"), QStringLiteral("41"));
        QCOMPARE(asked.field("str_selected_flag"), flag);
        QCOMPARE(asked.field("select_type_id"), QStringLiteral("1"));
        QCOMPARE(asked.field("cash_flow_gst"), QStringLiteral("0"));
        QCOMPARE(texts(buyers, "heading"), QStringList{heading});
        // The three totals agree with each other: 42,00,000 collectable less 39,00,000 collected
        // leaves a balance of 3,00,000.
        QCOMPARE(texts(buyers, "totalValue"), (QStringList{"₹ 42,00,000.00", "₹ 39,00,000.00", "₹ 3,00,000.00"}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<CashFlowView>(), page);
        // Unlike the booking lists, the cash flow does not ask again when the user comes back to
        // it.
        QCOMPARE(f.service.count(kFlow), fetched);
    }

    // ---- documents

    void buyerDocumentsOpenTheirFiles() {
        Fixture f;
        sampleData(f);
        // The arguments after the buyer's id are the funding, two empty texts and the plot flag.
        // Funding "1" makes the bank letter apply and plot "0" keeps all five tiles;
        // documentTilesPerOwner varies the two.
        auto* page = f.push(new ViewDocumentsView(towerA(), "5001", "1", "", "", "0"));
        QTRY_COMPARE(f.service.count(kDocuments), 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(f.service.lastRequest(kDocuments).fields,
                 (FieldList{{"user_id", "9876543210"}, {"flat_buyer_id", "5001"}}));
        // The space at the front is part of the heading's text and is compared with it.
        QCOMPARE(texts(page, "headingBand"), QStringList{" VIEW DOCUMENTS"});
        QTRY_COMPARE(visibleNames(page, "documentTile"),
                     (QStringList{"Sale Allotment", "Custom Charges", "Demand Notes", "Invoices", "Bank Letter"}));
        // Bank funded: the bank letter is black like the rest.
        for (AppText* label : page->findChildren<AppText*>(QStringLiteral("tileLabel")))
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        QVERIFY(f.tap(QStringLiteral("Sale Allotment")));
        QVERIFY(f.top<PdfViewer>());
        QCOMPARE(title(f.top<PdfViewer>()), QStringLiteral("allotment_5001.pdf"));
        QTRY_VERIFY(f.top<PdfViewer>()->document()->pageCount() > 0);
        QVERIFY(f.tap(QStringLiteral("Back")));
        QVERIFY(f.tap(QStringLiteral("Bank Letter")));
        QVERIFY(f.top<PdfViewer>());
        // The title of a bank letter ends with its path and not just the file's name, unlike the
        // allotment letter above, so only the end is compared.
        QVERIFY(title(f.top<PdfViewer>()).endsWith(QStringLiteral("/bank-letter/bank_letter_5001.pdf")));
        QTRY_VERIFY(f.top<PdfViewer>()->document()->pageCount() > 0);
        QVERIFY(f.tap(QStringLiteral("Back")));

        QVERIFY(f.tap(QStringLiteral("Demand Notes")));
        auto* list = f.top<DocumentListView>();
        QVERIFY(list);
        QCOMPARE(texts(list, "headingBand"), QStringList{"DEMAND NOTES"});
        QTRY_COMPARE(visibleNames(list, "documentRow"),
                     (QStringList{"Plinth demand", "Booking demand", "First slab demand"}));
        // The capitals' PDF shows the mark too; the picture is loaded from the invoice folder.
        QCOMPARE(list->findChildren<QWidget*>(QStringLiteral("pdfMark")).size(), 2);
        auto* picture = findNamed<NetworkImage>(list, "documentPicture");
        QVERIFY(picture->url().path().endsWith(QStringLiteral("/images/invoice/demand_note_101.jpg")));
        QCOMPARE(texts(list, "amountDue").at(2), QStringLiteral("₹ 9,26,250.50"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("First slab demand")));
        QVERIFY(f.top<PdfViewer>());
        QTRY_VERIFY(f.top<PdfViewer>()->document()->pageCount() > 0);
        QVERIFY(f.tap(QStringLiteral("Back")));
        QVERIFY(f.tap(QStringLiteral("Booking demand")));
        auto* viewer = f.top<ImagePreviewViewer>();
        QVERIFY(viewer);
        QVERIFY(viewer->image()->url().path().endsWith(QStringLiteral("/images/invoice/demand_note_101.jpg")));
        QVERIFY(f.tap(QStringLiteral("Back")));
        // The first Back leaves the picture and this one the list of notes, which uncovers the
        // tiles again.
        QVERIFY(f.tap(QStringLiteral("Back")));

        QVERIFY(f.tap(QStringLiteral("Invoices")));
        QVERIFY(f.top<DocumentListView>());
        QVERIFY(shownNamed(f.navigator->top(), "noRecords"));
        QVERIFY_RENDERED(f.navigator->top());
        // Both lists were drawn from the single reply fetched when the page opened, so opening a
        // tile causes no request.
        QCOMPARE(f.service.count(kDocuments), 1);
    }

    void documentTilesPerOwner_data() {
        QTest::addColumn<QString>("funding");
        QTest::addColumn<QString>("plot");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<bool>("greyFifth");
        // A plot sale drops Custom Charges and Bank Letter whatever the funding says. Without bank
        // funding the fifth tile stays but turns grey.
        QTest::newRow("self funded") << "0"
                                     << "0"
                                     << QStringList{"Sale Allotment", "Custom Charges", "Demand Notes", "Invoices",
                                                    "Bank Letter"}
                                     << true;
        QTest::newRow("plots") << "1"
                               << "1" << QStringList{"Sale Allotment", "Demand Notes", "Invoices"} << false;
    }
    void documentTilesPerOwner() {
        QFETCH(QString, funding);
        QFETCH(QString, plot);
        QFETCH(QStringList, tiles);
        QFETCH(bool, greyFifth);
        Fixture f;
        sampleData(f);
        auto* page = f.push(new ViewDocumentsView(towerA(), "5001", funding, "", "", plot));
        QTRY_COMPARE(f.service.count(kDocuments), 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QTRY_COMPARE(visibleNames(page, "documentTile"), tiles);
        const QList<AppText*> labels = page->findChildren<AppText*>(QStringLiteral("tileLabel"));
        // The size is tested first, so the fifth label is read only where there are five. With
        // three tiles the whole expression is false, which is what the row for plots expects.
        QCOMPARE(labels.size() == 5 && labels.at(4)->palette().color(QPalette::WindowText) != QColor(Qt::black),
                 greyFifth);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // A letter that does not apply opens nothing; with plots the lists open nothing either.
        QVERIFY(f.tap(tiles.last()));
        QCOMPARE(f.top<ViewDocumentsView>(), page);
    }

    // Without the reply the tiles would open nothing: the failure is shown, and "Try again" brings them.
    void failedDocumentsShowTryAgain() {
        Fixture f;
        sampleData(f);
        f.service.setReply(kDocuments, {.status = 500, .contentType = "text/html", .body = "<html/>"});
        auto* page = f.push(new ViewDocumentsView(towerA(), "5001", "1", "", "", "0"));
        QTRY_COMPARE(f.answered(kDocuments), 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // The failure is told on the page itself, where it can be retried, and not by an alert on
        // top of it as well.
        QCOMPARE(f.alertText(), QString());
        QTRY_VERIFY(shownNamed(page, "failedState"));
        QVERIFY(!shownNamed(page, "documentTile"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Filling the sample data again replaces the failing reply, so the next attempt succeeds.
        // The two answered requests are the failed one and the retry.
        sampleData(f);
        QVERIFY(f.tap(QStringLiteral("tryAgainButton")));
        QTRY_COMPARE(f.answered(kDocuments), 2);
        QTRY_VERIFY(f.find(QStringLiteral("Demand Notes")));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.tap(QStringLiteral("Demand Notes")));
        QVERIFY(f.top<DocumentListView>());
    }

    // ---- the dashboard's ways in

    void dashboardOpensTheBookingScreens() {
        Fixture f;
        sampleData(f);
        auto* dashboard = f.push(new SalesManagementView(towerA()));
        QTRY_COMPARE(stateOf(dashboard), StateStack::State::Content);
        // Goes back and waits until the dashboard is on top and has asked for its figures exactly
        // once more. It returns a bool to be checked by the caller, because QVERIFY leaves with a
        // plain return and would not fit a lambda that gives a value.
        const auto back = [&f, dashboard] {
            const int before = f.service.count(QStringLiteral("get-project-buyer-inventory"));
            if (!f.tap(QStringLiteral("Back")))
                return false;
            // The inner lambda holds before by reference, which is fine since qWaitFor finishes
            // before the outer one returns. Both conditions are tested together, as the dashboard
            // may be uncovered before its request has gone out.
            return QTest::qWaitFor(
                [&] {
                    return f.top<SalesManagementView>() == dashboard &&
                           f.service.count(QStringLiteral("get-project-buyer-inventory")) == before + 1;
                },
                kStateWaitMs);
        };
        // The tiles are tapped by caption and figure, so the names also confirm the numbers from
        // the sample reply.
        QVERIFY(f.tap(QStringLiteral("Sales Request 3")));
        QVERIFY(f.top<BookingListingView>());
        QTRY_COMPARE(f.service.lastRequest(kList).field("status"), QStringLiteral("0"));
        QVERIFY(back());
        QVERIFY(f.tap(QStringLiteral("Reserved Inventory 5")));
        QTRY_COMPARE(f.service.lastRequest(kList).field("status"), QStringLiteral("3"));
        QVERIFY(back());
        QVERIFY(f.tap(QStringLiteral("gstSwitch")));
        QTRY_COMPARE(f.service.lastRequest(QStringLiteral("get-project-buyer-inventory")).field("gst_flag"),
                     QStringLiteral("1"));
        QVERIFY(f.tap(QStringLiteral("Sold Inventory 17")));
        QTRY_COMPARE(f.service.lastRequest(kList).field("status"), QStringLiteral("1"));
        // The dashboard sends "1" for the switch being on, while the booking list opened from it
        // sends "0" for the same setting. The cash flow and the buyers list below keep to the "1".
        QCOMPARE(f.service.lastRequest(kList).field("gst_flag"), QStringLiteral("0"));
        QVERIFY(back());
        QVERIFY(f.tap(QStringLiteral("CASH FLOW")));
        QVERIFY(f.top<CashFlowView>());
        QTRY_COMPARE(f.service.lastRequest(kFlow).field("cash_flow_gst"), QStringLiteral("1"));
        QVERIFY(back());
        QVERIFY(f.tap(QStringLiteral("Payment Overdue")));
        QVERIFY(f.top<SalesBuyersListingView>());
        QTRY_COMPARE(f.service.lastRequest(kBuyers).field("type_id"), QStringLiteral("3"));
        QCOMPARE(f.service.lastRequest(kBuyers).field("gst_flag"), QStringLiteral("1"));
        QVERIFY(back());
    }

    void soldUnitsAndPlotsOpenTheirBooking() {
        Fixture f;
        sampleData(f);
        f.navigator->resize(1300, 1300);
        auto* grid = f.push(new AvailableInventory(towerA(), "0", "1"));
        QTRY_COMPARE(stateOf(grid), StateStack::State::Content);
        QTRY_VERIFY(f.find(QStringLiteral("103, Sold")));
        // A unit in the grid is named by its number and its state. A tap on a sold one goes
        // straight to its booking, with a heading made of buyer and unit.
        QVERIFY(f.tap(QStringLiteral("103, Sold")));
        auto* details = f.top<BookingDetailsView>();
        QVERIFY(details);
        QTRY_COMPARE(stateOf(details), StateStack::State::Content);
        QCOMPARE(texts(details, "detailsHeading"), QStringList{"RAVI KULKARNI A-103"});
        QCOMPARE(f.service.lastRequest(kDetails).field("flat_buyer_id"), QStringLiteral("7001"));
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<AvailableInventory>(), grid);
        QVERIFY(f.tap(QStringLiteral("Back")));

        // A copy of the scope with another tower, so the plots are asked for under an id of their
        // own while the project stays the same.
        ProjectScope plots = towerA();
        plots.towarId = QStringLiteral("12");
        plots.towerName = QStringLiteral("Phase 2 Plots");
        auto* page = f.push(new PlotDisplayView(plots, "0"));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        auto* map = page->findChild<PlotMapView*>();
        QVERIFY(f.tabTo(QStringLiteral("plotMap")));
        // Tab moves from plot to plot within the map before it leaves it, so two more presses
        // reach the third plot. The map paints its plots itself, so the one in focus is asked for
        // by name.
        f.press(Qt::Key_Tab);
        f.press(Qt::Key_Tab);
        QCOMPARE(map->plotName(map->focusedPlot()), QStringLiteral("P-03, Sold"));
        f.press(Qt::Key_Space);
        QTRY_VERIFY(f.top<BookingDetailsView>());
        // The log still holds the request from the grid's booking, so the plot's own is the
        // second. It is awaited before the last request is read, which would otherwise be the
        // earlier one.
        QTRY_COMPARE(f.service.count(kDetails), 2);
        QCOMPARE(f.service.lastRequest(kDetails).field("flat_buyer_id"), QStringLiteral("7101"));
        QTRY_COMPARE(texts(f.navigator->top(), "detailsHeading"), QStringList{"NITIN RAO P-03"});
    }
};

// Provides main with an application object and runs the slots in the order they are declared. The
// generated file is included below because the Q_OBJECT class stands in a source file, not in a
// header; without it the class's meta-object code would not be linked in.
QTEST_MAIN(TestBookings)
#include "tst_bookings.moc"
