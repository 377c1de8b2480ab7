#include "module/access/access_wiring.h"

#include "module/access/access_dialogs.h"
#include "module/access/location/select_staff_location_logic.h"
#include "module/access/manager/access_manager_main_logic.h"
#include "module/access/new_deposit/new_deposit_main_logic.h"
#include "module/access/picker/access_label_logic.h"
#include "module/access/picker/access_list_spu_logic.h"
#include "pub/widget/dialog/date_select_logic.h"
#include "pub/widget/navigation/routers.h"

namespace {
RouteBinding accessManagerBinding()
{
    return Routes::binding("AccessManagerMainBinding",
                           {Routes::c<AccessManagerMainLogic>(), Routes::c<NewDepositMainLogic>(),
                            Routes::c<AccessListSpuLogic>(), Routes::c<DateSelectLogic>(),
                            Routes::c<SelectStaffLocationLogic>()});
}
} // namespace

void AccessWiring::install()
{
    AccessManagerMainLogic::registerType();
    SelectStaffLocationLogic::registerType();
    NewDepositMainLogic::registerType();
    AccessListSpuLogic::registerType();
    AccessSingleLabelLogic::registerType();
    AccessMultilineLabelLogic::registerType();
    AccessDialogs::add();
    Routers::add(Routes::route("/accessManagerMain", "AccessManagerMain", accessManagerBinding()));
    Routers::add(Routes::route("/selectAccessProductView", "SelectAccessProductView", accessManagerBinding()));
}
