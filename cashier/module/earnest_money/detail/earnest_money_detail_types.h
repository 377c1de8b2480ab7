#pragma once

#include "pub/entity/codes/deposit_record_codes.h"

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <optional>

// The options of the deposit records' status filter: the request code (none for all) and the
// label key.
struct EarnestMoneyDetailStatus {
    std::optional<QLatin1StringView> value;
    const char *titleKey = "";

    bool operator==(const EarnestMoneyDetailStatus &other) const { return value == other.value; }
};

namespace EarnestMoneyDetailStatuses {
inline constexpr EarnestMoneyDetailStatus all{std::nullopt, "earnest_money_detail_search_status_all_title"};
inline constexpr EarnestMoneyDetailStatus receive{DepositStatus::received, "earnest_money_detail_search_status_receive_title"};
inline constexpr EarnestMoneyDetailStatus used{DepositStatus::used, "earnest_money_detail_search_status_used_title"};
inline constexpr EarnestMoneyDetailStatus refund{DepositStatus::refunded, "earnest_money_detail_search_status_refund_title"};
inline constexpr EarnestMoneyDetailStatus forwarded{DepositStatus::transferred,
                                                    "earnest_money_detail_search_status_forwarded_title"};
// In the filter's order.
inline constexpr std::array list{all, receive, used, refund, forwarded};
} // namespace EarnestMoneyDetailStatuses

// The quick ranges of the records' date dialog: how many days back the range starts (it ends
// today, except yesterday's, which ends yesterday) and the label key.
struct EarnestMoneyDetailDateType {
    int dayOffset = 0;
    const char *titleKey = "";

    bool operator==(const EarnestMoneyDetailDateType &other) const { return dayOffset == other.dayOffset; }
};

namespace EarnestMoneyDetailDateTypes {
inline constexpr EarnestMoneyDetailDateType today{0, "earnest_money_detail_search_today_title"};
inline constexpr EarnestMoneyDetailDateType yesterday{1, "earnest_money_detail_search_yesterday_title"};
inline constexpr EarnestMoneyDetailDateType weekly{6, "earnest_money_detail_search_weekly_title"};
inline constexpr EarnestMoneyDetailDateType thirty{29, "earnest_money_detail_search_thirty_title"};
inline constexpr std::array list{today, yesterday, weekly, thirty};

// "yyyy-MM-dd HH:mm:ss" texts of the range, from the local calendar of today.
QString startTimeOf(const EarnestMoneyDetailDateType &type);
QString endTimeOf(const EarnestMoneyDetailDateType &type);
} // namespace EarnestMoneyDetailDateTypes

// How much of a deposit's balance a refund returns: the code sent as "refundAll" and the label key.
struct EarnestMoneyDetailRefundType {
    QLatin1StringView value;
    const char *titleKey = "";

    bool operator==(const EarnestMoneyDetailRefundType &other) const { return value == other.value; }
};

namespace EarnestMoneyDetailRefundTypes {
inline constexpr EarnestMoneyDetailRefundType partial{QLatin1StringView("0"),
                                                      "earnest_money_detail_list_detail_refund_partial_title"};
inline constexpr EarnestMoneyDetailRefundType full{QLatin1StringView("1"), "earnest_money_detail_list_detail_refund_full_title"};
inline constexpr std::array list{partial, full};
} // namespace EarnestMoneyDetailRefundTypes

// The route a refund goes back by: the code sent as "refundType" and the label key (the original
// route is labelled with the name of the method the deposit was paid with).
struct EarnestMoneyDetailRefundMethod {
    QLatin1StringView value;
    const char *titleKey = "";

    bool operator==(const EarnestMoneyDetailRefundMethod &other) const { return value == other.value; }
};

namespace EarnestMoneyDetailRefundMethods {
inline constexpr EarnestMoneyDetailRefundMethod scan{QLatin1StringView("1"), ""};
inline constexpr EarnestMoneyDetailRefundMethod cash{QLatin1StringView("2"),
                                                     "earnest_money_detail_list_detail_refund_method_cash_title"};
} // namespace EarnestMoneyDetailRefundMethods
