#pragma once

#include "pub/entity/print/print_content.h"
#include "pub/printer/entity/printer_device.h"

#include <memory>

// One copy of a print job waiting in a printer queue. The job and printer records are shared with
// whoever queued the entry.
struct PrinterContentWrap {
    std::shared_ptr<PrintContent> content;
    std::shared_ptr<const PrinterDevice> device;
    qint64 retryCount = 0;
};
