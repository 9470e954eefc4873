/*
 * Tests the project home from the decoding of its reply to its tiles, the pages they open and the
 * way back. Most screen tests go through openHome(), which signs in, sets the reply, pushes the
 * home and waits for the first load. openingRoutes() then puts plain pages behind the rows of the
 * real route table, so a tap can be followed without the modules themselves. Coming back may load
 * the home again, depending on the row, which is why many tests pop the page and count the
 * requests for kOp. Tests of slow, failing or signed-out loads push the home themselves.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "accessibility_check.h"
#include "core/records/get_project_management.h"
#include "core/records/get_rccissuereport_data.h"
#include "fixture.h"
#include "modules/projecthome/grid_list.h"
#include "modules/projecthome/setup_dialog.h"
#include "modules/projecthome/work_progress_list.h"
#include "modules/schedule/fetch_api_provider.h"
#include "modules/schedule/home_provider.h"
#include "modules/signin/team_list_view.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/placeholder_page.h"
#include "ui/widgets/progress_ring.h"

namespace {
// The home's own load. Counting requests under this name tells how often the home was fetched; the
// team list uses another name.
const QString kOp = QStringLiteral("project-management-web");

// The image list is there because an issue without one makes the whole reply fail to decode.
QJsonObject issueJson(const QString& id) {
    return {{"mst_slab_issuer_report_id", id}, {"reports", "Crack"}, {"image", QJsonArray{"a.jpg"}}};
}

// The defaults give a tile that is shown and set up. The keys keep the service's spelling,
// "discription" included, as the decoder looks for exactly that.
QJsonObject entry(const QString& title, const QString& setup = QStringLiteral("1"),
                  const QString& active = QStringLiteral("1")) {
    return {{"title", title},
            {"discription", QString(title + QStringLiteral(" work"))},
            {"is_active", active},
            {"is_setup_done", setup}};
}

// An undefined overview leaves the key out, so that a test can tell an absent flag from "0".
QByteArray replyWith(const QJsonArray& entries, const QJsonValue& overview = QStringLiteral("1")) {
    QJsonObject response{{"error_code", "0"}, {"msg", "ok"}, {"project_structure", entries}};
    if (!overview.isUndefined())
        response.insert(QStringLiteral("project_over_view"), overview);
    return QJsonDocument(QJsonObject{{"Response", response}}).toJson(QJsonDocument::Compact);
}

// An empty tower empties the tower id too, so the request then carries an empty towar_id.
ProjectScope scope(const QString& tower = QStringLiteral("Wing B")) {
    return {QStringLiteral("102"),
            tower.isEmpty() ? QString() : QStringLiteral("21"),
            QStringLiteral("Godavari Residency"),
            {},
            tower};
}

// Every row of the real table opens a page named after its title, so the table itself is what is tested.
WorkProgressList::Routes openingRoutes() {
    WorkProgressList::Routes routes = WorkProgressList::defaultRoutes();
    // Only the opener is replaced. The set-up condition, the flag and what happens on return stay
    // as the default table has them.
    for (WorkProgressList::TileRow& row : routes.tiles) {
        // The opener runs long after this loop, when row no longer refers to anything, so it keeps
        // a copy of the title.
        const QString title = row.title;
        row.open = [title](const WorkProgressList::TileContext& c) {
            auto* page = new PlaceholderPage(title);
            // Carries what the row was told about the set-up out to the test, which reads the
            // property back from the page on top.
            page->setProperty("setupNotDone", c.setupNotDone());
            return page;
        };
    }
    return routes;
}

// Null for an entry that is not shown. Ask again after a reload, since the tiles may have been
// drawn anew and an old pointer would then dangle.
GridList* tileNamed(WorkProgressList* home, const QString& title) {
    for (GridList* t : home->tiles())
        if (t->title() == title)
            return t;
    return nullptr;
}

// A click on a tile's picture, as a user opens a module.
bool tapTile(Fixture& f, QWidget* tile) {
    // Half the width and 30 px down hits the picture and keeps clear of the issue line, which
    // takes taps of its own. A null tile gives false, so the caller's QVERIFY fails instead of
    // crashing.
    return tile && f.tapAt(tile, QPoint(tile->width() / 2, 30));
}

// Empty when the top page is not a placeholder, for example while the home or a dialog is on top.
QString topPageTitle(Fixture& f) {
    auto* page = qobject_cast<PlaceholderPage*>(f.navigator->top());
    return page ? page->title() : QString();
}
} // namespace

class TestWorkProgress : public QObject {
    Q_OBJECT

    WorkProgressList* openHome(Fixture& f, const QByteArray& body, const ProjectScope& s = scope()) {
        // Session and reply come before the push, because the home loads by itself once it is
        // shown.
        f.signIn();
        f.service.setJson(kOp, body);
        auto* home = f.push(
            new WorkProgressList(s, QStringLiteral("c-link"), QStringLiteral("v-link"), QStringLiteral("k-link")));
        // On failure QTRY_VERIFY leaves its function with a plain return, which does not compile
        // in one that returns a pointer. The lambda gives it a void function to leave. A timeout
        // is thus recorded as a failure, but openHome() still goes on and returns the home.
        [&] { QTRY_VERIFY(home->reply().has_value()); }();
        return home;
    }

    // Waits for the next reply of the fixture's network to be handled.
    static bool nextReplyHandled(Fixture& f) {
        // The spy counts from here on. A reply that finished earlier is not seen, and wait() then
        // gives up after 5 s with false.
        QSignalSpy spy(f.network.manager(), &QNetworkAccessManager::finished);
        return spy.wait(5000);
    }

private slots:
    // ---- reply records

    void decodesMinimalAndSpelledKeys() {
        // A missing or null Response is no error for this record, it just stays unset. The issue
        // report is stricter and throws for it, as decodeFailures() shows.
        const ProjectManagement minimal = ProjectManagementFromJson(R"({"Response":{"error_code":"0"}})");
        QVERIFY(minimal.Response);
        QVERIFY(!minimal.Response->project_over_view);
        QVERIFY(minimal.Response->project_structure.isEmpty());
        QVERIFY(minimal.Response->Tema_Details.isEmpty());
        QVERIFY(minimal.Response->slab_issue_details.isEmpty());
        QVERIFY(!ProjectManagementFromJson(R"({"Response":null})").Response);
        QVERIFY(!ProjectManagementFromJson(R"({})").Response);

        // The properly spelled keys stand beside the service's own with other values. A decoder
        // that read "issues" or "company_name" would give "9" or "wrong" and fail the checks
        // below.
        const ProjectManagement r = ProjectManagementFromJson(R"({"Response":{"error_code":"0",
            "project_structure":[
              {"title":"Masonry","discription":"d","description":"x","issuse":"3","issues":"9","issue_details":null},
              {"title":"R.C.C Structure","issue_details":[{"image":["p.jpg"],"slab_vedio":null,
                 "issus_in_name":"Beam","issue_in_name":"wrong"}]}],
            "Tema_Details":[{"compay_name":"Deccan","company_name":"wrong",
              "member_details":[{"contact_nubmer":"98","Designation":"Foreman","designation":"x"}]}]}})");
        const auto& s = r.Response->project_structure;
        QCOMPARE(s.size(), 2);
        QCOMPARE(s[0].discription, QStringLiteral("d"));
        QCOMPARE(s[0].issuse, QStringLiteral("3"));
        // A null issue_details still gives a list that can be used, and an empty one.
        QVERIFY(s[0].issue_details->isEmpty());
        QCOMPARE(s[1].issue_details->size(), 1);
        QCOMPARE(s[1].issue_details->at(0).issus_in_name, QStringLiteral("Beam"));
        QVERIFY(s[1].issue_details->at(0).slab_vedio.isEmpty());
        QCOMPARE(r.Response->Tema_Details[0].compay_name, QStringLiteral("Deccan"));
        QCOMPARE(r.Response->Tema_Details[0].member_details[0].contact_nubmer, QStringLiteral("98"));
        QCOMPARE(r.Response->Tema_Details[0].member_details[0].Designation, QStringLiteral("Foreman"));
        // Written back with the service's own keys.
        QVERIFY(toJson(s[1]).contains(QStringLiteral("\"issue_details\":[{")));
        QVERIFY(toJson(s[1].issue_details->at(0)).contains(QStringLiteral("\"image\":[\"p.jpg\"]")));
    }

    // The two decoders differ in how much they forgive. The home accepts a missing msg and null
    // for its lists, while the issue report needs Response, msg and its list. Both insist on an
    // image list in an issue: absent or null fails, empty is enough.
    void decodeFailures_data() {
        QTest::addColumn<bool>("slabIssueReply");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("fails");
        QTest::newRow("home: not json") << false << "Internal error" << true;
        QTest::newRow("home: a list") << false << "[]" << true;
        // Values are expected as text, so 0 without quotes is refused where "0" passes.
        QTest::newRow("home: number scalar") << false << R"({"Response":{"error_code":0}})" << true;
        QTest::newRow("home: no msg") << false << R"({"Response":{"error_code":"0"}})" << false;
        QTest::newRow("home: issue without image")
            << false << R"({"Response":{"project_structure":[{"issue_details":[{"reports":"x"}]}]}})" << true;
        QTest::newRow("home: slab row without image")
            << false << R"({"Response":{"slab_issue_details":[{"reports":"x"}]}})" << true;
        QTest::newRow("home: issue with image null")
            << false << R"({"Response":{"project_structure":[{"issue_details":[{"image":null}]}]}})" << true;
        QTest::newRow("home: slab row with image null")
            << false << R"({"Response":{"slab_issue_details":[{"image":null}]}})" << true;
        QTest::newRow("home: lists tested for null are empty")
            << false
            << R"({"Response":{"project_structure":null,"Tema_Details":[{"member_details":null}],"slab_issue_details":null}})"
            << false;
        QTest::newRow("issues: complete")
            << true << R"({"Response":{"error_code":"0","msg":"m","slab_issue_report":[{"image":[]}]}})" << false;
        QTest::newRow("issues: no msg") << true << R"({"Response":{"error_code":"0","slab_issue_report":[]}})" << true;
        QTest::newRow("issues: no list") << true << R"({"Response":{"error_code":"0","msg":"m"}})" << true;
        QTest::newRow("issues: list null")
            << true << R"({"Response":{"error_code":"0","msg":"m","slab_issue_report":null}})" << true;
        QTest::newRow("issues: image null")
            << true << R"({"Response":{"error_code":"0","msg":"m","slab_issue_report":[{"image":null}]}})" << true;
        QTest::newRow("issues: no Response") << true << R"({})" << true;
        QTest::newRow("issues: issue without image")
            << true << R"({"Response":{"error_code":"0","msg":"m","slab_issue_report":[{"slab_vedio":[]}]}})" << true;
    }
    void decodeFailures() {
        QFETCH(bool, slabIssueReply);
        QFETCH(QString, body);
        QFETCH(bool, fails);
        bool failed = false;
        // Only ParseError counts as a refused body. Another kind of exception leaves the slot and
        // is not taken for the expected failure.
        try {
            if (slabIssueReply)
                (void)rccIssueReportsDataFromJson(body.toUtf8());
            else
                (void)ProjectManagementFromJson(body.toUtf8());
        } catch (const ParseError&) {
            failed = true;
        }
        QCOMPARE(failed, fails);
    }

    // Copying an entry copies its hold on the issue list, not the list. Removing one of the two
    // issues through the copy therefore leaves one in the reply, even though r is const. The home
    // relies on this to drop resolved issues.
    void issueListIsSharedWithItsHolders() {
        const ProjectManagement r = ProjectManagementFromJson(
            R"({"Response":{"project_structure":[{"issue_details":[{"image":[]},{"image":[]}]}]}})");
        ProjectStructure handedOn = r.Response->project_structure[0];
        handedOn.issue_details->removeFirst();
        QCOMPARE(r.Response->project_structure[0].issue_details->size(), 1);
        // A new decode makes a list of its own.
        QVERIFY(ProjectStructure{}.issue_details != handedOn.issue_details);
    }

    // ---- the screen

    void titleBar_data() {
        // The lower-case b shows that the title is put in capitals and not shown as it came.
        QTest::addColumn<QString>("tower");
        QTest::addColumn<QString>("title");
        QTest::newRow("with tower") << "Wing b"
                                    << "GODAVARI RESIDENCY - WING B";
        QTest::newRow("without tower") << ""
                                       << "GODAVARI RESIDENCY";
    }
    void titleBar() {
        QFETCH(QString, tower);
        QFETCH(QString, title);
        Fixture f;
        WorkProgressList* home = openHome(f, replyWith({entry("Masonry")}), scope(tower));
        QCOMPARE(home->findChild<AppBar*>()->title(), title);
        const TestService::Request sent = f.service.lastRequest(kOp);
        // The tower field is sent in both rows; without a tower it is empty, not left out.
        QCOMPARE(sent.fieldNames(), (QStringList{"user_id", "project_id", "towar_id"}));
        QCOMPARE(sent.field("user_id"), QStringLiteral("9876543210"));
        QCOMPARE(sent.field("project_id"), QStringLiteral("102"));
        QCOMPARE(sent.field("towar_id"), tower.isEmpty() ? QString() : QStringLiteral("21"));
    }

    // The flag has to be "1". An absent one hides the button just as "0" does.
    void overviewButton_data() {
        QTest::addColumn<QJsonValue>("flag");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1") << QJsonValue("1") << true;
        QTest::newRow("0") << QJsonValue("0") << false;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
    }
    void overviewButton() {
        QFETCH(QJsonValue, flag);
        QFETCH(bool, shown);
        Fixture f;
        WorkProgressList* home = openHome(f, replyWith({entry("Masonry")}, flag));
        // The button exists in all three cases and is merely hidden, so the pointer may be used
        // without a check.
        QCOMPARE(findNamed<QPushButton>(home, "overviewButton")->isVisible(), shown);
    }

    void showsActiveEntriesInOrder() {
        Fixture f;
        f.signIn();
        // The reply is held back for 200 ms so that the animation can be seen before it arrives.
        // Its empty list also shows that a load without tiles counts as a reply.
        f.service.setJson(kOp, replyWith({}), 200, 200);
        auto* home = f.push(new WorkProgressList(scope(), {}, {}, {}));
        QTRY_VERIFY(findNamed<QWidget>(home, "loadingAnimation")->isVisible());
        QTRY_VERIFY(home->reply().has_value());
        QVERIFY(home->tiles().isEmpty());

        // Of these five entries two have is_active "1". The others, with "0", an empty text and no
        // such key, must not get a tile.
        f.service.setJson(kOp, replyWith({entry("Masonry"), entry("Budget", "1", "0"), entry("CMS", "1", ""),
                                          entry("Legal"), QJsonObject{{"title", "Task Manager"}}}));
        home->fetchProjectWorkProgressList();
        QTRY_COMPARE(home->tiles().size(), 2);
        QVERIFY_ACCESSIBLE(home);
        QVERIFY_RENDERED(home);
        QCOMPARE(home->tiles()[0]->title(), QStringLiteral("Masonry"));
        QCOMPARE(home->tiles()[1]->title(), QStringLiteral("Legal"));
        // No gap where the hidden ones would be.
        QCOMPARE(home->tiles()[1]->mapTo(home, QPoint()).x() - home->tiles()[0]->mapTo(home, QPoint()).x(), 216);
        QVERIFY(!findNamed<QWidget>(home, "loadingAnimation")->isVisible());
    }

    void tileDecorations() {
        Fixture f;
        // Each of the six entries mixes progress, issue count and set-up state in its own way, so
        // one load covers the combinations checked below.
        QJsonObject rcc = entry("R.C.C Structure");
        rcc["complete"] = "72.4";
        QJsonObject masonry = entry("Masonry", "");
        masonry["issuse"] = "3";
        QJsonObject permissions = entry("Permissions");
        permissions["issuse"] = "2";
        permissions["complete"] = "99.5";
        QJsonObject budget = entry("Budget", "0");
        budget["complete"] = "40";
        budget["issuse"] = "0";
        QJsonObject legal = entry("Legal");
        legal["issuse"] = "";
        // entry() sets the key, so it has to be taken out again to test an absent set-up state.
        legal.remove("is_setup_done");
        QJsonObject odd = entry("Excavation");
        odd["issuse"] = "many";
        WorkProgressList* home = openHome(f, replyWith({rcc, masonry, permissions, budget, legal, odd}));

        ProgressRing* ring = findNamed<ProgressRing>(tileNamed(home, "R.C.C Structure"), "progressRing");
        QVERIFY(ring);
        // The ring holds a fraction of one, so "72.4" becomes 0.724. The division need not be
        // exact in a double, hence the small tolerance.
        QVERIFY(qAbs(ring->value() - 0.724) < 1e-9);
        // The text is rounded to a whole number: 72.4 gives "72", and 99.5 on the Permissions tile
        // gives "100".
        QCOMPARE(ring->text(), QStringLiteral("72"));
        QCOMPARE(findNamed<ProgressRing>(tileNamed(home, "Permissions"), "progressRing")->text(),
                 QStringLiteral("100"));
        // Without a "complete" value the ring is still drawn, at zero. Budget has no ring although
        // its entry says "40".
        QCOMPARE(findNamed<ProgressRing>(tileNamed(home, "Masonry"), "progressRing")->text(), QStringLiteral("0"));
        QVERIFY(!findNamed<ProgressRing>(tileNamed(home, "Budget"), "progressRing"));

        // A tile without an issue line gives an empty text, so the same comparison serves for
        // present and absent lines.
        auto issueLine = [&](const char* title) {
            auto* b = findNamed<QPushButton>(tileNamed(home, title), "issueLine");
            return b ? b->text() : QString();
        };
        // The space at the end belongs to the text shown; the accessible name has none there.
        // Permissions words its count in its own way.
        QCOMPARE(issueLine("Masonry"), QStringLiteral("3 issues Reported "));
        QCOMPARE(issueLine("Permissions"), QStringLiteral("2 Permissions Expired "));
        // Heard apart from the other tiles' lines.
        QCOMPARE(findNamed<QPushButton>(tileNamed(home, "Masonry"), "issueLine")->accessibleName(),
                 QStringLiteral("3 issues Reported, Masonry"));
        // "0", an empty text and one that is no number all leave the line out.
        QCOMPARE(issueLine("Budget"), QString());
        QCOMPARE(issueLine("Legal"), QString());
        QCOMPARE(issueLine("Excavation"), QString());

        // The mark appears for "0", for an empty text and for an absent key; R.C.C Structure with
        // "1" has none.
        QVERIFY(findNamed<QWidget>(tileNamed(home, "Budget"), "setupMark"));
        QVERIFY(findNamed<QWidget>(tileNamed(home, "Masonry"), "setupMark"));
        QVERIFY(findNamed<QWidget>(tileNamed(home, "Legal"), "setupMark"));
        QVERIFY(!findNamed<QWidget>(tileNamed(home, "R.C.C Structure"), "setupMark"));
        // Profit & Loss shares the picture of Legal.
        QCOMPARE(GridList::iconFor("Profit & Loss"), QStringLiteral(":/images/projectmanagement/legal_icon.png"));
        QCOMPARE(GridList::iconFor("Excavation"), QStringLiteral(":/images/projectmanagement/icon4.png"));
    }

    void tileIconsExist() {
        const QStringList titles{"R.C.C Structure",
                                 "Masonry",
                                 "Permissions",
                                 "Plans and Elevation",
                                 "Status of Supplies",
                                 "Account Management",
                                 "Task Manager",
                                 "My Contracts",
                                 "Request Purchase Order",
                                 "Request Work Order",
                                 "Sales Management",
                                 "Accounts",
                                 "Budget",
                                 "Tenant Management",
                                 "CMS",
                                 "Legal",
                                 "Profit & Loss",
                                 "Finishings",
                                 "Other"};
        // QPixmap reports a missing or unreadable image by being null, not by an error, so a wrong
        // path shows up here. The title is printed to tell which one failed.
        for (const QString& t : titles)
            QVERIFY2(!QPixmap(GridList::iconFor(t)).isNull(), qPrintable(t));
    }

    // Each row names a title and set-up state and what a tap must do: the page or dialog it brings
    // up, whether the redirect flag is written, and whether the home loads again on return. Where
    // the dialog comes up, nothing is written and nothing loads again.
    void tileTable_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("opens"); // the page's title, or "dialog: <text>"
        QTest::addColumn<bool>("writesFlag");
        QTest::addColumn<bool>("reloads");
        // This module opens although its set-up is not done; the rows that need the set-up bring
        // up a dialog for "0" instead.
        QTest::newRow("rcc, set-up not done") << "R.C.C Structure"
                                              << "0"
                                              << "R.C.C Structure" << true << true;
        QTest::newRow("masonry") << "Masonry"
                                 << "1"
                                 << "Masonry" << false << true;
        QTest::newRow("profit & loss") << "Profit & Loss"
                                       << "0"
                                       << "Profit & Loss" << false << false;
        // With the set-up done the page opens and the flag is written. The next row has the same
        // title with "0" and gets the dialog, with the flag left alone.
        QTest::newRow("purchase order") << "Request Purchase Order"
                                        << "1"
                                        << "Request Purchase Order" << true << false;
        QTest::newRow("purchase order, no set-up")
            << "Request Purchase Order"
            << "0"
            << "dialog: Please Setup Request Purchase Order In Backend" << false << false;
        // An empty set-up state counts as not done here, just like "0".
        QTest::newRow("work order, empty set-up")
            << "Request Work Order"
            << ""
            << "dialog: Please Setup Request Work Order In Backend" << false << false;
        QTest::newRow("account management") << "Account Management"
                                            << "0"
                                            << "Account Management" << true << false;
        QTest::newRow("my contracts") << "My Contracts"
                                      << "1"
                                      << "My Contracts" << true << false;
        QTest::newRow("status of supplies") << "Status of Supplies"
                                            << "1"
                                            << "Status of Supplies" << true << false;
        QTest::newRow("budget, no set-up") << "Budget"
                                           << "0"
                                           << "Budget" << true << false;
        QTest::newRow("plans") << "Plans and Elevation"
                               << "1"
                               << "Plans and Elevation" << true << false;
        QTest::newRow("sales") << "Sales Management"
                               << "1"
                               << "Sales Management" << true << false;
        QTest::newRow("sales, no set-up") << "Sales Management"
                                          << "0"
                                          << "dialog: Please Setup Sales Management In Backend" << false << false;
        QTest::newRow("permissions") << "Permissions"
                                     << "1"
                                     << "Permissions" << false << false;
        QTest::newRow("legal, no set-up") << "Legal"
                                          << "0"
                                          << "dialog: Please Setup Legal In Backend" << false << false;
        QTest::newRow("tenants") << "Tenant Management"
                                 << "0"
                                 << "Tenant Management" << false << false;
        QTest::newRow("tasks") << "Task Manager"
                               << "1"
                               << "Task Manager" << false << false;
        QTest::newRow("cms") << "CMS"
                             << "1"
                             << "CMS" << false << true;
        QTest::newRow("finishings") << "Finishings"
                                    << "1"
                                    << "Finishings" << false << false;
        // The message speaks of Sales Inventory, not of the tile's own title, so it cannot be
        // built from the title alone.
        QTest::newRow("finishings, no set-up") << "Finishings"
                                               << "0"
                                               << "dialog: Please Setup Sales Inventory In Backend" << false << false;
        // Accounts brings up the dialog even with the set-up done.
        QTest::newRow("accounts, set up") << "Accounts"
                                          << "1"
                                          << "dialog: Please Setup Accounts In Backend" << false << false;
    }
    void tileTable() {
        QFETCH(QString, title);
        QFETCH(QString, setup);
        QFETCH(QString, opens);
        QFETCH(bool, writesFlag);
        QFETCH(bool, reloads);
        Fixture f;
        WorkProgressList* home = openHome(f, replyWith({entry(title, setup)}));
        // Replaces the routes before the tap, so that the modules themselves are not opened. The
        // home has loaded by then, so the tiles exist already.
        home->setRoutes(openingRoutes());
        // Starts at "true" so that a written flag, which becomes "false", can be told from one
        // left alone.
        f.preferences->setString(PrefKey::flagRedirectToWorkProgress, QStringLiteral("true"));
        QVERIFY(tapTile(f, tileNamed(home, title)));

        if (opens.startsWith(QLatin1String("dialog: "))) {
            auto* dialog = qobject_cast<SetupDialog*>(f.navigator->top());
            QVERIFY(dialog);
            // The prefix "dialog: " is eight characters long; the rest is the message. The title
            // label must show the same text.
            QCOMPARE(dialog->message(), opens.mid(8));
            QCOMPARE(findNamed<QLabel>(dialog, "setupDialogTitle")->text(), opens.mid(8));
        } else {
            QCOMPARE(topPageTitle(f), opens);
        }
        QCOMPARE(f.preferences->stringOr(PrefKey::flagRedirectToWorkProgress),
                 writesFlag ? QStringLiteral("false") : QStringLiteral("true"));

        // Dialog and page both lie on the navigator, so one pop leads back to the home in either
        // case.
        f.navigator->pop();
        QCOMPARE(f.navigator->top(), home);
        // One fetch of our own marks the end: the count tells whether the return asked for another.
        QSignalSpy replies(f.network.manager(), &QNetworkAccessManager::finished);
        home->fetchProjectWorkProgressList();
        QTRY_COMPARE(replies.size(), reloads ? 2 : 1);
        // Counts all loads since the start: the one of openHome(), the one just asked for and,
        // where the row reloads, the one on return. That makes 3 with a reload and 2 without.
        QCOMPARE(f.service.count(kOp), reloads ? 3 : 2);
        // Whether the tiles were drawn anew or not, the one opened has the focus again.
        QTRY_VERIFY(f.focused());
        QCOMPARE(f.focused()->objectName(), QStringLiteral("gridList"));
        // Looked up by title again and compared by name, as the tile opened before may have been
        // replaced by the reload.
        QCOMPARE(f.focused()->accessibleName(), tileNamed(home, title)->accessibleName());
        QVERIFY_ACCESSIBLE(home);
    }

    // Rows are tried in table order and one title may stand in several. Budget has "0", so the row
    // that needs the set-up is passed over and the second one opens. Both Legal rows would fit,
    // and the earlier one is taken.
    void firstMatchingRowWins() {
        Fixture f;
        WorkProgressList* home = openHome(f, replyWith({entry("Budget", "0"), entry("Legal", "1")}));
        WorkProgressList::Routes routes;
        auto opener = [](const QString& name) {
            return [name](const WorkProgressList::TileContext&) { return new PlaceholderPage(name); };
        };
        routes.tiles = {{"Budget", true, false, WorkProgressList::OnReturn::Nothing, opener("needs set-up")},
                        {"Budget", false, false, WorkProgressList::OnReturn::Nothing, opener("second")},
                        {"Legal", false, false, WorkProgressList::OnReturn::Nothing, opener("first")},
                        {"Legal", false, false, WorkProgressList::OnReturn::Nothing, opener("later")}};
        home->setRoutes(routes);
        QVERIFY(tapTile(f, tileNamed(home, "Budget")));
        QCOMPARE(topPageTitle(f), QStringLiteral("second"));
        f.navigator->pop();
        QVERIFY(tapTile(f, tileNamed(home, "Legal")));
        QCOMPARE(topPageTitle(f), QStringLiteral("first"));
    }

    void unbuiltModuleLeadsNowhere() {
        Fixture f;
        WorkProgressList* home = openHome(f, replyWith({entry("Tenant Management")}));
        // A tile whose screen is not part of the client opens nothing.
        WorkProgressList::Routes routes;
        routes.tiles = {{"Tenant Management", false, false, WorkProgressList::OnReturn::Nothing, {}}};
        home->setRoutes(routes);
        f.preferences->setString(PrefKey::flagRedirectToWorkProgress, QStringLiteral("true"));
        // The tap does reach the tile, so staying on the home is down to the empty opener and not
        // to a missed click. No dialog comes up either.
        QVERIFY(tapTile(f, tileNamed(home, "Tenant Management")));
        QCOMPARE(f.navigator->top(), home);
        QCOMPARE(f.preferences->stringOr(PrefKey::flagRedirectToWorkProgress), QStringLiteral("true"));
    }

    // For the schedule only "0" means that the set-up is not done; an empty or absent state counts
    // as done. The mark on the tiles judges this differently, as tileDecorations() expects it for
    // those two as well, so the rules must not be merged.
    void cmsPreparesAndClearsTheSchedule_data() {
        QTest::addColumn<QJsonValue>("setup");
        QTest::addColumn<bool>("setupNotDone");
        QTest::newRow("0") << QJsonValue("0") << true;
        QTest::newRow("1") << QJsonValue("1") << false;
        QTest::newRow("empty") << QJsonValue("") << false;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
    }
    void cmsPreparesAndClearsTheSchedule() {
        QFETCH(QJsonValue, setup);
        QFETCH(bool, setupNotDone);
        Fixture f;
        QJsonObject cms = entry("CMS");
        if (setup.isUndefined())
            cms.remove("is_setup_done");
        else
            cms["is_setup_done"] = setup;
        WorkProgressList* home = openHome(f, replyWith({cms}));
        home->setRoutes(openingRoutes());
        HomeProvider* view = &f.homeProvider;
        FetchApiProvider* data = &f.fetchApiProvider;
        Node opened;
        // Fills the providers with leftovers of an earlier visit, so that it can be seen what
        // opening clears and what it keeps. The lists just hold the address of the local node, and
        // both are empty again before it goes out of scope.
        view->selectedPms = std::make_shared<PmsStructure>();
        data->timelineRows = {&opened, &opened};
        data->openDropDowns = {&opened};
        QSignalSpy viewChanged(view, &HomeProvider::changed);

        QVERIFY(tapTile(f, tileNamed(home, "CMS")));
        QCOMPARE(topPageTitle(f), QStringLiteral("CMS"));
        QCOMPARE(f.navigator->top()->property("setupNotDone").toBool(), setupNotDone);
        // Dropping the selection and going back to DAYS are announced together, with one signal.
        QCOMPARE(viewChanged.size(), 1);
        QVERIFY(!view->selectedPms);
        QCOMPARE(view->isSelectedFilterView, QStringLiteral("DAYS"));
        QVERIFY(data->openDropDowns.isEmpty());
        QCOMPARE(data->timelineRows.size(), 2); // kept until the schedule returns

        // Opening has emptied this list, so it is filled again to show that the return empties it
        // too.
        data->openDropDowns = {&opened};
        f.navigator->pop();
        QVERIFY(data->timelineRows.isEmpty());
        QVERIFY(data->openDropDowns.isEmpty());
        // One load from openHome() and one on return.
        QTRY_COMPARE(f.service.count(kOp), 2);
    }

    void issueLineTakesItsOwnTap() {
        Fixture f;
        QJsonObject masonry = entry("Masonry");
        masonry["issuse"] = "2";
        masonry["issue_details"] = QJsonArray{issueJson("901"), issueJson("902")};
        // The set-up is left undone, so a tap that fell through the line to the tile could be
        // noticed.
        QJsonObject permissions = entry("Permissions", "0");
        permissions["issuse"] = "2";
        WorkProgressList* home = openHome(f, replyWith({masonry, permissions}));
        WorkProgressList::Routes routes = openingRoutes();
        SlabIssueList handed;
        // Keeps the list it is handed, so the test can change it as an issue page would and then
        // look at the home's reply.
        routes.issues = [&handed](const QString& project, const QString& tower, const SlabIssueList& issues) {
            handed = issues;
            return new PlaceholderPage(QStringLiteral("issues of ") + project + u'/' + tower);
        };
        home->setRoutes(routes);

        QVERIFY(f.tap(findNamed<QPushButton>(tileNamed(home, "Permissions"), "issueLine")));
        QCOMPARE(f.navigator->top(), home); // neither the issue list nor the set-up dialog

        QVERIFY(f.tap(findNamed<QPushButton>(tileNamed(home, "Masonry"), "issueLine")));
        QCOMPARE(topPageTitle(f), QStringLiteral("issues of Godavari Residency/Wing B"));
        // The very list of the stored reply, so a resolved issue leaves it.
        QCOMPARE(handed, home->reply()->project_structure[0].issue_details);
        handed->removeFirst();
        // One of the two issues was removed through the list handed on, and the home's reply now
        // holds one.
        QCOMPARE(home->reply()->project_structure[0].issue_details->size(), 1);
        f.navigator->pop();
        // Coming back from the issue list loads the home again.
        QTRY_COMPARE(f.service.count(kOp), 2);
    }

    // The same checks run for a bad status, an error the service reports itself, a body without
    // Response, one that is no JSON, one with a single faulty issue and no connection at all.
    // Status 0 is not an HTTP status but marks the last of these.
    void failuresChangeNothing_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("status 500") << 500 << replyWith({entry("Legal")});
        QTest::newRow("error_code 1") << 200 << QByteArray(R"({"Response":{"error_code":"1","msg":"No project"}})");
        QTest::newRow("no Response") << 200 << QByteArray(R"({"msg":"x"})");
        QTest::newRow("unreadable body") << 200 << QByteArray("<html>Bad gateway</html>");
        QTest::newRow("issue without image")
            << 200
            << replyWith({QJsonObject{{"title", "Legal"},
                                      {"is_active", "1"},
                                      {"issue_details", QJsonArray{QJsonObject{{"reports", "x"}}}}}});
        QTest::newRow("connection refused") << 0 << QByteArray();
    }
    void failuresChangeNothing() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Fixture f;
        f.signIn();
        // Used twice, for a failure before the first success and for one after it, as the home
        // must treat them differently. For the refused connection the service address is changed,
        // since a reply set on the service would still be an answer.
        auto setFailure = [&] {
            if (status == 0)
                qputenv("KELMAREN_SERVICE_URL", "http://127.0.0.1:1");
            else
                f.service.setJson(kOp, body, status);
        };
        setFailure();
        auto* home = f.push(new WorkProgressList(scope(), {}, {}, {}));
        // Before a first success a failure ends the animation and offers to try again.
        QTRY_VERIFY(shownNamed(home, "tryAgainButton"));
        QVERIFY(!home->reply());
        QVERIFY(!findNamed<QWidget>(home, "loadingAnimation")->isVisible());

        // Undoes the changed address of the refused connection; otherwise the load below would
        // fail as well. For the other rows it sets what is already there.
        qputenv("KELMAREN_SERVICE_URL", f.service.baseUrl().toUtf8());
        f.service.setJson(kOp, replyWith({entry("Masonry"), entry("Budget")}));
        home->fetchProjectWorkProgressList();
        QTRY_COMPARE(home->tiles().size(), 2);

        setFailure();
        home->fetchProjectWorkProgressList();
        QVERIFY(nextReplyHandled(f));
        // A failed reload keeps the tiles and says so once.
        QCOMPARE(home->tiles().size(), 2);
        // With tiles on the screen the failure comes as an alert. The first failure had none to
        // keep and was shown in the page instead.
        QTRY_VERIFY(!f.alertText().isEmpty());
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QCOMPARE(f.navigator->top(), home);

        // After two failures a good reply must still replace the tiles: the two old ones give way
        // to one.
        qputenv("KELMAREN_SERVICE_URL", f.service.baseUrl().toUtf8());
        f.service.setJson(kOp, replyWith({entry("CMS")}));
        home->fetchProjectWorkProgressList();
        QTRY_COMPARE(home->tiles().size(), 1);
        QCOMPARE(home->tiles()[0]->title(), QStringLiteral("CMS"));
    }

    // Two loads overlap and the older answer arrives last. It must not put the Masonry tile over
    // the newer Legal one.
    void supersededReplyChangesNothing() {
        Fixture f;
        f.signIn();
        int calls = 0;
        f.service.setHandler(kOp, [&calls](const TestService::Request&) {
            ++calls;
            // The first answer is slow and arrives after the second.
            return calls == 1 ? TestService::Reply{200, "application/json", replyWith({entry("Masonry")}), 400}
                              : TestService::Reply{200, "application/json", replyWith({entry("Legal")}), 0};
        });
        auto* home = f.push(new WorkProgressList(scope(), {}, {}, {}));
        // The handler tells the loads apart by their order of arrival, so the first must have
        // reached the service before the second is sent.
        QTRY_COMPARE(calls, 1);
        home->fetchProjectWorkProgressList();
        QTRY_COMPARE(home->tiles().size(), 1);
        QCOMPARE(home->tiles()[0]->title(), QStringLiteral("Legal"));
        // Waits for the slow first answer, due after 400 ms. Without this the last check would run
        // before there was anything to ignore.
        QVERIFY(nextReplyHandled(f));
        QCOMPARE(home->tiles()[0]->title(), QStringLiteral("Legal"));
    }

    // Being signed out does not stop the load; the user id is sent empty. The second half signs in
    // while the home is open, and the next request carries the new number, so the id must be read
    // at each fetch and not kept from the start.
    void noMobileNumberSendsAnEmptyUserId() {
        Fixture f;
        f.service.setJson(kOp, replyWith({entry("Masonry")}));
        auto* home = f.push(new WorkProgressList(scope(), {}, {}, {}));
        QTRY_VERIFY(home->reply().has_value());
        QCOMPARE(f.service.lastRequest(kOp).fields,
                 (QList<QPair<QString, QString>>{{"user_id", ""}, {"project_id", "102"}, {"towar_id", "21"}}));
        f.signIn(QStringLiteral("9000000001"));
        home->fetchProjectWorkProgressList();
        QTRY_COMPARE(f.service.count(kOp), 2);
        QCOMPARE(f.service.lastRequest(kOp).field("user_id"), QStringLiteral("9000000001"));
    }

    // The dialog can be closed by its button or by a tap beside the card. Neither loads the home
    // again, so the count stays at one after both.
    void setupDialogCloses() {
        Fixture f;
        WorkProgressList* home = openHome(f, replyWith({entry("Accounts")}));
        QVERIFY(tapTile(f, tileNamed(home, "Accounts")));
        auto* dialog = qobject_cast<SetupDialog*>(f.navigator->top());
        QVERIFY(dialog);
        QVERIFY_ACCESSIBLE(dialog);
        QVERIFY_RENDERED(dialog);
        QVERIFY(f.tap("setupDialogOkay"));
        QTRY_COMPARE(f.navigator->top(), home);

        QVERIFY(tapTile(f, tileNamed(home, "Accounts")));
        dialog = qobject_cast<SetupDialog*>(f.navigator->top());
        QVERIFY(dialog);
        QVERIFY(f.tapAt(dialog, QPoint(5, 5))); // outside the card
        QTRY_COMPARE(f.navigator->top(), home);
        QCOMPARE(f.service.count(kOp), 1);
    }

    void teamIconOpensTheTeamAndBackKeepsTheHome() {
        Fixture f;
        WorkProgressList* home = openHome(f, replyWith({entry("Masonry")}));
        // The team page loads from an operation of its own, so its reply has to be set before the
        // tap that opens it.
        f.service.setJson("project-teamlist", R"({"Response":{"error_code":"0","Tema_Details":[]}})");
        QVERIFY(f.tap("teamButton"));
        auto* team = f.top<TeamListView>();
        QVERIFY(team);
        QTRY_VERIFY(f.find("teamScroll")->isVisible());
        QVERIFY_ACCESSIBLE(team);
        QVERIFY_RENDERED(team);
        // The team page gets its project from the home's scope; the title bar below is built from
        // the same one.
        QCOMPARE(f.service.lastRequest("project-teamlist").field("project_id"), QStringLiteral("102"));
        QCOMPARE(team->findChild<AppBar*>()->title(), QStringLiteral("GODAVARI RESIDENCY - WING B"));
        QVERIFY(f.tap("backButton"));
        QTRY_COMPARE(f.navigator->top(), home);
        QCOMPARE(f.service.count(kOp), 1); // nothing loads again
    }
};

// With Qt Widgets in the build this starts a QApplication, which the pages need, and runs the
// private slots in the order they are declared. A slot with a _data partner runs once for each
// row.
QTEST_MAIN(TestWorkProgress)
#include "tst_work_progress.moc"
