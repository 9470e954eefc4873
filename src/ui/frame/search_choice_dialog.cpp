/*
 * Fills a plain dialog with a search field over a fixed-height list backed by an item model.
 * Typing and taps are only passed on as signals: nothing is filtered or marked here. The owner
 * answers them by calling setEntries, which rebuilds the model from the names and marks it is
 * given.
 */
#include "ui/frame/search_choice_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "ui/look/float_text_input_field.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/search_field.h"

SearchChoiceDialog::SearchChoiceDialog(const QString& title, const QString& searchLabel, Options options,
                                       QWidget* parent)
    : PlainDialog(title, options, parent)
    , m_list(new ChoiceList)
    , m_model(new QStandardItemModel(this)) {
    auto* content = new QWidget;
    content->setFixedWidth(500);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* field = new FloatTextInputField(QString(), searchLabel, searchLabel);
    field->setObjectName(QStringLiteral("chooserSearch"));
    m_search = field->lineEdit();
    m_search->setObjectName(QStringLiteral("chooserSearchField"));
    m_search->setAccessibleName(searchLabel);
    SearchField::addSearchMark(m_search);
    // The field keeps clear of the card's sides, as the rows' texts do.
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 0, 16, 0);
    searchRow->addWidget(field);
    column->addLayout(searchRow);
    // The field is hidden, not left out, so searchEdit() returns a real field even without a
    // label.
    field->setVisible(!searchLabel.isEmpty());
    m_list->setObjectName(QStringLiteral("chooserList"));
    m_list->setAccessibleName(title);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ChoiceDelegate(m_list));
    m_list->setFixedHeight(340);
    column->addWidget(m_list);
    setContent(content);
    connect(m_search, &QLineEdit::textChanged, this, &SearchChoiceDialog::searchEdited);
    connect(m_list, &ChoiceList::toggled, this, &SearchChoiceDialog::entryTapped);
    setFocusProxy(searchLabel.isEmpty() ? static_cast<QWidget*>(m_list) : m_search);
}

// Clearing the model loses the current row, so its number is noted first and restored if the new
// list reaches that far. It is the position that is kept, not the name.
void SearchChoiceDialog::setEntries(const QStringList& names, const QList<bool>& marked) {
    const int current = m_list->currentIndex().row();
    m_model->clear();
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QStandardItem(names[i]);
        item->setData(names[i], Qt::AccessibleTextRole);
        // `marked` may be shorter than `names`: three names with one true mark give one checked
        // row and two unchecked.
        item->setData(i < marked.size() && marked[i] ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        item->setEditable(false);
        m_model->appendRow(item);
    }
    if (current >= 0 && current < names.size())
        m_list->setCurrentIndex(m_model->index(current, 0));
}
