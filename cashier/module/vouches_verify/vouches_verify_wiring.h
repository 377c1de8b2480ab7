#pragma once

// What the voucher verification page installs at start: its controllers' factories, and the
// camera scan page's frame source and orientation service.
struct VouchesVerifyWiring {
    static void install();
private:
    static void registerControllers();
};
