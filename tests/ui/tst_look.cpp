/*
 * Checks the shared look of the app's widgets: layouts, rows, buttons, text fields, pictures and
 * the filtering of text before it is shown. Most tests build a small page, hand it to the
 * navigator of a Fixture and then measure real sizes, pixels or accessible names; the rest call a
 * function or a widget directly. Tests with several cases take their rows from the `_data` slot of
 * the same name, which Qt Test runs first. Focus is judged by comparing grabs of a widget taken
 * without and with the focus, so the plain grab has to come before the focus moves.
 */
#include <QAccessible>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "render_check.h"
#include "screen_reads.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/layouts.h"
#include "ui/look/pictures.h"
#include "ui/look/rows.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/screen.h"
#include "ui/parts/bottom_buttons.h"
#include "ui/parts/chips.h"
#include "ui/parts/record_parts.h"
#include "ui/parts/status_marks.h"
#include "ui/widgets/code_field.h"
#include "ui_test_support.h"

// A test column can carry a Look only once its type is known to QVariant. The macro has to stand
// at global scope, ahead of the first `addColumn` or QFETCH that uses the type.
Q_DECLARE_METATYPE(BorderButton::Look)

using UiTest::pictureBytes;
using UiTest::showSized;

namespace {

// How `w` looks on `page` with the focus on `before`, and again once Tab has brought it on: the window active, as a
// keyboard user's is, since an inactive window draws no focus.
bool looksBeforeAndAfterTab(Fixture& fx, QWidget* page, QWidget* before, QWidget* w, QImage& plain, QImage& focused) {
    // The page has to be in a shown window before anything else, since neither the focus nor a
    // grab of the final size can be had from a widget that is not laid out. A wait that runs out
    // returns false and leaves the images unset, so callers must check the result.
    fx.navigator->setRoot(page);
    if (!QTest::qWaitFor([w] { return w->isVisible(); }, kStateWaitMs))
        return false;
    fx.navigator->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(fx.navigator->window(), kStateWaitMs))
        return false;
    // `before` has to come directly ahead of `w` in the tab order, or the single Tab below lands
    // elsewhere and the last wait fails. Callers get this by adding it to the layout first.
    before->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([before] { return before->hasFocus(); }, kStateWaitMs))
        return false;
    // Taken while the window is active and the focus is on the neighbour, so the two images differ
    // by the focus of `w` and not by the window's state.
    plain = w->grab().toImage();
    fx.press(Qt::Key_Tab);
    if (!QTest::qWaitFor([w] { return w->hasFocus(); }, kStateWaitMs))
        return false;
    focused = w->grab().toImage();
    return true;
}

} // namespace

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void clearLayoutKeepsItsEnds_data();
    void clearLayoutKeepsItsEnds();
    void fieldClearsTheBlockHoldingIt();
    void rowThreeTextButton();
    void wrappingTextsTakeTheRoomOfTheirRow_data();
    void wrappingTextsTakeTheRoomOfTheirRow();
    void simpleButtonIgnoresItsColour();
    void borderButtonDrawsItsLook_data();
    void borderButtonDrawsItsLook();
    void focusRingReadsWithoutMovingTheText_data();
    void focusRingReadsWithoutMovingTheText();
    void blackButtonsShowTheFocus_data();
    void blackButtonsShowTheFocus();
    void styleFocusStandsOut_data();
    void styleFocusStandsOut();
    void floatFieldHintAndNextFocus();
    void floatFieldChecks();
    void picturesDecodeWhateverTheirKind_data();
    void picturesDecodeWhateverTheirKind();
    void textFilter_data();
    void textFilter();
    void serviceTextIsShownSafely_data();
    void serviceTextIsShownSafely();
    void serviceTextsOnButtonsReadAsSent_data();
    void serviceTextsOnButtonsReadAsSent();
    void namesLeftEmptyByTheFilterSayWhatTheyAre();
    void singleLineFieldsFilterWhatArrives();
    void appTextKeepsWholeTextAndBoundsIt();
    void appTextPaintsWrappedTextAsALabel_data();
    void appTextPaintsWrappedTextAsALabel();
};

// The two numbers count items of the outer layout, not labels. That layout holds four: a, the
// nested row, b and c. Keeping one at each end therefore removes the nested row and b, and "inner"
// goes with its row.
void TestLook::clearLayoutKeepsItsEnds_data() {
    QTest::addColumn<int>("keepFirst");
    QTest::addColumn<int>("keepLast");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("everything") << 0 << 0 << QStringList{};
    QTest::newRow("all but the first") << 1 << 0 << QStringList{"a"};
    QTest::newRow("all but the last") << 0 << 1 << QStringList{"c"};
    QTest::newRow("the middle, a nested block with it") << 1 << 1 << QStringList{"a", "c"};
    // Two kept at each end make up all four items, so nothing is left to remove and the labels
    // keep their order.
    QTest::newRow("ends that cover it all") << 2 << 2 << QStringList{"a", "inner", "b", "c"};
}

