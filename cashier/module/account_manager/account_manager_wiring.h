#pragma once

// The credit back office: the factories of its page's controller.
class AccountManagerWiring {
public:
    static void install();
};
