#include "ui/views/constructionmanagementschedule/fetch_api_provider.h"

FetchApiProvider::FetchApiProvider(QObject* parent)
    : QObject(parent) {
    setObjectName(QStringLiteral("fetchApiProvider"));
}

void FetchApiProvider::setTimelineRows(const QVariantList& rows) {
    m_timelineRows = rows;
    emit changed();
}

void FetchApiProvider::setOpenItems(const QVariantList& items) {
    m_openItems = items;
    emit changed();
}

void FetchApiProvider::clearOpenItems() {
    m_openItems.clear();
    emit changed();
}

void FetchApiProvider::clearTimelineAndOpenItems() {
    m_timelineRows.clear();
    m_openItems.clear();
    emit changed();
}
