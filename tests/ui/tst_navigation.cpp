#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/legal/records/get_all_legal_response.h"
#include "ui/frame/busy_overlay.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/plain_dialog.h"
#include "ui/frame/text_entry_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"
#include "ui/widgets/event_watch.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"
#include "ui_test_support.h"

using UiTest::FormPage;
using UiTest::wheelSteps;

namespace {
class CountingScreen final : public Screen {
public:
    int starts = 0;

protected:
    void initState() override { ++starts; }
};

// A page that loads under a loading dialog from its first showing, as most pages do.
class LoadingScreen final : public Screen {
public:
    LoadingScreen() {
        setAccessibleName(QStringLiteral("Loading page"));
        auto* column = new QVBoxLayout(this);
        auto* back = new QPushButton(QStringLiteral("Back"));
        back->setObjectName(QStringLiteral("backButton"));
        column->addWidget(back);
    }
    QPointer<LoadingDialog> dialog;

protected:
    void initState() override { dialog = CustomLoading::open(this); }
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

Q_DECLARE_METATYPE(DialogKind)

namespace {
// Opens the dialog of `kind` over `from`; `answers` hears what its buttons did.
void openDialog(DialogKind kind, QWidget* from, QStringList& answers) {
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
        showPlainDialog(from, QStringLiteral("Update it?"),
                        {{QStringLiteral("No"), hear("No"), true}, {QStringLiteral("Yes"), hear("Yes")}});
        break;
    case DialogKind::TextEntry: {
        auto* dialog = new TextEntryDialog(QStringLiteral("Type"), QStringLiteral("Type name"), QString(),
                                           QStringLiteral("CLOSE"), QStringLiteral("SUBMIT"));
        QObject::connect(dialog, &TextEntryDialog::firstPressed, dialog, [dialog, hear] {
            hear("CLOSE")();
            dialog->closeDialog();
        });
        QObject::connect(dialog, &TextEntryDialog::secondPressed, dialog, hear("SUBMIT"));
        Navigator::of(from)->pushDialog(dialog);
        break;
    }
    case DialogKind::Date:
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

// Cards named by the legal names of `list`, paged from `op` on the test service; its rows come in from a refresh.
CardListView* legalCardsOn(QWidget* page, PagedList<get_all_legal_response::LegalDetail>& list, const QString& op) {
    using get_all_legal_response::GetAllLegalResponse;
    using get_all_legal_response::LegalDetail;
    CardListView* view = cardsOn(page);
    list.setKey([](const LegalDetail& d) { return d.project_legal_id.value_or(QString()); });
    list.setLoader(Api::pages<GetAllLegalResponse, LegalDetail>(
        page, op,
        [](const QString& offset) {
            return Fields{{QStringLiteral("offset"), offset}};
        },
        [](GetAllLegalResponse&& r) {
            return Page<LegalDetail>{std::move(r.legal_details), r.offset};
        }));
    view->setFactory([&list](int row, QWidget* parent) -> QWidget* {
        auto* card = new TapCard(parent);
        card->setObjectName(QStringLiteral("card"));
        card->setAccessibleName(list.at(row)->legal_name.value_or(QString()));
        card->setMinimumHeight(40);
        return card;
    });
    view->setPagedList(&list);
    return view;
}

// The reply body of a legal list page holding `names`, ids counted from `firstId`, with `next` as its further offset.
QByteArray legalPage(const QStringList& names, int firstId, const QByteArray& next) {
    QByteArrayList rows;
    for (int i = 0; i < names.size(); ++i)
        rows << R"({"project_legal_id":")" + QByteArray::number(firstId + i) + R"(","legal_name":")" +
                    names.at(i).toUtf8() + "\"}";
    return R"({"Response":{"error_code":"0","offset":")" + next + R"(","legal_details":[)" + rows.join(',') + "]}}";
}

// A card list of plain cards 40 high, one per row, counting the cards it makes.
CardListView* rowCardsOn(QWidget* page, int* made = nullptr) {
    CardListView* view = cardsOn(page);
    view->setFactory([made](int row, QWidget* parent) -> QWidget* {
        if (made)
            ++*made;
        auto* card = new TapCard(parent);
        card->setObjectName(QStringLiteral("card"));
        card->setAccessibleName(QStringLiteral("Row %1").arg(row));
        card->setMinimumHeight(40);
        return card;
    });
    return view;
}
} // namespace

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void pagesStackAndReturnResults();
    void dialogsDrawOverTheVisiblePage();
    void escapeAnswersDialogsSafely_data();
    void escapeAnswersDialogsSafely();
    void pagesIgnoreEscapeAndGoBackByAltLeft();
    void tabReadsPagesInOrderAndStaysInDialogs();
    void pageOpensWithTheFocusAndBackReturnsIt();
    void hiddenControlLeavesTheFocusWhereItStood();
    void f5RefreshesTheListOfThePage();
    void f5AsksAScreenWithoutAListAgain();
    void ctrlFGoesToTheSearchField_data();
    void ctrlFGoesToTheSearchField();
    void refreshKeepsTheFocusOnItsRow_data();
    void refreshKeepsTheFocusOnItsRow();
    void pagedCardsAskOnlyOnAGesture();
    void cardsInSightComeFirst();
    void scrollFindsCardsBuiltAhead();
    void scrollIsDrawnBeforeCardsAhead();
    void firstStepBuildsOnlyWhatComesIntoSight();
    void cardThatGrowsPushesTheNextDown();
    void watchedListsCloseCleanly();
    void tapTakesTheCardThatStands();
    void screenStartsWhenFirstShown();
    void progressDialogPairs();
    void progressDialogCloseNeverClosesAPage();
    void alertButtonsCloseThenAct();
    void onePressAsksOnce_data();
    void onePressAsksOnce();
    void confirmAlertDefaultsToNo();
    void alertBoundsLongText();
};

void TestNavigation::pagesStackAndReturnResults() {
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

void TestNavigation::dialogsDrawOverTheVisiblePage() {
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

void TestNavigation::escapeAnswersDialogsSafely_data() {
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
    QTest::newRow("date") << DialogKind::Date << "" << true << "OK";
    QTest::newRow("loading") << DialogKind::Loading << "" << false << "";
    QTest::newRow("busy") << DialogKind::Busy << "" << false << "";
}

void TestNavigation::escapeAnswersDialogsSafely() {
    QFETCH(DialogKind, kind);
    QFETCH(QString, escape);
    QFETCH(bool, closes);
    QFETCH(QString, enter);
    for (const bool byEnter : {false, true}) {
        Fixture fx;
        auto* page = new FormPage;
        fx.navigator->setRoot(new QWidget);
        fx.navigator->push(page);
        QVERIFY(fx.tabTo(QStringLiteral("firstField")));
        QWidget* opener = fx.focused();
        QStringList answers;
        openDialog(kind, page, answers);
        QWidget* dialog = fx.navigator->top();
        QVERIFY(fx.navigator->isDialog(dialog));
        QVERIFY2(dialog->isAncestorOf(fx.focused()) || fx.focused() == dialog, "the focus moves into the dialog");
        QVERIFY_ACCESSIBLE(dialog);
        if (byEnter && (kind == DialogKind::Loading || kind == DialogKind::Busy))
            continue;
        fx.press(byEnter ? Qt::Key_Return : Qt::Key_Escape);
        const QString ran = byEnter ? enter : escape;
        if ((!byEnter && !closes) || (byEnter && kind == DialogKind::DiscardingQuestion)) {
            QCOMPARE(fx.navigator->top(), dialog);
            QVERIFY(answers.isEmpty());
            continue;
        }
        if (!(byEnter && kind == DialogKind::TextEntry)) // its owner decides when SUBMIT closes it
            QTRY_COMPARE(fx.navigator->top(), page);
        QCOMPARE(answers, ran.isEmpty() ? QStringList() : QStringList{ran});
        if (fx.navigator->top() == page)
            QCOMPARE(fx.focused(), opener); // the focus is back where the dialog was opened from
    }
}

void TestNavigation::pagesIgnoreEscapeAndGoBackByAltLeft() {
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

void TestNavigation::tabReadsPagesInOrderAndStaysInDialogs() {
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
    fx.press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(fx.focused()->objectName(), QStringLiteral("submitButton"));
    QVERIFY_ACCESSIBLE(page);

    // A question keeps Tab and Shift+Tab to its own buttons, and the focus that strays is brought back.
    QStringList answers;
    openDialog(DialogKind::PlainQuestion, page, answers);
    QWidget* dialog = fx.navigator->top();
    for (const bool forward : {true, false}) {
        QStringList seen;
        for (int i = 0; i < 4; ++i) {
            fx.press(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            QVERIFY(dialog->isAncestorOf(fx.focused()));
            seen << qobject_cast<QPushButton*>(fx.focused())->text();
        }
        QCOMPARE(seen, (QStringList{"YES", "NO", "YES", "NO"}));
    }
    page->findChild<QLineEdit*>(QStringLiteral("firstField"))->setFocus();
    QVERIFY(dialog->isAncestorOf(fx.focused()));
    QVERIFY_ACCESSIBLE(dialog);
}

void TestNavigation::pageOpensWithTheFocusAndBackReturnsIt() {
    Fixture fx;
    auto* page = new FormPage(3);
    fx.navigator->setRoot(new QWidget);
    fx.navigator->push(page);
    QVERIFY(fx.tabTo(QStringLiteral("card1")));
    fx.press(Qt::Key_Return);
    QCOMPARE(fx.navigator->depth(), 3);
    // The page opened holds the focus itself: a second Enter does not take the user back, and Tab starts at Back.
    QCOMPARE(fx.focused(), fx.navigator->top());
    QCOMPARE(fx.focused()->accessibleName(), QStringLiteral("FORM")); // what a screen reader says of it
    fx.press(Qt::Key_Return);
    QCOMPARE(fx.navigator->depth(), 3);
    fx.press(Qt::Key_Tab);
    QCOMPARE(fx.focused()->objectName(), QStringLiteral("backButton"));
    fx.press(Qt::Key_Space);
    QTRY_COMPARE(fx.navigator->top(), page);
    QCOMPARE(fx.focused()->objectName(), QStringLiteral("card1"));

    // A page whose loading dialog opened as it first showed keeps the focus once that closes.
    auto* loading = new LoadingScreen;
    fx.navigator->push(loading);
    QVERIFY(loading->dialog);
    QCOMPARE(fx.navigator->top(), loading->dialog.data());
    CustomLoading::close(loading->dialog);
    QCOMPARE(fx.navigator->top(), loading);
    QCOMPARE(fx.focused(), loading);
}

// A focused control that goes (used once, drawn anew) hands the focus to the stop after it, or before it at the
// end; never round to Back, where the next Enter would leave the page.
void TestNavigation::hiddenControlLeavesTheFocusWhereItStood() {
    Fixture fx;
    auto* page = new FormPage;
    fx.navigator->setRoot(new QWidget);
    fx.navigator->push(page);
    auto hide = [&](const char* name) {
        auto* w = page->findChild<QWidget*>(QLatin1String(name));
        w->setFocus(Qt::OtherFocusReason);
        w->hide();
        return fx.focused() ? fx.focused()->objectName() : QString();
    };
    QCOMPARE(hide("secondField"), QStringLiteral("lastField"));
    QCOMPARE(hide("submitButton"), QStringLiteral("lastField"));
    QCOMPARE(hide("lastField"), QStringLiteral("firstField"));
    hide("firstField");
    QCOMPARE(fx.focused(), page); // Back alone is left: the page holds the focus
    QVERIFY_ACCESSIBLE(page);
}

void TestNavigation::f5RefreshesTheListOfThePage() {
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

namespace {
// A page without a paged list that can ask for its content again.
class RefreshingPage final : public Screen {
public:
    explicit RefreshingPage(const QString& button) {
        setAccessibleName(button + QStringLiteral(" page"));
        auto* layout = new QVBoxLayout(this);
        auto* open = new QPushButton(button);
        open->setObjectName(button);
        layout->addWidget(open);
    }
    bool refreshContent() override {
        ++refreshes;
        return true;
    }
    int refreshes = 0;
};
} // namespace

void TestNavigation::f5AsksAScreenWithoutAListAgain() {
    Fixture fx;
    auto* outer = new RefreshingPage(QStringLiteral("outerButton"));
    auto* inner = new RefreshingPage(QStringLiteral("innerButton"));
    outer->layout()->addWidget(inner);
    fx.navigator->setRoot(outer);
    QVERIFY_ACCESSIBLE(outer);
    QVERIFY_RENDERED(outer);
    // The screen that holds the focus asks, once.
    QVERIFY(fx.tabTo(QStringLiteral("outerButton")));
    fx.press(Qt::Key_F5);
    QCOMPARE(outer->refreshes, 1);
    QCOMPARE(inner->refreshes, 0);
    QVERIFY(fx.tabTo(QStringLiteral("innerButton")));
    fx.press(Qt::Key_F5);
    QCOMPARE(inner->refreshes, 1);
    QCOMPARE(outer->refreshes, 1);
    showMessageAlert(outer, QStringLiteral("Hello"));
    fx.press(Qt::Key_F5);
    QCOMPARE(inner->refreshes + outer->refreshes, 2); // not under a dialog
}

void TestNavigation::ctrlFGoesToTheSearchField_data() {
    QTest::addColumn<bool>("ownField");
    QTest::newRow("the search field") << true;
    QTest::newRow("a line edit with the search glass") << false;
}

void TestNavigation::ctrlFGoesToTheSearchField() {
    QFETCH(bool, ownField);
    Fixture fx;
    auto* page = new FormPage;
    QLineEdit* search = ownField ? new SearchField(QStringLiteral("Search by Name")) : new QLineEdit;
    if (!ownField) {
        search->setAccessibleName(QStringLiteral("Search by Name"));
        SearchField::addSearchMark(search);
    }
    search->setObjectName(QStringLiteral("search"));
    search->setText(QStringLiteral("abc"));
    page->layout()->addWidget(search);
    fx.navigator->setRoot(page);
    QVERIFY_ACCESSIBLE(page);
    QVERIFY_RENDERED(page);
    QVERIFY(fx.tabTo(QStringLiteral("firstField")));
    fx.press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(fx.focused(), search);
    // Its text selected, so typing starts a new search.
    fx.typeHere(QStringLiteral("d"));
    QCOMPARE(search->text(), QStringLiteral("d"));
    // A page without one keeps the focus where it is.
    auto* plain = new FormPage;
    fx.navigator->push(plain);
    QVERIFY(fx.tabTo(QStringLiteral("secondField")));
    QVERIFY_ACCESSIBLE(plain);
    QVERIFY_RENDERED(plain);
    fx.press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(fx.focused(), plain->findChild<QLineEdit*>(QStringLiteral("secondField")));
}

// F5 on a card brings every row anew: the keyboard stays on the same row, not on Back.
void TestNavigation::refreshKeepsTheFocusOnItsRow_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("again");
    QTest::addColumn<QString>("to");
    const QStringList three{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
    QTest::newRow("the same rows") << "Two" << three << "Two";
    QTest::newRow("other rows") << "Two" << QStringList{"Four", "Five", "Six"} << "Five";
    QTest::newRow("a row fewer") << "Three" << QStringList{"One", "Two"} << "Two";
}

void TestNavigation::refreshKeepsTheFocusOnItsRow() {
    using get_all_legal_response::LegalDetail;
    QFETCH(QString, from);
    QFETCH(QStringList, again);
    QFETCH(QString, to);
    Fixture fx;
    const QString op = QStringLiteral("paged-test-list");
    fx.service.setJson(op, legalPage({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}, 1, ""));
    auto* page = new Screen;
    PagedList<LegalDetail> list;
    legalCardsOn(page, list, op);
    fx.navigator->setRoot(page);
    list.refresh();
    QTRY_COMPARE(list.rowCount(), 3);
    QVERIFY(fx.tabTo(from));
    fx.service.setJson(op, legalPage(again, 1, ""));
    fx.press(Qt::Key_F5);
    QTRY_COMPARE(fx.answered(op), 2);
    QTRY_COMPARE(list.rowCount(), int(again.size()));
    QVERIFY(fx.focused());
    QCOMPARE(fx.focused()->accessibleName(), to);
    QVERIFY_ACCESSIBLE(page);
    QVERIFY_RENDERED(page);
}

void TestNavigation::pagedCardsAskOnlyOnAGesture() {
    using get_all_legal_response::GetAllLegalResponse;
    using get_all_legal_response::LegalDetail;
    Fixture fx;
    const QString op = QStringLiteral("paged-test-list");
    // Two rows of a longer list, then "Two" again with "Three", then the end.
    fx.service.setHandler(op, [](const TestService::Request& r) {
        const QString offset = r.field(QStringLiteral("offset"));
        TestService::Reply reply;
        if (offset == u"0")
            reply.body = legalPage({QStringLiteral("One"), QStringLiteral("Two")}, 1, "2");
        else if (offset == u"2")
            reply.body = legalPage({QStringLiteral("Two"), QStringLiteral("Three")}, 2, "4");
        else
            reply.body = legalPage({}, 1, "");
        return reply;
    });
    auto* page = new Screen;
    PagedList<LegalDetail> list;
    CardListView* view = legalCardsOn(page, list, op);
    page->setAccessibleName(QStringLiteral("Test page")); // it holds the focus as a page opened does
    fx.navigator->setRoot(page);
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
    QCOMPARE(fx.asked(op), 3);
    QCOMPARE(view->count(), 3);
    QCOMPARE(list.rows().at(2).legal_name.value_or(QString()), QStringLiteral("Three"));
}

void TestNavigation::cardsInSightComeFirst() {
    Fixture fx;
    auto* page = new Screen;
    CardListView* view = rowCardsOn(page);
    page->setAccessibleName(QStringLiteral("Test page")); // it holds the focus as a page opened does
    fx.navigator->setRoot(page);
    QTRY_VERIFY(view->viewport()->height() > 80);
    QStandardItemModel model(200, 1);
    // Rows taken afresh: the cards in sight and those one wheel step brings in (three rows of 40) are built before
    // the list paints, those below once it has.
    view->setModel(&model);
    const int firstReach = (view->viewport()->height() + 120) / 40;
    QVERIFY(!view->builtRows().isEmpty());
    QCOMPARE(view->builtRows().last(), firstReach);
    QVERIFY_RENDERED(page);
    QTRY_VERIFY(view->builtRows().last() > firstReach + 1);
    QVERIFY_ACCESSIBLE(page);
    // Rows taken afresh again start from what is in sight.
    model.removeRows(100, 100);
    QCOMPARE(view->builtRows().last(), firstReach);
    QVERIFY_RENDERED(page);
    QTRY_VERIFY(view->builtRows().last() > firstReach + 1);
}

void TestNavigation::scrollFindsCardsBuiltAhead() {
    Fixture fx;
    auto* page = new Screen;
    int made = 0;
    CardListView* view = rowCardsOn(page, &made);
    page->setAccessibleName(QStringLiteral("Test page")); // it holds the focus as a page opened does
    fx.navigator->setRoot(page);
    QTRY_VERIFY(view->viewport()->height() > 80);
    QStandardItemModel model(400, 1);
    view->setModel(&model);
    QVERIFY_RENDERED(page);
    QVERIFY_ACCESSIBLE(page);
    // Once the list has painted and is idle, the cards of a further screenful below are built.
    const int band = view->viewport()->height();
    QTRY_VERIFY(view->builtRows().last() >= 3 * band / 40 - 1);
    // So a scroll of a few wheel steps builds none of its own, and the list builds ahead again after it.
    const int before = made;
    QVERIFY(fx.wheel(QStringLiteral("cards"), -3));
    QCOMPARE(made, before);
    const int reached = view->builtRows().last();
    QTRY_VERIFY(view->builtRows().last() > reached);
    QVERIFY_RENDERED(page);
    // What is far behind goes.
    for (int i = 0; i < 6 && view->verticalScrollBar()->value() < 4 * band; ++i)
        QVERIFY(fx.wheel(QStringLiteral("cards"), -10));
    QTRY_VERIFY(view->verticalScrollBar()->value() >= 4 * band);
    QTRY_VERIFY(!view->card(0));
}

void TestNavigation::scrollIsDrawnBeforeCardsAhead() {
    // A scroll that comes while the cards ahead wait to be built: what its frame handles before it is drawn builds
    // no card beyond those it brings into sight; the cards ahead come after that frame.
    Fixture fx;
    auto* page = new Screen;
    CardListView* view = rowCardsOn(page);
    page->setAccessibleName(QStringLiteral("Test page")); // it holds the focus as a page opened does
    fx.navigator->setRoot(page);
    QTRY_VERIFY(view->viewport()->height() > 80);
    QStandardItemModel model(400, 1);
    view->setModel(&model);
    QVERIFY(fx.wheel(QStringLiteral("cards"), -1));
    const int band = view->viewport()->height();
    QTRY_VERIFY(view->builtRows().last() >= 3 * band / 40);
    view->viewport()->repaint(); // a frame, after which the cards ahead are queued
    // The next step comes before they are built (sent as Fixture::wheel sends it, once the list is known reachable).
    const int built = view->builtRows().last();
    wheelSteps(view, 1);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(view->builtRows().last(), built);
    view->viewport()->repaint();
    QTRY_VERIFY(view->builtRows().last() > built);
    QVERIFY_ACCESSIBLE(page);
    QVERIFY_RENDERED(page);
}

void TestNavigation::tapTakesTheCardThatStands() {
    // A reply that redraws the list just before a tap: the card standing then takes it, not the one it dropped
    // (hidden until it is deleted).
    Fixture fx;
    auto* page = new Screen;
    CardListView* view = rowCardsOn(page);
    page->setAccessibleName(QStringLiteral("Test page")); // it holds the focus as a page opened does
    fx.navigator->setRoot(page);
    QStandardItemModel model(3, 1);
    view->setModel(&model);
    QTRY_VERIFY(view->card(1) && view->card(1)->isVisible());
    QVERIFY_ACCESSIBLE(page);
    QVERIFY_RENDERED(page);
    view->rebuildAll();
    QSignalSpy tapped(qobject_cast<TapCard*>(view->card(1)), &TapCard::tapped);
    QVERIFY(fx.tap(QStringLiteral("Row 1")));
    QCOMPARE(tapped.size(), 1);
}

void TestNavigation::watchedListsCloseCleanly() {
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
    EventWatch::on(view->viewport(), view, {QEvent::Resize}, [&resized](QEvent*) {
        ++resized;
        return false;
    });
    fx.navigator->push(page);
    QTRY_VERIFY(resized > 0);
    QPointer<QWidget> gone(view);
    fx.navigator->pop();
    QTRY_VERIFY(!gone);
}

void TestNavigation::firstStepBuildsOnlyWhatComesIntoSight() {
    Fixture fx;
    auto* page = new Screen;
    int made = 0;
    CardListView* view = rowCardsOn(page, &made);
    fx.navigator->setRoot(page);
    QTRY_VERIFY(view->viewport()->height() > 200);
    QVERIFY(QTest::qWaitForWindowExposed(view->window(), kStateWaitMs));
    QStandardItemModel model(400, 1);
    view->setModel(&model);
    view->viewport()->repaint(); // its first paint
    // A wheel step before the list has been idle finds the cards it brings into sight built with the rows, and
    // builds none in its own frame, nor the bands around them: those come while the list is idle. Sent straight
    // to the list, so that nothing queued runs in between.
    const int before = made;
    wheelSteps(view, 1);
    QCOMPARE(view->verticalScrollBar()->value(), 120);
    QCOMPARE(made, before);
    // The second step, still before the list has been idle, builds what it brings into sight (three rows of 40 and
    // the one cut at the bottom).
    wheelSteps(view, 1);
    QCOMPARE(view->verticalScrollBar()->value(), 240);
    QVERIFY2(made - before >= 3 && made - before <= 4, qPrintable(QString::number(made - before)));
    const int band = view->viewport()->height();
    QTRY_VERIFY(view->builtRows().last() >= (240 + 3 * band) / 40 - 1);
    QVERIFY_RENDERED(page);
}

void TestNavigation::cardThatGrowsPushesTheNextDown() {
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
    page->setAccessibleName(QStringLiteral("Test page")); // it holds the focus as a page opened does
    fx.navigator->setRoot(page);
    QStandardItemModel model(50, 1);
    view->setModel(&model);
    QVERIFY_RENDERED(page);
    QVERIFY_ACCESSIBLE(page);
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

void TestNavigation::screenStartsWhenFirstShown() {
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

void TestNavigation::progressDialogPairs() {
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

void TestNavigation::progressDialogCloseNeverClosesAPage() {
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

void TestNavigation::alertButtonsCloseThenAct() {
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

void TestNavigation::onePressAsksOnce_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("press");
    for (const char* question : {"message alert", "plain dialog"})
        for (const char* press : {"accessible", "mouse", "space"})
            QTest::newRow(qPrintable(QString::fromLatin1(question) + u" / " + QLatin1String(press)))
                << QString::fromLatin1(question) << QString::fromLatin1(press);
}

// A submit that opens a question takes no second press until the question is answered: an assistive press takes
// 100 ms to click, so two of them 120 ms apart would otherwise ask twice and send twice.
void TestNavigation::onePressAsksOnce() {
    QFETCH(QString, question);
    QFETCH(QString, press);
    Fixture fx;
    auto* page = new QWidget;
    auto* submit = new QPushButton(QStringLiteral("ASSIGN"), page);
    submit->setGeometry(10, 10, 120, 40);
    int yes = 0;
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
    pressSubmit();
    QVERIFY(!submit->isDown()); // a disabled button starts no click
    QCOMPARE(asked(), 1);
    // Answered: the submit takes presses again, and YES runs once.
    fx.navigator->back();
    QCOMPARE(asked(), 0);
    QVERIFY(submit->isEnabled());
    pressSubmit();
    QTRY_COMPARE(asked(), 1);
    QVERIFY(fx.tap(question == u"message alert" ? QStringLiteral("YES") : QStringLiteral("Yes")));
    QCOMPARE(yes, 1);
    QVERIFY(submit->isEnabled());
}

void TestNavigation::confirmAlertDefaultsToNo() {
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
    QVERIFY_RENDERED(alert);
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

void TestNavigation::alertBoundsLongText() {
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

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
