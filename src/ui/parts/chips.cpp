/*
 * Builds the search bar, tabs, chips, buttons and dialogs that several screens put together, as
 * free functions that keep no state of their own. The widget builders return a new widget without
 * a parent, which the caller's layout then takes in, and report back through the callback they
 * were given. Texts that may come from the service pass through TextFilter before they are drawn
 * on a chip or button. The dialog functions look up the Navigator from the widget they are called
 * with, fill a PlainDialog and push it as the last step; without a Navigator they return before
 * anything is built.
 */
#include "ui/parts/chips.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/rules/legal_rules.h"
#include "core/service_config.h"
#include "core/timing.h"
#include "ui/frame/date_field.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/paged_list.h"
#include "ui/parts/record_parts.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tab_button.h"
#include "ui/widgets/tap_card.h"

namespace Chips {

// Returns the band around the field, not the field itself: a caller that needs to read or clear
// the text has to ask for it through `edit`, which may be null.
QWidget* searchBar(QObject* owner, std::function<void(const QString&)> onChange, QLineEdit** edit, int sides) {
    auto* field = new SearchField(QStringLiteral("Search by Name"), SearchField::Clear::Mark);
    // `owner` is the context of the connection, so the callback ends with it, even if the field
    // should outlive it. Whatever onChange captures should live as long as `owner`.
    QObject::connect(field, &QLineEdit::textChanged, owner, [onChange](const QString& text) { onChange(text); });
    if (edit)
        *edit = field;
    return SearchField::band(field, sides, 12);
}

// `on` picks the colours once, while the tab is built. The style sheet has no rule for the checked
// state, so toggling the button later does not swap black and white; a changed selection needs a
// new sheet or a new tab.
QPushButton* tabButton(const QString& name, const QString& count, bool on, const QString& objectName,
                       const QString& off) {
    // Both come from the service: drawn and named as sent, "&" included.
    const QString shownName = TextFilter::shown(name, false);
    const QString shownCount = TextFilter::shown(count, false);
    // The line break puts the count under the name, while the accessible name below joins them
    // with a space: "Open" with "3" is drawn on two lines and read as "Open 3".
    auto* tab = new TabButton(literalButtonText(shownName + u'\n' + shownCount));
    tab->setObjectName(objectName);
    tab->setAccessibleName(TextFilter::named(shownName + u' ' + shownCount, QStringLiteral("Tab")));
    tab->setCheckable(true);
    tab->setChecked(on);
    tab->setCursor(Qt::PointingHandCursor);
    // `off` goes into the sheet as it stands, so it has to be a colour a style sheet can read,
    // such as "transparent". It plays no part when the tab is on.
    tab->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-right: 1px"
                       " solid black; border-bottom: 1px solid black; border-radius: 0;"
                       " padding: 6px 18px; font-size: 14pt; }")
            .arg(on ? QStringLiteral("white") : QStringLiteral("black"), on ? QStringLiteral("black") : off));
    return tab;
}

QScrollArea* scrolling(QWidget* rows) {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The rows follow the width of the viewport, so they need no horizontal scrolling while they
    // can shrink to it.
    scroll->setWidgetResizable(true);
    // The scroll area owns `rows` from here on. Its layout should be set by now, as
    // showStatusDialog does, or the area has no size to work with.
    scroll->setWidget(rows);
    return scroll;
}

