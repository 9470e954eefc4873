/*
 * Runs the first form of three work order flows: by percentage, by quantity for a contractor, and
 * by quantity for a consultant. The constructor builds the widgets, initState() sets today's date
 * and load() fetches the types and companies, which loaded() stores for the two choosers. Choosing
 * a type decides which companies may follow, so chooseType() may drop a company picked earlier.
 * Finally next() checks the form, packs it into an order and pushes the following screen. Texts
 * and small rules come from variantOf(), while the flow itself decides which fields exist and
 * which reply record is parsed.
 */
#include "modules/workorders/work_order_first_step.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/date_format.h"
#include "modules/workorders/percentage/request_work_order_percentage.h"
#include "modules/workorders/quantity/quantity_wo_items_view.h"
#include "modules/workorders/quote_file_strip.h"
#include "modules/workorders/records/get_default_workorder_create.h"
#include "modules/workorders/workorder_look.h"
#include "modules/workorders/workorder_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"

namespace {

// The texts and rules in which the three first steps differ.
struct Variant {
    QString heading;
    QString invite;
    QString typeLabel;
    QString typeHint;
    QString typeTitle;
    QString typeSearch;
    QString companyLabel;
    QString companyHint;
    QString companyTitle;
    QString companySearch;
    QString dateLabel;
    QString dateHint;
    bool typeOpensEmpty; // the type chooser opens even with no types
    bool stepIndicator;
    // Fetches the types again on coming back from the items screen.
    bool reloadsOnReturn;
};

// The results are filled by position, so each list must keep the order of Variant's fields; two
// swapped texts would still compile. The consultant flag matters to the percentage flow alone,
// because each quantity flow has fixed texts.
Variant variantOf(WorkOrderFirstStep::Flow flow, bool consultant) {
    using F = WorkOrderFirstStep::Flow;
    const QString select = QStringLiteral("Select ");
    if (flow == F::Percentage) {
        const QString type = consultant ? QStringLiteral("Consultant Type") : QStringLiteral("Required Skill");
        const QString company =
            consultant ? QStringLiteral("Consultant Company") : QStringLiteral("Contractor Company");
        // The percentage texts are derived from two words: for a consultant, "Consultant Type"
        // gives the hint "Select Consultant Type", the title "SELECT CONSULTANT TYPE" and the
        // search text "Search Consultant Type".
        return {QStringLiteral(" REQUEST WORK ORDER - PERCENTAGE "),
                consultant ? QStringLiteral("INVITE CONSULTANT") : QStringLiteral("INVITE CONTRACTOR"),
                type,
                select + type,
                (select + type).toUpper(),
                QStringLiteral("Search ") + type,
                company,
                select + company,
                (select + company).toUpper(),
                QStringLiteral("Search ") + company,
                QStringLiteral("Est. Completion Date "),
                QStringLiteral("Est. Completion Date"),
                false,
                false,
                false};
    }
    if (flow == F::QuantityContractor)
        return {QStringLiteral("WORK ORDER QUANTITY"),
                QStringLiteral("INVITE CONTRACTOR"),
                QStringLiteral("Required Skill"),
                QStringLiteral("Select Required Skill"),
                QStringLiteral("SELECT REQUIRED SKILL"),
                QStringLiteral("Search Required Skill"),
                QStringLiteral("Contractor Name"),
                QStringLiteral("Select Contractor Company"),
                QStringLiteral("SELECT CONTRACTOR COMPANY"),
                QStringLiteral("Search Contractor Company"),
                QStringLiteral("Select Completion Date "),
                QStringLiteral("Select Completion Date"),
                true,
                true,
                true};
    // The quantity texts are written out because they don't follow that pattern throughout: this
    // type title is not in capitals, and the contractor's label says "Contractor Name" where its
    // hint speaks of a company.
    return {QStringLiteral("WORK ORDER QUANTITY"),
            QStringLiteral("INVITE CONSULTANT"),
            QStringLiteral("Consultant Type"),
            QStringLiteral("Select Consultant Type"),
            QStringLiteral("Select Consultant Type"),
            QStringLiteral("Search Consultant Type"),
            QStringLiteral("Consultant Company"),
            QStringLiteral("Select Consultant Company"),
            QStringLiteral("SELECT CONSULTANT COMPANY"),
            QStringLiteral("Search Consultant Company"),
            QStringLiteral("Select Completion Date --"),
            QStringLiteral("Select Completion Date"),
            false,
            true,
            false};
}

// One percentage flow serves both kinds, so the kind decides there; a quantity flow already says
// which it is.
bool consultantFlow(WorkOrderFirstStep::Flow flow, const QString& kind) {
    return flow == WorkOrderFirstStep::Flow::Percentage ? isConsultant(kind)
                                                        : flow == WorkOrderFirstStep::Flow::QuantityConsultant;
}

// Gives a field the chevron mark by default; the date field replaces it with a calendar
// afterwards.
ChooserField* chooser(const QString& name, const QString& hint) {
    auto* field = new ChooserField(hint);
    field->setObjectName(name);
    field->setAccessibleName(hint);
    field->setMark(Glyph::icon(Glyph::Kind::ChevronRight, Qt::black, 18));
    FormFields::setFieldLook(field);
    return field;
}
} // namespace

