#pragma once

// What the group-buy voucher dialogs provide: their dialogs, and the openers of those that the
// checkouts below them open. Called once by the composition root.
class VoucherDialogsWiring {
public:
    static void install();
};
