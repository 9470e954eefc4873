#include <QtTest>

#include "fixture.h"
#include "ui/custom_loading/custom_loading.h"
#include "ui/navigation/screen.h"
#include "ui/shared/buttons.h"
#include "ui/shared/float_text_input_field.h"
#include "ui/shared/message_alert.h"
#include "ui/shared/rows.h"
#include "ui/shared/string_extension.h"
#include "ui/widgets/lottie_view.h"
#include "ui/widgets/network_image.h"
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
    void networkImageLoadsCachesAndFails();
};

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

void TestUi::networkImageLoadsCachesAndFails() {
    Fixture fx;
    NetworkImage::clearCache();
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage img(4, 2, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.save(&buffer, "PNG");
    }
    fx.service.setReply(QStringLiteral("/kelmaren-new/media/backend/images/project-img/a.png"),
                        {200, "image/png", png, 0});
    NetworkImage image;
    image.load(fx.network, ServiceConfig::mediaUrl(QStringLiteral("images/project-img"), QStringLiteral("a.png")));
    QCOMPARE(image.state(), NetworkImage::State::Loading);
    QTRY_COMPARE(image.state(), NetworkImage::State::Loaded);
    QCOMPARE(image.pixmap().size(), QSize(4, 2));
    NetworkImage again;
    again.load(fx.network, ServiceConfig::mediaUrl(QStringLiteral("images/project-img"), QStringLiteral("a.png")));
    QCOMPARE(again.state(), NetworkImage::State::Loaded); // from the shared cache, no second request
    QCOMPARE(fx.service.requests().size(), 1);
    NetworkImage missing;
    missing.load(fx.network, ServiceConfig::mediaUrl(QStringLiteral("images/project-img"), QStringLiteral("none.png")));
    QTRY_COMPARE(missing.state(), NetworkImage::State::Failed);
    NetworkImage empty;
    empty.load(fx.network, ServiceConfig::mediaUrl(QStringLiteral("images/project-img"), QString()));
    QCOMPARE(empty.state(), NetworkImage::State::Failed);
}

QTEST_MAIN(TestUi)
#include "tst_ui.moc"
