/*
 * Tests the construction schedule screen at three depths: parsing and writing its JSON records,
 * the tree and calendar logic in memory, and the whole page driven by taps, keys and accessibility
 * actions against a local test service. The helpers at the top build JSON items and wrap them in
 * the Response envelope; openSchedule registers such a body, signs in, pushes the page and waits,
 * and the tap and menu helpers then work by row number. The page tests build their own Fixture,
 * then check the requests the service recorded and what the tree, dialogs and timeline show. A
 * reply has to be registered before the step that sends its request, and a row number holds only
 * while the rows stay put, which is why several tests wait for a slide to end first.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include "accessibility_check.h"
#include "core/timing.h"
#include "fixture.h"
#include "modules/schedule/editor/item_editor.h"
#include "modules/schedule/editor/schedule_view.h"
#include "modules/schedule/editor/setup_form.h"
#include "modules/schedule/fetch_api_provider.h"
#include "modules/schedule/home_provider.h"
#include "modules/schedule/records/add_pms_response.h"
#include "modules/schedule/records/get_pms_project.h"
#include "modules/schedule/records/get_pms_work_list.h"
#include "modules/schedule/records/update_project_pms_info.h"
#include "modules/schedule/records/ws_get_pms_structure.h"
#include "modules/schedule/timeline/timeline_rules.h"
#include "modules/schedule/timeline/timeline_view.h"
#include "modules/schedule/tree/animated_tree_model.h"
#include "modules/schedule/tree/animated_tree_view.h"
#include "modules/schedule/tree/node.h"
#include "modules/schedule/tree/tree_controller.h"
#include "screen_reads.h"
#include "ui/frame/date_field.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/theme.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/segmented_control.h"
#include "ui/widgets/tap_card.h"
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPicture>
#include <QScrollBar>
#include <QSlider>
#include <QVariantAnimation>
#include <functional>

using namespace TimelineRules;

namespace {

// Builds one schedule item as the service sends it, with numbers and dates as text. The defaults
// describe a valid leaf, so a test changes or removes just the key it is about. parent_id_fk stays
// "0" even when the item is put in another item's details, so a test that depends on real parent
// ids must set them itself.
QJsonObject item(const QString& id, const QString& name, const QJsonArray& details = {}) {
    return {{"mst_pms_id", id},
            {"parent_id_fk", "0"},
            {"pms_category_name", name},
            {"pms_order_no", "1"},
            {"pms_start_date", "2025-01-06"},
            {"pms_end_date", "2025-01-10"},
            {"totol_percentage", "100"},
            {"consume_percentage", "45.5"},
            {"details", details},
            {"check_status", "1"},
            {"project_pms_id_fk", "7"},
            {"min_date", "2025-01-06"},
            {"max_date", "2025-01-10"},
            {"pms_total_days", "4"},
            {"expand", false},
            {"pms_color_code", "#1e88e5"}};
}

// Wraps items in a complete successful structure reply with a header of its own. The header dates
// are independent of the items, so the calendar keeps its length whatever dates the items carry.
QByteArray schedule(const QJsonArray& items, const QJsonObject& extra = {}) {
    QJsonObject r{{"error_code", "0"},
                  {"msg", "Success"},
                  {"default_flag", "0"},
                  {"pms_start_date", "2025-01-06"},
                  {"pms_end_date", "2026-03-31"},
                  {"project_pms_info", QJsonArray{QJsonObject{{"mst_project_pms_id", "7"},
                                                              {"project_pms_name", "Tower A Construction Schedule"},
                                                              {"project_pms_start_date", "2025-01-06"},
                                                              {"project_pms_end_date", "2026-03-31"}}}},
                  {"pms_structure", items}};
    // insert replaces a key that is already there, so extra overrides the defaults above: passing
    // default_flag "1" wins over the "0" set here. Keys that are new are simply added to the
    // reply.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        r.insert(it.key(), it.value());
    // The service nests its payload under Response, and the parsers read it from there, so the
    // object is wrapped once more before it is written.
    return QJsonDocument(QJsonObject{{"Response", r}}).toJson(QJsonDocument::Compact);
}

// A small tree: A (A1, A2) and B, made from items.
struct Tree {
    // Held by value, while the named nodes below are created on the heap and reached through its
    // child list. The raw pointers are shortcuts into that list for the tests.
    Node root;
    Node* a = nullptr;
    Node* a1 = nullptr;
    Node* a2 = nullptr;
    Node* b = nullptr;
    Tree() {
        // Links a node both ways: the constructor is given the parent, and the append puts the
        // node in the parent's child list. A walk goes down through children and the ancestor
        // check goes up through parent, so both links are needed.
        auto make = [](Node* parent, const char* name) {
            auto* n = new Node(std::make_shared<PmsStructure>(), parent);
            n->data->pms_category_name = QString::fromLatin1(name);
            parent->children << n;
            return n;
        };
        // A is made before B and A1 before A2, and this order is what the expected walks rely on:
        // A and A1 have a next sibling, A2 and B have none.
        a = make(&root, "A");
        a1 = make(a, "A1");
        a2 = make(a, "A2");
        b = make(&root, "B");
    }
};

// The controller knows nothing of Node's layout and gets the children through this function. It
// returns a reference to the node's own list, so no list is copied on each step of a walk and the
// node must outlive the use of the result.
TreeController::Children nodeChildren() {
    return [](Node* n) -> const QList<Node*>& { return n->children; };
}

// name:level:next, one per entry of a walk.
QStringList walk(const TreeController& c, const TreeController::Condition& cond = {}, const EntryPtr& root = {}) {
    // Entries are collected during the walk and turned into text afterwards. A top-level A with
    // children and a later sibling becomes "A:0:nc", while A2, a last leaf one level down, becomes
    // "A2:1:-".
    QList<EntryPtr> entries;
    // With an empty condition the walk goes by the expansion state: the cases below list A's
    // children only once A is open. A null root starts at the controller's roots.
    c.depthFirstTraversal([&](const EntryPtr& e) { entries << e; }, cond, root);
    QStringList out;
    for (const EntryPtr& e : entries)
        out << QStringLiteral("%1:%2:%3%4")
                   .arg(*e->node->data->pms_category_name)
                   .arg(e->level)
                   .arg(QLatin1String(e->hasNextSibling ? "n" : "-"))
                   .arg(QLatin1String(e->hasChildren ? "c" : ""));
    return out;
}

// The operation name that loads the tree. It serves both to register the reply and to look up the
// request that was sent.
const QString kStructure = QStringLiteral("get-pms-structure");

// The scope the page is opened with. The first two texts come back as project_id 101 and towar_id
// 11 in the requests, and the two names come back in capitals in the page's title.
ProjectScope towerA() {
    return {
        QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), {}, QStringLiteral("Tower A")};
}

// Like item, but with a start and a length. The end is start plus days, so the length is a
// difference and not an inclusive count: 2025-01-06 with 30 days ends on 2025-02-05. min_date and
// max_date keep the values from item and do not follow the new dates.
QJsonObject dated(const QString& id, const QString& name, const QDate& start, int days,
                  const QJsonArray& details = {}) {
    QJsonObject o = item(id, name, details);
    o["pms_start_date"] = start.toString(Qt::ISODate);
    o["pms_end_date"] = start.addDays(days).toString(Qt::ISODate);
    o["pms_total_days"] = QString::number(days);
    return o;
}

// Substructure (Excavation, Footings (F1, F2)), Superstructure, Handover.
QJsonArray smallTree() {
    // Offsets are counted from this start: Excavation begins on 2025-01-08, Footings on
    // 2025-01-16, Superstructure on 2025-02-15 and Handover on 2025-04-16. Several tests repeat
    // these dates in their expected requests, so a change here reaches them too.
    const QDate s(2025, 1, 6);
    // Closed, the tree shows three rows: 0 Substructure, 1 Superstructure, 2 Handover. With
    // Substructure open, Excavation and Footings take rows 1 and 2 and the others move down. Fully
    // open it has seven rows.
    return {dated("10", "Substructure", s, 30,
                  {dated("11", "Excavation", s.addDays(2), 5),
                   dated("12", "Footings", s.addDays(10), 10,
                         {dated("13", "F1", s.addDays(10), 4), dated("14", "F2", s.addDays(15), 4)})}),
            dated("20", "Superstructure", s.addDays(40), 60), dated("50", "Handover", s.addDays(100), 5)};
}

ScheduleView* openSchedule(Fixture& f, const QByteArray& reply) {
    // The structure reply is registered and the user signed in before the page is pushed, because
    // opening the page already sends its requests and they carry the user's id.
    f.service.setJson(kStructure, reply);
    f.signIn();
    auto* page = f.push(new ScheduleView(towerA(), false));
    // a helper returning a page cannot use QTRY_VERIFY; the callers' checks fail on a page still loading
    (void)QTest::qWaitFor([page] { return !page->isLoading(); }, kStateWaitMs);
    return page;
}

// Reads the model rather than the tree of nodes, so it lists the rows present now, depth first:
// children of a closed parent are missing, while rows still sliding in or out are included.
QStringList rowNames(const AnimatedTreeModel* m) {
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->data(m->index(r)).toString();
    return out;
}

// Taps the middle of tree row `row` through the window.
bool tapTreeRow(Fixture& f, ScheduleView* page, int row) {
    // The row must lie inside the viewport, since its drawn rectangle is where the tap goes. A row
    // scrolled out of sight gives a point outside it.
    AnimatedTreeView* tree = page->treeView();
    const QRect r = tree->visualRect(page->treeModel()->index(row));
    // The point is moved a quarter of the row's width to the left of the centre, so in a row 400
    // wide the tap lands near x = 100 and not at 200.
    return f.tapAt(tree->viewport(), r.center() - QPoint(r.width() / 4, 0));
}

// The painted parts assistive tools find in `view`, as "name" or "name:state" for a row with children.
QStringList partsOf(QWidget* view) {
    // A view with no accessible interface ends the loop at once and gives an empty list, the same
    // result as a view with no painted parts. Tests that expect an empty list therefore check
    // first that it was filled.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    QStringList out;
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        // Painted parts have no QObject behind them, which is how they are told from real child
        // widgets such as the menu button or a scroll bar.
        QAccessibleInterface* part = iface->child(i);
        if (!part || part->object())
            continue; // a widget of its own
        QString text = part->text(QAccessible::Name);
        // The suffix appears only on parts that say they can expand, so a closed parent reads
        // "Substructure:shut" and a leaf reads just "Handover".
        if (part->state().expandable)
            text += part->state().expanded ? u":open" : u":shut";
        out << text;
    }
    return out;
}

// Returns the first child of that name, or null when there is none. Unlike partsOf it does not
// skip real widgets, so the name has to be one that a child widget does not carry too.
QAccessibleInterface* partNamed(QWidget* view, const QString& name) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; iface && i < iface->childCount(); ++i)
        if (QAccessibleInterface* part = iface->child(i); part && part->text(QAccessible::Name) == name)
            return part;
    return nullptr;
}

// Animations are found as children of the model, which is where a running slide lives. The result
// is null when nothing slides, and with several slides it is just the first, so tests use it with
// one parent moving.
QVariantAnimation* slideOf(ScheduleView* page) {
    const auto all = page->treeModel()->findChildren<QVariantAnimation*>();
    return all.isEmpty() ? nullptr : all.first();
}

// Opens the menu of tree row `row` by its button, the pointer resting on the row first.
bool openRowMenu(Fixture& f, ScheduleView* page, int row) {
    // The button is found by the row's name plus " menu", so the name is read from the model
    // before the pointer moves.
    AnimatedTreeView* tree = page->treeView();
    const QString name = page->treeModel()->data(page->treeModel()->index(row)).toString();
    // Onto the row from beside it: a pointer already resting there sends no move.
    const QPoint at = tree->visualRect(page->treeModel()->index(row)).center();
    // The first move lands 7 pixels below the middle and the second on it, so the second one is a
    // real change of position and the view receives it.
    QTest::mouseMove(tree->viewport(), at + QPoint(0, 7));
    QTest::mouseMove(tree->viewport(), at);
    if (!f.tap(name + QStringLiteral(" menu")))
        return false;
    // The menu comes up after the tap has returned, so the event loop runs until the active popup
    // is a menu. A popup of another kind does not count, and the wait gives false when the time is
    // up.
    return QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, kStateWaitMs);
}

// The entries of the open menu.
QStringList menuEntries() {
    // Separators are left out. The first entry is the header with the item's name, so a row's list
    // starts with for example "Substructure" before "ADD". Without an open menu the list is empty.
    QStringList out;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                out << a->text();
    return out;
}

// Clicks the entry `text` of the open menu where it is drawn.
bool chooseInMenu(const QString& text) {
    // Whatever popup is active is used, so a caller opens the menu first. The two warnings tell a
    // missing menu from a missing entry in the log, where the caller sees just false.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        qWarning("No menu is open");
        return false;
    }
    // A disabled entry is passed over like one that does not exist, because a click on it would do
    // nothing and the test would go on waiting.
    for (QAction* a : menu->actions())
        if (a->text() == text && a->isEnabled()) {
            // The click is sent to the menu's native window at the place the entry is drawn, so it
            // passes through the menu's own hit testing instead of triggering the action directly.
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
            return true;
        }
    qWarning().noquote() << "No menu entry" << text;
    return false;
}

// Opens the editor of tree row `row` through its menu; the editor, once it stands on top (still sliding in).
ItemEditor* openEditor(Fixture& f, ScheduleView* page, int row) {
    // Each step runs only if the one before it succeeded, and a failure at any of the three gives
    // null. The editor is returned while its slide may still run, so callers that read positions
    // wait for isSliding to turn false.
    if (!openRowMenu(f, page, row) || !chooseInMenu("EDIT") ||
        !QTest::qWaitFor([&f] { return f.top<ItemEditor>(); }, kStateWaitMs))
        return nullptr;
    return f.top<ItemEditor>();
}

// Taps one of the scale selector's options.
bool chooseScale(Fixture& f, ScheduleView* page, const QString& scale) {
    // The list repeats the order of the selector's segments, because a segment is addressed by its
    // index: "Month" is 2. A name that is not listed gives -1, so callers pass one of these four.
    const int at = int(QStringList{"Days", "Week", "Month", "Year"}.indexOf(scale));
    return f.tapAt(page->scaleSelector(), page->scaleSelector()->segmentRect(at).center());
}

// Wraps a plain response object in the same envelope that schedule uses, for the operations that
// do not return a whole tree.
QByteArray reply(const QJsonObject& response) {
    return QJsonDocument(QJsonObject{{"Response", response}}).toJson(QJsonDocument::Compact);
}

} // namespace

// The test object QtTest runs: its private slots are the tests, and a slot ending in _data
// supplies the rows for the test of the same name. It has no fields, so tests share nothing
// through it. Environment variables are the exception, because they belong to the process: the
// time zone and the service address are set by tests and set back.
class TstSchedule : public QObject {
    Q_OBJECT
private slots:
    // ---- records

    void itemDates_data() {
        // Dates travel as JSON values and not as strings, so that a row can also describe a null
        // or a key that is absent.
        QTest::addColumn<QJsonValue>("start");
        QTest::addColumn<QJsonValue>("end");
        QTest::addColumn<QJsonValue>("minDate");
        QTest::addColumn<QJsonValue>("maxDate");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("flattened"); // pmsStartDate|pmsEndDate|minDate|maxDate
        // An undefined value marks a key to be left out. This is a different case from null, which
        // is sent as a value of its own.
        const QJsonValue absent(QJsonValue::Undefined);
        QTest::newRow("dates") << QJsonValue("2025-01-06") << QJsonValue("2025-01-10") << QJsonValue("2025-01-06")
                               << QJsonValue("2025-01-10") << true << "2025-01-06|2025-01-10|2025-01-06|2025-01-10";
        // An empty start or end is accepted and is written back empty, although the record holds a
        // real date for it in between.
        QTest::newRow("empty start and end") << QJsonValue("") << QJsonValue("") << QJsonValue("2025-01-06")
                                             << QJsonValue("2025-01-10") << true << "||2025-01-06|2025-01-10";
        // min_date and max_date may be absent, unlike the start and the end, whose absence fails
        // the parse in the "no start" and "no end" rows.
        QTest::newRow("no min or max") << QJsonValue("2025-01-06") << QJsonValue("2025-01-10") << absent << absent
                                       << true << "2025-01-06|2025-01-10||";
        QTest::newRow("empty min and max") << QJsonValue("2025-01-06") << QJsonValue("2025-01-10") << QJsonValue("")
                                           << QJsonValue("") << true << "2025-01-06|2025-01-10||";
        QTest::newRow("no start") << absent << QJsonValue("2025-01-10") << absent << absent << false << "";
        QTest::newRow("no end") << QJsonValue("2025-01-06") << absent << absent << absent << false << "";
        // A null is refused where an empty text is accepted, so the two must not be treated alike
        // when the parser is changed.
        QTest::newRow("start null") << QJsonValue(QJsonValue::Null) << QJsonValue("") << absent << absent << false
                                    << "";
        // A date that cannot be read counts as the empty one.
        QTest::newRow("not a date") << QJsonValue("soon") << QJsonValue("") << absent << absent << true << "|||";
        QTest::newRow("no such day") << QJsonValue("2025-02-30") << QJsonValue("") << absent << absent << true << "|||";
        // The zero date is tried in both orders and with a time after it. None of these is a
        // calendar day, so all four dates end up empty.
        QTest::newRow("zero dates") << QJsonValue("0000-00-00") << QJsonValue("0000-00-00 00:00:00")
                                    << QJsonValue("00-00-0000") << QJsonValue("0000-00-00") << true << "|||";
        // The time is cut off without moving the day: 23:30 stays on the 6th and 00:15 stays on
        // the 10th, so no time zone shift may enter the parsing.
        QTest::newRow("dates with times")
            << QJsonValue("2025-01-06 23:30:00") << QJsonValue("2025-01-10T00:15:00") << QJsonValue("2025-01-06")
            << QJsonValue("2025-01-10") << true << "2025-01-06|2025-01-10|2025-01-06|2025-01-10";
    }
    void itemDates() {
        QFETCH(QJsonValue, start);
        QFETCH(QJsonValue, end);
        QFETCH(QJsonValue, minDate);
        QFETCH(QJsonValue, maxDate);
        QFETCH(bool, readable);
        QFETCH(QString, flattened);
        // Starts from a valid item, so a parse error can come only from the dates put in below.
        QJsonObject it = item("1", "A");
        // Sets a key, or removes it when the row gave an undefined value, so that "absent" really
        // means a record without the key.
        auto put = [&it](const char* key, const QJsonValue& v) {
            if (v.isUndefined())
                it.remove(QLatin1String(key));
            else
                it[QLatin1String(key)] = v;
        };
        put("pms_start_date", start);
        put("pms_end_date", end);
        put("min_date", minDate);
        put("max_date", maxDate);
        // The unreadable rows end here: the whole reply is refused with ParseError, not just the
        // one item, and there is nothing left to compare.
        if (!readable) {
            QVERIFY_THROWS_EXCEPTION(ParseError, projectScheduleFromJson(schedule({it})));
            return;
        }
        const ProjectSchedule s = projectScheduleFromJson(schedule({it}));
        QVERIFY(s.Response);
        const PmsStructure& p = *s.Response->pms_structure.at(0);
        // Repeats the rule for an unreadable date on the test's side. The first ten characters
        // drop a time that follows, so "2025-01-10T00:15:00" counts as a date, while "2025-02-30"
        // and the text of an absent key do not.
        const auto noDate = [](const QJsonValue& v) {
            return !QDate::fromString(v.toString().left(10), Qt::ISODate).isValid();
        };
        // A start without a date is held as 2000-01-01 and an end as 2101-01-01, so the record's
        // date members have a value in every accepted row.
        if (noDate(start))
            QCOMPARE(p.pms_start_date, QDate(2000, 1, 1));
        if (noDate(end))
            QCOMPARE(p.pms_end_date, QDate(2101, 1, 1));
        if (noDate(minDate))
            QCOMPARE(p.min_date, QDate(2101, 1, 1));
        if (noDate(maxDate))
            QCOMPARE(p.max_date, QDate(2000, 1, 1));
        const QJsonObject out = QJsonDocument::fromJson(DupliacateDataPms::of(p, false).toJson().toUtf8()).object();
        QCOMPARE(QStringList({out["pmsStartDate"].toString(), out["pmsEndDate"].toString(), out["minDate"].toString(),
                              out["maxDate"].toString()})
                     .join(u'|'),
                 flattened);
    }

    // Shows which lists may be missing. Without details the child list is empty, and without
    // work_order_details the member holds no list at all, a state the record keeps apart from an
    // empty one.
    void itemListsAndWorkOrders() {
        QJsonObject bare = item("1", "A");
        bare.remove("details");
        QJsonObject linked = item("2", "B");
        linked["work_order_details"] = QJsonArray{QJsonObject{{"work_order_id", "5"}, {"work_order_number", "WO-5"}}};
        linked["remark_list"] =
            QJsonArray{QJsonObject{{"trans_pms_remark", "ok"}, {"user_name", "R"}, {"created_at", "2025-01-07"}}};
        const ProjectSchedule s = projectScheduleFromJson(schedule({bare, linked}));
        const PmsStructure& a = *s.Response->pms_structure.at(0);
        QVERIFY(!a.work_order_details);
        QVERIFY(a.details.isEmpty());
        QVERIFY(a.remark_list.isEmpty());
        // expand is read as an optional flag, and here it is the false that item sends. Loading
        // through the provider sets it later, as the page tests show.
        QCOMPARE(a.expand, std::optional<bool>(false));
        const PmsStructure& b = *s.Response->pms_structure.at(1);
        QCOMPARE(b.work_order_details->at(0).work_order_number, Text("WO-5"));
        QCOMPARE(b.remark_list.size(), 1);

        // The same remark without user_name and created_at fails the parse, so a remark is not as
        // forgiving as the item's own optional lists.
        QJsonObject noStamp = linked;
        noStamp["remark_list"] = QJsonArray{QJsonObject{{"trans_pms_remark", "ok"}}};
        QVERIFY_THROWS_EXCEPTION(ParseError, projectScheduleFromJson(schedule({noStamp})));
        // A details value that is present but is not a list is an error, while a missing one is
        // just empty.
        QJsonObject notAList = bare;
        notAList["details"] = "none";
        QVERIFY_THROWS_EXCEPTION(ParseError, projectScheduleFromJson(schedule({notAList})));
    }

    // Checks the text itself and not the parsed object, because parsing would lose the order of
    // the keys.
    void itemWritesBackInItsOrder() {
        const ProjectSchedule s = projectScheduleFromJson(schedule({item("1", "A", {item("2", "A1")})}));
        const QString json = toJson(*s.Response->pms_structure.at(0));
        // expand is local state of the tree and is left out of what is written. A missing work
        // order list is written as an empty one, so reading the text back does not give the same
        // absent state.
        QVERIFY(!json.contains(QLatin1String("expand")));
        QVERIFY(json.contains(QLatin1String("\"work_order_details\":[]")));
        const QStringList order{
            "mst_pms_id",       "parent_id_fk",       "pms_category_name",  "pms_order_no",      "pms_color_code",
            "check_status",     "pms_start_date",     "pms_end_date",       "parent_start_date", "parent_end_date",
            "totol_percentage", "consume_percentage", "pms_total_days",     "details",           "remark_list",
            "min_date",         "max_date",           "work_order_details", "project_pms_id_fk"};
        // Starting at -1 makes the first search begin at position 0. Each later search begins just
        // after the previous hit.
        qsizetype at = -1;
        for (const QString& key : order) {
            // The quotes are part of the search, so a key does not match inside a longer one, as
            // details would inside work_order_details. A key that is missing gives -1, which fails
            // the next check just as a wrong order does.
            const qsizetype next = json.indexOf(QString(u'"' + key + u'"'), at + 1);
            QVERIFY2(next > at, qPrintable(key));
            at = next;
        }
    }

    void flattenedRecordKeys() {
        PmsStructure p;
        p.mst_pms_id = QStringLiteral("3");
        p.pms_color_code = QStringLiteral("#abc123");
        p.pms_start_date = QDate(2000, 1, 1);
        p.pms_end_date = QDate(2101, 1, 1);
        const DupliacateDataPms kept = DupliacateDataPms::of(p, true);
        QCOMPARE(kept.pmsStartDate, std::optional<QDate>(QDate(2000, 1, 1)));
        QVERIFY(!DupliacateDataPms::of(p, false).pmsStartDate);
        const QString json = kept.toJson();
        // A missing text is written as null and a missing date as an empty text. The colour
        // appears under two keys, and the literal also fixes the order of the keys.
        QCOMPARE(json, QStringLiteral("{\"pms_color_code\":\"#abc123\",\"mstPmsId\":\"3\",\"pmsCategoryName\":null,"
                                      "\"parentIdFk\":null,\"pmsOrderNo\":null,\"pmsColorCode\":\"#abc123\","
                                      "\"pmsStartDate\":\"\",\"pmsEndDate\":\"\",\"maxDate\":\"\",\"minDate\":\"\","
                                      "\"projectPmsIdFk\":null}"));
    }

    void replies_data() {
        // The column "readable" tells whether the body must parse or must throw. The offset has to
        // be a JSON number: 0 is read and "0" is refused, although other numbers in these replies
        // are sent as text.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("readable");
        QTest::newRow("offset number") << QByteArray(R"({"Response":{"error_code":"0","offset":0}})") << true;
        QTest::newRow("offset text") << QByteArray(R"({"Response":{"error_code":"0","offset":"0"}})") << false;
        // A work order without a single field is accepted, so code that uses one must expect its
        // texts to be missing.
        QTest::newRow("work orders") << QByteArray(R"({"Response":{"error_code":"0","work_order_list":[{}]}})") << true;
    }
    void replies() {
        QFETCH(QByteArray, body);
        QFETCH(bool, readable);
        if (readable)
            QVERIFY(getPmsWorkListFromJson(body).Response);
        else
            QVERIFY_THROWS_EXCEPTION(ParseError, getPmsWorkListFromJson(body));
    }

    // Covers the smaller replies in one go. A list that is not sent is empty, and a body without
    // Response parses to a record without one instead of throwing.
    void otherReplies() {
        const auto templates = getyPmsProjectResponseFromJson(R"({"Response":{"error_code":"0"}})");
        QVERIFY(templates.Response->project_default_lsit.isEmpty());
        QVERIFY(!getyPmsProjectResponseFromJson("{}").Response);
        // A header reply may carry just one of the two dates. The one sent is read and the other
        // stays unset.
        const auto header =
            updateProjectPmsInfoFromJson(R"({"Response":{"error_code":"0","pms_start_date":"2025-02-01"}})");
        QCOMPARE(header.Response->pms_start_date, std::optional<QDate>(QDate(2025, 2, 1)));
        QVERIFY(!header.Response->pms_end_date);
        // An empty or zero date is none.
        for (const char* end : {R"("")", R"("0000-00-00")"})
            QVERIFY(!updateProjectPmsInfoFromJson(QByteArray(R"({"Response":{"error_code":"0","pms_end_date":)") + end +
                                                  "}}")
                         .Response->pms_end_date);
        // The added items are parsed as full items, nested and shared like those of a structure
        // reply. change_data is absent here and gives an empty list.
        const auto added = addPmsResponseFromJson(
            QJsonDocument(QJsonObject{{"Response", QJsonObject{{"error_code", "0"},
                                                               {"added_pms_list", QJsonArray{item("9", "New")}}}}})
                .toJson());
        QCOMPARE(added.Response->added_pms_list.at(0)->pms_category_name, Text("New"));
        QVERIFY(added.Response->change_data.isEmpty());
    }

    void nestedItemsAreShared() {
        const ProjectSchedule s = projectScheduleFromJson(schedule({item("1", "A", {item("2", "A1")})}));
        // These are shared pointers, and a Node built on one refers to the same record. Renaming
        // through the node is therefore seen in the parent's details, so nobody may assume that a
        // node has a private copy.
        PmsPtr a = s.Response->pms_structure.at(0);
        PmsPtr a1 = a->details.at(0);
        Node node(a1);
        node.data->pms_category_name = QStringLiteral("Renamed");
        QCOMPARE(a->details.at(0)->pms_category_name, Text("Renamed"));
    }

    // ---- tree node

    void insertChildMovesWithinAParent() {
        // The target index counts the list before the node is taken out. Moving n[1] from 1 to 3
        // first removes it, which shifts the target down to 2, giving 0, 2, 1, 3, 4. Using 3 after
        // the removal would put it one place too far.
        Node root;
        QList<Node*> n;
        for (int i = 0; i < 5; ++i) {
            n << new Node(std::make_shared<PmsStructure>());
            root.appendChild(n.last());
        }
        root.insertChild(3, n[1]);
        QCOMPARE(root.children, QList<Node*>({n[0], n[2], n[1], n[3], n[4]}));
        QCOMPARE(n[1]->index(), 2);
        // A node without a parent has no position, and -1 says so.
        QCOMPARE(root.index(), -1);
        // Inserting a node that belongs to another parent moves it: its parent changes and the old
        // list shrinks from five to four, so the node does not stand in two lists.
        Node other;
        other.insertChild(0, n[4]);
        QCOMPARE(n[4]->parent, &other);
        QCOMPARE(root.children.size(), 4);
        QVERIFY(n[0]->isLeaf());
    }

    // ---- tree controller

    void walks_data() {
        // Expanded nodes are given as names separated by spaces, because the nodes themselves do
        // not exist until the test builds its tree.
        QTest::addColumn<QString>("expanded"); // names of expanded nodes
        QTest::addColumn<QString>("refuse");   // a node the descend condition refuses
        QTest::addColumn<bool>("fromA");       // walk from A's entry
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("A open") << "A"
                                << "" << false << QStringList{"A:0:nc", "A1:1:n", "A2:1:-", "B:0:-"};
        QTest::newRow("nothing open") << ""
                                      << "" << false << QStringList{"A:0:nc", "B:0:-"};
        // A refused node is still listed itself, and its "c" stays; the condition only stops the
        // walk from going down into it.
        QTest::newRow("refused") << "A"
                                 << "A" << false << QStringList{"A:0:nc", "B:0:-"};
        // A is closed in this row, yet its children are listed: a walk that starts at an entry
        // goes through that node's children whatever its state, and the entry itself is not
        // reported. Its children get level 1.
        QTest::newRow("from A") << ""
                                << "" << true << QStringList{"A1:1:n", "A2:1:-"};
        // Marking a leaf as open changes nothing in the rows, as it has no children to go down to.
        QTest::newRow("leaf open") << "A A2"
                                   << "" << false << QStringList{"A:0:nc", "A1:1:n", "A2:1:-", "B:0:-"};
    }
    // Builds a fresh tree per row, opens the named nodes and compares the walk as text.
    void walks() {
        QFETCH(QString, expanded);
        QFETCH(QString, refuse);
        QFETCH(bool, fromA);
        QFETCH(QStringList, rows);
        Tree t;
        TreeController c(nodeChildren(), t.root.children);
        // Splitting an empty text gives one empty name, which matches no node, so "" means that
        // nothing is opened.
        for (Node* n : {t.a, t.a1, t.a2, t.b})
            if (expanded.split(u' ').contains(*n->data->pms_category_name))
                c.setExpansionState(n, true);
        TreeController::Condition cond;
        // The condition asks for isExpanded as well as the name, so it stays a narrower form of
        // the normal rule. In the "refused" row A is open and is still not entered, which shows
        // that the name decided it.
        if (!refuse.isEmpty())
            cond = [&](const TreeEntry& e) { return e.isExpanded && e.node->data->pms_category_name != refuse; };
        EntryPtr root;
        // Just the node is set and the other members keep their defaults; this is enough for a
        // walk to start from.
        if (fromA) {
            root = std::make_shared<TreeEntry>();
            root->node = t.a;
        }
        QCOMPARE(walk(c, cond, root), rows);
        if (fromA) {
            // The children refer to the very entry that was passed in and not to a copy. Code that
            // goes up from an entry, such as the drawing of the guide lines, depends on this
            // chain.
            c.depthFirstTraversal([&](const EntryPtr& e) { QCOMPARE(e->parent, root); }, {}, root);
        }
    }

    // Counts how often changed is sent, step by step, so every number below builds on the one
    // before. The rule is one signal for a change, however many nodes it touches, and none when
    // the state stays the same.
    void notifications() {
        Tree t;
        TreeController c(nodeChildren());
        QSignalSpy changed(&c, &TreeController::changed);
        // A node the controller has not been told about counts as closed.
        QVERIFY(!c.getExpansionState(t.a));
        c.expandAll();
        QCOMPARE(changed.size(), 0); // no roots
        c.setRoots(t.root.children);
        QCOMPARE(changed.size(), 1);
        // Setting an equal list again is no change, so the count stays at 1. A refetched tree has
        // to go through replaceTree instead.
        c.setRoots(t.root.children);
        QCOMPARE(changed.size(), 1);
        // toggleExpansion returns the new state, first open and then closed, and each call sends
        // one signal, which takes the count from 1 to 3.
        QVERIFY(c.toggleExpansion(t.a));
        QVERIFY(!c.toggleExpansion(t.a));
        QCOMPARE(changed.size(), 3);
        // An empty list of nodes changes nothing and stays silent, while expandAll opens the whole
        // tree with a single signal.
        c.expandCascading({});
        QCOMPARE(changed.size(), 3);
        c.expandAll();
        QCOMPARE(changed.size(), 4);
        QVERIFY(c.getExpansionState(t.a2)); // leaves too
        QCOMPARE(walk(c).at(2), QStringLiteral("A2:1:-"));
        // A is already open from expandAll, so opening it again sends nothing.
        c.expand(t.a);
        QCOMPARE(changed.size(), 4);
        c.collapseAll();
        QCOMPARE(changed.size(), 5);
        QVERIFY(!c.getExpansionState(t.a1));
        // Going up needs this function, since the controller otherwise knows only how to reach
        // children. It has to be set before the ancestor check.
        c.parentProvider = [](Node* n) { return n->parent; };
        QVERIFY(c.checkNodeHasAncestor(t.a2, t.a));
        QVERIFY(!c.checkNodeHasAncestor(t.b, t.a));
    }

    void aNewTreeStartsCollapsed() {
        // The tree stays alive through the replacement, so the node addresses really are the same
        // ones and an expansion state kept by address would still match.
        auto t = std::make_unique<Tree>();
        TreeController c(nodeChildren());
        c.setRoots(t->root.children);
        c.expandAll();
        QSignalSpy replaced(&c, &TreeController::treeReplaced);
        QSignalSpy changed(&c, &TreeController::changed);
        // The same addresses again, as an allocator may hand them out after a refetch.
        c.replaceTree(t->root.children);
        // Both signals are sent although the list is equal to the old one. This is the difference
        // from setRoots, and it also clears the states that expandAll had set.
        QCOMPARE(replaced.size(), 1);
        QCOMPARE(changed.size(), 1);
        QVERIFY(!c.getExpansionState(t->a));
        QCOMPARE(walk(c), QStringList({"A:0:nc", "B:0:-"}));
    }
    // ---- the holder and the screen, against the test service

    void opensWithThreeLoadsAndACollapsedTree() {
        // Follows a normal opening from the requests to the pixels: three loads, the closed tree,
        // the calendar and the look of the black bar.
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree()));
        // openSchedule returns when the page has finished loading its schedule, and the other two
        // requests may reach the service at another moment, so the counts are waited for.
        for (const char* op : {"get-pms-work-list", "get-project-pms", "get-pms-structure"})
            QTRY_COMPARE(f.service.count(QLatin1String(op)), 1);
        // Compares the complete list of fields, so an extra field fails as well as a missing one.
        // The key towar_id is spelled as the service expects it.
        QCOMPARE(f.service.lastRequest(kStructure).fields,
                 (Fields{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}}));
        // The work orders are asked for with an empty search and the first 50 from offset 0, so
        // that the picker's list is loaded with the page.
        QCOMPARE(f.service.lastRequest("get-pms-work-list").fields, (Fields{{"user_id", "9876543210"},
                                                                            {"project_id", "101"},
                                                                            {"towar_id", "11"},
                                                                            {"search_data", ""},
                                                                            {"limit", "50"},
                                                                            {"offset", "0"}}));
        QCOMPARE(rowNames(page->treeModel()), (QStringList{"Substructure", "Superstructure", "Handover"}));
        // Every item is listed by its flag, also deep in a closed parent.
        FetchApiProvider& h = f.fetchApiProvider;
        // The path goes through Substructure and Footings to F1. The reply said false for it, so
        // this true was set by the load.
        QCOMPARE(h.root()->children.at(0)->children.at(1)->children.at(0)->data->expand, std::optional<bool>(true));
        QCOMPARE(h.scheduleName(), QStringLiteral("Tower A Construction Schedule"));
        // The calendar spans the schedule's header dates with both ends counted: 360 days from 6
        // January to 31 December 2025 and 90 up to 31 March 2026 make 450.
        QCOMPARE(page->timeline()->calendar().dates.size(), 450);
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);
        // At the window's first size the title is whole.
        f.navigator->resize(1100, 650);
        auto* heading = findNamed<AppText>(page, QStringLiteral("appBarTitle"));
        QCOMPARE(heading->fullText(), QStringLiteral("SCHEDULE MANAGEMENT (SAHYADRI HEIGHTS - TOWER A)"));
        // shownLine is the text after any shortening, and it equals the full text only once the
        // new width has been laid out, hence the wait. A title that is whole carries no tooltip.
        QTRY_COMPARE(heading->shownLine(), heading->fullText());
        QCOMPARE(heading->toolTip(), QString());
        // The scale selector on the black bar: a white outline, the chosen scale white with black text, the others
        // the bar's black with white text.
        SegmentedControl* scales = page->scaleSelector();
        // The image is read back pixel by pixel, with positions taken from segmentRect, so the
        // checks follow the selector if its segments change size.
        const QImage shot = ScreenReads::shownImage(scales);
        // Row 0 at the middle of the third segment lies on the outline, away from the rounded or
        // joined ends.
        QCOMPARE(shot.pixelColor(scales->segmentRect(2).center().x(), 0), QColor(Qt::white));
        for (int i = 0; i < 4; ++i) {
            const QRect r = scales->segmentRect(i);
            const bool chosen = i == scales->currentIndex();
            // The sample is taken 5 pixels inside the segment's left edge, where the background
            // shows and the centred text has not begun.
            QCOMPARE(shot.pixelColor(r.left() + 5, r.center().y()), chosen ? QColor(Qt::white) : QColor(Qt::black));
            // Its text's strokes: pixels near the text colour along the middle rows, smoothed edges and all.
            int ink = 0;
            for (int y = r.center().y() - 3; y <= r.center().y() + 3; ++y)
                for (int x = r.left() + 5; x < r.right() - 5; ++x) {
                    // The two limits mirror each other: below 64 counts as black text on the
                    // chosen white segment, above 191 as white text on black ones. One pixel in
                    // the seven middle rows is enough to show that the text is drawn in its
                    // colour.
                    const int grey = qGray(shot.pixel(x, y));
                    ink += chosen ? grey < 64 : grey > 191;
                }
            QVERIFY2(ink > 0, qPrintable(scales->segments().at(i)));
        }
    }

    // The flag in the reply decides whether the tree comes up open. All seven rows are there as
    // soon as the load has ended.
    void defaultFlagOpensEverything() {
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree(), {{"default_flag", "1"}}));
        QCOMPARE(rowNames(page->treeModel()),
                 (QStringList{"Substructure", "Excavation", "Footings", "F1", "F2", "Superstructure", "Handover"}));
        QCOMPARE(page->treeModel()->slidingCount(), 0); // a load never slides
    }

    void failedLoads_data() {
        // A status of 0 is a marker for "no connection" and is not sent by the service. The other
        // rows cover a server error, a readable refusal and a body that is not JSON.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("500") << 500 << QByteArray("{}");
        QTest::newRow("refused") << 200 << QByteArray(R"({"Response":{"error_code":"1","msg":"No schedule"}})");
        QTest::newRow("not json") << 200 << QByteArray("<html>");
        QTest::newRow("no connection") << 0 << QByteArray();
    }
    // All four kinds of failure must end in the same failed state, and "Try again" must lead from
    // there to a normal page.
    void failedLoads() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Fixture f;
        f.signIn();
        // The probe service is started just to learn a free port and is gone at the end of this
        // block. The address then points to a port where nobody listens, so the connection fails.
        if (status == 0) {
            TestService probe;
            probe.start();
            qputenv("KELMAREN_SERVICE_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(probe.port()));
        } else
            f.service.setJson(kStructure, body, status);
        auto* page = f.push(new ScheduleView(towerA(), false));
        QTRY_COMPARE(page->stack()->state(), StateStack::State::Failed);
        QVERIFY(!page->isLoading());
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);
        // Puts the working address back before the retry. The retry then reaches the fixture's
        // service, so a load takes the address that is set at that time and not one remembered
        // from the first attempt.
        qputenv("KELMAREN_SERVICE_URL", f.service.baseUrl().toUtf8());
        f.service.setJson(kStructure, schedule(smallTree()));
        // The good reply is registered before the tap. The same page recovers, without being
        // opened again.
        QVERIFY(f.tap("Try again"));
        QTRY_COMPARE(page->stack()->state(), StateStack::State::Content);
        QTRY_VERIFY(!page->isLoading());
        QCOMPARE(page->treeModel()->rowCount(), 3);
    }

    // Guards against an older answer overwriting a newer one when several loads are under way at
    // once.
    void onlyTheNewestLoadApplies() {
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree()));
        // The older load answers last; a third, slower still, shows when the older one has come.
        int n = 0;
        // Installed after the page has opened, so the opening load is not counted and the first
        // refetch is request 0.
        f.service.setHandler(kStructure, [&n](const TestService::Request&) {
            static const char* names[] = {"Old", "New", "Third"};
            TestService::Reply r;
            // std::min keeps the index inside the three names should a further request arrive. The
            // ids 70, 71 and 72 differ as well, so the trees cannot be mistaken for one another.
            r.body = schedule({item(QString::number(70 + n), QLatin1String(names[std::min(n, 2)]))});
            // The first answer takes 300 ms, the second comes at once and the third takes 600 ms,
            // so "Old" arrives after "New" has been shown and before "Third".
            r.delayMs = n == 0 ? 300 : n == 1 ? 0 : 600;
            ++n;
            return r;
        });
        // Records the first row's name at every change while nothing is loading, so that an "Old"
        // shown just for a moment is caught too.
        QStringList seen;
        connect(&f.fetchApiProvider, &FetchApiProvider::changed, this, [&] {
            if (!f.fetchApiProvider.loadingFetchRecord && f.fetchApiProvider.root() &&
                !f.fetchApiProvider.root()->children.isEmpty())
                seen << *f.fetchApiProvider.root()->children.first()->data->pms_category_name;
        });
        f.fetchApiProvider.fetchRecords(page, towerA());
        // The service must have received the first request before the second is sent; otherwise
        // the two could be numbered the other way round.
        QTRY_COMPARE(n, 1);
        f.fetchApiProvider.fetchRecords(page, towerA());
        QTRY_COMPARE(rowNames(page->treeModel()), QStringList{"New"});
        f.fetchApiProvider.fetchRecords(page, towerA());
        QTRY_COMPARE(rowNames(page->treeModel()), QStringList{"Third"});
        // By now the older answer is overdue, because the third one was slower than it. Checking
        // earlier would prove nothing.
        QVERIFY(!seen.contains(QStringLiteral("Old")));
    }

    // Uses three levels in a single line, A, A1 and A2, to see both the flattened rows and the
    // flags that opening and closing set.
    void flatteningAnItem() {
        Fixture f;
        QJsonObject a1 = item("2", "A1", {item("3", "A2")});
        // The middle item gets no start date, so one row of the result has an empty date.
        a1["pms_start_date"] = "";
        auto* page = openSchedule(f, schedule({item("1", "A", {a1})}));
        Q_UNUSED(page);
        FetchApiProvider& h = f.fetchApiProvider;
        // Turns the item and its subtree into the rows that an edit sends, depth first with the
        // item itself at index 0.
        h.rebuildChildUpdateRecords(h.root()->children.at(0));
        const QJsonArray sent = QJsonDocument::fromJson(toJson(h.childUpdateRecords.all()).toUtf8()).array();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[0]["mstPmsId"].toString(), QStringLiteral("1"));
        QCOMPARE(sent[0]["pmsStartDate"].toString(), QStringLiteral("2025-01-06"));
        QCOMPARE(sent[1]["pmsStartDate"].toString(), QString());
        QVERIFY(!h.childUpdateRecords.at(1).pmsStartDate);
        QCOMPARE(sent[2]["mstPmsId"].toString(), QStringLiteral("3"));
        // Closing A unlists its whole subtree; opening it lists its children only.
        Node* a = h.root()->children.at(0);
        // After the load both flags are true, so this step shows that closing reaches A2 two
        // levels down.
        h.findRecursiveTrueFalse(a, false);
        QCOMPARE(a->children.at(0)->data->expand, std::optional<bool>(false));
        QCOMPARE(a->children.at(0)->children.at(0)->data->expand, std::optional<bool>(false));
        h.findRecursiveTrueFalse(a, true);
        QCOMPARE(a->children.at(0)->data->expand, std::optional<bool>(true));
        QCOMPARE(a->children.at(0)->children.at(0)->data->expand, std::optional<bool>(false));
    }

    // A parent's tap copies its rows only as they are read; what is read is what a copy at the tap held, also
    // after the items changed or the tree was loaded anew.
    void rowsReadLaterAreTheRowsOfTheTap() {
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree()));
        FetchApiProvider& h = f.fetchApiProvider;
        // Makes rows comparable as texts. The days are added separately, because the written JSON
        // does not contain totalDays and a difference there would go unseen.
        auto rowsOf = [](const QList<DupliacateDataPms>& rows) {
            QStringList out{toJson(rows)};
            for (const DupliacateDataPms& r : rows)
                out << r.totalDays.value_or(QStringLiteral("-"));
            return out;
        };
        // What an eager copy at the tap holds: the item, then its subtree depth first.
        QList<DupliacateDataPms> atTheTap;
        // A std::function is used so that the lambda can call itself. Only the item tapped is
        // flattened with true; its descendants get false, which is the distinction
        // flattenedRecordKeys checks.
        std::function<void(Node*, bool)> copy = [&](Node* n, bool self) {
            atTheTap << DupliacateDataPms::of(*n->data, self);
            for (Node* c : n->children)
                copy(c, false);
        };
        Node* substructure = h.root()->children.at(0);
        // Taken before the tap, while the items still have their first dates.
        copy(substructure, true);
        QVERIFY(tapTreeRow(f, page, 0));
        QVERIFY(h.childUpdateRecords);
        // Row 3 is F1 in the order 10, 11, 12, 13, 14. Reading it first means that one row is
        // fetched before the change below and the rest after it, and both must give the old
        // values.
        QCOMPARE(h.childUpdateRecords.at(3).mstPmsId, Text("13")); // read out of order first
        QCOMPARE(h.childUpdateRecords.size(), 5);
        // A create moves Footings and F1; the rows keep what they held.
        QJsonObject footings = dated("12", "Footings", QDate(2025, 3, 1), 20);
        QJsonObject f1 = dated("13", "F1", QDate(2025, 3, 1), 9);
        // The reply is parsed from text like a real one and then handed to the provider directly,
        // without a request.
        add_pms_response::ResponseAddPmsResponse moved =
            *addPmsResponseFromJson(
                 QJsonDocument(QJsonObject{{"Response", QJsonObject{{"error_code", "0"},
                                                                    {"change_data", QJsonArray{footings, f1}}}}})
                     .toJson())
                 .Response;
        h.applyCreated(moved);
        // Confirms that the items really changed; otherwise the unchanged rows in the next check
        // would prove nothing.
        QCOMPARE(substructure->children.at(1)->data->pms_start_date, QDate(2025, 3, 1));
        QCOMPARE(rowsOf(h.childUpdateRecords.all()), rowsOf(atTheTap));
        // Another tap, then a fresh load: the old nodes go, the rows stay.
        QVERIFY(tapTreeRow(f, page, 0));
        atTheTap.clear();
        // This copy is taken after the tap and holds the moved dates, since the second tap starts
        // a new set of rows from the items as they are now.
        copy(substructure, true);
        h.fetchRecords(page, towerA());
        QTRY_VERIFY(!h.loadingFetchRecord);
        QCOMPARE(rowsOf(h.childUpdateRecords.all()), rowsOf(atTheTap));
    }

    void addingATopLevelItem() {
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree()));
        // An existing item that the create moved. It comes back in change_data, apart from the new
        // item in added_pms_list.
        QJsonObject moved = item("20", "Superstructure");
        moved["pms_start_date"] = "2025-06-01";
        const QByteArray created =
            QJsonDocument(
                QJsonObject{{"Response", QJsonObject{{"error_code", "0"},
                                                     {"pms_start_date", "2025-01-01"},
                                                     {"pms_end_date", "2026-06-30"},
                                                     {"change_data", QJsonArray{moved}},
                                                     {"added_pms_list", QJsonArray{item("60", "Site Clearance")}}}}})
                .toJson();
        // The first answer is a refusal and takes 100 ms, which leaves time to tap ADD again while
        // the request is still running.
        f.service.setJson("set-pms-structure", QByteArray(R"({"Response":{"error_code":"1","msg":"Dates overlap"}})"),
                          200, 100);
        QVERIFY(f.tap("Add top-level item"));
        auto* dialog = f.top<PlainDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("CREATE NEW PARENT"));
        // The empty form sends nothing, which the count of 0 confirms. The tap itself succeeds,
        // because the button is enabled.
        QVERIFY(f.tap("ADD")); // nothing typed: the form's messages, no request
        QCOMPARE(f.service.count("set-pms-structure"), 0);
        QVERIFY(f.type("Please Enter Title", "Site Clearance"));
        QVERIFY(f.pickDay("Select Start Date", QDate(2025, 1, 7)));
        QVERIFY(f.pickDay("Select End Date", QDate(2025, 1, 20)));
        // A new start empties the end.
        QVERIFY(f.pickDay("Select Start Date", QDate(2025, 1, 6)));
        QVERIFY(!dialog->findChild<DateField*>("scheduleEndField")->date());
        QVERIFY(f.pickDay("Select End Date", QDate(2025, 1, 20)));
        QVERIFY_ACCESSIBLE(dialog);
        QVERIFY_RENDERED(dialog);
        // While the request runs the loading box covers the dialog and its ADD is off.
        const QPointer<QWidget> add = f.find("ADD");
        QVERIFY(add);
        QVERIFY(f.tap("ADD"));
        QVERIFY(!add->isEnabled());
        // The expected warning has to be announced before the tap that causes it. The tap must
        // fail because the loading box is now the top route.
        QTest::ignoreMessage(QtWarningMsg, "Not on the top route: ADD");
        QVERIFY(!f.tap("ADD"));
        // Still one request after two taps, so the second tap did not get through.
        QTRY_COMPARE(f.service.count("set-pms-structure"), 1);
        QTRY_COMPARE(f.alertText(), QStringLiteral("Dates overlap"));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // A new top-level item is sent with parent_id "0". The dates are the ones chosen last, and
        // there is no remark field in this request.
        QCOMPARE(f.service.lastRequest("set-pms-structure").fields, (Fields{{"user_id", "9876543210"},
                                                                            {"project_id", "101"},
                                                                            {"towar_id", "11"},
                                                                            {"parent_id", "0"},
                                                                            {"start_date", "2025-01-06"},
                                                                            {"end_date", "2025-01-20"},
                                                                            {"pms_name", "Site Clearance"}}));
        // After the refusal the tree still has its three rows. The dialog also stays, so the
        // second attempt below needs no typing.
        QCOMPARE(page->treeModel()->rowCount(), 3);
        f.service.setJson("set-pms-structure", created);
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap("ADD"));
        // The new item goes to the end of the top level.
        QTRY_COMPARE(rowNames(page->treeModel()).last(), QStringLiteral("Site Clearance"));
        QTRY_VERIFY(!f.top<PlainDialog>());
        // A successful create also brings new schedule dates and moves other items: the start goes
        // to 2025-01-01 and Superstructure, at index 1, to 2025-06-01.
        QCOMPARE(f.fetchApiProvider.scheduleStartDate, std::optional<QDate>(QDate(2025, 1, 1)));
        QCOMPARE(f.fetchApiProvider.root()->children.at(1)->data->pms_start_date, QDate(2025, 6, 1));
    }

    // ---- a row's actions

    // The menu follows the pointer, or the current row for the keyboard; a copy goes last among its siblings.
    void rowMenuAndDuplicates() {
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree()));
        AnimatedTreeView* tree = page->treeView();
        // With no pointer on a row and no current row the button is hidden.
        QVERIFY(!tree->menuButton()->isVisible());
        QVERIFY(openRowMenu(f, page, 0));
        // The item's own name comes first as a header, followed by the four actions in a fixed
        // order.
        QCOMPARE(menuEntries(), (QStringList{"Substructure", "ADD", "EDIT", "DELETE", "CREATE DUPLICATE"}));
        {
            // The entries' icons stand clear of the menu's left edge.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // A screen reader says whose menu has opened.
            QCOMPARE(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name),
                     QStringLiteral("Substructure menu"));
            // Converting to a plain RGB format gives defined colours for the pixel reads below.
            const QImage shot = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (QAction* a : menu->actions()) {
                if (a->icon().isNull())
                    continue;
                const QRect r = menu->actionGeometry(a);
                // Searches from the left, column by column, for the first dark pixel of the icon,
                // up to the middle of the entry. If none is found it stays at -1, which fails the
                // check below as well, so an icon that is not drawn is noticed.
                int first = -1;
                for (int x = r.left(); x < r.center().x() && first < 0; ++x)
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        if (shot.pixelColor(x, y).lightness() < 96) {
                            first = x;
                            break;
                        }
                QVERIFY2(first >= 10, qPrintable(a->text() + u' ' + QString::number(first)));
            }
        }
        QVERIFY(chooseInMenu("Substructure")); // the header only closes the menu
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The keyboard: the current row's button, and the menu key.
        QVERIFY(tapTreeRow(f, page, 0));
        // Row numbers are used next, so the rows that the tap opened must have come to rest.
        QTRY_COMPARE(page->treeModel()->slidingCount(), 0);
        // Takes the pointer off the tree, so that the current row decides whose menu is offered.
        // Down then moves from row 0 to Excavation in row 1.
        QTest::mouseMove(page->timeline()->viewport(), QPoint(10, 10));
        f.press(Qt::Key_Down);
        QCOMPARE(tree->menuRow(), 1);
        QCOMPARE(tree->menuButton()->accessibleName(), QStringLiteral("Excavation menu"));
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);
        // The copy's record carries the parent id "0", yet it has to appear under Substructure, so
        // the place comes from the item that was copied and not from the reply.
        const QJsonObject copy = dated("15", "Excavation copy", QDate(2025, 1, 8), 5);
        f.service.setJson("set-duplicate-structure",
                          reply({{"error_code", "0"}, {"msg", "Success"}, {"final_data", QJsonArray{copy}}}));
        // The menu key opens the same menu without the pointer having been near the button.
        f.press(Qt::Key_Menu);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QVERIFY(chooseInMenu("CREATE DUPLICATE"));
        QTRY_COMPARE(f.service.count("set-duplicate-structure"), 1);
        const TestService::Request sent = f.service.lastRequest("set-duplicate-structure");
        // The order of the fields is checked here, and the structure field is parsed further down,
        // as its first row must be the copied item, number 11.
        QCOMPARE(sent.fieldNames(), (QStringList{"user_id", "project_id", "towar_id", "pms_structure"}));
        QCOMPARE(QJsonDocument::fromJson(sent.field("pms_structure").toUtf8()).array().at(0)["mstPmsId"].toString(),
                 QStringLiteral("11"));
        Node* substructure = f.fetchApiProvider.root()->children.at(0);
        // Appended as the last of three children, behind Footings and not next to its original.
        QTRY_COMPARE(substructure->children.size(), 3);
        QCOMPARE(*substructure->children.last()->data->pms_category_name, QStringLiteral("Excavation copy"));
        QCOMPARE(substructure->children.last()->parent, substructure);
        QCOMPARE(rowNames(page->treeModel()), (QStringList{"Substructure", "Excavation", "Footings", "Excavation copy",
                                                           "Superstructure", "Handover"}));
        // A refusal shows its message and adds nothing.
        f.service.setJson("set-duplicate-structure", reply({{"error_code", "1"}, {"msg", "Cannot copy"}}));
        // Row 5 is Handover now: Substructure, its three children and Superstructure come before
        // it. After the refusal the top level still has three items.
        QVERIFY(openRowMenu(f, page, 5));
        QVERIFY(chooseInMenu("CREATE DUPLICATE"));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Cannot copy"));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QCOMPARE(f.fetchApiProvider.root()->children.size(), 3);
    }

    void deletingAnItem_data() {
        QTest::addColumn<int>("row");
        // The question is compared word for word, as it depends on whether the item has children.
        QTest::addColumn<QString>("question");
        QTest::newRow("a leaf") << 2 << "Are you Sure you Want to Delete \"Handover\"";
        // For a parent the question lists the whole subtree depth first, including F1 and F2,
        // which are inside Footings and not visible in the closed tree.
        QTest::newRow("a parent") << 0
                                  << "Are you Sure you Want to Delete \"Substructure\", As it will Affect all your "
                                     "Sub-Categories, \"Excavation, Footings, F1, F2";
    }
    void deletingAnItem() {
        QFETCH(int, row);
        QFETCH(QString, question);
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree()));
        // The name is read before deleting, because the row number will belong to another item
        // afterwards.
        const QString name = rowNames(page->treeModel()).at(row);
        // The delay keeps the request open long enough for the second tap below to meet the
        // loading box.
        f.service.setJson("delect-pms-structure", reply({{"error_code", "1"}, {"msg", "Item is in use"}}), 200, 100);
        QVERIFY(openRowMenu(f, page, row));
        QVERIFY(chooseInMenu("DELETE"));
        QTRY_VERIFY(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("DELETE"));
        QCOMPARE(findNamed<AppText>(f.top<PlainDialog>(), "deleteQuestion")->text(), question);
        QVERIFY_ACCESSIBLE(f.top<PlainDialog>());
        QVERIFY_RENDERED(f.top<PlainDialog>());
        // Refused: the message, the item and the dialog stay; a second tap meanwhile sends nothing.
        QVERIFY(f.tap("DELETE"));
        QTest::ignoreMessage(QtWarningMsg, "Not on the top route: DELETE");
        QVERIFY(!f.tap("DELETE"));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Item is in use"));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // Checked after the alert has come, when a second request would have been counted.
        QCOMPARE(f.service.count("delect-pms-structure"), 1);
        QCOMPARE(f.service.lastRequest("delect-pms-structure").fields,
                 (Fields{{"user_id", "9876543210"},
                         {"project_id", "101"},
                         {"towar_id", "11"},
                         {"mst_pms_id", row == 0 ? "10" : "50"}}));
        QVERIFY(rowNames(page->treeModel()).contains(name));
        // Done: the item leaves the tree; the moved item takes its new dates.
        QJsonObject moved = dated("20", "Superstructure", QDate(2025, 2, 1), 70);
        f.service.setJson("delect-pms-structure",
                          reply({{"error_code", "0"}, {"msg", "Deleted"}, {"change_data", QJsonArray{moved}}}));
        // The confirmation must be on top again after the alert has closed, since the second
        // attempt uses its button.
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap("DELETE"));
        QTRY_VERIFY(!rowNames(page->treeModel()).contains(name));
        QTRY_VERIFY(!f.top<PlainDialog>());
        QCOMPARE(f.fetchApiProvider.root()->children.size(), 2);
        // Deleting Substructure moves Superstructure to index 0; deleting Handover leaves it at 1.
        const Node* superstructure = f.fetchApiProvider.root()->children.at(row == 0 ? 0 : 1);
        // The reply's change_data is applied together with the removal, for the dates and for the
        // number of days.
        QCOMPARE(superstructure->data->pms_start_date, QDate(2025, 2, 1));
        QCOMPARE(superstructure->data->pms_total_days, Text("70"));
    }

    void addingAChild() {
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree()));
        // The refusal carries schedule dates on purpose. They must be ignored, because the error
        // code says that nothing was saved.
        f.service.setJson("set-pms-structure", reply({{"error_code", "1"},
                                                      {"msg", "Dates overlap"},
                                                      {"pms_start_date", "2024-12-01"},
                                                      {"pms_end_date", "2027-01-01"}}));
        QVERIFY(openRowMenu(f, page, 0));
        QVERIFY(chooseInMenu("ADD"));
        QTRY_VERIFY(f.top<PlainDialog>());
        auto* dialog = f.top<PlainDialog>();
        QCOMPARE(dialog->title(), QStringLiteral("ADD TO SUBSTRUCTURE"));
        // The dates are shown with the day first: 30 days from 6 January 2025 end on 5 February
        // 2025.
        QCOMPARE(findNamed<AppText>(dialog, "parentDates")->text(),
                 QStringLiteral("*Substructure - 06/01/2025 to 05/02/2025*"));
        // It opens in its title: what is typed at once is kept.
        QCOMPARE(f.focused()->objectName(), QStringLiteral("scheduleTitleField"));
        // Typed to whatever has the focus, without tapping the field, so it proves that the dialog
        // opens ready for input.
        f.typeHere(QStringLiteral("Dewatering"));
        QVERIFY(f.pickDay("Select Start Date", QDate(2025, 1, 7)));
        QVERIFY(f.pickDay("Select End Date", QDate(2025, 1, 12)));
        QVERIFY(f.type("Please Enter Remark", "Pumps on site"));
        QVERIFY_ACCESSIBLE(dialog);
        QVERIFY_RENDERED(dialog);
        QVERIFY(f.tap("ADD"));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Dates overlap"));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // The parent's id 10 goes with the request, and the remark is the last field. The form for
        // a top-level item sends neither this id nor a remark.
        QCOMPARE(f.service.lastRequest("set-pms-structure").fields, (Fields{{"user_id", "9876543210"},
                                                                            {"project_id", "101"},
                                                                            {"towar_id", "11"},
                                                                            {"parent_id", "10"},
                                                                            {"start_date", "2025-01-07"},
                                                                            {"end_date", "2025-01-12"},
                                                                            {"pms_name", "Dewatering"},
                                                                            {"remark", "Pumps on site"}}));
        // A refused add moves no schedule date and keeps what was typed.
        QCOMPARE(f.fetchApiProvider.scheduleStartDate, std::optional<QDate>(QDate(2025, 1, 6)));
        // The same dialog object comes back, so the typed values are still there because it was
        // never rebuilt.
        QTRY_VERIFY(f.top<PlainDialog>() == dialog);
        QCOMPARE(findNamed<QLineEdit>(dialog, "scheduleTitleField")->text(), QStringLiteral("Dewatering"));
        // The parent itself is among the changed items: the child has lengthened it from 30 to 35
        // days and altered its status.
        QJsonObject moved = dated("10", "Substructure", QDate(2025, 1, 6), 35);
        moved["check_status"] = "0";
        f.service.setJson("set-pms-structure",
                          reply({{"error_code", "0"},
                                 {"msg", "Success"},
                                 {"pms_start_date", "2025-01-06"},
                                 {"pms_end_date", "2026-04-30"},
                                 {"change_data", QJsonArray{moved}},
                                 {"added_pms_list", QJsonArray{dated("16", "Dewatering", QDate(2025, 1, 7), 5)}}}));
        QVERIFY(f.tap("ADD"));
        // The pointer is taken before the reply arrives and used after it, which works because
        // adding a child changes the existing nodes and does not build a new tree.
        Node* substructure = f.fetchApiProvider.root()->children.at(0);
        QTRY_COMPARE(substructure->children.size(), 3);
        QTRY_VERIFY(!f.top<PlainDialog>());
        QCOMPARE(*substructure->children.last()->data->pms_category_name, QStringLiteral("Dewatering"));
        QCOMPARE(substructure->data->pms_total_days, Text("35"));
        QCOMPARE(substructure->data->check_status, Text("0"));
        QCOMPARE(f.fetchApiProvider.scheduleEndDate, std::optional<QDate>(QDate(2026, 4, 30)));
        // The parent slides open to show it.
        QVERIFY(f.fetchApiProvider.treeController.getExpansionState(substructure));
        QTRY_COMPARE(page->treeModel()->slidingCount(), 0);
        QCOMPARE(rowNames(page->treeModel()).mid(0, 4),
                 (QStringList{"Substructure", "Excavation", "Footings", "Dewatering"}));
    }

    // EDIT: the item and its subtree in the rows; Submit sends them and applies the reply, or keeps the drawer.
    void editingAnItem() {
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree()));
        ItemEditor* editor = openEditor(f, page, 0);
        QVERIFY(editor);
        // It slides in from the right over the project's named time.
        QVERIFY(editor->slide());
        // Compares with the project's named duration after the same scaling, so the check holds
        // when tests run their animations faster.
        QCOMPARE(editor->slide()->duration(), Timing::scaled(Timing::drawerSlideMs));
        // The slide is paused and set to chosen times, so the positions do not depend on how
        // quickly the test runs. At time 0 the panel stands just outside the right edge.
        editor->slide()->pause();
        editor->slide()->setCurrentTime(0);
        QCOMPARE(editor->panel()->x(), editor->width());
        // Halfway through, the panel must lie strictly between its two ends, which a jump from one
        // to the other would not satisfy.
        editor->slide()->setCurrentTime(editor->slide()->duration() / 2);
        QVERIFY(editor->panel()->x() > editor->width() - ItemEditor::kWidth);
        QVERIFY(editor->panel()->x() < editor->width());
        editor->slide()->resume();
        QTRY_VERIFY(!editor->isSliding());
        QCOMPARE(editor->panel()->geometry(),
                 QRect(editor->width() - ItemEditor::kWidth, 0, ItemEditor::kWidth, editor->height()));
        // The table holds the item and its four descendants, although the tree itself is closed.
        // Row 0 is the item and row 1 Excavation.
        QCOMPARE(editor->rowsModel()->rowCount(), 5);
        QCOMPARE(editor->rowsModel()->index(1, EditorRowsModel::Title).data().toString(), QStringLiteral("Excavation"));
        QCOMPARE(editor->rowsModel()->index(0, EditorRowsModel::Start).data().toString(), QStringLiteral("06/01/2025"));
        // The way back is a white arrow on the black bar.
        auto* close = findNamed<QWidget>(editor, QStringLiteral("closeEditor"));
        // Measures the share of the button drawn in each colour: mostly black, with a small white
        // part for the arrow.
        QVERIFY(ScreenReads::shareDrawnIn(close, Qt::black) > 0.6);
        QVERIFY(ScreenReads::shareDrawnIn(close, Qt::white) > 0.03);
        QVERIFY_ACCESSIBLE(editor);
        QVERIFY_RENDERED(editor);
        // A descendant's title typed in its cell.
        QVERIFY(
            f.tapAt(editor->rowsView()->viewport(),
                    editor->rowsView()->visualRect(editor->rowsModel()->index(1, EditorRowsModel::Title)).center()));
        QTRY_VERIFY(qobject_cast<QLineEdit*>(f.focused()));
        QCOMPARE(f.focused()->accessibleName(), QStringLiteral("Title of Excavation"));
        // Without this step the first typed letter would replace the selected title instead of
        // adding to it.
        f.press(Qt::Key_End); // the title opens selected
        f.typeHere(QStringLiteral(" works"));
        // The typed text is already in the provider's rows before Submit, at index 1 like in the
        // table.
        QCOMPARE(f.fetchApiProvider.childUpdateRecords.at(1).pmsCategoryName, Text("Excavation works"));
        // Selects the old percentage so that the new one replaces it. 150 is more than the range
        // allows and is shown as 100.
        QVERIFY(f.key("workOrderPercentage", Qt::Key_A, Qt::ControlModifier));
        QVERIFY(f.type("workOrderPercentage", "150"));
        QCOMPARE(findNamed<QLineEdit>(editor, "workOrderPercentage")->text(), QStringLiteral("100"));
        QVERIFY(f.type("Please Enter Remark", "Checked"));
        // The first answer is a refusal: the drawer and the remark must survive it, so that
        // nothing has to be entered again.
        f.service.setJson("set-pms-structure", reply({{"error_code", "1"}, {"msg", "Not saved"}}));
        QVERIFY(f.tabTo("Submit")); // the drawer scrolls down to it
        QVERIFY(f.tap("Submit"));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Not saved"));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QTRY_VERIFY(f.top<ItemEditor>() == editor);
        QCOMPARE(findNamed<QLineEdit>(editor, "editorRemark")->text(), QStringLiteral("Checked"));
        const TestService::Request sent = f.service.lastRequest("set-pms-structure");
        // An edit uses the same operation as an add, and the presence of mst_pms_id and
        // pms_child_update makes the difference between the requests.
        QCOMPARE(sent.fieldNames(), (QStringList{"user_id", "mst_pms_id", "project_id", "towar_id", "parent_id",
                                                 "start_date", "end_date", "remark", "store_date", "work_order_id",
                                                 "pms_progress", "pms_child_update", "check_status"}));
        QCOMPARE(sent.field("mst_pms_id"), QStringLiteral("10"));
        QCOMPARE(sent.field("start_date"), QStringLiteral("2025-01-06"));
        // The start of 2025-01-06 plus 30 days. Nothing was changed in these fields, so the item's
        // own dates are sent.
        QCOMPARE(sent.field("end_date"), QStringLiteral("2025-02-05"));
        // Without a chosen work order "0" is sent, and the progress is written with two decimals.
        QCOMPARE(sent.field("work_order_id"), QStringLiteral("0"));
        QCOMPARE(sent.field("pms_progress"), QStringLiteral("100.00"));
        QCOMPARE(sent.field("check_status"), QStringLiteral("1"));
        const QJsonArray rows = QJsonDocument::fromJson(sent.field("pms_child_update").toUtf8()).array();
        QCOMPARE(rows.size(), 5);
        // The renamed descendant goes along in the rows, so its new title is saved together with
        // the item.
        QCOMPARE(rows[1]["pmsCategoryName"].toString(), QStringLiteral("Excavation works"));
        // The keys in the service's order (a JSON object would sort them).
        QCOMPARE(sent.field("pms_child_update").section(QStringLiteral(",{"), -1).prepend(u'{').chopped(1).toUtf8(),
                 QByteArray(R"({"pms_color_code":"#1e88e5","mstPmsId":"14","pmsCategoryName":"F2","parentIdFk":"0",)"
                            R"("pmsOrderNo":"1","pmsColorCode":"#1e88e5","pmsStartDate":"2025-01-21","pmsEndDate":)"
                            R"("2025-01-25","maxDate":"2025-01-10","minDate":"2025-01-06","projectPmsIdFk":"7"})"));
        // Saved: the typed title shows in the tree though the reply does not list it; the reply's figures win.
        QJsonObject added = dated("10", "Substructure", QDate(2025, 1, 6), 30);
        added["consume_percentage"] = "100";
        added["remark_list"] = QJsonArray{
            QJsonObject{{"trans_pms_remark", "Checked"}, {"user_name", "R"}, {"created_at", "2025-01-07 10:00:00"}}};
        QJsonObject moved = dated("10", "Substructure", QDate(2025, 1, 6), 32);
        f.service.setJson("set-pms-structure", reply({{"error_code", "0"},
                                                      {"pms_start_date", "2025-01-06"},
                                                      {"pms_end_date", "2026-03-31"},
                                                      {"change_data", QJsonArray{moved}},
                                                      {"added_pms_list", QJsonArray{added}}}));
        QVERIFY(f.tabTo("Submit")); // the drawer scrolls down to it
        QVERIFY(f.tap("Submit"));
        Node* substructure = f.fetchApiProvider.root()->children.at(0);
        // The reply does not mention Excavation, so this title can come only from the rows that
        // were typed in.
        QTRY_COMPARE(*substructure->children.at(0)->data->pms_category_name, QStringLiteral("Excavation works"));
        // Looks for the editor among all routes, not just on top, to be sure that the drawer has
        // gone.
        QTRY_VERIFY(!f.navigator->routesOfType<ItemEditor>().size());
        QCOMPARE(substructure->data->pms_total_days, Text("32"));
        QCOMPARE(substructure->data->consume_percentage, Text("45.5")); // the moved figures come last and win
        // The moved record has no remark list, and it is applied last; the remark from the other
        // record must not be wiped out by that.
        QCOMPARE(substructure->data->remark_list.size(), 1);
        // The page's own copy of the remark is emptied after saving, so the next edit starts
        // without it.
        QCOMPARE(page->remarkText, QString());
    }

    // A screen reader hears one focused cell, and only while the table has the keyboard: Tab out of the rows
    // leaves no cell saying it has the focus, Tab back comes to the cell left.
    void theRowsTableHasOneFocusedCell() {
        Fixture f;
        ItemEditor* editor = openEditor(f, openSchedule(f, schedule(smallTree())), 0);
        QVERIFY(editor);
        QTRY_VERIFY(!editor->isSliding());
        // The focus moves as in the real window only in the active one.
        editor->window()->activateWindow();
        // Until the window is active the application reports no focus change, and the checks below
        // would read an old state.
        QVERIFY(QTest::qWaitForWindowActive(editor->window(), kStateWaitMs));
        // Collects the names of the cells that claim the focus. A list is used so that two cells
        // claiming it at once would show up.
        const auto focusedCells = [editor] {
            QStringList names;
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(editor->rowsView());
            for (int i = 0; table && i < table->childCount(); ++i)
                if (QAccessibleInterface* cell = table->child(i); cell && cell->state().focused)
                    names << cell->text(QAccessible::Name);
            return names;
        };
        const auto tapCell = [&f, editor](int row, int column) {
            EditorRowsView* rows = editor->rowsView();
            return f.tapAt(rows->viewport(), rows->visualRect(editor->rowsModel()->index(row, column)).center());
        };
        // A Title cell opens a line edit inside the table. The keyboard is then in that field, and
        // the cell must still be the one reported.
        QVERIFY(tapCell(1, EditorRowsModel::Title));
        QTRY_VERIFY(qobject_cast<QLineEdit*>(f.focused()));
        QCOMPARE(focusedCells(), QStringList{QStringLiteral("Title of Excavation")});
        // The Days column opens no field, so the focus goes back to the table itself while the
        // reported cell moves.
        QVERIFY(tapCell(1, EditorRowsModel::Days));
        QTRY_COMPARE(f.focused(), editor->rowsView());
        QCOMPARE(focusedCells(), QStringList{QStringLiteral("Days of Excavation")});
        f.press(Qt::Key_Tab);
        // The focus has to be outside the table altogether, neither on the view nor on a field
        // within it.
        QTRY_VERIFY(f.focused() && !editor->rowsView()->isAncestorOf(f.focused()) && f.focused() != editor->rowsView());
        QCOMPARE(focusedCells(), QStringList());
        f.press(Qt::Key_Backtab);
        // The table remembers the cell it was left at, and going back does not jump to the first
        // one.
        QTRY_COMPARE(f.focused(), editor->rowsView());
        QCOMPARE(focusedCells(), QStringList{QStringLiteral("Days of Excavation")});
        QVERIFY_ACCESSIBLE(editor);
    }

    // In the program's look a free slider is black; locked by a chosen work order it is drawn grey, track and all.
    void aLockedSliderIsDrawnGrey() {
        Fixture f;
        // Registered before the page opens, because the list of work orders is asked for together
        // with the schedule.
        f.service.setJson("get-pms-work-list",
                          reply({{"error_code", "0"},
                                 {"work_order_list", QJsonArray{QJsonObject{{"work_order_id", "101"},
                                                                            {"work_order_number", "WO-101"},
                                                                            {"mst_company_name", "Shree Builders"},
                                                                            {"skill_type", "Skilled"}}}}}));
        auto* page = openSchedule(f, schedule(smallTree()));
        // Handover is a leaf and has a progress of 45.5, so the slider starts above 0 and has a
        // filled part to look at.
        QVERIFY(openRowMenu(f, page, 2));
        QVERIFY(chooseInMenu("EDIT"));
        QTRY_VERIFY(f.top<ItemEditor>() && !f.top<ItemEditor>()->isSliding());
        auto* slider = findNamed<QSlider>(f.top<ItemEditor>(), "workOrderSlider");
        // Checks the starting point: an enabled slider with some value, which is drawn partly in
        // black.
        QVERIFY(slider->isEnabled() && slider->value() > 0);
        QVERIFY(ScreenReads::shareDrawnIn(slider, Qt::black) > 0.02);
        QVERIFY(f.tap("Select Work Order"));
        QTRY_VERIFY(f.find("WO-101"));
        QVERIFY(f.tap("WO-101"));
        QTRY_VERIFY(f.top<ItemEditor>());
        // The same slider object is looked at again, so the lock has been applied to it in place.
        QVERIFY(!slider->isEnabled());
        // Not a single black pixel may remain, and the grey share shows that the slider is still
        // drawn at all.
        QCOMPARE(ScreenReads::shareDrawnIn(slider, Qt::black), 0.0);
        QVERIFY(ScreenReads::shareDrawnIn(slider, Theme::grey) > 0.02);
    }

    // The picker: a choice locks the progress, "Clear" frees it at 0; only the newest search's reply shows.
    void pickingAWorkOrder() {
        Fixture f;
        // Builds a list reply from the numbers: "WO-101" without its first three characters gives
        // the id "101". No numbers give an empty list.
        auto orders = [](const QStringList& numbers) {
            QJsonArray list;
            for (const QString& n : numbers)
                list << QJsonObject{{"work_order_id", n.mid(3)},
                                    {"work_order_number", n},
                                    {"mst_company_name", "Shree Builders"},
                                    {"company_type", "1"},
                                    {"skill_type", "Skilled"}};
            return reply({{"error_code", "0"}, {"work_order_list", list}});
        };
        f.service.setJson("get-pms-work-list", orders({"WO-101", "WO-102"}));
        auto* page = openSchedule(f, schedule(smallTree()));
        QVERIFY(openRowMenu(f, page, 2));
        QVERIFY(chooseInMenu("EDIT"));
        QTRY_VERIFY(f.top<ItemEditor>() && !f.top<ItemEditor>()->isSliding());
        // Escape leaves the picker with the focus back on its field, also when an assistive tool opened it.
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(f.find("Select Work Order"));
        QVERIFY(field && field->actionInterface());
        // Opens the picker as a screen reader does, without a mouse press that would have given
        // the field the focus. This is the harder case for bringing the focus back.
        field->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(f.top<PlainDialog>());
        f.press(Qt::Key_Escape);
        QTRY_VERIFY(f.top<ItemEditor>());
        // The focused widget can be missing for a moment while the dialog closes, so it is tested
        // for null on each try.
        QTRY_COMPARE(f.focused() ? f.focused()->accessibleName() : QString(), QStringLiteral("Select Work Order"));
        QVERIFY(f.tap("Select Work Order"));
        QTRY_VERIFY(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("Select Work Order"));
        // The cards are counted with a wait, since the list is filled after the dialog has come
        // up.
        QTRY_COMPARE(findNamed<QWidget>(f.top<PlainDialog>(), "workOrderList")->findChildren<TapCard*>().size(), 2);
        for (const char* button : {"CLOSE", "ADD"})
            QCOMPARE(f.find(QLatin1String(button))->width(), 250);
        QVERIFY(findNamed<QLabel>(f.find("Search By Work Order"), "searchMark"));
        QVERIFY_ACCESSIBLE(f.top<PlainDialog>());
        QVERIFY_RENDERED(f.top<PlainDialog>());
        // Two letters still ask for the whole list; none found shows so. What is typed at once goes to the search.
        f.service.setJson("get-pms-work-list", orders({}));
        QCOMPARE(f.focused()->objectName(), QStringLiteral("workOrderSearch"));
        f.typeHere(QStringLiteral("zzz"));
        QTRY_VERIFY(shownNamed(f.top<PlainDialog>(), "noWorkOrders"));
        const QList<TestService::Request> asked = f.service.requestsTo("get-pms-work-list");
        // The request before the last one belongs to the first two letters and asks with an empty
        // search. Only with the third letter does the text itself go out.
        QCOMPARE(asked.at(asked.size() - 2).field("search_data"), QString());
        QCOMPARE(asked.last().field("search_data"), QStringLiteral("zzz"));
        f.service.setJson("get-pms-work-list", orders({"WO-101", "WO-102"}));
        // Going back from three letters to two asks for the whole list again, and both cards
        // return.
        QVERIFY(f.key("Search By Work Order", Qt::Key_Backspace));
        QTRY_COMPARE(findNamed<QWidget>(f.top<PlainDialog>(), "workOrderList")->findChildren<TapCard*>().size(), 2);
        QVERIFY(f.tap("WO-102"));
        QTRY_VERIFY(f.top<ItemEditor>());
        // The choice is kept in the home provider and not just in the picker, which has closed by
        // now.
        QCOMPARE(f.homeProvider.selectedWorkOrder->work_order_number, Text("WO-102"));
        QCOMPARE(f.homeProvider.checkboxValue, 0);
        ItemEditor* editor = f.top<ItemEditor>();
        // The percentage field and the slider are locked together, since the progress now comes
        // from the work order.
        QVERIFY(findNamed<QLineEdit>(editor, "workOrderPercentage")->isReadOnly());
        QVERIFY(!findNamed<QSlider>(editor, "workOrderSlider")->isEnabled());
        QVERIFY_RENDERED(editor);
        QVERIFY(f.tap("Clear"));
        QVERIFY(!findNamed<QLineEdit>(editor, "workOrderPercentage")->isReadOnly());
        // Clearing does not bring back the earlier 45.5 but starts again at 0.
        QCOMPARE(findNamed<QLineEdit>(editor, "workOrderPercentage")->text(), QStringLiteral("0"));
        QVERIFY(!f.homeProvider.selectedWorkOrder);
    }

    // ---- calendar and timeline rules

    void calendars_data() {
        // Each expected cell is written as its text, "@" and its width; a "!" marks a lower cell
        // with a visible line at its right and bottom edge.
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QStringList>("upper"); // text@width
        QTest::addColumn<QStringList>("lower");
        // One day is 40 wide. From Wednesday to Sunday are five days, 200, and the week starting
        // on Monday has the two left, 80. The marked cells are the Sunday and the last date.
        QTest::newRow("days") << QDate(2024, 3, 6) << QDate(2024, 3, 12) << "DAYS"
                              << QStringList{"Wednesday, 6 March 2024@200", "Monday, 11 March 2024@80"}
                              << QStringList{"6 Wed@40",   "7 Thu@40",  "8 Fri@40",  "9 Sat@40",
                                             "10 Sun@40!", "11 Mon@40", "12 Tue@40!"};
        // The upper cell is 7 days of 11.428 each, 79.996, while the lower cell is given as a
        // round 80. The lower cell runs from Wednesday to Tuesday, so these groups of seven count
        // from the schedule's start and not from Monday.
        QTest::newRow("week") << QDate(2024, 3, 6) << QDate(2024, 3, 12) << "WEEK" << QStringList{"March 2024@79.996"}
                              << QStringList{"6  -  12 Wed  -  Tue@80"};
        // One day is 4 wide: 12 days of January give 48, the 29 days of a leap-year February 116,
        // and 10 days of March 40.
        QTest::newRow("month") << QDate(2024, 1, 20) << QDate(2024, 3, 10) << "MONTH"
                               << QStringList{"January 2024@48", "February 2024@116", "March 2024@40"}
                               << QStringList{"20 - 31 Jan@48", "1 - 29 Feb@116", "1 - 10 Mar@40"};
        // One day is 2 wide: 47 days from 15 November to 31 December give 94, and 41 days up to 10
        // February give 82.
        QTest::newRow("year") << QDate(2023, 11, 15) << QDate(2024, 2, 10) << "YEAR"
                              << QStringList{"2023@94", "2024@82"}
                              << QStringList{"15 Nov - 31 Dec@94", "1 Jan - 10 Feb@82"};
        // A schedule that starts and ends on the same day has one date and not zero, so a cell of
        // 4 is drawn.
        QTest::newRow("one day") << QDate(2024, 3, 6) << QDate(2024, 3, 6) << "MONTH" << QStringList{"March 2024@4"}
                                 << QStringList{"6 - 6 Mar@4"};
        // A reversed range gives a calendar without dates and two empty header rows; it is not an
        // error.
        QTest::newRow("end before start")
            << QDate(2024, 3, 6) << QDate(2024, 3, 5) << "DAYS" << QStringList{} << QStringList{};
    }
    void calendars() {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, scale);
        QFETCH(QStringList, upper);
        QFETCH(QStringList, lower);
        const Calendar c = makeCalendar(start, end);
        // Writes cells as the table above expects them. The second text, such as a weekday,
        // follows after a space when there is one. The "!" needs a right line that is not
        // transparent, a bottom line and no top line.
        auto show = [](const QList<HeaderCell>& cells) {
            QStringList out;
            for (const HeaderCell& h : cells)
                out << (h.second.isEmpty() ? h.text : QString(h.text + u' ' + h.second)) + u'@' +
                           QString::number(h.width) +
                           (h.right && !h.rightTransparent && h.bottom && !h.top ? QStringLiteral("!") : QString());
            return out;
        };
        QCOMPARE(show(upperRow(c, scale)), upper);
        QCOMPARE(show(lowerRow(c, scale)), lower);
    }

    // In this zone the clocks go forward on 30 March 2025, so that day has 23 hours. Stepping by
    // 24 hours instead of by dates could skip or repeat a day, and the range is chosen to include
    // it.
    void calendarAcrossADaylightSavingChange() {
        const QByteArray old = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        const Calendar c = makeCalendar(QDate(2025, 3, 28), QDate(2025, 4, 2));
        QCOMPARE(c.dates, (QList<QDate>{
                              {2025, 3, 28}, {2025, 3, 29}, {2025, 3, 30}, {2025, 3, 31}, {2025, 4, 1}, {2025, 4, 2}}));
        // The six dates fall into two weeks, Friday to Sunday and then from Monday 31 March on.
        QCOMPARE(c.weeks.size(), 2);
        QCOMPARE(c.weeks.at(1).first, QDate(2025, 3, 31));
        // Puts the variable back for the tests that follow. An empty old value means that it was
        // not set, so it is removed instead of being left empty.
        if (old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", old);
    }

    void bars_data() {
        // The calendar in the test has the 11 dates from 1 to 11 March 2024. A bar starts at its
        // day's index times the day width and covers one day more than its length, so that both
        // ends are included.
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("width");
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QString>("label");
        const QDate s(2024, 3, 1);
        // 5 March is index 4, so x is 4 times 40 = 160, and 4 days plus one give a width of 200.
        // The label shows two decimals.
        QTest::newRow("days") << "DAYS" << QDate(2024, 3, 5) << "4"
                              << "45.5"
                              << "#1e88e5" << 160.0 << 200.0 << QRgb(0xFF1E88E5) << "45.50%";
        // 6 days plus one are 7 times 11.428 = 79.996. The colour is read without a hash too, and
        // a progress of 0 gives no label.
        QTest::newRow("week") << "WEEK" << s << "6"
                              << "0"
                              << "1E88E5" << 0.0 << 79.996 << QRgb(0xFF1E88E5) << "";
        // An item of length 0 has no bar, and the other expected values of this row are not
        // compared.
        QTest::newRow("no days") << "DAYS" << s << "0"
                                 << "10"
                                 << "1E88E5" << 0.0 << 0.0 << QRgb(0) << "";
        // A start before the calendar is drawn from the first date, x = 0, and keeps its full
        // width of 4 days. At 100 percent red is expected.
        QTest::newRow("before the schedule") << "DAYS" << QDate(2000, 1, 1) << "3"
                                             << "100"
                                             << "zz" << 0.0 << 160.0 << QRgb(0xFFFF0000) << "100.00%";
        // A start after the calendar is drawn at the last date, index 10, so x = 400. The colour
        // is red here too although abc123 could be read as one, and the label keeps the 100.50.
        QTest::newRow("after the schedule") << "DAYS" << QDate(2024, 5, 1) << "3"
                                            << "100.5"
                                            << "abc123" << 400.0 << 160.0 << QRgb(0xFFFF0000) << "100.50%";
        // Just below 100 is not yet complete: with a colour that cannot be read the bar is grey,
        // not red. The index 2 at 4 a day gives x = 8.
        QTest::newRow("99.99") << "MONTH" << QDate(2024, 3, 3) << "1"
                               << "99.99"
                               << "zz" << 8.0 << 8.0 << QRgb(0xFF9E9E9E) << "99.99%";
        // A progress that is no number is treated as having none: no label and, without a colour,
        // a grey bar.
        QTest::newRow("not a number") << "YEAR" << s << "1"
                                      << "half"
                                      << "" << 0.0 << 4.0 << QRgb(0xFF9E9E9E) << "";
    }
    void bars() {
        QFETCH(QString, scale);
        QFETCH(QDate, start);
        QFETCH(QString, days);
        QFETCH(QString, progress);
        QFETCH(QString, code);
        QFETCH(double, x);
        QFETCH(double, width);
        QFETCH(QRgb, color);
        QFETCH(QString, label);
        // Both ends are counted, so the last index is 10, which is where the bar after the
        // schedule is placed.
        const Calendar c = makeCalendar(QDate(2024, 3, 1), QDate(2024, 3, 11)); // 11 dates
        PmsStructure p;
        p.pms_start_date = start;
        p.pms_end_date = start.addDays(days.toInt());
        p.pms_total_days = days;
        p.consume_percentage = progress;
        p.pms_color_code = code;
        const Bar bar = barOf(p, c, getDayWidth(scale));
        QCOMPARE(bar.visible, days != QLatin1String("0"));
        if (!bar.visible)
            return;
        QCOMPARE(bar.x, x);
        // The width is compared with a tolerance, because 7 times 11.428 need not give exactly the
        // same double as the literal in the table.
        QVERIFY(qFuzzyCompare(bar.width, width));
        QCOMPARE(bar.color.rgba(), color);
        QCOMPARE(bar.label, label);
        // Holds for the row with 100.5 percent as well, so the filled part cannot reach past the
        // bar even though the label shows more than 100.
        QVERIFY(bar.fill >= 0 && bar.fill <= 1);
    }

    // Uses an item with several fields unset, to see what the texts and the band make of them.
    void tooltipAndBand() {
        PmsStructure p;
        p.pms_category_name = QStringLiteral("Footings");
        p.pms_start_date = QDate(2025, 2, 6);
        p.pms_end_date = QDate(2025, 3, 31);
        // With a total of "0" the tooltip counts the days itself, both ends included: 23 in
        // February from the 6th and 31 in March make 54.
        p.pms_total_days = QStringLiteral("0");
        QCOMPARE(tooltipOf(p), QStringLiteral("Footings (54Days) (%)\nWork Order No.: - \nStart : 06/02/2025\n"
                                              "End : 31/03/2025"));
        const Calendar c = makeCalendar(QDate(2025, 2, 1), QDate(2025, 4, 1));
        // The band marks one day, the item's start: 6 February is index 5 of this calendar, so x
        // is 200 and the width 40. Without a colour code it is fully transparent.
        const Band band = bandOf(&p, c, 40);
        QCOMPARE(band.x, 200.0);
        QCOMPARE(band.width, 40.0);
        QCOMPARE(band.color.alpha(), 0);
        // With no item selected the band has no width, so it can be drawn without a special case.
        QCOMPARE(bandOf(nullptr, c, 40).width, 0.0);
        // The scroll position leaves four days in front of the target and does not go below 0:
        // index 3 gives 0, index 10 gives 6 times 40 = 240, and with days of 4 it gives 24.
        QCOMPARE(getScrollPosition(3, 40), 0.0);
        QCOMPARE(getScrollPosition(10, 40), 240.0);
        QCOMPARE(getScrollPosition(10, 4), 24.0);
        // A scale name that is not known has a width of 0 and raises no error.
        QCOMPARE(getDayWidth("HOURS"), 0.0);
    }

    // ---- through the window

    // Scrolled to the end at any scale and window size, both columns stand at one offset of one range, and every
    // bar is level with its row.
    void rowsStayLevelScrolledToTheEnd_data() {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QSize>("window");
        for (const char* scale : {"Days", "Week", "Month", "Year"})
            QTest::newRow(scale) << QString::fromLatin1(scale) << QSize(1100, 650);
        QTest::newRow("Days, larger window") << "Days" << QSize(1366, 768);
        QTest::newRow("Year, larger window") << "Year" << QSize(1600, 900);
    }
    void rowsStayLevelScrolledToTheEnd() {
        QFETCH(QString, scale);
        QFETCH(QSize, window);
        Fixture f;
        f.navigator->resize(window);
        QJsonArray items = smallTree();
        // Thirty more items bring the open tree to 37 rows, enough to make both columns scroll at
        // the window sizes tested.
        for (int i = 0; i < 30; ++i)
            items << dated(QString::number(100 + i), QStringLiteral("Slab %1").arg(i), QDate(2025, 1, 6).addDays(i), 9);
        auto* page = openSchedule(f, schedule(items, {{"default_flag", "1"}}));
        QVERIFY(chooseScale(f, page, scale));
        QScrollBar* rows = page->timeline()->verticalScrollBar();
        QScrollBar* tree = page->treeView()->verticalScrollBar();
        // Scrolls by wheel until the end is reached. A maximum of 0 counts as "not there yet",
        // since the range may not have been laid out, and the limit of 60 keeps a column that does
        // not scroll from looping forever.
        for (int i = 0; i < 60 && (rows->value() < rows->maximum() || rows->maximum() == 0); ++i)
            QVERIFY(f.wheel("scheduleTimeline", -3));
        QVERIFY(rows->maximum() > 0);
        QCOMPARE(rows->value(), rows->maximum());
        // Equal ranges matter as much as equal values: with different ones the columns would part
        // near the end.
        QCOMPARE(tree->maximum(), rows->maximum());
        QCOMPARE(tree->value(), rows->value());
        AnimatedTreeModel* m = page->treeModel();
        // Bars are measured from the top of the timeline, header included, and rows from the top
        // of the tree's own viewport, so the header is subtracted before the two are compared.
        const int header = page->timeline()->headerHeight();
        const int treeHeight = page->treeView()->viewport()->height();
        int level = 0;
        for (int row = 0; row < m->rowCount(); ++row) {
            const QRectF r = page->treeView()->visualRect(m->index(row));
            const QRectF bar = page->timeline()->barRect(row);
            // Rows outside the visible part and rows without a bar have nothing to compare.
            if (r.bottom() < 0 || r.top() > treeHeight || bar.isEmpty())
                continue;
            QCOMPARE(bar.center().y() - header, r.center().y());
            ++level;
        }
        // Makes sure that the loop really compared something and did not skip every row.
        QVERIFY(level > 5);
        // The last row shows whole in both columns.
        const int last = m->rowCount() - 1;
        QVERIFY(page->treeView()->visualRect(m->index(last)).bottom() < treeHeight);
        QVERIFY(page->timeline()->barRect(last).bottom() < header + page->timeline()->rowsAreaHeight());
        QVERIFY_RENDERED(page);
    }

    // A long name is not cut: the tree grows sideways up to 1000 and scrolls there; the menu stays at hand.
    void longNamesScrollSideways() {
        Fixture f;
        const QString longName = QStringLiteral("Reinforcement of the raft along grid lines A to F with chairs and "
                                                "cover blocks");
        // JSON values are copies, so the changed name has to be written back at each level: into
        // the child, the list, the parent and the outer list. Leaving one of these out would lose
        // the change.
        QJsonArray items = smallTree();
        QJsonObject sub = items.at(0).toObject();
        QJsonArray children = sub["details"].toArray();
        QJsonObject excavation = children.at(0).toObject();
        excavation["pms_category_name"] = longName;
        children[0] = excavation;
        sub["details"] = children;
        items[0] = sub;
        auto* page = openSchedule(f, schedule(items, {{"default_flag", "1"}}));
        AnimatedTreeView* tree = page->treeView();
        // The column itself keeps its width of 400; it is the content inside that becomes wider
        // and scrolls.
        QCOMPARE(tree->width(), 400);
        QFont nameFont = tree->font();
        // The name is measured at 15 pixels to have a value independent of the view. The label
        // must be at least that wide, so nothing of the name is cut.
        nameFont.setPixelSize(15);
        QVERIFY(tree->contentWidth() > tree->viewport()->width());
        QVERIFY(tree->contentWidth() <= AnimatedTreeView::kMaxWidth);
        QVERIFY(QFontMetrics(nameFont).horizontalAdvance(longName) <= tree->labelRect(1).width());
        QScrollBar* sideways = tree->horizontalScrollBar();
        QVERIFY(sideways->isVisible());
        // The scroll range is exactly the part that does not fit, so at the end the content's
        // right edge meets the viewport's.
        QCOMPARE(sideways->maximum(), tree->contentWidth() - tree->viewport()->width());
        sideways->setValue(sideways->maximum());
        // The 1 is there because QRect counts its right edge as the last pixel inside.
        QCOMPARE(tree->visualRect(page->treeModel()->index(1)).right(), tree->viewport()->width() - 1);
        QVERIFY_RENDERED(page);
        // Done while scrolled fully to the right, where a button placed relative to the content
        // could be out of reach.
        QVERIFY(openRowMenu(f, page, 1));
        QVERIFY(chooseInMenu("Reinforcement of the raft along grid lines A to F with chairs and cover blocks"));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // Longer still: 1000 at most.
        auto added = std::make_shared<PmsStructure>();
        // Added directly through the provider under item 50, Handover, which makes the tree
        // measure its content again without a load.
        added->mst_pms_id = "70";
        added->pms_category_name = longName.repeated(4);
        f.fetchApiProvider.findRecAndAdd({added}, {}, f.fetchApiProvider.root()->children, "50");
        QTRY_COMPARE(tree->contentWidth(), AnimatedTreeView::kMaxWidth);
    }

    // The pencil right after the schedule's name, "+" at the end; the guides in the theme's outline grey.
    void treeHeaderAndGuides() {
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree(), {{"default_flag", "1"}}));
        auto* name = findNamed<AppText>(page, "scheduleName");
        auto* edit = findNamed<QWidget>(page, "editScheduleName");
        auto* add = findNamed<QWidget>(page, "addTopLevelItem");
        QCOMPARE(name->fullText(), QStringLiteral("Tower A Construction Schedule"));
        // Whole at the sample's length, laid out once its text came.
        QTRY_VERIFY(name->width() >= name->fontMetrics().horizontalAdvance(name->fullText()));
        // Both positions are mapped to the page, as the widgets may have different parents. The
        // gap between the end of the name and the pencil may be 12 at most.
        QVERIFY(edit->mapTo(page, QPoint()).x() - name->mapTo(page, QPoint(name->width(), 0)).x() <= 12);
        QVERIFY(add->mapTo(page, QPoint()).x() > edit->mapTo(page, QPoint(edit->width(), 0)).x());
        // The plus sign ends within 14 pixels of the tree's right edge, so it stays at the end
        // however long the name is.
        QVERIFY(add->mapTo(page, QPoint(add->width(), 0)).x() >= page->treeView()->width() - 14);
        AnimatedTreeView* tree = page->treeView();
        QCOMPARE(tree->lineColor(), Theme::grey);
        const QRect child = tree->visualRect(page->treeModel()->index(1));
        const QImage shot = tree->viewport()->grab().toImage();
        // The guide of the first level runs through the middle of the indent. The position is
        // multiplied by the pixel ratio because the grabbed image is in device pixels.
        const QColor line =
            shot.pixelColor(QPoint(AnimatedTreeView::kIndent / 2, child.center().y()) * shot.devicePixelRatio());
        // A small difference is allowed for smoothed edges, and equal red and blue make sure that
        // the line has no tint.
        QVERIFY2(std::abs(line.red() - Theme::grey.red()) < 16 && line.red() == line.blue(), qPrintable(line.name()));
    }

    // While the set-up form stands over the schedule, assistive tools find nothing of the hidden columns.
    void hiddenColumnsAreNotReported() {
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree()));
        // Shows that there was something to report before, so that the empty lists below mean
        // hidden and not missing.
        QVERIFY(!partsOf(page->treeView()).isEmpty());
        QVERIFY(f.tap("changeTemplate"));
        QTRY_VERIFY(page->setupForm()->isVisible());
        QVERIFY(!page->treeView()->isVisible());
        QCOMPARE(partsOf(page->treeView()), QStringList());
        QCOMPARE(partsOf(page->timeline()), QStringList());
        // Searching from the window covers other paths to the same names than asking the two views
        // directly.
        QVERIFY(!accessibleNamed(page->window(), "Substructure"));
        QVERIFY(!accessibleNamed(page->window(), "Substructure bar"));
        QVERIFY_ACCESSIBLE(page);
    }

    // The open row menu's entries are found by name from the window and run by their action.
    void rowMenuThroughAssistiveTools_data() {
        QTest::addColumn<QString>("entry");
        for (const char* entry : {"ADD", "EDIT", "DELETE", "CREATE DUPLICATE"})
            QTest::newRow(entry) << QString::fromLatin1(entry);
    }
    void rowMenuThroughAssistiveTools() {
        QFETCH(QString, entry);
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree()));
        // Registered for all four entries, though just the duplicate sends this request.
        f.service.setJson("set-duplicate-structure",
                          reply({{"error_code", "0"},
                                 {"msg", "Success"},
                                 {"final_data", QJsonArray{dated("15", "Substructure copy", QDate(2025, 1, 8), 5)}}}));
        QVERIFY(openRowMenu(f, page, 0));
        // All four are looked up while the menu is open, whichever entry the row is about, and
        // they must be menu items and not mere texts of that name.
        for (const char* name : {"ADD", "EDIT", "DELETE", "CREATE DUPLICATE"}) {
            QAccessibleInterface* found = accessibleNamed(page->window(), QString::fromLatin1(name));
            QVERIFY2(found && found->role() == QAccessible::MenuItem, name);
        }
        QAccessibleInterface* item = accessibleNamed(page->window(), entry);
        QVERIFY(item->actionInterface());
        QVERIFY(item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Runs the entry by its accessible action, with no click on the menu. The menu still has
        // to close, as it does after a click.
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // Each entry is recognised by its effect: the two dialogs by their titles, the editor by
        // its type and the duplicate by its request.
        if (entry == u"ADD")
            QTRY_COMPARE(f.top<PlainDialog>() ? f.top<PlainDialog>()->title() : QString(),
                         QStringLiteral("ADD TO SUBSTRUCTURE"));
        else if (entry == u"EDIT")
            QTRY_VERIFY(f.top<ItemEditor>());
        else if (entry == u"DELETE")
            QTRY_COMPARE(f.top<PlainDialog>() ? f.top<PlainDialog>()->title() : QString(), QStringLiteral("DELETE"));
        else
            QTRY_COMPARE(f.service.count("set-duplicate-structure"), 1);
    }

    // Right opens a closed parent, then goes to its first child; Left goes up to the parent, then closes it.
    void arrowKeysOpenAndClose() {
        // The steps build on one another, so the current row and the number of rows are checked
        // after each key.
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree()));
        AnimatedTreeView* tree = page->treeView();
        AnimatedTreeModel* m = page->treeModel();
        QVERIFY(f.tabTo("Schedule items"));
        // With no current row yet, the first Down goes to row 0.
        f.press(Qt::Key_Down);
        QCOMPARE(tree->currentIndex().row(), 0);
        // The first Right opens the parent and leaves the current row where it is; moving to the
        // child takes a second press.
        f.press(Qt::Key_Right);
        QTRY_COMPARE(m->slidingCount(), 0);
        QCOMPARE(rowNames(m), (QStringList{"Substructure", "Excavation", "Footings", "Superstructure", "Handover"}));
        QCOMPARE(tree->currentIndex().row(), 0);
        f.press(Qt::Key_Right);
        QCOMPARE(tree->currentIndex().row(), 1);
        f.press(Qt::Key_Right); // a leaf: nothing
        QCOMPARE(tree->currentIndex().row(), 1);
        QCOMPARE(m->rowCount(), 5);
        f.press(Qt::Key_Down); // Footings, closed
        // Footings is closed and has a parent, so Left goes up to Substructure and closes nothing:
        // the five rows stay.
        f.press(Qt::Key_Left);
        QCOMPARE(tree->currentIndex().row(), 0);
        QCOMPARE(m->rowCount(), 5);
        f.press(Qt::Key_Left);
        // While closing, the child rows remain in the model until the slide has ended, so the
        // names are waited for.
        QTRY_COMPARE(rowNames(m), (QStringList{"Substructure", "Superstructure", "Handover"}));
        QTRY_COMPARE(m->slidingCount(), 0);
        f.press(Qt::Key_Left); // a closed top-level row: nothing
        QCOMPARE(tree->currentIndex().row(), 0);
        QCOMPARE(m->rowCount(), 3);
        // The provider's list of open items is empty again too, not just the rows of the view.
        QCOMPARE(f.fetchApiProvider.openDropDowns.size(), 0);
    }

    // A screen reader follows the arrows: after each move the current row's own object, named as the row is drawn,
    // says it has the focus, and nothing else of the tree does (the viewport takes the view's focus for it).
    void arrowsGiveTheFocusToTheRow() {
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree()));
        QVERIFY(f.tabTo("Schedule items"));
        f.press(Qt::Key_Down);
        // Opens Substructure from the keyboard, so that there are rows below it to walk through.
        f.press(Qt::Key_Right);
        QTRY_COMPARE(page->treeModel()->slidingCount(), 0);
        for (const QString& name : {QStringLiteral("Excavation"), QStringLiteral("Footings")}) {
            f.press(Qt::Key_Down);
            QAccessibleInterface* row = partNamed(page->treeView(), name);
            // The focus must be on the row's own part. That the old row and the viewport do not
            // claim it is checked in the same round, as two claims would confuse a screen reader.
            QVERIFY(row && row->state().focused);
            QVERIFY(!partNamed(page->treeView(), "Substructure")->state().focused);
            QVERIFY(!QAccessible::queryAccessibleInterface(page->treeView()->viewport())->state().focused);
        }
    }

    // ADD TO, CREATE NEW PARENT and UPDATE hold their fields in a box 500 by 264 inside the card's edges, DELETE
    // its question 500 wide; each has two buttons 250 wide.
    void dialogGeometry_data() {
        // The row names are the dialog titles, and they also select the way in which the test
        // opens each dialog.
        QTest::addColumn<QString>("dialog");
        for (const char* dialog : {"ADD TO SUBSTRUCTURE", "CREATE NEW PARENT", "UPDATE", "DELETE"})
            QTest::newRow(dialog) << QString::fromLatin1(dialog);
    }
    void dialogGeometry() {
        QFETCH(QString, dialog);
        Fixture f;
        f.navigator->resize(1100, 650);
        auto* page = openSchedule(f, schedule(smallTree()));
        // Two dialogs open from buttons in the tree's header and two from the menu of
        // Substructure.
        if (dialog == u"CREATE NEW PARENT") {
            QVERIFY(f.tap("Add top-level item"));
        } else if (dialog == u"UPDATE") {
            QVERIFY(f.tap("Edit schedule name"));
        } else {
            QVERIFY(openRowMenu(f, page, 0));
            QVERIFY(chooseInMenu(dialog == u"DELETE" ? "DELETE" : "ADD"));
        }
        QTRY_VERIFY(f.top<PlainDialog>());
        auto* shown = f.top<PlainDialog>();
        QCOMPARE(shown->title(), dialog);
        auto* card = findNamed<QWidget>(shown, "plainDialogCard");
        const auto buttons = shown->findChildren<QPushButton*>("dialogButton");
        QCOMPARE(buttons.size(), 2);
        for (QPushButton* b : buttons)
            QCOMPARE(b->width(), 250);
        // Tells whether a widget keeps 24 pixels of distance to the card's left and right edges,
        // measured in the card's own coordinates.
        auto inset = [card](QWidget* w) {
            const QRect r(w->mapTo(card, QPoint()), w->size());
            return r.left() >= 24 && r.right() <= card->width() - 24;
        };
        if (dialog == u"DELETE") {
            auto* text = findNamed<QWidget>(shown, "deleteQuestion");
            QCOMPARE(text->width(), 500);
            QVERIFY(inset(text));
        } else {
            auto* box = findNamed<QWidget>(shown, "scheduleDialogBox");
            QVERIFY(box);
            QCOMPARE(box->size(), QSize(500, 264));
            QVERIFY(inset(box));
            QVERIFY(inset(findNamed<QWidget>(shown, "scheduleTitleField")));
            QCOMPARE(findNamed<QWidget>(shown, "scheduleTitleField")->width(), 500);
            // The fields: 13-point text inset by 12 inside a thin black outline, 14 apart, 8 under the parent line.
            QList<QLineEdit*> fields;
            for (const char* name :
                 {"scheduleTitleField", "scheduleStartField", "scheduleEndField", "scheduleRemarkField"})
                if (auto* field = findNamed<QLineEdit>(shown, QLatin1String(name)))
                    fields << field;
            QCOMPARE(fields.size(), dialog.startsWith(u"ADD TO") ? 4 : 3);
            for (int i = 0; i < fields.size(); ++i) {
                QLineEdit* field = fields.at(i);
                QCOMPARE(field->font().pixelSize(), 13); // the 13 of every other text here, not 13 points
                // The 12 is counted twice, above and below the line of text.
                QVERIFY2(field->height() >= field->fontMetrics().height() + 2 * 12, qPrintable(field->objectName()));
                // The top pixel row in the middle of the field lies on the outline, which has to
                // be dark.
                QVERIFY(ScreenReads::shownImage(field).pixelColor(field->width() / 2, 0).lightness() < 60);
                // QRect::bottom is the last row inside the field, so 1 is taken off to get the
                // free space between two fields.
                if (i > 0)
                    QCOMPARE(field->y() - fields.at(i - 1)->geometry().bottom() - 1, 14);
            }
            if (auto* parent = findNamed<QWidget>(shown, "parentDates"))
                QCOMPARE(fields.first()->y() - parent->geometry().bottom() - 1, 8);
            // The inset can be measured only where a text is already drawn, so a dialog with an
            // empty title is passed over.
            if (!fields.first()->text().isEmpty())
                QVERIFY2(ScreenReads::leftmostDark(fields.first(), 96, 2) >= 12,
                         qPrintable(QString::number(ScreenReads::leftmostDark(fields.first(), 96, 2))));
        }
        QVERIFY_ACCESSIBLE(shown);
        QVERIFY_RENDERED(shown);
    }

    void openingAParentSlidesItsRowsInBothColumns() {
        Fixture f(false, 1.0);
        auto* page = openSchedule(f, schedule(smallTree()));
        AnimatedTreeModel* m = page->treeModel();
        // Two spies tell how the model reports the opening: one insertion and no reset. A reset
        // would drop the current row and the scroll position of the views.
        QSignalSpy inserted(m, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(m, &QAbstractItemModel::modelReset);
        QVERIFY(tapTreeRow(f, page, 0));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(f.homeProvider.selectedPms->pms_category_name, Text("Substructure"));
        QVariantAnimation* slide = slideOf(page);
        QVERIFY(slide);
        // Paused and set to 150 of 300 ms, the slide stands exactly at its half, and the geometry
        // below can be given in numbers.
        slide->pause();
        slide->setCurrentTime(150);
        QCOMPARE(rowNames(m), (QStringList{"Substructure", "Excavation", "Footings", "Superstructure", "Handover"}));
        QVERIFY(m->isSliding(1));
        // Half open: the two sliding rows take 50, their middle showing; the rows after move up alike.
        const auto& g = m->geometry();
        // Row 0 takes 50, and the two child rows take 50 of their full 100, so the row after them
        // starts at 100. The visible part begins at 50, and the block of 100 is centred on it, so
        // its first row starts at 25.
        QCOMPARE(g.at(3).top, 100.0);
        QCOMPARE(g.at(1).clipTop, 50.0);
        QCOMPARE(g.at(1).top, 25.0);
        // The timeline uses the same geometry, so the following row is level in both columns in
        // the middle of a slide too.
        QCOMPARE(page->timeline()->barRect(3).center().y() - page->timeline()->headerHeight(),
                 QRectF(page->treeView()->visualRect(m->index(3))).center().y());
        // Tapping again mid-slide turns it round from where it stands.
        QVERIFY(tapTreeRow(f, page, 0));
        // The same animation object runs backwards; a second one beside it would move the rows
        // twice.
        QCOMPARE(slideOf(page), slide);
        QCOMPARE(slide->direction(), QAbstractAnimation::Backward);
        // From where it stood, not from either end; it runs on while the tap is handled, longer on a slow build.
        slide->pause();
        QVERIFY(slide->currentTime() > 0 && slide->currentTime() <= 150);
        // Time 0 is the end of a slide that runs backwards, so the rows are removed after it.
        slide->setCurrentTime(0);
        QTRY_COMPARE(rowNames(m), (QStringList{"Substructure", "Superstructure", "Handover"}));
        // Open again and let it end: ordinary rows at equal y in both columns.
        QVERIFY(tapTreeRow(f, page, 0));
        QTRY_COMPARE(m->slidingCount(), 0);
        QVERIFY(!m->isSliding(1));
        // With the slide over, Footings in row 2 is an ordinary row and must be level with its
        // bar.
        QCOMPARE(page->timeline()->barRect(2).center().y() - page->timeline()->headerHeight(),
                 QRectF(page->treeView()->visualRect(m->index(2))).center().y());
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);
    }

    void aLargeSubtreeSlidesAsFifty() {
        // Sliding is limited to fifty rows, so that opening a parent with very many children stays
        // quick.
        Fixture f(false, 1.0);
        QJsonArray many;
        for (int i = 0; i < 120; ++i)
            many << item(QString::number(100 + i), QStringLiteral("Task %1").arg(i));
        auto* page = openSchedule(f, schedule({item("1", "Big", many), item("2", "After")}));
        AnimatedTreeModel* m = page->treeModel();
        QVERIFY(tapTreeRow(f, page, 0));
        // The two top-level rows and the first fifty children. The other 70 are not yet in the
        // model.
        QCOMPARE(m->rowCount(), 2 + 50);
        // Jumps to the end of the slide, after which the remaining children are added: 2 + 120
        // rows.
        slideOf(page)->setCurrentTime(300);
        QTRY_COMPARE(m->rowCount(), 2 + 120);
        QCOMPARE(m->slidingCount(), 0);
        QSignalSpy removed(m, &QAbstractItemModel::rowsRemoved);
        QVERIFY(tapTreeRow(f, page, 0));
        // Closing first takes away the 70 rows that do not slide, in one removal, and the fifty
        // left then slide shut.
        QCOMPARE(m->rowCount(), 2 + 50);
        QCOMPARE(removed.size(), 1);
    }

    // Closing an open subtree of nested parents slides its first fifty rows, in the order they stood.
    void aDeepSubtreeSlidesAsItsFirstFifty() {
        Fixture f(false, 1.0);
        QJsonArray stages;
        // Twelve stages with nine tasks each make 12 times 10 = 120 rows under "Big", all open
        // because of the flag.
        for (int s = 0; s < 12; ++s) {
            QJsonArray tasks;
            for (int t = 0; t < 9; ++t)
                tasks << item(QString::number(1000 + s * 10 + t), QStringLiteral("Task %1.%2").arg(s).arg(t));
            stages << item(QString::number(100 + s), QStringLiteral("Stage %1").arg(s), tasks);
        }
        auto* page = openSchedule(f, schedule({item("1", "Big", stages), item("2", "After")}, {{"default_flag", "1"}}));
        AnimatedTreeModel* m = page->treeModel();
        QCOMPARE(m->rowCount(), 1 + 120 + 1);
        // The order is remembered before the tap, as it is what the sliding rows are compared
        // with.
        const QStringList open = rowNames(m);
        QVERIFY(tapTreeRow(f, page, 0));
        QCOMPARE(m->rowCount(), 2 + 50);
        // The first fifty rows are five whole stages with their tasks. They are counted as drawn
        // and not level by level, which would have given all twelve stages first.
        QCOMPARE(rowNames(m).mid(1, 50), open.mid(1, 50));
        // Row 50 is the last sliding one and row 51 is the item after the parent.
        QVERIFY(m->isSliding(50) && !m->isSliding(51));
        QCOMPARE(rowNames(m).last(), QStringLiteral("After"));
    }

    void leafTapsScrollTheTimeline_data() {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<int>("row");
        // The expected scroll position; -1 means that the tap must leave it alone.
        QTest::addColumn<int>("x");
        // Two days in is less than the four days kept in front, so the position is 0. Ten days in
        // gives 6 times 40 = 240.
        QTest::newRow("2 days in") << "Days" << 1 << 0;
        QTest::newRow("10 days in") << "Days" << 2 << 240;
        // On the year scale the tap selects the item but does not scroll.
        QTest::newRow("year") << "Year" << 2 << -1;
    }
    void leafTapsScrollTheTimeline() {
        QFETCH(QString, scale);
        QFETCH(int, row);
        QFETCH(int, x);
        Fixture f;
        const QDate s(2025, 1, 6);
        auto* page = openSchedule(f, schedule({dated("1", "Long", s, 400), dated("2", "Two in", s.addDays(2), 3),
                                               dated("3", "Ten in", s.addDays(10), 3)}));
        QVERIFY(f.tapAt(page->scaleSelector(),
                        page->scaleSelector()
                            ->segmentRect(int(QStringList{"Days", "Week", "Month", "Year"}.indexOf(scale)))
                            .center()));
        QScrollBar* sideways = page->timeline()->horizontalScrollBar();
        // Starts from 100, a value that none of the taps would scroll to, so both scrolling and
        // staying can be recognised.
        sideways->setValue(100);
        QVERIFY(tapTreeRow(f, page, row));
        QCOMPARE(sideways->value(), x < 0 ? 100 : x);
        // The item is selected in every case, with or without scrolling.
        QCOMPARE(f.homeProvider.selectedPms->mst_pms_id, Text(QString::number(row + 1)));
    }

    // A top-level leaf's circle, nothing for a nested leaf, a parent's folder in the item's colour; each name after
    // its mark, 10 further when the service gave the item no children.
    void rowLeadingElements() {
        // Checks positions and colours of the marks for the three kinds of row, then for a leaf
        // that gets its first child.
        Fixture f;
        // Each nested item names its parent.
        std::function<QJsonArray(QJsonArray, const QString&)> parented = [&parented](QJsonArray list,
                                                                                     const QString& parent) {
            for (qsizetype i = 0; i < list.size(); ++i) {
                QJsonObject o = list.at(i).toObject();
                o["parent_id_fk"] = parent;
                o["details"] = parented(o["details"].toArray(), o["mst_pms_id"].toString());
                list[i] = o;
            }
            return list;
        };
        QJsonArray items = parented(smallTree(), "0");
        QJsonObject handover = items.at(2).toObject();
        handover["pms_color_code"] = "C62828"; // no hash, capitals: the same colour as "#c62828"
        items[2] = handover;
        auto* page = openSchedule(f, schedule(items, {{"default_flag", "1"}}));
        AnimatedTreeView* tree = page->treeView();
        QCOMPARE(rowNames(page->treeModel()),
                 (QStringList{"Substructure", "Excavation", "Footings", "F1", "F2", "Superstructure", "Handover"}));
        // A row has a folder or a circle and not both: the parent has just the folder, and the
        // top-level leaf in row 6 just the circle.
        QVERIFY(!tree->folderRect(0).isEmpty() && tree->circleRect(0).isEmpty());
        QVERIFY(tree->folderRect(1).isEmpty() && tree->circleRect(1).isEmpty()); // a nested leaf: nothing
        QVERIFY(!tree->circleRect(6).isEmpty() && tree->folderRect(6).isEmpty());
        QCOMPARE(tree->folderRect(2).left(), AnimatedTreeView::kIndent); // at its level's start
        // The label of a parent starts right after its button. A nested leaf has its indent and
        // the extra 10, and a top-level leaf the circle's 8 + 24 and the same 10.
        QCOMPARE(tree->labelRect(0).left(), AnimatedTreeView::kButtonSize);
        QCOMPARE(tree->labelRect(1).left(), AnimatedTreeView::kIndent + 10);
        QCOMPARE(tree->labelRect(6).left(), 8 + 24 + 10);
        const QImage shot = tree->viewport()->grab().toImage();
        // Compares a pixel with a colour, allowing less than 12 of difference per channel for
        // blending and smoothing.
        auto near = [&shot](const QPoint& at, QColor want) {
            const QColor got = shot.pixelColor(at * shot.devicePixelRatio());
            return std::abs(got.red() - want.red()) < 12 && std::abs(got.green() - want.green()) < 12 &&
                   std::abs(got.blue() - want.blue()) < 12;
        };
        // The colours at 80 % over the white row.
        QVERIFY(near(tree->circleRect(6).center(), QColor(209, 83, 83)));
        QVERIFY(near(tree->folderRect(0).center() + QPoint(0, 8), QColor(75, 160, 234)));
        QVERIFY(near(tree->folderRect(0).center(), Qt::black)); // the minus of an open parent
        // Four pixels above the centre a plus would have its upright stroke; the folder's colour
        // there shows that the sign is a minus.
        QVERIFY(near(tree->folderRect(0).center() + QPoint(0, -4), QColor(75, 160, 234))); // no plus
        const QRect nested = tree->visualRect(page->treeModel()->index(1));
        // Where a mark would stand, the nested leaf shows just the white row.
        QVERIFY(near(QPoint(AnimatedTreeView::kIndent + 5, nested.center().y()), Qt::white));
        // Children added here since the load: a folder, and the label still 10 further.
        auto added = std::make_shared<PmsStructure>();
        added->mst_pms_id = "70";
        added->pms_category_name = "Site office";
        // Handover came without children and gets its first one here, through the provider and not
        // by a load.
        f.fetchApiProvider.findRecAndAdd({added}, {}, f.fetchApiProvider.root()->children, "50");
        // Its row stays at 6, because the new child comes below it.
        QTRY_COMPARE(rowNames(page->treeModel()).at(6), QStringLiteral("Handover"));
        QVERIFY(!tree->folderRect(6).isEmpty());
        QCOMPARE(tree->labelRect(6).left(), AnimatedTreeView::kButtonSize + 10);
    }

    // A press and move over the rows lifts nothing: no row moves, none is tapped.
    void rowsAreNotDragged() {
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree()));
        AnimatedTreeView* tree = page->treeView();
        QWindow* window = tree->window()->windowHandle();
        // The points are given in window coordinates, 80 left of the row's centre, as the mouse
        // events go to the window and not to the view.
        auto at = [tree, page](int row) {
            return tree->viewport()->mapTo(tree->window(),
                                           tree->visualRect(page->treeModel()->index(row)).center() - QPoint(80, 0));
        };
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(0));
        // Six small moves from row 0 to row 2, enough to pass the distance at which a drag or a
        // scroll gesture would begin.
        for (int step = 1; step <= 6; ++step)
            QTest::mouseMove(window, at(0) + (at(2) - at(0)) * step / 6);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(2));
        QCOMPARE(rowNames(page->treeModel()), (QStringList{"Substructure", "Superstructure", "Handover"}));
        QCOMPARE(page->treeModel()->slidingCount(), 0);
        // The release over another row than the press is no tap either, so nothing has been
        // selected and no change was sent.
        QVERIFY(!f.homeProvider.selectedPms);
        QCOMPARE(f.service.count("set-pms-structure"), 0);
    }

    void assistiveToolsReachTheRows() {
        Fixture f;
        auto* page = openSchedule(f, schedule(smallTree()));
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(page->treeView());
        QCOMPARE(tree->role(), QAccessible::Tree);
        // A closed parent gives two parts, the row and its open button, while a leaf gives one.
        // The button's name tells what a press will do.
        QCOMPARE(partsOf(page->treeView()),
                 (QStringList{"Substructure:shut", "Open Substructure", "Superstructure", "Handover"}));
        QCOMPARE(QAccessible::queryAccessibleInterface(page->timeline())->role(), QAccessible::Table);
        // Bars scrolled out of sight sideways are not offered (a row's tap brings its bar in).
        QCOMPARE(partsOf(page->timeline()), QStringList{"Substructure bar"});
        // A part lies where it is drawn, and its press is a tap.
        QAccessibleInterface* open = partNamed(page->treeView(), "Open Substructure");
        QVERIFY(open);
        QCOMPARE(open->role(), QAccessible::Button);
        // Looking up the part by a point on the screen must lead to the same one, so its rectangle
        // agrees with where it is drawn.
        QCOMPARE(tree->childAt(open->rect().center().x(), open->rect().center().y()), open);
        // Waits for the slide after the press, since the rows that are to be listed next are still
        // moving.
        open->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(page->treeModel()->slidingCount(), 0);
        QCOMPARE(partsOf(page->treeView()),
                 (QStringList{"Substructure:open", "Close Substructure", "Excavation", "Footings:shut", "Open Footings",
                              "Superstructure", "Handover"}));
        QCOMPARE(f.homeProvider.selectedPms->pms_category_name, Text("Substructure"));
        QVERIFY(partNamed(page->treeView(), "Substructure")->state().selected);
        QAccessibleInterface* bar = partNamed(page->timeline(), "Excavation bar");
        QVERIFY(bar);
        // A bar's press selects its item just as a tap on the row does, through the same provider.
        bar->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.homeProvider.selectedPms->pms_category_name, Text("Excavation"));
    }

    void columnsScrollTogether() {
        Fixture f;
        QJsonArray many;
        for (int i = 0; i < 60; ++i)
            many << item(QString::number(100 + i), QStringLiteral("Task %1").arg(i));
        auto* page = openSchedule(f, schedule(many));
        QScrollBar* tree = page->treeView()->verticalScrollBar();
        QScrollBar* rows = page->timeline()->verticalScrollBar();
        QSignalSpy treeMoves(tree, &QScrollBar::valueChanged);
        // Moves one column and looks at the other. Exactly one change in the tree shows that the
        // two do not keep answering each other.
        rows->setValue(300);
        QCOMPARE(tree->value(), 300);
        QCOMPARE(treeMoves.size(), 1);
        tree->setValue(120);
        QCOMPARE(rows->value(), 120);
        QVERIFY(f.tabTo("Schedule items"));
        f.press(Qt::Key_Down);
        // Space acts on the current row as a tap does. Down has chosen the first row, although the
        // columns were scrolled to 120.
        f.press(Qt::Key_Space);
        QCOMPARE(f.homeProvider.selectedPms->pms_category_name, Text("Task 0"));
    }

    void connectingLines() {
        // Level 3, last child of a last child, whose level-1 ancestor has a later sibling.
        auto e1 = std::make_shared<TreeEntry>();
        // Only the level, the sibling flag and the parent link matter for the drawing, so the
        // entries are built by hand without nodes.
        e1->level = 1;
        e1->hasNextSibling = true;
        auto e2 = std::make_shared<TreeEntry>();
        e2->level = 2;
        e2->hasNextSibling = false;
        e2->parent = e1;
        TreeEntry e3;
        e3.level = 3;
        e3.hasNextSibling = false;
        e3.parent = e2;
        for (bool rtl : {false, true}) {
            // A new QImage has undefined contents, so it is filled with white before anything is
            // drawn on it.
            QImage img(400, 50, QImage::Format_ARGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            AnimatedTreeView::paintConnectingLines(p, e3, 400, 50, rtl, Qt::black);
            // The painter has to be finished before the pixels of its image are read.
            p.end();
            // Mirrors the column for right-to-left, 399 - x in an image 400 wide, so one set of
            // checks covers both directions.
            auto dark = [&](int x, int y) { return qGray(img.pixel(rtl ? 399 - x : x, y)) < 128; };
            // With an indent of 40 the line of a level runs through its middle: 20 for level 1, 60
            // for level 2 and 100 for level 3. It runs through the row where that ancestor has a
            // later sibling.
            QVERIFY(dark(20, 2) && dark(20, 47));   // the level-1 line through the row
            QVERIFY(!dark(60, 25));                 // no line at level 2
            QVERIFY(dark(100, 2) && dark(100, 20)); // the elbow: down to the middle …
            // There is no later sibling at level 3, so the line stops at the middle of the row and
            // does not go on to the next.
            QVERIFY(!dark(100, 40));
            QVERIFY(dark(110, 25) && dark(118, 25)); // … and across to 120
            QVERIFY(!dark(125, 25));
        }
        AnimatedTreeView view;
        QCOMPARE(view.lineColor().rgba(), QRgb(0xFF9E9E9E)); // no guide: grey
    }
};

// Creates the application object and runs the slots. The generated moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstSchedule)
#include "tst_schedule.moc"
