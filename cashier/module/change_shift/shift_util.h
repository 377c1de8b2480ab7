#pragma once

#include <QString>

#include <optional>

// Small texts the shift screens share: the handover model, the period of a shift and the kind of
// a refund statistics line.
class ShiftUtil {
public:
    ShiftUtil() = delete;

    // "0" open handover, "1" blind handover, anything else "-".
    static QString getHandoverModel(const std::optional<QString> &handoverModel);
    // "start ~ end" in local time ("yyyy-MM-dd HH:mm:ss"); a missing start is empty, a missing end
    // is now.
    static QString getHandoverTime(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime);
    // "0" refunds of other shifts' orders, "1" refunds of this shift's orders, else empty.
    static QString getRefundType(const std::optional<QString> &refundType);
};
