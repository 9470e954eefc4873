/*
 * Drives the sales-lead screens against a test service and checks three things: what the user
 * sees, which form fields are sent, and what is left in the shared f.salesLeadState. The rule
 * tests call the LeadRules functions directly with table rows. The screen tests each build their
 * own Fixture, load it with sampleData(), open a page and act on it by the names a user would read
 * or hear. Nothing passes from one test to the next, but inside a test the steps build on each
 * other, because request counts and typed text add up. Replies arrive asynchronously, so a check
 * that depends on one waits with a QTRY_ macro or a counter before it looks.
 */
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/bookingforms/book_a_sale_form_view.h"
#include "modules/sales/leads/add_sales_lead_page.h"
#include "modules/sales/leads/lead_filter_dialog.h"
#include "modules/sales/leads/sales_lead_detail_page.h"
#include "modules/sales/leads/sales_lead_page.h"
#include "modules/sales/leads/sales_lead_rules.h"
#include "modules/sales/leads/sales_lead_state.h"
#include "modules/sales/sales_management_view.h"
#include "sales_samples.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/busy_overlay.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/frame/text_entry_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/card_list_view.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/suggestion_field.h"
#include "ui/widgets/tap_card.h"

using namespace LeadRules;
using FieldList = QList<QPair<QString, QString>>;
using namespace SalesSamples;

namespace {
// Tall enough for a lead's whole card and form without scrolling.
const QSize kTall{1300, 2000};
// Endpoint names. The test service logs requests and holds its replies under them, so a test can
// read lastRequest(kList) or swap one reply with setReply(kList, ...) and leave the others as
// sampleData() set them.
const QString kList = QStringLiteral("sales-lead-list");
const QString kDefaults = QStringLiteral("sales-lead-default");
const QString kFilters = QStringLiteral("lead-filter");
// Takes a follow-up sent from the lead's detail page. Changes made in the lead form go to kSave
// instead, for a new lead and for an edited one alike; there mst_sales_lead_id tells the two
// apart.
const QString kUpdate = QStringLiteral("sales-lead-update");
const QString kSave = QStringLiteral("sales-lead-add");
// Asked by the form once ten digits stand in the phone field. An error_code of "0" means the
// number is free, "2" that it is known.
const QString kPhone = QStringLiteral("lead-phone-exit");
// Asked for the areas of one location, as soon as a location has been settled on in the form or
// when an edited lead already has one.
const QString kRegions = QStringLiteral("lead-region-list");
// Stores a custom lost reason or Rera area. A custom requirement never gets here, as
// customEntries() shows.
const QString kOther = QStringLiteral("lead-other-add");

// Taps "PROCEED FOR BOOKING" and compares the booking form's buyer name, mobile and e-mail once it has loaded;
// goes back to the detail. The form is handed the project without its tower: its title is the project's name alone.
[[nodiscard]] bool bookingFormGets(Fixture& f, const QStringList& expected) {
    // A failed tap ends the helper at once instead of using up the wait. The helper reports by its
    // return value because QVERIFY leaves the function with a bare return, which does not compile
    // in one that returns bool.
    if (!f.tap(QStringLiteral("PROCEED FOR BOOKING")) ||
        !QTest::qWaitFor(
            [&f] {
                // The order of the two conditions matters: stateOf() is asked only once the
                // booking form is on top, so it does not get the null that top() gives before
                // that.
                return f.top<BookaSaleFormView>() && stateOf(f.top<BookaSaleFormView>()) == StateStack::State::Content;
            },
            kStateWaitMs))
        return false;
    // Fetched again after the wait, when the form is known to be on top and its fields are filled.
    auto* form = f.top<BookaSaleFormView>();
    if (form->findChild<AppBar*>()->title() != QLatin1String("SAHYADRI HEIGHTS")) {
        qWarning() << "booking form titled" << form->findChild<AppBar*>()->title();
        return false;
    }
    // The names in the loop fix the order that callers must use in `expected`: buyer, mobile,
    // e-mail. A masked lead is expected as {name, "", ""}.
    QStringList shown;
    for (const char* name : {"buyerNameField", "mobileField", "emailField"})
        shown << form->findChild<QLineEdit*>(QLatin1String(name))->text();
    // The helper prints what it found, since the caller's QVERIFY reports no more than a false
    // result.
    if (shown != expected) {
        qWarning() << "booking form got" << shown;
        return false;
    }
    // Waits until the detail is on top again, so that a caller can go on tapping there straight
    // after the call.
    return f.tap(QStringLiteral("Back")) &&
           QTest::qWaitFor([&f] { return f.top<SalesLeadDeatilsPage>(); }, kStateWaitMs);
}

// Looks the list up by its object name on each call and gives null if the page has no such child,
// so callers use it after the page has reached its content.
CardListView* leadList(QWidget* page) {
    return page->findChild<CardListView*>(QStringLiteral("leadList"));
}

// The list of a freshly opened lead register, loaded.
SalesLeadPage* openList(Fixture& f, const ProjectScope& scope = towerA()) {
    // Null means that the content did not appear within kStateWaitMs. Callers check the result
    // with QVERIFY, which stops the test there instead of letting it go on with a page that is
    // still loading.
    auto* page = f.push(new SalesLeadPage(scope));
    if (!QTest::qWaitFor([page] { return stateOf(page) == StateStack::State::Content; }, kStateWaitMs))
        return nullptr;
    return page;
}

// The messages shown under the fields of a form, in its order.
QStringList fieldErrors(QWidget* page) {
    // Error labels are told apart by an object name ending in "Error". AppText labels are left out
    // even if their name fits. isVisibleTo(page) skips messages that exist but are hidden, so an
    // empty list means that no message is shown.
    QStringList out;
    for (QLabel* l : page->findChildren<QLabel*>())
        if (!qobject_cast<AppText*>(l) && l->objectName().endsWith(QLatin1String("Error")) && l->isVisibleTo(page))
            out << l->text();
    return out;
}

using ScreenReads::fieldText;

// Chooses `row` of the pick-list that `field` opens.
[[nodiscard]] bool pick(Fixture& f, const QString& field, int row) {
    // Rows count from 0 in the order shown: with the statuses Opened, Approved and Cancelled, row
    // 1 is Approved. The helper returns right after the tap on the row, so it suits lists that
    // close on a choice. The broker and source manager lists stay open until "CLOSE" and are
    // worked by hand in addALead().
    if (!f.tap(field) || !QTest::qWaitFor([&f] { return f.find(QStringLiteral("chooserList")); }, kStateWaitMs))
        return false;
    return f.tapRow(QStringLiteral("chooserList"), row);
}

// Whether the whole of `w` lies within the visible part of the scroll area around it.
bool inSight(QWidget* w) {
    // Walks up from the parent to the nearest enclosing scroll area. A null widget, one outside
    // any scroll area and a hidden one all count as not in sight, so a failed find() needs no
    // check of its own before the call.
    auto* area = w ? qobject_cast<QAbstractScrollArea*>(w->parentWidget()) : nullptr;
    for (QWidget* p = w ? w->parentWidget() : nullptr; p && !area; p = p->parentWidget())
        area = qobject_cast<QAbstractScrollArea*>(p);
    if (!area || !w->isVisible())
        return false;
    // Measured in viewport coordinates, so the scroll position is already included. Partly shown
    // is not enough: in a viewport 600 high, a field 40 high at y 580 ends at 620 and gives false.
    const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
    return area->viewport()->rect().contains(r);
}

// The shown label under `page` reading `text`, or null.
QLabel* labelReading(QWidget* page, const QString& text) {
    // Compares the whole text and skips hidden labels, so a message that is set but not shown
    // gives null, as if it were not there.
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->text() == text && l->isVisibleTo(page))
            return l;
    return nullptr;
}

// An entry that passes checkEntry() in both modes. Its flat stays empty because a requirement is
// enough, and its phone has exactly ten digits, so cutting one off makes it fail. saveChecks()
// changes one thing at a time from here, so a field left out here would add its message to nearly
// all rows.
LeadEntry complete() {
    LeadEntry e;
    e.buyerName = QStringLiteral("Kiran Rao");
    e.phone = QStringLiteral("9811122233");
    e.email = QStringLiteral("kiran@example.com");
    e.requirement = QStringLiteral("2 BHK");
    e.budget = QStringLiteral("50 - 75 Lakh");
    e.source = QStringLiteral("Walk-in");
    e.interest = QStringLiteral("Enquiry");
    e.comment = QStringLiteral("Came to the site office");
    return e;
}

// Text that is not valid JSON gives an empty object rather than an error. A typing slip in a test
// row therefore shows up as a lead without fields, not as a parse failure.
SalesLead leadFrom(const QByteArray& json) {
    return fromJson<SalesLead>(QJsonDocument::fromJson(json).object());
}
} // namespace

// Qt Test runs the private slots as tests, in the order they are declared. A slot named like
// another plus "_data" is not a test: it fills a table, and its partner then runs once per row,
// reading the columns with QFETCH by name and type.
class TestSalesLeads : public QObject {
    Q_OBJECT

private slots:
    // ---- rules

