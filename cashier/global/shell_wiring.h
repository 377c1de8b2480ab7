#pragma once

// The seams whose implementation joins features of which none lies below the others (two roads,
// two side features, or the shell's own customer screen and start steps), installed by the shell:
// the dine-in checkout's table, split bill, member logout and wait dialog for the dine-in road, the
// pay-first voucher records and the fast-food order codes between the roads, the quick-pay panel's
// host, the data sync's customer-screen configuration, the member's customer-screen line, the
// logout's customer banner, the login page's services (LoginServices), and the main window's scanner, USB worker and Bluetooth start steps; and the MQTT link's print
// pushes, toasts and log upload (the realtime layer reaching the printing engine, which lies beside
// it). Called once by the composition root, last.
class ShellWiring {
public:
    static void install();
    // Pieces of install() that tests use on their own.
    static void installSplashStart();  // what the splash page waits for and runs of the start-up
    static void installLogin();        // the program's login services
private:
    // The factories of the shell's app-wide controllers (the main window's close request, the
    // country codes' place in the controllers' order).
    static void registerControllers();
};