// Lays a text and an arrow over an empty push button, so the button's own label stays unused and
// the accessible name has to be given by hand. `nameWidth` sets a common least width for the
// names, which lines up chips standing in a column; 0 leaves the width to the name.
QPushButton* statusChip(const QString& name, const QColor& colour, std::function<void()> onTap, int nameWidth) {
    auto* chip = new QPushButton;
    chip->setObjectName(QStringLiteral("statusChip"));
    chip->setAccessibleName(TextFilter::shown(QStringLiteral("Status ") + name, false).trimmed());
    chip->setCursor(Qt::PointingHandCursor);
    chip->setFixedHeight(32);
    // The selector names the chip itself, which keeps the fill and the rounded corners off the
    // labels inside it. The object name and this selector have to change together. colour.name()
    // gives #rrggbb, so a translucent colour is drawn solid.
    chip->setStyleSheet(QStringLiteral("QPushButton#statusChip { background: %1; border: none; border-radius: 6px;"
                                       " padding: 0; }")
                            .arg(colour.name()));
    constexpr int kInset = 8;
    constexpr int kArrow = 32;
    // No margin on the right, top or bottom: the 32 square of the arrow fills the chip's height of
    // 32 and touches its right end, where its own rounded corners of 6 continue the chip's.
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(kInset, 0, 0, 0);
    row->setSpacing(kInset);
    // White as drawn, unless the fill is too light for it (amber, grey). The name takes whatever width the chip
    // is given, so the black arrow segment ends the chip with no strip of the fill beyond it.
    auto* text = new AppText(TextFilter::shown(name, false), 14, Theme::readableOn(colour, Qt::white), Qt::AlignCenter);
    // The labels cover the button, so both let the mouse through and the whole chip acts as one
    // button.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->setMinimumWidth(nameWidth);
    row->addWidget(text, 1);
    auto* arrow = new QLabel;
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow->setFixedSize(kArrow, kArrow);
    arrow->setAlignment(Qt::AlignCenter);
    arrow->setStyleSheet(QStringLiteral("background: black; border-top-right-radius: 6px;"
                                        " border-bottom-right-radius: 6px;"));
    arrow->setPixmap(Glyph::pixmap(Glyph::Kind::DropDown, Qt::white, 20));
    row->addWidget(arrow);
    // Measured with the label's own font, so a change of its size above carries over to the least
    // width.
    const QFontMetrics metrics(text->font());
    // A name without a width of its own keeps some room, so that it never wraps.
    chip->setMinimumWidth(kInset + std::max(nameWidth, metrics.horizontalAdvance(name) + kInset) + kInset + kArrow);
    // onTap is called without a test for an empty function, here and in the other buttons of this
    // namespace, so the caller has to pass a callable one.
    QObject::connect(chip, &QPushButton::clicked, chip, [onTap] { onTap(); });
    return chip;
}

// `red` decides both ink and outline, and calmOutline counts only when it is false. With `red`
// false the text stays black whatever the outline is.
QPushButton* dateChip(const QString& text, bool red, std::function<void()> onTap, int radius,
                      const QColor& calmOutline) {
    // Its text is made from the service's dates: shown and named as filtered.
    const QString shown = TextFilter::shown(text, false);
    auto* chip = new QPushButton(literalButtonText(shown));
    chip->setObjectName(QStringLiteral("dateChip"));
    chip->setAccessibleName(TextFilter::named(shown, QStringLiteral("Date")));
    chip->setCursor(Qt::PointingHandCursor);
    const QString ink = red ? LegalRules::red.name() : QStringLiteral("black");
    const QString outline = red ? ink : calmOutline.name();
    constexpr int padding = 4;
    constexpr int border = 1;
    // The order of the arg calls matters: the first fills %1 and %2 together, and each later one
    // fills the lowest number still open, so radius goes to %3, border to %4 and padding to %5.
    // The places stand in another order within the sheet, %4 before %2, which makes no difference.
    chip->setStyleSheet(QStringLiteral("QPushButton#dateChip { color: %1; background: white; border: %4px solid %2;"
                                       " border-radius: %3px; padding: %5px 12px; font-size: 14pt; }")
                            .arg(ink, outline)
                            .arg(radius)
                            .arg(border)
                            .arg(padding));
    // The style sheet's own height leaves the descenders outside the padding: the chip holds a whole line.
    QFont font = chip->font();
    // The same 14 points as in the style sheet above. The two have to change together, or the
    // height is measured for another size than the one drawn.
    font.setPointSize(14);
    chip->setMinimumHeight(QFontMetrics(font).height() + 2 * (padding + border));
    QObject::connect(chip, &QPushButton::clicked, chip, [onTap] { onTap(); });
    return chip;
}

