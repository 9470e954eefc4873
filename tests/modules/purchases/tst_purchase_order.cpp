/*
 * Tests purchase order requests at three levels: reading and writing the JSON records, the rules
 * applied to requirement rows, and the real pages driven by taps, keys and pasted text against a
 * test service. A page test follows one path: serve() registers the replies, openForm() puts the
 * form above a caller page and waits for its lists, the pick and type helpers fill rows, and
 * waitForPdf() waits until the preview can be submitted. Checks then read what the service
 * received or what the page shows. The Fixture carries the shared state: service, navigator,
 * preferences and stored suggestions. Replies arrive asynchronously, so checks that depend on one
 * wait with QTRY or qWaitFor.
 */
#include <QBuffer>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QtTest>

#include "accessibility_check.h"
#include "core/date_format.h"
#include "core/json_record.h"
#include "core/number_format.h"
#include "core/records/get_purchase_order_default_request.h"
#include "core/records/grade_description.h"
#include "core/rules/cities_service.h"
#include "core/rules/request_purchase_order_rules.h"
#include "fixture.h"
#include "modules/projecthome/grid_list.h"
#include "modules/projecthome/work_progress_list.h"
#include "modules/purchases/purchase_order_preview.h"
#include "modules/purchases/records/add_custom_po_unit.h"
#include "modules/purchases/records/get_purchase_order_preview.h"
#include "modules/purchases/request_purchase_order_view.h"
#include "render_check.h"
#include "sample_data.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/placeholder_page.h"
#include "ui/frame/text_entry_dialog.h"
#include "ui/viewers/pdf_viewer.h"

namespace {

using po_request::FinishingTypeList;
using po_request::FinishingUnit;
using po_request::SlabDetail;

// These names have to match the client's requests letter for letter, "delet-temp-file" included,
// because replies are registered and requests are counted under them. Delivered and inFlight()
// look for the same names in a URL path after "/ws-".
const QString kDefaultsOp = QStringLiteral("get-finishing-default-list");
const QString kGradeOp = QStringLiteral("get-grade-by-description");
const QString kPreviewOp = QStringLiteral("review-po-structure");
const QString kSubmitOp = QStringLiteral("set-rcc-booking-details");
const QString kRemoveOp = QStringLiteral("delet-temp-file");
// The file name holds a space and a '#' on purpose of the tests that load it: in a URL an
// unescaped '#' starts the fragment, so the request reaches this path when the client has escaped
// the name it got from the preview reply.
const QString kPdfPath = QStringLiteral("/kelmaren-new/media/backend/images/po-preview/po #7.pdf");

// Several tests lean on the irregular entries here. Two slabs share the name "Slab 2" with ids 503
// and 504, three slabs have no "selected", type 186 has no units, and unit 12 belongs to both
// Cement and Steel Bars. Changing a name, an id or the order breaks the picker lists and the sent
// fields compared further down.
const QByteArray kDefaults = R"({"Response":{"error_code":"0","msg":"ok","po_request":"1",
 "slab_details":[{"slab_name":"Footing","slab_id":"501","selected":"0"},{"slab_name":"Slab 1","slab_id":"502"},
                 {"slab_name":"Slab 2","slab_id":"503"},{"slab_name":"Slab 2","slab_id":"504"}],
 "finishing_type_list":[
   {"finishing_id":"185","finishing_name":"Cement","count":"4",
    "finishing_unit":[{"unit_id":"11","unit_name":"Bag 50 KG"},{"unit_id":"12","unit_name":"Metric Ton"}]},
   {"finishing_id":"186","finishing_name":"Ready Mix Concrete","count":"2"},
   {"finishing_id":"187","finishing_name":"Steel Bars","count":"3",
    "finishing_unit":[{"unit_id":"12","unit_name":"Metric Ton"},{"unit_id":"13","unit_name":"Kilogram"}]}]}})";

// Answers by type id. The reply for 185 has an entry without a name between two named ones, which
// must not turn into a suggestion. An id other than 185 and 187 gets two empty lists, which is
// still a readable reply: the lists have to be present, not filled.
QByteArray gradeReply(const QString& gradeId) {
    if (gradeId == u"185")
        return R"({"Response":{"error_code":"0","msg":"ok",
            "finishing_unit":[{"unit_id":"11","unit_name":"Bag 50 KG"},{"unit_id":"12","unit_name":"Metric Ton"}],
            "similar_description":[{"trans_grade_type_name":"50 KG Bag"},{},{"trans_grade_type_name":"OPC 53"}]}})";
    if (gradeId == u"187")
        return R"({"Response":{"error_code":"0","msg":"ok",
            "finishing_unit":[{"unit_id":"12","unit_name":"Metric Ton"},{"unit_id":"13","unit_name":"Kilogram"}],
            "similar_description":[{"trans_grade_type_name":"TMT 12 mm"}]}})";
    return R"({"Response":{"error_code":"0","msg":"ok","finishing_unit":[],"similar_description":[]}})";
}

// Makes a real one-page PDF in memory, because the viewer has to load it: the submit button is
// enabled by a document that opens, so placeholder bytes would leave waitForPdf() to time out.
QByteArray onePagePdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter p(&writer);
    p.drawText(QPointF(200, 200), QStringLiteral("Purchase order"));
    // Ending the painter makes the writer put out the rest of the document. Until then the buffer
    // holds an unfinished PDF, so this has to come before the bytes are returned.
    p.end();
    return bytes;
}

// The ids "101" and "11" come back as project_id and towar_id in the request fields the tests
// compare, so a change here has to be made there too.
ProjectScope scope() {
    return {
        QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), {}, QStringLiteral("Tower A")};
}

// The service of a whole request: defaults, grade descriptions by type, the preview and its PDF, the submit.
void serve(Fixture& f, int gradeDelayFor185 = 0) {
    // serve() has to run before the form is pushed, since the form asks for its defaults when it
    // opens. A test that needs a different answer registers it after this call and before the
    // request goes out; the later registration replaces the earlier one, as
    // failedSubmitKeepsBothPages does for the submit.
    f.signIn();
    f.service.setJson(kDefaultsOp, kDefaults);
    // The delay is applied to type 185 alone, so a reply for another type that was asked for later
    // can overtake it. The lambda copies the number because the service calls it long after
    // serve() has returned.
    f.service.setHandler(kGradeOp, [gradeDelayFor185](const TestService::Request& r) {
        const QString id = r.field(QStringLiteral("grade_id"));
        TestService::Reply reply{200, "application/json", gradeReply(id), id == u"185" ? gradeDelayFor185 : 0, {}};
        return reply;
    });
    // The preview reply has to name the address this service runs at, which is known at run time
    // and not before. The handler below keeps its own copy, since this local is gone by the time a
    // preview is asked for.
    const QString base = f.service.baseUrl();
    f.service.setHandler(kPreviewOp, [base](const TestService::Request&) {
        const QJsonObject response{
            {"po_preview", QJsonObject{{"content", "<p>PO</p>"}}},
            {"error_code", "0"},
            {"msg", "ok"},
            {"filePath", QString(base + QStringLiteral("/kelmaren-new/media/backend/images/po-preview"))},
            {"fileName", "po #7.pdf"}};
        TestService::Reply reply{200,
                                 "application/json",
                                 QJsonDocument(QJsonObject{{"Response", response}}).toJson(QJsonDocument::Compact),
                                 0,
                                 {}};
        return reply;
    });
    // The path is the reply's filePath without the address, plus '/' and its fileName. The three
    // have to agree, or the preview opens and its document is not found.
    f.service.setReply(kPdfPath, {200, "application/pdf", onePagePdf(), 0, {}});
    f.service.setJson(kRemoveOp, R"({"Response":{"error_code":"0","msg":"removed"}})");
    f.service.setJson(kSubmitOp, R"({"Response":{"error_code":"0","msg":"Purchase order requested"}})");
}

// Scrolls the form so that `w` is in sight, as a user would before clicking it.
void reveal(QWidget* w) {
    // Rows just added are laid out first, or the scroll range is still the old one (nested layouts ask in turn).
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Walks up from the widget to the form's scroll area. A widget outside it, such as a button in
    // a picker, meets no match and nothing scrolls; a null widget skips the loop, and the pending
    // events still run.
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p); scroll && scroll->objectName() == u"formScroll") {
            // The whole field, as a user scrolls to it: for a text box the area's own call shows only its cursor.
            const QRect r(w->mapTo(scroll->widget(), QPoint(0, 0)), w->size());
            // The margins are half the field's size around its centre, with 40 more above and
            // below. A field 200 wide and 60 high gets margins of 100 and 70, so the whole field
            // comes into sight with some room around it.
            scroll->ensureVisible(r.center().x(), r.center().y(), r.width() / 2, r.height() / 2 + 40);
            break;
        }
    // Lets the scrolled position take effect before a caller clicks, as a click goes to where the
    // widget is now.
    QCoreApplication::processEvents();
}

// Row fields share one object name, so the index tells the row. The result is that of the tap,
// which lets callers chain steps with && and stop at the first one that fails.
bool tapAt(Fixture& f, const QString& name, int index = 0) {
    QWidget* w = f.find(name, index);
    reveal(w);
    return f.tap(w);
}

// Clicks the field and types into it with key clicks.
bool typeAt(Fixture& f, const QString& name, int index, const QString& text) {
    QWidget* w = f.find(name, index);
    reveal(w);
    if (!f.tap(w))
        return false;
    // Keys go in where the cursor stands and do not replace what is there. In
    // totalFollowsQuantityAndPrice a "1" typed into a field holding "2" makes "21".
    QTest::keyClicks(w, text);
    return true;
}

// Clicks the field and pastes `text` into it, the way a whole value arrives at once.
bool pasteAt(Fixture& f, const QString& name, int index, const QString& text) {
    QWidget* w = f.find(name, index);
    reveal(w);
    if (!f.tap(w))
        return false;
    // The clipboard is shared by the whole application, so the text is set right before the paste.
    // Ctrl+V hands the field the complete string in one change, which tests the field's own
    // trimming of a value instead of its answer to single keys.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    return true;
}

// Reads a value the same way for typed fields and picker fields. If the name finds neither a line
// edit nor a button, the result is a text such as "<missing unitField>", so a comparison fails
// with the name in its message instead of crashing on a null pointer.
QString textOf(Fixture& f, const QString& name, int index = 0) {
    if (auto* edit = qobject_cast<QLineEdit*>(f.find(name, index)))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(f.find(name, index)))
        return button->toolTip(); // a picker field shows its value and names it in its tool tip
    return QStringLiteral("<missing %1>").arg(name);
}

// Puts a caller page under the form first, so that a form that closes has a page to land on and
// tests can recognise it. The wait ends when the preview button exists, which needs the defaults
// to have arrived; with failed defaults the button is missing and this returns false after
// kStateWaitMs.
bool openForm(Fixture& f, const QString& slab = {}, const QString& presetName = {}, const QString& presetId = {},
              const QString& link = {}) {
    f.push(new PlaceholderPage(QStringLiteral("caller")));
    f.push(new RequestPurchaseOrderView(scope(), slab, presetName, presetId, link));
    return QTest::qWaitFor([&] { return f.find(QStringLiteral("previewButton")) != nullptr; }, kStateWaitMs);
}

QListView* pickerList(Fixture& f) {
    return qobject_cast<QListView*>(f.find(QStringLiteral("pickerList")));
}

// Lists the rows in the order shown. With markedOnly it keeps those whose accessible text ends in
// ", selected", since the title itself does not show the mark. With no picker open it returns one
// telltale entry, so a comparison fails legibly and pickFromPicker() finds nothing.
QStringList pickerTitles(Fixture& f, bool markedOnly = false) {
    QStringList out;
    QListView* list = pickerList(f);
    if (!list)
        return {QStringLiteral("<no picker>")};
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        const QModelIndex index = list->model()->index(i, 0);
        if (!markedOnly || index.data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral(", selected")))
            out << index.data().toString();
    }
    return out;
}

// Taps the first row with this title. "Slab 2" occurs twice in the defaults, so it picks the one
// with id 503. The search covers the rows shown at the moment, so a title hidden by the search
// field gives false.
bool pickFromPicker(Fixture& f, const QString& title) {
    const int row = static_cast<int>(pickerTitles(f).indexOf(title));
    return row >= 0 && f.tapRow(QStringLiteral("pickerList"), row);
}

