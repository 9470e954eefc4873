#pragma once

#include "ui/look/theme.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPair>
#include <functional>

class AppText;
class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The frame every overview card shares: a black panel 820 high with a grey border, the title, a body that is
// cut off where it runs past the panel, and the "View More" strip at the bottom.
class OverviewCard : public QFrame {
    Q_OBJECT
public:
    static constexpr int panelHeight = 820;
    static constexpr int stripTop = 784;
    static constexpr int stripHeight = 34;

    OverviewCard(const QString& title, std::function<void()> viewMore, QWidget* parent = nullptr);

    QPushButton* viewMore() const { return m_viewMore; }

protected:
    // The column under the title.
    QVBoxLayout* column() const { return m_column; }
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layoutBody();
    QWidget* m_body;
    QWidget* m_content;
    QVBoxLayout* m_column;
    QWidget* m_strip;
    QPushButton* m_viewMore;
};

namespace OverviewLook {
inline const QColor grey = Theme::grey;
inline const QColor darkPanel{0x21, 0x21, 0x21};
inline const QColor blue{0x42, 0xA5, 0xF5};
inline const QColor red{0xF4, 0x43, 0x36};
inline const QColor amber{0xFF, 0xC1, 0x07};

// A white text of the cards.
AppText* text(const QString& text, int size = 14, const QColor& colour = Qt::white,
              Qt::Alignment alignment = Qt::AlignLeft, QFont::Weight weight = QFont::Normal);
// The 20 by 20 square before a heading, filled from blue at the top to red at the bottom.
QWidget* marker(QWidget* parent = nullptr);
// A square of one colour.
QWidget* colourSquare(const QColor& colour, int size, QWidget* parent = nullptr);
// A line of differently coloured (and sized: 0 keeps the line's size) parts; assistive technology reads the
// parts as one text.
struct Part {
    QString text;
    QColor colour = Qt::white;
    int size = 0;
};
QLabel* line(const QList<Part>& parts, int size = 14);
// A dark panel with a corner radius; its layout is the caller's.
QFrame* panel(QWidget* parent = nullptr, int radius = 8);
// A heading row: the marker and the text (which may hold a line break).
QWidget* heading(const QString& text, int size = 15);
// A chart on the black card: no margins, no legend of its own.
QChart* chart();
// Shows `chart` under an object and accessible name.
QChartView* chartView(QChart* chart, const QString& name, const QString& accessibleName);
// A figure row: the marker, the label, and the value at the right end (also read as the row's name).
QWidget* figureRow(const QString& label, const QString& value, const QString& name, int size);
// A thin rule.
QFrame* rule(Qt::Orientation orientation, const QColor& colour = OverviewLook::grey, int length = 0);
} // namespace OverviewLook
