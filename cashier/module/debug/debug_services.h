#pragma once

#include "utils/seam_entry.h"

#include <QCoro/QCoroTask>
#include <QString>

// What the toolbox and the debug pages ask of the shell above every feature: ending the program
// (the customer screen closes first), switching the edition channel with its language, and
// handing an error to the process-wide handler of uncaught errors. The shell installs the
// program's own at start (ShellWiring::install); tests hand in a fake.
class DebugServices {
public:
    virtual ~DebugServices() = default;

    // nullptr leaves none installed; the caller keeps ownership.
    static void setDefault(DebugServices *services);
    // With none installed: services that log the unset seam once and do nothing.
    static DebugServices &current();
    static SeamEntries seamEntries();

    virtual QCoro::Task<> exitApp() = 0;
    // Stores the channel and switches the interface language to the channel's.
    virtual QCoro::Task<> changeChannel(QString channel) = 0;
    // Handles `error` as an uncaught error of the program would be handled; the process goes on.
    virtual void reportException(QString error) = 0;
};