// Builds the widgets and their connections without sending a request. The first fetch waits for
// initState(), and a retry from the state stack goes to load() again.
WorkOrderFirstStep::WorkOrderFirstStep(const ProjectScope& scope, const QString& kind, const WorkOrderLinks& links,
                                       Flow flow, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_kind(kind)
    , m_links(links)
    , m_flow(flow)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    const Variant v = variantOf(flow, consultantFlow(flow, kind));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QPushButton* invite = WorkOrderLook::inviteButton(v.invite);
    connect(invite, &QPushButton::clicked, this, [this] {
        // The kind is worked out at the click, and it picks which of the two invitation links is
        // used.
        const bool consultant = consultantFlow(m_flow, m_kind);
        WorkOrderFlow::invite(this, consultant ? m_links.consultant : m_links.contractor);
    });
    auto* heading = new QWidget;
    auto* headingRow = new QHBoxLayout(heading);
    // The percentage request stands its heading between a 280 gap and the invite button with 64 after it.
    const bool percentage = flow == Flow::Percentage;
    headingRow->setContentsMargins(12, 8, percentage ? 64 : 12, 8);
    const int side = invite->sizeHint().width();
    // The left margin already gives 12 of the 280, so 268 remain. In the quantity flows a gap as
    // wide as the invite button balances it, which keeps the heading centred.
    headingRow->addSpacing(percentage ? 280 - 12 : side);
    auto* title = new AppText(v.heading, flow == Flow::Percentage ? 14 : 16, Qt::black, Qt::AlignCenter,
                              flow == Flow::Percentage ? QFont::Bold : QFont::DemiBold);
    title->setObjectName(QStringLiteral("requestHeading"));
    // The percentage heading has a space at each end for its looks, and these are trimmed from the
    // name.
    nameAfter(v.heading.trimmed(), NameFrom::Heading);
    headingRow->addWidget(title, 1);
    headingRow->addWidget(invite);
    column->addWidget(heading);
    if (v.stepIndicator)
        column->addWidget(WorkOrderLook::stepIndicator(0));
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: black; border: none;"));
    column->addWidget(line);

    auto* form = new FormFrame;
    form->column()->setContentsMargins(70, 16, 70, 16);
    form->column()->setSpacing(15);
    m_typeField = chooser(QStringLiteral("typeField"), v.typeHint);
    connect(m_typeField, &ChooserField::tapped, this, &WorkOrderFirstStep::openTypeChooser);
    form->addWidget(FormFields::formRow(v.typeLabel, m_typeField));
    m_companyField = chooser(QStringLiteral("companyField"), v.companyHint);
    connect(m_companyField, &ChooserField::tapped, this, &WorkOrderFirstStep::openCompanyChooser);
    form->addWidget(FormFields::formRow(v.companyLabel, m_companyField));
    m_requirement = FormFields::textField(QStringLiteral("requirementField"), QStringLiteral("Enter Requirement For"));
    form->addWidget(FormFields::formRow(QStringLiteral("Requirement For"), m_requirement));
    m_dateField = chooser(QStringLiteral("completionDateField"), v.dateHint);
    m_dateField->setMark(Glyph::icon(Glyph::Kind::Calendar, Qt::black, 18));
    connect(m_dateField, &ChooserField::tapped, this, &WorkOrderFirstStep::pickDate);
    form->addWidget(FormFields::formRow(v.dateLabel, m_dateField));

    // These three fields exist in the percentage flow only, so other code must test the flow
    // before touching m_bu, m_quantity or m_rate.
    if (flow == Flow::Percentage) {
        auto* pair = new QWidget;
        auto* pairRow = new QHBoxLayout(pair);
        pairRow->setContentsMargins(0, 0, 0, 0);
        m_bu = FormFields::numberField(QStringLiteral("buField"), QStringLiteral("Enter B.U."));
        m_quantity = FormFields::numberField(QStringLiteral("quantityField"), QStringLiteral("Enter Quantity"));
        pairRow->addWidget(m_bu, 1);
        pairRow->addWidget(new AppText(QStringLiteral(" / "), 30, Qt::black, Qt::AlignCenter, QFont::DemiBold));
        pairRow->addWidget(m_quantity, 1);
        // One figure or the other: typing in one clears the other.
        connect(m_bu, &QLineEdit::textEdited, m_quantity, &QLineEdit::clear);
        // textEdited fires for the user's typing and not for clear(), so the two connections don't
        // set each other off.
        connect(m_quantity, &QLineEdit::textEdited, m_bu, &QLineEdit::clear);
        form->addWidget(FormFields::formRow(QStringLiteral("B.U. / Quantity"), pair));
        m_rate = FormFields::numberField(QStringLiteral("rateField"), QStringLiteral("Enter Rate"));
        form->addWidget(FormFields::formRow(QStringLiteral("Rate"), m_rate));
    }

    m_gstBox = new QCheckBox;
    m_gstBox->setObjectName(QStringLiteral("gstBox"));
    m_gstBox->setAccessibleName(QStringLiteral("Add GST"));
    m_gstBox->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 36px; height: 36px; }"));
    // No wider than its box, so a click anywhere on it ticks it.
    m_gstBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The tick is held as the text "1" or "0" and goes into either kind of order unchanged.
    connect(m_gstBox, &QCheckBox::toggled, this,
            [this](bool on) { m_gst = on ? QStringLiteral("1") : QStringLiteral("0"); });
    form->addSpacing(10);
    form->addWidget(FormFields::formRow(QStringLiteral("Add GST"), m_gstBox));

    m_note = new QPlainTextEdit;
    m_note->setObjectName(QStringLiteral("noteField"));
    m_note->setPlaceholderText(QStringLiteral("Add Note"));
    m_note->setAccessibleName(QStringLiteral("Add Note"));
    // Tab moves on to the next field and puts no tab character in the note.
    m_note->setTabChangesFocus(true);
    // Room for four lines plus 20 px for the frame and padding: with a line spacing of 16 px the
    // field is 84 px high.
    m_note->setFixedHeight(m_note->fontMetrics().lineSpacing() * 4 + 20);
    form->addWidget(FormFields::formRow(QStringLiteral("Add Note"), m_note));

    m_files = new QuoteFileStrip;
    form->addWidget(FormFields::formRow(QStringLiteral("Upload file \n(Attach Detailed Quotes)"), m_files));

    m_nextButton = new SimpleButton(QStringLiteral("NEXT"), [this] { next(); });
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    form->addAction(m_nextButton);
    if (percentage)
        form->setActionMargins({70, 10, 70, 10});
    column->addWidget(form, 1);
    m_frame.stack()->setContent(body);
    // A failed fetch shows through the stack's failure handler, and its retry repeats the request
    // with the same fields.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &WorkOrderFirstStep::load);
}

