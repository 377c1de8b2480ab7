#pragma once

// What the translations (intl/) provide to the seams of the lower layers: the request identity's
// interface language (with the build's version and the device's system version), the shop
// manager's interface locale, and the cashier's one notice that settings cannot be saved.
// Called once by the composition root (AppServiceHooks::install).
class IntlWiring {
public:
    static void install();
};
