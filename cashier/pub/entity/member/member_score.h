#pragma once

#include "pub/entity/base/data_reply_shape.h"

// One points event of a member (earned, spent, returned or adjusted). Every text is required: a
// record without one cannot be read and is left out of its page (which counts it). "createTime" is
// read leniently and is never empty.
struct MemberScoreRecord {
    std::optional<QString> cardNo;
    std::optional<QString> changeScore;
    std::optional<qint64> createTime;  // milliseconds since the epoch; 0 when unreadable
    std::optional<QString> eventType;  // "0" to "9", see the points tab
    std::optional<QString> memberName;
    std::optional<QString> memberTel;
    std::optional<QString> optUser;
    std::optional<QString> scoreAmt;
    std::optional<QString> scoreBalance;

    // The lenient integer: absent, null or a value that is no number gives 0; a real number gives its
    // value truncated toward zero.
    static qint64 _intFromJson(const entity::Json *value);
    // The lenient integer under `key` of a JSON object.
    static qint64 _intFromJson(const entity::Json &object, const char *key);

    CASHIER_RECORD(MemberScoreRecord)
};

// One page of points events.
struct MemberScoreData {
    std::optional<QString> countId;
    std::optional<qint64> current;   // the points tab takes 1 when empty
    std::optional<bool> hitCount;
    std::optional<qint64> maxLimit;
    std::optional<bool> optimizeCountSql;
    std::optional<QStringList> orders;
    std::optional<qint64> pages;
    std::optional<QList<MemberScoreRecord>> records;
    std::optional<bool> searchCount;
    std::optional<qint64> size;
    std::optional<qint64> total;     // all pages; the points tab takes 0 when empty
    // The records of the reply that could not be read, left out of `records`. Not a field of the reply.
    qint64 unreadRecords = 0;

    CASHIER_RECORD(MemberScoreData)
};

// Reply of "vip/memberMgt/v1//pageMemberScore" (the URL join sends the doubled slash as one).
struct MemberScore {
    CASHIER_DATA_REPLY_MEMBERS(MemberScoreData)

    CASHIER_RECORD(MemberScore)
};

// The body of the points page request; every key is written, empty ones as null. The search text goes
// into one of tel, memberName and cardNo; an empty eventType asks for every event.
struct MemberScoreRequestEntity {
    std::optional<QString> merchId = std::nullopt;
    std::optional<QString> shopId = std::nullopt;
    std::optional<QString> start = std::nullopt;    // "yyyy-MM-dd HH:mm:ss"
    std::optional<QString> end = std::nullopt;
    std::optional<qint64> pageNum = std::nullopt;   // from 1
    std::optional<qint64> pageSize = std::nullopt;
    std::optional<QString> tel = std::nullopt;
    std::optional<QString> memberName = std::nullopt;
    std::optional<QString> cardNo = std::nullopt;
    std::optional<QString> eventType = std::nullopt;

    CASHIER_RECORD(MemberScoreRequestEntity)
};
