/*
 * Adds the feature's routes to the router and then registers its page controllers; a run-time flag
 * picks what the debug route shows, while the debug controller's registration depends on a build
 * option.
 */
#include "module/debug/debug_wiring.h"

#include "debug_build_options.h"
#include "module/debug/helper/helper_page_logic.h"
#include "module/debug/pages/debug_page_logic.h"
#include "utils/build_info.h"

QList<RouteDef> DebugWiring::routes(bool debugPages)
{
    // "/debugPage" is registered either way; only its page and binding differ.
    return {debugPages ? Routes::route("/debugPage", "DebugPage",
                                       Routes::binding("DebugPageBinding", {Routes::c<DebugPageLogic>()}))
                       : Routes::route("/debugPage", "UnKnowPage"),
            Routes::route("/helper", "HelperPage", Routes::binding("HelperPageBinding", {Routes::c<HelperPageLogic>()}))};
}

void DebugWiring::install()
{
    for (RouteDef &route : routes(BuildInfo::debugPages()))
        Routers::add(std::move(route));
    HelperPageLogic::registerType();
#if CASHIER_WITH_DEBUG_PAGES
    DebugPageLogic::registerType();
#endif
}
