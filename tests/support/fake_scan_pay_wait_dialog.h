#pragma once

// Stands in for the checkouts' scan-pay wait dialog. One that does not open leaves a checkout with
// a wait dialog of its own waiting in that one; one that opens keeps the query and the cancel it
// was handed and completes at once, as if it stayed open. It is the dialog in use from its
// construction to its destruction.

#include "module/checkout_dialogs/scan_pay_wait_dialog.h"

#include <QList>

class FakeScanPayWaitDialog final : public ScanPayWaitDialog {
public:
    explicit FakeScanPayWaitDialog(bool opening = false) : opens(opening) { ScanPayWaitDialog::setCurrent(this); }
    ~FakeScanPayWaitDialog() override { ScanPayWaitDialog::setCurrent(nullptr); }
    FakeScanPayWaitDialog(const FakeScanPayWaitDialog &) = delete;
    FakeScanPayWaitDialog &operator=(const FakeScanPayWaitDialog &) = delete;

    bool canOpen() const override { return opens; }
    QCoro::Task<> open(CancelCallback cancel, QueryCallback query, OrphanClosedCallback, OpenedCallback) override
    {
        cancels << std::move(cancel);
        queries << std::move(query);
        co_return;
    }

    bool opens = false;
    // What each opening was handed, in order.
    QList<CancelCallback> cancels;
    QList<QueryCallback> queries;
};
