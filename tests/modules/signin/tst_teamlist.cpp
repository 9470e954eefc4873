/*
 * Checks the team list at two levels: reply bodies are handed straight to the decoder, and the
 * view is opened against a fake service. A screen test signs in, sets the answer for kOp, and only
 * then calls open(), so that the answer is in place when the view asks for it. What the view shows
 * is then read back from its named texts, its member models and its tiles. Replies and animations
 * finish later than the call that starts them, so those states are awaited with the QTRY_ macros.
 */
#include <QToolButton>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/signin/member_list.h"
#include "modules/signin/records/get_team_list.h"
#include "modules/signin/team_list_view.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/widgets/expandable_tile.h"

namespace {
const QString kOp = QStringLiteral("project-teamlist");

// The odd key spellings are the ones the decoder reads, so they have to stay. Null entries stand
// among both the members and the companies: three entries in each list must come out as two. The
// second company is in lower case and has an empty member list, for the checks on letter case and
// on a tile without content.
const QByteArray kTeam = R"({"Response":{"error_code":"0","msg":"Team list","Tema_Details":[
    {"company_id":"7","compay_name":"KELMAREN DEMO BUILDERS","type_name":"DEVELOPER","member_details":[
        {"member_name":"Asha Verma","contact_nubmer":"9876543210","Designation":"Director"},
        null,
        {"member_name":"Rohan Kulkarni","contact_nubmer":"9822001100","Designation":"Site Engineer"}]},
    null,
    {"compay_name":"deccan formwork","type_name":"contractor","member_details":[]}]}})";

using ScreenReads::texts;

// The members' rows are drawn from a model per company.
QStringList memberTexts(QWidget* root, int role) {
    // The rows come model by model, and a company without members adds nothing, so the expected
    // lists hold the first company's members only.
    QStringList out;
    for (MemberModel* model : root->findChildren<MemberModel*>())
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->index(row).data(role).toString();
    return out;
}
} // namespace

class TestTeamList : public QObject {
    Q_OBJECT

