#pragma once

// The merchant server's goods-storage answers for tests: the shop's locations, its storage orders,
// each order's goods lines and records; writes are answered "00" unless refused, and the goods
// lines of one order can be held back to arrive late.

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

    Json storeRows = Json::array();
    Json orderRows = Json::array();
    std::optional<qint64> orderTotal;
    std::map<std::string, Json> lineRows;
    std::map<std::string, Json> recordRows;
    std::optional<qint64> recordTotal;
    std::string holdLinesOf;
    QStringList refuse;
    Json smsDetail = Json::object();

    std::optional<FakeReply> respond(const CapturedRequest &r) const
    {
        for (const QString &path : refuse)
            if (r.path.endsWith(path))
                return FakeReply::envelope("99", "refused");
        const Json body = r.bodyText().isEmpty() ? Json::object() : Json::parse(r.bodyText().toStdString());
        if (r.path.endsWith(QLatin1String(stores)))
            return FakeReply::envelope("00", "ok", {{"total", storeRows.size()}, {"rows", storeRows}});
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
    static Json line(const char *id, const char *name, const char *surplus, const char *unit = "瓶")
    {
        return {{"storeSkuId", id}, {"skuName", name}, {"unitName", unit}, {"storeNum", "6"}, {"takeOutNum", "0"},
                {"surplusNum", surplus}, {"expiredCleanupNum", "0"}};
    }
};
