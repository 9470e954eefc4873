/*
 * Derives the labels, colours, tap results, areas, outlines and addresses of the sales screens
 * from reply records. For flats, unitKind is decided first and the status text, size, type and tap
 * build on it; the colour in turn is read from the status text. Plots follow their own path
 * through plotStatus, with outline giving the shapes that hitPlot searches. ChosenArea is the only
 * part that keeps state, a list of ids with their areas in hundredths. Flats and plots use
 * different status codes, so the two sets of rules cannot be swapped.
 */
#include "core/rules/sales_rules.h"

#include <QStringList>

#include "core/number_format.h"
#include "core/service_config.h"

namespace SalesRules {

// Only exactly "1" counts as set; an absent flag, "true" or "2" does not.
bool isSet(const Text& flag) {
    return flag && *flag == u"1";
}

bool isSet(const QString& flag) {
    return flag == u"1";
}

QString money(const QString& figure) {
    const std::optional<double> v = parseNumber(figure);
    return v ? currencyFormat(*v) : QStringLiteral("--");
}

QString paymentToReceive(const Text& sold, const Text& received) {
    const std::optional<double> a = parseNumber(sold.value_or(QString()));
    const std::optional<double> b = parseNumber(received.value_or(QString()));
    if (!a || !b)
        return {};
    // Subtracting whole hundredths avoids binary remainders: 100.10 less 40.05 is 10010 - 4005 =
    // 6005, shown as 60.05. The result is negative when more was received than sold.
    return shortestNumberText(double(toHundredths(*a) - toHundredths(*b)) / 100.0, false);
}

QString totalSoldLabel(const QString& soldArea, const QString& soldValue) {
    const std::optional<double> area = parseNumber(soldArea);
    QString bracket;
    // An area of "0.00" would divide by nothing: the bracket is left out as for "0".
    if (area && toHundredths(*area) > 0) {
        // The rate is value divided by area, so 2500000 over 500 gives 5000. An unreadable value
        // leaves "--" in the rate's place and keeps the area.
        const std::optional<double> value = parseNumber(soldValue);
        bracket =
            u'(' + soldArea + u" Sq.Ft. X " + (value ? currencyFormat(*value / *area) : QStringLiteral("--")) + u')';
    }
    return u"Total Sold " + bracket + u' ';
}

QString unsoldLabel(const QString& availableArea, const QString& averageRate) {
    return u"Unsold Inventory (" + availableArea + u" Sq.Ft X " + money(averageRate) + u')';
}

Towers towerChoices(const QList<get_sale_management_main::OrderList>& orders, const QString& projectId,
                    const QString& towarId) {
    Towers out;
    if (orders.isEmpty())
        return out;
    // This entry has an empty id and is offered whenever there are orders, even if none belongs to
    // the project. It is not compared with towarId, so it never sets matchedName.
    out.choices.append({Text(QString()), Text(QStringLiteral("All Towers"))});
    for (const auto& order : orders) {
        if (order.id.value_or(QString()) != projectId)
            continue;
        for (const auto& tower : order.towar_list) {
            out.choices.append(tower);
            // The first matching tower wins. One without a name still counts as matched, with an
            // empty name.
            if (tower.towar_id.value_or(QString()) == towarId && !out.matchedName)
                out.matchedName = tower.towar_name.value_or(QString());
        }
        // Only the first order with this project id supplies towers.
        break;
    }
    return out;
}

// An absent or unlisted floor type ends as Blocked, which gives the unit no type line and no tap
// action.
UnitKind unitKind(const flat_status::FlatDetail& unit) {
    const QString kind = unit.floor_type_id.value_or(QString());
    if (kind == u"1" || kind == u"6")
        return UnitKind::Bookable;
    if (kind == u"2" || kind == u"9")
        return UnitKind::Parking;
    if (kind == u"3")
        return UnitKind::TypeOnly;
    return UnitKind::Blocked;
}

QString unitStatusText(const flat_status::FlatDetail& unit) {
    switch (unitKind(unit)) {
    case UnitKind::Parking:
        return QStringLiteral("Podium/Parking");
    case UnitKind::Bookable: {
        // For a bookable unit "0" is sold and "3" reserved; every other value, an absent one
        // included, reads as available.
        const QString status = unit.available_status.value_or(QString());
        if (status == u"0")
            return QStringLiteral("Sold");
        if (status == u"3")
            return QStringLiteral("Reserved");
        return QStringLiteral("Available");
    }
    case UnitKind::TypeOnly:
    case UnitKind::Blocked:
        break;
    }
    return QStringLiteral("Blocked/Fitness Center/Society/ Office");
}

QColor unitColour(const flat_status::FlatDetail& unit) {
    // The colour hangs on the exact wording from unitStatusText. If a text changes there but not
    // here, its units turn grey.
    const QString status = unitStatusText(unit);
    if (status == u"Podium/Parking")
        return QColor(0xF5, 0xAA, 0x42);
    if (status == u"Sold")
        return QColor(0xE5, 0x0C, 0x11);
    if (status == u"Reserved")
        return QColor(0x32, 0x5E, 0xA8);
    if (status == u"Available")
        return QColor(0x01, 0x6F, 0x01);
    return QColor(0x9E, 0x9E, 0x9E);
}

QString unitNumber(const Text& flatName) {
    if (!flatName)
        return {};
    // Without a "-" lastIndexOf gives -1, so mid starts at 0 and the whole name is kept.
    // "A-Wing-1203" gives "1203".
    return flatName->mid(flatName->lastIndexOf(u'-') + 1).trimmed();
}

QString sizeLine(const flat_status::FlatDetail& unit) {
    const QString area = unit.flat_area.value_or(QString());
    // A parking unit shows its two figures as "area/park", or nothing when either is missing, as
    // half a pair would mislead.
    if (unitKind(unit) == UnitKind::Parking) {
        const QString park = unit.available_park.value_or(QString());
        return area.isEmpty() || park.isEmpty() ? QString() : area + u'/' + park;
    }
    return area + (unit.is_parking == QStringLiteral("1") ? QStringLiteral(" ") : QStringLiteral(" Sq.Ft."));
}

QString typeLine(const flat_status::FlatDetail& unit) {
    const UnitKind kind = unitKind(unit);
    if (kind != UnitKind::Bookable && kind != UnitKind::TypeOnly)
        return {};
    return unit.flat_type.value_or(QString());
}

// Kind is tested first, then status, then the flags. Sold units open only with a buyer entry and
// the sales account flag set; units neither sold nor reserved toggle whatever the flags say.
UnitTap unitTap(const flat_status::FlatDetail& unit, const QString& membershipFlag, const QString& salesAccountFlag,
                const QString& replyUserId) {
    if (unitKind(unit) != UnitKind::Bookable)
        return UnitTap::Nothing;
    const QString status = unit.available_status.value_or(QString());
    const bool booked = !unit.flat_buyer_details.isEmpty();
    if (status == u"0")
        return booked && isSet(salesAccountFlag) ? UnitTap::BookingDetails : UnitTap::Nothing;
    if (status == u"3") {
        // This return also protects the at(0) below, which needs at least one buyer entry.
        if (!booked)
            return UnitTap::Nothing;
        // Membership is tested before the sales account, so a user with both flags set gets
        // MembershipReserve.
        if (isSet(membershipFlag))
            return UnitTap::MembershipReserve;
        // The service must still refuse a reservation that is not this user's: this test only hides the way in.
        const bool ownReservation =
            salesAccountFlag == u"0" && unit.flat_buyer_details.at(0).user_id_fk.value_or(QString()) == replyUserId;
        return isSet(salesAccountFlag) || ownReservation ? UnitTap::BookReserve : UnitTap::Nothing;
    }
    return UnitTap::Toggle;
}

// An unreadable area returns false and leaves the list as it was. Ids are not compared: one chosen
// twice is held twice and counts twice in the sum.
bool ChosenArea::choose(const QString& id, const Text& area) {
    const std::optional<double> v = parseNumber(area.value_or(QString()));
    if (!v)
        return false;
    m_entries.append({id, toHundredths(*v)});
    return true;
}

void ChosenArea::unchoose(const QString& id) {
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).first == id) {
            // Removes the earliest entry with this id and stops, so a second entry with the same
            // id stays.
            m_entries.removeAt(i);
            return;
        }
}

