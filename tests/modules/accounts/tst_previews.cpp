/*
 * Qt Test cases that drive the purchase-order and work-order preview screens against a scripted
 * service, then check what the screens show, request and open. The rule functions and reply
 * parsing come first, mostly as data tables. The signable order tests and the work-order tests go
 * through openPo or openWo, which sign in, script the replies and push the screen, while the
 * others push their screens themselves. Replies arrive through the event loop, so a test waits
 * with a QTRY_ macro for the PDF or the error state before it taps or asserts that something is
 * absent. Tests that need the service build their own Fixture, so scripted replies and request
 * counts are not shared between rows.
 */
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QtTest>

#include "accessibility_check.h"
#include "core/preferences.h"
#include "core/records/get_po_preview_html.h"
#include "core/records/get_wo_preview_html.h"
#include "core/rules/preview_rules.h"
#include "fixture.h"
#include "modules/accounts/paymentdue/po_preview_html.h"
#include "modules/accounts/po_assigned_preview_html.h"
#include "modules/accounts/po_details.h"
#include "modules/accounts/po_requested_view.h"
#include "modules/accounts/price_ticker.h"
#include "modules/accounts/records/get_po_details_by_status.h"
#include "modules/accounts/records/set_workorder_status.h"
#include "modules/accounts/wo_preview_html.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/busy_overlay.h"
#include "ui/frame/plain_dialog.h"
#include "ui/frame/text_entry_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/message_alert.h"
#include "ui/widgets/embedded_pdf_view.h"

using Fields = QList<QPair<QString, QString>>;
using get_po_preview_html::PriceStructure;

namespace {
// The endpoint constants do two jobs: they say which call a scripted reply answers, and they pick
// that call's requests when a test counts them or reads their fields.
const QString kPoStructure = QStringLiteral("po-structure-by-order");
const QString kPoStatus = QStringLiteral("change-po-status");
const QString kWoStructure = QStringLiteral("get-wo-structure");
const QString kWoStatus = QStringLiteral("set-contractor-wo-status");
const QString kDeleteTemp = QStringLiteral("delet-temp-file");
// Has to agree with the filePath that poReply and woReply give. The screens join filePath and
// fileName into the address of the generated PDF, so po_temp_1.pdf is looked up under this folder;
// if the two drift apart, the PDF is not found and waits on pdfShown time out.
const QString kTempFolder = QStringLiteral("/kelmaren-new/media/backend/images/po-temp/");
const QByteArray kDone = R"({"Response":{"error_code":"0","msg":"Status changed"}})";
// A refusal is told by error_code inside the body. The tests send it with HTTP status 200, so a
// screen that looked at the status alone would take it for success.
const QByteArray kRefused = R"({"Response":{"error_code":"1","msg":"This order was handled by another approver."}})";

// Draws a real one-page PDF in memory. pdfShown waits for the document to reach Ready, which
// arbitrary bytes would not do.
TestService::Reply pdfReply() {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the painter and then the writer before the buffer is read. The end
        // of the PDF is written when painting finishes, so reading buffer.data() earlier would
        // give a truncated document.
        QPdfWriter pdf(&buffer);
        QPainter p(&pdf);
        p.drawText(100, 100, QStringLiteral("Order"));
    }
    TestService::Reply r;
    r.contentType = "application/pdf";
    r.body = buffer.data();
    return r;
}

// Only the name, percentage and difference vary, because the ticker takes its text from the first
// two and its arrow from the third. The two can disagree: "1" with an empty difference shows 1%
// with a down arrow.
QJsonObject change(const QString& name, const QString& percent, const QString& difference) {
    return {{"trans_grade_type_name", name},
            {"grade_id_fk", "1"},
            {"unit_price", "400"},
            {"old_price", "380"},
            {"unit_price_percentage", percent},
            {"unit_price_difference", difference}};
}

// A full order-document reply; tests change or drop its keys.
QJsonObject poReply(Fixture& f, const QString& fileName = QStringLiteral("po_temp_1.pdf")) {
    // Built from the test service's own address, so the generated file is fetched from it. The
    // reply names two documents, the stored one in po_pdf and the generated one in filePath plus
    // fileName; their names differ so that a test can tell which was opened.
    const QString base = f.service.baseUrl() + QStringLiteral("/kelmaren-new/media/backend/images/");
    return {{"authorize_flag", "1"},
            {"error_code", "0"},
            {"msg", "Purchase order"},
            {"po_pdf", QString(base + "po-pdf/PO_SH_0140.pdf")},
            {"po_file_name", "PO_SH_0140.pdf"},
            {"budget_not_set_msg", ""},
            {"budget_over_buget", ""},
            {"price_structure", QJsonArray{change("Cement", "5.5", "21.50"), change("Steel", "-2", "-1200")}},
            {"budget_grade_details", QJsonArray{}},
            {"signature_upload", "1"},
            {"show_accounts", "1"},
            {"po_structure", QJsonObject{{"subject", "PO"}, {"content", "<p>PO</p>"}, {"po_status", "1"}}},
            {"filePath", QString(base + "po-temp")},
            {"fileName", fileName}};
}

// Unlike poReply this has no authorize_flag: the work-order buttons follow the status alone. Here
// too the stored and the generated PDF have different names, and the download test relies on that.
QJsonObject woReply(Fixture& f) {
    const QString base = f.service.baseUrl() + QStringLiteral("/kelmaren-new/media/backend/images/");
    return {{"error_code", "0"},
            {"msg", "Work order"},
            {"wo_order_html", "<p>WO</p>"},
            {"wo_pdf", QString(base + "wo-pdf/WO_7001.pdf")},
            {"wo_file_name", "WO_7001.pdf"},
            {"filePath", QString(base + "po-temp")},
            {"fileName", "wo_temp_1.pdf"}};
}

// Both readers expect the payload under a top-level "Response" key; a body without that level is a
// parse error, as woReplyReading checks for the status reply.
QByteArray wrap(const QJsonObject& response) {
    return QJsonDocument(QJsonObject{{"Response", response}}).toJson(QJsonDocument::Compact);
}

// The tower id can be given as empty, to check that the request still carries towar_id as an empty
// field instead of dropping it.
ProjectScope scope(const QString& towarId = QStringLiteral("11")) {
    return {QStringLiteral("101"), towarId, QStringLiteral("Sahyadri Heights"), QString(), QString()};
}

// The text of the plain dialog on top, or "" when none is.
QString dialogText(Fixture& f) {
    auto* dialog = f.top<PlainDialog>();
    return dialog ? dialog->title() : QString();
}

// The order's fields and what the service got, for comparing against the Part's order.
Fields fieldsOf(const TestService::Request& r) {
    return r.fields;
}

