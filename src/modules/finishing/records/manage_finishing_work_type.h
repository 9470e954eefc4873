#pragma once

#include <QList>

#include "core/json_record.h"

// The finishing work types offered for one kind, exterior or interior, with whether the project takes each.
namespace manage_finishing_work_type {

struct FinishingProjectList {
    QString mst_work_id;
    QString mst_work_name;
    QString mst_finishing_id;
    QString is_active;
    QString unit;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("mst_work_id", mst_work_id);
        f.textOrEmpty("mst_work_name", mst_work_name);
        f.textOrEmpty("mst_finishing_id", mst_finishing_id);
        f.textOrEmpty("is_active", is_active);
        f.textOrEmpty("unit", unit);
    }
};

struct ManageFinishingWorkTypeResponse {
    QList<FinishingProjectList> finishing_project_list;
    template <class Io> void io(Io& f) { f.list("finishing_project_list", finishing_project_list); }
};

// One changed choice of the save.
struct FinishingProjectListTemp {
    QString mst_finishing_id;
    QString is_active;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("mst_finishing_id", mst_finishing_id);
        f.textOrEmpty("is_active", is_active);
    }
};

} // namespace manage_finishing_work_type