void TestLook::clearLayoutKeepsItsEnds() {
    QFETCH(int, keepFirst);
    QFETCH(int, keepLast);
    QFETCH(QStringList, kept);
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    // A QPointer turns null when its label is deleted, so the survivors can be counted later
    // without touching a dead pointer.
    QList<QPointer<QLabel>> labels;
    const auto label = [&](const QString& name) {
        auto* l = new QLabel(name);
        l->setObjectName(name);
        labels << l;
        return l;
    };
    column->addWidget(label(QStringLiteral("a")));
    auto* nested = new QHBoxLayout;
    // The nested row has no parent widget yet, so "inner" becomes a child of the host only when
    // the row is added to the column. This is why it comes between a and b in the list of
    // children.
    nested->addWidget(label(QStringLiteral("inner")));
    column->addLayout(nested);
    column->addWidget(label(QStringLiteral("b")));
    column->addWidget(label(QStringLiteral("c")));
    host.show();

    clearLayout(column, keepFirst, keepLast);
    // What went has left the window at once, and is deleted once the event loop runs.
    QStringList shown;
    // Looks only at labels that are still children of the host, before the event loop has had a
    // turn. A label that merely waited for its deletion while still parented would show up here
    // and fail the comparison.
    for (const QLabel* l : host.findChildren<QLabel*>())
        shown << l->objectName();
    QCOMPARE(shown, kept);
    QCOMPARE(column->count(), kept.size());
    // Retries while events are processed, which gives deferred deletions their turn. Then exactly
    // the kept labels may still be alive: with one kept at each end, two of the four.
    QTRY_COMPARE(std::count_if(labels.cbegin(), labels.cend(), [](const QPointer<QLabel>& l) { return !l.isNull(); }),
                 qsizetype(kept.size()));
}

// The field is removed from within its own `textEdited` signal. Deleting it on the spot would
// destroy an object whose code is still running, so this passes only if `clearLayout` leaves the
// deletion for later.
void TestLook::fieldClearsTheBlockHoldingIt() {
    Fixture fx;
    auto* page = new Screen;
    auto* block = new QVBoxLayout(page);
    int redraws = 0;
    // The function is named and captured by reference because the handler it connects calls it
    // again. A lambda held by `auto` could not refer to itself in this way.
    std::function<void()> draw = [&] {
        clearLayout(block);
        auto* entry = new QLineEdit;
        entry->setObjectName(QStringLiteral("entry"));
        entry->setAccessibleName(QStringLiteral("Entry %1").arg(redraws));
        // A search box whose every letter draws its block anew, itself with it.
        QObject::connect(entry, &QLineEdit::textEdited, page, [&] {
            // Counted before drawing, so the new field carries the new number: the first is "Entry
            // 0", and two letters later the field on the page is "Entry 2".
            ++redraws;
            draw();
        });
        block->addWidget(entry);
        block->addStretch(1);
    };
    draw();
    page->setAccessibleName(QStringLiteral("Test page")); // it holds the focus as a page opened does
    fx.navigator->setRoot(page);
    QVERIFY(fx.type(QStringLiteral("entry"), QStringLiteral("a")));
    QCOMPARE(redraws, 1);
    // The field is looked for by name again, since the one that took the first letter has been
    // replaced. A second redraw proves that the new field is connected as the old one was.
    QVERIFY(fx.type(QStringLiteral("entry"), QStringLiteral("b")));
    QCOMPARE(redraws, 2);
    QTRY_COMPARE(page->findChildren<QLineEdit*>().size(), 1);
    QCOMPARE(page->findChild<QLineEdit*>()->accessibleName(), QStringLiteral("Entry 2"));
    QVERIFY_ACCESSIBLE(page);
    QVERIFY_RENDERED(page);
}

