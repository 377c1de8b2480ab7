#include "pub/get_logic/get_logic_wiring.h"

#include "module/config/order_code/advance_table_list_logic.h"
#include "module/config/order_code/order_code_dialogs.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/get_logic/service_and_must_list_logic.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"

void GetLogicWiring::install()
{
    ServiceAndMustListLogic::registerType();
    LocalRemarkLogic::registerType();
    PayDialogs::add();
    // The order-code dialog of the pay-first counter and the fast-food checkout, and its table choice.
    AdvanceTableListLogic::registerType();
    OrderCodeDialogs::add();
}
