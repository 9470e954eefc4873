#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>

#include "fixture.h"
#include "ui/navigation/card_list_view.h"

// What the slab and masonry hub tests share.
namespace HubTest {

// In a table of key changes: the key is removed.
inline const QString kGone = QStringLiteral("<gone>");

// `base` with the keys of `changes` put in (or, for kGone, taken out).
inline QJsonObject changed(QJsonObject base, const QJsonObject& changes) {
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value().toString() == kGone)
            base.remove(it.key());
        else
            base.insert(it.key(), it.value());
    }
    return base;
}

// What a route was asked to open, with its arguments.
struct Opened {
    QString screen;
    QStringList args;
};

// The child `name` of the built card of `row`, or null.
template <class T = QWidget> T* in(CardListView* list, int row, const QString& name) {
    QWidget* card = list->card(row);
    return card ? card->findChild<T*>(name) : nullptr;
}

// Pushes `screen` for a signed-in user, its routes recorded in `log` when given.
template <class Screen, class Routes>
Screen* openHub(Fixture& f, Screen* screen, QList<Opened>* log, Routes (*recording)(QList<Opened>*)) {
    f.signIn();
    if (log)
        screen->setRoutes(recording(log));
    return f.push(screen);
}

} // namespace HubTest