void WorkOrderFirstStep::initState() {
    // The date starts as today and the picker can only replace it, so next() has no need to check
    // for a missing date.
    m_completionDate = DateFormat::format(QDate::currentDate(), QStringLiteral("dd MMM yyyy"));
    m_dateField->setText(m_completionDate);
    load();
}

// Asks for the types and companies of this flow. The request name is the same for all three flows,
// but the contractor's quantity reply is parsed into another record, because its types carry
// units. Both branches reduce the reply to the same Type and Company lists, so the rest of the
// class doesn't depend on the record.
void WorkOrderFirstStep::load() {
    Fields fields = scopeFields(m_scope);
    // Consultants are asked for with type "1" and contractors with "0".
    fields << qMakePair(QStringLiteral("type"),
                        consultantFlow(m_flow, m_kind) ? QStringLiteral("1") : QStringLiteral("0"));
    if (m_flow == Flow::QuantityContractor) {
        Api::fetch<ResponseWorkorderQuantity>(
            QStringLiteral("get-default-wo-create"), fields, this,
            [this](ResponseWorkorderQuantity&& r) {
                QList<Type> types;
                for (const auto& g : r.grade_list) {
                    // The braces fill name, id, companies and units in that order; the companies
                    // start empty and are added by the loop below.
                    Type t{textOf(g.grader_name), textOf(g.grade_id), {}, g.grade_unit};
                    for (const auto& c : g.company_list)
                        t.companies << Company{textOf(c.company_name), textOf(c.company_id)};
                    types << t;
                }
                QList<Company> companies;
                for (const auto& c : r.company_list)
                    companies << Company{textOf(c.company_name), textOf(c.company_id)};
                loaded(std::move(types), std::move(companies));
            },
            m_frame.stack()->failure());
        // Without this return the same request would go out again and be parsed as the other
        // record.
        return;
    }
    Api::fetch<ResponseWorkorderCreate>(
        QStringLiteral("get-default-wo-create"), fields, this,
        [this](ResponseWorkorderCreate&& r) {
            QList<Type> types;
            for (const auto& g : r.grade_list) {
                // This record has no typed units, so the last member stays empty.
                Type t{textOf(g.grader_name), textOf(g.grade_id), {}, {}};
                for (const auto& c : g.company_list)
                    t.companies << Company{textOf(c.company_name), textOf(c.company_id)};
                types << t;
            }
            QList<Company> companies;
            for (const auto& c : r.company_list)
                companies << Company{textOf(c.company_name), textOf(c.company_id)};
            loaded(std::move(types), std::move(companies));
        },
        m_frame.stack()->failure());
}

