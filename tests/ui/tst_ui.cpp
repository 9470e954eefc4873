#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QStandardItemModel>
#include <QToolButton>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "ui/custom_loading/custom_loading.h"
#include "ui/navigation/screen.h"
#include "ui/shared/app_text.h"
#include "ui/shared/buttons.h"
#include "ui/shared/float_text_input_field.h"
#include "ui/shared/message_alert.h"
#include "ui/shared/pictures.h"
#include "ui/shared/rows.h"
#include "ui/shared/string_extension.h"
#include "ui/shared/text_filter.h"
#include "ui/widgets/app_bar.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/code_field.h"
#include "ui/widgets/date_field.h"
#include "ui/widgets/expandable_tile.h"
#include "ui/widgets/flow_layout.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/lottie_view.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/segmented_control.h"
#include "ui/widgets/tap_card.h"
#include "utils/service_config.h"

namespace {
class CountingScreen final : public Screen {
public:
    int starts = 0;

protected:
    void initState() override { ++starts; }
};
} // namespace

class TestUi : public QObject {
    Q_OBJECT
private slots:
    void pagesStackAndReturnResults();
    void dialogsDrawOverTheVisiblePage();
    void escapeClosesTheTopUnlessItRefuses();
    void screenStartsWhenFirstShown();
    void progressDialogPairs();
    void progressDialogCloseNeverClosesAPage();
    void alertButtonsCloseThenAct();
    void capitalize_data();
    void capitalize();
    void rowThreeTextButton();
    void simpleButtonIgnoresItsColour();
    void floatFieldHintAndNextFocus();
    void floatFieldChecks();
    void animationsLoad_data();
    void animationsLoad();
    void picturesDecodeWhateverTheirKind_data();
    void picturesDecodeWhateverTheirKind();
    void networkImageDecodesAtTheSizeShown();
    void networkImageOutlivedByItsDecode();
    void networkImageSkipsPicturesNoLongerWanted();
    void confirmAlertDefaultsToNo();
    void alertBoundsLongText();
    void textFilter_data();
    void textFilter();
    void serviceTextIsShownSafely_data();
    void serviceTextIsShownSafely();
    void singleLineFieldsFilterWhatArrives();
    void tapCardTapsOnReleaseKeysAndAction();
    void appBarColumnsNeverOverlap_data();
    void appBarColumnsNeverOverlap();
    void segmentsAreNamedTabs();
    void choosersAreNamedAndPressable();
    void expandableTileHeaderIsNamedButton();
    void flowViewRecyclesCards();
    void appTextKeepsWholeTextAndBoundsIt();
    void accessibilityCheckFindsFaults();
};

namespace {
// A reply of this status, media type and body, the rest as by default.
TestService::Reply replyOf(int status, const QByteArray& type, const QByteArray& body) {
    TestService::Reply r;
    r.status = status;
    r.contentType = type;
    r.body = body;
    return r;
}

QByteArray pictureBytes(const QSize& size, const char* format = "PNG") {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.save(&buffer, format);
    return bytes;
}

// A page in the fixture's window holding `widget` at `size`.
template <class W> W* showSized(Fixture& fx, W* widget, const QSize& size) {
    auto* page = new QWidget;
    widget->setParent(page);
    widget->setGeometry(QRect(QPoint(10, 10), size));
    fx.navigator->setRoot(page);
    return widget;
}

QAccessibleActionInterface* actionsOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->actionInterface() : nullptr;
}
} // namespace

void TestUi::pagesStackAndReturnResults() {
    Fixture fx;
    auto* first = new QWidget;
    fx.navigator->setRoot(first);
    QVariant got;
    auto* second = new QWidget;
    fx.navigator->push(second, [&](const QVariant& r) { got = r; });
    QCOMPARE(fx.navigator->depth(), 2);
    QVERIFY(second->isVisible());
    QVERIFY(!first->isVisible());
    fx.navigator->pop(QStringLiteral("done"));
    QCOMPARE(got.toString(), QStringLiteral("done"));
    QCOMPARE(fx.navigator->top(), first);
    QVERIFY(first->isVisible());
    QPointer<QWidget> gone(second);
    QTRY_VERIFY(gone.isNull());
}

void TestUi::dialogsDrawOverTheVisiblePage() {
    Fixture fx;
    auto* page = new QWidget;
    fx.navigator->setRoot(page);
    auto* dialog = new QWidget;
    fx.navigator->pushDialog(dialog);
    QVERIFY(page->isVisible());
    QVERIFY(dialog->isVisible());
    QVERIFY(fx.navigator->isDialog(dialog));
    QCOMPARE(fx.navigator->topPage(), page);
    QCOMPARE(dialog->geometry(), fx.navigator->rect());
    fx.navigator->resize(900, 700);
    QCOMPARE(dialog->geometry(), fx.navigator->rect());
}

