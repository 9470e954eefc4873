/*
 * Lets the user type the code that was sent, checks it with the service and signs in. The field's
 * text is mirrored in m_code; verify checks its length and _validateAndSave sends it with the
 * request id and user type of the latest code request. A success stores the user in the
 * preferences and then opens the dashboard. RESEND repeats the first step and replaces the stored
 * request id, so the next attempt refers to the new code.
 */
#include "modules/signin/verify_otp_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "core/logging.h"
#include "core/preferences.h"
#include "core/timing.h"
#include "modules/signin/records/verifyotp.h"
#include "modules/signin/sign_in_step.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/code_field.h"

VerifyOtpScreen::VerifyOtpScreen(std::function<void()> back, const QString& nickName, const QString& mobileNo,
                                 const QString& requestId, const QString& userType, const QString& companyName,
                                 QWidget* parent)
    : Screen(parent)
    , m_back(std::move(back))
    , m_nickName(nickName)
    , m_mobileNo(mobileNo)
    , m_requestId(requestId)
    , m_userType(userType)
    , m_companyName(companyName)
    , m_codeField(new CodeField(4))
    , m_codeError(new QLabel)
    , m_snackBar(new QLabel(this))
    , m_snackTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("verifyOtpScreen"));
    QVBoxLayout* column = LoginStep::formColumn(this, 70, {300, 250});
    column->setSpacing(10);
    column->addWidget(
        new AppText(QStringLiteral("Mobile Number Verification"), 16, Qt::black, Qt::AlignHCenter, QFont::Bold));
    column->addWidget(
        new AppText(QStringLiteral("You will receive an SMS or Call shortly"), 16, Qt::black, Qt::AlignHCenter));
    column->addSpacing(10);

    m_codeField->setObjectName(QStringLiteral("codeField"));
    m_codeField->setAccessibleName(QStringLiteral("OTP code"));
    column->addWidget(m_codeField, 0, Qt::AlignHCenter);
    m_codeError->setObjectName(QStringLiteral("codeError"));
    m_codeError->setFont(Theme::font(12));
    m_codeError->setStyleSheet(QStringLiteral("color: #c62828;"));
    m_codeError->setAlignment(Qt::AlignHCenter);
    m_codeError->hide();
    column->addWidget(m_codeError);
    // The code is never written anywhere: not to the console, not to a log.
    connect(m_codeField, &QLineEdit::textChanged, this, [this](const QString& code) {
        // The copy is updated before the check, because checkCode and the request read m_code and
        // not the field.
        m_code = code;
        checkCode();
    });
    connect(m_codeField, &CodeField::completed, this, [] { qCDebug(lcApp) << "Completed"; });
    connect(m_codeField, &QLineEdit::returnPressed, this, [this] { verify(); });

    auto* resendRow = new QHBoxLayout;
    resendRow->setSpacing(0);
    resendRow->addStretch(1);
    resendRow->addWidget(new AppText(QStringLiteral("Didn't receive the code? "), 15));
    auto* resendLink = new LinkButton(QStringLiteral("RESEND"), [this] { resend(); });
    resendLink->setObjectName(QStringLiteral("resendLink"));
    resendRow->addWidget(resendLink);
    resendRow->addStretch(1);
    column->addLayout(resendRow);
    column->addSpacing(10);

    auto* verifyButton = new SimpleButton(QStringLiteral("VERIFY"), [this] { verify(); });
    verifyButton->setObjectName(QStringLiteral("verifyButton"));
    verifyButton->setAutoDefault(true);
    column->addWidget(verifyButton);
    auto* backButton = new BorderButton(
        QStringLiteral("BACK"),
        [this] {
            // The callback may be empty, and BACK then does nothing.
            if (m_back)
                m_back();
        },
        QColor(251, 251, 251));
    backButton->setObjectName(QStringLiteral("backButton"));
    column->addWidget(backButton);
    column->addStretch(1);

    // Tab goes from the code straight to VERIFY and then BACK, ahead of RESEND, which stands
    // between the code and VERIFY on the screen.
    setTabOrder(m_codeField, verifyButton);
    setTabOrder(verifyButton, backButton);
    // Giving the screen the focus puts the cursor in the code field, ready for typing.
    setFocusProxy(m_codeField);

    // The bar is a child of the screen but belongs to no layout, so it floats over the form and
    // showSnackBar has to place it by hand.
    m_snackBar->setObjectName(QStringLiteral("snackBar"));
    m_snackBar->setFont(Theme::font(14));
    m_snackBar->setStyleSheet(
        QStringLiteral("background: rgb(50,50,50); color: white; border-radius: 4px; padding: 12px 16px;"));
    m_snackBar->hide();
    m_snackTimer->setSingleShot(true);
    connect(m_snackTimer, &QTimer::timeout, m_snackBar, &QWidget::hide);
    Startup::readyWhenPainted(this);
}

