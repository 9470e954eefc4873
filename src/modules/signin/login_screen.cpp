/*
 * Runs the first step of signing in and swaps between two forms in one layout. m_showCode picks
 * the form, and rebuild() throws away the current one and makes the other. The entry form's fields
 * write to the m_ strings only when saved, which _validateAndSave() does after all checks pass. It
 * then requests a code, and a complete answer supplies the request id and user type that the code
 * form is built with. Going back clears m_showCode and builds a fresh entry form.
 */
#include "modules/signin/login_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/logging.h"
#include "modules/signin/cms_page_html.h"
#include "modules/signin/sign_in_step.h"
#include "modules/signin/verify_otp_screen.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/float_text_input_field.h"
#include "ui/navigation/navigator.h"

namespace {
// Serves both as the number field's starting text and as the exact text that withoutPrefix()
// removes, so the two cannot drift apart.
const QString mobilePrefix = QStringLiteral("+91 - ");

// The equal stretches on both sides centre the pair, and the zero spacing lets the link read on
// from the text, whose trailing space is the only gap.
QHBoxLayout* linkLine(const QString& text, QPushButton* link) {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(new AppText(text, 15));
    row->addWidget(link);
    row->addStretch(1);
    return row;
}
} // namespace

LoginScreen::LoginScreen(QWidget* parent)
    : Screen(parent)
    , m_layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("loginScreen"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    // Needs m_layout, which the initialiser list has already created.
    rebuild();
    Startup::readyWhenPainted(this);
}

QString LoginScreen::withoutPrefix(const QString& text) {
    QString out = text;
    out.remove(mobilePrefix);
    return out;
}

QString LoginScreen::checkName(const QString& value) {
    return value.isEmpty() ? QStringLiteral("Name can't be empty") : QString();
}

QString LoginScreen::checkMobileNumber(const QString& value) {
    // The field's text carries the prefix, so it is taken off before counting: "+91 - 12345"
    // leaves 5 characters and is refused, and the bare prefix counts as empty.
    const QString number = withoutPrefix(value);
    if (number.isEmpty())
        return QStringLiteral("Mobile Number should not be empty");
    // The service's own check counts characters, not digits.
    return number.size() == 10 ? QString() : QStringLiteral("Mobile Number must be of 10 digit");
}

void LoginScreen::rebuild() {
    // The old form may be the one whose callback is running, as when the code form calls
    // btnBack(), so it is deleted later from the event loop. Until then it is hidden so that it
    // takes no room beside its successor.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    if (m_showCode) {
        auto* code = new VerifyOtpScreen([this] { btnBack(); }, m_fullname, m_mobilenumber, m_requestId, m_userType,
                                         m_companyname);
        m_content = code;
    } else {
        m_content = buildForm();
    }
    m_layout->addWidget(m_content);
    m_content->show();
    // The first field of whichever form shows takes the keyboard.
    if (m_showCode)
        m_content->setFocus(Qt::OtherFocusReason);
    else if (txtFullname)
        txtFullname->setFocus(Qt::OtherFocusReason);
}

