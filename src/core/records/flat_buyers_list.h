#pragma once

#include "core/json_record.h"

// One buyer of a booking, entered on the buyer-details step: one for an end buyer, one per flat for an investor.
namespace flat_buyers_list {

struct BuyerListDetail {
    Text buyer_name;
    Text mobile_number;
    Text emailid;
    Text address;
    Text flatNo;
    Text flatArea;
    Text flat_id;
    Text index;
    Text pan;
    Text aadhar;
    Text panfileName;
    Text aadharfileName;
    template <class Io> void io(Io& f) {
        f.text("buyer_name", buyer_name);
        f.text("mobile_number", mobile_number);
        f.text("emailid", emailid);
        f.text("address", address);
        f.text("flatNo", flatNo);
        f.numberText("flatArea", flatArea);
        f.text("flat_id", flat_id);
        f.text("index", index);
        f.text("pan", pan);
        f.text("aadhar", aadhar);
        f.text("panfileName", panfileName);
        f.text("aadharfileName", aadharfileName);
    }
};

} // namespace flat_buyers_list
