/*
 * Maps each log type to the fixed tag that LogHelper::logFileName puts just before ".log", so the
 * tag decides which daily file an entry lands in.
 */
#include "pub/log/log_error_type.h"

// The tag is joined to the file name without passing through safeFileNamePart, so it must hold
// only characters valid in a file name. With no caller-given name, payLog yields
// "<day>TradePay.log"; with the name "A1" it yields "<day>-A1TradePay.log".
QString LogErrorTypeValue::name(LogErrorType type)
{
    switch (type) {
    case LogErrorType::netError: return QStringLiteral("NE");
    case LogErrorType::dataParserError: return QStringLiteral("DPE");
    case LogErrorType::printerError: return QStringLiteral("PE");
    case LogErrorType::mqttPrintLog: return QStringLiteral("MQPrint");
    case LogErrorType::exceptionError: return QStringLiteral("ExpE");
    case LogErrorType::mqttMessage: return QStringLiteral("MqMsg");
    case LogErrorType::printIds: return QStringLiteral("PrintIds");
    case LogErrorType::payLog: return QStringLiteral("TradePay");
    case LogErrorType::electronicScale: return QStringLiteral("ElectronicScale");
    case LogErrorType::emsPay: return QStringLiteral("emsPay");
    case LogErrorType::scanCode: return QStringLiteral("ScanCode");
    case LogErrorType::coupon: return QStringLiteral("Coupon");
    case LogErrorType::deviceSn: return QStringLiteral("DeviceSn");
    case LogErrorType::isolate: return QStringLiteral("isolate");
    case LogErrorType::subScreen: return QStringLiteral("subScreen");
    case LogErrorType::netTime: return QStringLiteral("netTime");
    case LogErrorType::voicePlay: return QStringLiteral("voicePlay");
    // Tags need not match the enumerator; changing one sends new entries, and retries still
    // queued, to a different file.
    case LogErrorType::socketConnect: return QStringLiteral("kdsSocketConnect");
    case LogErrorType::kdsData: return QStringLiteral("kdsData");
    case LogErrorType::logic: return QStringLiteral("logic");
    case LogErrorType::routeInfo: return QStringLiteral("routeInfo");
    case LogErrorType::storeInfo: return QStringLiteral("storeInfo");
    case LogErrorType::updateVersion: return QStringLiteral("updateVersion");
    case LogErrorType::alipayNfcTag: return QStringLiteral("alipayNfcTag");
    case LogErrorType::sn: return QStringLiteral("sn");
    case LogErrorType::realIp: return QStringLiteral("RealIp");
    case LogErrorType::connectionMonitor: return QStringLiteral("CM");
    }
    // Reached only by a value outside the cases above, which then shares the netError file instead
    // of getting an empty tag.
    return QStringLiteral("NE");
}
