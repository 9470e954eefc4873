/*
 * Drives the booking screens the way a user would, from payment terms to preview and booking and
 * through the club membership form, against a test service that records requests. A test builds
 * its own Fixture, loads the sample replies, pushes a screen, acts on widgets by the names they
 * carry, and then compares what is shown with the fields that reached the service. The replies
 * have to be in place before a screen is pushed, because opening it already sends a request. The
 * helpers at the top carry a test to a given point of the chain and report failure by null or
 * false, so the calling test can stop there.
 */
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include "accessibility_check.h"
#include "booking_test_support.h"
#include "core/logging.h"
#include "fixture.h"
#include "modules/bookingforms/book_a_sale_form_view.h"
#include "modules/bookingforms/booking_preview_view.h"
#include "modules/bookingforms/buyer_details_view.h"
#include "modules/bookingforms/membership_form_view.h"
#include "modules/bookingforms/payment_terms_view.h"
#include "modules/sales/sales_management_view.h"
#include "sample_data.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/embedded_pdf_view.h"

using FieldList = QList<QPair<QString, QString>>;
using namespace BookingTest;

namespace {
// These strings are the keys under which replies are set and recorded requests are looked up, so
// they have to match the service's operation names to the letter. kBook stands for the sale of a
// flat; a membership is booked under set-flat-member-book, which its tests spell out.
const QString kTemplates = QStringLiteral("get-buyer-masonry-list");
const QString kTitle = QStringLiteral("set-sales-type");
const QString kPreview = QStringLiteral("template-flat-sell-before");
const QString kBook = QStringLiteral("set-flat-book");
const QString kFlats = QStringLiteral("get-flat-list-by-project");

// The first two values come back in requests as project_id 101 and towar_id 11, and the name heads
// the preview in capitals. Changing one of them means changing the expected requests and titles
// below.
ProjectScope towerA() {
    return {QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), QStringLiteral("Project"),
            QString()};
}

// Gives null when no widget has the name or when it is not a line edit, since qobject_cast passes
// null through. It serves the title and date choosers as well as the typed fields, which is how
// the tests read a picked value with text().
QLineEdit* edit(Fixture& f, const QString& name) {
    return qobject_cast<QLineEdit*>(f.find(name));
}

using ScreenReads::textOf;

// A booking of flat A-101 for 50,00,000 as the buyer details hand it on.
PaymentTermsHandOver booking(const QString& total = QStringLiteral("5000000.0")) {
    // The figures agree with each other: 1000 square feet at 5000 make the default total of
    // 50,00,000, so 1 per cent is 50,000. The parameter changes total_value alone; rate, area and
    // flat value keep the figures of the large booking even when a test asks for a total of 100.0.
    PaymentTermsHandOver h;
    BookingHandOver& b = h.booking;
    b.rate_put = 5000;
    b.total_value = total;
    auto flat = BookingRules::SharedFlat::create();
    flat->flat_name = QStringLiteral("A-101");
    flat->flat_id = QStringLiteral("101");
    flat->inventry_flat_name = QStringLiteral("A101");
    flat->flat_area = QStringLiteral("1000");
    b.flatList = {flat};
    b.buyer_name = QStringLiteral("Asha Verma");
    b.buyer_number = QStringLiteral("9822000001");
    b.buyer_email = QStringLiteral("asha@example.com");
    b.flag_investor = QStringLiteral("0");
    b.area_sqft = 1000;
    b.inventry_flat_name = QStringLiteral("A101");
    // The two choices are held as the words shown on screen and are turned into codes when the
    // request is made: previewAndSaleBooking expects "Self Funding" to go out as flat_funding_type
    // 0 and "Finished" as finshing_type 2.
    b.funding_type = QStringLiteral("Self Funding");
    b.finishing_type = QStringLiteral("Finished");
    b.flat_area = QStringLiteral("1000.0SqFt");
    b.flat_value = QStringLiteral("5000000.00");
    b.gst_value = QStringLiteral("250000.0");
    b.sd_value = QStringLiteral("0.0");
    b.flag_stump_cal = QStringLiteral("0");
    h.rate_text = QStringLiteral("5000.0");
    h.strAddress = QString();
    return h;
}

// Waits until the templates have loaded, because the stage cards cannot be worked before the page
// reaches Content. A load that fails or takes longer than kStateWaitMs gives null. A test that
// wants the Failed state therefore pushes the page itself.
PaymentTermsView* openTerms(Fixture& f, const PaymentTermsHandOver& h = booking()) {
    auto* page = f.push(new PaymentTermsView(towerA(), h));
    if (!QTest::qWaitFor([page] { return stateOf(page) == StateStack::State::Content; }, kStateWaitMs))
        return nullptr;
    return page;
}

// One stage of 100 per cent with a title, ready for the preview.
bool oneWholeStage(Fixture& f) {
    // Rows count from 0. Row 1 is "Plinth", which takes a free remark; row 0 is "Booking Amount",
    // which asks for a date and would leave the stage unfinished here. The second check on the
    // picker makes sure that the tap closed it, since otherwise the percentage would be typed
    // behind an open dialog.
    if (!f.tap(QStringLiteral("Title, stage 1")) || !f.top<ChoicePickerDialog>())
        return false;
    if (!f.tapRow(QStringLiteral("pickerList"), 1) || f.top<ChoicePickerDialog>())
        return false;
    return f.type(QStringLiteral("Percentage, stage 1"), QStringLiteral("100"));
}

// Waits for the end of loading and not for success, so a preview that ends in Failed is returned
// too; failedPreviewStillBooks depends on that. Null means that the tap failed, that something
// other than the preview is on top, such as an alert about the stages, or that loading did not end
// in time.
BookingPreviewView* openPreview(Fixture& f) {
    if (!f.tap(QStringLiteral("PREVIEW BOOKING")))
        return nullptr;
    auto* preview = f.top<BookingPreviewView>();
    if (!preview ||
        !QTest::qWaitFor([preview] { return stateOf(preview) != StateStack::State::Loading; }, kStateWaitMs))
        return nullptr;
    return preview;
}

// The ids of the project whose sales lead to the membership form; clubDashboardBooksAMembership
// opens the dashboard with the same pair and arrives at that form.
ProjectScope club() {
    return {QStringLiteral("102"), QStringLiteral("21"), QStringLiteral("Godavari Residency"),
            QStringLiteral("Project"), QString()};
}

// The defaults open a new sale; membershipFromAReservation passes the mode "Reserve" and a filled
// record instead. As with openTerms, null means that the form did not reach Content in time.
MembershipFormView* openMembership(Fixture& f, const QString& mode = QStringLiteral("BookNewSale"),
                                   MembershipFormView::Named named = {}) {
    // An empty form number is filled in with "1", so callers need to name just what matters to
    // them. The struct is taken by value, which keeps this change away from the caller's own copy.
    if (named.memberShipform.isEmpty())
        named.memberShipform = QStringLiteral("1");
    auto* form = f.push(new MembershipFormView(mode, club(), named));
    if (!QTest::qWaitFor([form] { return stateOf(form) == StateStack::State::Content; }, kStateWaitMs))
        return nullptr;
    return form;
}

