#pragma once

// The notices the merchant server keeps for the shop, as its message-centre replies carry them.
// Every field may be missing; ids, codes and times are texts.

#include "pub/constants/flag_codes.h"
#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

// One notice of the list.
struct MessageCenterRows {
    std::optional<QString> messageId;
    std::optional<QString> messageTitle;
    std::optional<QString> createTime; // shown as the server formats it
    std::optional<QString> readStatus; // "0" unread; anything else read
    std::optional<QString> busiType;

    bool isUnread() const { return readStatus == Flag::no; }

    CASHIER_RECORD(MessageCenterRows)
};

// The reply of "/shop/userManage/v1/messageList".
struct MessageCenterNoticeListModel {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<qint64> total;
    std::optional<QList<MessageCenterRows>> rows;

    CASHIER_RECORD(MessageCenterNoticeListModel)
};

struct MessageContent {
    std::optional<QString> title;
    std::optional<QString> content; // the body, shown as plain text
    std::optional<QString> time;    // shown as is

    CASHIER_RECORD(MessageContent)
};

struct ToastMessageList {
    std::optional<QString> messageId;
    std::optional<MessageContent> messageContent;

    CASHIER_RECORD(ToastMessageList)
};

struct MessageCenterUnreadDetail {
    std::optional<QList<ToastMessageList>> toastMessageList;
    std::optional<qint64> unReadNum;

    CASHIER_RECORD(MessageCenterUnreadDetail)
};

// The reply of "/shop/userManage/v1/messageToastList".
struct MessageCenterNoticeUnreadListModel {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<MessageCenterUnreadDetail> detail;

    CASHIER_RECORD(MessageCenterNoticeUnreadListModel)
};

struct MessageCenterDetail {
    std::optional<MessageContent> messageContent;

    CASHIER_RECORD(MessageCenterDetail)
};

// The reply of "/shop/userManage/v1/messageDetail", and what the notice dialog shows.
struct MessageCenterNoticeDetailModel {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<MessageCenterDetail> detail;

    CASHIER_RECORD(MessageCenterNoticeDetailModel)
};
