/*
 * Gives each message-centre record its field table, a function-local static built on first use and
 * shared by later calls. The tables nest as the replies do: a list reply holds rows, while the
 * unread and detail replies reach a MessageContent through their own detail record. A member added
 * to a struct is not part of its table until it is listed here too.
 */
#include "module/message_center/message_center_models.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(MessageCenterRows)
{
    // The record name is "Rows", not the struct's name, so a search for the struct name will not
    // find text that carries the record name.
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::generated, {
        CASHIER_FIELD(messageId),
        CASHIER_FIELD(messageTitle),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(readStatus),
        CASHIER_FIELD(busiType),
    });
    return m;
}

CASHIER_RECORD_IMPL(MessageCenterNoticeListModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("MessageCenterNoticeListModel", entity::Style::generated, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(total),
        CASHIER_FIELD(rows),
    });
    return m;
}

CASHIER_RECORD_IMPL(MessageContent)
{
    static const entity::RecordMeta m = entity::RecordMeta("MessageContent", entity::Style::generated, {
        CASHIER_FIELD(title),
        CASHIER_FIELD(content),
        CASHIER_FIELD(time),
    });
    return m;
}

CASHIER_RECORD_IMPL(ToastMessageList)
{
    static const entity::RecordMeta m = entity::RecordMeta("ToastMessageList", entity::Style::generated, {
        CASHIER_FIELD(messageId),
        CASHIER_FIELD(messageContent),
    });
    return m;
}

CASHIER_RECORD_IMPL(MessageCenterUnreadDetail)
{
    // MessageCenterDetail uses the name "Detail" as well, so this name alone does not tell the two
    // records apart.
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::generated, {
        CASHIER_FIELD(toastMessageList),
        CASHIER_FIELD(unReadNum),
    });
    return m;
}

CASHIER_RECORD_IMPL(MessageCenterNoticeUnreadListModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("MessageCenterNoticeUnreadListModel", entity::Style::generated, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(detail),
    });
    return m;
}

CASHIER_RECORD_IMPL(MessageCenterDetail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::generated, {
        CASHIER_FIELD(messageContent),
    });
    return m;
}

CASHIER_RECORD_IMPL(MessageCenterNoticeDetailModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("MessageCenterNoticeDetailModel", entity::Style::generated, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(detail),
    });
    return m;
}
