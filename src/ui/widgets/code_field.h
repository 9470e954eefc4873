#pragma once

#include <QLineEdit>

class QVariantAnimation;

// A one-time-code field: one box per digit, digits only (typed or pasted), and a shake for a wrong entry. A full
// code is selected when the focus comes back to it, so a wrong code is typed over as it stands.
class CodeField final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CodeField)
public:
    explicit CodeField(int length = 4, QWidget* parent = nullptr);

    int length() const { return m_length; }
    // Shakes the boxes sideways; the text stays.
    void shake();
    bool isShaking() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // Every digit is filled in.
    void completed();
    void shakeStarted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int m_length;
    double m_offsetX = 0; // shake
    double m_offsetY = 0; // entry slide
    bool m_entered = false;
    QVariantAnimation* m_shake;
    QVariantAnimation* m_entry;
};
