/*
 * Drives the work order request screens as a user would, against a scripted service, for both the
 * percentage and the quantity way of ordering. A test builds its own Fixture, scripts the replies
 * an endpoint is to give, pushes a screen, and then acts on widgets found by object name or button
 * text. It checks what the screen shows as well as what the service received, down to the order of
 * the form fields. Replies must be scripted before the screen that asks for them is pushed or
 * reached. Waits use the QTRY macros, since requests are answered through the event loop. Two
 * tests walk the flow from the entry cards to the submit, while others start at a later step with
 * an order built by hand.
 */
#include <QAbstractItemView>
#include <QBuffer>
#include <QCheckBox>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

#include "accessibility_check.h"
#include "core/preferences.h"
#include "fixture.h"
#include "modules/workorders/percentage/request_work_order_consultant.h"
#include "modules/workorders/percentage/request_work_order_percentage.h"
#include "modules/workorders/percentage/work_order_percentage_preview.h"
#include "modules/workorders/percentage_quantity_view.h"
#include "modules/workorders/quantity/quantity_wo_consultant_view.h"
#include "modules/workorders/quantity/quantity_wo_items_view.h"
#include "modules/workorders/quantity/quantity_wo_review_view.h"
#include "modules/workorders/quantity/quantity_wo_view.h"
#include "modules/workorders/work_order_widget.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/busy_overlay.h"
#include "ui/frame/loading_box.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/message_alert.h"
#include "ui/widgets/embedded_pdf_view.h"

namespace {
// The same constant scripts a reply and looks up the last request, so the two cannot drift apart.
// The spellings are matched against the request as sent, which is why they must stay exactly as
// the screens use them.
const QString kCreate = QStringLiteral("get-default-wo-create");
const QString kLink = QStringLiteral("slab-masonry-structure");
const QString kPctPreview = QStringLiteral("preview-wo-percentage");
const QString kPctSubmit = QStringLiteral("set-wo-by-percentage");
const QString kQtyPreview = QStringLiteral("pre-view-wo-created");
const QString kQtySubmit = QStringLiteral("set-wo-by-quantity");
const QString kUnit = QStringLiteral("set-grade-unit");
const QString kTemp = QStringLiteral("delet-temp-file");
// An accepted submit. The tests expect the dialog title "Request submitted successfully.", not the
// `msg` given here, so this text shows that the title does not come from the reply.
const QByteArray kDone = "{\"Response\":{\"error_code\":\"0\",\"msg\":\"Work order requested\"}}";

// The name and the tower end up in the app bar title in capitals, which titlesAndKinds compares
// letter by letter. Changing a value here changes the expected titles there.
ProjectScope scope() {
    return {QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), QString(),
            QStringLiteral("Tower A")};
}

WorkOrderLinks links() {
    return {QStringLiteral("https://h.example/invite/contractor"), QStringLiteral("https://h.example/invite/vendor"),
            QStringLiteral("https://h.example/invite/consultant")};
}

// Types with their companies; the second type's companies differ from the first's but for one.
const QByteArray kTypes =
    "{\"Response\":{\"error_code\":\"0\",\"msg\":\"\",\"project_list\":[],\"company_list\":[{\"company_id\":\"900\","
    "\"company_name\":\"Top Level Co\"}],"
    "\"grade_unit\":[],\"grade_list\":["
    "{\"grade_id\":\"301\",\"grader_name\":\"Structural "
    "Consultant\",\"company_list\":[{\"company_id\":\"801\",\"company_name\":\"Deccan "
    "Structural\"},{\"company_id\":\"802\",\"company_name\":\"Sahyadri Design\"}],"
    "\"grade_unit\":[{\"unit_id\":\"1\",\"unit_name\":\"Sqft\"},{\"unit_id\":\"5\",\"unit_name\":\"RFT\"}]},"
    "{\"grade_id\":\"302\",\"grader_name\":\"Architect\",\"company_list\":[{\"company_id\":\"803\",\"company_name\":"
    "\"Konkan Architects\"}],\"grade_unit\":[]},"
    "{\"grade_id\":\"303\",\"grader_name\":\"MEP "
    "Consultant\",\"company_list\":[{\"company_id\":\"801\",\"company_name\":\"Deccan "
    "Structural\"}],\"grade_unit\":[]}]}}";

// The two entries differ on purpose in shape. Slab holds one flat list of three and carries
// `selected` as "0"; Masonry holds two floors with two blocks and one block, and has no `selected`
// key. linkChoicesMakeHeadings relies on that missing key and on the order of the names.
const QByteArray kLinks =
    "{\"Response\":{\"error_code\":\"0\",\"list\":[{\"name\":\"Slab\",\"id\":\"1\",\"selected\":\"0\",\"slablist\":[{"
    "\"slab_id\":\"1001\",\"slab_name\":\"Footing\"},"
    "{\"slab_id\":\"1002\",\"slab_name\":\"Plinth Beam\"},{\"slab_id\":\"1003\",\"slab_name\":\"Ground Floor Slab\"}]},"
    "{\"name\":\"Masonry\",\"id\":\"2\",\"masonrylist\":[{\"masonry_id\":\"7001\",\"masonry_name\":\"Ground "
    "Floor\",\"block\":[{\"block_id\":\"71\",\"block_name\":\"Block A\"},"
    "{\"block_id\":\"72\",\"block_name\":\"Block B\"}]},{\"masonry_id\":\"7002\",\"masonry_name\":\"1st "
    "Floor\",\"block\":[{\"block_id\":\"73\",\"block_name\":\"Block C\"}]}]}]}}";

// Widgets under different parents have positions that cannot be compared directly, so the position
// is mapped to the window they share. The result can be compared only between widgets of the same
// window.
QRect inWindow(const QWidget* w) {
    return {w->mapTo(w->window(), QPoint()), w->size()};
}

// The label of a form row, the one whose buddy is `control`.
QWidget* labelOf(QWidget* control) {
    // The search covers the descendants of the control's parent, so the label must sit under that
    // same parent widget. The control must have a parent, as the pointer is used at once.
    for (QLabel* label : control->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == control)
            return label;
    // Null means that no label names this control as its buddy. gstRowAligned tests for that
    // before it measures anything.
    return nullptr;
}

// The tick box stands in the control column, its label in the label column, like the rows above.
bool gstRowAligned(Fixture& f) {
    // The widgets and their labels are checked for null first, because inWindow uses its pointer
    // unchecked. Alignment then means equal left edges in both columns, plus a label exactly 230
    // pixels wide.
    QWidget* box = f.find(QStringLiteral("gstBox"));
    QWidget* type = f.find(QStringLiteral("typeField"));
    if (!box || !type || !labelOf(box) || !labelOf(type))
        return false;
    const bool aligned = inWindow(box).left() == inWindow(type).left() &&
                         inWindow(labelOf(box)).left() == inWindow(labelOf(type)).left() &&
                         labelOf(box)->width() == 230;
    // A failed QVERIFY on this function would print just the call, so the measured rectangles are
    // logged here to show which column is off.
    if (!aligned)
        qWarning() << "gst box at" << inWindow(box) << "label" << inWindow(labelOf(box)) << "; type field at"
                   << inWindow(type) << "label" << inWindow(labelOf(type));
    return aligned;
}

using ScreenReads::dialogTitle;
using ScreenReads::fieldText;
using ScreenReads::texts;
using ScreenReads::visibleNames;

// Clicks the index-th field of that name (as a user puts the cursor there) and types into it.
[[nodiscard]] bool typeInto(Fixture& f, const QString& name, int index, const QString& text) {
    // The index counts from 0 among the widgets of that name. Text is added to what the field
    // already holds, so a field with content needs clearField first. A missing field or a failed
    // tap gives false, which is why the result must be checked.
    QWidget* w = f.find(name, index);
    if (!w || !f.tap(w))
        return false;
    QTest::keyClicks(w, text);
    return true;
}

