/*
 * Fills the setSearchQuery hook with a lambda that captures nothing and looks up the shared search
 * at each call.
 */
#include "module/product_search/product_search_wiring.h"

#include "module/config/order_meal_hooks.h"
#include "module/product_search/search_state_notifier.h"

void ProductSearchWiring::install()
{
    OrderMealHooks::instance().setSearchQuery = [](const QString &query) {
        SearchStateNotifier::searchStateProvider().updateSpuList(query);
    };
}
