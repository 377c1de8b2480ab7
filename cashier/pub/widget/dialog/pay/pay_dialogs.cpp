/*
 * Defines the shared payment dialogs as constants, each tying a dialog name and a view name to its
 * input type, result type and options, and hands them to the registry in `add()`. The two `from()`
 * functions turn the common wait inputs into those of the pay-first or the dine-in wait, carrying
 * a missing optional as an invalid `QVariant`.
 */
#include "pub/widget/dialog/pay/pay_dialogs.h"

#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/dialog/pay/wait_payment_dialog_state.h"

namespace PayDialogs {
namespace {
// Keeps "not known" apart from zero: an index of 0 becomes a valid variant holding 0, while an
// empty optional becomes an invalid one, which `DialogValues` reads back as absent.
template <class T> QVariant orNone(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}
} // namespace

AdvanceWaitInputs AdvanceWaitInputs::from(const WaitPaymentInputs &in)
{
    AdvanceWaitInputs out;
    // This field is a plain integer, so an unknown amount becomes 0 and can no longer be told from
    // a real 0. The dine-in wait below keeps the difference.
    out.amount = in.amount.value_or(0);
    out.busiOrderId = in.busiOrderId;
    out.paymentName = in.paymentName;
    out.requestPayId = in.requestPayId;
    out.payId = orNone(in.payId);
    out.index = orNone(in.index);
    out.isFromQuickMeal = in.isFromQuickMeal;
    return out;
}

AfterWaitInputs AfterWaitInputs::from(const WaitPaymentInputs &in)
{
    AfterWaitInputs out;
    out.busiOrderId = in.busiOrderId;
    out.paymentName = in.paymentName;
    out.requestPayId = in.requestPayId;
    out.payId = orNone(in.payId);
    out.index = orNone(in.index);
    out.amount = orNone(in.amount);
    return out;
}

// A namespace-scope `const` has internal linkage by default; the `extern` declarations in the
// header are what make these definitions visible to other files.
const DialogKind<MessageInputs, void> iKnow{QStringLiteral("showIKnowDialog"), QStringLiteral("IKnowDialog")};

// Designated initialisers must follow the declaration order of the options' members; members left
// out keep their defaults.
const DialogKind<PayFailedInputs, void> payFailed{QStringLiteral("showPayFailedDialog"), QStringLiteral("PayFailedDialog"),
                                                  {.waits = false}};

const DialogKind<DiscountInputs, void> discountTotal{QStringLiteral("showPayDiscountTotal"),
                                                     QStringLiteral("PayOrderDiscount"),
                                                     {.tapOutsideCloses = true, .waits = false}};

const DialogKind<ReductionInputs, void> reductionTotal{QStringLiteral("showPayReductionTotal"),
                                                       QStringLiteral("PayOrderReduction"),
                                                       {.tapOutsideCloses = true, .waits = false}};

const DialogKind<AdvanceWaitInputs, void> advanceWait{QStringLiteral("showAdvanceWaitPaymentDialog"),
                                                      QStringLiteral("AdvanceWaitPaymentDialog"), {.waits = false}};

const DialogKind<AfterWaitInputs, void> afterWait{QStringLiteral("showAfterWaitPaymentDialog"),
                                                  QStringLiteral("AfterWaitPaymentDialog"), {.waits = false}};

const DialogKind<QueryTimeoutInputs, void> queryTimeout{QStringLiteral("showPayQueryTimeoutDialog"),
                                                        QStringLiteral("PayQueryTimeoutDialog"), {.waits = false}};

// Hands back a value, so `waits` is left at its default, unlike in the notices above that set it
// to false. The route name repeats the dialog name.
const DialogKind<PayOrderCrashInputs, qint64> payOrderCrash{
    QStringLiteral("showPayOrderCrashDialog"), QStringLiteral("PayOrderCrashDialog"),
    {.tapOutsideCloses = true, .routeName = QStringLiteral("showPayOrderCrashDialog")}};

const DialogKind<PayOrderJifenInputs, QString> payPoints{QStringLiteral("showPayOrderJFDialog"),
                                                         QStringLiteral("PayOrderJifenDialog"),
                                                         {.routeName = QStringLiteral("showPayOrderJFDialog")}};

const DialogKind<ScanInputs, ScanResult> scanPay{QStringLiteral("showScanDialog"), QStringLiteral("ScanPayByTextFormDialog"),
                                                 {.mechanism = DialogMechanism::contextDialog,
                                                  .pausesBlindScan = QStringLiteral("scanPayDialog")}};

// A new kind needs a line here as well as its definition above. Call this after static
// initialisation: the constants are built at start-up, in no guaranteed order relative to globals
// of other source files.
void add()
{
    DialogRegistry::add(iKnow);
    DialogRegistry::add(payFailed);
    DialogRegistry::add(discountTotal);
    DialogRegistry::add(reductionTotal);
    DialogRegistry::add(payOrderCrash);
    DialogRegistry::add(payPoints);
    DialogRegistry::add(scanPay);
    DialogRegistry::add(advanceWait);
    DialogRegistry::add(afterWait);
    DialogRegistry::add(queryTimeout);
}

} // namespace PayDialogs

#include "moc_pay_dialogs.cpp"
