#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

// A form text field in a white box with a floating label. Its hint is the label until its focus changed once;
// Return moves the focus to the next field, or in the last field runs the form's action.
class FloatTextInputField : public QWidget {
    Q_OBJECT
public:
    using Check = std::function<QString(const QString& value)>; // a message, or "" when valid
    using Save = std::function<void(const QString& value)>;

    FloatTextInputField(const QString& initialText, const QString& label, const QString& hint, Check check = {},
                        Save save = {}, QWidget* parent = nullptr);

    void setNextField(QWidget* next) { m_next = next; }
    // What Return runs in the last field of a form (its main action); the focus stays for what it shows.
    void setSubmit(std::function<void()> submit) { m_submit = std::move(submit); }
    QLineEdit* lineEdit() const { return m_edit; }
    QString text() const;
    void setText(const QString& text);
    // Runs the check and shows its message under the field.
    bool validate();
    void save();
    QString errorText() const;
    bool hintFlag() const { return m_flag; }

    // Validates every field (all messages shown), true when all pass.
    static bool validateAll(const QList<FloatTextInputField*>& fields);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    QLabel* m_floating;
    QLineEdit* m_edit;
    QLabel* m_error;
    QString m_label;
    QString m_hint;
    Check m_check;
    Save m_save;
    QPointer<QWidget> m_next;
    std::function<void()> m_submit;
    bool m_flag = false;
};
