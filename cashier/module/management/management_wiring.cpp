#include "module/management/management_wiring.h"

#include "module/management/management_analysis_logic.h"
#include "module/management/management_dishes_logic.h"
#include "module/management/management_notch_logic.h"
#include "module/management/management_region_logic.h"
#include "module/management/management_table_logic.h"

void ManagementWiring::install() { registerControllers(); }

void ManagementWiring::registerControllers()
{
    ManagementAnalysisLogic::registerType();
    ManagementDishesLogic::registerType();
    ManagementNotchLogic::registerType();
    ManagementRegionLogic::registerType();
    ManagementTableLogic::registerType();
}
