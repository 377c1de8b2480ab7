#include "module/commodity_manager/commodity_manager_main/state/commodity_manager_main_state.h"

namespace {
// The place of the selected group in `groups`; -1 when there is none.
qsizetype selectedClassifyIndex(qsizetype selectedPos, qsizetype count)
{
    if (count == 0)
        return -1;
    return selectedPos >= 0 && selectedPos < count ? selectedPos : count - 1;
}
} // namespace

const BoothMenuGoodList *CommodityManagerMainState::getSelectedClassify() const
{
    const qsizetype at = selectedClassifyIndex(selectedPos, classifyList.size());
    return at < 0 ? nullptr : &classifyList.at(at);
}

BoothMenuGoodList *CommodityManagerMainState::getSelectedClassify()
{
    // The list's data may be shared with other copies of the reply (a list read again shares the
    // data of the one read before): the group is changed in a copy of its own, never in place.
    const qsizetype at = selectedClassifyIndex(selectedPos, classifyList.size());
    return at < 0 ? nullptr : &classifyList[at];
}
