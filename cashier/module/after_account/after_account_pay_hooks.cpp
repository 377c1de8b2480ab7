#include "module/after_account/after_account_pay_hooks.h"

#include "pub/log/unset_seam_log.h"

AfterAccountPayHooks &AfterAccountPayHooks::instance()
{
    static AfterAccountPayHooks hooks;
    return hooks;
}

namespace {
void notBuilt(const char *seam) { UnsetSeamLog::once(QStringLiteral("AfterAccountPayHooks.") + QString::fromLatin1(seam)); }
} // namespace

bool AfterAccountPayHooks::isSet(bool set, const char *entry)
{
    if (!set)
        notBuilt(entry);
    return set;
}

SeamEntries AfterAccountPayHooks::entries() const
{
    return {{QStringLiteral("AfterAccountPayHooks.earnestMoneyConsumption"), bool(earnestMoneyConsumption)},
            {QStringLiteral("AfterAccountPayHooks.earnestMoneyConsumptionCancel"), bool(earnestMoneyConsumptionCancel)},
            {QStringLiteral("AfterAccountPayHooks.earnestMoneyConsumptionRefund"), bool(earnestMoneyConsumptionRefund)},
            {QStringLiteral("AfterAccountPayHooks.showEarnestMoneyOrderRefundAlert"), bool(showEarnestMoneyOrderRefundAlert)}};
}
