#pragma once

#include <QSize>
#include <QString>
#include <functional>

#include "modules/signin/records/login_model.h"

class QVBoxLayout;
class QWidget;

// The first step of the sign-in, run by SIGN IN, REGISTER AS A DEVELOPER and RESEND alike.
namespace LoginStep {
struct CodeRequest {
    QString nickName;
    QString mobileNo;
    QString companyName;
};
// Shows the loading dialog and asks the service to send a code. `done` runs on every outcome while `from`
// lives, with the reply when it is a success ("error_code" "0"), else null; a failure shows its message.
void requestCode(QWidget* from, const CodeRequest& request, std::function<void(const login_model::Response*)> done);
// Fills `host` with a scrolling column inset `margin` at the sides, led by the logo.
QVBoxLayout* formColumn(QWidget* host, int margin, const QSize& logoSize);
} // namespace LoginStep
