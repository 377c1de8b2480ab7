#pragma once

// What goods management provides: the commodity management page's controller factory (made by
// the page's route binding and by the goods editors). Called once by the composition root.
class CommodityManagerWiring {
public:
    static void install();
};
