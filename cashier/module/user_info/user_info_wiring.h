#pragma once

// What the personal centre provides: the platform's permission answers and the factories of the
// drawer's and the password dialog's controllers. Called once by the
// composition root.
class UserInfoWiring {
public:
    static void install();
private:
    static void registerControllers();
};
