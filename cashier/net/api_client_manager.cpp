/*
 * Sends the app's POST calls and file downloads through one of two HTTP clients that are set up
 * alike. instance() creates the manager on first use, and _internal() prepares the clients, the
 * shared cancel token and the address lookup of the host. _send() encodes the body, adds the
 * per-path limits and the request time, fetches, and hands back a raw reply or one with parsed
 * JSON; failures travel as ErrorEntity values. cancelRequests() acts through the token shared by
 * these calls, which stays cancelled until it is replaced. download() uses the caller's token or a
 * new one and reports its own failures.
 */
#include "net/api_client_manager.h"

#include "net/apis.h"
#include "net/bad_certification_http_overrides.h"
#include "net/bare_http_reply.h"
#include "net/header_interceptor.h"
#include "net/net_settings.h"
#include "net/net_ui_hooks.h"
#include "net/network_health_interceptor.h"
#include "net/real_ip_collector.h"
#include "net/real_ip_interceptor.h"
#include "net/request_error_interceptor.h"
#include "net/request_loading_interceptor.h"
#include "net/request_time_interceptor.h"
#include "net/retry_interceptor.h"
#include "net/token_invalid_manager.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"
#include "utils/json_guard.h"

#include <QNetworkAccessManager>

#include <limits>

namespace {

// Lives until the process ends (never destroyed after the application object).
ApiClientManager *&slot()
{
    static ApiClientManager *instance = nullptr;
    return instance;
}

// The function-local static is built on first use, so a factory can be stored at any point of
// start-up. It is empty until one is set, and callers test for that.
ApiClientManager::NamFactory &namFactory()
{
    static ApiClientManager::NamFactory factory;
    return factory;
}

} // namespace

