/*
 * Drives the widgets, dialogs, navigator and text helpers through Qt Test, then tests the two
 * checks that other tests lean on. QTEST_MAIN starts an application and runs the private slots of
 * TestUi; a slot ending in _data fills the rows of its namesake. A test that needs a window makes
 * a Fixture, hands a page to its navigator, sends keys, taps or wheel steps and compares what
 * followed, often closing with QVERIFY_ACCESSIBLE and QVERIFY_RENDERED. Effects that wait for the
 * event loop, such as deletions, replies and decoding, are awaited with the QTRY macros, while
 * plain QCOMPARE states what must hold at once. The picture cache outlives a test, so tests that
 * count requests clear it first.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "accessibility_check.h"
#include "core/logging.h"
#include "core/project_scope.h"
#include "core/service_config.h"
#include "core/string_extension.h"
#include "fixture.h"
#include "modules/accounts/paymentdue/payment_due_list.h"
#include "modules/legal/records/get_all_legal_response.h"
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
#include "ui/frame/app_bar.h"
#include "ui/frame/busy_overlay.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/date_field.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/placeholder_page.h"
#include "ui/frame/plain_dialog.h"
#include "ui/frame/text_entry_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/layouts.h"
#include "ui/look/pictures.h"
#include "ui/look/rows.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"
#include "ui/widgets/cell_widgets_accessible.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/code_field.h"
#include "ui/widgets/event_watch.h"
#include "ui/widgets/expandable_tile.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/lottie_view.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/pull_gesture.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/segmented_control.h"
#include "ui/widgets/tap_card.h"

namespace {
// Counts how often initState runs. screenStartsWhenFirstShown reads the count after construction,
// after the first showing and after a second one, which tells a start at first showing from a
// start in the constructor or at each show.
class CountingScreen final : public Screen {
public:
    int starts = 0;

protected:
    void initState() override { ++starts; }
};
} // namespace

// Qt Test finds the tests through the private slots declared here and runs them in this order, so
// a test that is defined but not declared does not build, and one declared outside this section
// does not run. A data slot must carry the exact name of its test with _data added, or its rows
// are not used.
class TestUi : public QObject {
    Q_OBJECT
private slots:
    void clearLayoutKeepsItsEnds_data();
    void clearLayoutKeepsItsEnds();
    void fieldClearsTheBlockHoldingIt();
    void pagesStackAndReturnResults();
    void dialogsDrawOverTheVisiblePage();
    void escapeAnswersDialogsSafely_data();
    void escapeAnswersDialogsSafely();
    void pagesIgnoreEscapeAndGoBackByAltLeft();
    void tabReadsPagesInOrderAndStaysInDialogs();
    void backReturnsTheFocusToTheCard();
    void f5RefreshesTheListOfThePage();
    void pagedCardsAskOnlyOnAGesture();
    void cardsInSightComeFirst();
    void scrollFindsCardsBuiltAhead();
    void firstStepBuildsOnlyWhatComesIntoSight();
    void cardThatGrowsPushesTheNextDown();
    void watchedListsCloseCleanly();
    void pickerByKeys();
    void datePickerTakesKeysAndTypedDates();
    void datePickerEntryTakesDigitsAfterAClick();
    void datePickerShowsItsBounds();
    void datePickerTakesTypedDatesWithinBounds_data();
    void datePickerTakesTypedDatesWithinBounds();
    void dialogsOpenInTheirFirstField();
    void dialogButtonsTakeTheWidthAsked_data();
    void dialogButtonsTakeTheWidthAsked();
    void searchFieldHoldsItsMarks();
    void screenStartsWhenFirstShown();
    void readyAtEveryOpening_data();
    void readyAtEveryOpening();
    void wheelPullsOncePerGesture_data();
    void wheelPullsOncePerGesture();
    void progressDialogPairs();
    void progressDialogCloseNeverClosesAPage();
    void alertButtonsCloseThenAct();
    void onePressAsksOnce_data();
    void onePressAsksOnce();
    void capitalize_data();
    void capitalize();
    void rowThreeTextButton();
    void wrappingTextsTakeTheRoomOfTheirRow_data();
    void wrappingTextsTakeTheRoomOfTheirRow();
    void dialogWithoutTitleStartsWithItsContent();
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
    void iconButtonsShowOnWhatTheySitOn();
    void appBarColumnsNeverOverlap_data();
    void appBarColumnsNeverOverlap();
    void segmentsAreNamedTabs();
    void choosersAreNamedAndPressable();
    void expandableTileHeaderIsNamedButton();
    void flowViewRecyclesCards();
    void appTextKeepsWholeTextAndBoundsIt();
    void appTextPaintsWrappedTextAsALabel_data();
    void appTextPaintsWrappedTextAsALabel();
    void accessibilityCheckFindsFaults();
    void accessibilityCheckFindsWhatTheWindowShows_data();
    void accessibilityCheckFindsWhatTheWindowShows();
    void accessibilityCheckFindsCellControls_data();
    void accessibilityCheckFindsCellControls();
    void renderCheckFindsFaults();
    void renderCheckFindsAControlPartlyUnderABar();
    void renderCheckFindsSizesAmpersandsAndRows();
    void renderCheckFindsCalendarBoundsNotDrawn();
    void renderCheckFindsTicksNotDrawn();
    void renderCheckFindsFieldTextsCut_data();
    void renderCheckFindsFieldTextsCut();
    void dialogTextsGetTheirHeight();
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

// Encodes a plain red picture in memory. RGB32 carries no transparency, so the same image can be
// written as JPEG, PNG, BMP or PPM without a change of look. The buffer writes into `bytes` and
// has to be open before save; a format without a writer would leave the bytes empty.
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
    // The page has no layout, so the widget stays exactly where setGeometry puts it, 10 in from
    // the corner. The widget gets its parent before the navigator shows the page and so becomes
    // visible with it; a child added to a page already on screen would need a show of its own.
    auto* page = new QWidget;
    widget->setParent(page);
    widget->setGeometry(QRect(QPoint(10, 10), size));
    fx.navigator->setRoot(page);
    return widget;
}

// Rows as wide as a wide window once was: wider than the lists they are shown in.
class FixedWidthRows final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The hint ignores the list's width on purpose. At 638 a row spans x 0 to 637, the very
    // numbers renderCheckFindsSizesAmpersandsAndRows looks for in the report on a list 360 wide.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {638, 48}; }
};

// Gives null both when the object has no accessible interface and when that interface offers no
// actions. The interface belongs to Qt's accessibility cache, so callers do not delete what they
// get.
QAccessibleActionInterface* actionsOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->actionInterface() : nullptr;
}
} // namespace

// keepFirst and keepLast count layout items, and the nested row is one item of the four: a, the
// row, b, c. Keeping one at each end therefore drops the row and b, taking "inner" along. In the
// last row 2 and 2 cover all four items, so nothing goes. As the nested row holds a single label,
// the number of names kept is also the number of items kept.
void TestUi::clearLayoutKeepsItsEnds_data() {
    QTest::addColumn<int>("keepFirst");
    QTest::addColumn<int>("keepLast");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("everything") << 0 << 0 << QStringList{};
    QTest::newRow("all but the first") << 1 << 0 << QStringList{"a"};
    QTest::newRow("all but the last") << 0 << 1 << QStringList{"c"};
    QTest::newRow("the middle, a nested block with it") << 1 << 1 << QStringList{"a", "c"};
    QTest::newRow("ends that cover it all") << 2 << 2 << QStringList{"a", "inner", "b", "c"};
}

void TestUi::clearLayoutKeepsItsEnds() {
    QFETCH(int, keepFirst);
    QFETCH(int, keepLast);
    QFETCH(QStringList, kept);
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    // Guarded pointers turn null when their label is deleted, so the test can count survivors
    // later without touching a dead object. Plain pointers could not tell a deleted label from a
    // live one.
    QList<QPointer<QLabel>> labels;
    const auto label = [&](const QString& name) {
        auto* l = new QLabel(name);
        l->setObjectName(name);
        labels << l;
        return l;
    };
    column->addWidget(label(QStringLiteral("a")));
    auto* nested = new QHBoxLayout;
    nested->addWidget(label(QStringLiteral("inner")));
    column->addLayout(nested);
    column->addWidget(label(QStringLiteral("b")));
    column->addWidget(label(QStringLiteral("c")));
    host.show();

    clearLayout(column, keepFirst, keepLast);
    // What went has left the window at once, and is deleted once the event loop runs.
    QStringList shown;
    // findChildren lists the labels in the order they joined the host, a, inner, b, c, which is
    // the order the rows are written in. It also lists hidden children, so a label that was hidden
    // but still belonged to the host would fail the comparison here, before the event loop has
    // run.
    for (const QLabel* l : host.findChildren<QLabel*>())
        shown << l->objectName();
    QCOMPARE(shown, kept);
    QCOMPARE(column->count(), kept.size());
    QTRY_COMPARE(std::count_if(labels.cbegin(), labels.cend(), [](const QPointer<QLabel>& l) { return !l.isNull(); }),
                 qsizetype(kept.size()));
}

// Covers a field whose own signal leads to its removal. While textEdited is being emitted, the
// handler clears the layout that holds the sender; the emission then returns into that same field,
// so it must leave the page at once but be deleted later. An immediate delete would return into
// freed memory.
void TestUi::fieldClearsTheBlockHoldingIt() {
    Fixture fx;
    auto* page = new Screen;
    auto* block = new QVBoxLayout(page);
    int redraws = 0;
    // The lambda calls itself through `draw`, which needs a named std::function: an auto variable
    // cannot be used inside its own initialiser. Captured by reference, `draw` and `redraws` have
    // to live as long as the page can send edits, which holds within this test.
    std::function<void()> draw = [&] {
        clearLayout(block);
        auto* entry = new QLineEdit;
        entry->setObjectName(QStringLiteral("entry"));
        // The name carries the number of redraws at the time of making: "Entry 0" at first, "Entry
        // 1" after typing "a", "Entry 2" after "b". The comparison at the end thereby proves that
        // the field left is the newest and not an old one that stayed.
        entry->setAccessibleName(QStringLiteral("Entry %1").arg(redraws));
        // A search box whose every letter draws its block anew, itself with it.
        QObject::connect(entry, &QLineEdit::textEdited, page, [&] {
            ++redraws;
            draw();
        });
        block->addWidget(entry);
        block->addStretch(1);
    };
    draw();
    fx.navigator->setRoot(page);
    QVERIFY(fx.type(QStringLiteral("entry"), QStringLiteral("a")));
    QCOMPARE(redraws, 1);
    // The second letter has to reach the new field, although old and new share an object name.
    // Were the first field still on the page, the lookup could find it, and the redraw count would
    // be no proof.
    QVERIFY(fx.type(QStringLiteral("entry"), QStringLiteral("b")));
    QCOMPARE(redraws, 2);
    QTRY_COMPARE(page->findChildren<QLineEdit*>().size(), 1);
    QCOMPARE(page->findChild<QLineEdit*>()->accessibleName(), QStringLiteral("Entry 2"));
    QVERIFY_ACCESSIBLE(page);
    QVERIFY_RENDERED(page);
}

// A pushed page hides the one below, and the value given to pop reaches the callback handed over
// at push. The page below comes back as the same object and visible, so nothing on it has to be
// built again.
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
    // The guard is made after pop, which is sound only because a closed page is deleted later,
    // from the event loop, and not inside pop. That delay lets a page close itself from one of its
    // own handlers.
    QPointer<QWidget> gone(second);
    QTRY_VERIFY(gone.isNull());
}

// Unlike push, pushDialog leaves the page below visible. topPage looks past the dialog to that
// page, and the dialog is laid over the navigator's whole rectangle, so it keeps clicks from the
// page. The resize to 900 by 700 shows that it follows the window rather than keeping its first
// size.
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

namespace {
// A page as the screens build it: an app bar, a form whose submit bar is made before its fields, tall enough to
// scroll, and a list of cards that each open a page.
class FormPage final : public Screen {
public:
    // Makes the submit button before the fields, so the order of creation differs from the order
    // of reading; tabReadsPagesInOrderAndStaysInDialogs depends on that difference. With no
    // argument the page has no cards.
    explicit FormPage(int cards = 0) {
        PageScaffold scaffold(this, QStringLiteral("FORM"));
        auto* form = new FormFrame;
        auto* submit = new SimpleButton(QStringLiteral("SUBMIT"), [this] { ++submits; });
        submit->setObjectName(QStringLiteral("submitButton"));
        form->addAction(submit);
        for (const char* name : {"firstField", "secondField", "lastField"}) {
            auto* field = new QLineEdit;
            field->setObjectName(QLatin1String(name));
            field->setAccessibleName(QLatin1String(name));
            // Three fields of 300 need at least 900, more than the 400 the Tab test gives the
            // window. The later fields therefore start out of sight, and the form has to scroll to
            // bring them in.
            field->setMinimumHeight(300);
            form->addField(field);
        }
        for (int i = 0; i < cards; ++i) {
            auto* card = new TapCard;
            card->setObjectName(QStringLiteral("card%1").arg(i));
            card->setAccessibleName(card->objectName());
            card->setMinimumHeight(40);
            // The navigator is asked for when the card is tapped, not while the page is built: at
            // that time the page does not yet stand in one. The page opened has no cards itself,
            // so the chain ends there.
            connect(card, &TapCard::tapped, this, [this] { navigator()->push(new FormPage); });
            form->addWidget(card);
        }
        scaffold.stack()->setContent(form);
        scaffold.stack()->showContent();
    }
    int submits = 0;
};

// Which of the shared dialogs a row opens.
enum class DialogKind {
    Confirm,
    Message,
    Question,
    Close,
    OnlyButton,
    PlainQuestion,
    DiscardingQuestion,
    TextEntry,
    Date,
    Loading,
    Busy
};
} // namespace
// The macro specialises a template of Qt's, which has to happen at global scope. That is why the
// unnamed namespace is closed before it and opened again behind it.
Q_DECLARE_METATYPE(DialogKind)
namespace {

// Opens the dialog of `kind` over `from`; `answers` hears what its buttons did.
void openDialog(DialogKind kind, QWidget* from, QStringList& answers) {
    // Makes a handler that notes one word. The handler holds `answers` by reference, so the list
    // must live for as long as a button can be pressed, and `what` as a bare pointer, which is
    // sound for string literals because they last for the whole run.
    auto hear = [&answers](const char* what) { return [&answers, what] { answers << QLatin1String(what); }; };
    switch (kind) {
    case DialogKind::Confirm:
        showConfirmAlert(from, QStringLiteral("Sure?"), hear("YES"), hear("NO"));
        break;
    case DialogKind::Message:
        showMessageAlert(from, QStringLiteral("Done"), hear("CLOSE"));
        break;
    case DialogKind::Question:
        showQuestionDialog(from, QStringLiteral("Order"), QStringLiteral("Send it?"), hear("YES"));
        break;
    case DialogKind::Close:
        showCloseDialog(from, QString(), QStringLiteral("Sent"), hear("CLOSE"), true);
        break;
    case DialogKind::OnlyButton:
        showPlainDialog(from, QStringLiteral("Saved"), {{QStringLiteral("Okay"), hear("Okay")}},
                        {.closesOnOutsideTap = false});
        break;
    case DialogKind::PlainQuestion:
        showPlainDialog(from, QStringLiteral("Issue it?"),
                        {{QStringLiteral("NO"), hear("NO")}, {QStringLiteral("YES"), hear("YES")}},
                        {.closesOnOutsideTap = false});
        break;
    case DialogKind::DiscardingQuestion:
        // Here "No" carries a third value, true, and the outside tap keeps its default;
        // PlainQuestion has neither. The rows show the difference: there Escape is heard as "NO",
        // here the dialog closes and nothing is heard.
        showPlainDialog(from, QStringLiteral("Update it?"),
                        {{QStringLiteral("No"), hear("No"), true}, {QStringLiteral("Yes"), hear("Yes")}});
        break;
    case DialogKind::TextEntry: {
        auto* dialog = new TextEntryDialog(QStringLiteral("Type"), QStringLiteral("Type name"), QString(),
                                           QStringLiteral("CLOSE"), QStringLiteral("SUBMIT"));
        // The two buttons differ on purpose. The first notes its press and then closes the dialog
        // itself; the second notes only, so SUBMIT leaves the dialog open and the test has to
        // allow for that. `hear` is copied into the handler, as this function has returned by the
        // time a button is pressed.
        QObject::connect(dialog, &TextEntryDialog::firstPressed, dialog, [dialog, hear] {
            hear("CLOSE")();
            dialog->closeDialog();
        });
        QObject::connect(dialog, &TextEntryDialog::secondPressed, dialog, hear("SUBMIT"));
        Navigator::of(from)->pushDialog(dialog);
        break;
    }
    case DialogKind::Date:
        // The day picked is of no interest here, so the handler drops it and notes "OK". 5 March
        // 2024 lies well within the bounds, which makes Enter a valid pick from the start.
        DatePickerDialog::open(from, QDate(2024, 3, 5), QDate(2000, 1, 1), QDate(2101, 1, 1),
                               [hear](const QDate&) { hear("OK")(); });
        break;
    case DialogKind::Loading:
        CustomLoading::progressDialog(from, true);
        break;
    case DialogKind::Busy:
        BusyOverlay::open(from);
        break;
    }
}
} // namespace

void TestUi::escapeAnswersDialogsSafely_data() {
    QTest::addColumn<DialogKind>("kind");
    QTest::addColumn<QString>("escape"); // what Escape ran; "" for nothing
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("enter"); // what Enter runs as the dialog opens
    QTest::newRow("yes/no question") << DialogKind::Confirm << "NO" << true << "NO";
    QTest::newRow("message") << DialogKind::Message << "CLOSE" << true << "CLOSE";
    QTest::newRow("plain question") << DialogKind::Question << "" << true << "";
    QTest::newRow("result, its only button") << DialogKind::Close << "CLOSE" << true << "CLOSE";
    QTest::newRow("no cancel, tap outside refused") << DialogKind::OnlyButton << "Okay" << true << "Okay";
    QTest::newRow("question, tap outside refused") << DialogKind::PlainQuestion << "NO" << true << "NO";
    // Its "No" throws edits away: Escape closes as a tap outside does, Enter runs nothing and leaves it open.
    QTest::newRow("question whose No discards") << DialogKind::DiscardingQuestion << "" << true << "";
    QTest::newRow("text entry") << DialogKind::TextEntry << "CLOSE" << true << "SUBMIT";
    // Escape closes the picker without a day and is not heard at all, while Enter picks the day
    // already chosen. "OK" is the word openDialog notes for a pick, not a text read from a button.
    QTest::newRow("date") << DialogKind::Date << "" << true << "OK";
    QTest::newRow("loading") << DialogKind::Loading << "" << false << "";
    QTest::newRow("busy") << DialogKind::Busy << "" << false << "";
}

void TestUi::escapeAnswersDialogsSafely() {
    QFETCH(DialogKind, kind);
    QFETCH(QString, escape);
    QFETCH(bool, closes);
    QFETCH(QString, enter);
    // Each round starts from a fresh Fixture, because the key of the first round may close the
    // dialog and change the focus. The first round presses Escape, the second Enter, against the
    // same row.
    for (const bool byEnter : {false, true}) {
        Fixture fx;
        auto* page = new FormPage;
        // The page stands on a root, so a key that closed both the dialog and the page would be
        // noticed: top() would then be the root and not the page. With the page as root, such a
        // mistake could not show.
        fx.navigator->setRoot(new QWidget);
        fx.navigator->push(page);
        // Puts the focus on a known field before the dialog opens. That field is kept as `opener`
        // and compared at the end, since closing a dialog has to hand the keyboard back to where
        // the user was.
        QVERIFY(fx.tabTo(QStringLiteral("firstField")));
        QWidget* opener = fx.focused();
        QStringList answers;
        openDialog(kind, page, answers);
        QWidget* dialog = fx.navigator->top();
        QVERIFY(fx.navigator->isDialog(dialog));
        QVERIFY2(dialog->isAncestorOf(fx.focused()) || fx.focused() == dialog, "the focus moves into the dialog");
        QVERIFY_ACCESSIBLE(dialog);
        // These two have no button that Enter could run, so the second round ends after the focus
        // and accessibility checks. Escape is still tried on both in the first round.
        if (byEnter && (kind == DialogKind::Loading || kind == DialogKind::Busy))
            continue;
        fx.press(byEnter ? Qt::Key_Return : Qt::Key_Escape);
        const QString ran = byEnter ? enter : escape;
        // The cases in which the dialog has to stay: Escape on a dialog whose row says it does not
        // close, and Enter on the question whose "No" discards. In both the list of answers must
        // be empty as well, since a handler that ran without closing would be just as wrong.
        if ((!byEnter && !closes) || (byEnter && kind == DialogKind::DiscardingQuestion)) {
            QCOMPARE(fx.navigator->top(), dialog);
            QVERIFY(answers.isEmpty());
            continue;
        }
        if (!(byEnter && kind == DialogKind::TextEntry)) // its owner decides when SUBMIT closes it
            QTRY_COMPARE(fx.navigator->top(), page);
        // Compares the whole list, so a handler that ran twice fails as surely as one that did not
        // run. For Confirm, Escape must leave exactly {"NO"}; for Question the list must be empty
        // although the dialog has closed.
        QCOMPARE(answers, ran.isEmpty() ? QStringList() : QStringList{ran});
        if (fx.navigator->top() == page)
            QCOMPARE(fx.focused(), opener); // the focus is back where the dialog was opened from
    }
}

// Escape belongs to dialogs and Alt+Left to pages. The depth tells them apart: the root is 1, the
// form 2 and the alert 3. Alt+Left leaves the 3 alone, Escape brings back 2, Alt+Left then gives
// 1, and one more press changes nothing because a navigator keeps its last page.
void TestUi::pagesIgnoreEscapeAndGoBackByAltLeft() {
    Fixture fx;
    fx.navigator->setRoot(new QWidget);
    auto* page = new FormPage;
    fx.navigator->push(page);
    QVERIFY(fx.tabTo(QStringLiteral("firstField")));
    fx.typeHere(QStringLiteral("typed"));
    fx.press(Qt::Key_Escape);
    QCOMPARE(fx.navigator->top(), page); // nothing typed is lost to Escape
    QCOMPARE(qobject_cast<QLineEdit*>(fx.focused())->text(), QStringLiteral("typed"));
    // The page under a dialog takes no page key.
    showMessageAlert(page, QStringLiteral("Hello"));
    fx.press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(fx.navigator->depth(), 3);
    fx.press(Qt::Key_Escape);
    QTRY_COMPARE(fx.navigator->top(), page);
    fx.press(Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(fx.navigator->depth(), 1);
    fx.press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(fx.navigator->depth(), 1); // the first page stays
}

// The page has five stops: the back arrow, three fields and the submit button. Six presses
// therefore go once round and end on the arrow again, which proves the wrap as well as the order.
// The window is kept at 400 high so that the fields do not fit together.
void TestUi::tabReadsPagesInOrderAndStaysInDialogs() {
    Fixture fx;
    fx.navigator->resize(600, 400);
    auto* page = new FormPage;
    fx.navigator->setRoot(page);
    // The window, scroll areas and wrappers are no stops; the fields come before the bar made before them.
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        fx.press(Qt::Key_Tab);
        QWidget* now = fx.focused();
        QVERIFY(now);
        order << now->objectName();
        // Each stop is scrolled into sight.
        if (auto* scroll = page->findChild<QScrollArea*>(QStringLiteral("formScroll")); scroll->isAncestorOf(now)) {
            const QRect seen(now->mapTo(scroll->viewport(), QPoint(0, 0)), now->size());
            QVERIFY2(scroll->viewport()->rect().intersects(seen), qPrintable(now->objectName()));
        }
    }
    QCOMPARE(order,
             (QStringList{"backButton", "firstField", "secondField", "lastField", "submitButton", "backButton"}));
    // One step back from the arrow has to land on the submit button, so the ring closes in both
    // directions. Shift is passed along with Backtab because that is how the key arrives from a
    // keyboard.
    fx.press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(fx.focused()->objectName(), QStringLiteral("submitButton"));
    QVERIFY_ACCESSIBLE(page);

    // A question keeps Tab and Shift+Tab to its own buttons, and the focus that strays is brought back.
    QStringList answers;
    openDialog(DialogKind::PlainQuestion, page, answers);
    QWidget* dialog = fx.navigator->top();
    // The dialog opens on NO, the answer Enter would give. Tab from there reads YES, NO, YES, NO,
    // and the round ends on NO, so with two buttons the way back reads the same. A focus that
    // escaped to the page would fail the ancestor test before its text is read.
    for (const bool forward : {true, false}) {
        QStringList seen;
        for (int i = 0; i < 4; ++i) {
            fx.press(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            QVERIFY(dialog->isAncestorOf(fx.focused()));
            seen << qobject_cast<QPushButton*>(fx.focused())->text();
        }
        QCOMPARE(seen, (QStringList{"YES", "NO", "YES", "NO"}));
    }
    // Moves the focus to the page from code, past the handling of Tab. It must still end up in the
    // dialog, or typing would change a page the user cannot reach with the mouse.
    page->findChild<QLineEdit*>(QStringLiteral("firstField"))->setFocus();
    QVERIFY(dialog->isAncestorOf(fx.focused()));
    QVERIFY_ACCESSIBLE(dialog);
}

// Opens a page from the middle card of three and comes back by the arrow. The middle one is chosen
// because a navigator that merely put the focus on the first or last control would not land on
// card1. Depth 3 is the root, this page and the page the card opened.
void TestUi::backReturnsTheFocusToTheCard() {
    Fixture fx;
    auto* page = new FormPage(3);
    fx.navigator->setRoot(new QWidget);
    fx.navigator->push(page);
    QVERIFY(fx.tabTo(QStringLiteral("card1")));
    fx.press(Qt::Key_Return);
    QCOMPARE(fx.navigator->depth(), 3);
    QVERIFY(fx.tabTo(QStringLiteral("backButton")));
    fx.press(Qt::Key_Space);
    QTRY_COMPARE(fx.navigator->top(), page);
    QCOMPARE(fx.focused()->objectName(), QStringLiteral("card1"));
}

// The focus is in a form field and not in the list, so F5 has to be handled for the page as a
// whole and passed to its list. Under the alert the count stays at 1: a refresh of the page below
// would happen unseen while the user is answering.
void TestUi::f5RefreshesTheListOfThePage() {
    Fixture fx;
    auto* page = new FormPage;
    auto* list = new CardListView(page);
    list->setObjectName(QStringLiteral("cards"));
    page->layout()->addWidget(list);
    fx.navigator->setRoot(page);
    QSignalSpy refreshed(list, &CardListView::refreshRequested);
    QVERIFY(fx.tabTo(QStringLiteral("firstField")));
    fx.press(Qt::Key_F5);
    QCOMPARE(refreshed.size(), 1);
    showMessageAlert(page, QStringLiteral("Hello"));
    fx.press(Qt::Key_F5);
    QCOMPARE(refreshed.size(), 1); // not under a dialog
}

// A short first page is all that is asked for, however often the list is laid out; the wheel past the end asks for
// the next page once per gesture, and a row shown already is not shown again.
namespace {
// A card list filling `page`, named "cards".
CardListView* cardsOn(QWidget* page) {
    auto* column = new QVBoxLayout(page);
    auto* view = new CardListView;
    view->setObjectName(QStringLiteral("cards"));
    view->setAccessibleName(QStringLiteral("Cards"));
    column->addWidget(view);
    return view;
}

// A card list of plain cards 40 high, one per row, counting the cards it makes.
CardListView* rowCardsOn(QWidget* page, int* made = nullptr) {
    // `made` counts calls of the factory, not cards alive: a card dropped and built again counts
    // twice. It may be null when a test has no use for it. The pointer is copied into the factory,
    // so the counter has to outlive the scrolling of the view.
    CardListView* view = cardsOn(page);
    view->setFactory([made](int row, QWidget* parent) -> QWidget* {
        if (made)
            ++*made;
        auto* card = new TapCard(parent);
        card->setObjectName(QStringLiteral("card"));
        // The row number in the name keeps the names apart. The object name is the same on all the
        // cards, so a name alone could not tell a test or a screen reader which row it has.
        card->setAccessibleName(QStringLiteral("Row %1").arg(row));
        card->setMinimumHeight(40);
        return card;
    });
    return view;
}
} // namespace

void TestUi::pagedCardsAskOnlyOnAGesture() {
    using get_all_legal_response::GetAllLegalResponse;
    using get_all_legal_response::LegalDetail;
    Fixture fx;
    const QString op = QStringLiteral("paged-test-list");
    // Two rows of a longer list, then "Two" again with "Three", then the end.
    fx.service.setHandler(op, [](const TestService::Request& r) {
        const QString offset = r.field(QStringLiteral("offset"));
        const QByteArray rows = offset == u"0"   ? R"({"project_legal_id":"1","legal_name":"One"},)"
                                                   R"({"project_legal_id":"2","legal_name":"Two"})"
                                : offset == u"2" ? R"({"project_legal_id":"2","legal_name":"Two"},)"
                                                   R"({"project_legal_id":"3","legal_name":"Three"})"
                                                 : "";
        // The offset in a reply is the one the next request has to send: 0 leads to 2, 2 leads to
        // 4, and the request for 4 brings no rows and an empty offset, after which nothing more
        // may be asked for.
        const QByteArray next = offset == u"0" ? "2" : offset == u"2" ? "4" : "";
        TestService::Reply reply;
        reply.body = R"({"Response":{"error_code":"0","offset":")" + next + R"(","legal_details":[)" + rows + "]}}";
        return reply;
    });
    auto* page = new Screen;
    CardListView* view = cardsOn(page);
    PagedList<LegalDetail> list;
    // Rows are told apart by this key, not by their place. The first page brings 1 and 2, the
    // second 2 and 3; the repeated 2 is dropped and the list ends with three rows, not four. A row
    // without an id gets an empty key.
    list.setKey([](const LegalDetail& d) { return d.project_legal_id.value_or(QString()); });
    // The first function turns the offset wanted into the fields of a request; the second takes
    // the rows and the next offset out of the parsed reply. Between them PagedList learns nothing
    // of this service's field names.
    list.setLoader(Api::pages<GetAllLegalResponse, LegalDetail>(
        page, op,
        [](const QString& offset) {
            return Fields{{QStringLiteral("offset"), offset}};
        },
        [](GetAllLegalResponse&& r) {
            return Page<LegalDetail>{std::move(r.legal_details), r.offset};
        }));
    // The factory reads the row from the list at the time the card is built, so the list has to
    // know its rows before the view asks for cards. It is captured by reference and lives in the
    // test beside the view.
    view->setFactory([&list](int row, QWidget* parent) -> QWidget* {
        auto* card = new TapCard(parent);
        card->setObjectName(QStringLiteral("card"));
        card->setAccessibleName(list.at(row)->legal_name.value_or(QString()));
        card->setMinimumHeight(40);
        return card;
    });
    view->setPagedList(&list);
    fx.navigator->setRoot(page);
    // The first page is asked for by this call. The list is tied to the view before, so the view
    // hears of the two rows, and the single answer counted below shows that showing the page asked
    // for nothing by itself.
    list.refresh();
    QTRY_COMPARE(list.rowCount(), 2);
    QTRY_COMPARE(fx.answered(op), 1);
    // Layouts of every kind: a card's size hint, the window's size, a paint.
    QCoreApplication::postEvent(view->viewport(), new QEvent(QEvent::LayoutRequest));
    fx.navigator->window()->resize(fx.navigator->window()->size() + QSize(0, 10));
    QVERIFY_RENDERED(page);
    QVERIFY_ACCESSIBLE(page);
    QCOMPARE(fx.asked(op), 1);

    QVERIFY(fx.wheel(QStringLiteral("cards"), -1));
    // Compared without waiting: a gesture asks at once. The reply has not been taken in yet, so
    // the next wheel meets a request still running and must not start a second one. Waiting here
    // would let the reply arrive and spoil that case.
    QCOMPARE(fx.asked(op), 2);
    QVERIFY(fx.wheel(QStringLiteral("cards"), -3)); // while it runs
    QCOMPARE(fx.asked(op), 2);
    QTRY_COMPARE(fx.service.lastRequest(op).field(QStringLiteral("offset")), QStringLiteral("2"));
    QTRY_COMPARE(list.rowCount(), 3);
    QVERIFY(fx.wheel(QStringLiteral("cards"), -3)); // one gesture, one request
    QCOMPARE(fx.asked(op), 3);
    QTRY_COMPARE(fx.service.lastRequest(op).field(QStringLiteral("offset")), QStringLiteral("4"));
    QTRY_COMPARE(fx.answered(op), 3);
    QVERIFY(fx.wheel(QStringLiteral("cards"), -1)); // nothing more to ask for
    // The request for offset 4 has answered with the end, so the total stays at 3: one by refresh
    // and two by gestures. A list that forgot the end would ask again at each pull.
    QCOMPARE(fx.asked(op), 3);
    QCOMPARE(view->count(), 3);
    QCOMPARE(list.rows().at(2).legal_name.value_or(QString()), QStringLiteral("Three"));
}

// Checks the order in which cards are built. Those in sight come at once when the model is set or
// changes, so the first paint is not held up by cards nobody sees yet; those below follow after
// the paint. 200 rows are far more than fit, so building all of them would be noticed.
void TestUi::cardsInSightComeFirst() {
    Fixture fx;
    auto* page = new Screen;
    CardListView* view = rowCardsOn(page);
    fx.navigator->setRoot(page);
    QTRY_VERIFY(view->viewport()->height() > 80);
    QStandardItemModel model(200, 1);
    // Rows taken afresh: the cards in sight are built before the list paints, those below once it has.
    view->setModel(&model);
    // Gives the last row allowed before the first paint. For a viewport 400 high it is 400 / 40 +
    // 1 = 11, where rows 0 to 9 fill the view, so a row or two at the edge is tolerated. After the
    // paint the last row has to go beyond 12.
    const int inSight = view->viewport()->height() / 40 + 1;
    QVERIFY(!view->builtRows().isEmpty());
    QVERIFY(view->builtRows().last() <= inSight);
    QVERIFY_RENDERED(page);
    QTRY_VERIFY(view->builtRows().last() > inSight + 1);
    QVERIFY_ACCESSIBLE(page);
    // Rows taken afresh again start from what is in sight.
    model.removeRows(100, 100);
    QVERIFY(view->builtRows().last() <= inSight);
    QVERIFY_RENDERED(page);
    QTRY_VERIFY(view->builtRows().last() > inSight + 1);
}

// Follows the list through a whole scroll: built ahead while idle, scrolled without building,
// built ahead again, and at last rid of what lies far behind. The counter given to rowCardsOn
// tells a card found ready from one built on the spot.
void TestUi::scrollFindsCardsBuiltAhead() {
    Fixture fx;
    auto* page = new Screen;
    int made = 0;
    CardListView* view = rowCardsOn(page, &made);
    fx.navigator->setRoot(page);
    QTRY_VERIFY(view->viewport()->height() > 80);
    QStandardItemModel model(400, 1);
    view->setModel(&model);
    QVERIFY_RENDERED(page);
    QVERIFY_ACCESSIBLE(page);
    // Once the list has painted and is idle, the cards of a further screenful below are built.
    const int band = view->viewport()->height();
    // With a viewport 400 high the bound is 3 * 400 / 40 - 1 = 29, the row that ends 1200 down,
    // three times the height of the view. The rows are 40 high, so their number follows from the
    // height alone.
    QTRY_VERIFY(view->builtRows().last() >= 3 * band / 40 - 1);
    // So a scroll of a few wheel steps builds none of its own, and the list builds ahead again after it.
    const int before = made;
    QVERIFY(fx.wheel(QStringLiteral("cards"), -3));
    QCOMPARE(made, before);
    // Remembers how far the list had built when the wheel stopped. The wait that follows asks for
    // any row beyond it, which proves that building ahead starts again from the new position
    // instead of being done once.
    const int reached = view->builtRows().last();
    QTRY_VERIFY(view->builtRows().last() > reached);
    QVERIFY_RENDERED(page);
    // What is far behind goes.
    for (int i = 0; i < 6 && view->verticalScrollBar()->value() < 4 * band; ++i)
        QVERIFY(fx.wheel(QStringLiteral("cards"), -10));
    // The wheeling before it is limited to six goes of ten steps, so a list that does not scroll
    // fails here instead of looping without end. Four heights is far enough for row 0 to lie
    // outside what the list keeps, and its card must then be gone.
    QTRY_VERIFY(view->verticalScrollBar()->value() >= 4 * band);
    QTRY_VERIFY(!view->card(0));
}

void TestUi::watchedListsCloseCleanly() {
    // A card list following its pages, with a watch of its own on the viewport, closed with its page. The viewport
    // still gets events while the list is being destroyed: a filter that asks the dying list for its viewport then
    // is a call into a dead object, which the sanitizers stop here.
    Fixture fx;
    fx.navigator->setRoot(new Screen);
    PagedList<get_all_legal_response::LegalDetail> list;
    auto* page = new Screen;
    CardListView* view = rowCardsOn(page);
    view->setPagedList(&list);
    int resized = 0;
    // The handler returns false, so the event goes on to the list as if nobody watched. The view
    // is named as the owner beside the watched viewport, and the two die one after the other,
    // which is the moment this test is about.
    EventWatch::on(view->viewport(), view, {QEvent::Resize}, [&resized](QEvent*) {
        ++resized;
        return false;
    });
    fx.navigator->push(page);
    // Waits until the watch has seen an event before the page is closed. Without that the test
    // could pass with a watch that had not worked at all. The guarded pointer then shows that the
    // list was really destroyed.
    QTRY_VERIFY(resized > 0);
    QPointer<QWidget> gone(view);
    fx.navigator->pop();
    QTRY_VERIFY(!gone);
}

void TestUi::firstStepBuildsOnlyWhatComesIntoSight() {
    Fixture fx;
    auto* page = new Screen;
    int made = 0;
    CardListView* view = rowCardsOn(page, &made);
    fx.navigator->setRoot(page);
    QTRY_VERIFY(view->viewport()->height() > 200);
    // A window not yet exposed does not paint, so repaint would do nothing and the state "painted
    // once but not idle yet" could not be set up. The height above 200 makes room for more than
    // the rows a single step brings in.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    QStandardItemModel model(400, 1);
    view->setModel(&model);
    // repaint draws before it returns, unlike update, which only queues a paint. So no event loop
    // runs between the model and the wheel step, and the list gets no idle moment in which to
    // build ahead.
    view->viewport()->repaint(); // its first paint
    // A wheel step before the list has been idle builds the cards it brings into sight (three rows of 40 and the
    // one cut at the bottom), not the bands around them: those come while the list is idle. Sent straight to the
    // list, so that nothing queued runs in between.
    const int before = made;
    const QPointF at(view->viewport()->rect().center());
    QWheelEvent step(at, view->viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &step);
    QCOMPARE(view->verticalScrollBar()->value(), 120);
    QVERIFY2(made - before <= 4, qPrintable(QString::number(made - before)));
    const int band = view->viewport()->height();
    // The same bound as for building ahead, moved by the 120 scrolled: with a viewport 400 high,
    // (120 + 1200) / 40 - 1 = 32. It is awaited, because these cards may come only once the list
    // is idle.
    QTRY_VERIFY(view->builtRows().last() >= (120 + 3 * band) / 40 - 1);
    QVERIFY_RENDERED(page);
}

// Cards may change their height after they were placed. The hidden box takes no room and no
// spacing in its layout, so showing it adds 120 and one spacing; with a spacing of 6 the card
// grows by 126. Hiding it has to give the old height back, so the height may not merely grow.
void TestUi::cardThatGrowsPushesTheNextDown() {
    Fixture fx;
    auto* page = new Screen;
    CardListView* view = cardsOn(page);
    view->setFactory([](int row, QWidget* parent) -> QWidget* {
        auto* card = new TapCard(parent);
        card->setAccessibleName(QStringLiteral("Row %1").arg(row));
        auto* column = new QVBoxLayout(card);
        column->addWidget(new QLabel(QStringLiteral("Row %1").arg(row)));
        auto* more = new QWidget;
        more->setObjectName(QStringLiteral("more"));
        more->setFixedHeight(120);
        more->hide();
        column->addWidget(more);
        return card;
    });
    fx.navigator->setRoot(page);
    QStandardItemModel model(50, 1);
    view->setModel(&model);
    QVERIFY_RENDERED(page);
    QVERIFY_ACCESSIBLE(page);
    // The second card has to exist before heights are compared, since its top edge is read after
    // the first has grown. Its place is the proof that the rows below were moved, not painted
    // over.
    QTRY_VERIFY(view->card(1));
    const int height = view->card(0)->height();
    // Measured once, a card is measured again when its size hint changes, and the rows below make room.
    view->card(0)->findChild<QWidget*>(QStringLiteral("more"))->show();
    QTRY_COMPARE(view->card(0)->height(), height + 120 + view->card(0)->layout()->spacing());
    QVERIFY(view->card(1)->geometry().top() >= view->card(0)->geometry().bottom());
    view->card(0)->findChild<QWidget*>(QStringLiteral("more"))->hide();
    QTRY_COMPARE(view->card(0)->height(), height);
    QVERIFY_RENDERED(page);
}

// The picker shows the entries it is given and reports what happens; filtering and marking are
// left to its owner, here the `fill` function. Both signals lead back to fill, so the entries are
// replaced while the dialog is open, and the focus and current row must survive that.
void TestUi::pickerByKeys() {
    Fixture fx;
    auto* page = new FormPage;
    fx.navigator->setRoot(page);
    auto* picker = new ChoicePickerDialog(QStringLiteral("Select Type"), QStringLiteral("Search Type"), QString());
    const QStringList names{"Cement", "Steel Bars", "Sand"};
    // Maps a row of the picker to its place in `names`. Typing "s" leaves Steel Bars and Sand, so
    // `shown` is {1, 2}, and the first row then means name 1. Without this list a tap on row 0
    // would pick Cement, which is not even in sight.
    QList<int> shown;
    int picked = -1;
    QString search;
    auto fill = [&] {
        shown.clear();
        QList<ChoicePickerDialog::Entry> entries;
        for (int i = 0; i < names.size(); ++i)
            if (names.at(i).contains(search, Qt::CaseInsensitive)) {
                shown << i;
                entries << ChoicePickerDialog::Entry{names.at(i), QString(), i == picked};
            }
        picker->setEntries(entries);
    };
    connect(picker, &ChoicePickerDialog::searchEdited, page, [&](const QString& text) {
        search = text;
        fill();
    });
    connect(picker, &ChoicePickerDialog::entryTapped, page, [&](int row) {
        // A row the list does not have gives -1, which marks no entry as picked. fill has to run
        // after this line, as it compares each index with `picked` to set the mark.
        picked = shown.value(row, -1);
        fill();
    });
    fill();
    fx.navigator->pushDialog(picker);
    QCOMPARE(fx.focused()->objectName(), QStringLiteral("pickerSearchField"));
    fx.typeHere(QStringLiteral("s"));
    QCOMPARE(shown, (QList<int>{1, 2})); // typing filters
    // Down moves from the search field into the list, whose first row becomes the current one.
    // Return there picks row 0 of what is shown, Steel Bars, name 1.
    fx.press(Qt::Key_Down);
    QCOMPARE(fx.focused()->objectName(), QStringLiteral("pickerList"));
    fx.press(Qt::Key_Return);
    QCOMPARE(picked, 1);
    // The row read out is the one picked, by its name and marked.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(fx.focused());
    QString spoken;
    for (int i = 0; list && i < list->childCount(); ++i)
        if (list->child(i)->state().focused)
            spoken = list->child(i)->text(QAccessible::Name);
    // The focus in a list is the state of one of its children, so the loop before looks for the
    // child that says it is focused. The picked state is part of the spoken name, because a mark
    // drawn beside the text would not be read out.
    QCOMPARE(spoken, QStringLiteral("Steel Bars, selected"));
    QCOMPARE(fx.navigator->top(), picker); // a pick leaves it open
    fx.press(Qt::Key_Escape);
    QTRY_COMPARE(fx.navigator->top(), page);
}

// Follows a date from field to picker and back, twice: once by moving about the calendar, once by
// typing. Return and Space both have to open the picker, and closing it has to bring the focus
// back to the field.
void TestUi::datePickerTakesKeysAndTypedDates() {
    Fixture fx;
    auto* page = new FormPage;
    auto* field = new DateField(QStringLiteral("Select Date"), QStringLiteral("dd MMM yyyy"), page);
    field->setObjectName(QStringLiteral("dateField"));
    field->setDate(QDate(2024, 3, 5));
    page->layout()->addWidget(field);
    fx.navigator->setRoot(page);
    QVERIFY(fx.tabTo(QStringLiteral("dateField")));
    fx.press(Qt::Key_Return);
    QVERIFY(fx.top<DatePickerDialog>());
    auto* entry = fx.navigator->top()->findChild<QDateEdit*>(QStringLiteral("datePickerEntry"));
    QCOMPARE(entry->text(), QStringLiteral("05 Mar 2024")); // the field's own form
    // Right a day, Down a week, Page Down a month, Page Up back a month, Enter picks.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp})
        fx.press(key);
    // The keys one by one from 5 March: Right gives the 6th, Down the 13th, Page Down 13 April and
    // then 13 May, Page Up 13 April again. The entry follows the calendar at each step without
    // having the focus.
    QCOMPARE(entry->text(), QStringLiteral("13 Apr 2024"));
    fx.press(Qt::Key_Return);
    QTRY_VERIFY(!fx.top<DatePickerDialog>());
    QCOMPARE(field->date(), QDate(2024, 4, 13));
    QCOMPARE(field->text(), QStringLiteral("13 Apr 2024"));
    QCOMPARE(fx.focused(), field);

    // Digits typed on the calendar make a date in the field's form.
    fx.press(Qt::Key_Space);
    QVERIFY(fx.top<DatePickerDialog>());
    // The calendar has the focus here. The first digits have to move it to the entry without being
    // lost: "21" becomes the day, and "Jun2025" then fills month and year, though no blank was
    // typed between the parts.
    fx.typeHere(QStringLiteral("21"));
    QCOMPARE(fx.focused()->objectName(), QStringLiteral("datePickerEntry"));
    fx.typeHere(QStringLiteral("Jun2025"));
    fx.press(Qt::Key_Return);
    QTRY_VERIFY(!fx.top<DatePickerDialog>());
    QCOMPARE(field->date(), QDate(2025, 6, 21));
}

// A click in the entry selects no section; digits typed then still make the date: the section clicked in, or a
// whole new date when the click lands past the text.
void TestUi::datePickerEntryTakesDigitsAfterAClick() {
    Fixture fx;
    auto* page = new FormPage;
    fx.navigator->setRoot(page);
    QDate picked;
    // Opens the picker afresh at 17 December 2026 and gives the line edit inside its entry, which
    // is what a click really hits. It gives null when no picker is on top, so a caller can tell
    // that opening failed.
    const auto open = [&] {
        DatePickerDialog::open(page, QDate(2026, 12, 17), QDate(2000, 1, 1), QDate(2501, 1, 1),
                               [&picked](const QDate& day) { picked = day; });
        auto* dates = fx.top<DatePickerDialog>()
                          ? fx.navigator->top()->findChild<QDateEdit*>(QStringLiteral("datePickerEntry"))
                          : nullptr;
        return dates ? dates->findChild<QLineEdit*>() : nullptr;
    };
    QLineEdit* entry = open();
    QVERIFY(entry);
    QVERIFY(fx.tap(QStringLiteral("datePickerEntry"))); // its centre lies past "17-12-2026"
    fx.typeHere(QStringLiteral("03052030"));
    fx.press(Qt::Key_Return);
    QTRY_VERIFY(!fx.top<DatePickerDialog>());
    // The typed digits read 03, 05, 2030 as day, month and year, so the result is 3 May. None of
    // the old date is left, since the click lay past the text and the digits began a new one.
    QCOMPARE(picked, QDate(2030, 5, 3));

    entry = open();
    QVERIFY(entry);
    // Aims between the two digits of the month: the width of "17-1" is where the second one
    // begins, and 2 more are just inside it. Typing 08 then has to replace the month alone and
    // leave the 17 and 2026, giving 17 August 2026.
    QVERIFY(fx.tapAt(entry,
                     QPoint(entry->fontMetrics().horizontalAdvance(QStringLiteral("17-1")) + 2, entry->height() / 2)));
    QVERIFY(!entry->hasSelectedText());
    fx.typeHere(QStringLiteral("08"));
    fx.press(Qt::Key_Return);
    QTRY_VERIFY(!fx.top<DatePickerDialog>());
    QCOMPARE(picked, QDate(2026, 8, 17));
}

// Days outside the range are painted lighter on every month shown (the render check measures the pixels) and
// neither a click nor the arrows land on them.
void TestUi::datePickerShowsItsBounds() {
    // Declared before the fixture and so destroyed after it: the look stays in force for as long
    // as the window exists. Colours read by the render check depend on it.
    const ThemeLook look;
    Fixture fx;
    auto* page = new FormPage;
    fx.navigator->setRoot(page);
    DatePickerDialog::open(page, QDate(2024, 3, 12), QDate(2024, 3, 10), QDate(2024, 3, 20), {});
    auto* picker = fx.top<DatePickerDialog>();
    QVERIFY(picker);
    auto* days = picker->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(days);
    // The cell of a day of March (the grid's rows before the 1st hold February's last days).
    auto cellOf = [days](int day) {
        bool march = false;
        for (int r = 0; r < days->model()->rowCount(); ++r)
            for (int c = 0; c < days->model()->columnCount(); ++c) {
                const QModelIndex i = days->model()->index(r, c);
                bool number = false;
                const int shown = i.data().toInt(&number);
                if (number && shown == 1)
                    march = true;
                if (march && number && shown == day)
                    return i;
            }
        return QModelIndex();
    };
    QVERIFY_RENDERED(picker);
    QVERIFY(fx.tapAt(days->viewport(), days->visualRect(cellOf(5)).center()));
    // The 5th lies before the first day allowed, so the click changes nothing. The date and the
    // grid's current cell are compared separately, because the grid can move its own mark while
    // the calendar keeps its date.
    QCOMPARE(picker->calendar()->selectedDate(), QDate(2024, 3, 12));
    QCOMPARE(days->currentIndex(), cellOf(12));
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left})
        fx.press(key);
    // Three steps left from the 12th would reach the 9th; the bound stops them at the 10th. The
    // third press must neither move the date nor the mark in the grid.
    QCOMPARE(picker->calendar()->selectedDate(), QDate(2024, 3, 10));
    QCOMPARE(days->currentIndex(), cellOf(10));
    // Months wholly outside the bounds, and the one after, are painted so too.
    for (int month : {2, 4}) {
        picker->calendar()->setCurrentPage(2024, month);
        QVERIFY_RENDERED(picker);
    }
}

void TestUi::datePickerTakesTypedDatesWithinBounds_data() {
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("picked");
    // The day typed first makes 03/03/2025, before the first day; the month then brings it within.
    QTest::newRow("prefix before the first day")
        << QDate(2025, 3, 31) << QDate(2101, 1, 1) << QStringLiteral("03042025") << QDate(2025, 4, 3);
    // The day typed first makes 28/03/2025, after the last day.
    QTest::newRow("prefix after the last day")
        << QDate(2000, 1, 1) << QDate(2025, 3, 10) << QStringLiteral("28022025") << QDate(2025, 2, 28);
    QTest::newRow("whole date before the first day")
        << QDate(2025, 3, 31) << QDate(2101, 1, 1) << QStringLiteral("01032025") << QDate();
}

// A date typed digit by digit is taken once whole and within the bounds; one outside them is not picked.
void TestUi::datePickerTakesTypedDatesWithinBounds() {
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QString, typed);
    QFETCH(QDate, picked);
    Fixture fx;
    auto* page = new FormPage;
    fx.navigator->setRoot(page);
    // The picker needs a start within its bounds, and 20 March 2025 is not so in these rows. It
    // becomes 31 March where that is the first day, and 10 March where that is the last. The rows'
    // notes on month and year follow from it: both starts lie in March 2025.
    const QDate initial = std::clamp(QDate(2025, 3, 20), first, last);
    QDate got;
    DatePickerDialog::open(
        page, initial, first, last, [&got](const QDate& day) { got = day; }, QStringLiteral("dd/MM/yyyy"));
    auto* picker = fx.top<DatePickerDialog>();
    QVERIFY(picker);
    fx.typeHere(typed);
    fx.press(Qt::Key_Return);
    if (picked.isValid()) {
        QTRY_VERIFY(!fx.top<DatePickerDialog>());
        QCOMPARE(got, picked);
    } else {
        // An invalid date in the row means the picker has to refuse. Then it stays open, the
        // callback has not run and the calendar still shows its start, so the rejected date leaves
        // no trace. There is nothing to wait for, as all of this must hold right after Enter.
        QCOMPARE(fx.top<DatePickerDialog>(), picker);
        QVERIFY(!got.isValid());
        QCOMPARE(picker->calendar()->selectedDate(), initial);
    }
}

void TestUi::dialogButtonsTakeTheWidthAsked_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("buttons");
    QTest::newRow("own width") << 0 << 2;
    QTest::newRow("250 each") << 250 << 2;
    QTest::newRow("one 450") << 450 << 1;
    // The test tells the cases apart by value: above 0 is a width in pixels, 0 is the button's own
    // width, and fullWidth has to be neither. The cast turns the constant into the int the column
    // was declared with.
    QTest::newRow("one across the card") << int(PlainDialog::fullWidth) << 1;
    QTest::newRow("two across the card") << int(PlainDialog::fullWidth) << 2;
}

// Buttons are drawn at the width a dialog asks for; "full width" shares the card's width between them.
void TestUi::dialogButtonsTakeTheWidthAsked() {
    QFETCH(int, width);
    QFETCH(int, buttons);
    Fixture fx;
    auto* page = new FormPage;
    fx.navigator->setRoot(page);
    auto* dialog = new PlainDialog(QStringLiteral("Asha Patil"), {.titleBar = true, .buttonWidth = width});
    auto* content = new QLabel(QStringLiteral("Mobile Number : 9876543210"));
    // Makes the card clearly wider than two buttons of ordinary width. On a narrow card buttons of
    // their own width might fill it by chance, and sharing the width would not be told from
    // leaving them alone.
    content->setMinimumWidth(400);
    dialog->setContent(content);
    QList<QPushButton*> added;
    for (int i = 0; i < buttons; ++i)
        added << dialog->addButton(i == 0 ? QStringLiteral("CLOSE") : QStringLiteral("SUBMIT"), [] {});
    fx.navigator->pushDialog(dialog);
    QTRY_VERIFY(added.first()->isVisible());
    const QWidget* card = findNamed<QWidget>(dialog, QStringLiteral("plainDialogCard"));
    // For full width, the card less 24 at either side and 16 between two buttons is what they
    // share. On a card 448 wide one button has to take at least 400, and two at least 192 each.
    // Buttons of their own width are never narrower than 90, even when their text would need less.
    for (const QPushButton* b : added) {
        if (width > 0)
            QCOMPARE(b->width(), width);
        else if (width == PlainDialog::fullWidth)
            QVERIFY2(b->width() * buttons >= card->width() - 2 * 24 - 16 * (buttons - 1),
                     qPrintable(QString::number(b->width()) + u" in " + QString::number(card->width())));
        else
            QCOMPARE(b->width(), std::max(90, b->sizeHint().width()));
    }
    QVERIFY_RENDERED(dialog);
}

// The one search field: the glass inside at its start, the text after it, and a close mark only while it holds text.
void TestUi::searchFieldHoldsItsMarks() {
    Fixture fx;
    auto* page = new FormPage;
    auto* field = new SearchField(QStringLiteral("Search by Name"), SearchField::Clear::Mark);
    QWidget* band = SearchField::band(field, 66, 12);
    page->layout()->addWidget(band);
    fx.navigator->setRoot(page);
    QTRY_VERIFY(field->isVisible());
    QCOMPARE(field->height(), 40);
    QCOMPARE(field->x(), 66);
    // right() is the last pixel inside, hence the extra 1. In a band 600 wide the field starts at
    // 66 and is 468 wide, so its right() is 533 and 600 - 533 - 1 gives 66, the same margin as at
    // the start.
    QCOMPARE(band->width() - field->geometry().right() - 1, 66);
    auto* glass = findNamed<QLabel>(field, QStringLiteral("searchMark"));
    QVERIFY(field->rect().contains(glass->geometry()));
    // The glass sits in the first eighth of the field, and the text margin is at least as wide as
    // the glass. Without that margin the typed text would run underneath it.
    QVERIFY(glass->x() < field->width() / 8 && field->textMargins().left() >= glass->width());
    auto* clear = findNamed<QToolButton>(field, QStringLiteral("searchClear"));
    QVERIFY(!clear->isVisible());
    QSignalSpy cleared(field, &SearchField::cleared);
    QVERIFY(fx.type(QStringLiteral("searchField"), QStringLiteral("Deed")));
    QVERIFY(clear->isVisible());
    QVERIFY(field->rect().contains(clear->geometry()));
    QVERIFY_RENDERED(page);
    // One tap on the mark has to do four things: empty the text, report it once, hide the mark and
    // leave the focus in the field so that typing can go on. A button that took the focus would
    // break the last.
    QVERIFY(fx.tap(clear));
    QCOMPARE(field->text(), QString());
    QCOMPARE(cleared.count(), 1);
    QVERIFY(!clear->isVisible());
    QVERIFY(field->hasFocus());
}

// A dialog with a field opens with the focus in its first field (a chooser is no field), so typing at once is kept;
// one without keeps the focus on its default button.
void TestUi::dialogsOpenInTheirFirstField() {
    Fixture fx;
    auto* page = new FormPage;
    fx.navigator->setRoot(page);
    auto* dialog = new PlainDialog(QStringLiteral("Add"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // A ChooserField is a line edit too, as renderCheckFindsFieldTextsCut uses it, so a plain
    // search for the first line edit would find it. It is placed before the real fields to show
    // that the dialog passes over it.
    auto* chooser = new ChooserField(QStringLiteral("Select Date"));
    chooser->setObjectName(QStringLiteral("chooser"));
    column->addWidget(chooser);
    for (const char* name : {"titleField", "remarkField"}) {
        auto* field = new QLineEdit;
        field->setObjectName(QLatin1String(name));
        field->setAccessibleName(QLatin1String(name));
        column->addWidget(field);
    }
    dialog->setContent(content);
    dialog->setCancelButton(dialog->addButton(QStringLiteral("CLOSE"), [dialog] { dialog->closeDialog(); }));
    int added = 0;
    // The default button only counts, so the dialog is still open for the checks behind it. Enter
    // is pressed in the field and has to run this button although the focus is elsewhere.
    dialog->setDefaultButton(dialog->addButton(QStringLiteral("ADD"), [&added] { ++added; }));
    fx.navigator->pushDialog(dialog);
    QCOMPARE(fx.focused()->objectName(), QStringLiteral("titleField"));
    fx.typeHere(QStringLiteral("Pumps"));
    QCOMPARE(findNamed<QLineEdit>(dialog, QStringLiteral("titleField"))->text(), QStringLiteral("Pumps"));
    fx.press(Qt::Key_Return); // Enter still runs the default
    QCOMPARE(added, 1);
    QVERIFY_ACCESSIBLE(dialog);
    fx.press(Qt::Key_Escape);
    QTRY_COMPARE(fx.navigator->top(), page);
    auto* plain = new PlainDialog(QStringLiteral("Saved"));
    plain->setDefaultButton(plain->addButton(QStringLiteral("OK"), [plain] { plain->closeDialog(); }));
    fx.navigator->pushDialog(plain);
    QCOMPARE(fx.focused(), plain->defaultButton());
}

// A screen starts when it is first shown and not when it is made, as its services come from the
// navigator it stands in. Covering it with another page and coming back shows it again, yet the
// count stays at 1, so the work of the start is not repeated.
void TestUi::screenStartsWhenFirstShown() {
    Fixture fx;
    auto* screen = new CountingScreen;
    QCOMPARE(screen->starts, 0);
    fx.navigator->setRoot(screen);
    QCOMPARE(screen->starts, 1);
    fx.navigator->push(new QWidget);
    fx.navigator->pop();
    QCOMPARE(screen->starts, 1);
    // Compares addresses: the screen has to use the fixture's own network object. A copy, or one
    // made elsewhere, would send requests the test does not see.
    QCOMPARE(&screen->services().network, &fx.network);
}

using ScreenFactory = std::function<QWidget*()>;

// The rows hold functions that make a page, not pages. Data slots run before the test has its
// fixture, and each of the two openings needs a page of its own, since a closed one is deleted.
void TestUi::readyAtEveryOpening_data() {
    QTest::addColumn<ScreenFactory>("make");
    QTest::addColumn<QString>("name");
    // The name does double duty: it labels the row in the output and is the name looked for in the
    // ready log. It has to match what the page logs letter by letter, so the spelling is taken
    // over as it stands.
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

void TestUi::readyAtEveryOpening() {
    QFETCH(ScreenFactory, make);
    QFETCH(QString, name);
    // Created before any page, so that no ready line can pass unheard. The count is a running
    // total for the name, which is why the number of the opening is also the number of lines
    // expected: 1, then 2.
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
        // Forces one more paint after the page has reported. Readiness tied to painting would be
        // logged again here; the count has to stay where it was.
        page->update();
        QCoreApplication::processEvents();
        QCOMPARE(readyLines(), opening);
        fx.navigator->pop();
        // Waits for the first page to be deleted before the second is made. Otherwise a late line
        // from the old page could be counted for the new one.
        QTRY_VERIFY(page.isNull());
    }
}

void TestUi::wheelPullsOncePerGesture_data() {
    // Steps as "dy@ms"; what each step pulls: '.' nothing, 'T' the top, 'E' the end. Two notches make a pull.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("pulls");
    // A spin of 31 notches at 10 ms apart. Two notches of 120 make the 240 a pull needs, so the
    // second step pulls and the 29 after it do nothing: the expected text is a dot, an E and 29
    // dots.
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
    // These rows narrow down what counts as a pause. Steps 400 ms apart still belong to one
    // gesture, although it lasts 1600 ms in all, while the row below starts a new gesture after
    // 580 ms, from 20 to 600. So the gap since the last step matters, not the age of the gesture.
    QTest::newRow("slow steps stay one gesture")
        << QStringList{"-120@0", "-120@400", "-120@800", "-120@1200", "-120@1600"} << false << ".E...";
    QTest::newRow("a pause starts another")
        << QStringList{"-120@0", "-120@10", "-120@20", "-120@600", "-120@610"} << false << ".E..E";
    QTest::newRow("a pause resets the travel") << QStringList{"-120@0", "-120@600"} << false << "..";
    // Down, up, down moves by -120, 0 and -120 in total. The 240 are not reached in either
    // direction, although 360 were travelled, so turning back does not add up to a pull.
    QTest::newRow("back and forth") << QStringList{"-120@0", "120@10", "-120@20"} << false << "...";
    QTest::newRow("not while one runs") << QStringList{"-120@0", "-120@10", "-120@600", "-120@610"} << true << "....";
}

void TestUi::wheelPullsOncePerGesture() {
    QFETCH(QStringList, steps);
    QFETCH(bool, busy);
    QFETCH(QString, pulls);
    PullGesture gesture(240);
    QString got;
    for (const QString& step : steps) {
        // A step "-120@10" splits into the distance -120 and the time 10. The time is an argument,
        // so pauses of half a second are tested without waiting for them. Each step adds one
        // letter to `got`, which lines up with the row's text.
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

// Opens and closes come in pairs, as two parts of a page may be loading at once. After two opens
// and one close a loading dialog has to be up still; the second close takes it away and leaves the
// page alone at depth 1.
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
    // A close without a matching open. What lies on top is an alert, and below it a page; a close
    // that simply popped the top would take one of them away. The depth stays at root, page and
    // alert, 3 in all.
    CustomLoading::progressDialog(page, false);
    QCOMPARE(fx.navigator->depth(), 3);
    QCOMPARE(fx.alertText(), QStringLiteral("kept"));
    // A loading dialog under an alert is closed without touching the alert above it.
    CustomLoading::progressDialog(page, true);
    showMessageAlert(page, QStringLiteral("on top"));
    CustomLoading::progressDialog(page, false);
    QCOMPARE(fx.loadingDialogs(), 0);
    // The loading dialog lay between the page and this alert. It is taken out from the middle, so
    // an answer that arrives late does not close a message the user has not read.
    QCOMPARE(fx.alertText(), QStringLiteral("on top"));
}

void TestUi::alertButtonsCloseThenAct() {
    Fixture fx;
    auto* page = new QWidget;
    fx.navigator->setRoot(page);
    // Holds the depth seen from inside the YES handler. With the alert open the depth is 2, so
    // reading 1 proves that the alert was gone before the handler ran; a handler that opens a page
    // or another alert can rely on that. -1 would mean that it did not run.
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

void TestUi::onePressAsksOnce_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("press");
    // Two kinds of question and three kinds of press make six rows. The name of a row is joined
    // from both, and the test picks its way by the same two words.
    for (const char* question : {"message alert", "plain dialog"})
        for (const char* press : {"accessible", "mouse", "space"})
            QTest::newRow(qPrintable(QString::fromLatin1(question) + u" / " + QLatin1String(press)))
                << QString::fromLatin1(question) << QString::fromLatin1(press);
}

// A submit that opens a question takes no second press until the question is answered: an assistive press takes
// 100 ms to click, so two of them 120 ms apart would otherwise ask twice and send twice.
void TestUi::onePressAsksOnce() {
    QFETCH(QString, question);
    QFETCH(QString, press);
    Fixture fx;
    auto* page = new QWidget;
    auto* submit = new QPushButton(QStringLiteral("ASSIGN"), page);
    submit->setGeometry(10, 10, 120, 40);
    int yes = 0;
    // The choice is made when the button is clicked, so one button serves both kinds of question.
    // The handler's captures refer to locals of the test, which outlive the clicks sent here.
    QObject::connect(submit, &QPushButton::clicked, page, [&] {
        const auto onYes = [&] { ++yes; };
        if (question == u"message alert")
            showConfirmAlert(page, QStringLiteral("Sure?"), onYes);
        else
            showPlainDialog(page, QStringLiteral("Sure?"),
                            {{QStringLiteral("No"), {}}, {QStringLiteral("Yes"), onYes}});
    });
    fx.navigator->setRoot(page);
    const auto asked = [&] { return fx.navigator->depth() - 1; };
    // The action is fetched while the button is enabled and used again for the second press, as an
    // assistive tool would keep hold of it. Asking for the press this way starts a click that
    // comes later, which is why the first question is awaited.
    QAccessibleActionInterface* action = QAccessible::queryAccessibleInterface(submit)->actionInterface();
    const auto pressSubmit = [&] {
        if (press == u"accessible")
            action->doAction(QAccessibleActionInterface::pressAction());
        else if (press == u"mouse")
            QTest::mouseClick(submit, Qt::LeftButton);
        else
            QTest::keyClick(submit, Qt::Key_Space);
    };
    pressSubmit();
    QTRY_COMPARE(asked(), 1);
    QVERIFY(!submit->isEnabled());
    // The second press meets a disabled button. An accessible press clicks after a delay, so the
    // count alone would still be 1 with a click on its way; looking at the button being down shows
    // at once that none has begun.
    pressSubmit();
    QVERIFY(!submit->isDown()); // a disabled button starts no click
    QCOMPARE(asked(), 1);
    // Answered: the submit takes presses again, and YES runs once.
    fx.navigator->back();
    // Going back answers the question without YES, so the depth falls to 1 and the count of
    // questions to 0. The button has to be enabled again on this way out too, or a cancelled
    // question would lock the form.
    QCOMPARE(asked(), 0);
    QVERIFY(submit->isEnabled());
    pressSubmit();
    QTRY_COMPARE(asked(), 1);
    QVERIFY(fx.tap(question == u"message alert" ? QStringLiteral("YES") : QStringLiteral("Yes")));
    QCOMPARE(yes, 1);
    QVERIFY(submit->isEnabled());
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
    // The leading colons are needed: inside the class the plain name means the test slot itself,
    // which takes no arguments. The function raises the first letter and lowers the rest, so
    // "pENDING" becomes "Pending", while a text that starts with a digit keeps its small letters.
    QCOMPARE(::capitalize(in), out);
}

// The third text decides on the button: empty means none, and a text without the enabled flag
// means one that cannot be pressed. The first two rows have no parent and are held by smart
// pointers; the last is given to the navigator, which puts it on screen so that it can be tapped.
void TestUi::rowThreeTextButton() {
    std::unique_ptr<QWidget> none(rowThreeText("Title", "Value", QString()));
    QVERIFY(!none->findChild<QPushButton*>(QStringLiteral("rowButton")));
    std::unique_ptr<QWidget> disabled(rowThreeText("Title", "Value", "VIEW"));
    auto* b = disabled->findChild<QPushButton*>(QStringLiteral("rowButton"));
    QVERIFY(b);
    QVERIFY(!b->isEnabled());
    int taps = 0;
    Fixture fx;
    QWidget* enabled = rowThreeText(
        "Title", "Value", "VIEW", true, [&] { ++taps; }, " (sub)");
    fx.navigator->setRoot(enabled);
    auto* e = enabled->findChild<QPushButton*>(QStringLiteral("rowButton"));
    QVERIFY(e->isEnabled());
    QVERIFY(fx.tap(e));
    QCOMPARE(taps, 1);
    QCOMPARE(enabled->findChild<QLabel*>(QStringLiteral("rowSubValue"))->text(), QStringLiteral(" (sub)"));
}

void TestUi::wrappingTextsTakeTheRoomOfTheirRow_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("a remark in a wide row") << 900 << "Shuttering checked, cover blocks fixed" << true;
    QTest::newRow("grades in a wide row") << 900 << "OPC 53 CEMENT, PPC / CEMENT" << true;
    QTest::newRow("a date and a name") << 900 << "01-03-2024 by Sunita Deshmukh" << true;
    QTest::newRow("a remark in a narrow row") << 520 << "Shuttering checked, cover blocks fixed" << false;
}

// A value beside its title and a free space is on one line while the row has room for it, and wraps, whole, only
// where it has not.
void TestUi::wrappingTextsTakeTheRoomOfTheirRow() {
    QFETCH(int, width);
    QFETCH(QString, value);
    QFETCH(bool, oneLine);
    Fixture fx;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(rowThreeText(QStringLiteral("Notes"), value));
    column->addStretch(1);
    fx.navigator->setRoot(page);
    // A minimum width left on the navigator would hold it wider than the 520 of the narrow row,
    // and the text would then not have to wrap. The lowered minimum lets resize have its way.
    fx.navigator->setMinimumSize(0, 0);
    fx.navigator->resize(width, 300);
    QTRY_COMPARE(page->width(), width);
    // Delivers the layout requests still waiting, so that the heights below are those of the final
    // layout. Without it a label could still have the height it had at the former width.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* shown = page->findChild<AppText*>(QStringLiteral("rowValue"));
    // The height at a practically unlimited width is that of a single line. The next comparison
    // uses it as a measure: if one line is 20 high, the wide row has to give 20 at its real width,
    // and the narrow one more, such as 40 for two lines.
    const int line = shown->heightForWidth(QWIDGETSIZE_MAX / 2);
    QCOMPARE(shown->heightForWidth(shown->width()) == line, oneLine);
    QVERIFY(shown->height() >= shown->heightForWidth(shown->width()));
    QVERIFY_RENDERED(page);
}

void TestUi::dialogWithoutTitleStartsWithItsContent() {
    Fixture fx;
    fx.navigator->setRoot(new QWidget);
    auto* dialog = new PlainDialog(QString());
    auto* header = new AppText(QStringLiteral("Approve Payment"), 17, Qt::black, Qt::AlignLeft, QFont::Bold);
    dialog->setContent(header);
    dialog->addButton(QStringLiteral("CLOSE"), [] {});
    fx.navigator->pushDialog(dialog);
    QTRY_VERIFY(header->isVisible());
    QWidget* card = dialog->findChild<QWidget*>(QStringLiteral("plainDialogCard"));
    // Measures from the top edge of the card to the first line of the content. An empty title that
    // still took up a line would push the content below the 20 allowed here, leaving a gap that
    // looks like a missing heading.
    const int above = header->mapTo(card, QPoint()).y();
    QVERIFY2(above <= 20, qPrintable(QString::number(above) + u" above the content"));
    QVERIFY_RENDERED(dialog);
}

// The colour is accepted by the constructor but has no effect: both sheets are equal, and the
// background is black. A caller who passes a colour must not expect to see it.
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
    // Focus goes to a widget only in an active window, and the hint depends on the focus.
    // Unfocused, the field shows its label "Name" as the placeholder; once it has the focus the
    // placeholder turns into "Enter name".
    fx.navigator->window()->activateWindow();
    QCOMPARE(name->lineEdit()->placeholderText(), QStringLiteral("Name"));
    name->lineEdit()->setFocus();
    QTRY_VERIFY(name->hintFlag());
    QCOMPARE(name->lineEdit()->placeholderText(), QStringLiteral("Enter name"));
    QTest::keyClicks(name->lineEdit(), QStringLiteral("Asha"));
    // Return moves on to the field given to setNextField. The text typed before stays in the first
    // one, which the last comparison makes sure of.
    QTest::keyClick(name->lineEdit(), Qt::Key_Return);
    QTRY_VERIFY(mobile->lineEdit()->hasFocus());
    QCOMPARE(name->text(), QStringLiteral("Asha"));
}

// The checker gives the message for a wrong value and an empty text for a right one. validateAll
// fails on the empty field and leaves the message to be shown; after "Ravi" the field validates
// and the message is cleared. save hands the text to the last function, where the test picks it
// up.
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
    // The picture starts fully transparent, so a single pixel with any opacity must have come from
    // the drawing. The search stops at the first one. It runs after the first frame has passed,
    // when the animation is known to play.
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
    // Written out as bytes because Qt reads GIF but has no writer for it, so pictureBytes cannot
    // make one.
    QTest::newRow("gif") << QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==")
                         << QSize(1, 1);
    QTest::newRow("bmp") << pictureBytes({7, 5}, "BMP") << QSize(7, 5);
    QTest::newRow("ppm") << pictureBytes({3, 4}, "PPM") << QSize(3, 4);
    QTest::newRow("jpeg start, no picture") << QByteArray("\xFF\xD8\xFF and nothing after") << QSize();
    // The 40 bytes hold the signature of 8 and the header chunk of 25, so the picture's size can
    // still be read, but hardly anything after it. Decoding has to end in a null image and not in
    // a blank one of 20 by 30.
    QTest::newRow("png start, cut short") << pictureBytes({20, 30}).left(40) << QSize();
    QTest::newRow("text") << QByteArray("not a picture") << QSize();
    QTest::newRow("empty") << QByteArray() << QSize();
}

void TestUi::picturesDecodeWhateverTheirKind() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    // The empty size asks for the picture as it is, so the result can be compared with the size it
    // was made in. An expected size that is empty stands for no picture, and the null check then
    // has to agree.
    const QImage image = Pictures::decode(bytes, QSize());
    QCOMPARE(image.isNull(), size.isEmpty());
    if (!size.isEmpty())
        QCOMPARE(image.size(), size);
}

void TestUi::networkImageDecodesAtTheSizeShown() {
    Fixture fx;
    // The cache is shared by all images of the process. Without clearing it, a picture loaded by
    // an earlier test could answer here, and the number of requests counted below would be off.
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
    // The box is 160 by 150 and the picture 800 by 400. To fill the box it is scaled by 0.375, the
    // larger of 0.2 and 0.375, to 300 by 150, and cut to 160. On a screen with a ratio of 2 the
    // pixels double to 320 by 300. This is awaited separately, since Loaded speaks of the bytes
    // and decoding follows.
    QTRY_COMPARE(image->pixmap().size(), (QSizeF(160, 150) * dpr).toSize());

    // A second widget of that size shows it at once: no request, no decoding.
    auto* again = new NetworkImage(image->parentWidget());
    again->setGeometry(image->geometry());
    again->show();
    again->load(fx.network, ServiceConfig::mediaUrl(folder, QStringLiteral("big.jpg")));
    // No QTRY here: the state, the picture and the single request are compared right after load. A
    // version that decoded again would still be without a picture at this point.
    QCOMPARE(again->state(), NetworkImage::State::Loaded);
    QCOMPARE(again->pixmap().size(), image->pixmap().size());
    QCOMPARE(fx.service.requests().size(), 1);

    // Contained instead, the whole picture fits the box, keeping its aspect.
    again->setFit(NetworkImage::Fit::Contain);
    // Contained, the smaller scale counts: 160 / 800 is 0.2, which gives 160 by 80 and leaves part
    // of the box free. The picture has to be decoded anew for the new size, hence the wait.
    QTRY_COMPARE(again->pixmap().size(), (QSizeF(160, 80) * dpr).toSize());

    for (const QString& name : {QStringLiteral("none.png"), QStringLiteral("bad.png")}) {
        NetworkImage failing;
        failing.load(fx.network, ServiceConfig::mediaUrl(folder, name));
        QTRY_COMPARE(failing.state(), NetworkImage::State::Failed);
        QVERIFY(failing.pixmap().isNull());
    }
    NetworkImage empty;
    empty.load(fx.network, ServiceConfig::mediaUrl(folder, QString()));
    // Without a file name there is nothing to ask for, so the image fails inside load, before any
    // event runs. Waiting for a reply would keep a placeholder on screen for no reason.
    QCOMPARE(empty.state(), NetworkImage::State::Failed);
}

void TestUi::networkImageOutlivedByItsDecode() {
    Fixture fx;
    NetworkImage::clearCache();
    // The picture is large, 1600 by 1200, so that its decoding takes some time and the widget can
    // be deleted while it is still running. With a tiny one the result might be there before the
    // delete.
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
    // The second image is Loaded without waiting, from the bytes the first one fetched. It has
    // another size, 120 by 90, so it still needs a decoding of its own, which is awaited on the
    // next line.
    QCOMPARE(second->state(), NetworkImage::State::Loaded); // the bytes are kept
    QTRY_VERIFY(!second->pixmap().isNull());
}

void TestUi::networkImageSkipsPicturesNoLongerWanted() {
    Fixture fx;
    NetworkImage::clearCache();
    const QByteArray bytes = pictureBytes({40, 30});
    // Answers any path with the same small picture. The old names would load just as well as the
    // new ones, so a request for an old one is found in the list of requests and not by a failure.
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
    // Both rounds of load run without the event loop in between, so the second replaces the first
    // before a request goes out. Twenty images and forty loads give twenty requests, none of them
    // for an old name. While cards fly by, the network is thus kept for those that stay.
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
    // The alert's focus proxy is the button that gets the keyboard. It is read from the alert
    // itself, so the check does not depend on which window is active.
    auto* focused = qobject_cast<QPushButton*>(alert->focusProxy());
    QVERIFY(focused);
    QCOMPARE(focused->text(), QStringLiteral("NO"));
    QVERIFY(focused->isDefault());
    QVERIFY_ACCESSIBLE(alert);
    QVERIFY_RENDERED(alert);
    // Enter as the alert opens answers "NO".
    QTest::keyClick(focused, Qt::Key_Return);
    QCOMPARE(no, 1);
    QCOMPARE(yes, 0);
    QVERIFY(fx.alertText().isEmpty());

    showConfirmAlert(
        page, QStringLiteral("Again?"), [&] { ++yes; }, [&] { ++no; });
    // Looked up again because the first alert is closed and its pointer is stale. Space is tried
    // this time: after two alerts and two careless keys "no" is 2 and "yes" still 0.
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
    // The ellipsis counts towards the limit, so the text shown has exactly maxChars characters,
    // the last being the ellipsis. The million characters sent would otherwise be laid out in full
    // and hold up the window.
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
    // The single-line filter takes out the escape character but leaves the rest, so "[31m" stays
    // readable. TextFilter::shown goes further and drops the whole sequence, as the rows of
    // serviceTextIsShownSafely expect.
    QTest::newRow("NUL and ESC") << QStringLiteral("As\u0000ha\u001b[31m") << "Asha[31m";
    QTest::newRow("DEL and C1") << QStringLiteral("a\u007fb\u0085c\u009fd") << "abcd";
    QTest::newRow("bidi override") << QStringLiteral("invoice\u202Efdp.exe") << "invoicefdp.exe";
    QTest::newRow("embeddings") << QStringLiteral("\u202Aa\u202Bb\u202Cc\u202Dd") << "abcd";
    QTest::newRow("isolates") << QStringLiteral("\u2066x\u2067y\u2068z\u2069") << "xyz";
    // Each of carriage return, line feed and tab becomes a blank of its own. The pair after "Asha"
    // therefore leaves two blanks, which no later step joins into one.
    QTest::newRow("lines become blanks") << QStringLiteral("Asha\r\nVerma\tPune") << "Asha  Verma Pune";
    QTest::newRow("other scripts kept") << QStringLiteral("आशा ✓ \U0001F3D7") << QStringLiteral("आशा ✓ \U0001F3D7");
    QTest::newRow("invisible marks") << QStringLiteral("\uFEFFa\u200Eb\u200Fc\u061Cd\u200Be\u2060f") << "abcdef";
    // The joiner is invisible like the marks above but shapes the letters around it in Indic
    // scripts, so removing it would change how a name is written. It is the exception among the
    // zero-width characters tried here.
    QTest::newRow("joiners kept") << QStringLiteral("\u0915\u094D\u200D\u0937")
                                  << QStringLiteral("\u0915\u094D\u200D\u0937");
}

void TestUi::textFilter() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(TextFilter::singleLine(in), out);
    // The limit includes the ellipsis: "abcdef" cut to 4 keeps three letters and adds it. In the
    // next line the building sign takes two UTF-16 units, so the text measures 4, is over the
    // limit of 3 and becomes "ab" with the ellipsis. A text of exactly the limit is left as it is.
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
    QTest::newRow("invisible marks") << QStringLiteral("\u200FAsha\u0000 \u200EVerma\uFEFF") << "Asha Verma";
    // A return and line feed together make one break, a lone return also makes one, and the tab
    // becomes a blank. So three kinds of line end give the same result, and the five words stand
    // on four lines.
    QTest::newRow("line breaks of a multi-line text stay")
        << QStringLiteral("one\r\ntwo\rthree\nfour\tfive") << "one\ntwo\nthree\nfour five";
    QTest::newRow("right-to-left script kept")
        << QStringLiteral("\u0622\u0634\u0627") << QStringLiteral("\u0622\u0634\u0627");
}

void TestUi::serviceTextIsShownSafely() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(TextFilter::shown(in), out);
    // With false the text is for a single line: everything is as before, but breaks turn into
    // blanks. The replacement works on a copy, since `out` is compared again further down.
    QCOMPARE(TextFilter::shown(in, false), QString(out).replace(u'\n', u' '));
    // A label takes the text as it may be shown, and names itself with the whole of it.
    AppText label(in);
    label.setSingleLine(true);
    // 20 by 20 is far too small for these texts, so the label has to cut what it draws. The full
    // text and the accessible name must not be cut with it.
    label.resize(20, 20);
    QCOMPARE(label.fullText(), out);
    QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), out);
    // Setting the text later has to pass through the same filter as the constructor. Doubling the
    // input also puts the end of one copy against the start of the next, where a mark or sequence
    // left open could spoil what follows.
    label.setText(in + in);
    QCOMPARE(label.fullText(), out + out);
}

void TestUi::singleLineFieldsFilterWhatArrives() {
    FloatTextInputField field(QString(), QStringLiteral("Name"), QString());
    QLineEdit* edit = field.lineEdit();
    // A paste goes through insert: the filter sees it and the cursor stays after what was pasted.
    edit->insert(QStringLiteral("Asha\u202E\u001b Verma\u0000"));
    QCOMPARE(field.text(), QStringLiteral("Asha Verma"));
    // The 15 characters or so that arrive shrink to the 10 of "Asha Verma", and the cursor has to
    // stand at 10. Were it placed by the length of what was pasted, it would lie past the end or
    // move when the filter runs.
    QCOMPARE(edit->cursorPosition(), 10);
    edit->setCursorPosition(4);
    // Pasted after "Asha", the isolate disappears and the line break becomes a blank. With the
    // blank already there this makes two, and nothing behind the cursor is changed.
    edit->insert(QStringLiteral("\u2066\n"));
    QCOMPARE(field.text(), QStringLiteral("Asha  Verma"));
    // A flood of text stops at what a field holds.
    edit->clear();
    edit->insert(QString(10000, u'a'));
    QCOMPARE(field.text().size(), TextFilter::maxFieldChars);
    QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name), QStringLiteral("Name"));

    CodeField code(4);
    // The override and the NUL are dropped and leave 432. Then "19" finds room for one more digit:
    // the 1 is taken, the 9 is not, and the code stays at four.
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
    // The card is on screen already, so a child added now stays hidden until it is shown. A hidden
    // label would not be what the user clicks.
    label->show();
    QSignalSpy taps(card, &TapCard::tapped);
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(80, 40));
    QCOMPARE(taps.size(), 1);
    // A click on a text inside the card is the card's.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(taps.size(), 2);
    // A press that leaves the card before it is released is no tap.
    QTest::mousePress(card, Qt::LeftButton, {}, QPoint(80, 40));
    // Sent by hand with the left button held down, which is what a drag looks like to the card. It
    // ends at 400, 400, well outside the 160 by 120 of the card, and the release there must not
    // count, so a user can change their mind.
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 400), card->mapToGlobal(QPointF(400, 400)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(card, &move);
    QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(400, 400));
    QCOMPARE(taps.size(), 2);
    QTest::keyClick(card, Qt::Key_Space);
    QTest::keyClick(card, Qt::Key_Return);
    QTest::keyClick(card, Qt::Key_Enter, Qt::KeypadModifier);
    // Two mouse taps and three keys, Space, Return and the Enter of the number pad, make five. The
    // accessible press adds the sixth, and is awaited because it need not act inside the call.
    QCOMPARE(taps.size(), 5);
    QVERIFY(card->focusPolicy() & Qt::TabFocus);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(card);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Godavari Residency"));
    QCOMPARE(iface->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(taps.size(), 6);
}

void TestUi::iconButtonsShowOnWhatTheySitOn() {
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
    // The shares below are read from what the window has drawn, so it has to be exposed first. A
    // window that has not painted yet would give shares that say nothing about the buttons.
    QVERIFY(QTest::qWaitForWindowExposed(page));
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

void TestUi::appBarColumnsNeverOverlap_data() {
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("actions");
    // "middle" and "aside" both need the whole title; they differ in whether it is centred in the
    // bar. "cut" is for titles that do not fit even when moved. Ten actions push the second title
    // out of the middle without cutting it.
    QTest::addColumn<QString>("placed"); // in the middle of the bar, moved aside whole, or cut
    QTest::newRow("centred, short") << true << "TEAM" << 0 << "middle";
    QTest::newRow("centred, beside many actions")
        << true << "SCHEDULE MANAGEMENT (SAHYADRI HEIGHTS PHASE TWO - TOWER A)" << 10 << "aside";
    QTest::newRow("centred, long, actions")
        << true << QString(QStringLiteral("GODAVARI RESIDENCY PHASE TWO - WING B ").repeated(4)) << 3 << "cut";
    QTest::newRow("left, long") << false << QString(QStringLiteral("A LONG DOCUMENT NAME ").repeated(8)) << 1 << "cut";
}

void TestUi::appBarColumnsNeverOverlap() {
    QFETCH(bool, centred);
    QFETCH(QString, title);
    QFETCH(int, actions);
    QFETCH(QString, placed);
    Fixture fx;
    fx.navigator->setRoot(new QWidget);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new AppBar(title, centred);
    for (int i = 0; i < actions; ++i)
        bar->addIconAction(QStringLiteral("action%1").arg(i), Glyph::icon(Glyph::Kind::Download, Qt::white), 26,
                           QStringLiteral("Action %1").arg(i), [] {});
    column->addWidget(bar);
    column->addStretch(1);
    fx.navigator->push(page);
    QTRY_VERIFY(bar->isVisible());
    auto* back = findNamed<QToolButton>(bar, QStringLiteral("backButton"));
    auto* text = findNamed<AppText>(bar, QStringLiteral("appBarTitle"));
    auto* leading = findNamed<QWidget>(bar, QStringLiteral("appBarLeading"));
    auto* trailing = findNamed<QWidget>(bar, QStringLiteral("appBarActions"));
    // Gives a widget's rectangle in the bar's coordinates. The title, arrow and actions sit in
    // different parents, so their own geometries could not be compared with each other.
    const auto inBar = [bar](QWidget* w) { return QRect(w->mapTo(bar, QPoint(0, 0)), w->size()); };
    QVERIFY(!inBar(back).intersects(inBar(text)));
    for (int i = 0; i < actions; ++i) {
        QWidget* action = findNamed<QToolButton>(bar, QStringLiteral("action%1").arg(i));
        QVERIFY(!inBar(action).intersects(inBar(text)));
        QVERIFY(!inBar(action).intersects(inBar(back)));
    }
    QCOMPARE(text->fullText(), title);
    // One pixel of play, because a title and a bar of even and odd width cannot share an exact
    // centre. The flag is compared both ways: "aside" needs it to be false.
    const bool middle = std::abs(inBar(text).center().x() - bar->rect().center().x()) <= 1;
    if (placed == u"cut") {
        // All the room between the arrow and the actions, the whole text kept for tool tip and assistive tools.
        QCOMPARE(inBar(text).left(), inBar(leading).right() + 1);
        QCOMPARE(inBar(text).right() + 1, inBar(trailing).left());
        QVERIFY(text->shownLine() != title);
        QCOMPARE(text->toolTip(), title);
        QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name), title);
    } else {
        QCOMPARE(text->shownLine(), title);
        QCOMPARE(text->toolTip(), QString());
        QCOMPARE(middle, placed == u"middle");
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(back)->text(QAccessible::Name), QStringLiteral("Back"));
    QVERIFY_ACCESSIBLE(bar);
    QVERIFY_RENDERED(bar);
    // The arrow takes a click through the window and closes the page.
    const QPoint centre = back->mapTo(fx.navigator.get(), back->rect().center());
    // Asks the navigator what lies at that point before clicking. If something were laid over the
    // arrow, this line would name it, while the click alone would only show that the page did not
    // close.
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
    // Pressing a tab through its accessible action has to do what a tap does: move the selection,
    // report index 2 once, and show the new state through the interface held since before. The way
    // back from child to index must agree too.
    iface->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(control->currentIndex(), 2);
    QCOMPARE(tapped.size(), 1);
    QCOMPARE(tapped.at(0).at(0).toInt(), 2);
    QVERIFY(iface->child(2)->state().selected);
    QCOMPARE(iface->indexOfChild(iface->child(2)), 2);
    // Left moves from tab 2 to tab 1 and reports it, which is the second signal. The comparison at
    // the end expects just these two, so the checks in between must not leak a report of their
    // own.
    QTest::keyClick(control, Qt::Key_Left);
    QCOMPARE(control->currentIndex(), 1);
    QVERIFY_ACCESSIBLE(control);
    QVERIFY_RENDERED(control);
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
    QVERIFY_RENDERED(page);
    QCOMPARE(tapped.size(), 0); // the check's press was held back

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(chooser);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Select Vendor"));
    // The chooser answers the press inside the call, so the count is compared at once. The field
    // opens a picker and is not typed into, which is why the press is its main action.
    actionsOf(chooser)->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tapped.size(), 1);
    // What a picker writes back once a value is chosen: the field takes no typing of its own.
    chooser->setText(QStringLiteral("Deccan Traders"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Deccan Traders"));

    // Rows as wide as the list at every width, the mark at their right end in sight.
    for (int width : {360, 398, 300}) {
        // Two wide settings and a narrow one, in an order that first grows and then shrinks. Rows
        // that kept an earlier width would stick out at 300 and make the horizontal bar scroll, so
        // both the rows and the bar's range are compared.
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
    // The signal names the row pressed, 1 for Steel. Its count of one also shows that the checks
    // run before did not toggle a row.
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
    // The state is told by the description and not by the name, so the name stays fit for finding
    // the tile. The same interface is asked again after opening and has to say "Expanded", which
    // means the text is worked out when asked for.
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Collapsed"));
    QVERIFY_ACCESSIBLE(tile);
    QVERIFY_RENDERED(tile);
    QVERIFY(!tile->isExpanded()); // the check's press was held back
    actionsOf(header)->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(tile->isExpanded());
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Expanded"));
    // The key closes what the action opened, so one header serves both ways. It acts within the
    // call, while the accessible press before it had to be awaited.
    QTest::keyClick(header, Qt::Key_Return);
    QVERIFY(!tile->isExpanded());
}

void TestUi::flowViewRecyclesCards() {
    Fixture fx;
    auto* flow = showSized(fx, new FlowView, {600, 800});
    int built = 0;
    QList<int> bound;
    // The factory makes a card and the binder gives a card its entry, be it new or used before.
    // Both write the "entry" property, so a card that was moved to another place without being
    // bound again would be found by its old number.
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
    // Makes sure that the scrolling did bind cards. If nothing had been bound, an unchanged number
    // of built cards would prove nothing about using them again.
    QVERIFY(!bound.isEmpty());
    QCOMPARE(built, firstBuilt); // nothing built after the first screenfuls
    for (int i : flow->builtIndexes())
        QCOMPARE(flow->card(i)->property("entry").toInt(), i);
    // The focused card stays bound to its entry when it scrolls out of the band.
    const int focusedEntry = flow->builtIndexes().value(0);
    QWidget* focused = flow->card(focusedEntry);
    focused->setFocus();
    // Jumps to the very end, far from the focused card. Using that card for another entry would
    // send the keyboard focus to a place the user did not choose, so it has to be the same object
    // with the same entry.
    flow->verticalScrollBar()->setValue(flow->verticalScrollBar()->maximum());
    QCOMPARE(flow->card(focusedEntry), focused);
    QCOMPARE(focused->property("entry").toInt(), focusedEntry);
    // A new count rebinds the cards instead of building them again.
    flow->setCount(5);
    // Going from 1000 entries to 5 must not build cards. The five left are entries 0 to 4, though
    // the view stood at the end before, so it has to return to the top as well.
    QCOMPARE(built, firstBuilt);
    QCOMPARE(flow->builtIndexes(), (QList<int>{0, 1, 2, 3, 4}));
}

// The tool tip follows from the width: at 60 the text is cut and the tip holds all of it, at 600
// it fits and the tip is empty. The minimum hint stays below 60, so that a long text does not
// force its row to be wide.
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
    // The bound holds for text set later as well, with the ellipsis as the last of the maxChars
    // characters. It limits how much text is laid out, not how much is seen.
    QCOMPARE(text->fullText().size(), AppText::maxChars);
    QVERIFY(text->fullText().endsWith(QChar(0x2026)));
}

void TestUi::appTextPaintsWrappedTextAsALabel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("sheet");
    const QString long_ = QStringLiteral("Ravi Rao, Mona Shah, Sunita Kulkarni and Anil Mehta for the slab review");
    QTest::newRow("one line") << QStringLiteral("Godavari Residency") << int(Qt::AlignLeft) << QSize(220, 30) << false
                              << QString();
    QTest::newRow("wrapped") << long_ << int(Qt::AlignLeft) << QSize(130, 160) << false << QString();
    QTest::newRow("right") << long_ << int(Qt::AlignRight) << QSize(130, 160) << false << QString();
    QTest::newRow("centred") << long_ << int(Qt::AlignHCenter) << QSize(130, 160) << true << QString();
    QTest::newRow("taller than its box") << long_ << int(Qt::AlignLeft) << QSize(130, 45) << false << QString();
    QTest::newRow("breaks and tabs") << QStringLiteral("One\nTwo\tThree\r four") << int(Qt::AlignLeft) << QSize(200, 90)
                                     << false << QString();
    QTest::newRow("narrower than a word")
        << QStringLiteral("Participants") << int(Qt::AlignLeft) << QSize(30, 60) << false << QString();
    // A style sheet above it, whose unscoped rules reach the text too.
    QTest::newRow("under a style sheet") << long_ << int(Qt::AlignLeft) << QSize(130, 160) << false
                                         << QStringLiteral("background: #e0e0e0; border: none;");
}

void TestUi::appTextPaintsWrappedTextAsALabel() {
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(QSize, size);
    QFETCH(bool, underline);
    QFETCH(QString, sheet);
    // Its lines laid out once a width are painted where a QLabel of the same text paints them, also after a new
    // text or width.
    QWidget shownHolder;
    QWidget labelHolder;
    shownHolder.setStyleSheet(sheet);
    labelHolder.setStyleSheet(sheet);
    auto& shown = *new AppText(text, 16, QColor(0x21, 0x21, 0x21), Qt::Alignment(alignment), QFont::Normal, underline,
                               1.0, AppText::Overflow::Ellipsis, &shownHolder);
    auto& label = *new QLabel(&labelHolder);
    label.setFont(shown.font());
    label.setPalette(shown.palette());
    label.setAlignment(shown.alignment());
    label.setWordWrap(true);
    label.setTextFormat(Qt::PlainText);
    // Compares the two pictures pixel by pixel. The label gets its text from shown.text() and not
    // from `t`, as AppText may have changed it: the row with a return and a tab would otherwise
    // compare two different texts. The second grab has to match as well, when no new layout is
    // needed.
    const auto compare = [&](const QString& t, const QSize& at) {
        shown.setFullText(t);
        label.setText(shown.text());
        shown.resize(at);
        label.resize(at);
        const QImage expected = label.grab().toImage();
        QCOMPARE(shown.grab().toImage(), expected);
        QCOMPARE(shown.grab().toImage(), expected); // from the lines laid out before
    };
    // A failed comparison leaves the lambda but not the test, so the next steps ask first whether
    // the test has failed. The three steps are a first layout, a width 37 greater and a longer
    // text, the two changes that make the stored lines out of date.
    compare(text, size);
    if (!QTest::currentTestFailed())
        compare(text, size + QSize(37, 0));
    if (!QTest::currentTestFailed())
        compare(text + QStringLiteral(" and more"), size + QSize(37, 0));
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
    // A name straight from the service's text: a screen reader would announce the marks.
    auto* marked = new QPushButton(QStringLiteral("SAVE"));
    marked->setObjectName(QStringLiteral("marked"));
    marked->setAccessibleName(QStringLiteral("\u202e\u0001SAVE\u200e"));
    // Tab stops on it, though it only reads: it needs a name too.
    auto* reader = new QTextEdit;
    reader->setObjectName(QStringLiteral("reader"));
    reader->setReadOnly(true);
    for (QWidget* w :
         {static_cast<QWidget*>(named), static_cast<QWidget*>(unnamed), handMade, static_cast<QWidget*>(field),
          static_cast<QWidget*>(namedField), static_cast<QWidget*>(marked), static_cast<QWidget*>(reader)})
        column->addWidget(w);
    fx.navigator->setRoot(page);

    const QStringList problems = accessibilityProblems(page);
    // Problems name a widget by its object name in quotes, and this picks those of one widget. The
    // quotes matter: without them "named" would also match "unnamed".
    const auto about = [&problems](const char* name) {
        return problems.filter(QStringLiteral("\"%1\"").arg(QLatin1String(name))).join(u'\n');
    };
    QVERIFY2(about("named").isEmpty(), qPrintable(problems.join(u'\n')));
    QVERIFY(about("unnamed").contains(QStringLiteral("no accessible name")));
    QVERIFY(about("handMade").contains(QStringLiteral("no default action")));
    QVERIFY(about("handMade").contains(QStringLiteral("not the focus with Tab")));
    QVERIFY(about("field").contains(QStringLiteral("no accessible name")));
    QVERIFY(about("reader").contains(QStringLiteral("Tab stops on")));
    QVERIFY(about("marked").contains(QStringLiteral("control or direction characters")));
    // The five faulty widgets give eight problems between them. The total also covers the field
    // with the name "Company Name", which has no object name to look for: a complaint about it
    // would raise the number.
    QCOMPARE(problems.size(), 8); // handMade has no role that can be used either
    // Its presses were real but their clicks were held back; the buttons work as before afterwards.
    QCOMPARE(clicks, 0);
    // A button left pressed by the check would look stuck and might swallow the next click. The
    // tap after it has to count once, which shows that clicks are let through again.
    QVERIFY(!named->isDown());
    QVERIFY(fx.tap(named));
    QCOMPARE(clicks, 1);
}

namespace {
// Hands Tab on to the next of its boxes, which take no Tab themselves: as a list that builds its rows may.
class HandingOn final : public QWidget {
public:
    HandingOn() {
        auto* column = new QVBoxLayout(this);
        first = new QPushButton(QStringLiteral("First"));
        column->addWidget(first);
        box = new QWidget;
        box->setObjectName(QStringLiteral("box"));
        box->setMinimumSize(40, 40);
        column->addWidget(box);
    }
    QPushButton* first;
    QWidget* box;

protected:
    // The box has no focus policy, so looking through the widgets for those that take Tab would
    // miss it. It gets the focus from here alone, when Tab leaves the button, and so is found only
    // by a check that really presses Tab. Other moves are left to QWidget.
    bool focusNextPrevChild(bool next) override {
        if (next && first->hasFocus()) {
            box->setFocus(Qt::TabFocusReason);
            return true;
        }
        return QWidget::focusNextPrevChild(next);
    }
};

// A row of a list: its title and a button.
QWidget* listRow(const QString& title, const QString& buttonName) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("row"));
    auto* line = new QHBoxLayout(row);
    line->addWidget(new AppText(title));
    auto* button = new QPushButton(QStringLiteral("Delete"));
    button->setObjectName(QStringLiteral("delete"));
    button->setAccessibleName(buttonName);
    line->addWidget(button);
    return row;
}
} // namespace

void TestUi::accessibilityCheckFindsWhatTheWindowShows_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("said"); // empty: no fault
    QTest::newRow("Tab handed to a box without a name") << "handed"
                                                        << "Tab stops on QWidget \"box\"";
    QTest::newRow("a dialog's focus on a box without a name") << "dialog focus"
                                                              << "the focus rests on QWidget \"box\"";
    QTest::newRow("a dialog's focus on its first control") << "dialog named"
                                                           << "";
    QTest::newRow("one name on two rows") << "same name"
                                          << "does not say which row";
    QTest::newRow("each row's name its own") << "own names"
                                             << "";
    QTest::newRow("a label read with a direction mark") << "marked label"
                                                        << "control or direction characters";
    QTest::newRow("a label cut at a NUL") << "nul label"
                                          << "control or direction characters";
}

void TestUi::accessibilityCheckFindsWhatTheWindowShows() {
    QFETCH(QString, fault);
    QFETCH(QString, said);
    Fixture fx;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    QWidget* checked = page;
    if (fault == u"handed") {
        column->addWidget(new HandingOn);
    } else if (fault.startsWith(u"dialog")) {
        // The page has to be in the window before a dialog can be pushed over it. The other cases
        // set their root further down, once their contents are in place.
        fx.navigator->setRoot(page);
        auto* dialog = new PlainDialog(QStringLiteral("Change Status"));
        auto* content = new QWidget;
        auto* inside = new QVBoxLayout(content);
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("box"));
        box->setMinimumSize(40, 40);
        inside->addWidget(box);
        dialog->setContent(content);
        QPushButton* close = dialog->addButton(QStringLiteral("Close"), [] {});
        fx.navigator->pushDialog(dialog);
        QTRY_VERIFY(dialog->isVisible());
        // Both dialog cases hold the same box without a name. What differs is where the focus
        // rests, so the clean case shows that the box is no problem in itself as long as the
        // keyboard does not land on it.
        if (fault == u"dialog focus")
            box->setFocus(Qt::OtherFocusReason);
        else
            close->setFocus(Qt::OtherFocusReason);
        checked = dialog;
    } else if (fault == u"same name" || fault == u"own names") {
        const bool own = fault == u"own names";
        column->addWidget(listRow(QStringLiteral("Foundation check"),
                                  own ? QStringLiteral("Delete task Foundation check") : QStringLiteral("Delete")));
        column->addWidget(listRow(QStringLiteral("Site survey"),
                                  own ? QStringLiteral("Delete task Site survey") : QStringLiteral("Delete")));
    } else {
        // The NUL is appended at run time, with "12" behind it. A reader that treats the text as
        // ending at the NUL would give a wrong number, "7" in place of what was meant. The other
        // label hides a direction override before the date.
        auto* label = new QLabel(fault == u"nul label" ? QStringLiteral("D.P.R No. 7").append(QChar(0)).append(u"12")
                                                       : QStringLiteral("Notify On - \u202e2024-03-01"));
        label->setObjectName(QStringLiteral("label"));
        column->addWidget(label);
    }
    if (!fault.startsWith(u"dialog"))
        fx.navigator->setRoot(page);
    QTRY_VERIFY(checked->isVisible());
    const QStringList problems = accessibilityProblems(checked);
    if (said.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        return;
    }
    // Exactly one problem, with the expected words. More than one would mean that the check blames
    // something else on a page that has a single fault, and all are printed if that happens.
    QVERIFY2(problems.size() == 1 && problems.first().contains(said), qPrintable(problems.join(u'\n')));
}

void TestUi::accessibilityCheckFindsCellControls_data() {
    QTest::addColumn<bool>("exposed");
    QTest::newRow("as Qt describes the table") << false;
    QTest::newRow("cells exposed") << true;
}

// A named button and field in a table's cells: Tab reaches them, but a tool walking the tree finds only what the
// table tells of its cells.
void TestUi::accessibilityCheckFindsCellControls() {
    QFETCH(bool, exposed);
    Fixture fx;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* table = new QTableView;
    // Has to come before the controls are put into the cells. Without it the table describes its
    // cells the way Qt does, which is the first row of the data.
    if (exposed)
        exposeCellWidgets(table);
    table->setAccessibleName(QStringLiteral("Quantities"));
    // By default Tab moves from cell to cell inside a table. Switched off, it leaves the table's
    // own handling and reaches the controls, which the check needs to see them as stops.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    auto* model = new QStandardItemModel(1, 3, table);
    model->setItem(0, 0, new QStandardItem(QStringLiteral("Wall Tiles")));
    table->setModel(model);
    column->addWidget(table);
    fx.navigator->setRoot(page);
    auto* field = new QLineEdit;
    field->setAccessibleName(QStringLiteral("Quantity of Wall Tiles"));
    table->setIndexWidget(model->index(0, 1), field);
    // The field is a cell's widget directly, while the button sits in a holder, so the check has
    // to cope with controls at both depths. The holder has no name and should not need one.
    auto* holder = new QWidget;
    auto* certify = new QPushButton(QStringLiteral("Certify"));
    certify->setObjectName(QStringLiteral("certify"));
    certify->setAccessibleName(QStringLiteral("Certify Wall Tiles"));
    (new QVBoxLayout(holder))->addWidget(certify);
    table->setIndexWidget(model->index(0, 2), holder);
    QTRY_VERIFY(certify->isVisible());

    const QStringList problems = accessibilityProblems(page);
    const QStringList unreached = problems.filter(QStringLiteral("does not reach it"));
    if (!exposed) {
        // Both controls are reported as not reached, the bare field and the button in its holder.
        // The field has no object name, so only the button can be looked for by name.
        QCOMPARE(unreached.size(), 2);
        QVERIFY(unreached.join(u'\n').contains(QStringLiteral("\"certify\"")));
        return;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // The tree holds the cell's text and the controls under their names, in reading order, with their actions;
    // the way up from a control is the way down.
    QCOMPARE(QAccessible::queryAccessibleInterface(table)->role(), QAccessible::Table);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table->viewport());
    QCOMPARE(iface->parent()->object(), table);
    QVERIFY(QAccessible::queryAccessibleInterface(table)->indexOfChild(iface) >= 0);
    QCOMPARE(QAccessible::queryAccessibleInterface(field)->parent(), iface);
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // Each child is asked for and then looked up again, which has to give the same index. A
        // tool that walks from a control to its neighbour uses both directions and would get lost
        // if they disagreed.
        QVERIFY(child);
        QCOMPARE(iface->indexOfChild(child), i);
        if (child->object() == holder)
            child = child->child(0);
        names << child->text(QAccessible::Name);
    }
    // Only the last three names are compared, those of the single row. Whatever the viewport lists
    // before them, such as header cells, does not matter here.
    QCOMPARE(names.mid(names.size() - 3),
             (QStringList{QStringLiteral("Wall Tiles"), QStringLiteral("Quantity of Wall Tiles"),
                          QStringLiteral("Certify Wall Tiles")}));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(certify);
    QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // A point is looked up in screen coordinates, as rect() gives them. The viewport answers with
    // its direct child at that point, the holder; the button is one step further down.
    QCOMPARE(iface->childAt(button->rect().center().x(), button->rect().center().y())->object(), holder);
}

void TestUi::renderCheckFindsFaults() {
    Fixture fx;
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(page);
    // A coloured text inside a card keeps its colour; white on a style-sheet strip too.
    auto* card = new TapCard;
    card->setAccessibleName(QStringLiteral("card"));
    auto* cardRow = new QHBoxLayout(card);
    auto* overdue = new AppText(QStringLiteral("Overdue 5,000.00"), 16, QColor(0xd3, 0x2f, 0x2f));
    overdue->setObjectName(QStringLiteral("overdue"));
    cardRow->addWidget(overdue);
    auto* strip = new TapCard;
    strip->setObjectName(QStringLiteral("strip"));
    strip->setAccessibleName(QStringLiteral("strip"));
    // A sheet's background is not painted by a plain subclass of QWidget unless this attribute is
    // set. Without it the strip would stay light and the white text would be a real contrast
    // problem.
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("#strip { background: black; }"));
    auto* stripRow = new QHBoxLayout(strip);
    auto* speed = new AppText(QStringLiteral("Average Slab Speed : 4 days"), 16, Qt::white);
    speed->setObjectName(QStringLiteral("speed"));
    stripRow->addWidget(speed);
    // A wrapped text kept lower than its lines, a pale text, a button under another widget.
    auto* squeezed =
        new AppText(QStringLiteral("Are you sure you want to reject this purchase order? It cannot be undone."), 16);
    squeezed->setObjectName(QStringLiteral("squeezed"));
    squeezed->setWordWrap(true);
    // Fixed at 20 high, the text has room for one line, while at 150 wide it needs several. The
    // report gives the height it has, "20 high", so a maintainer can tell which size was set.
    squeezed->setFixedSize(150, 20);
    // A light grey: on white its contrast is about 1.6 to 1, far too little to read. It is there
    // to show that the check measures colours and does not merely look for text.
    auto* pale = new AppText(QStringLiteral("Remarks :"), 16, QColor(0xcc, 0xcc, 0xcc));
    pale->setObjectName(QStringLiteral("pale"));
    auto* covered = new QPushButton(QStringLiteral("Approved"));
    covered->setObjectName(QStringLiteral("covered"));
    covered->setFixedSize(120, 40);
    for (QWidget* w : {static_cast<QWidget*>(card), static_cast<QWidget*>(strip), static_cast<QWidget*>(squeezed),
                       static_cast<QWidget*>(pale), static_cast<QWidget*>(covered)})
        column->addWidget(w);
    column->addStretch(1);
    auto* bar = new QWidget(page);
    bar->setObjectName(QStringLiteral("fixedBar"));
    bar->setAutoFillBackground(true);
    fx.navigator->setRoot(page);
    // Lets the layout place the button first, as the bar is then laid over its geometry with 10 to
    // spare all round. The bar belongs to the page but not to its layout, so it stays where it is
    // put and is raised above the rest.
    QCoreApplication::processEvents();
    bar->setGeometry(covered->geometry().adjusted(-10, -10, 10, 10));
    bar->raise();
    bar->show();

    const QStringList problems = renderProblems(page);
    const auto about = [&problems](const char* name) {
        return problems.filter(QStringLiteral("\"%1\"").arg(QLatin1String(name))).join(u'\n');
    };
    QVERIFY2(about("overdue").isEmpty(), qPrintable(problems.join(u'\n')));
    QVERIFY2(about("speed").isEmpty(), qPrintable(problems.join(u'\n')));
    QVERIFY(about("squeezed").contains(QStringLiteral("cut, 20 high")));
    QVERIFY(about("pale").contains(QStringLiteral("contrast")));
    QVERIFY(about("covered").contains(QStringLiteral("covered at its centre by QWidget \"fixedBar\"")));
    // The same text painted in another colour than it asked for.
    Theme::declareTextColor(speed, QColor(0x00, 0x80, 0x2b));
    QVERIFY(renderProblems(page)
                .filter(QStringLiteral("\"speed\""))
                .join(u'\n')
                .contains(QStringLiteral("painted without")));
}

// A calendar's own painting greys only the days of the months beside the one shown: in this palette its disabled
// ink is black, so days out of bounds look like the rest.
void TestUi::renderCheckFindsCalendarBoundsNotDrawn() {
    const ThemeLook look;
    Fixture fx;
    auto* page = new FormPage;
    auto* calendar = new QCalendarWidget;
    calendar->setObjectName(QStringLiteral("bounded"));
    // March 2024 is the month shown, and its days before the 10th and after the 20th are out of
    // bounds. The day chosen lies inside, so the calendar does not have to move it.
    calendar->setDateRange(QDate(2024, 3, 10), QDate(2024, 3, 20));
    calendar->setSelectedDate(QDate(2024, 3, 12));
    calendar->setMinimumSize(320, 260);
    page->layout()->addWidget(calendar);
    fx.navigator->setRoot(page);
    QTRY_VERIFY(calendar->isVisible());
    QVERIFY(renderProblems(page)
                .filter(QStringLiteral("\"bounded\""))
                .join(u'\n')
                .contains(QStringLiteral("outside its bounds is painted like the days inside")));
    // Unbounded on the month shown, nothing to find.
    calendar->setDateRange(QDate(2000, 1, 1), QDate(2101, 1, 1));
    QVERIFY2(renderProblems(page).filter(QStringLiteral("\"bounded\"")).isEmpty(),
             qPrintable(renderProblems(page).join(u'\n')));
}

// A style sheet that fills a ticked box's mark paints a plain square; the theme draws a tick at any size a sheet
// gives the mark.
void TestUi::renderCheckFindsTicksNotDrawn() {
    const ThemeLook look;
    Fixture fx;
    auto* page = new FormPage;
    auto* filled = new QCheckBox;
    filled->setObjectName(QStringLiteral("filled"));
    filled->setAccessibleName(QStringLiteral("Include Parking"));
    // The sheet draws the ticked box as a black square, so it looks full but shows no tick. The
    // third box has a sheet as well but only sets a size, which shows that it is the fill that
    // loses the mark and not the sheet as such.
    filled->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 32px; height: 32px; border: 2px solid black; "
                                         "background: white; } QCheckBox::indicator:checked { background: black; }"));
    filled->setChecked(true);
    auto* plain = new QCheckBox(QStringLiteral("Stamp Duty"));
    plain->setObjectName(QStringLiteral("plain"));
    plain->setChecked(true);
    auto* large = new QCheckBox;
    large->setObjectName(QStringLiteral("large"));
    large->setAccessibleName(QStringLiteral("GST"));
    large->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 36px; height: 36px; }"));
    large->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(filled), static_cast<QWidget*>(plain), static_cast<QWidget*>(large)})
        page->layout()->addWidget(w);
    fx.navigator->setRoot(page);
    QTRY_VERIFY(large->isVisible());
    const QStringList problems = renderProblems(page);
    QVERIFY(problems.filter(QStringLiteral("\"filled\"")).join(u'\n').contains(QStringLiteral("shows no mark")));
    QVERIFY2(problems.filter(QStringLiteral("\"plain\"")).isEmpty(), qPrintable(problems.join(u'\n')));
    QVERIFY2(problems.filter(QStringLiteral("\"large\"")).isEmpty(), qPrintable(problems.join(u'\n')));
    // The box has to grow with its mark of 36. A hint that kept the usual size would let a layout
    // cut the mark off.
    QVERIFY(large->sizeHint().height() >= 36);
}

// A box scrolled partly into sight, with a bar drawn over what shows of it: a click there opens the bar.
void TestUi::renderCheckFindsAControlPartlyUnderABar() {
    Fixture fx;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setFixedHeight(200);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    // The button starts 170 down in a view 200 high, so 30 of its 80 are in sight, and its middle,
    // 210 down, is not. The check has to look at the middle of the part in sight, near 185, and
    // find nothing wrong as long as nothing lies there.
    inner->addSpacing(170);
    auto* box = new QPushButton(QStringLiteral("Approved"));
    box->setObjectName(QStringLiteral("approvedBox"));
    box->setFixedHeight(80);
    inner->addWidget(box);
    scroll->setWidget(content);
    column->addWidget(scroll);
    column->addStretch(1);
    fx.navigator->setRoot(page);
    QCoreApplication::processEvents();
    const auto about = [page] { return renderProblems(page).filter(QStringLiteral("\"approvedBox\"")).join(u'\n'); };
    QVERIFY2(about().isEmpty(), qPrintable(about()));
    auto* bar = new QPushButton(QStringLiteral("Payment Due"), page);
    bar->setObjectName(QStringLiteral("dueBar"));
    // From 160 to 220 the bar lies over all that can be seen of the button. It is a child of the
    // page and not of the scroll area, so it stays in place and hides the button without being an
    // ancestor of it.
    bar->setGeometry(0, 160, page->width(), 60);
    bar->raise();
    bar->show();
    QVERIFY2(about().contains(QStringLiteral("covered at its centre by QPushButton \"dueBar\"")), qPrintable(about()));
}

void TestUi::renderCheckFindsSizesAmpersandsAndRows() {
    Fixture fx;
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(page);
    // A bar fixed in code at 45 whose style sheet lowers its minimum: it is drawn as high as its text.
    auto* squashed = new QPushButton(QStringLiteral("PROCEED FOR BOOKING"));
    squashed->setObjectName(QStringLiteral("squashed"));
    // Sets both the minimum and the maximum to 45. The "min-height: 0" of the sheet then takes the
    // minimum away, and the layout may make the button lower than the code asked for. The second
    // button has the same sheet without that rule and has to keep its 45.
    squashed->setFixedHeight(45);
    squashed->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; "
                                           "min-height: 0; }"));
    auto* upright = new QPushButton(QStringLiteral("UPDATE"));
    upright->setObjectName(QStringLiteral("upright"));
    upright->setFixedHeight(45);
    upright->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; }"));
    // "&" escaped twice, not escaped at all, and as meant.
    auto* twice = new SimpleButton(QStringLiteral("SET PAYMENT TERMS && BOOK"), {});
    twice->setObjectName(QStringLiteral("twice"));
    auto* bare = new QPushButton(QStringLiteral("TERMS & BOOK"));
    bare->setObjectName(QStringLiteral("bare"));
    auto* once = new SimpleButton(QStringLiteral("SET PAYMENT TERMS & BOOK"), {});
    once->setObjectName(QStringLiteral("once"));
    auto* doubledLabel = new QLabel(QStringLiteral("Terms && Conditions"));
    doubledLabel->setObjectName(QStringLiteral("doubledLabel"));
    auto* plainLabel = new AppText(QStringLiteral("Terms & Conditions"));
    plainLabel->setObjectName(QStringLiteral("plainLabel"));
    // Rows wider than their list, and rows that fit.
    auto* model = new QStandardItemModel(page);
    for (const char* name : {"Cement", "Steel"})
        model->appendRow(new QStandardItem(QString::fromLatin1(name)));
    auto* wide = new QListView;
    wide->setObjectName(QStringLiteral("wideRows"));
    wide->setModel(model);
    wide->setItemDelegate(new FixedWidthRows(wide));
    wide->setFixedSize(360, 120);
    auto* fitting = new QListView;
    fitting->setObjectName(QStringLiteral("fittingRows"));
    fitting->setModel(model);
    fitting->setFixedSize(360, 120);
    // A padded chip whose box holds its line only without its padding, and one that holds both.
    QFont chipFont = page->font();
    chipFont.setPointSize(14);
    const int chipLine = QFontMetrics(chipFont).height();
    // Border and padding take 1 + 4 above and below, 10 in all. A chip 2 higher than its line
    // leaves the text 8 too little, while one 10 higher holds it exactly. Both need the same font
    // as the sheet, which is why the line is measured at 14 points.
    auto padded = [chipLine](const char* name, int height) {
        auto* chip = new QPushButton(QStringLiteral("Notify On - 05/05/2025"));
        chip->setObjectName(QLatin1String(name));
        chip->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid black; padding: 4px 12px;"
                                           " font-size: 14pt; }"));
        chip->setFixedHeight(chipLine + height);
        return chip;
    };
    QPushButton* tightChip = padded("tightChip", 2);
    QPushButton* roomyChip = padded("roomyChip", 10);
    for (QWidget* w : std::initializer_list<QWidget*>{squashed, upright, twice, bare, once, doubledLabel, plainLabel,
                                                      wide, fitting, tightChip, roomyChip})
        column->addWidget(w);
    column->addStretch(1);
    fx.navigator->setRoot(page);
    // Gives the page room for all its widgets. On a page too small the layout would squeeze more
    // of them, and the ones meant to be fine would be reported.
    page->resize(700, 900);

    const QStringList problems = renderProblems(page);
    const auto about = [&problems](const char* name) {
        return problems.filter(QStringLiteral("\"%1\"").arg(QLatin1String(name))).join(u'\n');
    };
    QVERIFY2(about("squashed").contains(QStringLiteral("where its height set in code is 45")),
             qPrintable(problems.join(u'\n')));
    QVERIFY2(about("twice").contains(QStringLiteral("doubled")), qPrintable(problems.join(u'\n')));
    QVERIFY2(about("doubledLabel").contains(QStringLiteral("doubled")), qPrintable(problems.join(u'\n')));
    QVERIFY2(about("bare").contains(QStringLiteral("shortcut mark")), qPrintable(problems.join(u'\n')));
    // The report gives the first and last pixel of the row: a width of 638 from 0 ends at 637. The
    // list is 360 wide, so the right part of such a row, and any mark in it, is out of sight.
    QVERIFY2(about("wideRows").contains(QStringLiteral("row 0 spans 0..637 in a viewport")),
             qPrintable(problems.join(u'\n')));
    QVERIFY2(about("tightChip").contains(QStringLiteral("glyphs leave its box")), qPrintable(problems.join(u'\n')));
    for (const char* fine : {"upright", "once", "plainLabel", "fittingRows", "roomyChip"})
        QVERIFY2(about(fine).isEmpty(), qPrintable(about(fine)));
    QCOMPARE(upright->height(), 45);
}

void TestUi::renderCheckFindsFieldTextsCut_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    // The booking charges' amount field: 100 wide, padded 10 either side, 15 points.
    QTest::newRow("grouped amount in 100") << 100 << false << QStringLiteral("3,00,000.00") << true;
    QTest::newRow("grouped amount in 140") << 140 << false << QStringLiteral("3,00,000.00") << false;
    QTest::newRow("short amount in 100") << 100 << false << QStringLiteral("500.00") << false;
    // A chooser's mark takes its room from the text.
    QTest::newRow("date beside a mark") << 120 << true << QStringLiteral("17-12-2026") << true;
    QTest::newRow("date beside a mark, room") << 160 << true << QStringLiteral("17-12-2026") << false;
    // The hint is much longer than the field and will not fit, yet this is no problem: only a
    // value the user has entered counts as cut.
    QTest::newRow("empty, a long hint") << 100 << false << QString() << false;
}

void TestUi::renderCheckFindsFieldTextsCut() {
    QFETCH(int, width);
    QFETCH(bool, mark);
    QFETCH(QString, text);
    QFETCH(bool, cut);
    Fixture fx;
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(page);
    // A chooser is used only where a mark is wanted; both are line edits, so the rest of the test
    // treats them alike. The cast is sound because the flag that allows it is the one that chose
    // the type.
    QLineEdit* field = mark ? new ChooserField(QStringLiteral("Select Date")) : new QLineEdit;
    if (mark)
        static_cast<ChooserField*>(field)->setMark(Glyph::icon(Glyph::Kind::Calendar, Qt::black, 20));
    field->setObjectName(QStringLiteral("amountField"));
    field->setPlaceholderText(QStringLiteral("Enter the amount of this charge"));
    field->setFont(Theme::font(15));
    field->setStyleSheet(QStringLiteral("QLineEdit { background: #f2f2f2; border: 1px solid #9e9e9e; "
                                        "border-radius: 5px; padding: 0 10px; }"));
    // Of the width the padding takes 20 and the border 2, so a field 100 wide has at most 78 for
    // its text. At 140 there are 118, enough for the grouped amount. A mark takes a further share,
    // so a date needs more than 120.
    field->setFixedSize(width, 45);
    field->setText(text);
    // After setText the cursor stands at the end, and a field too narrow scrolls to it. Back at 0
    // the field shows the start of its text, so the check meets the same view in each row.
    field->setCursorPosition(0);
    column->addWidget(field);
    column->addStretch(1);
    fx.navigator->setRoot(page);
    const QStringList problems = renderProblems(page).filter(QStringLiteral("\"amountField\""));
    QCOMPARE(problems.join(u'\n').contains(QStringLiteral("cut,")), cut);
}

// Long texts have to make their dialog higher instead of being cut. The render check measures this
// for a question with a title and for a plain one without; the second is opened over the first,
// and top() then means the newer one.
void TestUi::dialogTextsGetTheirHeight() {
    Fixture fx;
    auto* page = new QWidget;
    fx.navigator->setRoot(page);
    showQuestionDialog(page, QStringLiteral("Reject"),
                       QStringLiteral("Are you sure you want to reject this purchase order? A rejected order goes back "
                                      "to its requester with your remark, and the vendor is told."),
                       [] {});
    QTRY_VERIFY(fx.top<PlainDialog>());
    QVERIFY_RENDERED(fx.navigator->top());
    showPlainDialog(page, QStringLiteral("Do you want to generate the D.P.R for this day? It cannot be edited after."),
                    {{QStringLiteral("NO"), {}}, {QStringLiteral("YES"), {}}});
    QVERIFY_RENDERED(fx.navigator->top());
}

// Makes the application and runs TestUi's slots. The class is defined in this source file and not
// in a header, so the code moc writes for it has to be included here, after the class is complete.
QTEST_MAIN(TestUi)
#include "tst_ui.moc"
