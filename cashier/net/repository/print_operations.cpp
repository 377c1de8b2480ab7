#include "net/repository/print_api.h"

#include "net/repository/repository_support.h"

using namespace netrepo;

namespace {

namespace op {
const Operation listPrintDevice{"shop/busiConfig/v1/listPrintDevice", F(true, false)};
const Operation addPrinter{"shop/busiConfig/v1/addPrintDevice", F(true, true)};
const Operation updatePrintDevice{"shop/busiConfig/v1/updatePrintDevice", F(true, true)};
const Operation deletePrintDevice{"shop/busiConfig/v1/deletePrintDevice", F(true, true)};
const Operation updateCashierToPrint{"shop/busiConfig/v1/updateCashierToPrint", F(true, true)};
const Operation printTestTicket{"/shop/busiConfig/v1/printTestTicket", F(true, false)};
// Pulled in the background by the printing engine: a modal overlay would block the cashier.
const Operation pullPrintContent{"shop/busiConfig/v1/pullPrintContent", F(true, false)};
const Operation updatePrintFlow{"shop/busiConfig/v1/updatePrintFlow", F(true, false)};
const Operation listPrintFlow{"shop/busiConfig/v1/listPrintFlow", F(true, false)};
const Operation listPrintedFlow{"shop/busiConfig/v1/listPrintedFlow", F(true, true)};
} // namespace op

} // namespace

QCoro::Task<NetResult<ListPrintDevice>> PrintApi::listPrintDevice(qint64 offset, qint64 limit, Text deviceId)
{
    return post<ListPrintDevice>(
        op::listPrintDevice, Body().number("offset", offset).number("limit", limit).text("deviceId", deviceId));
}

QCoro::Task<bool> PrintApi::addPrinter(QString deviceName, QString connectType, QString printType,
                                       QString brandType, QString deviceModel, QString paperWidth,
                                       QString deviceSn, QStringList stallList, AddPrinterOptions options)
{
    return succeeded(op::addPrinter, Body()
                                                     .text("deviceName", deviceName)
                                                     .text("connectType", connectType)
                                                     .text("deviceIp", options.deviceIp)
                                                     .text("printType", printType)
                                                     .text("brandType", brandType)
                                                     .text("deviceModel", deviceModel)
                                                     .text("paperWidth", paperWidth)
                                                     .text("deviceKey", options.deviceKey)
                                                     .text("deviceSn", deviceSn)
                                                     .texts("stallList", stallList)
                                                     .text("vendorId", options.vendorId)
                                                     .text("productId", options.productId)
                                                     .text("windowsPrintId", options.windowsPrintId)
                                                     .fixed("port", "")
                                                     .cashierId("cashierId")
                                                     .number("vertical", options.vertical)
                                                     .number("horizontal", options.horizontal)
                                                     .text("paperDirection", options.paperDirection)
                                                     .text("contentType", options.contentType)
                                                     .text("isMultiColumn", options.isMultiColumn));
}

QCoro::Task<bool> PrintApi::updatePrintDevice(Text deviceName, Text deviceId, Text printType, Text brandType,
                                              Text deviceModel, Text paperWidth, Text deviceSn, Text status,
                                              Text connectStatus, Text connectType, QStringList stallList,
                                              UpdatePrinterOptions options)
{
    return succeeded(op::updatePrintDevice, Body()
                                                            .text("deviceName", deviceName)
                                                            .text("deviceId", deviceId)
                                                            .text("deviceIp", options.deviceIp)
                                                            .text("printType", printType)
                                                            .text("brandType", brandType)
                                                            .text("deviceModel", deviceModel)
                                                            .text("paperWidth", paperWidth)
                                                            .text("deviceKey", options.deviceKey)
                                                            .text("deviceSn", deviceSn)
                                                            .text("status", status)
                                                            .text("connectStatus", connectStatus)
                                                            .text("connectType", connectType)
                                                            .texts("stallList", stallList)
                                                            .text("vendorId", options.vendorId)
                                                            .text("productId", options.productId)
                                                            .fixed("port", "")
                                                            .text("windowsPrintId", options.windowsPrintId)
                                                            .number("vertical", options.vertical)
                                                            .number("horizontal", options.horizontal)
                                                            .text("paperDirection", options.paperDirection)
                                                            .text("isMultiColumn", options.isMultiColumn)
                                                            .text("contentType", options.contentType));
}

QCoro::Task<NetResult<PlainBaseResult>> PrintApi::deletePrintDevice(Text deviceId)
{
    return post<PlainBaseResult>(op::deletePrintDevice, Body().text("deviceId", deviceId));
}

QCoro::Task<bool> PrintApi::updateCashierToPrint(Text deviceSn)
{
    return succeeded(op::updateCashierToPrint, Body().text("deviceSn", deviceSn));
}

QCoro::Task<bool> PrintApi::printTestTicket(Text deviceName, Text connectType, Text printType, Text brandType,
                                            Text deviceModel, Text paperWidth, Text deviceKey, Text deviceSn)
{
    return succeeded<PlainBaseResult>(op::printTestTicket, Body()
                                                                           .text("deviceName", deviceName)
                                                                           .fixed("vendorId", "")
                                                                           .fixed("productId", "")
                                                                           .fixed("port", "")
                                                                           .text("connectType", connectType)
                                                                           .fixed("deviceIp", "")
                                                                           .text("printType", printType)
                                                                           .text("brandType", brandType)
                                                                           .text("deviceModel", deviceModel)
                                                                           .text("paperWidth", paperWidth)
                                                                           .text("deviceKey", deviceKey)
                                                                           .text("deviceSn", deviceSn)
                                                                           .fixed("cashierId", ""));
}

QCoro::Task<std::optional<PullPrintContentModel>> PrintApi::pullPrintContent(Text flowId)
{
    return recordOrNull<PullPrintContentModel>(op::pullPrintContent, Body().text("flowId", flowId));
}

QCoro::Task<bool> PrintApi::updatePrintFlow(Text flowId, Text status)
{
    // The one body that sends missing login values as empty texts rather than null.
    const auto record = loginRecord();
    return succeeded(op::updatePrintFlow,
                                 Body()
                                     .null("deviceName")
                                     .text("flowId", flowId)
                                     .textOrEmpty("merchId", record ? record->merchId : Text())
                                     .null("orderId")
                                     .textOrEmpty("shopId", record ? record->shopId : Text())
                                     .null("shortCode")
                                     .text("status", status)
                                     .null("tableNo")
                                     .null("ticketName")
                                     .null("ticketSubType")
                                     .null("ticketType"));
}

QCoro::Task<NetResult<ListPrintFlow>> PrintApi::listPrintFlow(qint64 offset, qint64 limit, Text orderId,
                                                     Text shortCode, Text tableNo, Text ticketName,
                                                     Text ticketType)
{
    return post<ListPrintFlow>(op::listPrintFlow, Body()
                                                         .number("offset", offset)
                                                         .number("limit", limit)
                                                         .null("deviceName")
                                                         .null("flowId")
                                                         .merchId()
                                                         .text("orderId", orderId)
                                                         .shopId()
                                                         .text("shortCode", shortCode)
                                                         .null("status")
                                                         .text("tableNo", tableNo)
                                                         .text("ticketName", ticketName)
                                                         .null("ticketSubType")
                                                         .text("ticketType", ticketType));
}

QCoro::Task<std::optional<ListPrintedFlow>> PrintApi::listPrintedFlow(Text busiOrderId)
{
    return recordOrNull<ListPrintedFlow>(op::listPrintedFlow, Body().text("busiOrderId", busiOrderId));
}
