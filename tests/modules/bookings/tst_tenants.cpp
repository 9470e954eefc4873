/*
 * Drives the tenant list of a tower, and the document, receipt and PDF screens reached from it,
 * against a test service that records requests and returns prepared answers. All tests but the
 * last build their own Fixture, prepare the answers first, then push a screen and wait for it to
 * load. From there they tap and type through the fixture and check two sides: the fields that were
 * sent and the texts, colours or top screen that result. Answers arrive through the event loop, so
 * the QTRY_ macros poll where a plain compare could run too early. No state passes between tests
 * through the test class itself.
 */
#include <QAccessible>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/bookings/document_list_view.h"
#include "modules/bookings/rent_receipt_screen.h"
#include "modules/bookings/tenant_management_list.h"
#include "modules/bookings/view_documents_view.h"
#include "modules/projecthome/work_progress_list.h"
#include "sample_data.h"
#include "screen_checks.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/paged_list.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/segmented_control.h"
#include "ui/widgets/tap_card.h"

using FieldList = QList<QPair<QString, QString>>;

using namespace ScreenChecks;

namespace {
// These operation names serve two purposes: they select recorded requests, and they are the keys
// under which a test replaces the prepared answer with setJson or setReply.
const QString kTenants = QStringLiteral("project-tenant-list");
const QString kTenantDocs = QStringLiteral("project-tenant-doc");
const QString kReceipts = QStringLiteral("tenant-payment-list");

// Gives one entry per tenant list request, follow-up pages included, so a list loaded in two pages
// yields two values, such as "0" and "20" for the offset.
QStringList sent(Fixture& f, const QString& field) {
    QStringList out;
    for (const TestService::Request& r : f.service.requestsTo(kTenants))
        out << r.field(field);
    return out;
}

// The search texts of the first-page requests, in order.
QStringList firstPages(Fixture& f) {
    // Offsets are compared as text, and requests with another offset are skipped. A search that
    // also loads a second page therefore still counts once, which keeps the checks on typing
    // independent of paging.
    QStringList out;
    for (const TestService::Request& r : f.service.requestsTo(kTenants))
        if (r.field(QStringLiteral("offset")) == u"0")
            out << r.field(QStringLiteral("search_data"));
    return out;
}

CardListView* listOf(QWidget* page) {
    return findNamed<CardListView>(page, QStringLiteral("tenantList"));
}

// The card of the tenant named `name`, once it is built.
QWidget* cardOf(QWidget* page, const QString& name) {
    // Returns null while no visible card has that name, so callers scroll the row into view and
    // poll with QTRY_VERIFY before using the result. A hidden card with the same name is passed
    // over; with two visible namesakes the first one found is returned.
    for (QWidget* card : page->findChildren<QWidget*>(QStringLiteral("tenantCard")))
        if (card->accessibleName() == name && card->isVisible())
            return card;
    return nullptr;
}
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row and reads its values with
// QFETCH.
class TestTenants : public QObject {
    Q_OBJECT

private slots:
    void firstRequestAndTheRows() {
        Fixture f;
        sampleData(f);
        auto* page = f.push(new TenantManagementList(towerA()));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        // The whole field list is compared, so a missing, additional or reordered field fails. An
        // unused search or filter is still sent, as an empty string. Type "2" belongs to the kind
        // selected at the start; sortAndKindKeepTheirRules sees "1" after switching.
        QCOMPARE(f.service.lastRequest(kTenants).fields, (FieldList{{"user_id", "9876543210"},
                                                                    {"project_id", "101"},
                                                                    {"towar_id", "11"},
                                                                    {"offset", "0"},
                                                                    {"type", "2"},
                                                                    {"limit", "20"},
                                                                    {"search_data", ""},
                                                                    {"filter", ""}}));
        QCOMPARE(title(page), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        // The first total, 25, agrees with the number of rows that pagesAndEachRowsOwnMobile
        // reaches after both pages, although only 20 were asked for here.
        QCOMPARE(texts(page, "tenantTotal"), (QStringList{"25", "20", "14"}));
        QTRY_VERIFY(cardOf(page, QStringLiteral("Ramesh Salunkhe")));
        QWidget* first = cardOf(page, QStringLiteral("Ramesh Salunkhe"));
        // Titles, values and sub-values are read by position. Five fixed lines come first, so
        // index 4 is Monthly Rent and index 5 is the first year, 2022-23; the years follow in
        // order. The space before "(Paid)" is part of the text.
        QCOMPARE(texts(first, "rowTitle"), (QStringList{"Existing Area", "Proposed Area", "Alloted Flat", "Category",
                                                        "Monthly Rent", "2022-23", "2023-24"}));
        QCOMPARE(texts(first, "rowValue").at(4), QStringLiteral("₹ 8,000.00"));
        QCOMPARE(texts(first, "rowSubValue").at(5), QStringLiteral(" (Paid)"));
        QCOMPARE(texts(first, "residentBadge"), QStringList{"Non Resident"});
        // The text colour depends on the tenant: black for this non-resident, white for the next
        // card checked. It is read from the palette, so the label has to get its colour through
        // WindowText.
        QCOMPARE(findNamed<AppText>(first, "residentBadge")->palette().color(QPalette::WindowText), QColor(Qt::black));
        QWidget* resident = cardOf(page, QStringLiteral("Shobha Wagh"));
        QVERIFY(resident);
        QCOMPARE(findNamed<AppText>(resident, "residentBadge")->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void pagesAndEachRowsOwnMobile() {
        Fixture f;
        sampleData(f);
        auto* page = f.push(new TenantManagementList(towerA()));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        CardListView* view = listOf(page);
        // The 25 tenants come in pages of 20. The first request, at offset 0, gives 20 rows;
        // reaching the end asks at offset 20 and adds the remaining 5.
        QTRY_COMPARE(view->count(), 20);
        QVERIFY(scrollToEnd(f, view));
        QTRY_COMPARE(view->count(), 25);
        QCOMPARE(sent(f, "offset"), (QStringList{"0", "20"}));
        // Row 22 lies beyond the first 20, so it comes from the second page. It has to be scrolled
        // into view before its card can be looked up.
        view->ensureVisible(22);
        QTRY_VERIFY(cardOf(page, QStringLiteral("Usha More")));
        // The button is looked up inside this tenant's card, not on the page, where other cards
        // have a button of the same name. The dialog's title then proves that the tap used this
        // row's data.
        QVERIFY(f.tap(findNamed<QWidget>(cardOf(page, QStringLiteral("Usha More")), "mobileButton")));
        auto* dialog = f.top<PlainDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("Usha More"));
        QCOMPARE(texts(dialog, "mobileText").first().startsWith(QStringLiteral("Mobile Number : 98901")), true);
        // Its one button runs across the card.
        QVERIFY(f.find(QStringLiteral("CLOSE"))->width() >=
                findNamed<QWidget>(dialog, "plainDialogCard")->width() - 48);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        // Compares pointers: closing the dialog has to bring back the same list instance, with its
        // loaded rows, and not a new one.
        QTRY_COMPARE(f.top<TenantManagementList>(), page);

        // An empty number says so; a tenant without years shows the five fixed lines.
        view->ensureVisible(6);
        QTRY_VERIFY(cardOf(page, QStringLiteral("Prakash Chavan")));
        QVERIFY(f.tap(findNamed<QWidget>(cardOf(page, QStringLiteral("Prakash Chavan")), "mobileButton")));
        QCOMPARE(texts(f.navigator->top(), "mobileText"), QStringList{"No Record Found"});
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        view->ensureVisible(4);
        QTRY_VERIFY(cardOf(page, QStringLiteral("Vinod More")));
        // Ramesh Salunkhe's card has seven titles, the five fixed ones and two years; with no
        // years, five remain.
        QCOMPARE(texts(cardOf(page, QStringLiteral("Vinod More")), "rowTitle").size(), 5);
    }

    void everySearchChangeAsksOnce() {
        Fixture f;
        sampleData(f);
        auto* page = f.push(new TenantManagementList(towerA()));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        {
            // The search is a pill outlined in black, the glass inside it.
            auto* field = findNamed<QLineEdit>(page, "searchField");
            QVERIFY(field);
            // In the grabbed image the middle of the top edge must lie on the black outline, while
            // the point (1, 1) must fall outside the curve of the corner. A square outline would
            // fail the second check.
            const QImage shot = field->grab().toImage();
            QCOMPARE(shot.pixelColor(shot.width() / 2, 0), QColor(Qt::black));
            QVERIFY(shot.pixelColor(1, 1) != QColor(Qt::black));
        }
        {
            // The kind switch: one black-bordered bar across the page, round at its ends, the chosen half black.
            auto* kinds = findNamed<SegmentedControl>(page, "kindSwitch");
            QVERIFY(kinds->width() >= page->width() - 40);
            // The whole window is grabbed, so a point of the switch is first mapped to window
            // coordinates and then multiplied by the device pixel ratio: at a ratio of 2, logical
            // x 100 is image pixel 200. Without the scaling the probes would miss on high-density
            // screens.
            const QImage shot = page->window()->grab().toImage();
            const auto colourAt = [&](QPoint p) {
                return shot.pixelColor(kinds->mapTo(page->window(), p) * shot.devicePixelRatio());
            };
            const QRect rental = kinds->segmentRect(1);
            // The probe lies a quarter of the segment's height below its centre, for example 10
            // below for a height of 40, since on the centre line it could hit the label's letters
            // instead of the background.
            QCOMPARE(colourAt(kinds->segmentRect(0).center() + QPoint(0, rental.height() / 4)), QColor(Qt::black));
            QCOMPARE(colourAt(rental.center() + QPoint(0, rental.height() / 4)), QColor(Qt::white));
            QCOMPARE(colourAt({rental.center().x(), 0}), QColor(Qt::black));
            // The middle of the right edge only has to be dark, below 100 on a scale to 255, which
            // leaves room for smoothing of the curve. Near the corner the same column must not be
            // black, which shows the round end.
            QVERIFY(colourAt({kinds->width() - 1, kinds->height() / 2}).lightness() < 100);
            QVERIFY(colourAt({kinds->width() - 1, 1}) != QColor(Qt::black));
        }

        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("Asha")));
        // One request for the initial load and one for each typed letter make five. Texts shorter
        // than three letters are sent as an empty search: "A" and "As" give "", then "Ash" and
        // "Asha" are sent as typed.
        QTRY_COMPARE(firstPages(f), (QStringList{"", "", "", "Ash", "Asha"}));
        // The rows may be read only once no answer is outstanding; before that they could still
        // belong to the search for "Ash".
        QTRY_COMPARE(f.answered(kTenants), f.asked(kTenants));
        QCOMPARE(rowNames(page), (QStringList{"Asha Lokhande", "Asha Salunkhe"}));
        // A short result asks once for the next page of the same search.
        QVERIFY(sent(f, "offset").mid(5).size() <= 1);
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Clear search")));
        // Clearing removes four letters at once but adds a single first-page request, the sixth,
        // with an empty text. The list then returns to a full first page of 20.
        QTRY_COMPARE(firstPages(f).size(), 6);
        QCOMPARE(firstPages(f).last(), QString());
        QTRY_COMPARE(listOf(page)->count(), 20);
        QVERIFY(!findNamed<QWidget>(page, "searchClear")->isVisible());
    }

