#pragma once

#include "net/repository/server_area.h"

struct DetailStallEntity;
struct EditBoothEntity;
struct ListAreas;
struct ListStallEntity;
struct TicketContent;
struct TicketMapV2;
struct TicketPreview;

// The stalls, ticket templates and table areas on the merchant server.
class StallApi : public ServerAreaOf<StallApi> {
public:
    virtual ~StallApi() = default;

    // stallType: "0" cashier, "1" kitchen, "2" label, "" every type.
    virtual QCoro::Task<std::optional<ListStallEntity>> listStall(Text stallType = std::nullopt,
                                                                  std::optional<QStringList> stallTypeList = std::nullopt,
                                                                  bool showLoading = true);
    virtual QCoro::Task<std::optional<DetailStallEntity>> detailStall(Text stallId);
    // Adds the stall when stallId is null or empty, else changes that stall. ticketMaps: a JSON
    // object.
    virtual QCoro::Task<bool> editStall(Text stallName, Text stallType, Text printType, QStringList orderOrigin,
                                        QStringList areaIds, Text areaIdsAll, QStringList spuIds, Json ticketMaps,
                                        Text stallId, Text orderSort, Text mergeSameGoods, Text showGoodsGroup,
                                        Text stallPrintLanguage);
    virtual QCoro::Task<bool> deleteStall(Text stallId);
    // bindType: "1" binds the goods to the stalls, "0" removes their binding.
    virtual QCoro::Task<NetResult<PlainBaseResult>> goodBindStall(QStringList stallIdList, Text bindType,
                                                                  QStringList spuIdList);
    // 30 table areas from `offset` on (the first 30 by default).
    virtual QCoro::Task<std::optional<ListAreas>> listArea(qint64 offset = 0);
    // The ticket kinds; getListTicket asks for every kind, without the loading overlay.
    virtual QCoro::Task<std::optional<EditBoothEntity>> listTicket(Text ticketType);
    virtual QCoro::Task<NetResult<EditBoothEntity>> getListTicket();
    // These three send the server language code of the interface language as "printLanguage".
    virtual QCoro::Task<NetResult<TicketMapV2>> ticketMapV2(bool showLoading);
    virtual QCoro::Task<NetResult<TicketContent>> ticketTemplateMap(Text ticketId, bool showLoading);
    virtual QCoro::Task<NetResult<TicketPreview>> templatePreview(Text ticketId, bool showLoading);
    // templateList: the JSON form of each template element.
    virtual QCoro::Task<NetResult<PlainBaseResult>> updateTicketTemplate(Text ticketId, std::vector<Json> templateList);
    virtual QCoro::Task<NetResult<PlainBaseResult>> resetTicketTemplate(Text ticketId);
};
