/*
 * Fetches files from the merchant server by handing each request to the shared ApiClientManager,
 * whose download task goes straight back to the caller to await. The three methods differ in what
 * travels with the path: a JSON body alone, a JSON body with changed options, or nothing. No
 * method is a coroutine itself, so a JSON body is already turned into bytes when the method
 * returns.
 */
#include "net/repository/download_api.h"

#include "net/repository/repository_support.h"

using namespace netrepo;

namespace {

namespace op {
} // namespace op

} // namespace

QCoro::Task<std::optional<NetReply>> DownloadApi::downloadExcelUrl(QString path, QString filePath, Json body,
                                                                   CancelTokenPtr cancelToken,
                                                                   Progress onProgress)
{
    return ApiClientManager::instance().download(path, filePath, cancelToken, std::move(onProgress),
                                                             QByteArray::fromStdString(body.dump()));
}

QCoro::Task<std::optional<NetReply>> DownloadApi::exportExcelUrl(QString path, QString filePath,
                                                                 CancelTokenPtr cancelToken, Json body,
                                                                 Progress onProgress)
{
    // Without these options a body goes out with a GET, as in downloadExcelUrl, so the method has
    // to be set here for the list to be posted.
    DownloadOptions options;
    options.method = Method::POST;
    options.headers = {{QByteArray("accept-encoding"), QByteArray("*")}};
    options.receiveTimeoutMs = 30000;
    return ApiClientManager::instance().download(path, filePath, cancelToken, std::move(onProgress),
                                                             QByteArray::fromStdString(body.dump()), options);
}

QCoro::Task<std::optional<NetReply>> DownloadApi::downloadExampleUrl(QString url, QString filePath,
                                                                     CancelTokenPtr cancelToken,
                                                                     Progress onProgress)
{
    return ApiClientManager::instance().download(url, filePath, cancelToken, std::move(onProgress));
}
