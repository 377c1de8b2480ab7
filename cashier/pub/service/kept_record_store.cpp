#include "pub/service/kept_record_store.h"

#include "net/local/sp_manager.h"
#include "pub/constants/reply_codes.h"

namespace kept_record_store {

QString text(const Json &json, const char *key)
{
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

std::vector<Json> load(const QString &settingsKey)
{
    return SpManager::getObjectList(settingsKey).value_or(std::vector<Json>{});
}

QCoro::Task<bool> store(QString settingsKey, std::vector<Json> records)
{
    std::optional<bool> stored;
    if (records.empty())
        stored = co_await SpManager::remove(settingsKey);
    else
        stored = co_await SpManager::putObjectList(settingsKey, std::move(records));
    co_return stored.value_or(false);
}

QCoro::Task<bool> replace(QString settingsKey, const char *idKey, Json record)
{
    const QString id = text(record, idKey);
    std::vector<Json> records;
    for (Json &stored : load(settingsKey))
        if (text(stored, idKey) != id)
            records.push_back(std::move(stored));
    records.push_back(std::move(record));
    co_return co_await store(std::move(settingsKey), std::move(records));
}

QCoro::Task<> remove(QString settingsKey, const char *key, QString value)
{
    std::vector<Json> records = load(settingsKey);
    const auto before = records.size();
    std::erase_if(records, [&](const Json &stored) { return text(stored, key) == value; });
    if (records.size() != before)
        co_await store(std::move(settingsKey), std::move(records));
}

bool errorSettles(const ErrorEntity &error)
{
    return error.errorType != ErrorType::netConnectError && error.retCode != ReplyCode::parseFailed;
}

} // namespace kept_record_store
