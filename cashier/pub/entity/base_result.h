#pragma once

// MINIMAL envelope reader, standing in until the record runtime's BaseResult lands; it keeps the
// same names (BaseResult, BaseResult::retFromJson, TipsDetail) so the request pipeline moves over
// without change. Replace this file by the full one when it arrives.

#include "pub/entity/entity_factory.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

// The "tipsDetail" record of a reply, kept as the JSON it came as.
struct TipsDetail {
    nlohmann::ordered_json value;
    static TipsDetail fromJson(const nlohmann::ordered_json &json) { return TipsDetail{json}; }
};

// The reply envelope: "retCode" ("00" is success), "retMsg", optional "tipsDetail", and the payload
// record read from the whole reply map. BaseResult<> (payload the plain JSON map) is the plain
// envelope type: a call typed with it gets the envelope itself.
template <class T = nlohmann::ordered_json>
struct BaseResult {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<T> data;
    std::optional<TipsDetail> tipsDetail;

    static BaseResult<T> retFromJson(const nlohmann::ordered_json &json);
};

using PlainBaseResult = BaseResult<nlohmann::ordered_json>;

template <class T>
struct IsPlainEnvelope : std::false_type {};
template <>
struct IsPlainEnvelope<PlainBaseResult> : std::true_type {};

template <class T>
struct EntityReader<BaseResult<T>> {
    static std::optional<BaseResult<T>> read(const nlohmann::ordered_json &)
    {
        // The envelope type has no payload reader of its own: its callers take the envelope.
        return std::nullopt;
    }
};

namespace base_result_detail {
inline std::optional<QString> textOf(const nlohmann::ordered_json &json, const char *key)
{
    if (!json.is_object())
        return std::nullopt;
    auto it = json.find(key);
    if (it == json.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}
} // namespace base_result_detail

template <class T>
BaseResult<T> BaseResult<T>::retFromJson(const nlohmann::ordered_json &json)
{
    BaseResult<T> result;
    result.retCode = base_result_detail::textOf(json, "retCode");
    result.retMsg = base_result_detail::textOf(json, "retMsg");
    if (json.is_object()) {
        auto tips = json.find("tipsDetail");
        if (tips != json.end() && !tips->is_null())
            result.tipsDetail = TipsDetail::fromJson(*tips);
    }
    result.data = EntityFactory::generateOBJ<T>(json);
    return result;
}
