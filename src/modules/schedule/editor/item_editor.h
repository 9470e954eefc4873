#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>

#include "core/project_scope.h"
#include "ui/navigation/screen.h"

class FetchApiProvider;
class HomeProvider;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStackedWidget;
class QVariantAnimation;
class AppText;
class ScheduleView;
class SubtreeRows;
class TapCard;

// The rows of the item editor's table: the item, then its subtree, read from the holder's rows as they are shown.
class EditorRowsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Title, Days, Start, End, ColumnCount };
    enum Role { ColorRole = Qt::UserRole + 1, RedFrameRole };
    explicit EditorRowsModel(SubtreeRows& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Every row may have changed (a picked date moves ancestors).
    void rowsEdited();

private:
    SubtreeRows& m_rows;
    qsizetype m_count;
};

// The rows table: Title edits in place; a tap, Enter or Space on a date opens its picker.
class EditorRowsView final : public QTableView {
    Q_OBJECT
public:
    explicit EditorRowsView(QWidget* parent = nullptr);

signals:
    void dateAsked(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The current cell while the focus is elsewhere: a current cell says it has the focus.
    QPersistentModelIndex m_left;
};

// The item editor: a panel 524 wide at the right of the schedule, over the page, for one item and its subtree:
// the rows' titles and dates, the item's progress, remark and work order, its remarks, "Close" and "Submit".
class ItemEditor final : public Screen {
    Q_OBJECT
public:
    static constexpr int kWidth = 524;
    ItemEditor(ScheduleView* schedule, const ProjectScope& scope, QWidget* parent = nullptr);

    EditorRowsView* rowsView() const { return m_table; }
    EditorRowsModel* rowsModel() const { return m_model; }
    QWidget* panel() const { return m_panel; }
    // The panel slides in from the right when the editor first shows.
    QVariantAnimation* slide() const { return m_slide; }
    bool isSliding() const;
    // Closes the editor, as its back arrow does.
    void back() override;
    // Shows what the view state holds now (a work order picked, progress changed).
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The panel at the share of its width that has slid in.
    void placePanel();
    QWidget* buildTable();
    QWidget* buildProgress();
    QWidget* buildWorkOrder();
    QWidget* buildRemarks();
    void pickDate(int row, int column);
    void setProgressText(const QString& text);
    void submit();
    void showError(const QString& text);
    FetchApiProvider& holder() const;
    HomeProvider& view() const;

    QPointer<ScheduleView> m_schedule;
    ProjectScope m_scope;
    QWidget* m_panel;
    EditorRowsModel* m_model = nullptr;
    EditorRowsView* m_table = nullptr;
    AppText* m_percentLabel = nullptr;
    QLineEdit* m_percent = nullptr;
    QSlider* m_slider = nullptr;
    QCheckBox* m_extend = nullptr;
    QLineEdit* m_remark = nullptr;
    QLabel* m_remarkError = nullptr;
    QWidget* m_woButtons = nullptr;
    TapCard* m_woField = nullptr;
    AppText* m_woText = nullptr;
    AppText* m_company = nullptr;
    AppText* m_woType = nullptr;
    QLabel* m_error = nullptr;
    QPushButton* m_submit = nullptr;
    bool m_settingProgress = false;
    QVariantAnimation* m_slide = nullptr;
    double m_slidIn = 0; // 0 out of sight at the right, 1 in place
};
