#pragma once

// What the group-buy voucher dialogs provide: the factories of their information controllers (put
// by their entries). Called once by the composition root.
class VoucherDialogsWiring {
public:
    static void install();
};
