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

// A choice row 48 high: its text at the left, its mark at the right and, as a rule, a thin line under it.
class ChoiceDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // How the rows are drawn; the defaults are the plain choice row's.
    struct Look {
        int fontSize = 16;
        int textLeft = 16; // the text's margins from the row's ends
        int textRight = 60;
        int markRight = 44; // the mark's left edge, counted from the row's right end
        int markSize = 28;
        int markTop = -1; // the mark's offset from the row's top; -1 centres it
        bool elides = true;
        bool underlined = true;
        int tickRole = Qt::CheckStateRole; // a check state; any other role holds a bool
        int greyedRole = -1;               // where true, the mark is a grey tick whatever the tick role says
        ChoiceList::Marks marks = ChoiceList::Marks::Filled;
    };
    explicit ChoiceDelegate(QObject* parent = nullptr, ChoiceList::Marks marks = ChoiceList::Marks::Filled);
    ChoiceDelegate(QObject* parent, const Look& look);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Look m_look;
};
