#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStandardItemModel>
#include <QToolButton>
#include <QtTest>

#include "accessibility_check.h"
#include "core/project_scope.h"
#include "core/service_config.h"
#include "core/timing.h"
#include "fixture.h"
#include "modules/accounts/paymentdue/payment_due_list.h"
#include "modules/signin/login_screen.h"
#include "modules/signin/tutorial_screen.h"
#include "modules/signin/verify_otp_screen.h"
#include "ready_log.h"
#include "screen_reads.h"
#include "shell/gates/api_fail_wid.h"
#include "shell/gates/forcefully_update.h"
#include "shell/gates/loading_page.h"
#include "shell/gates/no_internet_connection_page.h"
#include "shell/gates/under_maintenance.h"
#include "shell/profile/my_profile_view.h"
#include "shell/side_menu_screen.h"
#include "ui/frame/date_field.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/placeholder_page.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/expandable_tile.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/lottie_view.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/progress_ring.h"
#include "ui/widgets/pull_gesture.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/segmented_control.h"
#include "ui/widgets/tap_card.h"
#include "ui_test_support.h"

using UiTest::FormPage;
using UiTest::pictureBytes;
using UiTest::showSized;
using UiTest::wheelSteps;

namespace {
// A reply of this status, media type and body, the rest as by default.
TestService::Reply replyOf(int status, const QByteArray& type, const QByteArray& body) {
    TestService::Reply r;
    r.status = status;
    r.contentType = type;
    r.body = body;
    return r;
}

QAccessibleActionInterface* actionsOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->actionInterface() : nullptr;
}
} // namespace

using ScreenFactory = std::function<QWidget*()>;

class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void progressRingKeepsItsTextInside_data();
    void progressRingKeepsItsTextInside();
    void searchFieldHoldsItsMarks();
    void readyAtEveryOpening_data();
    void readyAtEveryOpening();
    void wheelPullsOncePerGesture_data();
    void wheelPullsOncePerGesture();
    void animationsLoad_data();
    void animationsLoad();
    void loadingSignWaitsBeforeItPlays();
    void networkImageDecodesAtTheSizeShown();
    void networkImageOutlivedByItsDecode();
    void networkImageSkipsPicturesNoLongerWanted();
    void tapCardTapsOnReleaseKeysAndAction();
    void choiceCardsAreHeardChosen_data();
    void choiceCardsAreHeardChosen();
    void iconButtonsShowOnWhatTheySitOn();
    void segmentsAreNamedTabs();
    void choosersAreNamedAndPressable();
    void expandableTileHeaderIsNamedButton();
    void flowViewRecyclesCards();
    void flowViewDrawsAScrollBeforeCardsAhead();
    void flowViewFirstStepFindsItsCards_data();
    void flowViewFirstStepFindsItsCards();
};

void TestWidgets::progressRingKeepsItsTextInside_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("side");
    QTest::newRow("a whole percent") << "80%" << 44;
    QTest::newRow("a full one with its decimal") << "100.0%" << 44;
    QTest::newRow("a decimal in a larger ring") << "100.0%" << 60;
}

// The text stays inside the ring's hole: none of its ink lies on the ring or beyond it.
void TestWidgets::progressRingKeepsItsTextInside() {
    QFETCH(QString, text);
    QFETCH(int, side);
    const ThemeLook theme;
    ProgressRing ring;
    ring.setFixedSize(side, side);
    ring.setText(text);
    ring.setValue(0); // the light track alone: every dark pixel is the text's
    const QImage image = ring.grab().toImage();
    const qreal stroke = std::max<qreal>(2.0, side / 10.0);
    const qreal hole = side / 2.0 - stroke;
    const QPointF centre(side / 2.0, side / 2.0);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 100)
                continue;
            ++ink;
            const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
            QVERIFY2(std::hypot(d.x(), d.y()) <= hole,
                     qPrintable(QStringLiteral("ink at %1,%2 outside a hole of radius %3").arg(x).arg(y).arg(hole)));
        }
    QVERIFY(ink > 10);
}

