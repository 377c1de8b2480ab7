#pragma once

// Installs what the table screen and the ordering page reach of the dine-in checkout (the
// checkout's table, and the reset of the split-bill state after a new order), and the checkout's
// member entries on the app-wide member controllers.
namespace AfterAccountHooks {
void install();
}
