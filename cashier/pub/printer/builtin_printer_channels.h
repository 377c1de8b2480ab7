#pragma once

// The receipt printers built into some payment terminals, reached through the terminal's native
// print service: Caldor takes ESC/POS bytes over the "Caldor" channel; Sollet has no printer. On
// this cash register no native side answers either channel, so Caldor's calls fail with the
// channel's missing-implementation error.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>

#include <expected>
#include <memory>
#include <optional>

// A channel failure as the caller gets it.
struct ChannelError {
    QString code;
    QString message;
};
template <class T> using ChannelResult = std::expected<std::optional<T>, ChannelError>;

class CaldorPrintPluginPlatform {
public:
    virtual ~CaldorPrintPluginPlatform() = default;
    virtual QCoro::Task<ChannelResult<bool>> bindEscPrintService() = 0;
    virtual QCoro::Task<ChannelResult<qint64>> getPrinterStatus() = 0;
    virtual QCoro::Task<ChannelResult<bool>> printWithCallback(QVariantMap arguments) = 0;

    static CaldorPrintPluginPlatform &instance();
    // A replacement presents the interface's token; one without it is refused (false).
    static bool setInstance(std::unique_ptr<CaldorPrintPluginPlatform> platform, const void *token);
    static const void *verificationToken();
};

// The method channel "Caldor" with the standard codec; nothing here implements its other side.
class MethodChannelCaldorPrintPlugin final : public CaldorPrintPluginPlatform {
public:
    static constexpr const char *channelName = "Caldor";
    QCoro::Task<ChannelResult<bool>> bindEscPrintService() override;
    QCoro::Task<ChannelResult<qint64>> getPrinterStatus() override;
    QCoro::Task<ChannelResult<bool>> printWithCallback(QVariantMap arguments) override;
    // The error of a method no native side implements.
    static ChannelError missingPlugin(const QString &method);
};

namespace CaldorPrintPlugin {
QCoro::Task<ChannelResult<bool>> bindEscPrintService();
// 0: ready; anything else is the terminal's error code.
QCoro::Task<ChannelResult<qint64>> getPrinterStatus();
// All ESC/POS bytes of a ticket in one call, under "data".
QCoro::Task<ChannelResult<bool>> printWithCallback(QByteArray data);
} // namespace CaldorPrintPlugin

class SolletPrinterPlatform {
public:
    virtual ~SolletPrinterPlatform() = default;
    virtual QCoro::Task<bool> printer() = 0;
    static SolletPrinterPlatform &instance();
};

// No channel: there is no printer.
class MethodChannelSolletPrinter final : public SolletPrinterPlatform {
public:
    QCoro::Task<bool> printer() override { co_return false; }
};

namespace SolletPrinter {
QCoro::Task<bool> printer();
} // namespace SolletPrinter