// The one search field: the glass inside at its start, the text after it, and a close mark only while it holds text.
void TestWidgets::searchFieldHoldsItsMarks() {
    Fixture fx;
    auto* page = new FormPage;
    auto* field = new SearchField(QStringLiteral("Search by Name"), SearchField::Clear::Mark);
    QWidget* band = SearchField::band(field, 66, 12);
    page->layout()->addWidget(band);
    fx.navigator->setRoot(page);
    QTRY_VERIFY(field->isVisible());
    QCOMPARE(field->height(), 40);
    QCOMPARE(field->x(), 66);
    QCOMPARE(band->width() - field->geometry().right() - 1, 66);
    auto* glass = findNamed<QLabel>(field, QStringLiteral("searchMark"));
    QVERIFY(field->rect().contains(glass->geometry()));
    QVERIFY(glass->x() < field->width() / 8 && field->textMargins().left() >= glass->width());
    auto* clear = findNamed<QToolButton>(field, QStringLiteral("searchClear"));
    QVERIFY(!clear->isVisible());
    QSignalSpy cleared(field, &SearchField::cleared);
    QVERIFY(fx.type(QStringLiteral("searchField"), QStringLiteral("Deed")));
    QVERIFY(clear->isVisible());
    QVERIFY(field->rect().contains(clear->geometry()));
    QVERIFY_RENDERED(page);
    QVERIFY(fx.tap(clear));
    QCOMPARE(field->text(), QString());
    QCOMPARE(cleared.count(), 1);
    QVERIFY(!clear->isVisible());
    QVERIFY(field->hasFocus());
}

void TestWidgets::readyAtEveryOpening_data() {
    QTest::addColumn<ScreenFactory>("make");
    QTest::addColumn<QString>("name");
    const auto row = [](const char* name, ScreenFactory make) {
        QTest::newRow(name) << make << QString::fromLatin1(name);
    };
    // Content handed over, shown through the page's state stack.
    row("PaymentDueList",
        [] { return new PaymentDueList(ProjectScope{}, QStringLiteral("PaymentDue"), {}, QStringLiteral("0")); });
    // Content that needs no reply.
    row("LoginScreen", [] { return new LoginScreen; });
    row("VerifyOtpScreen", [] {
        return new VerifyOtpScreen([] {}, QStringLiteral("Asha"), QStringLiteral("9876543210"), QStringLiteral("41"),
                                   QStringLiteral("1"));
    });
    row("TutorialScreen", [] { return new TutorialScreen; });
    row("LoadingPage", [] { return new LoadingPage; });
    row("ApiFailWid", [] { return new ApiFailWid(QStringLiteral("Something went wrong"), [] {}); });
    row("ForcefullyUpdate", [] { return new ForcefullyUpdate; });
    row("UnderMaintainence", [] { return new UnderMaintainence; });
    row("NoInternetConnectionPage", [] { return new NoInternetConnectionPage([] {}); });
    row("PlaceholderPage", [] { return new PlaceholderPage(QStringLiteral("Reports")); });
    row("MyProfileView", [] { return new MyProfileView; });
    row("SideMenuScreen", [] { return new SideMenuScreen; });
}

void TestWidgets::readyAtEveryOpening() {
    QFETCH(ScreenFactory, make);
    QFETCH(QString, name);
    const ReadyLog log;
    const auto readyLines = [&] { return ReadyLog::count(name.toLatin1()); };
    Fixture fx;
    fx.signIn();
    fx.navigator->setRoot(new QWidget);
    // Opened twice, as a user going back and in again: ready at each opening, once each.
    for (int opening = 1; opening <= 2; ++opening) {
        QPointer<QWidget> page = make();
        fx.navigator->push(page);
        QTRY_COMPARE(readyLines(), opening);
        page->update();
        QCoreApplication::processEvents();
        QCOMPARE(readyLines(), opening);
        fx.navigator->pop();
        QTRY_VERIFY(page.isNull());
    }
}

