#pragma once

#include "net/error_entity.h"
#include "net/http_client.h"
#include "pub/constants/reply_codes.h"
#include "pub/entity/base/base_result.h"

#include <QObject>
#include <QString>
#include <nlohmann/json.hpp>

#include <any>
#include <exception>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

class QNetworkAccessManager;

// The plain envelope type ("BaseResult<dynamic>"): a call typed with it gets the envelope itself,
// with the server's code and message.
using PlainBaseResult = entity::BaseResult<entity::EnvelopeOnly>;

// What the record factory is asked for, per requested type: the record itself, the reply map for
// entity::Json, nothing for the plain envelope.
template <class T>
struct NetPayload {
    using type = T;
};
template <>
struct NetPayload<PlainBaseResult> {
    using type = entity::EnvelopeOnly;
};

// The body of a merchant-API call: none, a JSON map (sent as JSON text), a text sent as it is, or
// raw bytes with their own content type (a multipart form).
struct RequestBody {
    std::variant<std::monostate, nlohmann::ordered_json, QString, QByteArray> value;
    // The "Content-Type" of raw bytes; empty for the JSON default.
    QByteArray contentType;

    RequestBody() = default;
    RequestBody(nlohmann::ordered_json json)
        : value(std::move(json))
    {
    }
    RequestBody(QString text)
        : value(std::move(text))
    {
    }
    RequestBody(const char *text)
        : value(QString::fromUtf8(text))
    {
    }
    RequestBody(QByteArray bytes, QByteArray type)
        : value(std::move(bytes))
        , contentType(std::move(type))
    {
    }
    std::optional<QByteArray> bytes() const;
};

// The flags of requestNet.
struct RequestNetOptions {
    bool showErrorToast = false;
    bool showLoading = true;
    bool barrierDismissible = true;
};

// What the caller of a download may set: method, headers and time-outs of the transfer.
struct DownloadOptions {
    Method method = Method::GET;
    NetHeaders headers;
    std::optional<int> connectTimeoutMs;
    std::optional<int> sendTimeoutMs;
    std::optional<int> receiveTimeoutMs;
};

// The one road to the merchant server. Holds two identically configured HTTP clients (the second is
// used for the rest of the run after a certificate or unknown failure; both check certificates),
// the interceptor chain on each and one shared cancel token.
class ApiClientManager : public QObject {
    Q_OBJECT
public:
    static ApiClientManager &instance();
    ~ApiClientManager() override;

    // The reply as the request pipeline hands it to its reader: decoded unless its text is kept for
    // reading a record from it (`json` empty), or the failure.
    struct RawReply {
        std::optional<nlohmann::ordered_json> json;
        NetReply reply;
    };
    using RawResult = std::expected<RawReply, ErrorEntity>;
    // Turns a raw reply into what the caller awaits. A plain function per reply type: the one
    // coroutine of a request (requestRead) is shared by every reader of one answer type, so a
    // record type costs no coroutine frame, resume and destroy functions of its own beyond that.
    template <class R>
    using ReplyReader = R (*)(ApiClientManager &manager, RawResult &&raw, const QString &path,
                              const RequestNetOptions &options);

    // Whether a call typed with T reads a record (kept as text) rather than the map or the envelope.
    template <class T>
    static constexpr bool readsRecordOf = !std::is_same_v<typename NetPayload<T>::type, entity::EnvelopeOnly>
                                          && !std::is_same_v<typename NetPayload<T>::type, entity::Json>;

    // POSTs `data` to `path` under the base URL and reads the reply envelope into T: a record type
    // with a factory row (read by entity::EntityFactory), entity::Json for the reply's map, or
    // PlainBaseResult for the envelope itself. Never throws, toasts only through ErrorEntity.
    template <class T = entity::Json>
    QCoro::Task<NetResult<T>> requestNet(QString path, RequestBody data = {}, RequestNetOptions options = {})
    {
        return requestRead<NetResult<T>>(std::move(path), std::move(data), options, readsRecordOf<T>, &readReply<T>);
    }

    // The request itself: sends `data` to `path`, then hands the raw reply to `read`. Takes its
    // arguments by value into its frame, so nothing the caller passes has to outlive the call.
    template <class R>
    QCoro::Task<R> requestRead(QString path, RequestBody data, RequestNetOptions options, bool readsRecord,
                               ReplyReader<R> read);

    // Reads a raw reply as requestNet<T> answers it.
    template <class T>
    static NetResult<T> readReply(ApiClientManager &manager, RawResult &&raw, const QString &path,
                                  const RequestNetOptions &options);

    // Downloads `urlPath` (a path under the base URL or a full URL) into `savePath`. None after a
    // failure, which is toasted.
    QCoro::Task<std::optional<NetReply>> download(QString urlPath, QString savePath, CancelTokenPtr cancelToken,
                                                  std::function<void(qint64, qint64)> onProgress,
                                                  std::optional<QByteArray> data = std::nullopt,
                                                  DownloadOptions options = {});

    void cancelRequests();
    void ignoreCertificate() { _useIcClient = true; }
    bool usesIcClient() const { return _useIcClient; }
    CancelTokenPtr cancelToken() const { return _cancelToken; }

    HttpClient &client() { return *_client; }
    HttpClient &icClient() { return *_icClient; }