QPushButton* smallButton(const QString& text, bool black, std::function<void()> onTap) {
    auto* button = new QPushButton(literalButtonText(TextFilter::shown(text, false)));
    // The object name depends on the caption as passed in, compared exactly: "Upload" gives
    // uploadButton, and another wording, even "upload", gives rowButton. Rewording the caption
    // therefore changes what style sheets or lookups by object name find.
    button->setObjectName(text == QLatin1String("Upload") ? QStringLiteral("uploadButton")
                                                          : QStringLiteral("rowButton"));
    button->setAccessibleName(TextFilter::named(text, QStringLiteral("Button")));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(black ? QStringLiteral("QPushButton { color: white; background: black; border: none;"
                                                 " border-radius: 6px; padding: 4px 14px; }")
                                : QStringLiteral("QPushButton { color: black; background: white; border: 1px solid"
                                                 " black; border-radius: 6px; padding: 4px 14px; }"));
    QObject::connect(button, &QPushButton::clicked, button, [onTap] { onTap(); });
    return button;
}

// `current` and the number handed to onChosen are both positions in `names`, so the caller must
// read the answer against the same list. A `current` outside the list, such as -1, leaves every
// row with the empty circle. A tap on the ticked row is reported like any other.
void showStatusDialog(QWidget* from, const QStringList& names, int current, std::function<void(int)> onChosen) {
    Navigator* navigator = Navigator::of(from);
    if (!navigator)
        return;
    auto* dialog = new PlainDialog(QStringLiteral("CHANGE STATUS"), {.closesOnOutsideTap = true, .titleBar = true});
    dialog->setObjectName(QStringLiteral("statusDialog"));
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int i = 0; i < names.size(); ++i) {
        auto* row = new TapCard;
        row->setObjectName(QStringLiteral("statusRow"));
        row->setAccessibleName(names.at(i));
        row->setFixedHeight(52);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 0, 16, 0);
        line->addWidget(new AppText(names.at(i), 20), 1);
        auto* mark = new QLabel;
        mark->setObjectName(i == current ? QStringLiteral("currentMark") : QStringLiteral("otherMark"));
        mark->setFixedSize(28, 28);
        mark->setPixmap(i == current ? Glyph::pixmap(Glyph::Kind::CircleTicked, LegalRules::green, 28)
                                     : Glyph::pixmap(Glyph::Kind::Circle, QColor(0, 0, 0, 115), 28));
        line->addWidget(mark);
        // The dialog is told to close before the choice is handed on, so that a message or page
        // opened by onChosen does not have to deal with this dialog. The index is captured by
        // value, since the loop variable has moved on by the time of a tap.
        QObject::connect(row, &TapCard::tapped, dialog, [dialog, onChosen, i] {
            dialog->closeDialog();
            onChosen(i);
        });
        column->addWidget(row);
        column->addWidget(RecordParts::divider());
    }
    // Takes up the height left over when there are few names, so the rows keep together at the
    // top.
    column->addStretch(1);
    QScrollArea* scroll = scrolling(rows);
    // 53 is the row height of 52 and one more for the divider, and 4 is slack. Three names give 3
    // * 53 + 4 = 163; six would give 322 and are held at 300, from where the list scrolls. A
    // changed row height has to be carried over here.
    scroll->setMinimumSize(400, std::min(300, 53 * static_cast<int>(names.size()) + 4));
    dialog->setContent(scroll);
    QPushButton* close = dialog->addButton(QStringLiteral("CLOSE"), [dialog] { dialog->closeDialog(); });
    dialog->setCancelButton(close);
    navigator->pushDialog(dialog);
}

