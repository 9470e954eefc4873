/*
 * Posts one deletion request and does not wait for its result.
 */
#include "core/remove_temp_file.h"

#include "core/network_handler.h"
#include "core/service_config.h"

void RemoveTempFile::removeRecentTempFile(const QString& name) {
    // The context is the network handler and the callback captures nothing, so neither refers to
    // this object.
    m_network.post(ServiceConfig::operationUrl(QStringLiteral("delet-temp-file")),
                   {{QStringLiteral("temporary_file_name"), name}}, &m_network, [](const HttpResponse&) {});
}
