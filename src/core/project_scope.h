#pragma once

#include <QString>

// The identifiers every module screen is opened with.
struct ProjectScope {
    QString projectId;
    QString towarId; // empty when the project has no tower
    QString projectName;
    QString origin; // "Project" or "SideMenu" for the screens that take one
    QString towerName;
};
