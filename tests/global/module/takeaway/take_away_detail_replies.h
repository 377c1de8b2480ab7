#pragma once

// The takeaway detail as the fake merchant server answers it: each order's detail by its id,
// answered to the request that names it, so that a reply still on its way for an earlier order
// never carries the next order's detail.

#include "fake_merchant_server.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace take_away_detail_replies {

inline const QString kDetailPath = QStringLiteral("shop/tessaryBusi/v1/orderH5Detail");

// A responder for `server.setResponder` over `details` (by order id), which the test keeps alive.
inline FakeMerchantServer::Responder byOrderId(const std::map<std::string, nlohmann::ordered_json> &details)
{
    return [&details](const CapturedRequest &r) -> std::optional<FakeReply> {
        if (r.path != QLatin1Char('/') + kDetailPath)
            return std::nullopt;
        const nlohmann::ordered_json body = nlohmann::ordered_json::parse(r.body.toStdString(), nullptr, false);
        if (!body.is_object() || !body.contains("goodOrderNo") || !body["goodOrderNo"].is_string())
            return std::nullopt;
        const auto known = details.find(body["goodOrderNo"].get<std::string>());
        if (known == details.end())
            return std::nullopt;
        return FakeReply::envelope("00", QString(), nlohmann::ordered_json{{"detail", known->second}});
    };
}

} // namespace take_away_detail_replies
