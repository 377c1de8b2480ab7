#pragma once

// What the temporary goods provide: the temporary goods dialog's controller factory (put by its
// entry). Called once by the composition root.
class TempGoodsWiring {
public:
    static void install();
};
