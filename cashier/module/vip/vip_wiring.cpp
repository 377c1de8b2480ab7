/*
 * Registers the three VIP controllers, then adds the page's route, whose binding names those
 * types.
 */
#include "module/vip/vip_wiring.h"

#include "module/member/member_rechange_logic.h"
#include "module/vip/vip_manager_member_list_logic.h"
#include "module/vip/vip_manager_recharge_activity_logic.h"
#include "module/vip/vip_manager_transactions_logic.h"
#include "pub/widget/dialog/date_select_logic.h"
#include "pub/widget/navigation/routers.h"

void VipWiring::install()
{
    VipManagerRechargeActivityLogic::registerType();
    VipManagerTransactionsLogic::registerType();
    VipManagerMemberListLogic::registerType();
    // The binding takes MemberRechangeLogic and DateSelectLogic besides the types registered
    // above. DateSelectLogic goes in through Routes::c, the other four through Routes::lazy.
    Routers::add(Routes::route(
        "/vipManagerMain", "VipManagerMain",
        Routes::binding("VipManagerMainBinding",
                        {Routes::lazy<VipManagerRechargeActivityLogic>(), Routes::lazy<VipManagerTransactionsLogic>(),
                         Routes::lazy<VipManagerMemberListLogic>(), Routes::lazy<MemberRechangeLogic>(),
                         Routes::c<DateSelectLogic>()})));
}
