#include "net/error_entity.h"

#include "net/api_client_manager.h"
#include "net/net_ui_hooks.h"
#include "pub/constants/reply_codes.h"
#include "pub/log/log_work.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace {

void logLater(const QString &text)
{
    auto *app = QCoreApplication::instance();
    if (!app) {
        LogWork::writeLog(text, LogErrorType::netError);
        return;
    }
    QMetaObject::invokeMethod(app, [text] { LogWork::writeLog(text, LogErrorType::netError); },
                              Qt::QueuedConnection);
}

QString statusText(const std::optional<int> &status)
{
    return status ? QString::number(*status) : QStringLiteral("null");
}

QString badResponseMessage(const NetFailure &failure)
{
    const std::optional<int> status = failure.statusCode();
    switch (status.value_or(0)) {
    case 400: return QStringLiteral("400 Bad request ");
    case 401: return QStringLiteral("401 Unauthorized ");
    case 403: return QStringLiteral("403 Forbidden ");
    case 404: return QStringLiteral("404 资源不存在");
    case 500: return QStringLiteral("500 Internal server error ");
    case 502: return QStringLiteral("502 Bad gateway ");
    default: break;
    }
    // A redirect is not followed for the merchant server; Qt's reason phrase ("Found") would show
    // English words in any language.
    if (status && *status >= 300 && *status <= 399)
        return qtTrId("server_redirected").replace(QStringLiteral("%s"), QString::number(*status));
    if (failure.reply && !failure.reply->statusMessage.isEmpty())
        return failure.reply->statusMessage;
    return QStringLiteral("--");
}

} // namespace

bool NetStateCode::isFilterNetStateCode(const QString &code) { return code == ReplyCode::goodsChanged; }

bool NetStateCode::isAnsweredByItsNotice(const QString &code, const QString &path)
{
    return path.endsWith(QLatin1String("/submitOrder"))
           && std::find(ReplyCode::orderRefusedWithNotice.begin(), ReplyCode::orderRefusedWithNotice.end(), code)
                  != ReplyCode::orderRefusedWithNotice.end();
}

bool ErrorEntity::keepsData(const QString &code)
{
    return code == ReplyCode::recordKeptEbt005 || code == ReplyCode::goodsChanged || code == ReplyCode::recordKeptNeb0010
           || code == ReplyCode::recordKept60001;
}

QString ErrorEntity::toString() const
{
    return retMsg.contains(QStringLiteral("证书")) ? QString() : retMsg;
}

QString ErrorEntity::toastText() const
{
    // A certificate failure is left out of the logs' text, not out of what the cashier is told.
    const QString text = toString();
    return text.isEmpty() && errorType == ErrorType::netConnectError ? retMsg : text;
}

