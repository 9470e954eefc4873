#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QUrl>
#include <optional>

#include "core/json_record.h"
#include "core/records/flat_status.h"
#include "core/records/get_plot_listing.h"
#include "core/records/get_sale_management_main.h"

// The sales screens' rules beyond a lookup, free of widgets.
namespace SalesRules {

// A flag counts as set only when it is exactly "1".
bool isSet(const Text& flag);
bool isSet(const QString& flag);

// ---- dashboard

// A figure as money, "--" when it does not read as a number.
QString money(const QString& figure);
// Sold minus received, worked out in hundredths ("900.5" and "400" give "500.5"); "" when either does not read.
QString paymentToReceive(const Text& sold, const Text& received);
// "Total Sold (<area> Sq.Ft. X <rate>) "; the bracket is left out while the area is not a number above 0.
QString totalSoldLabel(const QString& soldArea, const QString& soldValue);
QString unsoldLabel(const QString& availableArea, const QString& averageRate);

// The tower choices of a reply: "All Towers" and the project's towers, and the name of the one in use.
struct Towers {
    QList<get_sale_management_main::TowarList> choices;
    std::optional<QString> matchedName; // the tower whose id is the screen's
};
Towers towerChoices(const QList<get_sale_management_main::OrderList>& orders, const QString& projectId,
                    const QString& towarId);

// ---- inventory grid

enum class UnitKind { Bookable, Parking, TypeOnly, Blocked };
UnitKind unitKind(const flat_status::FlatDetail& unit);
// "Available", "Sold", "Reserved", "Podium/Parking" or "Blocked/Fitness Center/Society/ Office".
QString unitStatusText(const flat_status::FlatDetail& unit);
QColor unitColour(const flat_status::FlatDetail& unit);
// The part of the name after its last "-", trimmed.
QString unitNumber(const Text& flatName);
// The grey line under a tile's header ("" for none).
QString sizeLine(const flat_status::FlatDetail& unit);
// The type line of kinds "1", "3" and "6" ("" for none).
QString typeLine(const flat_status::FlatDetail& unit);

enum class UnitTap { Nothing, Toggle, BookingDetails, MembershipReserve, BookReserve };
// What a tap on a unit does. A sold or reserved unit without a booking opens nothing.
UnitTap unitTap(const flat_status::FlatDetail& unit, const QString& membershipFlag, const QString& salesAccountFlag,
                const QString& replyUserId);

// Chosen units' areas, summed exactly in hundredths.
class ChosenArea {
public:
    // Appends `id` with its area; false (and nothing chosen) when the area does not read as a number.
    bool choose(const QString& id, const Text& area);
    // Removes the first entry of `id`.
    void unchoose(const QString& id);
    bool contains(const QString& id) const;
    QStringList ids() const;
    bool isEmpty() const { return m_entries.isEmpty(); }
    // The sum as its shortest text, always with a fraction: "2450.0", "987.65".
    QString text() const;

private:
    QList<QPair<QString, qint64>> m_entries;
};

// ---- plot map

enum class PlotStatus { Available, Sold, Reserved };
PlotStatus plotStatus(const get_plot_listing::PlotDetail& plot);
QString plotStatusText(PlotStatus status);
QColor plotFill(const get_plot_listing::PlotDetail& plot);
// The closed outline of the points (non-zero winding); nullopt when a coordinate is not a decimal number.
std::optional<QPainterPath> outline(const QList<get_plot_listing::Move>& points);
// The label's top-left corner: the mean point less (4, 3).
QPointF labelOrigin(const QList<get_plot_listing::Move>& points);
// The first outline containing `point`, or -1.
int hitPlot(const QList<QPainterPath>& outlines, const QPointF& point);

// ---- pictures and brochure files

// The plot picture folder followed directly by `name`, percent-encoded except "/"; invalid for a ".." segment.
QUrl plotPictureUrl(const Text& name);
QUrl brochureUrl(const Text& file);
enum class BrochureKind { Pdf, Video, Picture };
// ".pdf" anywhere first, then ".mp4", in any case.
BrochureKind brochureKind(const Text& file);
// Only http and https addresses are opened or loaded.
bool isWebAddress(const QUrl& url);

} // namespace SalesRules