namespace {

// Writes a dump straight into the bytes that are sent, without a text in between.
class ApiBodyBytesOutput final : public nlohmann::detail::output_adapter_protocol<char> {
public:
    // Keeps a reference only, so the byte array has to outlive this object and the serializer that
    // holds it.
    explicit ApiBodyBytesOutput(QByteArray &bytes)
        : _bytes(bytes)
    {
    }
    void write_character(char c) override { _bytes.append(c); }
    void write_characters(const char *s, std::size_t length) override { _bytes.append(s, qsizetype(length)); }

private:
    QByteArray &_bytes;
};

// The local time of a request as ISO 8601 text with milliseconds ("2026-12-29T15:40:54.009"), as a
// local date and time writes it. The offset from UTC is looked up once per quarter of an hour of
// UTC time (every change of a zone's offset falls on one) rather than for each request, and the
// text is written directly: a local date and time costs microseconds per request where the
// milliseconds since the epoch cost nanoseconds.
// What the cashier reads when a download fails, in the interface's language: why it failed, not
// the client's own English.
QString downloadFailureText(const NetFailure &failure)
{
    // The tests run from the most specific cause to the most general. Cancelling comes first, so a
    // download the user stopped is not reported as a file or server error.
    if (failure.kind == NetFailureKind::cancel)
        return qtTrId("tips_downland_cancel");
    if (failure.fileError == QFileDevice::ResourceError)
        return qtTrId("download_disk_full");
    if (failure.fileError != QFileDevice::NoError)
        return qtTrId("download_write_failed");
    // The limit is shown in whole mebibytes: 268435456 bytes reads as 256.
    if (failure.replyTooLarge)
        return qtTrId("download_too_large")
            .replace(QStringLiteral("%s"), QString::number(failure.request.maxReplyBytes / (1024 * 1024)));
    // A status outside 2xx, such as 404, is named in the text whatever the failure kind says. A
    // 2xx status explains nothing about the failure, so it falls through to the kind.
    if (const std::optional<int> status = failure.statusCode(); status && (*status < 200 || *status > 299))
        return qtTrId("download_server_status").replace(QStringLiteral("%s"), QString::number(*status));
    switch (failure.kind) {
    case NetFailureKind::connectionTimeout:
    case NetFailureKind::sendTimeout:
    case NetFailureKind::receiveTimeout:
        return qtTrId("download_timeout");
    case NetFailureKind::connectionError:
        return qtTrId("net_disconnected");
    default:
        return qtTrId("download_failed");
    }
}

QString apiLocalTimeText(qint64 utcMs)
{
    constexpr qint64 quarterMs = 15 * 60 * 1000;
    constexpr qint64 dayMs = 24 * 60 * 60 * 1000;
    // The start value lies far below any quarter the division can yield, so the first call always
    // looks the offset up.
    static qint64 quarter = std::numeric_limits<qint64>::min();
    static qint64 offsetMs = 0;
    // Division in C++ rounds toward zero, so times before 1970 need the second form to round down:
    // -1 ms belongs to quarter -1, not to quarter 0.
    const qint64 thisQuarter = utcMs >= 0 ? utcMs / quarterMs : (utcMs - quarterMs + 1) / quarterMs;
    if (thisQuarter != quarter) {
        quarter = thisQuarter;
        // Asked for the start of the quarter, so the result does not depend on which request in
        // that quarter came first.
        offsetMs = qint64(QDateTime::fromMSecsSinceEpoch(thisQuarter * quarterMs).offsetFromUtc()) * 1000;
    }
    // With the offset added, plain day and hour arithmetic gives local values without another time
    // zone lookup.
    const qint64 ms = utcMs + offsetMs;
    // Rounded down for the same reason as the quarter: a local time of -1 ms is day -1 with
    // 86399999 ms in the day, that is 23:59:59.999.
    const qint64 days = ms >= 0 ? ms / dayMs : (ms - dayMs + 1) / dayMs;
    const qint64 inDay = ms - days * dayMs;
    // Civil date of a day count since 1970-01-01 (proleptic Gregorian calendar).
    const qint64 z = days + 719468;
    // The calendar repeats every 400 years, or 146097 days. Years are counted from 1 March here,
    // which puts the leap day at the end of a year and keeps the month formula regular.
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Day 0 traced through: z is 719468, era 4, doe 135080, yoe 369 and doy 306, so mp is 10. That
    // gives day 1, month 1 and, with the one added for January and February, the year 369 + 1600 +
    // 1 = 1970.
    const qint64 mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const qint64 year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    // The fixed layout below has room for four year digits, so years outside 1 to 9999 are left to
    // Qt.
    if (year < 1 || year > 9999)
        return QDateTime::fromMSecsSinceEpoch(utcMs).toString(Qt::ISODateWithMs);
    const int fields[] = {int(year), month, day, int(inDay / 3600000), int(inDay / 60000 % 60),
                          int(inDay / 1000 % 60), int(inDay % 1000)};
    const int widths[] = {4, 2, 2, 2, 2, 2, 3};
    const char separators[] = {'-', '-', 'T', ':', ':', '.', 0};
    // The 17 digits and 6 separators fill exactly these 23 characters. The text starts
    // uninitialised, so a change to the widths or separators has to change this length too.
    QString text(23, Qt::Uninitialized);
    QChar *out = text.data();
    for (int i = 0; i < 7; ++i) {
        int value = fields[i];
        // Digits are written from the right, which pads with zeros by itself: 9 ms in a width of 3
        // becomes "009".
        for (int digit = widths[i] - 1; digit >= 0; --digit) {
            out[digit] = QLatin1Char(char('0' + value % 10));
            value /= 10;
        }
        out += widths[i];
        // The zero after the last field ends the text without a separator.
        if (separators[i])
            *out++ = QLatin1Char(separators[i]);
    }
    return text;
}

const QString &apiRequestTimeKey()
{
    static const QString key = QStringLiteral("requestTime");
    return key;
}

} // namespace

