/*
 * Lists the finishing work types of a project as tick boxes and sends the ticks that differ from
 * the last loaded or saved state. The fetch fills m_workTypes, which the ticks edit in place, and
 * m_savedChoices, a snapshot in the same order. redraw builds a row for each work type, and
 * applySearch hides or shows those rows without touching the data. Both add buttons lead through
 * collect and a question to the save, which then renews the snapshot. Rows, work types and
 * snapshot are matched by index, so none may be reordered alone.
 */
#include "modules/finishing/add_finishing.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "modules/finishing/finishing_look.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/api.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/icon_button.h"

using namespace manage_finishing_work_type;

AddFinishing::AddFinishing(const ProjectScope& scope, const QString& finishingType, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_finishingType(finishingType)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    setObjectName(QStringLiteral("addFinishing"));
    FinishingLook::SearchRow search = FinishingLook::searchRow(QStringLiteral("Add To Project"));
    m_search = search.field;
    m_clear = search.clear;
    m_add = search.action;
    m_frame.addAboveBody(search.row);
    // The text is stored before filtering because applySearch reads m_searchQuery, not the field.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_searchQuery = text;
        m_clear->setVisible(!text.isEmpty());
        applySearch();
    });
    connect(m_add, &QPushButton::clicked, this, &AddFinishing::collect);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* head = new QWidget;
    head->setObjectName(QStringLiteral("workTypeHead"));
    auto* h = new QHBoxLayout(head);
    h->setContentsMargins(12, 8, 12, 8);
    // Anything but "1" is headed as interior, so "2" gives "Finishing Interior Name".
    const QString kind = finishingType == u"1" ? QStringLiteral("Exterior") : QStringLiteral("Interior");
    auto* select = new AppText(QStringLiteral("Select"), 15, Qt::black, Qt::AlignLeft, QFont::DemiBold);
    auto* name = new AppText(QStringLiteral("Finishing ") + kind + QStringLiteral(" Name"), 15, Qt::black,
                             Qt::AlignLeft, QFont::DemiBold);
    name->setObjectName(QStringLiteral("nameHead"));
    auto* unit = new AppText(QStringLiteral("Unit"), 15, Qt::black, Qt::AlignLeft, QFont::DemiBold);
    // The stretches 1, 4, 1 and 4 must match those in redraw, or the headings no longer stand over
    // their columns.
    h->addWidget(select, 1);
    h->addWidget(name, 4);
    h->addWidget(unit, 1);
    h->addStretch(4);
    column->addWidget(head);
    column->addWidget(FinishingLook::divider());
    // applySearch picks pages by number: the list has to be added first as page 0 and the empty
    // text second as page 1.
    m_pages = new QStackedWidget;
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("workTypeList"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* list = new QWidget;
    m_rows = new QVBoxLayout(list);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    // Keeps the rows at the top; redraw inserts in front of it, so it has to stay the last item.
    m_rows->addStretch(1);
    scroll->setWidget(list);
    m_pages->addWidget(scroll);
    auto* none = new AppText(QStringLiteral("No Record Found"), 16, Qt::black, Qt::AlignCenter);
    none->setObjectName(QStringLiteral("workTypesEmpty"));
    m_pages->addWidget(none);
    column->addWidget(m_pages, 1);
    m_addBar = FinishingLook::blackButton(QStringLiteral("Add To Project"), QStringLiteral("addBar"));
    m_addBar->setMinimumHeight(50);
    connect(m_addBar, &QPushButton::clicked, this, &AddFinishing::collect);
    column->addWidget(m_addBar);
    m_frame.stack()->setContent(body);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &AddFinishing::getFinishingAddNew);
}

void AddFinishing::initState() {
    getFinishingAddNew();
}

void AddFinishing::getFinishingAddNew() {
    // Both callbacks share this handle, and it turns null by itself if the dialog is destroyed
    // before the answer comes.
    const QPointer<LoadingDialog> dialog = CustomLoading::open(this);
    FinishingLook::closeWith(this, dialog);
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("limit"), QStringLiteral("20"))
           << qMakePair(QStringLiteral("finishing_type"), m_finishingType);
    Api::fetch<ManageFinishingWorkTypeResponse>(
        QStringLiteral("manage-finishing-work-type"), fields, this,
        [this, dialog](ManageFinishingWorkTypeResponse&& r) {
            CustomLoading::close(dialog);
            m_workTypes = std::move(r.finishing_project_list);
            m_savedChoices.clear();
            // The snapshot is taken before the rows exist, so no tick can have changed a value
            // yet.
            for (const FinishingProjectList& w : std::as_const(m_workTypes))
                m_savedChoices.append({w.mst_finishing_id, w.is_active});
            // Has to be set before redraw, whose closing applySearch does nothing while it is
            // false.
            m_loaded = true;
            redraw();
            m_frame.stack()->showContent();
        },
        [this, dialog](const Api::Problem& problem) {
            CustomLoading::close(dialog);
            m_frame.stack()->loadFailed(problem);
        });
}

