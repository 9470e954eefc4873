#pragma once

#include <functional>

class LoadingDialog;
class QWidget;

// The small "Loading" dialog of the approval actions: a 200 by 200 white box with a spinner and "Loading",
// centred over the window, which neither a tap outside nor the back key closes. Close it through its handle
// (CustomLoading::close), or let Api::act do so.
namespace LoadingBox {
LoadingDialog* open(QWidget* from);
// A submit's busy sign (Api::ActOptions::busySign) that is this box.
std::function<std::function<void()>(QWidget*)> sign();
} // namespace LoadingBox
