// The built-in printer channels: with no native side, Caldor fails with the missing-implementation
// error; Sollet has no printer.

#include "pub/printer/builtin_printer_channels.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

TEST(BuiltinPrinterChannelsTest, caldorCallsFailWithTheMissingImplementationError)
{
    const ChannelResult<bool> bound = QCoro::waitFor(CaldorPrintPlugin::bindEscPrintService());
    // The result as a condition only says whether the call got through; the value inside is a
    // further optional.
    ASSERT_FALSE(bound);
    EXPECT_EQ(bound.error().code, QStringLiteral("MissingPluginException"));
    EXPECT_EQ(bound.error().message,
              QStringLiteral("No implementation found for method bindEscPrintService on channel Caldor"));
    const ChannelResult<qint64> status = QCoro::waitFor(CaldorPrintPlugin::getPrinterStatus());
    ASSERT_FALSE(status);
    EXPECT_TRUE(status.error().message.contains(QLatin1String("getPrinterStatus")));
    // The bytes are ESC @, the printer's initialise command. The size is passed explicitly, and
    // the call fails before anything could print.
    const ChannelResult<bool> printed = QCoro::waitFor(CaldorPrintPlugin::printWithCallback(QByteArray("\x1b@", 2)));
    ASSERT_FALSE(printed);
    EXPECT_TRUE(printed.error().message.contains(QLatin1String("printWithCallback")));
}

// Writes the arguments into a map owned by the test, because the platform takes ownership of the
// object and the test keeps no pointer to it. The map must therefore outlive every print call made
// through it.
class RecordingCaldor final : public CaldorPrintPluginPlatform {
public:
    QVariantMap *sent;
    explicit RecordingCaldor(QVariantMap *out) : sent(out) {}
    QCoro::Task<ChannelResult<bool>> bindEscPrintService() override { co_return std::optional<bool>(true); }
    QCoro::Task<ChannelResult<qint64>> getPrinterStatus() override { co_return std::optional<qint64>(0); }
    QCoro::Task<ChannelResult<bool>> printWithCallback(QVariantMap arguments) override
    {
        *sent = arguments;
        co_return std::optional<bool>(true);
    }
};

TEST(BuiltinPrinterChannelsTest, replacementNeedsTheTokenAndGetsTheBytesUnderData)
{
    QVariantMap sent;
    // Any pointer other than the verification token is refused; the address of the map serves as a
    // wrong one.
    EXPECT_FALSE(CaldorPrintPluginPlatform::setInstance(std::make_unique<RecordingCaldor>(&sent), &sent));
    // The call still fails as it did with no native side. The replacement would have answered
    // true.
    EXPECT_FALSE(QCoro::waitFor(CaldorPrintPlugin::bindEscPrintService())) << "the refused one is not used";
    ASSERT_TRUE(CaldorPrintPluginPlatform::setInstance(std::make_unique<RecordingCaldor>(&sent),
                                                       CaldorPrintPluginPlatform::verificationToken()));
    const ChannelResult<bool> printed = QCoro::waitFor(CaldorPrintPlugin::printWithCallback(QByteArray("AB\n")));
    ASSERT_TRUE(printed);
    // The first check covers the call, this one the optional value carried inside it.
    EXPECT_EQ(printed->value_or(false), true);
    // The plugin takes bare bytes and wraps them in a map under "data", unchanged and including
    // the line feed.
    EXPECT_EQ(sent, (QVariantMap{{QStringLiteral("data"), QByteArray("AB\n")}}));
}

TEST(BuiltinPrinterChannelsTest, solletHasNoPrinter) { EXPECT_FALSE(QCoro::waitFor(SolletPrinter::printer())); }

} // namespace
