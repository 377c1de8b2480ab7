/*
 * Looks the selected group up in the catalogue at every call, through one index rule shared by the
 * const and the mutable getter; the returned pointer goes stale once the group list is replaced or
 * resized.
 */
#include "module/commodity_manager/commodity_manager_main/state/commodity_manager_main_state.h"

namespace {
// The place of the selected group in `groups`; -1 when there is none.
qsizetype selectedClassifyIndex(qsizetype selectedPos, qsizetype count)
{
    if (count == 0)
        return -1;
    // With 3 groups, position 1 stays 1, while 5 and -1 both give 2; selectedPos itself is left as
    // it was.
    return selectedPos >= 0 && selectedPos < count ? selectedPos : count - 1;
}
} // namespace

const GoodsCatalogue::Group *CommodityManagerMainState::getSelectedClassify() const
{
    const std::vector<GoodsCatalogue::Group> &groups = catalogue.groups();
    const qsizetype at = selectedClassifyIndex(selectedPos, qsizetype(groups.size()));
    return at < 0 ? nullptr : &groups[std::size_t(at)];
}

GoodsCatalogue::Group *CommodityManagerMainState::getSelectedClassify()
{
    std::vector<GoodsCatalogue::Group> &groups = catalogue.groups();
    const qsizetype at = selectedClassifyIndex(selectedPos, qsizetype(groups.size()));
    return at < 0 ? nullptr : &groups[std::size_t(at)];
}