void TestUi::escapeClosesTheTopUnlessItRefuses() {
    Fixture fx;
    fx.navigator->setRoot(new QWidget);
    auto* page = new QLineEdit;
    fx.navigator->push(page);
    page->setFocus();
    CustomLoading::progressDialog(page, true);
    QTest::keyClick(fx.navigator->top(), Qt::Key_Escape);
    QCOMPARE(fx.loadingDialogs(), 1); // the loading dialog refuses the back action
    CustomLoading::progressDialog(page, false);
    QTRY_COMPARE(fx.navigator->depth(), 2);
    QTest::keyClick(fx.navigator->top(), Qt::Key_Escape);
    QCOMPARE(fx.navigator->depth(), 1);
    QTest::keyClick(fx.navigator->top(), Qt::Key_Escape);
    QCOMPARE(fx.navigator->depth(), 1); // the root stays
}

void TestUi::screenStartsWhenFirstShown() {
    Fixture fx;
    auto* screen = new CountingScreen;
    QCOMPARE(screen->starts, 0);
    fx.navigator->setRoot(screen);
    QCOMPARE(screen->starts, 1);
    fx.navigator->push(new QWidget);
    fx.navigator->pop();
    QCOMPARE(screen->starts, 1);
    QCOMPARE(&screen->services().network, &fx.network);
}

void TestUi::progressDialogPairs() {
    Fixture fx;
    auto* page = new QWidget;
    fx.navigator->setRoot(page);
    CustomLoading::progressDialog(page, true);
    CustomLoading::progressDialog(page, true);
    CustomLoading::progressDialog(page, false);
    QCOMPARE(fx.loadingDialogs(), 1);
    CustomLoading::progressDialog(page, false);
    QCOMPARE(fx.loadingDialogs(), 0);
    QCOMPARE(fx.navigator->depth(), 1);
}

void TestUi::progressDialogCloseNeverClosesAPage() {
    Fixture fx;
    fx.navigator->setRoot(new QWidget);
    auto* page = new QWidget;
    fx.navigator->push(page);
    showMessageAlert(page, QStringLiteral("kept"));
    CustomLoading::progressDialog(page, false);
    QCOMPARE(fx.navigator->depth(), 3);
    QCOMPARE(fx.alertText(), QStringLiteral("kept"));
    // A loading dialog under an alert is closed without touching the alert above it.
    CustomLoading::progressDialog(page, true);
    showMessageAlert(page, QStringLiteral("on top"));
    CustomLoading::progressDialog(page, false);
    QCOMPARE(fx.loadingDialogs(), 0);
    QCOMPARE(fx.alertText(), QStringLiteral("on top"));
}

void TestUi::alertButtonsCloseThenAct() {
    Fixture fx;
    auto* page = new QWidget;
    fx.navigator->setRoot(page);
    int depthWhenYes = -1;
    bool no = false;
    showConfirmAlert(
        page, QStringLiteral("Sure?"), [&] { depthWhenYes = fx.navigator->depth(); }, [&] { no = true; });
    QCOMPARE(fx.alertText(), QStringLiteral("Sure?"));
    QVERIFY(fx.pressAlertButton(QStringLiteral("YES")));
    QCOMPARE(depthWhenYes, 1);
    QVERIFY(!no);
    QVERIFY(fx.alertText().isEmpty());

    showMessageAlert(page, QStringLiteral("Saved"));
    const auto texts = [&] {
        QStringList t;
        for (auto* b : fx.navigator->top()->findChildren<QPushButton*>(QStringLiteral("alertButton")))
            t << b->text();
        return t;
    };
    QCOMPARE(texts(), QStringList{QStringLiteral("CLOSE")});
    QVERIFY(fx.pressAlertButton(QStringLiteral("CLOSE")));
    showOkayAlert(page, QStringLiteral("Plain"));
    QCOMPARE(texts(), QStringList{QStringLiteral("Okay")});
}

void TestUi::capitalize_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("mixed") << "pENDING"
                           << "Pending";
    QTest::newRow("one letter") << "a"
                                << "A";
    QTest::newRow("digit first") << "123abc"
                                 << "123abc";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUi::capitalize() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(::capitalize(in), out);
}

void TestUi::rowThreeTextButton() {
    std::unique_ptr<QWidget> none(rowThreeText("Title", "Value", QString()));
    QVERIFY(!none->findChild<QPushButton*>(QStringLiteral("rowButton")));
    std::unique_ptr<QWidget> disabled(rowThreeText("Title", "Value", "VIEW"));
    auto* b = disabled->findChild<QPushButton*>(QStringLiteral("rowButton"));
    QVERIFY(b);
    QVERIFY(!b->isEnabled());
    int taps = 0;
    std::unique_ptr<QWidget> enabled(rowThreeText(
        "Title", "Value", "VIEW", true, [&] { ++taps; }, " (sub)"));
    auto* e = enabled->findChild<QPushButton*>(QStringLiteral("rowButton"));
    QVERIFY(e->isEnabled());
    e->click();
    QCOMPARE(taps, 1);
    QCOMPARE(enabled->findChild<QLabel*>(QStringLiteral("rowSubValue"))->text(), QStringLiteral(" (sub)"));
}

