/*
 * Drives the app's dialogs, date field and title bar the way a user does, with key presses, typed
 * text and clicks, then checks focus, picked values, geometry, spoken names and painted output.
 * Each test builds its own Fixture, gives the fixture's navigator a root page and only then opens
 * a dialog or pushes a page, so no state passes from one test to the next. Results come back
 * through local variables that the callbacks fill by reference. Closings are awaited with the QTRY
 * macros, since they may need further turns of the event loop.
 */
#include <QAccessible>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "render_check.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/date_field.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"
#include "ui_test_support.h"

using UiTest::FormPage;

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row and reads the columns with
// QFETCH by exactly the same name and type.
class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void pickerByKeys();
    void datePickerTakesKeysAndTypedDates();
    void datePickerEntryTakesDigitsAfterAClick();
    void datePickerShowsItsBounds();
    void datePickerTakesTypedDatesWithinBounds_data();
    void datePickerTakesTypedDatesWithinBounds();
    void dialogsOpenInTheirFirstField();
    void dialogButtonsTakeTheWidthAsked_data();
    void dialogButtonsTakeTheWidthAsked();
    void dialogWithoutTitleStartsWithItsContent();
    void appBarColumnsNeverOverlap_data();
    void appBarColumnsNeverOverlap();
    void dialogTextsGetTheirHeight();
};

// Plays the owner of the picker as well as its user: the dialog only reports edits and taps, and
// the test filters the names, keeps the choice and hands back new entries. Focus therefore has to
// survive the entries being replaced while the list is in use.
void TestFrame::pickerByKeys() {
    Fixture fx;
    auto* page = new FormPage;
    fx.navigator->setRoot(page);
    auto* picker = new ChoicePickerDialog(QStringLiteral("Select Type"), QStringLiteral("Search Type"), QString());
    const QStringList names{"Cement", "Steel Bars", "Sand"};
    QList<int> shown;
    int picked = -1;
    QString search;
    // Rebuilds both lists together, so that row r of the dialog is always names[shown[r]]. Adding
    // an entry without its index, or the reverse, would make a tap pick the wrong name.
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
        // The row counts filtered entries, not names. With "s" typed, shown is {1, 2}, so row 0
        // means index 1, "Steel Bars". A row outside the list gives -1, which marks no entry.
        picked = shown.value(row, -1);
        // Filling again is what moves the mark, because an entry's selected flag is worked out
        // from picked at the time it is built.
        fill();
    });
    fill();
    fx.navigator->pushDialog(picker);
    QCOMPARE(fx.focused()->objectName(), QStringLiteral("pickerSearchField"));
    fx.typeHere(QStringLiteral("s"));
    QCOMPARE(shown, (QList<int>{1, 2})); // typing filters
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
    QCOMPARE(spoken, QStringLiteral("Steel Bars, selected"));
    QCOMPARE(fx.navigator->top(), picker); // a pick leaves it open
    fx.press(Qt::Key_Escape);
    QTRY_COMPARE(fx.navigator->top(), page);
}

// Opens the picker from the field twice, by Return and by Space, and checks that the picked day
// comes back to the field as a date, as text in its format and with the focus on it again.
void TestFrame::datePickerTakesKeysAndTypedDates() {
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
    // From 5 March the keys lead to 6 March, 13 March, 13 April, 13 May and back to 13 April. The
    // entry has to follow each move of the calendar, although the keys are not typed into it.
    QCOMPARE(entry->text(), QStringLiteral("13 Apr 2024"));
    fx.press(Qt::Key_Return);
    QTRY_VERIFY(!fx.top<DatePickerDialog>());
    QCOMPARE(field->date(), QDate(2024, 4, 13));
    QCOMPARE(field->text(), QStringLiteral("13 Apr 2024"));
    QCOMPARE(fx.focused(), field);

    // Digits typed on the calendar make a date in the field's form.
    fx.press(Qt::Key_Space);
    QVERIFY(fx.top<DatePickerDialog>());
    // Typing starts while the calendar has the focus. These two digits must both reach the entry
    // and move the focus there, so that the rest of the date goes on from the month without a
    // click or a separator.
    fx.typeHere(QStringLiteral("21"));
    QCOMPARE(fx.focused()->objectName(), QStringLiteral("datePickerEntry"));
    fx.typeHere(QStringLiteral("Jun2025"));
    fx.press(Qt::Key_Return);
    QTRY_VERIFY(!fx.top<DatePickerDialog>());
    QCOMPARE(field->date(), QDate(2025, 6, 21));
}

