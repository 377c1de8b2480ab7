#include "module/vouches_verify/vouches_verify_dialog_utils.h"

#include "pub/widget/dialog/dialog_utils.h"

QCoro::Task<> VouchesVerifyDialogUtils::showVouchesVerifyConfirmView(QString code)
{
    DialogArgs args;
    args.values.insert(QStringLiteral("code"), code);
    co_await DialogUtils::showVouchesVerifyConfirmView(std::move(args));
}

QCoro::Task<> VouchesVerifyDialogUtils::showVouchersListSelectDateDialog()
{
    co_await DialogUtils::showVouchersListSelectDateDialog();
}
