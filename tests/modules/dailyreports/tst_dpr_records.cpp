/*
 * Checks the records of the daily progress report and the rules that edit its draft. The parsing
 * tests feed literal replies to the readers; the request tests compare the JSON texts and the
 * ordered form fields that are sent. The draft tests mostly start from two contractors who share
 * one skill, tick them and look at what follows. Ticked contractors decide which activities are
 * offered, an activity's tick is stored in a contractor's own skill record, and the summaries are
 * separate texts that change only when the matching rule runs.
 */
#include <QtTest>

#include "modules/dailyreports/add_dpr_screen_rules.h"
#include "modules/dailyreports/daily_progress_report_rules.h"
#include "modules/dailyreports/dpr_report.h"
#include "modules/dailyreports/records/dpr_preview_html.h"
#include "modules/dailyreports/records/get_edit_dpr_response.h"
#include "modules/dailyreports/records/get_project_dpr_contractor.h"
#include "modules/dailyreports/records/get_project_dpr_list.h"

namespace {
Skill skill(const QString& name, const QString& id = {}) {
    Skill s;
    s.mst_work_name = name;
    // An empty id becomes an absent one, which is not the same thing to a writer that tells null
    // from "".
    s.mst_work_id = id.isEmpty() ? Text() : Text(id);
    return s;
}

// Leaving out the count means the service never sent one. It is written as null, whereas a count
// that was emptied is written as "".
ContrctorList contractor(const QString& id, const QString& name, const QList<Skill>& skills, const Text& count = {}) {
    ContrctorList c;
    c.company_id = id;
    c.company_name = name;
    c.skill = skills;
    c.count = count;
    return c;
}

// Contractor A does Shuttering and Steel, B Steel and Concrete.
DprDraft twoContractors() {
    DprDraft d;
    startDraft(d);
    // Both start unticked, so no activity is offered yet. Steel has the same id under A and B, and
    // only A comes with a count.
    d.contractorList = {contractor("1", "A", {skill("Shuttering", "31"), skill("Steel", "32")}, QStringLiteral("5")),
                        contractor("2", "B", {skill("Steel", "32"), skill("Concrete", "33")})};
    return d;
}

QStringList names(const DprDraft& d) {
    QStringList out;
    for (const Skill& s : offeredActivities(d))
        out << s.mst_work_name.value_or(QString());
    return out;
}

// Keeps the order and any repeated key, so the tests can compare the exact sequence of a request.
QStringList keys(const Fields& fields) {
    QStringList out;
    for (const auto& [k, v] : fields)
        out << k;
    return out;
}

// Returns a marker for a missing key, so that it cannot be mistaken for a field with empty text.
// Keys are compared exactly, down to a trailing space.
QString value(const Fields& fields, const QString& key) {
    for (const auto& [k, v] : fields)
        if (k == key)
            return v;
    return QStringLiteral("<absent>");
}

// Fills only the received fields. The edit fields, which are what gets written to JSON, stay
// unset.
DprYesterdayActivity row(const QString& id, const QString& date, const QString& text) {
    DprYesterdayActivity r;
    r.id = id;
    r.targetdate = date;
    r.description = text;
    return r;
}

CustomType category(const QString& name, const Text& id, const Text& value) {
    CustomType c;
    c.name = name;
    c.id = id;
    c.value = value;
    return c;
}
} // namespace

