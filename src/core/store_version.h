#pragma once

#include <QString>
#include <functional>

// Compares the store's version of the application; the desktop has no store, so it does nothing.
class StoreVersion {
public:
    virtual ~StoreVersion() = default;
    virtual void checkVersion(const QString& appId, const QString& currentVersion, const QString& country,
                              std::function<void(const QString& storeVersion)> onNewer);
    virtual void openStorePage(const QString& appId);
};
