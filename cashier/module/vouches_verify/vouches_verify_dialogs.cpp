/*
 * Defines the four dialog kinds of the voucher verification page and registers them. The two scan
 * dialogs share one set of options, so both open the same way and name the same pausesBlindScan
 * value.
 */
#include "module/vouches_verify/vouches_verify_dialogs.h"

#include "pub/widget/dialog/dialog_registry.h"

namespace VouchesVerifyDialogs {
namespace {
// Both scan kinds are initialised from this constant, and initialisation within a source file runs
// top to bottom, so it has to stay above them.
const DialogOptions scanCode{.mechanism = DialogMechanism::contextDialog,
                             .pausesBlindScan = QStringLiteral("groupVerifyDialog")};
} // namespace

const DialogKind<NoDialogInputs, QString> voucherScan{QStringLiteral("showVoucherVerificationScanCodeDialog"),
                                                      QStringLiteral("VoucherVerificationScanCodeDialog"), scanCode};

const DialogKind<NoDialogInputs, QString> couponScan{QStringLiteral("showCouponVerificationScanCodeDialog"),
                                                     QStringLiteral("CouponVerificationScanCodeDialog"), scanCode};

const DialogKind<ConfirmInputs, void> confirm{QStringLiteral("showVouchesVerifyConfirmView"),
                                              QStringLiteral("VouchesVerifyConfirmView")};

const DialogKind<SelectDateInputs, void> selectDate{QStringLiteral("showVouchersListSelectDateDialog"),
                                                    QStringLiteral("VouchersVerifyDetailDateSelectView")};

// A kind defined above is registered here only if it has its own line; defining it does not add
// it.
void add()
{
    DialogRegistry::add(voucherScan);
    DialogRegistry::add(couponScan);
    DialogRegistry::add(confirm);
    DialogRegistry::add(selectDate);
}

} // namespace VouchesVerifyDialogs

#include "moc_vouches_verify_dialogs.cpp"
