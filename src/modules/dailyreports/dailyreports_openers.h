#pragma once

#include <QString>
#include <QWidget>

#include "core/project_scope.h"

// The daily-report, site-supply and excavation screens of a slab, each with the slab's number and id after the
// scope (project id, towarId, project name, tower name).
QWidget* openDailyProgressReport(const ProjectScope& scope, const QString& slabNo, const QString& slabId);
QWidget* openOrderSuppliesScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId);
QWidget* openExcavationScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId);