QWidget* LoginScreen::buildForm() {
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("loginForm"));
    QVBoxLayout* column = LoginStep::formColumn(form, 50, {200, 200});
    column->setSpacing(0);
    column->addSpacing(10);

    txtFullname = new FloatTextInputField(QString(), QStringLiteral("Name"), QStringLiteral("Enter name"), checkName,
                                          [this](const QString& v) { m_fullname = v; });
    txtFullname->setObjectName(QStringLiteral("nameField"));
    // Both the check and the setter strip the prefix, so m_mobilenumber holds the bare number that
    // goes out with the request.
    txtMobilenumber =
        new FloatTextInputField(mobilePrefix, QStringLiteral("Mobile Number"), QStringLiteral("Enter mobile number"),
                                checkMobileNumber, [this](const QString& v) { m_mobilenumber = withoutPrefix(v); });
    txtMobilenumber->setObjectName(QStringLiteral("mobileNumberField"));
    // The empty check leaves this field optional.
    txtCompany = new FloatTextInputField(QString(), QStringLiteral("Company Name"),
                                         QStringLiteral("Enter company name(Optional)"), {},
                                         [this](const QString& v) { m_companyname = v; });
    txtCompany->setObjectName(QStringLiteral("companyField"));
    // These links set where the keyboard moves from one field to the next; the last field has a
    // submit action instead.
    txtFullname->setNextField(txtMobilenumber);
    txtMobilenumber->setNextField(txtCompany);
    // Return in the last field signs in, as SIGN IN does.
    txtCompany->setSubmit([this] { _validateAndSave(); });
    column->addWidget(txtFullname);
    column->addSpacing(25);
    column->addWidget(txtMobilenumber);
    column->addSpacing(25);
    column->addWidget(txtCompany);
    column->addSpacing(25);

    auto* signIn = new SimpleButton(QStringLiteral("SIGN IN"), [this] { _validateAndSave(); });
    signIn->setObjectName(QStringLiteral("signInButton"));
    // Auto-default lets Return press the button while it has the focus, not just Space.
    signIn->setAutoDefault(true);
    column->addWidget(signIn);
    column->addSpacing(20);
    column->addWidget(new AppText(QStringLiteral("OR"), 16, Qt::black, Qt::AlignHCenter, QFont::Bold));
    column->addSpacing(10);
    column->addWidget(
        new AppText(QStringLiteral("Do you want to register as a Developer?"), 16, Qt::black, Qt::AlignHCenter));
    column->addSpacing(10);
    auto* registerButton = new SimpleButton(QStringLiteral("REGISTER AS A DEVELOPER"), [this] { _validateAndSave(); });
    registerButton->setObjectName(QStringLiteral("registerButton"));
    registerButton->setAutoDefault(true);
    column->addWidget(registerButton);
    column->addSpacing(20);

    auto* terms = new LinkButton(QStringLiteral("Terms & Conditions"), [this] { openCms(QStringLiteral("4")); });
    terms->setObjectName(QStringLiteral("termsLink"));
    column->addLayout(linkLine(QStringLiteral("By signing, you agree to our "), terms));
    auto* privacy = new LinkButton(QStringLiteral("Privacy Policy"), [this] { openCms(QStringLiteral("3")); });
    privacy->setObjectName(QStringLiteral("privacyLink"));
    column->addLayout(linkLine(QStringLiteral("and "), privacy));
    column->addStretch(1);

    // The order is set pair by pair, each call placing the second widget right after the first, so
    // the calls have to run from the top of the form down.
    setTabOrder(txtFullname, txtMobilenumber);
    setTabOrder(txtMobilenumber, txtCompany);
    setTabOrder(txtCompany, signIn);
    setTabOrder(signIn, registerButton);
    return form;
}

void LoginScreen::_validateAndSave() {
    // One request at a time: a second press while an answer is pending does nothing, nor does a
    // late event from the entry form once the code form has replaced it.
    if (m_busy || m_showCode)
        return;
    if (!FloatTextInputField::validateAll({txtFullname, txtMobilenumber, txtCompany}))
        return;
    // Saving waits until every field has passed, so a refused form leaves the m_ strings as they
    // were.
    for (FloatTextInputField* f : {txtFullname.data(), txtMobilenumber.data(), txtCompany.data()})
        f->save();
    // Set before the request goes out, so that the answer's reset always comes after it.
    m_busy = true;
    LoginStep::requestCode(this, {m_fullname, m_mobilenumber, m_companyname},
                           [this](const login_model::Response* sent) {
                               // Cleared before the result is looked at, so each early return
                               // below leaves the form ready for another try.
                               m_busy = false;
                               if (!sent)
                                   return; // the form keeps what was typed
                               if (!sent->request_id || !sent->user_type)
                                   return; // the code step could not be sent without them
                               m_requestId = *sent->request_id;
                               m_userType = *sent->user_type;
                               // Has to be set before rebuild(), which reads it to choose the
                               // form, as it does the id and user type stored above.
                               m_showCode = true;
                               rebuild();
                           });
}

// The request id and user type stay until the next complete answer overwrites them; only the flag
// decides which form shows.
void LoginScreen::btnBack() {
    m_showCode = false;
    rebuild();
}

void LoginScreen::openCms(const QString& pageId) {
    // Without a navigator the link does nothing, and no page is created.
    if (Navigator* nav = navigator())
        nav->push(new CmsPageHtml(pageId, QStringLiteral("Home")));
}
