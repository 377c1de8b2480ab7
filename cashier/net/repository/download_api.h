#pragma once

#include "net/repository/server_area.h"

// Files downloaded from the merchant server (spreadsheets and templates).
class DownloadApi : public ServerAreaOf<DownloadApi> {
public:
    virtual ~DownloadApi() = default;

    // Each completes with the transfer's reply, or none after a failure (already toasted).
    // GET with `body` as its JSON body (statistics spreadsheets).
    virtual QCoro::Task<std::optional<NetReply>> downloadExcelUrl(QString path, QString filePath, Json body,
                                                                  CancelTokenPtr cancelToken, Progress onProgress);
    // POST with `body`, the header "accept-encoding: *" and a 30 s receive time-out (order and credit
    // lists).
    virtual QCoro::Task<std::optional<NetReply>> exportExcelUrl(QString path, QString filePath,
                                                                CancelTokenPtr cancelToken, Json body,
                                                                Progress onProgress);
    // GET without a body (the goods import template).
    virtual QCoro::Task<std::optional<NetReply>> downloadExampleUrl(QString url, QString filePath,
                                                                    CancelTokenPtr cancelToken, Progress onProgress);
};
