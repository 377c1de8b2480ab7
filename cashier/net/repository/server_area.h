#pragma once

#include "net/api_client_manager.h"
#include "net/error_entity.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// What the interfaces of the merchant server's areas share. Each area (tables, payments, members,
// shifts...) is one class with one asynchronous operation per server operation, each a thin wrapper
// around ApiClientManager::requestNet. An operation builds its body in a fixed key order from its
// arguments, the login record's ids and the stored cashier id (both read at the moment of the call),
// names the record its reply is read into and passes its own flags. It completes in one of three
// forms:
//   NetResult<T>          the pipeline's value-or-error result, unchanged;
//   std::optional<T>      the record, or none after any failure (the error is dropped);
//   bool                  true when the call succeeded.
// Replies whose record type has not been written yet are read as the reply map (entity::Json); the
// comment beside such an operation names the record.
//
// Text arguments are std::optional<QString>: an empty optional is sent as JSON null, except where
// the operation leaves the key out. Passing a QString works as usual.
//
// The records of the replies and arguments are declared only in an area's header: a unit that calls
// an operation includes the records it reads.
struct ServerArea {
    using Json = entity::Json;
    using Text = std::optional<QString>;
    using Progress = std::function<void(qint64 received, qint64 total)>;
};

// Optional arguments of the operations that take several come as one record of options. Build one in
// a local variable and pass that: g++ 12 destroys an aggregate temporary twice when it sits in the
// same full-expression as a co_await, so `co_await api.op(x, {.tel = t})` must not be written.

// The one instance of an area. An area holds no state; its operations are virtual so that a test
// can put a fake of that one area in place of it (install()) and leave every other area real.
template <class Area>
class ServerAreaOf : public ServerArea {
public:
    static Area &instance()
    {
        if (Area *replacement = slot())
            return *replacement;
        static Area *ins = new Area(); // alive until the process ends
        return *ins;
    }
    // Puts `replacement` in place of the shared instance (nullptr restores it). Tests only; the
    // caller keeps ownership.
    static void install(Area *replacement) { slot() = replacement; }

private:
    static Area *&slot()
    {
        static Area *replacement = nullptr;
        return replacement;
    }
};
