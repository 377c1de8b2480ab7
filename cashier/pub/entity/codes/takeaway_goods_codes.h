#pragma once

#include <QLatin1StringView>

// The goods source of a delivery platform's store in the goods list request ("source"). Not the
// platform codes of the store settings.
namespace TakeawayGoodsSource {
inline constexpr QLatin1StringView meituan{"8"};
inline constexpr QLatin1StringView eleme{"7"};
inline constexpr QLatin1StringView jd{"9"};
} // namespace TakeawayGoodsSource

// The reply code of a goods synchronisation asked while an earlier one of the store still runs.
namespace TakeawayGoodsSyncCode {
inline constexpr QLatin1StringView stillRunning{"GCGM0009"};
} // namespace TakeawayGoodsSyncCode

// What a goods-to-stall binding does ("bindType").
namespace GoodsStallBindType {
inline constexpr QLatin1StringView print{"1"};
inline constexpr QLatin1StringView noKitchenPrint{"0"};
} // namespace GoodsStallBindType

// A goods' choice mark on the goods-binding pages ("status" of a goods).
namespace GoodsChoiceMark {
inline constexpr QLatin1StringView chosen{"1"};
inline constexpr QLatin1StringView notChosen{"0"};
} // namespace GoodsChoiceMark

// Whether a goods prints in a kitchen stall ("isBindStall" of a goods).
namespace GoodsStallBound {
inline constexpr QLatin1StringView bound{"1"};
} // namespace GoodsStallBound
