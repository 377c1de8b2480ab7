#pragma once

#include "net/net_request.h"

#include <QString>

#include <any>
#include <concepts>
#include <type_traits>
#include <expected>
#include <optional>

// The kinds of failed call.
enum class ErrorType { netConnectError, serverError, dataParserError };

// Code checks.
class NetStateCode {
public:
    // True for the codes whose toast is suppressed ("EBO004": goods changed while ordering).
    static bool isFilterNetStateCode(const QString &code);
    // True for a refused order submission: its notice says what the server said, a toast beside it
    // would say it twice over the notice's text.
    static bool isAnsweredByItsNotice(const QString &code, const QString &path);
};

// A failed server call: the server's code (or a local or composed one), the message, the path, the
// kind and, for the codes "EBT005", "EBO004", "NEB0010" and "60001" only, the record read from the
// reply. It keeps no raw reply.
class ErrorEntity {
public:
    QString retCode;
    QString retMsg;
    QString path;
    // The record of the call's type T (see dataAs), kept only for the codes above.
    std::any data;
    ErrorType errorType = ErrorType::dataParserError;

    // The typed record, or nullptr.
    template <class T>
    const T *dataAs() const
    {
        return std::any_cast<T>(&data);
    }

    // retMsg, or empty text when it is about certificates ("证书").
    QString toString() const;
    // What a toast tells the cashier: toString, and for a failed certificate check its message.
    QString toastText() const;

    // A record for a server or local code, by the code table. Toasts the message as passed in
    // when asked (never for filtered codes) and logs the record on the next turn of the event loop.
    // `data` is kept only for the codes that keep it; `reply` gives the path when `path` is empty.
    static ErrorEntity createErrorEntity(const QString &message, const QString &code, const QString &path,
                                         bool showErrorToast, std::any data = {},
                                         const std::optional<NetReply> &reply = std::nullopt);
    // A record for a transport failure, by the failure table. Certificate and unknown failures are
    // never toasted and switch the request pipeline to its second client.
    static ErrorEntity createTransportErrorEntity(const NetFailure &failure, bool showErrorToast,
                                                  const QString &path);

    // Codes whose record keeps the typed data of the reply.
    static bool keepsData(const QString &code);

    template <class R>
    static ErrorEntity result2Error(const R &result)
    {
        return result.error();
    }
};

// The value of a successful call: a T or none. (Not a plain std::optional: a value type that can
// be made from nullptr, as a JSON map can, trips std::expected's comparison on g++ 12.)
template <class T>
class NetValue {
public:
    NetValue() = default;
    template <class U>
        requires std::same_as<std::remove_cvref_t<U>, std::optional<T>>
    explicit NetValue(U &&value)
        : _value(std::forward<U>(value))
    {
    }

    bool has_value() const { return _value.has_value(); }
    explicit operator bool() const { return _value.has_value(); }
    T &operator*() { return *_value; }
    const T &operator*() const { return *_value; }
    T *operator->() { return &*_value; }
    const T *operator->() const { return &*_value; }
    T &value() { return _value.value(); }
    const T &value() const { return _value.value(); }
    const std::optional<T> &optional() const { return _value; }
    std::optional<T> take() { return std::move(_value); }

private:
    std::optional<T> _value;
};

// The value-or-error result of a server call: a value of T (possibly none) or an ErrorEntity.
template <class T>
using NetResult = std::expected<NetValue<T>, ErrorEntity>;