// Empties the field with key presses, so that its input rules and totals react as they do to a
// user. The cursor goes to the end first, because Backspace removes what stands before it. The
// field must be editable, as the loop runs until the text is empty.
[[nodiscard]] bool clearField(Fixture& f, const QString& name, int index) {
    auto* edit = qobject_cast<QLineEdit*>(f.find(name, index));
    if (!edit || !f.tap(edit))
        return false;
    QTest::keyClick(edit, Qt::Key_End);
    while (!edit->text().isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    return true;
}

// Opens a chooser from its field and taps the entry with this name.
[[nodiscard]] bool choose(Fixture& f, const QString& field, const QString& entry) {
    // Picking a row does not close the chooser, so CLOSE is tapped afterwards and must succeed
    // too. The entry must match the row's text exactly, including case. If no row matches, the
    // result is false and the dialog is left open.
    if (!f.tap(field))
        return false;
    auto* list = qobject_cast<QAbstractItemView*>(f.find(QStringLiteral("chooserList")));
    if (!list)
        return false;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        if (list->model()->index(row, 0).data().toString() == entry)
            return f.tapRow(QStringLiteral("chooserList"), row) && f.tap(QStringLiteral("CLOSE"));
    return false;
}

// Reads the names from the model, so rows scrolled out of view count as well. An empty result
// means either that the list has no rows or that no chooser is open; a caller expecting an empty
// list has to know that the dialog is up.
QStringList chooserEntries(Fixture& f) {
    QStringList out;
    if (auto* list = qobject_cast<QAbstractItemView*>(f.find(QStringLiteral("chooserList"))))
        for (int row = 0; row < list->model()->rowCount(); ++row)
            out << list->model()->index(row, 0).data().toString();
    return out;
}

// The folder lies on the test service's own base address, so the screen fetches the document from
// there. The path and the file name together must equal the path under which the test registers
// pdfReply, or the preview gets no document.
QByteArray previewReply(Fixture& f, const QString& fileName) {
    return "{\"Response\":{\"error_code\":\"0\",\"wo_pre_view\":\"\",\"filePath\":\"" + f.service.baseUrl().toUtf8() +
           "/kelmaren-new/media/backend/images/wo-temp\",\"fileName\":\"" + fileName.toUtf8() + "\"}}";
}

// A one-page PDF as the service would serve it.
TestService::Reply pdfReply() {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer, in reverse order of their
        // creation, before the buffer is read. Only then is the PDF finished; reading the bytes
        // earlier would give a truncated document.
        QPdfWriter pdf(&buffer);
        QPainter p(&pdf);
        p.drawText(100, 100, QStringLiteral("Work order"));
    }
    TestService::Reply r;
    r.status = 200;
    r.contentType = "application/pdf";
    r.body = buffer.data();
    return r;
}

// The project home the flow returns to.
class Home final : public Screen {
public:
    // The object name is what the tests compare after CLOSE to see that the flow has returned to
    // this screen.
    Home() { setObjectName(QStringLiteral("home")); }
};
} // namespace

// Qt Test runs the private slots as tests, and a slot ending in `_data` supplies rows to the test
// of the same name. The helpers therefore stand before the `private slots` section, where they are
// not run on their own. Fixtures are local to a test, so tests share no screens or scripted
// replies.
class TestWorkOrderScreens : public QObject {
    Q_OBJECT

    static void tall(Fixture& f) { f.navigator->resize(1400, 1600); }

    // The first step of a percentage request, filled in: a type, a company, what it is for, B.U. and rate.
    [[nodiscard]] bool fillPercentageStep(Fixture& f, const QString& bu, const QString& rate) {
        // The type comes before the company because the company chooser lists what the chosen type
        // offers: 801 appears under type 301, not in the reply's own list. The && chain stops at
        // the first step that fails.
        return choose(f, QStringLiteral("typeField"), QStringLiteral("Structural Consultant")) &&
               choose(f, QStringLiteral("companyField"), QStringLiteral("Deccan Structural")) &&
               f.type(QStringLiteral("requirementField"), QStringLiteral("Structural design review")) &&
               f.type(QStringLiteral("buField"), bu) && f.type(QStringLiteral("rateField"), rate);
    }

    // Covers the whole percentage flow: the types, the link choices, the preview with its PDF, and
    // the submit. It also signs in, so it must run before a screen is pushed. The PDF's path
    // repeats the folder and name given by previewReply.
    void servePercentage(Fixture& f) {
        f.signIn();
        f.service.setJson(kCreate, kTypes);
        f.service.setJson(kLink, kLinks);
        f.service.setJson(kPctPreview, previewReply(f, QStringLiteral("wo_temp_1.pdf")));
        f.service.setJson(kPctSubmit, kDone);
        f.service.setReply(QStringLiteral("/kelmaren-new/media/backend/images/wo-temp/wo_temp_1.pdf"), pdfReply());
    }

