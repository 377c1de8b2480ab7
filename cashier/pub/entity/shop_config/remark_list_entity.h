#pragma once

// The shop's preset remark texts and reasons, grouped by remark type.

#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/shop_config/remark_preset.h"

// One preset remark or reason.
struct ShopRemarks : RemarkPreset {
    std::optional<QString> source;

    // Whether a reason dialog has this preset chosen; screen state, no JSON key.
    std::optional<bool> isSelected;

    ShopRemarks() = default;
    // A preset made in the program: its text and, optionally, its remark type; all else empty.
    explicit ShopRemarks(QString remarkText, std::optional<QString> remarkType = std::nullopt);

    CASHIER_RECORD(ShopRemarks)
};

// One remark type with its presets.
struct RemarkListEntityRows {
    std::optional<QString> remarkTypeId;
    std::optional<QString> remarkTypeName;
    std::optional<QList<ShopRemarks>> shopRemarks;
    CASHIER_RECORD(RemarkListEntityRows)
};

// The reply of "shop/shopManage/v1/shopRemarkList".
struct RemarkListEntity {
    CASHIER_PAGED_LIST_MEMBERS(RemarkListEntityRows, qint64)
    CASHIER_RECORD(RemarkListEntity)
};

// The remark types the program sorts presets by.
namespace remark_type {
inline constexpr const char *orderRemark = "SRT2022030700000001";
inline constexpr const char *cancelOrderReason = "SRT2022030700000002";
inline constexpr const char *returnGoodsReason = "SRT2022030700000003";
inline constexpr const char *goodsLineRemark = "SRT2022030700000004";
inline constexpr const char *freeOrderReason = "SRT2022030700000005";
inline constexpr const char *discountReason = "SRT2022030700000006";
inline constexpr const char *refundReason = "SRT2022030700000007";
inline constexpr const char *giveGoodsReason = "SRT2022030700000009";
inline constexpr const char *reductionReason = "SRT2022030700000011";
inline constexpr const char *reverseSettlementReason = "SRT2022030700000012";
} // namespace remark_type
