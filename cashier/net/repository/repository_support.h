#pragma once

// What every operation file of the server areas shares: the operation row (path and pipeline
// flags), the body builder and the small posting helpers. Each operation file keeps its own
// `op::` table of rows next to the operations that post them.

#include "net/api_client_manager.h"
#include "net/local/local_repository.h"
#include "net/network_repository_records.h"
#include "net/repository/server_area.h"
#include "net/repository_hooks.h"
#include "utils/device_info_util.h"

#include <QCoro/QCoroTask>

struct RepositoryFinishOptions;

namespace netrepo {

using Json = entity::Json;
using Text = ServerArea::Text;

// ---- the operation table ---------------------------------------------------------------------
// One row per posting operation: the path exactly as the request carries it (with or without a
// leading "/") and the flags passed to the request pipeline: showErrorToast, showLoading,
// barrierDismissible. Operations whose loading overlay is the caller's choice override showLoading.

struct Operation {
    const char *path;
    RequestNetOptions flags;
};

constexpr RequestNetOptions F(bool toast, bool loading, bool dismissible = true)
{
    return RequestNetOptions{toast, loading, dismissible};
}

// ---- bodies ----------------------------------------------------------------------------------

inline Json jsonText(const QString &text) { return Json(text.toStdString()); }

inline Json jsonText(const Text &text) { return text ? jsonText(*text) : Json(nullptr); }

inline Json jsonTexts(const QStringList &list)
{
    Json out = Json::array();
    for (const QString &item : list)
        out.push_back(item.toStdString());
    return out;
}

// The server language code of the interface language, read now (empty text when not set).
inline QString interfaceLanguage()
{
    const auto &provider = RepositoryHooks::instance().language;
    return provider ? provider() : QString();
}

inline std::optional<LoginResponseEntity> loginRecord()
{
    const auto &provider = RepositoryHooks::instance().loginResponse;
    return provider ? provider() : std::nullopt;
}

// Builds a request body key by key, in the order of the calls.
class Body {
public:
    Body &text(const char *key, const Text &value)
    {
        _json[key] = jsonText(value);
        return *this;
    }
    // Text or, when absent, the empty text (never null).
    Body &textOrEmpty(const char *key, const Text &value) { return text(key, value.value_or(QString())); }
    Body &fixed(const char *key, const char *value)
    {
        _json[key] = value;
        return *this;
    }
    Body &null(const char *key)
    {
        _json[key] = nullptr;
        return *this;
    }
    Body &number(const char *key, std::optional<qint64> value)
    {
        _json[key] = value ? Json(*value) : Json(nullptr);
        return *this;
    }
    Body &real(const char *key, double value)
    {
        _json[key] = value;
        return *this;
    }
    Body &flag(const char *key, bool value) { return fixed(key, value ? "1" : "0"); }
    Body &texts(const char *key, const std::optional<QStringList> &value)
    {
        _json[key] = value ? jsonTexts(*value) : Json(nullptr);
        return *this;
    }
    Body &json(const char *key, const std::optional<Json> &value)
    {
        _json[key] = value ? *value : Json(nullptr);
        return *this;
    }
    Body &maps(const char *key, const std::optional<std::vector<Json>> &value)
    {
        if (!value) {
            _json[key] = nullptr;
            return *this;
        }
        Json list = Json::array();
        for (const Json &item : *value)
            list.push_back(item);
        _json[key] = std::move(list);
        return *this;
    }
    // The login record's ids, read now; null while no record is held.
    Body &merchId()
    {
        const auto record = loginRecord();
        return text("merchId", record ? record->merchId : Text());
    }
    Body &shopId()
    {
        const auto record = loginRecord();
        return text("shopId", record ? record->shopId : Text());
    }
    // The stored cashier id, read now (empty text when none is stored).
    Body &cashierId(const char *key = "deviceId") { return text(key, LocalRepository::instance().getCashierId()); }
    // This machine's device id.
    Body &deviceSn() { return text("deviceSn", DeviceInfoUtil::instance().getDeviceId()); }

    Json take() { return std::move(_json); }
    operator RequestBody() { return RequestBody(take()); }

private:
    Json _json = Json::object();
};

// ---- calls -----------------------------------------------------------------------------------

// Plain functions handing back the request's own task: the request takes its arguments by value into
// its frame, so nothing here has to outlive the call. The forms other than post read the reply with
// a plain function too, so a reply type adds no coroutine of its own to the one of its answer type
// (and a success flag none at all).
template <class T>
QCoro::Task<NetResult<T>> post(const Operation &operation, RequestBody body)
{
    return ApiClientManager::instance().requestNet<T>(QString::fromLatin1(operation.path), std::move(body),
                                                      operation.flags);
}

template <class T>
QCoro::Task<NetResult<T>> post(const Operation &operation, RequestBody body, RequestNetOptions flags)
{
    return ApiClientManager::instance().requestNet<T>(QString::fromLatin1(operation.path), std::move(body), flags);
}

template <class T>
std::optional<T> valueOrNull(NetResult<T> result)
{
    if (!result)
        return std::nullopt;
    return result->take();
}

template <class T>
std::optional<T> readRecordOrNull(ApiClientManager &manager, ApiClientManager::RawResult &&raw, const QString &path,
                                  const RequestNetOptions &options)
{
    return valueOrNull(ApiClientManager::readReply<T>(manager, std::move(raw), path, options));
}

template <class T>
bool readSucceeded(ApiClientManager &manager, ApiClientManager::RawResult &&raw, const QString &path,
                   const RequestNetOptions &options)
{
    return ApiClientManager::readReply<T>(manager, std::move(raw), path, options).has_value();
}

template <class T>
QCoro::Task<std::optional<T>> recordOrNull(const Operation &operation, RequestBody body, RequestNetOptions flags)
{
    return ApiClientManager::instance().requestRead<std::optional<T>>(
        QString::fromLatin1(operation.path), std::move(body), flags, ApiClientManager::readsRecordOf<T>,
        &readRecordOrNull<T>);
}

template <class T>
QCoro::Task<std::optional<T>> recordOrNull(const Operation &operation, RequestBody body)
{
    return recordOrNull<T>(operation, std::move(body), operation.flags);
}

// The success flag; the reply is read as a map unless T says otherwise.
template <class T = Json>
QCoro::Task<bool> succeeded(const Operation &operation, RequestBody body)
{
    return ApiClientManager::instance().requestRead<bool>(QString::fromLatin1(operation.path), std::move(body),
                                                          operation.flags, ApiClientManager::readsRecordOf<T>,
                                                          &readSucceeded<T>);
}

inline RequestNetOptions withLoading(const Operation &operation, bool showLoading)
{
    RequestNetOptions flags = operation.flags;
    flags.showLoading = showLoading;
    return flags;
}

// After an operation that changes what is left to pay on a dine-in order: recompute the amount left
// to settle of the table holding it, without waiting.
void refreshSettleAmount(const QString &busiOrderId);

// The deposit keys of a finish (dine-in or pay-first) in their order.
void appendFinishDeposits(Body &body, const RepositoryFinishOptions &options);

} // namespace netrepo
