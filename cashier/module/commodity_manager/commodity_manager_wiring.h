#pragma once

// What goods management provides: the controller factories of the commodity management page (made
// by the page's route binding and by the goods editors) and of the goods editor (made by its dialog
// entry). Called once by the composition root.
class CommodityManagerWiring {
public:
    static void install();
};
