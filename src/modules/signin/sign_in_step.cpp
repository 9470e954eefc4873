/*
 * Supplies two pieces that sign-in screens share: the request for a code and the scrolling column
 * their forms stand in. The request brings success and failure together in one callback, so a
 * caller has a single place to end its waiting state.
 */
#include "modules/signin/sign_in_step.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/look/pictures.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"

namespace LoginStep {

// A success passes `done` a pointer to a reply it doesn't own, so it should copy what it wants to
// keep. A problem opens the message first and then passes null. An empty `done` is allowed.
void requestCode(QWidget* from, const CodeRequest& request, std::function<void(const login_model::Response*)> done) {
    const Fields fields{{QStringLiteral("nick_name"), request.nickName},
                        {QStringLiteral("mobile_no"), request.mobileNo},
                        {QStringLiteral("company_name"), request.companyName}};
    Api::ActOptions options;
    options.call.trace = Trace::StatusOnly; // the reply names the user
    options.onProblem = [from, done](const Api::Problem& problem) {
        showMessageAlert(from, Api::problemText(problem));
        if (done)
            done(nullptr);
    };
    Api::act<login_model::Response>(
        from, QStringLiteral("mobile-no-exit"), fields,
        [done](const login_model::Response& sent) {
            if (done)
                done(&sent);
        },
        options);
}

// Installs a layout on `host`, which must not have one yet, and returns the inner column for the
// caller to append its form to.
QVBoxLayout* formColumn(QWidget* host, int margin, const QSize& logoSize) {
    auto* outer = new QVBoxLayout(host);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Its scroll bar shows where the window is too low for the whole form, a sign that more lies below.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(margin, 20, margin, 20);
    auto* logo = new QLabel;
    // The picture is sized by the shorter side: for 300 by 250 it asks for 250, centred in a label
    // that keeps the full 300 by 250.
    logo->setPixmap(Pictures::logo(qMin(logoSize.width(), logoSize.height())));
    logo->setFixedSize(logoSize);
    logo->setAlignment(Qt::AlignCenter);
    column->addWidget(logo, 0, Qt::AlignHCenter);
    scroll->setWidget(inner);
    return column;
}

} // namespace LoginStep
