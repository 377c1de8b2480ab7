#pragma once

// What goods management provides: the controller factories of the commodity management page (made
// by the page's route binding and by the goods editors), of the goods editors and of the pickers
// their dialog kinds make; its dialog kinds and the page's route. Called by the composition root.
class CommodityManagerWiring {
public:
    static void install();
};
