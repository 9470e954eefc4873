#include "ui/parts/gst_switch.h"

#include <QBoxLayout>

#include "ui/look/app_text.h"
#include "ui/widgets/toggle_switch.h"

namespace GstSwitch {

ToggleSwitch* addGstSwitch(QBoxLayout* row, int pointSize, QFont::Weight weight, QObject* context,
                           std::function<void(bool on)> onToggled) {
    auto* label = new AppText(QStringLiteral("GST"), pointSize, Qt::black, Qt::AlignLeft | Qt::AlignVCenter, weight);
    label->setObjectName(QStringLiteral("gstLabel"));
    row->addWidget(label);
    // Whatever spacing the row has (a heading's may be none), the word keeps clear of its switch.
    row->addSpacing(8);
    auto* gst = new ToggleSwitch(QStringLiteral("GST"));
    gst->setObjectName(QStringLiteral("gstSwitch"));
    QObject::connect(gst, &ToggleSwitch::toggled, context, std::move(onToggled));
    row->addWidget(gst);
    return gst;
}

} // namespace GstSwitch
