/*
 * Describes a slab checklist as an outer object, an optional Response and the items in it. The
 * Response carries a remark and an id for the list as a whole, while each item has its own id,
 * answer and remark. The io() templates name the JSON keys for all three levels.
 */
#pragma once

#include <QList>
#include <optional>

#include "core/json_record.h"

namespace projectSlabCheckList {

// One checklist item; the editors change its answer and remark in place and send the whole list back.
struct SlabCheckList {
    Text id;
    Text name;
    // A Text, so it may also hold no value; that is distinct from "0".
    Text check_flag; // "1" Yes, "2" No, "0" not answered
    Text check_remark;
    template <class Io> void io(Io& f) {
        f.text("id", id);
        f.text("name", name);
        f.text("check_flag", check_flag);
        f.text("check_remark", check_remark);
    }
};

struct SlabCheckListResponse {
    Text error_code;
    Text msg;
    // Belongs to the whole list; the remark on a single item is check_remark.
    Text remark;
    Text project_slab_check_id;
    QList<SlabCheckList> slab_check_list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.text("remark", remark);
        f.text("project_slab_check_id", project_slab_check_id);
        f.list("slab_check_list", slab_check_list);
    }
};

struct ProjectSlabCheckList {
    std::optional<SlabCheckListResponse> Response;
    template <class Io> void io(Io& f) { f.object("Response", Response); }
};

} // namespace projectSlabCheckList

using projectSlabCheckList::ProjectSlabCheckList;
using projectSlabCheckList::SlabCheckList;
using projectSlabCheckList::SlabCheckListResponse;

ProjectSlabCheckList projectSlabCheckListFromJson(const QByteArray& body);
