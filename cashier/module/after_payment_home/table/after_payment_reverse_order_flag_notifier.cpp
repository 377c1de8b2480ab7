/*
 * Holds one program-wide flag and signals its watchers only when the stored value really changes.
 */
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"

AfterPaymentReverseOrderFlagNotifier &AfterPaymentReverseOrderFlagNotifier::instance()
{
    static auto *notifier = new AfterPaymentReverseOrderFlagNotifier();
    return *notifier;
}

void AfterPaymentReverseOrderFlagNotifier::changeReverseOrderFlag(std::optional<bool> flag)
{
    // An empty flag and false compare as different, so moving between them still emits, although
    // isReverseOrder() reads false both times.
    if (flag == _state)
        return;
    _state = flag;
    Q_EMIT changed();
}

#include "moc_after_payment_reverse_order_flag_notifier.cpp"
