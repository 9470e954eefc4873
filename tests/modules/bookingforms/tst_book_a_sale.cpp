/*
 * Takes the form that books a flat through its whole life: opening empty or prefilled, pricing,
 * charges, parking, broker, checks, and then RESERVE, REJECT or PROCEED to the buyer details. A
 * test loads the sample service with sampleData(), opens the form with openForm(), fills it by
 * taps and keys through the Fixture and compares the widgets with the fields sent. Expected
 * amounts follow from the sample flats' areas and floors and the charges' rates. The sample data
 * has to be installed before the form opens, and a reply that differs from it has to be set after
 * that.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include "accessibility_check.h"
#include "booking_test_support.h"
#include "core/logging.h"
#include "fixture.h"
#include "modules/bookingforms/book_a_sale_form_view.h"
#include "modules/bookingforms/buyer_details_view.h"
#include "modules/bookingforms/payment_terms_view.h"
#include "modules/sales/available_inventory.h"
#include "modules/sales/plot_display_view.h"
#include "modules/sales/plot_map_view.h"
#include "modules/sales/sales_management_view.h"
#include "sample_data.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/widgets/expandable_tile.h"

using FieldList = QList<QPair<QString, QString>>;
using Named = BookaSaleFormView::Named;
using namespace BookingTest;
// Makes the struct known to Qt's meta-type system, without which it could not be a column of a
// test table or be read back with QFETCH. The macro has to stand outside any namespace and before
// its first use.
Q_DECLARE_METATYPE(BookaSaleFormView::Named)

namespace {
// Names under which replies are set and requests counted: the first loads the form, the second
// books or reserves, the third rejects a reservation.
const QString kFlats = QStringLiteral("get-flat-list-by-project");
const QString kBook = QStringLiteral("set-flat-book");
const QString kStatus = QStringLiteral("set-flat-status");

// The tower as the dashboard hands it to the form: no tower name.
ProjectScope towerA() {
    // With the tower's name empty the title is the project's name alone, while the id 11 still
    // goes out with the requests.
    return {QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), QStringLiteral("Project"),
            QString()};
}

// Looks a field up by its object name, such as "agreementField", to read its text. Typing goes
// through the Fixture instead and uses the label a user meets, such as "Enter flat agreement
// value".
QLineEdit* edit(QWidget* root, const QString& objectName) {
    return root->findChild<QLineEdit*>(objectName);
}

using ScreenReads::textOf;

// A reserved booking of the sample tower (flat A-104, booking 7002) with `extra` keys of its own.
get_broker_details::FlatBuyerRequest booking(const QByteArray& extra = {}) {
    // The figures agree with one another: 1034.56 square feet at 8,000 give 82,76,480, and 5% of
    // that is the 413824 of GST. A recalculation from the agreement value therefore arrives at the
    // same rate.
    QByteArray json = R"({"flat_buyer_id":"7002","flat_id_fk":"104","flat_buyer_name":"Meera Joshi",)"
                      R"("flat_buyer_number":"9822007002","flat_buyer_email":"meera@example.com",)"
                      R"("flat_area":"1034.56 SqFt","flat_rate_cal":"₹ 8,000","flat_value":"₹ 82,76,480",)"
                      R"("flat_gst_value":"413824","flag_investor":"0","flat_funding_type":"0","broker_name":"",)"
                      R"("flat_stamp_duty_value":"0","flat_total_without_gst":"8276480","finshing_type":"0",)"
                      R"("parking_list":[{"parking_serial_no":"P-14","mst_parking_id":"314","selected":"true"}],)"
                      R"("selected_flat":[{"flat_name":"A-104","flat_id":"104","flat_area":"1034.56"}])";
    // Extra keys come after the fixed ones, so a key such as "finshing_type" can occur twice and
    // the later value has to win.
    if (!extra.isEmpty())
        json += ',' + extra;
    // These two defaults are added only where `extra` does not bring its own, so the parking count
    // and the charges occur once.
    if (!json.contains("\"no_of_parking\""))
        json += R"(,"no_of_parking":"1")";
    if (!json.contains("\"custom_charges\""))
        json += R"(,"custom_charges":[[{"charges_id":"1","value":"150","name":"Development Charges"}],[]])";
    return parseBody<get_broker_details::FlatBuyerRequest>(json + '}');
}

// The booking id is a parameter of its own and may differ from the one inside the record. The
// reject test uses this to send an id the sample service refuses.
Named reserveNamed(const get_broker_details::FlatBuyerRequest& b, const QString& bookingId = QStringLiteral("7002")) {
    Named n;
    n.flatBuyerRequest = b;
    n.flatbuyerid = bookingId;
    n.flatidfk = QStringLiteral("104");
    n.strBuyerID = bookingId;
    return n;
}

// Returns only once the flats have loaded, so callers can use the pickers at once. The result is
// null when the load fails or takes too long; tests that want a failed load push the form
// themselves.
BookaSaleFormView* openForm(Fixture& f, const QString& mode = QStringLiteral("BookNewSale"), const Named& named = {}) {
    auto* form = f.push(new BookaSaleFormView(mode, towerA(), named));
    if (!QTest::qWaitFor([form] { return stateOf(form) == StateStack::State::Content; }, kStateWaitMs))
        return nullptr;
    return form;
}

// Ticks the flats at these rows of the flat picker and closes it.
bool chooseFlats(Fixture& f, const QList<int>& rows) {
    // Rows are positions in the sample list: 0 is A-101, 1 is A-102, 2 is A-201 and 3 is A-301.
    // The result is true only if SUBMIT has also closed the picker, so a caller can go on with the
    // form straight away.
    if (!f.tap(QStringLiteral("Select one or multiple flats.")) || !f.top<ChoicePickerDialog>())
        return false;
    for (int row : rows)
        if (!f.tapRow(QStringLiteral("pickerList"), row))
            return false;
    return f.tap(QStringLiteral("SUBMIT")) && !f.top<ChoicePickerDialog>();
}

// Empties the field with key presses as a user would, select all and Backspace, so that the form's
// own handling of edits takes part.
bool clearField(Fixture& f, const QString& name) {
    return f.key(name, Qt::Key_A, Qt::ControlModifier) && f.key(name, Qt::Key_Backspace);
}

// A form that passes every check: the flats at `rows` (A-101), an agreement value and a mobile number.
bool fillValid(Fixture& f, const QList<int>& rows = {0}) {
    // Return in the agreement value makes the form price the flat: 5000000 over the 1000 square
    // feet of A-101 gives a rate of 5,000. The buyer's name is left out because the checks do not
    // ask for it.
    return chooseFlats(f, rows) && f.type(QStringLiteral("Enter flat agreement value"), QStringLiteral("5000000")) &&
           f.key(QStringLiteral("Enter flat agreement value"), Qt::Key_Return) &&
           f.type(QStringLiteral("Enter mobile number"), QStringLiteral("9822000001"));
}

// Waits until every opened podium of the parking picker has opened all the way.
bool podiumsOpen(Fixture& f) {
    // A podium unfolds gradually, and places move while it does, so a tap aimed too early could
    // miss. Closed podiums are ignored, and the result is false when time runs out or no screen is
    // open.
    return QTest::qWaitFor(
        [&f] {
            QWidget* top = f.navigator->top();
            if (!top)
                return false;
            for (const ExpandableTile* tile : top->findChildren<ExpandableTile*>())
                if (tile->isExpanded() && tile->reveal() < 1)
                    return false;
            return true;
        },
        kStateWaitMs);
}

// Opens the parking places, then `podium`, taps `places` in it and closes with "OK".
bool pickPlaces(Fixture& f, const QString& podium, const QStringList& places) {
    // The picker opens only when a parking count has been entered, so that has to happen first. A
    // true result means "OK" was tapped, not that the picker closed; callers wait for the form to
    // be on top again.
    if (!f.tap(QStringLiteral("Select Parking Place")) ||
        !QTest::qWaitFor([&f] { return f.top<PlainDialog>() != nullptr; }, kStateWaitMs) || !f.tap(podium))
        return false;
    for (const QString& place : places) {
        // The place is looked up afresh on every poll, since it may not exist or be visible until
        // its podium has been opened.
        if (!QTest::qWaitFor(
                [&] {
                    QWidget* w = f.find(place);
                    return w && w->isVisible();
                },
                kStateWaitMs))
            return false;
        if (!podiumsOpen(f) || !f.tap(place))
            return false;
    }
    return f.tap(QStringLiteral("OK"));
}

bool reserveAndConfirm(Fixture& f) {
    // When a check refuses the booking, another message is shown instead of the question. The text
    // comparison then returns false and nothing is confirmed.
    if (!f.tap(QStringLiteral("RESERVE")))
        return false;
    if (f.alertText() != u"Are you sure, you want to reserve a flat?.")
        return false;
    return f.pressAlertButton(QStringLiteral("YES"));
}

// Gives the two ways a service can fail. "500" is an HTTP error with a page that is not JSON; any
// other kind is a well-formed answer whose error_code "1" means refusal, with a message for the
// user.
TestService::Reply failure(const QString& kind) {
    TestService::Reply r;
    if (kind == u"500") {
        r.status = 500;
        r.contentType = "text/html";
        r.body = "<html>down</html>";
    } else {
        r.body = R"({"Response":{"error_code":"1","msg":"Not now."}})";
    }
    return r;
}

} // namespace

// The slots share no state: each one creates its own Fixture and form, so they can be run singly
// or in another order.
class TestBookaSale : public QObject {
    Q_OBJECT
private slots:
    // ---- opening and loading

    void opensEmptyAndLoads() {
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        // A new sale asks for the flats with an empty buyer_id; continuing a reservation puts the
        // booking's id there.
        QCOMPARE(f.service.lastRequest(kFlats).fields, (FieldList{{"user_id", "9876543210"},
                                                                  {"project_id", "101"},
                                                                  {"towar_id", "11"},
                                                                  {"buyer_id", ""},
                                                                  {"gst_flag", "1"}}));
        QCOMPARE(form->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS"));
        for (const char* name : {"buyerNameField", "emailField", "mobileField", "flatAreaField", "rateField",
                                 "agreementField", "marketField"})
            QCOMPARE(edit(form, QString::fromLatin1(name))->text(), QString());
        // The buyer's kind and the funding are radio choices with a default, End Buyer and Self
        // Funding. RESERVE sends these as "0", and Investor and Bank Funding as "1".
        QVERIFY(ScreenReads::heardChosen(f.find(QStringLiteral("End Buyer"))));
        QVERIFY(ScreenReads::heardChosen(f.find(QStringLiteral("Self Funding"))));
        QVERIFY(!ScreenReads::heardChosen(f.find(QStringLiteral("Investor"))));
        QVERIFY(!shownNamed(form, QStringLiteral("reserveStrip")));
        QCOMPARE(textOf(form, QStringLiteral("totalValue")), QStringLiteral("Total Value (Excl. G.S.T) : ₹ 0.00"));
        // The 6% is part of the box's name and is the share the stamp duty test reckons with.
        QCOMPARE(f.find(QStringLiteral("stampDutyBox"))->accessibleName(), QStringLiteral("Stamp Duty Value (6%)"));
        QVERIFY(!shownNamed(form, QStringLiteral("parkingCountField")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    // No "ready" for a failed load; one once the first good load is drawn.
    void readyOnceLoadedAndDrawn() {
        Fixture f;
        sampleData(f);
        // Set after sampleData(), so it replaces the good list of flats; installing the sample
        // data again further down brings that list back.
        f.service.setReply(kFlats, failure(QStringLiteral("500")));
        const ReadyLog log;
        auto* form = f.push(new BookaSaleFormView(QStringLiteral("BookNewSale"), towerA()));
        QTRY_COMPARE(stateOf(form), StateStack::State::Failed);
        // Draws the failed page on purpose, as the line is tied to drawing: a "ready" written for
        // a failed page would have to appear now.
        form->repaint();
        QCoreApplication::processEvents();
        QVERIFY(ReadyLog::lines().isEmpty());
        installSampleData(f.service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                          QStringLiteral(KELMAREN_SAMPLE_DIR "/media"));
        QVERIFY(f.tap(QStringLiteral("Try again")));
        QTRY_COMPARE(ReadyLog::lines().size(), 1);
        QVERIFY(ReadyLog::lines().first().startsWith("ready BookaSaleFormView "));
        QCOMPARE(stateOf(form), StateStack::State::Content);
        // Forces one more paint after the first good one. The count must stay at one, since the
        // line marks the first drawing and not each later one.
        form->update();
        QCoreApplication::processEvents();
        QCOMPARE(ReadyLog::lines().size(), 1);
    }

    void prefillByMode_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Named>("named");
        QTest::addColumn<QString>("buyer"); // name|email|mobile
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("flats");
        Named lead;
        lead.buyerName = QStringLiteral("Asha Verma");
        lead.mobileNumber = QString();
        QTest::newRow("from a lead, without mobile") << "BookNewSale" << lead << "Asha Verma||"
                                                     << ""
                                                     << "Select one or multiple flats.";
        // The grid hands over flat ids and their summed area, 1000 and 600 square feet for 101 and
        // 201. The form turns the ids into names once its own list of flats has loaded.
        Named grid;
        grid.flatNoIds = QStringList{"101", "201"};
        grid.totalflatAreaCount = QStringLiteral("1600.0");
        QTest::newRow("flats from the grid") << "InventoryNew" << grid << "||"
                                             << "1600.0 SqFt"
                                             << "A-101, A-201";
        Named noIds;
        noIds.totalflatAreaCount = QStringLiteral("1250.0");
        QTest::newRow("grid without ids") << "InventoryNew" << noIds << "||"
                                          << "1250.0 SqFt"
                                          << "Select one or multiple flats.";
        QTest::newRow("an unknown mode is a new sale") << "Inventory" << lead << "Asha Verma||"
                                                       << ""
                                                       << "Select one or multiple flats.";
    }
    void prefillByMode() {
        QFETCH(QString, mode);
        QFETCH(Named, named);
        QFETCH(QString, buyer);
        QFETCH(QString, area);
        QFETCH(QString, flats);
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f, mode, named);
        QVERIFY(form);
        // Name, email and mobile are joined with bars into one text, so a single column of the
        // table covers three fields and "||" means that all three are empty.
        QCOMPARE(edit(form, "buyerNameField")->text() + u'|' + edit(form, "emailField")->text() + u'|' +
                     edit(form, "mobileField")->text(),
                 buyer);
        QCOMPARE(edit(form, "flatAreaField")->text(), area);
        QCOMPARE(textOf(form, QStringLiteral("flatPickerValue")), flats);
        QCOMPARE(f.service.lastRequest(kFlats).field("buyer_id"), QString());
    }

    void reservePrefill_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("finishing");  // as the picker shows it
        QTest::addColumn<QString>("sentFinish"); // finshing_type sent
        QTest::addColumn<bool>("parking");
        QTest::addColumn<QString>("charges"); // the value of the Development Charges sent, "" when not chosen
        // An old booking may carry finishing "0". The picker shows it as "Finished", and it is
        // sent on as "2".
        QTest::newRow("finished 0") << QByteArray(R"("finshing_type":"0")") << "Finished"
                                    << "2" << true << "150";
        QTest::newRow("raw 1") << QByteArray(R"("finshing_type":"1")") << "Raw"
                               << "1" << true << "150";
        // "3" is shown as "Finished" as well but is sent back unchanged, so the text in the picker
        // alone does not tell which code will go out.
        QTest::newRow("finished 3") << QByteArray(R"("finshing_type":"3")") << "Finished"
                                    << "3" << true << "150";
        QTest::newRow("no parking") << QByteArray(R"("no_of_parking":"0")") << "Finished"
                                    << "2" << false << "150";
        // The charges come as a list of lists. When the same charge occurs in two of them the
        // later value replaces the earlier one, so 200 is sent and not 100.
        QTest::newRow("a charge named twice")
            << QByteArray(R"("custom_charges":[[{"charges_id":"1","value":"100","name":"Development Charges"}],)"
                          R"([{"charges_id":"1","value":"200","name":"Development Charges"}]])")
            << "Finished"
            << "2" << true << "200";
        QTest::newRow("no charges") << QByteArray(R"("custom_charges":[])") << "Finished"
                                    << "2" << true << "";
    }
    void reservePrefill() {
        QFETCH(QByteArray, extra);
        QFETCH(QString, finishing);
        QFETCH(QString, sentFinish);
        QFETCH(bool, parking);
        QFETCH(QString, charges);
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f, QStringLiteral("Reserve"), reserveNamed(booking(extra)));
        QVERIFY(form);
        QCOMPARE(f.service.lastRequest(kFlats).field("buyer_id"), QStringLiteral("7002"));
        QVERIFY(shownNamed(form, QStringLiteral("reserveStrip")));
        QCOMPARE(edit(form, "buyerNameField")->text(), QStringLiteral("Meera Joshi"));
        QCOMPARE(edit(form, "flatAreaField")->text(), QStringLiteral("1034.56 SqFt"));
        QCOMPARE(textOf(form, QStringLiteral("flatPickerValue")), QStringLiteral("A-104"));
        QCOMPARE(textOf(form, QStringLiteral("finishingPickerValue")), finishing);
        // The load's recalculation prices the booking again from its agreement value.
        QCOMPARE(edit(form, "agreementField")->text(), QStringLiteral("₹ 82,76,480.00"));
        // 82,76,480 divided by 1034.56 gives exactly 8,000, so the recalculated rate matches the
        // one in the booking.
        QCOMPARE(edit(form, "rateField")->text(), QStringLiteral("₹ 8,000.00"));
        QCOMPARE(form->findChild<QCheckBox*>(QStringLiteral("parkingBox"))->isChecked(), parking);
        QCOMPARE(shownNamed(form, QStringLiteral("parkingCountField")), parking);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        QVERIFY(reserveAndConfirm(f));
        QTRY_COMPARE(f.service.count(kBook), 1);
        const TestService::Request sent = f.service.lastRequest(kBook);
        QCOMPARE(sent.field("finshing_type"), sentFinish);
        QCOMPARE(sent.field("flat_buyer_id"), QStringLiteral("7002"));
        // For a reservation this field carries the flat's id, 104; a new sale sends it empty.
        QCOMPARE(sent.field("podium_id"), QStringLiteral("104"));
        // The leading space is what remains of "₹ 8,000.00" once the currency sign and the commas
        // are taken out. The service is sent it that way, so the comparison includes it.
        QCOMPARE(sent.field("rate_put"), QStringLiteral(" 8000.00"));
        // The booking's own place goes with parking on, nothing with it off.
        QCOMPARE(sent.field("parkinglist"),
                 parking ? QStringLiteral(R"([{"parking_serial_no":"P-14","mst_parking_id":"314","selected":"true"}])")
                         : QStringLiteral("[]"));
        const QString chosen = sent.field("customer_charges");
        // An empty column means that the charge is not among those sent. Otherwise name and value
        // have to stand side by side, so that another charge's value cannot satisfy the check.
        if (charges.isEmpty())
            QVERIFY(!chosen.contains(u"Development Charges"));
        else
            QVERIFY2(chosen.contains(QStringLiteral("\"name\":\"Development Charges\",\"value\":\"%1\"").arg(charges)),
                     qPrintable(chosen));
    }

    void unreadablePrefillStillOpens() {
        Fixture f;
        sampleData(f);
        // Each amount here is text that is no number. The form still has to open, with the
        // agreement value empty and stamp duty off, and not carry a failed conversion into its
        // sums.
        const auto b = booking(R"("flat_value":"₹ lots","flat_total_without_gst":"n/a","flat_stamp_duty_value":"x",)"
                               R"("flag_stump_cal":"z","flat_area":"big")");
        BookaSaleFormView* form = openForm(f, QStringLiteral("Reserve"), reserveNamed(b));
        QVERIFY(form);
        QCOMPARE(edit(form, "agreementField")->text(), QString());
        QVERIFY(!form->findChild<QCheckBox*>(QStringLiteral("stampDutyBox"))->isChecked());
        // A division by an unreadable area or value would show up as "nan" or "inf" in one of the
        // labels, so all of them are searched.
        for (AppText* t : form->findChildren<AppText*>())
            QVERIFY2(!t->fullText().contains(u"nan") && !t->fullText().contains(u"inf"), qPrintable(t->fullText()));
        // With no readable value the reservation stops at the check, before a request is made.
        QVERIFY(f.tap(QStringLiteral("RESERVE")));
        QCOMPARE(f.alertText(), QStringLiteral("Please enter flat value."));
    }

    void failedLoadOffersTryAgain_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("refused") << "refused";
        QTest::newRow("500") << "500";
    }
    void failedLoadOffersTryAgain() {
        QFETCH(QString, kind);
        Fixture f;
        sampleData(f);
        f.service.setReply(kFlats, failure(kind));
        auto* form = f.push(new BookaSaleFormView(QStringLiteral("BookNewSale"), towerA()));
        QTRY_COMPARE(stateOf(form), StateStack::State::Failed);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Replaces the failing reply before "Try again" is tapped; the same form then loads in
        // place, without being opened anew.
        installSampleData(f.service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                          QStringLiteral(KELMAREN_SAMPLE_DIR "/media"));
        QVERIFY(f.tap(QStringLiteral("Try again")));
        QTRY_COMPARE(stateOf(form), StateStack::State::Content);
    }

    // ---- prices and keys

    void rateAndAgreementKeys() {
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        const QString rate = QStringLiteral("Enter Rate Per Sq.Ft.");
        const QString agreement = QStringLiteral("Enter flat agreement value");
        // Without an area Tab clears the agreement value.
        QVERIFY(f.type(agreement, QStringLiteral("123")));
        // There is a rate but no area, so no product can be formed, and the stale 123 is cleared
        // instead of being left to look like a result.
        QVERIFY(f.type(rate, QStringLiteral("5000")));
        QVERIFY(f.key(rate, Qt::Key_Tab));
        QCOMPARE(edit(form, "agreementField")->text(), QString());

        QVERIFY(chooseFlats(f, {0}));
        QCOMPARE(edit(form, "flatAreaField")->text(), QStringLiteral("1000.0 SqFt"));
        // Choosing flats prices nothing; Tab in the rate does.
        QCOMPARE(edit(form, "agreementField")->text(), QString());
        // 5000 times 1000 square feet gives 50,00,000. Just the computed field is rewritten, so
        // the rate keeps the plain "5000" that was typed.
        QVERIFY(f.key(rate, Qt::Key_Tab));
        QCOMPARE(edit(form, "agreementField")->text(), QStringLiteral("₹ 50,00,000.00"));
        QCOMPARE(edit(form, "rateField")->text(), QStringLiteral("5000"));
        QCOMPARE(textOf(form, QStringLiteral("totalValue")),
                 QStringLiteral("Total Value (Excl. G.S.T) : ₹ 50,00,000.00"));
        // Once an agreement value is present it takes precedence, and the rate is derived from it:
        // 5000000 over 1000 gives 5,000, now written in the form's own format.
        QVERIFY(f.key(rate, Qt::Key_Tab)); // the agreement value now gives the rate
        QCOMPARE(edit(form, "rateField")->text(), QStringLiteral("₹ 5,000.00"));

        // Enter with an empty rate clears the agreement value.
        QVERIFY(clearField(f, rate));
        QVERIFY(f.key(rate, Qt::Key_Return));
        QCOMPARE(edit(form, "agreementField")->text(), QString());
        // Enter in the agreement value keeps the cursor and the focus where they were.
        QVERIFY(f.tap(agreement));
        QVERIFY(f.type(agreement, QStringLiteral("6000000")));
        QLineEdit* value = edit(form, "agreementField");
        // Enter rewrites the text from "6000000" to "₹ 60,00,000.00", which would normally move
        // the cursor to the end. Position 3 has to survive that.
        value->setCursorPosition(3);
        QVERIFY(f.key(agreement, Qt::Key_Return));
        QCOMPARE(value->text(), QStringLiteral("₹ 60,00,000.00"));
        QCOMPARE(value->cursorPosition(), 3);
        QCOMPARE(f.focused(), value);
        QCOMPARE(edit(form, "rateField")->text(), QStringLiteral("₹ 6,000.00"));
        // Leaving a field recalculates.
        QVERIFY(f.tap(rate));
        QVERIFY(clearField(f, rate));
        QVERIFY(f.type(rate, QStringLiteral("4000")));
        QVERIFY(clearField(f, agreement));
        // Tapping another field moves the focus away, which prices the flat without Enter: 4000
        // times 1000 gives 40,00,000, as the agreement value is empty. The focus then has to rest
        // on the tapped field.
        QVERIFY(f.tap(QStringLiteral("Enter flat market value")));
        QCOMPARE(edit(form, "agreementField")->text(), QStringLiteral("₹ 40,00,000.00"));
        QCOMPARE(f.focused(), edit(form, "marketField"));
        // A letter typed into the rate is dropped, and the figures stay.
        QVERIFY(clearField(f, agreement));
        const QString rateBefore = edit(form, "rateField")->text();
        QVERIFY(f.type(rate, QStringLiteral("x")));
        QCOMPARE(edit(form, "rateField")->text(), rateBefore);
        // The agreement value is empty again, so Enter derives it from the unchanged rate and the
        // total is once more 40,00,000. Had the letter been taken in, the rate could not have been
        // read.
        QVERIFY(f.key(rate, Qt::Key_Return));
        QCOMPARE(textOf(form, QStringLiteral("totalValue")),
                 QStringLiteral("Total Value (Excl. G.S.T) : ₹ 40,00,000.00"));
    }

    void mobileKeepsTenDigits() {
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        // Without the letter, hyphen and space twelve digits remain, 987654321099, and the first
        // ten are kept.
        QVERIFY(f.type(QStringLiteral("Enter mobile number"), QStringLiteral("98a7-6543 21099")));
        QCOMPARE(edit(form, "mobileField")->text(), QStringLiteral("9876543210"));
        QCOMPARE(textOf(form, QStringLiteral("mobileCount")), QStringLiteral("10/10"));
    }

    // Typed or pasted, a price keeps only what an amount is written with, and no more digits than a double holds.
    void pricesTakeDigitsHoweverTheyArrive_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString market = QStringLiteral("Enter flat market value");
        // 1 << 20 is 1,048,576 characters. Nothing among them belongs in an amount, so the field
        // stays empty.
        QTest::newRow("a megabyte of letters pasted") << market << true << QString(1 << 20, u'x') << "";
        QTest::newRow("letters among digits pasted") << market << true << "12ab34.5"
                                                     << "1234.5";
        QTest::newRow("letters among digits typed") << market << false << "12ab34.5"
                                                    << "1234.5";
        // The currency sign, its space and the commas have to pass, because the form itself writes
        // amounts like this and a user may copy one from another field.
        QTest::newRow("an amount as the form writes it") << market << true << "₹ 1,23,456.50"
                                                         << "₹ 1,23,456.50";
        // Sixteen digits are refused as a whole and not cut short, since a shortened amount would
        // look like a valid but different price.
        QTest::newRow("more digits than a double holds") << market << true << "1234567890123456"
                                                         << "";
        // The letters, the dot after "Rs", the space, the second decimal point and the "/-" are
        // dropped, which turns 4000.5.0 into 4000.50.
        QTest::newRow("rate") << "Enter Rate Per Sq.Ft." << true << "Rs. 4000.5.0/-"
                              << "4000.50";
        QTest::newRow("agreement") << "Enter flat agreement value" << true << "five lakh"
                                   << "";
    }
    void pricesTakeDigitsHoweverTheyArrive() {
        QFETCH(QString, field);
        QFETCH(bool, paste);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        QVERIFY(paste ? f.paste(field, text) : f.type(field, text));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(field))->text(), kept);
    }

    void stampDuty() {
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        auto* box = form->findChild<QCheckBox*>(QStringLiteral("stampDutyBox"));
        // Without an agreement value a tap does nothing.
        QVERIFY(f.tap(QStringLiteral("stampDutyBox")));
        // There is no value to take a percentage of, so the box must not stay ticked.
        QVERIFY(!box->isChecked());
        QVERIFY(fillValid(f));
        // The box stays at the start of its row, ticked or not; the amount follows it.
        auto* amount = form->findChild<AppText*>(QStringLiteral("stampDutyAmount"));
        QCOMPARE(box->x(), 0);
        // The position is remembered relative to the form and compared after each tap, so a row
        // that shifts when the amount appears or goes would be noticed.
        const QPoint at = box->mapTo(form, QPoint());
        QVERIFY(f.tap(QStringLiteral("stampDutyBox")));
        QVERIFY(box->isChecked());
        // 6% of the agreement value of 50,00,000.
        QCOMPARE(textOf(form, QStringLiteral("stampDutyAmount")), QStringLiteral("₹ 3,00,000.00"));
        QCOMPARE(box->mapTo(form, QPoint()), at);
        QVERIFY(amount->x() > box->geometry().right() && amount->x() < box->geometry().right() + 40);
        QVERIFY(f.tap(QStringLiteral("stampDutyBox")));
        QVERIFY(!box->isChecked());
        QCOMPARE(box->mapTo(form, QPoint()), at);
        // With a market value the basis is asked for; stamp duty is on from then on.
        QVERIFY(f.type(QStringLiteral("Enter flat market value"), QStringLiteral("6000000")));
        QVERIFY(f.tap(QStringLiteral("stampDutyBox")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("Stamp Duty Calculation on"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Flat Market Value")));
        QVERIFY(ScreenReads::heardChosen(f.find(QStringLiteral("Flat Market Value"))));
        // CANCEL does not undo the choice made in the dialog: the box stays ticked, and the duty
        // is 6% of the market value of 60,00,000, which is 3,60,000.
        QVERIFY(f.tap(QStringLiteral("CANCEL")));
        QTRY_COMPARE(f.top<BookaSaleFormView>(), form);
        QVERIFY(box->isChecked());
        QCOMPARE(textOf(form, QStringLiteral("stampDutyAmount")), QStringLiteral("₹ 3,60,000.00"));
    }

    // ---- other charges

    void chargesDialog() {
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        // The charges depend on the flats' areas and floors, so the dialog stays closed until a
        // flat has been chosen.
        QVERIFY(f.tap(QStringLiteral("Select Other Charges")));
        QCOMPARE(f.alertText(), QStringLiteral("Please select flat no from a flat list."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QVERIFY(fillValid(f, {2, 3})); // A-201 (600, floor 2), A-301 (650, floor 3)
        QVERIFY(f.tap(QStringLiteral("Select Other Charges")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("OTHER CHARGES"));
        QCOMPARE(f.find(QStringLiteral("chargesScroll"))->width(), 300);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        for (const char* name : {"Floor Rise", "Legal Charges", "Maintenance Deposit", "Development Charges"})
            QVERIFY(f.tap(QString::fromLatin1(name)));
        // "1,50,000" and Enter stores 150000, shown grouped; the field is named with what it shows.
        const QList<QLineEdit*> fields =
            f.navigator->top()->findChildren<QLineEdit*>(QStringLiteral("chargeAmountField"));
        // Finds the position of one amount field by the start of its accessible name, as the rest
        // of that name is the amount. If nothing matches, the distance equals the size of the
        // list, which the next check catches.
        const auto at = std::find_if(fields.cbegin(), fields.cend(),
                                     [](const QLineEdit* e) {
                                         return e->accessibleName().startsWith(QStringLiteral("Development Charges"));
                                     }) -
                        fields.cbegin();
        QVERIFY(at < fields.size());
        QVERIFY(f.tap(QStringLiteral("chargeAmountField"), int(at)));
        // These keys go to whichever field has the focus, not to one looked up by name, because
        // the field's name changes together with its amount.
        f.press(Qt::Key_A, Qt::ControlModifier);
        f.press(Qt::Key_Backspace);
        f.typeHere(QStringLiteral("1,50,000"));
        f.press(Qt::Key_Return);
        // Return stores the amount in the field and must not submit the dialog with it.
        QVERIFY(f.top<PlainDialog>());
        QCOMPARE(fields.at(at)->text(), QStringLiteral("1,50,000.00"));
        QCOMPARE(fields.at(at)->accessibleName(), QStringLiteral("Development Charges, 1,50,000.00"));
        QStringList amounts;
        for (AppText* t : f.navigator->top()->findChildren<AppText*>(QStringLiteral("chargeAmount")))
            amounts << t->fullText();
        // Each row shows what it is charged: floor rise, per flat, per parking, per flat with GST, by area.
        QCOMPARE(amounts,
                 (QStringList{"₹ 1,57,500.00", "₹ 3,00,000.00", "₹ 3,00,000.00", "₹ 59,000.00", "₹ 59,000.00"}));
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("SUBMIT")));
        QTRY_COMPARE(f.top<BookaSaleFormView>(), form);
        QCOMPARE(textOf(form, QStringLiteral("chargesTileValue")),
                 QStringLiteral("Floor Rise, Development Charges, Legal Charges, Maintenance Deposit"));
        // The sum of the four ticked charges, 157500 + 300000 + 59000 + 59000. The parking row is
        // listed in the dialog but not counted.
        QCOMPARE(edit(form, "totalOtherChargesField")->text(), QStringLiteral("₹ 5,75,500.00"));
        // Added to the flat value: floor rise and the development charges.
        QCOMPARE(textOf(form, QStringLiteral("totalValue")),
                 QStringLiteral("Total Value (Excl. G.S.T) : ₹ 54,57,500.00"));
        QVERIFY(reserveAndConfirm(f));
        QTRY_COMPARE(f.service.count(kBook), 1);
        const QString sent = f.service.lastRequest(kBook).field("customer_charges");
        // The typed amount goes out as the charge's "value", while "total_value" holds what it
        // comes to for both flats.
        for (const char* total : {R"("total_value":"157500.0")", R"("value":"150000")", R"("total_value":"300000.0")",
                                  R"("total_value":"59000.0")"})
            QVERIFY2(sent.contains(QLatin1String(total)), qPrintable(sent));
        QVERIFY(!sent.contains(u"Parking"));
    }

    void chargesDialogCancelKeepsChoices() {
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        QVERIFY(chooseFlats(f, {0}));
        QVERIFY(f.tap(QStringLiteral("Select Other Charges")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("Legal Charges")));
        // Ticking alone names nothing until the dialog closes.
        QCOMPARE(textOf(form, QStringLiteral("chargesTileValue")), QString());
        // Closing the dialog with CANCEL keeps the ticks, just as SUBMIT does, so the tile then
        // names the charge.
        QVERIFY(f.tap(QStringLiteral("CANCEL")));
        QTRY_COMPARE(f.top<BookaSaleFormView>(), form);
        QCOMPARE(textOf(form, QStringLiteral("chargesTileValue")), QStringLiteral("Legal Charges"));
    }

    void noChargesConfigured() {
        Fixture f;
        sampleData(f);
        // A loadable but sparse list: one flat, no charges and no podiums. The percentages still
        // come along, so the form opens normally and just lacks these choices.
        const QByteArray reply = R"({"Response":{"error_code":"0","msg":"","flat_list":[{"flat_name":"A-1",)"
                                 R"("flat_id":"1","flat_area":"500","floor_number":"1"}],"custom_charges":[],)"
                                 R"("percentagate":{"stamp_durty":"6","gst_per":"5"}}})";
        f.service.setJson(kFlats, reply);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        // No podiums: the parking box is grey and stays off.
        QVERIFY(f.tap(QStringLiteral("Include Parking")));
        QVERIFY(!form->findChild<QCheckBox*>(QStringLiteral("parkingBox"))->isChecked());
        QVERIFY(chooseFlats(f, {0}));
        QVERIFY(f.tap(QStringLiteral("Select Other Charges")));
        // A flat has been chosen, so this is not the message about a missing flat but the one for
        // a project without charges.
        QCOMPARE(f.alertText(), QStringLiteral("Please set other charges from admin panel."));
        QVERIFY_RENDERED(f.navigator->top());
    }

    // ---- parking and broker

    void parkingPlaces() {
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        QVERIFY(fillValid(f));
        QVERIFY(f.tap(QStringLiteral("Include Parking")));
        // The number of places free in the sample project is shown behind the count, once the box
        // has been ticked.
        QCOMPARE(textOf(form, QStringLiteral("parkingAvailable")), QStringLiteral("/ 5"));
        // No count, no picker.
        QVERIFY(f.tap(QStringLiteral("Select Parking Place")));
        QCOMPARE(f.top<BookaSaleFormView>(), form);
        QVERIFY(f.type(QStringLiteral("Enter Parking Count"), QStringLiteral("2")));
        QVERIFY(f.tap(QStringLiteral("Select Parking Place")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("SELECT PARKING PLACE"));
        QVERIFY(f.tap(QStringLiteral("Podium 1")));
        QTRY_VERIFY(f.find(QStringLiteral("P-13")) && f.find(QStringLiteral("P-13"))->isVisible());
        QVERIFY(podiumsOpen(f));
        QVERIFY(f.tap(QStringLiteral("P-11")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // One of two: "OK" shows the red bar and stays.
        QVERIFY(f.tap(QStringLiteral("OK")));
        QVERIFY(shownNamed(f.navigator->top(), QStringLiteral("parkingBar")));
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("parkingBarClose")));
        QVERIFY(!shownNamed(f.navigator->top(), QStringLiteral("parkingBar")));
        QVERIFY(f.tap(QStringLiteral("P-12")));
        // A third is refused: the picker closes and says why.
        QVERIFY(f.tap(QStringLiteral("P-13")));
        QTRY_COMPARE(f.top<PlainDialog>()->title(),
                     QStringLiteral("Parking allocation cannot exceed the parking count."));
        QVERIFY(f.tap(QStringLiteral("OK")));
        QTRY_COMPARE(f.top<BookaSaleFormView>(), form);
        QCOMPARE(textOf(form, QStringLiteral("placeTileValue")), QStringLiteral("P-11, P-12"));

        // Off: nothing is booked, the places stay for later.
        QVERIFY(f.tap(QStringLiteral("Include Parking")));
        QCOMPARE(edit(form, "parkingCountField")->text(), QString());
        QVERIFY(reserveAndConfirm(f));
        QTRY_COMPARE(f.service.count(kBook), 1);
        QCOMPARE(f.service.lastRequest(kBook).field("parkinglist"), QStringLiteral("[]"));
        QCOMPARE(f.service.lastRequest(kBook).field("no_of_park"), QString());
        // CLOSE on the success message takes the form away with it, so the form is no longer on
        // top.
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QTRY_VERIFY(!f.top<BookaSaleFormView>());
    }

    void parkingOnAgainKeepsPlaces() {
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        QVERIFY(fillValid(f));
        QVERIFY(f.tap(QStringLiteral("Include Parking")));
        QVERIFY(f.type(QStringLiteral("Enter Parking Count"), QStringLiteral("1")));
        QVERIFY(pickPlaces(f, QStringLiteral("Podium 2"), {QStringLiteral("P-14")}));
        QTRY_COMPARE(f.top<BookaSaleFormView>(), form);
        // Off and on again. The count and the tile come back empty, but the form still remembers
        // P-14.
        QVERIFY(f.tap(QStringLiteral("Include Parking")));
        QVERIFY(f.tap(QStringLiteral("Include Parking")));
        QCOMPARE(textOf(form, QStringLiteral("placeTileValue")), QString());
        // The count has to be entered again before the picker opens. P-14 is then already ticked,
        // and one place of one is complete, so "OK" closes at once.
        QVERIFY(f.type(QStringLiteral("Enter Parking Count"), QStringLiteral("1")));
        QVERIFY(f.tap(QStringLiteral("Select Parking Place")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("Podium 2")));
        QTRY_VERIFY(f.find(QStringLiteral("P-14")) && f.find(QStringLiteral("P-14"))->isVisible());
        QVERIFY(ScreenReads::heardChosen(f.find(QStringLiteral("P-14"))));
        QVERIFY(f.tap(QStringLiteral("OK")));
        QTRY_COMPARE(f.top<BookaSaleFormView>(), form);
        QVERIFY(reserveAndConfirm(f));
        QTRY_COMPARE(f.service.count(kBook), 1);
        QCOMPARE(f.service.lastRequest(kBook).field("parkinglist"),
                 QStringLiteral(R"([{"parking_serial_no":"P-14","mst_parking_id":"314","selected":"true"}])"));
        // The parking charge came back with the switch.
        QVERIFY(f.service.lastRequest(kBook).field("customer_charges").contains(u"\"Parking\""));
    }

    void brokerFillsPercentage() {
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        QVERIFY(f.tap(QStringLiteral("Broker")));
        auto* picker = f.top<ChoicePickerDialog>();
        QVERIFY(picker);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The search narrows the brokers once it is submitted.
        QVERIFY(f.type(QStringLiteral("Search"), QStringLiteral("deccan")));
        auto* list = qobject_cast<QAbstractItemView*>(f.find(QStringLiteral("pickerList")));
        // Typing alone still leaves both brokers in the list; Return applies the search and must
        // not submit the dialog.
        QCOMPARE(list->model()->rowCount(), 2);
        QVERIFY(f.key(QStringLiteral("Search"), Qt::Key_Return));
        QVERIFY(f.top<ChoicePickerDialog>());
        QCOMPARE(list->model()->rowCount(), 1);
        QVERIFY(f.tapRow(QStringLiteral("pickerList"), 0));
        QVERIFY(f.tap(QStringLiteral("SUBMIT")));
        QTRY_COMPARE(f.top<BookaSaleFormView>(), form);
        // The percentage comes from the chosen broker's record and can be edited afterwards.
        QCOMPARE(edit(form, "brokerPercentageField")->text(), QStringLiteral("1.5"));
        QCOMPARE(textOf(form, QStringLiteral("brokerPickerValue")), QStringLiteral("Deccan Homes Brokers"));
        // Emptying the percentage while a broker is chosen makes PROCEED refuse. The rest of the
        // form is valid, so the message can have no other cause.
        QVERIFY(clearField(f, QStringLiteral("Enter broker percentage")));
        QVERIFY(fillValid(f));
        QVERIFY(f.tap(QStringLiteral("PROCEED")));
        QCOMPARE(f.alertText(), QStringLiteral("Please enter broker percentage"));
    }

    // ---- checks, RESERVE and REJECT

    void maskedNumberIsRefused_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("PROCEED") << "PROCEED";
        QTest::newRow("RESERVE") << "RESERVE";
    }
    void maskedNumberIsRefused() {
        QFETCH(QString, button);
        Fixture f;
        sampleData(f);
        Named lead;
        // A lead may bring a masked number. It is ten characters long but holds four digits, so a
        // check of the length alone would accept it.
        lead.mobileNumber = QStringLiteral("******1234");
        BookaSaleFormView* form = openForm(f, QStringLiteral("BookNewSale"), lead);
        QVERIFY(form);
        // The checks run in a fixed order, flat, then value, then mobile number. Each step of the
        // test settles one of them and expects the message of the next.
        QVERIFY(f.tap(button));
        QCOMPARE(f.alertText(), QStringLiteral("Please select flat no from a flat list."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QVERIFY(chooseFlats(f, {0}));
        // The rate alone is not enough: until Enter is pressed in it the agreement value stays
        // empty, and the button does not work it out. The two buttons word this message
        // differently.
        QVERIFY(f.type(QStringLiteral("Enter Rate Per Sq.Ft."), QStringLiteral("5000")));
        QVERIFY(f.tap(button));
        QCOMPARE(f.alertText(), button == u"RESERVE" ? QStringLiteral("Please enter flat value.")
                                                     : QStringLiteral("Please enter flat agreement value."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // Prices the flat at 5000 × 1000, which settles the value and leaves the mobile number as
        // the last obstacle.
        QVERIFY(f.key(QStringLiteral("Enter Rate Per Sq.Ft."), Qt::Key_Return));
        QVERIFY(f.tap(button));
        QCOMPARE(f.alertText(), QStringLiteral("Mobile number should be 10 digit."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QCOMPARE(f.service.count(kBook), 0);
        QCOMPARE(f.top<BookaSaleFormView>(), form);
    }

    void reserveSendsTheBooking() {
        Fixture f;
        sampleData(f);
        // A plain widget under the form, so that at the end the test can tell that exactly the
        // form was closed.
        auto* below = f.push(new QWidget);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        QVERIFY(f.tap(QStringLiteral("Investor")));
        QVERIFY(f.tap(QStringLiteral("Bank Funding")));
        QVERIFY(f.type(QStringLiteral("Enter Buyer Name"), QStringLiteral("Asha Verma")));
        QVERIFY(f.type(QStringLiteral("Enter email address (Optional)"), QStringLiteral("asha@example.com")));
        QVERIFY(f.type(QStringLiteral("Enter mobile number"), QStringLiteral("9822000001")));
        QVERIFY(chooseFlats(f, {0, 1})); // 1000 and 1250.5 square feet, both on floor 1
        QCOMPARE(edit(form, "flatAreaField")->text(), QStringLiteral("2250.5 SqFt"));
        QVERIFY(f.tap(QStringLiteral("Select finishing type")));
        QVERIFY(f.top<ChoicePickerDialog>());
        // The second finishing type is sent as "2".
        QVERIFY(f.tapRow(QStringLiteral("pickerList"), 1));
        QVERIFY(f.tap(QStringLiteral("SUBMIT")));
        QVERIFY(f.type(QStringLiteral("Enter flat agreement value"), QStringLiteral("10000000")));
        // Enter derives the rate: 10000000 over 2250.5 square feet is 4443.457, sent rounded as
        // 4443.46.
        QVERIFY(f.key(QStringLiteral("Enter flat agreement value"), Qt::Key_Return));
        QVERIFY(f.type(QStringLiteral("Enter flat market value"), QStringLiteral("12000000")));
        QVERIFY(f.tap(QStringLiteral("Include Parking")));
        QVERIFY(f.type(QStringLiteral("Enter Parking Count"), QStringLiteral("1")));
        QVERIFY(pickPlaces(f, QStringLiteral("Podium 2"), {QStringLiteral("P-14")}));
        QTRY_COMPARE(f.top<BookaSaleFormView>(), form);
        QVERIFY(f.tap(QStringLiteral("Select Other Charges")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("Floor Rise")));
        QVERIFY(f.tap(QStringLiteral("SUBMIT")));
        QTRY_COMPARE(f.top<BookaSaleFormView>(), form);
        QVERIFY(f.tap(QStringLiteral("Broker")));
        QVERIFY(f.tapRow(QStringLiteral("pickerList"), 0));
        QVERIFY(f.tap(QStringLiteral("SUBMIT")));
        QVERIFY(f.type(QStringLiteral("Enter Remark"), QStringLiteral("Corner flats")));
        // A market value is present, so the box asks for the basis. The market value is chosen,
        // which sends flag_stump_cal "1" and a duty of 6% of 12000000, that is 720000.
        QVERIFY(f.tap(QStringLiteral("stampDutyBox")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("Flat Market Value")));
        QVERIFY(f.tap(QStringLiteral("SUBMIT")));
        QTRY_COMPARE(f.top<BookaSaleFormView>(), form);
        // Parking was not ticked in the charges dialog; including a parking place adds that charge
        // by itself.
        QCOMPARE(textOf(form, QStringLiteral("chargesTileValue")), QStringLiteral("Floor Rise, Parking"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        QVERIFY(reserveAndConfirm(f));
        QTRY_COMPARE(f.service.count(kBook), 1);
        // The flats go out as compact JSON with their keys in this order, and buyer fields that
        // have not been filled in are written as null and not left out. The text is compared
        // character by character.
        const QString flats = QStringLiteral(
            R"([{"flat_name":"A-101","flat_id":"101","inventry_flat_name":"A101","flat_area":"1000",)"
            R"("masonry_id_fk":"32","masnory_name":"Floor","floor_number":"1","buyer_name":null,"mobile_number":null,)"
            R"("emailid":null,"address":null,"pan":null,"aadhar":null},)"
            R"({"flat_name":"A-102","flat_id":"102","inventry_flat_name":"A102","flat_area":"1250.5",)"
            R"("masonry_id_fk":"32","masnory_name":"Floor","floor_number":"1","buyer_name":null,"mobile_number":null,)"
            R"("emailid":null,"address":null,"pan":null,"aadhar":null}])");
        // Floor rise is 50 × 2250.5 × 1, as both flats are on floor 1, which gives 112525. One
        // parking place adds 300000.
        const QString charges = QStringLiteral(
            R"([{"id":"41","charges_id":"3","name":"Floor Rise","value":"50","calculated":"1","collected":"0",)"
            R"("charges_gst":"","selected":"true","total_value":"112525.0","unit":"per Sq.ft. per floor"},)"
            R"({"id":"43","charges_id":"4","name":"Parking","value":"300000","calculated":"2","collected":"0",)"
            R"("charges_gst":"","selected":"true","total_value":"300000.0","unit":"per Parking"}])");
        // The total is 10000000 + 112525 + 300000 = 10412525, and GST is 5% of it, 520626.25. The
        // rate and the flat value keep the space left by their currency sign; the market value was
        // typed and not rewritten, so it has none. Booking status "3" marks a reservation.
        QCOMPARE(
            f.service.lastRequest(kBook).fields,
            (FieldList{{"user_id", "9876543210"},
                       {"project_id", "101"},
                       {"towar_id", "11"},
                       {"buyer_name", "Asha Verma"},
                       {"flat_area", "2250.5 SqFt"},
                       {"rate_put", " 4443.46"},
                       {"flat_value", " 10000000.00"},
                       {"flat_market_value", "12000000"},
                       {"brokerage_value", "0"},
                       {"sd_value", "720000.0"},
                       {"gst_value", "520626.25"},
                       {"total_value", "10412525.0"},
                       {"finshing_type", "2"},
                       {"payment_term_type", "0"},
                       {"payment_term_json", ""},
                       {"buyer_email", "asha@example.com"},
                       {"buyer_number", "9822000001"},
                       {"podium_id", ""},
                       {"no_of_park", "1"},
                       {"flatList", flats},
                       {"flat_booking_status", "3"},
                       {"customer_charges", charges},
                       {"flag_investor", "1"},
                       {"aadhar_no", ""},
                       {"pan_no", ""},
                       {"flat_buyer_id", ""},
                       {"parkinglist", R"([{"parking_serial_no":"P-14","mst_parking_id":"314","selected":"true"}])"},
                       {"broker_id", "21"},
                       {"broker_percentage", "2"},
                       {"flag_stump_cal", "1"},
                       {"lead_id", ""},
                       {"flat_remark", "Corner flats"},
                       {"flat_funding_type", "1"}}));
        // "CLOSE" on the success closes the form too.
        QTRY_VERIFY(f.top<PlainDialog>());
        QCOMPARE(textOf(f.navigator->top(), QStringLiteral("dialogMessage")),
                 QStringLiteral("Successfully updated your flat details."));
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.navigator->top(), below);
    }

    void reserveFailureKeepsTheForm_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << "refused"
                                 << "This flat is no longer open for reservation.";
        // Takes the expected text from the application's own function, so a new wording there does
        // not break the test; what is checked is that the right kind of problem is reported.
        const auto shown = [](Api::Problem::Kind kind) {
            Api::Problem p;
            p.kind = kind;
            return Api::problemText(p);
        };
        QTest::newRow("500") << "500" << shown(Api::Problem::Status);
        QTest::newRow("connection") << "connection" << shown(Api::Problem::Connection);
    }
    void reserveFailureKeepsTheForm() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        QVERIFY(fillValid(f));
        // No reply is set for the "refused" row, so its message is the answer of the sample
        // service to this booking.
        QVERIFY(f.type(QStringLiteral("Enter Buyer Name"), QStringLiteral("Refused")));
        const QByteArray serviceUrl = f.service.baseUrl().toUtf8();
        // The address is an environment variable of the whole process. The guard puts it back
        // however the test ends, also when a check returns early, so that later tests still reach
        // their service.
        const auto restore = qScopeGuard([serviceUrl] { qputenv("KELMAREN_SERVICE_URL", serviceUrl); });
        // The failure is arranged after the form has loaded, so that it hits the booking and not
        // the list of flats. For "connection" the address is pointed at a port whose listener is
        // already gone.
        if (kind == u"500")
            f.service.setReply(kBook, failure(kind));
        else if (kind == u"connection")
            qputenv("KELMAREN_SERVICE_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(closedPort()));
        QVERIFY(reserveAndConfirm(f));
        QTRY_COMPARE(f.alertText(), message);
        // The loading dialog has to go as well; left open, it would keep the form out of reach
        // behind the message.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.top<BookaSaleFormView>(), form);
        // The input has to survive a failure, and RESERVE has to be enabled again, so that the
        // user can try once more without retyping.
        QCOMPARE(edit(form, "buyerNameField")->text(), QStringLiteral("Refused"));
        QVERIFY(f.find(QStringLiteral("RESERVE"))->isEnabled());
    }

    void reserveRunsOnce() {
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        QVERIFY(fillValid(f));
        TestService::Reply slow;
        slow.body = R"({"Response":{"error_code":"0","msg":"ok"}})";
        // The delay keeps the request pending long enough to look at the button in the meantime.
        slow.delayMs = 400;
        f.service.setReply(kBook, slow);
        QVERIFY(reserveAndConfirm(f));
        QTRY_COMPARE(f.asked(kBook), 1);
        // While the answer is pending the button is disabled, which is what keeps a second tap
        // from booking twice.
        QVERIFY(!form->findChild<QPushButton*>(QStringLiteral("RESERVE"))->isEnabled());
        QTRY_COMPARE(f.answered(kBook), 1);
        QCOMPARE(f.service.count(kBook), 1);
    }

    void rejectReservation() {
        Fixture f;
        sampleData(f);
        auto* below = f.push(new QWidget);
        // The id 9999 stands beside a record that says 7002. The request carries 9999, so the form
        // uses the id it was handed and not the one in the record.
        BookaSaleFormView* form = openForm(f, QStringLiteral("Reserve"), reserveNamed(booking(), "9999"));
        QVERIFY(form);
        QVERIFY(f.tap(QStringLiteral("REJECT")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("Are you sure you want to reject this booking?"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("YES")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("This booking has already been handled."));
        // Status "2" rejects. The flat's id goes along under flat_id_fk, taken from the hand-over,
        // as no flat has to be chosen anew.
        QCOMPARE(f.service.lastRequest(kStatus).fields, (FieldList{{"user_id", "9876543210"},
                                                                   {"project_id", "101"},
                                                                   {"towar_id", "11"},
                                                                   {"flat_buyer_id", "9999"},
                                                                   {"status", "2"},
                                                                   {"flat_id_fk", "104"}}));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // The question stays for another try.
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("NO")));
        QTRY_COMPARE(f.top<BookaSaleFormView>(), form);
        // The same question now gets a success, which closes both the question and the form, down
        // to the widget beneath.
        f.service.setJson(kStatus, R"({"Response":{"error_code":"0","msg":"Booking rejected."}})");
        QVERIFY(f.tap(QStringLiteral("REJECT")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("YES")));
        QTRY_COMPARE(f.navigator->top(), below);
    }

    // ---- PROCEED and the buyer details

    void proceedHandsOnTheBooking() {
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        QVERIFY(f.type(QStringLiteral("Enter Buyer Name"), QStringLiteral("Asha Verma")));
        QVERIFY(fillValid(f));
        QVERIFY(f.tap(QStringLiteral("Include Parking")));
        QVERIFY(f.type(QStringLiteral("Enter Parking Count"), QStringLiteral("2")));
        QVERIFY(f.key(QStringLiteral("Enter Parking Count"), Qt::Key_Return));
        // The percentage is typed with its sign and handed on as the bare "2".
        QVERIFY(f.type(QStringLiteral("Enter broker percentage"), QStringLiteral("2 %")));
        QVERIFY(f.type(QStringLiteral("Enter Remark"), QStringLiteral("Call after 6")));
        QVERIFY(f.tap(QStringLiteral("PROCEED")));
        auto* details = f.top<BuyerDetailsView>();
        QVERIFY(details);
        // A local copy that has to outlive the reference `h` into it. The flats inside are held by
        // pointer and shared with the form, which the end of this test relies on.
        const PaymentTermsHandOver p = details->paymentTermsHandOver();
        const BookingHandOver& h = p.booking;
        QCOMPARE(h.rate_put, 5000.0);
        // 5000000 plus two places at 300000 each. No place has been picked, so the list of places
        // is empty while the charge already follows the count.
        QCOMPARE(h.total_value, QStringLiteral("5600000.0")); // with 2 places of parking charge
        QCOMPARE(h.flatList.size(), 1);
        QCOMPARE(h.customer_charges.size(), 1);
        QCOMPARE(h.customer_charges.first()->name, Text("Parking"));
        QCOMPARE(h.parkinglist.size(), 0);
        QCOMPARE(h.buyer_name, QStringLiteral("Asha Verma"));
        QCOMPARE(h.buyer_number, QStringLiteral("9822000001"));
        QCOMPARE(h.flag_investor, QStringLiteral("0"));
        QCOMPARE(h.area_sqft, 1000.0);
        QCOMPARE(h.inventry_flat_name, QStringLiteral("A101"));
        QCOMPARE(h.funding_type, QStringLiteral("Self Funding"));
        QCOMPARE(h.broker_percentage, QStringLiteral("2"));
        // This text is put together without the space that the form's field shows, "1000.0 SqFt".
        QCOMPARE(h.flat_area, QStringLiteral("1000.0SqFt"));
        QCOMPARE(h.flat_value, QStringLiteral("5000000.00"));
        // 5% of the total of 5600000, so the parking charge is taxed as well.
        QCOMPARE(h.gst_value, QStringLiteral("280000.0"));
        QCOMPARE(h.no_of_park, QStringLiteral("2"));
        QCOMPARE(h.flat_remark, QStringLiteral("Call after 6"));
        QCOMPARE(h.sd_value, QStringLiteral("0.0"));
        QCOMPARE(h.flag_stump_cal, QStringLiteral("0"));
        QCOMPARE(p.rate_text, QStringLiteral("5000.0"));
        QCOMPARE(details->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        // What a later step writes into a flat, the form holds.
        h.flatList.first()->buyer_name = QStringLiteral("Written later");
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<BookaSaleFormView>(), form);
        QVERIFY(reserveAndConfirm(f));
        QTRY_COMPARE(f.service.count(kBook), 1);
        QVERIFY(f.service.lastRequest(kBook).field("flatList").contains(u"\"buyer_name\":\"Written later\""));
    }

    void buyerDetailsOfAnInvestor() {
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        QVERIFY(f.tap(QStringLiteral("Investor")));
        QVERIFY(fillValid(f, {1, 3})); // A-102, and A-301 with its buyer's contacts
        QVERIFY(f.tap(QStringLiteral("PROCEED")));
        auto* details = f.top<BuyerDetailsView>();
        QVERIFY(details);
        // An investor gets one entry per flat, each with its own contacts and documents; an end
        // buyer gets a single entry for all flats.
        QTRY_COMPARE(details->findChildren<QWidget*>(QStringLiteral("buyerEntry")).size(), 2);
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("Mobile Number, A-301")))->text(),
                 QStringLiteral("9822030101"));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("Buyer's Name, A-301")))->text(), QString());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        const QString first = f.makeFile(QStringLiteral("pan-front.jpg"));
        const QString second = f.makeFile(QStringLiteral("pan-again.PDF"));
        f.picker.nextFiles = {first};
        QVERIFY(f.tap(QStringLiteral("Upload Pan Card, A-102")));
        QCOMPARE(f.picker.lastMultiple, false);
        QCOMPARE(f.picker.lastExtensions, (QStringList{"jpg", "jpeg", "png", "pdf"}));
        // A second pick replaces the first file and does not add to it. The third one returns no
        // file, as after a cancelled dialog, and leaves the second in place.
        f.picker.nextFiles = {second};
        QVERIFY(f.tap(QStringLiteral("Upload Pan Card, A-102")));
        f.picker.nextFiles = {};
        QVERIFY(f.tap(QStringLiteral("Upload Pan Card, A-102")));
        QCOMPARE(f.picker.calls, 3);
        AppText* picked = details->findChildren<AppText*>(QStringLiteral("panFileName")).first();
        QCOMPARE(picked->fullText(), QStringLiteral("pan-again.PDF"));
        // The file's name keeps clear of its button.
        QWidget* button = f.find(QStringLiteral("Upload Pan Card, A-102"));
        // The distance from the button's right edge to the name's left edge, both measured in the
        // page's coordinates because the two may have different parents.
        QVERIFY(picked->mapTo(details, QPoint(0, 0)).x() - button->mapTo(details, QPoint(button->width(), 0)).x() >=
                16);
        QVERIFY(f.type(QStringLiteral("Pan Card No., A-102"), QStringLiteral("ABCPV1234K")));
        QVERIFY(f.type(QStringLiteral("Address, A-102"), QStringLiteral("Baner, Pune")));
        const PaymentTermsHandOver p = details->paymentTermsHandOver();
        // The file is kept in parallel places, the names, the contents with their path and the
        // entry's own name, and they all have to speak of the second file.
        QCOMPARE(p.documents.arrPanFilesUpload->size(), 1);
        QCOMPARE(p.documents.arrPanFilesUpload->first().name, QStringLiteral("pan-again.PDF"));
        QCOMPARE(p.documents.arrayPanCardFilesBytes->first().path, second);
        QCOMPARE(p.documents.arrBuyerDetails->first().panfileName, Text("pan-again.PDF"));
        // The entry of the first flat also supplies the booking's own PAN and address; no Aadhaar
        // number was typed, so that one stays empty.
        QCOMPARE(p.pan_no, QStringLiteral("ABCPV1234K"));
        QCOMPARE(p.strAddress, Text("Baner, Pune"));
        QCOMPARE(p.aadhar_no, QString());
        // Entries are numbered from zero, as text, so the second flat has index "1".
        QCOMPARE(p.documents.arrBuyerDetails->at(1).index, Text("1"));
        QVERIFY_RENDERED(f.navigator->top());
        // Skipping goes on to the payment terms without further input, and Back returns to the
        // same page, not to a new one.
        QVERIFY(f.tap(QStringLiteral("SKIP FOR NOW")));
        QVERIFY(f.top<PaymentTermsView>());
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<BuyerDetailsView>(), details);
    }

    void buyerDetailsOfAnEndBuyer() {
        Fixture f;
        sampleData(f);
        BookaSaleFormView* form = openForm(f);
        QVERIFY(form);
        QVERIFY(f.type(QStringLiteral("Enter Buyer Name"), QStringLiteral("Asha")));
        QVERIFY(fillValid(f, {0, 2}));
        {
            const ReadyLog log;
            QVERIFY(f.tap(QStringLiteral("PROCEED")));
            QTRY_COMPARE(ReadyLog::lines().size(), 1);
            QVERIFY(ReadyLog::lines().first().startsWith("ready BuyerDetailsView "));
        }
        auto* details = f.top<BuyerDetailsView>();
        QCOMPARE(details->findChildren<QWidget*>(QStringLiteral("buyerEntry")).size(), 1);
        // The entry lists the names used in the inventory, A101 and A201, not the "A-101" style of
        // the flat picker.
        QCOMPARE(details->findChild<QLineEdit*>(QStringLiteral("entryFlatField"))->text(),
                 QStringLiteral("A101, A201"));
        // The name corrected here is the booking's.
        QVERIFY(f.type(QStringLiteral("Enter Buyer Name"), QStringLiteral(" Verma")));
        QCOMPARE(details->paymentTermsHandOver().booking.buyer_name, QStringLiteral("Asha Verma"));
        // The number already has ten digits, so two more are dropped and the booking's number
        // stays as it was.
        QVERIFY(f.type(QStringLiteral("Enter Buyer Mobile Number"), QStringLiteral("12")));
        QCOMPARE(details->paymentTermsHandOver().booking.buyer_number, QStringLiteral("9822000001"));
    }

    // ---- openers

    void dashboardBooksASale() {
        Fixture f;
        sampleData(f);
        const ProjectScope dashboard{QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"),
                                     QStringLiteral("Project"), QStringLiteral("Tower A")};
        auto* view = f.push(new SalesManagementView(dashboard));
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
        // The dashboard has loaded by now. Its count is kept to show that coming back from the
        // form makes it ask once more, since a booking may have changed its figures.
        const int before = f.service.count(QStringLiteral("get-project-buyer-inventory"));
        QVERIFY(f.tap(QStringLiteral("BOOK A SALE")));
        auto* form = f.top<BookaSaleFormView>();
        QVERIFY(form);
        QTRY_COMPARE(stateOf(form), StateStack::State::Content);
        // The tower's id goes, its name does not.
        QCOMPARE(form->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS"));
        QCOMPARE(f.service.lastRequest(kFlats).field("towar_id"), QStringLiteral("11"));
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.service.count(QStringLiteral("get-project-buyer-inventory")), before + 1);
    }

    void gridBooksItsFlats() {
        Fixture f;
        sampleData(f);
        const ProjectScope grid{QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"),
                                QStringLiteral("Project"), QStringLiteral("Tower A")};
        auto* inventory = f.push(new AvailableInventory(grid, QStringLiteral("0"), QStringLiteral("1")));
        QTRY_COMPARE(stateOf(inventory), StateStack::State::Content);
        // Nothing chosen, nothing opens.
        QVERIFY(f.tap(QStringLiteral("PROCEED FOR BOOKING")));
        QCOMPARE(f.top<AvailableInventory>(), inventory);
        QTRY_VERIFY(f.find(QStringLiteral("101, Available")));
        QVERIFY(f.tap(QStringLiteral("101, Available")));
        QVERIFY(f.tap(QStringLiteral("102, Available")));
        QVERIFY(f.tap(QStringLiteral("PROCEED FOR BOOKING")));
        auto* form = f.top<BookaSaleFormView>();
        QVERIFY(form);
        QTRY_COMPARE(stateOf(form), StateStack::State::Content);
        QCOMPARE(form->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS"));
        // The grid's own sum is shown, 2022.21, not the 2250.5 that the form's list of flats gives
        // for A-101 and A-102. The area handed over is kept as it comes.
        QCOMPARE(edit(form, "flatAreaField")->text(), QStringLiteral("2022.21 SqFt"));
        QCOMPARE(textOf(form, QStringLiteral("flatPickerValue")), QStringLiteral("A-101, A-102"));
        QVERIFY(f.tap(QStringLiteral("Back")));
        // A reserved flat continues its booking.
        QTRY_COMPARE(f.top<AvailableInventory>(), inventory);
        // A tap on a reserved flat opens the form directly in its reservation mode, without
        // PROCEED and without selecting the flat first.
        QVERIFY(f.tap(QStringLiteral("104, Reserved")));
        form = f.top<BookaSaleFormView>();
        QVERIFY(form);
        QTRY_COMPARE(stateOf(form), StateStack::State::Content);
        QCOMPARE(f.service.lastRequest(kFlats).field("buyer_id"), QStringLiteral("7002"));
        QVERIFY(shownNamed(form, QStringLiteral("reserveStrip")));
        QCOMPARE(textOf(form, QStringLiteral("flatPickerValue")), QStringLiteral("A-104"));
        QVERIFY(f.tap(QStringLiteral("REJECT")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("YES")));
        // A successful rejection closes the question and the form and leads back to the grid. The
        // ids sent are those of the tapped flat, 7002 for the booking and 104 for the flat.
        QTRY_COMPARE(f.top<AvailableInventory>(), inventory);
        QCOMPARE(f.service.lastRequest(kStatus).field("flat_buyer_id"), QStringLiteral("7002"));
        QCOMPARE(f.service.lastRequest(kStatus).field("flat_id_fk"), QStringLiteral("104"));
    }

    void plotMapBooksItsPlots() {
        Fixture f;
        sampleData(f);
        const ProjectScope plots{QStringLiteral("101"), QStringLiteral("12"), QStringLiteral("Sahyadri Heights"),
                                 QStringLiteral("Project"), QStringLiteral("Phase 2 Plots")};
        auto* page = f.push(new PlotDisplayView(plots, QStringLiteral("0")));
        QTRY_COMPARE(stateOf(page), StateStack::State::Content);
        // Unlike the grid of flats, the plot page answers PROCEED without a choice with a dialog,
        // which has to be closed first.
        QVERIFY(f.tap(QStringLiteral("PROCEED FOR BOOKING")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        auto* map = page->findChild<PlotMapView*>();
        // The map is worked by keyboard: Space chooses the focused plot, and Tab moves on to the
        // next plot inside the map before it leaves it.
        QVERIFY(f.tabTo(QStringLiteral("plotMap")));
        f.press(Qt::Key_Space); // P-01
        f.press(Qt::Key_Tab);
        f.press(Qt::Key_Space); // P-02
        QVERIFY(f.tap(QStringLiteral("PROCEED FOR BOOKING")));
        auto* form = f.top<BookaSaleFormView>();
        QVERIFY(form);
        QTRY_COMPARE(stateOf(form), StateStack::State::Content);
        QCOMPARE(edit(form, "flatAreaField")->text(), QStringLiteral("350.5 SqFt"));
        QCOMPARE(textOf(form, QStringLiteral("flatPickerValue")), QStringLiteral("P-01, P-02"));
        QVERIFY(f.tap(QStringLiteral("Back")));
        QTRY_COMPARE(f.top<PlotDisplayView>(), page);
        // P-04 is reserved: its booking goes on in the form.
        QVERIFY(f.tabTo(QStringLiteral("plotMap")));
        // Six steps at most, so the loop ends even if the plot never gets the focus; the
        // comparison that follows then fails and shows where the focus stopped.
        for (int i = 0; i < 6 && map->plotName(map->focusedPlot()) != u"P-04, Reserved"; ++i)
            f.press(Qt::Key_Tab);
        QCOMPARE(map->plotName(map->focusedPlot()), QStringLiteral("P-04, Reserved"));
        // Space on a reserved plot opens its booking at once, as a tap does in the grid, and the
        // form asks for the flats with that booking's id, 7102.
        f.press(Qt::Key_Space);
        form = f.top<BookaSaleFormView>();
        QVERIFY(form);
        QTRY_COMPARE(stateOf(form), StateStack::State::Content);
        QCOMPARE(f.service.lastRequest(kFlats).field("buyer_id"), QStringLiteral("7102"));
        QVERIFY(shownNamed(form, QStringLiteral("reserveStrip")));
    }
};

// Supplies main() for this test program; the include below brings in the moc code for the class
// declared in this source file.
QTEST_MAIN(TestBookaSale)
#include "tst_book_a_sale.moc"
