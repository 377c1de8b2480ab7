#include "net/custom_retry_evaluator.h"

#include "net/api_client_manager.h"
#include "pub/log/log_work.h"

const QStringList &retryApiUrls()
{
    static const QStringList urls = {
        QStringLiteral("/shop/tessaryBusi/v1/goodsCalculate"),
        QStringLiteral("/shop/tessaryBusi/v1/orderView"),
        QStringLiteral("shop/basedataManage/v1/listAvailableCountries"),
        QStringLiteral("marketing/market/v1/cashierActList"),
        QStringLiteral("shop/shopManage/v1/shopPaymentList"),
        QStringLiteral("shop/shopManage/v1/shopRemarkList"),
        QStringLiteral("shop/busiConfig/v1/listPrintDevice"),
    };
    return urls;
}

CustomRetryEvaluator::CustomRetryEvaluator()
    : _retryableStatuses{408, 429, 500, 502, 503, 504, 440, 499, 460, 598, 599, 520, 521, 522, 523, 524, 525, 527}
{
}

bool CustomRetryEvaluator::evaluate(const NetFailure &failure, int attempt) const
{
    const QString &path = failure.request.path;
    if (failure.kind == NetFailureKind::badCertificate) {
        LogWork::writeLog(QStringLiteral("badCertificate 证书异常"), LogErrorType::exceptionError);
        ApiClientManager::instance().ignoreCertificate();
        return true;
    }
    if (failure.kind == NetFailureKind::unknown && path == QLatin1String("shop/userLogin/v1/login")) {
        ApiClientManager::instance().ignoreCertificate();
        return true;
    }
    if (!retryApiUrls().contains(path))
        return false;

    bool decision = true;
    const std::optional<int> status = failure.statusCode();
    switch (failure.kind) {
    case NetFailureKind::badResponse:
    case NetFailureKind::connectionTimeout:
    case NetFailureKind::receiveTimeout:
    case NetFailureKind::sendTimeout:
    case NetFailureKind::connectionError:
        decision = status ? isRetryable(*status) : true;
        break;
    case NetFailureKind::cancel:
        decision = false;
        break;
    default:
        decision = !failure.formatError;
        break;
    }
    LogWork::writeLog(QStringLiteral("请求重试Retry:") + path + QStringLiteral(" currentAttempt:") + QString::number(attempt)
                          + QStringLiteral(" statusCode:") + (status ? QString::number(*status) : QStringLiteral("null")),
                      LogErrorType::netError);
    return decision;
}
