#include "module/commodity_manager/commodity_manager_main/state/commodity_manager_main_state.h"

const BoothMenuGoodList *CommodityManagerMainState::getSelectedClassify() const
{
    if (classifyList.isEmpty())
        return nullptr;
    if (selectedPos >= 0 && selectedPos < classifyList.size())
        return &classifyList[selectedPos];
    return &classifyList.last();
}

BoothMenuGoodList *CommodityManagerMainState::getSelectedClassify()
{
    return const_cast<BoothMenuGoodList *>(std::as_const(*this).getSelectedClassify());
}
