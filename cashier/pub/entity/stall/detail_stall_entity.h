#pragma once

// One stall with everything its editor shows: the offered and chosen areas, printers, goods of each
// source, order sources, tickets with their copies and the print options.

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/goods/booth_edit_menu_detail.h"
#include "pub/entity/stall/list_stall_entity.h"
#include "pub/entity/table/area_infos.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace detail_stall {

// A ticket template with its copies; also a row of the ticket template list.
struct TicketInfos {
    std::optional<qint64> createTime;
    std::optional<QString> createUser;
    std::optional<qint64> printNum; // the editor takes 1 when empty
    std::optional<QString> status;
    std::optional<QString> ticketId;
    std::optional<QString> ticketName;
    std::optional<QString> ticketType;
    std::optional<QString> ticketSubType; // "00" cashier, "01" member, "02" report receipt
    std::optional<qint64> updateTime;
    std::optional<QString> updateUser;

    CASHIER_RECORD(TicketInfos)
};

// The printers of a stall have the keys of the stall list's.
using DeviceInfos = list_stall::DeviceInfos;

struct Detail {
    std::optional<QList<AreaInfos>> areaInfos;  // every area of the shop, offered for choosing
    std::optional<QList<AreaInfos>> areaIdList; // the areas chosen, matched by "areaId"
    std::optional<QList<DeviceInfos>> deviceInfos;
    std::optional<QList<GoodsLists>> goodsList;
    std::optional<QList<GoodsLists>> cloudGoodsList;
    std::optional<QList<GoodsLists>> mtGoodsList;     // goods source "8"
    std::optional<QList<GoodsLists>> elmGoodsList;    // goods source "7"
    std::optional<QList<GoodsLists>> douYinGoodsList; // goods source "9"
    std::optional<QString> merchId;
    std::optional<QStringList> orderOrigin;
    std::optional<QString> printType;
    std::optional<QString> shopId;
    std::optional<QString> stallId;
    std::optional<QString> stallName;
    std::optional<QString> stallType;
    std::optional<QString> status;
    std::optional<QList<TicketInfos>> ticketMaps;
    std::optional<QString> orderSort;          // "1" ascending; the editor takes "1" when empty
    std::optional<QString> stallPrintLanguage; // a language code; the editor takes "zh-CN" when empty
    std::optional<QString> showGoodsGroup;     // "0" not shown; the editor takes "0" when empty
    std::optional<QString> mergeSameGoods;     // "0" not merged; the editor takes "0" when empty

    CASHIER_RECORD(Detail)
};

} // namespace detail_stall

// The reply of "shop/busiConfig/v1/detailStall".
struct DetailStallEntity {
    CASHIER_DETAIL_MEMBERS(detail_stall::Detail, qint64)

    CASHIER_RECORD(DetailStallEntity)
};
