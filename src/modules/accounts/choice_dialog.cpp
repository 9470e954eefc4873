/*
 * Shows a list of choices backed by a small model, and reports the tapped row to the owner's
 * callback. The dialog copies the choices into the model, and the delegate draws each mark from
 * the model's ticked and greyed roles. A tap does not alter the model here, so the owner must call
 * `setChoices` again for a changed mark to appear. The list height follows the number of choices
 * until `setListSize` fixes it.
 */
#include "modules/accounts/choice_dialog.h"

#include <QAbstractListModel>
#include <QFrame>
#include <QVBoxLayout>

#include "ui/widgets/choice_list.h"

class MarkedChoices final : public QAbstractListModel {
public:
    // Custom roles start above Qt::UserRole to stay clear of Qt's own; the delegate receives these
    // same numbers in the constructor below.
    enum Role { TickedRole = Qt::UserRole + 1, GreyedRole };
    using QAbstractListModel::QAbstractListModel;

    void setChoices(const QList<ChoiceDialog::Choice>& choices) {
        // The swap must stay between the begin and end calls, so that views drop their old indexes
        // before reading the new rows.
        beginResetModel();
        m_choices = choices;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        // The list is flat: a valid parent is a row, and rows have no children.
        return parent.isValid() ? 0 : static_cast<int>(m_choices.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_choices.size())
            return {};
        const ChoiceDialog::Choice& c = m_choices.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return c.text;
        case Qt::CheckStateRole:
            return c.ticked ? Qt::Checked : Qt::Unchecked;
        case TickedRole:
            return c.ticked;
        case GreyedRole:
            return c.greyed;
        default:
            return {};
        }
    }

private:
    QList<ChoiceDialog::Choice> m_choices;
};

ChoiceDialog::ChoiceDialog(const QString& heading, const QString& button, const QList<Choice>& choices,
                           std::function<void(int row)> onTap, bool closesOnOutsideTap, QWidget* parent)
    : PlainDialog(heading, {.closesOnOutsideTap = closesOnOutsideTap}, parent)
    , m_model(new MarkedChoices(this))
    , m_list(new ChoiceList) {
    setObjectName(QStringLiteral("choiceDialog"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #ccc;"));
    column->addWidget(divider);
    m_list->setObjectName(QStringLiteral("choiceList"));
    m_list->setAccessibleName(heading);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ChoiceDelegate(m_list, {.markSize = 24,
                                                        .elides = false,
                                                        .underlined = false,
                                                        .tickRole = MarkedChoices::TickedRole,
                                                        .greyedRole = MarkedChoices::GreyedRole}));
    m_list->setFrameShape(QFrame::NoFrame);
    // The width of 440 lasts, but the height is provisional: the `setChoices` call below replaces
    // it.
    m_list->setFixedSize(440, 300);
    column->addWidget(m_list);
    setContent(content);
    setChoices(choices);
    connect(m_list, &ChoiceList::toggled, this, [onTap = std::move(onTap)](int row) {
        // Calling an empty std::function would throw, so a dialog without a callback ignores taps.
        if (onTap)
            onTap(row);
    });
    addButton(button, [this] { closeDialog(); });
    setFocusProxy(m_list);
}

void ChoiceDialog::setChoices(const QList<Choice>& choices) {
    m_model->setChoices(choices);
    const int rows = static_cast<int>(choices.size());
    // Each row counts 48 pixels plus 4 spare, kept between 48 and 340: no choices give 48, three
    // give 148, and eight would need 388 but get 340. A default QSize is invalid, so this runs
    // until a size has been set.
    if (!m_listSize.isValid())
        m_list->setFixedHeight(qBound(48, rows * 48 + 4, 340));
}

void ChoiceDialog::setListSize(const QSize& size) {
    // Remembering the size stops later `setChoices` calls from changing the height again.
    m_listSize = size;
    m_list->setFixedSize(size);
}
