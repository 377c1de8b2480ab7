/*
 * Declares the calls for managing printers, fetching print content and following print flows.
 * Printers are listed, added, changed and deleted by the first group; the flow calls share flowId,
 * under which content is pulled and its outcome then reported. Less common printer settings travel
 * in option structs with defaults.
 */
#pragma once

#include "net/repository/server_area.h"

struct ListPrintDevice;
struct ListPrintFlow;
struct ListPrintedFlow;
struct PullPrintContentModel;

// Kept outside PrintApi because a nested struct with member initialisers can't serve as a "= {}"
// default argument inside its own class.
struct RepositoryAddPrinterOptions {
    QString deviceIp;
    QString deviceKey;
    QString vendorId;
    QString productId;
    QString windowsPrintId;
    qint64 vertical = 0;
    qint64 horizontal = 0;
    QString paperDirection = QStringLiteral("0");
    QString contentType = QStringLiteral("1");
    QString isMultiColumn = QStringLiteral("1");
};

// Only deviceIp and deviceKey can be left unset. The other fields hold defaults, not the printer's
// current values, so fill them in to keep a setting.
struct RepositoryUpdatePrinterOptions {
    std::optional<QString> deviceIp;
    std::optional<QString> deviceKey;
    QString vendorId;
    QString productId;
    QString windowsPrintId;
    qint64 vertical = 0;
    qint64 horizontal = 0;
    QString paperDirection = QStringLiteral("0");
    // Precedes contentType here but follows it in the add options; positional initialisation would
    // mix them up.
    QString isMultiColumn = QStringLiteral("1");
    QString contentType = QStringLiteral("1");
};

// The merchant server's printers, print jobs and print flows.
class PrintApi : public ServerAreaOf<PrintApi> {
public:
    virtual ~PrintApi() = default;

    // offset comes first, then limit, unlike listCashierOrder.
    virtual QCoro::Task<NetResult<ListPrintDevice>> listPrintDevice(qint64 offset, qint64 limit, Text deviceId);
    using AddPrinterOptions = RepositoryAddPrinterOptions;
    virtual QCoro::Task<bool> addPrinter(QString deviceName, QString connectType, QString printType,
                                         QString brandType, QString deviceModel, QString paperWidth, QString deviceSn,
                                         QStringList stallList, AddPrinterOptions options = {});
    using UpdatePrinterOptions = RepositoryUpdatePrinterOptions;
    // connectType sits near the end here but second in addPrinter.
    virtual QCoro::Task<bool> updatePrintDevice(Text deviceName, Text deviceId, Text printType, Text brandType,
                                                Text deviceModel, Text paperWidth, Text deviceSn, Text status,
                                                Text connectStatus, Text connectType, QStringList stallList,
                                                UpdatePrinterOptions options = {});
    virtual QCoro::Task<NetResult<PlainBaseResult>> deletePrintDevice(Text deviceId);
    virtual QCoro::Task<bool> updateCashierToPrint(Text deviceSn);
    virtual QCoro::Task<bool> printTestTicket(Text deviceName, Text connectType, Text printType, Text brandType,
                                              Text deviceModel, Text paperWidth, Text deviceKey, Text deviceSn);
    virtual QCoro::Task<std::optional<PullPrintContentModel>> pullPrintContent(Text flowId);
    // status: "2" printed, "3" failed.
    virtual QCoro::Task<bool> updatePrintFlow(Text flowId, Text status);
    virtual QCoro::Task<NetResult<ListPrintFlow>> listPrintFlow(qint64 offset, qint64 limit, Text orderId, Text shortCode,
                                                       Text tableNo, Text ticketName, Text ticketType);
    virtual QCoro::Task<std::optional<ListPrintedFlow>> listPrintedFlow(Text busiOrderId);
};
