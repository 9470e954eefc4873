#include "ui/views/constructionmanagementschedule/fetch_api_provider.h"

#include "ui/views/constructionmanagementschedule/schedule_scope.h"

FetchApiProvider::FetchApiProvider(QObject* parent)
    : QObject(parent) {
    setObjectName(QStringLiteral("fetchApiProvider"));
}

FetchApiProvider* fetchApiProvider(const QWidget* from) {
    return windowScoped<FetchApiProvider>(from);
}
