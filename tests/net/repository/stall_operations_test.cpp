/*
 * Maps case names to StallApi calls for stalls, areas and ticket templates, and registers the map
 * with two hooks of its own. The hooks set the interface language through RepositoryHooks before a
 * case and put it back to "zh_CN" afterwards.
 */
#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"
#include "net/repository/stall_api.h"

using namespace repotest;

namespace {

const OperationTable &stallOperations()
{
    // The listStallDefaults row calls listStall() with no arguments, so its label is a case name
    // that tests the default parameters. A missing "ticketMaps" becomes a null JSON value, a
    // missing "templateList" an empty vector.
    static const OperationTable table = {
        AREA_OP(StallApi, listStall, listStall(a.t("stallType"), a.list("stallTypeList"), a.b("showLoading", true))),
        AREA_OP(StallApi, listStallDefaults, listStall()),
        AREA_OP(StallApi, detailStall, detailStall(a.t("stallId"))),
        AREA_OP(StallApi, editStall, editStall(a.t("stallName"), a.t("stallType"), a.t("printType"), a.l("orderOrigin"),
                                     a.l("areaIds"), a.t("areaIdsAll"), a.l("spuIds"), a.j("ticketMaps").value_or(json()),
                                     a.t("stallId"), a.t("orderSort"), a.t("mergeSameGoods"), a.t("showGoodsGroup"),
                                     a.t("stallPrintLanguage"))),
        AREA_OP(StallApi, deleteStall, deleteStall(a.t("stallId"))),
        AREA_OP(StallApi, goodBindStall, goodBindStall(a.l("stallIdList"), a.t("bindType"), a.l("spuIdList"))),
        AREA_OP(StallApi, listArea, listArea(a.n("offset"))),
        AREA_OP(StallApi, listTicket, listTicket(a.t("ticketType"))),
        AREA_OP(StallApi, getListTicket, getListTicket()),
        AREA_OP(StallApi, ticketMapV2, ticketMapV2(a.b("showLoading"))),
        AREA_OP(StallApi, ticketTemplateMap, ticketTemplateMap(a.t("ticketId"), a.b("showLoading"))),
        AREA_OP(StallApi, templatePreview, templatePreview(a.t("ticketId"), a.b("showLoading"))),
        AREA_OP(StallApi, updateTicketTemplate,
                updateTicketTemplate(a.t("ticketId"), a.maps("templateList").value_or(std::vector<json>()))),
        AREA_OP(StallApi, resetTicketTemplate, resetTicketTemplate(a.t("ticketId"))),
    };
    return table;
}

// Case flag "language": the interface language the shop manager answers during the case.
void stallCasesPrepare(const json &testCase, NetworkRepositoryTest &)
{
    // A case without the flag runs in "zh_CN". The lambda below holds its own copy of the text, as
    // the hook is called after this function has returned.
    const QString language = QString::fromStdString(testCase.value("language", std::string("zh_CN")));
    RepositoryHooks::instance().language = [language] { return language; };
}

void stallCasesRestore(NetworkRepositoryTest &)
{
    // Installs a fixed answer instead of the hook that was there before the case, so "zh_CN" also
    // holds for whatever runs next.
    RepositoryHooks::instance().language = [] { return QStringLiteral("zh_CN"); };
}

// Both hooks have to be registered together; without the restore, the language of one case would
// remain in the shared RepositoryHooks instance.
const bool kStallCasesAdded =
    addCaseTable({"net/repository/stall", &stallOperations, &stallCasesPrepare, &stallCasesRestore});

} // namespace
