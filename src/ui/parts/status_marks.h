#pragma once

#include "ui/look/theme.h"

#include <QColor>
#include <QMargins>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>

class TapCard;
class QHBoxLayout;
class QVBoxLayout;

// The small pieces the slab and masonry cards are made of.
namespace StatusMarks {

inline const QColor green{0x4c, 0xaf, 0x50};
// The same green dark enough to read as text on white (5.1:1; the mark's green is 2.8:1).
inline const QColor greenText{0x2e, 0x7d, 0x32};
inline const QColor grey = Theme::grey;
inline const QColor blueAccent{0x44, 0x8a, 0xff};
inline const QColor red{0xf4, 0x43, 0x36};
inline const QColor expandedBackground{0xe9, 0xe9, 0xe9};

// A status mark: a green check (done), an outlined grey circle (open), a blue-accent check (verified) or a red
// warning (reported).
class StatusMark final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Done, Open, Verified, Warning };
    StatusMark(Kind kind, int size, QWidget* parent = nullptr);
    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
};

inline StatusMark::Kind doneOrOpen(bool done) {
    return done ? StatusMark::Kind::Done : StatusMark::Kind::Open;
}

// An outlined button (grey border, black text unless told otherwise) named by its trimmed text; Space, Enter
// and Return press it.
QPushButton* outlinedButton(const QString& text, std::function<void()> action, const QColor& border = grey,
                            const QColor& textColor = Qt::black);
// A black button with white text.
QPushButton* blackButton(const QString& text, std::function<void()> action);
// A horizontal line.
QWidget* divider(const QColor& color, int thickness = 1);
// The right arrow at the end of a row that opens something.
QWidget* rightArrow();
// "VERIFIED" and "DRAWINGS" over the drawing rows, with `trailing` (may be null) at the right.
QWidget* drawingsHeader(QWidget* trailing);

// Lays a clickable row out: one line of contents (returned, to be filled) with a divider under it.
QHBoxLayout* rowLine(TapCard* row, const QMargins& margins, const QColor& dividerColor = grey);
// A status check row: its title, the done or open mark and the right arrow; named by its title.
TapCard* checkRow(const QString& objectName, const QString& title, bool done);

// One entry of a hub's list: its card, the expanded part under it when open (null otherwise), a divider; the
// expanded entry on light grey.
QWidget* hubItem(QWidget* parent, const QString& objectName, QWidget* card, QWidget* expandedPart);
// The card of a slab or masonry item, named by its number; its column takes the contents.
TapCard* hubCard(const QString& objectName, const QString& number, const QString& fallbackName, QVBoxLayout** column);
// Title row (number, completion title, completion mark), the error title in red and the deadline.
void addCardHeading(QVBoxLayout* column, const QString& number, const QString& numberName,
                    const QString& completionTitle, bool done, const QString& errorTitle, const QString& estimatedDate);
// "Completed on - " and the date, or nothing.
QWidget* completedOn(const QString& date);
// The red warning and the issue count, when there is one.
void addIssueLine(QVBoxLayout* column, const QString& issueLine);

} // namespace StatusMarks
