#pragma once

#include "module/scanner/cooking_finished_util.h"
#include "pub/entity/table/selected_item_info.h"

#include <QString>

// The text forms the takeaway logs write: the platform of a food-ready code and an option of the
// order-record state filter.
namespace TakeawayTextForms {
// "DeliveryType.meiTuan", "DeliveryType.elme", "DeliveryType.douYin", "DeliveryType.jd".
QString toString(DeliveryType type);
// "SelectedItemInfo{id: 3, name: 已结账, selected: false}"; an absent id or name is empty, an absent
// flag false.
QString toString(const SelectedItemInfo &option);
} // namespace TakeawayTextForms
