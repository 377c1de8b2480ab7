/*
 * Registers three shift pages as routes, each tying a path and a view name to a binding that lists
 * the controllers the page needs, and then registers the controller and notifier types themselves.
 * install() also assigns the open-shift dialog to a hook in CommonUtils, so code that calls the
 * hook needs no include from this module.
 */
#include "module/change_shift/change_shift_wiring.h"

#include "module/change_shift/change_shift_list_logic.h"
#include "module/change_shift/change_shift_ming_detail_logic.h"
#include "module/change_shift/open_shift_dialog_utils.h"
#include "module/change_shift/open_shift_logic.h"
#include "module/change_shift/reverse_data_statistics_notifier.h"
#include "utils/common_utils.h"
#include "pub/widget/dialog/date_select_logic.h"
#include "pub/widget/navigation/routers.h"

void ChangeShiftWiring::install()
{
    registerControllers();
    // Opened without waiting: the road that asked stops at once and asks again later.
    CommonUtils::openShiftDialog() = [] { OpenShiftDialogUtils::showOpenShiftDialog(); };
}

// Each page controller of this module appears twice here, once in its route's binding and once in
// a registerType() call, so a new page needs both.
void ChangeShiftWiring::registerControllers()
{
    Routers::add(Routes::route("/changeShiftView", "ChangeShiftView",
                               Routes::binding("ChangeShiftBinding", {Routes::c<OpenShiftLogic>()})));
    // This page binds two controllers; DateSelectLogic comes from the shared dialog widgets, not
    // from this module.
    Routers::add(Routes::route("/changeShiftListView", "ChangeShiftListView",
                               Routes::binding("ChangeShiftListBinding",
                                               {Routes::lazy<ChangeShiftListLogic>(), Routes::c<DateSelectLogic>()})));
    Routers::add(Routes::route("/changeShiftMingDetail", "ChangeShiftMingDetail",
                               Routes::binding("ChangeShiftMingDetailBinding", {Routes::c<ChangeShiftMingDetailLogic>()})));
    OpenShiftLogic::registerType();
    ChangeShiftMingDetailLogic::registerType();
    ChangeShiftListLogic::registerType();
    // The board's reverse settlements, app-wide.
    ReverseDataStatisticsNotifier::registerType();
    ReverseDataStatisticsDetailNotifier::registerType();
    ReverseDataStatisticsDetailTotal::registerType();
}
