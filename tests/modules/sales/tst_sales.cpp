/*
 * Tests the sales rules as plain functions first, and then the screens that use them: the
 * dashboard, the inventory grid, the plot map with its details, and the brochure. The rule tests
 * work on tables of text values, since that is how the service sends its numbers and flags. The
 * screen tests each build a Fixture, stub the service, push a page and wait for its state; only
 * then do they tap, and they check the picture, the requests and the page that comes next. Request
 * counts matter as much as content, because some returns to the dashboard must refetch and others
 * must not. A last table runs five screens through four kinds of failure.
 */
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "accessibility_check.h"
#include "core/rules/sales_rules.h"
#include "fixture.h"
#include "modules/projecthome/overview/module_openers.h"
#include "modules/projecthome/work_progress_list.h"
#include "modules/sales/available_inventory.h"
#include "modules/sales/plot_choice.h"
#include "modules/sales/plot_details_view.h"
#include "modules/sales/plot_display_view.h"
#include "modules/sales/plot_map_view.h"
#include "modules/sales/sales_brochure.h"
#include "modules/sales/sales_management_view.h"
#include "sales_samples.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/viewers/full_screen_image_display.h"
#include "ui/viewers/horizontal_list_view.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/network_image.h"

using namespace SalesRules;
using FieldList = QList<QPair<QString, QString>>;
using namespace SalesSamples;

namespace {
// The operations are used as keys for stubbing replies and for finding the requests afterwards, so
// they have to match what the pages send.
const QString kDashboard = QStringLiteral("get-project-buyer-inventory");
const QString kInventory = QStringLiteral("get-flat-status");
const QString kPlots = QStringLiteral("get-plot-flat");
const QString kPictures = QStringLiteral("flat-plot-drawing");
const QString kBrochure = QStringLiteral("sell-brochure-plan");

// The page must contain an AppBar; its title is the text at the top of the screen.
QString title(QWidget* page) {
    return page->findChild<AppBar*>()->title();
}

// Builds a dashboard reply in which only the four flags vary. A flag given as "-" is left out
// altogether, which is different from sending it empty. The fixed figures are chosen for later
// checks: 900.5 sold less 400 received leaves 500.5, and the sold area is 0.
QByteArray dashboardReply(const QString& acc, const QString& member, const QString& plot, const QString& leads,
                          const QByteArray& extra = {}) {
    QByteArray body = R"({"Response":{"error_code":"0","msg":"ok","order_list":[{"id":"101","towar_list":[)"
                      R"({"towar_id":"11","towar_name":"Tower A"}]}],"project_buyer_list":{"avaliable_inventory":"42",)"
                      R"("flat_request":"3","inventry_sold":"17","flat_reserved":"5","total_sold":"900.5",)"
                      R"("total_receive":"400","total_sold_flat_area":"0","avg_flat_rate":"x"})";
    // Each flag is written with a comma in front, which works because the body already holds
    // members. The value is not escaped, so it must not contain a quote.
    auto add = [&body](const char* key, const QString& v) {
        if (v != u"-")
            body += ",\"" + QByteArray(key) + "\":\"" + v.toUtf8() + '"';
    };
    add("sale_acc_tab", acc);
    add("member_ship_form", member);
    add("sales_plot_flag", plot);
    add("show_leads", leads);
    // The two braces close Response and the outer object; project_buyer_list was closed earlier,
    // so the flags stand beside it and not inside it.
    return body + extra + "}}";
}

// A point inside a plot, in the map's viewport.
QPoint onMap(PlotMapView* map, QPointF scenePoint) {
    // The result depends on the map's zoom and scroll position at the time of the call, so a point
    // has to be worked out again after setZoom.
    return map->mapFromScene(scenePoint);
}

// Four ways for a load to fail: an HTTP error, a proper reply that carries an error code, a body
// that is not JSON, and a connection that breaks off. Any other kind falls into the last branch.
TestService::Reply failure(const QString& kind) {
    TestService::Reply r;
    if (kind == u"500") {
        r.status = 500;
        r.body = "{}";
    } else if (kind == u"refused") {
        r.body = R"({"Response":{"error_code":"1","msg":"No data"}})";
    } else if (kind == u"unreadable") {
        r.body = "<html>down</html>";
    } else {
        // The body here would be a good reply if it came through whole, so the failure is down to
        // cutAt alone.
        r.cutAt = 3;
        r.body = R"({"Response":{"error_code":"0"}})";
    }
    return r;
}
} // namespace