// The ticker's entries from left to right: their texts and arrows.
QStringList tickerEntries(QWidget* screen) {
    // findChildren follows the object tree, not the screen, so the entries are sorted by x before
    // they are read. The ticker is dereferenced without a check: callers first wait until
    // priceTicker is shown. One result looks like "Cement  : 5.5% Price up".
    QList<QWidget*> entries = screen->findChild<PriceTicker*>()->findChildren<QWidget*>(QStringLiteral("tickerEntry"));
    std::sort(entries.begin(), entries.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    QStringList out;
    for (QWidget* e : std::as_const(entries))
        out << e->findChild<AppText*>()->fullText() + u' ' + e->findChild<QLabel*>("tickerArrow")->accessibleName();
    return out;
}

// False both for a widget that does not exist and for one that is hidden, so a negated check
// accepts either way of leaving a control out.
bool shown(Fixture& f, const QString& name) {
    QWidget* w = f.find(name);
    return w && w->isVisible();
}
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The helpers above the slots are ordinary private
// methods and so are not run as tests.
class TestPreviews : public QObject {
    Q_OBJECT

    // An order document served for `status`, the screen pushed and its PDF shown.
    PoAssignedPreviewHtml* openPo(Fixture& f, const QJsonObject& reply, const QString& status = "Assigned") {
        f.signIn();
        // The order request sends this preference as user_type, and poControlsFollowStatusAndFlag
        // compares it with "1", so it has to be stored before the screen is pushed.
        f.preferences->setString(PrefKey::userType, QStringLiteral("1"));
        f.navigator->resize(1000, 900);
        // All replies are scripted before the push, because the screen asks for its document by
        // itself once it is opened. The PDF is served under the fileName in the reply, so a test
        // may change that name without scripting the file again.
        f.service.setJson(kPoStructure, wrap(reply));
        f.service.setReply(kTempFolder + reply.value("fileName").toString(), pdfReply());
        f.service.setJson(kDeleteTemp, kDone);
        auto* screen =
            f.push(new PoAssignedPreviewHtml(scope(), QStringLiteral("5030"), QStringLiteral("PO/SH/0130"), status));
        // Returns without waiting for the document. Callers wait on pdfShown themselves, and some
        // replace a scripted reply first to provoke a failure.
        return screen;
    }

    // No user type is stored and no deletion is scripted: the work-order request has no user_type
    // field, and this preview is expected to leave the generated file alone. The PDF is served
    // under one fixed name, so the reply must keep wo_temp_1.pdf as its fileName.
    WoPreviewHtml* openWo(Fixture& f, const QString& status, const QJsonObject& reply,
                          const QString& towarId = QStringLiteral("11")) {
        f.signIn();
        f.navigator->resize(1000, 900);
        f.service.setJson(kWoStructure, wrap(reply));
        f.service.setReply(kTempFolder + QStringLiteral("wo_temp_1.pdf"), pdfReply());
        return f.push(new WoPreviewHtml(scope(towarId), QStringLiteral("7001"), QStringLiteral("WO/SH/7001"), status));
    }

    // Both conditions are needed: Ready says that the document was loaded, isVisible that the view
    // is on display and not replaced by the error state. Because it is false until then, it can be
    // polled from QTRY_VERIFY.
    static bool pdfShown(QWidget* screen) {
        auto* pdf = screen->findChild<EmbeddedPdfView*>();
        return pdf && pdf->document()->status() == QPdfDocument::Status::Ready && pdf->isVisible();
    }

private slots:
    // Runs once before the other tests. From here on QStandardPaths answers with test locations,
    // so files placed through it do not mix with the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // ---- rules

    void signStart_data() {
        // The step travels as an int column, so the enum does not have to be registered as a
        // metatype. The budget messages are judged before the signature: "Budget not set" with
        // signature "0" gives BudgetWarning, not UploadSignature.
        QTest::addColumn<QString>("notSet");
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("warning");
        using S = PreviewRules::SignStart;
        QTest::newRow("nothing to warn, signature") << ""
                                                    << ""
                                                    << "1" << int(S::Confirm) << "";
        QTest::newRow("nothing to warn, no signature") << ""
                                                       << ""
                                                       << "0" << int(S::UploadSignature) << "";
        QTest::newRow("absent signature") << ""
                                          << ""
                                          << "" << int(S::UploadSignature) << "";
        QTest::newRow("budget not set") << "Budget not set"
                                        << ""
                                        << "0" << int(S::BudgetWarning) << "Budget not set";
        QTest::newRow("over budget") << ""
                                     << "Over budget"
                                     << "1" << int(S::BudgetWarning) << "Over budget";
        // Two messages are joined with a space, a line break and a space, the budget-not-set text
        // first. signDialogs expects the same joined string in the dialog.
        QTest::newRow("both") << "Budget not set"
                              << "Over budget"
                              << "0" << int(S::BudgetWarning) << "Budget not set \n Over budget";
    }
    void signStart() {
        QFETCH(QString, notSet);
        QFETCH(QString, over);
        QFETCH(QString, signature);
        QFETCH(int, step);
        const PreviewRules::SignStart s = PreviewRules::signStart(notSet, over, signature);
        QCOMPARE(int(s.step), step);
        QTEST(s.warning, "warning");
    }

    // The text comes from the name and percentage and the arrow from the difference alone. A
    // missing or non-numeric difference counts as no rise, and so does zero, so an unchanged price
    // gets the down arrow.
    void tickerEntry_data() {
        QTest::addColumn<Text>("name");
        QTest::addColumn<Text>("percent");
        QTest::addColumn<Text>("difference");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rose");
        QTest::newRow("rise") << Text("Cement") << Text("5.5") << Text("21.50") << "Cement  : 5.5%" << true;
        QTest::newRow("fall") << Text("Steel") << Text("-2") << Text("-1200") << "Steel  : -2%" << false;
        QTest::newRow("no change") << Text("Sand") << Text("0") << Text("0") << "Sand  : 0%" << false;
        QTest::newRow("missing difference") << Text("Sand") << Text("0") << Text() << "Sand  : 0%" << false;
        QTest::newRow("difference no number") << Text("Sand") << Text("1") << Text("n/a") << "Sand  : 1%" << false;
        // Pins the smallest rise that counts: a difference of 0.004 is treated as none, while 0.01
        // in the next row is a rise, although both rows show 0%.
        QTest::newRow("below a hundredth") << Text("Sand") << Text("0") << Text("0.004") << "Sand  : 0%" << false;
        QTest::newRow("a hundredth") << Text("Sand") << Text("0") << Text("0.01") << "Sand  : 0%" << true;
        // A missing name and a missing percentage each become "--", and no percent sign follows
        // the latter. The difference of 3 still decides the arrow.
        QTest::newRow("nothing named") << Text() << Text() << Text("3") << "--  : --" << true;
    }
    void tickerEntry() {
        PriceStructure c;
        QFETCH(Text, name);
        QFETCH(Text, percent);
        QFETCH(Text, difference);
        c.trans_grade_type_name = name;
        c.unit_price_percentage = percent;
        c.unit_price_difference = difference;
        QTEST(PreviewRules::tickerText(c), "text");
        QTEST(PreviewRules::priceRose(c.unit_price_difference), "rose");
    }

    // Wrapping keeps the overshoot: an offset of 304 in a round of 300 becomes 4, not 0, so the
    // strip does not jump when a round ends. A full round of 300 is 0 again. With no entries the
    // round is 0 wide, and the result must be 0 and not the outcome of a division by zero.
    void tickerWraps_data() {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("cycle");
        QTest::addColumn<double>("wrapped");
        QTest::newRow("within a round") << 40.0 << 300.0 << 40.0;
        QTest::newRow("past a round") << 304.0 << 300.0 << 4.0;
        QTest::newRow("exactly a round") << 300.0 << 300.0 << 0.0;
        QTest::newRow("no entries") << 16.0 << 0.0 << 0.0;
    }
    void tickerWraps() {
        QFETCH(double, offset);
        QFETCH(double, cycle);
        QTEST(PreviewRules::wrapTickerOffset(offset, cycle), "wrapped");
    }

    void documentUrl_data() {
        QTest::addColumn<Text>("path");
        QTest::addColumn<Text>("name");
        QTest::addColumn<QString>("url");
        QTest::newRow("http") << Text("http://h/media") << Text("a.pdf") << "http://h/media/a.pdf";
        // The name is encoded as part of the path. Left as it is, the # in "PO 1#2.pdf" would
        // start a fragment and the service would be asked for "PO 1" only.
        QTest::newRow("https, name encoded")
            << Text("https://h/m") << Text("PO 1#2.pdf") << "https://h/m/PO%201%232.pdf";
        // From here on the result is an empty URL: a scheme other than http or https, a name of
        // blanks only, or no folder. Callers can therefore test for emptiness instead of checking
        // the parts again.
        QTest::newRow("other scheme") << Text("file:///etc") << Text("a.pdf") << "";
        QTest::newRow("no name") << Text("http://h/m") << Text("  ") << "";
        QTest::newRow("no folder") << Text() << Text("a.pdf") << "";
    }
    void documentUrl() {
        QFETCH(Text, path);
        QFETCH(Text, name);
        // Compared in encoded form, because the plain string form of a QUrl may show %20 as a
        // space and would hide a missing encoding.
        QTEST(QString::fromLatin1(PreviewRules::documentUrl(path, name).toEncoded()), "url");
    }

    // Download and the sign and reject pair are not offered together in any of these rows. The
    // status is matched by exact case: "assigned" gets neither, although "Assigned" can be acted
    // on.
    void woControls_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("act");
        QTest::newRow("Assigned") << "Assigned" << false << true;
        QTest::newRow("Issued") << "Issued" << true << false;
        QTest::newRow("project") << "project" << true << false;
        QTest::newRow("Requested") << "Requested" << false << false;
        QTest::newRow("other") << "assigned" << false << false;
    }
    void woControls() {
        QFETCH(QString, status);
        const PreviewRules::WoControls c = PreviewRules::woControls(status);
        QTEST(c.download, "download");
        QTEST(c.signAndReject, "act");
    }

    // Keys that must be there fail the reading; the others are the screen's to judge.
    void poReplyReading_data() {
        // Each row takes one key out of a complete reply. An Undefined value leaves the key out,
        // while any other value, JSON null included, is put in its place. Where reads is false,
        // parsing has to throw, so the signable and readOnly columns of that row are not looked
        // at.
        QTest::addColumn<QString>("drop");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<bool>("signable");
        QTest::addColumn<bool>("readOnly");
        const QJsonValue none(QJsonValue::Undefined);
        QTest::newRow("complete") << "" << none << true << true << true;
        QTest::newRow("no price_structure") << "price_structure" << none << false << false << false;
        QTest::newRow("null price_structure") << "price_structure" << QJsonValue() << false << false << false;
        QTest::newRow("no budget_grade_details") << "budget_grade_details" << none << false << false << false;
        QTest::newRow("no po_structure") << "po_structure" << none << false << false << false;
        // The whole po_structure is replaced by one without content. It still parses and suffices
        // for the read-only preview, but the signable preview must not offer such an order.
        QTest::newRow("no content") << "po_structure" << QJsonValue(QJsonObject{{"subject", "PO"}}) << true << false
                                    << true;
        // The stored PDF's address and its file name are needed by both previews, whereas
        // signature_upload and the two budget messages are needed only for signing.
        QTest::newRow("no po_pdf") << "po_pdf" << none << true << false << false;
        QTest::newRow("no po_file_name") << "po_file_name" << none << true << false << false;
        QTest::newRow("no signature_upload") << "signature_upload" << none << true << false << true;
        QTest::newRow("no budget_not_set_msg") << "budget_not_set_msg" << none << true << false << true;
        QTest::newRow("no budget_over_buget") << "budget_over_buget" << none << true << false << true;
        // An absent flag does not make the reply incomplete. It only keeps the sign and reject
        // buttons away, as poControlsFollowStatusAndFlag shows.
        QTest::newRow("no authorize_flag") << "authorize_flag" << none << true << true << true;
    }
    void poReplyReading() {
        // Needed only for its service address, which poReply builds the file paths from; no screen
        // is opened here.
        Fixture f;
        QFETCH(QString, drop);
        QFETCH(QJsonValue, value);
        QFETCH(bool, reads);
        QJsonObject r = poReply(f);
        if (!drop.isEmpty()) {
            r.remove(drop);
            if (!value.isUndefined())
                r.insert(drop, value);
        }
        // Both outcomes are checked: a reply that should fail but parses stops at QVERIFY(reads),
        // and one that should parse but throws is caught below and fails there.
        try {
            const auto parsed = getPoPreviewHtmlFromJson(wrap(r));
            QVERIFY(reads);
            QTEST(PreviewRules::signableReplyComplete(parsed.Response), "signable");
            QTEST(PreviewRules::readOnlyReplyComplete(parsed.Response), "readOnly");
        } catch (const ParseError&) {
            QVERIFY(!reads);
        }
    }

    // The stored PDF's keys are optional for a work order: without them the reply still parses and
    // wo_pdf is empty. That fits the work-order download, which opens the generated file.
    void woReplyReading() {
        Fixture f;
        QJsonObject r = woReply(f);
        r.remove("wo_pdf");
        r.remove("wo_file_name");
        const auto parsed = getWoPreviewHtmlFromJson(wrap(r));
        QCOMPARE(parsed.Response.wo_pdf, QString());
        QVERIFY(parsed.Response.wo_order_html);
        // An error_code of "0" is not enough by itself. Without the surrounding "Response" object
        // the status reply is a parse error and so cannot pass for success.
        QVERIFY_THROWS_EXCEPTION(ParseError, getSetWorkOrderStatusFromJson(R"({"error_code":"0"})"));
        QCOMPARE(getSetWorkOrderStatusFromJson(kDone).Response.error_code, Text("0"));
    }

    // ---- the signable order preview

    void poControlsFollowStatusAndFlag_data() {
        // The flag is a QJsonValue, so that an absent key can be told from "0"; both hide the
        // buttons. Signing needs the status Assigned and the flag "1" together, while the ticker
        // and the download button follow the status alone.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QJsonValue>("flag");
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("ticker");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("assigned, authorised") << "Assigned" << QJsonValue("1") << false << true << true;
        QTest::newRow("assigned, not authorised") << "Assigned" << QJsonValue("0") << false << true << false;
        QTest::newRow("assigned, flag absent")
            << "Assigned" << QJsonValue(QJsonValue::Undefined) << false << true << false;
        QTest::newRow("issued, authorised") << "Issued" << QJsonValue("1") << true << false << false;
    }
    void poControlsFollowStatusAndFlag() {
        Fixture f;
        QFETCH(QString, status);
        QFETCH(QJsonValue, flag);
        QJsonObject r = poReply(f);
        r.remove("authorize_flag");
        if (!flag.isUndefined())
            r.insert("authorize_flag", flag);
        auto* screen = openPo(f, r, status);
        QTRY_VERIFY(pdfShown(screen));
        // The fields are compared as a list of pairs, so their order counts as well as their
        // values. A field added, dropped or moved in the request makes this fail.
        QCOMPARE(fieldsOf(f.service.lastRequest(kPoStructure)), (Fields{{"user_id", "9876543210"},
                                                                        {"user_type", "1"},
                                                                        {"project_id", "101"},
                                                                        {"towar_id", "11"},
                                                                        {"order_id", "5030"},
                                                                        {"fluter", "1"}}));
        QTEST(shown(f, QStringLiteral("downloadButton")), "download");
        QTEST(shown(f, QStringLiteral("priceTicker")), "ticker");
        QTEST(shown(f, QStringLiteral("signButton")), "buttons");
        QTEST(shown(f, QStringLiteral("rejectButton")), "buttons");
        QVERIFY(shown(f, QStringLiteral("zoomInButton")));
        // One tap takes the zoom from 1.0 to 2.0 and the opposite tap takes it back, so the later
        // accessibility and rendering checks see the page at its starting size.
        QVERIFY(f.tap(QStringLiteral("zoomInButton")));
        QCOMPARE(screen->findChild<EmbeddedPdfView*>()->zoomLevel(), 2.0);
        QVERIFY(f.tap(QStringLiteral("zoomOutButton")));
        QCOMPARE(screen->findChild<EmbeddedPdfView*>()->zoomLevel(), 1.0);
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
        // The back arrow stands where it does on a bar without actions, however wide the actions are.
        auto* bar = screen->findChild<AppBar*>();
        AppBar plain(QStringLiteral("PLAIN"));
        // This bar is not shown, so its layout has to be given a size and run by hand; until then
        // the position of its back button would mean nothing. Giving it the real bar's size makes
        // the two positions comparable.
        plain.resize(bar->size());
        plain.layout()->activate();
        const auto backAt = [](const AppBar* b) {
            const QWidget* back = b->findChild<QWidget*>(QStringLiteral("backButton"));
            // The position is mapped to the bar itself, since the button's own x is relative to
            // its direct parent.
            return back->mapTo(b, QPoint()).x();
        };
        QCOMPARE(backAt(bar), backAt(&plain));
    }

    void tickerRepeatsTheChangesAndMoves() {
        Fixture f;
        auto* screen = openPo(f, poReply(f));
        QTRY_VERIFY(shown(f, QStringLiteral("priceTicker")));
        const QStringList entries = tickerEntries(screen);
        // The reply holds two changes, so more than two entries prove that the list is repeated.
        // The loop then expects Cement at even and Steel at odd places from the left, which means
        // the repetition keeps the reply's order.
        QVERIFY(entries.size() > 2);
        for (qsizetype i = 0; i < entries.size(); ++i)
            QCOMPARE(entries.at(i), i % 2 == 0 ? QStringLiteral("Cement  : 5.5% Price up")
                                               : QStringLiteral("Steel  : -2% Price down"));
        auto* ticker = screen->findChild<PriceTicker*>();
        // Looks the entries up again on each call, because QTRY_VERIFY calls it repeatedly while
        // the event loop moves the strip. With no entries it returns INT_MAX, so an empty ticker
        // cannot pass for one that has moved past the left edge.
        auto leftmost = [ticker] {
            int x = INT_MAX;
            for (QWidget* e : ticker->findChildren<QWidget*>(QStringLiteral("tickerEntry")))
                x = std::min(x, e->x());
            return x;
        };
        QTRY_VERIFY(leftmost() < 0);
        // However far it has run, the strip stays covered.
        int right = 0;
        // QRect::right() is x + width - 1, the last pixel inside the entry. For a strip 1000 wide,
        // the rightmost entry has to reach 999, hence the - 1 in the check.
        for (QWidget* e : ticker->findChildren<QWidget*>(QStringLiteral("tickerEntry")))
            right = std::max(right, e->geometry().right());
        QVERIFY(right >= ticker->width() - 1);
    }

    void oneChangeFillsTheStrip() {
        Fixture f;
        QJsonObject r = poReply(f);
        // The empty difference is deliberate: it counts as no rise, so the entry has a down arrow
        // next to its 1%.
        r.insert("price_structure", QJsonArray{change("Sand", "1", "")});
        auto* screen = openPo(f, r);
        QTRY_VERIFY(shown(f, QStringLiteral("priceTicker")));
        const QStringList entries = tickerEntries(screen);
        QVERIFY(entries.size() > 1);
        // The expected list is made as long as the one found. How many copies fit depends on the
        // width, so the test asks only for more than one and that all are equal.
        QCOMPARE(entries, QStringList(entries.size(), QStringLiteral("Sand  : 1% Price down")));
    }

    void noChangesShowNoTicker() {
        Fixture f;
        QJsonObject r = poReply(f);
        // An empty list is a valid reply, unlike a missing one, which fails the parsing. The test
        // waits for the PDF first: before the reply arrives there is no ticker to see either, and
        // the check would prove nothing.
        r.insert("price_structure", QJsonArray{});
        auto* screen = openPo(f, r);
        QTRY_VERIFY(pdfShown(screen));
        QVERIFY(!shown(f, QStringLiteral("priceTicker")));
        QVERIFY(shown(f, QStringLiteral("signButton")));
    }

    // The generated file is deleted once it has been shown, and only when it has a name.
    void temporaryFileDeletedAfterLoading_data() {
        QTest::addColumn<bool>("pdfServed");
        QTest::addColumn<int>("deletions");
        QTest::newRow("loaded") << true << 1;
        QTest::newRow("not loaded") << false << 0;
    }
    void temporaryFileDeletedAfterLoading() {
        Fixture f;
        QFETCH(bool, pdfServed);
        auto* screen = openPo(f, poReply(f));
        // openPo has already scripted a good PDF, so the 404 has to be set after it. The order
        // reply itself succeeds; only the file it names fails to load.
        if (!pdfServed)
            f.service.setReply(kTempFolder + QStringLiteral("po_temp_1.pdf"), {404, "text/plain", "gone"});
        if (pdfServed) {
            // The deletion follows the loading, so the test has to wait for it. The service is
            // sent the bare file name, without the folder.
            QTRY_COMPARE(f.service.count(kDeleteTemp), 1);
            QCOMPARE(f.service.lastRequest(kDeleteTemp).fields, (Fields{{"temporary_file_name", "po_temp_1.pdf"}}));
        } else {
            QTRY_VERIFY(shown(f, QStringLiteral("Try again")));
            QVERIFY(!screen->findChild<EmbeddedPdfView*>()->isVisible());
        }
        // In the failing row this is checked after the error state has appeared, so a deletion
        // sent before or together with the failure would be counted.
        QTEST(f.service.count(kDeleteTemp), "deletions");
    }

    void unusableReplyTakesNothingOver_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("refused") << kRefused << 200;
        QTest::newRow("status") << QByteArray("{}") << 500;
        QTest::newRow("not JSON") << QByteArray("<html>") << 200;
        // The body "content" is a marker, not a reply. The real body needs the fixture's service
        // address, which does not exist yet while the table is filled, so the test builds it when
        // it meets this word.
        QTest::newRow("no content") << QByteArray("content") << 200;
    }
    void unusableReplyTakesNothingOver() {
        Fixture f;
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        auto* screen = openPo(f, poReply(f));
        if (body == "content") {
            QJsonObject r = poReply(f);
            r.insert("po_structure", QJsonObject{{"subject", "PO"}});
            body = wrap(r);
        }
        // Replaces the good reply that openPo scripted, so that the first answer the screen works
        // with is the unusable one.
        f.service.setJson(kPoStructure, body, status);
        QTRY_VERIFY(shown(f, QStringLiteral("Try again")));
        QVERIFY(!shown(f, QStringLiteral("signButton")));
        QVERIFY(!shown(f, QStringLiteral("priceTicker")));
        // A failed load is shown in place with its retry button, not as an alert. No file was
        // shown either, so none may be deleted.
        QCOMPARE(f.alertText(), QString());
        QCOMPARE(f.service.count(kDeleteTemp), 0);
        // Try again asks afresh; the service has mended.
        f.service.setJson(kPoStructure, wrap(poReply(f)));
        // The same screen has to recover without being pushed again; its buttons come back with
        // the new reply.
        QVERIFY(f.tap(QStringLiteral("Try again")));
        QTRY_VERIFY(pdfShown(screen));
        QVERIFY(shown(f, QStringLiteral("signButton")));
    }

    // The sign table: warning or confirmation first, then the status change and the result.
    void signDialogs_data() {
        // An empty first column means that no warning comes before the confirmation. Two rows warn
        // with signature "0" and still reach the signing: once a budget warning was accepted with
        // PROCEED, the missing signature does not stop the flow, unlike in
        // withoutSignatureOnlyAsksForOne.
        QTest::addColumn<QString>("notSet");
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("first");
        QTest::newRow("signature, no warning") << ""
                                               << ""
                                               << "1"
                                               << "";
        QTest::newRow("budget not set") << "Budget is not set for Cement."
                                        << ""
                                        << "0"
                                        << "Budget is not set for Cement.";
        QTest::newRow("over budget") << ""
                                     << "Cement is over budget."
                                     << "1"
                                     << "Cement is over budget.";
        QTest::newRow("both") << "Budget is not set for Sand."
                              << "Cement is over budget."
                              << "0"
                              << "Budget is not set for Sand. \n Cement is over budget.";
    }
    void signDialogs() {
        Fixture f;
        QFETCH(QString, notSet);
        QFETCH(QString, over);
        QFETCH(QString, signature);
        QFETCH(QString, first);
        QJsonObject r = poReply(f);
        r.insert("budget_not_set_msg", notSet);
        r.insert("budget_over_buget", over);
        r.insert("signature_upload", signature);
        auto* screen = openPo(f, r);
        QVariant returned;
        // openPo pushes the screen without a result callback. It is therefore popped, and a second
        // one is pushed with a callback that records what the screen returns; the replies scripted
        // by openPo serve both.
        f.navigator->pop();
        f.navigator->push(screen = new PoAssignedPreviewHtml(scope(), "5030", "PO/SH/0130", "Assigned"),
                          [&returned](const QVariant& v) { returned = v; });
        QTRY_VERIFY(pdfShown(screen));
        // The reply is held back a little so that the loading dialog is still up when it is
        // counted right after YES.
        f.service.setJson(kPoStatus, kDone, 200, 50);
        QVERIFY(f.tap(QStringLiteral("signButton")));
        if (!first.isEmpty()) {
            QCOMPARE(dialogText(f), first);
            QVERIFY_ACCESSIBLE(f.navigator->top());
            QVERIFY_RENDERED(f.navigator->top());
            QVERIFY(f.tap(QStringLiteral("PROCEED")));
        }
        QCOMPARE(dialogText(f), QStringLiteral("Are you sure you want to Sign Digitally?"));
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("YES")));
        QCOMPARE(f.loadingDialogs(), 1);
        QTRY_COMPARE(dialogText(f), QStringLiteral("Purchase order status changed successfully."));
        QCOMPARE(f.loadingDialogs(), 0);
        // Signing sends po_status "2" with an empty remark. A rejection sends "3", puts the remark
        // last and adds flagoverbudget, so the two requests differ in layout and not only in
        // values.
        QCOMPARE(f.service.lastRequest(kPoStatus).fields, (Fields{{"user_id", "9876543210"},
                                                                  {"order_id", "5030"},
                                                                  {"po_status", "2"},
                                                                  {"order_status", ""},
                                                                  {"remark", ""},
                                                                  {"project_id", "101"},
                                                                  {"towar_id", "11"}}));
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        // Closing the result dialog takes the preview away too. The wait covers a removal that is
        // not finished when the tap returns, and only the pointer is compared, so the screen may
        // already be gone.
        QTRY_VERIFY(!f.navigator->routes().contains(screen));
        QCOMPARE(returned, QVariant(true));
    }

    void withoutSignatureOnlyAsksForOne() {
        Fixture f;
        QJsonObject r = poReply(f);
        // With both budget messages empty, the signature is what decides. The dialog offers only
        // CLOSE, and no status request may go out.
        r.insert("signature_upload", "0");
        auto* screen = openPo(f, r);
        QTRY_VERIFY(pdfShown(screen));
        QVERIFY(f.tap(QStringLiteral("signButton")));
        QCOMPARE(dialogText(f), QStringLiteral("Kindly upload digital signature on backend."));
        QVERIFY(!f.find(QStringLiteral("PROCEED")));
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QCOMPARE(f.top<PoAssignedPreviewHtml>(), screen);
        QCOMPARE(f.service.count(kPoStatus), 0);
    }

    void refusedSignKeepsTheScreen() {
        Fixture f;
        auto* screen = openPo(f, poReply(f));
        QTRY_VERIFY(pdfShown(screen));
        f.service.setJson(kPoStatus, kRefused);
        QVERIFY(f.tap(QStringLiteral("signButton")));
        QVERIFY(f.tap(QStringLiteral("YES")));
        // The alert carries the service's own msg. The preview stays open with its sign button
        // enabled again, so the user can retry or go back.
        QTRY_COMPARE(f.alertText(), QStringLiteral("This order was handled by another approver."));
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QCOMPARE(f.top<PoAssignedPreviewHtml>(), screen);
        QVERIFY(f.find(QStringLiteral("signButton"))->isEnabled());
    }

    void rejectAsksForARemark() {
        Fixture f;
        auto* screen = openPo(f, poReply(f));
        QTRY_VERIFY(pdfShown(screen));
        QVERIFY(f.tap(QStringLiteral("rejectButton")));
        QCOMPARE(dialogText(f), QStringLiteral("Are you sure you want to reject this purchase order?"));
        QVERIFY_RENDERED(f.navigator->top());
        // The first YES is pressed with the field empty: the dialog has to stay open with the
        // error text, and nothing may be sent.
        QVERIFY(f.tap(QStringLiteral("YES")));
        auto* error = f.navigator->top()->findChild<AppText*>(QStringLiteral("textEntryError"));
        QVERIFY(error && error->isVisible());
        QCOMPARE(error->fullText(), QStringLiteral("(Remark Cannot Be Empty)"));
        QCOMPARE(f.service.count(kPoStatus), 0);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // What was typed stays for the next opening.
        QVERIFY(f.type(QStringLiteral("textEntryField"), QStringLiteral("   ")));
        // The remark typed here is three blanks. It counts as a remark, since only an empty field
        // is refused, and the request further down carries it untrimmed.
        QVERIFY(f.tap(QStringLiteral("NO")));
        QVERIFY(f.tap(QStringLiteral("rejectButton")));
        QCOMPARE(findNamed<QLineEdit>(f.navigator->top(), "textEntryField")->text(), QStringLiteral("   "));
        // Held back much longer than in the signing test, because the state of both buttons has to
        // be read while the request is still under way.
        f.service.setJson(kPoStatus, kDone, 200, 1000);
        QVERIFY(f.tap(QStringLiteral("YES")));
        // The reject button is the one busy while the rejection runs.
        QTRY_COMPARE(f.service.count(kPoStatus), 1);
        QVERIFY(!screen->findChild<QWidget*>(QStringLiteral("rejectButton"))->isEnabled());
        // Only the button that started the request is disabled; the sign button is left as it was.
        QVERIFY(screen->findChild<QWidget*>(QStringLiteral("signButton"))->isEnabled());
        QTRY_COMPARE(dialogText(f), QStringLiteral("Purchase order status changed successfully."));
        QCOMPARE(f.service.lastRequest(kPoStatus).fields, (Fields{{"user_id", "9876543210"},
                                                                  {"order_id", "5030"},
                                                                  {"po_status", "3"},
                                                                  {"order_status", ""},
                                                                  {"project_id", "101"},
                                                                  {"towar_id", "11"},
                                                                  {"flagoverbudget", "0"},
                                                                  {"remark", "   "}}));
        // A tap beside the result ends the flow as CLOSE does: the order cannot be rejected twice.
        QVERIFY(f.tapAt(f.navigator->top(), QPoint(5, 5)));
        // The preview closes together with the dialog, so no reject button is left to press for an
        // order that has already been handled.
        QTRY_VERIFY(!f.navigator->routes().contains(screen));
    }

    // On this screen the download button opens the stored PDF in po_pdf, and only if its address
    // is a web address. An empty one or one with another scheme opens nothing, even though the
    // generated PDF was shown.
    void downloadOpensTheStoredPdf_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("opened");
        QTest::newRow("stored PDF") << "https://files.example/po/PO_SH_0140.pdf" << 1;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("not a web address") << "file:///etc/passwd" << 0;
    }
    void downloadOpensTheStoredPdf() {
        Fixture f;
        QFETCH(QString, address);
        QJsonObject r = poReply(f);
        r.insert("po_pdf", address);
        auto* screen = openPo(f, r, QStringLiteral("Issued"));
        QTRY_VERIFY(pdfShown(screen));
        QVERIFY(f.tap(QStringLiteral("downloadButton")));
        QTEST(int(f.launcher.opened.size()), "opened");
        // The list is empty in two of the rows, so first() may be called only after this check.
        if (!f.launcher.opened.isEmpty())
            QCOMPARE(f.launcher.opened.first().toString(), address);
    }

    // ---- the read-only order preview

    void readOnlyPreviewAsksWithMaskAndKeepsTheFile() {
        // Not opened through openPo: this is another screen class, with user type "2" and no
        // deletion scripted. The over-budget text in the reply must not keep the PDF from being
        // shown.
        Fixture f;
        f.signIn();
        f.preferences->setString(PrefKey::userType, QStringLiteral("2"));
        f.navigator->resize(1000, 900);
        QJsonObject r = poReply(f);
        r.insert("budget_over_buget", "Cement is over budget.");
        f.service.setJson(kPoStructure, wrap(r));
        f.service.setReply(kTempFolder + QStringLiteral("po_temp_1.pdf"), pdfReply());
        auto* screen = f.push(new PoPreviewHtml(scope(), QStringLiteral("5001"), QStringLiteral("PO/SH/0101")));
        QTRY_VERIFY(pdfShown(screen));
        // Asks the same endpoint as the signable preview but adds mask_flag and sends its fields
        // in another order.
        QCOMPARE(f.service.lastRequest(kPoStructure).fields, (Fields{{"user_id", "9876543210"},
                                                                     {"order_id", "5001"},
                                                                     {"project_id", "101"},
                                                                     {"towar_id", "11"},
                                                                     {"user_type", "2"},
                                                                     {"mask_flag", "1"},
                                                                     {"fluter", "1"}}));
        QVERIFY(!screen->findChild<PriceTicker*>());
        QVERIFY(!f.find(QStringLiteral("signButton")));
        QVERIFY(f.tap(QStringLiteral("downloadButton")));
        // Here the download button opens the generated file, not the one in po_pdf. The file must
        // therefore outlive its display, which is why no deletion may be sent, unlike on the
        // signable preview.
        QCOMPARE(f.launcher.opened,
                 QList<QUrl>{QUrl(f.service.baseUrl() + "/kelmaren-new/media/backend/images/po-temp/po_temp_1.pdf")});
        QCOMPARE(f.service.count(kDeleteTemp), 0);
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
    }

    void readOnlyPreviewNeedsTheStoredPdfKeys() {
        Fixture f;
        f.signIn();
        QJsonObject r = poReply(f);
        // The missing file name is what makes this reply unusable. The read-only preview does
        // without signature_upload, as the table of poReplyReading shows.
        r.remove("po_file_name");
        r.remove("signature_upload");
        f.service.setJson(kPoStructure, wrap(r));
        auto* screen = f.push(new PoPreviewHtml(scope(), QStringLiteral("5001"), QStringLiteral("PO/SH/0101")));
        QTRY_VERIFY(shown(f, QStringLiteral("Try again")));
        QVERIFY(!screen->findChild<EmbeddedPdfView*>()->isVisible());
        // The download button is there even though loading failed, but with no document to point
        // to it must open nothing.
        QVERIFY(f.tap(QStringLiteral("downloadButton")));
        QVERIFY(f.launcher.opened.isEmpty());
    }

    // ---- where the order previews open

    void approvalRowsOpenTheSignablePreview() {
        Fixture f;
        f.signIn();
        f.navigator->resize(1000, 900);
        const QByteArray row = R"({"po_no":"PO/SH/0130","order_id":"5030","project_id_fk":"101","towar_id_fk":"11",
            "project_name":"Sahyadri Heights","po_status":"1","vender_phone":[],"order_details":[]})";
        f.service.setJson(QStringLiteral("po-details-by-status"),
                          R"({"Response":{"error_code":"0","rcc_booking_history":[)" + row +
                              R"(],"booking_type":[],"vender_list":[]}})");
        // No PDF is scripted, because this test ends at the request for the order and does not
        // wait for the document.
        f.service.setJson(kPoStructure, wrap(poReply(f)));
        f.service.setJson(kPoStatus, kDone);
        auto* list = f.push(new PoRequestedView(scope(), QStringLiteral("Assigned")));
        QTRY_VERIFY(f.find(QStringLiteral("P.O. No. PO/SH/0130")));
        // The loading dialog has to be gone first; while it is on top, a tap would not be meant
        // for the row behind it.
        QTRY_VERIFY(f.loadingDialogs() == 0);
        // Counted here so that the later check is relative: it asks for exactly one more request,
        // however many the list needed to fill itself.
        const int listed = f.service.count(QStringLiteral("po-details-by-status"));
        QVERIFY(f.tap(QStringLiteral("P.O. No. PO/SH/0130")));
        auto* preview = f.top<PoAssignedPreviewHtml>();
        QVERIFY(preview);
        QTRY_COMPARE(f.service.lastRequest(kPoStructure).field("order_id"), QStringLiteral("5030"));
        QVERIFY(f.tap(QStringLiteral("Back")));
        QCOMPARE(f.navigator->topPage(), list);
        // Coming back reloads the list although nothing was signed, and it starts again at offset
        // 0 instead of going on from the page reached before.
        QTRY_COMPARE(f.service.count(QStringLiteral("po-details-by-status")), listed + 1);
        QCOMPARE(f.service.lastRequest(QStringLiteral("po-details-by-status")).field("offset"), QStringLiteral("0"));
    }

    void viewPoOpensTheReadOnlyPreview() {
        Fixture f;
        f.signIn();
        f.navigator->resize(1000, 900);
        // The details page loads this list before it shows its content, so without the reply the
        // wait for the Content state would not end in success.
        f.service.setJson(QStringLiteral("get-finishing-default-list"),
                          R"({"Response":{"error_code":"0","finishing_type_list":[
                              {"finishing_id":"185","finishing_name":"Cement","count":"3"}],"slab_details":[]}})");
        f.service.setJson(kPoStructure, wrap(poReply(f)));
        f.service.setReply(kTempFolder + QStringLiteral("po_temp_1.pdf"), pdfReply());
        const QByteArray order = R"({"Response":{"error_code":"0","rcc_booking_history":[{"order_id":"5000",
            "po_no":"PO/77","po_status":"0","po_approve_status":"0","project_id_fk":"101","towar_id_fk":"11",
            "project_name":"Sahyadri Heights","grade_name":"Cement","casting_date":"05-12-2025","casting_for":"",
            "vender_phone":[],"order_details":[]}],"booking_type":[],"vender_list":[]}})";
        // The row is made by the real parser, so it has the same shape as one from the order list.
        // value(0) gives a default-constructed order instead of failing when the list is empty,
        // and the order_id check below would then catch it.
        const PoDetails::Order row = getPoDetailsByStatusFromJson(order).Response.rcc_booking_history.value(0);
        auto* details = f.push(new PoDetails(scope(), row));
        QTRY_VERIFY(details->findChild<StateStack*>()->state() == StateStack::State::Content);
        QVERIFY(f.tap(QStringLiteral("viewPoButton")));
        auto* preview = f.top<PoPreviewHtml>();
        QVERIFY(preview);
        QTRY_VERIFY(pdfShown(preview));
        QCOMPARE(f.service.lastRequest(kPoStructure).field("order_id"), QStringLiteral("5000"));
        // mask_flag is sent by the read-only preview and not by the signable one, so it confirms
        // which of the two made the request.
        QCOMPARE(f.service.lastRequest(kPoStructure).field("mask_flag"), QStringLiteral("1"));
    }

    // ---- the work-order preview

    void woControlsAndRequest_data() {
        // Two rows leave the tower empty to show that the request still has a towar_id field, just
        // without a value.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("towarId");
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("Assigned") << "Assigned"
                                  << "11" << false << true;
        QTest::newRow("Issued, no tower") << "Issued"
                                          << "" << true << false;
        QTest::newRow("project") << "project"
                                 << "11" << true << false;
        QTest::newRow("Requested") << "Requested"
                                   << "" << false << false;
    }
    void woControlsAndRequest() {
        Fixture f;
        QFETCH(QString, status);
        QFETCH(QString, towarId);
        auto* screen = openWo(f, status, woReply(f), towarId);
        QTRY_VERIFY(pdfShown(screen));
        QCOMPARE(f.service.lastRequest(kWoStructure).fields, (Fields{{"user_id", "9876543210"},
                                                                     {"wo_order_id", "7001"},
                                                                     {"project_id", "101"},
                                                                     {"towar_id", towarId},
                                                                     {"fluter", "1"}}));
        QTEST(shown(f, QStringLiteral("downloadButton")), "download");
        QTEST(shown(f, QStringLiteral("signButton")), "buttons");
        QTEST(shown(f, QStringLiteral("rejectButton")), "buttons");
        // The generated file stays on the service, because the download button of this preview
        // opens it.
        QCOMPARE(f.service.count(kDeleteTemp), 0);
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
    }

    void woDownloadOpensTheGeneratedFile() {
        Fixture f;
        QJsonObject r = woReply(f);
        // Without the stored PDF's keys the preview still loads, and the download goes to filePath
        // joined with fileName.
        r.remove("wo_pdf");
        r.remove("wo_file_name");
        auto* screen = openWo(f, QStringLiteral("Issued"), r);
        QTRY_VERIFY(pdfShown(screen));
        QVERIFY(f.tap(QStringLiteral("downloadButton")));
        QCOMPARE(f.launcher.opened,
                 QList<QUrl>{QUrl(f.service.baseUrl() + "/kelmaren-new/media/backend/images/po-temp/wo_temp_1.pdf")});
    }

    void woWithoutDocumentTakesNothingOver() {
        Fixture f;
        QJsonObject r = woReply(f);
        // wo_order_html is required although the page shows the PDF: without it the reply counts
        // as unusable and the error state appears. Issued is used because it has a download
        // button, which must then open nothing.
        r.remove("wo_order_html");
        auto* screen = openWo(f, QStringLiteral("Issued"), r);
        QTRY_VERIFY(shown(f, QStringLiteral("Try again")));
        QVERIFY(!screen->findChild<EmbeddedPdfView*>()->isVisible());
        QVERIFY(f.tap(QStringLiteral("downloadButton")));
        QVERIFY(f.launcher.opened.isEmpty());
    }

    // The signature's outcomes: issued, refused, and a gateway time-out whose outcome nobody knows.
    void woSign_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<bool>("closes");
        QTest::newRow("issued") << kDone << 200 << "Work order issued successfully." << true;
        QTest::newRow("refused") << kRefused << 200 << "This order was handled by another approver." << false;
        // After a 504 the work order may or may not have been issued. The screen says so and
        // closes as after a success, since a second signature from here could repeat one that went
        // through; the list shows the real state.
        QTest::newRow("gateway time-out")
            << QByteArray("<html>504</html>") << 504
            << "The service did not answer in time, so it is not known whether the work order was issued. "
               "Please check the list."
            << true;
    }
    void woSign() {
        Fixture f;
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, shows);
        QFETCH(bool, closes);
        auto* screen = openWo(f, QStringLiteral("Assigned"), woReply(f));
        QTRY_VERIFY(pdfShown(screen));
        // Replies late, so that the loading dialog can be counted right after YES and again once
        // the outcome is shown.
        f.service.setJson(kWoStatus, body, status, 50);
        QVERIFY(f.tap(QStringLiteral("signButton")));
        QCOMPARE(dialogText(f), QStringLiteral("Are you sure you want to issue this work order?"));
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("YES")));
        QCOMPARE(f.loadingDialogs(), 1);
        // The outcome may come in a plain dialog or in an alert, so both places are polled. The
        // branch further down then presses CLOSE in whichever of them is open.
        QTRY_VERIFY(dialogText(f) == shows || f.alertText() == shows);
        QCOMPARE(f.loadingDialogs(), 0);
        QCOMPARE(f.service.lastRequest(kWoStatus).fields, (Fields{{"user_id", "9876543210"},
                                                                  {"wo_order_id", "7001"},
                                                                  {"wo_status", "1"},
                                                                  {"order_status", ""},
                                                                  {"remark", ""},
                                                                  {"project_id", "101"},
                                                                  {"towar_id", "11"}}));
        if (f.top<PlainDialog>())
            QVERIFY(f.tap(QStringLiteral("CLOSE")));
        else
            QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // Where the screen should close, this waits for its removal. Where it should stay, the
        // comparison already holds at the first look.
        QTRY_COMPARE(!f.navigator->routes().contains(screen), closes);
    }

    void woRejectUnderTheOverlay_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("done");
        QTest::newRow("rejected") << kDone << 200 << true;
        QTest::newRow("refused") << kRefused << 200 << false;
        // Differs from signing, where a 504 closes the screen with a message of its own. For a
        // rejection it is an ordinary failure: an alert appears and the preview stays open.
        QTest::newRow("gateway time-out is a failure") << QByteArray("<html>504</html>") << 504 << false;
    }
    void woRejectUnderTheOverlay() {
        Fixture f;
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, done);
        auto* screen = openWo(f, QStringLiteral("Assigned"), woReply(f));
        QTRY_VERIFY(pdfShown(screen));
        f.service.setJson(kWoStatus, body, status, 100);
        QVERIFY(f.tap(QStringLiteral("rejectButton")));
        QCOMPARE(dialogText(f), QStringLiteral("Are you sure you want to reject this work order?"));
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("YES")));
        // The first YES had no remark, so the dialog stays and shows its error; the request goes
        // out only after the text below has been typed.
        QVERIFY(f.navigator->top()->findChild<AppText*>(QStringLiteral("textEntryError"))->isVisible());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.type(QStringLiteral("textEntryField"), QStringLiteral(" No rate ")));
        // Return in the field submits the dialog just as YES does.
        QVERIFY(f.key(QStringLiteral("textEntryField"), Qt::Key_Return));
        // A rejection runs under a BusyOverlay, where signing uses the loading dialog. Exactly one
        // must be up at once, which the delayed reply makes visible, and it must be gone when the
        // outcome is known.
        QCOMPARE(f.navigator->routesOfType<BusyOverlay>().size(), 1);
        QTRY_COMPARE(f.navigator->routesOfType<BusyOverlay>().size(), 0);
        // Rejecting sends wo_status "2", signing "1". The remark keeps the blanks around it, so "
        // No rate " arrives as it was typed.
        QCOMPARE(f.service.lastRequest(kWoStatus).fields, (Fields{{"user_id", "9876543210"},
                                                                  {"wo_order_id", "7001"},
                                                                  {"wo_status", "2"},
                                                                  {"order_status", ""},
                                                                  {"remark", " No rate "},
                                                                  {"project_id", "101"},
                                                                  {"towar_id", "11"}}));
        if (done) {
            QTRY_COMPARE(dialogText(f), QStringLiteral("Work order rejected successfully."));
            // The tap lands beside the dialog and has to end the flow as CLOSE would, taking the
            // handled work order's preview off the stack.
            QVERIFY(f.tapAt(f.navigator->top(), QPoint(5, 5)));
            QTRY_VERIFY(!f.navigator->routes().contains(screen));
        } else {
            // The refused and the time-out row have different texts, so only the presence of an
            // alert is checked. After it is closed the same screen must be on top again.
            QTRY_VERIFY(!f.alertText().isEmpty());
            QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
            QCOMPARE(f.top<WoPreviewHtml>(), screen);
        }
    }
};

// The macro supplies main() with the application object that the widgets need. Because the
// Q_OBJECT class is defined in a .cpp file, the .moc include has to follow the class; without it
// the meta-object code that lets Qt Test find the slots would be missing.
QTEST_MAIN(TestPreviews)
#include "tst_previews.moc"
