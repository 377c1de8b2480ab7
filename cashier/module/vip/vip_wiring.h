#pragma once

// The VIP back office: the factories of the controllers the VIP page's route binding makes.
class VipWiring {
public:
    static void install();
};
