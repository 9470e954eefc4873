#pragma once

#include <QList>
#include <QString>

#include "modules/bookingforms/booking_hand_over.h"

// The buyer-details step's rules: its buyer entries and what it hands to the payment terms.
namespace BuyerDetailsRules {

// One entry for an end buyer (`flag_investor` "0"), else one per chosen flat with the flat's own contacts.
QList<flat_buyers_list::BuyerListDetail> buyerEntries(const BookingHandOver& booking);

// The booking with what was entered: the first entry's Aadhaar number, PAN and address, and for an end buyer the
// name, e-mail and mobile number as edited here.
PaymentTermsHandOver paymentTermsHandOver(const BookingHandOver& booking, const BuyerDocuments& documents);

// Whether a picked file is a picture or PDF an identity document may be (jpg, jpeg, png, pdf in any case).
bool isIdentityFile(const QString& path);
inline const QStringList kIdentityFileTypes{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                            QStringLiteral("pdf")};

// Keeps `file` as the one pick of entry `index`: a pick made before for the entry goes.
void keepPick(QList<flat_buyer_upload_files::BuyerUploadFiles>& uploads,
              QList<flat_buyer_upload_files::PickedFile>& files, int index,
              const flat_buyer_upload_files::PickedFile& file);

} // namespace BuyerDetailsRules
