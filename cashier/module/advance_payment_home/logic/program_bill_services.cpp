/*
 * Passes the bill's card terminal start and clean calls straight to the object quenviUtils()
 * returns.
 */
#include "module/advance_payment_home/logic/program_bill_services.h"

#include "module/ems_pay/quenvi_utils.h"

void ProgramAdvanceBillServices::cardTerminalPay(const QString &amount) { quenviUtils().startPay(amount); }

void ProgramAdvanceBillServices::cardTerminalClean() { quenviUtils().clean(); }