// Every field a membership needs, the amount typed with its grouping.
bool fillMembership(Fixture& f) {
    // The chain stops at the first step that fails, so later fields stay untouched and the caller
    // sees false. Order matters around the flats: the picker takes a tap on row 1, which is B-102,
    // and has to be closed by SUBMIT before the next field can be reached. The amount 1,00,000 is
    // the base of the GST and total checks in the tests that follow.
    return f.type(QStringLiteral("Enter Member Name"), QStringLiteral("Sunil Patil")) &&
           f.pickDay(QStringLiteral("Select Member Date of Birth"), QDate(1985, 3, 7)) &&
           f.tap(QStringLiteral("Select one or multiple flats.")) && f.tapRow(QStringLiteral("pickerList"), 1) &&
           f.tap(QStringLiteral("SUBMIT")) &&
           f.type(QStringLiteral("Enter mobile number"), QStringLiteral("9822001234")) &&
           f.type(QStringLiteral("Enter email address"), QStringLiteral("sunil@example.com")) &&
           f.type(QStringLiteral("Enter Residential Address"), QStringLiteral("College Road, Nashik")) &&
           f.type(QStringLiteral("Enter Correspondence Address"), QStringLiteral("College Road, Nashik")) &&
           f.type(QStringLiteral("Enter Membership Period"), QStringLiteral("10 years")) &&
           f.type(QStringLiteral("Enter Membership Amount"), QStringLiteral("1,00,000")) &&
           f.type(QStringLiteral("Enter Aadhar Number"), QStringLiteral("123412341234"));
}

// The colour a field is drawn in just inside its outline, where no text reaches.
QRgb groundOf(QWidget* field) {
    // The column is fixed and the row is half the field's own height, so two fields are sampled at
    // like points. The result is useful for comparing two fields, not as a colour to hold against
    // a constant.
    return field->grab().toImage().pixel(4, field->height() / 2);
}

// Counts the cards that are entirely visible. The plain findChildren count used elsewhere also
// includes cards that have been scrolled out of sight, so it cannot tell whether the layout leaves
// them enough room.
int wholeCards(QWidget* terms) {
    int whole = 0;
    for (QWidget* card : terms->findChildren<QWidget*>(QStringLiteral("stageCard")))
        whole += wholeInSight(card) ? 1 : 0;
    return whole;
}

} // namespace

// Qt Test runs the private slots as tests in the order they are declared, and takes a slot ending
// in _data as the source of rows for the test of the same name. The helpers at the end sit in a
// plain private section so that they are not run as tests. Tests share no widgets, since a Fixture
// lives inside one slot; the environment variable changed in bookingFailures is the exception that
// outlasts a Fixture and has to be put back.
class TestBookingChain : public QObject {
    Q_OBJECT
private slots:
    // ---- payment terms

