#include "module/access/access_wiring.h"

#include "module/access/dialog/access_num_dialog_logic.h"
#include "module/access/dialog/select_access_day_logic.h"
#include "module/access/location/select_staff_location_logic.h"
#include "module/access/manager/access_manager_main_logic.h"
#include "module/access/new_deposit/new_deposit_main_logic.h"
#include "module/access/picker/access_label_logic.h"
#include "module/access/picker/access_list_spu_logic.h"
#include "module/access/setting/access_set_logic.h"

void AccessWiring::install()
{
    AccessNumDialogLogic::registerType();
    SelectAccessDayLogic::registerType();
    AccessManagerMainLogic::registerType();
    AccessSetLogic::registerType();
    SelectStaffLocationLogic::registerType();
    NewDepositMainLogic::registerType();
    AccessListSpuLogic::registerType();
    AccessSingleLabelLogic::registerType();
    AccessMultilineLabelLogic::registerType();
}
