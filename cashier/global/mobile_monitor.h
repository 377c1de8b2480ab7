#pragma once

#include "utils/seam_entry.h"

#include <QString>

#include <functional>

// The error filter of the toolkit's messages and the handler of uncaught errors.
class MobileMonitor {
public:
    // Installs the error filter as the handler of Qt's messages: text-input and image-decoding
    // errors are logged and silenced; every other message goes on to the previous handler.
    static void installErrorFilter();
    // The filter's decision for one warning text: true when it logged and silenced it.
    static bool filterFrameworkError(const QString &text);

    // Whether an uncaught error is sent to the usage-report service.
    static bool reportException(const QString &text);
    // The handler of one uncaught error: ignores closed-channel errors, reports what
    // reportException lets through (with the current and the previous route) and logs the rest.
    static void handleUncaughtError(const QString &error, const QString &stackTrace);

    // Where error reports go (the usage-report service); none until it is installed.
    static void setReportSink(std::function<void(const QString &)> sink);
    // Creates the usage-report singleton (through the installed step, if any).
    static void initialize();
    static void setInitializer(std::function<void()> initializer);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};
