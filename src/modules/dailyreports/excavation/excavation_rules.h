#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QTime>
#include <QUrl>

#include "core/network_handler.h"
#include "core/project_scope.h"
#include "modules/dailyreports/records/get_default_excavation_list.h"
#include "modules/dailyreports/records/get_excavation_list.h"

using TitledRows = QList<QPair<QString, QString>>;

// A bottom-bar quantity with two decimals; absent or unreadable counts as 0.
QString bottomBarQuantity(const Text& value);
// The list and the detail show a trip's truck rows for every vehicle type but "1".
bool showsTruckRows(const FinalExcavalionList& trip);
// "dd-MM-yyyy by <user>", today's date when the trip has none.
QString tripDate(const FinalExcavalionList& trip, const QDate& today);
// The rows of a trip card, title and value, in their order.
TitledRows tripCardRows(const FinalExcavalionList& trip, const QDate& today);
// The rows of a trip's detail above its documents, and those below them.
TitledRows tripDetailRowsAbove(const FinalExcavalionList& trip);
TitledRows tripDetailRowsBelow(const FinalExcavalionList& trip, const QDate& today);
// A document's caption: its first character in upper case, the rest in lower case.
QString documentCaption(const QString& fileName);
// Whether a file opens as a PDF: its extension, whatever its case, is "pdf".
bool isPdfName(const QString& fileName);
QUrl excavationDocumentUrl(const QString& fileName);

Fields excavationListFields(const QString& userId, const ProjectScope& scope, const QString& slabId,
                            const QString& royalty, const QString& offset, const QString& truck);

// The trip form shows its truck rows for vehicle type "0" only.
bool formShowsTruckRows(const QString& vehicleType);
// The held id of the vehicle type the form starts with ("0" for an entry without id), and of one chosen in the
// dialog ("-1" for an entry without id).
QString presetVehicleTypeId(const TruckSize& entry);
QString chosenVehicleTypeId(const TruckSize& entry);
// A picked time: "h:mm AP" in English, or "HH:mm" on the 24-hour clock.
QString shiftTimeText(const QTime& time, bool twentyFourHour);
// Whether the system's short time format runs on the 24-hour clock.
bool systemUses24HourClock();

struct TripEntry {
    QString vehicleType, vehicleNo, truckSize, cumLoaded, royaltyType, challanNo, excavatedFrom, date;
    QString hiringCharges, shiftStartDate, shiftEndDate, shiftStartTime, shiftEndTime, shiftRequired;
};
// The nineteen fields of a trip, whatever rows the vehicle type shows.
Fields addVehicleFields(const QString& userId, const ProjectScope& scope, const QString& slabId, const TripEntry& e);
