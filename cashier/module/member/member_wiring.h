#pragma once

// What the members provide: the factories of the bills' members, the benefits on the sale, the
// look-up and the password controllers, and the session's member steps at logout. Called once by
// the composition root.
class MemberWiring {
public:
    static void install();
private:
    // Only the controller factories (part of install()).
    static void registerControllers();
};
