/*
 * Builds the records' starting state and derives each later one from it. Date ranges become
 * whole-day texts, from 00:00:00 of the first day to 23:59:59 of the last, and copyWith changes a
 * copy, so the state it is called on stays as it was.
 */
#include "module/earnest_money/detail/earnest_money_detail_state.h"

#include "utils/common_utils.h"

namespace EarnestMoneyDetailDateTypes {

QString startTimeOf(const EarnestMoneyDetailDateType &type)
{
    // On 10 March the weekly type, with offset 6, starts on 4 March, which makes seven days with
    // today.
    return CommonUtils::getDayStrByStep(type.dayOffset) + QStringLiteral(" 00:00:00");
}

QString endTimeOf(const EarnestMoneyDetailDateType &type)
{
    // Yesterday's range is yesterday alone; every other ends today.
    const int endOffset = type == yesterday ? yesterday.dayOffset : 0;
    return CommonUtils::getDayStrByStep(endOffset) + QStringLiteral(" 23:59:59");
}

} // namespace EarnestMoneyDetailDateTypes

EarnestMoneyDetailState EarnestMoneyDetailState::initial(JRefresherControlHelp *refresherHelp)
{
    EarnestMoneyDetailState state;
    // The range is fixed as text at this call and does not move on by itself after midnight.
    state.searchStartTime = EarnestMoneyDetailDateTypes::startTimeOf(EarnestMoneyDetailDateTypes::weekly);
    state.searchEndTime = EarnestMoneyDetailDateTypes::endTimeOf(EarnestMoneyDetailDateTypes::weekly);
    state.dateTypeList = {EarnestMoneyDetailDateTypes::list.begin(), EarnestMoneyDetailDateTypes::list.end()};
    state.statusList = {EarnestMoneyDetailStatuses::list.begin(), EarnestMoneyDetailStatuses::list.end()};
    state.refresherHelp = refresherHelp;
    state.refundTypeList = {EarnestMoneyDetailRefundTypes::list.begin(), EarnestMoneyDetailRefundTypes::list.end()};
    // Cash is the only method offered until a copyWith brings another list.
    state.refundMethodList = {EarnestMoneyDetailRefundMethods::cash};
    return state;
}

EarnestMoneyDetailState EarnestMoneyDetailState::copyWith(Changes c) const
{
    EarnestMoneyDetailState next = *this;
    // An empty change leaves the field alone; changes came in by value, so their contents can be
    // moved out.
    auto take = [](auto &field, auto &change) {
        if (change)
            field = std::move(*change);
    };
    if (c.searchText)
        next.searchText = std::move(c.searchText);
    // The flag is looked at after the value, so it wins: a text of "138" given together with the
    // flag ends as no text.
    if (c.searchTextToNull)
        next.searchText.reset();
    take(next.searchStartTime, c.searchStartTime);
    take(next.searchEndTime, c.searchEndTime);
    take(next.selectedStatus, c.selectedStatus);
    if (c.staffInfoList)
        next.staffInfoList = std::move(c.staffInfoList);
    if (c.selectedStaffInfo)
        next.selectedStaffInfo = std::move(c.selectedStaffInfo);
    if (c.selectedStaffInfoToNull)
        next.selectedStaffInfo.reset();
    take(next.list, c.list);
    if (c.selectedDetailListModel)
        next.selectedDetailListModel = std::move(c.selectedDetailListModel);
    if (c.selectedDetailListModelToNull)
        next.selectedDetailListModel.reset();
    if (c.detailModel)
        next.detailModel = std::move(c.detailModel);
    if (c.detailModelToNull)
        next.detailModel.reset();
    take(next.refundType, c.refundType);
    take(next.refundMethod, c.refundMethod);
    take(next.refundMethodList, c.refundMethodList);
    return next;
}
