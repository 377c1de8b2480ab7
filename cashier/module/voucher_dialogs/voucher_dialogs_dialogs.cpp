/*
 * Defines the four voucher dialogs as constants and enters them in the dialog registry. Each kind
 * joins a name, a view and a controller class, and its template arguments fix the input type and
 * the result type. All four use the contextDialog mechanism. The kinds are built during static
 * initialization, so add() belongs after it, not in another file's static initializer.
 */
#include "module/voucher_dialogs/voucher_dialogs_dialogs.h"

#include "module/voucher_dialogs/voucher_abnormal_state.h"
#include "module/voucher_dialogs/voucher_information_logic.h"
#include "pub/widget/dialog/dialog_registry.h"

namespace VoucherDialogs {

const DialogKind<AdvanceInformationInputs, void> advanceInformation{
    QStringLiteral("showVoucherInformationDialog"), QStringLiteral("AdvanceVoucherInformationDialog"),
    {.mechanism = DialogMechanism::contextDialog},
    DialogKind<AdvanceInformationInputs, void>::controllerOf<AdvanceVoucherInformationLogic>()};

// The only kind here that answers with a number; callers must read the result as qint64.
const DialogKind<AfterInformationInputs, qint64> afterInformation{
    QStringLiteral("showAfterVoucherInformationDialog"), QStringLiteral("AfterVoucherInformationDialog"),
    {.mechanism = DialogMechanism::contextDialog},
    DialogKind<AfterInformationInputs, qint64>::controllerOf<AfterVoucherInformationLogic>()};

// Shares its controller class with afterAbnormal; the input type picks the constructor and so the
// behaviour. The bool result is true when the user continues the write-off.
const DialogKind<AdvanceAbnormalInputs, bool> advanceAbnormal{
    QStringLiteral("showVoucherVerificationAbnormalDialog"), QStringLiteral("AdvanceVoucherVerificationAbnormalDialog"),
    {.mechanism = DialogMechanism::contextDialog},
    DialogKind<AdvanceAbnormalInputs, bool>::controllerOf<VoucherAbnormalState>()};

// Has no result, because the controller carries out the payment itself and closes the dialog
// without a value.
const DialogKind<AfterAbnormalInputs, void> afterAbnormal{
    QStringLiteral("showAfterVoucherVerificationAbnormalDialog"),
    QStringLiteral("AfterVoucherVerificationAbnormalDialog"), {.mechanism = DialogMechanism::contextDialog},
    DialogKind<AfterAbnormalInputs, void>::controllerOf<VoucherAbnormalState>()};

// A kind added to this file needs its own line here to be registered.
void add()
{
    DialogRegistry::add(advanceInformation);
    DialogRegistry::add(afterInformation);
    DialogRegistry::add(advanceAbnormal);
    DialogRegistry::add(afterAbnormal);
}

} // namespace VoucherDialogs

#include "moc_voucher_dialogs_dialogs.cpp"
