#pragma once

#include "module/earnest_money/detail/earnest_money_detail_types.h"
#include "pub/entity/deposit/earnest_money_deposit_detail_model.h"
#include "pub/entity/deposit/earnest_money_list_deposit_model.h"
#include "pub/entity/store/staff_list_entity.h"

#include <QList>
#include <QString>

#include <optional>

class JRefresherControlHelp;

// What the deposit records tab shows and filters by: the filters, the deposits loaded so far with
// the selected one and its detail, and the refund dialog's choices. A change makes a new record.
struct EarnestMoneyDetailState {
    // Customer phone, deposit number or paper receipt number; none is sent as null.
    std::optional<QString> searchText;
    // "yyyy-MM-dd HH:mm:ss" of the creation-time range.
    QString searchStartTime;
    QString searchEndTime;
    QList<EarnestMoneyDetailDateType> dateTypeList;
    QList<EarnestMoneyDetailStatus> statusList;
    EarnestMoneyDetailStatus selectedStatus = EarnestMoneyDetailStatuses::all;
    // The creator filter's options: the entry for all creators, then the shop's staff.
    std::optional<QList<StaffInfo>> staffInfoList;
    std::optional<StaffInfo> selectedStaffInfo;
    // Every page loaded, in order.
    QList<EarnestMoneyListDepositModel::Rows> list;
    // The paging of the list; one helper for all the states of one view model.
    JRefresherControlHelp *refresherHelp = nullptr;
    std::optional<EarnestMoneyListDepositModel::Rows> selectedDetailListModel;
    std::optional<EarnestMoneyDepositDetailModel> detailModel;
    EarnestMoneyDetailRefundType refundType = EarnestMoneyDetailRefundTypes::partial;
    QList<EarnestMoneyDetailRefundType> refundTypeList;
    EarnestMoneyDetailRefundMethod refundMethod = EarnestMoneyDetailRefundMethods::cash;
    QList<EarnestMoneyDetailRefundMethod> refundMethodList;

    // No search, the last 7 days, every status and creator, nothing loaded; a partial refund in cash.
    static EarnestMoneyDetailState initial(JRefresherControlHelp *refresherHelp);

    // The changes of copyWith: a member left out keeps the old value; a ...ToNull flag empties
    // its field whatever value is given for it. The offered date types, statuses and refund
    // types and the paging helper are carried over.
    struct Changes {
        std::optional<QString> searchText;
        std::optional<QString> searchStartTime;
        std::optional<QString> searchEndTime;
        std::optional<EarnestMoneyDetailStatus> selectedStatus;
        std::optional<QList<StaffInfo>> staffInfoList;
        std::optional<StaffInfo> selectedStaffInfo;
        std::optional<QList<EarnestMoneyListDepositModel::Rows>> list;
        std::optional<EarnestMoneyListDepositModel::Rows> selectedDetailListModel;
        std::optional<EarnestMoneyDepositDetailModel> detailModel;
        std::optional<EarnestMoneyDetailRefundType> refundType;
        std::optional<EarnestMoneyDetailRefundMethod> refundMethod;
        std::optional<QList<EarnestMoneyDetailRefundMethod>> refundMethodList;
        bool searchTextToNull = false;
        bool selectedStaffInfoToNull = false;
        bool selectedDetailListModelToNull = false;
        bool detailModelToNull = false;
    };
    EarnestMoneyDetailState copyWith(Changes changes) const;
};