// A click in the entry selects no section; digits typed then still make the date: the section clicked in, or a
// whole new date when the click lands past the text.
void TestFrame::datePickerEntryTakesDigitsAfterAClick() {
    Fixture fx;
    auto* page = new FormPage;
    fx.navigator->setRoot(page);
    QDate picked;
    // Returns the line edit inside the date entry, or null if the dialog or entry is missing.
    // QVERIFY cannot be used in here, as it leaves with a bare return and this lambda returns a
    // value, so the callers check the result.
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
    QCOMPARE(picked, QDate(2030, 5, 3));

    // The second round needs a fresh pointer, as the first belonged to the dialog now closed. It
    // starts from 17 December 2026 again, not from the day just picked.
    entry = open();
    QVERIFY(entry);
    QVERIFY(fx.tapAt(entry,
                     QPoint(entry->fontMetrics().horizontalAdvance(QStringLiteral("17-1")) + 2, entry->height() / 2)));
    // This is the condition under test: had the click selected the month, typing would simply
    // replace the selection. "08" must change the month alone, so 17-12-2026 becomes 17-08-2026.
    QVERIFY(!entry->hasSelectedText());
    fx.typeHere(QStringLiteral("08"));
    fx.press(Qt::Key_Return);
    QTRY_VERIFY(!fx.top<DatePickerDialog>());
    QCOMPARE(picked, QDate(2026, 8, 17));
}

// Days outside the range are painted lighter on every month shown (the render check measures the pixels) and
// neither a click nor the arrows land on them.
void TestFrame::datePickerShowsItsBounds() {
    Fixture fx;
    auto* page = new FormPage;
    fx.navigator->setRoot(page);
    DatePickerDialog::open(page, QDate(2024, 3, 12), QDate(2024, 3, 10), QDate(2024, 3, 20), {});
    auto* picker = fx.top<DatePickerDialog>();
    QVERIFY(picker);
    // This is the name Qt itself gives the table inside QCalendarWidget, which has no public
    // accessor. The table is needed to find where a day is painted and which cell is current.
    auto* days = picker->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(days);
    // The cell of a day of March (the grid's rows before the 1st hold February's last days).
    auto cellOf = [days](int day) {
        bool march = false;
        for (int r = 0; r < days->model()->rowCount(); ++r)
            for (int c = 0; c < days->model()->columnCount(); ++c) {
                // Cells are read row by row, and the first one showing 1 starts March, so a late
                // February day with the same number is passed over. Cells without a number, such
                // as day names, are skipped. It works only while March is the page shown.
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
    // 5 March lies before the first allowed day, the 10th, so the click must leave both the
    // selected date and the table's current cell on the 12th. Checking both catches a highlight
    // that moves without the selection.
    QVERIFY(fx.tapAt(days->viewport(), days->visualRect(cellOf(5)).center()));
    QCOMPARE(picker->calendar()->selectedDate(), QDate(2024, 3, 12));
    QCOMPARE(days->currentIndex(), cellOf(12));
    // Three steps for a distance of two: 12 goes to 11, then 10, and the third press must stay at
    // the bound.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left})
        fx.press(key);
    QCOMPARE(picker->calendar()->selectedDate(), QDate(2024, 3, 10));
    QCOMPARE(days->currentIndex(), cellOf(10));
    // Months wholly outside the bounds, and the one after, are painted so too.
    for (int month : {2, 4}) {
        picker->calendar()->setCurrentPage(2024, month);
        QVERIFY_RENDERED(picker);
    }
}

// Typing passes through dates nobody meant, as each finished section changes the date at once. The
// rows put either that passing date or the final one outside the bounds. An invalid date in
// "picked" marks a row that must be refused.
void TestFrame::datePickerTakesTypedDatesWithinBounds_data() {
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
    // Its day typed first makes 15/04/2025, within the bounds; the month then takes it outside.
    QTest::newRow("whole date outside, its prefix within")
        << QDate(2025, 4, 1) << QDate(2101, 1, 1) << QStringLiteral("15032025") << QDate();
    // One day past the bound, which shows that the last day is the end of the range.
    QTest::newRow("whole date after the last day")
        << QDate(2000, 1, 1) << QDate(2025, 3, 10) << QStringLiteral("11032025") << QDate();
}

// A date typed digit by digit is taken once whole and within the bounds; one outside them is not picked.
void TestFrame::datePickerTakesTypedDatesWithinBounds() {
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QString, typed);
    QFETCH(QDate, picked);
    Fixture fx;
    auto* page = new FormPage;
    fx.navigator->setRoot(page);
    // The opening day has to lie within the row's bounds: 20 March 2025 becomes 31 March where
    // that is the first day, and 10 March where that is the last. It also supplies the year seen
    // while only the day has been typed.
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
        // A second Enter picks nothing either: the calendar never left the day it showed, and the line says why.
        fx.press(Qt::Key_Return);
        QCOMPARE(fx.top<DatePickerDialog>(), picker);
        QVERIFY(!got.isValid());
        QCOMPARE(picker->calendar()->selectedDate(), initial);
        auto* why = picker->findChild<AppText*>(QStringLiteral("datePickerOutside"));
        QVERIFY(why && why->isVisible());
        QVERIFY(why->fullText().contains(first.toString(QStringLiteral("dd/MM/yyyy"))));
        // The refused date stays in the entry as typed, neither pulled to the nearest bound nor
        // reset, so the user can correct it while the calendar still shows the opening day.
        QCOMPARE(picker->findChild<QDateEdit*>()->date(), QDate::fromString(typed, QStringLiteral("ddMMyyyy")));
        QVERIFY_RENDERED(picker);
    }
}

