#include "module/call_food_pick_up/call_food_pick_up_main_logic.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/call_food_pick_up_history_order_list_view_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_list_view_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/key_board_utils.h"

void CallFoodPickUpTabController::animateTo(int index)
{
    if (index < 0 || index >= length() || index == _index)
        return;
    _previousIndex = _index;
    _index = index;
    Q_EMIT indexChanged();
}

CallFoodPickUpMainLogic::CallFoodPickUpMainLogic(const CallFoodPickUpListSet &set, QObject *parent)
    : QObject(parent)
    , _set(set)
{
}

void CallFoodPickUpMainLogic::registerType()
{
    static const bool done = [] {
        for (const CallFoodPickUpListSet *set : {&CallFoodPickUpListSet::page(), &CallFoodPickUpListSet::alert()})
            ControllerRegistry::registerFactory(QString::fromLatin1(set->mainType),
                                                [set] { return new CallFoodPickUpMainLogic(*set); });
        return true;
    }();
    Q_UNUSED(done)
}

CallFoodPickUpMainLogic *CallFoodPickUpMainLogic::to() { return of(typeName); }

CallFoodPickUpMainLogic *CallFoodPickUpMainLogic::of(const char *type)
{
    registerType();
    return qobject_cast<CallFoodPickUpMainLogic *>(findOrRegisterPageController(QString::fromLatin1(type)));
}

QString CallFoodPickUpMainLogic::shopLogo() const { return UserInfoManager::instance().getShopLogo(); }

CallFoodPickUpTabController *CallFoodPickUpMainLogic::getTabController()
{
    if (!_tabController)
        _tabController = new CallFoodPickUpTabController(this);
    return _tabController;
}

QCoro::Task<> CallFoodPickUpMainLogic::changeSelectIndex(int index)
{
    CallFoodPickUpTabController *tabs = getTabController();
    if (index == 0) {
        if (CallFoodPickUpListViewLogic *list = CallFoodPickUpListViewLogic::find(_set.listType))
            co_await list->fetchListCallNumber(true);
        co_return;
    }
    if (index != 1)
        co_return;
    // The history stays hidden until the gate has answered.
    tabs->animateTo(tabs->previousIndex());
    QPointer<CallFoodPickUpMainLogic> self(this);
    const QString title = Messages::text("account_authorization_callNumHistoryOrderRecord");
    const bool granted =
        co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::callNumHistoryOrderRecord);
    if (!granted || !self)
        co_return;
    getTabController()->animateTo(1);
    CallFoodPickUpHistoryOrderListViewLogic *history = CallFoodPickUpHistoryOrderListViewLogic::of(_set.historyListType);
    if (history)
        co_await history->fetchListCallNumber(true);
}

void CallFoodPickUpMainLogic::leave() { AppNavigator::instance().pop(); }

void CallFoodPickUpMainLogic::closeKeyBoard() { KeyBoardUtils::closeKeyBoard(); }

void CallFoodPickUpMainLogic::closeDialog()
{
    if (onCloseDialog)
        onCloseDialog();
}

#include "moc_call_food_pick_up_main_logic.cpp"
