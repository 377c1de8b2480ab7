/*
 * Maps case names to MarketingApi calls that take their arguments from the case, and registers the
 * map with the shared shop flag hooks. Its cases therefore run with a shop detail and a business
 * configuration that are set up beforehand and cleared afterwards.
 */
#include "shop_case_flags.h"
#include "net/repository/marketing_api.h"

using namespace repotest;

namespace {

const OperationTable &marketingOperations()
{
    static const OperationTable table = {
        {"cashierActList",
         [](Args &a) -> QCoro::Task<QString> {
             // Without the argument the overlay is the operation's default.
             if (a.has("showLoading"))
                 co_return describe(co_await MarketingApi::instance().cashierActList(a.b("showLoading")));
             // Only a call with no argument puts the default parameter under test; passing
             // a.b("showLoading") here would send a value chosen by the table instead.
             co_return describe(co_await MarketingApi::instance().cashierActList());
         }},
        AREA_OP(MarketingApi, listCouponTemplate, listCouponTemplate()),
        AREA_OP(MarketingApi, listCouponEntityByMember,
                listCouponEntityByMember(a.n("offset"), a.t("memberMobile"), a.t("memberMobileCountryDialCode"))),
        AREA_OP(MarketingApi, queryGroupPurchaseStatus, queryGroupPurchaseStatus(a.l("groupPurchaseTypeList"), a.t("shopId"))),
        AREA_OP(MarketingApi, appVouchesVerifyPrepare, appVouchesVerifyPrepare(a.t("couponCode"), a.t("source"))),
        AREA_OP(MarketingApi, appVouchesVerifyConsume,
                appVouchesVerifyConsume(a.t("chnOpenId"), a.t("couponCode"), a.list("couponCodeList"), a.t("couponId"),
                                        a.n("couponNum"), a.t("deviceId"), a.t("ksOrderId"), a.t("source"))),
        AREA_OP(MarketingApi, appVouchesVerifyList,
                appVouchesVerifyList(a.list("couponTypes"), a.t("endTime"), a.list("optionTypes"), a.n("pageNum"),
                                     a.n("pageSize"), a.t("param"), a.b("showLoading"), a.t("source"), a.t("startTime"))),
    };
    return table;
}

// The last two entries work as a pair: the restore hook puts back the clock that a "fixedClock"
// case replaced, so its time does not leak into the next case.
const bool kMarketingCasesAdded =
    addCaseTable({"net/repository/marketing", &marketingOperations, &prepareShopCaseFlags, &restoreShopCaseFlags});

} // namespace
