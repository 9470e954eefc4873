/*
 * Turns a line edit's textEdited signal into a delayed textReady(). Text set by code does not emit
 * textEdited, so it starts no wait.
 */
#include "ui/widgets/search_delay.h"

#include <QLineEdit>

#include "core/timing.h"

SearchDelay::SearchDelay(QLineEdit* field, Mode mode)
    : QObject(field)
    , m_field(field) {
    if (mode == Mode::EachChange) {
        connect(field, &QLineEdit::textEdited, this, [this](const QString& typed) {
            QTimer::singleShot(Timing::scaled(Timing::searchDelayMs), this, [this, typed] { emit textReady(typed); });
        });
        return;
    }
    m_timer.setSingleShot(true);
    m_timer.setInterval(Timing::scaled(Timing::searchDelayMs));
    // Starting a running timer restarts it, so each edit pushes the look further back.
    connect(field, &QLineEdit::textEdited, &m_timer, qOverload<>(&QTimer::start));
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_field)
            emit textReady(m_field->text());
    });
}
