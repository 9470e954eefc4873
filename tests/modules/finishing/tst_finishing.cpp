/*
 * Checks the finishing records and text rules directly, and drives the finishing screen through a
 * fixture's window and test service. A screen test sets its replies, opens the screen with
 * openManagement(), waits in exteriorTable() until the rows are drawn, then taps, types or uses
 * accessibility actions and reads back widgets, dialogs and recorded requests. A reply has to be
 * set before the step that fetches it, be that the push, a tab or a save. Screen tests each build
 * their own Fixture, so no replies or counts carry over. Where certification matters, a recording
 * route takes the place of the real screen and keeps the arguments it was given.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include "accessibility_check.h"
#include "finishing_samples.h"
#include "fixture.h"
#include "modules/finishing/finishing_interior_new.h"
#include "modules/finishing/finishing_management.h"
#include "modules/finishing/finishing_rules.h"
#include "modules/finishing/records/finishing_interior_quantification.h"
#include "modules/finishing/records/finishing_qty_list.h"
#include "modules/finishing/records/get_finishing_exterior_list_new.h"
#include "modules/finishing/records/get_finishing_interior_new.h"
#include "modules/finishing/records/manage_finishing_work_type.h"
#include "modules/projecthome/work_progress_list.h"
#include "render_check.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/placeholder_page.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/api.h"
#include "ui/navigation/card_list_view.h"

using namespace FinishingSamples;
using FinishingRules::Status;
using Pairs = QList<QPair<QString, QString>>;

namespace {
// Each name serves both to set a reply and to read back the count and fields of the requests made
// for it.
const QString kExterior = QStringLiteral("get-finishing-exterior-list");
const QString kInterior = QStringLiteral("get-finishing-interior-list");
const QString kSaveExterior = QStringLiteral("set-finishing-exterior-quantification");

// R is the payload type alone; the envelope is added here, so body has to be a whole reply. Only
// ParseError counts as a refusal, and any other exception leaves the function and fails the test.
template <class R> bool parses(const QByteArray& body) {
    try {
        (void)parseBody<Api::Envelope<R>>(body);
        return true;
    } catch (const ParseError&) {
        return false;
    }
}

using ScreenReads::dialogTitle;

// Rows are those of the model, which the search narrows: after a search for "til", row 0 is Wall
// Tiles.
QString cellText(QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

// Holds copies, because the references handed to the route need not outlive the call.
struct Certified {
    ProjectScope scope;
    CertifyArgs args;
};

// Only certify is replaced; the other routes keep their defaults. The lambda stores the bare
// pointer, so the list has to live as long as a certification can still be opened.
FinishingRoutes recording(QList<Certified>* log) {
    FinishingRoutes r = FinishingRoutes::defaults();
    r.certify = [log](const ProjectScope& s, const CertifyArgs& a) -> QWidget* {
        log->append({s, a});
        // The route has to hand back a page to show. Tests that go on afterwards pop it to return
        // to the list.
        return new PlaceholderPage(QStringLiteral("CertifyFinishingScreen"));
    };
    return r;
}

// The fields are compared as a list, so their order counts as well as their values. The tower's
// name is not among them, which is why tests with an empty tower name expect the same fields.
const Pairs kScopeFields{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}};
} // namespace

// Qt Test runs each private slot as a test, once for every row when a slot of the same name ending
// in _data exists. The helpers stand above "private slots" so that they are not run as tests
// themselves.
class TestFinishing : public QObject {
    Q_OBJECT

    FinishingManagement* openManagement(Fixture& f, QList<Certified>* log = nullptr, const ProjectScope& s = scope()) {
        // Signing in comes before the push, since the list requests carry the signed-in user's id
        // as user_id.
        f.signIn();
        auto* screen = new FinishingManagement(s);
        // Set before the push, so the screen has the recording route by the time it is shown.
        if (log)
            screen->setRoutes(recording(log));
        f.push(screen);
        return screen;
    }
    // The exterior table once its rows are drawn and the loading dialog is gone; null when that never comes.
    QTableView* exteriorTable(Fixture& f) {
        // Looked up again on each call instead of being kept, because the table may not exist yet
        // while the wait runs.
        auto table = [&f] { return qobject_cast<QTableView*>(f.find(QStringLiteral("exteriorTable"))); };
        // The order of the conditions matters: table() is tested for null before its model is
        // used. Waiting for rows alone would not do, as a loading dialog could still lie over the
        // screen.
        const bool drawn = QTest::qWaitFor(
            [&] { return f.loadingDialogs() == 0 && table() && table()->model()->rowCount() > 0; }, kStateWaitMs);
        return drawn ? table() : nullptr;
    }

private slots:
    // Each row names a record type, gives a body and says whether it must parse. The pattern is
    // the same throughout: a missing list or an unreadable date is accepted, while a value of the
    // wrong JSON type is refused.
    void records_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::newRow("exterior") << "exterior" << exterior() << true;
        QTest::newRow("exterior without a list") << "exterior" << reply({}) << true;
        // Only the certified quantity is changed, from the text "40" to the number 40. Numbers are
        // not converted to text, so the whole reply is refused.
        QTest::newRow("exterior, a number for a text")
            << "exterior" << reply({{"final_result", QJsonArray{exteriorItem("Paint", "E2", 40, "100")}}}) << false;
        QTest::newRow("interior") << "interior" << interior() << true;
        // body_part is a list of rows that are lists themselves; here its one element is the
        // number 1.
        QTest::newRow("interior, a row that is no list")
            << "interior" << reply({{"final_result", QJsonArray{QJsonObject{{"body_part", QJsonArray{1}}}}}}) << false;
        QTest::newRow("work types without a list") << "worktypes" << reply({}) << true;
        QTest::newRow("work types, a number for a text")
            << "worktypes"
            << reply(
                   {{"finishing_project_list", QJsonArray{QJsonObject{{"mst_work_name", "Tiling"}, {"is_active", 1}}}}})
            << false;
        QTest::newRow("quantities without details") << "quantities" << reply({}) << true;
        QTest::newRow("quantities, a number for a text")
            << "quantities"
            << reply({{"final_details", QJsonObject{{"header_list", QJsonArray{QJsonObject{{"qty_per_flat", 24}}}}}}})
            << false;
        QTest::newRow("certifications with a date")
            << "certifications"
            << reply({{"finishing_consume_details",
                       QJsonArray{QJsonObject{{"finishing_consum_created_at", "2025-03-04T10:20:00"}}}}})
            << true;
        // A date-time that cannot be read is none; the certification still lists.
        QTest::newRow("certifications, a bad date-time")
            << "certifications"
            << reply({{"finishing_consume_details",
                       QJsonArray{QJsonObject{{"finishing_consum_created_at", "04/03/2025"}}}}})
            << true;
        QTest::newRow("certifications, a zero date-time")
            << "certifications"
            << reply({{"finishing_consume_details",
                       QJsonArray{QJsonObject{{"finishing_consum_created_at", "0000-00-00 00:00:00"}}}}})
            << true;
    }
    void records() {
        // This local hides the reply() helper inside the function, so the bodies have to be built
        // in records_data().
        QFETCH(QString, reply);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        bool parsed = false;
        // The last branch takes every name not tested before it. A new kind of reply needs a
        // branch of its own, or it is parsed as certifications.
        if (reply == u"exterior")
            parsed = parses<get_finishing_exterior_list_new::Response>(body);
        else if (reply == u"interior")
            parsed = parses<get_finishing_interior_new::Response>(body);
        else if (reply == u"worktypes")
            parsed = parses<manage_finishing_work_type::ManageFinishingWorkTypeResponse>(body);
        else if (reply == u"quantities")
            parsed = parses<finishing_interior_quantification::FinishingInteriorQuantificationResponse>(body);
        else
            parsed = parses<finishing_qty_list::FinishingQtyListResponse>(body);
        QCOMPARE(parsed, ok);
    }

    void interiorRecordKeepsItsGrid() {
        const auto r = parseBody<Api::Envelope<get_finishing_interior_new::Response>>(interior());
        const auto& entries = r.Response.payload.final_result;
        // Two floors and the single-row Terrace. The three rows of a floor include the totals,
        // which the record keeps as an ordinary row.
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(0).body_part.size(), 3);
        // Row 1 is unit 102 and column 2 is Paint, since column 0 holds the unit.
        QCOMPARE(entries.at(0).body_part.at(1).at(2).consume_qty.value_or(QString()), QStringLiteral("60"));
        // Written back with the cell's keys in its own order.
        QVERIFY(toJson(entries.at(0).body_part.at(0).at(1))
                    .startsWith(QStringLiteral(R"({"name":"Tiles","id":"I1","finishing_qty":"40","consume_qty")")));
    }

    // Green stands for an exact match only: 120 of 100 is as yellow as 40 of 100. Nothing
    // certified gives None even when the estimate is 0 as well, so equality alone is not enough.
    void statusColours_data() {
        QTest::addColumn<double>("certified");
        QTest::addColumn<double>("estimate");
        QTest::addColumn<int>("status");
        QTest::newRow("nothing of 100") << 0.0 << 100.0 << int(Status::None);
        QTest::newRow("40 of 100") << 40.0 << 100.0 << int(Status::Yellow);
        QTest::newRow("all") << 100.0 << 100.0 << int(Status::Green);
        QTest::newRow("more than estimated") << 120.0 << 100.0 << int(Status::Yellow);
        QTest::newRow("nothing of nothing") << 0.0 << 0.0 << int(Status::None);
        // In doubles 0.1 + 0.2 is slightly more than 0.3, so a plain comparison would call this
        // over-certified. Both sides come to 30 hundredths, which is Green.
        QTest::newRow("in hundredths") << 0.1 + 0.2 << 0.3 << int(Status::Green);
    }
    void statusColours() {
        QFETCH(double, certified);
        QFETCH(double, estimate);
        QFETCH(int, status);
        QCOMPARE(int(FinishingRules::status(certified, estimate)), status);
    }

    // The tick compares texts while the figure formats numbers. "40" and "40.00" therefore give
    // the same figure but no tick. "0" of "0" has equal texts and still gets none.
    void interiorTexts_data() {
        QTest::addColumn<QString>("consumed");
        QTest::addColumn<QString>("estimated");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("figure");
        QTest::newRow("40 of 40") << "40"
                                  << "40" << true << "40.00 / 40.00";
        QTest::newRow("40 of 40.00") << "40"
                                     << "40.00" << false << "40.00 / 40.00";
        QTest::newRow("0 of 0") << "0"
                                << "0" << false << "0.00 / 0.00";
        QTest::newRow("12.5 of 40") << "12.5"
                                    << "40" << false << "12.50 / 40.00";
        // Text that is no number counts as 0 in the figure instead of being shown or dropped.
        QTest::newRow("not a number") << "abc"
                                      << "50" << false << "0.00 / 50.00";
    }
    void interiorTexts() {
        QFETCH(QString, consumed);
        QFETCH(QString, estimated);
        QFETCH(bool, ticked);
        QFETCH(QString, figure);
        QCOMPARE(FinishingRules::headTicked(consumed, estimated), ticked);
        QCOMPARE(FinishingRules::cellFigure(consumed, estimated), figure);
        // A blank estimate and an absent consumed quantity both become "0". These two checks do
        // not depend on the row and simply run with each.
        QCOMPARE(FinishingRules::cellEstimate(Text(QStringLiteral("   "))), QStringLiteral("0"));
        QCOMPARE(FinishingRules::cellConsumed(std::nullopt), QStringLiteral("0"));
    }

    void exteriorLoadsAndSearches() {
        Fixture f;
        f.service.setJson(kExterior, exterior());
        FinishingManagement* screen = openManagement(f);
        QTableView* table = exteriorTable(f);
        QVERIFY(table);
        // Exactly the scope fields: the exterior list is asked for without any search text or
        // type.
        QCOMPARE(f.service.lastRequest(kExterior).fields, kScopeFields);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(screen->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        QCOMPARE(table->model()->rowCount(), 5);
        QCOMPARE(cellText(table, 1, 0), QStringLiteral("Paint"));
        // Column 2 shows the estimate as a whole number, column 4 the certified quantity with two
        // decimals.
        QCOMPARE(cellText(table, 1, 2), QStringLiteral("100"));
        QCOMPARE(cellText(table, 1, 4), QStringLiteral("40.00"));
        QVERIFY(f.find(QStringLiteral("Quantity of Railings")));
        // Both checks look at the top page as it stands at this moment, so they are repeated
        // whenever the page has changed its state.
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        // "til" is found inside "Wall Tiles", so the search ignores case and matches within a
        // name. None of the other four names contains it.
        QVERIFY(f.type(QStringLiteral("Search by Name"), QStringLiteral("til")));
        QCOMPARE(table->model()->rowCount(), 1);
        QCOMPARE(cellText(table, 0, 0), QStringLiteral("Wall Tiles"));
        // Typing adds to what the box already holds, so the search is now "tilzz", which matches
        // nothing. The check near the end reads that same text.
        QVERIFY(f.type(QStringLiteral("Search by Name"), QStringLiteral("zz")));
        QTRY_VERIFY(f.find(QStringLiteral("exteriorEmpty"))->isVisible());
        QVERIFY_RENDERED(f.navigator->top());
        // The save covers every item whatever the search shows.
        f.service.setJson(kSaveExterior, reply({}));
        QVERIFY(f.tap(QStringLiteral("saveBar")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Are you Sure, You want to update Exterior Quantification?"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Yes")));
        QTRY_COMPARE(f.service.count(kSaveExterior), 1);
        // Nothing was edited, so each qty is the estimate from the reply, in the reply's order.
        // All five items are sent although the table is empty at this point. finishing_type "1" is
        // also what an exterior certification passes.
        QCOMPARE(f.service.lastRequest(kSaveExterior).fields,
                 (kScopeFields + Pairs{{"finishing_type", "1"},
                                       {"finishing_arr", R"([{"qty":"100","id":"E1"},{"qty":"100","id":"E2"},)"
                                                         R"({"qty":"100","id":"E3"},{"qty":"100","id":"E4"},)"
                                                         R"({"qty":"0","id":"E5"}])"}}));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Saved Successfully."));
        // A successful save fetches the list again, which is the second request after the first
        // load.
        QTRY_COMPARE(f.service.count(kExterior), 2);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The search stays when the tab changes.
        QVERIFY(f.tap(QStringLiteral("Okay")));
        // Set before the tap, because choosing the tab sends the request at once.
        f.service.setJson(kInterior, interior());
        QVERIFY(f.tap(QStringLiteral("Interior")));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.tap(QStringLiteral("Exterior")));
        QTRY_COMPARE(f.service.count(kExterior), 3);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // The box still reads "tilzz" after two tab changes and a new fetch, and the filter still
        // applies to the new rows.
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("Search by Name")))->text(), QStringLiteral("tilzz"));
        QVERIFY(f.find(QStringLiteral("exteriorEmpty"))->isVisible());
    }

    // The three rows run the same checks, so mouse, keyboard and accessibility action have to lead
    // to the same tab, the same requests and the same selected state.
    void tabsFollowEveryWayOfChoosing_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("keyboard") << "keyboard";
        QTest::newRow("press action") << "press";
    }
    void tabsFollowEveryWayOfChoosing() {
        QFETCH(QString, way);
        Fixture f;
        f.service.setJson(kExterior, exterior());
        f.service.setJson(kInterior, interior());
        openManagement(f);
        QVERIFY(exteriorTable(f));
        // Returns false when the tab cannot be reached in the chosen way, so the QVERIFY around
        // the call fails there and not at a later wait.
        auto choose = [&](const QString& name) {
            if (way == u"mouse")
                return f.tap(name);
            if (way == u"keyboard") {
                // tabTo() has to bring the focus to the tab first; Space then presses whichever
                // button has it.
                if (!f.tabTo(name))
                    return false;
                f.press(Qt::Key_Space);
                return true;
            }
            // A page tab offers its press alone: no tool can toggle the shown tab off behind the screen's back.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.find(name));
            if (!a || !a->actionInterface() || a->role() != QAccessible::PageTab ||
                a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()))
                return false;
            a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return true;
        };
        // The tabs drawn as chosen, each also heard as selected by a screen reader.
        auto checked = [&] {
            // A tab is listed only if its button is checked and its accessible state is selected.
            // Comparing with a list of one name thus also proves that the other tab is not both.
            QStringList on;
            for (const char* name : {"exteriorTab", "interiorTab"}) {
                QWidget* tab = f.find(QString::fromLatin1(name));
                if (qobject_cast<QPushButton*>(tab)->isChecked() &&
                    QAccessible::queryAccessibleInterface(tab)->state().selected)
                    on << QString::fromLatin1(name);
            }
            return on;
        };
        QVERIFY(choose(QStringLiteral("interiorTab")));
        QTRY_COMPARE(f.service.count(kInterior), 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(checked(), QStringList{"interiorTab"});
        QTRY_VERIFY(f.find(QStringLiteral("interiorCards"))->isVisible());
        QVERIFY(!f.find(QStringLiteral("Search by Name"))->isVisible());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(choose(QStringLiteral("exteriorTab")));
        QTRY_COMPARE(f.service.count(kExterior), 2);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(checked(), QStringList{"exteriorTab"});
        QVERIFY(f.find(QStringLiteral("exteriorTable"))->isVisible());
        QVERIFY(!f.find(QStringLiteral("interiorCards"))->isVisible());
        // Going back to the exterior fetches only the exterior list; the interior count stays at
        // 1.
        QCOMPARE(f.service.count(kInterior), 1);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The tab shown already stays and is fetched again.
        QVERIFY(choose(QStringLiteral("exteriorTab")));
        QTRY_COMPARE(f.service.count(kExterior), 3);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(checked(), QStringList{"exteriorTab"});
        QVERIFY(f.find(QStringLiteral("exteriorTable"))->isVisible());
        // Pressing a checkable button that is already checked could switch it off. Here the tab
        // stays chosen, its table stays visible, and only the exterior count rises, from 2 to 3.
        QCOMPARE(f.service.count(kInterior), 1);
    }

    void exteriorColumnsShareTheWidth_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("1100") << 1100;
        QTest::newRow("1600") << 1600;
    }
    void exteriorColumnsShareTheWidth() {
        QFETCH(int, width);
        Fixture f;
        f.service.setJson(kExterior, exterior());
        QWidget* window = f.navigator->window();
        // Resized before the screen is opened, so the first pass sees a layout made at this width
        // and not one adapted to it later.
        window->resize(width, window->height());
        openManagement(f);
        QTableView* table = exteriorTable(f);
        QVERIFY(table);
        QHeaderView* head = table->horizontalHeader();
        QFont bold = head->font();
        // The heads are measured in bold, with 12 pixels to spare, so that a head which just fits
        // in the regular weight does not pass.
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // The shares add up to 0.81, not 1, so the check divides by that to fill the table. With a
        // viewport of 1080 pixels the first column gets 1080 x 0.3 / 0.81 = 400, a 0.1 column
        // about 133 and the last about 147.
        const double shares[] = {0.3, 0.1, 0.1, 0.1, 0.1, 0.11};
        // Opened at this width, and again after a trip to another: the columns fill the table in their shares and
        // every head is whole.
        for (int pass = 0; pass < 2; ++pass) {
            QTRY_COMPARE(head->length(), table->viewport()->width());
            // Keeps the line above from passing with a narrow table whose columns happen to fill
            // it: at 1100 the viewport has to be wider than 990.
            QVERIFY(table->viewport()->width() > width * 9 / 10);
            for (int c = 0; c < head->count(); ++c) {
                // Widths are whole pixels, so up to 2 pixels of rounding are allowed for each
                // column.
                QVERIFY2(qAbs(head->sectionSize(c) - table->viewport()->width() * shares[c] / 0.81) <= 2,
                         qPrintable(QString::number(c)));
                const QString text = table->model()->headerData(c, Qt::Horizontal).toString();
                QVERIFY2(metrics.horizontalAdvance(text) + 12 <= head->sectionSize(c), qPrintable(text));
            }
            QVERIFY(!table->horizontalScrollBar()->isVisible());
            QVERIFY_ACCESSIBLE(f.navigator->top());
            QVERIFY_RENDERED(f.navigator->top());
            window->resize(width == 1100 ? 1600 : 1100, window->height());
            // Waits until the window has really changed, by 500 pixels here. Without this the next
            // comparison could pass on the old layout before the resize arrived.
            QTRY_VERIFY(qAbs(window->width() - width) > 100);
            QTRY_COMPARE(head->length(), table->viewport()->width());
            window->resize(width, window->height());
            // The second pass derives its expected widths from the viewport, so the window has to
            // be back at its width first.
            QTRY_COMPARE(window->width(), width);
        }
    }

    void searchBoxShowsItsWholeOutline() {
        Fixture f;
        f.service.setJson(kExterior, exterior());
        openManagement(f);
        QVERIFY(exteriorTable(f));
        QWidget* box = f.find(QStringLiteral("searchBox"));
        QVERIFY(box);
        const QImage drawn = box->grab().toImage();
        // The middle of the input field, the place where a field as tall as the box would cover
        // the outline.
        const int x = f.find(QStringLiteral("Search by Name"))->geometry().center().x();
        // A grabbed image is in device pixels while geometry is in logical ones, so positions are
        // multiplied by this ratio.
        const qreal ratio = drawn.devicePixelRatio();
        // The outline's top and bottom lines show above and below the field.
        for (int y : {0, box->height() - 1}) {
            const QColor c = drawn.pixelColor(int(x * ratio), int(y * ratio + ratio / 2));
            // Less than 200 in red rules out white or a pale background, and red close to blue
            // means a grey and not a tint.
            QVERIFY2(c.red() < 200 && qAbs(c.red() - c.blue()) < 20, qPrintable(QString::number(y) + c.name()));
        }
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void exteriorArrWritesNullForAnAbsentQuantity() {
        // A quantity goes out exactly as typed, so "12." keeps its point. An absent one is written
        // as null, neither left out nor turned into an empty text, and its item stays in the list.
        QList<get_finishing_exterior_list_new::FinalResultTemp> items{{Text("12."), Text("E1")},
                                                                      {std::nullopt, Text("E2")}};
        QCOMPARE(FinishingRules::exteriorArr(items),
                 QStringLiteral(R"([{"qty":"12.","id":"E1"},{"qty":null,"id":"E2"}])"));
    }

    // A refused character is dropped on its own and the rest still gets in. In "12.345" only the
    // third decimal is lost, in ".5" the point that has no digit before it, in "-1" the sign. A
    // trailing point stays, or nobody could type the decimals after it.
    void quantityInput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("three decimals") << "12.345"
                                        << "12.34";
        QTest::newRow("leading point") << ".5"
                                       << "5";
        QTest::newRow("minus sign") << "-1"
                                    << "1";
        QTest::newRow("trailing point") << "12."
                                        << "12.";
        QTest::newRow("letters") << "1a2"
                                 << "12";
    }
    void quantityInput() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Fixture f;
        f.service.setJson(kExterior, exterior());
        openManagement(f);
        QTableView* table = exteriorTable(f);
        QVERIFY(table);
        QVERIFY(f.type(QStringLiteral("Quantity of Wall Tiles"), typed));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("Quantity of Wall Tiles")))->text(), kept);
        // The expected total comes from the same rule the screen's text should follow, so this
        // checks that the column is updated from the kept text. The written form is checked
        // against literals elsewhere.
        QCOMPARE(cellText(table, 0, 2), FinishingRules::totalBoqText(Text(kept)));
    }

    void totalFollowsTheInputAndNoRestores() {
        Fixture f;
        f.service.setJson(kExterior, exterior());
        openManagement(f);
        QTableView* table = exteriorTable(f);
        QVERIFY(table);
        QVERIFY(f.type(QStringLiteral("Quantity of Wall Tiles"), QStringLiteral("250")));
        QCOMPARE(cellText(table, 0, 2), QStringLiteral("250"));
        auto* field = qobject_cast<QLineEdit*>(f.find(QStringLiteral("Quantity of Wall Tiles")));
        // One Backspace for each digit of "250". The field is emptied by keys as a user would do
        // it, so the table has to follow each step.
        for (int i = 0; i < 3; ++i)
            QVERIFY(f.key(QStringLiteral("Quantity of Wall Tiles"), Qt::Key_Backspace));
        QCOMPARE(field->text(), QString());
        // An empty input does not count as zero: the total goes back to the estimate from the
        // reply.
        QCOMPARE(cellText(table, 0, 2), QStringLiteral("100"));
        QVERIFY(f.type(QStringLiteral("Quantity of Paint"), QStringLiteral("1234567.5")));
        // 1234567.5 is rounded to 1234568 and grouped the Indian way, the last three digits first
        // and then pairs.
        QCOMPARE(cellText(table, 1, 2), QStringLiteral("12,34,568"));
        // "No" empties every input and restores every estimate; nothing is sent.
        QVERIFY(f.tap(QStringLiteral("saveButton")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("No")));
        QTRY_VERIFY(!f.top<PlainDialog>());
        QCOMPARE(cellText(table, 1, 2), QStringLiteral("100"));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("Quantity of Paint")))->text(), QString());
        // Counting the save requests shows that the estimates were restored on the screen and not
        // by a round trip to the service.
        QCOMPARE(f.service.count(kSaveExterior), 0);
    }

    // The question's "No" throws every edit away: neither key that a user may press at once answers with it.
    void saveQuestionKeepsTheEditsOnEscapeAndEnter_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void saveQuestionKeepsTheEditsOnEscapeAndEnter() {
        QFETCH(int, key);
        Fixture f;
        f.service.setJson(kExterior, exterior());
        openManagement(f);
        QTableView* table = exteriorTable(f);
        QVERIFY(table);
        QVERIFY(f.type(QStringLiteral("Quantity of Wall Tiles"), QStringLiteral("250")));
        QVERIFY(f.type(QStringLiteral("Quantity of Paint"), QStringLiteral("90")));
        QVERIFY(f.tap(QStringLiteral("saveBar")));
        QTRY_VERIFY(f.top<PlainDialog>());
        // Without a default button Enter has nothing to activate, whichever button comes first in
        // the dialog.
        QVERIFY(!f.top<PlainDialog>()->defaultButton());
        f.press(Qt::Key(key));
        // The Enter row goes on to press Escape, so both rows end with the question closed and
        // share the checks that follow.
        if (key != Qt::Key_Escape) {
            // No button is the default: Enter answers nothing, the question stays.
            QVERIFY(f.top<PlainDialog>());
            QVERIFY_ACCESSIBLE(f.navigator->top());
            f.press(Qt::Key_Escape);
        }
        QTRY_VERIFY(!f.top<PlainDialog>());
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("Quantity of Wall Tiles")))->text(),
                 QStringLiteral("250"));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("Quantity of Paint")))->text(), QStringLiteral("90"));
        QCOMPARE(cellText(table, 0, 2), QStringLiteral("250"));
        // Closing the question is neither "Yes" nor "No": both edits are still there and nothing
        // has been sent.
        QCOMPARE(f.service.count(kSaveExterior), 0);
    }

    // A tool driving the window through the accessibility tree finds the cells' controls by name and uses them.
    void tableControlsAreFoundByName() {
        Fixture f;
        f.service.setJson(kExterior, exterior());
        QList<Certified> log;
        openManagement(f, &log);
        QVERIFY(exteriorTable(f));
        QWidget* window = f.navigator->window();
        QAccessibleInterface* field = accessibleNamed(window, QStringLiteral("Quantity of Railings"));
        QVERIFY(field);
        QCOMPARE(field->role(), QAccessible::EditableText);
        // The accessibility tree and the fixture's lookup have to reach the same widget, not two
        // that share a name.
        QCOMPARE(field->object(), f.find(QStringLiteral("Quantity of Railings")));
        QAccessibleInterface* certify = accessibleNamed(window, QStringLiteral("Certify Wall Tiles"));
        QVERIFY(certify);
        QCOMPARE(certify->role(), QAccessible::Button);
        // The item's name alone belongs to its table cell; the controls in the row carry a longer
        // name, so the two are not confused.
        QCOMPARE(accessibleNamed(window, QStringLiteral("Wall Tiles"))->role(), QAccessible::Cell);
        // Tab goes through them in reading order: along a row, then the next row.
        f.find(QStringLiteral("Quantity of Wall Tiles"))->setFocus(Qt::TabFocusReason);
        QStringList stops;
        for (int i = 0; i < 3; ++i) {
            f.press(Qt::Key_Tab);
            // With no focused widget an empty text is noted, so the comparison fails with a
            // readable list instead of using a null pointer.
            stops << (f.focused() ? f.focused()->accessibleName() : QString());
        }
        QCOMPARE(stops, (QStringList{QStringLiteral("Certify Wall Tiles"), QStringLiteral("Quantity of Paint"),
                                     QStringLiteral("Certify Paint")}));
        // Presses through the accessible interface and not with the mouse, and has to reach the
        // same route as a tap.
        certify->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(log.size(), 1);
        QCOMPARE(log.first().args.floorName, QStringLiteral("Wall Tiles"));
    }

    // What counts is the text, not the number: "100" equals the estimate's text and lets the
    // certification open, while "100.0" is treated as an unsaved change although its value is the
    // same.
    void certifyAsksForASaveFirst_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("nothing typed") << "" << true;
        QTest::newRow("the same text") << "100" << true;
        QTest::newRow("another text of the same number") << "100.0" << false;
        QTest::newRow("another number") << "90" << false;
    }
    void certifyAsksForASaveFirst() {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        Fixture f;
        f.service.setJson(kExterior, exterior());
        QList<Certified> log;
        openManagement(f, &log);
        QVERIFY(exteriorTable(f));
        if (!typed.isEmpty())
            QVERIFY(f.type(QStringLiteral("Quantity of Paint"), typed));
        QVERIFY(f.tap(QStringLiteral("Certify Paint")));
        if (!opens) {
            QTRY_COMPARE(dialogTitle(f), QStringLiteral("Please Save Changes?"));
            QVERIFY_ACCESSIBLE(f.navigator->top());
            QVERIFY_RENDERED(f.navigator->top());
            QVERIFY(f.tap(QStringLiteral("Ok")));
            // The route was not called at all, so the question comes before the certification and
            // not over it.
            QVERIFY(log.isEmpty());
            return;
        }
        QTRY_COMPARE(log.size(), 1);
        const CertifyArgs& a = log.first().args;
        // The exterior has no floors, so floorId is "0" and the item's name fills both floorName
        // and materialName. The quantities arrive as numbers, read from the reply's texts "100"
        // and "40".
        QCOMPARE(a.finishingType, QStringLiteral("1"));
        QCOMPARE(a.finishingId, QStringLiteral("E2"));
        QCOMPARE(a.floorId, QStringLiteral("0"));
        QCOMPARE(a.floorName, QStringLiteral("Paint"));
        QCOMPARE(a.totalQuantity, 100.0);
        QCOMPARE(a.certifiedQuantity, 40.0);
        QCOMPARE(a.materialName, QStringLiteral("Paint"));
        // Back from the certification, the list is fetched again.
        f.navigator->pop();
        QTRY_COMPARE(f.service.count(kExterior), 2);
    }

    // A status of -1 is no HTTP status but picks the cut connection in the test. An empty message
    // means that only the presence of an alert is checked, since the service supplies no text in
    // those rows.
    void failedSaveKeepsTheEdits_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("500") << 500 << QByteArray("{}") << "";
        // HTTP status 200 with an error_code other than "0" is still a failure, and the alert has
        // to show the service's own msg.
        QTest::newRow("refused") << 200 << QByteArray(R"({"Response":{"error_code":"1","msg":"Quantities locked"}})")
                                 << "Quantities locked";
        QTest::newRow("connection cut") << -1 << QByteArray() << "";
    }
    void failedSaveKeepsTheEdits() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        Fixture f;
        f.service.setJson(kExterior, exterior());
        openManagement(f);
        QVERIFY(exteriorTable(f));
        // The body itself is a valid success, so the failure can come only from the reply being
        // cut off.
        if (status < 0)
            f.service.setReply(kSaveExterior, {.body = reply({}), .cutAt = 3});
        else
            f.service.setJson(kSaveExterior, body, status);
        QVERIFY(f.type(QStringLiteral("Quantity of Wall Tiles"), QStringLiteral("250")));
        QVERIFY(f.tap(QStringLiteral("saveButton")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("Yes")));
        QTRY_VERIFY(!f.alertText().isEmpty());
        if (!message.isEmpty())
            QCOMPARE(f.alertText(), message);
        // The loading dialog has to be gone by the time the alert shows, or it would still block
        // the screen after CLOSE.
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("Quantity of Wall Tiles")))->text(),
                 QStringLiteral("250"));
        // Still only the first load. A fetch after the failed save would build the rows again from
        // the reply and lose the typed 250.
        QCOMPARE(f.service.count(kExterior), 1);
    }

    void failedFirstLoadOffersTryAgain() {
        Fixture f;
        f.service.setJson(kExterior, "{}", 500);
        FinishingManagement* screen = openManagement(f);
        auto* stack = screen->findChild<StateStack*>();
        // The states are compared as int so that a failed comparison can print both values.
        QTRY_COMPARE(int(stack->state()), int(StateStack::State::Failed));
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The good reply has to replace the failing one before the tap, because "Try again" sends
        // the request at once.
        f.service.setJson(kExterior, exterior());
        QVERIFY(f.tap(QStringLiteral("Try again")));
        QTRY_COMPARE(int(stack->state()), int(StateStack::State::Content));
    }

    // The interior list's own first load: its failure shows the failed state, not an alert over an empty tab.
    void failedInteriorLoadOffersTryAgain() {
        Fixture f;
        f.service.setJson(kExterior, exterior());
        f.service.setJson(kInterior, "{}", 500);
        FinishingManagement* screen = openManagement(f);
        QVERIFY(exteriorTable(f));
        // Found while the exterior is shown, and the same object later reports the interior's
        // failure: one stack carries the state for both tabs.
        auto* stack = screen->findChild<StateStack*>();
        QVERIFY(f.tap(QStringLiteral("Interior")));
        QTRY_COMPARE(f.service.count(kInterior), 1);
        QTRY_COMPARE(int(stack->state()), int(StateStack::State::Failed));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // Read after the loading dialogs are gone, so the failed load has been dealt with and no
        // alert came with it.
        QVERIFY(f.alertText().isEmpty());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        f.service.setJson(kInterior, interior());
        QVERIFY(f.tap(QStringLiteral("Try again")));
        QTRY_COMPARE(int(stack->state()), int(StateStack::State::Content));
        QTRY_VERIFY(f.find(QStringLiteral("interiorCards"))->isVisible());
        // Back on the exterior, its table shows again.
        QVERIFY(f.tap(QStringLiteral("Exterior")));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QTRY_VERIFY(f.find(QStringLiteral("exteriorTable"))->isVisible());
    }

    // The project home's tile opens the exterior list of the same project and tower.
    void finishingsTileOpensTheScreen() {
        Fixture f;
        f.signIn();
        f.service.setJson(kExterior, exterior());
        // One tile is enough; its title is the name the test looks for and taps.
        f.service.setJson(QStringLiteral("project-management-web"),
                          R"({"Response":{"error_code":"0","msg":"ok","project_over_view":"1","project_structure":[
                              {"title":"Finishings","discription":"Finishing work","is_active":"1",
                               "is_setup_done":"1"}]}})");
        auto* home = f.push(new WorkProgressList(scope(), QString(), QString(), QString()));
        // The reply comes first and the tile is drawn from it, so the two waits show which step
        // failed.
        QTRY_VERIFY(home->reply().has_value());
        QTRY_VERIFY(f.find(QStringLiteral("Finishings")));
        QVERIFY(f.tap(QStringLiteral("Finishings")));
        QTRY_VERIFY(f.top<FinishingManagement>());
        QVERIFY(exteriorTable(f));
        // The scope given to the project home reaches the finishing request unchanged.
        QCOMPARE(f.service.lastRequest(kExterior).fields, kScopeFields);
    }

    // The rows separate texts that read as numbers but make no usable unit number, such as NaN,
    // -1e308 or 23 digits, from names like "A-101". The former count as absent; the latter are
    // shown as they are.
    void interiorUnitNumbers_data() {
        QTest::addColumn<QJsonValue>("unit");
        QTest::addColumn<QString>("shown"); // "": the unit counts as absent
        QTest::newRow("NaN") << QJsonValue("NaN") << QString();
        QTest::newRow("Infinity") << QJsonValue("Infinity") << QString();
        QTest::newRow("-1e308") << QJsonValue("-1e308") << QString();
        QTest::newRow("23 digits") << QJsonValue("99999999999999999999999") << QString();
        QTest::newRow("a unit number") << QJsonValue("101") << "101";
        QTest::newRow("a unit name, not a number") << QJsonValue("A-101") << "A-101";
    }
    // A unit number that cannot be read is shown and heard as no unit; the cell still certifies its floor.
    void interiorUnitNumbers() {
        QFETCH(QJsonValue, unit);
        QFETCH(QString, shown);
        // Qt's JSON values are copies once taken out, so changing the cell alone would leave the
        // entry as it was. The change is put back level by level: cell into row, row into body,
        // body into entry.
        QJsonObject entry = floorEntry("Floor 1", "F1");
        QJsonArray body = entry.value("body_part").toArray();
        QJsonArray firstRow = body.at(0).toArray();
        QJsonObject unitCell = firstRow.at(0).toObject();
        unitCell.insert("name", unit);
        firstRow.replace(0, unitCell);
        body.replace(0, firstRow);
        entry.insert("body_part", body);
        Fixture f;
        f.service.setJson(kExterior, exterior());
        f.service.setJson(kInterior, reply({{"final_result", QJsonArray{entry}}}));
        QList<Certified> log;
        openManagement(f, &log, scope(QString()));
        QVERIFY(exteriorTable(f));
        QVERIFY(f.tap(QStringLiteral("Interior")));
        CardListView* cards = nullptr;
        // The extra parentheses mark the assignment as intended. It is repeated on each try until
        // the card list exists, and leaves cards set for the lines below.
        QTRY_VERIFY((cards = qobject_cast<CardListView*>(f.find(QStringLiteral("interiorCards")))));
        QTRY_VERIFY(cards->card(0));
        QStringList units;
        for (AppText* t : cards->card(0)->findChildren<AppText*>(QStringLiteral("unitLabel")))
            units << t->fullText();
        // Unit 102 is left untouched and shows that one unreadable number does not disturb the
        // next row. The totals row adds no unit label.
        QCOMPARE(units, (QStringList{shown, "102"}));
        // A missing unit takes its separator with it: "A-101 - Floor 1" against plain "Floor 1".
        // The same text is expected in the accessible name and in the certification's floorName.
        const QString floor = shown.isEmpty() ? QStringLiteral("Floor 1") : shown + QStringLiteral(" - Floor 1");
        QVERIFY(accessibleNamed(f.navigator->window(), QStringLiteral("Certify Tiles, ") + floor));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Certify Tiles, ") + floor));
        QTRY_COMPARE(log.size(), 1);
        QCOMPARE(log.first().args.floorName, floor);
    }

    void interiorCards() {
        Fixture f;
        f.service.setJson(kExterior, exterior());
        f.service.setJson(kInterior, interior());
        QList<Certified> log;
        openManagement(f, &log, scope(QString()));
        QVERIFY(exteriorTable(f));
        // This edit is never saved. It is made so that the end of the test can show that leaving
        // the tab drops it.
        QVERIFY(f.type(QStringLiteral("Quantity of Paint"), QStringLiteral("5")));
        QVERIFY(f.tap(QStringLiteral("Interior")));
        QTRY_COMPARE(f.service.count(kInterior), 1);
        QCOMPARE(f.service.lastRequest(kInterior).fields, kScopeFields);
        CardListView* cards = nullptr; // built once the reply is in
        QTRY_VERIFY((cards = qobject_cast<CardListView*>(f.find(QStringLiteral("interiorCards")))));
        QTRY_COMPARE(cards->count(), 3);
        QTRY_VERIFY(cards->card(0));
        QVERIFY(!f.find(QStringLiteral("Search by Name"))->isVisible());
        QVERIFY(f.find(QStringLiteral("Inventory Quantification"))->isVisible());
        // The first card is open: two rows by two columns under the heads.
        QWidget* first = cards->card(0);
        // Units 101 and 102 by Tiles and Paint. The unit column and the totals row are not drawn
        // as interiorCell.
        QCOMPARE(first->findChildren<QWidget*>(QStringLiteral("interiorCell")).size(), 4);
        QStringList heads;
        for (AppText* t : first->findChildren<AppText*>(QStringLiteral("headTitle")))
            heads << t->text();
        QCOMPARE(heads, (QStringList{"Tiles", "Paint"}));
        QStringList figures;
        for (AppText* t : first->findChildren<AppText*>(QStringLiteral("headFigures")))
            figures << t->text();
        // The heads show the texts of the totals row unformatted. Since "40" and "40.00" differ as
        // texts, only Tiles gets the tick counted below.
        QCOMPARE(figures, (QStringList{"(40 / 40)", "(40 / 40.00)"}));
        QCOMPARE(first->findChildren<QWidget*>(QStringLiteral("headTick")).size(), 1);
        QStringList cellsShown;
        QList<int> bars;
        for (QWidget* c : first->findChildren<QWidget*>(QStringLiteral("interiorCell"))) {
            cellsShown << c->findChild<AppText*>(QStringLiteral("cellFigure"))->text();
            bars << c->findChild<QWidget*>(QStringLiteral("statusBar"))->property("status").toInt();
        }
        // The cells come row by row, 101 before 102, and the bars below follow the same order. The
        // last one, 60 of 50, is yellow and not green.
        QCOMPARE(cellsShown, (QStringList{"12.50 / 40.00", "0.00 / 50.00", "50.00 / 50.00", "60.00 / 50.00"}));
        QCOMPARE(bars, (QList<int>{int(Status::Yellow), int(Status::None), int(Status::Green), int(Status::Yellow)}));
        {
            // The grid stands right against the "Unit No." column; the arrow strip keeps the box's right edge.
            QWidget* grid = first->findChild<QWidget*>(QStringLiteral("interiorGrid"));
            QWidget* arrow = first->findChild<QWidget*>(QStringLiteral("cardToggle"));
            QWidget* box = arrow->parentWidget();
            const QRect unit = first->findChild<QWidget*>(QStringLiteral("greyCell"))->geometry();
            // A widget's geometry is relative to its own parent, so the grey cell's corner is
            // mapped into the box before it is compared with the grid.
            const QRect unitInBox(
                first->findChild<QWidget*>(QStringLiteral("greyCell"))->parentWidget()->mapTo(box, unit.topLeft()),
                unit.size());
            QVERIFY(unitInBox.left() <= 2);
            // QRect::right() is the last column inside the rectangle, so the grid begins one
            // further on, with neither gap nor overlap.
            QCOMPARE(grid->geometry().left(), unitInBox.right() + 1);
            QVERIFY(box->rect().right() - arrow->geometry().right() <= 2);
        }
        // Heads and cells close with a thin grey line on their right and bottom sides.
        for (const char* name : {"interiorHead", "interiorCell"}) {
            QWidget* cell = first->findChild<QWidget*>(QString::fromLatin1(name));
            const QImage drawn = cell->grab().toImage();
            const qreal ratio = drawn.devicePixelRatio();
            // Half a pixel inside the edge is the middle of the last logical pixel: for a width of
            // 100 that is image column 99 at ratio 1 and 199 at ratio 2.
            const QColor right = drawn.pixelColor(int((cell->width() - 0.5) * ratio), int(cell->height() * ratio / 2));
            const QColor bottom = drawn.pixelColor(int(cell->width() * ratio / 2), int((cell->height() - 0.5) * ratio));
            QVERIFY2(right == QColor(0xbd, 0xbd, 0xbd), qPrintable(QString::fromLatin1(name) + right.name()));
            QVERIFY2(bottom == QColor(0xbd, 0xbd, 0xbd), qPrintable(QString::fromLatin1(name) + bottom.name()));
        }

        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        QVERIFY(accessibleNamed(f.navigator->window(), QStringLiteral("Certify Tiles, 101 - Floor 1")));
        // A tap on a cell hands its floor and material to the certification.
        QVERIFY(f.tap(QStringLiteral("Certify Tiles, 101 - Floor 1")));
        QTRY_COMPARE(log.size(), 1);
        // The interior passes "2" where the exterior passes "1". Unit and floor are joined in
        // floorName, while floorId and finishingId are the cell's own ids.
        QCOMPARE(log.first().args.finishingType, QStringLiteral("2"));
        QCOMPARE(log.first().args.floorName, QStringLiteral("101 - Floor 1"));
        QCOMPARE(log.first().args.materialName, QStringLiteral("Tiles"));
        QCOMPARE(log.first().args.finishingId, QStringLiteral("I1"));
        QCOMPARE(log.first().args.floorId, QStringLiteral("F1"));
        QCOMPARE(log.first().args.totalQuantity, 40.0);
        QCOMPARE(log.first().args.certifiedQuantity, 12.5);
        f.navigator->pop();
        // Coming back from a certification fetches the list of the tab that is shown, here the
        // interior.
        QTRY_COMPARE(f.service.count(kInterior), 2);

        // One card open at a time; a tap on the open one closes it.
        QTRY_VERIFY(f.find(QStringLiteral("Floor 2, closed")));
        QVERIFY(f.tap(QStringLiteral("Floor 2, closed")));
        QTRY_VERIFY(f.find(QStringLiteral("Floor 2, open")));
        QTRY_VERIFY(f.find(QStringLiteral("Floor 1, closed")));
        // findChildren() also finds hidden widgets, so a count of 0 means that a closed card has
        // no cells at all, not merely hidden ones.
        QCOMPARE(cards->card(0)->findChildren<QWidget*>(QStringLiteral("interiorCell")).size(), 0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Floor 2, open")));
        QTRY_VERIFY(f.find(QStringLiteral("Floor 2, closed")));
        // A single-row entry draws the arrow strip only.
        QTRY_VERIFY(cards->card(2));
        QCOMPARE(cards->card(2)->findChildren<QTableView*>().size(), 0);
        QVERIFY(f.find(QStringLiteral("Terrace, closed")));

        // Back to Exterior: fetched again, the edit gone.
        QVERIFY(f.tap(QStringLiteral("Exterior")));
        QTRY_COMPARE(f.service.count(kExterior), 2);
        // The rows are built again from the reply, so the field may be missing for a moment.
        const auto paint = [&f] {
            auto* field = qobject_cast<QLineEdit*>(f.find(QStringLiteral("Quantity of Paint")));
            return field ? field->text() : QStringLiteral("(no field)");
        };
        QTRY_COMPARE(paint(), QString());
        // The scope was made with an empty tower name, so the title ends after the project's name.
        QCOMPARE(f.navigator->top()->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS"));
    }
};

// Supplies main() with the application object the widgets need. The class with Q_OBJECT is
// declared in this source and not in a header, so its moc output has to be included below it.
QTEST_MAIN(TestFinishing)
#include "tst_finishing.moc"
