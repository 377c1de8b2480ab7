#pragma once

#include <QString>
#include <optional>

#include "pub/constants/reply_codes.h"

namespace entity {

// Why a record could not be read: the key path of the failing value ("rows[3].skuList[0].price", empty
// for the value itself) and what was wrong with it. Values are never copied into the message, so a
// secret in the reply cannot reach a log through it.
struct ReadError {
    QString path;
    QString message;

    // "rows[3].price: expected an integer, got a text"; the message alone when the path is empty.
    QString toString() const;
};

// A reply that could not be read as the requested record. `retCode` and `retMsg` hold the server's
// values whenever they were texts, so that a failure reply whose payload does not fit the record
// still reports what the server said.
struct ReplyReadError {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    ReadError error;

    // The server answered with a code other than "00": report that code and message, not the
    // parse error.
    bool isServerFailure() const { return retCode && *retCode != ReplyCode::success; }
};

} // namespace entity