// Gives the bytes to send for JSON, text or raw content, and none for any other alternative, which
// leaves the request without a body.
std::optional<QByteArray> RequestBody::bytes() const
{
    if (const auto *json = std::get_if<nlohmann::ordered_json>(&value)) {
        QByteArray bytes;
        bytes.reserve(256); // most bodies fit, so the dump grows the bytes once at most
        nlohmann::detail::serializer<nlohmann::ordered_json> serializer(std::make_shared<ApiBodyBytesOutput>(bytes), ' ');
        // Compact output, with non-ASCII characters kept as UTF-8 instead of being escaped.
        serializer.dump(*json, false, false, 0);
        return bytes;
    }
    if (const auto *text = std::get_if<QString>(&value))
        return text->toUtf8();
    if (const auto *raw = std::get_if<QByteArray>(&value))
        return *raw;
    return std::nullopt;
}

QString ApiClientManager::_localTimeText(qint64 msecsSinceEpoch) { return apiLocalTimeText(msecsSinceEpoch); }

ApiClientManager &ApiClientManager::instance()
{
    // A reference to the stored pointer, so the new manager is already in the slot when
    // _internal() runs, and a nested call to instance() would find it instead of creating another.
    auto &instance = slot();
    if (!instance) {
        instance = new ApiClientManager();
        instance->_internal();
    }
    return *instance;
}

void ApiClientManager::_resetForTests()
{
    delete slot();
    slot() = nullptr;
}

void ApiClientManager::setNetworkAccessManagerFactory(NamFactory factory) { namFactory() = std::move(factory); }

// Answers null when no factory is set or the factory declines; there is no fallback here, unlike
// in _makeClient().
QNetworkAccessManager *ApiClientManager::makeNetworkAccessManager(const QString &clientName, bool useHttpDns)
{
    QNetworkAccessManager *nam = namFactory() ? namFactory()(clientName, useHttpDns) : nullptr;
    if (nam)
        BadCertificationHttpOverrides::attach(nam);
    return nam;
}

ApiClientManager::ApiClientManager() = default;

ApiClientManager::~ApiClientManager() = default;

HttpClient *ApiClientManager::_makeClient(const QString &name)
{
    const bool useHttpDns = NetSettings::instance().readUseHTTPDNSFlag();
    QNetworkAccessManager *nam = nullptr;
    if (namFactory())
        nam = namFactory()(name, useHttpDns);
    if (useHttpDns)
        LogWork::writeLog(QStringLiteral("HTTPDNS 直连已开启, ") + name
                              + (nam ? QStringLiteral(" 已设置 HTTPDNS 适配器") : QStringLiteral(" 无 HTTPDNS 适配器, 使用系统解析")),
                          LogErrorType::netError);
    // Falls back to the ordinary access manager if there is no factory or it returned null, so the
    // client always gets one. The log line above has to come earlier, as it tells the two cases
    // apart by the null.
    if (!nam)
        nam = new HttpAccessManager();
    BadCertificationHttpOverrides::attach(nam);

    auto *client = new HttpClient(name, Apis::baseUrl(), nam, this);
    client->addInterceptor(std::make_unique<RealIpInterceptor>());
    client->addInterceptor(std::make_unique<RequestLoadingInterceptor>());
    client->addInterceptor(std::make_unique<HeaderInterceptor>(Apis::baseUrl()));
    client->addInterceptor(std::make_unique<RequestErrorInterceptor>());
    client->addInterceptor(std::make_unique<RequestTimeInterceptor>());
    client->addInterceptor(std::make_unique<RetryInterceptor>(client));
    client->addInterceptor(std::make_unique<NetworkHealthInterceptor>());
    return client;
}

void ApiClientManager::_internal()
{
    // The token exists before either client does, since _send() reads it without a null test.
    _useIcClient = false;
    _cancelToken = makeCancelToken();
    _client = _makeClient(QStringLiteral("_client"));
    _icClient = _makeClient(QStringLiteral("_icClient"));
    const QString host = QUrl(Apis::baseUrl()).host();
    if (!host.isEmpty())
        RealIpCollector::instance().resolveAndCache(host); // runs on by itself; errors are ignored
}

void ApiClientManager::cancelRequests() { _cancelToken->cancel(); }

void ApiClientManager::_resetCancelToken() { _cancelToken = makeCancelToken(); }

