#include "net/repository/repository_support.h"

#include "net/repository/order_finish_options.h"

namespace netrepo {

void refreshSettleAmount(const QString &busiOrderId)
{
    const RepositoryHooks &hooks = RepositoryHooks::instance();
    if (!hooks.isDinnerMode || !hooks.isDinnerMode())
        return;
    if (!hooks.tableScreenRegistered || !hooks.tableScreenRegistered() || busiOrderId.isEmpty())
        return;
    if (hooks.singleTableCalculateSettleAmount)
        hooks.singleTableCalculateSettleAmount(busiOrderId);
}

void appendFinishDeposits(Body &body, const RepositoryFinishOptions &options)
{
    body.text("depositRefundType", options.refundMethod);
    if (options.printEarnestRefundTicket)
        body.flag("isPrintDepositRefundTicket", *options.printEarnestRefundTicket);
    else
        body.null("isPrintDepositRefundTicket");
    body.maps("depositList", options.tessaryDepositList);
}

} // namespace netrepo
