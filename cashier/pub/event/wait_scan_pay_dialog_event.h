#pragma once

#include "pub/entity/order/pay_rows_info.h"
#include "pub/event/event_bus_util.h"

// The state handed to the scan-pay wait dialog by every checkout's scan road: waiting for the
// payment of `row` (the dialog queries it), or the request was lost on the way (timeout: the
// dialog offers retry and cancel).
class WaitScanPayDialogEvent : public Event {
public:
    enum class Status { loading, waiting, timeout };
    Status status = Status::waiting;
    PayRowsInfo row;
    // False: the event only moves the dialog on and the dialog keeps the row it holds.
    bool hasRow = true;
};
