/*
 * Builds the small widgets the lead screens are put together from, and opens their pick-lists and
 * date picker. The builders make widgets without a parent, so the caller has to place each one in
 * a layout or delete it. Both pick-lists follow one path: make the dialog, fill it, connect its
 * taps, add the closing button, then hand it to the navigator. Their callbacks hold the dialog
 * through a QPointer, because it can be gone by the time they run.
 */
#include "modules/sales/leads/lead_look.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "modules/sales/leads/sales_lead_rules.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/search_choice_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"

namespace LeadLook {

// Text wraps by default, so a long value grows its row downwards. Callers that need a single line,
// such as the capsule and the dash, turn wrapping off afterwards.
AppText* text(const QString& s, int size, const QColor& color, QFont::Weight weight) {
    auto* t = new AppText(s, size, color, Qt::AlignLeft | Qt::AlignVCenter, weight);
    t->setWordWrap(true);
    return t;
}

QWidget* divider(const QColor& color) {
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(Theme::colorName(color)));
    return line;
}

QWidget* capsule(const QString& s, const QColor& fill) {
    auto* pill = new QWidget;
    // The style selects by this name, so the fill and the rounding stay on the pill and do not
    // pass down to the text inside it.
    pill->setObjectName(QStringLiteral("capsule"));
    pill->setAttribute(Qt::WA_StyledBackground);
    pill->setStyleSheet(
        QStringLiteral("#capsule { background: %1; border-radius: 12px; }").arg(Theme::colorName(fill)));
    auto* line = new QHBoxLayout(pill);
    line->setContentsMargins(10, 3, 10, 3);
    AppText* t = text(s, 14);
    t->setWordWrap(false);
    line->addWidget(t);
    // Maximum makes the size hint the upper limit: in a row with spare width the capsule stays as
    // wide as its text.
    pill->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return pill;
}

// The fixed label width lines up the dashes and values of rows stacked above each other: with 200
// and the spacing of 8, the dash starts at 208 whatever the label says. The value takes the
// remaining width and belongs to the row from here on.
QWidget* labelRow(const QString& label, QWidget* value, int labelWidth, const QString& subTitle) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 2, 0, 2);
    line->setSpacing(8);
    auto* labels = new QVBoxLayout;
    labels->setSpacing(0);
    AppText* name = text(label, 15);
    name->setObjectName(QStringLiteral("rowLabel"));
    labels->addWidget(name);
    if (!subTitle.isEmpty())
        labels->addWidget(text(subTitle, 13, Theme::grey));
    // A layout has no fixed width of its own, so a widget is put around the label and its
    // sub-title to carry it.
    auto* labelBox = new QWidget;
    labelBox->setLayout(labels);
    labels->setContentsMargins(0, 0, 0, 0);
    labelBox->setFixedWidth(labelWidth);
    // Top alignment keeps the label and the dash beside the first line of a value that wraps over
    // several.
    line->addWidget(labelBox, 0, Qt::AlignTop);
    AppText* dash = text(QStringLiteral("-"), 15);
    dash->setWordWrap(false);
    line->addWidget(dash, 0, Qt::AlignTop);
    line->addWidget(value, 1);
    return row;
}

QWidget* labelRow(const QString& label, const QString& value, int labelWidth, const QString& subTitle) {
    AppText* v = text(value, 15);
    v->setObjectName(QStringLiteral("rowValue"));
    return labelRow(label, v, labelWidth, subTitle);
}

