#pragma once

#include "net/net_interceptor.h"

// Starts, without waiting, the resolution of the request's host when the real-IP collector's entry
// for it is missing or stale. Never holds the request back.
class RealIpInterceptor : public NetInterceptor {
public:
    void onRequest(NetRequest &request) override;
};