// Three cases of one row: an empty button text gives no button, a text alone gives a disabled one,
// and a text with the flag and a callback gives a button that can be tapped.
void TestLook::rowThreeTextButton() {
    // The first two rows are never put into a window and have no parent, so the smart pointers
    // delete them. The third goes to the navigator and must not be held in one as well.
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

// The first and last rows share one remark, so the width alone decides: on one line at 900,
// wrapped at 520.
void TestLook::wrappingTextsTakeTheRoomOfTheirRow_data() {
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
void TestLook::wrappingTextsTakeTheRoomOfTheirRow() {
    QFETCH(int, width);
    QFETCH(QString, value);
    QFETCH(bool, oneLine);
    Fixture fx;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(rowThreeText(QStringLiteral("Notes"), value));
    column->addStretch(1);
    fx.navigator->setRoot(page);
    // A minimum size left on the navigator would hold back the resize below, and the narrow case
    // would then be measured at a greater width than it asks for.
    fx.navigator->setMinimumSize(0, 0);
    fx.navigator->resize(width, 300);
    QTRY_COMPARE(page->width(), width);
    // A new width can leave further layout requests in the queue. They are delivered here so that
    // the label's final width and height are measured, not those of a pass in between.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* shown = page->findChild<AppText*>(QStringLiteral("rowValue"));
    // At a width of millions of pixels nothing needs to wrap, so this is the height of one line.
    // The value counts as unwrapped when the height needed at its real width is the same.
    const int line = shown->heightForWidth(QWIDGETSIZE_MAX / 2);
    QCOMPARE(shown->heightForWidth(shown->width()) == line, oneLine);
    // The row has to hand the label the height its wrapped lines need; with less, the last line
    // would be cut although the wrapping itself was right.
    QVERIFY(shown->height() >= shown->heightForWidth(shown->width()));
    QVERIFY_RENDERED(page);
}

// The third argument has no effect on the style: asked for red, the button has the same style
// sheet as one given no colour, with a black background.
void TestLook::simpleButtonIgnoresItsColour() {
    SimpleButton red(QStringLiteral("GO"), {}, Qt::red);
    SimpleButton plain(QStringLiteral("GO"), {});
    QCOMPARE(red.styleSheet(), plain.styleSheet());
    QVERIFY(red.styleSheet().contains(QStringLiteral("background: black")));
}

// An invalid colour in the last column means that the look names no line for the disabled state,
// and the test then expects the ordinary line to stay.
void TestLook::borderButtonDrawsItsLook_data() {
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("line");
    QTest::addColumn<QColor>("focusLine");
    QTest::addColumn<QColor>("disabledLine");
    QTest::newRow("black on white") << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::black) << QColor(Qt::black)
                                    << QColor();
    QTest::newRow("white on black, a grey ring")
        << QColor(Qt::black) << QColor(Qt::white) << QColor(Qt::white) << QColor(0x88, 0x88, 0x88) << QColor();
    QTest::newRow("grey line, paler when disabled")
        << QColor(0xee, 0xee, 0xee) << QColor(Qt::black) << QColor(0x9e, 0x9e, 0x9e) << QColor(0x42, 0x42, 0x42)
        << QColor(0xbd, 0xbd, 0xbd);
}

// A smaller outlined button draws the fill, border and focus ring of its look, and Enter presses it when focused.
void TestLook::borderButtonDrawsItsLook() {
    QFETCH(QColor, fill);
    QFETCH(QColor, ink);
    QFETCH(QColor, line);
    QFETCH(QColor, focusLine);
    QFETCH(QColor, disabledLine);
    Fixture fx;
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(page);
    int presses = 0;
    auto* b = new BorderButton(
        QStringLiteral("INVITE"), [&] { ++presses; },
        BorderButton::Look{
            .fill = fill, .ink = ink, .line = line, .focusLine = focusLine, .disabledLine = disabledLine});
    b->setObjectName(QStringLiteral("inviteButton"));
    column->addWidget(b, 0, Qt::AlignLeft);
    column->addStretch(1);
    page->setAccessibleName(QStringLiteral("Test page")); // it holds the focus as a page opened does
    fx.navigator->setRoot(page);
    QTRY_VERIFY(b->isVisible());
    // Grabs the button anew at each call, so the same helper reads the resting, the focused and
    // the disabled state. Mid-height keeps clear of the rounded corners.
    const auto at = [b](int x) { return b->grab().toImage().pixelColor(x, b->height() / 2); };
    // At rest the border is one pixel wide: column 0 has the line's colour and column 1 already
    // the fill.
    QCOMPARE(at(0), line);
    QCOMPARE(at(1), fill);
    QCOMPARE(at(b->width() - 3), fill);
    // Letters have no fixed pixel to probe, so it is enough that more than a hundredth of the
    // button is drawn in the ink. Without this, a button with its text missing could pass.
    QVERIFY(ScreenReads::shareDrawnIn(b, ink) > 0.01);
    QVERIFY_ACCESSIBLE(page);
    QVERIFY_RENDERED(page);

    b->setFocus();
    QTRY_VERIFY(b->hasFocus());
    // With the focus the ring takes the column next to the border as well, so column 1 turns from
    // the fill to the ring's colour.
    QCOMPARE(at(0), focusLine);
    QCOMPARE(at(1), focusLine);
    // The key counts one press and the tap a second. The exact totals would also show a press that
    // was reported twice.
    QTest::keyClick(b, Qt::Key_Return);
    QCOMPARE(presses, 1);
    QVERIFY(fx.tap(b));
    QCOMPARE(presses, 2);

    // The focus goes first, so that the pixel read next is the disabled border and not the ring.
    // The third row expects 0xbd grey there; the first two name no such colour and keep their
    // line.
    b->clearFocus();
    b->setEnabled(false);
    QCOMPARE(at(0), disabledLine.isValid() ? disabledLine : line);
}

// Fields a row does not name keep the defaults of Look. The background is that of the page, which
// matters for the transparent fills, where the page lies behind the button's text.
void TestLook::focusRingReadsWithoutMovingTheText_data() {
    QTest::addColumn<BorderButton::Look>("look");
    QTest::addColumn<bool>("fullWidth"); // the full-width button made from the look's fill alone
    QTest::addColumn<QColor>("background");
    const BorderButton::Look onBar{.fill = Qt::transparent, .ink = Qt::white, .line = Qt::white, .radius = 6};
    QTest::newRow("outline on the black bar") << onBar << false << QColor(Qt::black);
    QTest::newRow("bigger outline on the black bar") << BorderButton::Look{.textSize = 16,
                                                                           .weight = QFont::DemiBold,
                                                                           .fill = Qt::transparent,
                                                                           .ink = Qt::white,
                                                                           .line = Qt::white,
                                                                           .radius = 10,
                                                                           .padY = 6}
                                                     << false << QColor(Qt::black);
    QTest::newRow("small outline on white")
        << BorderButton::Look{.radius = 6, .padY = 2, .padX = 10} << false << QColor(Qt::white);
    QTest::newRow("white row button") << BorderButton::Look{.textSize = 16, .radius = 4} << false << QColor(Qt::white);
    QTest::newRow("black row button") << BorderButton::Look{.textSize = 16,
                                                            .fill = Qt::black,
                                                            .ink = Qt::white,
                                                            .radius = 4}
                                      << false << QColor(Qt::white);
    QTest::newRow("full width, white") << BorderButton::Look{} << true << QColor(Qt::white);
    QTest::newRow("full width, amber") << BorderButton::Look{.fill = QColor(0xff, 0xc1, 0x07)} << true
                                       << QColor(Qt::white);
}

// Focused, a button shows a ring that reads against its fill; the text and the size stay where they were.
void TestLook::focusRingReadsWithoutMovingTheText() {
    QFETCH(BorderButton::Look, look);
    QFETCH(bool, fullWidth);
    QFETCH(QColor, background);
    Fixture fx;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    page->setAttribute(Qt::WA_StyledBackground);
    // The selector ties the rule to the page by its object name. A bare `background` rule would be
    // passed down to the button too and change the fill that is measured.
    page->setStyleSheet(QStringLiteral("#page { background: %1; }").arg(background.name()));
    auto* column = new QVBoxLayout(page);
    // Two constructors are covered: one takes a whole look, the other only a fill colour. For the
    // second, just `look.fill` of the row is used.
    auto* b = fullWidth ? new BorderButton(QStringLiteral("Try again"), {}, look.fill)
                        : new BorderButton(QStringLiteral("Try again"), {}, look);
    column->addWidget(b, 0, fullWidth ? Qt::Alignment() : Qt::AlignLeft);
    column->addStretch(1);
    fx.navigator->setRoot(page);
    QTRY_VERIFY(b->isVisible());

    // Size, hint and picture are all noted before the focus arrives. A ring that added to the
    // border's width without taking it from the padding would change the hint and shift the layout
    // around the button.
    const QSize plainSize = b->size();
    const QSize plainHint = b->sizeHint();
    const QImage plain = b->grab().toImage();
    b->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(b->hasFocus());
    QCOMPARE(b->size(), plainSize);
    QCOMPARE(b->sizeHint(), plainHint);
    const QImage focused = b->grab().toImage();

    // Measured on the left edge at mid-height, clear of the rounded corners and of the text.
    const int y = b->height() / 2;
    // Column 3 lies inside the ring, so it gives the fill both before and after. Column 1 must be
    // fill at rest, which shows that the second pixel of the ring appears with the focus.
    const QRgb fill = plain.pixel(3, y);
    QCOMPARE(QColor(focused.pixel(3, y)), QColor(fill));
    QCOMPARE(QColor(plain.pixel(1, y)), QColor(fill));
    for (int x : {0, 1}) {
        // Both columns of the ring have to reach 3:1 against the fill. One strong pixel beside a
        // faint one is not enough.
        const double ratio = contrastRatio(focused.pixel(x, y), fill);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("ring pixel %1: contrast %2").arg(x).arg(ratio)));
    }
    // The text's columns, clear of the corners whose inner curve follows the border's width.
    const int corner = (fullWidth ? BorderButton::Look{}.radius : look.radius) + 2;
    const QRect inside = plain.rect().adjusted(corner, 2, -corner, -2);
    // Compared pixel by pixel, so text that moved by a single pixel fails even though the button
    // kept its size.
    QCOMPARE(focused.copy(inside), plain.copy(inside));
    QVERIFY_RENDERED(page);
}

