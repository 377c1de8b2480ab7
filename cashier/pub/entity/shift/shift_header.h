#pragma once

#include <QString>
#include <optional>

// The fields of a shift as the shift records carry it: the shift header of one shift
// (QueryHandoverShiftList), a row of the shift history (ShiftList) and the shift of the collection
// statistics, the last two with the shift's amounts besides. Times are milliseconds since the Unix
// epoch, amounts fen. Every member has an initialiser so that records built in the program can name
// just the members they set.
struct ShiftHeader {
    std::optional<qint64> createTime = {};
    // The staff member who opened the shift; only they are offered its handover.
    std::optional<QString> createUser = {};
    std::optional<QString> createUserName = {};
    // Daily end of the shift definition, "HH:mm".
    std::optional<QString> endTime = {};
    // "0" open handover, "1" blind handover.
    std::optional<QString> handoverModel = {};
    std::optional<qint64> handoverStartTime = {};
    std::optional<QString> handoverType = {};
    std::optional<QString> merchId = {};
    std::optional<qint64> pettyCash = {};
    std::optional<QString> shiftId = {};
    std::optional<QString> shiftListId = {};
    std::optional<QString> shiftName = {};
    // "0" not handed over, "1" handed over.
    std::optional<QString> shiftStatus = {};
    std::optional<QString> shopId = {};
    // Daily start of the shift definition, "HH:mm".
    std::optional<QString> startTime = {};
    std::optional<qint64> updateTime = {};
    std::optional<QString> updateUser = {};
    // When empty, the requests of the detail page send the current time.
    std::optional<qint64> handoverEndTime = {};
};
