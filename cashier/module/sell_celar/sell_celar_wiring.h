#pragma once

// What the sold-out goods screens provide: the factories of the sold-out page's controller (put by
// its route binding when the page opens) and of the two stock dialogs' (put when such a dialog
// opens). Called once by the composition root.
class SellCelarWiring {
public:
    static void install();
};
