/*
 * Drives the sign-in module's screens against a local test service and checks what the user sees,
 * what is sent and what is stored. Before a test function or data row runs, a new Fixture supplies
 * navigator, service, preferences and launcher. A test sets the service's canned replies, acts on
 * widgets found by object name, then compares requests, alerts, focus and stored keys. Sign-in has
 * two steps: the form asks for a code and gets a request id, and the code form sends both back to
 * open the dashboard. Replies must be set before the action that asks for them, and signal spies
 * made before the signal they wait for.
 */
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/signin/cms_page_html.h"
#include "modules/signin/login_screen.h"
#include "modules/signin/records/get_cms_details.h"
#include "modules/signin/records/login_model.h"
#include "modules/signin/records/verifyotp.h"
#include "modules/signin/service_text_browser.h"
#include "modules/signin/team_list_view.h"
#include "modules/signin/tutorial_screen.h"
#include "modules/signin/verify_otp_screen.h"
#include "render_check.h"
#include "sample_data.h"
#include "shell/my_app.h"
#include "shell/records/submit_deactivate_account.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/session.h"
#include "ui/look/float_text_input_field.h"
#include "ui/navigation/api.h"
#include "ui/widgets/carousel.h"
#include "ui/widgets/code_field.h"

namespace {

// Accepted reply of the first step. Its request_id "501" and user_type "2" must come back in the
// code step's request, and "2" is also the user type that ends up stored.
const QByteArray codeSent =
    R"({"Response":{"error_code":"0","status":"1","msg":"sent","request_id":"501","user_type":"2"}})";

// Wraps one user object in a successful reply of the code step. The reply's own user_type is "5",
// unlike the "2" of `codeSent` and the "9" of `fullUser`, so a test can tell which of the three
// was used.
QByteArray userReply(const QByteArray& user) {
    return R"({"Response":{"error_code":"0","msg":"ok","user_type":"5","user_details":[)" + user + "]}}";
}

// Has no profile_img on purpose: codeSuccessStoresTheSession expects the profileImg key to be
// written even so. The name "Asha Verma" differs from the "Asha" typed in the form, which shows
// whether the stored name came from the reply.
const QByteArray fullUser =
    R"({"user_id":"41","mobile_no":"9876543210","user_name":"Asha Verma","company_id":"7","company_name":"Acme",)"
    R"("user_profile":"Director","desingnation":"Head","user_type":"9"})";

// Every key the store holds, read from its file.
QStringList storedKeys(Fixture& f) {
    // Listing keys, not values, tells a key stored with an empty string from one that is absent;
    // comparing strings alone would not.
    return QSettings(f.preferences->fileName(), QSettings::IniFormat).allKeys();
}

// Waits until the next reply of the client's network has been handled.
class ReplyWaiter {
public:
    // The spy starts counting here, so the object has to exist before the tap or push that sends
    // the request, and after earlier requests have been answered. Otherwise an older reply would
    // satisfy wait().
    explicit ReplyWaiter(Fixture& f)
        : m_spy(f.network.manager(), &QNetworkAccessManager::finished) {}
    // QSignalSpy::wait() reports only signals that arrive while it runs. The isEmpty() test covers
    // a reply that finished before the call, which would otherwise cost five seconds and a false
    // failure.
    bool wait() { return !m_spy.isEmpty() || m_spy.wait(5000); }

private:
    QSignalSpy m_spy;
};

// Points the client at a port where nothing listens, for as long as it lives.
class RefusedConnection {
public:
    // Keeps the present value first, since the next line overwrites it and the destructor has to
    // put it back for the tests that follow in the same process.
    RefusedConnection()
        : m_old(qgetenv("KELMAREN_SERVICE_URL")) {
        qputenv("KELMAREN_SERVICE_URL", "http://127.0.0.1:1");
    }
    ~RefusedConnection() { qputenv("KELMAREN_SERVICE_URL", m_old); }

private:
    QByteArray m_old;
};

} // namespace

// One instance runs all the tests, so anything kept in a member would leak from one to the next;
// the fixture is therefore rebuilt around each run. The private helpers above the slots are not
// tests: QtTest runs the private slots alone.
class TestSignIn : public QObject {
    Q_OBJECT

private:
    // Created in init() and destroyed in cleanup(). Widgets and pointers obtained through it must
    // not be kept across tests.
    std::unique_ptr<Fixture> f;

