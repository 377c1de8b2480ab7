#pragma once

#include "pub/entity/goods/booth_edit_menu_detail.h"

#include <QList>

// What the commodity management page shows: the shop's goods groups, as the last load gave them,
// and which of them is selected.
class CommodityManagerMainState {
public:
    int selectedPos = 0;
    QList<BoothMenuGoodList> classifyList;

    // The selected group: none for an empty list; past the end of the list (a reload gave fewer
    // groups) the last one.
    BoothMenuGoodList *getSelectedClassify();
    const BoothMenuGoodList *getSelectedClassify() const;
};
