#pragma once

// The merchant server's deposit records as a test sets them: the deposits the list pages through
// (by the request's offset and limit, with their total), each deposit's detail, the shop's staff,
// and the refund and transfer answers.

#include "fake_merchant_server.h"

#include <nlohmann/json.hpp>

#include <QMap>

#include <cstdio>
#include <QString>

#include <optional>

struct FakeDepositRecords {
    using Json = nlohmann::ordered_json;

    static constexpr const char *list = "shop/tessaryBusi/v1/listDeposit";
    static constexpr const char *detail = "shop/tessaryBusi/v1/queryDepositDetail";
    static constexpr const char *refund = "shop/tessaryBusi/v1/refundDeposit";
    static constexpr const char *transfer = "shop/tessaryBusi/v1/transferDeposit";
    static constexpr const char *staff = "shop/userManage/v1/allStaffList";

    // A deposit of the list.
    static Json row(const std::string &id, const std::string &status, qint64 remain = 4600)
    {
        return {{"depositId", id},           {"depositNo", "DJ" + id},        {"customerPhoneNo", "1390000" + id},
                {"customerName", "客户" + id}, {"remainAmount", remain},        {"status", status}};
    }
    // `count` deposits "0001"... received, all in one list.
    static Json rows(int count)
    {
        Json out = Json::array();
        for (int i = 1; i <= count; ++i) {
            char id[8];
            std::snprintf(id, sizeof id, "%04d", i);
            out.push_back(row(id, "1"));
        }
        return out;
    }
    // One history entry.
    static Json entry(const std::string &kind, qint64 amount, const std::string &method = "微信支付",
                      const std::string &methodCode = "2")
    {
        return {{"detailTypeCode", kind}, {"detailTypeDesc", ""},        {"amount", amount},
                {"method", method},       {"createTime", 1741572000000}, {"createUser", "店长"},
                {"flowId", "F" + kind + "0001"}, {"reason", kind == "3" || kind == "4" ? "顾客取消" : ""},
                {"methodCode", methodCode}};
    }
    // The detail of deposit `id`: kind `type`, status `status`, its history as given.
    static Json detailOf(const std::string &id, const std::string &status, const std::string &type, Json history)
    {
        return {{"baseInfo",
                 {{"depositNo", "DJ" + id},
                  {"customerPhoneNo", "1390000" + id},
                  {"customerName", "客户" + id},
                  {"paperVoucherNo", "P-" + id},
                  {"type", type},
                  {"status", status},
                  {"totalAmount", 10000},
                  {"remainAmount", 4600},
                  {"remark", "生日宴包间"},
                  {"createUser", "店长"},
                  {"createTime", 1741572000000}}},
                {"depositDetailList", std::move(history)}};
    }

    std::optional<FakeReply> respond(const CapturedRequest &r)
    {
        const Json body = r.bodyText().isEmpty() ? Json::object() : Json::parse(r.bodyText().toStdString());
        if (r.path.endsWith(QLatin1String(list))) {
            const std::size_t offset = body.value("offset", 0);
            const std::size_t limit = body.value("limit", 20);
            Json page = Json::array();
            for (std::size_t i = offset; i < deposits.size() && i < offset + limit; ++i)
                page.push_back(deposits[i]);
            const qint64 count = total.value_or(qint64(deposits.size()));
            return FakeReply::envelope("00", "ok", {{"rows", page}, {"total", count}});
        }
        if (r.path.endsWith(QLatin1String(detail))) {
            const QString id = QString::fromStdString(body.value("depositId", std::string()));
            const auto found = details.constFind(id);
            return found == details.cend() ? FakeReply::envelope("99", "no such deposit")
                                           : FakeReply::envelope("00", "ok", *found);
        }
        if (r.path.endsWith(QLatin1String(staff)))
            return FakeReply::envelope("00", "ok", {{"total", staffRows.size()}, {"rows", staffRows}});
        if (r.path.endsWith(QLatin1String(refund)))
            return refundReply;
        if (r.path.endsWith(QLatin1String(transfer)))
            return transferReply;
        return std::nullopt;
    }

    Json deposits = Json::array();
    // The total the server reports; the number of deposits when not set.
    std::optional<qint64> total;
    QMap<QString, Json> details;
    Json staffRows = Json::array({{{"staffId", "s1"}, {"staffName", "cashier1"}}, {{"staffId", "s2"}, {"staffName", "店长"}}});
    FakeReply refundReply = FakeReply::envelope("00", "ok");
    FakeReply transferReply = FakeReply::envelope("00", "ok");
};