// The first two rows both make an AlertButton and differ only in whether it is marked as the
// default. The marked one has a border before the focus arrives, and the ring has to be told from
// that.
void TestLook::blackButtonsShowTheFocus_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a dialog's button") << "alert";
    QTest::newRow("a dialog's default, marked by a border of its own") << "default";
    QTest::newRow("a form's action") << "simple";
    QTest::newRow("a bar along the bottom") << "bottom";
    QTest::newRow("a card's black button") << "card";
}

// Focused by Tab, a black button is ringed in a colour that stands apart from its fill and from the mark a dialog's
// default carries without the focus: the same pixels differ by 3:1 between the two looks.
void TestLook::blackButtonsShowTheFocus() {
    QFETCH(QString, kind);
    Fixture fx;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* other = new AlertButton(QStringLiteral("CANCEL"), {});
    QPushButton* b = nullptr;
    if (kind == u"alert" || kind == u"default") {
        b = new AlertButton(QStringLiteral("OK"), {});
        markDefault(b, kind == u"default");
    } else if (kind == u"simple") {
        b = new SimpleButton(QStringLiteral("SAVE"), {});
    } else if (kind == u"bottom") {
        b = BottomButtons::bottomButton(QStringLiteral("PROCEED"), {});
    } else {
        b = StatusMarks::blackButton(QStringLiteral("VIEW"), {});
    }
    column->addWidget(other, 0, Qt::AlignLeft);
    // An empty alignment lets the form and bottom buttons fill the width of the column, while
    // AlignLeft holds the others to the width they ask for.
    column->addWidget(b, 0, kind == u"simple" || kind == u"bottom" ? Qt::Alignment() : Qt::AlignLeft);
    column->addStretch(1);
    QImage plain, focused;
    QVERIFY(looksBeforeAndAfterTab(fx, page, other, b, plain, focused));

    // Along the left edge at mid-height, clear of the corners and the text: a ring two pixels wide that reads.
    const int y = b->height() / 2;
    // The fill is read near the top in the middle column, five rows down, which is past a
    // two-pixel ring and above the text.
    const QRgb fill = plain.pixel(b->width() / 2, 5);
    QStringList seen;
    int reads = 0;
    for (int x = 0; x < 5; ++x) {
        // Two ratios are needed. A ring in the same colour as the default's own border would stand
        // out from the fill, yet differ from the resting look by 1:1, so the focus could not be
        // seen to arrive.
        const double apart = contrastRatio(focused.pixel(x, y), plain.pixel(x, y));
        const double onFill = contrastRatio(focused.pixel(x, y), fill);
        seen << QStringLiteral("%1: %2:1 apart, %3:1 on the fill").arg(x).arg(apart, 0, 'f', 2).arg(onFill, 0, 'f', 2);
        if (apart >= 3.0 && onFill >= 3.0)
            ++reads;
    }
    // The message lists the ratios of all five columns, so a failure tells whether the ring was
    // too thin, too faint or too close to the resting border.
    QVERIFY2(reads >= 2, qPrintable(seen.join(QStringLiteral("; "))));
    QVERIFY_ACCESSIBLE(page);
    QVERIFY_RENDERED(page);
}

