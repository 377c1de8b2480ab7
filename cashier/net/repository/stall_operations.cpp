#include "net/repository/stall_api.h"
#include "net/repository/repository_support.h"

using namespace netrepo;

namespace {

namespace op {
// stalls
const Operation listStall{"shop/busiConfig/v1/listStall", F(false, true)};
const Operation detailStall{"shop/busiConfig/v1/detailStall", F(true, true)};
const Operation addStall{"shop/busiConfig/v1/addStall", F(true, true)};
const Operation updateStall{"shop/busiConfig/v1/updateStall", F(true, true)};
const Operation deleteStall{"shop/busiConfig/v1/deleteStall", F(true, true)};
const Operation goodBindStall{"/shop/busiConfig/v1/goodBindStall", F(true, true)};
const Operation listArea{"shop/busiConfig/v1/listArea", F(true, true)};
// ticket kinds and templates
const Operation listTicket{"shop/busiConfig/v1/listTicket", F(true, true)};
const Operation getListTicket{"shop/busiConfig/v1/listTicket", F(true, false)};
const Operation ticketMapV2{"shop/busiConfig/v1/ticketMapV2", F(true, true)};
const Operation ticketTemplateMap{"shop/busiConfig/v1/ticketTemplateMap", F(true, true)};
const Operation templatePreview{"shop/busiConfig/v1/templatePreview", F(true, true)};
const Operation updateTicketTemplate{"shop/busiConfig/v1/updateTicketTemplate", F(false, true)};
const Operation resetTicketTemplate{"shop/busiConfig/v1/resetTicketTemplate", F(true, true)};
} // namespace op

// The ticket kind query; getListTicket sends every key null.
Body stallTicketQuery(const StallApi::Text &ticketType)
{
    return std::move(Body()
                         .null("ticketId")
                         .text("ticketType", ticketType)
                         .null("ticketSubType")
                         .null("ticketName")
                         .null("status"));
}

// A template's owner and ticket, with or without the language.
Body stallTemplateBody(const StallApi::Text &ticketId)
{
    return std::move(Body().merchId().shopId().text("ticketId", ticketId));
}

} // namespace

// ---- stalls ------------------------------------------------------------------------------------------

QCoro::Task<std::optional<ListStallEntity>>
StallApi::listStall(Text stallType, std::optional<QStringList> stallTypeList, bool showLoading)
{
    return recordOrNull<ListStallEntity>(
        op::listStall,
        Body().null("stallId").merchId().shopId().text("stallType", stallType).texts("stallTypeList", stallTypeList),
        withLoading(op::listStall, showLoading));
}

QCoro::Task<std::optional<DetailStallEntity>> StallApi::detailStall(Text stallId)
{
    return recordOrNull<DetailStallEntity>(op::detailStall,
                                           Body().text("stallId", stallId).fixed("isShowDiffStallGoods", "1"));
}

QCoro::Task<bool> StallApi::editStall(Text stallName, Text stallType, Text printType,
                                      QStringList orderOrigin, QStringList areaIds, Text areaIdsAll,
                                      QStringList spuIds, Json ticketMaps, Text stallId, Text orderSort,
                                      Text mergeSameGoods, Text showGoodsGroup, Text stallPrintLanguage)
{
    const bool adding = !stallId || stallId->isEmpty();
    return succeeded<PlainBaseResult>(adding ? op::addStall : op::updateStall,
                                      Body()
                                          .text("stallName", stallName)
                                          .text("stallType", stallType)
                                          .text("printType", printType)
                                          .texts("orderOrigin", orderOrigin)
                                          .texts("areaIds", areaIds)
                                          .text("areaIdsAll", areaIdsAll)
                                          .texts("spuIds", spuIds)
                                          .fixed("spuIdsAll", "2")
                                          .json("ticketMaps", ticketMaps)
                                          .fixed("ticketMapsAll", "2")
                                          .text("stallId", stallId)
                                          .text("orderSort", orderSort)
                                          .text("mergeSameGoods", mergeSameGoods)
                                          .text("showGoodsGroup", showGoodsGroup)
                                          .text("stallPrintLanguage", stallPrintLanguage));
}

QCoro::Task<bool> StallApi::deleteStall(Text stallId)
{
    return succeeded(op::deleteStall, Body().text("stallId", stallId));
}

QCoro::Task<NetResult<PlainBaseResult>> StallApi::goodBindStall(QStringList stallIdList, Text bindType,
                                                                QStringList spuIdList)
{
    return post<PlainBaseResult>(op::goodBindStall, Body()
                                                        .texts("stallIdList", stallIdList)
                                                        .text("bindType", bindType)
                                                        .texts("spuIdList", spuIdList));
}

QCoro::Task<std::optional<ListAreas>> StallApi::listArea(qint64 offset)
{
    return recordOrNull<ListAreas>(op::listArea, Body().number("offset", offset).number("limit", 30));
}

// ---- ticket kinds and templates ------------------------------------------------------------------------

QCoro::Task<std::optional<EditBoothEntity>> StallApi::listTicket(Text ticketType)
{
    return recordOrNull<EditBoothEntity>(op::listTicket, stallTicketQuery(ticketType));
}

QCoro::Task<NetResult<EditBoothEntity>> StallApi::getListTicket()
{
    return post<EditBoothEntity>(op::getListTicket, stallTicketQuery(std::nullopt));
}

QCoro::Task<NetResult<TicketMapV2>> StallApi::ticketMapV2(bool showLoading)
{
    return post<TicketMapV2>(op::ticketMapV2, Body().text("printLanguage", interfaceLanguage()),
                             withLoading(op::ticketMapV2, showLoading));
}

QCoro::Task<NetResult<TicketContent>> StallApi::ticketTemplateMap(Text ticketId, bool showLoading)
{
    return post<TicketContent>(op::ticketTemplateMap,
                               stallTemplateBody(ticketId).text("printLanguage", interfaceLanguage()),
                               withLoading(op::ticketTemplateMap, showLoading));
}

QCoro::Task<NetResult<TicketPreview>> StallApi::templatePreview(Text ticketId, bool showLoading)
{
    return post<TicketPreview>(op::templatePreview,
                               stallTemplateBody(ticketId).text("printLanguage", interfaceLanguage()),
                               withLoading(op::templatePreview, showLoading));
}

QCoro::Task<NetResult<PlainBaseResult>> StallApi::updateTicketTemplate(Text ticketId,
                                                                       std::vector<Json> templateList)
{
    return post<PlainBaseResult>(op::updateTicketTemplate,
                                 stallTemplateBody(ticketId).maps("templateList", templateList));
}

QCoro::Task<NetResult<PlainBaseResult>> StallApi::resetTicketTemplate(Text ticketId)
{
    return post<PlainBaseResult>(op::resetTicketTemplate, stallTemplateBody(ticketId));
}