// Sets only the error line: with 0 to 2 characters it shows the text, from 3 on it clears and
// hides it. It runs at each edit, so the line disappears as soon as the third character is typed.
void VerifyOtpScreen::checkCode() {
    const bool tooShort = m_code.size() < 3;
    m_codeError->setText(tooShort ? QStringLiteral("Please enter OTP code.") : QString());
    m_codeError->setVisible(tooShort);
}

// Repeats the check because an untouched field has sent no textChanged, and its error would
// otherwise not appear. Only exactly 4 characters are sent; with 3 the error line stays hidden and
// the shake is the only sign.
void VerifyOtpScreen::verify() {
    checkCode();
    if (m_code.size() == 4)
        _validateAndSave();
    else
        m_codeField->shake();
}

// Expects the length to have been checked by verify. The request id and user type may have been
// replaced by a resend since the screen was opened.
void VerifyOtpScreen::_validateAndSave() {
    const Fields fields{{QStringLiteral("nick_name"), m_nickName},
                        {QStringLiteral("mobile_no"), m_mobileNo},
                        {QStringLiteral("request_id"), m_requestId},
                        {QStringLiteral("code"), m_code},
                        {QStringLiteral("user_type"), m_userType}};
    Api::ActOptions options;
    options.call.trace = Trace::StatusOnly; // the reply carries the user's identity
    // A wrong code is typed again: the field has the focus once the message is closed.
    options.onProblem = [self = QPointer(this)](const Api::Problem& problem) {
        if (self)
            showMessageAlert(self, Api::problemText(problem), [self] {
                if (self)
                    self->m_codeField->setFocus(Qt::OtherFocusReason);
            });
    };
    Api::act<verifyotp::verifyotpResponse>(
        this, QStringLiteral("mobile-no-with-otp-login"), fields,
        [this](const verifyotp::verifyotpResponse& r) {
            // A success must name the user type and carry the user; otherwise the code form stays.
            if (!r.user_type || r.user_details.isEmpty())
                return;
            // Only the first user counts. The check for an empty list above must come first, since
            // first() needs at least one entry.
            const verifyotp::UserDetails& user = r.user_details.first();
            Preferences& prefs = services().preferences;
            prefs.setString(PrefKey::userId, user.user_id);
            prefs.setString(PrefKey::userName, user.user_name);
            prefs.setString(PrefKey::mobileNo, user.mobile_no);
            // From here on absent values are stored as empty strings, which overwrites whatever an
            // earlier sign-in left under the same key.
            prefs.setString(PrefKey::companyName, user.company_name.value_or(QString()));
            prefs.setString(PrefKey::companyId, user.company_id.value_or(QString()));
            prefs.setString(PrefKey::userProfile, user.user_profile.value_or(QString()));
            prefs.setString(PrefKey::profileImg, user.profile_img.value_or(QString()));
            prefs.setString(PrefKey::desingnation, user.desingnation.value_or(QString()));
            // The first step's user type, not this reply's.
            prefs.setString(PrefKey::userType, m_userType);
            // Comes after the preferences are written, so the dashboard finds the new user's
            // values when it opens.
            _popToDashboard();
        },
        options);
}

void VerifyOtpScreen::_popToDashboard() {
    // Without a navigator the screen stays as it is.
    if (Navigator* nav = navigator())
        nav->replaceWithNamed(QStringLiteral("/dashboard"));
}

// While a request is under way further presses are ignored, so one code is asked for at a time.
void VerifyOtpScreen::resend() {
    if (m_busy)
        return;
    m_busy = true;
    // RESEND runs the first step again; only a reply that sent a code says so.
    LoginStep::requestCode(this, {m_nickName, m_mobileNo, m_companyName}, [this](const login_model::Response* sent) {
        // Cleared before the outcome is looked at; after the early return below, RESEND would
        // otherwise stay blocked following a failure.
        m_busy = false;
        // Without a new request id the earlier one stays in use and no success is announced.
        if (!sent || !sent->request_id)
            return;
        m_requestId = *sent->request_id;
        // A reply without a user type leaves the earlier one in place.
        if (sent->user_type)
            m_userType = *sent->user_type;
        showSnackBar(QStringLiteral("OTP code resend successfully."));
    });
}

void VerifyOtpScreen::showSnackBar(const QString& text) {
    m_snackBar->setText(text);
    // The size must fit the new text before the position is worked out from it.
    m_snackBar->adjustSize();
    // Centres the bar 20 above the lower edge: on a screen 800 by 600, a bar 300 by 40 goes to x
    // 250, y 540.
    m_snackBar->move((width() - m_snackBar->width()) / 2, height() - m_snackBar->height() - 20);
    // The scrolling form was added after the bar and would cover it without this.
    m_snackBar->raise();
    m_snackBar->show();
    // Starting a running timer begins its interval anew, so a second message gets its full time.
    m_snackTimer->start(Timing::scaled(Timing::snackBarMs));
}