// Takes over a fresh reply, on first load, on retry and on return from the items screen. Fields
// the user filled in are left alone; just the data behind the choosers is renewed.
void WorkOrderFirstStep::loaded(QList<Type> types, QList<Company> companies) {
    m_types = std::move(types);
    // m_shownTypes holds indexes into m_types, so it must be reset with the list or it could point
    // past the end.
    m_shownTypes = allChoices(m_types.size());
    if (m_flow != Flow::Percentage) {
        // A reload picks the type chosen before again by its name, the last match winning.
        const QString typed = m_typeField->text();
        if (!typed.isEmpty())
            for (const Type& t : std::as_const(m_types))
                if (t.name == typed) {
                    // The id, companies and units are refreshed together, so a unit added on the
                    // items screen is there the next time the order is built.
                    m_gradeId = t.id;
                    m_typeCompanies = t.companies;
                    m_shownCompanies = t.companies;
                    m_typeUnits = t.units;
                }
        // The quantity flows offer the reply's whole company list until a type is chosen. The
        // percentage flow leaves the list alone, so its company chooser stays shut until
        // chooseType() supplies one.
        m_shownCompanies = companies;
    }
    m_frame.stack()->showContent();
}

QStringList WorkOrderFirstStep::typeNames() const {
    QStringList names;
    for (const Type& t : m_types)
        names << t.name;
    return names;
}

// Makes the type at this index of m_types the chosen one and brings everything that depends on it
// into line: the id, the field text, the companies on offer and, for a contractor by quantity, the
// units. An index out of range changes nothing.
void WorkOrderFirstStep::chooseType(int index) {
    if (index < 0 || index >= m_types.size())
        return;
    const Type& t = m_types[index];
    m_typeChosen = true;
    m_gradeId = t.id;
    m_typeField->setText(t.name);
    m_typeCompanies = t.companies;
    m_shownCompanies = t.companies;
    if (m_flow == Flow::QuantityContractor)
        m_typeUnits = t.units;
    // A company the new type does not offer would go out with the wrong type.
    if (m_companyChosen && std::none_of(t.companies.begin(), t.companies.end(),
                                        [this](const Company& c) { return c.id == m_companyId; })) {
        // If company 7 was chosen, a new type that offers 4 and 7 keeps it, while one that offers
        // just 4 clears it. Flag and name must both go, because next() tests the flag in the
        // percentage flow and the name in the quantity flows.
        m_companyChosen = false;
        m_companyName.clear();
        m_companyId.clear();
        m_companyField->clear();
    }
}