namespace {
AppText* label(const QString& text) {
    return new AppText(text, 15, Qt::black);
}
// Starts hidden and without text, so it takes no room in the column until Submit finds its date
// missing.
AppText* errorLine(const QString& name) {
    auto* e = new AppText(QString(), 13, QColor(0xbd, 0x09, 0x09));
    e->setObjectName(name);
    e->hide();
    return e;
}
} // namespace

// Closing is left to the receiver of the dates: Submit hands them on together with a function that
// closes the dialog, and does not close it by itself. That is what keeps the typed remark and the
// dates in place when the service refuses them.
void showNotifyDialog(QWidget* from, NotifySubmit onSubmit) {
    Navigator* navigator = Navigator::of(from);
    if (!navigator)
        return;
    auto* dialog =
        new PlainDialog(QStringLiteral("Set Notify Date & Remark"), {.closesOnOutsideTap = true, .titleBar = true});
    dialog->setObjectName(QStringLiteral("notifyDialog"));
    auto* content = new QWidget;
    content->setMinimumWidth(420);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(6);
    const QString shown = QStringLiteral("dd/MM/yyyy");
    // Read once, so that the bounds of both fields start from the same day even if midnight passes
    // in between.
    const QDate today = QDate::currentDate();
    auto* initiated = new DateField(QStringLiteral("Select Initiated Date"), shown);
    initiated->setObjectName(QStringLiteral("initiatedDateField"));
    const LegalRules::Bounds ib = LegalRules::initiatedBounds(today);
    initiated->setRange(ib.first, ib.last);
    initiated->setMark(Glyph::icon(Glyph::Kind::Calendar, Qt::black, 20));
    auto* notify = new DateField(QStringLiteral("Select Notify Date"), shown);
    notify->setObjectName(QStringLiteral("notifyDateField"));
    const LegalRules::Bounds nb = LegalRules::notifyBounds(today);
    notify->setRange(nb.first, nb.last);
    notify->setMark(Glyph::icon(Glyph::Kind::Calendar, Qt::black, 20));
    auto* remark = new QPlainTextEdit;
    remark->setObjectName(QStringLiteral("remarkField"));
    remark->setPlaceholderText(QStringLiteral("Add Remark"));
    remark->setAccessibleName(QStringLiteral("Add Remark"));
    // Tab moves on to the next control instead of typing a tab character, so the buttons can be
    // reached from the remark with the keyboard.
    remark->setTabChangesFocus(true);
    // Room for four lines and 16 for frame and margins: a line spacing of 20 gives 4 * 20 + 16 =
    // 96. Longer remarks scroll.
    remark->setFixedHeight(remark->fontMetrics().lineSpacing() * 4 + 16);
    AppText* initiatedError = errorLine(QStringLiteral("initiatedError"));
    AppText* notifyError = errorLine(QStringLiteral("notifyError"));
    column->addWidget(label(QStringLiteral("Initiated Date")));
    column->addWidget(initiated);
    column->addWidget(initiatedError);
    column->addWidget(label(QStringLiteral("Notify Date")));
    column->addWidget(notify);
    column->addWidget(notifyError);
    column->addWidget(label(QStringLiteral("Add Remark")));
    column->addWidget(remark);
    // An error goes away as soon as its own date changes, without waiting for the next Submit. The
    // other field's error stays.
    QObject::connect(initiated, &DateField::dateChanged, initiatedError, [initiatedError] { initiatedError->hide(); });
    QObject::connect(notify, &DateField::dateChanged, notifyError, [notifyError] { notifyError->hide(); });
    dialog->setContent(content);
    QPushButton* close = dialog->addButton(QStringLiteral("CLOSE"), [dialog] { dialog->closeDialog(); });
    dialog->setCancelButton(close);
    // Both dates are tested before the return, so two missing dates show two errors at once. With
    // the initiated date set and the notify date missing, the first line is hidden, the second
    // shown, and onSubmit is not called. The captured pointers belong to widgets inside the dialog
    // whose button runs this.
    dialog->addButton(QStringLiteral("Submit"), [=] {
        const std::optional<QDate> start = initiated->date();
        const std::optional<QDate> end = notify->date();
        initiatedError->setText(QStringLiteral("(Initiated Date Cannot Be Empty)"));
        initiatedError->setVisible(!start);
        notifyError->setText(QStringLiteral("(Notify Date Cannot Be Empty)"));
        notifyError->setVisible(!end);
        if (!start || !end)
            return;
        // The reply may arrive after the user has closed the dialog. The QPointer is null once the
        // dialog is destroyed, and the call then does nothing. A remark left blank goes out as an
        // empty text.
        onSubmit(*start, *end, remark->toPlainText(), [guard = QPointer(dialog)] {
            if (guard)
                guard->closeDialog();
        });
    });
    navigator->pushDialog(dialog);
}