// The slots run in the order they are declared: rules first, then one group per screen, then
// failures.
class TestSales : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each data row. The cache belongs to the
    // class and not to a Fixture, so pictures loaded by one test would otherwise still be there
    // for the next.
    void init() { NetworkImage::clearCache(); }

    // ---- rules

    void figures_data() {
        QTest::addColumn<QString>("sold");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("toReceive");
        QTest::addColumn<QString>("label");
        // 900.5 - 400 = 500.5. An area of 0 drops the bracket from the label but keeps both
        // trailing spaces.
        QTest::newRow("halves") << "900.5"
                                << "400"
                                << "0"
                                << "500.5"
                                << "Total Sold  ";
        // 1034.56 - 987.65 must come out as exactly 46.91, where binary floating point can leave a
        // tail of digits. The rate in the bracket is 1034.56 / 2 = 517.28.
        QTest::newRow("no float noise") << "1034.56"
                                        << "987.65"
                                        << "2"
                                        << "46.91"
                                        << "Total Sold (2 Sq.Ft. X ₹ 517.28) ";
        // "0.00" must count as zero by its value; a comparison with the text "0" would miss it and
        // divide by zero.
        QTest::newRow("area 0.00") << "100"
                                   << "0"
                                   << "0.00"
                                   << "100"
                                   << "Total Sold  ";
        // With no readable amount sold there is nothing to subtract from, so the result is empty,
        // not -5. An unreadable area is treated like an area of zero.
        QTest::newRow("unreadable") << ""
                                    << "5"
                                    << "abc"
                                    << ""
                                    << "Total Sold  ";
    }
    void figures() {
        QFETCH(QString, sold);
        QFETCH(QString, received);
        QFETCH(QString, area);
        QFETCH(QString, toReceive);
        QFETCH(QString, label);
        QCOMPARE(paymentToReceive(Text(sold), Text(received)), toReceive);
        QCOMPARE(totalSoldLabel(area, sold), label);
        // This is about the "unreadable" row, whose empty result has to print as "--".
        QCOMPARE(money(toReceive), toReceive.isEmpty() ? QStringLiteral("--") : money(toReceive));
        // Dividing by an area of zero in floating point would put "inf" in the label.
        QVERIFY(!totalSoldLabel(area, sold).contains(QStringLiteral("inf")));
    }

    void towerTable_data() {
        // choices lists the expected tower ids in order, where "" stands for the "All Towers"
        // entry, which has no id of its own.
        QTest::addColumn<QByteArray>("orders");
        QTest::addColumn<QString>("towarId");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("matched");
        // With no orders at all, even "All Towers" is left out.
        QTest::newRow("empty order list") << QByteArray("[]") << "11" << QStringList{} << "";
        // The reply has tower 11, but under project 7, not 101. Its towers must not be offered,
        // and "All Towers" stands alone.
        QTest::newRow("project missing") << QByteArray(R"([{"id":"7","towar_list":[{"towar_id":"11"}]}])") << "11"
                                         << QStringList{""} << "";
        // All the project's towers are offered after "All Towers", and tower 12 gives its name,
        // "B".
        QTest::newRow("match") << QByteArray(R"([{"id":"101","towar_list":[{"towar_id":"11","towar_name":"A"},)"
                                             R"({"towar_id":"12","towar_name":"B"}]}])")
                               << "12" << QStringList{"", "11", "12"} << "B";
        // An empty tower id must not be matched to "All Towers", although that entry has no id
        // either: the matched name stays empty.
        QTest::newRow("no match keeps the label")
            << QByteArray(R"([{"id":"101","towar_list":[{"towar_id":"11","towar_name":"A"}]}])") << ""
            << QStringList{"", "11"} << "";
    }
    void towerTable() {
        QFETCH(QByteArray, orders);
        QFETCH(QString, towarId);
        QFETCH(QStringList, choices);
        QFETCH(QString, matched);
        // The orders go through the real parser, so the test also covers how missing keys, such as
        // the tower without a name above, reach the rule.
        const auto r = getProjectBuyerInventoryFromJson(R"({"Response":{"order_list":)" + orders + "}}");
        const Towers t = towerChoices(r.Response->order_list, QStringLiteral("101"), towarId);
        QStringList ids;
        // Reads a missing id as "", the form used in the choices column.
        for (const auto& c : t.choices)
            ids << c.towar_id.value_or(QString());
        QCOMPARE(ids, choices);
        // The first choice has a fixed name, but only where there are choices; calling first() on
        // an empty list is not allowed.
        if (!t.choices.isEmpty())
            QCOMPARE(t.choices.first().towar_name, Text("All Towers"));
        QCOMPARE(t.matchedName.value_or(QString()), matched);
    }

    void unitTaps_data() {
        // What a tap on a unit does depends on its kind, its status, whether it has a booking, two
        // flags and the user named in the reply. Each row changes little from its neighbour, so a
        // failing row points at one condition.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("booked");
        QTest::addColumn<QString>("membership");
        QTest::addColumn<QString>("accounts");
        QTest::addColumn<QString>("replyUser");
        QTest::addColumn<int>("tap");
        // The enum values go through the table as int, and the result is cast the same way before
        // it is compared.
        const int nothing = int(UnitTap::Nothing), toggle = int(UnitTap::Toggle),
                  details = int(UnitTap::BookingDetails), member = int(UnitTap::MembershipReserve),
                  book = int(UnitTap::BookReserve);
        // Status "1" is an available unit: a tap chooses it or drops it again, with no flag
        // needed.
        QTest::newRow("available flat") << "1"
                                        << "1" << false << "0"
                                        << "0"
                                        << "" << toggle;
        // Kind 6 can be chosen even without a status.
        QTest::newRow("available kind 6") << "6"
                                          << "" << false << "0"
                                          << "0"
                                          << "" << toggle;
        // These kinds ignore taps even with a booking and both flags set, so the kind has to be
        // looked at before the rest. newRow copies the name it is given, so a temporary string
        // will do.
        for (const char* kind : {"2", "9", "3", "4"})
            QTest::newRow(qPrintable(QStringLiteral("inert kind %1").arg(kind))) << kind << "1" << true << "1"
                                                                                 << "1"
                                                                                 << "" << nothing;
        // Status "0" is a sold unit. Its booking details open only with the accounts flag, as the
        // next row shows.
        QTest::newRow("sold, accounts") << "1"
                                        << "0" << true << "0"
                                        << "1"
                                        << "" << details;
        QTest::newRow("sold, no accounts") << "1"
                                           << "0" << true << "0"
                                           << "0"
                                           << "" << nothing;
        // The flag is not enough alone: without a booking there are no details to open.
        QTest::newRow("sold without booking") << "1"
                                              << "0" << false << "0"
                                              << "1"
                                              << "" << nothing;
        // Status "3" is a reserved unit. The membership flag sends the tap to the membership form
        // of reserving, with the accounts flag off.
        QTest::newRow("reserved, membership") << "1"
                                              << "3" << true << "1"
                                              << "0"
                                              << "" << member;
        // Without membership, the accounts flag leads to the booking form instead.
        QTest::newRow("reserved, accounts") << "1"
                                            << "3" << true << "0"
                                            << "1"
                                            << "" << book;
        // With both flags off, the user named in the reply is compared with the booking's user;
        // the same one may go on with the reservation.
        QTest::newRow("reserved, own") << "1"
                                       << "3" << true << "0"
                                       << "0"
                                       << "9876543210" << book;
        // The same unit with a different user does nothing.
        QTest::newRow("reserved, another's") << "1"
                                             << "3" << true << "0"
                                             << "0"
                                             << "9000000001" << nothing;
        // Having made the reservation helps only while the accounts flag is "0". Any value that is
        // neither "0" nor "1", here "2", blocks the tap.
        QTest::newRow("reserved, odd accounts flag") << "1"
                                                     << "3" << true << "0"
                                                     << "2"
                                                     << "9876543210" << nothing;
        // A reserved unit without a booking stays inert even with both flags on.
        QTest::newRow("reserved without booking") << "1"
                                                  << "3" << false << "1"
                                                  << "1"
                                                  << "" << nothing;
    }
    void unitTaps() {
        QFETCH(QString, kind);
        QFETCH(QString, status);
        QFETCH(bool, booked);
        QFETCH(QString, membership);
        QFETCH(QString, accounts);
        QFETCH(QString, replyUser);
        QFETCH(int, tap);
        // The booking always names the same user, so the rows tell an own reservation from
        // another's through replyUser alone.
        flat_status::FlatDetail unit;
        unit.floor_type_id = kind;
        unit.available_status = status;
        if (booked) {
            get_broker_details::FlatBuyerRequest b;
            b.user_id_fk = QStringLiteral("9876543210");
            unit.flat_buyer_details << b;
        }
        QCOMPARE(int(unitTap(unit, membership, accounts, replyUser)), tap);
    }

    // Covers the running choice of units, whose ids and total area change with each tap, and the
    // two helpers that work on a finished choice.
    void chosenAreas() {
        ChosenArea a;
        QVERIFY(a.choose("1", Text("1034.56")));
        QVERIFY(a.choose("2", Text("987.65")));
        // Taking away the first area must leave exactly 987.65. A running sum in floating point,
        // 2022.21 less 1034.56, could come back with stray digits.
        a.unchoose("1");
        QCOMPARE(a.text(), QStringLiteral("987.65"));
        ChosenArea b;
        QVERIFY(b.choose("101", Text("1200")));
        QVERIFY(b.choose("102", Text("1250")));
        QCOMPARE(b.ids(), (QStringList{"101", "102"}));
        // 1200 + 1250 is a whole number and still prints with one decimal, "2450.0".
        QCOMPARE(b.text(), QStringLiteral("2450.0"));
        // A unit dropped and chosen again goes to the end, so the ids follow the order of choosing
        // and not the order of the numbers.
        b.unchoose("101");
        QVERIFY(b.choose("101", Text("1200")));
        QCOMPARE(b.ids(), (QStringList{"102", "101"}));
        // A unit whose area can't be read is refused, and choose() says so by returning false; the
        // caller has to look at the result.
        QVERIFY(!b.choose("103", Text("")));
        // The third member is the area: 200 + 150.5 = 350.5. The result is an optional, so a
        // choice without a usable total can be told from a total of zero.
        QCOMPARE(choiceArea({{"12", "P", "200", "0"}, {"15", "Q", "150.5", "0"}}), std::optional<QString>("350.5"));
        // Ids are joined with commas and nothing trails a single one. The picture request sends
        // its flat_id in this same shape.
        QCOMPARE(choiceIds({{"12", "", "", ""}, {"15", "", "", ""}}), QStringLiteral("12,15"));
        QCOMPARE(choiceIds({{"12", "", "", ""}}), QStringLiteral("12"));
    }

    void sizeLines_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("park");
        QTest::addColumn<QString>("isParking");
        QTest::addColumn<QString>("line");
        // Parking kinds show two numbers, the area field and the places available, as in "12/20",
        // and no unit.
        QTest::newRow("parking") << "2"
                                 << "12"
                                 << "20"
                                 << "0"
                                 << "12/20";
        // Without the second number the whole line is dropped; half a pair such as "12/" is never
        // shown. Kind 9 follows the same rule as kind 2.
        QTest::newRow("parking without places") << "9"
                                                << "12"
                                                << ""
                                                << "0"
                                                << "";
        QTest::newRow("flat") << "1"
                              << "1034.56"
                              << ""
                              << "0"
                              << "1034.56 Sq.Ft.";
        // The is_parking flag on an ordinary kind takes away the unit but not the space before it,
        // so "3 " ends in a blank.
        QTest::newRow("flat as parking") << "1"
                                         << "3"
                                         << ""
                                         << "1"
                                         << "3 ";
    }
    void sizeLines() {
        QFETCH(QString, kind);
        QFETCH(QString, area);
        QFETCH(QString, park);
        QFETCH(QString, isParking);
        QFETCH(QString, line);
        flat_status::FlatDetail unit;
        unit.floor_type_id = kind;
        unit.flat_area = area;
        unit.available_park = park;
        unit.is_parking = isParking;
        QCOMPARE(sizeLine(unit), line);
        // The part after the hyphen is the number, so "A-101" gives "101". A name without a hyphen
        // stays whole, and a missing one gives an empty text.
        QCOMPARE(unitNumber(Text("A-101")), QStringLiteral("101"));
        QCOMPARE(unitNumber(Text("Shop 4")), QStringLiteral("Shop 4"));
        QCOMPARE(unitNumber(Text()), QString());
    }

    // Covers turning a plot's corner points into a shape and finding the shape under a tap.
    void outlines() {
        // Writes the numbers as text, the form in which the service sends coordinates.
        auto moves = [](QList<QPointF> points) {
            QList<get_plot_listing::Move> out;
            for (QPointF p : points)
                out.append({Text(QString::number(p.x())), Text(QString::number(p.y()))});
            return out;
        };
        // Four corners are enough, because the outline closes itself. Repeating the first corner
        // at the end must not change the shape.
        const QPainterPath square = *outline(moves({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
        const QPainterPath repeated = *outline(moves({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
        // With the winding rule, areas where an outline crosses itself in the same direction stay
        // filled; the path's default, odd-even, would leave holes there.
        QCOMPARE(square.fillRule(), Qt::WindingFill);
        for (const QPointF p : {QPointF(5, 5), QPointF(1, 9)}) {
            QVERIFY(square.contains(p));
            QVERIFY(repeated.contains(p));
        }
        QVERIFY(!square.contains(QPointF(11, 5)));
        QCOMPARE(square.boundingRect(), repeated.boundingRect());
        const QPainterPath shifted = *outline(moves({{5, 5}, {15, 5}, {15, 15}, {5, 15}}));
        // The squares cover 0 to 10 and 5 to 15, so (7, 7) lies in both. The answer is 0 in either
        // order, which shows that the first in the list wins. (12, 12) lies only in the second,
        // and a miss is -1.
        QCOMPARE(hitPlot({square, shifted}, QPointF(7, 7)), 0);
        QCOMPARE(hitPlot({shifted, square}, QPointF(7, 7)), 0);
        QCOMPARE(hitPlot({square, shifted}, QPointF(12, 12)), 1);
        QCOMPARE(hitPlot({square, shifted}, QPointF(50, 50)), -1);
        // One unreadable coordinate is enough to give no outline at all, so callers must check
        // before they dereference.
        QVERIFY(!outline({{Text("x"), Text("1")}}));
        // For this square, whose first point is also its top left corner, the label starts 1 to
        // the right and 2 down, just inside the edge.
        QCOMPARE(labelOrigin(moves({{0, 0}, {10, 0}, {10, 10}, {0, 10}})), QPointF(1, 2));
    }

    void addresses_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind");
        // The kind comes from the end of the name, in either case. "tour.mp4.pdf" is therefore a
        // PDF, although it contains ".mp4"; a name with neither ending counts as a picture.
        QTest::newRow("pdf") << "plan.pdf" << int(BrochureKind::Pdf);
        QTest::newRow("pdf and mp4") << "tour.mp4.pdf" << int(BrochureKind::Pdf);
        QTest::newRow("PDF") << "PLAN.PDF" << int(BrochureKind::Pdf);
        QTest::newRow("mp4") << "tour.mp4" << int(BrochureKind::Video);
        QTest::newRow("MP4") << "TOUR.MP4" << int(BrochureKind::Video);
        QTest::newRow("picture") << "front.png" << int(BrochureKind::Picture);
    }
    void addresses() {
        QFETCH(QString, file);
        QFETCH(int, kind);
        QCOMPARE(int(brochureKind(Text(file))), kind);
        // A space or "#" in a file name has to be encoded. An unescaped "#" would start a
        // fragment, and the server would be asked for "a b" only.
        QVERIFY(brochureUrl(Text("a b#c.pdf")).toString(QUrl::FullyEncoded).endsWith("brochure-plan/a%20b%23c.pdf"));
        // The scheme decides: a local file is no web address, even with a video's name.
        QVERIFY(!isWebAddress(QUrl("file:///tmp/tour.mp4")));
        QVERIFY(isWebAddress(QUrl("https://h/tour.mp4")));
        QVERIFY(plotPictureUrl(Text("/sub/a b.jpg"))
                    .toString(QUrl::FullyEncoded)
                    .endsWith("images/plot-direction-img/sub/a%20b.jpg"));
        // Nothing is put between the folder and the value, so the slash has to come with the
        // value. Without it, "x.jpg" runs into the folder's name.
        QVERIFY(plotPictureUrl(Text("x.jpg")).toString().endsWith("plot-direction-imgx.jpg"));
        // A path that climbs out of the picture folder with ".." gives an invalid URL instead of a
        // shortened one.
        QVERIFY(!plotPictureUrl(Text("/../../secret.jpg")).isValid());
        // A "?" in the name must not begin a query, so it has to be encoded or kept out.
        QVERIFY(!plotPictureUrl(Text("/a?b.jpg")).toString(QUrl::FullyEncoded).contains(u'?'));
    }

    // ---- the dashboard

    void dashboardSendsItsFieldsAndFollowsGst() {
        // Checks a full load against the sample figures, then turns GST on by tap and off by key,
        // with one request for each change.
        Fixture f;
        sampleData(f);
        auto* view = f.push(new SalesManagementView(towerA()));
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
        QCOMPARE(f.service.lastRequest(kDashboard).fields,
                 (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}, {"gst_flag", "0"}}));
        QCOMPARE(title(view), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        QCOMPARE(visibleNames(view, "towerRow"), QStringList{"TOWER A"});
        QCOMPARE(visibleNames(view, "statusBox"), (QStringList{"Available Inventory 42", "Sales Request 3",
                                                               "Sold Inventory 17", "Reserved Inventory 5"}));
        // The two labels below use the same pattern for different areas, and are compared with
        // their exact spacing.
        QCOMPARE(texts(view, "unsoldLabel"), QStringList{"Unsold Inventory (42000 Sq.Ft X ₹ 8,000.00)"});
        QCOMPARE(texts(view, "figureLabel").first(), QStringLiteral("Total Sold (21500.50 Sq.Ft. X ₹ 8,000.00) "));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Kept to compare with later. The request and the redraw are waited for separately,
        // because the new figure appears only after the reply has arrived.
        const QString without = texts(view, "figureValue").first();
        QVERIFY(f.tap(QStringLiteral("gstSwitch")));
        QTRY_COMPARE(f.service.lastRequest(kDashboard).field("gst_flag"), QStringLiteral("1"));
        QTRY_VERIFY(texts(view, "figureValue").first() != without);
        QVERIFY(f.key(QStringLiteral("gstSwitch"), Qt::Key_Space));
        QTRY_COMPARE(f.service.lastRequest(kDashboard).field("gst_flag"), QStringLiteral("0"));
        // Off again must bring back the very first figure.
        QTRY_COMPARE(texts(view, "figureValue").first(), without);
        // One request for opening and one for each of the two switches.
        QCOMPARE(f.service.count(kDashboard), 3);
    }

    // The figures bar gives up its free space before the tiles above it are cut; with room it keeps 280 px.
    void dashboardTilesWholeAtTheFirstSize_data() {
        // The smaller window must squeeze the figures bar, the larger one must leave it at its
        // full height.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fullBar");
        QTest::newRow("1100 x 650") << QSize(1100, 650) << false;
        QTest::newRow("1300 x 1000") << QSize(1300, 1000) << true;
    }
    void dashboardTilesWholeAtTheFirstSize() {
        QFETCH(QSize, size);
        QFETCH(bool, fullBar);
        Fixture f;
        sampleData(f);
        // Replaces the size set by sampleData. It comes before the push, so the page is laid out
        // at this size from the start.
        f.navigator->resize(size);
        auto* view = f.push(new SalesManagementView(towerA()));
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
        auto* body = view->findChild<QAbstractScrollArea*>(QStringLiteral("salesBody"));
        QWidget* bar = view->findChild<QWidget*>(QStringLiteral("figuresBar"));
        QVERIFY(bar->isVisible());
        // A tile counts as whole when its rectangle, moved into the scroll area's viewport, lies
        // entirely inside it; isVisible() is also true for a tile that is partly scrolled out.
        for (const char* tile : {"BOOK A SALE", "CASH FLOW", "BROKER MANAGEMENT"}) {
            QWidget* w = f.find(QLatin1String(tile));
            QVERIFY2(w && w->isVisible(), tile);
            const QRect r(w->mapTo(body->viewport(), QPoint(0, 0)), w->size());
            QTRY_VERIFY2(body->viewport()->rect().contains(r), tile);
        }
        if (fullBar)
            QCOMPARE(bar->height(), 280);
        else
            QVERIFY(bar->height() < 280);
        // The figures themselves stay whole.
        QWidget* band = bar->findChild<QWidget*>(QStringLiteral("unsoldBand"));
        // Shrinking must come out of the free space: the lowest band may not stick out of the bar,
        // and the price line may not be pushed above the top of its parent.
        QVERIFY(bar->rect().contains(QRect(band->mapTo(bar, QPoint(0, 0)), band->size())));
        QVERIFY(bar->findChild<QWidget*>(QStringLiteral("nextPrice"))->geometry().top() >= 0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    // Changes the tower to "All Towers" and follows the choice into the request, the title, the
    // boxes and the brochure.
    void towerChoiceRefetchesAndRetitles() {
        Fixture f;
        sampleData(f);
        auto* view = f.push(new SalesManagementView(towerA()));
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
        QVERIFY(f.tap(QStringLiteral("TOWER A")));
        QTRY_VERIFY(f.top<PlainDialog>());
        // "OK" is a bar across the dialog's list.
        QCOMPARE(f.find(QStringLiteral("OK"))->width(), f.top<PlainDialog>()->findChild<QScrollArea*>()->width());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("All Towers")));
        // Choosing a row closes the dialog at once; "OK" is not needed.
        QTRY_VERIFY(!f.top<PlainDialog>());
        // "All Towers" is sent as an empty tower id, not as a list of ids.
        QTRY_COMPARE(f.service.lastRequest(kDashboard).field("towar_id"), QString());
        // 60 is the sum of the two towers in the sample data, 42 in Tower A and 18 in the plots.
        QTRY_COMPARE(visibleNames(view, "statusBox").first(), QStringLiteral("Available Inventory 60"));
        QCOMPARE(title(view), QStringLiteral("SAHYADRI HEIGHTS - ALL TOWERS"));
        QCOMPARE(visibleNames(view, "towerRow"), QStringList{"ALL TOWERS"});
        // "0.00" sold leaves the bracket out rather than dividing by it.
        QCOMPARE(texts(view, "figureLabel").first(), QStringLiteral("Total Sold  "));
        // The brochure opens with the chosen tower and does not refetch on return.
        const int before = f.service.count(kDashboard);
        QVERIFY(f.tap(QStringLiteral("Sales brochure")));
        auto* brochure = f.top<SalesBrochure>();
        QVERIFY(brochure);
        // The sample data has no brochure for "All Towers", so the page ends in Empty, which is a
        // good answer and not a failure.
        QTRY_COMPARE(stateOf(brochure), StateStack::State::Empty);
        QCOMPARE(f.service.lastRequest(kBrochure).field("towar_id"), QString());
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<SalesManagementView>(), view);
        QCOMPARE(f.service.count(kDashboard), before);
    }

    void flagsDecideBoxesAndTiles_data() {
        // The accounts flag brings the fourth box, the figures bar and the cash flow tile. The
        // membership flag takes the broker tile away again, and leads are hidden only by "0".
        QTest::addColumn<QString>("acc");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("leads");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<bool>("figures");
        QTest::addColumn<bool>("leadsShown");
        QTest::newRow("no accounts") << "0"
                                     << "0"
                                     << "1" << 3 << QStringList{"BOOK A SALE"} << false << true;
        QTest::newRow("accounts, membership") << "1"
                                              << "1"
                                              << "0" << 4 << QStringList{"BOOK A SALE", "CASH FLOW"} << true << false;
        // "-" leaves show_leads out of the reply, and a missing flag shows the button.
        QTest::newRow("accounts") << "1"
                                  << "0"
                                  << "-" << 4 << QStringList{"BOOK A SALE", "CASH FLOW", "BROKER MANAGEMENT"} << true
                                  << true;
        // The flag is compared as text, so "01" does not count as "1".
        QTest::newRow("accounts not exactly 1") << "01"
                                                << "0"
                                                << "1" << 3 << QStringList{"BOOK A SALE"} << false << true;
    }
    void flagsDecideBoxesAndTiles() {
        QFETCH(QString, acc);
        QFETCH(QString, member);
        QFETCH(QString, leads);
        QFETCH(int, boxes);
        QFETCH(QStringList, tiles);
        QFETCH(bool, figures);
        QFETCH(bool, leadsShown);
        Fixture f;
        f.signIn();
        f.navigator->resize(1300, 900);
        f.service.setJson(kDashboard, dashboardReply(acc, member, "0", leads));
        auto* view = f.push(new SalesManagementView(towerA()));
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
        QCOMPARE(visibleNames(view, "statusBox").size(), boxes);
        QCOMPARE(visibleNames(view, "actionTile"), tiles);
        QCOMPARE(shownNamed(view, "figuresBar"), figures);
        QCOMPARE(shownNamed(view, "leadsButton"), leadsShown);
        // One tower choice ("All Towers" and Tower A make two) shows the row; the matched name is in it.
        QCOMPARE(visibleNames(view, "towerRow"), QStringList{"TOWER A"});
        // The figures can be read only where the bar is shown. The third one is what is still to
        // come in: 900.5 - 400, printed as ₹ 500.50.
        if (figures) {
            QCOMPARE(texts(view, "figureValue").at(2), QStringLiteral("₹ 500.50"));
            QCOMPARE(texts(view, "nextPrice"), QStringList{"Next Price To Achieve Average : --"});
        }
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    // A reply that lacks member_ship_form is refused as a whole, not drawn with a guessed value.
    void replyWithoutFlagsIsNotApplied() {
        Fixture f;
        f.signIn();
        f.service.setJson(kDashboard, dashboardReply("1", "-", "0", "1"));
        auto* view = f.push(new SalesManagementView(towerA()));
        QTRY_COMPARE(stateOf(view), StateStack::State::Failed);
        // The new reply must be in place before "Try again" is tapped, since the tap sends the
        // request. The flag is now present as "0", and that is enough.
        f.service.setJson(kDashboard, dashboardReply("1", "0", "0", "1"));
        QVERIFY(f.tap(QStringLiteral("Try again")));
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
    }

    // Switches twice in quick succession with replies that arrive in the wrong order. The page has
    // to go by the order of its requests, not by the order of the answers.
    void olderReplyAfterNewerIsDropped() {
        Fixture f;
        f.signIn();
        f.service.setJson(kDashboard, dashboardReply("1", "0", "0", "1"));
        auto* view = f.push(new SalesManagementView(towerA()));
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
        // The first toggle's reply is slow and comes last; the second's is drawn.
        f.service.setHandler(kDashboard, [](const TestService::Request& r) {
            TestService::Reply reply;
            const bool on = r.field("gst_flag") == u"1";
            reply.body = dashboardReply("1", "0", "0", "1").replace("\"42\"", on ? "\"99\"" : "\"7\"");
            reply.delayMs = on ? 600 : 0;
            return reply;
        });
        // No wait between the taps: both requests have to be under way together. The first, with
        // GST on, is answered with 99 after 600 ms; the second gets its 7 at once.
        QVERIFY(f.tap(QStringLiteral("gstSwitch")));
        QVERIFY(f.tap(QStringLiteral("gstSwitch")));
        QTRY_COMPARE(visibleNames(view, "statusBox").first(), QStringLiteral("Available Inventory 7"));
        QTRY_COMPARE(f.answered(kDashboard), f.asked(kDashboard)); // the late reply has come and gone
        // Read again once all replies are in. If the late one had been applied, this would now be
        // 99.
        QCOMPARE(visibleNames(view, "statusBox").first(), QStringLiteral("Available Inventory 7"));
    }

    // Units may be booked from the inventory, so coming back from it asks for the dashboard again,
    // unlike the brochure and the broker list.
    void inventoryReturnRefetches() {
        Fixture f;
        sampleData(f);
        auto* view = f.push(new SalesManagementView(towerA()));
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
        QVERIFY(f.tap(QStringLiteral("Available Inventory 42")));
        auto* grid = f.top<AvailableInventory>();
        QVERIFY(grid);
        QTRY_COMPARE(stateOf(grid), StateStack::State::Content);
        // Taken while the grid is open, so the one extra request below can only be the one sent on
        // return.
        const int before = f.service.count(kDashboard);
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.service.count(kDashboard), before + 1);
        // The plots tower opens the plot map instead.
        QVERIFY(f.tap(QStringLiteral("TOWER A")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("Phase 2 Plots")));
        // The box's name holds its number, so it has to show the new tower's 18 before it can be
        // tapped by that name.
        QTRY_COMPARE(visibleNames(view, "statusBox").first(), QStringLiteral("Available Inventory 18"));
        QVERIFY(f.tap(QStringLiteral("Available Inventory 18")));
        QVERIFY(f.top<PlotDisplayView>());
        QCOMPARE(title(f.top<PlotDisplayView>()), QStringLiteral("SAHYADRI HEIGHTS - PHASE 2 PLOTS"));
    }

    // The page can be reached through the module opener and through a tile on the project screen;
    // both must build the same type of page.
    void openers() {
        Fixture f;
        f.signIn();
        ProjectScope scope = towerA();
        scope.origin.clear();
        QWidget* page = ModuleOpeners::openSalesManagement(fromProject(scope));
        QVERIFY(qobject_cast<SalesManagementView*>(page));
        // The page was never pushed, so no navigator owns it and the test has to delete it. The
        // same goes for the page opened by the tile.
        delete page;
        for (const auto& tile : WorkProgressList::defaultRoutes().tiles)
            if (tile.title == u"Sales Management") {
                // The routes hold callables; this one must be set before it is called.
                QVERIFY(tile.open);
                const QString none;
                const ProjectStructure entry{};
                QWidget* opened = tile.open({scope, none, none, none, entry});
                QVERIFY(qobject_cast<SalesManagementView*>(opened));
                delete opened;
            }
    }

    // ---- the inventory grid

    void inventoryChoosesUnits() {
        // Covers choosing units, mostly by reading pixels, because the frame round a chosen tile
        // is painted and is not a widget that can be looked up.
        Fixture f;
        sampleData(f);
        f.navigator->resize(1300, 1300);
        auto* grid = f.push(new AvailableInventory(towerA(), QStringLiteral("0"), QStringLiteral("1")));
        QTRY_COMPARE(stateOf(grid), StateStack::State::Content);
        QCOMPARE(f.service.lastRequest(kInventory).fields,
                 (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}}));
        QCOMPARE(title(grid), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        QTRY_VERIFY(f.find(QStringLiteral("101, Available")));
        // Floors are expected from the lowest up, in this exact order.
        QCOMPARE(texts(grid, "floorName"), (QStringList{"Podium", "1st Floor", "2nd Floor", "Terrace"}));
        // Sold units open their booking details; inert ones take no clicks.
        QVERIFY(f.find(QStringLiteral("103, Sold"))->isEnabled());
        // Not found under its name, which is how an inert unit differs from a sold one.
        QVERIFY(!f.find(QStringLiteral("106, Blocked/Fitness Center/Society/ Office")));
        QVERIFY(f.tap(QStringLiteral("101, Available")));
        QVERIFY(f.key(QStringLiteral("102, Available"), Qt::Key_Return));
        // The chosen tile with the focus has one frame, round its box: nothing black over the "R" column.
        QWidget* chosen = f.find(QStringLiteral("101, Available"));
        // The scan below is about a tile that is chosen and focused at once, so the focus is
        // checked before it.
        QVERIFY(chosen->hasFocus());
        // Takes the strip from x = 148 to the right edge, over the tile's whole height. It is
        // grabbed from the window, so anything painted over the tile by others is in it too.
        const QImage column = chosen->window()
                                  ->grab(QRect(chosen->mapTo(chosen->window(), QPoint(148, 0)),
                                               QSize(chosen->width() - 148, chosen->height())))
                                  .toImage();
        // Lightness runs from 0 to 255. A black line would be near 0, so anything at 80 or below
        // fails, and the message gives its place within the strip.
        for (int y = 0; y < column.height(); ++y)
            for (int x = 0; x < column.width(); ++x)
                QVERIFY2(column.pixelColor(x, y).lightness() > 80,
                         qPrintable(QStringLiteral("dark at %1,%2").arg(x).arg(y)));
        // A chosen tile's box has a black frame, the others a light one (away from the focus ring), and choosing
        // it again takes the frame away.
        const auto frameLightness = [&f](const char* name) {
            // Reads one pixel, 1 px in from the left at half height. The image is in device
            // pixels, so the point is scaled: for a tile 60 high on a screen of ratio 2, (1, 30)
            // becomes (2, 60).
            QWidget* tile = f.find(QLatin1String(name));
            const QImage shot = tile->grab().toImage();
            return shot.pixelColor(QPointF(1, tile->height() / 2.0).toPoint() * shot.devicePixelRatio()).lightness();
        };
        QVERIFY(frameLightness("102, Available") < 80);
        QVERIFY(frameLightness("103, Sold") > 200);
        // Both tiles are dropped here and chosen again below. Tapping 101 last each time keeps the
        // focus ring away from 102, whose frame is being read.
        QVERIFY(f.tap(QStringLiteral("102, Available")));
        QVERIFY(f.tap(QStringLiteral("101, Available")));
        QTRY_VERIFY(frameLightness("102, Available") > 200);
        QVERIFY(f.tap(QStringLiteral("102, Available")));
        QVERIFY(f.tap(QStringLiteral("101, Available")));
        QTRY_VERIFY(frameLightness("102, Available") < 80);
        QCOMPARE(ScreenReads::drawnHeights(grid, {"PROCEED FOR BOOKING"}), QList<int>{45});
        // The legend's white disc shows the bar's black through its "i".
        QWidget* legend = f.find(QStringLiteral("legendButton"));
        // Three pixels below the centre lies on the stem of the "i", clear of its dot.
        const QPoint stem = legend->mapTo(legend->window(), legend->rect().center() + QPoint(0, 3));
        QCOMPARE(legend->window()->grab(QRect(stem, QSize(1, 1))).toImage().pixelColor(0, 0), QColor(Qt::black));
        // The exact share of white depends on how the disc is drawn, so a fifth of the button is
        // enough.
        QVERIFY(ScreenReads::shareDrawnIn(legend, Qt::white) > 0.2);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Legend")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("Info"));
        // "CLOSE" is a bar across the dialog's rows.
        QCOMPARE(f.find(QStringLiteral("CLOSE"))->width(), 400);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.top<AvailableInventory>(), grid);
        // Choosing, dropping and the legend are all local; the units were asked for once, on
        // opening.
        QCOMPARE(f.service.count(kInventory), 1);
    }

    // ---- the plot map

    void plotMapChoosesByTap() {
        // Chooses two plots with the mouse at different zooms, then follows them to their pictures
        // and back.
        Fixture f;
        sampleData(f);
        auto* page = f.push(new PlotDisplayView(plotsPhase(), QStringLiteral("0")));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        auto* map = page->findChild<PlotMapView*>();
        QCOMPARE(map->plotCount(), 6);
        QCOMPARE(ScreenReads::drawnHeights(page, {"VIEW DETAILS", "PROCEED FOR BOOKING"}), (QList<int>{45, 45}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // P-05 came marked: it is drawn green and not in the choice.
        QVERIFY(f.tap(QStringLiteral("VIEW DETAILS")));
        QTRY_VERIFY(f.top<PlainDialog>());
        // The message may be found as a named control or as a plain text of the dialog; either
        // will do.
        QVERIFY(f.find(QStringLiteral("Please select a Plot.")) ||
                texts(f.navigator->top(), {}).contains("Please select a Plot."));
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.top<PlotDisplayView>(), page);
        // P-01 and P-02 overlap around (165, 100): the first listed answers; at 2x the same place does too.
        QVERIFY(f.tapAt(map->viewport(), onMap(map, {165, 100})));
        // Zooming must keep the choice made so far, as both plots are expected in the request
        // below.
        map->setZoom(2.0);
        QVERIFY(f.tapAt(map->viewport(), onMap(map, {200, 150})));
        // A drag pans and chooses nothing.
        const QPoint from = onMap(map, {60, 60});
        // The release is 40 px to the right and 30 down, 50 px from the press, which is too far
        // for a click. If it had counted as one, the flat_id check further on could show it.
        QTest::mousePress(map->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(map->viewport(), from + QPoint(40, 30));
        QTest::mouseRelease(map->viewport(), Qt::LeftButton, {}, from + QPoint(40, 30));
        map->setZoom(1.0);
        QVERIFY(f.tap(QStringLiteral("VIEW DETAILS")));
        auto* details = f.top<PlotDetailsView>();
        QVERIFY(details);
        QTRY_COMPARE(stateOf(details), StateStack::State::Content);
        // The ids of the two taps, in order, joined with a comma. The plot that arrived marked is
        // not among them.
        QCOMPARE(f.service.lastRequest(kPictures).fields,
                 (FieldList{
                     {"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "12"}, {"flat_id", "1201,1202"}}));
        // The page shows the plots that the reply lists, which here are three, although two were
        // asked for.
        QCOMPARE(texts(details, "plotName"), (QStringList{"P-01", "P-02", "P-06"}));
        QCOMPARE(ScreenReads::drawnHeights(details, {"PROCEED FOR BOOKING"}), QList<int>{45});
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        auto* strip = details->findChild<HorizontalListView*>();
        // A strip scrolls sideways only: every one of them, no bar down its side.
        for (const HorizontalListView* each : details->findChildren<HorizontalListView*>())
            QVERIFY(!each->verticalScrollBar()->isVisible());
        // A picture with a title is named by it. One without gets its place counted from 1, so row
        // 2 is "Picture 3".
        QCOMPARE(strip->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Entrance view"));
        QCOMPARE(strip->model()->index(2, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Picture 3"));
        QVERIFY(f.tapRow(QStringLiteral("pictureStrip"), 2));
        auto* full = f.top<FullScreenImageDisplay>();
        QVERIFY(full);
        // The viewer must open at the tapped picture and not at the first; two steps left then
        // lead from 2 to 0.
        QCOMPARE(full->currentIndex(), 2);
        QCOMPARE(title(full), QStringLiteral("Sahyadri Heights"));
        f.press(Qt::Key_Left);
        f.press(Qt::Key_Left);
        QCOMPARE(full->currentIndex(), 0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Two pages lie above the map, the full-screen picture and the details, so Back is needed
        // twice.
        QVERIFY(f.tap(QStringLiteral("Back")));
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<PlotDisplayView>(), page);
        // Returning to the map must not load it again.
        QCOMPARE(f.service.count(kPlots), 1);
    }

    // Spoils one point of the first plot in the sample reply and checks that only this plot drops
    // out, while the page still loads.
    void plotWithUnreadablePointsIsLeftOut() {
        Fixture f;
        sampleData(f);
        QFile file(QStringLiteral(KELMAREN_SAMPLE_DIR "/data/get-plot-flat.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The JSON classes hand out copies, so each level is taken out, changed and put back from
        // the inside out: points, plot, plot list, Response, reply. Leaving out one step would
        // send the sample unchanged.
        QJsonObject reply = QJsonDocument::fromJson(file.readAll())["cases"][0]["reply"].toObject();
        QJsonObject response = reply["Response"].toObject();
        QJsonArray plots = response["plot_details"].toArray();
        QJsonObject first = plots[0].toObject();
        QJsonArray points = first["plot_points"].toArray();
        points[0] = QJsonObject{{"x", "NaN"}, {"y", "40"}};
        first["plot_points"] = points;
        plots[0] = first;
        response["plot_details"] = plots;
        reply["Response"] = response;
        // The sample's links name a fixed local address. They are pointed at this Fixture's own
        // service, so that its pictures can load.
        f.service.setJson(kPlots, QJsonDocument(reply)
                                      .toJson(QJsonDocument::Compact)
                                      .replace("http://127.0.0.1:8765", f.service.baseUrl().toUtf8()));
        auto* page = f.push(new PlotDisplayView(plotsPhase(), QStringLiteral("0")));
        // The other plots show; P-01 has no outline to draw or tap.
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        auto* map = page->findChild<PlotMapView*>();
        // Still six: the plot stays in the list without an outline, so the positions of the others
        // do not shift.
        QCOMPARE(map->plotCount(), 6);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Where P-01 and P-02 overlap, P-02 answers.
        QVERIFY(f.tapAt(map->viewport(), onMap(map, {165, 100})));
        QVERIFY(f.tap(QStringLiteral("VIEW DETAILS")));
        QTRY_VERIFY(f.top<PlotDetailsView>());
        // Only P-02 was chosen, where the same tap gives P-01 when its outline is good.
        QTRY_COMPARE(f.service.lastRequest(kPictures).field("flat_id"), QStringLiteral("1202"));
    }

    // The map is one stop in the tab order, with its plots as stops inside it, and it can be used
    // without a mouse.
    void plotMapByKeyboard() {
        Fixture f;
        sampleData(f);
        auto* page = f.push(new PlotDisplayView(plotsPhase(), QStringLiteral("0")));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        auto* map = page->findChild<PlotMapView*>();
        QVERIFY(f.tabTo(QStringLiteral("plotMap")));
        QCOMPARE(map->focusedPlot(), 0);
        // Tab goes from plot to plot within the map instead of leaving it.
        f.press(Qt::Key_Tab);
        QCOMPARE(map->focusedPlot(), 1);
        // Space chooses the focused plot, at index 1. The first one only had the focus, so it must
        // be missing from the request at the end.
        f.press(Qt::Key_Space);
        // The spoken name joins the plot's name and its status, so the state does not rest on
        // colour alone.
        QCOMPARE(map->plotName(1), QStringLiteral("P-02, Available"));
        QCOMPARE(map->plotName(2), QStringLiteral("P-03, Sold"));
        // Plus zooms in by some step; the key 0 goes straight back to 1.0.
        f.press(Qt::Key_Plus);
        QVERIFY(map->zoom() > 1.0);
        f.press(Qt::Key_0);
        QCOMPARE(map->zoom(), 1.0);
        QVERIFY(f.tap(QStringLiteral("VIEW DETAILS")));
        QTRY_VERIFY(f.top<PlotDetailsView>());
        QTRY_COMPARE(f.service.lastRequest(kPictures).field("flat_id"), QStringLiteral("1202"));
    }

    // ---- the brochure

    void brochureOpensEachKind() {
        // Opens one file of each kind and checks where it goes: a video leaves the app, a PDF and
        // a picture open in viewers of their own.
        Fixture f;
        sampleData(f);
        auto* page = f.push(new SalesBrochure(towerA()));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        QCOMPARE(title(page), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        // An entry named only by its position, counted from 1.
        QTRY_VERIFY(f.find(QStringLiteral("Brochure file 5")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Walkthrough")));
        // The Fixture's launcher records addresses, so the test can see that exactly one was
        // handed over, and which.
        QCOMPARE(f.launcher.opened.size(), 1);
        QVERIFY(f.launcher.opened.first().toString().endsWith("brochure-plan/walkthrough.mp4"));
        QVERIFY(f.tap(QStringLiteral("Floor Plans")));
        QVERIFY(f.top<PdfViewer>());
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<SalesBrochure>(), page);
        QVERIFY(f.tap(QStringLiteral("Brochure file 5")));
        QVERIFY(f.top<ImagePreviewViewer>());
        // The picture viewer is opened without a title here.
        QCOMPARE(title(f.top<ImagePreviewViewer>()), QString());
        // Coming back from a viewer must not fetch the list again.
        QCOMPARE(f.service.count(kBrochure), 1);
    }

    // ---- failures

    void failedLoadsOfferTryAgain_data() {
        // Five screens times four kinds of failure make 20 rows, each named after both, such as
        // "plots refused".
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("kind");
        for (const char* screen : {"dashboard", "inventory", "plots", "pictures", "brochure"})
            for (const char* kind : {"500", "refused", "unreadable", "connection"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(screen, kind))) << screen << kind;
    }
    void failedLoadsOfferTryAgain() {
        QFETCH(QString, screen);
        QFETCH(QString, kind);
        Fixture f;
        sampleData(f);
        // A plain widget under the page, so that Back has something to return to and the test can
        // recognise it.
        auto* below = f.push(new QWidget);
        QWidget* page = nullptr;
        QString op;
        if (screen == u"dashboard") {
            op = kDashboard;
            page = new SalesManagementView(towerA());
        } else if (screen == u"inventory") {
            op = kInventory;
            page = new AvailableInventory(towerA(), "0", "1");
        } else if (screen == u"plots") {
            op = kPlots;
            page = new PlotDisplayView(plotsPhase(), "0");
        } else if (screen == u"pictures") {
            op = kPictures;
            // This page asks for pictures of chosen plots, so it is given one.
            page = new PlotDetailsView(plotsPhase(), "0", {{"1201", "P-01", "200", "0"}});
        } else {
            op = kBrochure;
            page = new SalesBrochure(towerA());
        }
        // Replaces the good sample reply for this operation only. It must be set before the push,
        // so that the page's first request already meets it.
        f.service.setReply(op, failure(kind));
        f.push(page);
        // All four kinds must end in the same state, including "refused", where the HTTP call
        // itself succeeds.
        QTRY_COMPARE(stateOf(page), StateStack::State::Failed);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // A page that could not load must still let the user leave.
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.navigator->top(), below);
    }
};

// Supplies main(); the moc include follows because the test class is declared in this .cpp file
// and not in a header.
QTEST_MAIN(TestSales)
#include "tst_sales.moc"
