#pragma once

#include <QString>
#include <QStringList>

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

    // The name of a discount kind, 0 to 8 (a missing kind is -1); empty for any other code.
    static QString getStatisticsType(int statisticsType);
    // The name of an order state, "00" "01" "10" "11"; empty for any other code.
    static QString getStatisticsSubType(const QString &statisticsSubType);
    // The sum of the texts read as decimal integers; a text that is not one counts 0.
    static qint64 getTotalAccount(const QStringList &values);
};