class TestDprRecords : public QObject {
    Q_OBJECT
private slots:
    void listReplies_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("reports"); // -1: the reply does not parse
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("createdOn");
        QTest::newRow("reports") << QByteArray(
                                        R"({"Response":{"error_code":"0","active_contractor":"2","projct_dpr_list":[
                {"mst_project_dpr_id":"9","drp_sr_no":"D-1","drp_created_at":"2024-03-05 14:20:00",
                 "consultant_json":[{"company_id":"1"}],"drp_file_name":null,"upload_image":["a.jpg"]}],
                "offset":"20"}})")
                                 << 1 << "20"
                                 << "05 March 2024";
        QTest::newRow("no list, no offset") << QByteArray(R"({"Response":{"error_code":"0"}})") << 0 << "<none>"
                                            << "";
        // Neither a null nor an empty date refuses the reply, and a missing creation date is shown
        // as empty text.
        QTest::newRow("no date-time")
            << QByteArray(R"({"Response":{"projct_dpr_list":[{"drp_created_at":null,"drp_issue_date":""}]}})") << 1
            << "<none>"
            << "";
        // When -1 is expected the offset and date columns are never looked at, so they are left
        // empty.
        QTest::newRow("number for a text")
            << QByteArray(R"({"Response":{"projct_dpr_list":[{"drp_sr_no":12}]}})") << -1 << ""
            << "";
        QTest::newRow("not json") << QByteArray("<html>") << -1 << ""
                                  << "";
    }
    void listReplies() {
        QFETCH(QByteArray, body);
        QFETCH(int, reports);
        QFETCH(QString, offset);
        QFETCH(QString, createdOn);
        // Both ways of going wrong are caught. A body that should fail but reads cannot have a
        // size of -1, and one that throws although it should read fails the comparison in the
        // handler.
        try {
            const GetProjectDprList r = getProjectDprListFromJson(body);
            QVERIFY(r.Response);
            QCOMPARE(r.Response->projct_dpr_list.size(), reports);
            QCOMPARE(r.Response->offset.value_or(QStringLiteral("<none>")), offset);
            if (reports > 0)
                QCOMPARE(dprCreatedOn(r.Response->projct_dpr_list[0].drp_created_at), createdOn);
        } catch (const ParseError&) {
            QCOMPARE(reports, -1);
        }
    }

    void formReplies() {
        // Lists left out read as empty.
        const GetProjectDprContractor empty = getProjectDprContractorFromJson(R"({"Response":{"error_code":"0"}})");
        QVERIFY(empty.Response);
        QVERIFY(empty.Response->contrctor_list.isEmpty() && empty.Response->custom_type.isEmpty() &&
                empty.Response->order_delivered_list.isEmpty() && empty.Response->dpr_yesterday_activity.isEmpty());
        // A reply without a Response object is no error here but gives an empty optional, so
        // callers must test it before use. A value of the wrong type, as in the next check, does
        // throw.
        QVERIFY(!getProjectDprContractorFromJson(R"({})").Response);
        QVERIFY_THROWS_EXCEPTION(ParseError,
                                 getProjectDprContractorFromJson(R"({"Response":{"contrctor_list":[{"count":5}]}})"));

        const GetEditDprResponse saved = getEditDprResponseFromJson(R"({"Response":{"error_code":"0",
            "project_dpr_details":{"drp_issue_date":null,"drp_updated_at":"2024-03-05T10:00:00",
            "dpr_order_delivered":[{"name":"Cement","extra":1}],"drp_file_name":7,
            "consultant_json":[{"company_id":"1","count":"4","isSelected":true}]}}})");
        QVERIFY(saved.Response.project_dpr_details);
        const ProjectDprDetails& d = *saved.Response.project_dpr_details;
        // One date is null and the other is missing; both read as no date.
        QVERIFY(!d.drp_issue_date && !d.drp_created_at);
        QCOMPARE(d.drp_updated_at->date(), QDate(2024, 3, 5));
        // Raw values stay as they came.
        QCOMPARE(JsonWriter::encodeValue(d.dpr_order_delivered), QStringLiteral(R"([{"extra":1,"name":"Cement"}])"));
        // This field is kept as a raw JSON value, which is why a number is accepted where a text
        // field would refuse it.
        QCOMPARE(d.drp_file_name.toInt(), 7);
        QVERIFY(!d.consultant_json[0].isSelected); // the flag is the form's, never read
        // In this record the Response itself is always there and the details inside it are
        // optional, so a refused request is recognised by the missing details.
        QVERIFY(!getEditDprResponseFromJson(R"({"Response":{"error_code":"1","project_dpr_details":null}})")
                     .Response.project_dpr_details);

        const DprPreviewHtml preview = dprPreviewHtmlFromJson(
            "{\"Response\":{\"error_code\":\"0\",\"filePath\":\"http://h/t\",\"fileName\":\"p.pdf\"}}");
        QCOMPARE(preview.Response->fileName, QStringLiteral("p.pdf"));
    }

    void manPower_data() {
        QTest::addColumn<QStringList>("values"); // "<none>": no value at all
        QTest::addColumn<QString>("total");
        // Only whole numbers count. Empty, unreadable and absent values add 0 and do not spoil the
        // rest of the sum.
        QTest::newRow("5, empty, letters, none") << QStringList{"5", "", "abc", "<none>"} << "5";
        QTest::newRow("3, empty, x, 4") << QStringList{"3", "", "x", "4"} << "7";
        QTest::newRow("no categories") << QStringList{} << "0";
        QTest::newRow("a decimal adds 0, blanks around a number do not count") << QStringList{"2.5", " 3 ", "6"} << "9";
        // Counts no double holds exactly are no counts, and never overflow the sum.
        QTest::newRow("beyond 2^53, the largest whole numbers")
            << QStringList{"9007199254740993", "9223372036854775807", "9223372036854775807", "-9223372036854775808",
                           "4"}
            << "4";
        // The limit itself is still accepted, and negative numbers count: 9007199254740992 - 1.
        QTest::newRow("2^53 still counts") << QStringList{"9007199254740992", "-1"} << "9007199254740991";
        // Each value is allowed on its own, but the total passes the same limit, and then the
        // result is "0" and not a partial sum.
        QTest::newRow("a sum beyond 2^53") << QStringList{"9007199254740992", "9007199254740992"} << "0";
    }
    void manPower() {
        QFETCH(QStringList, values);
        QFETCH(QString, total);
        QList<CustomType> labour;
        for (const QString& v : values)
            labour << category("c", {}, v == u"<none>" ? Text() : Text(v));
        QCOMPARE(totalManPower(labour), total);
    }

    void reportTexts() {
        DprDraft d = twoContractors();
        // Only ticked entries are written, so a fresh draft gives an empty array for both texts.
        QCOMPARE(consultantJson(d.contractorList), QStringLiteral("[]"));
        QCOMPARE(activityJson(offeredActivities(d)), QStringLiteral("[]"));

        toggleContractor(d, 1); // B, whose count the service never sent
        // The index counts within the offered activities. With only B ticked these are Steel at 0
        // and Concrete at 1.
        toggleActivity(d, 1);   // Concrete
        // A ticked contractor is written with all its skills, whether ticked or not, each with its
        // own flag. This differs from activityJson below, which leaves the unticked Steel out.
        QCOMPARE(consultantJson(d.contractorList),
                 QStringLiteral(R"([{"company_id":"2","company_name":"B","skill":[)"
                                R"({"mst_work_name":"Steel","mst_work_id":"32","isSelected":false},)"
                                R"({"mst_work_name":"Concrete","mst_work_id":"33","isSelected":true}],)"
                                R"("isSelected":true,"count":null}])"));
        toggleContractor(d, 1);
        toggleContractor(d, 1); // unticked and ticked again: the count is empty now
        QVERIFY(consultantJson(d.contractorList).endsWith(QStringLiteral(R"("isSelected":true,"count":""}])")));

        // The quotes check the escaping, and the accented letter has to stay as it is. A custom
        // activity is ticked from the start and has an empty id.
        addCustomActivity(d, QStringLiteral("Curing ñ \"wet\""));
        QCOMPARE(
            activityJson(offeredActivities(d)),
            QStringLiteral(R"([{"mst_work_name":"Concrete","mst_work_id":"33","isSelected":true},)"
                           "{\"mst_work_name\":\"Curing ñ \\\"wet\\\"\",\"mst_work_id\":\"\",\"isSelected\":true}]"));

        // Unlike a custom activity, a custom category is written with a null id, and with a null
        // value until one is entered.
        addCustomCategory(d, QStringLiteral("Welders"));
        d.labourList.prepend(category("Skilled", "1", "4"));
        QCOMPARE(toJson(d.labourList), QStringLiteral(R"([{"name":"Skilled","id":"1","value":"4"},)"
                                                      R"({"name":"Welders","id":null,"value":null}])"));

        // Yesterday's rows go without their texts; today's go as their inputs hold them.
        d.yesterdayList = {row("7", "11/03/2024", "Shuttering")};
        // The edit fields were never set by the helper, so they are written as empty although the
        // row has a date and a text.
        QCOMPARE(toJson(d.yesterdayList), QStringLiteral(R"([{"id":"7","targetdate":"","description":""}])"));
        DprYesterdayActivity today = row("1", "14/03/2024", "Pour");
        // Once the edit fields are filled, the same kind of row is written in full.
        today.targetDateEdit = QStringLiteral("14/03/2024");
        today.descriptionEdit = QStringLiteral("Pour");
        QCOMPARE(toJson(QList{today}),
                 QStringLiteral(R"([{"id":"1","targetdate":"14/03/2024","description":"Pour"}])"));
        QCOMPARE(dprDate(QDate(2024, 3, 7)), QStringLiteral("2024-03-07"));
    }

    void requestFields() {
        DprReport r;
        r.slabId = QStringLiteral("501");
        r.slabNo = QStringLiteral("S5");
        r.dprDate = QStringLiteral("2024-03-07");
        r.workType = QStringLiteral("Shuttering");
        r.difficulties = QStringLiteral("Crane idle");
        r.reportId = QStringLiteral("9001");
        const ProjectScope scope{QStringLiteral("101"),
                                 QStringLiteral("11"),
                                 QStringLiteral("Sahyadri Heights"),
                                 {},
                                 QStringLiteral("Tower A")};
        const Fields save = dprSaveFields(QStringLiteral("98"), scope, r);
        // The three requests carry nearly the same data, but their keys differ: saving and
        // generation send drp_activity_json, the preview sends dpr_activity_json. The lists
        // include the order, so a shared builder must keep these differences.
        QCOMPARE(keys(save),
                 (QStringList{"user_id", "project_id", "towar_id", "project_dpr_id", "remark", "dpr_status",
                              "consultant_json", "total_man_power", "drp_work_json", "drp_labour_json", "slab_id",
                              "slab_no", "dpr_date", "drp_activity_json", "work_type", "drp_order_delivered_json",
                              "dpr_difficulti_requirement", "dpr_today_activity", "dpr_yesterday_activity"}));
        QCOMPARE(value(save, "dpr_status"), QStringLiteral("0"));
        // The report was given no total, and the field goes out as "0" instead of empty.
        QCOMPARE(value(save, "total_man_power"), QStringLiteral("0"));
        const Fields preview = dprPreviewFields(QStringLiteral("98"), scope, r);
        QCOMPARE(
            keys(preview),
            (QStringList{"user_id", "project_id", "towar_id", "remark", "consultant_json", "total_man_power",
                         "drp_work_json", "drp_labour_json", "slab_id", "slab_no", "dpr_date", "dpr_activity_json",
                         "work_type", "drp_order_delivered_json", "dpr_difficulti_requirement", "dpr_today_activity",
                         "dpr_yesterday_activity", "dpr_difficulti_requirement ", "fluter"}));
        // This key ends in a space. The preview sends the difficulties twice, under the plain key
        // and under this one, and trimming the keys would turn them into a duplicate.
        QCOMPARE(value(preview, "dpr_difficulti_requirement "), QStringLiteral("Crane idle"));
        // The name of the temporary file is passed separately, because it is not part of the
        // report, and it becomes the last field.
        const Fields generation = dprGenerationFields(QStringLiteral("98"), scope, r, QStringLiteral("t.pdf"));
        QCOMPARE(
            keys(generation),
            (QStringList{"project_dpr_id", "user_id", "project_id", "towar_id", "remark", "consultant_json",
                         "total_man_power", "drp_work_json", "drp_labour_json", "slab_id", "slab_no", "dpr_date",
                         "drp_activity_json", "work_type", "drp_order_delivered_json", "dpr_difficulti_requirement",
                         "dpr_today_activity", "dpr_yesterday_activity", "temporary_file_name"}));
        QCOMPARE(value(generation, "temporary_file_name"), QStringLiteral("t.pdf"));
        // With no end date the end_date key is still sent, ahead of start_date.
        QCOMPARE(keys(dprListFields("98", QDate(2024, 3, 1), std::nullopt, "0", "101", "501")),
                 (QStringList{"user_id", "end_date", "start_date", "offset", "project_id", "limit", "slab_id"}));
        QCOMPARE(value(dprListFields("98", QDate(2024, 3, 1), std::nullopt, "0", "101", "501"), "start_date"),
                 QStringLiteral("2024-03-01"));

        const MultipartUpload upload =
            dprUpload(save, {QStringLiteral("/t/clip.MP4"), QStringLiteral("/t/site.JPG"), QStringLiteral("/t/a.mp4")});
        // The files keep the order given, with videos and pictures mixed, and each gets the field
        // that suits its extension.
        QCOMPARE(upload.files.size(), 3);
        QCOMPARE(upload.files[0].field, QStringLiteral("drpuploadvedio[]")); // extensions in any case
        QCOMPARE(upload.files[1].field, QStringLiteral("drpuploadimg[]"));
        QCOMPARE(upload.files[2].field, QStringLiteral("drpuploadvedio[]"));
        QCOMPARE(upload.header, UploadHeader::ContentType);
        QCOMPARE(upload.mediaType, UploadMediaType::Extension);
    }

    void contractorsOfferTheirSkillsOnce() {
        DprDraft d = twoContractors();
        toggleContractor(d, 0);
        toggleContractor(d, 1);
        // Steel belongs to both contractors but is offered once, through the record of A, who
        // comes first.
        QCOMPARE(names(d), (QStringList{"Shuttering", "Steel", "Concrete"}));
        toggleActivity(d, 1);
        QVERIFY(d.contractorList[0].skill[1].isSelected); // Steel is A's own record
        QCOMPARE(d.activitySummary, QStringLiteral("Steel"));
        // Without A, Steel is offered through B's record. The tick was stored in A's record, so it
        // does not carry over.
        toggleContractor(d, 0);
        QCOMPARE(names(d), (QStringList{"Steel", "Concrete"}));
        QVERIFY(!activityAt(d, 0).isSelected);          // B's Steel
        QCOMPARE(d.contractorList[0].count, QString()); // unticking empties the count
        toggleContractor(d, 1);
        QVERIFY(d.activityList.isEmpty());
    }

    void contractorSummaryNamesCounts() {
        DprDraft d = twoContractors();
        // A count of blanks is treated as none, so B appears without brackets.
        d.contractorList[1].count = QStringLiteral("   ");
        // The flags are set directly because unticking through toggleContractor would also empty
        // the count.
        d.contractorList[0].isSelected = true;
        d.contractorList[1].isSelected = true;
        QCOMPARE(contractorSummary(d), QStringLiteral("A (5), B"));
        d.contractorList[0].isSelected = false;
        QCOMPARE(contractorSummary(d), QStringLiteral("B"));
        d.contractorList[1].isSelected = false;
        QCOMPARE(contractorSummary(d), QString());
    }

    void searches() {
        DprDraft d = twoContractors();
        d.contractorList[0].skill[1].mst_work_name = QStringLiteral("steel fixing");
        toggleContractor(d, 0);
        // The search ignores case and finds part of a name. It returns indexes into the offered
        // activities, so the results can go straight to functions that take such an index.
        QCOMPARE(searchActivitiesList(d, QStringLiteral("Steel")), (QList<int>{1}));
        QCOMPARE(searchActivitiesList(d, QStringLiteral("brick")), (QList<int>{}));
        QCOMPARE(searchActivitiesList(d, QString()), (QList<int>{0, 1}));
        QCOMPARE(searchcontrctorList(d.contractorList, QStringLiteral("b")), (QList<int>{1}));
    }

    void customActivityGoesWithTheNextContractorTick() {
        DprDraft d = twoContractors();
        toggleContractor(d, 0);
        addCustomActivity(d, QStringLiteral("Scaffolding"));
        QCOMPARE(d.activitySummary, QStringLiteral("Scaffolding"));
        // Ticking a contractor rebuilds the offered activities from the contractors' skills, and a
        // custom activity belongs to none of them. Custom activities therefore have to be added
        // after the contractors are chosen.
        toggleContractor(d, 1);
        QVERIFY(!names(d).contains(QStringLiteral("Scaffolding")));
        QCOMPARE(d.activitySummary, QStringLiteral("Scaffolding")); // until the chooser is used again
    }

    void todaysPlan() {
        DprDraft d;
        startDraft(d);
        QCOMPARE(d.todayPlanList.size(), 1);
        QCOMPARE(d.todayPlanList[0].id, QStringLiteral("1"));
        d.yesterdayList = {row("1", "10/03", "a"), row("2", "11/03", "b"), row("3", "12/03", "c")};
        d.yesterdayList[1].ticked = true;
        d.yesterdayList[2].ticked = true;
        addToTodaysPlan(d);
        // Two ticked rows join a draft that had one blank row, yet the result is two rows and not
        // three, so the blank one does not stay as an extra.
        QCOMPARE(d.todayPlanList.size(), 2);
        QCOMPARE(d.todayPlanList[0].id, QStringLiteral("1"));
        // The row "c" has the id it had in yesterday's list, so the ids are 1 and 3 and not
        // consecutive.
        QCOMPARE(d.todayPlanList[1].id, QStringLiteral("3"));
        QCOMPARE(d.todayPlanList[1].descriptionEdit, QStringLiteral("c"));
        addToTodaysPlan(d); // the ticks stay: the same rows again
        QCOMPARE(d.todayPlanList.size(), 4);
        // A new row takes its position as its id: the fifth row gets "5".
        addPlannedActivity(d);
        QCOMPARE(d.todayPlanList.last().id, QStringLiteral("5"));
        // Renumbers by position, which closes the gap and turns the second row's 3 into 2.
        numberTodayPlan(d);
        QCOMPARE(d.todayPlanList[1].id, QStringLiteral("2"));
    }

    void workProgressIds() {
        DprDraft d;
        QVERIFY(!addWorkProgress(d, QStringLiteral("   ")));
        for (const char* t : {"a", "b", "c"})
            QVERIFY(addWorkProgress(d, QString::fromLatin1(t)));
        // New ids are the list length plus one. After "b" is removed, two entries with ids 1 and 3
        // remain, so the next one gets 3 as well. The ids are not unique after a removal and
        // cannot serve to look up an entry.
        d.workProgressList.removeAt(1);
        // Blanks are ignored only when testing for an empty text; the title itself is stored
        // untrimmed.
        QVERIFY(addWorkProgress(d, QStringLiteral(" d ")));
        QStringList ids;
        for (const WorkProgress& w : d.workProgressList)
            ids << *w.id;
        QCOMPARE(ids, (QStringList{"1", "3", "3"}));
        QCOMPARE(d.workProgressList.last().title, QStringLiteral(" d ")); // as typed
    }

    void previewChecks_data() {
        QTest::addColumn<QString>("workType");
        QTest::addColumn<QString>("contractors");
        QTest::addColumn<QString>("activities");
        QTest::addColumn<int>("plan"); // 0: no rows, 1: blank row, 2: typed, 3: target date only, 4: restored text
        QTest::addColumn<QString>("message");
        // Every check would fail here, and the message is that of the first. The order is work
        // type, contractor, activity and then today's plan.
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "" << 1 << "Please enter Work Type.";
        QTest::newRow("no contractor") << "Slab"
                                       << ""
                                       << "x" << 2 << "Please Select Contractor.";
        QTest::newRow("no activity") << "Slab"
                                     << "A"
                                     << "" << 2 << "Please Select Activity.";
        QTest::newRow("blank plan") << "Slab"
                                    << "A"
                                    << "x" << 1 << "Please enter Today's Plan Activity.";
        // A description alone does not count as a plan; the row needs typed text or a target date.
        QTest::newRow("restored text only") << "Slab"
                                            << "A"
                                            << "x" << 4 << "Please enter Today's Plan Activity.";
        QTest::newRow("no plan rows") << "Slab"
                                      << "A"
                                      << "x" << 0 << "Please enter Today's Plan Activity.";
        // Blanks pass as text in this check, unlike in addWorkProgress, which refuses them.
        QTest::newRow("blanks are text") << " "
                                         << " "
                                         << " " << 2 << "";
        QTest::newRow("target date") << "Slab"
                                     << "A"
                                     << "x" << 3 << "";
    }
    void previewChecks() {
        QFETCH(QString, workType);
        QFETCH(QString, contractors);
        QFETCH(QString, activities);
        QFETCH(int, plan);
        QFETCH(QString, message);
        DprDraft d;
        startDraft(d);
        // The summaries are set without ticking anything, so the check goes by these two texts and
        // not by the ticks behind them.
        d.contractorSummary = contractors;
        d.activitySummary = activities;
        if (plan == 0)
            d.todayPlanList.clear();
        if (plan == 2)
            d.todayPlanList[0].typed = QStringLiteral("Pour");
        if (plan == 3)
            d.todayPlanList[0].targetdate = QStringLiteral("14/03/2024");
        if (plan == 4)
            d.todayPlanList[0].description = QStringLiteral("Pour");
        QCOMPARE(previewProblem(d, workType), message);
    }

    void savedReportRestores() {
        DprDraft d = twoContractors();
        // B now has all three skills, which makes the order of the restored activities show which
        // contractor was handled first.
        d.contractorList[1].skill << skill("Shuttering", "31");
        ProjectDprDetails saved;
        // The first saved contractor is not in the draft and is skipped. The other two come in the
        // order B, A, the reverse of the draft's list.
        saved.consultant_json = {contractor("9", "Gone", {}), contractor("2", "B", {}, QStringLiteral("7")),
                                 contractor("1", "A", {}, QStringLiteral("3"))};
        // Concrete has no id here and is still matched, so the name decides. "Old custom" is not
        // among the offered skills and gets lost.
        saved.dpr_activity_json = {skill("Concrete"), skill("Old custom")};
        saved.drp_labour_json = {category("Welders", {}, "2")};
        saved.drp_work_type = QStringLiteral("Pour");
        QString workType;
        QString difficulties = QStringLiteral("x");
        restoreSaved(d, saved, &workType, &difficulties);
        QCOMPARE(workType, QStringLiteral("Pour"));
        // The saved report has no difficulties, and the text already there is cleared instead of
        // kept.
        QCOMPARE(difficulties, QString());
        // This summary joins the names with a bare comma and leaves out the counts, unlike
        // contractorSummary, which would write "B (7), A (3)" style entries.
        QCOMPARE(d.contractorSummary, QStringLiteral("B,A"));
        QCOMPARE(d.contractorList[1].count, QStringLiteral("7"));
        // B's skills come first, following the saved order. Going by the draft's list, with A
        // first, would have put Shuttering at the front.
        QCOMPARE(names(d), (QStringList{"Steel", "Concrete", "Shuttering"}));
        QCOMPARE(d.activitySummary, QStringLiteral("Concrete"));
        QCOMPARE(d.labourList.size(), 1);
        // The saved plan was empty, so even the blank row from startDraft is gone, and the preview
        // is refused until a row is added and filled.
        QVERIFY(d.todayPlanList.isEmpty());
        QCOMPARE(previewProblem(d, workType), QStringLiteral("Please enter Today's Plan Activity."));
    }

    void documentKinds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("pdf") << "report.pdf" << int(DprDocumentKind::Pdf);
        QTest::newRow("PDF in capitals") << "REPORT.PDF" << int(DprDocumentKind::Pdf);
        // Here .pdf anywhere in the name decides, so this file is a PDF although it ends in jpg. A
        // rule that goes by the last extension would call it a picture.
        QTest::newRow("pdf before a further extension") << "a.pdf.jpg" << int(DprDocumentKind::Pdf);
        QTest::newRow("MP4") << "clip.MP4" << int(DprDocumentKind::Video);
        QTest::newRow("picture") << "site.jpg" << int(DprDocumentKind::Picture);
    }
    void documentKinds() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QCOMPARE(int(dprDocumentKind(name)), kind);
    }
};

QTEST_GUILESS_MAIN(TestDprRecords)
#include "tst_dpr_records.moc"
