#pragma once

// What goods storage provides: the factories of its page's and dialogs' controllers (put by the
// route binding and the dialog kinds when they open). Called once by the composition root.
class AccessWiring {
public:
    static void install();
};
