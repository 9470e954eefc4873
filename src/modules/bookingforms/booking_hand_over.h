#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <optional>

#include "core/records/flat_buyer_upload_files.h"
#include "core/records/flat_buyers_list.h"
#include "core/records/get_buyer_template.h"
#include "modules/bookingforms/booking_rules.h"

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

// A club membership's details; all empty for a sale.
struct MemberDetails {
    QString member_dob;
    QString spouse_name;
    QString spouse_dob;
    QString child_name_1;
    QString child_1_dob;
    QString child_name_2;
    QString child_2_dob;
    QString wedding_aniversary;
    QString residential_address;
    QString correspndence_address;
    QString exprected_wedding_year;
    QString member_ship_period;
    QString member_aadhar_no;
};

// What the payment terms receive, from the buyer-details step or the membership form: the booking with the first
// buyer's Aadhaar number, PAN and address, the rate as text, the buyers and their documents, and for a club
// membership ("1") the member's details.
struct PaymentTermsHandOver {
    BookingHandOver booking;
    QString aadhar_no;
    QString pan_no;
    QString rate_text;
    std::optional<QString> strAddress;
    BuyerDocuments documents;
    QString memberShipform = QStringLiteral("0");
    MemberDetails member;
};

// What the preview receives: all of that, the stages that go on and whether they came from a template ("1").
struct PreviewHandOver {
    PaymentTermsHandOver terms;
    QList<get_buyer_template::MasoryList> paymentStages;
    QString payment_term_type;
};