bool ChosenArea::contains(const QString& id) const {
    for (const auto& e : m_entries)
        if (e.first == id)
            return true;
    return false;
}

QStringList ChosenArea::ids() const {
    QStringList out;
    for (const auto& e : m_entries)
        out << e.first;
    return out;
}

QString ChosenArea::text() const {
    // Areas 650.25 and 700.5 are held as 65025 and 70050; they add to 135075, which is 1350.75.
    // With nothing chosen the sum is 0.
    qint64 sum = 0;
    for (const auto& e : m_entries)
        sum += e.second;
    return shortestNumberText(double(sum) / 100.0, true);
}

PlotStatus plotStatus(const get_plot_listing::PlotDetail& plot) {
    // Here "1" means sold, whereas a flat uses "0" for that; "3" is reserved in both.
    const QString status = plot.available_status.value_or(QString());
    if (status == u"1")
        return PlotStatus::Sold;
    if (status == u"3")
        return PlotStatus::Reserved;
    return PlotStatus::Available;
}

QString plotStatusText(PlotStatus status) {
    switch (status) {
    case PlotStatus::Sold:
        return QStringLiteral("Sold");
    case PlotStatus::Reserved:
        return QStringLiteral("Reserved");
    case PlotStatus::Available:
        break;
    }
    return QStringLiteral("Available");
}

