/*
 * Answers the preview and edit requests of a split from one state held in memory. A test fills it
 * with addLine and addBill and lets the fake server call answer for each request. An edit moves
 * line ids between `unassigned` and the bills' items, and the reply is the whole state built
 * afterwards, never just the part that changed. The lines' contents stay in `lines` throughout, so
 * with distinct ids a line is either on one bill or on none.
 */
#pragma once

// A small stand-in for the server's split of one dine-in order: bills holding goods lines, the
// lines on no bill yet, and the split operations ("handlePostOrderBill" handle types 2 to 9,
// "previewPostOrderBill") answered from that state, so that a test sees each reply follow from
// the ones before.

#include "fake_merchant_server.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct SplitModel {
    using Json = nlohmann::ordered_json;
    struct Bill {
        std::string id;
        std::string name;
        std::vector<std::string> items;
        bool paid = false;
        // Fields merged into the bill's Json last, so they add to the computed ones or replace
        // them.
        Json extra = Json::object();
    };
    std::map<std::string, Json> lines; // itemId -> line
    std::vector<std::string> lineOrder;
    std::vector<std::string> unassigned;
    std::vector<Bill> bills;
    // Only ever counts up, so the id of a deleted bill is not given out again: after bill-3 is
    // removed the next one is bill-4.
    int nextBill = 1;
    bool confirmed = false;
    bool cancelled = false;
    // Answer the next edit with this error instead.
    std::string failNext;

    void addLine(const std::string &id, const std::string &name, qint64 price, Json extra = Json::object())
    {
        Json line = {{"itemId", id}, {"skuName", name}, {"languageSkuName", name}, {"price", price}, {"num", 1},
                     {"spuType", "0"}};
        // Extra fields are written over the defaults, so a test can replace the num of 1 as well
        // as add new keys.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            line[it.key()] = it.value();
        lines[id] = line;
        lineOrder.push_back(id);
        unassigned.push_back(id);
    }
    void addBill(bool paid = false)
    {
        const int n = nextBill++;
        bills.push_back({"bill-" + std::to_string(n), std::to_string(n), {}, paid});
    }

    // Works the totals out anew on each call by summing the `price` of the bill's lines, without
    // multiplying by `num`: 3800 and 500 give 4300 in all three amounts. Each id in items needs an
    // entry in `lines`, as at() throws otherwise.
    Json billJson(const Bill &bill) const
    {
        Json goods = Json::array();
        qint64 total = 0;
        for (const std::string &id : bill.items) {
            goods.push_back(lines.at(id));
            total += lines.at(id).value("price", qint64(0));
        }
        Json out = {{"billId", bill.id}, {"billName", bill.name}, {"goodsList", goods},
                    {"goodsAmount", total}, {"totalAmount", total}, {"billAmount", total},
                    {"payStatus", bill.paid ? "1" : "0"}};
        for (auto it = bill.extra.begin(); it != bill.extra.end(); ++it)
            out[it.key()] = it.value();
        return out;
    }
    Json state() const
    {
        Json left = Json::array();
        for (const std::string &id : unassigned)
            left.push_back(lines.at(id));
        Json list = Json::array();
        for (const Bill &bill : bills)
            list.push_back(billJson(bill));
        return {{"busiOrderId", "B12"}, {"allocatedBill", {{"goodsList", left}}}, {"orderBillList", list},
                {"aABillFlag", confirmed ? "1" : "0"}};
    }

    // Anything but an array, such as the null an operation sends for a list it does not use, reads
    // as no ids.
    static std::vector<std::string> texts(const Json &array)
    {
        std::vector<std::string> out;
        if (array.is_array())
            for (const Json &t : array)
                out.push_back(t.get<std::string>());
        return out;
    }
    // The pointer leads into the `bills` vector and is valid only until a bill is added or
    // removed.
    Bill *bill(const std::string &id)
    {
        for (Bill &b : bills)
            if (b.id == id)
                return &b;
        return nullptr;
    }

    // Paths other than the two split requests give nullopt, which leaves the answer to the server.
    // A set failNext is used up by the next request to either path, preview included, before any
    // state is touched.
    std::optional<FakeReply> answer(const CapturedRequest &request)
    {
        const bool preview = request.path.endsWith(QLatin1String("previewPostOrderBill"));
        if (!preview && !request.path.endsWith(QLatin1String("handlePostOrderBill")))
            return std::nullopt;
        if (!failNext.empty()) {
            const std::string message = failNext;
            failNext.clear();
            return FakeReply::envelope("99", QString::fromStdString(message));
        }
        if (preview)
            return FakeReply::envelope("00", "ok", state());
        const Json body = Json::parse(request.body.toStdString());
        const std::string type = body.value("handleType", std::string());
        if (type == "2" || type == "3") {
            Bill *target = bill(body.value("subBillId", std::string()));
            if (!target)
                return FakeReply::envelope("99", "no such bill");
            for (const std::string &id : texts(body["itemList"])) {
                // Types 2 and 3 are the same move in opposite directions, so only source and
                // target are swapped. An id that is not in the source is skipped, which keeps a
                // repeated id from putting a line on a bill twice.
                std::vector<std::string> &from = type == "2" ? unassigned : target->items;
                std::vector<std::string> &to = type == "2" ? target->items : unassigned;
                const auto at = std::find(from.begin(), from.end(), id);
                if (at == from.end())
                    continue;
                from.erase(at);
                to.push_back(id);
            }
        } else if (type == "4") {
            addBill();
        } else if (type == "5") {
            for (const std::string &id : texts(body["removebillList"])) {
                Bill *b = bill(id);
                if (!b)
                    continue;
                // The bill's lines go back to the unassigned ones before the erase, because `b`
                // points at the very element that is erased.
                unassigned.insert(unassigned.end(), b->items.begin(), b->items.end());
                bills.erase(bills.begin() + (b - bills.data()));
            }
        } else if (type == "6") {
            cancelled = true;
        } else if (type == "7") {
            confirmed = true;
        }
        // Types without a branch above, such as 9, change nothing and are still answered with
        // success and the current state.
        return FakeReply::envelope("00", "ok", state());
    }
};
