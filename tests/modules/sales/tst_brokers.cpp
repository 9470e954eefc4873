/*
 * Tests the broker list, the bookings behind one broker or one cash-flow figure, and the small
 * formatting rules they rest on. A screen test builds its own Fixture, gives the service its
 * replies, pushes a page and waits for the page's state before reading it, since replies arrive
 * while the event loop runs. It then acts as a user would, tapping, typing and pressing keys on
 * named controls. Both sides are checked: what the page shows and which fields reached the
 * service. Because the Fixture is new in each screen test, request counts start from zero there.
 */
#include <QPdfDocument>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/bookings/booking_details_view.h"
#include "modules/bookings/view_documents_view.h"
#include "modules/sales/brokers/broker_management_list.h"
#include "modules/sales/brokers/broker_rules.h"
#include "modules/sales/brokers/individual_broker_list.h"
#include "modules/sales/sales_management_view.h"
#include "sales_samples.h"
#include "ui/frame/page_scaffold.h"
#include "ui/look/app_text.h"
#include "ui/navigation/card_list_view.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/tap_card.h"

using FieldList = QList<QPair<QString, QString>>;
using namespace SalesSamples;

namespace {
// Operation names under which replies are stubbed and requests are looked up. They must match the
// pages' spelling exactly, odd or not; a name that differs finds no requests.
const QString kBrokers = QStringLiteral("get-broker-list");
const QString kDetails = QStringLiteral("get-broker-details");
const QString kCashFlow = QStringLiteral("get-case-flow-buyer-list");
const QString kPayments = QStringLiteral("get-buyer-payments-details");
const QString kDocuments = QStringLiteral("get-flat-demand-invoice-list");

// The label rows of the first card of a list.
int rowsOfFirstCard(QWidget* page) {
    // Adds the value labels inside the card's TapCard to the "Documents" buttons found anywhere in
    // the card. With one button, the 6 expected of a broker booking means five value rows. A
    // missing list or first card gives -1, so a failure there can't be mistaken for a card with no
    // rows.
    auto* list = page->findChild<CardListView*>();
    QWidget* card = list ? list->card(0) : nullptr;
    return card ? static_cast<int>(
                      card->findChild<TapCard*>()->findChildren<AppText*>(QStringLiteral("rowValue")).size()) +
                      static_cast<int>(card->findChildren<QPushButton*>(QStringLiteral("documentsButton")).size())
                : -1;
}

// Arguments for a page opened from a cash-flow figure. The flag chooses the figure: "0"
// collectable, "1" collected, "2" balance. The three amounts are handed over, not fetched, and
// they agree with each other: 12600000 collected and 12600000 in balance make 25200000
// collectable.
IndividualBrokerList::Arguments cashFlow(const QString& flag, bool gst) {
    IndividualBrokerList::Arguments a;
    a.id = QStringLiteral("31");
    a.name = QStringLiteral("Tower A flats");
    a.selectionFlag = flag;
    a.selectionType = QStringLiteral("1");
    a.mode = QStringLiteral("CASHFLOW");
    a.gst = gst;
    a.collectable = QStringLiteral("25200000");
    a.collected = QStringLiteral("12600000");
    a.balance = QStringLiteral("12600000");
    return a;
}
} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestBrokers : public QObject {
    Q_OBJECT

private slots:
    // The flag matters in cash-flow mode, where three known values add a suffix to the name.
    void rules_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("heading");
        QTest::newRow("broker") << "BROKERMANAGEMENT"
                                << ""
                                << "SHREE REALTY";
        QTest::newRow("collectable") << "CASHFLOW"
                                     << "0"
                                     << "SHREE REALTY - COLLECTABLE";
        QTest::newRow("collected") << "CASHFLOW"
                                   << "1"
                                   << "SHREE REALTY - COLLECTED";
        QTest::newRow("balance") << "CASHFLOW"
                                 << "2"
                                 << "SHREE REALTY - BALANCE";
        // An unknown flag still leaves the bare name as heading.
        QTest::newRow("other flag") << "CASHFLOW"
                                    << "7"
                                    << "SHREE REALTY";
        // An unknown mode leaves no heading at all, even with a flag that is valid for cash flow.
        QTest::newRow("other mode") << "OTHER"
                                    << "0"
                                    << "";
    }
    // The heading check follows the row. The checks after it use fixed input and give the same
    // result in all six rows.
    void rules() {
        QFETCH(QString, mode);
        QFETCH(QString, flag);
        QFETCH(QString, heading);
        // The name goes in as "Shree Realty" and is expected in capitals, so the rule changes the
        // case itself and callers may pass the name as stored.
        QCOMPARE(BrokerRules::heading(BrokerRules::modeOf(mode), QStringLiteral("Shree Realty"), flag), heading);
        // Three characters is the shortest text searched for: "Sh" becomes an empty search, "Shr"
        // passes through unchanged.
        QCOMPARE(BrokerRules::searchText(QStringLiteral("Sh")), QString());
        QCOMPARE(BrokerRules::searchText(QStringLiteral("Shr")), QStringLiteral("Shr"));
        // A missing or null amount prints as nothing, while text that is present but not a number
        // prints as "--". Amounts are grouped the Indian way, the last three digits and then
        // pairs, so 150000 becomes 1,50,000.00.
        QCOMPARE(BrokerRules::amount(Text()), QString());
        QCOMPARE(BrokerRules::amount(Text(QString())), QString());
        QCOMPARE(BrokerRules::amount(Text("12 lakh")), QStringLiteral("--"));
        QCOMPARE(BrokerRules::amount(Text("150000")), QStringLiteral("₹ 1,50,000.00"));
    }

    // Walks from the dashboard to the broker list, on to one broker's bookings and back again, so
    // it also covers what each page hands to the next.
    void brokerListPagesSearchesAndOpens() {
        Fixture f;
        sampleData(f);
        auto* dashboard = f.push(new SalesManagementView(towerA()));
        QTRY_COMPARE(stateOf(dashboard), StateStack::State::Content);
        QVERIFY(f.tap(QStringLiteral("BROKER MANAGEMENT")));
        auto* page = f.top<BrokerManagementList>();
        QVERIFY(page);
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        // Compares the first request, because a list may go on to ask for its next page. The
        // fields are a list of pairs, so their order has to match as well as their values.
        QCOMPARE(f.service.requestsTo(kBrokers).first().fields, (FieldList{{"user_id", "9876543210"},
                                                                           {"project_id", "101"},
                                                                           {"towar_id", "11"},
                                                                           {"offset", "0"},
                                                                           {"limit", "20"},
                                                                           {"broker_search", ""}}));
        auto* list = page->findChild<CardListView*>(QStringLiteral("brokerList"));
        // One full page: as many rows as the limit of 20 in the request.
        QCOMPARE(list->count(), 20);
        QCOMPARE(texts(page, QStringLiteral("totalValue")),
                 (QStringList{"₹ 41,87,500.00", "₹ 35,65,000.00", "₹ 30,22,500.00"}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Reaching the end of the list is what asks for the next page. It starts at offset 20 and
        // brings three more rows, which join the 20 already there.
        list->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QTRY_COMPARE(list->count(), 23);
        QCOMPARE(f.service.lastRequest(kBrokers).field("offset"), QStringLiteral("20"));
        // Two characters search nothing; the third sends the text.
        QVERIFY(f.type(QStringLiteral("Search by Broker Name"), QStringLiteral("Sh")));
        QTRY_COMPARE(f.service.lastRequest(kBrokers).field("broker_search"), QString());
        // Typing adds to what the field already holds, so "Sh" and "ree" make the "Shree" that is
        // checked below.
        QVERIFY(f.type(QStringLiteral("Search by Broker Name"), QStringLiteral("ree")));
        QTRY_COMPARE(list->count(), 1);
        QVERIFY(f.service.received(kBrokers, QStringLiteral("broker_search"), QStringLiteral("Shree")));
        QVERIFY(f.find(QStringLiteral("Clear search"))->isVisible());

        QVERIFY(f.tap(QStringLiteral("Shree Realty")));
        auto* bookings = f.top<IndividualBrokerList>();
        QVERIFY(bookings);
        QTRY_COMPARE(stateOf(bookings), StateStack::State::Content);
        // The bookings are asked for with the tapped broker's id. The search field is sent too,
        // though it is empty.
        QCOMPARE(f.service.requestsTo(kDetails).first().fields, (FieldList{{"user_id", "9876543210"},
                                                                           {"project_id", "101"},
                                                                           {"towar_id", "11"},
                                                                           {"offset", "0"},
                                                                           {"limit", "20"},
                                                                           {"broker_id", "301"},
                                                                           {"broker_search", ""}}));
        QCOMPARE(texts(bookings, QStringLiteral("heading")), QStringList{"SHREE REALTY"});
        // The heading stands right-aligned in a box 56 % of the window wide, from its left.
        QWidget* heading = bookings->findChild<QWidget*>(QStringLiteral("heading"));
        // Integer arithmetic, as in 1300 * 56 / 100 = 728. The multiplication has to come first,
        // since 56 / 100 alone would be 0.
        QCOMPARE(heading->width(), bookings->width() * 56 / 100);
        // mapTo gives the position within the page whatever layouts lie between; up to 16 px of
        // margin is allowed.
        QVERIFY(heading->mapTo(bookings, QPoint(0, 0)).x() <= 16);
        QCOMPARE(bookings->findChild<CardListView*>()->count(), 3);
        // The totals are the whole list's, as handed over.
        QCOMPARE(texts(bookings, QStringLiteral("totalValue")), texts(page, QStringLiteral("totalValue")));
        QVERIFY(f.find(QStringLiteral("Booking SH/A/041")));
        QCOMPARE(rowsOfFirstCard(bookings), 6);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Back")));
        // A comparison of pointers: Back must uncover the page that was left, not build a new one.
        QTRY_COMPARE(f.top<BrokerManagementList>(), page);
        // The dashboard only redraws when the brokers close.
        const int asked = f.asked(QStringLiteral("get-project-buyer-inventory"));
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<SalesManagementView>(), dashboard);
        // The count was taken while the broker list was still open, so a refetch on return would
        // show up as a higher number.
        QCOMPARE(f.asked(QStringLiteral("get-project-buyer-inventory")), asked);
    }

    // An empty list is still a successful reply: the page reaches Content, not Empty, and shows a
    // "no records" note beside its totals.
    void emptyBrokerListKeepsItsTotals() {
        Fixture f;
        f.signIn();
        // One total of each sort: a number, an empty text and something unreadable, expected as "₹
        // 10.00", nothing and "--".
        f.service.setJson(kBrokers, R"({"Response":{"error_code":"0","broker_list":[],)"
                                    R"("total_bar":{"total_amount":"10","total_paid":"","total_balance":"x"}}})");
        auto* page = f.push(new BrokerManagementList(towerA()));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        QVERIFY(shownNamed(page, QStringLiteral("noRecords")));
        QCOMPARE(texts(page, QStringLiteral("totalValue")), (QStringList{"₹ 10.00", "", "--"}));
        QVERIFY_RENDERED(f.navigator->top());
    }

    // Opens the balance figure without GST, then switches GST on and checks that the rows, the
    // request and the wording all follow.
    void cashFlowFigureAndGst() {
        Fixture f;
        sampleData(f);
        auto* page = f.push(new IndividualBrokerList(towerA(), cashFlow(QStringLiteral("2"), false)));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        // Here the arguments appear under the service's names: the id 31 as masnory_id, the flag
        // "2" as str_selected_flag, and gst false as "0" in cash_flow_gst.
        QCOMPARE(f.service.requestsTo(kCashFlow).first().fields, (FieldList{{"masnory_id", "31"},
                                                                            {"project_id", "101"},
                                                                            {"str_selected_flag", "2"},
                                                                            {"offset", "0"},
                                                                            {"towar_id", "11"},
                                                                            {"limit", "20"},
                                                                            {"user_id", "9876543210"},
                                                                            {"select_type_id", "1"},
                                                                            {"cash_flow_gst", "0"},
                                                                            {"search_data", ""}}));
        QCOMPARE(texts(page, QStringLiteral("heading")), QStringList{"TOWER A FLATS - BALANCE"});
        // Labels are compared letter by letter as the page spells them, so a change of wording
        // there needs the same change here.
        QCOMPARE(texts(page, QStringLiteral("totalLabel")),
                 (QStringList{"Total Collecteable", "Total Collected", "Total Balance"}));
        // The totals stand in the order of the flags, so index 2 is the balance, the figure this
        // page was opened for; its label is white.
        QCOMPARE(
            page->findChildren<AppText*>(QStringLiteral("totalLabel")).at(2)->palette().color(QPalette::WindowText),
            QColor(Qt::white));
        auto* list = page->findChild<CardListView*>();
        QCOMPARE(list->count(), 2);
        // The rows' own names (what type-ahead and assistive tools read).
        QCOMPARE(list->model()->index(1, 0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Booking SH/A/052"));
        // Eight rows without GST; the same card has nine once the switch is on.
        QCOMPARE(rowsOfFirstCard(page), 8);
        QVERIFY(texts(page, {}).contains(QStringLiteral("(Excl. G.S.T)")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The switch asks for the first page anew; the rows of the other position go.
        QVERIFY(f.tap(QStringLiteral("gstSwitch")));
        // Going from two rows to three shows that the old ones were replaced; had the new page
        // been appended there would be five.
        QTRY_COMPARE(list->count(), 3);
        // The list is kept in a variable because both iterators below must come from the same
        // object.
        const QList<TestService::Request> asked = f.service.requestsTo(kCashFlow);
        // Looks for the first request with GST on instead of the last request, which could already
        // be for a following page and have another offset.
        const auto withGst = std::find_if(asked.begin(), asked.end(), [](const TestService::Request& r) {
            return r.field(QStringLiteral("cash_flow_gst")) == u"1";
        });
        // Has to come before the dereference: with no such request, withGst is the end iterator.
        QVERIFY(withGst != asked.end());
        QCOMPARE(withGst->field(QStringLiteral("offset")), QStringLiteral("0"));
        QCOMPARE(rowsOfFirstCard(page), 9);
        QVERIFY(texts(page, {}).contains(QStringLiteral("(As Per GST Payable)")));
        QVERIFY_RENDERED(f.navigator->top());
    }

    // A card opens the booking as a sold one, its "Documents" the buyer's documents; neither asks the list again.
    void bookingsOpenTheirDetailsAndDocuments_data() {
        // The buyer id is what ties a row to its booking: it must come back in both the payments
        // request and the documents request. bankFunded decides the expected colour of the last
        // document tile.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("buyer");
        QTest::addColumn<bool>("bankFunded");
        QTest::newRow("broker") << "BROKERMANAGEMENT"
                                << "SH/A/041"
                                << "8101" << true;
        QTest::newRow("cash flow") << "CASHFLOW"
                                   << "SH/A/052"
                                   << "8112" << false;
    }
    void bookingsOpenTheirDetailsAndDocuments() {
        QFETCH(QString, mode);
        QFETCH(QString, number);
        QFETCH(QString, buyer);
        QFETCH(bool, bankFunded);
        Fixture f;
        sampleData(f, {1300, 1300});
        // Starts from the cash-flow arguments. For a broker they are wiped whole, so that no flag
        // or amount is left over, and that is why the mode is set only after the branch.
        IndividualBrokerList::Arguments a = cashFlow(QStringLiteral("1"), false);
        if (mode == u"BROKERMANAGEMENT") {
            a = {};
            a.id = QStringLiteral("301");
            a.name = QStringLiteral("Shree Realty");
        }
        a.mode = mode;
        auto* page = f.push(new IndividualBrokerList(towerA(), a));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        if (mode == u"CASHFLOW") {
            // "GST" keeps clear of its switch.
            auto* label = page->findChild<AppText*>(QStringLiteral("gstLabel"));
            // Measures where the word itself ends, from the left of the label's contents plus the
            // width of "GST" in its font. The label widget may be wider than its text, so its
            // right edge would not do.
            const int wordEnds = label->mapTo(page, label->contentsRect().topLeft()).x() +
                                 label->fontMetrics().horizontalAdvance(QStringLiteral("GST"));
            QVERIFY(f.find(QStringLiteral("gstSwitch"))->mapTo(page, QPoint(0, 0)).x() - wordEnds >= 8);
        }

        QVERIFY(f.tap(QStringLiteral("Booking ") + number));
        auto* details = f.top<BookingDetailsView>();
        QVERIFY(details);
        QTRY_COMPARE(stateOf(details), StateStack::State::Content);
        // Only the ids travel to the details page's request; the buyer comes from the tapped
        // booking.
        QCOMPARE(f.service.requestsTo(kPayments).first().fields,
                 (FieldList{
                     {"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}, {"flat_buyer_id", buyer}}));
        // A sold booking: its stages carry their state, and the other charges are offered.
        QCOMPARE(details->findChild<QTableView*>(QStringLiteral("stageTable"))->model()->columnCount(), 5);
        QVERIFY(f.find(QStringLiteral("OTHER CHARGES")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<IndividualBrokerList>(), page);

        QVERIFY(f.tap(QStringLiteral("Documents ") + number));
        // The reply must have come and the loading dialog must be gone before the top page is
        // read, because that read below happens once and does not wait.
        QTRY_COMPARE(f.answered(kDocuments), 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        auto* documents = f.top<ViewDocumentsView>();
        QVERIFY(documents);
        QCOMPARE(f.service.lastRequest(kDocuments).fields,
                 (FieldList{{"user_id", "9876543210"}, {"flat_buyer_id", buyer}}));
        // Not a plot sale: all five tiles; the bank letter is grey for a self-funded booking.
        QTRY_COMPARE(visibleNames(documents, QStringLiteral("documentTile")),
                     (QStringList{"Sale Allotment", "Custom Charges", "Demand Notes", "Invoices", "Bank Letter"}));
        // The last label belongs to "Bank Letter", the fifth tile. Comparing "is it black" with
        // bankFunded checks both directions: black when the bank pays, some other colour when it
        // does not.
        const QList<AppText*> labels = documents->findChildren<AppText*>(QStringLiteral("tileLabel"));
        QCOMPARE(labels.last()->palette().color(QPalette::WindowText) == QColor(Qt::black), bankFunded);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<IndividualBrokerList>(), page);
        // The list was asked for its first page once, when it opened (a next page may follow).
        int firstPages = 0;
        // The mode decides which operation fed the list. Only requests with offset 0 are counted,
        // as scrolling may add others.
        for (const TestService::Request& r : f.service.requestsTo(mode == u"CASHFLOW" ? kCashFlow : kDetails))
            firstPages += r.field(QStringLiteral("offset")) == u"0" ? 1 : 0;
        // One, although the page was uncovered twice, after the details and after the documents.
        QCOMPARE(firstPages, 1);
    }

    // Follows the documents to the files themselves, and opens them from the keyboard where the
    // test above taps.
    void brokerBookingDocumentsOpenTheirFiles() {
        Fixture f;
        sampleData(f);
        IndividualBrokerList::Arguments a;
        a.id = QStringLiteral("301");
        a.name = QStringLiteral("Shree Realty");
        a.mode = QStringLiteral("BROKERMANAGEMENT");
        f.push(new IndividualBrokerList(towerA(), a));
        QTRY_VERIFY(f.find(QStringLiteral("Documents SH/A/041")));
        // Space on the focused button has to do the same as a tap.
        QVERIFY(f.key(QStringLiteral("Documents SH/A/041"), Qt::Key_Space));
        QTRY_VERIFY(f.top<ViewDocumentsView>());
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // Both tiles must lead to a PDF. The viewer is on top directly after the tap, but its
        // document loads later, so the page count is waited for; a count above 0 shows that a file
        // was really read.
        for (const QString& tile : {QStringLiteral("Sale Allotment"), QStringLiteral("Bank Letter")}) {
            QTRY_VERIFY(f.find(tile));
            QVERIFY(f.tap(tile));
            auto* pdf = f.top<PdfViewer>();
            QVERIFY(pdf);
            QTRY_VERIFY(pdf->document()->pageCount() > 0);
            // Back must reach the documents page again before the next tile can be found.
            QVERIFY(f.tap(QStringLiteral("Back")));
            QTRY_VERIFY(f.top<ViewDocumentsView>());
        }
    }

    // "REPORT" is neither of the two known modes. The page must settle by itself, with no records
    // and no totals bar, without waiting for a reply that was never asked for.
    void otherModeSendsNothing() {
        Fixture f;
        sampleData(f);
        IndividualBrokerList::Arguments a = cashFlow(QStringLiteral("0"), false);
        a.mode = QStringLiteral("REPORT");
        auto* page = f.push(new IndividualBrokerList(towerA(), a));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        QVERIFY(shownNamed(page, QStringLiteral("noRecords")));
        QVERIFY(!page->findChild<QWidget*>(QStringLiteral("totalsBar")));
        // Counts can't be negative, so a sum of 0 means that neither operation was called.
        QCOMPARE(f.service.count(kCashFlow) + f.service.count(kDetails), 0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
    }
};

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestBrokers)
#include "tst_brokers.moc"