void AddFinishing::redraw() {
    // Deleting a widget also takes it out of its layout, so m_rows is left with just its stretch.
    // The pointers are dropped at once because they now dangle.
    qDeleteAll(m_rowWidgets);
    m_rowWidgets.clear();
    for (int i = 0; i < m_workTypes.size(); ++i) {
        const FinishingProjectList& w = m_workTypes.at(i);
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("workTypeRow"));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(12, 6, 12, 6);
        auto* tick = new QCheckBox;
        tick->setObjectName(QStringLiteral("workTypeTick"));
        tick->setAccessibleName(TextFilter::named(w.mst_work_name, QStringLiteral("Work type")));
        // Set before the signal is connected, so drawing a row does not write back to is_active.
        tick->setChecked(w.is_active.toInt() == 1);
        // Holds the index, not a reference: a new fetch replaces the list, and the range check
        // covers a shorter one.
        connect(tick, &QCheckBox::toggled, this, [this, i](bool on) {
            if (i < m_workTypes.size())
                m_workTypes[i].is_active = on ? QStringLiteral("1") : QStringLiteral("0");
        });
        // At its own size: a tap on the column's free part beside the box would miss it.
        h->addWidget(tick, 1, Qt::AlignLeft | Qt::AlignVCenter);
        auto* name = new AppText(w.mst_work_name, 15);
        name->setObjectName(QStringLiteral("workTypeName"));
        h->addWidget(name, 4);
        h->addWidget(new AppText(w.unit, 15), 1);
        h->addStretch(4);
        auto* wrap = new QWidget;
        auto* v = new QVBoxLayout(wrap);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        v->addWidget(row);
        v->addWidget(FinishingLook::divider());
        // The last position belongs to the stretch: with a count of 1 the first row goes to 0,
        // with a count of 2 the next goes to 1.
        m_rows->insertWidget(m_rows->count() - 1, wrap);
        m_rowWidgets << wrap;
    }
    // A query typed before the load, or kept through a retry, takes effect on the new rows here.
    applySearch();
}

void AddFinishing::applySearch() {
    // Before the first load there are no rows, and going on would show "No Record Found" for a
    // list not yet known.
    if (!m_loaded)
        return;
    const QString query = m_searchQuery.toLower();
    int shown = 0;
    for (int i = 0; i < m_rowWidgets.size() && i < m_workTypes.size(); ++i) {
        // Upper and lower case are treated alike, and an empty query matches every row. A hidden
        // row keeps its tick.
        const bool match = query.isEmpty() || m_workTypes.at(i).mst_work_name.toLower().contains(query);
        m_rowWidgets.at(i)->setVisible(match);
        shown += match ? 1 : 0;
    }
    m_pages->setCurrentIndex(shown == 0 ? 1 : 0);
}

void AddFinishing::collect() {
    if (!m_loaded)
        return;
    QList<FinishingProjectListTemp> changes;
    // Compares rows hidden by the search too. A saved "0" that is now "1" is sent as "1"; a box
    // ticked and unticked again is back at "0" and is left out.
    for (int i = 0; i < m_savedChoices.size() && i < m_workTypes.size(); ++i) {
        if (m_savedChoices.at(i).is_active != m_workTypes.at(i).is_active)
            changes.append({m_savedChoices.at(i).mst_finishing_id, m_workTypes.at(i).is_active});
    }
    confirmationModal(changes);
}

void AddFinishing::confirmationModal(const QList<FinishingProjectListTemp>& changes) {
    // The dialog's answer may come after the screen is gone. The changes are copied into the
    // button's action, so "Yes" sends what was collected when the question was asked.
    const QPointer<AddFinishing> self(this);
    showPlainDialog(this, QStringLiteral("Are you Sure, You want to Save the Changes?"),
                    {{QStringLiteral("No"), {}}, {QStringLiteral("Yes"), [self, changes] {
                                                      if (self)
                                                          self->setFinishingAddNew(changes);
                                                  }}});
}

void AddFinishing::setFinishingAddNew(const QList<FinishingProjectListTemp>& changes) {
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("finishing_type"), m_finishingType)
           << qMakePair(QStringLiteral("finishing_arr"), toJson(changes));
    Api::ActOptions options;
    options.button = m_add;
    options.call.codeOptional = true;
    Api::act<Api::NoPayload>(
        this, QStringLiteral("set-finishing-work-type"), fields,
        [self = QPointer<AddFinishing>(this)](Api::NoPayload&&) {
            if (!self)
                return;
            // Saved: these choices are the ones to compare against from now on.
            for (int i = 0; i < self->m_savedChoices.size() && i < self->m_workTypes.size(); ++i)
                self->m_savedChoices[i].is_active = self->m_workTypes.at(i).is_active;
            // The snapshot is renewed before this message, and the screen stays open until "Okay"
            // removes it.
            showPlainDialog(self, QStringLiteral("Successfully Added to Project."),
                            {{QStringLiteral("Okay"), [self] {
                                  if (self)
                                      self->navigator()->remove(self);
                              }}});
        },
        options);
}
