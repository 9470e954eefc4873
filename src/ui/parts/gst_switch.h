#pragma once

#include <QFont>
#include <functional>

class QBoxLayout;
class QObject;
class ToggleSwitch;

namespace GstSwitch {
// "GST" and its switch ("gstSwitch") at the end of a heading row; onToggled, run with `context`, gets each new
// position.
ToggleSwitch* addGstSwitch(QBoxLayout* row, int pointSize, QFont::Weight weight, QObject* context,
                           std::function<void(bool on)> onToggled);
} // namespace GstSwitch
