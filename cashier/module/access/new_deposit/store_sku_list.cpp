/*
 * Turns a new deposit into the JSON text that is posted: the form's values, plus the merchant and
 * shop from the login record and the device from the local settings, read at that moment. Each
 * goods line writes itself and the request gathers the lines. Ordered JSON keeps the order of the
 * assignments, so moving one moves its key.
 */
#include "module/access/new_deposit/store_sku_list.h"

#include "net/local/local_repository.h"
#include "pub/entity/codes/access_store_codes.h"
#include "pub/manager/user_info_manager.h"

namespace {

using Json = nlohmann::ordered_json;

Json depositTextOrNull(const std::optional<QString> &value) { return value ? Json(value->toStdString()) : Json(nullptr); }

std::string depositFlag(bool on) { return QString(on ? AccessFlag::yes : AccessFlag::no).toStdString(); }

} // namespace

Json StoreSkuList::toJson() const
{
    return Json{{"skuId", skuId.toStdString()},       {"spuId", spuId.toStdString()},
                {"skuName", skuName.toStdString()},   {"unitName", unitName.toStdString()},
                {"storeType", storeType.toStdString()}, {"storeNum", storeNum.toStdString()}};
}

Json RequestCreateStoreOrderEntity::toJson() const
{
    const auto &login = UserInfoManager::instance().loginResponse();
    // Made an array at once, so a deposit without lines is written as [] and not as null.
    Json lines = Json::array();
    for (const StoreSkuList &line : storeSkuList)
        lines.push_back(line.toJson());
    Json body = Json::object();
    // Without a login record the merchant and shop are null, yet the body is still built.
    body["merchId"] = login ? depositTextOrNull(login->merchId) : Json(nullptr);
    body["shopId"] = login ? depositTextOrNull(login->shopId) : Json(nullptr);
    body["deviceId"] = LocalRepository::instance().getCashierId().toStdString();
    body["customerName"] = customerName.toStdString();
    body["customerPhone"] = customerPhone.toStdString();
    // An unset period compares unequal to -1, so it gets the same flag as a period of 30.
    body["isPerValidity"] = depositFlag(dayNum == -1);
    body["expireTime"] = depositTextOrNull(expireTime);
    body["storeId"] = depositTextOrNull(storeId);
    body["staffId"] = depositTextOrNull(staffId);
    body["remark"] = remark.toStdString();
    body["isPrintStoreTicket"] = depositFlag(isPrintStoreTicket);
    body["isPrintTagStoreTicket"] = depositFlag(isPrintTagStoreTicket);
    body["storeSkuList"] = std::move(lines);
    // Missing and empty dial codes both become 86, so this key is never null.
    body["countryDialCode"] = countryDialCode && !countryDialCode->isEmpty() ? countryDialCode->toStdString()
                                                                             : std::string("86");
    return body;
}

QString requestCreateStoreOrderEntityToJson(const RequestCreateStoreOrderEntity &entity)
{
    return QString::fromStdString(entity.toJson().dump());
}
