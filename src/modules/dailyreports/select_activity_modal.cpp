/*
 * Shows a searchable list of activities and ticks them directly in the form's draft.
 * ActivityChoices maps visible rows to positions in the draft's list and reads names and ticks
 * from there, so no second copy can drift. Typing updates the shared search text, refills the
 * model and picks the list or the custom activity button; a tap goes through toggle to the draft,
 * the row and the caller's callback. The draft and search text are held by reference and must
 * outlive the dialog.
 */
#include "modules/dailyreports/select_activity_modal.h"

#include <QAbstractListModel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "ui/look/buttons.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/theme.h"
#include "ui/widgets/choice_list.h"

// The offered activities that match the search, over the form's own list.
class ActivityChoices final : public QAbstractListModel {
public:
    explicit ActivityChoices(DprDraft& draft, QObject* parent)
        : QAbstractListModel(parent)
        , m_draft(draft) {}

    void setSearch(const QString& search) {
        beginResetModel();
        // The rows hold positions in the draft's list, not copies: if activities 2 and 5 match,
        // row 1 stands for activity 5. The reset around the change makes the view drop indexes
        // that belong to the old mapping.
        m_rows = searchActivitiesList(m_draft, search);
        endResetModel();
    }
    // Gives -1 for a row outside the current matches, which data and toggle both check before they
    // touch the draft.
    int activityAt(int row) const { return row >= 0 && row < m_rows.size() ? m_rows[row] : -1; }
    void rowChanged(int row) { emit dataChanged(index(row), index(row)); }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const int a = activityAt(index.row());
        if (a < 0)
            return {};
        // The leading :: is needed because the member of the same name hides the free function.
        const Skill& s = ::activityAt(m_draft, a);
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return s.mst_work_name.value_or(QString());
        if (role == Qt::CheckStateRole)
            return s.isSelected ? Qt::Checked : Qt::Unchecked;
        return {};
    }

private:
    DprDraft& m_draft;
    QList<int> m_rows;
};

SelectActivityModal::SelectActivityModal(DprDraft& draft, QString& search, std::function<void()> onChanged,
                                         std::function<void()> onAddCustom, QWidget* parent)
    : PlainDialog(tr("SELECT ACTIVITIES"), {.closesOnOutsideTap = true}, parent)
    , m_draft(draft)
    , m_search(search)
    , m_onChanged(std::move(onChanged))
    , m_model(new ActivityChoices(draft, this))
    , m_view(new ChoiceList)
    , m_body(new QStackedWidget) {
    setObjectName(QStringLiteral("selectActivityModal"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 0, 20, 0);
    FloatTextInputField* searchField = ChoiceList::searchField(QStringLiteral("activitySearchField"), search);
    column->addWidget(searchField);
    m_view->setObjectName(QStringLiteral("activityList"));
    m_view->setAccessibleName(tr("Activities"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(new ChoiceDelegate(m_view));
    m_body->addWidget(m_view);
    auto* none = new QWidget;
    auto* noneColumn = new QVBoxLayout(none);
    noneColumn->addStretch(1);
    auto* addCustom = new SimpleButton(tr("ADD CUSTOM ACTIVITY"), [this, onAddCustom = std::move(onAddCustom)] {
        closeDialog();
        if (onAddCustom)
            onAddCustom();
    });
    addCustom->setObjectName(QStringLiteral("addCustomActivityButton"));
    noneColumn->addWidget(addCustom);
    noneColumn->addStretch(1);
    m_body->addWidget(none);
    m_body->setFixedSize(480, 300);
    column->addWidget(m_body);
    setContent(content);
    connect(searchField->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        // Written back to the caller's string, so a later dialog given the same string starts with
        // this filter.
        m_search = text;
        showMatches();
    });
    connect(m_view, &ChoiceList::toggled, this, &SelectActivityModal::toggle);
    addButton(tr("CLOSE"), [this] { closeDialog(); });
    // Both buttons just close: ticks are already in the draft after a tap, and CLOSE does not undo
    // them.
    addButton(tr("ADD"), [this] { closeDialog(); });
    showMatches();
    setFocusProxy(searchField);
}

void SelectActivityModal::showMatches() {
    m_model->setSearch(m_search);
    // Page numbers follow the addWidget order above: three matches show page 0, the list; no match
    // shows page 1, the custom activity button.
    m_body->setCurrentIndex(m_model->rowCount() > 0 ? 0 : 1);
}

void SelectActivityModal::toggle(int row) {
    const int activity = m_model->activityAt(row);
    if (activity < 0)
        return;
    // The draft changes first, because the repaint and the callback both read the new state from
    // it.
    toggleActivity(m_draft, activity);
    m_model->rowChanged(row);
    if (m_onChanged)
        m_onChanged();
}
