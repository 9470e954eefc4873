#pragma once

#include <QListView>
#include <QStyledItemDelegate>
#include <functional>

class FloatTextInputField;
class QLineEdit;
class QPainter;

// A list whose rows each stand for a choice: a click, Space, Return or Enter on a row toggles it.
class ChoiceList final : public QListView {
    Q_OBJECT
public:
    explicit ChoiceList(QWidget* parent = nullptr);

    // How a choice's round mark is drawn. Filled: a green disc with a white tick, or an empty grey circle.
    // Outlined: a green outlined circle with a green tick, or an empty black circle.
    enum class Marks { Filled, Outlined };
    static void paintMark(QPainter* painter, const QRect& rect, bool ticked, Marks marks = Marks::Filled);
    // The size hint of a row `height` high that is as wide as the list: a list running down widens each row to its
    // viewport, and no row asks for more, so a mark at a row's right end is in sight at every width.
    static QSize rowSize(int height) { return {0, height}; }
    // The "Search by Name" field above such a list, holding `text`.
    static FloatTextInputField* searchField(const QString& objectName, const QString& text);

signals:
    void toggled(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A choice row 48 high: its text at the left, its mark (Qt::CheckStateRole) at the right, a thin line under it.
class ChoiceDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ChoiceDelegate(QObject* parent = nullptr, ChoiceList::Marks marks = ChoiceList::Marks::Filled)
        : QStyledItemDelegate(parent)
        , m_marks(marks) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ChoiceList::Marks m_marks;
};
