#pragma once

#include <QString>

#include <optional>

// The texts of the open shift's figures (start, end, person, finished orders) on the shift page.
class OpenShiftDataView {
public:
    OpenShiftDataView() = delete;

    // A time in milliseconds since the epoch as local "HH:mm:ss"; empty for none.
    static QString getTimeStr(std::optional<qint64> msecs);
    // The same time's day as local "yyyy年MM月dd日"; empty for none.
    static QString getDayTimeStr(std::optional<qint64> msecs);
};