void TestUi::simpleButtonIgnoresItsColour() {
    SimpleButton red(QStringLiteral("GO"), {}, Qt::red);
    SimpleButton plain(QStringLiteral("GO"), {});
    QCOMPARE(red.styleSheet(), plain.styleSheet());
    QVERIFY(red.styleSheet().contains(QStringLiteral("background: black")));
}

void TestUi::floatFieldHintAndNextFocus() {
    Fixture fx;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* name = new FloatTextInputField(QString(), QStringLiteral("Name"), QStringLiteral("Enter name"));
    auto* mobile = new FloatTextInputField(QString(), QStringLiteral("Mobile"), QStringLiteral("Enter mobile"));
    name->setNextField(mobile);
    layout->addWidget(name);
    layout->addWidget(mobile);
    fx.navigator->setRoot(page);
    fx.navigator->window()->activateWindow();
    QCOMPARE(name->lineEdit()->placeholderText(), QStringLiteral("Name"));
    name->lineEdit()->setFocus();
    QTRY_VERIFY(name->hintFlag());
    QCOMPARE(name->lineEdit()->placeholderText(), QStringLiteral("Enter name"));
    QTest::keyClicks(name->lineEdit(), QStringLiteral("Asha"));
    QTest::keyClick(name->lineEdit(), Qt::Key_Return);
    QTRY_VERIFY(mobile->lineEdit()->hasFocus());
    QCOMPARE(name->text(), QStringLiteral("Asha"));
}

void TestUi::floatFieldChecks() {
    QString saved;
    FloatTextInputField field(
        QStringLiteral(""), QStringLiteral("Name"), QString(),
        [](const QString& v) { return v.isEmpty() ? QStringLiteral("Please enter name") : QString(); },
        [&](const QString& v) { saved = v; });
    QVERIFY(!FloatTextInputField::validateAll({&field}));
    QCOMPARE(field.errorText(), QStringLiteral("Please enter name"));
    field.setText(QStringLiteral("Ravi"));
    QVERIFY(field.validate());
    QVERIFY(field.errorText().isEmpty());
    field.save();
    QCOMPARE(saved, QStringLiteral("Ravi"));
}

void TestUi::animationsLoad_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("running2") << ":/assets/animation/running2.json";
    QTest::newRow("anim2") << ":/assets/animation/anim2.json";
    QTest::newRow("anim3") << ":/assets/animation/anim3.json";
}

void TestUi::animationsLoad() {
    QFETCH(QString, path);
    LottieView view(path);
    QVERIFY(view.isLoaded());
    QVERIFY(view.frameCount() > 1);
    view.resize(120, 120);
    view.show();
    QTRY_VERIFY(view.currentFrame() > 0); // it plays
    QImage shot(view.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    view.render(&shot);
    bool painted = false;
    for (int y = 0; y < shot.height() && !painted; ++y)
        for (int x = 0; x < shot.width() && !painted; ++x)
            painted = qAlpha(shot.pixel(x, y)) > 0;
    QVERIFY(painted);
    QVERIFY(!QPixmap(QStringLiteral(":/images/Icon-512.png")).isNull());
}

void TestUi::picturesDecodeWhateverTheirKind_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size"); // empty: no picture
    // JPEG, PNG and GIF go straight to their decoder; the rest are still recognised by their content.
    QTest::newRow("jpeg") << pictureBytes({64, 32}, "JPG") << QSize(64, 32);
    QTest::newRow("png") << pictureBytes({20, 30}) << QSize(20, 30);
    QTest::newRow("gif") << QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==")
                         << QSize(1, 1);
    QTest::newRow("bmp") << pictureBytes({7, 5}, "BMP") << QSize(7, 5);
    QTest::newRow("ppm") << pictureBytes({3, 4}, "PPM") << QSize(3, 4);
    QTest::newRow("jpeg start, no picture") << QByteArray("\xFF\xD8\xFF and nothing after") << QSize();
    QTest::newRow("png start, cut short") << pictureBytes({20, 30}).left(40) << QSize();
    QTest::newRow("text") << QByteArray("not a picture") << QSize();
    QTest::newRow("empty") << QByteArray() << QSize();
}