// An empty onTap gives a plain widget that takes no clicks, and `name` is then unused. Both kinds
// get the same look from the style below.
QWidget* contactPill(const QString& iconPath, const QString& s, const QString& name, std::function<void()> onTap) {
    QWidget* pill = nullptr;
    if (onTap) {
        auto* card = new TapCard;
        card->setRadius(22);
        card->setAccessibleName(TextFilter::named(name, QStringLiteral("Choice")));
        // The card is the connection's context, so the stored callback goes away with the card.
        QObject::connect(card, &TapCard::tapped, card, [onTap = std::move(onTap)] { onTap(); });
        pill = card;
    } else {
        pill = new QWidget;
    }
    pill->setObjectName(QStringLiteral("contactPill"));
    pill->setAttribute(Qt::WA_StyledBackground);
    pill->setStyleSheet(QStringLiteral("#contactPill { background: white; border: 1px solid #9e9e9e; "
                                       "border-radius: 22px; }"));
    auto* line = new QHBoxLayout(pill);
    line->setContentsMargins(14, 4, 16, 4);
    line->setSpacing(6);
    auto* icon = new QLabel;
    icon->setPixmap(Pictures::asset(iconPath, QSize(18, 18)));
    // A click on the icon falls through to the pill beneath, so the icon is no dead spot in a
    // clickable pill.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(icon);
    AppText* t = text(s, 15);
    t->setWordWrap(false);
    line->addWidget(t);
    // The height is twice the radius of 22, which makes the ends half circles. Change the two
    // together.
    pill->setFixedHeight(44);
    pill->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // The pill stands at the start of its row, as wide as what it holds.
    auto* holder = new QWidget;
    auto* at = new QHBoxLayout(holder);
    at->setContentsMargins(0, 0, 0, 0);
    at->addWidget(pill);
    at->addStretch(1);
    return holder;
}

// The size is part of the picture's key, so two sizes never share one drawing. Anything else that
// comes to vary the drawing, such as a colour, has to go into the key too.
QLabel* timerMark(int size) {
    auto* mark = new QLabel;
    mark->setObjectName(QStringLiteral("timerMark"));
    // Drawn once a size (every lead card shows one), at twice its size.
    mark->setPixmap(
        Pictures::drawn(QStringLiteral("timerMark:%1").arg(size), QSize(size, size), 2.0, [size](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            // The shapes are laid out on a 24 by 24 grid. At size 16 one unit becomes about 0.67,
            // so the dial's radius of 8 comes out at about 5.3 and the pen at about 1.3.
            p.scale(size / 24.0, size / 24.0);
            p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawEllipse(QPointF(12, 13.5), 8, 8);
            p.drawLine(QPointF(12, 13.5), QPointF(12, 9));
            p.drawLine(QPointF(12, 13.5), QPointF(15, 15));
            p.drawLine(QPointF(9.5, 2.5), QPointF(14.5, 2.5));
            p.drawLine(QPointF(12, 2.5), QPointF(12, 5.5));
            p.drawLine(QPointF(18.5, 5.5), QPointF(20, 7));
        }));
    return mark;
}

// The object name is the text as passed in, so a changed caption also changes the name the button
// is found by.
QPushButton* blackButton(const QString& s, std::function<void()> action) {
    auto* button = new QPushButton(literalButtonText(s));
    button->setObjectName(s);
    button->setFont(Theme::font(15, QFont::Bold));
    button->setMinimumHeight(38);
    button->setCursor(Qt::PointingHandCursor);
    // With auto-default on, Return and Enter press the focused button as well as Space.
    button->setAutoDefault(true);
    button->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; "
                                         "border-radius: 6px; padding: 4px 16px; }"
                                         "QPushButton:disabled { background: #757575; }"
                                         "QPushButton:focus { border: 2px solid #9E9E9E; }"));
    Theme::declareTextColor(button, Qt::white);
    // Without an action the button is left unconnected, and the caller can connect `clicked`
    // itself.
    if (action)
        QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}

// Neither callback is tested for being empty, so both must be given. The result holds the band to
// place in a layout and the field inside it, for setting text later.
SearchRow searchRow(const QString& label, const QString& value, std::function<void(const QString&)> onEdited,
                    std::function<void()> onCleared) {
    auto* field = new SearchField(label, SearchField::Clear::Mark);
    field->setText(value);
    // Only what the user types searches; the screen setting its own text back does not.
    QObject::connect(field, &QLineEdit::textEdited, field, std::move(onEdited));
    QObject::connect(field, &SearchField::cleared, field, std::move(onCleared));
    return {SearchField::band(field, 12, 4), field};
}

