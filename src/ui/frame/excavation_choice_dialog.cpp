/*
 * Shows a fixed list of choices through a small list model and reports taps to a callback. The
 * model stores the choices but not which one is held: it asks the caller's function each time a
 * mark is drawn. A tap therefore runs in two steps: the callback lets the caller change what is
 * held, then the model announces that the marks may differ.
 */
#include "ui/frame/excavation_choice_dialog.h"

#include <QAbstractListModel>
#include <QVBoxLayout>

#include "ui/widgets/choice_list.h"

namespace {
class Choices final : public QAbstractListModel {
public:
    Choices(QList<ExcavationChoiceDialog::Choice> choices, std::function<QString()> held, QObject* parent)
        : QAbstractListModel(parent)
        , m_choices(std::move(choices))
        , m_held(std::move(held)) {}
    const ExcavationChoiceDialog::Choice* at(int row) const {
        // Null for a row outside the list, such as the -1 of an invalid index, which data() and
        // the tap handler both rely on.
        return row >= 0 && row < m_choices.size() ? &m_choices[row] : nullptr;
    }
    void marksChanged() {
        // An empty list has no last row to name: the range would end at row -1.
        if (!m_choices.isEmpty())
            emit dataChanged(index(0), index(static_cast<int>(m_choices.size()) - 1));
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_choices.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const ExcavationChoiceDialog::Choice* c = at(index.row());
        if (!c)
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return c->name;
        case Qt::CheckStateRole:
            // A choice without an id stays unticked, whatever m_held returns.
            return c->id && *c->id == m_held() ? Qt::Checked : Qt::Unchecked;
        default:
            return {};
        }
    }

private:
    QList<ExcavationChoiceDialog::Choice> m_choices;
    std::function<QString()> m_held;
};

} // namespace

ExcavationChoiceDialog::ExcavationChoiceDialog(const QString& title, const QList<Choice>& choices,
                                               std::function<QString()> heldId,
                                               std::function<void(const Choice&)> onPick, bool closesOnOutsideTap,
                                               QWidget* parent)
    : PlainDialog(title, {.closesOnOutsideTap = closesOnOutsideTap}, parent)
    , m_model(new Choices(choices, std::move(heldId), this))
    , m_view(new ChoiceList) {
    setObjectName(QStringLiteral("excavationChoiceDialog"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 0, 20, 0);
    m_view->setObjectName(QStringLiteral("choiceList"));
    m_view->setAccessibleName(title);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new ChoiceDelegate(m_view));
    m_view->setFixedSize(500, 404);
    column->addWidget(m_view);
    setContent(content);
    setFocusProxy(m_view);
    connect(m_view, &ChoiceList::toggled, this, [this, onPick = std::move(onPick)](int row) {
        auto* model = static_cast<Choices*>(m_model);
        if (const Choice* c = model->at(row)) {
            // The callback gets a copy, not a reference into the model's list.
            const Choice picked = *c;
            onPick(picked);
            // After onPick, because the view's new read of the marks must find the id that the
            // callback has just made the held one.
            model->marksChanged();
        }
    });
}
