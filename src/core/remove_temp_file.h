#pragma once

#include <QString>

class NetworkHandler;

// Asks the service to delete a temporary preview document; every outcome is ignored.
class RemoveTempFile final {
public:
    explicit RemoveTempFile(NetworkHandler& network)
        : m_network(network) {}
    void removeRecentTempFile(const QString& name);

private:
    NetworkHandler& m_network;
};