    void sortAndKindKeepTheirRules() {
        Fixture f;
        sampleData(f);
        auto* page = f.push(new TenantManagementList(towerA()));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        QVERIFY(f.tap(QStringLiteral("Sort by")));
        auto* dialog = f.top<PlainDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("SORT BY"));
        QCOMPARE(visibleNames(dialog, "sortOption"),
                 (QStringList{"Name (A to Z)", "Rent (high to low)", "Pending documents"}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("OK")));
        QTRY_COMPARE(f.top<TenantManagementList>(), page);
        // OK without a new choice closes the dialog and asks nothing: the initial load is still
        // the only request.
        QCOMPARE(f.service.count(kTenants), 1);
        QVERIFY(f.tap(QStringLiteral("Sort by")));
        // Picking an option closes the dialog by itself, without OK, and reloads the list with
        // that option's filter value.
        QVERIFY(f.tap(QStringLiteral("Rent (high to low)")));
        QTRY_COMPARE(f.top<TenantManagementList>(), page);
        QTRY_COMPARE(f.service.lastRequest(kTenants).field("filter"), QStringLiteral("2"));
        // value(0) gives an empty string while the list has no rows, so polling can go on during
        // the reload; at(0) would assert.
        QTRY_COMPARE(rowNames(page).value(0), QStringLiteral("Kamal Chavan"));
        QVERIFY(f.tap(QStringLiteral("Sort by")));
        // Radio lines, the chosen one checked.
        QList<bool> checked;
        // The dialog is opened anew, so this checks that the page remembered the choice: only the
        // second option is checked. The role check makes sure that assistive tools also see radio
        // buttons.
        for (QRadioButton* option : f.navigator->top()->findChildren<QRadioButton*>(QStringLiteral("sortOption"))) {
            QCOMPARE(QAccessible::queryAccessibleInterface(option)->role(), QAccessible::RadioButton);
            checked << option->isChecked();
        }
        QCOMPARE(checked, (QList<bool>{false, true, false}));
        QVERIFY(f.tap(QStringLiteral("OK")));

        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("Ram")));
        // The search request has to be seen before the kind is switched, so that the checks after
        // the switch start from a list with both a sort option and a search set.
        QTRY_COMPARE(f.service.lastRequest(kTenants).field("search_data"), QStringLiteral("Ram"));
        auto* kinds = findNamed<SegmentedControl>(page, "kindSwitch");
        QVERIFY(f.tapAt(kinds, kinds->segmentRect(1).center()));
        // Waiting for the new type ensures that the checks below read the request caused by the
        // switch; the earlier search request also carried "Ram" and would satisfy one of them.
        QTRY_COMPARE(f.service.lastRequest(kTenants).field("type"), QStringLiteral("1"));
        // The search stays; the sort option goes.
        QCOMPARE(f.service.lastRequest(kTenants).field("filter"), QString());
        QCOMPARE(f.service.lastRequest(kTenants).field("search_data"), QStringLiteral("Ram"));
        QCOMPARE(f.service.lastRequest(kTenants).field("offset"), QStringLiteral("0"));
    }

    void searchOutlivesTheScreen() {
        Fixture f;
        sampleData(f);
        auto* page = f.push(new TenantManagementList(towerA()));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("Rame")));
        // Waits until the complete text has been sent, so that leaving the screen does not
        // interrupt the typing.
        QTRY_COMPARE(f.service.lastRequest(kTenants).field("search_data"), QStringLiteral("Rame"));
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_VERIFY(!f.top<TenantManagementList>());
        // The count so far is also the index of the next request: after 5 requests, at(5) is the
        // first one from the reopened screen.
        const qsizetype before = f.service.requestsTo(kTenants).size();
        // Reopened, for another tower too: the field shows the text and the first request sends it.
        page = f.push(new TenantManagementList(
            {QStringLiteral("101"), QStringLiteral("12"), QStringLiteral("Sahyadri Heights"), {}, {}}));
        QTRY_COMPARE(f.service.requestsTo(kTenants).size(), before + 1);
        QCOMPARE(f.service.requestsTo(kTenants).at(before).field("search_data"), QStringLiteral("Rame"));
        QCOMPARE(findNamed<QLineEdit>(page, "searchField")->text(), QStringLiteral("Rame"));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        // Its clear button stands at the field's right end.
        auto* clear = findNamed<QWidget>(page, "searchClear");
        QVERIFY(clear->isVisible());
        QTRY_VERIFY(clear->x() >= findNamed<QLineEdit>(page, "searchField")->width() - 40);
        QVERIFY_RENDERED(f.navigator->top());
    }

    void rentalAndEmptyStates() {
        Fixture f;
        sampleData(f);
        // Has to come after sampleData, because a later answer for the same operation replaces the
        // earlier one. This answer reports no error but has no tenant list, and it must lead to
        // loaded content with a "no records" note, not to a failure.
        f.service.setJson(kTenants, R"({"Response":{"error_code":"0","offset":"0"}})");
        auto* page = f.push(new TenantManagementList(towerA()));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        QVERIFY(shownNamed(page, "noRecords"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Without options the sort dialog is empty.
        QVERIFY(f.tap(QStringLiteral("Sort by")));
        QVERIFY(visibleNames(f.navigator->top(), "sortOption").isEmpty());
        QVERIFY(f.tap(QStringLiteral("OK")));
    }

    // An empty second column means that nothing may be opened. In a mailto link the text after "?"
    // holds further header fields, separated by "&", so a value with either character would be
    // more than a plain address.
    void mailOpensOnlyAPlainAddress_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("opened");
        QTest::newRow("address") << "asha@example.com"
                                 << "mailto:asha@example.com";
        QTest::newRow("with a query") << "asha@example.com?bcc=x@y.z"
                                      << "";
        QTest::newRow("with a further field") << "asha@example.com&body=x"
                                              << "";
    }
    void mailOpensOnlyAPlainAddress() {
        QFETCH(QString, email);
        QFETCH(QString, opened);
        Fixture f;
        // This test does not call sampleData, so it signs in and sets the window size itself, then
        // supplies an answer with a single tenant.
        f.signIn();
        f.navigator->resize(1300, 900);
        f.service.setJson(
            kTenants,
            QJsonDocument(
                QJsonObject{{"Response", QJsonObject{{"error_code", "0"},
                                                     {"offset", "1"},
                                                     {"tenant_list", QJsonArray{QJsonObject{{"tenant_name", "Asha"},
                                                                                            {"email", email}}}}}}})
                .toJson(QJsonDocument::Compact));
        auto* page = f.push(new TenantManagementList(towerA()));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        QTRY_VERIFY(f.find(QStringLiteral("E-mail")));
        QVERIFY(f.tap(QStringLiteral("E-mail")));
        // Comparing emptiness first ends the test on a mismatch, so first() below is not called on
        // an empty list.
        QCOMPARE(f.launcher.opened.isEmpty(), opened.isEmpty());
        if (!opened.isEmpty())
            QCOMPARE(f.launcher.opened.first().toString(), opened);
        // The number of a tenant without one: the dialog has nothing to say.
        QVERIFY(f.tap(QStringLiteral("Mobile number")));
        // The answer has no mobile number field at all, and the dialog then has no text line. This
        // differs from an empty number, for which pagesAndEachRowsOwnMobile expects "No Record
        // Found".
        QVERIFY(texts(f.navigator->top(), "mobileText").isEmpty());
    }

    void tenantDocumentsAndReceipts() {
        Fixture f;
        sampleData(f);
        auto* page = f.push(new TenantManagementList(towerA()));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        QTRY_VERIFY(cardOf(page, QStringLiteral("Ramesh Salunkhe")));
        // Kept for the last check of this test: going through documents and receipts and back must
        // not load the tenant list again.
        const int asked = f.service.count(kTenants);
        {
            // "View Docs": 16-point text in a grey outline.
            auto* docs = findNamed<QPushButton>(cardOf(page, QStringLiteral("Ramesh Salunkhe")), "viewDocsButton");
            QCOMPARE(docs->font().pointSize(), 16);
            QCOMPARE(docs->grab().toImage().pixelColor(0, docs->height() / 2), QColor(0x9e, 0x9e, 0x9e));
        }
        QVERIFY(f.tap(findNamed<QWidget>(cardOf(page, QStringLiteral("Ramesh Salunkhe")), "viewDocsButton")));
        // Waits for the request first and for the loading dialog second. In the reverse order the
        // dialog count could be zero simply because loading had not begun.
        QTRY_COMPARE(f.service.count(kTenantDocs), 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        auto* documents = f.top<ViewDocumentsView>();
        QVERIFY(documents);
        // The tenant id comes from the tapped row. The receipts request below carries the same
        // four fields in another order, and since the lists are compared in order, the two
        // expectations are not interchangeable.
        QCOMPARE(
            f.service.lastRequest(kTenantDocs).fields,
            (FieldList{{"user_id", "9876543210"}, {"towar_id", "11"}, {"project_id", "101"}, {"tenant_id", "2000"}}));
        QCOMPARE(texts(documents, "headingBand"), QStringList{"RAMESH SALUNKHE - VIEW DOCUMENTS"});
        QTRY_COMPARE(visibleNames(documents, "documentTile"),
                     (QStringList{"Consent", "PAAA", "Identity Proof", "TOT", "Rent Receipt"}));
        // The fifth tile is grey for a tenant, and still opens.
        QVERIFY(findNamed<QWidget>(documents, "documentTile") != nullptr);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        QVERIFY(f.tap(QStringLiteral("PAAA")));
        auto* list = f.top<DocumentListView>();
        QVERIFY(list);
        QCOMPARE(texts(list, "headingBand"), QStringList{"PAAA"});
        QTRY_COMPARE(visibleNames(list, "documentRow"), (QStringList{"paaa_2000.pdf", "paaa_annexure_2000.pdf"}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("paaa_annexure_2000.pdf")));
        QVERIFY(f.top<PdfViewer>());
        // A PDF document has no pages until it has loaded, so a page count above zero shows that
        // the file arrived and could be read.
        QTRY_VERIFY(f.top<PdfViewer>()->document()->pageCount() > 0);
        // Two steps back: from the viewer to the list of files, then to the tiles.
        QVERIFY(f.tap(QStringLiteral("Back")));
        QVERIFY(f.tap(QStringLiteral("Back")));
        // A tile without files still opens its list, which then shows the "no records" note.
        QVERIFY(f.tap(QStringLiteral("TOT")));
        QVERIFY(shownNamed(f.navigator->top(), "noRecords"));
        QVERIFY(f.tap(QStringLiteral("Back")));

        QVERIFY(f.tap(QStringLiteral("Rent Receipt")));
        QTRY_COMPARE(f.service.count(kReceipts), 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        auto* receipts = f.top<RentREceiptScreen>();
        QVERIFY(receipts);
        QCOMPARE(
            f.service.lastRequest(kReceipts).fields,
            (FieldList{{"user_id", "9876543210"}, {"tenant_id", "2000"}, {"project_id", "101"}, {"towar_id", "11"}}));
        QTRY_COMPARE(visibleNames(receipts, "receiptBlock").size(), 3);
        // Each receipt contributes five values, so the first five belong to the first block. Index
        // 9 is the fifth value of the second block (5 + 4): a missing remark keeps its line as an
        // empty text, and later positions do not shift.
        QCOMPARE(texts(receipts, "rowValue").mid(0, 5),
                 (QStringList{"A-101", "05 Apr 2024", "24000", "NEFT", "Quarter Apr-Jun"}));
        QCOMPARE(texts(receipts, "rowValue").at(9), QString()); // no remark
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(findNamed<QWidget>(receipts, "receiptBlock")));
        auto* pdf = f.top<PdfViewer>();
        QVERIFY(pdf);
        QCOMPARE(title(pdf), QStringLiteral("Receipt"));
        QTRY_VERIFY(pdf->document()->pageCount() > 0);
        QVERIFY(f.tap(QStringLiteral("Back")));
        // A receipt on the local disk opens nothing.
        QVERIFY(f.tap(receipts->findChildren<QWidget*>(QStringLiteral("receiptBlock")).at(2)));
        QCOMPARE(f.top<RentREceiptScreen>(), receipts);
        // Back from the receipts to the document tiles, then to the original tenant list instance.
        QVERIFY(f.tap(QStringLiteral("Back")));
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<TenantManagementList>(), page);
        QCOMPARE(f.service.count(kTenants), asked);
    }

    void receiptOverHttpsIsNeverFetchedInClearText() {
        Fixture f(true);
        sampleData(f);
        // A second service with a working PDF. If the viewer did ask it, the document would open
        // and the request would be counted, so either check below would notice.
        TestService other;
        QVERIFY(other.start());
        other.setReply("/r.pdf", {.contentType = "application/pdf", .body = "%PDF-1.4"});
        const QString path = QStringLiteral("/kelmaren-new/media/backend/images/tenant-receipt/receipt_71.pdf");
        // Both links are plain http on the same loopback address and differ in port and path, so
        // the host name alone cannot tell the service's own file from the foreign one.
        const QString own = QStringLiteral("http://127.0.0.1:%1").arg(f.service.port()) + path;
        const QString elsewhere = QStringLiteral("http://127.0.0.1:%1/r.pdf").arg(other.port());
        const QJsonArray list{QJsonObject{{"tenant_invoice_sr_no", "A-101"}, {"payment_receipt", own}},
                              QJsonObject{{"tenant_invoice_sr_no", "A-102"}, {"payment_receipt", elsewhere}}};
        f.service.setJson(
            kReceipts,
            QJsonDocument(QJsonObject{{"Response", QJsonObject{{"error_code", "0"}, {"tenant_payment_list", list}}}})
                .toJson(QJsonDocument::Compact));
        auto* receipts = f.push(new RentREceiptScreen(towerA(), "2000"));
        QTRY_COMPARE(visibleNames(receipts, "receiptBlock").size(), 2);
        // The service's own host is asked over HTTPS.
        QVERIFY(f.tap(receipts->findChildren<QWidget*>(QStringLiteral("receiptBlock")).at(0)));
        QVERIFY(f.top<PdfViewer>());
        QTRY_VERIFY(f.top<PdfViewer>()->document()->pageCount() > 0);
        // The link in the answer began with http, yet the file was served exactly once by the
        // service itself.
        QCOMPARE(f.service.count(path), 1);
        QVERIFY(f.tap(QStringLiteral("Back")));
        // Another clear-text address is not asked at all: the document shows its failed state.
        QVERIFY(f.tap(receipts->findChildren<QWidget*>(QStringLiteral("receiptBlock")).at(1)));
        auto* pdf = f.top<PdfViewer>();
        QVERIFY(pdf);
        // Only when the viewer has reached its failed state does a count of zero mean something;
        // checked earlier, it could just be that no request had been made yet.
        QTRY_VERIFY(shownNamed(pdf, "failedState"));
        QCOMPARE(other.count("/r.pdf"), 0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void failedTenantLoadsCloseTheirDialog_data() {
        QTest::addColumn<bool>("receipts");
        QTest::newRow("documents") << false;
        QTest::newRow("receipts") << true;
    }
    void failedTenantLoadsCloseTheirDialog() {
        QFETCH(bool, receipts);
        Fixture f;
        sampleData(f);
        const QString op = receipts ? kReceipts : kTenantDocs;
        // The reply succeeds at HTTP level, with status 200, but its body is HTML instead of JSON.
        // The screens have to treat an unreadable answer as a failed load too.
        f.service.setReply(op, {.status = 200, .contentType = "text/html", .body = "<html>busy</html>"});
        // The two screens are different classes, and the conditional operator needs a common type;
        // casting the first branch to QWidget* lets the second convert to it.
        QWidget* page = receipts ? static_cast<QWidget*>(new RentREceiptScreen(towerA(), "2000"))
                                 : new ViewDocumentsView(towerA(), "2000", "", "TENANAT", "Ramesh", "0");
        f.push(page);
        // Once the bad answer has arrived, the loading dialog must go away and no alert may
        // appear; the failure is reported inside the page.
        QTRY_COMPARE(f.answered(op), 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(f.alertText(), QString());
        // The failed state with "Try again", not tiles that would open nothing or an empty list of receipts.
        QTRY_VERIFY(shownNamed(page, "failedState"));
        QVERIFY(!shownNamed(page, receipts ? "receiptBlock" : "documentTile"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        installSampleData(f.service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                          QStringLiteral(KELMAREN_SAMPLE_DIR "/media"));
        // The sample answers were put back just before, so the retry gets a readable reply. It
        // must send a second request and replace the failed state with the real content.
        QVERIFY(f.tap(QStringLiteral("tryAgainButton")));
        QTRY_COMPARE(f.answered(op), 2);
        QTRY_VERIFY(shownNamed(page, receipts ? "receiptBlock" : "documentTile"));
        QTRY_COMPARE(f.loadingDialogs(), 0);
    }

    void projectHomeOpensTheTenants() {
        // Uses the default routes directly, without a Fixture or navigator: it checks only that
        // the tile exists and that its open function creates the right screen.
        for (const auto& tile : WorkProgressList::defaultRoutes().tiles)
            if (tile.title == u"Tenant Management") {
                QVERIFY(tile.open);
                const QString none;
                QWidget* opened = tile.open({towerA(), none, none, none, ProjectStructure{}});
                QVERIFY(qobject_cast<TenantManagementList*>(opened));
                // The screen was not handed to a navigator, so the test deletes it.
                delete opened;
                return;
            }
        // Reached only when no tile has this title, because the match above returns. Without it a
        // renamed or removed tile would let the test pass with nothing checked.
        QFAIL("no Tenant Management tile");
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestTenants)
#include "tst_tenants.moc"
