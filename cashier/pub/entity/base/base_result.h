#pragma once

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_io.h"
#include "pub/entity/base/record_text.h"

#include <utility>

namespace entity {

// Optional tip texts of a reply ("tipsDetail").
struct TipsDetail {
    std::optional<QString> itemMessage;
    std::optional<QString> relatedItemMessage;

    CASHIER_RECORD(TipsDetail)
};

namespace detail {
struct EnvelopeKeys {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<TipsDetail> tipsDetail;
};
// Reads "retCode", "retMsg" and "tipsDetail"; on failure fills `error` (with the server's code and
// message when they were texts).
bool readEnvelope(const Json &reply, EnvelopeKeys &keys, ReplyReadError &error);
// The keys of the envelope, as a reply read from its text asks for them (OuterValues).
inline constexpr std::string_view envelopeKeys[] = {"retCode", "retMsg", "tipsDetail"};
void logReplyFailure(const QString &typeName, const ReplyReadError &error);
} // namespace detail

// The envelope of every reply: the server's code and message, the typed record that the factory
// built from the whole reply, and the tips. T is the requested record type, EnvelopeOnly or Json
// (see EntityFactory).
//
// retFromJson never throws: a reply that cannot be read yields a ReplyReadError holding the failing
// key path and, when they were texts, the server's "retCode" and "retMsg", so that the request
// pipeline can report a failure reply's own code instead of a parse error. The failure is logged.
template <class T>
struct BaseResult {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<T> data;
    std::optional<TipsDetail> tipsDetail;

    static std::expected<BaseResult, ReplyReadError> retFromJson(const Json &reply);
    // As above, taking the reply over: the reply's map (T being entity::Json) is moved into the
    // result instead of copied.
    static std::expected<BaseResult, ReplyReadError> retFromJson(Json &&reply);
    // The reply of a record type read from its text without decoding it whole, as retFromJson reads
    // the decoded reply. None when the text does not read this way (no plain object, a key or
    // record that fails): the caller then decodes the reply and retFromJson gives the failure and
    // logs it as always. Nothing is logged here.
    static std::optional<BaseResult> retFromText(std::string_view text);
};

template <class T>
std::expected<BaseResult<T>, ReplyReadError> BaseResult<T>::retFromJson(const Json &reply)
{
    detail::EnvelopeKeys keys;
    ReplyReadError failure;
    if (!detail::readEnvelope(reply, keys, failure)) {
        detail::logReplyFailure(EntityFactory::typeName<T>(), failure);
        return std::unexpected(std::move(failure));
    }
    auto payload = EntityFactory::generateOBJ<T>(reply);
    if (!payload) {
        failure.retCode = std::move(keys.retCode);
        failure.retMsg = std::move(keys.retMsg);
        failure.error = std::move(payload.error());
        detail::logReplyFailure(EntityFactory::typeName<T>(), failure);
        return std::unexpected(std::move(failure));
    }
    BaseResult result;
    result.retCode = std::move(keys.retCode);
    result.retMsg = std::move(keys.retMsg);
    result.data = std::move(*payload);
    result.tipsDetail = std::move(keys.tipsDetail);
    return result;
}

template <class T>
std::expected<BaseResult<T>, ReplyReadError> BaseResult<T>::retFromJson(Json &&reply)
{
    if constexpr (!std::is_same_v<T, Json>) {
        return retFromJson(std::as_const(reply));
    } else {
        detail::EnvelopeKeys keys;
        ReplyReadError failure;
        if (!detail::readEnvelope(reply, keys, failure) || !reply.is_object())
            return retFromJson(std::as_const(reply)); // the failure, read and logged as always
        BaseResult result;
        result.retCode = std::move(keys.retCode);
        result.retMsg = std::move(keys.retMsg);
        result.data = std::move(reply);
        result.tipsDetail = std::move(keys.tipsDetail);
        return result;
    }
}

template <class T>
std::optional<BaseResult<T>> BaseResult<T>::retFromText(std::string_view text)
{
    static_assert(!std::is_same_v<T, EnvelopeOnly> && !std::is_same_v<T, Json>, "a record type is read from text");
    const RecordMeta &meta = T::meta();
    if (EntityFactory::row(RecordIo::metaName(meta)) != &meta)
        return std::nullopt;
    // The envelope's values are picked up by the record's own read of the reply.
    OuterValues envelope{detail::envelopeKeys};
    BaseResult result;
    result.data.emplace();
    ReadError error;
    if (!readRecordText(text, &*result.data, meta, error, [](void *r) { *static_cast<T *>(r) = T(); }, &envelope))
        return std::nullopt;
    detail::EnvelopeKeys keys;
    ReplyReadError failure;
    if (!detail::readEnvelope(envelope.values, keys, failure))
        return std::nullopt;
    result.retCode = std::move(keys.retCode);
    result.retMsg = std::move(keys.retMsg);
    result.tipsDetail = std::move(keys.tipsDetail);
    return result;
}

} // namespace entity
