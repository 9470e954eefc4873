#pragma once

#include <QList>
#include <functional>

#include "modules/rcc/records/get_rccstructure.h"
#include "ui/navigation/screen.h"

class QPushButton;
namespace StatusMarks {
class StatusMark;
}
class QVBoxLayout;

// "PRINT DRAWINGS": the slab's drawings, each picked or not for printed copies. A tap on a row flips its pick
// (the slab list keeps the picks); "SUBMIT", once something is picked, hands on the picked ids in list order.
class PrintDrawingsDialog final : public Screen {
    Q_OBJECT
public:
    using OnToggle = std::function<void(int index, bool selected)>;
    using OnSubmit = std::function<void(const QString& drawingIds)>;
    PrintDrawingsDialog(const QList<get_rccstructure::Drawing>& drawings, OnToggle onToggle, OnSubmit onSubmit,
                        QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildRows();
    void redraw();
    void close_();

    QList<get_rccstructure::Drawing> m_drawings;
    OnToggle m_onToggle;
    OnSubmit m_onSubmit;
    QWidget* m_card;
    QVBoxLayout* m_rows;
    QList<StatusMarks::StatusMark*> m_marks;
    QPushButton* m_submit;
};
