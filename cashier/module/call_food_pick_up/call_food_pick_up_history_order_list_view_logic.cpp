#include "module/call_food_pick_up/call_food_pick_up_history_order_list_view_logic.h"

#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"

CallFoodPickUpHistoryOrderListViewLogic::CallFoodPickUpHistoryOrderListViewLogic(const CallFoodPickUpListSet &set,
                                                                                 QObject *parent)
    : CallFoodPickUpListViewLogic(set, true, parent)
{
}

void CallFoodPickUpHistoryOrderListViewLogic::registerType()
{
    static const bool done = [] {
        for (const CallFoodPickUpListSet *set : {&CallFoodPickUpListSet::page(), &CallFoodPickUpListSet::alert()})
            ControllerRegistry::registerFactory(QString::fromLatin1(set->historyListType), [set] {
                auto *logic = new CallFoodPickUpHistoryOrderListViewLogic(*set);
                logic->onInit();
                return logic;
            });
        return true;
    }();
    Q_UNUSED(done)
}

CallFoodPickUpHistoryOrderListViewLogic *CallFoodPickUpHistoryOrderListViewLogic::to() { return of(typeName); }

CallFoodPickUpHistoryOrderListViewLogic *CallFoodPickUpHistoryOrderListViewLogic::of(const char *type)
{
    registerType();
    return qobject_cast<CallFoodPickUpHistoryOrderListViewLogic *>(findOrRegisterPageController(QString::fromLatin1(type)));
}

#include "moc_call_food_pick_up_history_order_list_view_logic.cpp"
