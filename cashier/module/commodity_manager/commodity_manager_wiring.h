#pragma once

// What goods management provides: the controller factories of the commodity management page (made
// by the page's route binding and by the goods editors), of the goods editor and of its pickers (the
// variants editor, the list chooser, the add-on and practice tabs; made by their dialog entries).
// Called once by the composition root.
class CommodityManagerWiring {
public:
    static void install();
};