    // Skips the first step by building its result by hand. `one` and `two` are the factors of the
    // order's value: "1000" and "50" give 50000, the amount that the percentages divide up.
    RequestWorkOrderPercentage* openBreakdown(Fixture& f, const QString& one, const QString& two) {
        tall(f);
        servePercentage(f);
        PercentageOrder order{QStringLiteral("301"),
                              QStringLiteral("801"),
                              QStringLiteral("Design"),
                              QStringLiteral("05 Jan 2027"),
                              one,
                              two,
                              QStringLiteral("note"),
                              QStringLiteral("1"),
                              true,
                              {}};
        auto* screen = f.push(new RequestWorkOrderPercentage(scope(), order));
        // QTRY_VERIFY leaves its function with a plain return on failure, which does not compile
        // in a function that returns a pointer. The lambda gives it a void function to leave. A
        // timeout is still recorded as a failure, but the caller goes on with the screen it gets.
        [&] { QTRY_VERIFY(screen->findChild<StateStack*>()->state() == StateStack::State::Content); }();
        return screen;
    }

private slots:
    // Consultant, percentage: from the entry screens to the submit, and CLOSE falls back to the project home.
    void percentageRequestReturnsHome() {
        Fixture f;
        tall(f);
        servePercentage(f);
        // The flag starts as "false", so the "true" found at the end of this test must have been
        // written during the flow.
        f.preferences->setString(PrefKey::flagRedirectToWorkProgress, QStringLiteral("false"));
        f.push(new Home);
        f.push(new WorkOrderWidget(scope(), links()));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("consultantCard")));
        QVERIFY(f.top<PercentageQuantityView>());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("percentageCard")));
        QVERIFY(f.top<RequestWorkOrderConsultant>());
        // The whole expression is evaluated again on each try, so the button is looked up afresh
        // while the types load. The first half guards against a null pointer as long as it does
        // not exist.
        QTRY_VERIFY(f.find(QStringLiteral("nextButton")) && f.find(QStringLiteral("nextButton"))->isVisible());
        // Both lists are ordered, so this fixes the order of the form fields and not just their
        // presence. The `type` checked next is "1" for a consultant; the contractor tests expect
        // "0" from the same endpoint.
        QCOMPARE(f.service.lastRequest(kCreate).fieldNames(),
                 (QStringList{"user_id", "project_id", "towar_id", "type"}));
        QCOMPARE(f.service.lastRequest(kCreate).field(QStringLiteral("type")), QStringLiteral("1"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        QVERIFY(fillPercentageStep(f, QStringLiteral("1000"), QStringLiteral("50")));
        // The picker is scripted: `nextFiles` is what the next tap on the add button receives. The
        // submit below is expected to carry quote.PDF and second.pdf, the first file of each pick,
        // and not site.png. A second pick adds to the first instead of replacing it.
        f.picker.nextFiles = {f.makeFile(QStringLiteral("quote.PDF")), f.makeFile(QStringLiteral("site.png"))};
        QVERIFY(f.tap(QStringLiteral("addFileButton")));
        f.picker.nextFiles = {f.makeFile(QStringLiteral("second.pdf"))};
        QVERIFY(f.tap(QStringLiteral("addFileButton")));
        QCOMPARE(f.picker.lastExtensions, (QStringList{"pdf", "jpg", "jpeg", "png"}));
        QVERIFY(f.tap(QStringLiteral("gstBox")));
        QVERIFY(f.tap(QStringLiteral("nextButton")));

        QVERIFY(f.top<RequestWorkOrderPercentage>());
        QTRY_VERIFY(f.find(QStringLiteral("percentageField")) && f.find("percentageField")->isVisible());
        QCOMPARE(f.service.lastRequest(kLink).fieldNames(), (QStringList{"user_id", "project_id", "towar_id", "type"}));
        QVERIFY(typeInto(f, QStringLiteral("percentageField"), 0, QStringLiteral("100")));
        // 1000 x 50 = 50000, and 100 percent of that is shown with two decimals.
        QCOMPARE(fieldText(f, QStringLiteral("amountField")), QStringLiteral("50000.00"));
        QCOMPARE(texts(f.navigator->top(), QStringLiteral("totalPercentage")), QStringList{"100.00 %"});
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // A second item: each item's fields say which item and heading they belong to.
        QVERIFY(f.tap(QStringLiteral("Add sub-item, item 1, heading 1")));
        // The names are spoken labels numbered by position, so adding a row must give it a name of
        // its own. The buttons tapped before and after this are found by the same kind of name.
        QTRY_COMPARE(visibleNames(f.navigator->top(), QStringLiteral("percentageField")),
                     (QStringList{"Percentage, item 1, heading 1", "Percentage, item 2, heading 1"}));
        QCOMPARE(visibleNames(f.navigator->top(), QStringLiteral("subTitleField")),
                 (QStringList{"Sub Title, item 1, heading 1", "Sub Title, item 2, heading 1"}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Remove sub-item, item 2, heading 1")));
        QTRY_COMPARE(visibleNames(f.navigator->top(), QStringLiteral("percentageField")).size(), 1);
        QVERIFY(f.tap(QStringLiteral("nextButton")));

        QVERIFY(f.top<WorkOrderPercentagePreview>());
        // For an endpoint that has not been called, lastRequest gives a request with an empty
        // path. Waiting on the path is therefore how the tests wait for a request to arrive.
        QTRY_VERIFY(f.service.lastRequest(kPctPreview).path.endsWith(kPctPreview));
        const TestService::Request preview = f.service.lastRequest(kPctPreview);
        // The preview and the submit are checked against separate lists because they differ: here
        // `project_id` precedes `towar_id` and `fluter` closes the list, while the submit swaps
        // the two ids and ends with `temporary_file_name`.
        QCOMPARE(preview.fieldNames(),
                 (QStringList{"user_id", "grade_id", "order_subject", "gst_status", "company_id", "remarks",
                              "project_id", "towar_id", "value_total", "estimation_date", "value_one", "value_two",
                              "wo_arr_data", "fluter"}));
        // The total goes out with one decimal, "50000.0", while the amount inside `wo_arr_data`
        // keeps the two decimals shown on screen, "50000.00". The two formats must not be merged.
        QCOMPARE(preview.field(QStringLiteral("value_total")), QStringLiteral("50000.0"));
        QCOMPARE(preview.field(QStringLiteral("gst_status")), QStringLiteral("1"));
        QCOMPARE(preview.field(QStringLiteral("grade_id")), QStringLiteral("301"));
        QCOMPARE(preview.field(QStringLiteral("company_id")), QStringLiteral("801"));
        // The headings travel as JSON text, compared character by character, so the key order
        // counts. The percentage goes as typed, and `slab_id` and `block_id` are "0" because no
        // link was chosen. Titles left blank are sent as empty strings. The sub-item added and
        // removed above must leave no trace here.
        QCOMPARE(preview.field(QStringLiteral("wo_arr_data")),
                 QStringLiteral(
                     "[{\"inner_wo_data\":[{\"wo_name\":\"\",\"wo_percentage\":\"100\",\"wo_amount\":\"50000.00\","
                     "\"slab_id\":\"0\",\"block_id\":\"0\"}],\"title\":\"\"}]"));
        QTRY_COMPARE(f.navigator->top()->findChild<StateStack*>()->state(), StateStack::State::Content);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        QVERIFY(f.tap(QStringLiteral("requestWorkOrderButton")));
        QCOMPARE(dialogTitle(f), QStringLiteral("Are you sure you want to request this work order?"));
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("YES")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Request submitted successfully."));
        // The busy overlay must be gone by the time the success dialog shows, or it would remain
        // on the navigator with the flow already finished.
        QCOMPARE(f.navigator->routesOfType<BusyOverlay>().size(), 0);
        const TestService::Request submit = f.service.lastRequest(kPctSubmit);
        QCOMPARE(submit.fieldNames(),
                 (QStringList{"user_id", "grade_id", "order_subject", "gst_status", "company_id", "remarks", "towar_id",
                              "project_id", "value_total", "estimation_date", "value_one", "value_two", "wo_arr_data",
                              "temporary_file_name"}));
        QCOMPARE(submit.field(QStringLiteral("temporary_file_name")), QStringLiteral("wo_temp_1.pdf"));
        QVERIFY(submit.header("Authorization").startsWith("Bearer "));
        // Each uploaded part is flattened to one string, so that a single comparison covers the
        // field name, the content type, the file name and the order. The content type is the same
        // general one whatever the extension.
        QStringList parts;
        for (const TestService::Part& p : submit.files)
            parts << p.name + u' ' + QString::fromLatin1(p.contentType) + u' ' + p.fileName;
        QCOMPARE(parts, (QStringList{"upload_note_image[] application/octet-stream quote.PDF",
                                     "upload_note_image[] application/octet-stream second.pdf"}));
        // An empty path means that no request to delete the temporary file was sent. In this flow
        // the submit still refers to that file by name, unlike the quantity flow, which deletes it
        // after showing it.
        QVERIFY(f.service.lastRequest(kTemp).path.isEmpty());

        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.navigator->top()->objectName(), QStringLiteral("home"));
        QCOMPARE(f.preferences->stringOr(PrefKey::flagRedirectToWorkProgress), QStringLiteral("true"));
    }

    // Back with the flag "false" or never written leaves each screen open.
    void backKeepsEachStep_data() {
        // The column decides whether the preference is written at all, so a missing key is tested
        // apart from the value "false".
        QTest::addColumn<bool>("written");
        QTest::newRow("false") << true;
        QTest::newRow("never written") << false;
    }
    void backKeepsEachStep() {
        QFETCH(bool, written);
        Fixture f;
        tall(f);
        servePercentage(f);
        if (written)
            f.preferences->setString(PrefKey::flagRedirectToWorkProgress, QStringLiteral("false"));
        f.push(new Home);
        f.push(new WorkOrderWidget(scope(), links()));
        // The contractor's way is walked back two steps to the entry screen, and the consultant's
        // way then starts from that same screen. This also shows that the entry screen still works
        // after being returned to.
        QVERIFY(f.tap(QStringLiteral("contractorCard")));
        QVERIFY(f.tap(QStringLiteral("quantityCard")));
        QVERIFY(f.top<QuantityWoView>());
        QVERIFY(f.tap(QStringLiteral("backButton")));
        QVERIFY(f.top<PercentageQuantityView>());
        QVERIFY(f.tap(QStringLiteral("backButton")));
        QVERIFY(f.top<WorkOrderWidget>());
        QVERIFY(f.tap(QStringLiteral("consultantCard")));
        QVERIFY(f.tap(QStringLiteral("quantityCard")));
        QVERIFY(f.top<QuantityWoConsultantView>());
        QVERIFY(f.tap(QStringLiteral("backButton")));
        QVERIFY(f.top<PercentageQuantityView>());
    }

    // The title is the project's name in capitals, followed by a dash and the tower when there is
    // one. The kind passed to the form then decides four things checked here: the `type` sent, the
    // invite button's text, the address it opens and the chooser's title.
    void titlesAndKinds() {
        Fixture f;
        tall(f);
        servePercentage(f);
        ProjectScope noTower = scope();
        noTower.towerName.clear();
        f.push(new WorkOrderWidget(noTower, links()));
        QCOMPARE(qobject_cast<AppBar*>(f.find(QStringLiteral("appBar")))->title(), QStringLiteral("SAHYADRI HEIGHTS"));
        f.push(new RequestWorkOrderConsultant(scope(), QStringLiteral("Contractor"), links()));
        QCOMPARE(qobject_cast<AppBar*>(f.find(QStringLiteral("appBar")))->title(),
                 QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        QTRY_VERIFY(f.find(QStringLiteral("nextButton")) && f.find("nextButton")->isVisible());
        QCOMPARE(f.service.lastRequest(kCreate).field(QStringLiteral("type")), QStringLiteral("0"));
        QVERIFY(f.find(QStringLiteral("INVITE CONTRACTOR")));
        QVERIFY(f.tap(QStringLiteral("inviteButton")));
        QCOMPARE(f.launcher.opened, QList<QUrl>{QUrl(links().contractor)});
        QVERIFY(f.tap(QStringLiteral("typeField")));
        QCOMPARE(dialogTitle(f), QStringLiteral("SELECT REQUIRED SKILL"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    // The checks of NEXT stop at the first that fails, in order, for both kinds.
    void firstStepChecks() {
        Fixture f;
        tall(f);
        servePercentage(f);
        f.push(new RequestWorkOrderConsultant(scope(), QStringLiteral("Consultant"), links()));
        QTRY_VERIFY(f.find(QStringLiteral("nextButton")) && f.find("nextButton")->isVisible());
        // Taps NEXT, reads the alert and closes it, so that the next call does not meet the old
        // dialog. A failed tap returns a marker text, which tells it apart from a NEXT that raised
        // no alert and so gives an empty string.
        auto next = [&f] {
            if (!f.tap(QStringLiteral("nextButton")))
                return QStringLiteral("<no tap>");
            const QString text = f.alertText();
            (void)f.pressAlertButton(QStringLiteral("CLOSE"));
            return text;
        };
        QCOMPARE(next(), QStringLiteral("Please select consultant type."));
        QVERIFY(choose(f, QStringLiteral("typeField"), QStringLiteral("Architect")));
        QCOMPARE(next(), QStringLiteral("Please select consultant company."));
        QVERIFY(choose(f, QStringLiteral("companyField"), QStringLiteral("Konkan Architects")));
        QCOMPARE(next(), QStringLiteral("Please enter requirement for."));
        QVERIFY(f.type(QStringLiteral("requirementField"), QStringLiteral("Design")));
        QCOMPARE(next(), QStringLiteral("Please enter B.U / Quantity"));
        QVERIFY(f.type(QStringLiteral("quantityField"), QStringLiteral("12.345")));
        // The third decimal is refused as it is typed; the value is cut and not rounded.
        QCOMPARE(fieldText(f, QStringLiteral("quantityField")), QStringLiteral("12.34"));
        // Key by key the letter is dropped and the digits after it stay.
        QVERIFY(f.type(QStringLiteral("buField"), QStringLiteral("12a3")));
        QCOMPARE(fieldText(f, QStringLiteral("buField")), QStringLiteral("123"));
        // Typing a B.U. empties the quantity entered before it, so the two fields exclude each
        // other. Either one satisfies the check named "B.U / Quantity".
        QCOMPARE(fieldText(f, QStringLiteral("quantityField")), QString());
        // The point alone is dropped; the digit typed after it stays.
        QVERIFY(f.type(QStringLiteral("rateField"), QStringLiteral(".5")));
        QCOMPARE(fieldText(f, QStringLiteral("rateField")), QStringLiteral("5"));
        QVERIFY(clearField(f, QStringLiteral("rateField"), 0));
        QCOMPARE(next(), QStringLiteral("Please enter rate."));
        // The rate check asks for a text, not for a value above zero, so "0" passes. The next
        // screen then shows 123 x 0 = 0.00 as the total value.
        QVERIFY(f.type(QStringLiteral("rateField"), QStringLiteral("0")));
        QVERIFY(f.tap(QStringLiteral("nextButton")));
        QVERIFY(f.top<RequestWorkOrderPercentage>());
        QTRY_VERIFY(f.find(QStringLiteral("valueOne")) && f.find("valueOne")->isVisible());
        QCOMPARE(texts(f.navigator->top(), QStringLiteral("totalValue")), QStringList{"₹ 0.00"});
    }

    // Searches, the field that a search left empty, and a type that does not offer the chosen company.
    void choosers() {
        Fixture f;
        tall(f);
        servePercentage(f);
        f.push(new RequestWorkOrderConsultant(scope(), QStringLiteral("Consultant"), links()));
        QTRY_VERIFY(f.find(QStringLiteral("nextButton")) && f.find("nextButton")->isVisible());
        QVERIFY(gstRowAligned(f));
        QVERIFY(f.tap(QStringLiteral("typeField")));
        QCOMPARE(dialogTitle(f), QStringLiteral("SELECT CONSULTANT TYPE"));
        // The search field keeps clear of the dialog's sides.
        QWidget* search = f.find(QStringLiteral("chooserSearch"));
        QWidget* card = f.find(QStringLiteral("plainDialogCard"));
        QVERIFY(search && card);
        // Both sides must leave at least 12 pixels. The message gives the horizontal extents of
        // the field and the card, since a bare failure would not say which side is too close.
        QVERIFY2(inWindow(search).left() - inWindow(card).left() >= 12 &&
                     inWindow(card).right() - inWindow(search).right() >= 12,
                 qPrintable(QStringLiteral("search %1..%2 in card %3..%4")
                                .arg(inWindow(search).left())
                                .arg(inWindow(search).right())
                                .arg(inWindow(card).left())
                                .arg(inWindow(card).right())));
        // Two letters do not filter yet: the three types stay, though "Architect" does not contain
        // "co". The next key makes the text "COn", which does filter and ignores case. Each call
        // adds to the text, so the one after that searches for "COnzzz" and finds nothing.
        QVERIFY(f.type(QStringLiteral("chooserSearchField"), QStringLiteral("CO")));
        QCOMPARE(chooserEntries(f).size(), 3);
        QVERIFY(f.type(QStringLiteral("chooserSearchField"), QStringLiteral("n")));
        QCOMPARE(chooserEntries(f), (QStringList{"Structural Consultant", "MEP Consultant"}));
        QVERIFY(f.type(QStringLiteral("chooserSearchField"), QStringLiteral("zzz")));
        QCOMPARE(chooserEntries(f), QStringList{});
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        // Reopened with the whole list, its search empty.
        QVERIFY(f.tap(QStringLiteral("typeField")));
        QCOMPARE(chooserEntries(f).size(), 3);
        QCOMPARE(fieldText(f, QStringLiteral("chooserSearchField")), QString());
        QVERIFY(f.tap(QStringLiteral("CLOSE")));

        QVERIFY(choose(f, QStringLiteral("typeField"), QStringLiteral("Structural Consultant")));
        QVERIFY(choose(f, QStringLiteral("companyField"), QStringLiteral("Deccan Structural")));
        // The type list at the top decides the outcome. Type 303 also offers company 801, so the
        // field keeps it; type 302 offers just 803, so the choice made under the earlier type is
        // cleared.
        QVERIFY(choose(f, QStringLiteral("typeField"), QStringLiteral("MEP Consultant")));
        QCOMPARE(fieldText(f, QStringLiteral("companyField")), QStringLiteral("Deccan Structural"));
        QVERIFY(choose(f, QStringLiteral("typeField"), QStringLiteral("Architect")));
        QCOMPARE(fieldText(f, QStringLiteral("companyField")), QString());
        QVERIFY(f.tap(QStringLiteral("companyField")));
        QCOMPARE(chooserEntries(f), QStringList{"Konkan Architects"});
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    // The reply is accepted and has its four lists, though they are empty, so the form opens
    // instead of the failure page. With no types to list, a tap on the consultant's type field
    // opens no dialog, and NEXT still reports the missing type.
    void emptyTypesKeepTheChoosersShut() {
        Fixture f;
        tall(f);
        f.signIn();
        f.service.setJson(kCreate, "{\"Response\":{\"error_code\":\"0\",\"project_list\":[],\"grade_list\":[],"
                                   "\"company_list\":[],\"grade_unit\":[]}}");
        f.push(new QuantityWoConsultantView(scope(), QStringLiteral("Consultant"), links()));
        QTRY_VERIFY(f.find(QStringLiteral("nextButton")) && f.find("nextButton")->isVisible());
        QVERIFY(f.tap(QStringLiteral("typeField")));
        QVERIFY(!f.top<PlainDialog>());
        QVERIFY(f.tap(QStringLiteral("nextButton")));
        QCOMPARE(dialogTitle(f), QStringLiteral("Please select consultant type."));
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        // The contractor's type chooser opens even so.
        f.push(new QuantityWoView(scope(), QStringLiteral("Contractor"), links()));
        QTRY_VERIFY(f.find(QStringLiteral("nextButton")) && f.find("nextButton")->isVisible());
        QVERIFY(f.tap(QStringLiteral("typeField")));
        QCOMPARE(dialogTitle(f), QStringLiteral("SELECT REQUIRED SKILL"));
    }

    // Three ways a load can fail: an error code in a 200 reply, a reply that lacks some of its
    // lists, and a failing status. The second differs from the empty but complete reply of the
    // test above, which counts as a success.
    void loadFailuresOfferTryAgain_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("refused") << QByteArray("{\"Response\":{\"error_code\":\"1\",\"msg\":\"no\"}}") << 200;
        QTest::newRow("missing list") << QByteArray("{\"Response\":{\"error_code\":\"0\",\"grade_list\":[]}}") << 200;
        QTest::newRow("status") << QByteArray("{}") << 500;
    }
    void loadFailuresOfferTryAgain() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        Fixture f;
        f.signIn();
        f.service.setJson(kCreate, body, status);
        auto* screen = f.push(new QuantityWoView(scope(), QStringLiteral("Contractor"), links()));
        // The request must have arrived before the state is read, so the failure is known to come
        // from this reply. It is shown in the page itself with a try again button, and the empty
        // alert text confirms that no dialog is raised on top.
        QTRY_VERIFY(!f.service.lastRequest(kCreate).path.isEmpty());
        QTRY_COMPARE(screen->findChild<StateStack*>()->state(), StateStack::State::Failed);
        QCOMPARE(f.alertText(), QString());
        QVERIFY(shownNamed(screen, "tryAgainButton"));
    }

    // The breakdown's rule, its edits and the link choices.
    void breakdownTotals() {
        Fixture f;
        openBreakdown(f, QStringLiteral("1000"), QStringLiteral("50"));
        QCOMPARE(texts(f.navigator->top(), QStringLiteral("totalPercentage")), QStringList{"0.00 %"});
        QVERIFY(f.tap(QStringLiteral("nextButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Please match total percentage to 100."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // The value is 50000, so 60 percent makes 30000 and the 40 percent typed into the second
        // row makes 20000; together they give the 50000.00 checked below.
        QVERIFY(typeInto(f, QStringLiteral("percentageField"), 0, QStringLiteral("60")));
        // By keyboard the focus goes to the row added, so what is typed next lands there.
        QVERIFY(f.tabTo(QStringLiteral("addSubItemButton")));
        f.press(Qt::Key_Return);
        QTRY_VERIFY(f.focused() == f.find(QStringLiteral("subTitleField"), 1));
        f.typeHere(QStringLiteral("Plaster"));
        QCOMPARE(fieldText(f, QStringLiteral("subTitleField"), 1), QStringLiteral("Plaster"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY(typeInto(f, QStringLiteral("percentageField"), 1, QStringLiteral("40")));
        QCOMPARE(texts(f.navigator->top(), QStringLiteral("totalAmount")), QStringList{"₹ 50000.00"});
        // The row with 40 percent goes and the one with 60 stays. Both totals must follow the
        // removal at once: 60.00 % and 50000 x 60 / 100 = 30000.00. NEXT then refuses again, as
        // the sum is no longer 100.
        QVERIFY(f.tap(QStringLiteral("removeSubItemButton")));
        QCOMPARE(texts(f.navigator->top(), QStringLiteral("totalPercentage")), QStringList{"60.00 %"});
        QCOMPARE(texts(f.navigator->top(), QStringLiteral("totalAmount")), QStringList{"₹ 30000.00"});
        QVERIFY(f.tap(QStringLiteral("nextButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Please match total percentage to 100."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // An emptied percentage counts as zero, so the amount becomes "0.00" and does not keep its
        // last value or go blank.
        QVERIFY(clearField(f, QStringLiteral("percentageField"), 0));
        QCOMPARE(fieldText(f, QStringLiteral("amountField")), QStringLiteral("0.00"));
        QVERIFY(typeInto(f, QStringLiteral("percentageField"), 0, QStringLiteral("12.345")));
        QCOMPARE(fieldText(f, QStringLiteral("percentageField")), QStringLiteral("12.34"));

        // With its one heading removed, the page offers a button to start over. The new heading
        // must begin blank: the 12.34 typed before must not return in the field or in the total.
        QVERIFY(f.tap(QStringLiteral("removeHeadingButton")));
        QVERIFY(f.find(QStringLiteral("addTemplateButton"))->isVisible());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("addTemplateButton")));
        QCOMPARE(fieldText(f, QStringLiteral("percentageField")), QString());
        QCOMPARE(texts(f.navigator->top(), QStringLiteral("totalPercentage")), QStringList{"0.00 %"});
    }

    // A choice in the link dialog takes effect with OK and rebuilds the headings and their items
    // from kLinks. The indexes passed to fieldText count across the whole screen and do not start
    // again at each heading.
    void linkChoicesMakeHeadings() {
        Fixture f;
        openBreakdown(f, QStringLiteral("1000"), QStringLiteral("50"));
        QVERIFY(f.tap(QStringLiteral("linkField")));
        QCOMPARE(dialogTitle(f), QStringLiteral("Select Slab/Masonry or Both"));
        QVERIFY(f.tapRow(QStringLiteral("chooserList"), 0));
        QVERIFY(f.tap(QStringLiteral("OK")));
        QCOMPARE(fieldText(f, QStringLiteral("linkField")), QStringLiteral("Slab"));
        QCOMPARE(fieldText(f, QStringLiteral("subTitleField"), 2), QStringLiteral("Ground Floor Slab"));
        // Titles taken from a link choice cannot be edited by hand. The lookup of a fourth field
        // must find nothing, since Slab brings exactly three entries.
        QVERIFY(qobject_cast<QLineEdit*>(f.find(QStringLiteral("subTitleField")))->isReadOnly());
        QVERIFY(!f.find(QStringLiteral("subTitleField"), 3));

        // The masonry type arrived without `selected`: its first tap leaves it off, the second selects it.
        QVERIFY(f.tap(QStringLiteral("linkField")));
        QVERIFY(f.tapRow(QStringLiteral("chooserList"), 1));
        QVERIFY(f.tap(QStringLiteral("OK")));
        QCOMPARE(fieldText(f, QStringLiteral("linkField")), QStringLiteral("Slab"));
        QVERIFY(f.tap(QStringLiteral("linkField")));
        QVERIFY(f.tapRow(QStringLiteral("chooserList"), 1));
        QVERIFY(f.tap(QStringLiteral("OK")));
        QCOMPARE(fieldText(f, QStringLiteral("linkField")), QStringLiteral("Slab, Masonry"));
        // With both types chosen, the first slab is followed by the blocks of the first floor and
        // not by the second slab. So the expected start is slab 1001, then blocks 71 and 72.
        QStringList first;
        for (int i = 0; i < 3; ++i)
            first << fieldText(f, QStringLiteral("subTitleField"), i);
        QCOMPARE(first, (QStringList{"Footing", "Block A", "Block B"}));

        // Tapping Slab again takes it out, which leaves Masonry alone. Its floors become the
        // heading titles and its blocks the items, so the third item on the screen is the first
        // block of the second floor.
        QVERIFY(f.tap(QStringLiteral("linkField")));
        QVERIFY(f.tapRow(QStringLiteral("chooserList"), 0));
        QVERIFY(f.tap(QStringLiteral("OK")));
        QCOMPARE(fieldText(f, QStringLiteral("linkField")), QStringLiteral("Masonry"));
        QCOMPARE(fieldText(f, QStringLiteral("headingTitleField"), 1), QStringLiteral("1st Floor"));
        QCOMPARE(fieldText(f, QStringLiteral("subTitleField"), 2), QStringLiteral("Block C"));
    }

    // A heading moved by the keyboard or dragged by its grip goes out in its new place.
    void movedHeadingsAreSentInTheirNewOrder() {
        Fixture f;
        openBreakdown(f, QStringLiteral("1000"), QStringLiteral("50"));
        QVERIFY(f.tap(QStringLiteral("addHeadingButton")));
        QVERIFY(f.tap(QStringLiteral("addHeadingButton")));
        for (int i = 0; i < 3; ++i)
            QVERIFY(typeInto(f, QStringLiteral("headingTitleField"), i, QStringLiteral("H%1").arg(i + 1)));
        // The shares add up to 100, because NEXT below would otherwise stop at the total check.
        // Three headings are filled: the one the page starts with and the two just added.
        QVERIFY(typeInto(f, QStringLiteral("percentageField"), 0, QStringLiteral("20")));
        QVERIFY(typeInto(f, QStringLiteral("percentageField"), 1, QStringLiteral("30")));
        QVERIFY(typeInto(f, QStringLiteral("percentageField"), 2, QStringLiteral("50")));
        // Alt+Down moves the heading that holds the focus one place down, so H1, H2, H3 becomes
        // H2, H1, H3.
        QVERIFY(f.key(QStringLiteral("headingTitleField"), Qt::Key_Down, Qt::AltModifier));
        QCOMPARE(fieldText(f, QStringLiteral("headingTitleField"), 0), QStringLiteral("H2"));
        QCOMPARE(fieldText(f, QStringLiteral("headingTitleField"), 1), QStringLiteral("H1"));

        // Drag the last heading's grip above the first.
        QWidget* window = f.navigator->window();
        QWidget* lastGrip = f.find(QStringLiteral("reorderGrip"), 2);
        QWidget* firstBox = f.find(QStringLiteral("headingBox"), 0);
        QVERIFY(lastGrip && firstBox);
        // The mouse events are sent to the window itself, so both points are mapped to its
        // coordinates first. The target lies 2 pixels below the top edge of the first box, which
        // means a drop above it.
        const QPoint from = lastGrip->mapTo(window, lastGrip->rect().center());
        const QPoint to = firstBox->mapTo(window, QPoint(20, 2));
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, from);
        // The pointer moves twice with the button held: a short step off the grip, then on to the
        // target. The release must come last, and the order after it is H3, H2, H1.
        QTest::mouseMove(window->windowHandle(), from + QPoint(0, -10));
        QTest::mouseMove(window->windowHandle(), to);
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, to);
        QCOMPARE(fieldText(f, QStringLiteral("headingTitleField"), 0), QStringLiteral("H3"));
        QVERIFY(f.tap(QStringLiteral("nextButton")));
        QVERIFY(f.top<WorkOrderPercentagePreview>());
        QTRY_VERIFY(!f.service.lastRequest(kPctPreview).path.isEmpty());
        const QString sent = f.service.lastRequest(kPctPreview).field(QStringLiteral("wo_arr_data"));
        QVERIFY2(sent.indexOf(u"\"H3\"") < sent.indexOf(u"\"H2\"") && sent.indexOf(u"\"H2\"") < sent.indexOf(u"\"H1\""),
                 qPrintable(sent));
    }

    // A failed submit keeps the preview and the flag, and takes the busy sign down.
    void failedSubmitsKeepTheFlow_data() {
        QTest::addColumn<bool>("quantity");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");
        // An error code in a 200 reply is shown with the service's own `msg`. A 201 fails even
        // though its error code is "0", and the user then sees the general message.
        QTest::newRow("percentage refused")
            << false << QByteArray("{\"Response\":{\"error_code\":\"1\",\"msg\":\"Limit\"}}") << 200 << "Limit";
        QTest::newRow("quantity refused")
            << true << QByteArray("{\"Response\":{\"error_code\":\"1\",\"msg\":\"Limit\"}}") << 200 << "Limit";
        // Only 200 submits.
        QTest::newRow("percentage 201") << false << QByteArray("{\"Response\":{\"error_code\":\"0\"}}") << 201
                                        << "The service could not complete the request. Please try again.";
    }
    void failedSubmitsKeepTheFlow() {
        QFETCH(bool, quantity);
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QString, shown);
        Fixture f;
        tall(f);
        f.signIn();
        f.preferences->setString(PrefKey::flagRedirectToWorkProgress, QStringLiteral("false"));
        f.service.setJson(quantity ? kQtySubmit : kPctSubmit, reply, status);
        // The preview is refused as well, so the screen has no document and no file name when the
        // submit is tapped. The request button must work regardless.
        f.service.setJson(quantity ? kQtyPreview : kPctPreview, "{\"Response\":{\"error_code\":\"1\"}}");
        QuantityOrder q;
        q.completionDate = QStringLiteral("05 Jan 2027");
        if (quantity)
            f.push(new QuantityWoReviewView(scope(), q, 0, {QtyWoItems{}}));
        else
            f.push(new WorkOrderPercentagePreview(scope(), PercentageOrder{}, 0, {}));
        QTRY_VERIFY(!f.service.lastRequest(quantity ? kQtyPreview : kPctPreview).path.isEmpty());
        QVERIFY(f.tap(QStringLiteral("requestWorkOrderButton")));
        QVERIFY(f.tap(QStringLiteral("YES")));
        QTRY_COMPARE(f.alertText(), shown);
        QCOMPARE(f.loadingDialogs(), 0);
        QCOMPARE(f.navigator->routesOfType<BusyOverlay>().size(), 0);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // The two are equal when no dialog or overlay lies above the page, so the user is back on
        // the preview and can try again.
        QVERIFY(f.navigator->top() == f.navigator->topPage());
        QCOMPARE(f.preferences->stringOr(PrefKey::flagRedirectToWorkProgress), QStringLiteral("false"));
        // Before any preview came, the file name goes empty.
        const TestService::Request submit = f.service.lastRequest(quantity ? kQtySubmit : kPctSubmit);
        // The two flows differ here: the percentage submit sends the field with an empty value,
        // while the quantity submit does not have the field at all.
        if (!quantity)
            QCOMPARE(submit.field(QStringLiteral("temporary_file_name")), QString());
        else
            QVERIFY(!submit.fieldNames().contains(QStringLiteral("temporary_file_name")));
    }

    // The order names a file that was not created in the fixture's directory, so reading it for
    // the upload fails. That must raise an alert and take down the busy overlay, and no submit may
    // reach the service, not even one without the file.
    void unreadableQuoteFileSendsNothing() {
        Fixture f;
        tall(f);
        f.signIn();
        f.service.setJson(kPctSubmit, kDone);
        f.service.setJson(kPctPreview, "{\"Response\":{\"error_code\":\"1\"}}");
        PercentageOrder order;
        order.files << PickedFile{QStringLiteral("gone.pdf"), f.dir.filePath(QStringLiteral("gone.pdf")), 0};
        f.push(new WorkOrderPercentagePreview(scope(), order, 0, {}));
        QVERIFY(f.tap(QStringLiteral("requestWorkOrderButton")));
        QVERIFY(f.tap(QStringLiteral("YES")));
        QTRY_VERIFY(!f.alertText().isEmpty());
        QVERIFY(f.service.lastRequest(kPctSubmit).path.isEmpty());
        QCOMPARE(f.navigator->routesOfType<BusyOverlay>().size(), 0);
    }

    // Contractor, quantity: items with units of the type, a custom unit, the preview and its temporary file.
    void quantityRequestReturnsHome() {
        Fixture f;
        tall(f);
        f.signIn();
        f.service.setJson(kCreate, kTypes);
        f.service.setJson(kQtyPreview, previewReply(f, QStringLiteral("wo_temp_2.pdf")));
        f.service.setJson(kQtySubmit, kDone);
        f.service.setJson(kTemp, "{\"Response\":{\"error_code\":\"0\"}}");
        f.service.setReply(QStringLiteral("/kelmaren-new/media/backend/images/wo-temp/wo_temp_2.pdf"), pdfReply());
        // The reply to a new unit holds the full list, the old units along with the new one. The
        // screen takes this list for its choosers, so a reply with just the new unit would drop
        // the others.
        f.service.setJson(
            kUnit, "{\"Response\":{\"error_code\":\"0\",\"grade_unit\":[{\"unit_id\":\"1\",\"unit_name\":\"Sqft\"},"
                   "{\"unit_id\":\"5\",\"unit_name\":\"RFT\"},{\"unit_id\":\"9\",\"unit_name\":\"Bags\"}]}}");
        f.push(new Home);
        f.push(new WorkOrderWidget(scope(), links()));
        QVERIFY(f.tap(QStringLiteral("contractorCard")));
        QVERIFY(f.tap(QStringLiteral("quantityCard")));
        QVERIFY(f.top<QuantityWoView>());
        QTRY_VERIFY(f.find(QStringLiteral("nextButton")) && f.find("nextButton")->isVisible());
        QCOMPARE(f.service.lastRequest(kCreate).field(QStringLiteral("type")), QStringLiteral("0"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(gstRowAligned(f));
        // Before a type is chosen the company chooser lists the reply's own companies.
        QVERIFY(f.tap(QStringLiteral("companyField")));
        QCOMPARE(chooserEntries(f), QStringList{"Top Level Co"});
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QVERIFY(choose(f, QStringLiteral("typeField"), QStringLiteral("Structural Consultant")));
        QVERIFY(choose(f, QStringLiteral("companyField"), QStringLiteral("Sahyadri Design")));
        // Two spaces count as a filled requirement, so NEXT lets them pass. They are sent
        // untrimmed, which the submit's `order_subject` confirms at the end of the test.
        QVERIFY(f.type(QStringLiteral("requirementField"), QStringLiteral("  ")));
        // As in the percentage flow, the submit is expected to carry the first file of each pick:
        // a.png from this one and b.pdf from the next. An image is sent here just as a PDF is.
        f.picker.nextFiles = {f.makeFile(QStringLiteral("a.png")), f.makeFile(QStringLiteral("b.pdf"))};
        QVERIFY(f.tap(QStringLiteral("addFileButton")));
        f.picker.nextFiles = {f.makeFile(QStringLiteral("b.pdf"))};
        QVERIFY(f.tap(QStringLiteral("addFileButton")));
        QVERIFY(f.tap(QStringLiteral("nextButton")));

        QVERIFY(f.top<QuantityWoItemsView>());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The unit chooser is the quantity field's height, beside it.
        QCOMPARE(f.find(QStringLiteral("unitField"))->height(), 45);
        QCOMPARE(f.find(QStringLiteral("itemQuantityField"))->height(), 45);
        // Tapped while the row is still blank: the page must stay and show the unit error in the
        // row.
        QVERIFY(f.tap(QStringLiteral("reviewWorkOrderButton")));
        auto* error = f.find(QStringLiteral("unitError"));
        QVERIFY(error && error->isVisible());
        QVERIFY(f.type(QStringLiteral("descriptionField"), QStringLiteral("Wall plaster")));
        QVERIFY(typeInto(f, QStringLiteral("itemQuantityField"), 0, QStringLiteral("120")));
        QVERIFY(typeInto(f, QStringLiteral("unitPriceField"), 0, QStringLiteral("45.5")));
        // 120 x 45.5 = 5460, updated as the fields are typed into.
        QCOMPARE(fieldText(f, QStringLiteral("totalPriceField")), QStringLiteral("5460.00"));
        QVERIFY(f.tap(QStringLiteral("unitField")));
        QCOMPARE(dialogTitle(f), QStringLiteral("Select Unit Type"));
        QVERIFY(f.type(QStringLiteral("chooserSearchField"), QStringLiteral("ft")));
        QCOMPARE(chooserEntries(f), (QStringList{"Sqft", "RFT"}));
        QVERIFY(f.tapRow(QStringLiteral("chooserList"), 0));
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QCOMPARE(fieldText(f, QStringLiteral("unitField")), QStringLiteral("Sqft"));

        // A second row takes a unit of its own; a name already there is refused, ignoring case.
        QVERIFY(f.tap(QStringLiteral("addMoreRequestButton")));
        QVERIFY(typeInto(f, QStringLiteral("descriptionField"), 1, QStringLiteral("Cement")));
        QVERIFY(typeInto(f, QStringLiteral("itemQuantityField"), 1, QStringLiteral("4")));
        QVERIFY(f.tap(f.find(QStringLiteral("unitField"), 1)));
        QVERIFY(f.tap(QStringLiteral("ADD CUSTOM UNIT")));
        QCOMPARE(dialogTitle(f), QStringLiteral("Add Custom Unit"));
        // The first two attempts are refused on the screen itself, each with its own text: an
        // empty name, then "rft", which matches the existing "RFT". The check after them confirms
        // that neither was sent to the service.
        QVERIFY(f.tap(QStringLiteral("ADD UNIT")));
        QCOMPARE(qobject_cast<QLabel*>(f.find(QStringLiteral("customUnitError")))->text(),
                 QStringLiteral("(Custom Unit Cannot Be Empty)"));
        QVERIFY(f.type(QStringLiteral("customUnitField"), QStringLiteral("rft")));
        QVERIFY(f.tap(QStringLiteral("ADD UNIT")));
        QCOMPARE(qobject_cast<QLabel*>(f.find(QStringLiteral("customUnitError")))->text(),
                 QStringLiteral("(Unit Already Exist)"));
        QVERIFY(f.service.lastRequest(kUnit).path.isEmpty());
        // The refused "rft" is still in the field and typing adds to it, so it is removed first;
        // otherwise the name sent would be "rftBags".
        auto* custom = qobject_cast<QLineEdit*>(f.find(QStringLiteral("customUnitField")));
        custom->selectAll();
        QTest::keyClick(custom, Qt::Key_Backspace);
        QVERIFY(f.type(QStringLiteral("customUnitField"), QStringLiteral("Bags")));
        QVERIFY(f.tap(QStringLiteral("ADD UNIT")));
        // The new unit is filled into the row whose chooser was used to add it. The `grade_id`
        // checked next is the type picked in the first step, carried along to this screen.
        QTRY_COMPARE(fieldText(f, QStringLiteral("unitField"), 1), QStringLiteral("Bags"));
        QCOMPARE(f.loadingDialogs(), 0);
        QCOMPARE(f.service.lastRequest(kUnit).fieldNames(),
                 (QStringList{"user_id", "project_id", "towar_id", "grade_id", "unit_name", "type_grade"}));
        QCOMPARE(f.service.lastRequest(kUnit).field(QStringLiteral("grade_id")), QStringLiteral("301"));
        // The new list serves every row.
        QVERIFY(f.tap(f.find(QStringLiteral("unitField"), 0)));
        QCOMPARE(chooserEntries(f), (QStringList{"Sqft", "RFT", "Bags"}));
        QVERIFY(f.tap(QStringLiteral("CLOSE")));

        // Removing the middle row keeps each field with its own row.
        QVERIFY(f.tap(QStringLiteral("addMoreRequestButton")));
        QVERIFY(typeInto(f, QStringLiteral("descriptionField"), 2, QStringLiteral("Doors")));
        // Index 0 is the button of the second row, as the first row has none: this tap removes
        // "Cement" and the later one "Doors". The quantity beside "Doors" must be empty, since the
        // 4 belonged to "Cement" and goes with it.
        QVERIFY(f.tap(f.find(QStringLiteral("removeRowButton"), 0)));
        QCOMPARE(qobject_cast<QPlainTextEdit*>(f.find(QStringLiteral("descriptionField"), 1))->toPlainText(),
                 QStringLiteral("Doors"));
        QCOMPARE(fieldText(f, QStringLiteral("itemQuantityField"), 1), QString());
        QVERIFY(f.tap(f.find(QStringLiteral("removeRowButton"), 0)));

        QVERIFY(f.tap(QStringLiteral("reviewWorkOrderButton")));
        QVERIFY(f.top<QuantityWoReviewView>());
        QTRY_VERIFY(!f.service.lastRequest(kQtyPreview).path.isEmpty());
        const TestService::Request preview = f.service.lastRequest(kQtyPreview);
        QCOMPARE(preview.fieldNames().last(), QStringLiteral("fluter"));
        QCOMPARE(preview.field(QStringLiteral("value_total")), QStringLiteral("5460.0"));
        // One row is left after the removals. The unit travels both as its name and as its id from
        // the list, "Sqft" and "1". Quantity and price go as typed, the amount with two decimals,
        // and the total above with one.
        QCOMPARE(preview.field(QStringLiteral("wo_arr_data")),
                 QStringLiteral(
                     "[{\"wo_unit\":\"Sqft\",\"casting_unit\":\"\",\"wo_quantity\":\"120\",\"wo_unit_price\":\"45.5\","
                     "\"total_amount\":\"5460.00\",\"wo_casting_for\":\"Wall plaster\",\"id\":\"0\","
                     "\"selectedUnitId\":\"1\"}]"));
        // The temporary file goes once the document has been shown.
        QTRY_COMPARE(f.service.lastRequest(kTemp).field(QStringLiteral("temporary_file_name")),
                     QStringLiteral("wo_temp_2.pdf"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // One step in doubles the zoom from 1.0 to 2.0, and one step out brings it back.
        QVERIFY(f.tap(QStringLiteral("zoomInButton")));
        QCOMPARE(f.navigator->top()->findChild<EmbeddedPdfView*>()->zoomLevel(), 2.0);
        QVERIFY(f.tap(QStringLiteral("zoomOutButton")));
        QCOMPARE(f.navigator->top()->findChild<EmbeddedPdfView*>()->zoomLevel(), 1.0);

        QVERIFY(f.tap(QStringLiteral("requestWorkOrderButton")));
        QVERIFY(f.tap(QStringLiteral("YES")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Request submitted successfully."));
        const TestService::Request submit = f.service.lastRequest(kQtySubmit);
        // There is no `temporary_file_name` here, in contrast to the percentage submit: the file
        // has been deleted by now.
        QCOMPARE(submit.fieldNames(),
                 (QStringList{"user_id", "grade_id", "order_subject", "gst_status", "company_id", "remarks",
                              "project_id", "towar_id", "value_total", "estimation_date", "wo_arr_data"}));
        QCOMPARE(submit.field(QStringLiteral("order_subject")), QStringLiteral("  "));
        QCOMPARE(submit.field(QStringLiteral("company_id")), QStringLiteral("802"));
        QStringList parts;
        for (const TestService::Part& p : submit.files)
            parts << p.fileName + u' ' + QString::fromLatin1(p.contentType);
        QCOMPARE(parts, (QStringList{"a.png application/octet-stream", "b.pdf application/octet-stream"}));
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.navigator->top()->objectName(), QStringLiteral("home"));
    }

    // Back from the items step the contractor's step reloads and picks its type again by name.
    void quantityStepReloadsOnReturn() {
        Fixture f;
        tall(f);
        f.signIn();
        f.service.setJson(kCreate, kTypes);
        f.push(new QuantityWoView(scope(), QStringLiteral("Contractor"), links()));
        QTRY_VERIFY(f.find(QStringLiteral("nextButton")) && f.find("nextButton")->isVisible());
        QVERIFY(choose(f, QStringLiteral("typeField"), QStringLiteral("Structural Consultant")));
        QVERIFY(choose(f, QStringLiteral("companyField"), QStringLiteral("Deccan Structural")));
        QVERIFY(f.type(QStringLiteral("requirementField"), QStringLiteral("Plaster")));
        QVERIFY(f.tap(QStringLiteral("nextButton")));
        QVERIFY(f.top<QuantityWoItemsView>());
        // The count is taken just before going back, so that exactly one further request proves a
        // single reload.
        const int loads = static_cast<int>(f.service.requests().size());
        QByteArray renamed = kTypes;
        // The type keeps its name but gets a new id. If the id 311 appears in a later request, the
        // type was found again by its name; a remembered choice would still send 301.
        renamed.replace("\"grade_id\":\"301\"", "\"grade_id\":\"311\"");
        f.service.setJson(kCreate, renamed);
        // The spy must exist before the tap that starts the reload, or the signal could be missed.
        // The service counts the request before the screen has its reply, so the count alone does
        // not show that the new types are in.
        QSignalSpy replies(f.network.manager(), &QNetworkAccessManager::finished);
        QVERIFY(f.tap(QStringLiteral("backButton")));
        QTRY_COMPARE(static_cast<int>(f.service.requests().size()), loads + 1);
        QTRY_VERIFY(replies.count() >= 1); // the reload's reply has landed
        QVERIFY(f.top<QuantityWoView>());
        QCOMPARE(fieldText(f, QStringLiteral("companyField")), QStringLiteral("Deccan Structural"));
        // The reply's own companies again, and the type re-picked by name with its new id.
        QVERIFY(f.tap(QStringLiteral("companyField")));
        QTRY_COMPARE(chooserEntries(f), QStringList{"Top Level Co"});
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        f.service.setJson(kUnit, "{\"Response\":{\"error_code\":\"0\",\"grade_unit\":[]}}");
        // NEXT passes without the type being chosen again, so the reload has kept it set. Adding a
        // unit is then the way to make the screen send the type's id.
        QVERIFY(f.tap(QStringLiteral("nextButton")));
        QVERIFY(f.tap(f.find(QStringLiteral("unitField"))));
        QVERIFY(f.tap(QStringLiteral("ADD CUSTOM UNIT")));
        QVERIFY(f.type(QStringLiteral("customUnitField"), QStringLiteral("Rmt")));
        QVERIFY(f.tap(QStringLiteral("ADD UNIT")));
        QTRY_COMPARE(f.service.lastRequest(kUnit).field(QStringLiteral("grade_id")), QStringLiteral("311"));
    }

    // For a consultant the unit is a plain field to type in, where a contractor gets a chooser.
    // Quantity and price are left blank and count as zero in the total. The date picked as "05 Jan
    // 2027" goes out as "05-01-2027".
    void consultantRowsTypeTheirUnit() {
        Fixture f;
        tall(f);
        f.signIn();
        QuantityOrder order;
        order.kind = QStringLiteral("Consultant");
        order.completionDate = QStringLiteral("05 Jan 2027");
        f.service.setJson(kQtyPreview, "{\"Response\":{\"error_code\":\"1\"}}");
        f.push(new QuantityWoItemsView(scope(), order));
        QVERIFY(f.type(QStringLiteral("descriptionField"), QStringLiteral("Site visits")));
        QVERIFY(f.type(QStringLiteral("unitField"), QStringLiteral("Visit")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("reviewWorkOrderButton")));
        QVERIFY(f.top<QuantityWoReviewView>());
        QTRY_VERIFY(!f.service.lastRequest(kQtyPreview).path.isEmpty());
        const TestService::Request r = f.service.lastRequest(kQtyPreview);
        QCOMPARE(r.field(QStringLiteral("value_total")), QStringLiteral("0.0"));
        QCOMPARE(r.field(QStringLiteral("estimation_date")), QStringLiteral("05-01-2027"));
        QVERIFY(r.field(QStringLiteral("wo_arr_data")).contains(u"\"wo_unit\":\"Visit\""));
    }

    // A refused unit takes the box down, says why and changes nothing.
    void refusedUnitChangesNothing() {
        Fixture f;
        tall(f);
        f.signIn();
        f.service.setJson(kUnit, "{\"Response\":{\"error_code\":\"1\",\"msg\":\"Unit not allowed\"}}");
        QuantityOrder order;
        order.kind = QStringLiteral("Contractor");
        order.gradeId = QStringLiteral("301");
        // The order carries one known unit, so the chooser must still list exactly that one after
        // the refusal. "Rmt" is not in the list, which means the name passes the screen's own
        // checks and the refusal comes from the service.
        order.units = {GradeUnit{QStringLiteral("1"), QStringLiteral("Sqft")}};
        f.push(new QuantityWoItemsView(scope(), order));
        QVERIFY(f.tap(QStringLiteral("unitField")));
        QVERIFY(f.tap(QStringLiteral("ADD CUSTOM UNIT")));
        QVERIFY(f.type(QStringLiteral("customUnitField"), QStringLiteral("Rmt")));
        QVERIFY(f.tap(QStringLiteral("ADD UNIT")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Unit not allowed"));
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QCOMPARE(fieldText(f, QStringLiteral("unitField")), QString());
        QVERIFY(f.tap(QStringLiteral("unitField")));
        QCOMPARE(chooserEntries(f), QStringList{"Sqft"});
    }

    void previewAddressMustBeWeb() {
        Fixture f;
        f.signIn();
        // The reply is accepted, but its path is not a web address. The screen must not open it:
        // the page stays in its loading state, and no request to delete the temporary file goes
        // out, as that follows a document that was shown.
        f.service.setJson(kQtyPreview,
                          "{\"Response\":{\"error_code\":\"0\",\"filePath\":\"file:///etc\",\"fileName\":\"passwd\"}}");
        auto* screen = f.push(new QuantityWoReviewView(scope(), QuantityOrder{}, 0, {}));
        QTRY_VERIFY(!f.service.lastRequest(kQtyPreview).path.isEmpty());
        QTest::qWait(0);
        QCOMPARE(screen->findChild<StateStack*>()->state(), StateStack::State::Loading);
        QVERIFY(f.service.lastRequest(kTemp).path.isEmpty());
    }
};

// Creates the application object that widgets need and runs the test class. The class is declared
// in a source file and uses Q_OBJECT, so its generated moc code has to be included after it.
QTEST_MAIN(TestWorkOrderScreens)
#include "tst_work_order_screens.moc"