// Looks only at the part after the last slash, so a directory name cannot match: "x/orderView" may
// retry, "orderView/x" may not. A path without a slash is taken whole, and longer names that
// contain one of the three words match as well.
bool ApiClientManager::retryAllowedFor(const QString &path)
{
    const QStringView last = QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return last.contains(QLatin1String("goodsCalculate")) || last.contains(QLatin1String("orderView"))
           || last.contains(QLatin1String("listPrintDevice"));
}

// Three catalogue calls may return up to 256 MiB; other paths keep the default limit. The match is
// on the end of the path, so a leading prefix does not matter.
qint64 ApiClientManager::maxReplyBytesFor(const QString &path)
{
    static const QStringList catalogueCalls = {QStringLiteral("goodsSearch/v1/listGoodsSpu"),
                                               QStringLiteral("goodsSearch/v1/listGoodsSpuBySkuOrSpu"),
                                               QStringLiteral("goodsManage/v1/listGoodsNew")};
    for (const QString &call : catalogueCalls)
        if (path.endsWith(call))
            return qint64(256) * 1024 * 1024;
    return NetRequest::defaultMaxReplyBytes;
}

// A reply marked as JSON or without a body is ruled out before any text is converted. The first
// two markers must open the trimmed text, the upper-case one may stand anywhere, and all of them
// are case-sensitive.
bool ApiClientManager::_isHtmlResponse(const NetReply &reply)
{
    if (reply.isJson || reply.body.isEmpty())
        return false;
    const QString text = QString::fromUtf8(reply.body);
    const QString trimmed = text.trimmed();
    return trimmed.startsWith(QLatin1String("<!DOCTYPE html")) || trimmed.startsWith(QLatin1String("<html"))
           || text.contains(QLatin1String("DOCTYPE HTML"));
}

// Answers an empty text for a non-object, a missing key or a value that is not a string, so a
// number under the key is not converted.
QString ApiClientManager::_jsonText(const nlohmann::ordered_json &json, const char *key)
{
    if (!json.is_object())
        return QString();
    auto it = json.find(key);
    if (it == json.end() || !it->is_string())
        return QString();
    return QString::fromStdString(it->get<std::string>());
}

QCoro::Task<ApiClientManager::RawResult> ApiClientManager::_send(QString path, RequestBody data, RequestNetOptions options, bool readsRecord)
{
    HttpClient &chosen = _useIcClient ? *_icClient : *_client;
    // After a cancel the shared token is still cancelled. The two login calls replace it, so that
    // signing in again can go through; other paths go out with the token as it is.
    if (_cancelToken->isCancelled()
        && (path == QLatin1String("shop/userLogin/v1/genKeyAndRandom") || path == QLatin1String("shop/userLogin/v1/login")))
        _resetCancelToken();

    NetRequest request;
    request.method = Method::POST;
    request.path = path;
    request.body = data.bytes();
    if (!data.contentType.isEmpty())
        request.setHeader("Content-Type", data.contentType);
    request.extra = {{RequestLoadingInterceptor::showKey(), options.showLoading},
                     {RequestLoadingInterceptor::dismissibleKey(), options.barrierDismissible},
                     {apiRequestTimeKey(), apiLocalTimeText(AppClock::currentMSecsSinceEpoch())}};
    // The retry permission and the reply limit follow from the path alone, so a new endpoint gets
    // no retry and the default limit unless it is listed in those two functions.
    request.retryEnabled = retryAllowedFor(path);
    request.maxReplyBytes = maxReplyBytesFor(path);
    request.cancelToken = _cancelToken;

    NetOutcome outcome = co_await chosen.fetch(std::move(request));
    if (!outcome) {
        const NetFailure &failure = outcome.error();
        // An HTML page in place of an API reply gets its own error, and its toast flag is fixed to
        // true, so the caller's showErrorToast does not apply to it.
        if (failure.reply && _isHtmlResponse(*failure.reply))
            co_return std::unexpected(ErrorEntity::createErrorEntity(
                QStringLiteral("HTML response detected, 网络请求返回了 HTML 页面"), QStringLiteral("10001"), path, true,
                {}, failure.reply));
        co_return std::unexpected(ErrorEntity::createTransportErrorEntity(failure, options.showErrorToast, path));
    }
    RawReply raw{std::nullopt, std::move(*outcome)};
    // A caller that reads the record itself gets the reply with json left empty; parsing and its
    // errors are then up to that caller.
    if (readsRecord)
        co_return raw;
    if (std::optional<ErrorEntity> error = _decode(raw, path, options))
        co_return std::unexpected(std::move(*error));
    co_return raw;
}