void TestUi::picturesDecodeWhateverTheirKind() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    const QImage image = Pictures::decode(bytes, QSize());
    QCOMPARE(image.isNull(), size.isEmpty());
    if (!size.isEmpty())
        QCOMPARE(image.size(), size);
}

void TestUi::networkImageDecodesAtTheSizeShown() {
    Fixture fx;
    NetworkImage::clearCache();
    const QString folder = QStringLiteral("images/project-img");
    fx.service.setReply(QStringLiteral("/kelmaren-new/media/backend/images/project-img/big.jpg"),
                        replyOf(200, "image/jpeg", pictureBytes({800, 400}, "JPG")));
    fx.service.setReply(QStringLiteral("/kelmaren-new/media/backend/images/project-img/bad.png"),
                        replyOf(200, "image/png", QByteArray("not a picture")));
    auto* image = showSized(fx, new NetworkImage, {160, 150});
    image->load(fx.network, ServiceConfig::mediaUrl(folder, QStringLiteral("big.jpg")));
    QCOMPARE(image->state(), NetworkImage::State::Loading);
    QTRY_COMPARE(image->state(), NetworkImage::State::Loaded);
    // Decoded for the box it fills (cut to it), not at its own 800 x 400.
    const qreal dpr = image->devicePixelRatioF();
    QTRY_COMPARE(image->pixmap().size(), (QSizeF(160, 150) * dpr).toSize());

    // A second widget of that size shows it at once: no request, no decoding.
    auto* again = new NetworkImage(image->parentWidget());
    again->setGeometry(image->geometry());
    again->show();
    again->load(fx.network, ServiceConfig::mediaUrl(folder, QStringLiteral("big.jpg")));
    QCOMPARE(again->state(), NetworkImage::State::Loaded);
    QCOMPARE(again->pixmap().size(), image->pixmap().size());
    QCOMPARE(fx.service.requests().size(), 1);

    // Contained instead, the whole picture fits the box, keeping its aspect.
    again->setFit(NetworkImage::Fit::Contain);
    QTRY_COMPARE(again->pixmap().size(), (QSizeF(160, 80) * dpr).toSize());

    for (const QString& name : {QStringLiteral("none.png"), QStringLiteral("bad.png")}) {
        NetworkImage failing;
        failing.load(fx.network, ServiceConfig::mediaUrl(folder, name));
        QTRY_COMPARE(failing.state(), NetworkImage::State::Failed);
        QVERIFY(failing.pixmap().isNull());
    }
    NetworkImage empty;
    empty.load(fx.network, ServiceConfig::mediaUrl(folder, QString()));
    QCOMPARE(empty.state(), NetworkImage::State::Failed);
}

void TestUi::networkImageOutlivedByItsDecode() {
    Fixture fx;
    NetworkImage::clearCache();
    fx.service.setReply(QStringLiteral("/kelmaren-new/media/backend/images/project-img/p.jpg"),
                        replyOf(200, "image/jpeg", pictureBytes({1600, 1200}, "JPG")));
    const QUrl url = ServiceConfig::mediaUrl(QStringLiteral("images/project-img"), QStringLiteral("p.jpg"));
    auto* first = showSized(fx, new NetworkImage, {300, 200});
    first->load(fx.network, url);
    QTRY_COMPARE(first->state(), NetworkImage::State::Loaded);
    // Gone while its picture is decoded in the pool: the result finds no widget and nothing breaks.
    delete first;
    auto* second = showSized(fx, new NetworkImage, {120, 90});
    second->load(fx.network, url);
    QCOMPARE(second->state(), NetworkImage::State::Loaded); // the bytes are kept
    QTRY_VERIFY(!second->pixmap().isNull());
}

void TestUi::networkImageSkipsPicturesNoLongerWanted() {
    Fixture fx;
    NetworkImage::clearCache();
    const QByteArray bytes = pictureBytes({40, 30});
    fx.service.setFallback([bytes](const TestService::Request&) { return replyOf(200, "image/png", bytes); });
    const QString folder = QStringLiteral("images/project-img");
    auto* page = new QWidget;
    QList<NetworkImage*> images;
    for (int i = 0; i < 20; ++i) {
        auto* image = new NetworkImage(page);
        image->setGeometry(i * 30, 0, 30, 30);
        images << image;
    }
    fx.navigator->setRoot(page);
    // Cards scrolled by before their pictures were asked for: bound anew at once, as a flow binds them.
    for (int i = 0; i < 20; ++i)
        images[i]->load(fx.network, ServiceConfig::mediaUrl(folder, QStringLiteral("old%1.png").arg(i)));
    for (int i = 0; i < 20; ++i)
        images[i]->load(fx.network, ServiceConfig::mediaUrl(folder, QStringLiteral("new%1.png").arg(i)));
    for (NetworkImage* image : std::as_const(images))
        QTRY_COMPARE(image->state(), NetworkImage::State::Loaded);
    int old = 0;
    for (const TestService::Request& r : fx.service.requests())
        old += r.path.contains(QStringLiteral("/old")) ? 1 : 0;
    QCOMPARE(old, 0);
    QCOMPARE(fx.service.requests().size(), 20);
}

