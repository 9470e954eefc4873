/*
 * Lets the user search contractors, tick them and type a labour count for the ticked ones, writing
 * straight into the form's draft. ContractorChoices maps visible rows to positions in the draft's
 * contractor list, and ContractorDelegate paints a row and supplies its count field. A ticked row
 * keeps a persistent editor open, so the editors have to be reopened after a search resets the
 * model. Both buttons end in finish, which writes the summary before closing and calling back. The
 * draft and search text are references that must outlive the dialog.
 */
#include "modules/dailyreports/select_contractor_modal.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "ui/look/float_text_input_field.h"
#include "ui/look/theme.h"
#include "ui/widgets/choice_list.h"

namespace {
// Fits the two lines drawn in a row: the count box starts at 46 and is 30 high, so it ends at 76
// and leaves 8 pixels below.
constexpr int kRowHeight = 84;
constexpr int kCountWidth = 200;
} // namespace

// The contractors that match the search, over the form's own list.
class ContractorChoices final : public QAbstractListModel {
public:
    // Starts above Qt::UserRole to keep clear of the roles Qt itself uses.
    enum Role { CountRole = Qt::UserRole + 1 };
    explicit ContractorChoices(DprDraft& draft, QObject* parent)
        : QAbstractListModel(parent)
        , m_draft(draft) {}

    void setSearch(const QString& search) {
        // The reset also makes the view discard its open editors, so callers follow setSearch with
        // openEditors.
        beginResetModel();
        m_rows = searchcontrctorList(m_draft.contractorList, search);
        endResetModel();
    }
    // Turns a visible row into a position in the draft's list, or -1 when out of range. With
    // contractors 1 and 4 matching, row 1 gives 4.
    int contractorAt(int row) const { return row >= 0 && row < m_rows.size() ? m_rows[row] : -1; }
    // The pointer leads into the draft's own list, so use it at once and do not keep it across
    // changes to that list.
    const ContrctorList* at(int row) const {
        const int c = contractorAt(row);
        return c < 0 ? nullptr : &m_draft.contractorList[c];
    }
    void rowChanged(int row) { emit dataChanged(index(row), index(row)); }
    // Stores the typed text as it is, with no check that it is a number. No dataChanged is sent,
    // since the editor that supplied the text already shows it.
    void setCount(int row, const QString& count) {
        if (const int c = contractorAt(row); c >= 0)
            m_draft.contractorList[c].count = count;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const ContrctorList* c = at(index.row());
        if (!c)
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return c->company_name.value_or(QString());
        case Qt::CheckStateRole:
            return c->isSelected ? Qt::Checked : Qt::Unchecked;
        case CountRole:
            return c->count.value_or(QString());
        default:
            return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        const ContrctorList* c = at(index.row());
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (c && c->isSelected)
            f |= Qt::ItemIsEditable; // the labour count only while ticked
        return f;
    }

private:
    DprDraft& m_draft;
    QList<int> m_rows;
};

namespace {
// Shared by paint and the editor geometry, so the field lands exactly on the painted box. For a
// row from x 0 with width 520, right() is 519 and the box starts at 519 - 200 - 16 = 303.
QRect countRect(const QRect& row) {
    return {row.right() - kCountWidth - 16, row.top() + 46, kCountWidth, 30};
}

// Name and tick mark above "No of Labour :" with the count, which a ticked row edits in place.
class ContractorDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return ChoiceList::rowSize(kRowHeight);
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        // Paired with restore below, so the pen and font set here do not leak into the next row
        // painted.
        p->save();
        if (option.state & QStyle::State_HasFocus)
            Theme::drawFocusRing(*p, r);
        p->setPen(Qt::black);
        p->setFont(Theme::font(16, QFont::DemiBold));
        p->drawText(QRect(r.left() + 16, r.top() + 6, r.width() - 80, 34), Qt::AlignVCenter | Qt::AlignLeft,
                    index.data(Qt::DisplayRole).toString());
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        ChoiceList::paintMark(p, QRect(r.right() - 44, r.top() + 9, 28, 28), ticked);
        p->setFont(Theme::font(14));
        p->drawText(QRect(r.left() + 16, r.top() + 46, 200, 30), Qt::AlignVCenter | Qt::AlignLeft,
                    QStringLiteral("No of Labour :"));
        if (!ticked) {
            // Shown, not editable: the editor covers this box while the row is ticked.
            const QRect box = countRect(r);
            p->setPen(QColor(0, 0, 0, 60));
            // An outline one pixel wide extends a pixel past the rectangle's right and bottom, so
            // both are pulled in by one to stay inside the box.
            p->drawRoundedRect(box.adjusted(0, 0, -1, -1), 4, 4);
            const QString count = index.data(ContractorChoices::CountRole).toString();
            // The hint is drawn fainter than a real count, so an unfilled row can be told from a
            // filled one.
            p->setPen(count.isEmpty() ? QColor(0, 0, 0, 90) : QColor(0, 0, 0, 150));
            p->drawText(box.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        count.isEmpty() ? QStringLiteral("Enter No of Labour") : count);
        }
        p->setPen(QColor(0, 0, 0, 40));
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->restore();
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("labourCountField"));
        edit->setPlaceholderText(QStringLiteral("Enter No of Labour"));
        edit->setAccessibleName(QStringLiteral("No of Labour of ") + index.data(Qt::DisplayRole).toString());
        // The cast is unchecked: the view must use ContractorChoices directly, with no proxy model
        // between. The const_cast is needed because an index gives out its model as const.
        auto* model = const_cast<ContractorChoices*>(static_cast<const ContractorChoices*>(index.model()));
        const int row = index.row();
        // textEdited fires for typing but not for setText, so filling the field from the model
        // does not write back. The captured row holds good until the next reset, when the view
        // drops its editors.
        connect(edit, &QLineEdit::textEdited, edit, [model, row](const QString& text) { model->setCount(row, text); });
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* edit = static_cast<QLineEdit*>(editor);
        const QString count = index.data(ContractorChoices::CountRole).toString();
        // setText moves the cursor to the end, so it is skipped when the text already matches.
        if (edit->text() != count)
            edit->setText(count);
    }
    // Empty on purpose: the count is stored with each edit, which leaves nothing to commit when
    // the editor closes.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override {
        editor->setGeometry(countRect(option.rect));
    }

