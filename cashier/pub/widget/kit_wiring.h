#pragma once

// What the kit (pub/widget, pub/provider, pub/res, pub/image) provides to the seams of the lower
// layers: the session's update dialog and member-configuration reset, the request pipeline's
// login-expiry clean-up, the dial-code selector's country list, the currency text, the Bluetooth
// printer's "switch Bluetooth on" dialog and the logout's dismissal of every dialog. Called once by
// the composition root (AppServiceHooks::install).
class KitWiring {
public:
    static void install();
private:
    // The kit's dialogs and shared controllers.
    static void registerControllers();
};