    // Pushes the tutorial page and returns the login form found inside it, or null if there is
    // none. Tests that ignore the result still need the call, because it puts the fields under the
    // navigator where the lookups by name find them.
    LoginScreen* openTutorial() {
        auto* tutorial = f->push(new TutorialScreen);
        return tutorial->findChild<LoginScreen*>();
    }
    // Searches again on each call instead of caching, because going back from the code form builds
    // the fields anew and an older pointer could be stale.
    FloatTextInputField* field(const QString& name) { return findNamed<FloatTextInputField>(f->navigator.get(), name); }
    QPushButton* button(const QString& name) { return findNamed<QPushButton>(f->navigator.get(), name); }
    // Types the form as a user does: the mobile field starts with its prefix, so only the rest is typed, and an
    // empty mobile is the prefix erased.
    [[nodiscard]] bool fillForm(const QString& name, const QString& mobile, const QString& company = {}) {
        // Six characters, the text the mobile field already holds when the form opens. It has to
        // match the screen's prefix exactly, or mid() below would cut the number in the wrong
        // place.
        const QString prefix = QStringLiteral("+91 - ");
        if (!name.isEmpty() && !f->type(QStringLiteral("nameField"), name))
            return false;
        // With "+91 - 98765" only "98765" is typed. With the prefix given twice, the second one is
        // typed after the field's own, so the field really holds it twice. With the prefix alone
        // nothing is typed and the field stays as it opened.
        if (mobile.startsWith(prefix)) {
            if (mobile.size() > prefix.size() &&
                !f->type(QStringLiteral("mobileNumberField"), mobile.mid(prefix.size())))
                return false;
        } else if (!f->key(QStringLiteral("mobileNumberField"), Qt::Key_A, Qt::ControlModifier) ||
                   !f->key(QStringLiteral("mobileNumberField"), Qt::Key_Backspace) ||
                   (!mobile.isEmpty() && !f->type(QStringLiteral("mobileNumberField"), mobile))) {
            return false;
        }
        // An empty company counts as success and leaves that field untouched. Failures are
        // returned as false because QVERIFY expands to a plain return and cannot be used in a
        // function with a result; callers wrap the call in QVERIFY.
        return company.isEmpty() || f->type(QStringLiteral("companyField"), company);
    }
    // Signs in up to the code form; the first step's reply is `codeSent`.
    VerifyOtpScreen* openCodeForm(const QString& company = {}) {
        // Replaces whatever reply was set for the first step. A test that wants another one, such
        // as for resending, must set it after this call.
        f->service.setJson(QStringLiteral("mobile-no-exit"), codeSent);
        LoginScreen* login = openTutorial();
        if (!fillForm(QStringLiteral("Asha"), QStringLiteral("+91 - 9876543210"), company) ||
            !f->tap(QStringLiteral("signInButton")))
            return nullptr;
        // The code form appears only after the reply has come through the event loop, so this
        // waits for the state instead of checking once. A null result tells the caller that
        // filling, tapping or waiting failed.
        if (!QTest::qWaitFor([login] { return login->showsCodeForm(); }, kStateWaitMs))
            return nullptr;
        return login->findChild<VerifyOtpScreen*>();
    }
    // Gives null until the code form has been built, which is why some tests wait on it with
    // QTRY_VERIFY before typing.
    CodeField* codeField() { return findNamed<CodeField>(f->navigator.get(), QStringLiteral("codeField")); }
    // Returns the message shown under the code, or an empty string when the label is absent or
    // hidden. isHidden() looks at the label's own state, so a parent that is not on screen does
    // not turn a shown message into an empty one.
    QString codeError() {
        auto* label = findNamed<QLabel>(f->navigator.get(), QStringLiteral("codeError"));
        return label && !label->isHidden() ? label->text() : QString();
    }

private slots:
    // QtTest calls this before each test function and again for each data row, so no row sees the
    // requests, pages or stored keys of the one before.
    void init() {
        f = std::make_unique<Fixture>();
        f->navigator->registerRoute(QStringLiteral("/tutorial"), [] { return new TutorialScreen; });
        // A bare widget stands in for the dashboard. The tests need only its object name to see
        // that sign-in has arrived there.
        f->navigator->registerRoute(QStringLiteral("/dashboard"), [] {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("dashboardRoute"));
            return page;
        });
    }
    // Runs after a failed test too, so a test that returned early from a QVERIFY still has its
    // fixture destroyed.
    void cleanup() { f.reset(); }

    // Rows fix how strict the four parsers are: which absent or null values they accept, and which
    // wrong types they refuse with ParseError. What the screens make of an accepted but incomplete
    // reply is tested further down.
    void parseReplies_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("parses");
        // Accepted by the parser although nothing useful is in it. The screen still reports such a
        // reply as unreadable, as the "no Response" row of firstStepOutcomes shows.
        QTest::newRow("first step without Response") << "login"
                                                     << R"({"other":1})" << true;
        // The code is a JSON string in these replies: "0" is read, a bare 0 is refused and not
        // converted.
        QTest::newRow("first step, code as a number") << "login"
                                                      << R"({"Response":{"error_code":0}})" << false;
        // A refusal must parse without user_type, or the user would get the text for an unreadable
        // reply in place of the service's msg.
        QTest::newRow("code step failure without user_type")
            << "verifyotp"
            << R"({"Response":{"error_code":"1","msg":"Wrong code"}})" << true;
        QTest::newRow("code step, user_details null")
            << "verifyotp"
            << R"({"Response":{"error_code":"0","user_type":"1","user_details":null}})" << true;
        QTest::newRow("code step, user without user_id")
            << "verifyotp"
            << R"({"Response":{"error_code":"0","user_type":"1","user_details":[{"mobile_no":"1","user_name":"a","user_type":"1"}]}})"
            << false;
        QTest::newRow("code step, mobile number as a number")
            << "verifyotp"
            << R"({"Response":{"user_type":"1","user_details":[{"user_id":"1","mobile_no":98,"user_name":"a","user_type":"1"}]}})"
            << false;
        // Stricter than the first step: here an absent Response is an error of the parser itself.
        QTest::newRow("deletion without Response") << "deactivate"
                                                   << R"({"error_code":"0"})" << false;
        QTest::newRow("deletion, status as a number") << "deactivate"
                                                      << R"({"Response":{"status":1}})" << false;
        QTest::newRow("text page without cms_details") << "cms"
                                                       << R"({"Response":{"error_code":"0"}})" << false;
        // A null content parses while an absent list does not. On the page this is the difference
        // between the empty state and the failed one.
        QTest::newRow("text page, content null")
            << "cms"
            << R"({"Response":{"error_code":"0","cms_details":[{"page_content":null}]}})" << true;
    }
    void parseReplies() {
        QFETCH(QString, reply);
        QFETCH(QString, body);
        QFETCH(bool, parses);
        // Only ParseError turns this to false. Another kind of exception would leave the function
        // and fail the test, so a row expecting `false` cannot pass for the wrong reason.
        bool ok = true;
        try {
            if (reply == u"login")
                loginModelFromJson(body.toUtf8());
            else if (reply == u"verifyotp")
                verifyotpFromJson(body.toUtf8());
            else if (reply == u"deactivate")
                submitDeactivateAccountFromJson(body.toUtf8());
            else
                getCmsDetailsFromJson(body.toUtf8());
        } catch (const ParseError&) {
            ok = false;
        }
        QCOMPARE(ok, parses);
    }

    // Each row gives the typed values, the two expected error texts and the number expected in the
    // request. The rows with an error text are the ones that expect no request.
    void formChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("mobileError");
        QTest::addColumn<QString>("sent"); // the mobile_no sent, "" when nothing is sent
        // The prefix belongs to the field's display and is taken off before sending: "+91 -
        // 9876543210" goes out as "9876543210".
        QTest::newRow("prefix and ten digits") << "Asha"
                                               << "+91 - 9876543210"
                                               << ""
                                               << ""
                                               << "9876543210";
        // Both prefixes are removed, not just the first; otherwise the length check would see
        // sixteen characters and refuse the number.
        QTest::newRow("prefix typed twice") << "Asha"
                                            << "+91 - +91 - 9876543210"
                                            << ""
                                            << ""
                                            << "9876543210";
        // The check counts characters and does not look for digits: "98765abcde" has ten and is
        // sent as it is.
        QTest::newRow("ten characters pass") << "Asha"
                                             << "+91 - 98765abcde"
                                             << ""
                                             << ""
                                             << "98765abcde";
        QTest::newRow("five digits") << "Asha"
                                     << "+91 - 98765"
                                     << ""
                                     << "Mobile Number must be of 10 digit"
                                     << "";
        // What remains after the prefix is empty, so the message is the one for an empty number
        // and not the one about ten digits. The next row expects the same with the prefix erased.
        QTest::newRow("prefix alone") << "Asha"
                                      << "+91 - "
                                      << ""
                                      << "Mobile Number should not be empty"
                                      << "";
        QTest::newRow("emptied") << "Asha"
                                 << ""
                                 << ""
                                 << "Mobile Number should not be empty"
                                 << "";
        QTest::newRow("no name") << ""
                                 << "+91 - 9876543210"
                                 << "Name can't be empty"
                                 << ""
                                 << "";
    }
    void formChecks() {
        QFETCH(QString, name);
        QFETCH(QString, mobile);
        QFETCH(QString, nameError);
        QFETCH(QString, mobileError);
        QFETCH(QString, sent);
        // A refusal is enough here, since the test is about the request and the code form is not
        // needed.
        f->service.setJson(QStringLiteral("mobile-no-exit"), R"({"Response":{"error_code":"1","msg":"No"}})");
        openTutorial();
        QVERIFY(fillForm(name, mobile));
        QVERIFY(f->tap(QStringLiteral("signInButton")));
        // Compared once without waiting, so the texts have to be set while the tap is being
        // handled. In the rows that send, both must be empty.
        QCOMPARE(field(QStringLiteral("nameField"))->errorText(), nameError);
        QCOMPARE(field(QStringLiteral("mobileNumberField"))->errorText(), mobileError);
        if (sent.isEmpty()) {
            QCOMPARE(f->loadingDialogs(), 0); // a request would have opened it at once
            return;
        }
        // The service sees the request only after the event loop has run, hence the waiting form
        // of the comparison.
        QTRY_COMPARE(f->service.count(QStringLiteral("mobile-no-exit")), 1);
        const auto request = f->service.lastRequest(QStringLiteral("mobile-no-exit"));
        // A list of pairs also fixes the order and number of the fields. company_name is sent even
        // when nothing was typed, with an empty value.
        const QList<QPair<QString, QString>> expected{{QStringLiteral("nick_name"), name},
                                                      {QStringLiteral("mobile_no"), sent},
                                                      {QStringLiteral("company_name"), {}}};
        QCOMPARE(request.fields, expected);
    }

    void registerSendsTheSameRequest() {
        f->service.setJson(QStringLiteral("mobile-no-exit"), R"({"Response":{"error_code":"1","msg":"No"}})");
        openTutorial();
        QVERIFY(fillForm(QStringLiteral("Asha"), QStringLiteral("+91 - 9876543210"), QStringLiteral("Acme")));
        QVERIFY(f->tap(QStringLiteral("signInButton")));
        // The first attempt has to be finished and its alert closed before REGISTER is tapped, so
        // that the service receives two separate requests.
        QTRY_COMPARE(f->alertText(), QStringLiteral("No"));
        QVERIFY(f->pressAlertButton(QStringLiteral("CLOSE")));
        QVERIFY(f->tap(QStringLiteral("registerButton")));
        QTRY_COMPARE(f->service.count(QStringLiteral("mobile-no-exit")), 2);
        const auto requests = f->service.requestsTo(QStringLiteral("mobile-no-exit"));
        // Index 0 is the request of SIGN IN and index 1 that of REGISTER. The company is compared
        // as well, so two equal requests that both lost it would not pass.
        QCOMPARE(requests.at(1).fields, requests.at(0).fields);
        QCOMPARE(requests.at(0).field(QStringLiteral("company_name")), QStringLiteral("Acme"));
    }

    // The form by keys alone: Tab through the fields in order, Enter on SIGN IN, the refusal answered by Escape.
    void signInByKeyboard() {
        f->service.setJson(QStringLiteral("mobile-no-exit"),
                           R"({"Response":{"error_code":"1","msg":"Number blocked"}})");
        openTutorial();
        QVERIFY(f->tabTo(QStringLiteral("nameField")));
        f->typeHere(QStringLiteral("Asha"));
        f->press(Qt::Key_Tab);
        // Focus sits on the editor inside the input field, while the object name is on its parent.
        // For the button further down the focused widget carries the name itself.
        QCOMPARE(f->focused()->parentWidget()->objectName(), QStringLiteral("mobileNumberField"));
        f->press(Qt::Key_End); // after the prefix, which Tab selected
        f->typeHere(QStringLiteral("9876543210"));
        f->press(Qt::Key_Tab);
        QCOMPARE(f->focused()->parentWidget()->objectName(), QStringLiteral("companyField"));
        f->typeHere(QStringLiteral("Acme"));
        f->press(Qt::Key_Tab);
        QCOMPARE(f->focused()->objectName(), QStringLiteral("signInButton"));
        QVERIFY_ACCESSIBLE(f->navigator->top());
        QVERIFY(f->key(QStringLiteral("signInButton"), Qt::Key_Return));
        QTRY_COMPARE(f->alertText(), QStringLiteral("Number blocked"));
        QVERIFY_ACCESSIBLE(f->navigator->top());
        QVERIFY_RENDERED(f->navigator->top());
        f->press(Qt::Key_Escape);
        // Escape must close the alert and give the focus back to the button that led to it;
        // otherwise a keyboard user would have to find the place again from the start.
        QTRY_VERIFY(f->alertText().isEmpty());
        QCOMPARE(f->focused()->objectName(), QStringLiteral("signInButton"));
        const TestService::Request sent = f->service.lastRequest(QStringLiteral("mobile-no-exit"));
        QCOMPARE(sent.field(QStringLiteral("mobile_no")), QStringLiteral("9876543210"));
        QCOMPARE(sent.field(QStringLiteral("company_name")), QStringLiteral("Acme"));
        QCOMPARE(field(QStringLiteral("nameField"))->text(), QStringLiteral("Asha"));
    }

    // Return in the form's last field runs SIGN IN, and in the code VERIFY.
    void enterSubmitsEachStep() {
        f->service.setJson(QStringLiteral("mobile-no-exit"), codeSent);
        f->service.setJson(QStringLiteral("mobile-no-with-otp-login"), userReply(fullUser));
        LoginScreen* login = openTutorial();
        QVERIFY(fillForm(QStringLiteral("Asha"), QStringLiteral("+91 - 9876543210"), QStringLiteral("Acme")));
        QVERIFY(f->key(QStringLiteral("companyField"), Qt::Key_Return));
        QTRY_VERIFY(login->showsCodeForm());
        // Return was pressed in the company field itself, so finding "Acme" in the request shows
        // that its text was taken over before the form was sent.
        QCOMPARE(f->service.lastRequest(QStringLiteral("mobile-no-exit")).field(QStringLiteral("company_name")),
                 QStringLiteral("Acme"));
        QTRY_VERIFY(codeField());
        QVERIFY_ACCESSIBLE(f->navigator->top());
        QVERIFY_RENDERED(f->navigator->top());
        QVERIFY(f->type(QStringLiteral("codeField"), QStringLiteral("4321")));
        QVERIFY(f->key(QStringLiteral("codeField"), Qt::Key_Return));
        QTRY_COMPARE(f->service.count(QStringLiteral("mobile-no-with-otp-login")), 1);
        QCOMPARE(f->service.lastRequest(QStringLiteral("mobile-no-with-otp-login")).field(QStringLiteral("code")),
                 QStringLiteral("4321"));
    }

    // Covers the ways the first step can end. `refused` replaces the test service with a closed
    // port, `codeForm` says whether the second step opens, and an empty `alert` means that none is
    // shown.
    void firstStepOutcomes_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("codeForm");
        QTest::addColumn<QString>("alert");
        QTest::newRow("code sent") << codeSent << 200 << false << true << "";
        QTest::newRow("failure with msg") << QByteArray(R"({"Response":{"error_code":"1","msg":"Number blocked"}})")
                                          << 200 << false << false << "Number blocked";
        // Taken from the same function the program uses, so a change of wording does not break
        // these rows; what they check is which kind of problem is reported.
        const QString notDone = Api::problemText({Api::Problem::Status});
        const QString unreachable = Api::problemText({Api::Problem::Connection});
        QTest::newRow("failure without msg")
            << QByteArray(R"({"Response":{"error_code":"1"}})") << 200 << false << false << notDone;
        // Neither the code form nor an alert: without a request id there is nothing the code step
        // could send back. The row also uses status 201, which is not reported as a problem.
        QTest::newRow("success without request id")
            << QByteArray(R"({"Response":{"error_code":"0","user_type":"1"}})") << 201 << false << false << "";
        const QString unreadable = Api::problemText({Api::Problem::Unreadable});
        QTest::newRow("no Response") << QByteArray(R"({"x":"y"})") << 200 << false << false << unreadable;
        QTest::newRow("unreadable") << QByteArray("<html>oops</html>") << 200 << false << false << unreadable;
        // The body is the accepted one, so the status alone must cause the failure. With the
        // connection refused in the next row, the body is not served at all.
        QTest::newRow("status 500") << codeSent << 500 << false << false << notDone;
        QTest::newRow("connection refused") << codeSent << 200 << true << false << unreachable;
    }
    void firstStepOutcomes() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, refused);
        QFETCH(bool, codeForm);
        QFETCH(QString, alert);
        f->service.setJson(QStringLiteral("mobile-no-exit"), body, status);
        LoginScreen* login = openTutorial();
        QVERIFY(fillForm(QStringLiteral("Asha"), QStringLiteral("+91 - 9876543210"), QStringLiteral("Acme")));
        {
            // Lives until the end of this block, so the closed port applies to this one request
            // and the environment is restored before the checks below. It is filled in only for
            // the rows that ask for it and must be in place before the tap.
            std::optional<RefusedConnection> off;
            if (refused)
                off.emplace();
            ReplyWaiter waiter(*f);
            QVERIFY(f->tap(QStringLiteral("signInButton")));
            // Checked straight after the tap: the dialog has to be open before the reply can
            // arrive. Its count must be back at zero once the reply has been handled, whatever the
            // outcome.
            QCOMPARE(f->loadingDialogs(), 1);
            QVERIFY(waiter.wait());
        }
        QCOMPARE(f->loadingDialogs(), 0);
        QCOMPARE(login->showsCodeForm(), codeForm);
        QCOMPARE(f->alertText(), alert);
        // After a failure the user must be able to try again without retyping, so the three fields
        // keep what they held, prefix included.
        if (!codeForm) {
            QCOMPARE(field(QStringLiteral("nameField"))->text(), QStringLiteral("Asha"));
            QCOMPARE(field(QStringLiteral("mobileNumberField"))->text(), QStringLiteral("+91 - 9876543210"));
            QCOMPARE(field(QStringLiteral("companyField"))->text(), QStringLiteral("Acme"));
        }
    }

    // Fixes the steps by length: two digits show a message, three show none but are still not
    // sent, and four are sent. `shown` is what the field keeps of the typed text.
    void codeChecks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("sent");
        QTest::newRow("two digits") << "12"
                                    << "12"
                                    << "Please enter OTP code." << false;
        // Letters are dropped before the length is judged: "1a2b" leaves "12" and gives the
        // message for two digits.
        QTest::newRow("letters dropped") << "1a2b"
                                         << "12"
                                         << "Please enter OTP code." << false;
        // The odd case: no message is shown, yet VERIFY sends nothing. The shake of the field is
        // the sign the user gets.
        QTest::newRow("three digits") << "123"
                                      << "123"
                                      << "" << false;
        QTest::newRow("four digits") << "1234"
                                     << "1234"
                                     << "" << true;
        // Input beyond the fourth digit is ignored, so "123456" stays "1234" and can be sent.
        QTest::newRow("no more than four") << "123456"
                                           << "1234"
                                           << "" << true;
    }
    void codeChecks() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, error);
        QFETCH(bool, sent);
        f->service.setJson(QStringLiteral("mobile-no-with-otp-login"), R"({"Response":{"error_code":"1"}})");
        QVERIFY(openCodeForm());
        QCOMPARE(codeError(), QString()); // nothing shown before the user types
        QVERIFY_ACCESSIBLE(f->navigator->top());
        QVERIFY_RENDERED(f->navigator->top());
        QVERIFY(f->type(QStringLiteral("codeField"), typed));
        QCOMPARE(codeField()->text(), shown);
        QCOMPARE(codeError(), error);
        // Attached after the typing, so the count covers only what the tap on VERIFY does.
        QSignalSpy shakes(codeField(), &CodeField::shakeStarted);
        QVERIFY(f->tap(QStringLiteral("verifyButton")));
        // The message depends on the typed text and must be the same before and after the tap. The
        // tap adds a single shake when nothing is sent, or the loading dialog when the code goes
        // out.
        QCOMPARE(codeError(), error);
        QCOMPARE(shakes.count(), sent ? 0 : 1);
        QCOMPARE(f->loadingDialogs(), sent ? 1 : 0);
        // Lets the request reach the service before the test ends, and confirms that exactly one
        // was sent.
        if (sent)
            QTRY_COMPARE(f->service.count(QStringLiteral("mobile-no-with-otp-login")), 1);
    }

    void codeSuccessStoresTheSession() {
        // The user record has no profile_img; the reply's own user types differ from the first step's "2".
        f->service.setJson(QStringLiteral("mobile-no-with-otp-login"), userReply(fullUser));
        QVERIFY(openCodeForm());
        QVERIFY(f->type(QStringLiteral("codeField"), QStringLiteral("4321")));
        QTest::keyClick(codeField(), Qt::Key_Return);
        QTRY_COMPARE(f->navigator->top()->objectName(), QStringLiteral("dashboardRoute"));
        QCOMPARE(f->loadingDialogs(), 0);
        const auto request = f->service.lastRequest(QStringLiteral("mobile-no-with-otp-login"));
        // The name and number come from the form, request_id and user_type from the first step's
        // reply, and the code from the field. The number goes without its prefix, as in the first
        // step.
        const QList<QPair<QString, QString>> expected{{QStringLiteral("nick_name"), QStringLiteral("Asha")},
                                                      {QStringLiteral("mobile_no"), QStringLiteral("9876543210")},
                                                      {QStringLiteral("request_id"), QStringLiteral("501")},
                                                      {QStringLiteral("code"), QStringLiteral("4321")},
                                                      {QStringLiteral("user_type"), QStringLiteral("2")}};
        QCOMPARE(request.fields, expected);

        // Sorted because the test is about which keys exist, not their order. The full list also
        // catches a key written in excess.
        QStringList keys = storedKeys(*f);
        keys.sort();
        QCOMPARE(keys, QStringList({"companyId", "companyName", "desingnation", "mobileNo", "profileImg", "userId",
                                    "userName", "userProfile", "userType"}));
        const Preferences& p = *f->preferences;
        // The values come from the user record in the reply: "Asha Verma" is stored, not the
        // "Asha" typed in the form.
        QCOMPARE(p.getString(PrefKey::userId), QStringLiteral("41"));
        QCOMPARE(p.getString(PrefKey::userName), QStringLiteral("Asha Verma"));
        QCOMPARE(p.getString(PrefKey::mobileNo), QStringLiteral("9876543210"));
        QCOMPARE(p.getString(PrefKey::companyName), QStringLiteral("Acme"));
        QCOMPARE(p.getString(PrefKey::companyId), QStringLiteral("7"));
        QCOMPARE(p.getString(PrefKey::userProfile), QStringLiteral("Director"));
        QCOMPARE(p.getString(PrefKey::desingnation), QStringLiteral("Head"));
        // An empty and a null QString compare equal, so this line would pass for an absent key as
        // well. The list of keys above is what proves that profileImg was stored.
        QCOMPARE(p.getString(PrefKey::profileImg), QString(""));
        // The first step's "2", not the reply's "5" or the user record's "9".
        QCOMPARE(p.getString(PrefKey::userType), QStringLiteral("2"));
    }

    // None of these replies may sign the user in. Rows with an empty `alert` are failures that
    // pass in silence: the service reported success, but the reply has no user or no user_type.
    void codeFailureKeepsTheForm_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("alert");
        QTest::newRow("wrong code, no user_type")
            << QByteArray(R"({"Response":{"error_code":"1","msg":"Invalid OTP"}})") << 200 << "Invalid OTP";
        QTest::newRow("success without users")
            << QByteArray(R"({"Response":{"error_code":"0","user_type":"1","user_details":[]}})") << 200 << "";
        // The user record is complete here; a reply without its own user_type is still not
        // accepted, although the value stored after a success comes from the first step.
        QTest::newRow("success without user_type")
            << QByteArray(R"({"Response":{"error_code":"0","user_details":[)" + fullUser + "]}}") << 200 << "";
        const QString notDone = Api::problemText({Api::Problem::Status});
        const QString unreadable = Api::problemText({Api::Problem::Unreadable});
        QTest::newRow("no Response") << QByteArray("{}") << 200 << unreadable;
        QTest::newRow("unreadable") << QByteArray("not json") << 200 << unreadable;
        QTest::newRow("status 500") << userReply(fullUser) << 500 << notDone;
        // This status has its own wording, different from the general text for a failed status in
        // the row before. It is spelt out here, so a change of the text has to be made in both
        // places.
        QTest::newRow("status 502") << userReply(fullUser) << 502
                                    << QStringLiteral(
                                           "The service is not available right now. Please try again later.");
    }
    void codeFailureKeepsTheForm() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, alert);
        f->service.setJson(QStringLiteral("mobile-no-with-otp-login"), body, status);
        VerifyOtpScreen* code = openCodeForm();
        QVERIFY(code);
        QVERIFY(f->type(QStringLiteral("codeField"), QStringLiteral("4321")));
        // Made after openCodeForm(), because the first step's reply passes through the same
        // network manager and would end the wait too early.
        ReplyWaiter waiter(*f);
        QVERIFY(f->tap(QStringLiteral("verifyButton")));
        QVERIFY(waiter.wait());
        QCOMPARE(f->loadingDialogs(), 0);
        QCOMPARE(f->alertText(), alert);
        // A failed code must leave no part of a session behind, not even for the replies that hold
        // a complete user record.
        QCOMPARE(storedKeys(*f), QStringList());
        QVERIFY(qobject_cast<TutorialScreen*>(f->navigator->topPage()));
        QCOMPARE(codeField()->text(), QStringLiteral("4321"));
        // The silent rows have no alert to close, and the rest of the test is about what happens
        // after closing one.
        if (alert.isEmpty())
            return;
        // The code is typed again where it was typed.
        QVERIFY(f->pressAlertButton(QStringLiteral("CLOSE")));
        // The cast gives both sides of the comparison the same pointer type. The wait allows for
        // the focus coming back after the alert has closed.
        QTRY_COMPARE(f->focused(), static_cast<QWidget*>(codeField()));
        // The old code is selected, and a new one takes its place as typed.
        QCOMPARE(codeField()->selectedText(), QStringLiteral("4321"));
        f->typeHere(QStringLiteral("5678"));
        QCOMPARE(codeField()->text(), QStringLiteral("5678"));
        QVERIFY_ACCESSIBLE(f->navigator->top());
        QVERIFY_RENDERED(f->navigator->top());
    }

    // Going back drops the first request altogether: the fields start afresh, and a second sign-in
    // has to use the request id of its own reply.
    void backShowsAFreshFormAndAsksAgain() {
        QVERIFY(openCodeForm(QStringLiteral("Acme")));
        QVERIFY(f->tap(QStringLiteral("backButton")));
        QTRY_VERIFY(field(QStringLiteral("nameField")));
        QCOMPARE(field(QStringLiteral("nameField"))->text(), QString());
        QCOMPARE(field(QStringLiteral("mobileNumberField"))->text(), QStringLiteral("+91 - "));
        QCOMPARE(field(QStringLiteral("companyField"))->text(), QString());

        // Set after openCodeForm(), which installs the reply with id "501". The different id "777"
        // is what makes a leftover from the first round visible at the end.
        f->service.setJson(QStringLiteral("mobile-no-exit"),
                           R"({"Response":{"error_code":"0","request_id":"777","user_type":"2"}})");
        QVERIFY(fillForm(QStringLiteral("Asha"), QStringLiteral("+91 - 9876543210")));
        QVERIFY(f->tap(QStringLiteral("signInButton")));
        QTRY_COMPARE(f->service.count(QStringLiteral("mobile-no-exit")), 2);
        // Looks the login screen up again by name, since no pointer from before the step back is
        // at hand.
        QTRY_VERIFY(findNamed<LoginScreen>(f->navigator.get(), QStringLiteral("loginScreen"))->showsCodeForm());
        QVERIFY(f->type(QStringLiteral("codeField"), QStringLiteral("1234")));
        QVERIFY(f->tap(QStringLiteral("verifyButton")));
        QTRY_COMPARE(f->service.count(QStringLiteral("mobile-no-with-otp-login")), 1);
        // "501" here would mean that the code form still held the id from before the step back.
        // The code step has no reply set, as the request alone matters.
        QCOMPARE(f->service.lastRequest(QStringLiteral("mobile-no-with-otp-login")).field(QStringLiteral("request_id")),
                 QStringLiteral("777"));
    }

    // `requestId` is the id the code form must hold afterwards: the new one after a success, but
    // still "501" after a failure, so that the code already received can be entered.
    void resendRunsTheFirstStepAgain_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("snack");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QString>("requestId");
        QTest::newRow("sent") << QByteArray(R"({"Response":{"error_code":"0","request_id":"900","user_type":"2"}})")
                              << "OTP code resend successfully."
                              << ""
                              << "900";
        QTest::newRow("refused") << QByteArray(R"({"Response":{"error_code":"1","msg":"Too many attempts"}})") << ""
                                 << "Too many attempts"
                                 << "501";
        QTest::newRow("unreadable") << QByteArray("<p>") << "" << Api::problemText({Api::Problem::Unreadable}) << "501";
    }
    void resendRunsTheFirstStepAgain() {
        QFETCH(QByteArray, body);
        QFETCH(QString, snack);
        QFETCH(QString, alert);
        QFETCH(QString, requestId);
        VerifyOtpScreen* code = openCodeForm(QStringLiteral("Acme"));
        QVERIFY(code);
        // Has to follow openCodeForm(), which needs the accepted reply to get to the code form at
        // all.
        f->service.setJson(QStringLiteral("mobile-no-exit"), body);
        ReplyWaiter waiter(*f);
        QVERIFY(f->tap(QStringLiteral("resendLink")));
        QVERIFY(waiter.wait());
        QCOMPARE(f->loadingDialogs(), 0);
        const auto requests = f->service.requestsTo(QStringLiteral("mobile-no-exit"));
        QCOMPARE(requests.size(), 2);
        // Resending repeats the first request field by field, including the company, although the
        // form that held these values is no longer shown.
        QCOMPARE(requests.at(1).fields, requests.at(0).fields);
        auto* bar = findNamed<QLabel>(code, QStringLiteral("snackBar"));
        // The label exists even when no message is up, so its text counts only while it is
        // visible.
        QCOMPARE(bar->isVisible() ? bar->text() : QString(), snack);
        QCOMPARE(f->alertText(), alert);
        QCOMPARE(code->requestId(), requestId);
        if (!snack.isEmpty())
            QTRY_VERIFY(!bar->isVisible()); // the snack bar goes by itself
    }

    // Neither the code nor the number that stands for the user in every request goes to the traces.
    void codeAndNumberAreNeverLogged() {
        // Static because the handler is a plain function pointer, so its lambda can capture
        // nothing and reach only static storage. Cleared for the same reason: the list outlives
        // the test.
        static QStringList messages;
        messages.clear();
        const QtMessageHandler oldHandler =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { messages << m; });
        // Every trace of the program on, whatever the environment's rules say.
        const QLoggingCategory::CategoryFilter oldFilter = QLoggingCategory::installFilter([](QLoggingCategory* c) {
            if (qstrncmp(c->categoryName(), "kelmaren", 8) == 0)
                c->setEnabled(QtDebugMsg, true);
        });
        f->service.setJson(QStringLiteral("mobile-no-with-otp-login"), userReply(fullUser));
        QVERIFY(openCodeForm());
        QVERIFY(f->type(QStringLiteral("codeField"), QStringLiteral("8642")));
        QVERIFY(f->tap(QStringLiteral("verifyButton")));
        QTRY_COMPARE(f->navigator->top()->objectName(), QStringLiteral("dashboardRoute"));
        // The sample's team list: its members' names and numbers stay out of the traces as well.
        installSampleData(f->service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                          QStringLiteral(KELMAREN_SAMPLE_DIR "/media"));
        auto* team = f->push(new TeamListView({QStringLiteral("105"), {}, QStringLiteral("Kelmaren"), {}, {}}));
        // Waits until the list is shown, so that its reply has been handled and traced before the
        // collecting stops.
        QTRY_COMPARE(findNamed<StateStack>(team, QStringLiteral("stateStack"))->state(), StateStack::State::Content);
        // Both are put back before the messages are examined, so the list does not grow while it
        // is read and later tests log as usual.
        QLoggingCategory::installFilter(oldFilter);
        qInstallMessageHandler(oldHandler);
        // Without this check an empty list would pass the search below without having tested
        // anything.
        QVERIFY(!messages.isEmpty()); // the traces were on
        // The typed code, the number sent, the name from the reply, and a name and number from the
        // team list. A test that types other values needs them listed here to be covered.
        const QStringList secrets{QStringLiteral("8642"), QStringLiteral("9876543210"), QStringLiteral("Asha Verma"),
                                  QStringLiteral("Rohan Kulkarni"), QStringLiteral("9822001100")};
        for (const QString& m : std::as_const(messages))
            for (const QString& secret : secrets)
                QVERIFY2(!m.contains(secret), qPrintable(m));
        // A trace names the operation, the status, the size and the time.
        QVERIFY(std::any_of(messages.begin(), messages.end(), [](const QString& m) {
            return m.contains(u"ws-project-teamlist 200") && m.contains(u"bytes") && m.endsWith(u"ms");
        }));
    }

    // Runs both steps on the sample data instead of replies written for the test, so it shows that
    // the sample replies fit the parsers and that the sample service tells a wrong code from the
    // right one.
    void signsInAgainstTheSampleData() {
        installSampleData(f->service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                          QStringLiteral(KELMAREN_SAMPLE_DIR "/media"));
        openTutorial();
        QVERIFY(fillForm(QStringLiteral("Asha"), QStringLiteral("+91 - 9000000001")));
        QVERIFY(f->tap(QStringLiteral("signInButton")));
        QTRY_VERIFY(codeField());
        QVERIFY(f->type(QStringLiteral("codeField"), QStringLiteral("1111")));
        QVERIFY(f->tap(QStringLiteral("verifyButton")));
        QTRY_COMPARE(f->alertText(), QStringLiteral("Invalid OTP. Please try again."));
        QVERIFY(f->pressAlertButton(QStringLiteral("CLOSE")));
        // The field takes four digits at most, so the wrong code has to go first; otherwise there
        // might be no room for the new one.
        codeField()->clear();
        QVERIFY(f->type(QStringLiteral("codeField"), QStringLiteral("4321")));
        QVERIFY(f->tap(QStringLiteral("verifyButton")));
        QTRY_COMPARE(f->navigator->top()->objectName(), QStringLiteral("dashboardRoute"));
        QCOMPARE(f->preferences->getString(PrefKey::userId), QStringLiteral("41"));
    }

    void logoutClearsEverythingAndReplacesTheStack() {
        f->signIn();
        // Fills further keys beside those of signIn(), so that logging out has something to remove
        // for each. The value does not matter.
        for (const char* key :
             {PrefKey::companyName, PrefKey::companyId, PrefKey::userProfile, PrefKey::profileImg,
              PrefKey::desingnation, PrefKey::userType, PrefKey::mycontract, PrefKey::flagRedirectToWorkProgress})
            f->preferences->setString(key, QStringLiteral("x"));
        f->push(new QWidget);
        auto* page = f->push(new QWidget);
        // Created after the setup so that it records the changes made by logout alone.
        QSignalSpy writes(f->preferences.get(), &Preferences::changed);
        Session::logout(page);

        QCOMPARE(storedKeys(*f), QStringList());
        QStringList order;
        for (const QList<QVariant>& w : std::as_const(writes))
            order << w.at(0).toString();
        // The order of removal is part of what is checked. mycontract and
        // flagRedirectToWorkProgress are not reported by name, so the check that the store is
        // empty is what shows that they are gone too.
        QCOMPARE(order, QStringList({"userId", "userName", "mobileNo", "companyName", "companyId", "profileImg",
                                     "desingnation", "userType", "userProfile", ""}));
        // The store is cleared at once, but the page changes later; a page that is still on top
        // must cope with an empty session in between.
        QCOMPARE(f->navigator->top(), page); // stays during the wait
        QTRY_VERIFY(qobject_cast<TutorialScreen*>(f->navigator->top()));
        // The stack is replaced, not added to: the pages pushed above are gone, so there is no way
        // back into the old session.
        QCOMPARE(f->navigator->depth(), 1);
    }

    // Only an accepted deletion signs the user out. The row with status 500 carries an error_code
    // "0" to show that a good body does not make up for a failed status.
    void deleteAccount_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("deactivated") << QByteArray(R"({"Response":{"error_code":"0","msg":"Done"}})") << 200 << true;
        QTest::newRow("refused") << QByteArray(R"({"Response":{"error_code":"1","msg":"Not now"}})") << 200 << false;
        QTest::newRow("status 500") << QByteArray(R"({"Response":{"error_code":"0"}})") << 500 << false;
        QTest::newRow("unreadable") << QByteArray("[]") << 200 << false;
    }
    void deleteAccount() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, signedOut);
        f->signIn(QStringLiteral("9123456780"));
        f->service.setJson(QStringLiteral("mobile-no-detactive-otp"), body, status);
        auto* profile = f->push(new QWidget);
        ReplyWaiter waiter(*f);
        Session::submitDeleteAccount(profile);
        QVERIFY(waiter.wait());
        const auto request = f->service.lastRequest(QStringLiteral("mobile-no-detactive-otp"));
        // The stored number of the session is sent, and nothing else. It differs from the number
        // used in the other tests, so a fixed value would be noticed.
        QCOMPARE(request.fields, (QList<QPair<QString, QString>>{{"mobile_no", "9123456780"}}));
        // Holds for the refused and failed rows too: even the msg "Not now" is not shown to the
        // user.
        QCOMPARE(f->alertText(), QString());
        if (signedOut) {
            QCOMPARE(storedKeys(*f), QStringList());
            QTRY_VERIFY(qobject_cast<TutorialScreen*>(f->navigator->top()));
            QCOMPARE(f->navigator->depth(), 1);
        } else {
            // After a failure the session and the page stay as they were, so the user can go on
            // working.
            QCOMPARE(f->preferences->getString(PrefKey::userId), QStringLiteral("41"));
            QCOMPARE(f->navigator->top(), profile);
        }
    }

    void startOpensThePageOfTheSession_data() {
        QTest::addColumn<QString>("userId"); // "-" for no key at all
        QTest::addColumn<bool>("signInPage");
        QTest::newRow("no key") << "-" << true;
        QTest::newRow("user id") << "41" << false;
        // A key that is present but empty still counts as a session. The choice of page depends on
        // the key being there, not on its value.
        QTest::newRow("user id empty") << "" << false;
    }
    void startOpensThePageOfTheSession() {
        QFETCH(QString, userId);
        QFETCH(bool, signInPage);
        // "-" is a marker of this test and leaves the key unset, which an empty string could not
        // express, as that is a case of its own.
        if (userId != u"-")
            f->preferences->setString(PrefKey::userId, userId);
        // The start asks the service about updates before it chooses a page. With both flags "0"
        // nothing stands in the way of the page under test.
        f->service.setJson(QStringLiteral("force-update-popup"),
                           R"({"Response":{"error_code":"0","windows_maintains":"0","web_force_update":"0"}})");
        MyApp app(*f->navigator);
        // Connected before initState() so that the signal cannot be missed. rootPage() is read
        // only after it.
        QSignalSpy done(&app, &MyApp::checkDone);
        app.initState();
        QVERIFY(done.wait());
        QVERIFY(app.rootPage());
        QCOMPARE(qobject_cast<TutorialScreen*>(app.rootPage()) != nullptr, signInPage);
    }

    void carouselMovesOnAndWraps() {
        auto* tutorial = f->push(new TutorialScreen);
        Carousel* carousel = tutorial->carousel();
        QCOMPARE(carousel->count(), 6);
        QCOMPARE(carousel->currentIndex(), 0);
        auto* header = findNamed<QLabel>(carousel->slide(2), QStringLiteral("slideHeader"));
        QCOMPARE(header->text(), QStringLiteral("GOVERNMENT COMPLIANCE'S"));
        QSignalSpy moves(carousel, &Carousel::currentChanged);
        // Seven moves are needed to see the wrap: five reach the last slide, the sixth returns to
        // index 0 and the seventh shows that it goes on from there.
        QTRY_VERIFY(moves.count() >= 7);
        QList<int> order;
        for (int i = 0; i < 7; ++i)
            order << moves.at(i).at(0).toInt();
        QCOMPARE(order, QList<int>({1, 2, 3, 4, 5, 0, 1}));
        // At rest only the current slide shows: a screen reader reads none of those out of sight.
        auto shown = [carousel] {
            QList<int> on;
            for (int i = 0; i < carousel->count(); ++i)
                if (carousel->slide(i)->isVisible())
                    on << i;
            return on;
        };
        // More than one slide can be visible while they move, so this waits for a moment of rest.
        // QTRY_COMPARE evaluates both sides on each try, which matters because the current index
        // keeps changing.
        QTRY_COMPARE(shown(), QList<int>{carousel->currentIndex()});
        QVERIFY_ACCESSIBLE(tutorial);
        QVERIFY_RENDERED(tutorial);
    }

    // The page id chooses the title and the origin decides on the back button: "SideMenu" hides
    // it, "Home" shows it.
    void textPage_data() {
        QTest::addColumn<QString>("pageId");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("back");
        QTest::newRow("about us in the shell") << "1"
                                               << "SideMenu"
                                               << "About Us" << false;
        QTest::newRow("about us pushed") << "1"
                                         << "Home"
                                         << "About Us" << true;
        QTest::newRow("terms") << "4"
                               << "Home"
                               << "Terms & Conditions" << true;
        QTest::newRow("privacy") << "3"
                                 << "Home"
                                 << "Privacy Policy" << true;
        // An id without a title of its own falls back to "Privacy Policy", but the request still
        // carries the id that was given, here "7".
        QTest::newRow("other id") << "7"
                                  << "Home"
                                  << "Privacy Policy" << true;
    }
    void textPage() {
        QFETCH(QString, pageId);
        QFETCH(QString, origin);
        QFETCH(QString, title);
        QFETCH(bool, back);
        // Two entries are served to show that the page displays the first and ignores the second.
        f->service.setJson(QStringLiteral("cms-details"),
                           R"({"Response":{"error_code":"0","cms_details":[{"page_content":"<h1>First page</h1>"},)"
                           R"({"page_content":"<h1>Second page</h1>"}]}})");
        auto* page = f->push(new CmsPageHtml(pageId, origin));
        // Title and back button are checked before the reply is waited for, so they have to be set
        // when the page is built.
        QCOMPARE(findNamed<QLabel>(page, QStringLiteral("appBarTitle"))->text(), title);
        QCOMPARE(findNamed<QToolButton>(page, QStringLiteral("backButton"))->isVisible(), back);
        QTRY_COMPARE(page->findChild<StateStack*>()->state(), StateStack::State::Content);
        QCOMPARE(f->service.lastRequest(QStringLiteral("cms-details")).fields,
                 (QList<QPair<QString, QString>>{{"cms_id", pageId}}));
        auto* browser = findNamed<ServiceTextBrowser>(page, QStringLiteral("cmsBrowser"));
        QVERIFY(browser->isVisible());
        // Plain text leaves out the heading's markup, so the exact match also shows that the HTML
        // was rendered and not printed as text.
        QCOMPARE(browser->toPlainText(), QStringLiteral("First page"));
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);
    }

    // Separates a reply that failed from one that succeeded but has nothing to show. Both must
    // stop the loading animation.
    void textPageFailureEndsTheAnimation_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        const QByteArray good = R"({"Response":{"error_code":"0","cms_details":[{"page_content":"<p>x</p>"}]}})";
        QTest::addColumn<int>("state");
        // The states are held as int so that the column needs no metatype for the enum.
        const int failed = int(StateStack::State::Failed);
        const int empty = int(StateStack::State::Empty);
        QTest::newRow("status 500") << good << 500 << failed;
        // The content is there, but the error code decides: the page must not show text from a
        // reply that reports a failure.
        QTest::newRow("error code 1")
            << QByteArray(R"({"Response":{"error_code":"1","cms_details":[{"page_content":"<p>x</p>"}]}})") << 200
            << failed;
        QTest::newRow("empty list") << QByteArray(R"({"Response":{"error_code":"0","cms_details":[]}})") << 200
                                    << empty;
        QTest::newRow("no content") << QByteArray(R"({"Response":{"error_code":"0","cms_details":[{}]}})") << 200
                                    << empty;
        // An absent list is a parse error and gives the failed state, unlike the empty list and
        // the entry without content in the two rows before it.
        QTest::newRow("no list") << QByteArray(R"({"Response":{"error_code":"0"}})") << 200 << failed;
        QTest::newRow("not json") << QByteArray("<html></html>") << 200 << failed;
    }
    void textPageFailureEndsTheAnimation() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, state);
        f->service.setJson(QStringLiteral("cms-details"), body, status);
        // Created before the page, because pushing the page is what sends the request.
        ReplyWaiter waiter(*f);
        auto* page = f->push(new CmsPageHtml(QStringLiteral("4"), QStringLiteral("Home")));
        QVERIFY(waiter.wait());
        QCOMPARE(int(page->findChild<StateStack*>()->state()), state);
        QVERIFY(!findNamed<QWidget>(page, QStringLiteral("loadingAnimation"))->isVisible());
    }

    void textPageLinksAndResources() {
        const QString base = f->service.baseUrl();
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The picture is encoded in memory, and the same bytes serve as the service's image and as
        // the local file further down.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        f->service.setReply(QStringLiteral("/pic.png"), {200, "image/png", png, 0});
        const QString html = QStringLiteral("<p>Text</p><img src=\"%1/pic.png\">").arg(base);
        // Built from JSON objects because the HTML contains quotes, which toJson() escapes; pasted
        // into a literal as in the other tests, they would break the reply.
        f->service.setJson(
            QStringLiteral("cms-details"),
            QJsonDocument(QJsonObject{{"Response",
                                       QJsonObject{{"error_code", "0"},
                                                   {"cms_details", QJsonArray{QJsonObject{{"page_content", html}}}}}}})
                .toJson());
        auto* page = f->push(new CmsPageHtml(QStringLiteral("3"), QStringLiteral("Home")));
        QTRY_COMPARE(page->findChild<StateStack*>()->state(), StateStack::State::Content);
        auto* browser = findNamed<ServiceTextBrowser>(page, QStringLiteral("cmsBrowser"));
        // The picture is fetched by a request of its own after the text is shown, so it may arrive
        // later than the Content state.
        QTRY_VERIFY(browser->document()->resource(QTextDocument::ImageResource, QUrl(base + "/pic.png")).isValid());

        // Nothing local is read for the page, whatever its HTML names.
        const QString local = f->makeFile(QStringLiteral("local.png"), png);
        QVERIFY(!browser->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(local)).isValid());
        QVERIFY(!browser->loadResource(QTextDocument::StyleSheetResource, QUrl(base + "/style.css")).isValid());

        // Emits the browser's signal directly in place of clicks. Of the five addresses only the
        // https one may reach the launcher; script, local file, mail and in-page links must not.
        emit browser->anchorClicked(QUrl(QStringLiteral("https://example.com/terms")));
        emit browser->anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
        emit browser->anchorClicked(QUrl::fromLocalFile(local));
        emit browser->anchorClicked(QUrl(QStringLiteral("mailto:help@example.com")));
        emit browser->anchorClicked(QUrl(QStringLiteral("#top")));
        QCOMPARE(f->launcher.opened, QList<QUrl>({QUrl(QStringLiteral("https://example.com/terms"))}));
    }

    // The ids have to agree with those in textPage_data, where "4" is the terms page and "3" the
    // privacy page.
    void signInLinksOpenTheTextPages_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("pageId");
        QTest::newRow("terms") << "termsLink"
                               << "4";
        QTest::newRow("privacy") << "privacyLink"
                                 << "3";
    }
    void signInLinksOpenTheTextPages() {
        QFETCH(QString, link);
        QFETCH(QString, pageId);
        openTutorial();
        QVERIFY(f->tap(link));
        // The page must be on top as soon as the tap has been handled; its request follows through
        // the event loop and is waited for below.
        auto* page = qobject_cast<CmsPageHtml*>(f->navigator->top());
        QVERIFY(page);
        QTRY_COMPARE(f->service.lastRequest(QStringLiteral("cms-details")).field("cms_id"), pageId);
        QVERIFY(findNamed<QToolButton>(page, QStringLiteral("backButton"))->isVisible()); // pushed from "Home"
        QVERIFY(f->tap(QStringLiteral("backButton")));
        // Going back returns to the sign-in page, so reading the terms does not take the user out
        // of the sign-in.
        QTRY_VERIFY(qobject_cast<TutorialScreen*>(f->navigator->top()));
    }
};

// Supplies main() with a QApplication, which the widgets need. The class is declared in a source
// file, so the moc output has to be included after it, or its meta-object would be undefined.
QTEST_MAIN(TestSignIn)
#include "tst_signin.moc"