void TestUi::confirmAlertDefaultsToNo() {
    Fixture fx;
    auto* page = new QWidget;
    fx.navigator->setRoot(page);
    int yes = 0;
    int no = 0;
    showConfirmAlert(
        page, QStringLiteral("Are you sure?"), [&] { ++yes; }, [&] { ++no; });
    auto* alert = fx.navigator->routesOfType<MessageAlert>().value(0);
    QVERIFY(alert);
    auto* focused = qobject_cast<QPushButton*>(alert->focusProxy());
    QVERIFY(focused);
    QCOMPARE(focused->text(), QStringLiteral("NO"));
    QVERIFY(focused->isDefault());
    QVERIFY_ACCESSIBLE(alert);
    // Enter as the alert opens answers "NO".
    QTest::keyClick(focused, Qt::Key_Return);
    QCOMPARE(no, 1);
    QCOMPARE(yes, 0);
    QVERIFY(fx.alertText().isEmpty());

    showConfirmAlert(
        page, QStringLiteral("Again?"), [&] { ++yes; }, [&] { ++no; });
    alert = fx.navigator->routesOfType<MessageAlert>().value(0);
    QTest::keyClick(alert->focusProxy(), Qt::Key_Space);
    QCOMPARE(no, 2);
    QCOMPARE(yes, 0);
}

void TestUi::alertBoundsLongText() {
    Fixture fx;
    auto* page = new QWidget;
    fx.navigator->setRoot(page);
    const QString huge = QStringLiteral("Service says: ") + QString(1024 * 1024, u'x');
    showMessageAlert(page, huge);
    const QString shown = fx.alertText();
    QCOMPARE(shown.size(), MessageAlert::maxChars);
    QVERIFY(shown.startsWith(QStringLiteral("Service says: xxx")));
    QVERIFY(shown.endsWith(QChar(0x2026)));
    auto* label = findNamed<AppText>(fx.navigator->top(), QStringLiteral("alertMessage"));
    QCOMPARE(label->text(), shown);
    QVERIFY(fx.pressAlertButton(QStringLiteral("CLOSE")));
    // A short text is shown as it came.
    showMessageAlert(page, QStringLiteral("Saved"));
    QCOMPARE(fx.alertText(), QStringLiteral("Saved"));
}

void TestUi::textFilter_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("plain") << "Asha Verma"
                           << "Asha Verma";
    QTest::newRow("NUL and ESC") << QStringLiteral("As\u0000ha\u001b[31m") << "Asha[31m";
    QTest::newRow("DEL and C1") << QStringLiteral("a\u007fb\u0085c\u009fd") << "abcd";
    QTest::newRow("bidi override") << QStringLiteral("invoice\u202Efdp.exe") << "invoicefdp.exe";
    QTest::newRow("embeddings") << QStringLiteral("\u202Aa\u202Bb\u202Cc\u202Dd") << "abcd";
    QTest::newRow("isolates") << QStringLiteral("\u2066x\u2067y\u2068z\u2069") << "xyz";
    QTest::newRow("lines become blanks") << QStringLiteral("Asha\r\nVerma\tPune") << "Asha  Verma Pune";
    QTest::newRow("other scripts kept") << QStringLiteral("आशा ✓ \U0001F3D7") << QStringLiteral("आशा ✓ \U0001F3D7");
    QTest::newRow("marks kept") << QStringLiteral("a\u200Eb") << QStringLiteral("a\u200Eb");
}

void TestUi::textFilter() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(TextFilter::singleLine(in), out);
    QCOMPARE(TextFilter::bounded(QStringLiteral("abcdef"), 4), QStringLiteral("abc\u2026"));
    QCOMPARE(TextFilter::bounded(QStringLiteral("ab\U0001F3D7"), 3), QStringLiteral("ab\u2026"));
    QCOMPARE(TextFilter::bounded(QStringLiteral("abc"), 3), QStringLiteral("abc"));
}

void TestUi::serviceTextIsShownSafely_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("plain") << "Asha Verma"
                           << "Asha Verma";
    QTest::newRow("escape sequences whole") << QStringLiteral("\u001b[2JAsha\u001b[1;31mV\u001bc") << "AshaV";
    QTest::newRow("controls") << QStringLiteral("A\u0000s\u0007h\u007fa\u0085") << "Asha";
    QTest::newRow("override cannot reverse what follows") << QStringLiteral("\u202EVerma\u202C Asha") << "Verma Asha";
    QTest::newRow("isolates and embeddings") << QStringLiteral("\u2067a\u2069\u202Bb\u202C") << "ab";
    QTest::newRow("line breaks of a multi-line text stay")
        << QStringLiteral("one\r\ntwo\rthree\nfour\tfive") << "one\ntwo\nthree\nfour five";
    QTest::newRow("right-to-left script kept")
        << QStringLiteral("\u0622\u0634\u0627") << QStringLiteral("\u0622\u0634\u0627");
}