// A width of 0 leaves buttons at their own size. The int casts give the full width rows the same
// type as the column.
void TestFrame::dialogButtonsTakeTheWidthAsked_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("bar");
    QTest::newRow("own width") << 0 << 2 << false;
    QTest::newRow("250 each") << 250 << 2 << false;
    QTest::newRow("one 450") << 450 << 1 << false;
    QTest::newRow("one across the card") << int(PlainDialog::fullWidth) << 1 << false;
    QTest::newRow("two across the card") << int(PlainDialog::fullWidth) << 2 << false;
    QTest::newRow("a bar at the card's bottom") << 0 << 1 << true;
}

// Buttons are drawn at the width a dialog asks for; "full width" shares the card's width between them.
void TestFrame::dialogButtonsTakeTheWidthAsked() {
    QFETCH(int, width);
    QFETCH(int, buttons);
    QFETCH(bool, bar);
    Fixture fx;
    auto* page = new FormPage;
    fx.navigator->setRoot(page);
    auto* dialog =
        new PlainDialog(QStringLiteral("Asha Patil"), {.titleBar = true, .buttonWidth = width, .buttonBar = bar});
    auto* content = new QLabel(QStringLiteral("Mobile Number : 9876543210"));
    // The 450 button, and the two of 250 together, need more room than these 400 pixels, so a card
    // sized by its content alone would squeeze them.
    content->setMinimumWidth(400);
    dialog->setContent(content);
    QList<QPushButton*> added;
    for (int i = 0; i < buttons; ++i)
        added << dialog->addButton(i == 0 ? QStringLiteral("CLOSE") : QStringLiteral("SUBMIT"), [] {});
    fx.navigator->pushDialog(dialog);
    QTRY_VERIFY(added.first()->isVisible());
    const QWidget* card = findNamed<QWidget>(dialog, QStringLiteral("plainDialogCard"));
    for (const QPushButton* b : added) {
        // The order of the cases matters. The bar row also passes width 0, so bar is tested first,
        // and fullWidth is reached only because it is not a positive number. For full width the
        // bound takes off 24 at either side and 16 between buttons: in a card 600 wide, two
        // buttons need at least 268 each and one needs 552.
        if (bar)
            QCOMPARE(b->geometry(), QRect(0, card->height() - b->height(), card->width(), b->height()));
        else if (width > 0)
            QCOMPARE(b->width(), width);
        else if (width == PlainDialog::fullWidth)
            QVERIFY2(b->width() * buttons >= card->width() - 2 * 24 - 16 * (buttons - 1),
                     qPrintable(QString::number(b->width()) + u" in " + QString::number(card->width())));
        else
            QCOMPARE(b->width(), std::max(90, b->sizeHint().width()));
    }
    QVERIFY_RENDERED(dialog);
}

