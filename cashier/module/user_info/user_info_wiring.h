#pragma once

// What the personal centre provides: the platform's permission answers. Called once by the
// composition root.
class UserInfoWiring {
public:
    static void install();
    static void registerControllers();
};
