/*
 * Checks schedule editing below the window: service replies are read into records, then the
 * editor's rules run on a small hand-built tree. The tests of dates and frames build a fresh
 * Chain, change its rows or pass them to EditorRules, and compare the outcome as text, dates or a
 * row number. The rows are a working copy beside the tree, so a pick may change a row while the
 * item behind it must stay as it was. "Today" is handed in as a fixed date, which keeps the
 * results independent of the clock. Two far-off dates stand for a missing start and a missing end.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "modules/schedule/editor/editor_rules.h"
#include "modules/schedule/records/delete_pms_response.h"
#include "modules/schedule/records/duplicate_pms_response.h"
#include "modules/schedule/records/updating_existing_drawer.h"
#include "modules/schedule/tree/node.h"
#include "modules/schedule/tree/subtree_rows.h"

namespace {

// Placeholders for "no start" and "no end". They are valid QDates, so comparisons and daysTo()
// work on them, but a rule that asks whether a date was really given has to test for them as well
// as for an absent optional.
const QDate kEarly(2000, 1, 1);
const QDate kLate(2101, 1, 1);

// The record readers look for their content under a top-level "Response" object, so a body built
// without this wrapper reads as a reply with no Response.
QByteArray envelope(const QJsonObject& response) {
    return QJsonDocument(QJsonObject{{"Response", response}}).toJson(QJsonDocument::Compact);
}

// An invalid QDate selects the placeholder for that side. The smallest and largest dates are
// copied from the item's own dates, and the day count is the plain difference without the last day
// counted in: 12 to 20 January gives "8".
PmsPtr dated(const QString& id, const QString& parent, const QDate& start, const QDate& end) {
    auto p = std::make_shared<PmsStructure>();
    p->mst_pms_id = id;
    p->parent_id_fk = parent;
    p->pms_category_name = QStringLiteral("Item ") + id;
    p->pms_start_date = start.isValid() ? start : kEarly;
    p->pms_end_date = end.isValid() ? end : kLate;
    p->min_date = p->pms_start_date;
    p->max_date = p->pms_end_date;
    p->pms_total_days = QString::number(p->pms_start_date.daysTo(p->pms_end_date));
    return p;
}

// A grandparent G (1) holding P (2) holding C (3), the rows of an editor opened on G.
struct Chain {
    Node root;
    Node* g;
    Node* p;
    Node* c;
    SubtreeRows rows;
    // An invalid parentStart gives P the early placeholder as its start. The other dates are fixed
    // and nested: C's 12 to 20 January lies inside P's 10 to 28, which lies inside G's 5 to 29.
    explicit Chain(const QDate& parentStart = QDate(2025, 1, 10)) {
        g = new Node(dated("1", "0", QDate(2025, 1, 5), QDate(2025, 1, 29)), &root);
        p = new Node(dated("2", "1", parentStart, QDate(2025, 1, 28)), g);
        // Set by hand because a missing start would otherwise put the year 2000 in P's smallest
        // date and thousands of days in its count. With the default start both lines repeat what
        // dated() worked out, 10 to 28 January being 18 days.
        p->data->min_date = QDate(2025, 1, 10);
        p->data->pms_total_days = QStringLiteral("18");
        c = new Node(dated("3", "2", QDate(2025, 1, 12), QDate(2025, 1, 20)), p);
        // The constructor argument gives a node its parent and these lines give the parent its
        // children. Both directions are needed, as the rows below are gathered by walking down the
        // children.
        root.children << g;
        g->children << p;
        p->children << c;
        // The order fixes the row numbers the tests use: G is row 0, P is row 1 and C is row 2.
        rows.startWith(*g->data);
        rows.appendSubtrees(g->children);
    }
};

// An absent date prints as "-", which tells a cleared date apart from a placeholder, since that
// would print as a real day.
QString day(const std::optional<QDate>& d) {
    return d ? d->toString(Qt::ISODate) : QStringLiteral("-");
}

// start>end:days:min:max per row.
QStringList summary(const SubtreeRows& rows) {
    QStringList out;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const DupliacateDataPms& r = rows.at(i);
        out << day(r.pmsStartDate) + u'>' + day(r.pmsEndDate) + u':' + r.totalDays.value_or(QString()) + u':' +
                   day(r.minDate) + u':' + day(r.maxDate);
    }
    return out;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and the ending _data, so a
// new case needs a new row and no new code. The column names must match the QFETCH variables in
// name and type.
class TstScheduleEdits : public QObject {
    Q_OBJECT
private slots:
    // ---- records

    void repliesWithoutTheirLists() {
        // A reply that carries just its error code must give a Response with empty lists, so that
        // callers can loop over them without a check. A body of "{}" gives no Response at all.
        const DeletePmsResponse deleted = deletePmsResponseFromJson(envelope({{"error_code", "0"}}));
        QVERIFY(deleted.Response && deleted.Response->change_data.isEmpty());
        const DuplicatePmsResponse copied = duplicatePmsResponseFromJson(envelope({{"error_code", "0"}}));
        QVERIFY(copied.Response && copied.Response->final_data.isEmpty());
        const UpdateExistingDrawer saved = updateExistingDrawerFromJson(envelope({{"error_code", "0"}}));
        QVERIFY(saved.Response);
        QVERIFY(saved.Response->change_data.isEmpty() && saved.Response->added_pms_list.isEmpty());
        QVERIFY(!saved.Response->pms_start_date && !saved.Response->pms_end_date);
        QVERIFY(!deletePmsResponseFromJson("{}").Response);
        // A copy's subtree comes nested in its details.
        const QJsonObject nested{
            {"mst_pms_id", "9"},
            {"pms_start_date", "2025-01-06"},
            {"pms_end_date", "2025-01-10"},
            {"details", QJsonArray{QJsonObject{{"mst_pms_id", "10"}, {"pms_start_date", ""}, {"pms_end_date", ""}}}}};
        const DuplicatePmsResponse withCopy =
            duplicatePmsResponseFromJson(envelope({{"error_code", "0"}, {"final_data", QJsonArray{nested}}}));
        QCOMPARE(withCopy.Response->final_data.at(0)->details.at(0)->mst_pms_id, Text("10"));
        // The child's empty end date reads as the late placeholder and not as an invalid QDate.
        QCOMPARE(withCopy.Response->final_data.at(0)->details.at(0)->pms_end_date, kLate);
    }

    void savedItemDates_data() {
        QTest::addColumn<QJsonValue>("start");
        QTest::addColumn<QJsonValue>("end");
        QTest::addColumn<QJsonValue>("minDate");
        QTest::addColumn<QJsonValue>("maxDate");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("read"); // start|end|min|max
        // Undefined marks a key to leave out of the reply, which is a different case from a key
        // sent with an empty string.
        const QJsonValue absent(QJsonValue::Undefined);
        QTest::newRow("dates") << QJsonValue("2025-01-06") << QJsonValue("2025-01-10") << QJsonValue("2025-01-06")
                               << QJsonValue("2025-01-10") << true << "2025-01-06|2025-01-10|2025-01-06|2025-01-10";
        QTest::newRow("absent start and end")
            << absent << absent << QJsonValue("2025-01-06") << QJsonValue("2025-01-10") << true
            << "2000-01-01|2101-01-01|2025-01-06|2025-01-10";
        // Without a value the smallest date reads as the late placeholder and the largest as the
        // early one, the reverse of start and end. In that way a real date compares as earlier
        // than the smallest and later than the largest, and can replace either.
        QTest::newRow("empty everywhere") << QJsonValue("") << QJsonValue("") << QJsonValue("") << QJsonValue("")
                                          << true << "2000-01-01|2101-01-01|2101-01-01|2000-01-01";
        QTest::newRow("not a date") << QJsonValue("2025-13-01") << QJsonValue("") << QJsonValue("") << QJsonValue("")
                                    << true << "2000-01-01|2101-01-01|2101-01-01|2000-01-01";
        QTest::newRow("zero dates") << QJsonValue("0000-00-00") << QJsonValue("0000-00-00 00:00:00")
                                    << QJsonValue("00-00-0000") << QJsonValue("0000-00-00") << true
                                    << "2000-01-01|2101-01-01|2101-01-01|2000-01-01";
    }
    void savedItemDates() {
        QFETCH(QJsonValue, start);
        QFETCH(QJsonValue, end);
        QFETCH(QJsonValue, minDate);
        QFETCH(QJsonValue, maxDate);
        QFETCH(bool, readable);
        QFETCH(QString, read);
        QJsonObject item{{"mst_pms_id", "5"},
                         {"remark_list",
                          QJsonArray{QJsonObject{{"trans_pms_remark", "ok"}, {"created_at", "2025-01-07 10:00:00"}}}}};
        // Skips undefined values so that the key is really missing from the item, which is what
        // the row with absent dates is about.
        auto put = [&item](const char* key, const QJsonValue& v) {
            if (!v.isUndefined())
                item[QLatin1String(key)] = v;
        };
        put("pms_start_date", start);
        put("pms_end_date", end);
        put("min_date", minDate);
        put("max_date", maxDate);
        const QByteArray body = envelope({{"error_code", "0"}, {"added_pms_list", QJsonArray{item}}});
        if (!readable) {
            QVERIFY_THROWS_EXCEPTION(ParseError, updateExistingDrawerFromJson(body));
            return;
        }
        const AddedPmsList a = updateExistingDrawerFromJson(body).Response->added_pms_list.at(0);
        QCOMPARE(QStringList({a.pms_start_date.toString(Qt::ISODate), a.pms_end_date.toString(Qt::ISODate),
                              a.min_date.toString(Qt::ISODate), a.max_date.toString(Qt::ISODate)})
                     .join(u'|'),
                 read);
        // The remark shows that the rest of the item is still read when its dates are not usable,
        // and the missing work orders stay an absent value, not an empty list.
        QCOMPARE(a.remark_list.at(0).trans_pms_remark, Text("ok"));
        QVERIFY(!a.work_order_details);
    }

    // ---- the editor's rules

    void pickers_data() {
        QTest::addColumn<QDate>("parentStart"); // invalid: P has no start
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("start");
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QStringList>("rows");
        const QString g0 = "2025-01-05>2025-01-29:24:2025-01-05:2025-01-29";
        const QString p0 = "2025-01-10>2025-01-28:18:2025-01-10:2025-01-28";
        const QString c0 = "2025-01-12>2025-01-20:8:2025-01-12:2025-01-20";
        // C's end of 20 January now lies before its start, so the end is cleared. The day count is
        // still taken from the old end, 25 to 20 January giving -5.
        QTest::newRow("start after the end") << QDate(2025, 1, 10) << 2 << true << QDate(2025, 1, 25)
                                             << QStringList{g0, p0, "2025-01-25>-:-5:2025-01-12:2025-01-20"};
        // The new end is carried up through P to G, and their largest dates and counts follow: G
        // from 5 to 31 January is 26 days and P from 10 to 31 is 21. C's own largest date stays at
        // 20.
        QTest::newRow("end past the parent's and the grandparent's")
            << QDate(2025, 1, 10) << 2 << false << QDate(2025, 1, 31)
            << QStringList{"2025-01-05>2025-01-31:26:2025-01-05:2025-01-31",
                           "2025-01-10>2025-01-31:21:2025-01-10:2025-01-31",
                           "2025-01-12>2025-01-31:19:2025-01-12:2025-01-20"};
        // The 8th is before P's 10th, so P moves and counts 20 days to the 28th. It is still after
        // G's 5th, so the change stops there.
        QTest::newRow("start two days before the parent's")
            << QDate(2025, 1, 10) << 2 << true << QDate(2025, 1, 8)
            << QStringList{g0, "2025-01-08>2025-01-28:20:2025-01-08:2025-01-28",
                           "2025-01-08>2025-01-20:12:2025-01-12:2025-01-20"};
        // P takes over the start, but its count of 18 and its smallest date of the 10th stay as
        // they were. That differs from the row above, where P had a start to be moved.
        QTest::newRow("a parent without a start takes it")
            << QDate() << 2 << true << QDate(2025, 1, 8)
            << QStringList{g0, "2025-01-08>2025-01-28:18:2025-01-10:2025-01-28",
                           "2025-01-08>2025-01-20:12:2025-01-12:2025-01-20"};
        // Moving P's end in to the 25th leaves both neighbours alone, because G still encloses it
        // and C ends on the 20th. P's largest date stays at the 28th.
        QTest::newRow("an end inside the item's own")
            << QDate(2025, 1, 10) << 1 << false << QDate(2025, 1, 25)
            << QStringList{g0, "2025-01-10>2025-01-25:15:2025-01-10:2025-01-28", c0};
    }
    void pickers() {
        QFETCH(QDate, parentStart);
        QFETCH(int, row);
        QFETCH(bool, start);
        QFETCH(QDate, picked);
        QFETCH(QStringList, rows);
        Chain chain(parentStart);
        const QDate today(2025, 1, 15);
        if (start)
            EditorRules::pickStart(chain.rows, row, picked, today);
        else
            EditorRules::pickEnd(chain.rows, row, picked, today);
        QCOMPARE(summary(chain.rows), rows);
        // The items keep their dates until a save's reply.
        QCOMPARE(chain.c->data->pms_start_date, QDate(2025, 1, 12));
        QCOMPARE(chain.p->data->pms_end_date, QDate(2025, 1, 28));
    }

    void pickerBounds() {
        Chain chain;
        const QDate today(2025, 1, 15);
        // The start may not pass the latest start the service allows; the end not come before the earliest end.
        const EditorRules::PickerBounds s = EditorRules::startBounds(chain.rows.at(2), today);
        QCOMPARE(s.first, kEarly);
        // The last start allowed is the row's smallest date and the first end allowed is its
        // largest one. The picker opens on the row's own date, here the 12th, although today is
        // the 15th.
        QCOMPARE(s.last, QDate(2025, 1, 12));
        QCOMPARE(s.initial, QDate(2025, 1, 12));
        const EditorRules::PickerBounds e = EditorRules::endBounds(chain.rows.at(2), today);
        QCOMPARE(e.first, QDate(2025, 1, 20));
        QCOMPARE(e.last, kLate);
        QCOMPARE(e.initial, QDate(2025, 1, 20));
        // An item without dates opens on today.
        chain.rows[1].pmsStartDate.reset();
        chain.rows[1].pmsEndDate.reset();
        // The two limits are set the way a reply without them reads, late for the smallest and
        // early for the largest, so the rules must not take them for real limits. The end picker
        // then begins at today.
        chain.rows[1].minDate = kLate;
        chain.rows[1].maxDate = kEarly;
        QCOMPARE(EditorRules::startBounds(chain.rows.at(1), today).initial, today);
        QCOMPARE(EditorRules::endBounds(chain.rows.at(1), today).initial, today);
        QCOMPARE(EditorRules::endBounds(chain.rows.at(1), today).first, today);
    }

    void submitChecks_data() {
        QTest::addColumn<QDate>("start"); // invalid: absent
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("startFrame"); // "red" or ""
        QTest::addColumn<QString>("endFrame");
        const QDate a(2025, 1, 6), b(2025, 1, 10);
        QTest::newRow("neither") << QDate() << QDate() << true << ""
                                 << "";
        QTest::newRow("start only") << a << QDate() << false << ""
                                    << "red";
        QTest::newRow("end only") << QDate() << b << false << "red"
                                  << "";
        // The early placeholder counts as a start that is filled in, so a real end beside it
        // passes. The late placeholder does not pass as the end of a real start, which is why the
        // row "a start, no end" fails.
        QTest::newRow("no start, a real end") << kEarly << b << true << ""
                                              << "";
        QTest::newRow("no start, no end") << kEarly << kLate << true << ""
                                          << "";
        QTest::newRow("a start, no end") << a << kLate << false << ""
                                         << "red";
        QTest::newRow("both") << a << b << true << ""
                              << "";
    }
    void submitChecks() {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, passes);
        QFETCH(QString, startFrame);
        QFETCH(QString, endFrame);
        Chain chain;
        DupliacateDataPms& r = chain.rows[2];
        r.pmsStartDate = start.isValid() ? std::optional<QDate>(start) : std::nullopt;
        r.pmsEndDate = end.isValid() ? std::optional<QDate>(end) : std::nullopt;
        // G and P are complete, so row 2 alone decides the result: its number when it is
        // incomplete, or -1 when no row is.
        QCOMPARE(EditorRules::firstIncompleteRow(chain.rows), passes ? -1 : 2);
        QCOMPARE(EditorRules::startFrameRed(r) ? "red" : "", startFrame);
        QCOMPARE(EditorRules::endFrameRed(r) ? "red" : "", endFrame);
    }

    void percentage_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("over 100") << "150"
                                  << "100";
        QTest::newRow("just over") << "100.01"
                                   << "100";
        QTest::newRow("100") << "100"
                             << "100";
        // Digits past the second decimal are cut off and not rounded. In the same way "4a5" keeps
        // what stands before the letter and does not close up to 45, and a lone point is kept.
        QTest::newRow("three decimals") << "12.345"
                                        << "12.34";
        QTest::newRow("a point") << "."
                                 << ".";
        QTest::newRow("a letter") << "4a5"
                                  << "4";
        QTest::newRow("empty") << ""
                               << "";
    }
    void percentage() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(EditorRules::percentageInput(typed), kept);
    }

    void progressAndRemark() {
        // Progress is held as a fraction and shown as a percentage with two decimals, so 0.455
        // becomes "45.50".
        QCOMPARE(EditorRules::progressText(0.455), QStringLiteral("45.50"));
        QCOMPARE(EditorRules::progressText(0), QStringLiteral("0.00"));
        PmsStructure item;
        getPmsWorkList::WorkOrderList first, other;
        first.work_order_number = QStringLiteral("WO-101");
        other.work_order_number = QStringLiteral("WO-102");
        // A remark is asked for when an item that already has a work order gets a different one. A
        // first work order, the same one again, or none chosen does not need it.
        QVERIFY(!EditorRules::remarkRequired(other, &item)); // the item had none
        item.work_order_details = QList<getPmsWorkList::WorkOrderList>{first};
        QVERIFY(!EditorRules::remarkRequired(first, &item));
        QVERIFY(EditorRules::remarkRequired(other, &item));
        QVERIFY(!EditorRules::remarkRequired(std::nullopt, &item));
    }
};

// The moc file is included after the class because Q_OBJECT is used in a .cpp file, and it needs
// the full class declaration above it.
QTEST_MAIN(TstScheduleEdits)
#include "tst_schedule_edits.moc"
