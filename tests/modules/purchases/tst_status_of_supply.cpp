/*
 * Drives the status-of-supply screen against canned JSON replies, and checks its two sort rules
 * directly as plain functions. The screen tests build a reply from order rows and towers, register
 * it with the fixture's service, push the view and wait for its state, then tap and read back
 * texts, titles and the last request sent. Each test makes its own fixture, so replies and
 * navigation do not carry over between them.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/purchases/status_of_supply_rules.h"
#include "modules/purchases/status_of_supply_view.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/widgets/segmented_control.h"

namespace {
// Used both to register the canned reply and to look up the request the view sent, so the two must
// stay the same key.
const QString kList = QStringLiteral("supplier-booking-history");
using FieldList = QList<QPair<QString, QString>>;

// One order row with a single contact and a single detail line. The spellings "vender" here and
// "towar" elsewhere are the JSON keys themselves; correcting them would break the match with the
// view.
QJsonObject order(const QString& poNo, const QString& castingDate, const QString& poStatus = "1") {
    return {{"po_no", poNo},
            {"casting_date", castingDate},
            {"po_status", poStatus},
            {"order_status", "4"},
            {"vender_name", "Deccan Ready Mix"},
            {"po_approve_by", "Anil"},
            {"vender_phone", QJsonArray{QJsonObject{{"vender_name", "Sales"}, {"vender_phone_number", "9822001122"}}}},
            {"order_details", QJsonArray{QJsonObject{{"grade_type_name", "M25"},
                                                     {"order_quantity", "10"},
                                                     {"delivery_quantity", "2.5"},
                                                     {"casting_unit_name", "Cum"}}}}};
}

// Wraps the rows in the reply envelope. Leaving out the towers still sends "towar_list", as an
// empty array.
QByteArray page(const QJsonArray& rows, const QJsonArray& towers = {}) {
    return QJsonDocument(QJsonObject{{"Response", QJsonObject{{"error_code", "0"},
                                                              {"msg", "ok"},
                                                              {"rcc_booking_history", rows},
                                                              {"towar_list", towers}}}})
        .toJson(QJsonDocument::Compact);
}

using ScreenReads::stateOf;
using ScreenReads::texts;

// The P.O. numbers of the cards, top to bottom.
QStringList poNumbers(QWidget* view) {
    QList<QWidget*> cards = view->findChildren<QWidget*>("orderCard");
    // findChildren follows the object tree, which need not match the layout, so cards are ordered
    // by their y position in the view's coordinates.
    std::sort(cards.begin(), cards.end(),
              [view](QWidget* a, QWidget* b) { return a->mapTo(view, QPoint()).y() < b->mapTo(view, QPoint()).y(); });
    QStringList out;
    for (QWidget* c : cards)
        out << texts(c, "poNo");
    return out;
}
} // namespace

// Qt Test runs the private slots as tests, with sorting_data supplying the rows for sorting. The
// helper open() stays outside that section so that it is not run as a test.
class TestStatusOfSupply : public QObject {
    Q_OBJECT

    StatusOfSupplyView* open(Fixture& f, const ProjectScope& scope, const QByteArray& first) {
        // Sign-in and the canned reply come before the push, so that both are in place when the
        // view first loads.
        f.signIn();
        f.service.setJson(kList, first);
        auto* view = f.push(new StatusOfSupplyView(scope));
        // QTRY_COMPARE leaves its function with a bare return on failure, which would not compile
        // in one returning a pointer; the lambda absorbs it. After a failure the view is still
        // returned.
        [&] { QTRY_COMPARE(stateOf(view), StateStack::State::Content); }();
        return view;
    }

private slots:
    void sorting_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("byPoNo");
        QTest::addColumn<QList<int>>("order");
        // The expected lists hold indexes into keys. As text "PO/1" < "PO/10" < "PO/9", since '1'
        // sorts before '9', giving 2, 1, 0.
        QTest::newRow("po as text") << QStringList{"PO/9", "PO/10", "PO/1"} << true << QList<int>{2, 1, 0};
        // Dates read day-month-year: 02-01-2025 is the latest although its day is the second
        // smallest.
        QTest::newRow("latest first") << QStringList{"01-03-2024", "15-03-2024", "02-01-2025"} << false
                                      << QList<int>{2, 1, 0};
        // Keys that are not dates go after the dated one and keep their given order: "soon" (0)
        // before the empty key (2).
        QTest::newRow("unreadable last") << QStringList{"soon", "01-03-2024", ""} << false << QList<int>{1, 0, 2};
    }
    void sorting() {
        QFETCH(QStringList, keys);
        QFETCH(bool, byPoNo);
        QTEST(byPoNo ? StatusOfSupplyRules::byPoNo(keys) : StatusOfSupplyRules::byRecent(keys), "order");
    }

    void sideMenuListSortsAndShowsContacts() {
        Fixture f;
        auto* view = open(f, {QString(), QString(), "ALL PROJECT", "SideMenu", QString()},
                          page({order("PO/9", "01-03-2024"), order("PO/10", "15-03-2024", "3")},
                               QJsonArray{QJsonObject{{"towar_id", "11"}, {"towar_name", "Tower A"}}}));
        QCOMPARE(view->findChild<AppBar*>()->title(), QStringLiteral("ALL PROJECT"));
        QVERIFY(!f.find(QStringLiteral("Back")) || !f.find(QStringLiteral("Back"))->isVisible());
        // The reply does carry a tower, yet a list opened from the side menu offers no tower
        // choice.
        QVERIFY(!f.find(QStringLiteral("towerChoice")));
        // The comparison covers names, values and order of the fields. With no project or tower in
        // the scope, both ids are sent empty rather than left out.
        QCOMPARE(f.service.lastRequest(kList).fields, (FieldList{{"user_id", "9876543210"},
                                                                 {"project_id", ""},
                                                                 {"towar_id", ""},
                                                                 {"limit", "20"},
                                                                 {"offset", "0"},
                                                                 {"search_data", ""},
                                                                 {"login_type", "developer"}}));
        // Before any tab is tapped the cards keep the order of the reply; either sort would put
        // PO/10 first.
        QTRY_COMPARE(poNumbers(view), (QStringList{"PO/9", "PO/10"}));
        QCOMPARE(texts(view, "deliveredQuantity").first(), QStringLiteral("2.50 Cum"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        auto* tabs = view->findChild<SegmentedControl*>("sortTabs");
        {
            // Two tabs, each half the width (less the chosen box's thin inset); the chosen one black (with white
            // text), the other white.
            QCOMPARE(tabs->width(), view->width());
            QVERIFY(qAbs(tabs->segmentRect(0).width() - view->width() / 2) <= 4);
            QVERIFY(qAbs(tabs->segmentRect(1).width() - view->width() / 2) <= 4);
            const QImage shot = tabs->grab().toImage();
            // The grabbed image is in device pixels while segmentRect is in widget units. At a
            // ratio of 2, point (6, 20) is sampled at (12, 40).
            const qreal scale = shot.width() / qreal(tabs->width());
            const auto inside = [&](int index) {
                const QRect r = tabs->segmentRect(index);
                // Samples 6 units in from the left edge at mid-height, to hit the fill rather than
                // the border or the centred label.
                return shot.pixelColor(QPoint(r.left() + 6, r.center().y()) * scale).lightness();
            };
            QVERIFY2(inside(0) < 40, "the chosen tab is not black");
            QVERIFY2(inside(1) > 230, "the other tab is not white");
        }
        QVERIFY(f.tapAt(tabs, tabs->segmentRect(1).center()));
        QTRY_COMPARE(poNumbers(view), (QStringList{"PO/10", "PO/9"}));
        QVERIFY(f.tapAt(tabs, tabs->segmentRect(0).center()));
        QTRY_COMPARE(poNumbers(view), (QStringList{"PO/10", "PO/9"}));

        // Both orders share one vendor and contact, so the expected dialog is the same whichever
        // card's button is tapped.
        QVERIFY(f.tap(QStringLiteral("Call vendor")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("Deccan Ready Mix"));
        QCOMPARE(texts(f.top<PlainDialog>(), "contactNumber"), QStringList{"9822001122"});
        QVERIFY(f.tap(QStringLiteral("Close")));
        QTRY_VERIFY(!f.top<PlainDialog>());
    }

    void projectListChoosesATower() {
        Fixture f;
        const QJsonArray towers{QJsonObject{{"towar_id", "11"}, {"towar_name", "Tower A"}},
                                QJsonObject{{"towar_id", "12"}, {"towar_name", "Tower B"}}};
        auto* view = open(f, {"101", "11", "Sahyadri Heights", "Project", "Tower A"},
                          page({order("PO/1", "01-03-2024")}, towers));
        QCOMPARE(view->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        QTRY_COMPARE(texts(view, "towerChoiceText"), QStringList{"TOWER A"});
        // The tower row stands centred.
        QWidget* tower = f.find(QStringLiteral("towerChoice"));
        QVERIFY(qAbs(tower->mapTo(view, tower->rect().center()).x() - view->rect().center().x()) <= 2);
        QVERIFY(f.tap(QStringLiteral("towerChoice")));
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("SELECT TOWER"));
        // "All Tower" is not in the reply's tower list; the picker puts it ahead of the towers
        // received.
        QCOMPARE(f.top<PlainDialog>()->findChildren<QWidget*>("pickerRow").at(0)->accessibleName(),
                 QStringLiteral("All Tower"));
        QVERIFY(f.tap(QStringLiteral("Tower B")));
        // Picking a tower sends a new request with that tower's id, starting again from offset 0.
        QTRY_COMPARE(f.service.lastRequest(kList).field("towar_id"), QStringLiteral("12"));
        QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("0"));
        QTRY_COMPARE(texts(view, "towerChoiceText"), QStringList{"TOWER B"});
        // The title keeps the tower the screen was opened with; only the tower row follows the
        // pick.
        QCOMPARE(view->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
    }

    void emptyAndUnreadableReplies() {
        Fixture f;
        // An empty list still counts as Content, which open() waits for, and shows its message
        // there.
        auto* view = open(f, {QString(), QString(), "ALL PROJECT", "SideMenu", QString()}, page({}));
        QTRY_COMPARE(texts(view, "noRecords"), QStringList{"No Record Found"});
        Fixture g;
        g.signIn();
        QJsonObject noPhones = order("PO/1", "01-03-2024");
        // One row without its contact array is enough to fail the whole reply.
        noPhones.remove("vender_phone");
        g.service.setJson(kList, page({noPhones}));
        // Pushed by hand because open() waits for Content, and this reply must end in Failed.
        auto* failed = g.push(new StatusOfSupplyView({QString(), QString(), "ALL PROJECT", "SideMenu", QString()}));
        QTRY_COMPARE(stateOf(failed), StateStack::State::Failed);
    }
};

// The Q_OBJECT class is defined in a .cpp, so the generated .moc has to be included after it or
// its meta-object code would be missing at link time.
QTEST_MAIN(TestStatusOfSupply)
#include "tst_status_of_supply.moc"
