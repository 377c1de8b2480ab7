#include "module/voucher_dialogs/voucher_dialogs_wiring.h"

#include "module/voucher_dialogs/voucher_information_logic.h"

void VoucherDialogsWiring::install()
{
    AdvanceVoucherInformationLogic::registerType();
    AfterVoucherInformationLogic::registerType();
}