void TestLook::styleFocusStandsOut_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a box without a label") << "box";
    QTest::newRow("a ticked box without a label") << "ticked box";
    QTest::newRow("a box with a label") << "labelled box";
    QTest::newRow("a white button that draws no focus of its own") << "white button";
    QTest::newRow("a black button that draws no focus of its own") << "black button";
    QTest::newRow("a text of several lines, whose caret is all it shows") << "lines";
}

// Where a widget leaves the focus to the style, the style's mark stands out from what it lies on: many pixels, as
// many as the widget is wide and high together, differ by 3:1 between the focused and the plain look.
void TestLook::styleFocusStandsOut() {
    QFETCH(QString, kind);
    Fixture fx;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* other = new QPushButton(QStringLiteral("Before"));
    QWidget* w = nullptr;
    // All three check box rows end in "box", so they share this branch; the full name then decides
    // on the label and the tick.
    if (kind.endsWith(u"box")) {
        auto* box = new QCheckBox(kind == u"labelled box" ? QStringLiteral("Notify") : QString());
        // Two of the boxes have no text to take a name from, and the accessibility check at the
        // end needs every one to be named.
        box->setAccessibleName(QStringLiteral("Notify"));
        box->setChecked(kind == u"ticked box");
        w = box;
    } else if (kind == u"lines") {
        auto* lines = new QPlainTextEdit;
        lines->setAccessibleName(QStringLiteral("Remarks"));
        // The fixed size also fixes the demand: 300 by 90 asks for 390 changed pixels, far more
        // than a blinking caret covers.
        lines->setFixedSize(300, 90);
        w = lines;
    } else {
        const bool black = kind == u"black button";
        w = new QPushButton(QStringLiteral("Set Notify Date"));
        // The sheet has no rule for the focused state, so whatever changes between the two images
        // is drawn by the style.
        w->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid black; "
                                        "border-radius: 6px; padding: 6px 12px; }")
                             .arg(black ? u"white" : u"black", black ? u"black" : u"white"));
    }
    column->addWidget(other, 0, Qt::AlignLeft);
    column->addWidget(w, 0, Qt::AlignLeft);
    column->addStretch(1);
    QImage plain, focused;
    QVERIFY(looksBeforeAndAfterTab(fx, page, other, w, plain, focused));
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            changed += contrastRatio(focused.pixel(x, y), plain.pixel(x, y)) >= 3.0;
    QVERIFY2(changed >= w->width() + w->height(),
             qPrintable(
                 QStringLiteral("%1 pixels changed on a %2x%3 widget").arg(changed).arg(w->width()).arg(w->height())));
    QVERIFY_ACCESSIBLE(page);
    QVERIFY_RENDERED(page);
}

// At rest the label stands in as the placeholder; with the focus the placeholder becomes the hint.
// Return passes the focus to the field set by `setNextField` and leaves what was typed in place.
void TestLook::floatFieldHintAndNextFocus() {
    Fixture fx;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* name = new FloatTextInputField(QString(), QStringLiteral("Name"), QStringLiteral("Enter name"));
    auto* mobile = new FloatTextInputField(QString(), QStringLiteral("Mobile"), QStringLiteral("Enter mobile"));
    name->setNextField(mobile);
    layout->addWidget(name);
    layout->addWidget(mobile);
    fx.navigator->setRoot(page);
    // A line edit gets the focus only in an active window. Activation can take a moment, so the
    // checks that depend on the focus wait for it.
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

void TestLook::floatFieldChecks() {
    QString saved;
    FloatTextInputField field(
        QStringLiteral(""), QStringLiteral("Name"), QString(),
        [](const QString& v) { return v.isEmpty() ? QStringLiteral("Please enter name") : QString(); },
        [&](const QString& v) { saved = v; });
    // A failed check does more than return false: it also leaves its message on the field. After
    // the text is corrected, `validate` has to take that message away again.
    QVERIFY(!FloatTextInputField::validateAll({&field}));
    QCOMPARE(field.errorText(), QStringLiteral("Please enter name"));
    field.setText(QStringLiteral("Ravi"));
    QVERIFY(field.validate());
    QVERIFY(field.errorText().isEmpty());
    // Saving hands the current text to the second callback; until then `saved` stays empty.
    field.save();
    QCOMPARE(saved, QStringLiteral("Ravi"));
}

void TestLook::picturesDecodeWhateverTheirKind_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size"); // empty: no picture
    // JPEG, PNG and GIF go straight to their decoder; the rest are still recognised by their content.
    QTest::newRow("jpeg") << pictureBytes({64, 32}, "JPG") << QSize(64, 32);
    QTest::newRow("png") << pictureBytes({20, 30}) << QSize(20, 30);
    QTest::newRow("gif") << QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==")
                         << QSize(1, 1);
    QTest::newRow("bmp") << pictureBytes({7, 5}, "BMP") << QSize(7, 5);
    QTest::newRow("ppm") << pictureBytes({3, 4}, "PPM") << QSize(3, 4);
    // The space after the last \xFF is needed: a hex escape takes in every hex digit that follows,
    // so an "a" right behind it would become part of the number.
    QTest::newRow("jpeg start, no picture") << QByteArray("\xFF\xD8\xFF and nothing after") << QSize();
    // Forty bytes hold the PNG signature and the whole header, 33 bytes together, so the size can
    // be read but the image data cannot. Such a picture has to count as none, not as a blank one
    // of 20 by 30.
    QTest::newRow("png start, cut short") << pictureBytes({20, 30}).left(40) << QSize();
    QTest::newRow("text") << QByteArray("not a picture") << QSize();
    QTest::newRow("empty") << QByteArray() << QSize();
}

