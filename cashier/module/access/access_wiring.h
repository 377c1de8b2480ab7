#pragma once

// What goods storage provides: the factories of its dialogs' controllers (put by the dialog
// entries when they open). Called once by the composition root.
class AccessWiring {
public:
    static void install();
};
