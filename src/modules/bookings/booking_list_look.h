#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

#include "modules/bookings/booking_list_rules.h"
#include "ui/parts/gst_switch.h"

class AppText;
class LoadingDialog;
class QBoxLayout;
class QObject;
class QVBoxLayout;
class QWidget;
class StateStack;
class TapCard;
class ToggleSwitch;

// The pieces the booking, buyer, cash-flow and document screens share.
namespace BookingListLook {

inline const QColor green{0x1B, 0x7F, 0x2A};
inline const QColor red{0xD3, 0x2F, 0x2F};

// A booking's lines: the label (200 wide, its grey sub-label under it), a dash and the value; "View Docs" at the
// end of the line that asks for it runs `onDocs`.
QWidget* rowLines(const QList<BookingListRules::RowLine>& lines, std::function<void()> onDocs);
// A booking row: its lines in a card named `name` that opens the booking, closed by a thin black line.
TapCard* bookingCard(const QList<BookingListRules::RowLine>& lines, const QString& name, std::function<void()> onTap,
                     std::function<void()> onDocs, int indent);
// A white page without a state stack: the app bar, the heading band ("" for none) and a black line; returns
// the page's column for what follows.
QVBoxLayout* pageColumn(QWidget* page, const QString& title, const QString& heading);
// The rest of such a page for what it loads: a state stack (added to `column`) whose content is `content` in a
// scroll area; it starts loading.
StateStack* loadedBody(QVBoxLayout* column, QWidget* content);
// The loading dialog over such a page while it loads; it goes with the page.
QPointer<LoadingDialog> openLoading(QWidget* page);
// The row over a list: an icon button named `name` at the left (the filter or sort icon), the bold title in the
// middle.
QWidget* titleRow(const QString& objectName, const QString& name, int iconSize, const QString& title,
                  std::function<void()> onIcon);
// A band 40 high with the text centred, 15 point, medium weight.
AppText* heading(const QString& text);
QWidget* blackLine(bool vertical = false);

// Figures side by side, thin lines between them: each a label over its value; one with an action is a card
// named by its label and value.
struct Figure {
    Figure(const QString& label, const QString& value, const QColor& valueColour = Qt::black,
           std::function<void()> onTap = {}, const QString& objectName = QStringLiteral("figure"))
        : label(label)
        , value(value)
        , valueColour(valueColour)
        , onTap(std::move(onTap))
        , objectName(objectName) {}
    QString label;
    QString value;
    QColor valueColour;
    std::function<void()> onTap;
    QString objectName;
    QString extra; // a further line under the value, in red
};
QWidget* figuresBar(const QList<Figure>& figures, const QColor& background = Qt::white, const QColor& ink = Qt::black);

} // namespace BookingListLook