void TestLook::picturesDecodeWhateverTheirKind() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    const QImage image = Pictures::decode(bytes, QSize());
    // An empty expected size stands for a null image. The sizes are compared only for the rows
    // that expect a picture, and each must come out at its own size, since no other is asked for.
    QCOMPARE(image.isNull(), size.isEmpty());
    if (!size.isEmpty())
        QCOMPARE(image.size(), size);
}

void TestLook::textFilter_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("plain") << "Asha Verma"
                           << "Asha Verma";
    // `singleLine` drops the escape character alone and leaves "[31m" behind, unlike `shown`,
    // which removes the whole sequence. The literal keeps its length, so the NUL in its middle
    // does not end the text.
    QTest::newRow("NUL and ESC") << QStringLiteral("As\u0000ha\u001b[31m") << "Asha[31m";
    QTest::newRow("DEL and C1") << QStringLiteral("a\u007fb\u0085c\u009fd") << "abcd";
    // With the override in place, "fdp.exe" would be drawn backwards and the name would seem to
    // end in "pdf". Without it the letters appear in the order they are stored.
    QTest::newRow("bidi override") << QStringLiteral("invoice\u202Efdp.exe") << "invoicefdp.exe";
    QTest::newRow("embeddings") << QStringLiteral("\u202Aa\u202Bb\u202Cc\u202Dd") << "abcd";
    QTest::newRow("isolates") << QStringLiteral("\u2066x\u2067y\u2068z\u2069") << "xyz";
    // Each character is replaced by itself, so a carriage return with its line feed gives two
    // blanks, and the tab gives one.
    QTest::newRow("lines become blanks") << QStringLiteral("Asha\r\nVerma\tPune") << "Asha  Verma Pune";
    QTest::newRow("other scripts kept") << QStringLiteral("आशा ✓ \U0001F3D7") << QStringLiteral("आशा ✓ \U0001F3D7");
    QTest::newRow("invisible marks") << QStringLiteral("\uFEFFa\u200Eb\u200Fc\u061Cd\u200Be\u2060f") << "abcdef";
    // The zero-width joiner is invisible too, but it changes how the letters around it are shaped.
    // Dropping it would alter the word, so it is not treated like the marks in the row above.
    QTest::newRow("joiners kept") << QStringLiteral("\u0915\u094D\u200D\u0937")
                                  << QStringLiteral("\u0915\u094D\u200D\u0937");
}

void TestLook::textFilter() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(TextFilter::singleLine(in), out);
    // The ellipsis counts towards the limit: four allowed means three letters and the mark. The
    // second text is four units long, as its symbol takes two, so at three it loses the symbol
    // whole. A text exactly at the limit stays as it is.
    QCOMPARE(TextFilter::bounded(QStringLiteral("abcdef"), 4), QStringLiteral("abc\u2026"));
    QCOMPARE(TextFilter::bounded(QStringLiteral("ab\U0001F3D7"), 3), QStringLiteral("ab\u2026"));
    QCOMPARE(TextFilter::bounded(QStringLiteral("abc"), 3), QStringLiteral("abc"));
}

void TestLook::serviceTextIsShownSafely_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("plain") << "Asha Verma"
                           << "Asha Verma";
    // Three sequences go: "[2J" and "[1;31m" with their escape characters, and the short one
    // ending in "c". What is left is "Asha" and "V".
    QTest::newRow("escape sequences whole") << QStringLiteral("\u001b[2JAsha\u001b[1;31mV\u001bc") << "AshaV";
    QTest::newRow("controls") << QStringLiteral("A\u0000s\u0007h\u007fa\u0085") << "Asha";
    QTest::newRow("override cannot reverse what follows") << QStringLiteral("\u202EVerma\u202C Asha") << "Verma Asha";
    QTest::newRow("isolates and embeddings") << QStringLiteral("\u2067a\u2069\u202Bb\u202C") << "ab";
    QTest::newRow("invisible marks") << QStringLiteral("\u200FAsha\u0000 \u200EVerma\uFEFF") << "Asha Verma";
    // A carriage return with its line feed makes one break here, and a carriage return alone makes
    // one too. The tab becomes a blank.
    QTest::newRow("line breaks of a multi-line text stay")
        << QStringLiteral("one\r\ntwo\rthree\nfour\tfive") << "one\ntwo\nthree\nfour five";
    QTest::newRow("right-to-left script kept")
        << QStringLiteral("\u0622\u0634\u0627") << QStringLiteral("\u0622\u0634\u0627");
}