// A tap in the picker marks a row and leaves the picker open, so OK is needed to close it. Picking
// a type that differs from the row's present one empties the row's unit and description, so fill
// those two afterwards.
bool pickType(Fixture& f, int row, const QString& type) {
    return tapAt(f, QStringLiteral("requirementTypeField"), row) && pickFromPicker(f, type) &&
           f.tap(QStringLiteral("pickerOkButton"));
}

// The unit picker opens once the type's units have arrived.
bool pickUnit(Fixture& f, int row, const QString& unit) {
    // The condition acts as well as asks: while no picker is open it taps the field again, because
    // a tap before the units are there opens nothing. Once a picker is on top it stops tapping, so
    // it does not click into the open dialog.
    const bool opened = QTest::qWaitFor(
        [&] {
            if (!f.top<ChoicePickerDialog>())
                (void)tapAt(f, QStringLiteral("unitField"), row);
            return f.top<ChoicePickerDialog>() != nullptr;
        },
        kStateWaitMs);
    return opened && pickFromPicker(f, unit) && f.tap(QStringLiteral("pickerOkButton"));
}

// Each tap toggles a slab, and the choice is shared by the form. Naming a slab that is already
// chosen unchooses it, and earlier choices not named here stay: Footing chosen before and "Slab 2"
// passed now gives "Footing, Slab 2".
bool pickSlabs(Fixture& f, int row, const QStringList& slabs) {
    if (!tapAt(f, QStringLiteral("selectSlabButton"), row))
        return false;
    for (const QString& s : slabs)
        if (!pickFromPicker(f, s))
            return false;
    return f.tap(QStringLiteral("pickerOkButton"));
}

// Relies on the date dialog opening with today selected, so OK alone is enough. The date goes to
// the other rows too, which is why the field of the first row is used.
bool pickToday(Fixture& f) {
    return tapAt(f, QStringLiteral("requirementDateField")) && f.tap(QStringLiteral("OK"));
}

// Row 0 complete: Cement, a description, Footing, today, 2 × 3.5 in bags.
bool fillFirstRow(Fixture& f) {
    // The type comes first because picking it clears the description and decides which units are
    // offered. The && chain keeps this order and stops at the first failure. The finished row has
    // a total of 2 × 3.5 = "7.00", which later checks expect.
    return pickType(f, 0, QStringLiteral("Cement")) && typeAt(f, QStringLiteral("descriptionEdit"), 0, "OPC 53") &&
           pickSlabs(f, 0, {QStringLiteral("Footing")}) && pickToday(f) &&
           typeAt(f, QStringLiteral("quantityField"), 0, QStringLiteral("2")) &&
           pickUnit(f, 0, QStringLiteral("Bag 50 KG")) &&
           typeAt(f, QStringLiteral("unitPriceField"), 0, QStringLiteral("3.5"));
}

// A further row like the one above it, with its own description.
bool addRowLikePrevious(Fixture& f, int row, const QString& description) {
    // The copy button's index is one less than the row's: for the row at index 1 the button at
    // index 0 is tapped. The copy brings no description, so one is typed here, and it has to
    // differ from those of rows with the same type or the form will refuse to go on.
    return tapAt(f, QStringLiteral("addMoreRequestButton")) &&
           tapAt(f, QStringLiteral("addAsPreviousButton"), row - 1) &&
           typeAt(f, QStringLiteral("descriptionEdit"), row, description);
}

// The rows travel as JSON text inside one form field, so they are parsed a second time here. A
// missing or unreadable field gives an empty array, and a check on its contents then fails.
QJsonArray sentRows(const TestService::Request& r) {
    return QJsonDocument::fromJson(r.field(QStringLiteral("booking_details_json")).toUtf8()).array();
}

// The replies the client has taken in, by operation: a reply is handled in the same turn as it is counted.
class Delivered {
public:
    // Counts from the moment it is created, so build it before the request it should see, or after
    // earlier replies are in to leave those out. Unlike the service's count, which goes up when a
    // request arrives, this one goes up when the client has the reply.
    explicit Delivered(Fixture& f) {
        m_connection = QObject::connect(f.network.manager(), &QNetworkAccessManager::finished,
                                        [this](QNetworkReply* r) { m_paths << r->url().path(); });
    }
    // The lambda holds a pointer to this object and the connection has no receiver to end it, so
    // it has to be cut here. Being declared after the Fixture, the object is destroyed first,
    // while the network manager still exists.
    ~Delivered() { QObject::disconnect(m_connection); }
    int count(const QString& operation) const {
        // Finds the name anywhere in the stored paths, so an operation whose name begins with
        // another one's would count for both. The names used here do not overlap like that.
        return static_cast<int>(m_paths.filter(QStringLiteral("/ws-") + operation).size());
    }

private:
    QStringList m_paths;
    QMetaObject::Connection m_connection;
};

// Whether a request to `operation` is under way.
bool inFlight(Fixture& f, const QString& operation) {
    // Looks at replies still owned by the network manager and skips those that have finished but
    // are not yet deleted. It sees a request as soon as the client has made it, before the service
    // has counted it.
    for (QNetworkReply* r : f.network.manager()->findChildren<QNetworkReply*>())
        if (r->isRunning() && r->url().path().endsWith(QStringLiteral("/ws-") + operation))
            return true;
    return false;
}

// The back action of the top page, by its key.
bool goBack(Fixture& f) {
    if (!f.navigator->top())
        return false;
    // The result says that there was a page to send the key to, not that it has closed. Callers
    // wait with QTRY_VERIFY for the page underneath.
    f.press(Qt::Key_Left, Qt::AltModifier);
    return true;
}

// The submit button is on the preview page from the start but disabled, and becomes enabled when
// the document is ready. Waiting for the button to exist would therefore be too early. A preview
// or PDF that fails leaves it disabled, and this returns false.
bool waitForPdf(Fixture& f) {
    return QTest::qWaitFor(
        [&] {
            QWidget* b = f.find(QStringLiteral("requestPurchaseOrderButton"));
            return b && b->isEnabled();
        },
        kStateWaitMs);
}

} // namespace

// Qt Test runs the private slots in the order written here. A slot ending in _data fills a table
// for the slot of the same name, which then runs once per table row and reads its columns with
// QFETCH; the column names and types have to agree on both sides. Tests of the pages build a
// Fixture inside the slot, so request counts and preferences start afresh for each row.
class TestPurchaseOrder : public QObject {
    Q_OBJECT

private slots:
    // ---- records

