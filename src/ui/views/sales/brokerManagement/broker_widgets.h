#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QWidget;

// The pieces the broker screens share.
namespace BrokerLook {

struct Cell {
    QString label;
    QString value;
    QColor valueColor = Qt::black;
    bool filled = false; // black with white texts
};
// Cells of equal width under a black line, divided by black lines: each a label over its value.
QWidget* totalsBar(const QList<Cell>& cells);

} // namespace BrokerLook
