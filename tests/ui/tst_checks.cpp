/*
 * Tests the two checkers themselves: pages are built with known faults, and
 * accessibilityProblems() or renderProblems() must report those and stay silent about the sound
 * controls beside them. A test sets up a Fixture, builds its widgets, shows them through the
 * fixture's navigator (the focus fall test opens a window of its own instead), and only then asks
 * for the problems, as the checkers judge what is shown. Results are plain strings, searched by a
 * widget's quoted object name and by a piece of the message, so a change of wording in a checker
 * must be followed here. The table-driven tests get their cases from the slot of the same name
 * ending in _data, and no state passes from one test to the next.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "render_check.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/focus_ring.h"
#include "ui/look/theme.h"
#include "ui/widgets/carousel.h"
#include "ui/widgets/cell_widgets_accessible.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tab_button.h"
#include "ui/widgets/tap_card.h"
#include "ui_test_support.h"

using UiTest::FormPage;

namespace {
// Rows as wide as a wide window once was: wider than the lists they are shown in.
class FixedWidthRows final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The width reappears in renderCheckFindsSizesAmpersandsAndRows(): a row 638 wide covers the
    // columns 0 to 637, and the message looked for there says "row 0 spans 0..637". Change one and
    // the other must follow.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {638, 48}; }
};

// Hands Tab on to the next of its boxes, which take no Tab themselves: as a list that builds its rows may.
class HandingOn final : public QWidget {
public:
    // An empty boxName leaves the box without an accessible name, and ring false leaves it with
    // nothing that draws the focus, so either fault can be built alone. The box keeps the default
    // focus policy of a plain widget, which takes no Tab; only focusNextPrevChild() below brings
    // the focus there.
    HandingOn(const QString& boxName, bool ring) {
        auto* column = new QVBoxLayout(this);
        first = new QPushButton(QStringLiteral("First"));
        column->addWidget(first);
        box = new QWidget;
        box->setObjectName(QStringLiteral("box"));
        box->setAccessibleName(boxName);
        box->setMinimumSize(40, 40);
        if (ring)
            FocusRing::attach(box);
        column->addWidget(box);
    }
    QPushButton* first;
    QWidget* box;

protected:
    // A child that gets Tab passes the question up through its parents, so this is asked before
    // the window moves along its own chain. Returning true says the focus has been moved and ends
    // the search. setFocus() works on the box in spite of its focus policy, as the policy governs
    // only Tab, clicks and the wheel. Going backwards, and going on from the box, follow the usual
    // chain.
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
    // The row has no parent yet; it gets one when the caller adds it to a layout.
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("row"));
    auto* line = new QHBoxLayout(row);
    line->addWidget(new AppText(title));
    auto* button = new QPushButton(QStringLiteral("Delete"));
    // Two rows built here have the same object names, so these cannot tell the rows apart. Only
    // the accessible name handed in can.
    button->setObjectName(QStringLiteral("delete"));
    // The accessible name takes the place of the drawn text "Delete" for a screen reader, so two
    // rows can look alike and still be heard as different.
    button->setAccessibleName(buttonName);
    line->addWidget(button);
    return row;
}
} // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot ending in _data
// is not a test: it runs ahead of its namesake, which is then called once for each row. A new test
// must be declared here to run at all.
class TestChecks : public QObject {
    Q_OBJECT
private slots:
    void accessibilityCheckFindsFaults();
    void accessibilityCheckFindsWhatTheWindowShows_data();
    void accessibilityCheckFindsWhatTheWindowShows();
    void accessibilityCheckFindsAFocusFall_data();
    void accessibilityCheckFindsAFocusFall();
    void accessibilityCheckFindsCellControls_data();
    void accessibilityCheckFindsCellControls();
    void renderCheckFindsFaults();
    void renderCheckFindsAControlPartlyUnderABar();
    void renderCheckFindsSizesAmpersandsAndRows();
    void renderCheckFindsCalendarBoundsNotDrawn();
    void renderCheckFindsTicksNotDrawn();
    void renderCheckFindsABarNotAcrossItsCard();
    void renderCheckFindsFieldTextsCut_data();
    void renderCheckFindsFieldTextsCut();
};

// Puts sound and faulty controls on one page and checks it once, so that a fault of one widget
// charged to its neighbour would show. The second half makes sure the check leaves the buttons as
// it found them.
void TestChecks::accessibilityCheckFindsFaults() {
    Fixture fx;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* named = new QPushButton(QStringLiteral("SAVE"));
    named->setObjectName(QStringLiteral("named"));
    int clicks = 0;
    // Counts the clicks that reach a listener, which tells a press held back from one let through.
    // The page is the context of the connection, so the connection ends with it.
    connect(named, &QPushButton::clicked, page, [&] { ++clicks; });
    auto* unnamed = new QToolButton;
    unnamed->setObjectName(QStringLiteral("unnamed"));
    unnamed->setIcon(Glyph::icon(Glyph::Kind::Download, Qt::black));
    auto* handMade = new QWidget;
    handMade->setObjectName(QStringLiteral("handMade"));
    // The hand cursor is what marks this plain widget as something to click; it has no focus
    // policy, no name and no action. The minimum size gives it an area, as an empty widget asks
    // the layout for none.
    handMade->setCursor(Qt::PointingHandCursor);
    handMade->setMinimumSize(40, 40);
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("field"));
    auto* namedField = new QLineEdit;
    namedField->setAccessibleName(QStringLiteral("Company Name"));
    // A name straight from the service's text: a screen reader would announce the marks.
    auto* marked = new QPushButton(QStringLiteral("SAVE"));
    marked->setObjectName(QStringLiteral("marked"));
    // Both kinds of mark are in the name: U+202E and U+200E set a direction, U+0001 is a control
    // character. The drawn text stays a plain SAVE, so nothing of this can be seen on the button.
    marked->setAccessibleName(QStringLiteral("\u202e\u0001SAVE\u200e"));
    // Tab stops on it, though it only reads: it needs a name too.
    auto* reader = new QTextEdit;
    reader->setObjectName(QStringLiteral("reader"));
    reader->setReadOnly(true);
    for (QWidget* w :
         {static_cast<QWidget*>(named), static_cast<QWidget*>(unnamed), handMade, static_cast<QWidget*>(field),
          static_cast<QWidget*>(namedField), static_cast<QWidget*>(marked), static_cast<QWidget*>(reader)})
        column->addWidget(w);
    page->setAccessibleName(QStringLiteral("Test page")); // it holds the focus as a page opened does
    fx.navigator->setRoot(page);

    const QStringList problems = accessibilityProblems(page);
    // Joins the messages that hold the quoted object name into one string, which is empty when
    // there are none. The quotes matter: filter() looks for a piece of text, and a bare named
    // would also be found in the messages about "unnamed".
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
    // A read-only text draws neither a caret nor a frame for the focus: the ring every text box is given shows it.
    QVERIFY(!about("reader").contains(QStringLiteral("with and without the focus")));
    // The total catches what the questions by name cannot, such as a complaint about namedField,
    // which has no object name. It is exact, so a rule added to the checker that applies to this
    // page changes it.
    QCOMPARE(problems.size(), 8); // handMade has no role that can be used either
    // Its presses were real but their clicks were held back; the buttons work as before afterwards.
    QCOMPARE(clicks, 0);
    // A button left down, or with its signals still held back, would show here: the tap has to
    // bring the count from 0 to exactly 1.
    QVERIFY(!named->isDown());
    QVERIFY(fx.tap(named));
    QCOMPARE(clicks, 1);
}

// The fault column does more than label a row: the test picks what to build from it, in part by
// how it begins or ends. A new value starting with "handed", "dialog" or "black tabs", or ending
// with "button", lands in that branch, and one that no branch knows is built as the label of the
// last else.
void TestChecks::accessibilityCheckFindsWhatTheWindowShows_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("said"); // empty: no fault
    QTest::newRow("Tab handed to a box without a name") << "handed"
                                                        << "Tab stops on QWidget \"box\"";
    QTest::newRow("Tab handed to a box that shows no focus") << "handed, no ring"
                                                             << "looks the same with and without the focus";
    QTest::newRow("Tab handed to a box with a ring") << "handed, named"
                                                     << "";
    QTest::newRow("a button whose focus draws nothing") << "unmarked button"
                                                        << "looks the same with and without the focus";
    QTest::newRow("a button with a focus border") << "marked button"
                                                  << "";
    QTest::newRow("a button whose focus is a light shade") << "shaded button"
                                                           << "shows the focus only faintly";
    // The neighbour draws a black ring on white, which can be seen well. The check must not take
    // that ring for a sign of focus on the black tab, whose own ring cannot be told from its
    // ground.
    QTest::newRow("a black tab ringed in black, beside a white one") << "black tabs"
                                                                     << "looks the same with and without the focus";
    QTest::newRow("a black tab ringed in white") << "black tabs, white ring"
                                                 << "";
    QTest::newRow("a dialog's focus on a box without a name") << "dialog focus"
                                                              << "the focus rests on QWidget \"box\"";
    QTest::newRow("a dialog's focus on its first control") << "dialog named"
                                                           << "";
    QTest::newRow("a dialog without a name") << "dialog unnamed"
                                             << "has no accessible name";
    QTest::newRow("a dialog without a title, named by its message") << "dialog message"
                                                                    << "";
    QTest::newRow("one name on two rows") << "same name"
                                          << "does not say which row";
    QTest::newRow("each row's name its own") << "own names"
                                             << "";
    QTest::newRow("a label read with a direction mark") << "marked label"
                                                        << "control or direction characters";
    QTest::newRow("a label cut at a NUL") << "nul label"
                                          << "control or direction characters";
    QTest::newRow("a description with a direction mark") << "marked description"
                                                         << "its accessible description carries";
    QTest::newRow("a row of a list named by nothing but a mark, filtered")
        << "empty row"
        << "a row of a list without an accessible name";
    QTest::newRow("a page without a name, holding the focus") << "unnamed page"
                                                              << "holds the focus but has no accessible name";
    QTest::newRow("one field name on two rows") << "same field name"
                                                << "does not say which row";
    QTest::newRow("one check box name on two rows") << "same box name"
                                                    << "does not say which row";
    QTest::newRow("a field and a slider of one name on one row") << "field and slider"
                                                                 << "";
    QTest::newRow("a tile noted as selected, heard as a button") << "noted chosen"
                                                                 << "neither checked nor selected";
    QTest::newRow("a card with a chosen mark, heard as a button") << "marked chosen"
                                                                  << "neither checked nor selected";
    QTest::newRow("a radio tile, checked") << "radio tile"
                                           << "";
    QTest::newRow("a tab heard as a check box") << "check box tab"
                                                << "not as a page tab";
    QTest::newRow("a tab heard as a page tab") << "page tab"
                                               << "";
    QTest::newRow("a strip past its frame's edge") << "off the frame"
                                                   << "lies wholly outside";
    QTest::newRow("a carousel's slides out of sight") << "carousel"
                                                      << "";
    QTest::newRow("a list's current row beside the focus") << "current row"
                                                           << "reported as focused";
}

// Builds one small page or dialog for each row with at most one fault in it. The widget to check
// is the page, except in the dialog rows, where it is the dialog.
void TestChecks::accessibilityCheckFindsWhatTheWindowShows() {
    QFETCH(QString, fault);
    QFETCH(QString, said);
    Fixture fx;
    auto* page = new QWidget;
    page->setAccessibleName(QStringLiteral("Test page")); // it holds the focus as a page opened does
    auto* column = new QVBoxLayout(page);
    // The dialog branch points this at its dialog; the wait and the check at the end work on
    // whichever it is.
    QWidget* checked = page;
    if (fault.startsWith(u"handed")) {
        // "handed" gives no name but a ring, "handed, no ring" gives the name Site photo but no
        // ring, and "handed, named" gives both. Each faulty row thus lacks a single thing, and the
        // last lacks nothing.
        column->addWidget(
            new HandingOn(fault == u"handed" ? QString() : QStringLiteral("Site photo"), fault != u"handed, no ring"));
    } else if (fault.startsWith(u"dialog")) {
        // The page must be in place before a dialog is pushed over it, so this branch sets the
        // root itself and the common setRoot() further down leaves it out.
        fx.navigator->setRoot(page);
        // Two rows go without a title for different reasons: "dialog unnamed" has nothing else to
        // be named by and must be reported, while "dialog message" holds a text that has to serve
        // as its name.
        const bool titled = fault != u"dialog unnamed" && fault != u"dialog message";
        auto* dialog = new PlainDialog(titled ? QStringLiteral("Change Status") : QString());
        auto* content = new QWidget;
        auto* inside = new QVBoxLayout(content);
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("box"));
        box->setMinimumSize(40, 40);
        inside->addWidget(box);
        if (fault == u"dialog message") {
            // The dialog has not been given the content yet, so it is still this function's to
            // delete. The box went into its layout and dies with it, which is why the pointer is
            // cleared at once.
            delete content; // the message alone, as a notice shows it
            box = nullptr;
            dialog->setContent(new AppText(QStringLiteral("Booked successfully.")));
        } else {
            dialog->setContent(content);
        }
        QPushButton* close = dialog->addButton(QStringLiteral("Close"), [] {});
        fx.navigator->pushDialog(dialog);
        QTRY_VERIFY(dialog->isVisible());
        // The focus is placed by hand once the dialog is visible, so the result does not hang on
        // where a dialog puts it when it opens. The box can be given it in code although Tab would
        // pass it by.
        if (fault == u"dialog focus")
            box->setFocus(Qt::OtherFocusReason);
        else
            close->setFocus(Qt::OtherFocusReason);
        checked = dialog;
    } else if (fault.endsWith(u"button")) {
        // The page's only stop: the check takes the focus off it to compare.
        auto* save = new QPushButton(QStringLiteral("SAVE"));
        // outline: none removes the focus rectangle the style may draw, so what changes with the
        // focus comes from the second part alone: a border going from 1 to 2 pixels, a background
        // of light grey, or nothing for "unmarked button".
        save->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid black; padding: 8px; outline: none; }") +
                            (fault == u"marked button"   ? QStringLiteral("QPushButton:focus { border-width: 2px; }")
                             : fault == u"shaded button" ? QStringLiteral("QPushButton:focus { background: #e4e4e4; }")
                                                         : QString()));
        column->addWidget(save);
    } else if (fault.startsWith(u"black tabs")) {
        // Side by side: the ring of the tab the focus goes on to lies in the margin the check looks at.
        auto* tabs = new QHBoxLayout;
        tabs->setSpacing(0);
        // The first tab is the black one and the second the white one. In the row "black tabs,
        // white ring" only the black tab gets another ring colour; otherwise both keep the one a
        // TapCard starts with.
        for (const bool chosen : {true, false}) {
            auto* tab = new TapCard;
            tab->setAccessibleName(chosen ? QStringLiteral("Total Leads") : QStringLiteral("Cancelled Leads"));
            // A subclass of QWidget does not paint the background of its style sheet by itself;
            // this attribute makes it do so. Without it the tabs would not be black and white, and
            // the rings would be compared on the wrong ground.
            tab->setAttribute(Qt::WA_StyledBackground);
            tab->setStyleSheet(chosen ? QStringLiteral("TapCard { background: black; }")
                                      : QStringLiteral("TapCard { background: white; }"));
            tab->setRadius(0);
            tab->setMinimumSize(120, 50);
            if (chosen && fault.endsWith(u"white ring"))
                tab->setRingColor(Qt::white);
            tabs->addWidget(tab);
        }
        column->addLayout(tabs);
    } else if (fault == u"same field name" || fault == u"same box name" || fault == u"field and slider") {
        // Two rows of the same make, told apart by the text in front. Their controls are given one
        // name, Share or Curing, so that hearing the name does not tell which slab is meant.
        for (const QString& row : {QStringLiteral("Slab 1"), QStringLiteral("Slab 2")}) {
            auto* line = new QWidget;
            auto* h = new QHBoxLayout(line);
            h->addWidget(new AppText(row));
            QWidget* control = fault == u"same box name" ? static_cast<QWidget*>(new QCheckBox) : new QLineEdit;
            // For "field and slider" this name is replaced just below: the field and the slider of
            // the first row are then both "Share, Slab 1", those of the second both "Share, Slab
            // 2".
            control->setAccessibleName(fault == u"same box name" ? QStringLiteral("Curing") : QStringLiteral("Share"));
            h->addWidget(control);
            if (fault == u"field and slider") {
                // Told apart by their role on one row; the rows by their own names.
                control->setAccessibleName(QStringLiteral("Share, ") + row);
                auto* slider = new QSlider(Qt::Horizontal);
                slider->setAccessibleName(QStringLiteral("Share, ") + row);
                h->addWidget(slider);
            }
            column->addWidget(line);
        }
    } else if (fault == u"noted chosen" || fault == u"marked chosen" || fault == u"radio tile") {
        // Three ways to show a tile as chosen. A description saying so and a drawn tick change
        // only words and looks, and must be reported; setChoice() with setChosen() gives the tile
        // a role and a state, and must pass.
        auto* tile = new TapCard;
        tile->setAccessibleName(QStringLiteral("End Buyer"));
        tile->setMinimumSize(120, 40);
        if (fault == u"noted chosen")
            tile->setAccessibleDescription(QStringLiteral("selected"));
        if (fault == u"marked chosen") {
            auto* line = new QHBoxLayout(tile);
            auto* mark = new QLabel(QStringLiteral("✓"));
            mark->setObjectName(QStringLiteral("chosenMark"));
            line->addWidget(mark);
        }
        if (fault == u"radio tile") {
            tile->setChoice(QAccessible::RadioButton);
            tile->setChosen(true);
        }
        column->addWidget(tile);
    } else if (fault == u"check box tab" || fault == u"page tab") {
        // The two rows differ in nothing but the class of the button. Text, object name and
        // checked state are the same, so the role a TabButton reports is what decides.
        QPushButton* tab = fault == u"page tab" ? new TabButton(QStringLiteral("Exterior"))
                                                : new QPushButton(QStringLiteral("Exterior"));
        tab->setObjectName(QStringLiteral("exteriorTab"));
        tab->setCheckable(true);
        tab->setChecked(true);
        column->addWidget(tab);
    } else if (fault == u"off the frame" || fault == u"carousel") {
        if (fault == u"carousel") {
            auto* slides = new Carousel;
            for (const QString& text : {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")})
                slides->addSlide(new QLabel(text));
            // One slide at a time takes the full width, which leaves the others out of sight. That
            // is how a carousel works, so the row wants no complaint, unlike the strip in the
            // branch below.
            slides->setViewportFraction(1.0);
            slides->setFixedSize(300, 120);
            column->addWidget(slides);
        } else {
            auto* frame = new QWidget;
            frame->setFixedSize(300, 60);
            auto* strip = new QLabel(QStringLiteral("Slide two"), frame);
            // The frame is 300 wide and the strip begins at 320, so it lies 20 pixels past the
            // right edge and nothing of it shows. It is a child of the frame but in no layout,
            // which would move it back inside.
            strip->setGeometry(320, 0, 280, 60);
            column->addWidget(frame);
        }
    } else if (fault == u"current row") {
        // A view does not take over the model it is given, so the page is made the owner. The same
        // holds for the model of the "empty row" case.
        auto* model = new QStandardItemModel(page);
        model->appendRow(new QStandardItem(QStringLiteral("Cement")));
        model->appendRow(new QStandardItem(QStringLiteral("Steel")));
        auto* list = new QListView;
        list->setAccessibleName(QStringLiteral("Suggestions"));
        list->setModel(model);
        // Read only, as a list whose rows the field beside it picks.
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->setFocusPolicy(Qt::NoFocus);
        // Makes Steel the current row. As the selection mode was set before, this selects nothing,
        // and as the list takes no focus, the row is current without having the focus: a tool must
        // not be told otherwise.
        list->setCurrentIndex(model->index(1, 0));
        column->addWidget(list);
    } else if (fault == u"unnamed page") {
        // Takes back the name given at the top, so the page holds the focus with nothing to
        // announce. The label on it does not stand in for a name.
        page->setAccessibleName(QString());
        column->addWidget(new QLabel(QStringLiteral("Site notes")));
    } else if (fault == u"same name" || fault == u"own names") {
        const bool own = fault == u"own names";
        column->addWidget(listRow(QStringLiteral("Foundation check"),
                                  own ? QStringLiteral("Delete task Foundation check") : QStringLiteral("Delete")));
        column->addWidget(listRow(QStringLiteral("Site survey"),
                                  own ? QStringLiteral("Delete task Site survey") : QStringLiteral("Delete")));
    } else if (fault == u"marked description") {
        auto* button = new QPushButton(QStringLiteral("Statutory"));
        // Only the description carries the direction mark. The name comes from the clean text
        // "Statutory", so the message has to speak of the description.
        button->setAccessibleDescription(QStringLiteral("\u202eGST"));
        column->addWidget(button);
    } else if (fault == u"empty row") {
        auto* model = new QStandardItemModel(page);
        model->appendRow(new QStandardItem(QStringLiteral("Cement")));
        // The second row has no text and so nothing to be named by. Cement above it is a sound
        // row, which must not be reported along with it.
        model->appendRow(new QStandardItem(QString()));
        auto* view = new QListView;
        view->setModel(model);
        view->setFocusPolicy(Qt::NoFocus);
        view->setAccessibleName(QStringLiteral("Budget lines"));
        column->addWidget(view);
    } else {
        // A QString keeps its length and may hold a NUL, so the first text still has its "12"
        // after it. The other text serves "marked label", and would serve a misspelt fault as
        // well, since this is the last else.
        auto* label = new QLabel(fault == u"nul label" ? QStringLiteral("D.P.R No. 7").append(QChar(0)).append(u"12")
                                                       : QStringLiteral("Notify On - \u202e2024-03-01"));
        label->setObjectName(QStringLiteral("label"));
        column->addWidget(label);
    }
    if (!fault.startsWith(u"dialog"))
        fx.navigator->setRoot(page);
    // Showing may take a few turns of the event loop, and the check needs a visible widget.
    // QTRY_VERIFY keeps the loop running until the condition holds or its time is up.
    QTRY_VERIFY(checked->isVisible());
    const QStringList problems = accessibilityProblems(checked);
    // A sound row must give no problem at all, from any rule and about any widget, the named page
    // included.
    if (said.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        return;
    }
    // Exactly one problem, and the right one: a second message would mean that the case has a
    // fault it was not built for. The size is tested first, so first() is never called on an empty
    // list.
    QVERIFY2(problems.size() == 1 && problems.first().contains(said), qPrintable(problems.join(u'\n')));
}

// The focus on the last field goes round to Back: by the field being hidden (a window of plain widgets hands the
// focus on to the next in its chain), or by the user's Tab.
void TestChecks::accessibilityCheckFindsAFocusFall_data() {
    QTest::addColumn<bool>("hidden");
    QTest::newRow("the field hidden") << true;
    QTest::newRow("Tab") << false;
}

// Brings the focus to the same button in two ways and expects a problem from only one of them. The
// window holds just two stops, so the one after the field is Back again.
void TestChecks::accessibilityCheckFindsAFocusFall() {
    QFETCH(bool, hidden);
    Fixture fx;
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* back = new QPushButton(QStringLiteral("Back"));
    back->setObjectName(QStringLiteral("backButton"));
    column->addWidget(back);
    auto* field = new QLineEdit;
    field->setAccessibleName(QStringLiteral("Remark"));
    column->addWidget(field);
    window.show();
    window.activateWindow();
    // A widget gets the focus only in the active window. Without the wait the setFocus() below
    // could be merely remembered, and the hiding or the Tab would start from the wrong place.
    QVERIFY(QTest::qWaitForWindowActive(&window, kStateWaitMs));
    field->setFocus(Qt::OtherFocusReason);
    if (hidden)
        field->hide();
    else
        QTest::keyClick(field, Qt::Key_Tab);
    // Both rows stand at the same point here: Back has the focus. What the check says differently
    // below therefore comes from how the focus got there, not from where it is.
    QCOMPARE(window.focusWidget(), back);
    const QStringList problems = accessibilityProblems(&window);
    if (!hidden) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        return;
    }
    QVERIFY2(problems.size() == 1 && problems.first().contains(u"the focus fell onto QPushButton \"backButton\""),
             qPrintable(problems.join(u'\n')));
}

void TestChecks::accessibilityCheckFindsCellControls_data() {
    QTest::addColumn<bool>("exposed");
    QTest::newRow("as Qt describes the table") << false;
    QTest::newRow("cells exposed") << true;
}

// A named button and field in a table's cells: Tab reaches them, but a tool walking the tree finds only what the
// table tells of its cells.
void TestChecks::accessibilityCheckFindsCellControls() {
    // Runs the same table with and without exposeCellWidgets(). The first run shows that the check
    // notices controls missing from the tree, the second that they are found once exposed, and
    // then walks the tree to see that it holds together.
    QFETCH(bool, exposed);
    Fixture fx;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* table = new QTableView;
    if (exposed)
        exposeCellWidgets(table);
    table->setAccessibleName(QStringLiteral("Quantities"));
    // By default a table keeps Tab to itself and moves from cell to cell. Turned off, Tab goes on
    // to the next widget in the focus chain, and so to the controls in the cells.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    auto* model = new QStandardItemModel(1, 3, table);
    model->setItem(0, 0, new QStandardItem(QStringLiteral("Wall Tiles")));
    table->setModel(model);
    column->addWidget(table);
    page->setAccessibleName(QStringLiteral("Test page")); // it holds the focus as a page opened does
    fx.navigator->setRoot(page);
    auto* field = new QLineEdit;
    field->setAccessibleName(QStringLiteral("Quantity of Wall Tiles"));
    // The model has to be set before this: setIndexWidget() ignores an index that does not belong
    // to the view's model. The table takes over the widget.
    table->setIndexWidget(model->index(0, 1), field);
    // The button sits one level deeper than the cell's own widget, so this cell tests a control
    // inside a holder, and the field beside it a control that fills the cell itself.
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
        // The two are the field and the button. The field has no object name, so only the button
        // is asked for by name; other problems of this table are left open here.
        QCOMPARE(unreached.size(), 2);
        QVERIFY(unreached.join(u'\n').contains(QStringLiteral("\"certify\"")));
        return;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // The tree holds the cell's text and the controls under their names, in reading order, with their actions;
    // the way up from a control is the way down.
    QCOMPARE(QAccessible::queryAccessibleInterface(table)->role(), QAccessible::Table);
    // The cells hang below the viewport, not directly below the table, so the walk starts there.
    // The checks that follow tie it in both directions: up to the table and down from it, and up
    // from the field.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table->viewport());
    QCOMPARE(iface->parent()->object(), table);
    QVERIFY(QAccessible::queryAccessibleInterface(table)->indexOfChild(iface) >= 0);
    QCOMPARE(QAccessible::queryAccessibleInterface(field)->parent(), iface);
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        QVERIFY(child);
        QCOMPARE(iface->indexOfChild(child), i);
        // The holder has no name of its own. Its first child, the button, is what a user hears, so
        // that name goes on the list.
        if (child->object() == holder)
            child = child->child(0);
        names << child->text(QAccessible::Name);
    }
    // Compares only the last three names, so that whatever the tree may hold ahead of the cells
    // does not matter. The order does: text, field, button, as the columns run.
    QCOMPARE(names.mid(names.size() - 3),
             (QStringList{QStringLiteral("Wall Tiles"), QStringLiteral("Quantity of Wall Tiles"),
                          QStringLiteral("Certify Wall Tiles")}));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(certify);
    QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Both rect() and childAt() count in screen coordinates, so the centre can be passed on as it
    // is. childAt() is to give a direct child, which is the holder and not the button within it.
    QCOMPARE(iface->childAt(button->rect().center().x(), button->rect().center().y())->object(), holder);
}

// Mixes sound and faulty widgets on one page and looks at one picture of it. Only what is drawn
// counts, so colours come from constructors, from style sheets and from a strip's background in
// turn.
void TestChecks::renderCheckFindsFaults() {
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
    // At 150 wide the sentence wraps to several lines, and 20 pixels cannot hold them. The height
    // turns up again in the message looked for, "cut, 20 high".
    squeezed->setFixedSize(150, 20);
    auto* pale = new AppText(QStringLiteral("Remarks :"), 16, QColor(0xcc, 0xcc, 0xcc));
    pale->setObjectName(QStringLiteral("pale"));
    auto* covered = new QPushButton(QStringLiteral("Approved"));
    covered->setObjectName(QStringLiteral("covered"));
    covered->setFixedSize(120, 40);
    // Buttons coloured by their sheets alone: white on a light green does not read, white on a dark one does.
    auto* paleButton = new QPushButton(QStringLiteral("Issue Resolved"));
    paleButton->setObjectName(QStringLiteral("paleButton"));
    // By the WCAG formula white has a contrast of about 2.8 to 1 on this green, and about 5.1 to 1
    // on the darker one of the next button. Only the first is to be reported.
    paleButton->setStyleSheet(QStringLiteral("QPushButton { background: #4caf50; color: white; border: none; }"));
    auto* darkButton = new QPushButton(QStringLiteral("Issue Resolved"));
    darkButton->setObjectName(QStringLiteral("darkButton"));
    darkButton->setStyleSheet(QStringLiteral("QPushButton { background: #2e7d32; color: white; border: none; }"));
    // A label coloured by its sheet, as the forms' error lines are.
    auto* paleLabel = new QLabel(QStringLiteral("Enter a quantity"));
    paleLabel->setObjectName(QStringLiteral("paleLabel"));
    paleLabel->setStyleSheet(QStringLiteral("color: #ef9a9a;"));
    for (QWidget* w : {static_cast<QWidget*>(card), static_cast<QWidget*>(strip), static_cast<QWidget*>(squeezed),
                       static_cast<QWidget*>(pale), static_cast<QWidget*>(covered), static_cast<QWidget*>(paleButton),
                       static_cast<QWidget*>(darkButton), static_cast<QWidget*>(paleLabel)})
        column->addWidget(w);
    column->addStretch(1);
    auto* bar = new QWidget(page);
    bar->setObjectName(QStringLiteral("fixedBar"));
    bar->setAutoFillBackground(true);
    fx.navigator->setRoot(page);
    // The layout has to be worked out first: until then the geometry of the covered button, which
    // the bar copies, is not its final one.
    QCoreApplication::processEvents();
    // The bar is in no layout, but shares the page as parent with the button, so their coordinates
    // agree. Ten pixels more on each side turn 120 by 40 into 140 by 60 about the same centre,
    // hiding the button wholly.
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
    QVERIFY(about("paleButton").contains(QStringLiteral("contrast")));
    QVERIFY(about("paleLabel").contains(QStringLiteral("contrast")));
    QVERIFY2(about("darkButton").isEmpty(), qPrintable(problems.join(u'\n')));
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
void TestChecks::renderCheckFindsCalendarBoundsNotDrawn() {
    // Uses one calendar twice, first with bounds inside the month shown and then with wide ones,
    // so that only the bounds differ between the fault and the sound case.
    Fixture fx;
    auto* page = new FormPage;
    auto* calendar = new QCalendarWidget;
    calendar->setObjectName(QStringLiteral("bounded"));
    // March 2024 is shown, so the days 1 to 9 and 21 to 31 are on view but cannot be picked. The
    // selected day, the 12th, lies inside the bounds.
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
void TestChecks::renderCheckFindsTicksNotDrawn() {
    // Checks three ticked boxes at once: one whose sheet replaces the mark, one without a sheet,
    // and one whose sheet gives only a size. Just the first may be reported.
    Fixture fx;
    auto* page = new FormPage;
    auto* filled = new QCheckBox;
    filled->setObjectName(QStringLiteral("filled"));
    filled->setAccessibleName(QStringLiteral("Include Parking"));
    // The sheet paints the ticked state as a black square and names no image for it. The box does
    // change when ticked, but what it then shows is no tick.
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
    // Proves that the sheet's 36 pixels took effect. Had they been ignored, the silence about this
    // box would only repeat what the plain one shows.
    QVERIFY(large->sizeHint().height() >= 36);
}

// A box scrolled partly into sight, with a bar drawn over what shows of it: a click there opens the bar.
// A dialog's bottom bar left at a button's own width, as a bar built with a button's defaults is.
void TestChecks::renderCheckFindsABarNotAcrossItsCard() {
    Fixture fx;
    auto* page = new FormPage;
    fx.navigator->setRoot(page);
    auto* dialog = new PlainDialog(QStringLiteral("View Documents"), {.titleBar = true, .buttonBar = true});
    // A card at least 500 wide makes the later 90 plainly too narrow for a bar that should run
    // across it.
    dialog->setMinimumCardSize({500, 0});
    QPushButton* okay = dialog->addButton(QStringLiteral("OKAY"), [] {});
    okay->setObjectName(QStringLiteral("okay"));
    fx.navigator->pushDialog(dialog);
    QTRY_VERIFY(okay->isVisible());
    // The sound state comes first: left as the dialog made it, the button gives no problem. What
    // is found after the next change is therefore due to its width alone.
    QVERIFY2(renderProblems(dialog).filter(QStringLiteral("\"okay\"")).isEmpty(),
             qPrintable(renderProblems(dialog).join(u'\n')));
    okay->setFixedWidth(90);
    QVERIFY(renderProblems(dialog)
                .filter(QStringLiteral("\"okay\""))
                .join(u'\n')
                .contains(QStringLiteral("a bar drawn 90 wide")));
}

void TestChecks::renderCheckFindsAControlPartlyUnderABar() {
    Fixture fx;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    // The spacing of 170 and the box of 80 add up to 250, against a height of 200. The box runs
    // from 170 to 249, and only about its top 30 pixels show. The margins are zero so that these
    // numbers hold on the page too.
    scroll->setFixedHeight(200);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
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
    // Draws and checks the page anew at each call, unlike the lambdas elsewhere that search a list
    // already taken. That allows the same question before and after the bar is added.
    const auto about = [page] { return renderProblems(page).filter(QStringLiteral("\"approvedBox\"")).join(u'\n'); };
    // Being scrolled partly out of sight is no fault in itself; the box has to be silent until
    // something lies over the part that shows.
    QVERIFY2(about().isEmpty(), qPrintable(about()));
    auto* bar = new QPushButton(QStringLiteral("Payment Due"), page);
    bar->setObjectName(QStringLiteral("dueBar"));
    // From 160 to 219 the bar covers the whole strip of the box still in sight. The page's width
    // is known only now, after the events above have laid it out.
    bar->setGeometry(0, 160, page->width(), 60);
    bar->raise();
    // A child made after its parent is on screen stays hidden until it is shown, and a hidden bar
    // would cover nothing.
    bar->show();
    QVERIFY2(about().contains(QStringLiteral("covered at its centre by QPushButton \"dueBar\"")), qPrintable(about()));
}

void TestChecks::renderCheckFindsSizesAmpersandsAndRows() {
    Fixture fx;
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(page);
    // A bar fixed in code at 45 whose style sheet lowers its minimum: it is drawn as high as its text.
    auto* squashed = new QPushButton(QStringLiteral("PROCEED FOR BOOKING"));
    squashed->setObjectName(QStringLiteral("squashed"));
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
    // A QPushButton takes a lone "&" for the mark of a shortcut and does not draw it, so the text
    // loses its sign. SimpleButton is handed the plain text in the sound case, which leaves the
    // escaping to it.
    auto* bare = new QPushButton(QStringLiteral("TERMS & BOOK"));
    bare->setObjectName(QStringLiteral("bare"));
    auto* once = new SimpleButton(QStringLiteral("SET PAYMENT TERMS & BOOK"), {});
    once->setObjectName(QStringLiteral("once"));
    // A QLabel without a buddy draws its text as it stands, so here both signs appear.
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
    // Heights are counted from the line of the font in use, not in fixed pixels, so the case holds
    // at any font or resolution. The size has to match the 14pt of the sheet below.
    const int chipLine = QFontMetrics(chipFont).height();
    auto padded = [chipLine](const char* name, int height) {
        auto* chip = new QPushButton(QStringLiteral("Notify On - 05/05/2025"));
        chip->setObjectName(QLatin1String(name));
        chip->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid black; padding: 4px 12px;"
                                           " font-size: 14pt; }"));
        // The border takes 2 pixels and the padding 8, so a line needs 10 more than its own
        // height. With 2 the tight chip has room for the border only; with 10 the roomy one just
        // fits.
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
    // The width of the viewport is left out of the expected text, as it depends on the frame the
    // style draws around the list.
    QVERIFY2(about("wideRows").contains(QStringLiteral("row 0 spans 0..637 in a viewport")),
             qPrintable(problems.join(u'\n')));
    QVERIFY2(about("tightChip").contains(QStringLiteral("glyphs leave its box")), qPrintable(problems.join(u'\n')));
    // These are the sound partners of the faults above. They differ from them in little more than
    // the thing at fault, which shows that it, and not the kind of widget, is reported.
    for (const char* fine : {"upright", "once", "plainLabel", "fittingRows", "roomyChip"})
        QVERIFY2(about(fine).isEmpty(), qPrintable(about(fine)));
    // A sheet alone does not undo the fixed height: this bar keeps its 45. What squashes the other
    // one is the min-height: 0 in its sheet.
    QCOMPARE(upright->height(), 45);
}

// Each fault has a partner that differs in its width or its text. The border and padding in the
// test's sheet take 22 pixels, so a field of 100 leaves at most 78 for the text, one of 140 at
// most 118 and one of 300 at most 278.
void TestChecks::renderCheckFindsFieldTextsCut_data() {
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
    // An empty field shows its hint, cut like any text where its room is short.
    QTest::newRow("empty, a long hint") << 100 << false << QString() << true;
    QTest::newRow("empty, a hint with room") << 300 << false << QString() << false;
}

void TestChecks::renderCheckFindsFieldTextsCut() {
    QFETCH(int, width);
    QFETCH(bool, mark);
    QFETCH(QString, text);
    QFETCH(bool, cut);
    Fixture fx;
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(page);
    QLineEdit* field = mark ? new ChooserField(QStringLiteral("Select Date")) : new QLineEdit;
    // The cast holds because the same flag chose a ChooserField above; both conditions have to
    // stay alike.
    if (mark)
        static_cast<ChooserField*>(field)->setMark(Glyph::icon(Glyph::Kind::Calendar, Qt::black, 20));
    field->setObjectName(QStringLiteral("amountField"));
    // Set for all rows, but a line edit draws its hint only while it has no text, so it matters
    // just in the two rows with an empty one.
    field->setPlaceholderText(QStringLiteral("Enter the amount of this charge"));
    field->setFont(Theme::font(15));
    field->setStyleSheet(QStringLiteral("QLineEdit { background: #f2f2f2; border: 1px solid #9e9e9e; "
                                        "border-radius: 5px; padding: 0 10px; }"));
    field->setFixedSize(width, 45);
    field->setText(text);
    // setText() leaves the cursor at the end, and a field too narrow scrolls to it and shows the
    // tail. From position 0 the text is seen from its start, as when a page opens.
    field->setCursorPosition(0);
    column->addWidget(field);
    column->addStretch(1);
    fx.navigator->setRoot(page);
    const QStringList problems = renderProblems(page).filter(QStringLiteral("\"amountField\""));
    // One comparison serves both kinds of row: a cut that is missed fails it, and so does one
    // reported where the text fits. The comma belongs to the message, as in "cut, 20 high".
    QCOMPARE(problems.join(u'\n').contains(QStringLiteral("cut,")), cut);
}

// Writes the main() that creates the application and runs the slots. As the class with Q_OBJECT
// stands in a source file and not in a header, the code moc makes for it has to be included after
// the class.
QTEST_MAIN(TestChecks)
#include "tst_checks.moc"
