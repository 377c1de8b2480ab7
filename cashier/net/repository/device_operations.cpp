/*
 * Registers and updates this device on the server, and fetches the version, the country list, SMS
 * codes and cloud file access. Most methods fill a body and return the task of a shared helper:
 * post keeps the error, recordOrNull reduces a failure to an empty optional, and succeeded reduces
 * it to a bool. The device number, cashier id and app version come from shared state, not from the
 * callers. The upload differs: it reads a local file and builds the multipart form itself before
 * posting.
 */
#include "net/repository/device_api.h"

#include "net/repository/repository_support.h"
#include "net/repository_hooks.h"
#include "net/request_identity.h"
#include "pub/log/log_work.h"
#include "utils/app_toast.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

using namespace netrepo;

namespace {

namespace op {
// Neither toast nor loading: a failed registration is visible to the caller through the returned
// result alone.
const Operation addDevice{"shop/busiConfig/v1/addDevice", F(false, false)};
const Operation queryDeviceInfo{"shop/busiConfig/v1/deviceInfo", F(true, false)};
const Operation updateDevice{"shop/busiConfig/v1/updateDevice", F(true, false)};
const Operation versionUpdate{"/shop/busiConfig/v1/queryVersion", F(true, true)};
const Operation listAvailableCountries{"shop/basedataManage/v1/listAvailableCountries", F(true, false)};
const Operation sendSmsCode{"shop/smsEmail/v1/sendSmsCode", F(true, true)};
const Operation newCreateAliStsToken{"shop/cloudFile/v1/newCreateAliStsToken", F(false, false)};
const Operation upload{"shop/cloudFile/v1/upload", F(true, true)};
} // namespace op

} // namespace

QCoro::Task<NetResult<AddDeviceEntity>> DeviceApi::addDevice()
{
    // The hook is a callable installed from elsewhere and may be unset, so it is tested before it
    // is called.
    const auto &newInstance = RepositoryHooks::instance().isNewMqttInstance;
    Body body;
    body.deviceSn().fixed("deviceType", "1");
    // An unset hook counts the same as one that answers false: the field is then sent as null. It
    // reads "new" when the hook is set and answers true.
    if (newInstance && newInstance())
        body.fixed("mqttInstance", "new");
    else
        body.null("mqttInstance");
    return post<AddDeviceEntity>(op::addDevice, body);
}

QCoro::Task<NetResult<DevicesInfo>> DeviceApi::queryDeviceInfo()
{
    return post<DevicesInfo>(op::queryDeviceInfo, Body().deviceSn().cashierId());
}

QCoro::Task<NetResult<PlainBaseResult>> DeviceApi::updateDevice(Text bindPrintType, UpdateDeviceOptions options)
{
    // Sends all three settings each time, including those the caller left unset in the options.
    return post<PlainBaseResult>(op::updateDevice,
                                             Body()
                                                 .deviceSn()
                                                 .cashierId()
                                                 .text("takeoutType", options.takeoutType)
                                                 .text("bindPrintType", bindPrintType)
                                                 .text("thirdShopType", options.thirdShopType),
                                             withLoading(op::updateDevice, options.showLoading));
}

QCoro::Task<std::optional<UpdateVersionData>> DeviceApi::versionUpdate(bool showLoading)
{
    // The version comes from the app's own identity, so the caller cannot ask on behalf of another
    // one.
    const QString versionName = RequestIdentity::instance().appVersion();
    return recordOrNull<UpdateVersionData>(
        op::versionUpdate,
        Body().text("versionName", versionName).fixed("appType", "1").fixed("platformType", "3"),
        withLoading(op::versionUpdate, showLoading));
}

QCoro::Task<std::optional<ListAvailableCountriesEntity>> DeviceApi::listAvailableCountries()
{
    return recordOrNull<ListAvailableCountriesEntity>(op::listAvailableCountries, Body());
}

QCoro::Task<bool> DeviceApi::sendSmsCode(Text mobile, Text countryDialCode)
{
    return succeeded(
        op::sendSmsCode,
        Body().text("mobile", mobile).fixed("busiType", "MC02").text("countryDialCode", countryDialCode));
}

QCoro::Task<std::optional<NewCreateAliStsTokenEntity>> DeviceApi::newCreateAliStsToken()
{
    return recordOrNull<NewCreateAliStsTokenEntity>(op::newCreateAliStsToken,
                                                                Body().number("fileType", 1));
}

QCoro::Task<std::optional<CreateGoodsEntity>> DeviceApi::upload(QString filePath)
{
    QFile file(filePath);
    // Opening comes first, so an unreadable file ends here with a log entry and a toast, and no
    // request is made. The pipeline cannot report this failure because it never sees it.
    if (!file.open(QIODevice::ReadOnly)) {
        const QString message = file.errorString();
        LogWork::writeLog(QStringLiteral("上传文件读取失败: ") + QFileInfo(filePath).fileName() + QStringLiteral(", ")
                              + message,
                          LogErrorType::netError);
        AppToast::showToastCenter(message);
        co_return std::nullopt;
    }
    // The whole file is held in memory, and copied once more into the form below, so memory use
    // grows with at least twice its size.
    const QByteArray content = file.readAll();
    file.close();

    // One form part "file", named after the file; the boundary is random and checked against the
    // content so that it cannot occur inside it.
    QByteArray boundary;
    // Draws again until the content does not contain the boundary; otherwise the server would take
    // that spot for the end of the part.
    do {
        boundary = "----cashier" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    } while (content.contains(boundary));
    QString name = QFileInfo(filePath).fileName();
    // The name stands between quotes on a header line. A quote would end it early and a line break
    // would end the header, so a"b.png is sent as ab.png.
    name.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    QByteArray form;
    form += "--" + boundary + "\r\n";
    form += "Content-Disposition: form-data; name=\"file\"; filename=\"" + name.toUtf8() + "\"\r\n";
    // The empty line after this header separates the headers from the file's bytes and must stay.
    form += "Content-Type: application/octet-stream\r\n\r\n";
    form += content;
    // The leading line break belongs to the delimiter, not to the file, so the content arrives
    // with its exact length. The two dashes after the boundary close the form.
    form += "\r\n--" + boundary + "--\r\n";
    // The header names the boundary without the two leading dashes that each delimiter in the form
    // adds.
    RequestBody body(form, "multipart/form-data; boundary=" + boundary);
    std::optional<CreateGoodsEntity> answer = co_await recordOrNull<CreateGoodsEntity>(op::upload, std::move(body));
    co_return answer;
}
