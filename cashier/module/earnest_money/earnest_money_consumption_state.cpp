/*
 * Builds the next state by copying the present one and overwriting only the fields a change
 * supplies, so the old value stays intact.
 */
#include "module/earnest_money/earnest_money_consumption_state.h"

EarnestMoneyConsumptionState EarnestMoneyConsumptionState::copyWith(const Changes &changes) const
{
    EarnestMoneyConsumptionState next = *this;
    if (changes.orderList)
        next.orderList = *changes.orderList;
    // The clearing flag is tested first, because an empty optional already means "keep the picked
    // deposit".
    if (changes.depositInPayModelToNull)
        next.depositInPayModel.reset();
    else if (changes.depositInPayModel)
        next.depositInPayModel = changes.depositInPayModel;
    if (changes.refundMethodList)
        next.refundMethodList = *changes.refundMethodList;
    if (changes.refundMethod)
        next.refundMethod = *changes.refundMethod;
    if (changes.printEarnestRefundTicket)
        next.printEarnestRefundTicket = *changes.printEarnestRefundTicket;
    return next;
}
