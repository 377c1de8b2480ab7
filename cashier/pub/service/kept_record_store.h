#pragma once

// A list of JSON records under one settings key, kept across a crash: the pending payments and
// the back-office money actions are both written before their request leaves and removed once
// its answer settles them.

#include "net/error_entity.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace kept_record_store {

using Json = nlohmann::ordered_json;

// The text under `key`, or an empty one.
QString text(const Json &json, const char *key);
std::vector<Json> load(const QString &settingsKey);
// Writes the list (removes the key when it is empty); false when the store could not be written.
QCoro::Task<bool> store(QString settingsKey, std::vector<Json> records);
// Puts `record` in place of the one whose `idKey` holds the same text.
QCoro::Task<bool> replace(QString settingsKey, const char *idKey, Json record);
// Removes the records whose `key` holds `value`; the store is written only when one goes.
QCoro::Task<> remove(QString settingsKey, const char *key, QString value);

// Whether a failed request's error is the server's own answer (a code of its own), which settles
// the record. A lost or unreadable reply ("10001": a page or a failure without a usable reply)
// leaves it open.
bool errorSettles(const ErrorEntity &error);

} // namespace kept_record_store
