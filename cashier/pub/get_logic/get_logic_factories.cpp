#include "pub/get_logic/get_logic_factories.h"

#include "module/app_bar/progress_dialog_logic.h"
#include "module/ticket_template/ticket_manager_logic.h"
#include "pub/get_logic/common_logic.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/get_logic/service_and_must_list_logic.h"

void GetLogicFactories::registerAll()
{
    CommonLogic::registerType();
    ServiceAndMustListLogic::registerType();
    LocalRemarkLogic::registerType();
    ListCountryCodeLogic::registerType();
    // Put by the print settings route; the printing engine's preview asks it too.
    TicketManagerLogic::registerType();
    ProgressDialogLogic::registerType();
}
