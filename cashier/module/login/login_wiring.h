#pragma once

// What the login feature provides: its page's route and the page controller's factory. Called
// once by the composition root.
class LoginWiring {
public:
    static void install();
};
