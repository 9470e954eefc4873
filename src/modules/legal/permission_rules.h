#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "modules/legal/records/project_permission.h"

// The rules of the permissions screen, over records that its lists share.
namespace PermissionRules {

using Record = std::shared_ptr<project_permission::PermissionDetail>;
using Records = QList<Record>;

// The nine statuses by position.
const QStringList& statusNames();
// The position of a `status`, -1 when absent or outside the list.
int statusPosition(const Text& status);
QColor statusColour(int position);

// Flagged ("1") records first, each group in its previous order.
Records flaggedFirst(const Records& records);

// The lists a reply gives: all of them and those of select type "1", "2" and "3", each flagged first.
struct Lists {
    Records all;
    Records type1;
    Records type2;
    Records type3;
    // A tab's list: "0" all, "1", "2", any other the type 3 list.
    const Records& of(const QString& selectType) const;
};
Lists filterData(const Records& details);

// The entries of `list` whose name holds `text`, in any case; the whole list for an empty text.
Records searchFunction(const Records& list, const QString& text);

// Whether the row at `position` carries "Upload" on its second line and opens its documents when tapped.
bool opensDocuments(int position, const QString& selectType);

// "Set Expiry Date", or "Expired - " and the date.
QString expiryText(const QString& expDate);

// Whether a list-of-documents file is a PDF (".pdf" anywhere, any case).
bool isPdfName(const QString& fileName);

// Today's date as an upload marks it: "d MMM yyyy" with English month names.
QString uploadDate(const QDate& date);

} // namespace PermissionRules
