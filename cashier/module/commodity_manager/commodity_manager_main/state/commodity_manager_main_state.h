#pragma once

#include "pub/entity/goods/goods_catalogue.h"

// What the commodity management page shows: the shop's goods groups, as the last load gave them,
// and which of them is selected.
class CommodityManagerMainState {
public:
    int selectedPos = 0;
    GoodsCatalogue catalogue;

    // The selected group: none for an empty list; past the end of the list (a reload gave fewer
    // groups) the last one.
    GoodsCatalogue::Group *getSelectedClassify();
    const GoodsCatalogue::Group *getSelectedClassify() const;
};
