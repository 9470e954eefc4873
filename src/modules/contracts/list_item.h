#pragma once

#include <QString>

#include "modules/contracts/records/get_project_my_contracts.h"

class TapCard;

// One entry of the contract list: a work order, or a company with all its work orders ("--").
namespace ListItem {
// projectId, towarId and projectName are the list's current choice; an empty project id (all projects) makes
// the contract's own project values take their place.
TapCard* build(const get_project_my_contracts::ContractList& contract, const QString& projectId, const QString& towarId,
               const QString& projectName);
} // namespace ListItem
