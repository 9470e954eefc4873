/*
 * Reads the service's dates and turns schedule items into the flat JSON that updates and
 * duplications send. An item goes through DupliacateDataPms::of, then toJson, and the list form
 * joins several such records. The fixed dates kEarly and kLate stand for missing dates in memory,
 * and toJson turns them back into empty text.
 */
#include "modules/schedule/records/ws_get_pms_structure.h"

#include <QStringList>

#include "core/date_format.h"

namespace schedule_dates {
std::optional<QDate> parseDate(const QString& text) {
    // Nearly every date is a plain day: read as a date-time it would go through the local time zone, a lookup
    // that costs more than the rest of an item's reading.
    if (text.size() == 10) {
        // A ten-character text that is no valid ISO day falls through to parseIso instead of
        // failing at once.
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (day.isValid())
            return day;
    }
    const std::optional<QDateTime> parsed = DateFormat::parseIso(text);
    if (!parsed || !parsed->date().isValid())
        return std::nullopt;
    return parsed->date();
}
} // namespace schedule_dates

namespace ws_get_pms_structure {

DupliacateDataPms DupliacateDataPms::of(const PmsStructure& item, bool keepDates) {
    DupliacateDataPms d;
    d.mstPmsId = item.mst_pms_id;
    d.pmsCategoryName = item.pms_category_name;
    d.parentIdFk = item.parent_id_fk;
    d.pmsOrderNo = item.pms_order_no;
    d.pmsColorCode = item.pms_color_code;
    // Without keepDates, a start of 2000-01-01 or an end of 2101-01-01 is left as none. Only a
    // start equal to kEarly and an end equal to kLate count as missing.
    if (keepDates || item.pms_start_date != schedule_dates::kEarly)
        d.pmsStartDate = item.pms_start_date;
    if (keepDates || item.pms_end_date != schedule_dates::kLate)
        d.pmsEndDate = item.pms_end_date;
    d.minDate = item.min_date;
    d.maxDate = item.max_date;
    d.projectPmsIdFk = item.project_pms_id_fk;
    d.totalDays = item.pms_total_days;
    d.pms_color_code = item.pms_color_code;
    return d;
}

QString DupliacateDataPms::toJson() const {
    using schedule_dates::kEarly;
    using schedule_dates::kLate;
    // Each date is checked against its own fixed date only: kEarly for start and max, kLate for
    // end and min, the same pairs that reading uses. A start of 2000-01-01 is therefore written as
    // "" even when keepDates kept it, but a start of 2101-01-01 is written out.
    auto day = [](const std::optional<QDate>& d, const QDate& sentinel) {
        return d && *d != sentinel ? d->toString(Qt::ISODate) : QString();
    };
    JsonWriter w;
    w.text("pms_color_code", pms_color_code);
    w.text("mstPmsId", mstPmsId);
    w.text("pmsCategoryName", pmsCategoryName);
    w.text("parentIdFk", parentIdFk);
    w.text("pmsOrderNo", pmsOrderNo);
    w.text("pmsColorCode", pmsColorCode);
    w.requiredText("pmsStartDate", day(pmsStartDate, kEarly));
    w.requiredText("pmsEndDate", day(pmsEndDate, kLate));
    w.requiredText("maxDate", day(maxDate, kEarly));
    w.requiredText("minDate", day(minDate, kLate));
    w.text("projectPmsIdFk", projectPmsIdFk);
    return w.result();
}

// Each record is already JSON text, so joining with commas is enough; no records give "[]".
QString toJson(const QList<DupliacateDataPms>& records) {
    QStringList parts;
    parts.reserve(records.size());
    for (const DupliacateDataPms& r : records)
        parts << r.toJson();
    return u'[' + parts.join(u',') + u']';
}

} // namespace ws_get_pms_structure

ProjectSchedule projectScheduleFromJson(const QByteArray& body) {
    return parseBody<ProjectSchedule>(body);
}