    static bool _isHtmlResponse(const NetReply &reply);
    // The text under `key` of a JSON map, or empty text.
    static QString _jsonText(const nlohmann::ordered_json &json, const char *key);
    void _resetCancelToken();
    // The local date and time of an instant as ISO 8601 text with milliseconds and no zone, as
    // QDateTime writes a local time (the "requestTime" of a request).
    static QString _localTimeText(qint64 msecsSinceEpoch);

    // Makes the network access manager of each client ("_client", "_icClient"); `useHttpDns` is the
    // "sp_use_httpdns" setting. The HTTP-DNS transport installs its adapter here; tests may hand in a
    // recording manager. Takes effect for managers made afterwards.
    using NamFactory = std::function<QNetworkAccessManager *(const QString &clientName, bool useHttpDns)>;
    static void setNetworkAccessManagerFactory(NamFactory factory);
    // A manager from that factory (nullptr without one) for a client of its own, with the certificate
    // rules of the main clients attached when one is made.
    static QNetworkAccessManager *makeNetworkAccessManager(const QString &clientName, bool useHttpDns);
    // Drops the instance so that the next use makes fresh clients from the current settings (tests
    // and benchmarks).
    static void _resetForTests();

    // The retry switch: on only for the three operations whose last path segment names them.
    static bool retryAllowedFor(const QString &path);
    // The largest reply body taken for the path. The catalogue lists of a whole shop run to tens of
    // megabytes at supermarket size (about 15 MB per 20,000 SKUs) and get a cap of their own; every
    // other reply keeps the request's default cap.
    static qint64 maxReplyBytesFor(const QString &path);

    // A reply of a record type read from its text, as every request reads it first; none when it
    // does not read this way (the request then decodes it, so that its failure is the one it
    // always was).
    template <class Payload>
    static std::optional<entity::BaseResult<Payload>> readRecordReply(const QByteArray &body)
    {
        return entity::BaseResult<Payload>::retFromText(std::string_view(body.constData(), size_t(body.size())));
    }

private:
    ApiClientManager();
    void _internal();
    HttpClient *_makeClient(const QString &name);

    // `readsRecord`: the caller reads a record type, so the reply is kept as text; the record reader
    // takes it from there far faster and in less memory than from the decoded reply (a catalogue
    // sync reads one small reply per goods, tens of thousands of them).
    QCoro::Task<RawResult> _send(QString path, RequestBody data, RequestNetOptions options, bool readsRecord);
    // Decodes the reply's text into `raw.json`; the error of a text that is no JSON otherwise.
    std::optional<ErrorEntity> _decode(RawReply &raw, const QString &path, const RequestNetOptions &options);
    ErrorEntity _envelopeError(const QString &code, const QString &message, const QString &path, bool showErrorToast,
                               std::any data, const NetReply &reply);

    HttpClient *_client = nullptr;
    HttpClient *_icClient = nullptr;
    bool _useIcClient = false;
    CancelTokenPtr _cancelToken;
};

template <class R>
QCoro::Task<R> ApiClientManager::requestRead(QString path, RequestBody data, RequestNetOptions options,
                                             bool readsRecord, ReplyReader<R> read)
{
    RawResult raw = co_await _send(path, std::move(data), options, readsRecord);
    co_return read(*this, std::move(raw), path, options);
}

template <class T>
NetResult<T> ApiClientManager::readReply(ApiClientManager &manager, RawResult &&raw, const QString &path,
                                         const RequestNetOptions &options)
{
    using Payload = typename NetPayload<T>::type;
    if (!raw)
        return std::unexpected(std::move(raw.error()));
    std::optional<entity::BaseResult<Payload>> fromText;
    if constexpr (readsRecordOf<T>) {
        if (!raw->json) {
            const QByteArray &body = raw->reply.body;
            fromText = readRecordReply<Payload>(body);
            // A text that does not read this way is decoded, so that its failure is the one it always was.
            if (!fromText) {
                if (std::optional<ErrorEntity> error = manager._decode(*raw, path, options))
                    return std::unexpected(std::move(*error));
            }
        }
    }
    std::expected<entity::BaseResult<Payload>, entity::ReplyReadError> read(std::unexpect);
    if (fromText)
        read = std::move(*fromText);
    else
        read = entity::BaseResult<Payload>::retFromJson(std::move(*raw->json));
    if (!read) {
        entity::ReplyReadError &failure = read.error();
        // A failed reply whose payload does not fit T still reports the server's code and message.
        if (failure.isServerFailure())
            return std::unexpected(manager._envelopeError(*failure.retCode, failure.retMsg.value_or(QString()), path,
                                                          options.showErrorToast, {}, raw->reply));
        return std::unexpected(ErrorEntity::createErrorEntity(failure.error.toString(), QStringLiteral("10001"), path,
                                                              options.showErrorToast, {}, raw->reply));
    }
    entity::BaseResult<Payload> &base = *read;
    const QString code = base.retCode.value_or(QString());
    if (code == ReplyCode::success) {
        if constexpr (std::is_same_v<T, PlainBaseResult>)
            return NetValue<T>(std::optional<T>(std::move(base)));
        else
            return NetValue<T>(std::move(base.data));
    }
    std::any errorData;
    if constexpr (!std::is_same_v<T, PlainBaseResult>) {
        if (base.data && ErrorEntity::keepsData(code))
            errorData = std::move(*base.data);
    }
    return std::unexpected(manager._envelopeError(code, base.retMsg.value_or(QString()), path, options.showErrorToast,
                                                  std::move(errorData), raw->reply));
}
