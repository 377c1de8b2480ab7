/*
 * Connects the openers that other modules call to the voucher dialogs. The functions in the
 * unnamed namespace pack their arguments into a dialog's input record and wait in
 * DialogUtils::open until it is done. install() registers the dialogs first, then hands these
 * functions over as the openers.
 */
#include "module/voucher_dialogs/voucher_dialogs_wiring.h"

#include "module/config/voucher_dialog_openers.h"
#include "module/voucher_dialogs/voucher_dialogs_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {
QCoro::Task<> openAdvanceVoucherInformation(CouponPrepareDetail detail, PayTypeInfo payType,
                                            QList<GoodsInfo> goodsList, bool isFromQuickMeal)
{
    VoucherDialogs::AdvanceInformationInputs inputs;
    // The variant holds the record itself, so recordOf() in the controller matches its type and
    // returns it without going through JSON.
    inputs.couponInfo = QVariant::fromValue(detail);
    inputs.payType = QVariant::fromValue(payType);
    inputs.goodsList = std::move(goodsList);
    inputs.isFromQuickMeal = isFromQuickMeal;
    co_await DialogUtils::open(VoucherDialogs::advanceInformation, std::move(inputs));
}

QCoro::Task<> openPartPaidVoucherNotice()
{
    // The voucher and the pay type stay default here; the notice mode is chosen by the flag alone.
    VoucherDialogs::AdvanceAbnormalInputs inputs;
    inputs.isPartPaid = true;
    co_await DialogUtils::open(VoucherDialogs::advanceAbnormal, std::move(inputs));
}

QCoro::Task<std::optional<qint64>> openAfterVoucherInformation(AfterCouponPrepareEntity prepare,
                                                               PayTypeInfo payTypeInfo, QList<GoodsInfo> goodsList,
                                                               bool couponFirstFlag)
{
    VoucherDialogs::AfterInformationInputs inputs;
    inputs.prepare = QVariant::fromValue(prepare);
    inputs.payTypeInfo = QVariant::fromValue(payTypeInfo);
    inputs.goodsList = std::move(goodsList);
    inputs.couponFirstFlag = couponFirstFlag;
    // A count comes back when the dialog closes with one, as verifyCouponFirst() does; the payment
    // path closes it without a result.
    co_return co_await DialogUtils::open(VoucherDialogs::afterInformation, std::move(inputs));
}
} // namespace

void VoucherDialogsWiring::install()
{
    VoucherDialogs::add();
    VoucherDialogOpeners::setAdvanceInformation(openAdvanceVoucherInformation);
    VoucherDialogOpeners::setPartPaidNotice(openPartPaidVoucherNotice);
    VoucherDialogOpeners::setAfterInformation(openAfterVoucherInformation);
}
