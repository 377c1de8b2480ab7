#pragma once

#include "net/api_client_manager.h"
#include "net/error_entity.h"
#include "net/repository/order_finish_options.h"
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

// The records of the replies and arguments, declared only: a unit that calls an operation includes
// the records it reads, so that this header does not parse some hundred record headers into each.
struct LoginRequestEntity;


// The one facade through which screens and managers reach the merchant server: one asynchronous
// operation per server operation, each a thin wrapper around ApiClientManager::requestNet. An
// operation builds its body in a fixed key order from its arguments, the login record's ids and the
// stored cashier id (both read at the moment of the call), names the record its reply is read into
// and passes its own flags. It completes in one of three forms:
//   NetResult<T>          the pipeline's value-or-error result, unchanged;
//   std::optional<T>      the record, or none after any failure (the error is dropped);
//   bool                  true when the call succeeded.
// Replies whose record type has not been written yet are read as the reply map (entity::Json); the
// comment beside such an operation names the record.
//
// Text arguments are std::optional<QString>: an empty optional is sent as JSON null, except where
// the operation leaves the key out. Passing a QString works as usual.
//
// The instance holds no state. Operations are virtual so that tests of screens can install a fake
// in place of the real one (install()).
class NetworkRepository {
public:
    using Json = entity::Json;
    using Text = std::optional<QString>;
    using Progress = std::function<void(qint64 received, qint64 total)>;

    static NetworkRepository &instance();
    // Puts `replacement` in place of the shared instance (nullptr restores it). Tests only; the
    // caller keeps ownership.
    static void install(NetworkRepository *replacement);

    virtual ~NetworkRepository() = default;

protected:
    NetworkRepository() = default;
};

NetworkRepository &networkRepository();