void TestUi::serviceTextIsShownSafely() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(TextFilter::shown(in), out);
    QCOMPARE(TextFilter::shown(in, false), QString(out).replace(u'\n', u' '));
    // A label takes the text as it may be shown, and names itself with the whole of it.
    AppText label(in);
    label.setSingleLine(true);
    label.resize(20, 20);
    QCOMPARE(label.fullText(), out);
    QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), out);
    label.setText(in + in);
    QCOMPARE(label.fullText(), out + out);
}

void TestUi::singleLineFieldsFilterWhatArrives() {
    FloatTextInputField field(QString(), QStringLiteral("Name"), QString());
    QLineEdit* edit = field.lineEdit();
    // A paste goes through insert: the filter sees it and the cursor stays after what was pasted.
    edit->insert(QStringLiteral("Asha\u202E\u001b Verma\u0000"));
    QCOMPARE(field.text(), QStringLiteral("Asha Verma"));
    QCOMPARE(edit->cursorPosition(), 10);
    edit->setCursorPosition(4);
    edit->insert(QStringLiteral("\u2066\n"));
    QCOMPARE(field.text(), QStringLiteral("Asha  Verma"));
    // A flood of text stops at what a field holds.
    edit->clear();
    edit->insert(QString(10000, u'a'));
    QCOMPARE(field.text().size(), TextFilter::maxFieldChars);
    QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name), QStringLiteral("Name"));

    CodeField code(4);
    code.insert(QStringLiteral("4\u202E3\u00002"));
    QCOMPARE(code.text(), QStringLiteral("432"));
    code.insert(QStringLiteral("19"));
    QCOMPARE(code.text(), QStringLiteral("4321"));
}

