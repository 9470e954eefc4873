/*
 * Splits a booking's total into payment stages and hands them on to the preview. m_paymentStages
 * is the state behind everything shown: adding, removing, moving, templates, the advance and the
 * settling of a difference change that list, then updateContent() builds all cards anew and sums
 * the totals. Typing, titles and dates write into one shared stage and refresh only its card, so
 * the cursor is not lost. The arithmetic and the checks come from PaymentTermsRules; this code
 * carries values between it and the widgets. initState() puts in a blank stage before it asks the
 * service for titles and templates.
 */
#include "modules/bookingforms/payment_terms_view.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "modules/bookingforms/booking_form_look.h"
#include "modules/bookingforms/booking_preview_view.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/plain_dialog.h"
#include "ui/frame/text_entry_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/form_fields.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/reorder_list.h"
#include "ui/widgets/tab_button.h"
#include "ui/widgets/tap_card.h"

using get_buyer_template::ResponseWebgetbuyertemplate;
using PaymentTermsRules::SalesType;

namespace {

QFrame* termsDivider() {
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #bdbdbd; border: none;"));
    return line;
}

QFrame* upright() {
    auto* line = new QFrame;
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("background: #bdbdbd; border: none;"));
    return line;
}

// One figure of the top row, with its caption above. The value carries an object name of its own
// so that it can be found from outside; the small line beneath exists only when text is given for
// it.
QWidget* cell(const QString& caption, const QString& value, const QString& valueName, const QString& below = {}) {
    auto* w = new QWidget;
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(6, 8, 6, 8);
    column->setSpacing(4);
    column->addWidget(new AppText(caption, 14, Theme::grey, Qt::AlignHCenter));
    auto* shown = new AppText(value, 16, Qt::black, Qt::AlignHCenter, QFont::DemiBold);
    shown->setObjectName(valueName);
    column->addWidget(shown);
    if (!below.isEmpty())
        column->addWidget(new AppText(below, 12, Theme::grey, Qt::AlignHCenter));
    return w;
}

// Digits with one decimal point: what a share or an amount can be.
void numbersOnly(QLineEdit* field) {
    // The static pattern is built once and shared by the fields. "12.5", an empty text and a lone
    // "." match, while "-5" and "1.2.3" cannot be typed, so code that reads such a field still has
    // to cope with text that is no number. The validator belongs to the field and goes with it.
    static const QRegularExpression pattern(QStringLiteral("^\\d*\\.?\\d*$"));
    field->setValidator(new QRegularExpressionValidator(pattern, field));
}

QPushButton* tabButton(const QString& label) {
    auto* b = new TabButton(literalButtonText(label));
    b->setObjectName(QStringLiteral("templateTab"));
    b->setFont(Theme::font(16, QFont::DemiBold));
    b->setCursor(Qt::PointingHandCursor);
    // Lets Enter as well as Space press the tab while it has the focus.
    b->setAutoDefault(true);
    b->setMinimumHeight(44);
    return b;
}

// Draws a tab as chosen or not. The style takes the button's own border away, so the :focus rules
// are what shows keyboard focus, in grey on the black tab and in black on the white one.
void paintTab(QPushButton* tab, bool chosen) {
    tab->setStyleSheet(chosen ? QStringLiteral("QPushButton { color: white; background: black; border: none; }"
                                               "QPushButton:focus { border: 3px solid #424242; }")
                              : QStringLiteral("QPushButton { color: black; background: white; border: none; }"
                                               "QPushButton:focus { border: 2px solid black; }"));
    Theme::declareTextColor(tab, chosen ? Qt::white : Qt::black);
    tab->setChecked(chosen);
}
} // namespace

