#include "module/checkout_dialogs/checkout_dialogs_wiring.h"

#include "module/checkout_dialogs/scan_pay_wait_dialog_opener.h"

void CheckoutDialogsWiring::install() { ScanPayWaitDialogOpener::install(); }
