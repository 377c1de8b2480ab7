#include "pub/printer/builtin_printer_channels.h"

namespace {
std::unique_ptr<CaldorPrintPluginPlatform> &caldorSlot()
{
    static std::unique_ptr<CaldorPrintPluginPlatform> platform = std::make_unique<MethodChannelCaldorPrintPlugin>();
    return platform;
}
const char kCaldorToken = 0;
} // namespace

CaldorPrintPluginPlatform &CaldorPrintPluginPlatform::instance() { return *caldorSlot(); }

const void *CaldorPrintPluginPlatform::verificationToken() { return &kCaldorToken; }

bool CaldorPrintPluginPlatform::setInstance(std::unique_ptr<CaldorPrintPluginPlatform> platform, const void *token)
{
    if (!platform || token != verificationToken())
        return false;
    caldorSlot() = std::move(platform);
    return true;
}

ChannelError MethodChannelCaldorPrintPlugin::missingPlugin(const QString &method)
{
    return {QStringLiteral("MissingPluginException"),
            QStringLiteral("No implementation found for method ") + method + QStringLiteral(" on channel ")
                + QString::fromLatin1(channelName)};
}

QCoro::Task<ChannelResult<bool>> MethodChannelCaldorPrintPlugin::bindEscPrintService()
{
    co_return std::unexpected(missingPlugin(QStringLiteral("bindEscPrintService")));
}

QCoro::Task<ChannelResult<qint64>> MethodChannelCaldorPrintPlugin::getPrinterStatus()
{
    co_return std::unexpected(missingPlugin(QStringLiteral("getPrinterStatus")));
}

QCoro::Task<ChannelResult<bool>> MethodChannelCaldorPrintPlugin::printWithCallback(QVariantMap arguments)
{
    Q_UNUSED(arguments)
    co_return std::unexpected(missingPlugin(QStringLiteral("printWithCallback")));
}

QCoro::Task<ChannelResult<bool>> CaldorPrintPlugin::bindEscPrintService()
{
    co_return co_await CaldorPrintPluginPlatform::instance().bindEscPrintService();
}

QCoro::Task<ChannelResult<qint64>> CaldorPrintPlugin::getPrinterStatus()
{
    co_return co_await CaldorPrintPluginPlatform::instance().getPrinterStatus();
}

QCoro::Task<ChannelResult<bool>> CaldorPrintPlugin::printWithCallback(QByteArray data)
{
    QVariantMap arguments{{QStringLiteral("data"), data}};
    co_return co_await CaldorPrintPluginPlatform::instance().printWithCallback(std::move(arguments));
}

SolletPrinterPlatform &SolletPrinterPlatform::instance()
{
    static MethodChannelSolletPrinter platform;
    return platform;
}

QCoro::Task<bool> SolletPrinter::printer() { co_return co_await SolletPrinterPlatform::instance().printer(); }
