/*
 * Lets the user name a schedule, pick its dates, reminders and template, and sends the choice to
 * the server. Template rows are drawn from two lists held by the page passed in; a tap goes
 * through choose(), which stores the template in selectedTemplate and redraws the list with
 * showTemplates(), and that ends in refresh(). The create and switch buttons run validate(), ask
 * for confirmation in some cases, and meet in setProjectPms(). Replies go to the page, not the
 * form, so a request does not depend on the form still being there. enterChangeMode() turns the
 * same form from creating a schedule to changing its template.
 */
#include "modules/schedule/editor/setup_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>

#include "core/date_format.h"
#include "modules/schedule/editor/schedule_view.h"
#include "modules/schedule/editor/setup_rules.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/layouts.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/tap_card.h"

namespace {

// For display and the picker only; requests format their dates with DateFormat::requestDate().
const QString kShownDate = QStringLiteral("dd/MM/yyyy");
const QColor kRed(0xD3, 0x2F, 0x2F);
const QColor kGrey(0x75, 0x75, 0x75);
const QColor kGreen(0x2E, 0x7D, 0x32);
// With the gap of 50 that follows it, the first column takes 250 pixels. The button row repeats
// that sum as its indent, so change them together.
constexpr int kLabelWidth = 200;

AppText* label(const QString& text, int width) {
    auto* l = new AppText(text, 14, Qt::black, Qt::AlignRight | Qt::AlignVCenter, QFont::DemiBold);
    l->setWordWrap(true); // the narrow ones take two lines
    l->setFixedWidth(width);
    return l;
}

// Hidden from the start: a layout gives a hidden widget no room, so the form stays compact until
// showError() has a text to show.
AppText* errorLine() {
    auto* e = new AppText(QString(), 12, kRed, Qt::AlignLeft);
    e->hide();
    return e;
}

// An empty text hides the line, so the same call sets an error and clears an old one.
void showError(AppText* line, const QString& text) {
    line->setText(text);
    line->setVisible(!text.isEmpty());
}

// The accessible name is separate from the hint because the two can differ: the field hinted
// "Enter Start Date" is named "Reminder (Start Date)".
QLineEdit* lineField(const QString& hint, const QString& name, int width) {
    auto* f = new QLineEdit;
    f->setPlaceholderText(hint);
    f->setAccessibleName(name);
    f->setFixedWidth(width);
    return f;
}

// A form row: the label, the gap, then the inputs.
QHBoxLayout* formRow(QVBoxLayout* column, const QString& text) {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(label(text, kLabelWidth));
    row->addSpacing(50);
    column->addLayout(row);
    return row;
}

// An input over its error line.
QVBoxLayout* withError(QWidget* input, AppText* error) {
    auto* c = new QVBoxLayout;
    c->setSpacing(2);
    c->addWidget(input);
    c->addWidget(error);
    return c;
}

// `least` wide, wider where the hint would be cut (a calendar mark takes part of the field).
void fitHint(QLineEdit* field, int least) {
    // The field is not laid out yet, so the style is asked how much text would fit in a trial
    // frame `least` wide. initFrom() fills in the field's present rectangle, which is why the
    // rectangle is set after it.
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = QRect(0, 0, least, field->sizeHint().height());
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins text = field->textMargins();
    constexpr int kSideMargin = 2; // the line edit's own, on each side of its text
    const int room = contents.width() - text.left() - text.right() - 2 * kSideMargin;
    // Say the contents are 170 wide and the text margins take 24: room is 170 - 24 - 4 = 142. A
    // hint of 160 needs 161, so a field of 180 grows by 19 to 199. When the hint fits, the
    // difference is negative and the width stays at `least`.
    const int need = field->fontMetrics().horizontalAdvance(field->placeholderText()) + 1;
    field->setFixedWidth(least + std::max(0, need - room));
}

QPushButton* blackButton(const QString& text, const QString& name) {
    auto* b = new QPushButton(literalButtonText(text));
    b->setObjectName(name);
    b->setStyleSheet(QStringLiteral("QPushButton { color: white; background: black; border-radius: 6px; padding: 10px "
                                    "18px; font-size: 16px; font-weight: 600; }"
                                    "QPushButton:disabled { background: #757575; }"));
    return b;
}

QWidget* headerBar(const QString& text) {
    auto* bar = new QWidget;
    // The style sheet selects by this object name, so the grey stays on the bar and is not passed
    // down to the text inside it.
    bar->setObjectName(QStringLiteral("templateHeader"));
    bar->setStyleSheet(QStringLiteral("#templateHeader { background: #E0E0E0; }"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto* l = new QHBoxLayout(bar);
    l->setContentsMargins(10, 6, 10, 6);
    l->addWidget(new AppText(text, 14, Qt::black, Qt::AlignLeft, QFont::DemiBold));
    return bar;
}

} // namespace

// Builds the fixed rows once; only the template rows are made anew later. The page is kept by
// reference and read whenever the lists are drawn, so it must outlive this form's use of it.
SetupForm::SetupForm(ScheduleView& page, const ProjectScope& scope, QWidget* parent)
    : QWidget(parent)
    , m_page(page)
    , m_scope(scope) {
    setObjectName(QStringLiteral("setupForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 130, 0, 130);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("setupBox"));
    box->setFixedWidth(800);
    box->setStyleSheet(QStringLiteral("#setupBox { border: 1px solid black; border-radius: 8px; }"));
    box->setAttribute(Qt::WA_StyledBackground);
    auto* boxLayout = new QVBoxLayout(box);
    // Clear of the rounded corners: an inset of 1 would paint the scroll area over them.
    boxLayout->setContentsMargins(4, 4, 4, 4);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("setupScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Nothing scrolls sideways, so a row that is too wide would be cut. The Project Name row needs
    // 200 + 50 + 500 = 750 pixels and the margins add 24, which leaves 26 of the box's 800 for its
    // border and the vertical scroll bar.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    boxLayout->addWidget(scroll);
    outer->addWidget(box, 1, Qt::AlignHCenter);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 16, 8, 16); // the rows are as wide as the box allows
    column->setSpacing(14);
    scroll->setWidget(content);

    m_title = new AppText(QString(), 18, Qt::black, Qt::AlignCenter, QFont::DemiBold);
    m_title->setObjectName(QStringLiteral("setupTitle"));
    column->addWidget(m_title);

    QHBoxLayout* row = formRow(column, QStringLiteral("Project Name :"));
    m_projectName = lineField(QStringLiteral("Enter Project Name"), QStringLiteral("Project Name"), 500);
    m_projectName->setObjectName(QStringLiteral("projectName"));
    m_projectName->setReadOnly(true);
    // Shows the title of the scope and takes no input. The request takes its scope from m_scope,
    // not from this text.
    m_projectName->setEnabled(false);
    row->addWidget(m_projectName);
    row->addStretch();

    row = formRow(column, QStringLiteral("Project Start Date :"));
    // The two date fields hold their hints whole side by side.
    auto dateField = [&row](const QString& hint, const QString& name, AppText*& error) {
        auto* field = new ChooserField(hint);
        field->setObjectName(name);
        field->setMark(Glyph::icon(Glyph::Kind::Calendar, Qt::black, 20));
        // The font must be set before fitHint(), which measures the hint with the field's font at
        // that moment.
        field->setFont(Theme::font(13));
        fitHint(field, 180);
        // Handed out through the reference parameter, so one call fills both the field and its
        // error member.
        error = errorLine();
        row->addLayout(withError(field, error));
        return field;
    };
    m_start = dateField(QStringLiteral("Select Project Start Date"), QStringLiteral("projectStartDate"), m_startError);
    row->addSpacing(36);
    // Held at the top so that the label stays level with the fields when an error line appears
    // below them and the row grows.
    row->addWidget(label(QStringLiteral("Project End Date :"), 100), 0, Qt::AlignTop);
    m_end = dateField(QStringLiteral("Select Project End Date"), QStringLiteral("projectEndDate"), m_endError);
    row->addStretch();
    connect(m_start, &ChooserField::tapped, this, &SetupForm::selectStartDatePopUp);
    connect(m_end, &ChooserField::tapped, this, &SetupForm::selectEndDatePopUp);

    row = formRow(column, QStringLiteral("Reminder (Start Date) :"));
    // `row` is captured by reference, so the field lands in whichever row the variable points to
    // at the time of the call. Call this before `row` moves on to the next form row.
    auto daysField = [&row](const QString& hint, const QString& name, const QString& objectName) {
        QLineEdit* field = lineField(hint, name, 146);
        field->setObjectName(objectName);
        row->addWidget(field);
        row->addSpacing(4);
        row->addWidget(new AppText(QStringLiteral("Days"), 14, Qt::black, Qt::AlignLeft | Qt::AlignVCenter));
        return field;
    };
    m_reminderStart = daysField(QStringLiteral("Enter Start Date"), QStringLiteral("Reminder (Start Date)"),
                                QStringLiteral("reminderStart"));
    row->addSpacing(8);
    row->addWidget(label(QStringLiteral("Reminder (End Date) :"), 130));
    m_reminderEnd = daysField(QStringLiteral("Enter End Date"), QStringLiteral("Reminder (End Date)"),
                              QStringLiteral("reminderEnd"));
    row->addStretch();

    auto* templates = new QHBoxLayout;
    templates->setSpacing(0);
    auto* templatesLabel = label(QStringLiteral("Select Template :"), kLabelWidth);
    templates->addWidget(templatesLabel, 0, Qt::AlignTop);
    templates->addSpacing(50);
    auto* listsColumn = new QVBoxLayout;
    listsColumn->setSpacing(4);
    m_lists = new QWidget;
    m_lists->setObjectName(QStringLiteral("templateLists"));
    m_lists->setFixedWidth(500);
    // The only layout that is emptied and refilled after construction; showTemplates() and rows()
    // rely on it holding nothing but headers, template rows and spacing.
    m_listColumn = new QVBoxLayout(m_lists);
    m_listColumn->setContentsMargins(0, 0, 0, 0);
    m_listColumn->setSpacing(0);
    listsColumn->addWidget(m_lists);
    m_missing = new AppText(QStringLiteral("(Please Select Template)"), 12, kRed, Qt::AlignLeft);
    m_missing->setObjectName(QStringLiteral("templateMissing"));
    // refresh() decides when this shows: after a refused create, and only while no template is
    // chosen.
    m_missing->hide();
    listsColumn->addWidget(m_missing);
    templates->addLayout(listsColumn);
    templates->addStretch();
    column->addLayout(templates);

    row = formRow(column, QStringLiteral("Template Name :"));
    m_templateName = lineField(QStringLiteral("Enter Template Name"), QStringLiteral("Template Name"), 500);
    m_templateName->setObjectName(QStringLiteral("templateName"));
    m_nameError = errorLine();
    row->addLayout(withError(m_templateName, m_nameError));
    row->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    // The label column and its gap, 200 + 50, so the buttons start under the inputs.
    buttons->addSpacing(250);
    m_cancel = blackButton(QStringLiteral("Cancel"), QStringLiteral("cancelTemplate"));
    m_switch = blackButton(QStringLiteral("Switch Template"), QStringLiteral("switchTemplate"));
    // No text yet: refresh() sets it according to the mode.
    m_create = blackButton(QString(), QStringLiteral("createSchedule"));
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_switch);
    buttons->addWidget(m_create);
    buttons->addStretch();
    column->addLayout(buttons);
    column->addStretch();
    connect(m_cancel, &QPushButton::clicked, this, &SetupForm::cancelled);
    connect(m_switch, &QPushButton::clicked, this, &SetupForm::switchTemplate);
    connect(m_create, &QPushButton::clicked, this, &SetupForm::create);

    m_projectName->setText(ScheduleView::titleOf(scope));
    // Must come last: it ends in refresh(), which writes to the title, the date fields and the
    // buttons, so they must all exist by then.
    showTemplates();
}

// A list that has not been loaded counts as an empty one. Besides the rows, the template name
// check in validate() uses this list.
QList<ProjectDefaultLsit> SetupForm::builtIn() const {
    return m_page.defaultTemplates.value_or(QList<ProjectDefaultLsit>());
}

// Copies the form's state into the widgets outside the template list. The rows and the template
// name are left alone, so picking a date neither rebuilds the list nor loses typed text.
void SetupForm::refresh() {
    m_title->setText(m_isChangeTemplate ? QStringLiteral("Change Template") : QStringLiteral("Create New Template"));
    m_create->setText(m_isChangeTemplate ? QStringLiteral("Create New Schedule")
                                         : QStringLiteral("Create Schedule Management"));
    m_cancel->setVisible(m_isChangeTemplate);
    // Here the presence of delete_flag counts, not its value: a template with "0" offers the
    // switch, though savedRow() gives it no delete button. The entry made by enterChangeMode() is
    // not given the flag, so the button waits for a tap on a row that has it.
    m_switch->setVisible(selectedTemplate && selectedTemplate->delete_flag.has_value());
    // create() sets the flag after any failed check, even a missing date, so the second test is
    // needed to keep this message for the case where no template is chosen.
    m_missing->setVisible(isTemplateMissing && !selectedTemplate);
    m_start->setText(selectedStartDate ? DateFormat::format(*selectedStartDate, kShownDate) : QString());
    m_end->setText(selectedEndDate ? DateFormat::format(*selectedEndDate, kShownDate) : QString());
}

QWidget* SetupForm::mark(const ProjectDefaultLsit& t) const {
    auto* m = new QLabel;
    const bool chosen = SetupRules::isChosen(t, selectedTemplate);
    m->setObjectName(chosen ? QStringLiteral("chosenMark") : QStringLiteral("emptyMark"));
    m->setPixmap(chosen ? Glyph::pixmap(Glyph::Kind::CircleTicked, kGreen, 22)
                        : Glyph::pixmap(Glyph::Kind::Circle, kGrey, 22));
    m->setFixedSize(22, 22);
    return m;
}

// A tap on one of these rows empties the template name, whereas a saved row fills in its own. The
// grey background follows selected_flag and the tick follows the form's choice, so they can be on
// different rows.
QWidget* SetupForm::defaultRow(const ProjectDefaultLsit& t, int number) {
    auto* card = new TapCard;
    card->setRadius(0);
    card->setAccessibleName(TextFilter::named(textOf(t.project_pms_name), QStringLiteral("Schedule")));
    card->setChoice(QAccessible::RadioButton);
    card->setChosen(SetupRules::isChosen(t, selectedTemplate));
    if (t.selected_flag == QLatin1String("1")) {
        card->setObjectName(QStringLiteral("currentTemplate"));
        card->setStyleSheet(QStringLiteral("#currentTemplate { background: #EEEEEE; }"));
        card->setAttribute(Qt::WA_StyledBackground);
    }
    auto* line = new QHBoxLayout(card);
    line->setContentsMargins(10, 8, 10, 8);
    auto* text = new QWidget;
    // The margins and the mark add 20 + 22, so a row uses 482 of the list's 500 pixels and the
    // stretch holds the mark at the right edge.
    text->setFixedWidth(440);
    auto* words = new QHBoxLayout(text);
    words->setContentsMargins(0, 0, 0, 0);
    words->setSpacing(4);
    words->addWidget(new AppText(QString::number(number) + QStringLiteral(". ") + textOf(t.project_pms_name), 14,
                                 Qt::black, Qt::AlignLeft | Qt::AlignVCenter));
    auto* description = new AppText(textOf(t.project_pms_decs), 14, kGrey, Qt::AlignLeft | Qt::AlignVCenter);
    description->setSingleLine(true);
    words->addWidget(description, 1);
    line->addWidget(text);
    line->addStretch();
    line->addWidget(mark(t));
    // The template is captured by value, so the handler does not depend on the list it was drawn
    // from.
    connect(card, &TapCard::tapped, this, [this, t] { choose(t, QString()); });
    return card;
}

QWidget* SetupForm::savedRow(const ProjectDefaultLsit& t, int number) {
    const bool current = t.selected_flag == QLatin1String("1");
    // The template in use is no choice: its row takes no tap.
    QWidget* row = current ? new QWidget : new TapCard;
    // The cast is null for the template in use, which is a plain widget; it therefore gets no
    // radio button role and no tap handler.
    if (auto* card = qobject_cast<TapCard*>(row)) {
        card->setRadius(0);
        card->setAccessibleName(TextFilter::named(textOf(t.project_pms_name), QStringLiteral("Schedule")));
        card->setChoice(QAccessible::RadioButton);
        card->setChosen(SetupRules::isChosen(t, selectedTemplate));
        connect(card, &TapCard::tapped, this, [this, t] { choose(t, textOf(t.project_pms_name)); });
    }
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(10, 8, 10, 8);
    line->addWidget(new AppText(QString::number(number) + QStringLiteral(". ") + textOf(t.project_pms_name), 14,
                                current ? kGrey : QColor(Qt::black), Qt::AlignLeft | Qt::AlignVCenter),
                    1);
    line->addWidget(mark(t));
    line->addSpacing(8);
    if (t.delete_flag == QLatin1String("1")) {
        auto* remove =
            new IconButton(Glyph::icon(Glyph::Kind::Close, kRed, 20), 20,
                           QStringLiteral("Delete template ") + TextFilter::shown(textOf(t.project_pms_name), false));
        remove->setFixedSize(24, 24);
        // Only the id is carried on to the dialog, so the answer does not depend on this row,
        // which may have been redrawn by then.
        const QString id = textOf(t.mst_project_pms_id);
        connect(remove, &QToolButton::clicked, this, [this, id] {
            // The answer comes later through a callback, when the form may be gone; the guarded
            // pointer is then null and nothing is sent.
            const QPointer<SetupForm> self(this);
            PlainDialog::Options options;
            options.buttonWidth = 250;
            showPlainDialog(this,
                            QStringLiteral("You are about to Delete the Template.\nThis change will impact on your "
                                           "scheduling for the current project if you have made any.\nDo you still "
                                           "want to proceed and Delete the Template?"),
                            {{QStringLiteral("No"), {}},
                             {QStringLiteral("Yes"),
                              [self, id] {
                                  if (self)
                                      self->deleteProjectPms(id);
                              }}},
                            options);
        });
        line->addWidget(remove);
    } else {
        // As wide as the delete button, so the marks of rows with and without one stay in line.
        line->addSpacing(24);
    }
    return row;
}

// Lists the tappable rows only, so an index here is not an index in the layout. With a header, two
// default rows, a gap, a header, the saved template in use and one more saved row, the last is
// item 6 in the layout but row 2 here. A gap has no widget, and the cast turns that null into
// null.
QList<TapCard*> SetupForm::rows() const {
    QList<TapCard*> out;
    for (int i = 0; i < m_listColumn->count(); ++i)
        if (auto* card = qobject_cast<TapCard*>(m_listColumn->itemAt(i)->widget()))
            out << card;
    return out;
}

// Rebuilds the list from the page's two lists and the current choice. The rows hold copies, so
// this has to run again after either of them changes.
void SetupForm::showTemplates() {
    // The keyboard stays on the row it was on, drawn anew. Taken off first: a focused row that goes hands the
    // focus down the window's chain, and a screen reader would announce the field after the list.
    QWidget* focused = window()->focusWidget();
    // When the focus is on something other than a row, the cast gives null, which rows() never
    // contains, so the index is -1 and the focus is left where it is.
    const qsizetype focusedRow = rows().indexOf(qobject_cast<TapCard*>(focused));
    if (focusedRow >= 0)
        focused->clearFocus();
    clearLayout(m_listColumn);
    const QList<ProjectDefaultLsit> defaults = builtIn();
    const QList<ProjectDefaultLsit> saved = m_page.savedTemplates.value_or(QList<ProjectDefaultLsit>());
    if (!defaults.isEmpty())
        m_listColumn->addWidget(headerBar(QStringLiteral("Kelmaren Template")));
    for (int i = 0; i < defaults.size(); ++i)
        m_listColumn->addWidget(defaultRow(defaults.at(i), i + 1));
    if (!defaults.isEmpty())
        m_listColumn->addSpacing(8);
    if (!saved.isEmpty())
        m_listColumn->addWidget(headerBar(QStringLiteral("Your's Saved Template")));
    for (int i = 0; i < saved.size(); ++i)
        m_listColumn->addWidget(savedRow(saved.at(i), i + 1));
    refresh();
    // A row added to a shown list is shown only once the event loop runs again, and a hidden row takes no focus.
    if (focusedRow >= 0 && focusedRow < rows().size()) {
        // The row is found again by position, not by template. If the focus was on row 4 of five
        // and only four come back, 4 is out of range and no row takes the focus.
        TapCard* row = rows().at(focusedRow);
        row->show();
        row->setFocus(Qt::OtherFocusReason);
    }
}

void SetupForm::choose(const ProjectDefaultLsit& chosen, const QString& name) {
    // Copied first, because `chosen` belongs to the handler of the tapped row and showTemplates()
    // clears that row away.
    selectedTemplate = chosen;
    m_templateName->setText(name);
    showTemplates();
}

// Starts change mode with the present template as the choice. Only its id and name are taken over;
// without a present template the choice is still set, but with no id, so the message about a
// missing template does not show.
void SetupForm::enterChangeMode(const std::optional<ProjectDefaultLsit>& current, const std::optional<QDate>& start,
                                const std::optional<QDate>& end) {
    ProjectDefaultLsit chosen;
    if (current) {
        chosen.mst_project_pms_id = current->mst_project_pms_id;
        chosen.project_pms_name = current->project_pms_name;
    }
    // With "1" here, create() saves at once for the present template and keeps its warning for a
    // move to another one.
    chosen.selected_flag = QStringLiteral("1");
    selectedTemplate = chosen;
    m_isChangeTemplate = true;
    // A date that is not given leaves the one already in the form.
    if (start)
        selectedStartDate = start;
    if (end)
        selectedEndDate = end;
    m_templateName->setText(textOf(chosen.project_pms_name));
    showTemplates();
}

void SetupForm::selectStartDatePopUp() {
    // The limits are worked out at each opening from the other date as it then stands, so the two
    // dates can be picked in either order. The member pointer tells pickDate() which of them to
    // write.
    pickDate(SetupRules::startBounds(selectedEndDate, QDate::currentDate()), &SetupForm::selectedStartDate);
}

void SetupForm::selectEndDatePopUp() {
    pickDate(SetupRules::endBounds(selectedStartDate, QDate::currentDate()), &SetupForm::selectedEndDate);
}

// One handler serves both dates through the member pointer. A date not yet set compares unequal to
// any picked day, so the first pick is always stored.
void SetupForm::pickDate(const SetupRules::Bounds& bounds, std::optional<QDate> SetupForm::*chosen) {
    DatePickerDialog::open(
        this, bounds.initial, bounds.first, bounds.last,
        [self = QPointer<SetupForm>(this), chosen](const QDate& picked) {
            // The same day again changes nothing.
            if (!self || picked == (*self).*chosen)
                return;
            (*self).*chosen = picked;
            // No template row depends on a date, so the list need not be rebuilt.
            self->refresh();
        },
        kShownDate);
}

// The checks do not stop at the first failure, so the user sees every error at once. With
// datesOnly the name is not checked and its error line stays as it was.
bool SetupForm::validate(bool datesOnly) {
    showError(m_startError, selectedStartDate ? QString() : QStringLiteral("(Start Date Cannot Be Empty)"));
    showError(m_endError, selectedEndDate ? QString() : QStringLiteral("(End Date Cannot Be Empty)"));
    bool valid = selectedStartDate && selectedEndDate;
    if (!datesOnly) {
        const QString nameError = SetupRules::templateNameError(m_templateName->text(), selectedTemplate, builtIn());
        showError(m_nameError, nameError);
        valid = valid && nameError.isEmpty();
    }
    return valid;
}

void SetupForm::create() {
    // validate() runs first so that its messages appear even when no template is chosen.
    if (!validate(false) || !selectedTemplate) {
        isTemplateMissing = true;
        refresh();
        return;
    }
    const QString flag = selectedTemplate->selected_flag.value_or(QStringLiteral("0"));
    // A warning comes only in change mode with a template whose flag is not "1". Creating with "0"
    // goes straight out, as does changing with "1"; changing with "0" asks first. A missing flag
    // counts as "0".
    if (flag == QLatin1String("1") || !m_isChangeTemplate) {
        setProjectPms(flag, m_create);
        return;
    }
    const QPointer<SetupForm> self(this);
    PlainDialog::Options options;
    options.buttonWidth = 250;
    showPlainDialog(this,
                    QStringLiteral("You are shifting to a New Template. \nOnce confirmed, you can't go back to your "
                                   "Old Template with necessary changes.\nAre you Sure?"),
                    {{QStringLiteral("No"), {}},
                     {QStringLiteral("Yes"),
                      [self, flag] {
                          // Only the flag is fixed when the dialog opens; the template, dates and
                          // texts are read when the answer comes.
                          if (self)
                              self->setProjectPms(flag, self->m_create);
                      }}},
                    options);
}

// Sends the same request as create(), but with the flag "1" whatever the template's own flag says.
// The name is not checked here, yet it is sent as it stands in the field, where a tap on a saved
// row put it.
void SetupForm::switchTemplate() {
    // The request needs the dates: they are checked as the create checks them.
    if (!validate(true))
        return;
    const QPointer<SetupForm> self(this);
    PlainDialog::Options options;
    options.buttonWidth = 250;
    showPlainDialog(this, QStringLiteral("Are you sure, you want to shift to another saved Template?"),
                    {{QStringLiteral("No"), {}},
                     {QStringLiteral("Yes"),
                      [self] {
                          if (self)
                              self->setProjectPms(QStringLiteral("1"), self->m_switch);
                      }}},
                    options);
}

// Gathers the request from the form's present state, so callers validate first. The button is the
// one that was pressed, passed on as an option of the request.
void SetupForm::setProjectPms(const QString& defaultFlag, QPushButton* button) {
    Fields fields = m_page.scopeFields(m_scope);
    fields << Fields::value_type{QStringLiteral("project_pms_id"),
                                 selectedTemplate ? textOf(selectedTemplate->mst_project_pms_id) : QString()}
           << Fields::value_type{QStringLiteral("project_pms_name"), m_templateName->text()}
           << Fields::value_type{QStringLiteral("project_pms_start_date"), DateFormat::requestDate(selectedStartDate)}
           << Fields::value_type{QStringLiteral("project_pms_end_date"), DateFormat::requestDate(selectedEndDate)}
           << Fields::value_type{QStringLiteral("default_flag"), defaultFlag}
           << Fields::value_type{QStringLiteral("pms_reminder_start_date"), m_reminderStart->text()}
           << Fields::value_type{QStringLiteral("pms_reminder_end_date"), m_reminderEnd->text()};
    Api::ActOptions options;
    options.button = button;
    // The page, not the form, is the request's context and gets the result, behind a guarded
    // pointer in case it has gone by the time the reply comes.
    Api::act<Api::NoPayload>(
        &m_page, QStringLiteral("set-project-pms"), fields,
        [page = QPointer<ScheduleView>(&m_page)](Api::NoPayload&&) {
            if (page)
                page->setupDone();
        },
        options);
}

// The page's lists are not edited here and the form's choice stays as it is; after a success the
// page's getProjectPms() is called.
void SetupForm::deleteProjectPms(const QString& templateId) {
    const Fields fields{{QStringLiteral("user_id"), m_page.userId()}, {QStringLiteral("project_pms_id"), templateId}};
    Api::act<Api::NoPayload>(&m_page, QStringLiteral("delect-project-pms"), fields,
                             [page = QPointer<ScheduleView>(&m_page)](Api::NoPayload&&) {
                                 if (page)
                                     page->getProjectPms();
                             });
}
