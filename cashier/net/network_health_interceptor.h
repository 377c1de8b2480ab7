#pragma once

#include "utils/seam_entry.h"

#include "net/net_interceptor.h"

#include <functional>

// The last link of both clients: tells the connection monitor about failures that may mean the
// network is down (time-outs, certificate and connection errors, unknown failures without a reply).
// The monitor installs its callback; without one nothing happens. The failure always goes on.
class NetworkHealthInterceptor : public NetInterceptor {
public:
    QCoro::Task<NetOutcome> onError(NetFailure failure) override;
    bool handlesErrors() const override { return true; }

    // ConnectionMonitorOrchestrator::onPossibleNetworkIssue.
    static void setMonitor(std::function<void(const NetFailure &)> monitor);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    static bool isPossibleNetworkIssue(const NetFailure &failure);
};
