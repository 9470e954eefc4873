#pragma once

#include <QPointer>
#include <functional>

#include "ui/navigation/screen.h"

class FloatTextInputField;
class QVBoxLayout;

// The sign-in form: name, mobile number and company; after the first step the code form takes its place.
class LoginScreen final : public Screen {
    Q_OBJECT
public:
    explicit LoginScreen(QWidget* parent = nullptr);

    bool showsCodeForm() const { return m_showCode; }
    // The mobile number as the checks see it: every "+91 - " removed.
    static QString withoutPrefix(const QString& text);
    static QString checkName(const QString& value);
    static QString checkMobileNumber(const QString& value);

private:
    void rebuild();
    QWidget* buildForm();
    void _validateAndSave();
    void btnBack();
    void openCms(const QString& pageId);

    QString m_fullname;
    QString m_mobilenumber;
    QString m_companyname;
    QPointer<FloatTextInputField> txtFullname;
    QPointer<FloatTextInputField> txtMobilenumber;
    QPointer<FloatTextInputField> txtCompany;
    bool m_showCode = false;
    bool m_busy = false;
    QString m_requestId;
    QString m_userType;
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_content;
};