protected:
    // Tab leaves a count field for the next control, as in any form, instead of moving the list's row.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Returning false leaves the key to the line edit; the base class would take Tab as a
            // request to commit and edit the next item.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                return false;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
};
} // namespace

// Outside taps are turned off, so a tap beside the dialog does not close it without going through
// finish, where the summary is written.
SelectContractorModal::SelectContractorModal(DprDraft& draft, QString& search, std::function<void()> onClosed,
                                             QWidget* parent)
    : PlainDialog(tr("SELECT CONTRACTOR"), {.closesOnOutsideTap = false}, parent)
    , m_draft(draft)
    , m_search(search)
    , m_onClosed(std::move(onClosed))
    , m_model(new ContractorChoices(draft, this))
    , m_view(new ChoiceList) {
    setObjectName(QStringLiteral("selectContractorModal"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 0, 20, 0);
    FloatTextInputField* searchField = ChoiceList::searchField(QStringLiteral("contractorSearchField"), search);
    column->addWidget(searchField);
    m_view->setObjectName(QStringLiteral("contractorList"));
    m_view->setAccessibleName(tr("Contractors"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(new ContractorDelegate(m_view));
    m_view->setFixedSize(520, 340);
    column->addWidget(m_view);
    setContent(content);
    connect(searchField->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        m_search = text;
        // Refill first, then open editors: the reset closes the old ones, and the new rows may
        // stand for other contractors.
        m_model->setSearch(text);
        openEditors();
    });
    connect(m_view, &ChoiceList::toggled, this, &SelectContractorModal::toggle);
    addButton(tr("CLOSE"), [this] { finish(); });
    addButton(tr("ADD"), [this] { finish(); });
    m_model->setSearch(search);
    openEditors();
    setFocusProxy(searchField);
}

void SelectContractorModal::toggle(int row) {
    const int contractor = m_model->contractorAt(row);
    if (contractor < 0)
        return;
    // The tick flips in the draft before it is read again below: a row just ticked gains its count
    // field, and one just unticked loses it and shows the painted box.
    toggleContractor(m_draft, contractor);
    const QModelIndex index = m_model->index(row);
    m_model->rowChanged(row);
    if (m_draft.contractorList[contractor].isSelected)
        m_view->openPersistentEditor(index);
    else
        m_view->closePersistentEditor(index);
}

void SelectContractorModal::openEditors() {
    // Covers just the rows that match the search. Ticked contractors filtered out keep their tick
    // and count in the draft and get a field again once they match.
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (const ContrctorList* c = m_model->at(row); c && c->isSelected)
            m_view->openPersistentEditor(m_model->index(row));
}

void SelectContractorModal::finish() {
    m_draft.contractorSummary = contractorSummary(m_draft);
    // A local copy keeps the callback usable after closeDialog, whatever closing does to this
    // object. The summary is written before both, so the callback finds it ready.
    std::function<void()> onClosed = m_onClosed;
    closeDialog();
    if (onClosed)
        onClosed();
}