    void masking_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("masked");
        QTest::addColumn<QString>("shown");
        QTest::newRow("10 digits") << "9822012345" << true << "******2345";
        QTest::newRow("7 characters") << "a@b.com" << true << "***.com";
        QTest::newRow("4 characters") << "abcd" << true << "abcd";
        QTest::newRow("3 characters") << "abc" << true << "abc";
        QTest::newRow("not masked") << "9822012345" << false << "9822012345";
        QTest::newRow("missing") << "" << true << "";
    }
    void masking() {
        QFETCH(QString, value);
        QFETCH(bool, masked);
        QFETCH(QString, shown);
        // An empty cell becomes a default-built Text, so the "missing" row covers a contact the
        // lead does not have, and not one that is present but empty.
        const Text v = value.isEmpty() ? Text() : Text(value);
        QCOMPARE(shownContact(v, masked), shown);
        // The booking form gets no contact at all while they are masked.
        QCOMPARE(bookingContact(v, masked), masked ? QString() : value);
    }

    void mailAddresses() {
        QCOMPARE(mailtoUrl(QStringLiteral("anil.deshmukh@example.com")).toString(),
                 QStringLiteral("mailto:anil.deshmukh@example.com"));
        // A crafted address cannot add a subject or a body to the mail.
        const QString crafted = mailtoUrl(QStringLiteral("a@b.com?body=x&cc=c@d")).toString(QUrl::FullyEncoded);
        // Looks at the fully encoded form, which is what another program would be given. A bare
        // '?' there would start the header part of a mailto link, and '&' would separate further
        // headers.
        QVERIFY(!crafted.contains(u'?'));
        QVERIFY(!crafted.contains(u'&'));
        // path() returns the decoded text, so this shows that the odd characters were escaped and
        // kept as part of the address, not cut off.
        QCOMPARE(mailtoUrl(QStringLiteral("a@b.com?body=x")).path(), QStringLiteral("a@b.com?body=x"));
    }

    void ordinals_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("title");
        // The last digit picks the ending, except for 11, 12 and 13, which take "th". 112 checks
        // that the exception looks at the last two digits: 112 ends in 12 and gives "112th", while
        // 21 ends in a plain 1 and gives "21st".
        const QList<QPair<int, QString>> rows{{1, "1st Update"},   {2, "2nd Update"},   {3, "3rd Update"},
                                              {4, "4th Update"},   {11, "11th Update"}, {12, "12th Update"},
                                              {13, "13th Update"}, {21, "21st Update"}, {112, "112th Update"}};
        for (const auto& [n, title] : rows)
            QTest::newRow(qPrintable(title)) << n << title;
    }
    void ordinals() {
        QFETCH(int, n);
        QFETCH(QString, title);
        QCOMPARE(ordinalTitle(n), title);
    }

    void overdue_data() {
        // Used only in rows whose text is empty. The day is worked out from the current date when
        // the test runs, so the rows keep their meaning on any date.
        QTest::addColumn<int>("days"); // from today
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red");
        QTest::newRow("yesterday") << -1 << "" << true;
        // Today already counts as overdue, even though the test's clock stands at 9:30 with most
        // of the day ahead. Only a later day is not red.
        QTest::newRow("today") << 0 << "" << true;
        QTest::newRow("tomorrow") << 1 << "" << false;
        QTest::newRow("empty") << 0 << "empty" << false;
        QTest::newRow("not a date") << 0 << "soon" << false;
    }
    void overdue() {
        QFETCH(int, days);
        QFETCH(QString, text);
        QFETCH(bool, red);
        const QDateTime now(QDate::currentDate(), QTime(9, 30));
        // An empty text cell already means "use the days column", so the word "empty" stands for a
        // really empty date. Any other word, such as "soon", is passed on as it is and must be
        // treated as no date, not as an overdue one.
        const QString notify = text == u"empty" ? QString() : text.isEmpty() ? dayText(now.date().addDays(days)) : text;
        QCOMPARE(isOverdue(notify, now), red);
        // A day held in the past opens the picker on today.
        QCOMPARE(pickerStart(now.date().addDays(-3), now.date()), now.date());
        // A day still to come is kept, so the picker opens on the day that was chosen.
        QCOMPARE(pickerStart(now.date().addDays(3), now.date()), now.date().addDays(3));
    }

    void interestAndStatus_data() {
        QTest::addColumn<QString>("interest");
        QTest::addColumn<QString>("interestId");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("statusName");
        // Each row checks two separate lookups at once, interest name to id and status id to name.
        // They share a row only to save space; nothing ties "Lucrative" to "Opened".
        QTest::newRow("lucrative, opened") << "Lucrative"
                                           << "0"
                                           << "0"
                                           << "Opened";
        QTest::newRow("enquiry, approved") << "Enquiry"
                                           << "1"
                                           << "1"
                                           << "Approved";
        QTest::newRow("potential, cancelled") << "Potential"
                                              << "2"
                                              << "2"
                                              << "Cancelled";
        // Unknown input gives an empty string on both sides. It does not fall back to "0", which
        // is a real value: the id of Lucrative and the status Opened.
        QTest::newRow("other, status 9") << "Hot"
                                         << ""
                                         << "9"
                                         << "";
        // The interest name is matched with its case: "enquiry" finds nothing although "Enquiry"
        // is 1.
        QTest::newRow("lower case, no status") << "enquiry"
                                               << ""
                                               << ""
                                               << "";
        QTest::newRow("status -1") << ""
                                   << ""
                                   << "-1"
                                   << "";
    }
    void interestAndStatus() {
        QFETCH(QString, interest);
        QFETCH(QString, interestId);
        QFETCH(QString, status);
        QFETCH(QString, statusName);
        QCOMPARE(interestIdOf(interest), interestId);
        QCOMPARE(statusNameOf(status), statusName);
    }

    void duplicates_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        // The kinds travel as int because the column is declared that way, and duplicates() casts
        // them back to CustomKind.
        const int lost = int(CustomKind::LostReason), area = int(CustomKind::ReraArea),
                  req = int(CustomKind::Requirement);
        const QString lostMsg = QStringLiteral("Entered Lost Reason has already exists.");
        const QString areaMsg = QStringLiteral("Entered Rera Area already exists.");
        // Lost reasons are compared whole and without regard to case: "budget ISSUE" equals
        // "Budget issue", while "Budget issues" in the next row is a different reason.
        QTest::newRow("lost reason, any case") << lost << "budget ISSUE" << QStringList{"Budget issue"} << lostMsg;
        QTest::newRow("lost reason, longer") << lost << "Budget issues" << QStringList{"Budget issue"} << "";
        // Only the option is trimmed for an area. "1200 Sqft" loses its unit and becomes "1200",
        // which equals the entry, so the entry is refused.
        QTest::newRow("rera, without sqft") << area << "1200" << QStringList{"1200 Sqft"} << areaMsg;
        // The typed text is not trimmed, so "1200 sqft" is compared with "1200" and passes as new.
        // The same goes for "1200 " with its trailing space in the next row.
        QTest::newRow("rera, sqft typed passes") << area << "1200 sqft" << QStringList{"1200 Sqft"} << "";
        QTest::newRow("rera, spaces typed pass") << area << "1200 " << QStringList{"1200 Sqft"} << "";
        // On the option's side both the case of the unit and the spaces around it are ignored:
        // "1200 SQFT " also comes down to "1200".
        QTest::newRow("rera, option in capitals") << area << "1200" << QStringList{"1200 SQFT "} << areaMsg;
        QTest::newRow("rera, another area") << area << "1250" << QStringList{"1200 Sqft"} << "";
        // The match is the second name, so the whole list has to be searched and not just its
        // first option. The wording of the message differs between the kinds and is compared
        // exactly.
        QTest::newRow("requirement") << req << "2 bhk" << QStringList{"1 BHK", "2 BHK"}
                                     << "Entered Requirement has already exists.";
        QTest::newRow("no name never matches") << lost << "x" << QStringList{""} << "";
        // An empty entry is no duplicate, and nothing else holds it back either: customEntries()
        // sends one to the service.
        QTest::newRow("empty entry passes") << area << "" << QStringList{"1200 Sqft"} << "";
    }
    void duplicates() {
        QFETCH(int, kind);
        QFETCH(QString, entry);
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        QCOMPARE(duplicateMessage(CustomKind(kind), entry, names), message);
    }

    void emails_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "kiran.rao@example.co.in" << true;
        // A space is allowed inside a quoted local part. The same name without quotes fails
        // further down, in the "space" row.
        QTest::newRow("quoted local part") << R"("kiran rao"@example.com)" << true;
        QTest::newRow("address in brackets") << "kiran@[10.0.0.1]" << true;
        QTest::newRow("no domain dot") << "kiran@example" << false;
        QTest::newRow("two dots") << "kiran..rao@example.com" << false;
        // The whole text has to be an address. A check that stopped at the end of the first line
        // would let this one through.
        QTest::newRow("a trailing line") << "kiran@example.com\nx" << false;
        QTest::newRow("space") << "kiran rao@example.com" << false;
        // The last part of the domain needs at least two letters; "example.c" is refused although
        // it has its dot.
        QTest::newRow("one-letter domain") << "kiran@example.c" << false;
    }
    void emails() {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        QCOMPARE(isValidEmail(email), valid);
    }

    void saveChecks_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("addMode");
        QTest::addColumn<QStringList>("messages");
        // The first column holds a keyword that saveChecks() turns into one change to a complete
        // entry. An empty keyword leaves the entry as it is. The expected messages are compared in
        // order, so the order of the checks is part of what is tested.
        QTest::newRow("complete") << "" << true << QStringList{};
        QTest::newRow("everything empty")
            << "clear" << true
            << QStringList{"(Buyer Name Cannot Be Empty)",    "(Phone No Cannot Be Empty)",
                           "(Email Address Cannot Be Empty)", "(Requirement Address Cannot Be Empty)",
                           "(Flat Cannot Be Empty)",          "(Budget Cannot Be Empty)",
                           "(Source Cannot Be Empty)",        "(Interest Cannot Be Empty)",
                           "(Update Cannot Be Empty)"};
        // Update and its notify day belong to the first follow-up, which is entered only with a
        // new lead. Editing shows no such rows, so the ninth message, "(Update Cannot Be Empty)",
        // must not come and block a save the user could not repair.
        QTest::newRow("edit mode leaves out the add rows")
            << "clear" << false
            << QStringList{"(Buyer Name Cannot Be Empty)",    "(Phone No Cannot Be Empty)",
                           "(Email Address Cannot Be Empty)", "(Requirement Address Cannot Be Empty)",
                           "(Flat Cannot Be Empty)",          "(Budget Cannot Be Empty)",
                           "(Source Cannot Be Empty)",        "(Interest Cannot Be Empty)"};
        QTest::newRow("9 digits") << "phone 9" << true << QStringList{"(Enter Valid Phone Number)"};
        QTest::newRow("bad email") << "email" << true << QStringList{"Enter Valid Email-id"};
        // The counterpart of the complete entry, which has a requirement and no flat. Either of
        // the two satisfies both checks, and picking a flat in the form empties the requirement.
        QTest::newRow("flat alone") << "flat" << true << QStringList{};
        // The stage is compared letter for letter. "Not interested" asks for a lost reason, while
        // "Not Interested" in the next row is treated like any other stage and asks for none.
        QTest::newRow("not interested without reason")
            << "lost" << true << QStringList{"(Lost Reason Cannot Be Empty)"};
        QTest::newRow("Not Interested hides the reason") << "Lost" << true << QStringList{};
        QTest::newRow("notify ticked without a day") << "notify" << true << QStringList{"(Notify Cannot Be Empty)"};
        // The same entry fails in add mode in the row above. With editing the notify rows are not
        // shown, so a tick without a day is ignored.
        QTest::newRow("notify in edit mode") << "notify" << false << QStringList{};
    }
    void saveChecks() {
        QFETCH(QString, change);
        QFETCH(bool, addMode);
        QFETCH(QStringList, messages);
        // "clear" starts from an empty entry and every other keyword from the complete one. The
        // chain below then changes one field, so a message in the result can be traced to that
        // change.
        LeadEntry e = change == u"clear" ? LeadEntry{} : complete();
        if (change == u"phone 9")
            e.phone.chop(1);
        else if (change == u"email")
            e.email = QStringLiteral("kiran@");
        else if (change == u"flat")
            chooseFlat(e, {QStringLiteral("A-104"), {}, QStringLiteral("17"), {}, {}, {}});
        else if (change == u"lost")
            e.leadStage = QStringLiteral("Not interested");
        else if (change == u"Lost")
            e.leadStage = QStringLiteral("Not Interested");
        else if (change == u"notify")
            e.notifyOn = true;
        // Keeps the messages and drops the fields they belong to, so a message attached to the
        // wrong field would go unnoticed here. failedCheckComesIntoView() covers that side.
        QStringList got;
        for (const auto& [field, message] : checkEntry(e, addMode))
            got << message;
        QCOMPARE(got, messages);
        // With no phone message, canSave() must agree with checkEntry(): it is true exactly when
        // the list of messages is empty.
        QCOMPARE(canSave(e, addMode, QString()), messages.isEmpty());
        // A phone message stops the save even when every field passes.
        QVERIFY(!canSave(e, addMode, QStringLiteral("Known number")));
    }

    void saveFields_data() {
        QTest::addColumn<bool>("addMode");
        QTest::newRow("add") << true;
        QTest::newRow("edit") << false;
    }
    void saveFields() {
        QFETCH(bool, addMode);
        // Sets up what a user leaves behind by changing their mind: a notify date with its box
        // unticked, and a lost reason under a stage that does not ask for one. The checks further
        // down show which of these are still sent.
        LeadEntry e = complete();
        e.notifyOn = false;
        e.notifyDate = QStringLiteral("05-03-2099");
        e.lostReasonId = QStringLiteral("2"); // chosen, then hidden by another stage
        e.leadStage = QStringLiteral("New");
        e.leadStageId = QStringLiteral("1");
        // The source's id field carries its name, not a number. The same value is expected from
        // the real form in addALead() and editALead().
        e.sourceId = QStringLiteral("Walk-in");
        const Fields sent = addLeadFields(QStringLiteral("9876543210"), towerA(), e, addMode, QStringLiteral("7001"),
                                          QStringLiteral("502"), QStringLiteral("12-02-2099"));
        QStringList keys;
        for (const auto& [k, v] : sent)
            keys << k;
        // All thirty names in their order, the same for adding and editing. They are matched as
        // spelled, "towar_id", "lead_buyer_intrest" and "ethinicity_id" included, so tidying up a
        // spelling in the sender changes the request and fails here.
        QCOMPARE(keys, (QStringList{"user_id",
                                    "project_id",
                                    "towar_id",
                                    "lead_buyer_name",
                                    "lead_buyer_phone",
                                    "lead_buyer_email_id",
                                    "lead_requirement",
                                    "lead_buyer_budget",
                                    "lead_buyer_source",
                                    "lead_buyer_intrest",
                                    "lead_buyer_comment",
                                    "broker_id",
                                    "lead_buyer_flat",
                                    "lead_source_manage",
                                    "lead_buyer_location",
                                    "lead_buyer_notify",
                                    "assignto_id",
                                    "ethinicity_id",
                                    "mst_sales_lead_id",
                                    "sub_source_id",
                                    "revisit_date",
                                    "location_id",
                                    "lead_stage_id",
                                    "lost_reason_id",
                                    "area_range_name",
                                    "area_range_id",
                                    "lead_buyer_budget_id",
                                    "lead_buyer_source_id",
                                    "lead_buyer_region",
                                    "region_id"}));
        auto value = [&sent](const char* key) {
            for (const auto& [k, v] : sent)
                if (k == QLatin1String(key))
                    return v;
            return QStringLiteral("<none>");
        };
        // Hidden rows still send what was chosen in them; the untouched ids go as their defaults.
        QCOMPARE(value("lead_buyer_notify"), addMode ? QStringLiteral("05-03-2099") : QString());
        QCOMPARE(value("lost_reason_id"), QStringLiteral("2"));
        QCOMPARE(value("lead_buyer_comment"), addMode ? e.comment : QString());
        // This is what makes a request an edit: the id of the lead to change. A new lead has none
        // and sends the field empty.
        QCOMPARE(value("mst_sales_lead_id"), addMode ? QString() : QStringLiteral("7001"));
        QCOMPARE(value("assignto_id"), QStringLiteral("502"));
        QCOMPARE(value("revisit_date"), QStringLiteral("12-02-2099"));
        QCOMPARE(value("ethinicity_id"), QStringLiteral("0"));
        QCOMPARE(value("sub_source_id"), QStringLiteral("0"));
        QCOMPARE(value("area_range_id"), QStringLiteral("0"));
        QCOMPARE(value("lead_source_manage"), QStringLiteral("0"));
        // Unlike the ids above, an unset broker goes as an empty string and not as "0".
        QCOMPARE(value("broker_id"), QString());
        QCOMPARE(value("lead_buyer_source_id"), QStringLiteral("Walk-in"));
        e.notifyOn = true;
        const Fields ticked = addLeadFields({}, towerA(), e, addMode, {}, {}, {});
        // Index 15 counts from 0 and is lead_buyer_notify, the sixteenth name in the list above.
        // The result is the same as with the box unticked. A field added before it shifts the
        // index.
        QCOMPARE(ticked.at(15).second, addMode ? QStringLiteral("05-03-2099") : QString());
    }

    void prefill_data() {
        QTest::addColumn<QByteArray>("lead");
        QTest::addColumn<QString>("requirement");
        QTest::addColumn<QString>("flat");
        QTest::addColumn<QString>("flatId");
        QTest::addColumn<QString>("locationId");
        QTest::addColumn<QString>("interestId");
        // The key lead_requirement has two meanings, and lead_flat_id_fk decides between them.
        // With "0" there is no flat, so "2 BHK" is the requirement and the flat and its id stay
        // empty.
        QTest::newRow("flat 0") << QByteArray(R"({"lead_flat_id_fk":"0","lead_requirement":"2 BHK",)"
                                              R"("location_id_fk":"2","lead_intrested":"Hot"})")
                                << "2 BHK"
                                << ""
                                << ""
                                << "2"
                                << "1";
        // With a real flat id, lead_requirement holds the flat's name: "A-104" goes to the flat,
        // 17 to its id, and the requirement stays empty. The lead has no location key, so the
        // location id becomes a single blank and not an empty string.
        QTest::newRow("flat 17") << QByteArray(R"({"lead_flat_id_fk":"17","lead_requirement":"A-104",)"
                                               R"("lead_intrested":"Cold"})")
                                 << ""
                                 << "A-104"
                                 << "17"
                                 << " "
                                 << "2";
        // A missing flat key is not the same as "0": the text is still taken as a flat, with "0"
        // as its id. "Warm" is not among the interests offered, so its id stays empty.
        QTest::newRow("no flat key") << QByteArray(R"({"lead_requirement":"A-104","lead_intrested":"Warm"})") << ""
                                     << "A-104"
                                     << "0"
                                     << " "
                                     << "";
    }
    void prefill() {
        QFETCH(QByteArray, lead);
        QFETCH(QString, requirement);
        QFETCH(QString, flat);
        QFETCH(QString, flatId);
        QFETCH(QString, locationId);
        QFETCH(QString, interestId);
        // The lead carries its interest as a name and the form needs an id, so prefill() looks the
        // name up in the options it is given: "Hot" becomes "1". The options must therefore be
        // loaded before a lead is edited.
        const QList<AreaRangeList> interests{{QStringLiteral("1"), QStringLiteral("Hot")},
                                             {QStringLiteral("2"), QStringLiteral("Cold")}};
        const LeadEntry e = LeadRules::prefill(leadFrom(lead), interests);
        QCOMPARE(e.requirement, requirement);
        // Both fields are filled from the same value, so the chosen option and the text shown
        // start out equal.
        QCOMPARE(e.selectedRequirement, requirement);
        QCOMPARE(e.flat, flat);
        QCOMPARE(e.flatId, flatId);
        QCOMPARE(e.locationId, locationId);
        QCOMPARE(e.interestId, interestId);
        QCOMPARE(e.sourceManagerId, QStringLiteral("0"));
    }

    void typeAhead() {
        const QStringList locations{"Andheri", "Baner"};
        // Gives the position in the list and ignores case, but wants the whole name: "andh" is
        // only a beginning and gives -1.
        QCOMPARE(exactName(locations, QStringLiteral("andheri")), 0);
        QCOMPARE(exactName(locations, QStringLiteral("ANDHERI")), 0);
        QCOMPARE(exactName(locations, QStringLiteral("andh")), -1);
        // A suggestion may match anywhere in the name: "an" starts "Andheri" and sits inside
        // "Baner", so both positions come back. "her" is found only in "Andheri".
        QCOMPARE(matchingNames(locations, QStringLiteral("AN"), QStringLiteral("AN")), (QList<int>{0, 1}));
        QCOMPARE(matchingNames(locations, QStringLiteral("her"), QStringLiteral("her")), QList<int>{0});
        // With no location typed every region is offered, whatever the area text.
        QCOMPARE(matchingNames(locations, QStringLiteral("zzz"), QString()), (QList<int>{0, 1}));
        // Once a location is given, the area text does narrow the list. No name contains "zzz", so
        // nothing is offered.
        QCOMPARE(matchingNames(locations, QStringLiteral("zzz"), QStringLiteral("2")), QList<int>{});
    }

    // ---- the list

    void listSendsItsFieldsAndPages() {
        Fixture f;
        sampleData(f, kTall);
        SalesLeadPage* page = openList(f);
        QVERIFY(page);
        // Takes the first request and compares names, values and order. A new page starts with the
        // first tab, no search and the filter "[]", and asks for 20 leads from offset 0.
        QCOMPARE(f.service.requestsTo(kList).first().fields, (FieldList{{"user_id", "9876543210"},
                                                                        {"project_id", "101"},
                                                                        {"towar_id", "11"},
                                                                        {"offset", "0"},
                                                                        {"lead_status", "0"},
                                                                        {"limit", "20"},
                                                                        {"search_data", ""},
                                                                        {"filter_invester", ""},
                                                                        {"filter_date", ""},
                                                                        {"fliterlist", "[]"}}));
        QCOMPARE(f.service.lastRequest(kDefaults).fields,
                 (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}}));
        // The filter options are asked for with the same user, project and tower as the defaults.
        QCOMPARE(f.service.lastRequest(kFilters).fields, f.service.lastRequest(kDefaults).fields);
        CardListView* list = leadList(page);
        // One page of 20 is loaded although there are 25 leads. The number on the tab comes from
        // the reply and not from the rows in the list.
        QCOMPARE(list->count(), 20);
        QVERIFY(f.find(QStringLiteral("Total Leads 25")));
        QVERIFY(f.find(QStringLiteral("Cancelled Leads 3")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The next page goes with the reply's offset and is added after the first.
        list->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QTRY_COMPARE(list->count(), 25);
        QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("20"));
        // The end of the list asks once more although all 25 leads are in: the page learns that it
        // is complete only from an empty reply. That makes three requests, at offsets 0, 20 and
        // 25.
        list->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QTRY_COMPARE(f.service.count(kList), 3);
        QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("25"));
        // An empty page changes nothing and asks for no more.
        QTRY_COMPARE(f.answered(kList), f.asked(kList));
        // Holds only after the wait above. The service counts a request when it arrives, so
        // without that wait the empty reply could still be on its way.
        QVERIFY(!f.salesLeadState.leads().isLoading());
        // The bar already stands at its end, where another jump would change nothing. Going back
        // to the top first makes the list reach its end anew, which would trigger another request
        // if the empty page had been forgotten.
        list->verticalScrollBar()->setValue(0);
        list->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QVERIFY(!f.salesLeadState.leads().isLoading());
        QCOMPARE(list->count(), 25);
        QCOMPARE(f.service.count(kList), 3);
        // F5 asks for the first page again and it replaces the list.
        QVERIFY(f.key(QStringLiteral("leadList"), Qt::Key_F5));
        QTRY_COMPARE(f.service.count(kList), 4);
        QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("0"));
        // Back from 25 to 20 rows: the reload replaced the list and did not add to it.
        QTRY_COMPARE(list->count(), 20);
    }

    void searchAsksFromTheThirdCharacter() {
        Fixture f;
        sampleData(f, kTall);
        SalesLeadPage* page = openList(f);
        QVERIFY(page);
        // Empties the log so that the counts below begin at 0 and hold the keystrokes' requests
        // alone.
        f.service.clearLog();
        // Each keystroke asks for a first page; a short page that arrives between keystrokes may also ask for the
        // next one, as the list does at its end.
        auto firstPages = [&f] {
            // Keeps the requests at offset 0 and leaves out the next pages, whose number depends
            // on timing.
            QList<TestService::Request> asked;
            for (const TestService::Request& r : f.service.requestsTo(kList))
                if (r.field("offset") == u"0")
                    asked << r;
            return asked;
        };
        QVERIFY(f.type(QStringLiteral("Search by Name"), QStringLiteral("An")));
        QTRY_COMPARE(firstPages().size(), 2);
        // Two characters ask twice, but with an empty search_data: a search text is sent from the
        // third character on.
        QCOMPARE(firstPages().last().field("search_data"), QString());
        // Typing adds to the "An" already in the field, so the two new keystrokes send "Ani" and
        // "Anil". With the first two that makes four.
        QVERIFY(f.type(QStringLiteral("Search by Name"), QStringLiteral("il")));
        QTRY_COMPARE(firstPages().size(), 4);
        // The two asks go out on their own connections, so the service may take them in either order.
        QStringList searched{firstPages().at(2).field("search_data"), firstPages().at(3).field("search_data")};
        searched.sort();
        QCOMPARE(searched, QStringList({QStringLiteral("Ani"), QStringLiteral("Anil")}));
        QTRY_COMPARE(leadList(page)->count(), 1);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        // The close mark is the search field's own.
        QVERIFY(qobject_cast<SearchField*>(f.find(QStringLiteral("Clear search"))->parentWidget()));
        QVERIFY(f.tap(QStringLiteral("Clear search")));
        QTRY_COMPARE(leadList(page)->count(), 20);
        QCOMPARE(f.service.lastRequest(kList).field("search_data"), QString());
        // The button is hidden and not removed, so find() still returns it.
        QVERIFY(!f.find(QStringLiteral("Clear search"))->isVisible());
    }

    void olderReplyAfterNewerIsDropped() {
        Fixture f;
        sampleData(f, kTall);
        SalesLeadPage* page = openList(f);
        QVERIFY(page);
        // The search's reply is slow and comes after the clear's.
        const QByteArray one = R"({"Response":{"error_code":"0","sales_lead":[{"lead_buyer_name":"Slow"}],)"
                               R"("offset":"1","generated_lead":"1"}})";
        // Three kinds of answer. Next pages come back empty, so that scrolling adds no rows. A
        // request without search text gets two leads at once. One with a text gets a single lead
        // after 600 ms, which is long enough for the clear's reply to arrive first.
        f.service.setHandler(kList, [one](const TestService::Request& r) {
            TestService::Reply reply;
            if (r.field("offset") != u"0") {
                reply.body = R"({"Response":{"error_code":"0","sales_lead":[],"offset":"2","generated_lead":"2"}})";
            } else if (r.field("search_data").isEmpty()) {
                reply.body = R"({"Response":{"error_code":"0","sales_lead":[{"lead_buyer_name":"A"},)"
                             R"({"lead_buyer_name":"B"}],"offset":"2","generated_lead":"2"}})";
            } else {
                reply.body = one;
                reply.delayMs = 600;
            }
            return reply;
        });
        // The third character is the one that counts: "S" and "Sl" still go out with an empty
        // search and are answered quickly, while "Slo" starts the slow reply.
        QVERIFY(f.type(QStringLiteral("Search by Name"), QStringLiteral("Slo")));
        QVERIFY(f.tap(QStringLiteral("Clear search")));
        QTRY_COMPARE(leadList(page)->count(), 2);
        QTRY_COMPARE(f.answered(kList), f.asked(kList));
        // Checked again after the wait for all replies. The first check passes before the slow
        // reply is in; this one shows that the reply did not replace the newer list when it came.
        QCOMPARE(leadList(page)->count(), 2);
        QVERIFY(f.find(QStringLiteral("Total Leads 2")));
    }

    void tabsAskByStatusAndOutliveTheList() {
        Fixture f;
        sampleData(f, kTall);
        // An empty page underneath, so that going back from the list has a known page to arrive
        // at.
        auto* below = f.push(new QWidget);
        SalesLeadPage* page = openList(f);
        QVERIFY(page);
        QVERIFY(f.tap(QStringLiteral("Cancelled Leads 3")));
        QTRY_COMPARE(leadList(page)->count(), 3);
        // Cancelled is status "2", the same number statusNameOf() turns into the name, and
        // changing the tab starts again from offset 0.
        QCOMPARE(f.service.lastRequest(kList).field("lead_status"), QStringLiteral("2"));
        QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("0"));
        QVERIFY(ScreenReads::heardChosen(f.find(QStringLiteral("Cancelled Leads 3"))));
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.navigator->top(), below);
        // Opened again, it shows what it left at once and asks with the same tab.
        // Every reply is in; nobody scrolled, so no next page was asked for.
        QTRY_COMPARE(f.answered(kList), f.asked(kList));
        // Comes after the wait for all replies, so the first request in the log now belongs to the
        // page opened next.
        f.service.clearLog();
        auto* again = f.push(new SalesLeadPage(towerA()));
        // Checked without waiting on purpose: the leads and the chosen tab live in the shared
        // state and not in the page, so a new page for the same tower has content at once.
        QCOMPARE(stateOf(again), StateStack::State::Content);
        QCOMPARE(leadList(again)->count(), 3);
        // The kept leads are only a first view; the page still asks for fresh ones.
        QTRY_VERIFY(f.service.count(kList) > 0);
        QCOMPARE(f.service.requestsTo(kList).first().field("lead_status"), QStringLiteral("2"));
        QCOMPARE(f.service.requestsTo(kList).first().field("offset"), QStringLiteral("0"));
        // Another tower starts afresh.
        QVERIFY(f.tap(QStringLiteral("Back")));
        auto* other = f.push(new SalesLeadPage(plotsPhase()));
        // The kept state belongs to one tower. For another one the page must not show the old
        // leads, so it starts by loading and returns to the first tab.
        QCOMPARE(stateOf(other), StateStack::State::Loading);
        QTRY_COMPARE(stateOf(other), StateStack::State::Content);
        QCOMPARE(f.service.lastRequest(kList).field("lead_status"), QStringLiteral("0"));
    }

    void filterSheet() {
        Fixture f;
        sampleData(f, kTall);
        SalesLeadPage* page = openList(f);
        QVERIFY(page);
        QVERIFY(f.tap(QStringLiteral("Filter")));
        QVERIFY(f.top<LeadFilterDialog>());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The first group holds one value.
        QVERIFY(f.tapRow(QStringLiteral("filterValues"), 0));
        // The second tap replaces the first: the request below carries "Enquiry" alone for this
        // group.
        QVERIFY(f.tapRow(QStringLiteral("filterValues"), 1));
        QCOMPARE(f.find(QStringLiteral("Interest"))->accessibleDescription(), QStringLiteral("values chosen"));
        // The others hold several; the search narrows what is shown and a tap acts on the row shown.
        QVERIFY(f.tap(QStringLiteral("Source")));
        // Picks "Walk-in". The search that follows hides this row, but the choice stays and is
        // sent together with "Website".
        QVERIFY(f.tapRow(QStringLiteral("filterValues"), 0));
        QVERIFY(f.type(QStringLiteral("Search"), QStringLiteral("WEB")));
        QCOMPARE(f.top<LeadFilterDialog>()->findChild<QAbstractItemView*>("filterValues")->model()->rowCount(), 1);
        // Row 0 again, but in the narrowed list that is now "Website". Taking the row's number for
        // a position in the full list would untick "Walk-in" instead.
        QVERIFY(f.tapRow(QStringLiteral("filterValues"), 0));
        QVERIFY(f.find(QStringLiteral("Lead Stage"))->accessibleDescription().isEmpty());
        QVERIFY(f.tap(QStringLiteral("APPLY FILTER")));
        QTRY_VERIFY(!f.top<LeadFilterDialog>());
        // The text is compared as a whole, so the order of groups and keys counts. Once one value
        // is chosen, groups without a choice are sent too, with an empty "details".
        QTRY_COMPARE(f.service.lastRequest(kList).field("fliterlist"),
                     QStringLiteral(R"([{"name":"Interest","id":"1","details":[{"id":"1","name":"Enquiry"}]},)"
                                    R"({"name":"Source","id":"2","details":[{"id":"1","name":"Walk-in"},)"
                                    R"({"id":"2","name":"Website"}]},{"name":"Lead Stage","id":"3","details":[]},)"
                                    R"({"name":"Budget","id":"4","details":[]}])"));
        QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("0"));
        QCOMPARE(f.find(QStringLiteral("Filter"))->accessibleDescription(), QStringLiteral("applied"));
        // The sheet opens where it was left; "RESET" asks with nothing and stays open.
        QVERIFY(f.tap(QStringLiteral("Filter")));
        // One row shows that the sheet kept both its group, Source, and its search text "WEB"
        // after it was closed.
        QCOMPARE(f.top<LeadFilterDialog>()->findChild<QAbstractItemView*>("filterValues")->model()->rowCount(), 1);
        const int asked = f.service.count(kList);
        QVERIFY(f.tap(QStringLiteral("RESET")));
        QTRY_COMPARE(f.service.count(kList), asked + 1);
        // With nothing chosen the field is "[]", as on a fresh page, and not a list of four empty
        // groups.
        QCOMPARE(f.service.lastRequest(kList).field("fliterlist"), QStringLiteral("[]"));
        QVERIFY(f.top<LeadFilterDialog>());
        QVERIFY(f.find(QStringLiteral("Source"))->accessibleDescription().isEmpty());
        // Picking another group empties the search.
        QVERIFY(f.tap(QStringLiteral("Budget")));
        QCOMPARE(fieldText(f, QStringLiteral("filterSearch")), QString());
        QVERIFY_RENDERED(f.navigator->top());
        f.press(Qt::Key_Escape);
        QTRY_COMPARE(f.top<SalesLeadPage>(), page);
        QVERIFY(f.find(QStringLiteral("Filter"))->accessibleDescription().isEmpty());
    }

    void contactsMaskedAndMailed() {
        Fixture f;
        sampleData(f, kTall);
        SalesLeadPage* page = openList(f, plotsPhase());
        QVERIFY(page);
        // The leads of this project arrive with masked contacts, in contrast to those of towerA().
        QCOMPARE(leadList(page)->count(), 3);
        QStringList shown = texts(page, {});
        QVERIFY(shown.contains(QStringLiteral("abc")));
        // Six stars in front are a masked number of ten digits. "abc" above is too short to be
        // masked and is shown whole.
        QVERIFY(std::any_of(shown.cbegin(), shown.cend(), [](const QString& s) { return s.startsWith("******"); }));
        // A masked e-mail cannot be written to, even where its text is shown whole: the row offers
        // no mail button.
        QVERIFY(!f.find(QStringLiteral("Email abc")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Back")));

        SalesLeadPage* plain = openList(f);
        QVERIFY(plain);
        QVERIFY(f.tap(QStringLiteral("Email anil.deshmukh@example.com")));
        // The launcher notes the address in place of opening a mail program, so the test can
        // compare it.
        QCOMPARE(f.launcher.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:anil.deshmukh@example.com"))});
        QCOMPARE(f.top<SalesLeadPage>(), plain);
    }

    void addLeadsWaitsForTheOptions() {
        Fixture f;
        sampleData(f, kTall);
        // Has to come after sampleData(), which sets a full reply for the same endpoint. Here the
        // reply holds the requirements alone, and that is not enough to open the form.
        f.service.setJson(kDefaults, R"({"Response":{"error_code":"0","requirement":["2 BHK"]}})");
        SalesLeadPage* page = openList(f);
        QVERIFY(page);
        QVERIFY(!f.find(QStringLiteral("ADD LEADS"))->isEnabled());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void failedFirstPageOffersTryAgain() {
        Fixture f;
        sampleData(f, kTall);
        f.service.setReply(kList, {.status = 500, .contentType = "text/html", .body = "<html/>"});
        auto* page = f.push(new SalesLeadPage(towerA()));
        QTRY_COMPARE(stateOf(page), StateStack::State::Failed);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Setting the samples again puts the normal reply back in place of the 500, so the next
        // attempt succeeds.
        sampleData(f, kTall);
        QVERIFY(f.tap(QStringLiteral("Try again")));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        QCOMPARE(leadList(page)->count(), 20);
    }

    // ---- the detail

    void detailShowsTheLeadAndItsHistory() {
        Fixture f;
        sampleData(f, kTall);
        SalesLeadPage* list = openList(f);
        QVERIFY(list);
        QVERIFY(f.tap(QStringLiteral("Anil Deshmukh")));
        auto* detail = f.top<SalesLeadDeatilsPage>();
        QVERIFY(detail);
        // The second request for the defaults is the detail's own; the first was the list's. Its
        // options are kept apart from those of the list, under salesLeadState.detail.
        QTRY_COMPARE(f.service.count(kDefaults), 2);
        QCOMPARE(texts(detail, "leadName"), QStringList{"Anil Deshmukh"});
        // "Last Followed" carries a timer; the contact pills stand at the start of their rows, fully rounded.
        QVERIFY(detail->findChild<QLabel*>(QStringLiteral("timerMark")));
        const QList<QWidget*> pills = detail->findChildren<QWidget*>(QStringLiteral("contactPill"));
        QCOMPARE(pills.size(), 2);
        for (QWidget* pill : pills) {
            QCOMPARE(pill->height(), 44);
            // The window is 1300 wide, so a left edge below 300 means that the pill follows its
            // label and is neither centred nor pushed to the right.
            QVERIFY(pill->mapTo(detail, QPoint(0, 0)).x() < 300);
        }
        QVERIFY(f.find(QStringLiteral("Edit")));
        QCOMPARE(fieldText(f, QStringLiteral("interestField")), QStringLiteral("Enquiry"));
        QCOMPARE(fieldText(f, QStringLiteral("statusField")), QStringLiteral("Opened"));
        // The chosen names stand clear of their fields' left edges.
        for (const char* name : {"interestField", "statusField"})
            QVERIFY2(ScreenReads::leftmostDark(f.find(QLatin1String(name))) >= 8, name);
        // The last follow-up's notify date is taken up.
        QVERIFY(qobject_cast<QCheckBox*>(f.find(QStringLiteral("Notify On")))->isChecked());
        // Taken from the lead's newest follow-up, together with the tick. updateChecksThenSends()
        // relies on this: it never touches the date and still expects it to be sent.
        QCOMPARE(fieldText(f, QStringLiteral("notifyDateField")), QStringLiteral("15-08-2099"));
        QStringList titles;
        for (QWidget* w : detail->findChildren<QWidget*>(QStringLiteral("historyTitle")))
            titles << w->findChild<AppText*>(QStringLiteral("rowLabel"))->fullText();
        QCOMPARE(titles, (QStringList{"1st Update", "2nd Update", "3rd Update"}));
        // The first follow-up's notify date has passed: red.
        auto* first = detail->findChildren<QWidget*>(QStringLiteral("historyNotify")).first();
        auto* value = first->findChild<AppText*>(QStringLiteral("historyValue"));
        QCOMPARE(value->fullText(), QStringLiteral("05-01-2025"));
        QCOMPARE(value->palette().color(QPalette::WindowText), QColor(0xDD, 0x1A, 0x00));
        QCOMPARE(ScreenReads::drawnHeights(detail, {"UPDATE", "PROCEED FOR BOOKING"}), (QList<int>{45, 45}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The booking form starts with the buyer's name and contacts.
        QVERIFY(bookingFormGets(f, {"Anil Deshmukh", "9822012345", "anil.deshmukh@example.com"}));
        // Back to the list, which asks for its first page again.
        const int asked = f.service.count(kList);
        QVERIFY(f.tap(QStringLiteral("Back")));
        // Exactly one more request: coming back reloads the first page once.
        QTRY_COMPARE(f.service.count(kList), asked + 1);
        QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("0"));
        // The notify state is shared, not owned by the page. It has to be cleared on leaving, or
        // the next lead would open with this one's tick.
        QTRY_VERIFY(!f.salesLeadState.detail.leadNotifyOn);
    }

    void updateChecksThenSends() {
        Fixture f;
        sampleData(f, kTall);
        QVERIFY(openList(f));
        QVERIFY(f.tap(QStringLiteral("Anil Deshmukh")));
        auto* detail = f.top<SalesLeadDeatilsPage>();
        QVERIFY(detail);
        QVERIFY(f.tap(QStringLiteral("UPDATE")));
        QCOMPARE(fieldErrors(detail), QStringList{"(Update Cannot Be Empty)"});
        // The check runs before anything is sent, so a failed one leaves the service untouched.
        QCOMPARE(f.service.count(kUpdate), 0);
        // The message starts under its field, past the label column.
        for (QLabel* l : detail->findChildren<QLabel*>())
            if (!qobject_cast<AppText*>(l) && l->objectName().endsWith(QLatin1String("Error")) &&
                l->isVisibleTo(detail))
                QCOMPARE(l->mapTo(detail, l->contentsRect().topLeft()).x() + l->indent(),
                         f.find(QStringLiteral("Update"))->mapTo(detail, QPoint()).x());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.type(QStringLiteral("Update"), QStringLiteral("Asked for a second visit")));
        // Status and interest are chosen by row but sent as ids; row 1 is Approved and goes as
        // "1".
        QVERIFY(pick(f, QStringLiteral("Status"), 1));
        QCOMPARE(fieldText(f, QStringLiteral("statusField")), QStringLiteral("Approved"));
        // The names to assign come with the detail's own options, which load after the page has
        // opened. Without this wait the list could still be empty when it is opened.
        QTRY_VERIFY(!f.salesLeadState.detail.options.assingUserList.isEmpty());
        QVERIFY(f.tap(QStringLiteral("Assign To")));
        QVERIFY(f.tapRow(QStringLiteral("chooserList"), 2));
        QCOMPARE(fieldText(f, QStringLiteral("assignToField")), QStringLiteral("Mahesh Iyer"));
        // Counted from today, so the day is always in the future and can be picked whenever the
        // test runs.
        QVERIFY(f.pickDay(QStringLiteral("Revisit Date"), QDate::currentDate().addDays(2)));
        const QString revisit = dayText(QDate::currentDate().addDays(2));
        QCOMPARE(fieldText(f, QStringLiteral("revisitField")), revisit);
        QVERIFY(f.tap(QStringLiteral("UPDATE")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Successfully updated a lead details"));
        // The follow-up sends only ten fields, against thirty from the form. assignto_id carries
        // the id behind the chosen name, and lead_notify the date taken over from the last
        // follow-up.
        QCOMPARE(f.service.lastRequest(kUpdate).fields, (FieldList{{"user_id", "9876543210"},
                                                                   {"project_id", "101"},
                                                                   {"towar_id", "11"},
                                                                   {"lead_buyer_comment", "Asked for a second visit"},
                                                                   {"sales_lead_id", "7001"},
                                                                   {"lead_buyer_intrest", "1"},
                                                                   {"lead_buyer_status", "1"},
                                                                   {"lead_notify", "15-08-2099"},
                                                                   {"assignto_id", "503"},
                                                                   {"revisit_date", revisit}}));
        // Cleared as soon as the update succeeds, while the message is still open. After a failure
        // the date is kept, as updateOutcomes() shows.
        QCOMPARE(f.salesLeadState.detail.controllerdate, QString());
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // After a success "CLOSE" also leaves the detail. After a failure the same button leaves
        // the user on it.
        QTRY_VERIFY(f.top<SalesLeadPage>());
        // Leaving the detail resets what it shares.
        QTRY_COMPARE(f.salesLeadState.assignToId, QString());
        QCOMPARE(f.salesLeadState.controllerRevisitdate, QString());
    }

    // At the first window size the failing field lies below the fold, or above it once scrolled down.
    void failedCheckComesIntoView_data() {
        QTest::addColumn<bool>("detail");
        QTest::newRow("lead detail, update") << true;
        QTest::newRow("lead form, save") << false;
    }
    void failedCheckComesIntoView() {
        QFETCH(bool, detail);
        Fixture f;
        // Small enough that neither page fits. With kTall everything would be in sight from the
        // start and the test would prove nothing.
        sampleData(f, {1100, 650});
        QVERIFY(openList(f));
        QString message, field;
        if (detail) {
            QVERIFY(f.tap(QStringLiteral("Anil Deshmukh")));
            QTRY_VERIFY(f.top<SalesLeadDeatilsPage>());
            message = QStringLiteral("(Update Cannot Be Empty)");
            field = QStringLiteral("updateField");
            // Makes sure of the starting point: the field is below the visible part, so being in
            // sight later is the work of the failed check.
            QVERIFY(!inSight(f.find(field)));
            QVERIFY(f.tap(QStringLiteral("UPDATE")));
        } else {
            QVERIFY(f.tap(QStringLiteral("ADD LEADS")));
            QTRY_VERIFY(f.top<AddSalesLeadPage>());
            message = QStringLiteral("(Buyer Name Cannot Be Empty)");
            field = QStringLiteral("buyerNameField");
            // The failing field is the first one of the form, so the form is scrolled down to push
            // it out at the top. This covers the other direction, back up.
            QVERIFY(f.wheel(QStringLiteral("formScroll"), -40));
            QTRY_VERIFY(!inSight(f.find(field)));
            QVERIFY(f.tap(QStringLiteral("SAVE")));
            // The form reports a failed check with a message box and the detail does not. The box
            // has to be closed first, or it would be the top page when the labels are searched.
            QCOMPARE(f.alertText(), QStringLiteral("Please fill all mandatory field"));
            QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        }
        QWidget* page = f.navigator->top();
        QLabel* shown = labelReading(page, message);
        QVERIFY(shown);
        // Scrolling may finish after the tap has returned, so this waits. Field and message must
        // both be fully in sight, and the field must have the focus so that the user can type at
        // once.
        QTRY_VERIFY(inSight(shown));
        QVERIFY(inSight(f.find(field)));
        QTRY_COMPARE(f.focused(), f.find(field));
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);
    }

    void updateOutcomes_data() {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("alert");
        // The sample service refuses this comment with a status of 200, so success must be judged
        // by the reply's content and not by the HTTP status. An empty alert column means that some
        // message must appear, whatever its words.
        QTest::newRow("refused") << "Refused follow-up" << 200 << "The follow-up could not be saved.";
        QTest::newRow("500") << "x" << 500 << "";
    }
    void updateOutcomes() {
        QFETCH(QString, comment);
        QFETCH(int, status);
        QFETCH(QString, alert);
        Fixture f;
        sampleData(f, kTall);
        if (status != 200)
            f.service.setReply(kUpdate, {.status = status, .contentType = "text/html", .body = "<html/>"});
        QVERIFY(openList(f));
        QVERIFY(f.tap(QStringLiteral("Anil Deshmukh")));
        auto* detail = f.top<SalesLeadDeatilsPage>();
        QVERIFY(f.type(QStringLiteral("Update"), comment));
        // Confirms that the name belongs to a check box before it is tapped. The lead's last
        // follow-up has ticked it already, so the tap takes the tick off.
        QVERIFY(qobject_cast<QCheckBox*>(f.find(QStringLiteral("Notify On"))));
        QVERIFY(f.tap(QStringLiteral("Notify On")));
        QVERIFY(f.tap(QStringLiteral("UPDATE")));
        QTRY_VERIFY(!f.alertText().isEmpty());
        if (!alert.isEmpty())
            QCOMPARE(f.alertText(), alert);
        // On the detail an unticked box sends no date. In the form for a new lead the date goes
        // all the same.
        QCOMPARE(f.service.lastRequest(kUpdate).field("lead_notify"), QString());
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QCOMPARE(f.top<SalesLeadDeatilsPage>(), detail);
        QVERIFY(f.find(QStringLiteral("UPDATE"))->isEnabled());
        // The date stays in the shared state although the box is unticked and the request left it
        // out, so ticking again after a failure brings it back.
        QCOMPARE(f.salesLeadState.detail.controllerdate, QStringLiteral("15-08-2099"));
    }

    void notEditableAndMaskedLeads() {
        Fixture f;
        sampleData(f, kTall);
        SalesLeadPage* list = openList(f);
        QVERIFY(list);
        QVERIFY(f.tap(QStringLiteral("Priya Kulkarni")));
        auto* detail = f.top<SalesLeadDeatilsPage>();
        QVERIFY(detail);
        // A lead that may not be edited has neither button, and its choices are locked.
        QVERIFY(!f.find(QStringLiteral("UPDATE")));
        QVERIFY(!f.find(QStringLiteral("Edit")));
        QVERIFY(!f.find(QStringLiteral("Interest"))->isEnabled());
        // Notify is the exception: it can still be ticked and its day picker still opens on such a
        // lead.
        QVERIFY(f.tap(QStringLiteral("Notify On")));
        QVERIFY(f.tap(QStringLiteral("Select Notify Date")));
        QVERIFY(f.top<DatePickerDialog>());
        QVERIFY(f.tap(QStringLiteral("CANCEL")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Back")));
        // "Not interested" shows its lost reason; a lead without history shows none.
        QVERIFY(f.tap(QStringLiteral("Rohit Sawant")));
        QVERIFY(texts(f.navigator->top(), {}).contains(QStringLiteral("Budget issue")));
        QVERIFY(f.tap(QStringLiteral("Back")));
        QVERIFY(f.tap(QStringLiteral("Meera Joshi")));
        QVERIFY(f.top<SalesLeadDeatilsPage>()->findChildren<QWidget*>(QStringLiteral("historyBlock")).isEmpty());
        // Without history there is no earlier notify date to take over, so the box starts
        // unticked.
        QVERIFY(!qobject_cast<QCheckBox*>(f.find(QStringLiteral("Notify On")))->isChecked());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Back")));
        QVERIFY(f.tap(QStringLiteral("Back")));

        SalesLeadPage* masked = openList(f, plotsPhase());
        QVERIFY(masked);
        // Reads the name from the first card, so the test does not depend on which of the masked
        // leads stands first.
        const QString name = leadList(masked)->card(0)->findChild<TapCard*>()->accessibleName();
        QVERIFY(f.tap(name));
        QVERIFY(f.top<SalesLeadDeatilsPage>());
        // Masked is not the same as locked: a follow-up can still be sent. Only "Edit" is
        // withheld, since the form would have to show the contacts.
        QVERIFY(f.find(QStringLiteral("UPDATE")));
        QVERIFY(!f.find(QStringLiteral("Edit")));
        QVERIFY(!f.find(QStringLiteral("Email abc")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        // Masked contacts are not handed to the booking form.
        QVERIFY(bookingFormGets(f, {name, QString(), QString()}));
    }

    // ---- the form

    void addALead() {
        Fixture f;
        sampleData(f, kTall);
        SalesLeadPage* list = openList(f);
        QVERIFY(list);
        // The search and the tab are set just to be undone: saving a lead must bring the list back
        // to the first tab without a search, and that is checked at the end.
        QVERIFY(f.type(QStringLiteral("Search by Name"), QStringLiteral("Anil")));
        QVERIFY(f.tap(QStringLiteral("Cancelled Leads 3")));
        QVERIFY(f.tap(QStringLiteral("ADD LEADS")));
        auto* form = f.top<AddSalesLeadPage>();
        QVERIFY(form);
        QVERIFY(texts(form, QStringLiteral("headingText")).contains(QStringLiteral("ADD LEAD")));
        // "SAVE" is a bar 54 high across the window.
        QWidget* save = f.find(QStringLiteral("SAVE"));
        QCOMPARE(save->height(), 54);
        QCOMPARE(save->width(), form->width());
        QVERIFY(f.find(QStringLiteral("Revisit Date"))->isVisible());
        // find() also returns hidden widgets, so whether a row is shown has to be asked with
        // isVisible().
        QVERIFY(!f.find(QStringLiteral("Lost Reason"))->isVisible());
        QCOMPARE(ScreenReads::drawnHeights(form, {"SAVE"}), QList<int>{54});
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Nothing is checked before "SAVE"; then every failing field says why.
        QCOMPARE(fieldErrors(form), QStringList{});
        QVERIFY(f.tap(QStringLiteral("SAVE")));
        QCOMPARE(f.alertText(), QStringLiteral("Please fill all mandatory field"));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QCOMPARE(fieldErrors(form).size(), 8);
        QVERIFY_RENDERED(f.navigator->top());

        QVERIFY(f.type(QStringLiteral("Buyer's Name"), QStringLiteral("Kiran Rao")));
        // Letters are dropped and the rest stops at ten digits. The text holds eleven, 98111,
        // 22233 and 9, so the last 9 is lost and "9811122233" remains.
        QVERIFY(f.type(QStringLiteral("Phone No"), QStringLiteral("98111ab22233x9")));
        QCOMPARE(fieldText(f, QStringLiteral("phoneField")), QStringLiteral("9811122233"));
        QVERIFY(f.type(QStringLiteral("Email"), QStringLiteral("kiran@example.com")));
        QVERIFY(pick(f, QStringLiteral("Requirement"), 1));
        QVERIFY(pick(f, QStringLiteral("Select Flat"), 2));
        // A flat and a requirement exclude each other: picking the flat has emptied the
        // requirement picked just before.
        QCOMPARE(fieldText(f, QStringLiteral("requirementField")), QString());
        QVERIFY(pick(f, QStringLiteral("Budget"), 0));
        QVERIFY(pick(f, QStringLiteral("Source"), 0));
        QVERIFY(pick(f, QStringLiteral("Select Sub Source"), 1));
        QVERIFY(pick(f, QStringLiteral("Interest"), 2));
        // A lost reason hidden by a later stage still goes.
        QVERIFY(pick(f, QStringLiteral("Lead Stage"), 3));
        QVERIFY(pick(f, QStringLiteral("Lost Reason"), 1));
        // Row 1 is sent as stage "2". The reason disappears from view but not from the entry,
        // which the check on lost_reason_id confirms.
        QVERIFY(pick(f, QStringLiteral("Lead Stage"), 1));
        QVERIFY(!f.find(QStringLiteral("Lost Reason"))->isVisible());
        QVERIFY(f.tap(QStringLiteral("Broker")));
        QVERIFY(f.type(QStringLiteral("Search by Name"), QStringLiteral("acme")));
        // Row 0 of the list as narrowed by "acme", which is not necessarily the first broker
        // overall.
        QVERIFY(f.tapRow(QStringLiteral("chooserList"), 0));
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QCOMPARE(fieldText(f, QStringLiteral("brokerField")), QStringLiteral("Acme Realty"));
        QVERIFY(f.tap(QStringLiteral("Src. Manager")));
        QVERIFY(f.tapRow(QStringLiteral("chooserList"), 0));
        QVERIFY(f.tapRow(QStringLiteral("chooserList"), 0)); // the chosen one again: none
        // The tap before has taken the choice back, so this one sets a new one. One source manager
        // is held at a time, and the list stays open through all three taps.
        QVERIFY(f.tapRow(QStringLiteral("chooserList"), 1));
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QCOMPARE(fieldText(f, QStringLiteral("sourceManagerField")), QStringLiteral("Ritu Sharma"));
        QVERIFY(f.type(QStringLiteral("Update"), QStringLiteral("Walked in")));
        QVERIFY(f.tap(QStringLiteral("Notify On")));
        QVERIFY(f.pickDay(QStringLiteral("Select Notify Date"), QDate::currentDate().addDays(1)));
        // Unticked again: the picked date still goes.
        QVERIFY(f.tap(QStringLiteral("Notify On")));
        QVERIFY(!f.find(QStringLiteral("Select Notify Date"))->isVisible());
        QVERIFY(f.tap(QStringLiteral("SAVE")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Lead Added Successfully"));
        // The message comes after the loading dialog has gone. If it were still there, it would
        // cover the form once the message is closed.
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(!f.navigator->routesOfType<BusyOverlay>().size());
        const TestService::Request sent = f.service.lastRequest(kSave);
        // The same thirty fields that saveFields() lists by name; this shows that the real form
        // sends them all, filled or not.
        QCOMPARE(sent.fieldNames().size(), 30);
        QCOMPARE(sent.field("lead_buyer_name"), QStringLiteral("Kiran Rao"));
        QCOMPARE(sent.field("lead_requirement"), QString());
        // The flat goes by its id, and the requirement above it is sent empty.
        QCOMPARE(sent.field("lead_buyer_flat"), QStringLiteral("17"));
        QCOMPARE(sent.field("lead_buyer_source_id"), QStringLiteral("Walk-in"));
        QCOMPARE(sent.field("sub_source_id"), QStringLiteral("2"));
        QCOMPARE(sent.field("lead_buyer_intrest"), QStringLiteral("2"));
        QCOMPARE(sent.field("lead_stage_id"), QStringLiteral("2"));
        // Compares with the options in the shared state, since row 1 was the one picked. The next
        // line rules out "0", so the match cannot come from two unset ids.
        QCOMPARE(sent.field("lost_reason_id"), textOf(f.salesLeadState.list.options.lostReason.at(1).id));
        QVERIFY(sent.field("lost_reason_id") != u"0");
        QCOMPARE(sent.field("broker_id"), QStringLiteral("302"));
        QCOMPARE(sent.field("lead_source_manage"), QStringLiteral("502"));
        QCOMPARE(sent.field("lead_buyer_notify"), dayText(QDate::currentDate().addDays(1)));
        QCOMPARE(sent.field("mst_sales_lead_id"), QString());
        QVERIFY(f.pressAlertButton(QStringLiteral("OKAY")));
        // Back on the list: the first tab, no search, and the options asked again.
        QTRY_COMPARE(f.top<SalesLeadPage>(), list);
        QTRY_COMPARE(f.service.lastRequest(kList).field("lead_status"), QStringLiteral("0"));
        // The search text has gone from the request and, one line further down, from the field as
        // well.
        QCOMPARE(f.service.lastRequest(kList).field("search_data"), QString());
        QCOMPARE(fieldText(f, QStringLiteral("Search by Name")), QString());
        // The second request refreshes the options after the save; the first was made when the
        // list opened.
        QTRY_COMPARE(f.service.count(kDefaults), 2);
    }

    void saveOutcomes_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("alert");
        QTest::newRow("200 with 0") << "ok"
                                    << "Lead Added Successfully";
        QTest::newRow("200 with 1") << "refused"
                                    << "The lead could not be saved.";
        QTest::newRow("500") << "500"
                             << "";
        QTest::newRow("no connection") << "cut"
                                       << "";
    }
    void saveOutcomes() {
        QFETCH(QString, kind);
        QFETCH(QString, alert);
        Fixture f;
        sampleData(f, kTall);
        // Both failures replace the normal reply. The "cut" one would be a success if it arrived
        // whole, so a reply that breaks off must be treated as a failure and not read as far as it
        // came.
        if (kind == u"500")
            f.service.setReply(kSave, {.status = 500, .contentType = "text/html", .body = "<html/>"});
        else if (kind == u"cut")
            f.service.setReply(kSave, {.status = 200, .body = R"({"Response":{"error_code":"0"}})", .cutAt = 3});
        // No list was opened here to load the options, so they are written straight into the
        // shared state by reference. They must be filled before the form is built. One option each
        // is enough, which is why every pick below takes row 0.
        LeadOptions& options = f.salesLeadState.list.options;
        options.requirementFilter = {QStringLiteral("2 BHK")};
        options.intrestFilters = {{QStringLiteral("1"), QStringLiteral("Enquiry")}};
        options.sourceList = {{QStringLiteral("1"), QStringLiteral("Walk-in")}};
        options.rangeList = {{QStringLiteral("1"), QStringLiteral("40 - 50 Lakh")}};
        auto* form = f.push(new AddSalesLeadPage(towerA(), options, QString()));
        // The name decides the outcome in the sample service: "Refused Buyer" is answered with 200
        // and an error, other names are accepted.
        QVERIFY(f.type(QStringLiteral("Buyer's Name"),
                       kind == u"refused" ? QStringLiteral("Refused Buyer") : QStringLiteral("Kiran Rao")));
        QVERIFY(f.type(QStringLiteral("Phone No"), QStringLiteral("9811122233")));
        QVERIFY(f.type(QStringLiteral("Email"), QStringLiteral("kiran@example.com")));
        QVERIFY(pick(f, QStringLiteral("Requirement"), 0));
        QVERIFY(pick(f, QStringLiteral("Budget"), 0));
        QVERIFY(pick(f, QStringLiteral("Source"), 0));
        QVERIFY(pick(f, QStringLiteral("Interest"), 0));
        QVERIFY(f.type(QStringLiteral("Update"), QStringLiteral("Walked in")));
        QVERIFY(f.tap(QStringLiteral("SAVE")));
        QTRY_VERIFY(!f.alertText().isEmpty());
        if (!alert.isEmpty())
            QCOMPARE(f.alertText(), alert);
        QVERIFY(f.navigator->routesOfType<BusyOverlay>().isEmpty());
        // The button differs with the outcome: "OKAY" follows a success and leaves the form,
        // "CLOSE" follows a failure and stays.
        QVERIFY(f.pressAlertButton(kind == u"ok" ? QStringLiteral("OKAY") : QStringLiteral("CLOSE")));
        if (kind == u"ok") {
            QTRY_VERIFY(!f.top<AddSalesLeadPage>());
            return;
        }
        // The form stays with everything typed.
        QCOMPARE(f.top<AddSalesLeadPage>(), form);
        // After a failure nothing typed is lost and "SAVE" works again, so the user can simply try
        // once more.
        QCOMPARE(fieldText(f, QStringLiteral("phoneField")), QStringLiteral("9811122233"));
        QVERIFY(f.find(QStringLiteral("SAVE"))->isEnabled());
    }

    void phoneCheck() {
        Fixture f;
        sampleData(f, kTall);
        LeadOptions& options = f.salesLeadState.list.options;
        auto* form = f.push(new AddSalesLeadPage(towerA(), options, QString()));
        // Nine digits: the number is not complete, so no request goes out. The tenth digit typed
        // next starts the check, without waiting for "SAVE".
        QVERIFY(f.type(QStringLiteral("Phone No"), QStringLiteral("982201234")));
        QCOMPARE(f.service.count(kPhone), 0);
        QVERIFY(f.type(QStringLiteral("Phone No"), QStringLiteral("5")));
        QTRY_COMPARE(texts(form, QStringLiteral("phoneError")),
                     QStringList{"This phone number is already a lead of the project."});
        QCOMPARE(
            f.service.lastRequest(kPhone).fields,
            (FieldList{
                {"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}, {"phone_no", "9822012345"}}));
        QCOMPARE(texts(form, QStringLiteral("phoneCount")), QStringList{"10/10"});
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("SAVE")));
        QCOMPARE(f.alertText(), QStringLiteral("Please fill all mandatory field"));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // A digit deleted removes the message at once.
        QVERIFY(f.key(QStringLiteral("Phone No"), Qt::Key_Backspace));
        QCOMPARE(texts(form, QStringLiteral("phoneError")), QStringList{});
        // A late answer for a number no longer typed is dropped.
        f.service.setHandler(kPhone, [](const TestService::Request& r) {
            TestService::Reply reply;
            const bool known = r.field("phone_no") == u"9822012345";
            reply.body = known ? R"({"Response":{"error_code":"2","msg":"Known"}})"
                               : R"({"Response":{"error_code":"0","msg":"New"}})";
            reply.delayMs = known ? 400 : 0;
            return reply;
        });
        // Makes the same ten digits as before and so starts the slow answer, 400 ms for the known
        // number. The next two lines turn it into 9822012346, which is answered at once.
        QVERIFY(f.type(QStringLiteral("Phone No"), QStringLiteral("5")));
        QVERIFY(f.key(QStringLiteral("Phone No"), Qt::Key_Backspace));
        QVERIFY(f.type(QStringLiteral("Phone No"), QStringLiteral("6")));
        // One answer from the first half of the test and two from here. Only when the slow one is
        // in as well does the missing message prove that it was dropped.
        QTRY_COMPARE(f.answered(kPhone), 3);
        QCOMPARE(texts(form, QStringLiteral("phoneError")), QStringList{});
    }

    void customEntries() {
        Fixture f;
        sampleData(f, kTall);
        SalesLeadPage* list = openList(f);
        QVERIFY(list);
        QVERIFY(f.tap(QStringLiteral("ADD LEADS")));
        auto* form = f.top<AddSalesLeadPage>();
        QVERIFY(form);
        // "Not interested" shows the lost reason, which takes a custom entry.
        QVERIFY(pick(f, QStringLiteral("Lead Stage"), 3));
        QVERIFY(f.find(QStringLiteral("Lost Reason"))->isVisible());
        QVERIFY(f.tap(QStringLiteral("Lost Reason")));
        QVERIFY(f.tap(QStringLiteral("ADD CUSTOM")));
        auto* entry = f.top<TextEntryDialog>();
        QVERIFY(entry);
        // The button is enabled with nothing typed, because an empty entry is allowed.
        QVERIFY(f.find(QStringLiteral("ADD"))->isEnabled());
        QVERIFY(f.type(QStringLiteral("Please Enter Remark"), QStringLiteral("budget ISSUE")));
        QVERIFY(f.tap(QStringLiteral("ADD")));
        // Found by duplicateMessage() among the options already loaded, so the service is not
        // asked.
        QCOMPARE(texts(entry, QStringLiteral("textEntryError")),
                 QStringList{"Entered Lost Reason has already exists."});
        QCOMPARE(f.service.count(kOther), 0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // A refusal says so and keeps what was typed.
        QVERIFY(f.key(QStringLiteral("Please Enter Remark"), Qt::Key_A, Qt::ControlModifier));
        QVERIFY(f.type(QStringLiteral("Please Enter Remark"), QStringLiteral("Refused entry")));
        QVERIFY(f.tap(QStringLiteral("ADD")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("The entry could not be added."));
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QCOMPARE(f.top<TextEntryDialog>(), entry);
        // A refusal closes neither the dialog nor its text, so the entry can be corrected instead
        // of typed again.
        QCOMPARE(entry->text(), QStringLiteral("Refused entry"));
        QVERIFY(f.key(QStringLiteral("Please Enter Remark"), Qt::Key_A, Qt::ControlModifier));
        QVERIFY(f.type(QStringLiteral("Please Enter Remark"), QStringLiteral("Parking")));
        QVERIFY(f.tap(QStringLiteral("ADD")));
        QTRY_COMPARE(f.top<AddSalesLeadPage>(), form);
        // The type_id tells the service which list the entry belongs to: "6" for lost reasons and,
        // further down, "7" for Rera areas.
        QCOMPARE(
            f.service.lastRequest(kOther).fields,
            (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"type_id", "6"}, {"type_name", "Parking"}}));
        QCOMPARE(fieldText(f, QStringLiteral("lostReasonField")), QStringLiteral("Parking"));
        // It stands last in the list, chosen, also for the next form of this list.
        QCOMPARE(f.salesLeadState.list.options.lostReason.last().id, Text("42"));
        QVERIFY(f.tap(QStringLiteral("Lost Reason")));
        auto* choices = f.navigator->top()->findChild<QAbstractItemView*>(QStringLiteral("chooserList"));
        // Row 3 is the fourth and last one, behind the three reasons that were there before.
        QCOMPARE(choices->model()->index(3, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        // The Rera area option loses its "sqft", the entry is taken as typed.
        QVERIFY(f.tap(QStringLiteral("Rera Area")));
        QVERIFY(f.tap(QStringLiteral("ADD CUSTOM")));
        QCOMPARE(f.top<TextEntryDialog>()->text(), QString());
        QVERIFY(f.type(QStringLiteral("Please Enter Remark"), QStringLiteral("1200")));
        QVERIFY(f.tap(QStringLiteral("ADD")));
        QCOMPARE(texts(f.navigator->top(), QStringLiteral("textEntryError")),
                 QStringList{"Entered Rera Area already exists."});
        // Added to the "1200" still in the field, which makes "1200 sqft". That no longer equals
        // the trimmed option, so it is sent as typed.
        QVERIFY(f.type(QStringLiteral("Please Enter Remark"), QStringLiteral(" sqft")));
        const int parked = f.service.count(kOther);
        QVERIFY(f.tap(QStringLiteral("ADD")));
        QTRY_COMPARE(f.service.count(kOther), parked + 1);
        QCOMPARE(f.service.lastRequest(kOther).field("type_id"), QStringLiteral("7"));
        QCOMPARE(f.service.lastRequest(kOther).field("type_name"), QStringLiteral("1200 sqft"));
        // The loading dialog lies over the form until the reply is in. The next tap has to wait
        // for it to go and for the form to be on top again.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QTRY_COMPARE(f.top<AddSalesLeadPage>(), form);
        // An empty entry goes too.
        const int added = f.service.count(kOther);
        QVERIFY(f.tap(QStringLiteral("Rera Area")));
        QVERIFY(f.tap(QStringLiteral("ADD CUSTOM")));
        QCOMPARE(f.top<TextEntryDialog>()->text(), QString());
        QVERIFY(f.tap(QStringLiteral("ADD")));
        QTRY_COMPARE(f.service.count(kOther), added + 1);
        QCOMPARE(f.service.lastRequest(kOther).field("type_name"), QString());
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QTRY_COMPARE(f.top<AddSalesLeadPage>(), form);
        // A custom requirement stays in the form and sends nothing.
        const int asked = f.service.count(kOther);
        QVERIFY(f.tap(QStringLiteral("Requirement")));
        QVERIFY(f.tap(QStringLiteral("ADD CUSTOM")));
        QVERIFY(f.type(QStringLiteral("Please Enter Remark"), QStringLiteral("4 BHK")));
        QVERIFY(f.tap(QStringLiteral("ADD")));
        QTRY_VERIFY(!f.top<TextEntryDialog>());
        QCOMPARE(fieldText(f, QStringLiteral("requirementField")), QStringLiteral("4 BHK"));
        // Unlike the other two kinds, a custom requirement is used at once and the service hears
        // of it only when the lead is saved.
        QCOMPARE(f.service.count(kOther), asked);
        // Another stage hides the lost reason and its value goes as none.
        QVERIFY(pick(f, QStringLiteral("Lead Stage"), 0));
        QVERIFY(!f.find(QStringLiteral("Lost Reason"))->isVisible());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void locationAndAreaByTappingOutside() {
        Fixture f;
        sampleData(f, kTall);
        LeadOptions& options = f.salesLeadState.list.options;
        options.location = {{QStringLiteral("1"), QStringLiteral("Andheri")},
                            {QStringLiteral("2"), QStringLiteral("Baner")}};
        auto* form = f.push(new AddSalesLeadPage(towerA(), options, QString()));
        // Three letters open the suggestions but choose nothing. When the field is left with
        // "ban", no region is asked for, since no location has exactly that name.
        QVERIFY(f.type(QStringLiteral("Location"), QStringLiteral("ban")));
        QTRY_VERIFY(form->findChild<SuggestionField*>(QStringLiteral("locationField"))->isBoxOpen());
        QVERIFY_RENDERED(f.navigator->top());
        // A prefix picks nothing.
        QVERIFY(f.tap(QStringLiteral("headingText")));
        QCOMPARE(f.service.count(kRegions), 0);
        // Completes the text to "baner", which equals "Baner" apart from case. Leaving the field
        // now picks location 2, asks for its areas and puts the name in its proper spelling.
        QVERIFY(f.type(QStringLiteral("Location"), QStringLiteral("er")));
        QVERIFY(f.tap(QStringLiteral("headingText")));
        QTRY_COMPARE(f.service.count(kRegions), 1);
        QCOMPARE(
            f.service.lastRequest(kRegions).fields,
            (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}, {"location_id", "2"}}));
        // The area field can be used only after the areas have arrived and the loading dialog has
        // gone.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(fieldText(f, QStringLiteral("locationEdit")), QStringLiteral("Baner"));
        // The area follows the same rule as the location: the whole name in any case counts as a
        // choice and is corrected to the option's spelling.
        QVERIFY(f.type(QStringLiteral("Select Area"), QStringLiteral("BANER GAON")));
        QVERIFY(f.tap(QStringLiteral("headingText")));
        QCOMPARE(fieldText(f, QStringLiteral("areaEdit")), QStringLiteral("Baner Gaon"));
        // Typing again takes the region back to none; a suggestion picks one.
        QVERIFY(f.type(QStringLiteral("Select Area"), QStringLiteral("x")));
        QVERIFY(f.tap(QStringLiteral("headingText")));
        // A text that matches no area stays as typed. Neither the old name nor an empty field
        // takes its place.
        QCOMPARE(fieldText(f, QStringLiteral("areaEdit")), QStringLiteral("Baner Gaonx"));
    }

    // Down or Tab onto the suggestions, then Enter: chosen as a tap chooses.
    void locationByKeyboard_data() {
        QTest::addColumn<int>("by");
        QTest::newRow("down") << int(Qt::Key_Down);
        QTest::newRow("tab") << int(Qt::Key_Tab);
    }
    void locationByKeyboard() {
        QFETCH(int, by);
        Fixture f;
        // A small window, so that the suggestion box could end up outside the visible part if the
        // form did not scroll.
        sampleData(f, {1100, 650});
        LeadOptions& options = f.salesLeadState.list.options;
        options.location = {{QStringLiteral("1"), QStringLiteral("Andheri")},
                            {QStringLiteral("2"), QStringLiteral("Baner")}};
        auto* form = f.push(new AddSalesLeadPage(towerA(), options, QString()));
        auto* location = form->findChild<SuggestionField*>(QStringLiteral("locationField"));
        QVERIFY(f.tabTo(QStringLiteral("locationEdit")));
        // Goes to whichever widget has the focus, so it also shows that tabbing reached the field.
        // "ba" fits "Baner" alone, so the first suggestion is the one expected.
        f.typeHere(QStringLiteral("ba"));
        QTRY_VERIFY(location->isBoxOpen());
        // The box opens in sight of the field.
        QTRY_VERIFY(inSight(location->findChild<QWidget*>(QStringLiteral("suggestionBox"))));
        QVERIFY(inSight(location->lineEdit()));
        QVERIFY_RENDERED(f.navigator->top());
        // Either key moves onto the suggestions, and Return takes the one reached. Without this
        // step Return would be pressed in the text field itself.
        f.press(Qt::Key(by));
        f.press(Qt::Key_Return);
        QTRY_COMPARE(f.service.count(kRegions), 1);
        QCOMPARE(f.service.lastRequest(kRegions).field("location_id"), QStringLiteral("2"));
        // The areas' loading dialog covers the form until their reply has come.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(fieldText(f, QStringLiteral("locationEdit")), QStringLiteral("Baner"));
        QVERIFY(!location->isBoxOpen());
        // After the choice the focus returns to the field, so a keyboard user carries on from the
        // same place.
        QTRY_COMPARE(f.focused(), location->lineEdit());
        QVERIFY_ACCESSIBLE(f.navigator->top());
    }

    void editALead() {
        Fixture f;
        sampleData(f, kTall);
        SalesLeadPage* list = openList(f);
        QVERIFY(list);
        QVERIFY(f.tap(QStringLiteral("Anil Deshmukh")));
        QTRY_COMPARE(f.service.count(kDefaults), 2);
        // The form gets the detail's options and looks the lead's interest up in them by name.
        // Tapping "Edit" before they are loaded would leave the interest without an id.
        QTRY_VERIFY(!f.salesLeadState.detail.options.intrestFilters.isEmpty());
        QVERIFY(f.tap(QStringLiteral("Edit")));
        // Searches all open pages, not just the top one, because the loading dialog for the areas
        // may already lie over the form.
        QTRY_COMPARE(f.navigator->routesOfType<AddSalesLeadPage>().size(), 1);
        auto* form = f.navigator->routesOfType<AddSalesLeadPage>().first();
        QTRY_COMPARE(f.service.count(kRegions), 1);
        // The lead's saved location is treated as if it had just been chosen: its areas are asked
        // for at once, so that the saved area can be shown.
        QCOMPARE(f.service.lastRequest(kRegions).field("location_id"), QStringLiteral("2"));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY(texts(form, QStringLiteral("headingText")).contains(QStringLiteral("EDIT LEAD")));
        QCOMPARE(fieldText(f, QStringLiteral("buyerNameField")), QStringLiteral("Anil Deshmukh"));
        QCOMPARE(fieldText(f, QStringLiteral("requirementField")), QStringLiteral("2 BHK"));
        QCOMPARE(fieldText(f, QStringLiteral("locationEdit")), QStringLiteral("Baner"));
        QCOMPARE(fieldText(f, QStringLiteral("areaEdit")), QStringLiteral("Baner Gaon"));
        // The revisit date and the update belong to a new lead's first follow-up, so the rows are
        // hidden here and checkEntry() does not ask for them in edit mode.
        QVERIFY(!f.find(QStringLiteral("Revisit Date"))->isVisible());
        QVERIFY(!f.find(QStringLiteral("Update"))->isVisible());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The lead's own number is not checked until it is edited.
        QCOMPARE(f.service.count(kPhone), 0);
        QVERIFY(f.tap(QStringLiteral("SAVE")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Lead Added Successfully"));
        const TestService::Request sent = f.service.lastRequest(kSave);
        QCOMPARE(sent.field("mst_sales_lead_id"), QStringLiteral("7001"));
        // Update and notify are hidden when editing and are sent empty; a follow-up goes through
        // the detail page instead.
        QCOMPARE(sent.field("lead_buyer_comment"), QString());
        QCOMPARE(sent.field("lead_buyer_notify"), QString());
        QCOMPARE(sent.field("lead_buyer_intrest"), QStringLiteral("1"));
        QCOMPARE(sent.field("lead_buyer_source_id"), QStringLiteral("Walk-in"));
        QCOMPARE(sent.field("location_id"), QStringLiteral("2"));
        QCOMPARE(sent.field("region_id"), QStringLiteral("21"));
        // This lead has a requirement and no flat, so the flat's id goes as an empty string, as
        // prefill() leaves it.
        QCOMPARE(sent.field("lead_buyer_flat"), QString());
        // "OKAY" goes back past the detail to the list.
        const int asked = f.service.count(kList);
        QVERIFY(f.pressAlertButton(QStringLiteral("OKAY")));
        // The detail is skipped because it still holds the lead as it was before the edit. The
        // list asks for its first page again and so gets the new values.
        QTRY_COMPARE(f.top<SalesLeadPage>(), list);
        QTRY_COMPARE(f.service.count(kList), asked + 1);
    }

    void clientForm() {
        Fixture f;
        sampleData(f, kTall);
        SalesLeadPage* list = openList(f);
        QVERIFY(list);
        QVERIFY(f.tap(QStringLiteral("ADD LEADS")));
        QVERIFY(f.tap(QStringLiteral("CLIENT FORM")));
        QCOMPARE(f.launcher.opened,
                 QList<QUrl>{QUrl(QStringLiteral("https://forms.example.com/sahyadri-heights/lead"))});
        // Only a web address opens.
        f.launcher.opened.clear();
        // The last argument is the address that "CLIENT FORM" opens. The log was emptied above, so
        // an empty list means that the file address was not passed on.
        auto* other = f.push(new AddSalesLeadPage(towerA(), f.salesLeadState.list.options, "file:///etc/passwd"));
        QVERIFY(other);
        QVERIFY(f.tap(QStringLiteral("CLIENT FORM")));
        QVERIFY(f.launcher.opened.isEmpty());
    }

    void dashboardOpensTheLeads() {
        Fixture f;
        sampleData(f, kTall);
        auto* dashboard = f.push(new SalesManagementView(towerA()));
        QTRY_COMPARE(stateOf(dashboard), StateStack::State::Content);
        QVERIFY(f.tap(QStringLiteral("LEADS")));
        auto* list = f.top<SalesLeadPage>();
        QVERIFY(list);
        QTRY_COMPARE(stateOf(list), StateStack::State::Content);
        // Counted after the lead list is loaded and compared after going back: returning to the
        // dashboard must not ask for the inventory again.
        const int asked = f.asked(QStringLiteral("get-project-buyer-inventory"));
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<SalesManagementView>(), dashboard);
        QCOMPARE(f.asked(QStringLiteral("get-project-buyer-inventory")), asked);
    }
};

// Creates the application object that widgets need and then runs the tests. The .moc file has to
// be included in this source, after the class, because a class with Q_OBJECT is defined here and
// not in a header.
QTEST_MAIN(TestSalesLeads)
#include "tst_sales_leads.moc"