ErrorEntity ErrorEntity::createErrorEntity(const QString &message, const QString &code, const QString &path,
                                           bool showErrorToast, std::any data, const std::optional<NetReply> &reply)
{
    // What the parser or the pipeline said of an unreadable reply is for the log: the cashier reads
    // that the reply could not be read, in the interface's language.
    const bool unreadable = code == ReplyCode::parseFailed;
    ErrorEntity e;
    e.retCode = code;
    e.path = !path.isEmpty() ? path : reply ? reply->request.path : QString();
    if (showErrorToast && !NetStateCode::isFilterNetStateCode(code) && !NetStateCode::isAnsweredByItsNotice(code, e.path))
        NetUiHooks::instance().showToastCenter(unreadable ? qtTrId("dataParsingException") : message);

    static const QStringList plainServerCodes = {
        QStringLiteral("UCUL0001"), QStringLiteral("NEB0001"), QStringLiteral("NEB0002"), QStringLiteral("NEB0003"),
        QStringLiteral("NEB0004"),  QStringLiteral("NEB0005"), QStringLiteral("NEB0006"), QStringLiteral("NEB0007"),
        QStringLiteral("NEB0008"),  QStringLiteral("NEB0009"), QStringLiteral("EBP001"),  QStringLiteral("EBT001"),
        QStringLiteral("EBT002"),   QStringLiteral("EBTEXP"),  QStringLiteral("COM0WV")};
    if (code == ReplyCode::netDisconnected) {
        e.errorType = ErrorType::netConnectError;
        e.retMsg = qtTrId("net_disconnected");
    } else if (code == QLatin1String("JWT_TO")) {
        e.errorType = ErrorType::serverError;
        e.retMsg = QStringLiteral("登录过期:") + message;
    } else if (code == QLatin1String("JWT_KO")) {
        e.errorType = ErrorType::serverError;
        e.retMsg = QStringLiteral("账号被踢出:") + message;
    } else if (unreadable) {
        e.errorType = ErrorType::dataParserError;
        e.retMsg = qtTrId("dataParsingException");
        logLater(QStringLiteral("解析出错:") + message + QStringLiteral(" path:") + e.path);
    } else if (plainServerCodes.contains(code)) {
        e.errorType = ErrorType::serverError;
        e.retMsg = message;
    } else if (keepsData(code)) {
        e.errorType = ErrorType::serverError;
        e.retMsg = message;
        e.data = std::move(data);
    } else if (code.isEmpty() || code == QLatin1String("--")) {
        // A reply without a code of its own is no answer the server meant.
        e.errorType = ErrorType::dataParserError;
        e.retMsg = message;
    } else {
        // Every other code is the server's refusal: the caller gets its code and message, not a
        // parse error.
        e.errorType = ErrorType::serverError;
        e.retMsg = message;
    }
    logLater(e.toString());
    return e;
}

ErrorEntity ErrorEntity::createTransportErrorEntity(const NetFailure &failure, bool showErrorToast,
                                                    const QString &path)
{
    ErrorEntity e;
    e.errorType = ErrorType::netConnectError;
    e.path = path;
    const QString status = statusText(failure.statusCode());
    const QString prefix = QStringLiteral("path:") + path + QStringLiteral(", ");
    switch (failure.kind) {
    case NetFailureKind::connectionTimeout:
        e.retCode = prefix + QStringLiteral("connectionTimeout:") + status;
        e.retMsg = qtTrId("net_disconnected_check");
        break;
    case NetFailureKind::sendTimeout:
        e.retCode = prefix + QStringLiteral("sendTimeout:") + status;
        e.retMsg = qtTrId("net_disconnected_check");
        break;
    case NetFailureKind::receiveTimeout:
        e.retCode = prefix + QStringLiteral("receiveTimeout:") + status;
        e.retMsg = qtTrId("request_timeout");
        break;
    case NetFailureKind::badCertificate:
    case NetFailureKind::unknown:
        e.retCode = prefix + QStringLiteral("badCertificate:") + status;
        e.retMsg = qtTrId("certificate_error");
        break;
    case NetFailureKind::badResponse:
        e.retCode = prefix + QStringLiteral("badResponse:") + status;
        e.retMsg = failure.replyTooLarge ? qtTrId("reply_too_large") : badResponseMessage(failure);
        break;
    case NetFailureKind::cancel:
        e.retCode = QStringLiteral("cancel:") + status;
        e.retMsg = qtTrId("request_cancel");
        break;
    case NetFailureKind::connectionError:
        e.retCode = prefix + QStringLiteral("connectionError:") + status;
        e.retMsg = qtTrId("net_error");
        break;
    }

    if (failure.kind == NetFailureKind::badCertificate || failure.kind == NetFailureKind::unknown)
        ApiClientManager::instance().ignoreCertificate();
    else if (showErrorToast && !e.retMsg.isEmpty())
        NetUiHooks::instance().showToastCenter(e.retMsg);

    logLater(QStringLiteral("errorEntity:") + e.toString() + QStringLiteral(", , transportError: ")
             + failure.describe());
    return e;
}