std::optional<ErrorEntity> ApiClientManager::_decode(RawReply &raw, const QString &path,
                                                     const RequestNetOptions &options)
{
    // Turns a parse exception into a returned error, so it does not escape through the coroutine.
    // On failure raw.json is not assigned.
    try {
        raw.json = JsonGuard::parse(raw.reply.body);
        return std::nullopt;
    } catch (const std::exception &e) {
        return ErrorEntity::createErrorEntity(QString::fromUtf8(e.what()), QStringLiteral("10001"), path,
                                              options.showErrorToast, {}, raw.reply);
    }
}

ErrorEntity ApiClientManager::_envelopeError(const QString &code, const QString &message, const QString &path,
                                             bool showErrorToast, std::any data, const NetReply &reply)
{
    if (code == QLatin1String("JWT_KO") || code == QLatin1String("JWT_TO")) {
        // The order matters: requests in flight are cancelled, then the invalid token is handled,
        // and only then is a fresh cancel token made. Resetting first would cancel the new token
        // and leave later requests with a cancelled one.
        cancelRequests();
        TokenInvalidManager::instance().tokenInvalid(code);
        _resetCancelToken();
        // For these two codes the caller's data is dropped; the other errors below pass it on, and
        // an empty code is replaced by "--".
        return ErrorEntity::createErrorEntity(message, code, path, showErrorToast, {}, reply);
    }
    return ErrorEntity::createErrorEntity(message, code.isEmpty() ? QStringLiteral("--") : code, path, showErrorToast,
                                          std::move(data), reply);
}

// Fetches a URL into savePath. The result is empty after a failure, which has then already been
// shown and logged, so a caller need not report it again.
QCoro::Task<std::optional<NetReply>> ApiClientManager::download(QString urlPath, QString savePath,
                                                                CancelTokenPtr cancelToken,
                                                                std::function<void(qint64, qint64)> onProgress,
                                                                std::optional<QByteArray> data, DownloadOptions options)
{
    HttpClient &chosen = _useIcClient ? *_icClient : *_client;
    NetRequest request;
    request.method = options.method;
    request.path = urlPath;
    request.body = std::move(data);
    request.headers = options.headers;
    // Without a token from the caller the download gets one of its own rather than the shared one,
    // so cancelRequests() does not stop it.
    request.cancelToken = cancelToken ? cancelToken : makeCancelToken();
    request.savePath = savePath;
    request.onProgress = std::move(onProgress);
    // A file may take longer than a reply, but not for ever.
    request.totalTimeoutMs = 10 * 60 * 1000;
    // An unset option keeps the request's own default, so callers name only the timeouts they want
    // changed.
    if (options.connectTimeoutMs)
        request.connectTimeoutMs = *options.connectTimeoutMs;
    if (options.sendTimeoutMs)
        request.sendTimeoutMs = *options.sendTimeoutMs;
    if (options.receiveTimeoutMs)
        request.receiveTimeoutMs = *options.receiveTimeoutMs;

    NetOutcome outcome = co_await chosen.fetch(std::move(request));
    if (outcome)
        co_return std::move(*outcome);
    const NetFailure &failure = outcome.error();
    NetUiHooks::instance().showToastCenter(downloadFailureText(failure));
    // The toast gives the localised reason, while the log keeps the client's detailed description.
    LogWork::writeLog(QStringLiteral("下载失败: ") + failure.describe(), LogErrorType::netError);
    co_return std::nullopt;
}

#include "moc_api_client_manager.cpp"
