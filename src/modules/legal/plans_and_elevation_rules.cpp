#include "modules/legal/plans_and_elevation_rules.h"

namespace PlanRules {

Kind kindOf(const QString& imageName) {
    if (imageName.contains(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return Kind::Pdf;
    if (imageName.contains(QStringLiteral(".mp4"), Qt::CaseInsensitive))
        return Kind::Video;
    return Kind::Picture;
}

FlowGeometry gridGeometry() {
    FlowGeometry g;
    // Rows are as tall as a picture cell, the tallest kind.
    g.cell = {160, 160};
    g.spacing = 20;
    g.rowSpacing = 16;
    g.margin = 50;
    g.stretch = true;
    return g;
}

} // namespace PlanRules
