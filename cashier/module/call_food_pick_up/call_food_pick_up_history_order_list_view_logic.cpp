/*
 * Turns the shared call list into the history by passing a fixed flag to the base constructor;
 * fetching, searching and calling stay in the base and branch on that flag.
 */
#include "module/call_food_pick_up/call_food_pick_up_history_order_list_view_logic.h"

#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"

CallFoodPickUpHistoryOrderListViewLogic::CallFoodPickUpHistoryOrderListViewLogic(const CallFoodPickUpListSet &set,
                                                                                 QObject *parent)
    : CallFoodPickUpListViewLogic(set, true, parent)
{
}

// Registered to start with onInit, which starts the periodic refresh.
void CallFoodPickUpHistoryOrderListViewLogic::registerType()
{
    ControllerRegistry::registerOnce<CallFoodPickUpHistoryOrderListViewLogic, ControllerRegistry::Start::withOnInit>();
}

CallFoodPickUpHistoryOrderListViewLogic *CallFoodPickUpHistoryOrderListViewLogic::to()
{
    return findPageController<CallFoodPickUpHistoryOrderListViewLogic>();
}

#include "moc_call_food_pick_up_history_order_list_view_logic.cpp"