void TestLook::serviceTextIsShownSafely() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(TextFilter::shown(in), out);
    // With false the breaks turn into blanks after the rest of the filtering, so the row with
    // several lines becomes "one two three four five".
    QCOMPARE(TextFilter::shown(in, false), QString(out).replace(u'\n', u' '));
    // A label takes the text as it may be shown, and names itself with the whole of it.
    AppText label(in);
    label.setSingleLine(true);
    // Twenty pixels are too few for most of these texts. What is painted may be cut, but
    // `fullText` and the name given to assistive tools must not be.
    label.resize(20, 20);
    QCOMPARE(label.fullText(), out);
    QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), out);
    // Set a second time to make sure that a later text passes through the same filter as the one
    // given to the constructor.
    label.setText(in + in);
    QCOMPARE(label.fullText(), out + out);
}

namespace {
// The buttons, tabs and chips that show a text of the service.
QPushButton* serviceButton(const QString& kind, const QString& text) {
    // The tab is the one kind given a count, "4", which the test expects after its text. A kind
    // that matches none of the comparisons ends up as the black bar.
    if (kind == u"tab")
        return Chips::tabButton(text, QStringLiteral("4"), false, QStringLiteral("tab"));
    if (kind == u"date chip")
        return Chips::dateChip(text, false, [] {});
    if (kind == u"small button")
        return Chips::smallButton(text, true, [] {});
    if (kind == u"row button")
        return RecordParts::rowButton(text, QStringLiteral("rowButton"), [] {});
    return RecordParts::blackBar(text, [] {});
}
} // namespace

void TestLook::serviceTextsOnButtonsReadAsSent_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("painted"); // the text as the button draws it; its name has the tab's count after it
    // Five kinds with three texts each make fifteen rows. An ampersand must be drawn, "&amp;" must
    // not be turned into "&", and a leading direction mark must go while the ampersand after it
    // stays.
    for (const char* kind : {"tab", "date chip", "small button", "row button", "black bar"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, an ampersand").arg(QLatin1String(kind))))
            << kind << "Sai Steel & Concrete"
            << "Sai Steel & Concrete";
        QTest::newRow(qPrintable(QStringLiteral("%1, an entity").arg(QLatin1String(kind)))) << kind << "&amp;"
                                                                                            << "&amp;";
        QTest::newRow(qPrintable(QStringLiteral("%1, led by a mark").arg(QLatin1String(kind))))
            << kind << QStringLiteral("\u202eR&D") << "R&D";
    }
}

void TestLook::serviceTextsOnButtonsReadAsSent() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, painted);
    Fixture fx;
    auto* page = new QWidget;
    page->setAccessibleName(QStringLiteral("Test page"));
    auto* column = new QVBoxLayout(page);
    QPushButton* button = serviceButton(kind, text);
    column->addWidget(button);
    column->addStretch(1);
    fx.navigator->setRoot(page);
    QTRY_VERIFY(button->isVisible());
    const bool tab = kind == u"tab";
    // A lone ampersand in a QPushButton's text marks a shortcut and is not drawn, so the raw text
    // cannot be compared with the sent one. The tab shows its count on a second line, while its
    // accessible name has a blank there.
    QCOMPARE(buttonShownText(button->text()), tab ? painted + QStringLiteral("\n4") : painted);
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
             tab ? painted + QStringLiteral(" 4") : painted);
    QVERIFY_ACCESSIBLE(page);
    QVERIFY_RENDERED(page);
}

// A text of nothing but marks is filtered to nothing: the control is then named by what it is.
void TestLook::namesLeftEmptyByTheFilterSayWhatTheyAre() {
    QCOMPARE(TextFilter::named(QStringLiteral("\u202e"), QStringLiteral("Tab")), QStringLiteral("Tab"));
    // Blanks left over by the filter count as empty as well; a name of two blanks would tell a
    // listener nothing. As the next line shows, the fallback is not used once a letter remains.
    QCOMPARE(TextFilter::named(QStringLiteral(" \u200b\u202e "), QStringLiteral("Tab")), QStringLiteral("Tab"));
    QCOMPARE(TextFilter::named(QStringLiteral("\u202eTaxes"), QStringLiteral("Tab")), QStringLiteral("Taxes"));
    QPushButton* tab = Chips::tabButton(QStringLiteral("\u202e"), QString(), true, QStringLiteral("tab"));
    QCOMPARE(QAccessible::queryAccessibleInterface(tab)->text(QAccessible::Name), QStringLiteral("Tab"));
    // These buttons were never given a parent, so they are deleted by hand.
    delete tab;
    QPushButton* chip = Chips::statusChip(QStringLiteral("\u202e"), Qt::darkGreen, [] {});
    QCOMPARE(QAccessible::queryAccessibleInterface(chip)->text(QAccessible::Name), QStringLiteral("Status"));
    delete chip;
}

