#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <optional>

#include "models/flat_buyer_upload_files.h"
#include "models/flat_buyers_list.h"
#include "ui/views/salesmanagement/booking_rules.h"

// A sale booking as each step of the chain hands it to the next, under the names the steps share. The flats,
// charges and parking places are the booking form's own records, so a later step that writes into one changes
// what the form holds. The project id, its name and the tower id travel in the steps' ProjectScope.
struct BookingHandOver {
    double rate_put = 0;
    QString total_value;
    QList<BookingRules::SharedCharge> customer_charges;
    QList<BookingRules::SharedFlat> flatList;
    QList<BookingRules::SharedPlace> parkinglist;
    QString buyer_email;
    QString buyer_number;
    QString buyer_name;
    QString flag_investor;
    double area_sqft = 0;
    QString inventry_flat_name;
    QString funding_type;
    QString broker_id;
    QString broker_percentage;
    QString flat_buyer_id;
    QString finishing_type;
    QString flat_area;
    QString flat_value;
    QString gst_value;
    QString flat_market_value;
    QString no_of_park;
    QString podium_id;
    QString flat_remark;
    QString sd_value;
    QString flag_stump_cal;
};

// The buyers and identity documents of the buyer-details step; the step and the ones after it hold the same
// lists.
struct BuyerDocuments {
    QSharedPointer<QList<flat_buyers_list::BuyerListDetail>> arrBuyerDetails =
        QSharedPointer<QList<flat_buyers_list::BuyerListDetail>>::create();
    QSharedPointer<QList<flat_buyer_upload_files::BuyerUploadFiles>> arrPanFilesUpload =
        QSharedPointer<QList<flat_buyer_upload_files::BuyerUploadFiles>>::create();
    QSharedPointer<QList<flat_buyer_upload_files::BuyerUploadFiles>> arrAadharFilesUpload =
        QSharedPointer<QList<flat_buyer_upload_files::BuyerUploadFiles>>::create();
    QSharedPointer<QList<flat_buyer_upload_files::PickedFile>> arrayPanCardFilesBytes =
        QSharedPointer<QList<flat_buyer_upload_files::PickedFile>>::create();
    QSharedPointer<QList<flat_buyer_upload_files::PickedFile>> arrayAadharFilesBytes =
        QSharedPointer<QList<flat_buyer_upload_files::PickedFile>>::create();
};

// What the buyer-details step hands to the payment terms: the booking with the first buyer's Aadhaar number,
// PAN and address, the rate as text, and the step's lists.
struct PaymentTermsHandOver {
    BookingHandOver booking;
    QString aadhar_no;
    QString pan_no;
    QString rate_text;
    std::optional<QString> strAddress;
    BuyerDocuments documents;
};
