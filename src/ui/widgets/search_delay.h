#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QLineEdit;

// Hands on what was typed into a search field, the search delay after it was typed. Rested: each change starts
// the wait again, and the field's text is looked at once typing has paused. EachChange: every change is looked
// at once, the delay after it was made, with the text it had then; earlier looks are not cancelled.
class SearchDelay final : public QObject {
    Q_OBJECT
public:
    enum class Mode { Rested, EachChange };
    // A child of `field`.
    SearchDelay(QLineEdit* field, Mode mode);

signals:
    void textReady(const QString& text);

private:
    QPointer<QLineEdit> m_field;
    QTimer m_timer;
};
