/*
 * Adds the reports page's route, with the controllers its binding makes, and registers the types
 * of the five tab controllers.
 */
#include "module/management/management_wiring.h"

#include "module/management/management_analysis_logic.h"
#include "module/management/management_dishes_logic.h"
#include "module/management/management_notch_logic.h"
#include "module/management/management_region_logic.h"
#include "module/management/management_table_logic.h"
#include "pub/widget/dialog/date_select_logic.h"
#include "pub/widget/navigation/routers.h"

void ManagementWiring::install()
{
    // The tab controllers are bound through lazy, DateSelectLogic through c.
    Routers::add(Routes::route(
        "/managementMain", "ManagementMain",
        Routes::binding("ManagementMainBinding",
                        {Routes::lazy<ManagementRegionLogic>(), Routes::lazy<ManagementTableLogic>(),
                         Routes::lazy<ManagementDishesLogic>(), Routes::lazy<ManagementNotchLogic>(),
                         Routes::lazy<ManagementAnalysisLogic>(), Routes::c<DateSelectLogic>()})));
    // These are the same five types as the lazy entries above; DateSelectLogic is not among them.
    ManagementAnalysisLogic::registerType();
    ManagementDishesLogic::registerType();
    ManagementNotchLogic::registerType();
    ManagementRegionLogic::registerType();
    ManagementTableLogic::registerType();
}