void TestLook::singleLineFieldsFilterWhatArrives() {
    FloatTextInputField field(QString(), QStringLiteral("Name"), QString());
    QLineEdit* edit = field.lineEdit();
    // A paste goes through insert: the filter sees it and the cursor stays after what was pasted.
    edit->insert(QStringLiteral("Asha\u202E\u001b Verma\u0000"));
    QCOMPARE(field.text(), QStringLiteral("Asha Verma"));
    QCOMPARE(edit->cursorPosition(), 10);
    edit->setCursorPosition(4);
    // Pasted into the middle: the isolate mark vanishes and the line feed becomes a blank, so
    // there are now two blanks after "Asha".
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
    // One place is left of four: the 1 takes it and the 9 is dropped. The paste is shortened, not
    // refused as a whole.
    code.insert(QStringLiteral("19"));
    QCOMPARE(code.text(), QStringLiteral("4321"));
}

void TestLook::appTextKeepsWholeTextAndBoundsIt() {
    Fixture fx;
    // At 60 pixels the name does not fit on a line, which is when the tooltip offers it whole. At
    // 600 it fits and the tooltip must be empty again, so it has to follow each resize.
    auto* text = showSized(fx, new AppText(QStringLiteral("Godavari Residency Phase Two")), {60, 20});
    text->setSingleLine(true);
    QCOMPARE(text->text(), QStringLiteral("Godavari Residency Phase Two")); // the whole text stays the label's
    QTRY_COMPARE(text->toolTip(), QStringLiteral("Godavari Residency Phase Two"));
    text->resize(600, 20);
    QTRY_COMPARE(text->toolTip(), QString());
    // The minimum must not grow with the text, or a long name would force its row wider instead of
    // being cut.
    QVERIFY(text->minimumSizeHint().width() < 60);
    // About a million characters are cut down to `maxChars`. The ellipsis is the last of them, not
    // one more.
    text->setFullText(QString(1024 * 1024, u'y'));
    QCOMPARE(text->fullText().size(), AppText::maxChars);
    QVERIFY(text->fullText().endsWith(QChar(0x2026)));
}

void TestLook::appTextPaintsWrappedTextAsALabel_data() {
    QTest::addColumn<QString>("text");
    // The alignment travels as a plain int and is turned back into Qt::Alignment in the test.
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
    // The same text and width as the wrapped case but only 45 pixels high, so the lines that do
    // not fit must be treated as a QLabel treats them.
    QTest::newRow("taller than its box") << long_ << int(Qt::AlignLeft) << QSize(130, 45) << false << QString();
    QTest::newRow("breaks and tabs") << QStringLiteral("One\nTwo\tThree\r four") << int(Qt::AlignLeft) << QSize(200, 90)
                                     << false << QString();
    QTest::newRow("narrower than a word")
        << QStringLiteral("Participants") << int(Qt::AlignLeft) << QSize(30, 60) << false << QString();
    // A style sheet above it, whose unscoped rules reach the text too.
    QTest::newRow("under a style sheet") << long_ << int(Qt::AlignLeft) << QSize(130, 160) << false
                                         << QStringLiteral("background: #e0e0e0; border: none;");
}

void TestLook::appTextPaintsWrappedTextAsALabel() {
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
    // Each text belongs to its holder, which deletes it, hence the references to objects made with
    // `new`. The holders have to be declared first and carry the sheet, so that it reaches both
    // texts in the same way.
    auto& shown = *new AppText(text, 16, QColor(0x21, 0x21, 0x21), Qt::Alignment(alignment), QFont::Normal, underline,
                               1.0, AppText::Overflow::Ellipsis, &shownHolder);
    auto& label = *new QLabel(&labelHolder);
    // Font, palette and alignment are copied from the text under test, underline included, so that
    // a difference in the images can come only from how the lines are broken and painted.
    label.setFont(shown.font());
    label.setPalette(shown.palette());
    label.setAlignment(shown.alignment());
    label.setWordWrap(true);
    label.setTextFormat(Qt::PlainText);
    const auto compare = [&](const QString& t, const QSize& at) {
        shown.setFullText(t);
        // The label gets the text as AppText holds it, not `t` itself. Whatever the filter
        // changes, such as the lone carriage return, is then the same on both sides.
        label.setText(shown.text());
        shown.resize(at);
        label.resize(at);
        const QImage expected = label.grab().toImage();
        QCOMPARE(shown.grab().toImage(), expected);
        QCOMPARE(shown.grab().toImage(), expected); // from the lines laid out before
    };
    compare(text, size);
    // A failed QCOMPARE inside the lambda returns from the lambda alone, so the test has to ask
    // here whether to go on. Widening by 37 pixels moves the line breaks, and lines kept from the
    // former width would show.
    if (!QTest::currentTestFailed())
        compare(text, size + QSize(37, 0));
    if (!QTest::currentTestFailed())
        compare(text + QStringLiteral(" and more"), size + QSize(37, 0));
}

// Makes the application object that widgets need and runs the slots. The class is declared in this
// source file and uses Q_OBJECT, so the generated moc code has to be included below it.
QTEST_MAIN(TestLook)
#include "tst_look.moc"
