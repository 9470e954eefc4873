#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "core/project_scope.h"

// What "Certify" hands to the certification screen, in its order after the scope.
struct CertifyArgs {
    QString finishingType; // "1" exterior, "2" interior
    QString finishingId;
    QString floorId;
    QString floorName;
    double totalQuantity = 0;
    double certifiedQuantity = 0;
    QString materialName;
};

// Where the finishing screens lead; replaced in tests to record what was opened.
struct FinishingRoutes {
    std::function<QWidget*(const ProjectScope&, const CertifyArgs&)> certify;
    std::function<QWidget*(const ProjectScope&, const QString& finishingType)> workTypes;
    std::function<QWidget*(const ProjectScope&)> quantities;
    static FinishingRoutes defaults();
};