// A dialog with a field opens with the focus in its first field (a chooser is no field), so typing at once is kept;
// one without keeps the focus on its default button.
void TestFrame::dialogsOpenInTheirFirstField() {
    Fixture fx;
    auto* page = new FormPage;
    fx.navigator->setRoot(page);
    auto* dialog = new PlainDialog(QStringLiteral("Add"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // The chooser is placed above the fields on purpose: focus going to the first focusable widget
    // would stop here and the typed text would be lost.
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
    // This handler only counts, so the dialog stays open after Enter for the accessibility check
    // and for Escape, which is left to the cancel button.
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

void TestFrame::dialogWithoutTitleStartsWithItsContent() {
    Fixture fx;
    fx.navigator->setRoot(new QWidget);
    auto* dialog = new PlainDialog(QString());
    auto* header = new AppText(QStringLiteral("Approve Payment"), 17, Qt::black, Qt::AlignLeft, QFont::Bold);
    dialog->setContent(header);
    dialog->addButton(QStringLiteral("CLOSE"), [] {});
    fx.navigator->pushDialog(dialog);
    QTRY_VERIFY(header->isVisible());
    QWidget* card = dialog->findChild<QWidget*>(QStringLiteral("plainDialogCard"));
    // Distance from the card's top edge to the content. An empty title row still taking up space
    // would push it beyond the 20 pixels allowed for the margin.
    const int above = header->mapTo(card, QPoint()).y();
    QVERIFY2(above <= 20, qPrintable(QString::number(above) + u" above the content"));
    QVERIFY_RENDERED(dialog);
}

// The rows cover a title with free space, one that fits only off centre because ten actions fill
// the right side, and titles too long for the room left, both centred and left aligned.
void TestFrame::appBarColumnsNeverOverlap_data() {
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("actions");
    QTest::addColumn<QString>("placed"); // in the middle of the bar, moved aside whole, or cut
    QTest::newRow("centred, short") << true << "TEAM" << 0 << "middle";
    QTest::newRow("centred, beside many actions")
        << true << "SCHEDULE MANAGEMENT (SAHYADRI HEIGHTS PHASE TWO - TOWER A)" << 10 << "aside";
    QTest::newRow("centred, long, actions")
        << true << QString(QStringLiteral("GODAVARI RESIDENCY PHASE TWO - WING B ").repeated(4)) << 3 << "cut";
    QTest::newRow("left, long") << false << QString(QStringLiteral("A LONG DOCUMENT NAME ").repeated(8)) << 1 << "cut";
}

void TestFrame::appBarColumnsNeverOverlap() {
    QFETCH(bool, centred);
    QFETCH(QString, title);
    QFETCH(int, actions);
    QFETCH(QString, placed);
    Fixture fx;
    // The bar's page is pushed over this root, giving a depth of 2, so the back arrow has a page
    // to return to at the end.
    fx.navigator->setRoot(new QWidget);
    auto* page = new QWidget;
    page->setAccessibleName(title);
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
    // The title, arrow and actions may have different parents, so their rectangles are brought
    // into the bar's coordinates before being compared.
    const auto inBar = [bar](QWidget* w) { return QRect(w->mapTo(bar, QPoint(0, 0)), w->size()); };
    QVERIFY(!inBar(back).intersects(inBar(text)));
    for (int i = 0; i < actions; ++i) {
        QWidget* action = findNamed<QToolButton>(bar, QStringLiteral("action%1").arg(i));
        QVERIFY(!inBar(action).intersects(inBar(text)));
        QVERIFY(!inBar(action).intersects(inBar(back)));
    }
    QCOMPARE(text->fullText(), title);
    // One pixel of tolerance, because QRect::center() rounds down and an even and an odd width
    // cannot share an exact centre.
    const bool middle = std::abs(inBar(text).center().x() - bar->rect().center().x()) <= 1;
    if (placed == u"cut") {
        // All the room between the arrow and the actions but a gap that keeps it off them, the whole text kept for
        // tool tip and assistive tools.
        const int gap = 12;
        // QRect::right() is the last pixel inside, so + 1 gives the first one after it. If the
        // leading part covers pixels 0 to 55, a centred title starts at 68 and a left aligned one
        // at 56. Towards the actions both keep the gap of 12.
        QCOMPARE(inBar(text).left(), inBar(leading).right() + 1 + (centred ? gap : 0));
        QCOMPARE(inBar(text).right() + 1 + gap, inBar(trailing).left());
        QVERIFY(text->shownLine() != title);
        QCOMPARE(text->toolTip(), title);
        QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name), title);
    } else {
        QCOMPARE(text->shownLine(), title);
        // A title shown whole needs no tool tip; one appears only when text was cut.
        QCOMPARE(text->toolTip(), QString());
        QCOMPARE(middle, placed == u"middle");
        // Moved aside, it still keeps off the actions.
        if (actions > 0)
            QVERIFY(inBar(text).right() + 1 + 12 <= inBar(trailing).left());
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(back)->text(QAccessible::Name), QStringLiteral("Back"));
    QVERIFY_ACCESSIBLE(bar);
    QVERIFY_RENDERED(bar);
    // The arrow takes a click through the window and closes the page.
    const QPoint centre = back->mapTo(fx.navigator.get(), back->rect().center());
    // Makes sure that nothing lies over the arrow. The click below goes to the window, not to the
    // button, so a covering widget would receive it instead.
    QCOMPARE(fx.navigator->childAt(centre), back);
    QTest::mouseClick(fx.navigator->windowHandle(), Qt::LeftButton, {}, centre);
    QCOMPARE(fx.navigator->depth(), 1);
}

// Uses texts of more than one sentence, so that a label given too little height for its wrapped
// lines shows up in the render check. Both helper functions are covered, the question dialog and
// the plain one with its own list of buttons.
void TestFrame::dialogTextsGetTheirHeight() {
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

// Supplies main() with an application object and runs the slots. The moc include below is needed
// because a class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
