/*
 * Packs the arguments of each voucher dialog into its inputs struct, opens the dialog through
 * `DialogUtils` and waits for it in a coroutine.
 */
#include "module/vouches_verify/vouches_verify_dialog_utils.h"

#include "module/vouches_verify/vouches_verify_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"

QCoro::Task<> VouchesVerifyDialogUtils::showVouchesVerifyConfirmView(VouchesVerifyLogic *page, QString code)
{
    VouchesVerifyDialogs::ConfirmInputs inputs;
    // The by-value code is moved on, so it must not be read after this line.
    inputs.code = std::move(code);
    inputs.pageLogic = page;
    co_await DialogUtils::open(VouchesVerifyDialogs::confirm, std::move(inputs));
}

QCoro::Task<> VouchesVerifyDialogUtils::showVouchersListSelectDateDialog(VouchesVerifyDetailLogic *page)
{
    VouchesVerifyDialogs::SelectDateInputs inputs;
    inputs.pageLogic = page;
    co_await DialogUtils::open(VouchesVerifyDialogs::selectDate, std::move(inputs));
}
