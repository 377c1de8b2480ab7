/*
 * Lets checkout code open voucher dialogs it does not link to directly. One shared holder keeps
 * three opener functions, filled by the setters; each show method copies its opener, awaits it and
 * passes its answer on. An empty opener is logged by name and the call ends at once, so a setter
 * has to run before the matching show method can display anything.
 */
#include "module/config/voucher_dialog_openers.h"

#include "pub/log/unset_seam_log.h"

namespace {
struct VoucherOpeners {
    VoucherDialogOpeners::AdvanceInformation advanceInformation;
    VoucherDialogOpeners::PartPaidNotice partPaidNotice;
    VoucherDialogOpeners::AfterInformation afterInformation;
};

VoucherOpeners &voucherOpeners()
{
    // Created on first use, so a setter may run at any point of the start-up, even from another
    // static initialiser.
    static VoucherOpeners held;
    return held;
}
} // namespace

QCoro::Task<> VoucherDialogOpeners::showAdvanceInformation(CouponPrepareDetail detail, PayTypeInfo payType,
                                                           QList<GoodsInfo> goodsList, bool isFromQuickMeal)
{
    // The copy lives in the coroutine frame until the dialog closes. Replacing the opener
    // meanwhile cannot destroy the function object, and with it the captures, that the running
    // dialog still uses.
    const AdvanceInformation open = voucherOpeners().advanceInformation;
    if (!open) {
        UnsetSeamLog::once(QStringLiteral("VoucherDialogOpeners.advanceInformation"));
        co_return;
    }
    co_await open(std::move(detail), std::move(payType), std::move(goodsList), isFromQuickMeal);
}

QCoro::Task<> VoucherDialogOpeners::showPartPaidNotice()
{
    const PartPaidNotice open = voucherOpeners().partPaidNotice;
    if (!open) {
        UnsetSeamLog::once(QStringLiteral("VoucherDialogOpeners.partPaidNotice"));
        co_return;
    }
    co_await open();
}

QCoro::Task<std::optional<qint64>> VoucherDialogOpeners::showAfterInformation(AfterCouponPrepareEntity prepare,
                                                                              PayTypeInfo payTypeInfo,
                                                                              QList<GoodsInfo> goodsList,
                                                                              bool couponFirstFlag)
{
    const AfterInformation open = voucherOpeners().afterInformation;
    if (!open) {
        UnsetSeamLog::once(QStringLiteral("VoucherDialogOpeners.afterInformation"));
        // The same answer as a dialog closed without a count, so callers need no separate case for
        // a missing opener.
        co_return std::nullopt;
    }
    // The arguments are taken by value and moved on, so the caller's own objects need not outlive
    // the dialog. The answer goes back unchanged.
    co_return co_await open(std::move(prepare), std::move(payTypeInfo), std::move(goodsList), couponFirstFlag);
}

void VoucherDialogOpeners::setAdvanceInformation(AdvanceInformation opener)
{
    // Replaces any earlier opener, and an empty function clears it; a dialog already open goes on
    // with its copy.
    voucherOpeners().advanceInformation = std::move(opener);
}
void VoucherDialogOpeners::setPartPaidNotice(PartPaidNotice opener) { voucherOpeners().partPaidNotice = std::move(opener); }
void VoucherDialogOpeners::setAfterInformation(AfterInformation opener)
{
    voucherOpeners().afterInformation = std::move(opener);
}

SeamEntries VoucherDialogOpeners::seamEntries()
{
    // An std::function converts to true only when it holds a target, so this reports the state at
    // the moment of the call.
    return {{QStringLiteral("VoucherDialogOpeners.advanceInformation"), bool(voucherOpeners().advanceInformation)},
            {QStringLiteral("VoucherDialogOpeners.partPaidNotice"), bool(voucherOpeners().partPaidNotice)},
            {QStringLiteral("VoucherDialogOpeners.afterInformation"), bool(voucherOpeners().afterInformation)}};
}
