#pragma once

// What the voucher verification page installs at start: its controllers' factories.
struct VouchesVerifyWiring {
    static void install();
    static void registerControllers();
};
