#pragma once

#include <functional>

#include "ui/navigation/screen.h"

class CodeField;
class QLabel;
class QTimer;

// The code form of the sign-in: four digits sent with the first step's request id.
class VerifyOtpScreen final : public Screen {
    Q_OBJECT
public:
    // companyName is what the first step sent, so that RESEND can run it again.
    VerifyOtpScreen(std::function<void()> back, const QString& nickName, const QString& mobileNo,
                    const QString& requestId, const QString& userType, const QString& companyName = {},
                    QWidget* parent = nullptr);

    QString requestId() const { return m_requestId; }
    QString code() const { return m_code; }

private:
    void checkCode();
    void verify();
    void _validateAndSave();
    void resend();
    void _popToDashboard();
    void showSnackBar(const QString& text);

    std::function<void()> m_back;
    QString m_nickName;
    QString m_mobileNo;
    QString m_requestId;
    QString m_userType;
    QString m_companyName;
    QString m_code;
    bool m_busy = false;
    CodeField* m_codeField;
    QLabel* m_codeError;
    QLabel* m_snackBar;
    QTimer* m_snackTimer;
};
