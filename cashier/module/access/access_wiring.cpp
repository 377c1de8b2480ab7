#include "module/access/access_wiring.h"

#include "module/access/dialog/access_num_dialog_logic.h"
#include "module/access/dialog/select_access_day_logic.h"

void AccessWiring::install()
{
    AccessNumDialogLogic::registerType();
    SelectAccessDayLogic::registerType();
}
