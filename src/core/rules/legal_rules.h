#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "core/json_record.h"

// The rules the legal screens share.
namespace LegalRules {

inline const QColor grey{0x9e, 0x9e, 0x9e};
inline const QColor amber{0xe0, 0x9f, 0x1d};
inline const QColor green{0x36, 0x80, 0x19};
inline const QColor red{0xbd, 0x09, 0x09};

// "Pending", "In Process", "Applied", "Issued".
const QStringList& statusNames();
// The position of a document's `legal_status` (absent counts as 0); -1 for a value outside the list.
int statusPosition(const Text& status);
// The name of a position, "" outside the list.
QString statusName(int position);
// Grey, amber, amber, green; grey outside the list.
QColor statusColour(int position);

// Rows flagged "1" first, each group in its previous order.
template <class Row> void flagFirst(QList<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.legal_flag == QLatin1String("1") && b.legal_flag != QLatin1String("1");
    });
}

struct Chip {
    QString text;
    bool red = false;
};
// "Set Notify Date" when none is set; else "Notify On - " and the date, red while expiring.
Chip notifyChip(const Text& expDate, const Text& isExpiring);
// The sub-documents' chip: always "Notify On - " and the end date, red while expiring.
Chip subNotifyChip(const Text& endDate, const Text& isExpiring);

// A date as the service takes it: yyyy-MM-dd.
QString formatDate(const QDate& date);

// The bounds of the dates a user may pick, by today.
struct Bounds {
    QDate first;
    QDate last;
};
Bounds initiatedBounds(const QDate& today);
Bounds notifyBounds(const QDate& today);

} // namespace LegalRules
