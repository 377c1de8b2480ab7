#include "pub/get_logic/get_logic_wiring.h"

#include "pub/get_logic/local_remark_logic.h"
#include "pub/get_logic/service_and_must_list_logic.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"

void GetLogicWiring::install()
{
    ServiceAndMustListLogic::registerType();
    LocalRemarkLogic::registerType();
    PayDialogs::add();
}
