#include "ui/frame/date_picker_dialog.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/look/app_text.h"
#include "ui/look/focus_ring.h"
#include "ui/navigation/navigator.h"

namespace {

// The grey of a day that cannot be chosen: visibly lighter than any text meant to be read.
const QColor kDisabledGrey{0xbd, 0xbd, 0xbd};

// The calendar's own painting greys the days of the months beside the one shown in the palette's disabled ink
// (black in this theme) and days out of bounds not at all: a day that cannot be picked is painted here instead.
class BoundedCalendar final : public QCalendarWidget {
public:
    using QCalendarWidget::QCalendarWidget;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override {
        if (date >= minimumDate() && date <= maximumDate()) {
            QCalendarWidget::paintCell(painter, rect, date);
            return;
        }
        painter->save();
        painter->fillRect(rect, palette().color(QPalette::Window));
        painter->setPen(kDisabledGrey);
        painter->setFont(font());
        painter->drawText(rect, Qt::AlignCenter, locale().toString(date.day()));
        painter->restore();
    }
};

} // namespace

DatePickerDialog::DatePickerDialog(const QDate& initial, const QDate& first, const QDate& last, OnPicked onPicked,
                                   const QString& pattern, QWidget* parent)
    : PlainDialog(tr("Select Date"), parent)
    , m_calendar(new BoundedCalendar)
    , m_entry(new QDateEdit)
    , m_outside(new AppText(QString(), 13, QColor(0xc6, 0x28, 0x28)))
    , m_onPicked(std::move(onPicked)) {
    setObjectName(QStringLiteral("datePickerDialog"));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 0, 16, 0);
    // The date typed in the field's own form; the calendar follows it, and it follows the calendar.
    m_entry->setObjectName(QStringLiteral("datePickerEntry"));
    m_entry->setAccessibleName(tr("Date"));
    m_entry->setLocale(english);
    m_entry->setDisplayFormat(pattern);
    // Unbounded, so a date typed digit by digit may pass through days outside the bounds on its way.
    m_entry->setDate(initial);
    m_entry->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_entry->setMinimumHeight(36);
    m_entry->installEventFilter(this);
    column->addWidget(m_entry);
    m_outside->setObjectName(QStringLiteral("datePickerOutside"));
    m_outside->setWordWrap(true);
    m_outside->hide();
    column->addWidget(m_outside);
    m_calendar->setObjectName(QStringLiteral("datePicker"));
    m_calendar->setLocale(english);
    m_calendar->setDateRange(first, last);
    m_calendar->setSelectedDate(initial);
    m_entry->setDate(m_calendar->selectedDate()); // an initial day outside the bounds is brought within them
    m_beforeTyping = m_calendar->selectedDate();
    m_outside->setText(
        tr("Choose a date from %1 to %2.").arg(english.toString(first, pattern), english.toString(last, pattern)));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setGridVisible(false);
    m_calendar->setMinimumSize(320, 260);
    // Typing goes to the entry above, in the field's form, rather than to the calendar's own editor.
    m_calendar->setDateEditEnabled(false);
    // Its month buttons are reached by Tab too (Page Up and Page Down do the same from the days).
    // The style rings a focused one in the highlight colour, which is the bar's own: the ring is white here.
    for (QToolButton* b : m_calendar->findChildren<QToolButton*>()) {
        b->setFocusPolicy(Qt::StrongFocus);
        FocusRing::attach(b, Qt::white);
    }
    if (auto* previous = m_calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setAccessibleName(tr("Previous month"));
    if (auto* next = m_calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setAccessibleName(tr("Next month"));
    if (auto* days = m_calendar->findChild<QAbstractItemView*>()) {
        days->setAccessibleName(tr("Calendar"));
        days->installEventFilter(this);
    }
    column->addWidget(m_calendar);
    setContent(content);
    connect(m_calendar, &QCalendarWidget::activated, this, [this] { pick(); });
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] {
        if (m_following)
            return;
        m_beforeTyping = m_calendar->selectedDate();
        m_entry->setDate(m_beforeTyping);
    });
    connect(m_entry, &QDateEdit::dateChanged, this, &DatePickerDialog::followEntry);
    setCancelButton(addButton(tr("CANCEL"), [this] { closeDialog(); }));
    setDefaultButton(addButton(tr("OK"), [this] { pick(); }));
    setFocusProxy(m_calendar);
}

bool DatePickerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool digit = !key->text().isEmpty() && key->text().at(0).isDigit() && key->modifiers() == Qt::NoModifier;
        if (digit && watched == m_entry) {
            // The entry takes a digit only into a selected section or one being typed; after a click nothing is
            // selected, so the section at the cursor is, or the first one when the cursor is past the end.
            if (!m_entry->findChild<QLineEdit*>()->hasSelectedText() && !typingSection())
                selectSection(m_entry->findChild<QLineEdit*>()->cursorPosition() >= m_entry->text().size()
                                  ? 0
                                  : m_entry->currentSectionIndex());
        } else if (digit) {
            // A digit typed on the calendar starts a typed date.
            m_entry->setFocus(Qt::OtherFocusReason);
            selectSection(0);
            QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(m_entry, &copy);
            return true;
        }
    }
    return PlainDialog::eventFilter(watched, event);
}

bool DatePickerDialog::typingSection() const {
    // Half a section typed shows as something other than the date in the field's form ("0-12-2026").
    return m_entry->text() != m_entry->locale().toString(m_entry->date(), m_entry->displayFormat());
}

void DatePickerDialog::selectSection(int index) {
    m_entry->setCurrentSectionIndex(index);
    m_entry->setSelectedSection(m_entry->sectionAt(index));
}

void DatePickerDialog::followEntry(const QDate& date) {
    // A day within the bounds, typed whole or on its way, moves the calendar; one outside them puts it back on the
    // day it showed before the typing, so a prefix of a refused date is never the one picked.
    const bool within = date >= m_calendar->minimumDate() && date <= m_calendar->maximumDate();
    m_following = true;
    m_calendar->setSelectedDate(within ? date : m_beforeTyping);
    m_following = false;
    m_outside->setVisible(!within);
}

void DatePickerDialog::pick() {
    if (m_entry->date() != m_calendar->selectedDate()) {
        // A date typed outside the bounds is not one to pick: it stays typed, and the line under it says why.
        m_outside->show();
        m_entry->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QDate date = m_calendar->selectedDate();
    OnPicked onPicked = m_onPicked;
    closeDialog();
    if (onPicked)
        onPicked(date);
}

void DatePickerDialog::open(QWidget* from, const QDate& initial, const QDate& first, const QDate& last,
                            OnPicked onPicked, const QString& pattern) {
    if (Navigator* nav = Navigator::of(from))
        nav->pushDialog(new DatePickerDialog(initial, first, last, std::move(onPicked), pattern));
}
