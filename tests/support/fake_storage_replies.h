#pragma once

// The merchant server's goods-storage answers for tests: the shop's locations with the goods kept
// at each, its staff, its storage orders, each order's goods lines and records; writes are answered
// "00" unless refused (an accepted location change changes the locations), and the goods lines of
// one order or the goods of one location can be held back to arrive late.

#include "fake_merchant_server.h"

#include <nlohmann/json.hpp>

#include <QStringList>

#include <map>
#include <optional>
#include <string>

struct FakeStorageReplies {
    using Json = nlohmann::ordered_json;

    static constexpr const char *orders = "shop/goodsManage/v1/listStoreOrder";
    static constexpr const char *lines = "shop/goodsManage/v1/listStoreSku";
    static constexpr const char *records = "shop/goodsManage/v1/listOperateRecord";
    static constexpr const char *stores = "/shop/goodsManage/v1/queryStore";
    static constexpr const char *takeOut = "shop/goodsManage/v1/takeOutStoreSku";
    static constexpr const char *renewal = "shop/goodsManage/v1/fullRenewalStoreOrder";
    static constexpr const char *cleanup = "shop/goodsManage/v1/cleanupStoreSku";
    static constexpr const char *smsQuery = "/shop/goodsManage/v1/queryStoreSmsConfig";
    static constexpr const char *smsModify = "/shop/goodsManage/v1/modifyStoreSmsConfig";
    static constexpr const char *createStore = "/shop/goodsManage/v1/createStore";
    static constexpr const char *modifyStore = "/shop/goodsManage/v1/modifyStore";
    static constexpr const char *deleteStore = "/shop/goodsManage/v1/deleteStore";
    static constexpr const char *staffList = "/shop/userManage/v1/staffList";
    static constexpr const char *selection = "shop/goodsManage/v1/listSkuSelection";

    Json storeRows = Json::array();
    Json orderRows = Json::array();
    std::optional<qint64> orderTotal;
    std::map<std::string, Json> lineRows;
    std::map<std::string, Json> recordRows;
    std::optional<qint64> recordTotal;
    std::string holdLinesOf;
    QStringList refuse;
    Json smsDetail = Json::object();
    // The goods kept at each location, by its id.
    std::map<std::string, Json> storeGoods;
    std::string holdGoodsOf;
    Json staffRows = Json::array();
    // The goods groups the pickers choose from; none answers the catalogue with a failure.
    std::optional<Json> selectionGroups = Json::array();
    int storesMade = 0;
    // Location changes are kept until the server's held requests are released.
    bool holdStoreChanges = false;

    std::optional<FakeReply> respond(const CapturedRequest &r)
    {
        for (const QString &path : refuse)
            if (r.path.endsWith(path))
                return FakeReply::envelope("99", "refused");
        const Json body = r.bodyText().isEmpty() ? Json::object() : Json::parse(r.bodyText().toStdString());
        if (r.path.endsWith(QLatin1String(stores)) && body.contains("storeId")) {
            const std::string storeId = body.value("storeId", std::string());
            const auto found = storeGoods.find(storeId);
            const Json rows = found == storeGoods.end() ? Json::array() : found->second;
            FakeReply reply = FakeReply::envelope("00", "ok", {{"total", rows.size()}, {"rows", rows}});
            return holdGoodsOf == storeId ? FakeReply::held(reply) : reply;
        }
        if (r.path.endsWith(QLatin1String(stores)))
            return FakeReply::envelope("00", "ok", {{"total", storeRows.size()}, {"rows", storeRows}});
        if (r.path.endsWith(QLatin1String(selection)))
            return selectionGroups ? FakeReply::envelope("00", "ok", {{"total", selectionGroups->size()}, {"rows", *selectionGroups}})
                                   : FakeReply::envelope("99", "refused");
        if (r.path.endsWith(QLatin1String(staffList)))
            return FakeReply::envelope("00", "ok", {{"total", staffRows.size()}, {"rows", staffRows}});
        if (r.path.endsWith(QLatin1String(createStore))) {
            storeRows.push_back(store(("new-" + std::to_string(++storesMade)).c_str(),
                                      body.value("storeName", std::string()).c_str()));
            return changed();
        }
        if (r.path.endsWith(QLatin1String(modifyStore)) || r.path.endsWith(QLatin1String(deleteStore))) {
            const std::string storeId = body.value("storeId", std::string());
            Json kept = Json::array();
            for (Json row : storeRows) {
                if (row.value("storeId", std::string()) == storeId) {
                    if (r.path.endsWith(QLatin1String(deleteStore)))
                        continue;
                    row["storeName"] = body.value("storeName", std::string());
                }
                kept.push_back(row);
            }
            storeRows = kept;
            return changed();
        }
        if (r.path.endsWith(QLatin1String(orders)))
            return FakeReply::envelope("00", "ok",
                                       {{"total", orderTotal ? *orderTotal : qint64(orderRows.size())}, {"rows", orderRows}});
        if (r.path.endsWith(QLatin1String(smsQuery)))
            return FakeReply::envelope("00", "ok", {{"detail", smsDetail}});
        const std::string orderId = body.value("storeOrderId", std::string());
        if (r.path.endsWith(QLatin1String(lines))) {
            const auto found = lineRows.find(orderId);
            const Json rows = found == lineRows.end() ? Json::array() : found->second;
            FakeReply reply = FakeReply::envelope("00", "ok", {{"total", rows.size()}, {"rows", rows}});
            return holdLinesOf == orderId ? FakeReply::held(reply) : reply;
        }
        if (r.path.endsWith(QLatin1String(records))) {
            const auto found = recordRows.find(orderId);
            const Json all = found == recordRows.end() ? Json::array() : found->second;
            const size_t offset = size_t(body.value("offset", 0));
            const size_t limit = size_t(body.value("limit", 20));
            Json page = Json::array();
            for (size_t i = offset; i < all.size() && i < offset + limit; ++i)
                page.push_back(all[i]);
            return FakeReply::envelope("00", "ok",
                                       {{"total", recordTotal ? *recordTotal : qint64(all.size())}, {"rows", page}});
        }
        return std::nullopt;
    }

    static Json order(const char *id, const char *status, const char *name = "王小明")
    {
        return {{"storeOrderId", id}, {"storeOrderCode", std::string("JC2025080100") + id}, {"status", status},
                {"customerName", name}, {"countryDialCode", "86"}, {"customerPhone", "13800000000"},
                {"createTime", "2025-08-01 12:00:00"}, {"expireTime", "2025-09-01 12:00:00"}, {"storeName", "吧台"}};
    }
    FakeReply changed() const
    {
        const FakeReply reply = FakeReply::envelope("00", "ok");
        return holdStoreChanges ? FakeReply::held(reply) : reply;
    }
    static Json store(const char *id, const char *name) { return {{"storeId", id}, {"storeName", name}}; }
    static Json staff(const char *id, const char *name) { return {{"staffId", id}, {"staffName", name}}; }
    static Json goods(const char *name, std::optional<const char *> surplus, const char *unit = "瓶")
    {
        Json row = {{"skuName", name}, {"unitName", unit}};
        if (surplus)
            row["surplusNum"] = *surplus;
        return row;
    }
    static Json line(const char *id, const char *name, const char *surplus, const char *unit = "瓶")
    {
        return {{"storeSkuId", id}, {"skuName", name}, {"unitName", unit}, {"storeNum", "6"}, {"takeOutNum", "0"},
                {"surplusNum", surplus}, {"expiredCleanupNum", "0"}};
    }
};
