#include "module/change_shift/change_shift_wiring.h"

#include "module/change_shift/change_shift_list_logic.h"
#include "module/change_shift/change_shift_ming_detail_logic.h"
#include "module/change_shift/open_shift_dialog_utils.h"
#include "module/change_shift/open_shift_logic.h"
#include "module/change_shift/reverse_data_statistics_notifier.h"
#include "utils/common_utils.h"

void ChangeShiftWiring::install()
{
    registerControllers();
    // Opened without waiting: the road that asked stops at once and asks again later.
    CommonUtils::openShiftDialog() = [] { OpenShiftDialogUtils::showOpenShiftDialog(); };
}

void ChangeShiftWiring::registerControllers()
{
    OpenShiftLogic::registerType();
    ChangeShiftMingDetailLogic::registerType();
    ChangeShiftListLogic::registerType();
    // The board's reverse settlements, app-wide.
    ReverseDataStatisticsNotifier::registerType();
    ReverseDataStatisticsDetailNotifier::registerType();
    ReverseDataStatisticsDetailTotal::registerType();
}
