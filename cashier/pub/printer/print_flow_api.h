#pragma once

#include "net/error_entity.h"
#include "pub/entity/print/print_content.h"
#include "pub/entity/print/print_info.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <expected>
#include <optional>

// The three server operations of the printing engine: the printer list, the pull of a job too
// large to push, and the report of a job's outcome. Production goes to the repository; tests may
// install their own.
class PrintFlowApi {
public:
    virtual ~PrintFlowApi() = default;

    virtual QCoro::Task<std::expected<ListPrintDevice, ErrorEntity>> listPrintDevice(QString deviceId, int limit,
                                                                                     int offset) = 0;
    // The pulled job; nothing when the call failed.
    virtual QCoro::Task<std::optional<PullPrintContentModel>> pullPrintContent(QString flowId) = 0;
    // "2" printed, "3" failed; true when the server took it.
    virtual QCoro::Task<bool> updatePrintFlow(QString flowId, QString status) = 0;

    static PrintFlowApi &instance();
    // Installs an implementation (nullptr restores the repository). The caller keeps ownership.
    static void setInstance(PrintFlowApi *api);
};
