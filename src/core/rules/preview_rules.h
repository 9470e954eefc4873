#pragma once

#include <QString>
#include <QUrl>

#include "core/records/get_po_preview_html.h"
#include "core/records/get_wo_preview_html.h"

// The rules of the order and work-order previews.
namespace PreviewRules {

inline const QString kUploadSignature = QStringLiteral("Kindly upload digital signature on backend.");

// What SIGN PURCHASE ORDER DIGITALLY opens first.
struct SignStart {
    enum Step { Confirm, UploadSignature, BudgetWarning };
    Step step = Confirm;
    QString warning; // the budget warning's text
};
SignStart signStart(const QString& budgetNotSet, const QString& overBudget, const QString& signatureFlag);

// Whether the user may sign or reject: any flag but "0"; an absent one counts as "0".
bool authorised(const Text& authorizeFlag);

// Whether a reply holds every key the signable preview draws from.
bool signableReplyComplete(const get_po_preview_html::ResponseGetPoPreviewHtml& reply);
// The read-only preview needs only the stored PDF's keys.
bool readOnlyReplyComplete(const get_po_preview_html::ResponseGetPoPreviewHtml& reply);

// "<grade>  : <change>%", "--" for what the reply left out.
QString tickerText(const get_po_preview_html::PriceStructure& change);
// Whether the price went up: the difference, in hundredths, is above 0 (absent or no number: no rise).
bool priceRose(const Text& difference);
// The ticker's offset kept within one round of its entries, which repeat without end.
double wrapTickerOffset(double offset, double cycleWidth);

// The controls of the work-order preview for the opener's status word.
struct WoControls {
    bool download = false;
    bool signAndReject = false;
};
WoControls woControls(const QString& status);

// filePath + "/" + fileName with the name percent-encoded; invalid unless the address is http or https.
QUrl documentUrl(const Text& filePath, const Text& fileName);

} // namespace PreviewRules