// Shows either a text or a grid of tiles, both 500 by 300, so the dialog has the same content size
// with and without files. With emptyText false an empty list gives a blank area instead of the
// message.
void showPdfTiles(QWidget* from, const QString& title, const QStringList& names, const QString& folder,
                  bool emptyText) {
    Navigator* navigator = Navigator::of(from);
    if (!navigator)
        return;
    auto* dialog = new PlainDialog(title, {.closesOnOutsideTap = true, .titleBar = true});
    dialog->setObjectName(QStringLiteral("documentsDialog"));
    if (names.isEmpty()) {
        auto* none =
            new AppText(emptyText ? QStringLiteral("No Record Found") : QString(), 16, Qt::black, Qt::AlignCenter);
        none->setObjectName(QStringLiteral("noDocuments"));
        none->setFixedSize(500, 300);
        dialog->setContent(none);
    } else {
        auto* flow = new FlowView;
        flow->setObjectName(QStringLiteral("documentTiles"));
        flow->setAccessibleName(title.isEmpty() ? QStringLiteral("Documents") : title);
        flow->setFixedSize(500, 300);
        // 140 wide: the PDF mark as wide as the tile holds it, the name in 14 points under it.
        const RecordParts::TileLook look{{140, 170}, 128, 14};
        // Cells are as large as the tiles: three across with their gaps take 3 * 140 + 2 * 24 =
        // 468 of the 500, and a fourth would need 632.
        FlowGeometry geometry;
        geometry.cell = look.size;
        geometry.spacing = 24;
        flow->setGeometrySpec(geometry);
        // Names, folder and look are captured by value because the view asks for tiles after this
        // function has returned. An index outside the list gives no tile.
        flow->setFactory([names, folder, look](int index, QWidget* parent) -> QWidget* {
            if (index < 0 || index >= names.size())
                return nullptr;
            RecordParts::Document document{names.at(index), ServiceConfig::mediaUrl(folder, names.at(index)), true};
            TapCard* tile = RecordParts::documentTile(document, nullptr, true, look);
            // Documents are built without a parent, so the tile is handed to the widget the view
            // names, which deletes it with itself.
            tile->setParent(parent);
            return tile;
        });
        flow->setCount(static_cast<int>(names.size()));
        dialog->setContent(flow);
    }
    navigator->pushDialog(dialog);
}

// The search text is not passed on: `fetch` gets just false and has to read the text from the
// field that `search` hands back.
SearchedList::Shown addSearchedList(QBoxLayout* column, QWidget* owner, StateStack* stack, PagedListBase* list,
                                    const QString& objectName, const QString& accessibleName,
                                    CardListView::Factory factory, std::function<void(bool pulled)> fetch,
                                    QLineEdit** search) {
    // A search keeps the rows shown until its reply replaces them.
    QWidget* bar = searchBar(
        owner, [fetch](const QString&) { fetch(false); }, search);
    // `fetch` is moved here, in a statement after the search bar has taken its own copy. Building
    // the bar inside this call could leave it with an emptied function.
    return SearchedList::add(column, bar, RecordParts::divider(), {objectName, accessibleName, std::move(factory)},
                             stack, list, Timing::scaled(Timing::legalPagingDelayMs), std::move(fetch));
}

} // namespace Chips