QColor plotFill(const get_plot_listing::PlotDetail& plot) {
    switch (plotStatus(plot)) {
    case PlotStatus::Reserved:
        return QColor(0x70, 0x9F, 0xE6);
    case PlotStatus::Sold:
        return QColor(0xE6, 0x5E, 0x43);
    case PlotStatus::Available:
        break;
    }
    // Selection shows only on an available plot, because the sold and reserved colours have
    // returned already. The flag is the word "true", not "1".
    return plot.selected == u"true" ? QColor(0xFF, 0xEB, 0x3B) : QColor(0x81, 0xD1, 0x64);
}

namespace {
// A point needs both coordinates; a missing one is not taken as 0, which would pull the shape
// towards an edge.
std::optional<QPointF> pointOf(const get_plot_listing::Move& m) {
    const std::optional<double> x = parseNumber(m.x.value_or(QString()));
    const std::optional<double> y = parseNumber(m.y.value_or(QString()));
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x, *y);
}
} // namespace

// One unreadable corner rejects the whole outline, since skipping it would draw a different shape.
// An empty list is not a failure and gives an empty path.
std::optional<QPainterPath> outline(const QList<get_plot_listing::Move>& points) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const std::optional<QPointF> p = pointOf(points.at(i));
        if (!p)
            return std::nullopt;
        if (i == 0)
            path.moveTo(*p);
        else
            path.lineTo(*p);
    }
    if (points.size() > 1)
        path.closeSubpath();
    return path;
}

// Unlike outline, this skips unreadable points and averages the rest. Corners (0,0), (10,0),
// (10,10) and (0,10) have the mean (5,5), so the label starts at (1,2). With no readable point it
// starts at (-4,-3).
QPointF labelOrigin(const QList<get_plot_listing::Move>& points) {
    QPointF sum;
    int n = 0;
    for (const auto& m : points)
        if (const std::optional<QPointF> p = pointOf(m)) {
            sum += *p;
            ++n;
        }
    const QPointF mean = n > 0 ? sum / n : QPointF();
    return mean - QPointF(4, 3);
}

// Where outlines overlap, the earlier one wins. The result is a position in outlines, so the
// caller's plots must be in the same order. An empty path contains no point and is never hit.
int hitPlot(const QList<QPainterPath>& outlines, const QPointF& point) {
    for (qsizetype i = 0; i < outlines.size(); ++i)
        if (outlines.at(i).contains(point))
            return int(i);
    return -1;
}

// A ".." segment would climb out of the picture folder once the address is resolved, so such a
// name gives an empty address. Only a whole segment counts: "plan..2.png" passes.
QUrl plotPictureUrl(const Text& name) {
    if (!name || name->isEmpty())
        return {};
    // Appended without a separator of its own; its "/" stay, so the name can sit in a sub-folder.
    for (const QString& segment : name->split(u'/'))
        if (segment == u"..")
            return {};
    // "/north side.png" becomes "/north%20side.png". Strict parsing then makes a malformed address
    // invalid instead of repairing it.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(*name, "/"));
    return QUrl(ServiceConfig::baseUrl() + u"/kelmaren-new/media/backend/images/plot-direction-img" + encoded,
                QUrl::StrictMode);
}

QUrl brochureUrl(const Text& file) {
    return ServiceConfig::mediaUrl(QStringLiteral("images/brochure-plan"), file.value_or(QString()));
}

// The endings are looked for anywhere in the name, PDF first, so "tour.mp4.pdf" is a Pdf. An
// absent name falls through to Picture.
BrochureKind brochureKind(const Text& file) {
    const QString name = file.value_or(QString());
    if (name.contains(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return BrochureKind::Pdf;
    if (name.contains(QLatin1String(".mp4"), Qt::CaseInsensitive))
        return BrochureKind::Video;
    return BrochureKind::Picture;
}

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    // The host test turns away addresses such as "http:/page", which have a web scheme but name no
    // server.
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

} // namespace SalesRules
