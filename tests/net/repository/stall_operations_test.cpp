#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"

using namespace repotest;

namespace {

const OperationTable &stallOperations()
{
    static const OperationTable table = {
        OP(listStall, listStall(a.t("stallType"), a.list("stallTypeList"), a.b("showLoading", true))),
        OP(listStallDefaults, listStall()),
        OP(detailStall, detailStall(a.t("stallId"))),
        OP(editStall, editStall(a.t("stallName"), a.t("stallType"), a.t("printType"), a.l("orderOrigin"),
                                a.l("areaIds"), a.t("areaIdsAll"), a.l("spuIds"), a.j("ticketMaps").value_or(json()),
                                a.t("stallId"), a.t("orderSort"), a.t("mergeSameGoods"), a.t("showGoodsGroup"),
                                a.t("stallPrintLanguage"))),
        OP(deleteStall, deleteStall(a.t("stallId"))),
        OP(goodBindStall, goodBindStall(a.l("stallIdList"), a.t("bindType"), a.l("spuIdList"))),
        OP(listArea, listArea(a.n("offset"))),
        OP(listTicket, listTicket(a.t("ticketType"))),
        OP(getListTicket, getListTicket()),
        OP(ticketMapV2, ticketMapV2(a.b("showLoading"))),
        OP(ticketTemplateMap, ticketTemplateMap(a.t("ticketId"), a.b("showLoading"))),
        OP(templatePreview, templatePreview(a.t("ticketId"), a.b("showLoading"))),
        OP(updateTicketTemplate,
           updateTicketTemplate(a.t("ticketId"), a.maps("templateList").value_or(std::vector<json>()))),
        OP(resetTicketTemplate, resetTicketTemplate(a.t("ticketId"))),
    };
    return table;
}

// Case flag "language": the interface language the shop manager answers during the case.
void stallCasesPrepare(const json &testCase, NetworkRepositoryTest &)
{
    const QString language = QString::fromStdString(testCase.value("language", std::string("zh_CN")));
    RepositoryHooks::instance().language = [language] { return language; };
}

void stallCasesRestore(NetworkRepositoryTest &)
{
    RepositoryHooks::instance().language = [] { return QStringLiteral("zh_CN"); };
}

const bool kStallCasesAdded =
    addCaseTable({"net/repository/stall", &stallOperations, &stallCasesPrepare, &stallCasesRestore});

} // namespace
