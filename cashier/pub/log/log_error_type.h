#pragma once

#include <QString>

// The log types; each one writes to its own daily file, named by its tag.
enum class LogErrorType {
    netError,
    dataParserError,
    printerError,
    mqttPrintLog,
    exceptionError,
    mqttMessage,
    printIds,
    payLog,
    electronicScale,
    emsPay,
    scanCode,
    coupon,
    deviceSn,
    isolate,
    subScreen,
    netTime,
    voicePlay,
    socketConnect,
    kdsData,
    logic,
    routeInfo,
    storeInfo,
    updateVersion,
    alipayNfcTag,
    sn,
    realIp,
    connectionMonitor,
};

// Marks the start and the end of a timed step; an entry that carries one is not written.
enum class LogWorkTimeType { startOrReset, writeTime };

namespace LogErrorTypeValue {
// The short tag of a log type, part of its file name.
QString name(LogErrorType type);
}
