#pragma once

#include "pub/entity/base/data_reply_shape.h"

// One member row of the VIP back office's member list.
struct SearchMemberItems {
    std::optional<QString> address;
    std::optional<qint64> balanceActual;
    std::optional<qint64> balancePresent;
    std::optional<qint64> balanceSum;
    std::optional<qint64> createTime;    // milliseconds since the epoch
    std::optional<qint64> growth;
    std::optional<QString> levelId;
    std::optional<QString> levelName;
    std::optional<QString> memberId;
    std::optional<QString> name;
    std::optional<qint64> score;
    std::optional<qint64> deleteStatus;  // 0 normal card, 1 cancelled card
    std::optional<QString> tel;
    std::optional<QString> countryDialCode;
    std::optional<QString> cardNo;

    CASHIER_RECORD(SearchMemberItems)
};

// The requested page of members.
struct SearchMemberPage {
    std::optional<QList<SearchMemberItems>> items;
    std::optional<qint64> pageNum;
    std::optional<qint64> pageSize;
    std::optional<qint64> total; // matching members: drives the paging
    // The members of the reply that could not be read: left out of `items`, the page shows the
    // rest and says so. Not a field of the reply.
    qint64 unreadItems = 0;

    CASHIER_RECORD(SearchMemberPage)
};

// The three counts of the header cards and the page.
struct SearchMemberPageData {
    std::optional<qint64> chargeMember;
    std::optional<qint64> consumeMember;
    std::optional<qint64> newMember;
    std::optional<SearchMemberPage> page;

    CASHIER_RECORD(SearchMemberPageData)
};

// Reply of "vip/memberMgt/v1/searchMemberPage".
struct SearchMemberPageEntity {
    CASHIER_DATA_REPLY_MEMBERS(SearchMemberPageData)
    CASHIER_RECORD(SearchMemberPageEntity)
};
