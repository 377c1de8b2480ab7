#include "module/vip/vip_wiring.h"

#include "module/vip/vip_manager_member_list_logic.h"
#include "module/vip/vip_manager_recharge_activity_logic.h"
#include "module/vip/vip_manager_transactions_logic.h"

void VipWiring::install() { registerControllers(); }

void VipWiring::registerControllers()
{
    VipManagerRechargeActivityLogic::registerType();
    VipManagerTransactionsLogic::registerType();
    VipManagerMemberListLogic::registerType();
}