void TestUi::tapCardTapsOnReleaseKeysAndAction() {
    Fixture fx;
    auto* card = showSized(fx, new TapCard, {160, 120});
    card->setAccessibleName(QStringLiteral("Godavari Residency"));
    auto* label = new QLabel(QStringLiteral("Godavari Residency"), card);
    label->setGeometry(0, 80, 160, 20);
    label->show();
    QSignalSpy taps(card, &TapCard::tapped);
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(80, 40));
    QCOMPARE(taps.size(), 1);
    // A click on a text inside the card is the card's.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(taps.size(), 2);
    // A press that leaves the card before it is released is no tap.
    QTest::mousePress(card, Qt::LeftButton, {}, QPoint(80, 40));
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 400), card->mapToGlobal(QPointF(400, 400)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(card, &move);
    QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(400, 400));
    QCOMPARE(taps.size(), 2);
    QTest::keyClick(card, Qt::Key_Space);
    QTest::keyClick(card, Qt::Key_Return);
    QTest::keyClick(card, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(taps.size(), 5);
    QVERIFY(card->focusPolicy() & Qt::TabFocus);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(card);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Godavari Residency"));
    QCOMPARE(iface->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(taps.size(), 6);
}

void TestUi::appBarColumnsNeverOverlap_data() {
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("actions");
    QTest::newRow("centred, short") << true << "TEAM" << 0;
    QTest::newRow("centred, long, actions")
        << true << QString(QStringLiteral("GODAVARI RESIDENCY PHASE TWO - WING B ").repeated(4)) << 3;
    QTest::newRow("left, long") << false << QString(QStringLiteral("A LONG DOCUMENT NAME ").repeated(8)) << 1;
}

void TestUi::appBarColumnsNeverOverlap() {
    QFETCH(bool, centred);
    QFETCH(QString, title);
    QFETCH(int, actions);
    Fixture fx;
    fx.navigator->setRoot(new QWidget);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new AppBar(title, centred);
    for (int i = 0; i < actions; ++i)
        bar->addIconAction(QStringLiteral("action%1").arg(i), QIcon(), 26, QStringLiteral("Action %1").arg(i), [] {});
    column->addWidget(bar);
    column->addStretch(1);
    fx.navigator->push(page);
    QTRY_VERIFY(bar->isVisible());
    auto* back = findNamed<QToolButton>(bar, QStringLiteral("backButton"));
    auto* text = findNamed<AppText>(bar, QStringLiteral("appBarTitle"));
    const auto inBar = [bar](QWidget* w) { return QRect(w->mapTo(bar, QPoint(0, 0)), w->size()); };
    QVERIFY(!inBar(back).intersects(inBar(text)));
    for (int i = 0; i < actions; ++i) {
        QWidget* action = findNamed<QToolButton>(bar, QStringLiteral("action%1").arg(i));
        QVERIFY(!inBar(action).intersects(inBar(text)));
        QVERIFY(!inBar(action).intersects(inBar(back)));
    }
    if (centred)
        QVERIFY(std::abs(inBar(text).center().x() - bar->rect().center().x()) <= 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(back)->text(QAccessible::Name), QStringLiteral("Back"));
    QVERIFY_ACCESSIBLE(bar);
    // The arrow takes a click through the window and closes the page.
    const QPoint centre = back->mapTo(fx.navigator.get(), back->rect().center());
    QCOMPARE(fx.navigator->childAt(centre), back);
    QTest::mouseClick(fx.navigator->windowHandle(), Qt::LeftButton, {}, centre);
    QCOMPARE(fx.navigator->depth(), 1);
}

void TestUi::segmentsAreNamedTabs() {
    Fixture fx;
    auto* control = showSized(fx, new SegmentedControl, {360, 36});
    control->setSegments({QStringLiteral("DEVELOPER"), QStringLiteral("CONSULTANT"), QStringLiteral("CONTRACTOR")});
    QSignalSpy tapped(control, &SegmentedControl::segmentTapped);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    QCOMPARE(iface->role(), QAccessible::PageTabList);
    QCOMPARE(iface->childCount(), 3);
    QCOMPARE(iface->child(1)->role(), QAccessible::PageTab);
    QCOMPARE(iface->child(1)->text(QAccessible::Name), QStringLiteral("CONSULTANT"));
    QVERIFY(iface->child(0)->state().selected);
    iface->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(control->currentIndex(), 2);
    QCOMPARE(tapped.size(), 1);
    QCOMPARE(tapped.at(0).at(0).toInt(), 2);
    QVERIFY(iface->child(2)->state().selected);
    QCOMPARE(iface->indexOfChild(iface->child(2)), 2);
    QTest::keyClick(control, Qt::Key_Left);
    QCOMPARE(control->currentIndex(), 1);
    QVERIFY_ACCESSIBLE(control);
    QCOMPARE(tapped.size(), 2); // the check chose tabs with the signals held back
}

void TestUi::choosersAreNamedAndPressable() {
    Fixture fx;
    auto* page = showSized(fx, new QWidget, {400, 400});
    auto* layout = new QVBoxLayout(page);
    auto* chooser = new ChooserField(QStringLiteral("Select Vendor"));
    chooser->setMark(Glyph::icon(Glyph::Kind::Search, Qt::black, 20));
    auto* date = new DateField(QStringLiteral("Start Date"), QStringLiteral("dd-MM-yyyy"));
    auto* list = new ChoiceList;
    auto* model = new QStandardItemModel(list);
    for (const char* name : {"Cement", "Steel"})
        model->appendRow(new QStandardItem(QString::fromLatin1(name)));
    list->setModel(model);
    list->setItemDelegate(new ChoiceDelegate(list));
    list->setAccessibleName(QStringLiteral("Grades"));
    layout->addWidget(chooser);
    layout->addWidget(date);
    layout->addWidget(list);
    QVERIFY(QTest::qWaitForWindowExposed(page));

    QSignalSpy tapped(chooser, &ChooserField::tapped);
    QSignalSpy toggled(list, &ChoiceList::toggled);
    QVERIFY_ACCESSIBLE(page);
    QCOMPARE(tapped.size(), 0); // the check's press was held back

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(chooser);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Select Vendor"));
    actionsOf(chooser)->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tapped.size(), 1);
    chooser->setText(QStringLiteral("Deccan Traders"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Deccan Traders"));

    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(list)->child(1);
    QVERIFY(row);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Steel"));
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(toggled.size(), 1);
    QCOMPARE(toggled.at(0).at(0).toInt(), 1);
}

void TestUi::expandableTileHeaderIsNamedButton() {
    Fixture fx;
    auto* content = new QWidget;
    content->setFixedHeight(80);
    auto* tile = showSized(fx, new ExpandableTile(new QLabel(QStringLiteral("Deccan formwork")), content), {400, 200});
    tile->setTitle(QStringLiteral("Deccan formwork"));
    QWidget* header = findNamed<QWidget>(tile, QStringLiteral("tileHeader"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(header);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Deccan formwork"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Collapsed"));
    QVERIFY_ACCESSIBLE(tile);
    QVERIFY(!tile->isExpanded()); // the check's press was held back
    actionsOf(header)->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(tile->isExpanded());
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Expanded"));
    QTest::keyClick(header, Qt::Key_Return);
    QVERIFY(!tile->isExpanded());
}

void TestUi::flowViewRecyclesCards() {
    Fixture fx;
    auto* flow = showSized(fx, new FlowView, {600, 800});
    int built = 0;
    QList<int> bound;
    flow->setFactory([&](int index, QWidget* parent) {
        ++built;
        auto* card = new TapCard(parent);
        card->setProperty("entry", index);
        return card;
    });
    flow->setBinder([&](QWidget* card, int index) {
        bound << index;
        card->setProperty("entry", index);
    });
    flow->setCount(1000);
    QScrollBar* bar = flow->verticalScrollBar();
    const auto scrollBy = [bar](int steps, int step) {
        for (int i = 0; i < steps; ++i)
            bar->setValue(bar->value() + step);
    };
    // Once the view and a band above and below it are built (at every alignment of the rows), scrolling on
    // builds nothing more.
    scrollBy(20, 130);
    scrollBy(300, 1);
    const int firstBuilt = built;
    QVERIFY(firstBuilt > 0);
    bound.clear();
    scrollBy(60, 130);
    scrollBy(30, -130);
    QVERIFY(!bound.isEmpty());
    QCOMPARE(built, firstBuilt); // nothing built after the first screenfuls
    for (int i : flow->builtIndexes())
        QCOMPARE(flow->card(i)->property("entry").toInt(), i);
    // The focused card stays bound to its entry when it scrolls out of the band.
    const int focusedEntry = flow->builtIndexes().value(0);
    QWidget* focused = flow->card(focusedEntry);
    focused->setFocus();
    flow->verticalScrollBar()->setValue(flow->verticalScrollBar()->maximum());
    QCOMPARE(flow->card(focusedEntry), focused);
    QCOMPARE(focused->property("entry").toInt(), focusedEntry);
    // A new count rebinds the cards instead of building them again.
    flow->setCount(5);
    QCOMPARE(built, firstBuilt);
    QCOMPARE(flow->builtIndexes(), (QList<int>{0, 1, 2, 3, 4}));
}

void TestUi::appTextKeepsWholeTextAndBoundsIt() {
    Fixture fx;
    auto* text = showSized(fx, new AppText(QStringLiteral("Godavari Residency Phase Two")), {60, 20});
    text->setSingleLine(true);
    QCOMPARE(text->text(), QStringLiteral("Godavari Residency Phase Two")); // the whole text stays the label's
    QTRY_COMPARE(text->toolTip(), QStringLiteral("Godavari Residency Phase Two"));
    text->resize(600, 20);
    QTRY_COMPARE(text->toolTip(), QString());
    QVERIFY(text->minimumSizeHint().width() < 60);
    text->setFullText(QString(1024 * 1024, u'y'));
    QCOMPARE(text->fullText().size(), AppText::maxChars);
    QVERIFY(text->fullText().endsWith(QChar(0x2026)));
}

void TestUi::accessibilityCheckFindsFaults() {
    Fixture fx;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* named = new QPushButton(QStringLiteral("SAVE"));
    named->setObjectName(QStringLiteral("named"));
    int clicks = 0;
    connect(named, &QPushButton::clicked, page, [&] { ++clicks; });
    auto* unnamed = new QToolButton;
    unnamed->setObjectName(QStringLiteral("unnamed"));
    unnamed->setIcon(Glyph::icon(Glyph::Kind::Download, Qt::black));
    auto* handMade = new QWidget;
    handMade->setObjectName(QStringLiteral("handMade"));
    handMade->setCursor(Qt::PointingHandCursor);
    handMade->setMinimumSize(40, 40);
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("field"));
    auto* namedField = new QLineEdit;
    namedField->setAccessibleName(QStringLiteral("Company Name"));
    for (QWidget* w : {static_cast<QWidget*>(named), static_cast<QWidget*>(unnamed), handMade,
                       static_cast<QWidget*>(field), static_cast<QWidget*>(namedField)})
        column->addWidget(w);
    fx.navigator->setRoot(page);

    const QStringList problems = accessibilityProblems(page);
    const auto about = [&problems](const char* name) {
        return problems.filter(QStringLiteral("\"%1\"").arg(QLatin1String(name))).join(u'\n');
    };
    QVERIFY2(about("named").isEmpty(), qPrintable(problems.join(u'\n')));
    QVERIFY(about("unnamed").contains(QStringLiteral("no accessible name")));
    QVERIFY(about("handMade").contains(QStringLiteral("no default action")));
    QVERIFY(about("handMade").contains(QStringLiteral("not the focus with Tab")));
    QVERIFY(about("field").contains(QStringLiteral("no accessible name")));
    QCOMPARE(problems.size(), 6); // handMade has no role that can be used either
    // Its presses were real but their clicks were held back; the buttons work as before afterwards.
    QCOMPARE(clicks, 0);
    QVERIFY(!named->isDown());
    named->click();
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(TestUi)
#include "tst_ui.moc"