void TestWidgets::wheelPullsOncePerGesture_data() {
    // Steps as "dy@ms"; what each step pulls: '.' nothing, 'T' the top, 'E' the end. Two notches make a pull.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("pulls");
    QStringList spin;
    QString spun;
    for (int i = 0; i < 31; ++i) {
        spin << QStringLiteral("-120@%1").arg(i * 10);
        spun += i == 1 ? u'E' : u'.';
    }
    QTest::newRow("one notch") << QStringList{"-120@0"} << false << ".";
    QTest::newRow("two notches") << QStringList{"-120@0", "-120@10"} << false << ".E";
    QTest::newRow("up at the top") << QStringList{"120@0", "120@10"} << false << ".T";
    QTest::newRow("a long spin") << spin << false << spun;
    QTest::newRow("slow steps stay one gesture")
        << QStringList{"-120@0", "-120@400", "-120@800", "-120@1200", "-120@1600"} << false << ".E...";
    QTest::newRow("a pause starts another")
        << QStringList{"-120@0", "-120@10", "-120@20", "-120@600", "-120@610"} << false << ".E..E";
    QTest::newRow("a pause resets the travel") << QStringList{"-120@0", "-120@600"} << false << "..";
    QTest::newRow("back and forth") << QStringList{"-120@0", "120@10", "-120@20"} << false << "...";
    QTest::newRow("not while one runs") << QStringList{"-120@0", "-120@10", "-120@600", "-120@610"} << true << "....";
}

void TestWidgets::wheelPullsOncePerGesture() {
    QFETCH(QStringList, steps);
    QFETCH(bool, busy);
    QFETCH(QString, pulls);
    PullGesture gesture(240);
    QString got;
    for (const QString& step : steps) {
        const QStringList parts = step.split(u'@');
        // The list fits its view: at its top and its end at once.
        switch (gesture.step(parts.at(0).toInt(), true, true, busy, parts.at(1).toLongLong())) {
        case PullGesture::Pull::None:
            got += u'.';
            break;
        case PullGesture::Pull::Top:
            got += u'T';
            break;
        case PullGesture::Pull::End:
            got += u'E';
            break;
        }
    }
    QCOMPARE(got, pulls);
}

void TestWidgets::loadingSignWaitsBeforeItPlays() {
    // A page's loading sign: a wait too short to see reads and draws no animation (nor starts the renderer's
    // threads); one that lasts plays it. At the real durations: the sign must not play before its delay.
    Fixture fx(false, 1.0);
    QElapsedTimer shown; // from before the sign can have been shown
    shown.start();
    auto* stack = showSized(fx, new StateStack, {400, 300});
    stack->showLoading();
    auto* sign = findNamed<LottieView>(stack, QStringLiteral("loadingAnimation"));
    QVERIFY(sign->isVisible());
    QVERIFY_ACCESSIBLE(stack);
    QVERIFY_RENDERED(stack);
    QTRY_VERIFY(sign->currentFrame() > 0);
    QVERIFY2(shown.elapsed() >= Timing::loadingAnimationDelayMs, qPrintable(QString::number(shown.elapsed())));
    QVERIFY_RENDERED(stack);
}

void TestWidgets::animationsLoad_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("running2") << ":/assets/animation/running2.json";
    QTest::newRow("anim2") << ":/assets/animation/anim2.json";
    QTest::newRow("anim3") << ":/assets/animation/anim3.json";
}

