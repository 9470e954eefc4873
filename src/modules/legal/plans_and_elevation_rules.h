#pragma once

#include <QString>

#include "ui/widgets/flow_view.h"

// The rules of the plans and elevation gallery.
namespace PlanRules {

enum class Kind { Pdf, Video, Picture };
// ".pdf" anywhere in the name, then ".mp4" anywhere, in any case; else a picture.
Kind kindOf(const QString& imageName);
// Cells of at least 160, 20 apart, 16 between rows, 50 of margin all round.
FlowGeometry gridGeometry();

} // namespace PlanRules