// Opens the type list with its search. A tap chooses at once and redraws the marks, but the dialog
// stays open until CLOSE. The narrowed list lives in m_shownTypes, so it outlasts the dialog and
// shows again at the next opening.
void WorkOrderFirstStep::openTypeChooser() {
    const Variant v = variantOf(m_flow, consultantFlow(m_flow, m_kind));
    // A search that matched nothing does not leave the field dead.
    if (m_shownTypes.isEmpty())
        m_shownTypes = allChoices(m_types.size());
    // After the reset above, an empty list means that there are no types at all; only the
    // contractor's quantity flow opens the chooser then.
    if (m_shownTypes.isEmpty() && !v.typeOpensEmpty)
        return;
    auto* dialog = new SearchChoiceDialog(v.typeTitle, v.typeSearch, {.buttonBar = true});
    dialog->setObjectName(QStringLiteral("typeChooser"));
    auto redraw = [this, dialog] {
        QStringList names;
        QList<bool> marks;
        for (int i : std::as_const(m_shownTypes)) {
            names << m_types[i].name;
            // The flag is tested as well as the id, so nothing is marked before a choice has been
            // made.
            marks << (m_typeChosen && m_types[i].id == m_gradeId);
        }
        dialog->setEntries(names, marks);
    };
    // The dialog sends the signal and this screen is the context, so the connection ends with
    // whichever goes first and the captured pointers stay valid while it runs.
    connect(dialog, &SearchChoiceDialog::searchEdited, this, [this, redraw](const QString& search) {
        m_shownTypes = narrowChoices(typeNames(), search, m_shownTypes);
        redraw();
    });
    connect(dialog, &SearchChoiceDialog::entryTapped, this, [this, redraw](int row) {
        // The row counts within the narrowed list and has to be mapped back: with shown indexes 2
        // and 5, tapping row 1 chooses type 5.
        if (row >= 0 && row < m_shownTypes.size())
            chooseType(m_shownTypes[row]);
        redraw();
    });
    dialog->addButton(QStringLiteral("CLOSE"), [dialog] { dialog->closeDialog(); });
    redraw();
    navigator()->pushDialog(dialog);
}

// Opens the company list in the same way as the type list, except that m_shownCompanies holds the
// companies themselves and not indexes, since they may come from the reply's list or from the
// chosen type.
void WorkOrderFirstStep::openCompanyChooser() {
    const Variant v = variantOf(m_flow, consultantFlow(m_flow, m_kind));
    // A search without a match falls back to the chosen type's companies; if there are none
    // either, the chooser doesn't open.
    if (m_shownCompanies.isEmpty())
        m_shownCompanies = m_typeCompanies;
    if (m_shownCompanies.isEmpty())
        return;
    auto* dialog = new SearchChoiceDialog(v.companyTitle, v.companySearch, {.buttonBar = true});
    dialog->setObjectName(QStringLiteral("companyChooser"));
    auto redraw = [this, dialog] {
        QStringList names;
        QList<bool> marks;
        for (const Company& c : std::as_const(m_shownCompanies)) {
            names << c.name;
            marks << (m_companyChosen && c.id == m_companyId);
        }
        dialog->setEntries(names, marks);
    };
    connect(dialog, &SearchChoiceDialog::searchEdited, this, [this, redraw](const QString& search) {
        QStringList names;
        for (const Company& c : std::as_const(m_typeCompanies))
            names << c.name;
        // One or two letters leave the list as it stands: "ce" changes nothing, while "cem"
        // searches the chosen type's full company list again, not the list narrowed before.
        if (search.isEmpty() || search.size() >= 3) {
            QList<Company> shown;
            for (int i : narrowChoices(names, search, {}))
                shown << m_typeCompanies[i];
            m_shownCompanies = shown;
        }
        redraw();
    });
    connect(dialog, &SearchChoiceDialog::entryTapped, this, [this, redraw](int row) {
        if (row < 0 || row >= m_shownCompanies.size())
            return;
        const Company c = m_shownCompanies[row];
        // The flag, name and id are set together because the checks in next() read the first two
        // and the order takes the id.
        m_companyChosen = true;
        m_companyName = c.name;
        m_companyId = c.id;
        m_companyField->setText(c.name);
        redraw();
    });
    dialog->addButton(QStringLiteral("CLOSE"), [dialog] { dialog->closeDialog(); });
    redraw();
    navigator()->pushDialog(dialog);
}