    void defaultsReply() {
        // The three slabs cover a missing, a null and a given "selected": the first two read as
        // "0" and the last keeps its "1". The tower list mixes an object with a text, a number, a
        // null and an array to show that odd entries are carried along and not refused.
        const PurchaseDefaultOrderRequest r = purchaseDefaultOrderRequestFromJson(R"({"Response":{"error_code":"0",
            "slab_details":[{"slab_name":"A","slab_id":"1"},{"slab_name":"B","selected":null},
                            {"slab_name":"C","selected":"1"}],
            "finishing_type_list":[{"finishing_id":"185","finishing_name":"Cement"}],
            "order_list":[{"id":"101","towar_list":[{"towar_name":"Tower A","towar_id":"11"},"x",3,null,[1]]}]}})");
        QVERIFY(r.Response);
        const auto& slabs = r.Response->slab_details;
        QCOMPARE(slabs.size(), 3);
        QCOMPARE(slabs[0].selected, QStringLiteral("0"));
        QCOMPARE(slabs[1].selected, QStringLiteral("0"));
        QCOMPARE(slabs[2].selected, QStringLiteral("1"));
        // Compares text, so the order of the keys counts as well, and the "selected" filled in
        // while reading is written out.
        QCOMPARE(toJson(slabs[0]), QStringLiteral(R"({"slab_name":"A","slab_id":"1","selected":"0"})"));
        // A type without units gets an empty list, while a missing count stays unset, so the two
        // cases need different tests in the code that uses them.
        QVERIFY(r.Response->finishing_type_list[0].finishing_unit.isEmpty());
        QVERIFY(!r.Response->finishing_type_list[0].count);
        // The towers come back out as they came in.
        const QJsonObject order = QJsonDocument::fromJson(toJson(r.Response->order_list[0]).toUtf8()).object();
        QCOMPARE(order.value("towar_list").toArray(),
                 QJsonDocument::fromJson(R"([{"towar_name":"Tower A","towar_id":"11"},"x",3,null,[1]])").array());
        // An object without "Response" is readable and leaves the optional unset. Callers have to
        // test it before use; a ParseError is kept for bodies of the wrong shape.
        QVERIFY(!purchaseDefaultOrderRequestFromJson(R"({"other":1})").Response);
    }

    void firstRowSerialises() {
        // An untouched row already has the id "0" and the total "0", and its remaining fields are
        // sent empty instead of being left out. The comparison is on the exact text, key order
        // included.
        QCOMPARE(bookingDetailsJson({POformDataArrayList{}}),
                 QStringLiteral(R"([{"grade_id":"","grade_type_name":"","casting_date":"","casting_for":"",)"
                                R"("casting_unit_name":"","casting_unit":"","quantity":"","unit_price":"",)"
                                R"("total_amount":"0","description":"","id":"0"}])"));
    }

    void unreadableReplies_data() {
        // The first column picks the parser in unreadableReplies(), where a name other than
        // "defaults", "grade" and "unit" goes to the preview parser. The last column says whether
        // reading should succeed without a ParseError.
        QTest::addColumn<QString>("parser");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("reads");
        QTest::newRow("defaults: slab list is an object")
            << "defaults" << QByteArray(R"({"Response":{"slab_details":{}}})") << false;
        QTest::newRow("defaults: type list is a text")
            << "defaults" << QByteArray(R"({"Response":{"finishing_type_list":"x"}})") << false;
        QTest::newRow("defaults: towers are an object")
            << "defaults" << QByteArray(R"({"Response":{"order_list":[{"towar_list":{}}]}})") << false;
        QTest::newRow("defaults: slab entry is a number")
            << "defaults" << QByteArray(R"({"Response":{"slab_details":[1]}})") << false;
        QTest::newRow("defaults: not an object") << "defaults" << QByteArray("[]") << false;
        // Null is taken as an absent list and reads, whereas an object or a text in the same place
        // is an error, as the rows above show.
        QTest::newRow("defaults: null lists")
            << "defaults" << QByteArray(R"({"Response":{"slab_details":null,"order_list":null}})") << true;
        // A grade reply needs both lists, though they may be empty. The two rows that follow leave
        // out one list at a time, and both must fail.
        QTest::newRow("grade: complete") << "grade"
                                         << QByteArray(R"({"Response":{"finishing_unit":[],"similar_description":[]}})")
                                         << true;
        QTest::newRow("grade: no descriptions")
            << "grade" << QByteArray(R"({"Response":{"finishing_unit":[]}})") << false;
        QTest::newRow("grade: no units") << "grade" << QByteArray(R"({"Response":{"similar_description":[]}})")
                                         << false;
        QTest::newRow("unit: no units") << "unit" << QByteArray(R"({"Response":{"similar_description":[]}})") << false;
        QTest::newRow("preview: complete")
            << "preview" << QByteArray(R"({"Response":{"po_preview":{"content":""},"fileName":"a.pdf"}})") << true;
        // The document's content has to be present even when a file name is given, but it may be
        // empty, as the complete case shows.
        QTest::newRow("preview: no content") << "preview" << QByteArray(R"({"Response":{"po_preview":{}}})") << false;
        QTest::newRow("preview: no po_preview")
            << "preview" << QByteArray(R"({"Response":{"fileName":"a.pdf"}})") << false;
        QTest::newRow("preview: po_preview is a text")
            << "preview" << QByteArray(R"({"Response":{"po_preview":"x"}})") << false;
    }
    void unreadableReplies() {
        QFETCH(QString, parser);
        QFETCH(QByteArray, body);
        QFETCH(bool, reads);
        // Starts as true and is cleared by a ParseError alone. Another kind of exception is not
        // caught, so it cannot pass for a reply that was refused as unreadable.
        bool read = true;
        try {
            if (parser == u"defaults")
                (void)purchaseDefaultOrderRequestFromJson(body);
            else if (parser == u"grade")
                (void)gradeDescriptionFromJson(body);
            else if (parser == u"unit")
                (void)getFinishingUnitFromJson(body);
            else
                (void)getPurchaseOrderPreviewHtmlFromJson(body);
        } catch (const ParseError&) {
            read = false;
        }
        QCOMPARE(read, reads);
    }

    // ---- rules

    void rowTotal_data() {
        // The amounts are texts as typed in the form. With both present the total has two
        // decimals, as in 2 × 3.5 = "7.00"; with one missing it is the plain "0" of a fresh row.
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("total");
        QTest::newRow("2 x 3.5") << "2"
                                 << "3.5"
                                 << "7.00";
        QTest::newRow("no price") << "2"
                                  << ""
                                  << "0";
        QTest::newRow("no quantity") << ""
                                     << "3.5"
                                     << "0";
        QTest::newRow("quantity ends in its point") << "1."
                                                    << "3"
                                                    << "3.00";
        // 0.5 × 0.01 is 0.005, exactly between two hundredths, and goes up to 0.01. The next row's
        // product, 123.5234, goes down to 123.52.
        QTest::newRow("halves round up") << "0.5"
                                         << "0.01"
                                         << "0.01";
        QTest::newRow("cents") << "12.34"
                               << "10.01"
                               << "123.52";
    }
    void rowTotal() {
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, total);
        QCOMPARE(requirementRowTotal(quantity, price), total);
    }

    void totalInHundredths_data() {
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QString>("sum");
        // Sums that drift when added as binary fractions: 0.10 + 0.20 gives slightly more than
        // 0.30, and ten times 0.10 slightly less than 1.00. The last row carries over, 1234567.89
        // + 0.11 = 1234568.00. Rows still at "0" sum to "0.00".
        QTest::newRow("tenths") << QStringList{"0.10", "0.20"} << "0.30";
        QTest::newRow("ten dimes") << QStringList(10, "0.10") << "1.00";
        QTest::newRow("empty rows") << QStringList{"0", "0"} << "0.00";
        QTest::newRow("large") << QStringList{"1234567.89", "0.11"} << "1234568.00";
    }
    void totalInHundredths() {
        QFETCH(QStringList, totals);
        QFETCH(QString, sum);
        QList<POformDataArrayList> rows;
        for (const QString& t : totals) {
            POformDataArrayList row;
            row.total_amount = t;
            rows << row;
        }
        QCOMPARE(fixedDecimals(requirementTotalAmount(rows), 2), sum);
        // Formatting to two decimals could round a small error away, so the sum is compared a
        // second time as hundredths.
        QCOMPARE(toHundredths(requirementTotalAmount(rows)), toHundredths(parseNumber(sum).value()));
    }

    void rowChecks_data() {
        QTest::addColumn<QList<POformDataArrayList>>("rows");
        QTest::addColumn<QString>("message");
        // This row has what the check asks for. It has no price, and the first case shows that a
        // price is not needed. The cases below remove one field at a time, so each message can be
        // tied to one field.
        POformDataArrayList full;
        full.grade_id = "185";
        full.description = "OPC";
        full.casting_for = "Footing";
        full.casting_date = "01-07-2025";
        full.quantity = "2";
        full.casting_unit = "11";
        // Takes a pointer to a member, copies the full row and empties that one field in the copy,
        // so the cases do not affect one another.
        auto without = [full](QString POformDataArrayList::*member) {
            POformDataArrayList r = full;
            r.*member = QString();
            return r;
        };
        QTest::newRow("complete, no price") << QList{full} << "";
        QTest::newRow("empty row: type first") << QList{POformDataArrayList{}} << "Please select Requirement type.";
        QTest::newRow("no description") << QList{without(&POformDataArrayList::description)}
                                        << "Please enter description.";
        QTest::newRow("no requirement for")
            << QList{without(&POformDataArrayList::casting_for)} << "Please enter requirement for.";
        QTest::newRow("no date") << QList{without(&POformDataArrayList::casting_date)}
                                 << "Please select requirement date.";
        QTest::newRow("no quantity") << QList{without(&POformDataArrayList::quantity)} << "Please enter a quantity.";
        QTest::newRow("no unit") << QList{without(&POformDataArrayList::casting_unit)} << "Please select unit.";
        // Three rows: the first lacks its type, the second its date, the third is complete. The
        // second one's message is expected, so a later failing row replaces an earlier message,
        // and a complete row after it does not clear it.
        QTest::newRow("the last failing row speaks")
            << QList{without(&POformDataArrayList::grade_id), without(&POformDataArrayList::casting_date), full}
            << "Please select requirement date.";
    }
    void rowChecks() {
        QFETCH(QList<POformDataArrayList>, rows);
        QFETCH(QString, message);
        QCOMPARE(requirementRowsProblem(rows), message);
    }

    // Two rows are alike when type name and description both match exactly, letter case included.
    // Empty rows count as alike too, so a form with two untouched rows has a duplicate, while a
    // single row has none. The rows need not be neighbours, as the last case shows.
    void duplicates_data() {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<bool>("duplicate");
        QTest::newRow("same") << QStringList{"Cement", "Cement"} << QStringList{"OPC", "OPC"} << true;
        QTest::newRow("case differs") << QStringList{"Cement", "cement"} << QStringList{"OPC", "OPC"} << false;
        QTest::newRow("description differs") << QStringList{"Cement", "Cement"} << QStringList{"OPC", "opc"} << false;
        QTest::newRow("two empty rows") << QStringList{"", ""} << QStringList{"", ""} << true;
        QTest::newRow("one row") << QStringList{""} << QStringList{""} << false;
        QTest::newRow("first and third") << QStringList{"A", "B", "A"} << QStringList{"x", "x", "x"} << true;
    }
    void duplicates() {
        QFETCH(QStringList, types);
        QFETCH(QStringList, descriptions);
        QFETCH(bool, duplicate);
        QList<POformDataArrayList> rows;
        for (qsizetype i = 0; i < types.size(); ++i) {
            POformDataArrayList r;
            r.grade_type_name = types[i];
            r.description = descriptions[i];
            rows << r;
        }
        QCOMPARE(hasDuplicateRequirement(rows), duplicate);
    }

    void slabWalk_data() {
        QTest::addColumn<QStringList>("chosenBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("chosen");
        const QStringList none;
        // The test's slabs are A, B, A, C. Typed names are matched in one walk down that list, so
        // a name counts if it comes after the one matched before. "A, C" finds both; "C, A" takes
        // C at the end and has nothing left for A.
        QTest::newRow("in list order") << none << "A, C" << QStringList{"A", "C"};
        QTest::newRow("out of order") << none << "C, A" << QStringList{"C"};
        QTest::newRow("case counts") << none << "a" << none;
        QTest::newRow("spaces are trimmed") << none << "  B ,C " << QStringList{"B", "C"};
        QTest::newRow("empty") << QStringList{"A"} << "" << none;
        QTest::newRow("no such slab") << QStringList{"B"} << "Z" << none;
        QTest::newRow("earlier choices do not linger") << QStringList{"A", "B", "C"} << "A" << QStringList{"A"};
        // The second "A" goes on to the next slab of that name, the third in the list. With a
        // single A in the list it would match nothing.
        QTest::newRow("a repeated name takes the next") << none << "A, A" << QStringList{"A", "A"};
    }
    void slabWalk() {
        QFETCH(QStringList, chosenBefore);
        QFETCH(QString, typed);
        QFETCH(QStringList, chosen);
        QList<SlabDetail> slabs;
        for (const char* name : {"A", "B", "A", "C"}) {
            SlabDetail s;
            s.slab_name = QString::fromLatin1(name);
            // Slabs named in chosenBefore start out selected, both A's if A is named. The cases
            // with earlier choices show that the walk also unselects: after typing "A" the first A
            // alone remains, and B, C and the second A are cleared.
            s.selected = chosenBefore.contains(*s.slab_name) ? QStringLiteral("1") : QStringLiteral("0");
            slabs << s;
        }
        matchSlabsToText(slabs, typed);
        QStringList names;
        for (const SlabDetail& s : chosenSlabs(slabs))
            names << *s.slab_name;
        QCOMPARE(names, chosen);
        // The joined names use ", ", the same separator the typed text is split at, so a text
        // written by the picker can be read back by matchSlabsToText().
        QCOMPARE(slabNames(chosenSlabs(slabs)), chosen.join(QStringLiteral(", ")));
    }

    void dateRange_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("last");
        // The range begins today and ends on 1 January of the year twenty years on, whatever the
        // day: 15 June 2025 and 31 December 2025 both give 1 January 2045. Working from the year
        // avoids asking for a 29 February that does not exist.
        QTest::newRow("mid year") << QDate(2025, 6, 15) << QDate(2045, 1, 1);
        QTest::newRow("leap day") << QDate(2024, 2, 29) << QDate(2044, 1, 1);
        QTest::newRow("new year's eve") << QDate(2025, 12, 31) << QDate(2045, 1, 1);
    }
    void dateRange() {
        QFETCH(QDate, today);
        QFETCH(QDate, last);
        QCOMPARE(requirementDateRange(today), qMakePair(today, last));
    }

    void customEntriesTaken_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("typeTaken");
        QTest::addColumn<bool>("unitTaken");
        // The two rules differ. Type names are compared without regard to letter case, so "CEMENT"
        // is taken; unit names have to match exactly, so "bag 50 kg" is new. Neither comparison
        // trims spaces.
        QTest::newRow("same") << "Cement" << true << false;
        QTest::newRow("other case") << "CEMENT" << true << false;
        QTest::newRow("leading space") << " Cement" << false << false;
        QTest::newRow("unit exactly") << "Bag 50 KG" << false << true;
        QTest::newRow("unit in another case") << "bag 50 kg" << false << false;
        QTest::newRow("unit with a trailing space") << "Bag 50 KG " << false << false;
    }
    void customEntriesTaken() {
        QFETCH(QString, typed);
        QFETCH(bool, typeTaken);
        QFETCH(bool, unitTaken);
        FinishingTypeList cement;
        cement.finishing_name = QStringLiteral("Cement");
        // Entries without a name come first in both lists, to show that they are passed over and
        // do not stop the search or match a typed text.
        FinishingTypeList unnamed;
        FinishingUnit bag;
        bag.unit_name = QStringLiteral("Bag 50 KG");
        QCOMPARE(requirementTypeExists({unnamed, cement}, typed), typeTaken);
        QCOMPARE(unitExists({FinishingUnit{}, bag}, typed), unitTaken);
    }

    void documentTiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tile");
        // The tile follows the ending of the name, in any letter case. "a.b.jpeg" shows that the
        // last point counts, and "pdf.docx" that the letters have to be the ending. Other files
        // get no tile, which matters for the counts in documents().
        QTest::newRow("jpg") << "site.jpg" << int(DocumentTile::Picture);
        QTest::newRow("JPG") << "photo.JPG" << int(DocumentTile::Picture);
        QTest::newRow("jpeg") << "a.b.jpeg" << int(DocumentTile::Picture);
        QTest::newRow("PDF") << "scan.PDF" << int(DocumentTile::Pdf);
        QTest::newRow("other") << "notes.txt" << int(DocumentTile::None);
        QTest::newRow("pdf inside the name") << "pdf.docx" << int(DocumentTile::None);
    }
    void documentTiles() {
        QFETCH(QString, name);
        QFETCH(int, tile);
        QCOMPARE(int(documentTileFor(name)), tile);
    }

    void choiceSearch_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<int>>("shownBefore");
        QTest::addColumn<QList<int>>("shown");
        // The result holds row numbers of the three names in choiceSearch(). An empty search shows
        // the full list again, two characters leave the earlier result as it is, and three filter
        // without regard to letter case. "con" finds row 2 through "Concrete".
        QTest::newRow("empty shows all") << "" << QList<int>{1} << QList<int>{0, 1, 2};
        QTest::newRow("two characters keep the list") << "st" << QList<int>{1} << QList<int>{1};
        QTest::newRow("three characters narrow") << "eel" << QList<int>{0, 1, 2} << QList<int>{1};
        QTest::newRow("any letter case") << "CEM" << QList<int>{0, 1, 2} << QList<int>{0};
        QTest::newRow("anywhere in the name") << "con" << QList<int>{0, 1, 2} << QList<int>{2};
        QTest::newRow("nothing matches") << "xyz" << QList<int>{0, 1, 2} << QList<int>{};
    }
    void choiceSearch() {
        QFETCH(QString, search);
        QFETCH(QList<int>, shownBefore);
        QFETCH(QList<int>, shown);
        QCOMPARE(narrowChoices({"Cement", "Steel Bars", "Ready Mix Concrete"}, search, shownBefore), shown);
    }

    void suggestions_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        // The query may sit anywhere in a description, across a space too, and its letter case
        // does not count. A text stored twice is returned twice, in the order stored; making it
        // appear once is left to the list on the form.
        QTest::newRow("inside, any case") << "kg b" << QStringList{"50 KG Bag", "50 KG Bag"};
        QTest::newRow("a longer word") << "bags" << QStringList{};
        QTest::newRow("every match in order") << "bag" << QStringList{"50 KG Bag", "Bag of 25", "50 KG Bag"};
        QTest::newRow("empty keeps all") << "" << QStringList{"50 KG Bag", "Bag of 25", "TMT", "50 KG Bag"};
    }
    void suggestions() {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        CitiesService cities;
        // The second entry has no text and must be skipped without shifting the others, so four
        // texts remain out of five entries.
        cities.takeDescriptions({{QStringLiteral("50 KG Bag")},
                                 {std::nullopt},
                                 {QStringLiteral("Bag of 25")},
                                 {QStringLiteral("TMT")},
                                 {QStringLiteral("50 KG Bag")}});
        QCOMPARE(cities.getSuggestions(query), found);
        // A reply without texts keeps what was stored.
        cities.takeDescriptions({{std::nullopt}});
        cities.takeDescriptions({});
        QCOMPARE(cities.getSuggestions(query), found);
    }

    // ---- the form

    void defaultsRequestAndFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The body is the good one on purpose, so that the status alone makes the case fail. The
        // other cases answer with status 200 and a body that is refused, unreadable or without
        // "Response"; all four have to end in the same failed state.
        QTest::newRow("status 500") << 500 << kDefaults;
        QTest::newRow("error_code 1") << 200 << QByteArray(R"({"Response":{"error_code":"1","msg":"No project"}})");
        QTest::newRow("unreadable") << 200 << QByteArray(R"({"Response":{"error_code":"0","slab_details":"x"}})");
        QTest::newRow("no Response") << 200 << QByteArray(R"({"error_code":"0"})");
    }
    void defaultsRequestAndFailures() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Fixture f;
        f.signIn();
        // Set to "true" first, or the later check could not tell a form that resets the flag from
        // one that leaves it alone.
        f.preferences->setString(PrefKey::flagRedirectToWorkProgress, QStringLiteral("true"));
        f.service.setJson(kDefaultsOp, body, status);
        // Created before the form is pushed, because pushing starts the request and replies that
        // finished earlier are not counted. openForm() is not used here: its wait for the preview
        // button would run out.
        Delivered delivered(f);
        f.push(new PlaceholderPage(QStringLiteral("caller")));
        auto* form = f.push(new RequestPurchaseOrderView(scope(), {}, {}, {}, {}));
        QTRY_COMPARE(f.service.count(kDefaultsOp), 1);
        QCOMPARE(
            f.service.lastRequest(kDefaultsOp).fields,
            (QList<QPair<QString, QString>>{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}}));
        // Read while the defaults may still be on their way: the reset belongs to the opening of
        // the form, not to a successful load.
        QCOMPARE(f.preferences->getString(PrefKey::flagRedirectToWorkProgress), QStringLiteral("false"));
        QTRY_COMPARE(delivered.count(kDefaultsOp), 1);
        auto* stack = form->findChild<StateStack*>();
        // The form cannot work without its lists: the failed state offers to ask again.
        QTRY_COMPARE(stack->state(), StateStack::State::Failed);
        QVERIFY(!f.find(QStringLiteral("previewButton")));
        QCOMPARE(f.alertText(), QString());
        // The good reply has to be in place before the tap, as "Try again" repeats the request at
        // once.
        f.service.setJson(kDefaultsOp, kDefaults);
        QVERIFY(f.tap(QStringLiteral("tryAgainButton")));
        QTRY_COMPARE(stack->state(), StateStack::State::Content);
        QVERIFY(goBack(f));
        QTRY_VERIFY(f.top<PlaceholderPage>());
    }

    void preset_data() {
        QTest::addColumn<QString>("slab");
        QTest::addColumn<QString>("typeId");
        QTest::addColumn<QString>("shownType");
        QTest::addColumn<QString>("requirementFor");
        QTest::addColumn<QStringList>("chosen");
        // The second case has neither a known slab nor a known type id, and both fields have to
        // stay empty instead of showing a value the lists do not contain.
        QTest::newRow("cement for slab 2") << "Slab 2"
                                           << "185"
                                           << "Cement"
                                           << "Slab 2" << QStringList{"Slab 2"};
        QTest::newRow("no such slab or type") << "Slab 9"
                                              << "999"
                                              << ""
                                              << "" << QStringList{};
    }
    void preset() {
        QFETCH(QString, slab);
        QFETCH(QString, typeId);
        QFETCH(QString, shownType);
        QFETCH(QString, requirementFor);
        QFETCH(QStringList, chosen);
        Fixture f;
        serve(f);
        // The type's name passed in is "Cement" in both cases. With the id "999" nothing is shown,
        // so the id decides and the name is not a fallback.
        QVERIFY(openForm(f, slab, QStringLiteral("Cement"), typeId));
        QCOMPARE(textOf(f, QStringLiteral("requirementTypeField")), shownType);
        QCOMPARE(textOf(f, QStringLiteral("requirementForField")), requirementFor);
        if (shownType.isEmpty()) {
            // A count of zero is not enough by itself, since a request could have left the client
            // without having reached the service. Checking for one under way first closes that
            // gap.
            QVERIFY(!inFlight(f, kGradeOp));
            QCOMPARE(f.service.count(kGradeOp), 0);
        } else {
            QTRY_COMPARE(f.service.count(kGradeOp), 1);
            QCOMPARE(f.service.lastRequest(kGradeOp).field(QStringLiteral("grade_id")), typeId);
            // The preset type's own units are offered at once.
            QVERIFY(tapAt(f, QStringLiteral("unitField")));
            QCOMPARE(pickerTitles(f), (QStringList{"Bag 50 KG", "Metric Ton"}));
            QVERIFY(f.tap(QStringLiteral("pickerOkButton")));
        }
        // Of the two slabs named "Slab 2" only the first is chosen.
        QVERIFY(tapAt(f, QStringLiteral("selectSlabButton")));
        // Row numbers are collected instead of titles, because the two rows called "Slab 2" would
        // look the same. The list is Footing, Slab 1, Slab 2, Slab 2, so the first of them is row
        // 2.
        QStringList marks;
        QListView* list = pickerList(f);
        for (int i = 0; i < list->model()->rowCount(); ++i)
            if (list->model()->index(i, 0).data(Qt::AccessibleTextRole).toString().endsWith(u", selected"))
                marks << QString::number(i);
        QCOMPARE(marks, chosen.isEmpty() ? QStringList{} : QStringList{"2"});
    }

    void previewChecksRows() {
        Fixture f;
        serve(f);
        QVERIFY(openForm(f));
        QCOMPARE(f.find(QStringLiteral("addMoreRequestButton"))->size(), QSize(220, 40));
        QVERIFY(tapAt(f, QStringLiteral("addMoreRequestButton")));
        // Makes the two rows differ. Two untouched rows would count as duplicates, and this test
        // is about missing fields.
        QVERIFY(typeAt(f, QStringLiteral("descriptionEdit"), 1, QStringLiteral("PPC")));
        QVERIFY(f.tap(QStringLiteral("previewButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Please select Requirement type."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));

        // Gives one entry per row, with an empty text where the message is hidden, so the position
        // tells the row. isHidden() asks about the label itself; isVisible() would also be false
        // if something around the label were hidden.
        const auto shownErrors = [&f] {
            QStringList shown;
            for (QLabel* e : f.navigator->routesOfType<RequestPurchaseOrderView>().first()->findChildren<QLabel*>(
                     QStringLiteral("requirementRowError")))
                shown << (e->isHidden() ? QString() : e->text());
            return shown;
        };
        QCOMPARE(shownErrors(), (QStringList{"Please select Requirement type.", "Please select Requirement type."}));

        // Row 1 has its type, row 2 lacks its date: the last failing row's message is the one shown.
        QVERIFY(pickType(f, 0, QStringLiteral("Cement")));
        // The type picked, its row's message goes; the other row still lacks one.
        QCOMPARE(shownErrors(), (QStringList{QString(), "Please select Requirement type."}));
        QVERIFY(typeAt(f, QStringLiteral("descriptionEdit"), 0, QStringLiteral("OPC")));
        // Row 0 still lacks its requirement-for and row 1 its type. The alert names the type, so
        // the last failing row decides here as in rowChecks().
        QVERIFY(f.tap(QStringLiteral("previewButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Please select Requirement type."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QVERIFY(pickType(f, 1, QStringLiteral("Steel Bars")));
        QVERIFY(typeAt(f, QStringLiteral("descriptionEdit"), 1, QStringLiteral("TMT")));
        QVERIFY(typeAt(f, QStringLiteral("requirementForField"), 0, QStringLiteral("Footing")));
        QVERIFY(typeAt(f, QStringLiteral("requirementForField"), 1, QStringLiteral("Slab 1")));
        QVERIFY(f.tap(QStringLiteral("previewButton")));
        // Both rows also lack quantity and unit at this point. The date is named, so it is checked
        // before those two.
        QCOMPARE(f.alertText(), QStringLiteral("Please select requirement date."));
        // Each row says what it lacks under itself.
        QCOMPARE(shownErrors(), (QStringList{"Please select requirement date.", "Please select requirement date."}));
        // A row that fails its check stops the form before the service is asked, so none of the
        // three taps on the preview button may have sent anything.
        QCOMPARE(f.service.count(kPreviewOp), 0);
    }

    void addAndRemoveRows() {
        Fixture f;
        serve(f);
        QVERIFY(openForm(f));
        QVERIFY(fillFirstRow(f));
        QVERIFY(addRowLikePrevious(f, 1, QStringLiteral("PPC")));
        // Two rows alike refuse a third.
        QVERIFY(tapAt(f, QStringLiteral("addMoreRequestButton")));
        // Copying gives the new row the type Cement and no description. Typing "PPC" then makes it
        // the same as the row above, and both ways forward, adding and previewing, have to be
        // refused.
        QVERIFY(tapAt(f, QStringLiteral("addAsPreviousButton"), 1));
        QVERIFY(typeAt(f, QStringLiteral("descriptionEdit"), 2, QStringLiteral("PPC")));
        QVERIFY(tapAt(f, QStringLiteral("addMoreRequestButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Entered Description is Already Added"));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QVERIFY(f.tap(QStringLiteral("previewButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Entered Description is Already Added"));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // Remove row "1"; the next row is "3", never "1" again.
        QVERIFY(tapAt(f, QStringLiteral("removeRowButton"), 0));
        QVERIFY(addRowLikePrevious(f, 2, QStringLiteral("White")));
        QVERIFY(f.tap(QStringLiteral("previewButton")));
        QTRY_COMPARE(f.service.count(kPreviewOp), 1);
        const QJsonArray rows = sentRows(f.service.lastRequest(kPreviewOp));
        QStringList ids, descriptions;
        for (const QJsonValue& r : rows) {
            ids << r["id"].toString();
            descriptions << r["description"].toString();
        }
        QCOMPARE(ids, (QStringList{"0", "2", "3"}));
        QCOMPARE(descriptions, (QStringList{"OPC 53", "PPC", "White"}));
        // Added rows take the form's date and requirement-for; a copy takes the type, quantity and unit only.
        const QString date = DateFormat::format(QDate::currentDate(), QStringLiteral("dd-MM-yyyy"));
        for (const QJsonValue& r : rows) {
            QCOMPARE(r["casting_date"].toString(), date);
            QCOMPARE(r["casting_for"].toString(), QStringLiteral("Footing"));
            QCOMPARE(r["grade_id"].toString(), QStringLiteral("185"));
            QCOMPARE(r["casting_unit"].toString(), QStringLiteral("11"));
            QCOMPARE(r["quantity"].toString(), QStringLiteral("2"));
        }
        // The copied rows have a quantity but no price, so their total stays "0". The order's
        // total is therefore that of the first row, 7.00 + 0 + 0.
        QCOMPARE(rows[1]["unit_price"].toString(), QString());
        QCOMPARE(rows[1]["total_amount"].toString(), QStringLiteral("0"));
        QCOMPARE(f.service.lastRequest(kPreviewOp).field(QStringLiteral("total_amount")), QStringLiteral("7.00"));
    }

    void amountFields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // A pasted text is kept up to the point where it stops being an amount with two decimals.
        // It is cut and not rounded: "3.999" becomes "3.99", not "4.00". "1a2" stops at the
        // letter, and a leading point leaves nothing.
        QTest::newRow("two decimals") << "quantityField"
                                      << "12.345"
                                      << "12.34";
        QTest::newRow("leading point") << "quantityField"
                                       << ".5"
                                       << "";
        QTest::newRow("a letter ends it") << "quantityField"
                                          << "1a2"
                                          << "1";
        QTest::newRow("price too") << "unitPriceField"
                                   << "3.999"
                                   << "3.99";
    }
    void amountFields() {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        Fixture f;
        serve(f);
        QVERIFY(openForm(f));
        QVERIFY(pasteAt(f, field, 0, pasted));
        QCOMPARE(textOf(f, field), kept);
    }

    void totalFollowsQuantityAndPrice() {
        Fixture f;
        serve(f);
        QVERIFY(openForm(f));
        QVERIFY(typeAt(f, QStringLiteral("quantityField"), 0, QStringLiteral("2")));
        QCOMPARE(textOf(f, QStringLiteral("totalPriceField")), QStringLiteral("0"));
        QVERIFY(typeAt(f, QStringLiteral("unitPriceField"), 0, QStringLiteral("3.5")));
        QCOMPARE(textOf(f, QStringLiteral("totalPriceField")), QStringLiteral("7.00"));
        // The key is added behind the "2", so the quantity is 21 and the total 21 × 3.5 = 73.50.
        // This also shows that the total follows later edits and not the first entry alone.
        QVERIFY(typeAt(f, QStringLiteral("quantityField"), 0, QStringLiteral("1")));
        QCOMPARE(textOf(f, QStringLiteral("totalPriceField")), QStringLiteral("73.50"));
    }

    void dateGoesToEveryRow() {
        Fixture f;
        serve(f);
        QVERIFY(openForm(f));
        QVERIFY(tapAt(f, QStringLiteral("addMoreRequestButton")));
        // The date is set from the second row so that the check on the first one shows it
        // spreading upwards too.
        QVERIFY(tapAt(f, QStringLiteral("requirementDateField"), 1));
        auto* picker = f.top<DatePickerDialog>();
        QVERIFY(picker);
        const QDate today = QDate::currentDate();
        QCOMPARE(picker->calendar()->minimumDate(), today);
        QCOMPARE(picker->calendar()->maximumDate(), QDate(today.year() + 20, 1, 1));
        QCOMPARE(picker->calendar()->selectedDate(), today);
        // The earliest day is today: a step back stays on it.
        QVERIFY(f.key(QStringLiteral("qt_calendar_calendarview"), Qt::Key_Left));
        QCOMPARE(picker->calendar()->selectedDate(), today);
        QVERIFY(f.key(QStringLiteral("qt_calendar_calendarview"), Qt::Key_Right));
        QVERIFY(f.tap(QStringLiteral("OK")));
        // The field shows the date as "dd MMM yyyy", while the service receives "dd-MM-yyyy", so
        // the two formats are not interchangeable in checks.
        const QString shown = DateFormat::format(today.addDays(1), QStringLiteral("dd MMM yyyy"));
        QCOMPARE(textOf(f, QStringLiteral("requirementDateField"), 0), shown);
        QCOMPARE(textOf(f, QStringLiteral("requirementDateField"), 1), shown);
        // Cancelling changes nothing.
        QVERIFY(tapAt(f, QStringLiteral("requirementDateField")));
        QVERIFY(f.tap(QStringLiteral("CANCEL")));
        QCOMPARE(textOf(f, QStringLiteral("requirementDateField"), 1), shown);
    }

    void typedSlabs_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("marked");
        // The defaults list Footing before the slabs, so "Footing, Slab 2" matches both in one
        // walk. Reversed, "Slab 2" is found first and Footing lies behind it. One "Slab 2" is
        // marked, not two.
        QTest::newRow("list order") << "Footing, Slab 2" << QStringList{"Footing", "Slab 2"};
        QTest::newRow("out of order") << "Slab 2, Footing" << QStringList{"Slab 2"};
        QTest::newRow("case counts") << "footing" << QStringList{};
    }
    void typedSlabs() {
        QFETCH(QString, typed);
        QFETCH(QStringList, marked);
        Fixture f;
        serve(f);
        QVERIFY(openForm(f));
        QVERIFY(tapAt(f, QStringLiteral("addMoreRequestButton")));
        QVERIFY(typeAt(f, QStringLiteral("requirementForField"), 1, typed));
        // Only this row's text changes.
        QCOMPARE(textOf(f, QStringLiteral("requirementForField"), 0), QString());
        // The text was typed in the second row and the picker is opened from the first: the choice
        // of slabs belongs to the form, though the typed text stays in its own row.
        QVERIFY(tapAt(f, QStringLiteral("selectSlabButton"), 0));
        QCOMPARE(pickerTitles(f, true), marked);
    }

    void slabPickerWritesEveryRow() {
        Fixture f;
        serve(f);
        QVERIFY(openForm(f));
        QVERIFY(tapAt(f, QStringLiteral("addMoreRequestButton")));
        // A free text that names no slab, so nothing is chosen when the picker opens. The picker's
        // result has to replace it even though the picker is opened from the other row.
        QVERIFY(typeAt(f, QStringLiteral("requirementForField"), 0, QStringLiteral("Tower crane base")));
        QVERIFY(tapAt(f, QStringLiteral("selectSlabButton"), 1));
        QVERIFY(pickFromPicker(f, QStringLiteral("Footing")));
        // A slab chosen while the search hides it stays chosen.
        QVERIFY(f.type(QStringLiteral("pickerSearchField"), QStringLiteral("Sla")));
        QCOMPARE(pickerTitles(f), (QStringList{"Slab 1", "Slab 2", "Slab 2"}));
        QVERIFY(pickFromPicker(f, QStringLiteral("Slab 1")));
        // Narrowed by three characters, it stays narrowed with two.
        QTest::keyClick(f.find(QStringLiteral("pickerSearchField")), Qt::Key_Backspace);
        // Three rows and not four: two characters keep the earlier result, so Footing stays hidden
        // though the search has become shorter.
        QCOMPARE(pickerTitles(f).size(), 3);
        // With text in it, the field's clear mark shows: a named button Tab reaches.
        QVERIFY(f.find(QStringLiteral("Clear search")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("pickerOkButton")));
        QCOMPARE(textOf(f, QStringLiteral("requirementForField"), 0), QStringLiteral("Footing, Slab 1"));
        QCOMPARE(textOf(f, QStringLiteral("requirementForField"), 1), QStringLiteral("Footing, Slab 1"));
        // The picker opens again as it was left, and a second tap unchooses.
        QVERIFY(tapAt(f, QStringLiteral("selectSlabButton"), 0));
        // The search text "Sl" is still there when the picker opens again. "Slab 1" has to be
        // among the rows shown for the next tap to reach it.
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("pickerSearchField")))->text(), QStringLiteral("Sl"));
        QVERIFY(pickFromPicker(f, QStringLiteral("Slab 1")));
        QVERIFY(f.tap(QStringLiteral("pickerOkButton")));
        QCOMPARE(textOf(f, QStringLiteral("requirementForField"), 1), QStringLiteral("Footing"));
    }

    void typePicker() {
        Fixture f;
        serve(f);
        QVERIFY(openForm(f));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(tapAt(f, QStringLiteral("requirementTypeField")));
        QCOMPARE(pickerTitles(f), (QStringList{"Cement", "Ready Mix Concrete", "Steel Bars"}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The number is the type's count from the defaults, "4" for Cement. It is read from the
        // accessible text, as the title checked above is the bare name.
        QVERIFY(pickerList(f)
                    ->model()
                    ->index(0, 0)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .contains(QStringLiteral("Available Vendors (4)")));
        QVERIFY(f.type(QStringLiteral("pickerSearchField"), QStringLiteral("zzz")));
        QVERIFY(f.find(QStringLiteral("addCustomTypeButton"))->isVisible());
        // Selecting the text and deleting it empties the search in one step. Deleting letter by
        // letter would pass through two characters, where the earlier, empty result is kept.
        QTest::keyClick(f.find(QStringLiteral("pickerSearchField")), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.find(QStringLiteral("pickerSearchField")), Qt::Key_Backspace);
        QCOMPARE(pickerTitles(f).size(), 3);
        QVERIFY(pickFromPicker(f, QStringLiteral("Steel Bars")));
        // The picker stays open and its mark follows the tap.
        QCOMPARE(pickerTitles(f, true), QStringList{"Steel Bars"});
        QVERIFY(f.tap(QStringLiteral("pickerOkButton")));
        QCOMPARE(textOf(f, QStringLiteral("requirementTypeField")), QStringLiteral("Steel Bars"));

        // Another type empties the row's unit and description.
        QVERIFY(pickUnit(f, 0, QStringLiteral("Kilogram")));
        QVERIFY(typeAt(f, QStringLiteral("descriptionEdit"), 0, QStringLiteral("TMT")));
        QVERIFY(pickType(f, 0, QStringLiteral("Cement")));
        QCOMPARE(textOf(f, QStringLiteral("unitField")), QString());
        QCOMPARE(textOf(f, QStringLiteral("descriptionEdit")), QString());
        // A tap outside closes a picker too.
        QVERIFY(tapAt(f, QStringLiteral("requirementTypeField")));
        // The click goes to the window and not to a widget, so Qt finds the target as it does for
        // a real mouse. The point lies near the left edge, outside the picker.
        QTest::mouseClick(f.navigator->window()->windowHandle(), Qt::LeftButton, {}, QPoint(5, 400));
        QTRY_VERIFY(f.top<RequestPurchaseOrderView>());
    }

    // The whole first row by keys alone: Tab from the app bar, the pickers answered by keys, Enter on the submit.
    void requestByKeyboard() {
        Fixture f;
        serve(f);
        QVERIFY(openForm(f));
        QVERIFY(f.tabTo(QStringLiteral("backButton")));
        QVERIFY(f.tabTo(QStringLiteral("requirementTypeField")));
        auto* scroll = f.navigator->top()->findChild<QScrollArea*>(QStringLiteral("formScroll"));
        QWidget* type = f.focused();
        // Reaching a field with Tab has to scroll it fully into sight. The field's corner is
        // mapped to the viewport and the whole rectangle tested, so a field that is half cut off
        // fails.
        QVERIFY(scroll->viewport()->rect().contains(QRect(type->mapTo(scroll->viewport(), QPoint()), type->size())));
        QVERIFY_ACCESSIBLE(f.navigator->top());

        f.press(Qt::Key_Return);
        QVERIFY(f.top<ChoicePickerDialog>());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The picker takes typed text without a click. The three letters leave Cement as the only
        // row, so one Down reaches it.
        f.typeHere(QStringLiteral("cem"));
        QCOMPARE(pickerTitles(f), QStringList{"Cement"});
        f.press(Qt::Key_Down);
        f.press(Qt::Key_Return);
        QCOMPARE(pickerTitles(f, true), QStringList{"Cement"});
        // Escape closes the picker and keeps what was marked. The focus has to return to the field
        // the picker was opened from, or Tab would go on from somewhere else.
        f.press(Qt::Key_Escape);
        QTRY_VERIFY(f.top<RequestPurchaseOrderView>());
        QCOMPARE(f.focused(), type);
        QCOMPARE(textOf(f, QStringLiteral("requirementTypeField")), QStringLiteral("Cement"));

        f.press(Qt::Key_Tab);
        QCOMPARE(f.focused()->objectName(), QStringLiteral("descriptionEdit"));
        f.typeHere(QStringLiteral("OPC 53"));
        QVERIFY(f.tabTo(QStringLiteral("selectSlabButton")));
        f.press(Qt::Key_Space);
        QVERIFY(f.top<ChoicePickerDialog>());
        // Nothing is typed into this search, so the first Down lands on the first slab of the full
        // list.
        f.press(Qt::Key_Down);
        f.press(Qt::Key_Return); // Footing
        f.press(Qt::Key_Escape);
        QTRY_VERIFY(f.top<RequestPurchaseOrderView>());
        QVERIFY(f.tabTo(QStringLiteral("requirementDateField")));
        f.press(Qt::Key_Return);
        QVERIFY(f.top<DatePickerDialog>());
        f.press(Qt::Key_Return); // today
        QTRY_VERIFY(f.top<RequestPurchaseOrderView>());
        QVERIFY(f.tabTo(QStringLiteral("quantityField")));
        f.typeHere(QStringLiteral("2"));
        QVERIFY(f.tabTo(QStringLiteral("unitField")));
        // Its picker opens once the type's units have arrived.
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (!f.top<ChoicePickerDialog>())
                    f.press(Qt::Key_Return);
                return f.top<ChoicePickerDialog>() != nullptr;
            },
            kStateWaitMs));
        f.press(Qt::Key_Down);
        f.press(Qt::Key_Return); // Bag 50 KG
        f.press(Qt::Key_Escape);
        QTRY_VERIFY(f.top<RequestPurchaseOrderView>());
        QVERIFY(f.tabTo(QStringLiteral("unitPriceField")));
        f.typeHere(QStringLiteral("3.5"));
        // Escape on the filled form loses nothing.
        f.press(Qt::Key_Escape);
        QVERIFY(f.top<RequestPurchaseOrderView>());
        QCOMPARE(textOf(f, QStringLiteral("unitPriceField")), QStringLiteral("3.5"));

        QVERIFY(f.tabTo(QStringLiteral("previewButton")));
        QVERIFY(f.key(QStringLiteral("previewButton"), Qt::Key_Return));
        QTRY_COMPARE(f.service.count(kPreviewOp), 1);
        const QString date = DateFormat::format(QDate::currentDate(), QStringLiteral("dd-MM-yyyy"));
        // Compares the exact text, including key order and the date written as dd-MM-yyyy. The
        // total is 2 × 3.5, so entering by keys has to give the same row as fillFirstRow() does by
        // taps.
        QCOMPARE(f.service.lastRequest(kPreviewOp).field(QStringLiteral("booking_details_json")),
                 QStringLiteral(R"([{"grade_id":"185","grade_type_name":"Cement","casting_date":")") + date +
                     QStringLiteral(R"(","casting_for":"Footing","casting_unit_name":"Bag 50 KG","casting_unit":"11",)"
                                    R"("quantity":"2","unit_price":"3.5","total_amount":"7.00",)"
                                    R"("description":"OPC 53","id":"0"}])"));
    }

    void unitsBelongToTheRowsType() {
        Fixture f;
        serve(f);
        QVERIFY(openForm(f));
        // Nothing to offer before a type: the picker does not open, and a custom unit needs a type.
        QVERIFY(tapAt(f, QStringLiteral("unitField")));
        QVERIFY(f.top<RequestPurchaseOrderView>());
        QVERIFY(tapAt(f, QStringLiteral("addCustomUnitButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Please select requirement type first."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));

        QVERIFY(tapAt(f, QStringLiteral("addMoreRequestButton")));
        QVERIFY(pickType(f, 0, QStringLiteral("Cement")));
        QVERIFY(pickType(f, 1, QStringLiteral("Steel Bars")));
        // The second row picks its unit before the first one, which makes "Bag 50 KG" the latest
        // choice. In the other order the mark would be on "Metric Ton", a unit both types offer.
        QVERIFY(pickUnit(f, 1, QStringLiteral("Metric Ton")));
        QVERIFY(pickUnit(f, 0, QStringLiteral("Bag 50 KG")));
        QVERIFY(tapAt(f, QStringLiteral("unitField"), 0));
        QCOMPARE(pickerTitles(f), (QStringList{"Bag 50 KG", "Metric Ton"}));
        // The mark is on the unit picked last, in whichever row.
        QCOMPARE(pickerTitles(f, true), QStringList{"Bag 50 KG"});
        QVERIFY(f.tap(QStringLiteral("pickerOkButton")));
        QVERIFY(tapAt(f, QStringLiteral("unitField"), 1));
        QCOMPARE(pickerTitles(f), (QStringList{"Metric Ton", "Kilogram"}));
    }

    void lateGradeReplyOnlyStoresItsUnits() {
        Fixture f;
        // Holds back the reply for type 185, so that the one for 187, asked for second, arrives
        // first. Without the delay the replies would come in the order asked, and a late one could
        // not be seen to overwrite anything.
        serve(f, 300);
        QVERIFY(openForm(f));
        QVERIFY(tapAt(f, QStringLiteral("addMoreRequestButton")));
        QVERIFY(pickType(f, 0, QStringLiteral("Cement")));
        QVERIFY(pickType(f, 1, QStringLiteral("Steel Bars")));
        QTRY_COMPARE(f.service.count(kGradeOp), 2);
        // Cement's reply arrives last: row 1 gets its units, the suggestions stay Steel's.
        QVERIFY(pickUnit(f, 0, QStringLiteral("Metric Ton")));
        // Cement's descriptions would be "50 KG Bag" and "OPC 53". Suggestions follow the type
        // asked for last, while units are stored under the type they belong to.
        QCOMPARE(f.citiesService.cities(), QStringList{"TMT 12 mm"});
        QVERIFY(tapAt(f, QStringLiteral("unitField"), 0));
        QCOMPARE(pickerTitles(f), (QStringList{"Bag 50 KG", "Metric Ton"}));
    }

    void descriptionSuggestions() {
        Fixture f;
        serve(f);
        QVERIFY(openForm(f));
        QVERIFY(pickType(f, 0, QStringLiteral("Cement")));
        // The reply has three entries and the middle one has no name, so two suggestions remain.
        // Waiting here also makes sure the reply is in before anything is typed.
        QTRY_COMPARE(f.citiesService.cities(), (QStringList{"50 KG Bag", "OPC 53"}));
        QVERIFY(typeAt(f, QStringLiteral("descriptionEdit"), 0, QStringLiteral("bags")));
        QTRY_VERIFY(f.find(QStringLiteral("suggestionNone")) && f.find(QStringLiteral("suggestionNone"))->isVisible());
        // Four deletions for the four letters of "bags", ending with an empty field.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(f.find(QStringLiteral("descriptionEdit")), Qt::Key_Backspace);
        QVERIFY(!f.find(QStringLiteral("suggestionBox"))->isVisible()); // an empty field shows no box
        // Matches "50 KG Bag" across its space and in another letter case. "OPC 53" does not
        // contain it, so one row is expected.
        QTest::keyClicks(f.find(QStringLiteral("descriptionEdit")), QStringLiteral("kg b"));
        QTRY_VERIFY(f.find(QStringLiteral("suggestionList"))->isVisible());
        QListView* list = qobject_cast<QListView*>(f.find(QStringLiteral("suggestionList")));
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("50 KG Bag"));
        QVERIFY(f.tapRow(QStringLiteral("suggestionList"), 0));
        QCOMPARE(textOf(f, QStringLiteral("descriptionEdit")), QStringLiteral("50 KG Bag"));
        QVERIFY(!f.find(QStringLiteral("suggestionBox"))->isVisible());
        // The picked row is not left focused beside the field that has the focus.
        QAccessibleInterface* picked = QAccessible::queryAccessibleInterface(list)->child(0);
        QVERIFY(!picked || !picked->state().focused);
        QVERIFY_ACCESSIBLE(f.navigator->top());

        // A type whose reply has no descriptions keeps the suggestions of the one before, also for a later form.
        Delivered delivered(f);
        QVERIFY(pickType(f, 0, QStringLiteral("Ready Mix Concrete")));
        QTRY_COMPARE(delivered.count(kGradeOp), 1);
        QCOMPARE(f.citiesService.cities(), (QStringList{"50 KG Bag", "OPC 53"}));
    }

    void customType_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Please enter a requirement type.";
        QTest::newRow("other case of a type")
            << "CEMENT"
            << "Entered requirement type already exists. Please enter new requirement type or select from a "
               "requirement type list.";
        // The text is sent with its spaces. The reply answers with " fly ash " in small letters
        // and the id 201, and the form has to recognise it as the type just typed, whatever its
        // letter case.
        QTest::newRow("sent untrimmed") << " Fly Ash "
                                        << "";
    }
    void customType() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Fixture f;
        serve(f);
        f.service.setJson(QStringLiteral("set-po-grade"), R"({"Response":{"error_code":"0","msg":"ok",
            "finishing_type_list":[{"finishing_id":"185","finishing_name":"Cement"},
                                   {"finishing_id":"201","finishing_name":" fly ash "}]}})");
        QVERIFY(openForm(f));
        QVERIFY(tapAt(f, QStringLiteral("addMoreRequestButton")));
        QVERIFY(pickType(f, 0, QStringLiteral("Cement")));
        // The picker is opened from the second row, so the new type belongs there. The first row
        // is given Cement beforehand to show that it is left alone.
        QVERIFY(tapAt(f, QStringLiteral("requirementTypeField"), 1));
        // A search without a result brings up the button for adding a type, so "Fly" is chosen to
        // match none of the three types.
        QVERIFY(f.type(QStringLiteral("pickerSearchField"), QStringLiteral("Fly")));
        QVERIFY(f.tap(QStringLiteral("addCustomTypeButton")));
        QVERIFY(f.top<TextEntryDialog>());
        QVERIFY(f.type(QStringLiteral("textEntryField"), typed));
        QVERIFY(f.tap(QStringLiteral("SUBMIT")));
        if (!message.isEmpty()) {
            QCOMPARE(f.alertText(), message);
            QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
            QVERIFY(f.top<TextEntryDialog>());
            // An entry refused by the form's own check stays in the open dialog and is not sent.
            QCOMPARE(f.service.count(QStringLiteral("set-po-grade")), 0);
            return;
        }
        QTRY_VERIFY(f.top<RequestPurchaseOrderView>());
        QCOMPARE(
            f.service.lastRequest(QStringLiteral("set-po-grade")).fields,
            (QList<QPair<QString, QString>>{
                {"user_id", "9876543210"}, {"project_id", "101"}, {"grade_name", " Fly Ash "}, {"towar_id", "11"}}));
        QCOMPARE(textOf(f, QStringLiteral("requirementTypeField"), 1), QStringLiteral(" Fly Ash "));
        QCOMPARE(textOf(f, QStringLiteral("requirementTypeField"), 0), QStringLiteral("Cement"));
        // The new type's units are asked for with the id from the reply, which shows that the
        // typed name was matched to the entry with 201.
        QTRY_COMPARE(f.service.lastRequest(kGradeOp).field(QStringLiteral("grade_id")), QStringLiteral("201"));
        QVERIFY(tapAt(f, QStringLiteral("requirementTypeField"), 1));
        // The list is now the one from the reply. It has two types, so Ready Mix Concrete and
        // Steel Bars are gone from the picker.
        QCOMPARE(pickerTitles(f), (QStringList{"Cement", " fly ash "}));
        QCOMPARE(pickerTitles(f, true), QStringList{" fly ash "});
    }

    void refusedCustomTypeKeepsTheText() {
        Fixture f;
        serve(f);
        f.service.setJson(QStringLiteral("set-po-grade"), R"({"Response":{"error_code":"1","msg":"Not allowed"}})");
        QVERIFY(openForm(f));
        QVERIFY(pickType(f, 0, QStringLiteral("Cement")));
        // Entered so that the end of the test can show it survives: a description is cleared by a
        // change of type, and a refused type is no change.
        QVERIFY(typeAt(f, QStringLiteral("descriptionEdit"), 0, QStringLiteral("OPC")));
        QVERIFY(tapAt(f, QStringLiteral("requirementTypeField")));
        QVERIFY(f.type(QStringLiteral("pickerSearchField"), QStringLiteral("Fly")));
        QVERIFY(f.tap(QStringLiteral("addCustomTypeButton")));
        QVERIFY(f.type(QStringLiteral("textEntryField"), QStringLiteral("Fly Ash")));
        QVERIFY(f.tap(QStringLiteral("SUBMIT")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Not allowed"));
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // The service's message appears over the entry dialog, which stays open with its text, so
        // the user can correct it without typing it again.
        QCOMPARE(f.top<TextEntryDialog>()->text(), QStringLiteral("Fly Ash"));
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QCOMPARE(textOf(f, QStringLiteral("requirementTypeField")), QStringLiteral("Cement"));
        QCOMPARE(textOf(f, QStringLiteral("descriptionEdit")), QStringLiteral("OPC"));
    }

    void customUnit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing typed") << ""
                                       << "Please enter unit";
        QTest::newRow("taken exactly")
            << "Bag 50 KG"
            << "Entered unit has already exists. Please enter new unit or select from a unit list.";
        // Differs from "Bag 50 KG" in letter case alone and is accepted, unlike a type name. The
        // service's reply lists both spellings under ids of their own, 11 and 31.
        QTest::newRow("other case is new") << "bag 50 kg"
                                           << "Unit added successfully";
    }
    void customUnit() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Fixture f;
        serve(f);
        f.service.setJson(QStringLiteral("set-grade-unit"), R"({"Response":{"error_code":"0","msg":"ok",
            "finishing_unit":[{"unit_id":"11","unit_name":"Bag 50 KG"},{"unit_id":"31","unit_name":"bag 50 kg"}],
            "similar_description":[]}})");
        QVERIFY(openForm(f));
        QVERIFY(pickType(f, 0, QStringLiteral("Cement")));
        QVERIFY(pickUnit(f, 0, QStringLiteral("Metric Ton")));
        QVERIFY(tapAt(f, QStringLiteral("addCustomUnitButton")));
        QVERIFY(f.type(QStringLiteral("textEntryField"), typed));
        QVERIFY(f.tap(QStringLiteral("ADD UNIT")));
        // The dialog closes at once; the text is tested a second later.
        QVERIFY(f.top<RequestPurchaseOrderView>());
        // No alert yet, straight after the dialog has closed: the check of the text comes later,
        // so the messages below have to be waited for.
        QCOMPARE(f.alertText(), QString());
        QTRY_COMPARE(f.alertText(), message);
        if (message != u"Unit added successfully") {
            // A text that is missing or already taken is stopped before it reaches the service.
            QCOMPARE(f.service.count(QStringLiteral("set-grade-unit")), 0);
            return;
        }
        QCOMPARE(f.service.lastRequest(QStringLiteral("set-grade-unit")).fields,
                 (QList<QPair<QString, QString>>{{"user_id", "9876543210"},
                                                 {"project_id", "101"},
                                                 {"towar_id", "11"},
                                                 {"grade_id", "185"},
                                                 {"unit_name", typed},
                                                 {"type_grade", "0"}}));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // The new unit is offered, not picked; the dialog shows the text typed last.
        QCOMPARE(textOf(f, QStringLiteral("unitField")), QStringLiteral("Metric Ton"));
        QVERIFY(tapAt(f, QStringLiteral("unitField")));
        QCOMPARE(pickerTitles(f), (QStringList{"Bag 50 KG", "bag 50 kg"}));
        QVERIFY(f.tap(QStringLiteral("pickerOkButton")));
        QVERIFY(tapAt(f, QStringLiteral("addCustomUnitButton")));
        QCOMPARE(f.top<TextEntryDialog>()->text(), typed);
        QVERIFY(f.tap(QStringLiteral("CANCEL")));
    }

    void documents() {
        Fixture f;
        serve(f);
        QVERIFY(openForm(f));
        const QString photo = f.makeFile(QStringLiteral("photo.JPG"), "jpeg bytes");
        const QString scan = f.makeFile(QStringLiteral("scan.PDF"), onePagePdf());
        const QString notes = f.makeFile(QStringLiteral("notes.txt"), "notes");
        // The fake file picker hands over one file per tap. It does not filter by extension, so
        // notes.txt gets through to the form although the extensions asked for do not include it.
        // The photo comes twice.
        for (const QString& path : {photo, scan, notes, photo}) {
            f.picker.nextFiles = {path};
            QVERIFY(tapAt(f, QStringLiteral("addDocumentButton")));
        }
        QCOMPARE(f.picker.lastExtensions, (QStringList{"jpg", "jpeg", "png", "pdf"}));
        QVERIFY(!f.picker.lastMultiple);
        f.picker.nextFiles = {};
        QVERIFY(tapAt(f, QStringLiteral("addDocumentButton"))); // cancelled: nothing changes
        // Four documents but three remove buttons: notes.txt is neither a picture nor a PDF and
        // gets no tile, and the photo picked twice has two.
        QCOMPARE(f.navigator->top()->findChildren<QWidget*>(QStringLiteral("removeDocumentButton")).size(), 3);
        QVERIFY(tapAt(f, QStringLiteral("scan.PDF")));
        auto* viewer = f.top<PdfViewer>();
        QVERIFY(viewer);
        QTRY_COMPARE(viewer->document()->status(), QPdfDocument::Status::Ready);
        QVERIFY(goBack(f));
        QTRY_VERIFY(f.top<RequestPurchaseOrderView>());
        QVERIFY(tapAt(f, QStringLiteral("Remove photo.JPG")));
        // One photo has gone and the other stays, so removal works on the single entry and not on
        // the file name.
        QCOMPARE(f.navigator->top()->findChildren<QWidget*>(QStringLiteral("removeDocumentButton")).size(), 2);

        QVERIFY(fillFirstRow(f));
        QVERIFY(f.tap(QStringLiteral("previewButton")));
        QVERIFY(waitForPdf(f));
        QVERIFY(f.tap(QStringLiteral("requestPurchaseOrderButton")));
        QVERIFY(f.pressAlertButton(QStringLiteral("YES")));
        QTRY_COMPARE(f.service.count(kSubmitOp), 1);
        QStringList parts;
        for (const TestService::Part& p : f.service.lastRequest(kSubmitOp).files)
            parts << p.name + u' ' + p.fileName + u' ' + QString::fromLatin1(p.contentType);
        // Three files are sent for two tiles, since notes.txt is attached though it has no tile.
        // The order is that of adding; the photo comes last because the first of its two entries
        // was the one removed.
        QCOMPARE(parts, (QStringList{"po_document[] scan.PDF application/pdf/pdf",
                                     "po_document[] notes.txt application/pdf/txt",
                                     "po_document[] photo.JPG application/pdf/jpg"}));
    }

    void inviteVendor_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("invitation") << "https://service.kelmaren.example/invite/vendor/101" << true;
        // A link that is not offered or is not a web address opens nothing, and the test also
        // expects no alert in those cases.
        QTest::newRow("none") << "" << false;
        QTest::newRow("not a web link") << "javascript:alert(1)" << false;
    }
    void inviteVendor() {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        Fixture f;
        serve(f);
        QVERIFY(openForm(f, {}, {}, {}, link));
        QVERIFY(f.tap(QStringLiteral("inviteVendorButton")));
        QCOMPARE(f.launcher.opened, opens ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
        QCOMPARE(f.alertText(), QString());
    }

    // ---- preview and submit

    void previewAndSubmit_data() {
        QTest::addColumn<bool>("slab");
        QTest::newRow("with a slab") << true;
        QTest::newRow("without a slab") << false;
    }
    void previewAndSubmit() {
        QFETCH(bool, slab);
        Fixture f;
        serve(f);
        QVERIFY(openForm(f));
        QVERIFY(fillFirstRow(f));
        if (slab) {
            // Footing is already chosen by fillFirstRow(), so this adds to it. The title occurs
            // twice and the first one is taken, hence the id 503 in the slabs sent.
            QVERIFY(pickSlabs(f, 0, {QStringLiteral("Slab 2")}));
        } else {
            QVERIFY(pickSlabs(f, 0, {QStringLiteral("Footing")})); // unchoose it; the row keeps a typed text
            QVERIFY(typeAt(f, QStringLiteral("requirementForField"), 0, QStringLiteral("Lift pit")));
        }
        QVERIFY(typeAt(f, QStringLiteral("remarkField"), 0, QStringLiteral("Deliver by noon")));
        QVERIFY(f.tap(QStringLiteral("previewButton")));
        // While the preview is asked for, the page shows its progress sign and the submit waits for the PDF.
        QVERIFY(f.top<PurchaseOrderPreview>());
        QCOMPARE(f.loadingDialogs(), 0);
        // The button is already there but disabled, since the document has neither been named nor
        // loaded. Submitting before that would leave nothing to send as temporary_file_name.
        QVERIFY(!f.find(QStringLiteral("requestPurchaseOrderButton"))->isEnabled());
        QTRY_COMPARE(f.service.count(kPreviewOp), 1);
        const TestService::Request preview = f.service.lastRequest(kPreviewOp);
        const QString slabs = slab ? QStringLiteral(R"([{"slab_name":"Footing","slab_id":"501","selected":"1"},)"
                                                    R"({"slab_name":"Slab 2","slab_id":"503","selected":"1"}])")
                                   : QStringLiteral("[]");
        const QString casting = slab ? QStringLiteral("Footing, Slab 2") : QStringLiteral("Lift pit");
        const QString date = DateFormat::format(QDate::currentDate(), QStringLiteral("dd-MM-yyyy"));
        const QString rows = QStringLiteral(R"([{"grade_id":"185","grade_type_name":"Cement","casting_date":")") +
                             date + QStringLiteral(R"(","casting_for":")") + casting +
                             QStringLiteral(R"(","casting_unit_name":"Bag 50 KG","casting_unit":"11",)"
                                            R"("quantity":"2","unit_price":"3.5","total_amount":"7.00",)"
                                            R"("description":"OPC 53","id":"0"}])");
        // Both requests begin with these fields in this order, and the lists are compared in
        // order. What differs is added at the end of each.
        const QList<QPair<QString, QString>> common{
            {"user_id", "9876543210"},      {"project_id", "101"},   {"towar_id", "11"},
            {"total_amount", "7.00"},       {"supplier_for", "2"},   {"remarks", "Deliver by noon"},
            {"booking_details_json", rows}, {"slab_selected", slabs}};
        // The preview sends an empty slab_id even with slabs chosen. The submit below sends the id
        // of the first chosen slab, "501" for Footing in the list Footing, Slab 2.
        QCOMPARE(preview.fields, (common + QList<QPair<QString, QString>>{{"slab_id", ""}, {"fluter", "1"}}));

        // Once the document is shown the service may drop its temporary file, once.
        QVERIFY(waitForPdf(f));
        QTRY_COMPARE(f.service.count(kRemoveOp), 1);
        QCOMPARE(f.service.lastRequest(kRemoveOp).fields,
                 (QList<QPair<QString, QString>>{{"temporary_file_name", "po #7.pdf"}}));

        QVERIFY(f.tap(QStringLiteral("requestPurchaseOrderButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Are you sure you want to request an purchase order?"));
        // Declining has to leave the page as it was, ready for the next tap on the same button,
        // and must send nothing.
        QVERIFY(f.pressAlertButton(QStringLiteral("NO")));
        QCOMPARE(f.service.count(kSubmitOp), 0);
        QVERIFY(f.tap(QStringLiteral("requestPurchaseOrderButton")));
        QVERIFY(f.pressAlertButton(QStringLiteral("YES")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Request submitted successfully."));
        QCOMPARE(f.loadingDialogs(), 0);
        const TestService::Request submit = f.service.lastRequest(kSubmitOp);
        QVERIFY(submit.isMultipart());
        QVERIFY(submit.header("Authorization").startsWith("Bearer "));
        QVERIFY(submit.files.isEmpty());
        QCOMPARE(submit.fields, (common + QList<QPair<QString, QString>>{{"slab_id", slab ? "501" : ""},
                                                                         {"temporary_file_name", "po #7.pdf"}}));
        // Closing the message closes the preview and the form together, back to the caller page.
        // The flag, reset to "false" when the form opened, is now "true".
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QTRY_VERIFY(f.top<PlaceholderPage>());
        QCOMPARE(f.preferences->getString(PrefKey::flagRedirectToWorkProgress), QStringLiteral("true"));
        // Still one after the submit and after the page has closed, so neither of them asks for
        // the file's removal again.
        QCOMPARE(f.service.count(kRemoveOp), 1);
    }

    void failedSubmitKeepsBothPages_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << 200 << QByteArray(R"({"Response":{"error_code":"1","msg":"Vendor not found"}})")
                                 << "Vendor not found";
        QTest::newRow("status 500") << 500 << QByteArray(R"({"Response":{"error_code":"0"}})")
                                    << "The service could not complete the request. Please try again.";
        // The body reports no error, and still 201 counts as a failure: the status is looked at as
        // well as error_code. The user sees the general message, while a refusal with status 200
        // shows the service's own.
        QTest::newRow("status 201") << 201 << QByteArray(R"({"Response":{"error_code":"0"}})")
                                    << "The service could not complete the request. Please try again.";
    }
    void failedSubmitKeepsBothPages() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        Fixture f;
        serve(f);
        f.service.setJson(kSubmitOp, body, status);
        QVERIFY(openForm(f));
        QVERIFY(fillFirstRow(f));
        QVERIFY(f.tap(QStringLiteral("previewButton")));
        QVERIFY(waitForPdf(f));
        QVERIFY(f.tap(QStringLiteral("requestPurchaseOrderButton")));
        QVERIFY(f.pressAlertButton(QStringLiteral("YES")));
        QTRY_COMPARE(f.alertText(), message);
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QVERIFY(f.top<PurchaseOrderPreview>());
        // The button has to be enabled again after a failure, so that the same order can be
        // submitted once more without a new preview.
        QVERIFY(f.find(QStringLiteral("requestPurchaseOrderButton"))->isEnabled());
        QCOMPARE(f.preferences->getString(PrefKey::flagRedirectToWorkProgress), QStringLiteral("false"));
        // Back: the form with every value as it was.
        QVERIFY(goBack(f));
        QTRY_VERIFY(f.top<RequestPurchaseOrderView>());
        QCOMPARE(textOf(f, QStringLiteral("requirementTypeField")), QStringLiteral("Cement"));
        QCOMPARE(textOf(f, QStringLiteral("descriptionEdit")), QStringLiteral("OPC 53"));
        QCOMPARE(textOf(f, QStringLiteral("requirementForField")), QStringLiteral("Footing"));
        QCOMPARE(textOf(f, QStringLiteral("quantityField")), QStringLiteral("2"));
        QCOMPARE(textOf(f, QStringLiteral("unitField")), QStringLiteral("Bag 50 KG"));
        QCOMPARE(textOf(f, QStringLiteral("totalPriceField")), QStringLiteral("7.00"));
    }

    void previewWithoutDocument_data() {
        QTest::addColumn<QByteArray>("previewBody");
        QTest::addColumn<int>("pdfStatus");
        QTest::newRow("reply without content") << QByteArray(R"({"Response":{"error_code":"0","po_preview":{},)"
                                                             R"("filePath":"x","fileName":"y"}})")
                                               << 200;
        // The first two cases fail in the preview reply, so the PDF's status plays no part in
        // them. In the third no body is set, serve()'s good preview stays in place, and the
        // document itself answers 404.
        QTest::newRow("refused") << QByteArray(R"({"Response":{"error_code":"1","msg":"No vendor"}})") << 200;
        QTest::newRow("the PDF is missing") << QByteArray() << 404;
    }
    void previewWithoutDocument() {
        QFETCH(QByteArray, previewBody);
        QFETCH(int, pdfStatus);
        Fixture f;
        serve(f);
        if (!previewBody.isEmpty())
            f.service.setJson(kPreviewOp, previewBody);
        f.service.setReply(kPdfPath, {pdfStatus, "text/plain", "gone", 0, {}});
        QVERIFY(openForm(f));
        QVERIFY(fillFirstRow(f));
        // Counts the preview reply, which marks the moment from which the failed state can be
        // expected. In the last case the request for the PDF still follows, so the state is waited
        // for separately.
        Delivered delivered(f);
        QVERIFY(f.tap(QStringLiteral("previewButton")));
        QTRY_COMPARE(delivered.count(kPreviewOp), 1);
        // The failed state with "Try again", which asks for the document (or, without one named, the preview) again.
        auto* stack = f.top<PurchaseOrderPreview>()->findChild<StateStack*>();
        QTRY_COMPARE(stack->state(), StateStack::State::Failed);
        QCOMPARE(f.alertText(), QString());
        // The temporary file is given up after the document has been shown. Here it was not shown,
        // and another try may need the file.
        QCOMPARE(f.service.count(kRemoveOp), 0);
        QVERIFY(!f.find(QStringLiteral("requestPurchaseOrderButton"))->isEnabled());
        QVERIFY(goBack(f));
        QTRY_VERIFY(f.top<RequestPurchaseOrderView>());
    }

    void zoom() {
        Fixture f;
        serve(f);
        QVERIFY(openForm(f));
        QVERIFY(fillFirstRow(f));
        QVERIFY(f.tap(QStringLiteral("previewButton")));
        QVERIFY(waitForPdf(f));
        auto* view = f.top<PurchaseOrderPreview>()->findChild<QPdfView*>();
        // The page starts fitted to the width. One step in leaves that for a free zoom factor, and
        // one step out from there returns to the fitted width instead of staying on a factor that
        // comes to the same size.
        QCOMPARE(view->zoomMode(), QPdfView::ZoomMode::FitToWidth);
        QVERIFY(f.tap(QStringLiteral("Zoom in")));
        QCOMPARE(view->zoomMode(), QPdfView::ZoomMode::Custom);
        QVERIFY(f.tap(QStringLiteral("Zoom out")));
        QCOMPARE(view->zoomMode(), QPdfView::ZoomMode::FitToWidth);
    }

    void staleFlagFromTheBookings() {
        Fixture f;
        serve(f);
        // An earlier submit left the flag "true"; the form opened from a slab's bookings is not closed by it.
        f.preferences->setString(PrefKey::flagRedirectToWorkProgress, QStringLiteral("true"));
        // Opening the form with this preset sets the flag back to "false". The preset fills in
        // type and requirement-for, so the steps below add just the description, date, quantity
        // and unit.
        QVERIFY(openForm(f, QStringLiteral("Footing"), QStringLiteral("Cement"), QStringLiteral("185")));
        QVERIFY(typeAt(f, QStringLiteral("descriptionEdit"), 0, QStringLiteral("OPC 53")));
        QVERIFY(pickToday(f));
        QVERIFY(typeAt(f, QStringLiteral("quantityField"), 0, QStringLiteral("5")));
        QVERIFY(pickUnit(f, 0, QStringLiteral("Bag 50 KG")));
        QVERIFY(f.tap(QStringLiteral("previewButton")));
        QVERIFY(waitForPdf(f));
        QVERIFY(goBack(f));
        QTRY_VERIFY(f.top<RequestPurchaseOrderView>());
        QCOMPARE(textOf(f, QStringLiteral("quantityField")), QStringLiteral("5"));
        // A submit from there closes both and lands on the bookings again.
        QVERIFY(f.tap(QStringLiteral("previewButton")));
        QVERIFY(waitForPdf(f));
        QVERIFY(f.tap(QStringLiteral("requestPurchaseOrderButton")));
        QVERIFY(f.pressAlertButton(QStringLiteral("YES")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Request submitted successfully."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QTRY_VERIFY(f.top<PlaceholderPage>());
        // No price was entered, which the row check allows, so the total is zero. The order's
        // total is written with two decimals, unlike the plain "0" of a single row.
        QCOMPARE(f.service.lastRequest(kSubmitOp).field(QStringLiteral("total_amount")), QStringLiteral("0.00"));
    }

    // The sample service's Sahyadri Heights, from the project home's tile to the submit.
    void sampleServiceWalkThrough() {
        Fixture f;
        f.signIn();
        QVERIFY(installSampleData(f.service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                                  QStringLiteral(KELMAREN_SAMPLE_DIR "/media")) > 0);
        // The sample preview's PDF is named with the address the service has, on whatever port.

        auto* home = f.push(new WorkProgressList(scope(), {}, QStringLiteral("https://x.example/vendor/101"), {}));
        GridList* tile = nullptr;
        // The tiles are not there as soon as the page is pushed, so the search is repeated until
        // one with this title turns up. The pointer is filled inside the condition and used after
        // the wait.
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (GridList* t : home->tiles())
                    if (t->title() == u"Request Purchase Order")
                        tile = t;
                return tile != nullptr;
            },
            kStateWaitMs));
        QVERIFY(f.tap(tile));
        QTRY_VERIFY(f.find(QStringLiteral("previewButton")));

        QVERIFY(pickType(f, 0, QStringLiteral("Cement")));
        QVERIFY(typeAt(f, QStringLiteral("descriptionEdit"), 0, QStringLiteral("OPC 53 Grade 50 KG Bag")));
        QVERIFY(pickSlabs(f, 0, {QStringLiteral("Slab 4")}));
        QVERIFY(pickToday(f));
        QVERIFY(typeAt(f, QStringLiteral("quantityField"), 0, QStringLiteral("120")));
        QVERIFY(pickUnit(f, 0, QStringLiteral("Bag 50 KG")));
        QVERIFY(typeAt(f, QStringLiteral("unitPriceField"), 0, QStringLiteral("395")));

        QVERIFY(tapAt(f, QStringLiteral("addMoreRequestButton")));
        QVERIFY(tapAt(f, QStringLiteral("requirementTypeField"), 1));
        QVERIFY(f.type(QStringLiteral("pickerSearchField"), QStringLiteral("Fly")));
        QVERIFY(f.tap(QStringLiteral("addCustomTypeButton")));
        QVERIFY(f.type(QStringLiteral("textEntryField"), QStringLiteral("Fly Ash Bricks")));
        QVERIFY(f.tap(QStringLiteral("SUBMIT")));
        // Returning to the form means the service has accepted the new type. The unit for it can
        // be added after that, as a custom unit needs a type in its row.
        QTRY_VERIFY(f.top<RequestPurchaseOrderView>());
        QCOMPARE(textOf(f, QStringLiteral("requirementTypeField"), 1), QStringLiteral("Fly Ash Bricks"));
        QVERIFY(tapAt(f, QStringLiteral("addCustomUnitButton"), 1));
        QVERIFY(f.type(QStringLiteral("textEntryField"), QStringLiteral("Pallet")));
        QVERIFY(f.tap(QStringLiteral("ADD UNIT")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Unit added successfully"));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QVERIFY(pickUnit(f, 1, QStringLiteral("Pallet")));
        QVERIFY(typeAt(f, QStringLiteral("descriptionEdit"), 1, QStringLiteral("230 x 110 x 75 mm")));
        QVERIFY(typeAt(f, QStringLiteral("quantityField"), 1, QStringLiteral("6")));
        QVERIFY(typeAt(f, QStringLiteral("unitPriceField"), 1, QStringLiteral("5600")));

        // Two files, one picture and one PDF, are added one at a time, since the picker is asked
        // for a single file per tap.
        for (const QString& path : {f.makeFile(QStringLiteral("site.jpg")), f.makeFile(QStringLiteral("quote.pdf"))}) {
            f.picker.nextFiles = {path};
            QVERIFY(tapAt(f, QStringLiteral("addDocumentButton")));
        }
        QVERIFY(f.tap(QStringLiteral("previewButton")));
        QVERIFY(waitForPdf(f));
        QVERIFY(f.tap(QStringLiteral("requestPurchaseOrderButton")));
        QVERIFY(f.pressAlertButton(QStringLiteral("YES")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Request submitted successfully."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // The form was opened from the project home here, so that is the page the submit returns
        // to, without a placeholder in between.
        QTRY_VERIFY(f.top<WorkProgressList>());
        const TestService::Request submit = f.service.lastRequest(kSubmitOp);
        // 120 × 395 = 47400 for the cement and 6 × 5600 = 33600 for the bricks make 81000.
        QCOMPARE(submit.field(QStringLiteral("total_amount")), QStringLiteral("81000.00"));
        QCOMPARE(submit.field(QStringLiteral("slab_id")), QStringLiteral("506"));
        QCOMPARE(submit.field(QStringLiteral("temporary_file_name")), QStringLiteral("po_preview_sample.pdf"));
        // The ids 201 and 901 were given by the sample service to the type and the unit added on
        // the way. They show that the row took the ids from the replies and not just the typed
        // names.
        QCOMPARE(sentRows(submit).at(1)["grade_id"].toString(), QStringLiteral("201"));
        QCOMPARE(sentRows(submit).at(1)["casting_unit"].toString(), QStringLiteral("901"));
        QCOMPARE(submit.files.size(), 2);
    }
};

// Starts the application object that widgets, the clipboard and painting need, and runs the tests.
// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after it
// or its meta-object is missing at link time.
QTEST_MAIN(TestPurchaseOrder)
#include "tst_purchase_order.moc"
