#pragma once

#include "pub/event/event_bus_util.h"

#include <memory>

// A record of the order layer: the bus lies below it, so the event holds the row by pointer.
struct PayRowsInfo;

// The state handed to the scan-pay wait dialog by every checkout's scan road: waiting for the
// payment of `row` (the dialog queries it), or the request was lost on the way (timeout: the
// dialog offers retry and cancel).
class WaitScanPayDialogEvent : public Event {
public:
    enum class Status { loading, waiting, timeout };
    Status status = Status::waiting;
    // None: the event only moves the dialog on and the dialog keeps the row it holds.
    std::shared_ptr<const PayRowsInfo> row;
    // The reply of the payment was lost: the dialog says that its result is being checked (never
    // that it failed) until the payment has an outcome.
    bool checking = false;
    // Only the row is new (a status answer named the payment's ids): the dialog keeps its phase,
    // asks nothing at once, and its next questions and its cancel name the payment by those ids.
    bool rowOnly = false;
};
