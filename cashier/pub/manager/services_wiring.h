#pragma once

// What the session services layer (pub/manager, pub/service) provides to the seams of the layers
// below it: the session hooks' step table, the repository's and the cart records' questions about
// the login and the goods cache, the services' steps of the logout clean-up, the shop configuration
// behind ShopManager, the money rule, the log mail's shop and the repository's business mode and
// language. Called once by the composition root (AppServiceHooks::install).
class ServicesWiring {
public:
    static void install();
    // The parts of install() that tests of the session services use on their own.
    // The repository's and the cart records' questions about the login and the goods cache, and
    // the device identity's logged-in shop id.
    static void installRepositoryAnswers();
    // The services' steps of the common logout clean-up (logged-in flag, device registration,
    // goods cache).
    static void installClearSteps();
};
