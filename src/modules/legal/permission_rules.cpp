/*
 * Turns permission records into what a screen shows, without keeping state of its own. filterData
 * splits the records by type and puts flagged ones first, Lists::of picks the list for a tab, and
 * searchFunction narrows it by name. Status codes are positions in statusNames, which
 * statusPosition checks and statusColour relies on.
 */
#include "modules/legal/permission_rules.h"

#include <QLocale>
#include <algorithm>

namespace PermissionRules {

// The order is part of the data format: a status code is an index here, so inserting or moving a
// name changes the meaning of stored codes and the colours below.
const QStringList& statusNames() {
    static const QStringList names{
        QStringLiteral("Pending"),     QStringLiteral("Applied"),     QStringLiteral("In Process"),
        QStringLiteral("Issued"),      QStringLiteral("Payment Due"), QStringLiteral("Rejected"),
        QStringLiteral("Doc Missing"), QStringLiteral("Not Applied"), QStringLiteral("Paid")};
    return names;
}

// "3" gives 3, "Issued"; "9", a negative number, text that is not a number and a missing status
// give -1.
int statusPosition(const Text& status) {
    if (!status)
        return -1;
    bool ok = false;
    const int position = status->toInt(&ok);
    return ok && position >= 0 && position < statusNames().size() ? position : -1;
}

QColor statusColour(int position) {
    switch (position) {
    case 1:
    case 2:
        return {0xe0, 0x9f, 0x1d};
    case 3:
    case 8:
        return {0x36, 0x80, 0x19};
    case 4:
    case 5:
    case 6:
    case 7:
        return {0xbd, 0x09, 0x09};
    // Position 0, "Pending", and the -1 of an unknown status both end here in grey.
    default:
        return {0x75, 0x75, 0x75};
    }
}

// The sort is stable, so records keep their order within the flagged and unflagged groups: flags
// 0, 1, none, 1 on A, B, C, D give B, D, A, C.
Records flaggedFirst(const Records& records) {
    Records out = records;
    std::stable_sort(out.begin(), out.end(), [](const Record& a, const Record& b) {
        return a->permission_flag == QLatin1String("1") && b->permission_flag != QLatin1String("1");
    });
    return out;
}

// Returns a reference into this object, so the Lists must outlive its use. A type other than "0",
// "1" or "2" gets type3.
const Records& Lists::of(const QString& selectType) const {
    if (selectType == QLatin1String("0"))
        return all;
    if (selectType == QLatin1String("1"))
        return type1;
    if (selectType == QLatin1String("2"))
        return type2;
    return type3;
}

// A record with a missing or unknown type appears in `all` alone, so the three type lists can hold
// fewer records than `all`.
Lists filterData(const Records& details) {
    Lists lists;
    for (const Record& r : details) {
        const QString type = r->select_type.value_or(QString());
        if (type == QLatin1String("1"))
            lists.type1 << r;
        else if (type == QLatin1String("2"))
            lists.type2 << r;
        else if (type == QLatin1String("3"))
            lists.type3 << r;
    }
    lists.type1 = flaggedFirst(lists.type1);
    lists.type2 = flaggedFirst(lists.type2);
    lists.type3 = flaggedFirst(lists.type3);
    lists.all = flaggedFirst(details);
    return lists;
}

Records searchFunction(const Records& list, const QString& text) {
    if (text.isEmpty())
        return list;
    Records out;
    // A record without a name counts as having an empty one, so it drops out as soon as there is
    // text to search for.
    for (const Record& r : list)
        if (r->permission_name.value_or(QString()).contains(text, Qt::CaseInsensitive))
            out << r;
    return out;
}

bool opensDocuments(int position, const QString& selectType) {
    return (position == 0 || position == 1) && (selectType == QLatin1String("0") || selectType == QLatin1String("1"));
}

QString expiryText(const QString& expDate) {
    return expDate.isEmpty() ? QStringLiteral("Set Expiry Date") : QStringLiteral("Expired - ") + expDate;
}

bool isPdfName(const QString& fileName) {
    return fileName.contains(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

// The locale is fixed to English so the month does not follow the device language: 5 March 2024
// gives "5 Mar 2024".
QString uploadDate(const QDate& date) {
    return QLocale(QLocale::English).toString(date, QStringLiteral("d MMM yyyy"));
}

} // namespace PermissionRules
