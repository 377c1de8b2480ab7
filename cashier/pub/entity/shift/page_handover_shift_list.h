#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/shift/shift_header.h"

#include <QList>
#include <QString>
#include <optional>

// One shift of the shift history; also what the shift detail page opens with. Times are
// milliseconds since the Unix epoch, amounts fen.
struct ShiftList : ShiftHeader {
    std::optional<qint64> totalAmount;
    std::optional<qint64> handoverCashAmount;
    std::optional<qint64> cashAmount;

    // Every field, each empty unless given, in the record's order; write
    // `ShiftList({.shiftListId = ..., .handoverStartTime = ...})`.
    struct Args {
        std::optional<qint64> createTime = {};
        std::optional<QString> createUser = {};
        std::optional<QString> createUserName = {};
        std::optional<QString> endTime = {};
        std::optional<QString> handoverModel = {};
        std::optional<qint64> handoverStartTime = {};
        std::optional<QString> handoverType = {};
        std::optional<QString> merchId = {};
        std::optional<qint64> pettyCash = {};
        std::optional<QString> shiftId = {};
        std::optional<QString> shiftListId = {};
        std::optional<QString> shiftName = {};
        std::optional<QString> shiftStatus = {};
        std::optional<QString> shopId = {};
        std::optional<QString> startTime = {};
        std::optional<qint64> updateTime = {};
        std::optional<QString> updateUser = {};
        std::optional<qint64> handoverEndTime = {};
        std::optional<qint64> totalAmount = {};
        std::optional<qint64> handoverCashAmount = {};
        std::optional<qint64> cashAmount = {};
    };

    ShiftList() = default;
    explicit ShiftList(Args args);
    // The running shift, from the values of the open shift; every other field stays empty.
    ShiftList(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime,
              std::optional<QString> shiftListId);

    CASHIER_RECORD(ShiftList)
};

// One page of the shift history.
struct PageHandoverShiftList {
    CASHIER_PAGED_LIST_MEMBERS(ShiftList, qint64)
    CASHIER_RECORD(PageHandoverShiftList)
};