// Only puts the widgets in place; the stages and the request come in initState(). buildContent()
// reads m_booking and m_frame's stack takes its result, so both members must be set up before the
// body runs.
PaymentTermsView::PaymentTermsView(const ProjectScope& scope, const PaymentTermsHandOver& booking, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_booking(booking)
    , m_frame(this, scope.projectName.toUpper()) {
    nameAfter(QStringLiteral("SET PAYMENT TERMS"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("paymentTermsView"));
    m_frame.stack()->setContent(buildContent());
    connect(m_frame.stack(), &StateStack::retryRequested, this, &PaymentTermsView::webServiceForGetBuyerList);
}

// Builds the fixed parts once and keeps pointers to those that change later. The stage list, the
// template name and the totals are still empty here; updateContent() fills them.
QWidget* PaymentTermsView::buildContent() {
    const BookingHandOver& b = m_booking.booking;
    auto* content = new QWidget;
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(16, 0, 16, 10);
    outer->setSpacing(8);
    // The heading, figures, advance and template rows scroll away with the stages, so that at the first window
    // size several whole cards show; the totals and PREVIEW BOOKING stay.
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(8);
    column->addWidget(new AppText(QStringLiteral("SET PAYMENT TERMS"), 17, Qt::black, Qt::AlignHCenter, QFont::Bold));
    column->addWidget(termsDivider());

    auto* cells = new QHBoxLayout;
    cells->setSpacing(0);
    // A club membership's area is no floor area.
    const QString unit = m_booking.memberShipform == u"1" ? QString() : QStringLiteral(" Sq.Ft.");
    cells->addWidget(cell(QStringLiteral("FLAT AREA"), shortestNumberText(b.area_sqft) + unit, "flatAreaValue"), 1);
    cells->addWidget(upright());
    cells->addWidget(cell(QStringLiteral("RATE PER Sq.Ft."), currencyFormat(b.rate_put), "rateValue"), 1);
    cells->addWidget(upright());
    // A total that PaymentTermsRules cannot give is shown as 0 here.
    cells->addWidget(cell(QStringLiteral("Total Value(100%)"),
                          currencyFormat(PaymentTermsRules::total(b.total_value).value_or(0)), "totalValueShown",
                          QStringLiteral("(Excl. G.S.T)")),
                     1);
    column->addLayout(cells);
    column->addWidget(termsDivider());

    auto* advance = new QGridLayout;
    advance->setHorizontalSpacing(12);
    advance->addWidget(new AppText(QStringLiteral("Advance Payment Received"), 14), 0, 0);
    advance->addWidget(new AppText(QStringLiteral("Remark"), 14), 0, 1);
    m_advance = BookingFormLook::field(QStringLiteral("advanceField"), QStringLiteral("Amount"));
    m_advance->setAccessibleName(QStringLiteral("Advance amount"));
    numbersOnly(m_advance);
    advance->addWidget(m_advance, 1, 0);
    m_remark = BookingFormLook::field(QStringLiteral("advanceRemarkField"), QStringLiteral("Enter Remark"));
    m_remark->setAccessibleName(QStringLiteral("Advance remark"));
    advance->addWidget(m_remark, 1, 1);
    auto* submit = new SimpleButton(QStringLiteral("SUBMIT"), [this] { submitAdvance(); });
    submit->setObjectName(QStringLiteral("advanceSubmitButton"));
    advance->addWidget(submit, 1, 2);
    advance->setColumnStretch(0, 2);
    advance->setColumnStretch(1, 2);
    advance->setColumnStretch(2, 1);
    column->addLayout(advance);
    column->addWidget(termsDivider());

    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    m_customTab = tabButton(QStringLiteral("Custom Template"));
    connect(m_customTab, &QPushButton::clicked, this, &PaymentTermsView::tapCustom);
    m_slabTab = tabButton(QStringLiteral("Slab Wise Payment"));
    connect(m_slabTab, &QPushButton::clicked, this, &PaymentTermsView::tapSlab);
    tabs->addWidget(m_customTab, 1);
    tabs->addWidget(m_slabTab, 1);
    column->addLayout(tabs);
    column->addWidget(termsDivider());

    // Hidden until the slab tab is chosen; redrawTabs() decides on it from then on. The divider
    // sits inside the row so that it disappears together with the chooser.
    m_templateRow = new QWidget;
    auto* templateLine = new QVBoxLayout(m_templateRow);
    templateLine->setContentsMargins(0, 0, 0, 0);
    m_templateChooser = new TapCard;
    m_templateChooser->setObjectName(QStringLiteral("templateChooser"));
    auto* chooserLine = new QHBoxLayout(m_templateChooser);
    chooserLine->setContentsMargins(10, 8, 10, 8);
    m_templateName = new AppText(QString(), 16, Qt::black, Qt::AlignLeft, QFont::DemiBold);
    m_templateName->setObjectName(QStringLiteral("templateName"));
    chooserLine->addWidget(m_templateName, 1);
    auto* arrow = new QLabel;
    arrow->setPixmap(Glyph::pixmap(Glyph::Kind::DropDown, Qt::black, 22));
    chooserLine->addWidget(arrow);
    connect(m_templateChooser, &TapCard::tapped, this, &PaymentTermsView::openTemplates);
    templateLine->addWidget(m_templateChooser);
    templateLine->addWidget(termsDivider());
    m_templateRow->hide();
    column->addWidget(m_templateRow);

    m_list = new ReorderList;
    m_list->setObjectName(QStringLiteral("stageList"));
    connect(m_list, &ReorderList::moved, this, &PaymentTermsView::onListReorder);
    column->addWidget(m_list);
    // Takes up the spare height, so that a few cards stay at the top and are not spread over the
    // area.
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("stageScroll"));
    // The holder follows the width of the scroll area, which is why no horizontal bar is needed;
    // it scrolls only when the cards are higher than the area.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(holder);
    outer->addWidget(scroll, 1);

    // From here the same variable means the outer layout: what is added now stands below the
    // scroll area and stays in view.
    column = outer;
    column->addWidget(termsDivider());
    auto* totals = new QHBoxLayout;
    totals->addWidget(new AppText(QStringLiteral("Total"), 16, Qt::black, Qt::AlignLeft, QFont::Bold), 1);
    m_totalPercent = new AppText(QString(), 16, Qt::black, Qt::AlignHCenter, QFont::Bold);
    m_totalPercent->setObjectName(QStringLiteral("totalPercent"));
    totals->addWidget(m_totalPercent, 1);
    m_totalAmount = new AppText(QString(), 16, Qt::black, Qt::AlignRight, QFont::Bold);
    m_totalAmount->setObjectName(QStringLiteral("totalAmount"));
    totals->addWidget(m_totalAmount, 1);
    column->addLayout(totals);
    column->addWidget(termsDivider());
    auto* preview = new SimpleButton(QStringLiteral("PREVIEW BOOKING"), [this] { previewBooking(); });
    preview->setObjectName(QStringLiteral("previewBookingButton"));
    column->addWidget(preview);
    return content;
}

// The blank stage and its card are there before the request goes out, so the tabs, list and totals
// are consistent whatever the answer is.
void PaymentTermsView::initState() {
    m_paymentStages.clear();
    m_paymentStages.append(SharedStage::create(PaymentTermsRules::blankStage()));
    updateContent();
    webServiceForGetBuyerList();
}

// Fetches payment titles and templates in one answer; a retry after a failure runs it again. The
// stages are left alone: the answer changes what can be picked, not what has been entered.
void PaymentTermsView::webServiceForGetBuyerList() {
    Api::fetch<ResponseWebgetbuyertemplate>(
        QStringLiteral("get-buyer-masonry-list"), scopeFields(m_scope), this,
        [this](ResponseWebgetbuyertemplate&& r) {
            // Two copies of the titles: m_salesTypes is what the picker lists and may be narrowed
            // by a search, m_allSalesTypes stays whole so that each search starts from the full
            // list.
            m_salesTypes = r.sales_type;
            m_allSalesTypes = r.sales_type;
            // The templates are worked out against this booking's total, so their stages belong to
            // this booking and not just to the project.
            m_templates = PaymentTermsRules::templates(r, m_booking.booking.total_value);
            m_selectedTemplateName = m_templates.first().name;
            updateContent();
            // Comes last, so that the content appears with the new template name already in it.
            m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

// ---- the cards

void PaymentTermsView::updateContent() {
    // Throws the old cards away and builds one for each stage, so pointers into earlier cards must
    // not be used after this call, and a caller that wants the focus somewhere has to set it
    // again. m_cards and m_paymentStages have the same order and length afterwards.
    m_list->clear();
    m_cards.clear();
    for (int i = 0; i < m_paymentStages.size(); ++i) {
        const Card card = stageCard(i);
        m_cards << card;
        m_list->addItem(card.box, card.box->findChild<QWidget*>(QStringLiteral("reorderGrip")));
        // Has to follow the two additions above: fillCard() looks the card up in m_cards, and it
        // makes the remark input that stageCard() leaves out.
        fillCard(i);
    }
    redrawTabs();
    recompute();
}

// Copies one stage into its card. An index outside either list is ignored, which covers a stage
// that has gone meanwhile.
void PaymentTermsView::fillCard(int index) {
    if (index < 0 || index >= m_cards.size() || index >= m_paymentStages.size())
        return;
    Card& card = m_cards[index];
    const SharedStage& stage = m_paymentStages.at(index);
    card.title->setText(textOf(stage->payment_name));
    // A title that asks for a date turns the remark into a date chooser in the same cell.
    const bool dated = stage->date_show == QLatin1String("1");
    // The cast tells which kind of input the card holds now. A new card has none yet and gets its
    // first here; otherwise it is replaced only when the kind is wrong, for example a plain field
    // after a title with date_show "1" was picked.
    if (!card.remark || dated != bool(qobject_cast<ChooserField*>(card.remark))) {
        // Never the focused widget: a title is picked in a dialog, with the focus there.
        delete card.remark;
        card.remark = remarkInput(card, dated);
        card.grid->addWidget(card.remark, 1, 1);
        card.remark->show(); // now, so that it can take the focus at once
    }
    // setText() does not emit textEdited, so filling the fields here does not run the typing
    // handlers and cannot clear a date or recalculate a figure.
    card.remark->setText(textOf(dated ? stage->payment_date : stage->template_remark));
    card.percent->setText(textOf(stage->payment_percentage));
    card.amount->setText(textOf(stage->payment_amount));
}

// Makes the input for the second column: a date chooser, or a plain field for free text. It needs
// the card's stage and number, so stageCard() must have set both.
QLineEdit* PaymentTermsView::remarkInput(const Card& card, bool dated) {
    const SharedStage stage = card.stage;
    QLineEdit* remark = nullptr;
    if (dated) {
        auto* date = BookingFormLook::chooser(QStringLiteral("stageRemarkField"), QStringLiteral("Remark"),
                                              Glyph::icon(Glyph::Kind::Calendar, Qt::black, 18));
        // The handler holds the stage and not its index, since stages move. If the stage has left
        // the list, indexOf() gives -1 and pickDate() does nothing.
        connect(date, &ChooserField::tapped, this, [this, stage] { pickDate(int(m_paymentStages.indexOf(stage))); });
        remark = date;
    } else {
        remark = BookingFormLook::field(QStringLiteral("stageRemarkField"), QStringLiteral("Remark"));
        connect(remark, &QLineEdit::textEdited, this, [stage](const QString& typed) {
            // A stage has either a remark or a date: typing a remark clears both date fields, as
            // pickDate() clears the remark.
            stage->template_remark = typed;
            stage->masnory_date = QString();
            stage->payment_date = QString();
        });
    }
    remark->setAccessibleName(QStringLiteral("Remarks/Date, stage ") + card.number);
    return remark;
}

// Builds the card for a stage without its values and without the remark input, whose cell in the
// grid stays free for fillCard(). The handlers capture the shared stage, which keeps it alive and
// lets them find its present place when they run.
PaymentTermsView::Card PaymentTermsView::stageCard(int index) {
    const SharedStage stage = m_paymentStages.at(index);
    const QString number = QString::number(index + 1);
    Card parts;
    auto* card = new QWidget;
    parts.box = card;
    card->setObjectName(QStringLiteral("stageCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(
        QStringLiteral("#stageCard { background: white; border: 1px solid black; border-radius: 8px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(10, 6, 10, 10);
    column->setSpacing(4);

    auto* top = new QHBoxLayout;
    QWidget* grip = ReorderList::makeGrip(card);
    grip->setAccessibleName(QStringLiteral("Move stage ") + number);
    top->addWidget(grip);
    top->addStretch(1);
    // Only a custom plan can gain or lose stages. In a slab template the number of stages is
    // given, though they can still be moved and edited.
    if (m_templateType == Kind::Custom) {
        QPushButton* add = FormFields::iconButton(
            QStringLiteral("addStageButton"), QStringLiteral("Add stage after ") + number, FormFields::addIcon(24), 24);
        connect(add, &QPushButton::clicked, this, [this, stage] {
            const qsizetype at = m_paymentStages.indexOf(stage);
            if (at < 0)
                return;
            // The new stage goes right behind the one whose button was pressed: with three stages,
            // adding at index 0 makes the new one index 1 and moves the other two to 2 and 3.
            m_paymentStages.insert(at + 1, SharedStage::create(PaymentTermsRules::blankStage()));
            updateContent();
            // The pressed button went with the old cards: the focus goes on to the new stage.
            if (at + 1 < m_cards.size())
                m_cards.at(at + 1).title->setFocus(Qt::OtherFocusReason);
        });
        top->addWidget(add);
        QPushButton* remove =
            FormFields::iconButton(QStringLiteral("removeStageButton"), QStringLiteral("Remove stage ") + number,
                                   FormFields::removeIcon(24), 24);
        connect(remove, &QPushButton::clicked, this, [this, stage] {
            // The place is looked up before the removal, because afterwards it cannot be found.
            // Removing index 2 of three leaves two cards, so the focus goes to index 1; removing
            // the only stage leaves none and gives -1, hence the tab.
            const int at = int(m_paymentStages.indexOf(stage));
            m_paymentStages.removeAll(stage);
            updateContent();
            // The focus goes to the stage that took its place, else the one before, else the tab.
            const int next = std::min(at, int(m_cards.size()) - 1);
            if (next >= 0)
                m_cards.at(next).title->setFocus(Qt::OtherFocusReason);
            else
                m_customTab->setFocus(Qt::OtherFocusReason);
        });
        top->addWidget(remove);
    }
    column->addLayout(top);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    const QStringList labels{QStringLiteral("Title"), QStringLiteral("Remarks/Date"), QStringLiteral("Percentage"),
                             QStringLiteral("Amount")};
    for (int c = 0; c < labels.size(); ++c) {
        grid->addWidget(new AppText(labels.at(c), 13, Theme::grey), 0, c);
        grid->setColumnStretch(c, 1);
    }

    auto* title = BookingFormLook::chooser(QStringLiteral("stageTitleField"), QStringLiteral("Title"),
                                           Glyph::icon(Glyph::Kind::DropDown, Qt::black, 18));
    title->setAccessibleName(QStringLiteral("Title, stage ") + number);
    connect(title, &ChooserField::tapped, this, [this, stage] { openTitles(int(m_paymentStages.indexOf(stage))); });
    grid->addWidget(title, 1, 0);
    parts.title = title;

    parts.grid = grid;
    parts.number = number;
    parts.stage = stage;

    QLineEdit* percent = BookingFormLook::field(QStringLiteral("stagePercentField"), QStringLiteral("Percentage"));
    percent->setAccessibleName(QStringLiteral("Percentage, stage ") + number);
    numbersOnly(percent);
    grid->addWidget(percent, 1, 2);
    QLineEdit* amount = BookingFormLook::field(QStringLiteral("stageAmountField"), QStringLiteral("Amount"));
    amount->setAccessibleName(QStringLiteral("Amount, stage ") + number);
    numbersOnly(amount);
    grid->addWidget(amount, 1, 3);
    parts.percent = percent;
    parts.amount = amount;
    // The card stays while it is typed in, so its fields keep the focus and the cursor; the other figure follows.
    connect(percent, &QLineEdit::textEdited, this, [this, stage, amount](const QString& typed) {
        // The rule writes both figures into the stage, which is passed by reference. If it returns
        // false, the amount and the totals stay as they are.
        if (!PaymentTermsRules::percentageTyped(*stage, typed, m_booking.booking.total_value))
            return;
        amount->setText(textOf(stage->payment_amount));
        recompute();
    });
    connect(amount, &QLineEdit::textEdited, this, [this, stage, percent](const QString& typed) {
        // The mirror of the handler above. Each one sets only the other field, and that setText()
        // emits no textEdited, so the two do not call each other in a circle.
        if (!PaymentTermsRules::amountTyped(*stage, typed, m_booking.booking.total_value))
            return;
        percent->setText(textOf(stage->payment_percentage));
        recompute();
    });
    column->addLayout(grid);
    return parts;
}

// Sums the stages afresh instead of adjusting the old totals, so it can be called after any change
// to them.
void PaymentTermsView::recompute() {
    m_totals = PaymentTermsRules::totals(m_paymentStages);
    showTotals();
}

void PaymentTermsView::showTotals() {
    m_totalPercent->setFullText(fixedDecimals(m_totals.percent, 2) + QStringLiteral(" %"));
    m_totalAmount->setFullText(QStringLiteral("₹ ") + fixedDecimals(m_totals.amount, 2));
}

// The list reports a move by its old and new index. With stages A, B, C, a move from 0 to 2 gives
// B, C, A. Rebuilding the cards renews the stage numbers in their accessible names, and the focus
// follows the moved stage to its new place.
void PaymentTermsView::onListReorder(int from, int to) {
    if (from < 0 || from >= m_paymentStages.size() || to < 0 || to >= m_paymentStages.size())
        return;
    // The order shown is the order the preview gets.
    m_paymentStages.move(from, to);
    updateContent();
    if (QWidget* card = m_list->item(to))
        if (auto* percent = card->findChild<QLineEdit*>(QStringLiteral("stagePercentField")))
            percent->setFocus();
}

// ---- templates

void PaymentTermsView::redrawTabs() {
    // Brings the tabs and the template row in line with m_templateType, so whoever changes the
    // type needs updateContent() afterwards.
    paintTab(m_customTab, m_templateType == Kind::Custom);
    paintTab(m_slabTab, m_templateType == Kind::Slab);
    m_templateRow->setVisible(m_templateType == Kind::Slab);
    m_templateName->setFullText(m_selectedTemplateName);
    m_templateChooser->setAccessibleName(m_selectedTemplateName);
}

// Starts over with a single blank stage, also when this tab was already chosen; stages listed
// until then are dropped.
void PaymentTermsView::tapCustom() {
    m_templateType = Kind::Custom;
    m_paymentStages.clear();
    m_paymentStages.append(SharedStage::create(PaymentTermsRules::blankStage()));
    updateContent();
}

// The type is set first because changeTemplate() rebuilds the cards, and these get their add and
// remove buttons by type. The first template is taken, whichever was selected earlier.
void PaymentTermsView::tapSlab() {
    m_templateType = Kind::Slab;
    changeTemplate(0);
}

// Puts a template's stages in place of the present ones. An index without a template changes
// nothing, as when the list is still empty.
void PaymentTermsView::changeTemplate(int index) {
    if (index < 0 || index >= m_templates.size())
        return;
    m_selectedTemplateName = m_templates.at(index).name;
    m_paymentStages = m_templates.at(index).stages;
    updateContent();
}

// Lists the templates with the current one ticked. A tap on a row takes effect at once and closes
// the dialog, so CANCEL and SUBMIT have nothing left to do but close it.
void PaymentTermsView::openTemplates() {
    PlainDialog::Options look;
    look.closesOnOutsideTap = false;
    auto* dialog = new PlainDialog(QStringLiteral("Select Payment Template"), look);
    dialog->setObjectName(QStringLiteral("templateDialog"));
    auto* list = new QWidget;
    list->setMinimumWidth(340);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(16, 0, 16, 0);
    column->setSpacing(0);
    // Becomes null when the dialog is destroyed, so the handlers can test it before they close it.
    QPointer<PlainDialog> guard(dialog);
    for (int i = 0; i < m_templates.size(); ++i) {
        auto* row = new RingTile(QStringLiteral("templateOption"), m_templates.at(i).name, QAccessible::RadioButton);
        row->setTicked(m_templates.at(i).name == m_selectedTemplateName);
        connect(row, &TapCard::tapped, this, [this, i, guard] {
            changeTemplate(i);
            if (guard)
                guard->closeDialog();
        });
        column->addWidget(row);
    }
    dialog->setContent(list);
    auto close = [guard] {
        if (guard)
            guard->closeDialog();
    };
    dialog->setCancelButton(dialog->addButton(QStringLiteral("CANCEL"), close));
    dialog->setDefaultButton(dialog->addButton(QStringLiteral("SUBMIT"), close));
    navigator()->pushDialog(dialog);
}

// ---- advance and preview

void PaymentTermsView::submitAdvance() {
    // The rules return a new list of stages or a problem. With a problem, the stages and what was
    // typed stay for correction; on success the fields are emptied, so that a second tap does not
    // enter the same advance again.
    const PaymentTermsRules::Advance a = PaymentTermsRules::applyAdvance(
        m_paymentStages, m_advance->text(), m_remark->text(), m_booking.booking.total_value);
    if (!a.problem.isEmpty()) {
        showMessageAlert(this, a.problem);
        return;
    }
    m_paymentStages = a.stages;
    m_advance->clear();
    m_remark->clear();
    updateContent();
}

// Ends in one of three ways: a problem is reported, a difference is announced and settled, or the
// preview opens. Only the last leaves this screen.
void PaymentTermsView::previewBooking() {
    const PaymentTermsRules::PreviewCheck check =
        PaymentTermsRules::checkPreview(m_paymentStages, m_booking.booking.total_value);
    if (!check.problem.isEmpty()) {
        showMessageAlert(this, check.problem);
        return;
    }
    if (check.difference) {
        // Copied out, because the check is a local that is gone by the time the alert closes. The
        // screen may be gone by then too, which the QPointer in the handler finds out.
        const double d = *check.difference;
        // Settled in the last stage when the alert closes; the preview waits for the next tap.
        showMessageAlert(this, PaymentTermsRules::differenceText(d), [self = QPointer(this), d] {
            if (!self)
                return;
            PaymentTermsRules::settleDifference(self->m_paymentStages, d, self->m_booking.booking.total_value);
            self->updateContent();
        });
        return;
    }
    PreviewHandOver h;
    h.terms = m_booking;
    // The preview gets the stages the check returned, not the list on this screen.
    h.paymentStages = check.handedOver;
    h.payment_term_type = m_templateType == Kind::Custom ? QStringLiteral("0") : QStringLiteral("1");
    navigator()->push(new BookingPreviewView(m_scope, h));
}

// ---- titles and dates

void PaymentTermsView::openTitles(int stage) {
    if (stage < 0 || stage >= m_paymentStages.size())
        return;
    // Remembered for the handlers below, which are told the tapped row but not the stage it is
    // meant for.
    m_titleStage = stage;
    auto* picker = new ChoicePickerDialog(QStringLiteral("Select Payment Title"), QStringLiteral("Search"), m_search);
    picker->setObjectName(QStringLiteral("titlePicker"));
    picker->setCloseText(QStringLiteral("CLOSE"));
    connect(picker, &ChoicePickerDialog::searchEdited, this, [this](const QString& search) {
        // The search and what it found stay for the next opening.
        m_search = search;
        // Narrows from the full list, so that deleting letters from the search brings titles back.
        m_salesTypes = PaymentTermsRules::narrowTitles(m_allSalesTypes, search);
        refreshTitles();
    });
    connect(picker, &ChoicePickerDialog::entryTapped, this, [this](int row) {
        // The row counts in m_salesTypes, so refreshTitles() must list the titles in exactly that
        // order. Both indexes are tested before either list is read.
        if (row < 0 || row >= m_salesTypes.size() || m_titleStage < 0 || m_titleStage >= m_paymentStages.size())
            return;
        const int stage = m_titleStage;
        PaymentTermsRules::applyTitle(*m_paymentStages.at(stage), m_salesTypes.at(row));
        // May replace the remark input when the new title changes between text and date, so the
        // pointer for the focus is read from the card only after this.
        fillCard(stage);
        if (m_titles)
            m_titles->closeDialog();
        // On to the card's next input: its remark or date.
        if (stage < m_cards.size())
            m_cards.at(stage).remark->setFocus(Qt::OtherFocusReason);
    });
    picker->addButton(QStringLiteral("ADD CUSTOM"), [this] {
        if (m_titles)
            m_titles->closeDialog();
        showTextFieldAlert();
    });
    // Must be set before refreshTitles(), which does nothing without an open picker.
    m_titles = picker;
    refreshTitles();
    navigator()->pushDialog(picker);
}

void PaymentTermsView::refreshTitles() {
    if (!m_titles)
        return;
    QList<ChoicePickerDialog::Entry> entries;
    for (const SalesType& t : std::as_const(m_salesTypes))
        entries.append({textOf(t.name), {}, false});
    m_titles->setEntries(entries);
}

void PaymentTermsView::showTextFieldAlert() {
    PlainDialog::Options look;
    look.closesOnOutsideTap = false;
    auto* dialog = new TextEntryDialog(QStringLiteral("Enter Custom Payment Title"), QStringLiteral("Custom Title"),
                                       m_customTitle, QStringLiteral("CANCEL"), QStringLiteral("OK"), look);
    dialog->setObjectName(QStringLiteral("customTitleDialog"));
    QPointer<TextEntryDialog> guard(dialog);
    // Keeps what is typed beyond the dialog: it is the starting text at the next opening and the
    // name that is sent to the service.
    connect(dialog, &TextEntryDialog::textEdited, this, [this](const QString& typed) { m_customTitle = typed; });
    connect(dialog, &TextEntryDialog::firstPressed, dialog, &TextEntryDialog::closeDialog);
    connect(dialog, &TextEntryDialog::secondPressed, this, [this, guard] {
        if (!guard)
            return;
        // Checked against all titles and not just those the last search left over. A problem is
        // shown on top of the dialog, which stays open for another try.
        const QString problem = PaymentTermsRules::customTitleProblem(m_allSalesTypes, guard->text());
        if (!problem.isEmpty()) {
            showCloseDialog(guard, QString(), problem);
            return;
        }
        webServiceForAddNewPayment(guard);
    });
    navigator()->pushDialog(dialog);
}

// Sends the custom title. The list in the answer replaces both title lists, and an open picker is
// refreshed; the stage itself is not changed here.
void PaymentTermsView::webServiceForAddNewPayment(const QPointer<TextEntryDialog>& dialog) {
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("sales_type_name"), m_customTitle);
    Api::ActOptions options;
    // The title dialog stays, with what was typed, until the service has taken the title.
    if (dialog)
        options.button = dialog->defaultButton();
    Api::act<ResponseWebgetbuyertemplate>(
        this, QStringLiteral("set-sales-type"), fields,
        [this, dialog](ResponseWebgetbuyertemplate&& r) {
            m_salesTypes = r.sales_type;
            m_allSalesTypes = r.sales_type;
            refreshTitles();
            if (dialog)
                dialog->closeDialog();
        },
        options);
}

void PaymentTermsView::pickDate(int stage) {
    if (stage < 0 || stage >= m_paymentStages.size())
        return;
    // Held as a shared stage, since its index may be different by the time a day is chosen.
    const SharedStage picked = m_paymentStages.at(stage);
    DatePickerDialog::open(this, QDate::currentDate(), QDate(2000, 1, 1), QDate(2501, 1, 1),
                           [self = QPointer(this), picked](const QDate& day) {
                               // A rebuilt list, for example after a change of template, may no
                               // longer hold the stage; the date is then dropped. Past this test,
                               // indexOf() below cannot give -1.
                               if (!self || !self->m_paymentStages.contains(picked))
                                   return;
                               const QString shown = day.toString(QStringLiteral("dd-MM-yyyy"));
                               // Both date fields get the same text, day first: 5 March 2030
                               // becomes "05-03-2030".
                               picked->masnory_date = shown;
                               picked->payment_date = shown;
                               picked->template_remark = QString();
                               const int at = int(self->m_paymentStages.indexOf(picked));
                               self->fillCard(at);
                               // On to the card's next input.
                               if (at < self->m_cards.size())
                                   self->m_cards.at(at).percent->setFocus(Qt::OtherFocusReason);
                           });
}
