/*
 * Resolves the page's four controllers through their own static lookups at each call, and holds no
 * pointers itself. A controller made or removed later is therefore seen at once.
 */
#include "module/call_food_pick_up/call_food_pick_up_list_set.h"

#include "module/call_food_pick_up/call_food_pick_up_history_order_list_view_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_list_view_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_number_search_logic.h"

namespace {
// The page's controllers, in the registry under their type names.
class PageListSet final : public CallFoodPickUpListSet {
public:
    // This lookup only finds and never makes, so callers must expect null.
    CallFoodPickUpListViewLogic *list() const override { return CallFoodPickUpListViewLogic::to(); }
    CallFoodPickUpNumberSearchLogic *search() const override { return CallFoodPickUpNumberSearchLogic::to(); }
    CallFoodPickUpHistoryOrderListViewLogic *history() const override
    {
        return CallFoodPickUpHistoryOrderListViewLogic::to();
    }
    CallFoodPickUpNumberSearchLogic *historySearch() const override
    {
        return CallFoodPickUpHistoryOrderNumberSearchLogic::to();
    }
};
} // namespace

const CallFoodPickUpListSet &CallFoodPickUpListSet::page()
{
    // One stateless set lives until the program ends, so lists may keep a reference to it.
    static const PageListSet set;
    return set;
}
