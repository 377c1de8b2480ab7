#include "module/debug/debug_wiring.h"

#include "debug_build_options.h"
#include "module/debug/helper/helper_page_logic.h"

#if CASHIER_WITH_DEBUG_PAGES
#include "module/debug/pages/debug_page_logic.h"
#endif

void DebugWiring::install()
{
    HelperPageLogic::registerType();
#if CASHIER_WITH_DEBUG_PAGES
    DebugPageLogic::registerType();
#endif
}