void pickDay(QWidget* from, const std::optional<QDate>& held, std::function<void(const QDate&)> onNewDay) {
    // Today is read once, so the start day and the earliest day agree even when midnight passes in
    // between.
    const QDate today = QDate::currentDate();
    DatePickerDialog::open(from, LeadRules::pickerStart(held, today), today, LeadRules::kLastPickable,
                           [held, onNewDay = std::move(onNewDay)](const QDate& day) {
                               // An empty `held` differs from every day, so a first pick is
                               // reported. Picking 5 May again while 5 May is held reports
                               // nothing.
                               if (held != day)
                                   onNewDay(day);
                           });
}

namespace {
SearchChoiceDialog* listDialog(const QString& title, const QString& searchLabel = {}) {
    auto* dialog = new SearchChoiceDialog(title, searchLabel, {.closesOnOutsideTap = true, .titleBar = true});
    dialog->setObjectName(QStringLiteral("pickList"));
    return dialog;
}

// The dialog has no owner until the navigator takes it. Where `from` has no navigator it is
// deleted at once, and no callback of the list ever runs.
void pushOver(QWidget* from, QWidget* dialog) {
    if (Navigator* nav = Navigator::of(from))
        nav->pushDialog(dialog);
    else
        delete dialog;
}
} // namespace

void radioList(QWidget* from, const QString& title, const QStringList& names, int chosen, const QString& closeText,
               std::function<void(int row)> onChoose, std::function<void()> custom) {
    SearchChoiceDialog* dialog = listDialog(title);
    // One mark for each name, with at most one set: three names and chosen 1 give false, true,
    // false. A `chosen` outside the list, such as -1, marks no row.
    QList<bool> marked;
    for (int i = 0; i < names.size(); ++i)
        marked << (i == chosen);
    dialog->setEntries(names, marked);
    QPointer<SearchChoiceDialog> guard(dialog);
    const int count = static_cast<int>(names.size());
    QObject::connect(dialog, &SearchChoiceDialog::entryTapped, dialog, [guard, count, onChoose](int row) {
        // Rows outside the list stop here, so onChoose can index its own list without a check.
        if (row < 0 || row >= count)
            return;
        // The list closes before onChoose runs, so whatever onChoose opens does not lie on top of
        // it.
        if (guard)
            guard->closeDialog();
        onChoose(row);
    });
    auto close = [guard] {
        if (guard)
            guard->closeDialog();
    };
    if (custom)
        dialog->addButton(QStringLiteral("ADD CUSTOM"), [close, custom] {
            close();
            custom();
        });
    dialog->setCancelButton(dialog->addButton(closeText, close));
    pushOver(from, dialog);
}

// The dialog keeps no choices of its own. `rows` is asked again for every redraw and every tap, so
// onTap and onSearch have to store their change where `rows` will read it.
void checkList(QWidget* from, const QString& title, std::function<CheckRows()> rows, std::function<void(int row)> onTap,
               bool closesOnTap, const QString& searchLabel, std::function<void(const QString&)> onSearch) {
    SearchChoiceDialog* dialog = listDialog(title, searchLabel);
    QPointer<SearchChoiceDialog> guard(dialog);
    auto redraw = [guard, rows] {
        if (!guard)
            return;
        const CheckRows r = rows();
        guard->setEntries(r.names, r.marked);
    };
    redraw();
    QObject::connect(dialog, &SearchChoiceDialog::entryTapped, dialog,
                     [guard, rows, onTap, redraw, closesOnTap](int row) {
                         // The row counts within the list as it is narrowed now, so the limit
                         // comes from a fresh call and not from the number of rows at opening.
                         if (row < 0 || row >= rows().names.size())
                             return;
                         if (closesOnTap && guard)
                             guard->closeDialog();
                         // The redraw has to follow onTap: if tapping row 2 flips its value, only
                         // a later call of `rows` returns the new mark. A list that closes on a
                         // tap needs no redraw.
                         onTap(row);
                         if (!closesOnTap)
                             redraw();
                     });
    if (onSearch)
        QObject::connect(dialog, &SearchChoiceDialog::searchEdited, dialog, [onSearch, redraw](const QString& text) {
            onSearch(text);
            redraw();
        });
    dialog->setCancelButton(dialog->addButton(QStringLiteral("CLOSE"), [guard] {
        if (guard)
            guard->closeDialog();
    }));
    pushOver(from, dialog);
}

} // namespace LeadLook
