#include "module/management/management_wiring.h"

#include "module/management/management_analysis_logic.h"

void ManagementWiring::install() { registerControllers(); }

void ManagementWiring::registerControllers() { ManagementAnalysisLogic::registerType(); }