void WorkOrderFirstStep::pickDate() {
    const QDate today = QDate::currentDate();
    // The last date passed is 1 January twenty years on: opened at any time in 2030, that is 1
    // January 2050.
    DatePickerDialog::open(this, today, today, QDate(today.year() + 20, 1, 1),
                           [self = QPointer(this)](const QDate& date) {
                               // The screen may have been closed while the picker was open.
                               if (!self)
                                   return;
                               self->m_completionDate = DateFormat::format(date, QStringLiteral("dd MMM yyyy"));
                               self->m_dateField->setText(self->m_completionDate);
                           });
}

void WorkOrderFirstStep::showProblem(const QString& message) {
    if (m_flow == Flow::Percentage)
        showMessageAlert(this, message);
    else
        showPlainDialog(this, message, {{QStringLiteral("CLOSE"), {}}}, {.buttonWidth = 100});
}

// Checks the form, shows the first problem found and stops there, or else builds the order for
// this flow and pushes the next screen. The order receives copies of the values, so later edits to
// this form don't reach a screen already pushed.
void WorkOrderFirstStep::next() {
    const bool quantity = m_flow != Flow::Percentage;
    // The quantity flows look for a stored type id and company name, the percentage flow for the
    // flags set by a choice.
    QString problem = firstStepProblem(quantity ? !m_gradeId.isEmpty() : m_typeChosen,
                                       quantity ? !m_companyName.isEmpty() : m_companyChosen, m_requirement->text());
    // The figures are checked only once the shared checks pass, so a missing type is reported
    // before a missing rate.
    if (problem.isEmpty() && !quantity) {
        if (m_bu->text().isEmpty() && m_quantity->text().isEmpty())
            problem = QStringLiteral("Please enter B.U / Quantity");
        else if (m_rate->text().isEmpty())
            problem = QStringLiteral("Please enter rate.");
    }
    if (!problem.isEmpty()) {
        showProblem(problem);
        return;
    }
    if (!quantity) {
        // Typing in one figure clears the other, so this flag tells which was given: 12 in B.U.
        // followed by 30 in quantity leaves B.U. empty, and the order carries 30 with isBu false.
        const bool isBu = !m_bu->text().isEmpty();
        // Filled by position, so the values must keep the order of PercentageOrder's members.
        const PercentageOrder order{m_gradeId,
                                    m_companyId,
                                    m_requirement->text(),
                                    m_completionDate,
                                    isBu ? m_bu->text() : m_quantity->text(),
                                    m_rate->text(),
                                    m_note->toPlainText(),
                                    m_gst,
                                    isBu,
                                    m_files->files()};
        WorkOrderFlow::pushStep(this, new RequestWorkOrderPercentage(m_scope, order));
        return;
    }
    QuantityOrder order;
    order.kind = m_kind;
    order.links = m_links;
    order.gradeId = m_gradeId;
    order.gradeIdSent = m_gradeId;
    order.companyId = m_companyId;
    order.requirementFor = m_requirement->text();
    order.completionDate = m_completionDate;
    order.note = m_note->toPlainText();
    order.gst = m_gst;
    order.files = m_files->files();
    // Units go along for a contractor only, whose rows choose from them; a consultant's rows have
    // their unit typed in.
    if (m_flow == Flow::QuantityContractor)
        order.units = m_typeUnits;
    // Passing false is harmless, because the percentage flow has already returned and the quantity
    // texts ignore the flag.
    const bool reloads = variantOf(m_flow, false).reloadsOnReturn;
    // The contractor's items screen can add a unit of its own, so its types are loaded again
    // afterwards; the guard covers this screen being gone by then.
    WorkOrderFlow::pushStep(this, new QuantityWoItemsView(m_scope, order), [self = QPointer(this), reloads] {
        if (self && reloads)
            self->load();
    });
}
