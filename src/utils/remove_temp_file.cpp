/*
 * Posts the given name to the service's temp-file removal operation and drops the reply, so the
 * caller learns nothing of a failure.
 */
#include "utils/remove_temp_file.h"

#include "utils/api_network_call.h"
#include "utils/service_config.h"

void RemoveTempFile::removeRecentTempFile(const QString& name) {
    m_network.post(ServiceConfig::operationUrl(QStringLiteral("delet-temp-file")),
                   {{QStringLiteral("temporary_file_name"), name}}, &m_network, [](const HttpResponse&) {});
}