void TestWidgets::animationsLoad() {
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

void TestWidgets::networkImageDecodesAtTheSizeShown() {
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

void TestWidgets::networkImageOutlivedByItsDecode() {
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

void TestWidgets::networkImageSkipsPicturesNoLongerWanted() {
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

void TestWidgets::tapCardTapsOnReleaseKeysAndAction() {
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

void TestWidgets::choiceCardsAreHeardChosen_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("askedBefore"); // a screen reader asked for the card before it was made a choice
    QTest::newRow("radio tile") << int(QAccessible::RadioButton) << false;
    QTest::newRow("ticked row, asked for first") << int(QAccessible::CheckBox) << true;
    QTest::newRow("tab, asked for first") << int(QAccessible::PageTab) << true;
}

void TestWidgets::choiceCardsAreHeardChosen() {
    QFETCH(int, role);
    QFETCH(bool, askedBefore);
    Fixture fx;
    auto* card = showSized(fx, new TapCard, {160, 60});
    card->setAccessibleName(QStringLiteral("End Buyer"));
    if (askedBefore)
        QVERIFY(QAccessible::queryAccessibleInterface(card));
    card->setChoice(QAccessible::Role(role));
    QSignalSpy taps(card, &TapCard::tapped);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(card);
    QCOMPARE(int(iface->role()), role);
    const auto chosen = [&] {
        const QAccessible::State s = QAccessible::queryAccessibleInterface(card)->state();
        return role == QAccessible::PageTab ? s.selectable && s.selected : s.checkable && s.checked;
    };
    QVERIFY(!chosen());
    card->setChosen(true);
    QVERIFY(chosen());
    // A tap, a key or the reader's press reaches the owner; what is chosen stays the owner's to say.
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(80, 30));
    QTest::keyClick(card, Qt::Key_Space);
    iface = QAccessible::queryAccessibleInterface(card);
    QCOMPARE(iface->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
    QVERIFY(!iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(taps.size(), 3);
    QVERIFY(chosen());
    card->setChosen(false);
    QVERIFY(!chosen());
}

void TestWidgets::iconButtonsShowOnWhatTheySitOn() {
    Fixture fx;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* bar = new QWidget;
    bar->setAutoFillBackground(true);
    QPalette black = bar->palette();
    black.setColor(QPalette::Window, Qt::black);
    bar->setPalette(black);
    auto* barRow = new QHBoxLayout(bar);
    auto* back = new IconButton(Glyph::icon(Glyph::Kind::Back, Qt::white, 24), 24, QStringLiteral("Back"));
    auto* legend = new IconButton(Glyph::icon(Glyph::Kind::Info, Qt::white, 26), 26, QStringLiteral("Legend"));
    barRow->addWidget(back);
    barRow->addWidget(legend);
    barRow->addStretch(1);
    auto* card = new QWidget;
    card->setAutoFillBackground(true);
    auto* cardRow = new QHBoxLayout(card);
    auto* onCard = new IconButton(Glyph::icon(Glyph::Kind::Back, Qt::black, 24), 24, QStringLiteral("Close"));
    cardRow->addWidget(onCard);
    cardRow->addStretch(1);
    column->addWidget(bar);
    column->addWidget(card);
    column->addStretch(1);
    fx.navigator->setRoot(page);
    QVERIFY(QTest::qWaitForWindowExposed(page, kStateWaitMs));
    // No face of their own: the bar's black or the card's white around the icon, the icon in its colour.
    QVERIFY2(ScreenReads::shareDrawnIn(back, Qt::black) > 0.6,
             qPrintable(QString::number(ScreenReads::shareDrawnIn(back, Qt::black))));
    QVERIFY(ScreenReads::shareDrawnIn(back, Qt::white) > 0.03);
    QVERIFY(ScreenReads::shareDrawnIn(onCard, Qt::white) > 0.6);
    QVERIFY2(ScreenReads::shareDrawnIn(onCard, Qt::black) > 0.03,
             qPrintable(QString::number(ScreenReads::shareDrawnIn(onCard, Qt::black))));
    // The legend's "i" is cut out of its white disc: the bar's black shows through its middle.
    const QPoint stem = legend->mapTo(page->window(), legend->rect().center() + QPoint(0, 3));
    QCOMPARE(page->window()->grab(QRect(stem, QSize(1, 1))).toImage().pixelColor(0, 0), QColor(Qt::black));
    QVERIFY(ScreenReads::shareDrawnIn(legend, Qt::white) > 0.2);
    // Focused, a ring shows round it.
    const double ringless = ScreenReads::shareDrawnIn(back, QColor(0x80, 0x80, 0x80));
    back->setFocus();
    QTRY_VERIFY(ScreenReads::shareDrawnIn(back, QColor(0x80, 0x80, 0x80)) > ringless + 0.05);
    QVERIFY_ACCESSIBLE(page);
    QVERIFY_RENDERED(page);
}

void TestWidgets::segmentsAreNamedTabs() {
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
    QVERIFY_RENDERED(control);
    QCOMPARE(tapped.size(), 2); // the check chose tabs with the signals held back
}

void TestWidgets::choosersAreNamedAndPressable() {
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
    QVERIFY(QTest::qWaitForWindowExposed(page, kStateWaitMs));

    QSignalSpy tapped(chooser, &ChooserField::tapped);
    QSignalSpy toggled(list, &ChoiceList::toggled);
    QVERIFY_ACCESSIBLE(page);
    QVERIFY_RENDERED(page);
    QCOMPARE(tapped.size(), 0); // the check's press was held back

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(chooser);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Select Vendor"));
    actionsOf(chooser)->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tapped.size(), 1);
    // What a picker writes back once a value is chosen: the field takes no typing of its own.
    chooser->setText(QStringLiteral("Deccan Traders"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Deccan Traders"));

    // Rows as wide as the list at every width, the mark at their right end in sight.
    for (int width : {360, 398, 300}) {
        list->setFixedWidth(width);
        QTRY_COMPARE(list->width(), width);
        for (int r = 0; r < model->rowCount(); ++r) {
            const QRect shown = list->visualRect(model->index(r, 0));
            QCOMPARE(shown.left(), 0);
            QCOMPARE(shown.width(), list->viewport()->width());
        }
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    }
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(list)->child(1);
    QVERIFY(row);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Steel"));
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(toggled.size(), 1);
    QCOMPARE(toggled.at(0).at(0).toInt(), 1);
}

void TestWidgets::expandableTileHeaderIsNamedButton() {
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
    QVERIFY_RENDERED(tile);
    QVERIFY(!tile->isExpanded()); // the check's press was held back
    actionsOf(header)->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(tile->isExpanded());
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Expanded"));
    QTest::keyClick(header, Qt::Key_Return);
    QVERIFY(!tile->isExpanded());
}

void TestWidgets::flowViewDrawsAScrollBeforeCardsAhead() {
    // A scroll that comes while the cards ahead wait to be built: what its frame handles before it is drawn builds
    // no card beyond the band it brings; the cards ahead come after that frame.
    Fixture fx;
    auto* flow = showSized(fx, new FlowView, {600, 800});
    flow->setFactory([](int index, QWidget* parent) {
        auto* card = new TapCard(parent);
        card->setAccessibleName(QStringLiteral("Entry %1").arg(index));
        return card;
    });
    flow->setCount(1000);
    QVERIFY(fx.wheel(QStringLiteral("flowView"), -1));
    // Until the cards ahead are built, a few milliseconds at a time: a round of events that builds none.
    int seen = -1;
    QTRY_VERIFY(std::exchange(seen, flow->builtIndexes().last()) == flow->builtIndexes().last());
    flow->viewport()->repaint(); // a frame, after which the cards ahead are queued
    // The next step comes before they are built (sent as Fixture::wheel sends it, once the view is known reachable).
    const int built = flow->builtIndexes().last();
    wheelSteps(flow, 4);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(flow->builtIndexes().last(), built);
    flow->viewport()->repaint();
    QTRY_VERIFY(flow->builtIndexes().last() > built);
    QVERIFY_ACCESSIBLE(flow);
    QVERIFY_RENDERED(flow);
}

void TestWidgets::flowViewFirstStepFindsItsCards_data() {
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<bool>("fillWidth");
    QTest::newRow("a grid of tall cells") << QSize(160, 250) << false;
    QTest::newRow("a column of short full-width cards") << QSize(0, 60) << true;
}

void TestWidgets::flowViewFirstStepFindsItsCards() {
    // Entries taken afresh, then the first wheel step before the view has been idle: its cards were built with the
    // entries, so its own frame builds none.
    QFETCH(QSize, cell);
    QFETCH(bool, fillWidth);
    Fixture fx;
    auto* flow = showSized(fx, new FlowView, {600, 800});
    QVERIFY(QTest::qWaitForWindowExposed(flow->window(), kStateWaitMs));
    FlowGeometry geometry;
    geometry.cell = cell;
    geometry.fillWidth = fillWidth;
    flow->setGeometrySpec(geometry);
    int made = 0;
    flow->setFactory([&made](int index, QWidget* parent) {
        ++made;
        auto* card = new TapCard(parent);
        card->setAccessibleName(QStringLiteral("Entry %1").arg(index));
        return card;
    });
    flow->setCount(1000);
    flow->viewport()->repaint(); // its first paint
    const int before = made;
    wheelSteps(flow, 1); // straight to the view: nothing queued runs first
    QCOMPARE(flow->verticalScrollBar()->value(), 120);
    QCOMPARE(made, before);
    // Once that frame is painted the view builds ahead.
    flow->viewport()->repaint();
    const int reached = flow->builtIndexes().last();
    QTRY_VERIFY(flow->builtIndexes().last() > reached);
    QVERIFY_ACCESSIBLE(flow);
    QVERIFY_RENDERED(flow);
}

void TestWidgets::flowViewRecyclesCards() {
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

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
