/*
 * Stores the new state first and then emits changed(), even when nothing differs, so a listener
 * reads the new values.
 */
#include "ui/views/constructionmanagementschedule/home_provider.h"

HomeProvider::HomeProvider(QObject* parent)
    : QObject(parent) {
    setObjectName(QStringLiteral("homeProvider"));
}

void HomeProvider::setSelectedItem(const QVariant& item) {
    m_selectedItem = item;
    emit changed();
}

void HomeProvider::clearData() {
    m_selectedItem = QVariant();
    m_timeScale = QStringLiteral("DAYS");
    emit changed();
}
