/*
 * Both operations have empty bodies, so this class never calls onNewer.
 */
#include "core/store_version.h"

void StoreVersion::checkVersion(const QString&, const QString&, const QString&, std::function<void(const QString&)>) {}

void StoreVersion::openStorePage(const QString&) {}