    void termsOpenOnACustomStage() {
        Fixture f;
        sampleData(f);
        // The log has to exist before the page is pushed, or the page's ready line could be
        // written before anyone collects it. It is not used by name afterwards: the lines are read
        // through the static ReadyLog::lines().
        const ReadyLog log;
        PaymentTermsView* terms = openTerms(f);
        QVERIFY(terms);
        // Waits, because the ready line may follow the change to Content. Comparing with exactly 1
        // also catches a page that announces itself twice.
        QTRY_COMPARE(ReadyLog::lines().size(), 1);
        QVERIFY(ReadyLog::lines().first().startsWith("ready PaymentTermsView "));
        // The comparison is between ordered lists, so it settles the order of the fields and the
        // absence of extra ones as well as their values.
        QCOMPARE(f.service.lastRequest(kTemplates).fields,
                 (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}}));
        QCOMPARE(textOf(terms, "flatAreaValue"), QStringLiteral("1000.0 Sq.Ft."));
        QCOMPARE(textOf(terms, "rateValue"), QStringLiteral("₹ 5,000.00"));
        // Figures handed on from the booking are shown with Indian grouping, here 50,00,000.00.
        // The running totals of the stages are not grouped: the same sum reads 5000000.00 in
        // templates(). Expected texts have to follow whichever of the two labels they check.
        QCOMPARE(textOf(terms, "totalValueShown"), QStringLiteral("₹ 50,00,000.00"));
        QCOMPARE(terms->findChildren<QWidget*>(QStringLiteral("stageCard")).size(), 1);
        QCOMPARE(textOf(terms, "totalPercent"), QStringLiteral("0.00 %"));
        QCOMPARE(textOf(terms, "totalAmount"), QStringLiteral("₹ 0.00"));
        QVERIFY(ScreenReads::heardChosen(f.find(QStringLiteral("Custom Template"))));
        QVERIFY(!shownNamed(terms, QStringLiteral("templateChooser")));
        // The title chooser is the grey box its neighbours are, as high.
        QWidget* title = f.find(QStringLiteral("Title, stage 1"));
        QWidget* percent = f.find(QStringLiteral("Percentage, stage 1"));
        QCOMPARE(title->height(), percent->height());
        QVERIFY(title->height() >= 45);
        QCOMPARE(groundOf(title), groundOf(percent));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    // At the first window size the rows above the stages scroll away with them: three cards show whole while the
    // totals and PREVIEW BOOKING stay.
    void stagesFillTheFirstWindowSize() {
        Fixture f;
        sampleData(f);
        // The size is set before the page opens, so the page is laid out for it from the start and
        // not adapted afterwards.
        f.navigator->resize(1100, 650);
        PaymentTermsView* terms = openTerms(f);
        QVERIFY(terms);
        QVERIFY(f.tap(QStringLiteral("Slab Wise Payment")));
        QCOMPARE(terms->findChildren<QWidget*>(QStringLiteral("stageCard")).size(), 4);
        // Reaching the last stage by keyboard has to scroll it into view; the next check would
        // fail if the focus went to a field below the visible part.
        QVERIFY(f.tabTo(QStringLiteral("Amount, stage 4")));
        QVERIFY(wholeInSight(f.focused()));
        // The negative distance scrolls down towards the last card, which takes the heading and
        // the advance out of view and leaves their room to the stages.
        QVERIFY(f.wheel(QStringLiteral("stageScroll"), -30));
        QVERIFY2(wholeCards(terms) >= 3, qPrintable(QString::number(wholeCards(terms)) + u" whole cards"));
        QVERIFY(wholeInSight(f.find(QStringLiteral("PREVIEW BOOKING"))));
        QVERIFY(wholeInSight(terms->findChild<AppText*>(QStringLiteral("totalAmount"))));
        // Back up to the top, the heading and the advance come back.
        QVERIFY(f.tabTo(QStringLiteral("Advance amount"), true));
        QVERIFY(wholeInSight(f.find(QStringLiteral("Advance amount"))));
        QVERIFY_RENDERED(f.navigator->top());
    }

    // Picking a title or a date by keyboard builds no card again: the focus goes on within the same card.
    void pickingKeepsTheFocusInTheCard() {
        Fixture f;
        sampleData(f);
        PaymentTermsView* terms = openTerms(f);
        QVERIFY(terms);
        QVERIFY(f.tabTo(QStringLiteral("Title, stage 1")));
        QWidget* title = f.focused();
        // Both pointers are kept from before the first pick. Comparing them later with what find
        // returns, or with the focused widget, shows that the card is still the same one; a
        // rebuilt card would have equal texts but other widgets.
        QWidget* percent = f.find(QStringLiteral("Percentage, stage 1"));
        f.press(Qt::Key_Return);
        QVERIFY(f.top<ChoicePickerDialog>());
        // The first Down lands on row 0 and the second on row 1. The second visit to the picker
        // needs a single Down for row 0, although the stage has the title of row 1 by then.
        f.press(Qt::Key_Down);
        f.press(Qt::Key_Down);
        f.press(Qt::Key_Return); // "Plinth"
        QTRY_COMPARE(f.top<PaymentTermsView>(), terms);
        QCOMPARE(edit(f, QStringLiteral("Title, stage 1"))->text(), QStringLiteral("Plinth"));
        QCOMPARE(f.find(QStringLiteral("Title, stage 1")), title);
        QCOMPARE(f.focused(), f.find(QStringLiteral("Remarks/Date, stage 1")));
        // A title that asks for a date: its date chooser is next, and after the date the percentage.
        QVERIFY(f.tabTo(QStringLiteral("Title, stage 1"), true));
        f.press(Qt::Key_Return);
        QVERIFY(f.top<ChoicePickerDialog>());
        f.press(Qt::Key_Down);
        f.press(Qt::Key_Return); // "Booking Amount"
        QTRY_COMPARE(f.top<PaymentTermsView>(), terms);
        QCOMPARE(edit(f, QStringLiteral("Title, stage 1"))->text(), QStringLiteral("Booking Amount"));
        // The free remark and the date chooser carry the same name, so the field is looked up
        // again after the title has changed. The cast on the next line tells the two apart.
        QCOMPARE(f.focused(), f.find(QStringLiteral("Remarks/Date, stage 1")));
        QVERIFY(qobject_cast<ChooserField*>(f.focused()));
        f.press(Qt::Key_Return);
        QVERIFY(f.top<DatePickerDialog>());
        // With no date chosen yet the calendar starts at today, so one step to the right gives
        // tomorrow, written as day, month and year.
        f.press(Qt::Key_Right);
        f.press(Qt::Key_Return);
        QTRY_COMPARE(f.top<PaymentTermsView>(), terms);
        QCOMPARE(edit(f, QStringLiteral("Remarks/Date, stage 1"))->text(),
                 QDate::currentDate().addDays(1).toString(QStringLiteral("dd-MM-yyyy")));
        QCOMPARE(f.focused(), percent);
        QCOMPARE(f.find(QStringLiteral("Title, stage 1")), title);
        // Types into whatever has the focus, so it also proves that the percentage is ready for
        // input without a click. 100 per cent of 50,00,000 gives the amount 5000000.00.
        f.typeHere(QStringLiteral("100"));
        QCOMPARE(edit(f, QStringLiteral("Amount, stage 1"))->text(), QStringLiteral("5000000.00"));
        QVERIFY_RENDERED(f.navigator->top());
    }

    void failedTemplatesOfferTryAgain() {
        Fixture f;
        sampleData(f);
        // The reply arrives normally and fails by its error_code alone, so this covers a refusal
        // by the service and not a broken connection.
        f.service.setJson(kTemplates, R"({"Response":{"error_code":"1","msg":"No templates."}})");
        auto* terms = f.push(new PaymentTermsView(towerA(), booking()));
        QTRY_COMPARE(stateOf(terms), StateStack::State::Failed);
        QVERIFY_RENDERED(f.navigator->top());
        // Puts the ordinary replies back in place of the refusal. This has to come before "Try
        // again", which sends the request a second time. The paths are joined from string literals
        // when the file is compiled.
        installSampleData(f.service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                          QStringLiteral(KELMAREN_SAMPLE_DIR "/media"));
        QVERIFY(f.tap(QStringLiteral("Try again")));
        QTRY_COMPARE(stateOf(terms), StateStack::State::Content);
    }

    // Typing keeps the card: focus and cursor stay, the other figure and the totals follow.
    void cardsFollowTheTyping() {
        Fixture f;
        sampleData(f);
        PaymentTermsView* terms = openTerms(f);
        QVERIFY(terms);
        QLineEdit* percent = edit(f, QStringLiteral("Percentage, stage 1"));
        // 25 per cent of 50,00,000 is 1250000.00, which the amount field has to show without being
        // typed in.
        QVERIFY(f.type(QStringLiteral("Percentage, stage 1"), QStringLiteral("25")));
        QCOMPARE(edit(f, QStringLiteral("Amount, stage 1"))->text(), QStringLiteral("1250000.00"));
        // The same field, not one built anew, with the cursor where typing left it.
        QCOMPARE(edit(f, QStringLiteral("Percentage, stage 1")), percent);
        QCOMPARE(percent->cursorPosition(), 2);
        QCOMPARE(textOf(terms, "totalPercent"), QStringLiteral("25.00 %"));
        QVERIFY(f.tap(QStringLiteral("Add stage after 1")));
        // The other direction: 1666665 of 5000000 is 33.3333 per cent, shown to three places as
        // 33.333. Together with the first stage the total is 1250000 + 1666665 = 2916665.
        QVERIFY(f.type(QStringLiteral("Amount, stage 2"), QStringLiteral("1666665")));
        QCOMPARE(edit(f, QStringLiteral("Percentage, stage 2"))->text(), QStringLiteral("33.333"));
        QCOMPARE(textOf(terms, "totalAmount"), QStringLiteral("₹ 2916665.00"));
        // The remaining stage moves up and is named stage 1 from here on, so the remark typed
        // below goes to the stage that was added second. The total falls by the removed 1250000 to
        // 1666665.
        QVERIFY(f.tap(QStringLiteral("Remove stage 1")));
        QCOMPARE(terms->findChildren<QWidget*>(QStringLiteral("stageCard")).size(), 1);
        QCOMPARE(textOf(terms, "totalAmount"), QStringLiteral("₹ 1666665.00"));
        QVERIFY(f.type(QStringLiteral("Remarks/Date, stage 1"), QStringLiteral("On signing")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void advance() {
        Fixture f;
        sampleData(f);
        PaymentTermsView* terms = openTerms(f);
        QVERIFY(terms);
        // The refusals come one at a time and in a fixed order: a missing amount, an amount above
        // the total, then a missing remark. An alert has to be closed before the form can be used
        // again.
        QVERIFY(f.tap(QStringLiteral("advanceSubmitButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Please enter advance payment received."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // One more than the total of 5000000, the smallest whole amount that is refused. Removing
        // the last digit below turns 5000001 into 500000, which is accepted and makes the 10.000
        // per cent expected for the new stage.
        QVERIFY(f.type(QStringLiteral("Advance amount"), QStringLiteral("5000001")));
        QVERIFY(f.tap(QStringLiteral("advanceSubmitButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Advance payment should not be greater than total amount."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QVERIFY(f.key(QStringLiteral("Advance amount"), Qt::Key_Backspace));
        QVERIFY(f.tap(QStringLiteral("advanceSubmitButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Please enter remark."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QVERIFY(f.type(QStringLiteral("Advance remark"), QStringLiteral("Cheque 1021")));
        QVERIFY(f.tap(QStringLiteral("advanceSubmitButton")));
        // The accepted advance becomes a stage of its own in front of the blank one, which makes
        // two cards. Its two input fields are emptied, so a second tap could not enter the same
        // advance again.
        QTRY_COMPARE(terms->findChildren<QWidget*>(QStringLiteral("stageCard")).size(), 2);
        QCOMPARE(edit(f, QStringLiteral("Title, stage 1"))->text(), QStringLiteral("Advance"));
        QCOMPARE(edit(f, QStringLiteral("Percentage, stage 1"))->text(), QStringLiteral("10.000"));
        QCOMPARE(edit(f, QStringLiteral("Advance amount"))->text(), QString());
        QCOMPARE(edit(f, QStringLiteral("Advance remark"))->text(), QString());
        QCOMPARE(textOf(terms, "totalAmount"), QStringLiteral("₹ 500000.00"));
        // A tab gives the advance up.
        QVERIFY(f.tap(QStringLiteral("Slab Wise Payment")));
        QVERIFY(f.tap(QStringLiteral("Custom Template")));
        QCOMPARE(terms->findChildren<QWidget*>(QStringLiteral("stageCard")).size(), 1);
        QCOMPARE(edit(f, QStringLiteral("Title, stage 1"))->text(), QString());
    }

    void templates() {
        Fixture f;
        sampleData(f);
        PaymentTermsView* terms = openTerms(f);
        QVERIFY(terms);
        QVERIFY(f.tap(QStringLiteral("Slab Wise Payment")));
        QVERIFY(ScreenReads::heardChosen(f.find(QStringLiteral("Slab Wise Payment"))));
        // The four stages come from the template and cover the whole price. The first has 500000
        // of 5000000, which is 10 per cent, and the percentages add up to 100.
        QCOMPARE(terms->findChildren<QWidget*>(QStringLiteral("stageCard")).size(), 4);
        QCOMPARE(edit(f, QStringLiteral("Title, stage 1"))->text(), QStringLiteral("Plinth"));
        QCOMPARE(edit(f, QStringLiteral("Amount, stage 1"))->text(), QStringLiteral("500000.00"));
        QCOMPARE(textOf(terms, "totalPercent"), QStringLiteral("100.00 %"));
        QCOMPARE(textOf(terms, "totalAmount"), QStringLiteral("₹ 5000000.00"));
        // find gives null for a missing widget, so this checks that a template's stages offer no
        // button to add another, unlike the custom stage in cardsFollowTheTyping.
        QVERIFY(!f.find(QStringLiteral("Add stage after 1")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // An edit stays with the template.
        QVERIFY(f.type(QStringLiteral("Remarks/Date, stage 1"), QStringLiteral("Due in May")));
        // The template's name is itself the control that opens the list of other templates.
        // Choosing one replaces the cards: three stages now, the second with 3750000 of 5000000,
        // or 75 per cent.
        QVERIFY(f.tap(QStringLiteral("Default Payment Template")));
        QVERIFY(f.top<PlainDialog>());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Down Payment Plan")));
        QTRY_COMPARE(f.top<PaymentTermsView>(), terms);
        QCOMPARE(terms->findChildren<QWidget*>(QStringLiteral("stageCard")).size(), 3);
        QCOMPARE(edit(f, QStringLiteral("Amount, stage 2"))->text(), QStringLiteral("3750000.00"));
        // Tapping the tab again goes back to the default template and not to the one chosen last.
        // The remark typed before the change is still there, so the edit was kept with the
        // template and not just in the cards on screen.
        QVERIFY(f.tap(QStringLiteral("Slab Wise Payment")));
        QCOMPARE(textOf(terms, "templateName"), QStringLiteral("Default Payment Template"));
        QCOMPARE(edit(f, QStringLiteral("Remarks/Date, stage 1"))->text(), QStringLiteral("Due in May"));
        // A stage whose title asks for a date takes one from the picker.
        QVERIFY(f.pickDay(QStringLiteral("Remarks/Date, stage 3"), QDate::currentDate().addDays(1)));
        QTRY_COMPARE(edit(f, QStringLiteral("Remarks/Date, stage 3"))->text(),
                     QDate::currentDate().addDays(1).toString(QStringLiteral("dd-MM-yyyy")));
    }

    void titles() {
        Fixture f;
        sampleData(f);
        PaymentTermsView* terms = openTerms(f);
        QVERIFY(terms);
        QVERIFY(f.tap(QStringLiteral("Title, stage 1")));
        auto* picker = f.top<ChoicePickerDialog>();
        QVERIFY(picker);
        // The search ignores case: "SLAB" finds "Slab 1" and "Slab 2". Rows are counted within the
        // narrowed list, so row 1 is "Slab 2" here, while the full list has it at row 3.
        QVERIFY(f.type(QStringLiteral("Search"), QStringLiteral("SLAB")));
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tapRow(QStringLiteral("pickerList"), 1));
        QTRY_COMPARE(f.top<PaymentTermsView>(), terms);
        QCOMPARE(edit(f, QStringLiteral("Title, stage 1"))->text(), QStringLiteral("Slab 2"));

        // The search stays; a custom title is refused empty and when it is there already.
        QVERIFY(f.tap(QStringLiteral("Title, stage 1")));
        QCOMPARE(edit(f, QStringLiteral("Search"))->text(), QStringLiteral("SLAB"));
        QVERIFY(f.tap(QStringLiteral("ADD CUSTOM")));
        QVERIFY(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("Enter Custom Payment Title"));
        // This message opens as a dialog above the entry dialog, which is why says looks at the
        // top widget and why CLOSE is followed by more typing into the same field.
        QVERIFY(f.tap(QStringLiteral("OK")));
        QTRY_VERIFY(says(f, QStringLiteral("Please enter payment title.")));
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        // The lower-case spelling is refused as a duplicate, so titles are compared without regard
        // to case. The count of 0 below shows that both refusals are decided on the page, with no
        // request sent.
        QVERIFY(f.type(QStringLiteral("Custom Title"), QStringLiteral("possession")));
        QVERIFY(f.tap(QStringLiteral("OK")));
        QTRY_VERIFY(says(f, QStringLiteral("Entered payment title has already exists. Please enter new payment title "
                                           "or select from a payment title list.")));
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("Enter Custom Payment Title"));
        QCOMPARE(f.service.count(kTitle), 0);

        // Refused by the service: its message, the title kept.
        QVERIFY(clearAndType(f, QStringLiteral("Refused")));
        QVERIFY(f.tap(QStringLiteral("OK")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("This payment title cannot be added."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.top<PlainDialog>()->title(), QStringLiteral("Enter Custom Payment Title"));
        QCOMPARE(edit(f, QStringLiteral("Custom Title"))->text(), QStringLiteral("Refused"));

        QVERIFY(clearAndType(f, QStringLiteral("Registration")));
        QVERIFY(f.tap(QStringLiteral("OK")));
        // An accepted title closes the entry dialog and the picker together, so the terms page is
        // on top again without a further tap.
        QTRY_COMPARE(f.top<PaymentTermsView>(), terms);
        QCOMPARE(f.service.lastRequest(kTitle).fields, (FieldList{{"user_id", "9876543210"},
                                                                  {"project_id", "101"},
                                                                  {"towar_id", "11"},
                                                                  {"sales_type_name", "Registration"}}));
        // The reply's titles replace both lists: the narrowed one too.
        QVERIFY(f.tap(QStringLiteral("Title, stage 1")));
        QTRY_COMPARE(qobject_cast<QAbstractItemView*>(f.find(QStringLiteral("pickerList")))->model()->rowCount(), 7);
    }

    // ---- preview and booking

    void differenceSettlesInTheLastStage() {
        // The total of 100 makes the rounding visible: 33.333 per cent three times gives 33.33
        // three times, 99.99 in all, and 0.01 is left over. The last stage takes it and becomes
        // 33.34, or 33.340 per cent, so that the stages add up to 100.00.
        Fixture f;
        sampleData(f);
        PaymentTermsView* terms = openTerms(f, booking(QStringLiteral("100.0")));
        QVERIFY(terms);
        for (int stage = 1; stage <= 3; ++stage) {
            // The page opens with one stage, so just the second and third are added. Stage n takes
            // row n: "Plinth", "Slab 1" and "Slab 2", which have no date to fill in.
            if (stage > 1)
                QVERIFY(f.tap(QStringLiteral("Add stage after ") + QString::number(stage - 1)));
            QVERIFY(f.tap(QStringLiteral("Title, stage ") + QString::number(stage)));
            QVERIFY(f.tapRow(QStringLiteral("pickerList"), stage));
            QVERIFY(f.type(QStringLiteral("Percentage, stage ") + QString::number(stage), QStringLiteral("33.333")));
        }
        // The first tap settles the difference and stays on the terms page, so openPreview would
        // give null here. The second attempt, below, goes through because nothing is left over.
        QVERIFY(f.tap(QStringLiteral("PREVIEW BOOKING")));
        QCOMPARE(f.alertText(),
                 QStringLiteral("The difference amount of ₹ 0.01 will be \nadjusted in your final payment template"));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.top<PaymentTermsView>(), terms);
        QCOMPARE(edit(f, QStringLiteral("Amount, stage 3"))->text(), QStringLiteral("33.34"));
        QCOMPARE(edit(f, QStringLiteral("Percentage, stage 3"))->text(), QStringLiteral("33.340"));
        QCOMPARE(textOf(terms, "totalAmount"), QStringLiteral("₹ 100.00"));
        // Moved with the keyboard, the stages go in the order shown.
        QVERIFY(f.key(QStringLiteral("Percentage, stage 1"), Qt::Key_Down, Qt::AltModifier));
        QCOMPARE(edit(f, QStringLiteral("Title, stage 2"))->text(), QStringLiteral("Plinth"));
        BookingPreviewView* preview = openPreview(f);
        QVERIFY(preview);
        const QString stages = f.service.lastRequest(kPreview).field("payment_term_json");
        QVERIFY(stages.indexOf(u"\"Slab 1\"") < stages.indexOf(u"\"Plinth\""));
        QVERIFY(stages.indexOf(u"\"Plinth\"") < stages.indexOf(u"\"Slab 2\""));
    }

    void previewAndSaleBooking() {
        Fixture f;
        sampleData(f);
        // The two plain widgets stand in for the page before the chain and the form that starts
        // it. Closing the final message has to remove the page marked true along with those above
        // it and stop at the opener; the last comparison of this test checks that.
        auto* opener = new QWidget;
        opener->setProperty(BookingPreviewView::startsChainProperty, false);
        f.navigator->setRoot(opener);
        auto* form = f.push(new QWidget);
        form->setProperty(BookingPreviewView::startsChainProperty, true);
        PaymentTermsHandOver h = booking();
        const QString pan = f.makeFile(QStringLiteral("pan-front.jpg"));
        const QString aadhar = f.makeFile(QStringLiteral("aadhaar.PDF"));
        // The number after the file name travels with the document and becomes the end of its part
        // name in the booking: 1 gives pan_image_1 and 0 gives aadhar_image_0. It does not depend
        // on how many files are sent.
        h.documents.arrPanFilesUpload->append(
            {QStringLiteral("pan-front.jpg"), 1, {pan, QStringLiteral("pan-front.jpg"), 12}});
        h.documents.arrAadharFilesUpload->append(
            {QStringLiteral("aadhaar.PDF"), 0, {aadhar, QStringLiteral("aadhaar.PDF"), 12}});
        h.aadhar_no = QStringLiteral("123412341234");
        h.pan_no = QStringLiteral("ABCPV1234K");
        h.strAddress = QStringLiteral("Baner, Pune");
        PaymentTermsView* terms = openTerms(f, h);
        QVERIFY(terms);
        QVERIFY(oneWholeStage(f));
        // Started after the terms page has loaded, so that the single line expected below is the
        // preview's own.
        const ReadyLog log;
        BookingPreviewView* preview = openPreview(f);
        QVERIFY(preview);
        QCOMPARE(preview->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS -- PURCHASE ORDER PREVIEW"));
        // A copy of what the preview sent, kept so that the booking can be compared with it
        // further down.
        const FieldList sent = f.service.lastRequest(kPreview).fields;
        QStringList keys;
        for (const auto& field : sent)
            keys << field.first;
        // The keys are part of the agreement with the service, in this order and with spellings
        // such as finshing_type and towar_id. Correcting a spelling on the client's side would
        // make this comparison fail.
        QCOMPARE(keys, (QStringList{"user_id",
                                    "project_id",
                                    "buyer_name",
                                    "flat_area",
                                    "rate_put",
                                    "flat_value",
                                    "brokerage_value",
                                    "sd_value",
                                    "gst_value",
                                    "total_value",
                                    "finshing_type",
                                    "payment_term_json",
                                    "buyer_email",
                                    "buyer_number",
                                    "podium_id",
                                    "no_of_park",
                                    "flatList",
                                    "customer_charges",
                                    "flat_booking_status",
                                    "flag_investor",
                                    "aadhar_no",
                                    "pan_no",
                                    "flat_buyer_id",
                                    "parkinglist",
                                    "address",
                                    "broker_id",
                                    "broker_percentage",
                                    "towar_id",
                                    "flat_market_value",
                                    "flag_stump_cal",
                                    "lead_id",
                                    "payment_term_type",
                                    "flat_remark",
                                    "flat_booking_remark",
                                    "flat_funding_type",
                                    "fluter"}));
        const TestService::Request asked = f.service.lastRequest(kPreview);
        QCOMPARE(asked.field("rate_put"), QStringLiteral("5000.00"));
        QCOMPARE(asked.field("finshing_type"), QStringLiteral("2"));
        QCOMPARE(asked.field("flat_funding_type"), QStringLiteral("0"));
        // 0 stands for stages entered under Custom Template; fromTheFormToTheBooking expects 1
        // after Slab Wise Payment.
        QCOMPARE(asked.field("payment_term_type"), QStringLiteral("0"));
        QCOMPARE(asked.field("address"), QStringLiteral("Baner, Pune"));
        QCOMPARE(asked.field("fluter"), QStringLiteral("1"));
        QVERIFY(asked.field("payment_term_json").startsWith(u"[{\"date_show\":\"0\""));
        auto* pdf = preview->findChild<EmbeddedPdfView*>();
        // The document is loaded after the page has its reply, so its status is waited for. The
        // zoom steps below double the level from 1.0 to 2.0 and take it back.
        QTRY_COMPARE(pdf->document()->status(), QPdfDocument::Status::Ready);
        QTRY_COMPARE(ReadyLog::lines().size(), 1);
        QVERIFY(ReadyLog::lines().first().startsWith("ready BookingPreviewView "));
        QVERIFY(f.tap(QStringLiteral("Zoom in")));
        QCOMPARE(pdf->zoomLevel(), 2.0);
        QVERIFY(f.tap(QStringLiteral("Zoom out")));
        QCOMPARE(pdf->zoomLevel(), 1.0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // One "&", as the user reads it and as it is named.
        auto* bookButton = f.navigator->top()->findChild<QPushButton*>(QStringLiteral("bookButton"));
        // Qt reads a single ampersand in a button's text as the mark of a shortcut key, so a
        // visible one has to be written twice. The text as drawn and the accessible name are
        // checked separately because either could show the doubled sign or lose it.
        QCOMPARE(buttonShownText(bookButton->text()), QStringLiteral("SET PAYMENT TERMS & BOOK"));
        QCOMPARE(QAccessible::queryAccessibleInterface(bookButton)->text(QAccessible::Name),
                 QStringLiteral("SET PAYMENT TERMS & BOOK"));
        QCOMPARE(ScreenReads::drawnHeights(f.navigator->top(), {"SET PAYMENT TERMS & BOOK"}), QList<int>{45});

        QVERIFY(f.tap(QStringLiteral("SET PAYMENT TERMS & BOOK")));
        QTRY_COMPARE(f.service.count(kBook), 1);
        const TestService::Request book = f.service.lastRequest(kBook);
        QVERIFY(book.isMultipart());
        QVERIFY(book.header("Authorization").startsWith("Bearer "));
        // The preview sends 36 fields and the booking the first 35 of them, leaving out the
        // closing "fluter". A field added to the preview has to be placed with this in mind, since
        // the two requests are compared position by position.
        QCOMPARE(book.fields.size(), 35);
        QCOMPARE(book.fields.mid(0, 35), sent.mid(0, 35));
        QCOMPARE(book.files.size(), 2);
        QCOMPARE(book.files.at(0).name, QStringLiteral("pan_image_1"));
        QCOMPARE(book.files.at(0).fileName, QStringLiteral("pan-front.jpg"));
        QCOMPARE(book.files.at(0).contentType, QByteArray("application/octet-stream"));
        QCOMPARE(book.files.at(1).name, QStringLiteral("aadhar_image_0"));
        // The answer comes in after the request is counted, so the message is waited for. The
        // check on loading dialogs then makes sure that no waiting dialog is left beneath it.
        QTRY_VERIFY(f.top<PlainDialog>());
        QCOMPARE(textOf(f.navigator->top(), "bookedMessage"), QStringLiteral("Successfully booked a flat."));
        QCOMPARE(f.loadingDialogs(), 0);
        // Read by its message as it opens, not by its button alone.
        QCOMPARE(f.navigator->top()->accessibleName(), QStringLiteral("Successfully booked a flat."));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.navigator->top(), opener);
    }

    void bookingFailures_data() {
        // A row with an empty message accepts whatever alert appears, as long as there is one; the
        // refused row has to show the service's own words. The kind selects what is done to the
        // service before booking.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << "refused"
                                 << "This flat is no longer open for reservation.";
        QTest::newRow("500") << "500"
                             << "";
        QTest::newRow("connection") << "connection"
                                    << "";
        // Only 200 books.
        QTest::newRow("201") << "201"
                             << "";
    }
    void bookingFailures() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        Fixture f;
        sampleData(f);
        PaymentTermsHandOver h = booking();
        // This buyer name makes the sample service refuse the booking, which is all the "refused"
        // row needs. The other rows replace the booking reply or the service address, so the name
        // has no effect on their outcome.
        h.booking.buyer_name = QStringLiteral("Refused");
        PaymentTermsView* terms = openTerms(f, h);
        QVERIFY(terms);
        QVERIFY(oneWholeStage(f));
        BookingPreviewView* preview = openPreview(f);
        QVERIFY(preview);
        const QByteArray serviceUrl = f.service.baseUrl().toUtf8();
        // The variable belongs to the whole process and would send later tests to the closed port.
        // The guard puts the address back on leaving the function, also when a failing check
        // returns early.
        const auto restore = qScopeGuard([serviceUrl] { qputenv("KELMAREN_SERVICE_URL", serviceUrl); });
        if (kind == u"500") {
            TestService::Reply down;
            down.status = 500;
            down.contentType = "text/html";
            down.body = "<html>down</html>";
            f.service.setReply(kBook, down);
        } else if (kind == u"201") {
            // The body reports success, so the status is the one thing that can turn this reply
            // into a failure.
            f.service.setJson(kBook, R"({"Response":{"error_code":"0"}})", 201);
        } else if (kind == u"connection")
            qputenv("KELMAREN_SERVICE_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(closedPort()));
        QVERIFY(f.tap(QStringLiteral("SET PAYMENT TERMS & BOOK")));
        QTRY_VERIFY(!f.alertText().isEmpty());
        if (!message.isEmpty())
            QCOMPARE(f.alertText(), message);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // After a failure the same preview is on top again and its button can be pressed, so the
        // user can try again without entering the stages anew.
        QTRY_COMPARE(f.top<BookingPreviewView>(), preview);
        QVERIFY(f.find(QStringLiteral("SET PAYMENT TERMS & BOOK"))->isEnabled());
    }

    // No document: "Try again", and the booking can still be made.
    void failedPreviewStillBooks() {
        Fixture f;
        sampleData(f);
        PaymentTermsHandOver h = booking();
        // With this buyer name the sample service gives no document, while the booking itself goes
        // through. openPreview still returns the page, now in the Failed state. No papers were
        // attached, so the booking carries no files.
        h.booking.buyer_name = QStringLiteral("No Preview");
        PaymentTermsView* terms = openTerms(f, h);
        QVERIFY(terms);
        QVERIFY(oneWholeStage(f));
        BookingPreviewView* preview = openPreview(f);
        QVERIFY(preview);
        QCOMPARE(stateOf(preview), StateStack::State::Failed);
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("SET PAYMENT TERMS & BOOK")));
        QTRY_COMPARE(f.service.count(kBook), 1);
        QCOMPARE(f.service.lastRequest(kBook).files.size(), 0);
        QTRY_COMPARE(textOf(f.navigator->top(), "bookedMessage"), QStringLiteral("Successfully booked a flat."));
    }

    // The whole road: the form, an investor's two buyers with a PAN, a template, the preview and the booking.
    void fromTheFormToTheBooking() {
        Fixture f;
        sampleData(f);
        auto* opener = new QWidget;
        f.navigator->setRoot(opener);
        auto* form = f.push(new BookaSaleFormView(QStringLiteral("BookNewSale"), towerA()));
        QTRY_COMPARE(stateOf(form), StateStack::State::Content);
        QVERIFY(f.tap(QStringLiteral("Investor")));
        QVERIFY(f.tap(QStringLiteral("Select one or multiple flats.")));
        QVERIFY(f.tapRow(QStringLiteral("pickerList"), 0));
        QVERIFY(f.tapRow(QStringLiteral("pickerList"), 2));
        QVERIFY(f.tap(QStringLiteral("SUBMIT")));
        QVERIFY(f.type(QStringLiteral("Enter flat agreement value"), QStringLiteral("8000000")));
        QVERIFY(f.key(QStringLiteral("Enter flat agreement value"), Qt::Key_Return));
        QVERIFY(f.type(QStringLiteral("Enter mobile number"), QStringLiteral("9822000001")));
        QCOMPARE(ScreenReads::drawnHeights(form, {"RESERVE", "PROCEED"}), (QList<int>{45, 45}));
        QVERIFY(f.tap(QStringLiteral("PROCEED")));
        QVERIFY(f.top<BuyerDetailsView>());
        QCOMPARE(ScreenReads::drawnHeights(f.navigator->top(), {"SKIP FOR NOW", "SET PAYMENT TERMS"}),
                 (QList<int>{45, 45}));
        QVERIFY(f.type(QStringLiteral("Buyer's Name, A-201"), QStringLiteral("Ravi Kulkarni")));
        f.picker.nextFiles = {f.makeFile(QStringLiteral("ravi-pan.png"))};
        QVERIFY(f.tap(QStringLiteral("Upload Pan Card, A-201")));
        QVERIFY(f.tap(QStringLiteral("SET PAYMENT TERMS")));
        auto* terms = f.top<PaymentTermsView>();
        QVERIFY(terms);
        // The page was opened by the buyer details and not by openTerms, so the wait for its
        // templates is done here.
        QTRY_COMPARE(stateOf(terms), StateStack::State::Content);
        QVERIFY(f.tap(QStringLiteral("Slab Wise Payment")));
        BookingPreviewView* preview = openPreview(f);
        QVERIFY(preview);
        QCOMPARE(f.service.lastRequest(kPreview).field("payment_term_type"), QStringLiteral("1"));
        const QString flats = f.service.lastRequest(kPreview).field("flatList");
        // The name typed for flat A-201 is sent inside that flat's entry in the list, which is how
        // an investor's flats can have different buyers.
        QVERIFY(flats.contains(u"\"buyer_name\":\"Ravi Kulkarni\""));
        QVERIFY(f.tap(QStringLiteral("SET PAYMENT TERMS & BOOK")));
        QTRY_COMPARE(f.service.count(kBook), 1);
        QCOMPARE(f.service.lastRequest(kBook).files.size(), 1);
        QCOMPARE(f.service.lastRequest(kBook).files.first().name, QStringLiteral("pan_image_1"));
        QTRY_COMPARE(textOf(f.navigator->top(), "bookedMessage"), QStringLiteral("Successfully booked a flat."));
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.navigator->top(), opener);
    }

    // ---- club membership

    void membershipFormAndReserve() {
        Fixture f;
        sampleData(f);
        auto* opener = new QWidget;
        f.navigator->setRoot(opener);
        const ReadyLog log;
        MembershipFormView* form = openMembership(f);
        QVERIFY(form);
        QTRY_COMPARE(ReadyLog::lines().size(), 1);
        QVERIFY(ReadyLog::lines().first().startsWith("ready MembershipFormView "));
        // buyer_id is sent even when there is no buyer yet, as an empty value. When the form opens
        // from a reservation it holds that reservation's id, 7201 in membershipFromAReservation.
        QCOMPARE(f.service.lastRequest(kFlats).fields, (FieldList{{"user_id", "9876543210"},
                                                                  {"project_id", "102"},
                                                                  {"towar_id", "21"},
                                                                  {"buyer_id", ""},
                                                                  {"gst_flag", "1"}}));
        QCOMPARE(form->findChild<AppBar*>()->title(), QStringLiteral("GODAVARI RESIDENCY BOOK A SALE"));
        QVERIFY(ScreenReads::heardChosen(f.find(QStringLiteral("Gold"))));
        // The date rows are the light grey boxes of the text rows around them, as high and as padded.
        QWidget* name = f.find(QStringLiteral("Enter Member Name"));
        // Height, ground colour and style sheet are compared with the name field's instead of
        // fixed values, so a new look for text fields is accepted as long as the date rows follow
        // it.
        for (const char* hint :
             {"Select Member Date of Birth", "Select Spouse Date of Birth", "Select Anniversary Date"}) {
            auto* date = edit(f, QString::fromLatin1(hint));
            QCOMPARE(groundOf(date), groundOf(name));
            QCOMPARE(date->height(), name->height());
            QCOMPARE(date->styleSheet(), qobject_cast<QLineEdit*>(name)->styleSheet());
        }
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // On an untouched form the first missing entry is the member's name, and the alert names
        // that one alone. No question about reserving appears until the form is complete.
        QVERIFY(f.tap(QStringLiteral("RESERVE")));
        QCOMPARE(f.alertText(), QStringLiteral("Please enter member name"));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QVERIFY(fillMembership(f));
        QCOMPARE(edit(f, QStringLiteral("Select Member Date of Birth"))->text(), QStringLiteral("07-03-1985"));
        // The amount's grouping does not stop its GST or its total.
        QCOMPARE(textOf(form, "gstValue"), QStringLiteral("₹ 18,000.00"));
        QCOMPARE(textOf(form, "totalValue"), QStringLiteral("₹ 1,00,000.00"));
        // The choice between Gold and Silver is sent in flag_investor, where Silver is 1.
        // membershipFromAReservation reads the same code back and expects Silver to be chosen.
        QVERIFY(f.tap(QStringLiteral("Silver")));
        QVERIFY(f.tap(QStringLiteral("RESERVE")));
        QCOMPARE(f.alertText(), QStringLiteral("Are you sure, you want to reserve a flat?."));
        QVERIFY(f.pressAlertButton(QStringLiteral("YES")));
        QTRY_COMPARE(f.service.count(QStringLiteral("set-flat-member-book")), 1);
        const TestService::Request sent = f.service.lastRequest(QStringLiteral("set-flat-member-book"));
        // The size with the first and last field fixes the extent of the request without listing
        // it in full; the fields that depend on the input are checked one by one. The amount goes
        // out without its grouping, as 100000.
        QCOMPARE(sent.fields.size(), 46);
        QCOMPARE(sent.fields.first(), qMakePair(QStringLiteral("user_id"), QStringLiteral("9876543210")));
        QCOMPARE(sent.fields.last(), qMakePair(QStringLiteral("member_aadhar_no"), QStringLiteral("123412341234")));
        QCOMPARE(sent.field("flat_value"), QStringLiteral("100000"));
        QCOMPARE(sent.field("total_value"), QStringLiteral("100000"));
        QCOMPARE(sent.field("gst_value"), QStringLiteral("18000.0"));
        QCOMPARE(sent.field("flag_investor"), QStringLiteral("1"));
        // 3 marks a reservation. The same request made from the preview carries 0, as
        // membershipThroughThePreview shows.
        QCOMPARE(sent.field("flat_booking_status"), QStringLiteral("3"));
        QCOMPARE(sent.field("member_dob"), QStringLiteral("07-03-1985"));
        QVERIFY(sent.field("flatList").startsWith(u"[{\"flat_name\":\"B-102\""));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.navigator->top(), opener);
    }

    void membershipReserveRefused() {
        Fixture f;
        sampleData(f);
        MembershipFormView* form = openMembership(f);
        QVERIFY(form);
        QVERIFY(fillMembership(f));
        // Typing adds to what a field holds, so the name entered by fillMembership is selected
        // first and the new one replaces it. "Refused" is again the name the sample service turns
        // down.
        QVERIFY(f.key(QStringLiteral("Enter Member Name"), Qt::Key_A, Qt::ControlModifier));
        QVERIFY(f.type(QStringLiteral("Enter Member Name"), QStringLiteral("Refused")));
        QVERIFY(f.tap(QStringLiteral("RESERVE")));
        QVERIFY(f.pressAlertButton(QStringLiteral("YES")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("This membership can no longer be booked."));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // The refusal leads back to the same form with its entries kept and RESERVE ready to be
        // pressed again.
        QTRY_COMPARE(f.top<MembershipFormView>(), form);
        QCOMPARE(edit(f, QStringLiteral("Enter Member Name"))->text(), QStringLiteral("Refused"));
        QVERIFY(f.find(QStringLiteral("RESERVE"))->isEnabled());
    }

    void membershipThroughThePreview() {
        Fixture f;
        sampleData(f);
        auto* opener = new QWidget;
        f.navigator->setRoot(opener);
        MembershipFormView* form = openMembership(f);
        QVERIFY(form);
        QVERIFY(fillMembership(f));
        QVERIFY(f.tap(QStringLiteral("PROCEED")));
        // PROCEED leads straight to the payment terms here; the sale of a flat passes through the
        // buyer details first.
        auto* terms = f.top<PaymentTermsView>();
        QVERIFY(terms);
        QTRY_COMPARE(stateOf(terms), StateStack::State::Content);
        // A membership is handed on with an area of 0.0, shown without a unit, and a rate of 1.00.
        // The percentages are worked out from the total, so the stages are not affected by either.
        QCOMPARE(textOf(terms, "flatAreaValue"), QStringLiteral("0.0"));
        QCOMPARE(textOf(terms, "rateValue"), QStringLiteral("₹ 1.00"));
        QCOMPARE(textOf(terms, "totalValueShown"), QStringLiteral("₹ 1,00,000.00"));
        QVERIFY(oneWholeStage(f));
        BookingPreviewView* preview = openPreview(f);
        QVERIFY(preview);
        QVERIFY(f.tap(QStringLiteral("SET PAYMENT TERMS & BOOK")));
        QTRY_COMPARE(f.service.count(QStringLiteral("set-flat-member-book")), 1);
        // The preview page is shared with the sale of a flat, so this makes sure that a membership
        // goes to its own operation and that no flat sale is booked beside it. The request has the
        // same 46 fields as a direct reservation.
        QCOMPARE(f.service.count(kBook), 0);
        const TestService::Request sent = f.service.lastRequest(QStringLiteral("set-flat-member-book"));
        QCOMPARE(sent.fields.size(), 46);
        QCOMPARE(sent.field("customer_charges"), QString());
        QCOMPARE(sent.field("parkinglist"), QString());
        QCOMPARE(sent.field("flat_booking_status"), QStringLiteral("0"));
        // The percentage is sent as it was typed, 100, and not in the three-place form that
        // worked-out percentages have on screen.
        QVERIFY(sent.field("payment_term_json").contains(u"\"payment_percentage\":\"100\""));
        QCOMPARE(sent.field("member_ship_period"), QStringLiteral("10 years"));
        QTRY_COMPARE(textOf(f.navigator->top(), "bookedMessage"),
                     QStringLiteral("Successfully updated your flat details."));
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.navigator->top(), opener);
    }

    void membershipFromAReservation() {
        Fixture f;
        sampleData(f);
        MembershipFormView::Named named;
        // The adjacent raw strings are joined into one JSON text, so the commas at their ends
        // belong to the data. The GST fits the price: 18 per cent of 123456 is 22222.08.
        named.flatBuyerRequest = parseBody<get_broker_details::FlatBuyerRequest>(
            R"({"flat_buyer_id":"7201","flag_investor":"1","flat_buyer_name":"Kavita Rao","flat_buyer_number":"9822007201",)"
            R"("flat_buyer_email":"kavita@example.com","flat_value":"₹ 1,23,456","flat_total_without_gst":"123456",)"
            R"("flat_gst_value":"22222.08","aadhar_no":"999988887777","finshing_type":"1","flat_area":"900",)"
            R"("selected_flat":[{"flat_id":"2102","flat_name":"B-102"}],)"
            R"("member_details":[{"member_dob":"1985-03-07","spouse_name":"Arun Rao","member_ship_period":"5 years"}]})");
        named.strBuyerID = QStringLiteral("7201");
        MembershipFormView* form = openMembership(f, QStringLiteral("Reserve"), named);
        QVERIFY(form);
        QCOMPARE(f.service.lastRequest(kFlats).field("buyer_id"), QStringLiteral("7201"));
        QVERIFY(ScreenReads::heardChosen(f.find(QStringLiteral("Silver"))));
        QCOMPARE(edit(f, QStringLiteral("Enter Member Name"))->text(), QStringLiteral("Kavita Rao"));
        // The stored text "₹ 1,23,456" already has a sign and grouping and is shown again with two
        // decimals, so the form has to read such text as a number and not just copy it.
        QCOMPARE(edit(f, QStringLiteral("Enter Membership Amount"))->text(), QStringLiteral("₹ 1,23,456.00"));
        // A stored date is shown as it came, year first, while a date picked on the form is
        // written day first, as 07-03-1985 in membershipFormAndReserve.
        QCOMPARE(edit(f, QStringLiteral("Select Member Date of Birth"))->text(), QStringLiteral("1985-03-07"));
        QCOMPARE(edit(f, QStringLiteral("Enter Spouse Name"))->text(), QStringLiteral("Arun Rao"));
        QCOMPARE(textOf(form, "totalValue"), QStringLiteral("₹ 1,23,456.00"));
        QCOMPARE(textOf(form, "gstValue"), QStringLiteral("₹ 22,222.08"));
        QVERIFY(f.find(QStringLiteral("Select one or multiple flats.")));
        QVERIFY_RENDERED(f.navigator->top());
    }

    void clubDashboardBooksAMembership() {
        Fixture f;
        sampleData(f);
        const ProjectScope dashboard{QStringLiteral("102"), QStringLiteral("21"), QStringLiteral("Godavari Residency"),
                                     QStringLiteral("Project"), QStringLiteral("Wing B")};
        auto* view = f.push(new SalesManagementView(dashboard));
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
        // The same label could lead to either form; with this project's ids the dashboard has to
        // open the membership form and load it.
        QVERIFY(f.tap(QStringLiteral("BOOK A SALE")));
        auto* form = f.top<MembershipFormView>();
        QVERIFY(form);
        QTRY_COMPARE(stateOf(form), StateStack::State::Content);
    }

private:
    // Whether the dialog on top shows `message`.
    static bool says(Fixture& f, const QString& message) {
        // Looks through the top widget alone and wants the whole text to match, so a message in a
        // dialog further down does not count. Callers repeat the check with QTRY_VERIFY, because
        // the dialog may open a moment later.
        QWidget* top = f.navigator->top();
        if (!top)
            return false;
        for (const AppText* t : top->findChildren<AppText*>())
            if (t->fullText() == message)
                return true;
        return false;
    }
    static bool clearAndType(Fixture& f, const QString& text) {
        // Selecting and deleting come first because typing adds to the text already there. The
        // field's name is fixed, so this works while the dialog for a custom title is open.
        return f.key(QStringLiteral("Custom Title"), Qt::Key_A, Qt::ControlModifier) &&
               f.key(QStringLiteral("Custom Title"), Qt::Key_Backspace) && f.type(QStringLiteral("Custom Title"), text);
    }
};

// Supplies main with the Qt application the widgets need. The class is declared in this source
// file and uses Q_OBJECT, so the generated moc code has to be included after it; without that line
// the program would not link.
QTEST_MAIN(TestBookingChain)
#include "tst_booking_chain.moc"
