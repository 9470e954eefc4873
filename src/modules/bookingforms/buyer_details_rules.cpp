/*
 * Turns a booking into editable buyer entries and turns the edited entries back into what the
 * payment terms need. A booking whose flag_investor is "0" gives a single entry, and its edits
 * flow back into the booking; otherwise the flats supply the entries and the booking's own
 * contacts stay as they were. The picks of identity files are kept in step with the entries
 * through the entry's index.
 */
#include "modules/bookingforms/buyer_details_rules.h"

#include <QFileInfo>

#include "core/number_format.h"

using flat_buyer_upload_files::BuyerUploadFiles;
using flat_buyers_list::BuyerListDetail;

namespace BuyerDetailsRules {

QList<BuyerListDetail> buyerEntries(const BookingHandOver& booking) {
    const QString none;
    if (booking.flag_investor == u"0") {
        BuyerListDetail entry;
        entry.buyer_name = booking.buyer_name;
        entry.mobile_number = booking.buyer_number;
        entry.emailid = booking.buyer_email;
        entry.flatNo = booking.inventry_flat_name;
        entry.index = QStringLiteral("0");
        entry.address = entry.flatArea = entry.flat_id = entry.pan = entry.aadhar = entry.panfileName =
            entry.aadharfileName = none;
        return {entry};
    }
    QList<BuyerListDetail> out;
    // Null flats are skipped and the index counts the entries kept, not the flats walked: a list
    // of flat, null, flat gives indexes "0" and "1".
    for (qsizetype i = 0; i < booking.flatList.size(); ++i) {
        const BookingRules::SharedFlat& flat = booking.flatList.at(i);
        if (!flat)
            continue;
        BuyerListDetail entry;
        entry.buyer_name = none;
        entry.mobile_number = flat->mobile_number;
        entry.emailid = flat->emailid;
        entry.address = flat->address;
        entry.aadhar = flat->aadhar;
        entry.flatNo = flat->flat_name;
        entry.flatArea = flat->flat_area;
        entry.flat_id = flat->flat_id;
        entry.index = QString::number(out.size());
        entry.pan = entry.panfileName = entry.aadharfileName = none;
        out << entry;
    }
    return out;
}

PaymentTermsHandOver paymentTermsHandOver(const BookingHandOver& booking, const BuyerDocuments& documents) {
    PaymentTermsHandOver out;
    out.booking = booking;
    out.documents = documents;
    out.rate_text = shortestNumberText(booking.rate_put);
    const QList<BuyerListDetail>& entries = *documents.arrBuyerDetails;
    // With no entries the booking, documents and rate still go on, only without Aadhaar number,
    // PAN and address.
    if (entries.isEmpty())
        return out;
    const BuyerListDetail& first = entries.first();
    out.aadhar_no = first.aadhar.value_or(QString());
    out.pan_no = first.pan.value_or(QString());
    out.strAddress = first.address;
    // An end buyer's details as corrected on this step are the ones that go on.
    if (booking.flag_investor == u"0") {
        out.booking.buyer_name = first.buyer_name.value_or(QString());
        out.booking.buyer_email = first.emailid.value_or(QString());
        out.booking.buyer_number = first.mobile_number.value_or(QString());
    }
    return out;
}

bool isIdentityFile(const QString& path) {
    // Only the text after the last dot counts: "scan.PDF" passes, "scan.pdf.zip" does not.
    return kIdentityFileTypes.contains(QFileInfo(path).suffix().toLower());
}

void keepPick(QList<BuyerUploadFiles>& uploads, QList<flat_buyer_upload_files::PickedFile>& files, int index,
              const flat_buyer_upload_files::PickedFile& file) {
    // The two lists run side by side, one file per upload.
    for (qsizetype i = uploads.size() - 1; i >= 0; --i)
        if (uploads.at(i).index == index) {
            // Walking backwards keeps the positions still to be visited valid after a removal.
            // With uploads for entries 0 and 1, a new pick for 0 leaves them ordered 1, 0.
            uploads.removeAt(i);
            if (i < files.size())
                files.removeAt(i);
        }
    uploads.append({file.name, index, file});
    files.append(file);
}

} // namespace BuyerDetailsRules
