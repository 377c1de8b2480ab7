#pragma once

// What the title bar and the data-sync dialog (module/app_bar) provide: the data-sync dialog's
// controller factory, and the data sync's quick-pay list and voucher state, answered by the kit's
// providers. Called once by the composition root.
class AppBarWiring {
public:
    static void install();
};