    TeamListView* open(Fixture& f, const QString& tower = QStringLiteral("Wing B")) {
        // The "102" is sent as project_id, and the name and tower form the title. An empty tower
        // leaves the name alone in the title.
        return f.push(new TeamListView(
            {QStringLiteral("102"), QStringLiteral("21"), QStringLiteral("Godavari Residency"), {}, tower}));
    }

private slots:
    // An empty list is a valid team of 0, while a missing or null list is an error; the rows keep
    // these two cases apart.
    void decoding_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("companies"); // -1: the reply cannot be read
        QTest::newRow("team with null entries") << kTeam << 2;
        QTest::newRow("empty team") << QByteArray(R"({"Response":{"error_code":"0","Tema_Details":[]}})") << 0;
        QTest::newRow("no Tema_Details") << QByteArray(R"({"Response":{"error_code":"0"}})") << -1;
        QTest::newRow("null Tema_Details")
            << QByteArray(R"({"Response":{"error_code":"0","Tema_Details":null}})") << -1;
        QTest::newRow("null member_details")
            << QByteArray(R"({"Response":{"Tema_Details":[{"compay_name":"x","member_details":null}]}})") << -1;
        // A text in place of a company fails the whole reply, although the entry after it is well
        // formed. Only null entries are skipped.
        QTest::newRow("company that is a text")
            << QByteArray(R"({"Response":{"Tema_Details":["x",{"member_details":[]}]}})") << -1;
        QTest::newRow("company without members")
            << QByteArray(R"({"Response":{"Tema_Details":[{"compay_name":"x"}]}})") << -1;
        // Neither correctly spelled key counts: the one company comes from Tema_Details, and its
        // name stays unset because compay_name is absent.
        QTest::newRow("correctly spelled keys")
            << QByteArray(
                   R"({"Response":{"Team_Details":[],"Tema_Details":[{"company_name":"x","member_details":[]}]}})")
            << 1;
        QTest::newRow("no Response") << QByteArray(R"({"Tema_Details":[]})") << -1;
        QTest::newRow("not json") << QByteArray("oops") << -1;
    }
    void decoding() {
        QFETCH(QByteArray, body);
        QFETCH(int, companies);
        // Both directions are covered: a body that decodes against expectation compares its size
        // with -1 and fails, and an unexpected ParseError compares, say, 2 with -1 in the handler.
        try {
            const GetTeamList r = getTeamListFromJson(body);
            QCOMPARE(r.Response.Tema_Details.size(), companies);
            if (companies == 2)
                QCOMPARE(r.Response.Tema_Details[0].member_details.size(), 2);
            if (companies == 1)
                QVERIFY(!r.Response.Tema_Details[0].compay_name);
        } catch (const ParseError&) {
            QCOMPARE(companies, -1);
        }
    }

    void showsCompaniesThatOpenOneAtATime() {
        Fixture f;
        f.signIn();
        f.service.setJson(kOp, kTeam);
        TeamListView* view = open(f);
        // The area is looked up before it is asked for its visibility, because the lookup may
        // still give null while the wait polls.
        QTRY_VERIFY(f.find("teamScroll") && f.find("teamScroll")->isVisible());
        const TestService::Request sent = f.service.lastRequest(kOp);
        QCOMPARE(sent.fields, (QList<QPair<QString, QString>>{{"user_id", "9876543210"}, {"project_id", "102"}}));
        QCOMPARE(view->findChild<AppBar*>()->title(), QStringLiteral("GODAVARI RESIDENCY - WING B"));
        // Only the first letter is shown as a capital, whatever the reply holds: "KELMAREN DEMO
        // BUILDERS" and "deccan formwork" come out in the same style.
        QCOMPARE(texts(view, "companyName"), (QStringList{"Kelmaren demo builders", "Deccan formwork"}));
        QCOMPARE(texts(view, "companyType"), (QStringList{"Developer", "Contractor"}));
        QCOMPARE(memberTexts(view, MemberModel::ContactRole), (QStringList{"9876543210", "9822001100"}));
        QCOMPARE(memberTexts(view, MemberModel::NameRole), (QStringList{"Asha Verma", "Rohan Kulkarni"}));
        QVERIFY_ACCESSIBLE(view);
        QVERIFY_RENDERED(view);

        const QList<ExpandableTile*> tiles = view->findChildren<ExpandableTile*>();
        QCOMPARE(tiles.size(), 2);
        QVERIFY(!tiles[0]->isExpanded() && !tiles[1]->isExpanded());
        QVERIFY(f.tap("Kelmaren demo builders"));
        QVERIFY(tiles[0]->isExpanded());
        QWidget* content0 = tiles[0]->findChild<QWidget*>("tileContent");
        QTRY_COMPARE(content0->height(), 160); // 80 a member
        QTRY_COMPARE(tiles[0]->chevronAngle(), 90.0);

        // The second tile is opened by key rather than by tap, which covers the keyboard as well;
        // opening it has to close the first.
        QVERIFY(f.key("Deccan formwork", Qt::Key_Space));
        QVERIFY(tiles[1]->isExpanded());
        QVERIFY(!tiles[0]->isExpanded());
        QTRY_VERIFY(!content0->isVisible());
        // A company without members opens to nothing.
        QTRY_COMPARE(tiles[1]->reveal(), 1.0);
        // The tile must be fully revealed before this check, since a height of 0 in a tile that is
        // still opening would prove nothing.
        QCOMPARE(tiles[1]->findChild<QWidget*>("tileContent")->height(), 0);
    }

    // The first row carries a good body, so the status alone must make it fail. The others answer
    // 200 and fail by their content.
    void failuresOfferTryAgain_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("status 500") << 500 << kTeam;
        QTest::newRow("error_code 1") << 200 << QByteArray(R"({"Response":{"error_code":"1","Tema_Details":[]}})");
        QTest::newRow("no member list") << 200 << QByteArray(R"({"Response":{"error_code":"0","Tema_Details":[{}]}})");
        QTest::newRow("not json") << 200 << QByteArray("<html>");
    }
    void failuresOfferTryAgain() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Fixture f;
        f.signIn();
        f.service.setJson(kOp, body, status);
        TeamListView* view = open(f, {});
        QTRY_VERIFY(f.find("tryAgainButton") && f.find("tryAgainButton")->isVisible());
        QVERIFY(!f.find("loadingAnimation")->isVisible());
        // The failure is shown in the page itself, with no alert over it.
        QCOMPARE(f.alertText(), QString());
        QCOMPARE(view->findChild<AppBar*>()->title(), QStringLiteral("GODAVARI RESIDENCY"));

        // The service is back: trying again shows the team.
        f.service.setJson(kOp, kTeam);
        QVERIFY(f.tap("tryAgainButton"));
        QTRY_COMPARE(view->findChildren<ExpandableTile*>().size(), 2);
        QTRY_VERIFY(f.find("teamScroll")->isVisible());
        // One request for the first load and one for the tap: nothing is retried unasked.
        QCOMPARE(f.service.count(kOp), 2);
    }

    void emptyTeamShowsEmptyList() {
        Fixture f;
        f.signIn();
        f.service.setJson(kOp, R"({"Response":{"error_code":"0","Tema_Details":[]}})");
        TeamListView* view = open(f);
        QTRY_VERIFY(f.find("teamScroll") && f.find("teamScroll")->isVisible());
        QVERIFY(view->findChildren<ExpandableTile*>().isEmpty());
        // An empty team counts as a success, so the list area stands without tiles and without a
        // message.
        QVERIFY(!shownNamed(view, "emptyText"));
    }
};

QTEST_MAIN(TestTeamList)
#include "tst_teamlist.moc"
