#pragma once

#include "pub/entity/print/print_content.h"
#include "pub/printer/entity/printer_device.h"

#include <memory>
#include <utility>

// One copy of a print job waiting in a printer queue. The job and printer records are shared with
// whoever queued the entry.
struct PrinterContentWrap {
    std::shared_ptr<PrintContent> content;
    std::shared_ptr<const PrinterDevice> device;
    qint64 retryCount = 0;
    // The server has been told this copy failed. It hears of a failure once, whatever ends the
    // copy afterwards (its retries, the age limit, its printer leaving the list, the program's
    // exit); a retry that prints is still reported printed.
    bool failureReported = false;

    // True the first time only: whether a failure of this copy is still to be reported.
    bool takeFailureReport() { return !std::exchange(failureReported, true); }
};
