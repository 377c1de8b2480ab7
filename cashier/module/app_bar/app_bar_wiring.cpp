#include "module/app_bar/app_bar_wiring.h"

#include "module/app_bar/app_bar_dialogs.h"
#include "module/config/selling_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"

void AppBarWiring::install()
{
    AppBarDialogs::add();
    // The selling core's voucher flow syncs the data through the title bar's dialog.
    SellingDialogs::setSynDataOpener([]() -> QCoro::Task<> {
        NoDialogInputs inputs;
        co_await DialogUtils::open(AppBarDialogs::synData, std::move(inputs));
    });
}
