#include "packages/plugin_host/plugin_registrar.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sys/utsname.h>

namespace {

PluginRegistrar *loadPlugin()
{
    QString error;
    auto *registrar = PluginHost::instance().load(QStringLiteral(WEIGHING_BRIDGE_PLUGIN_FILE),
                                                  QStringLiteral("weighing_bridge_plugin"),
                                                  QStringLiteral("WeighingBridgeCApiRegisterWithRegistrar"), &error);
    EXPECT_NE(registrar, nullptr) << error.toStdString();
    return registrar;
}

std::string expectedVersion()
{
    struct utsname info {};
    uname(&info);
    return std::string("Linux ") + info.release;
}

} // namespace

TEST(WeighingBridgePlugin, ExportsOnlyItsRegistrationFunction)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(WEIGHING_BRIDGE_PLUGIN_FILE)});
    ASSERT_TRUE(nm.waitForFinished(30000));
    ASSERT_EQ(nm.exitCode(), 0);
    QStringList functions;
    for (const QString &line : QString::fromLatin1(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        if (parts.size() == 3 && parts[1] != QLatin1String("A"))
            functions << parts[2];
    }
    EXPECT_EQ(functions, QStringList{QStringLiteral("WeighingBridgeCApiRegisterWithRegistrar")});
}

TEST(WeighingBridgePlugin, RegistersTheWeighingBridgeChannel)
{
    auto *registrar = loadPlugin();
    ASSERT_NE(registrar, nullptr);
    EXPECT_EQ(registrar->channels(), QStringList{QStringLiteral("weighing_bridge")});
}

TEST(WeighingBridgePlugin, AnswersMethodsByExactName)
{
    auto *registrar = loadPlugin();
    ASSERT_NE(registrar, nullptr);
    struct Case {
        const char *method;
        nlohmann::ordered_json arguments;
        bool answers;
    };
    const Case cases[] = {
        {"getPlatformVersion", nullptr, true},
        {"getPlatformVersion", {{"ignored", 1}}, true}, // arguments are never read
        {"getplatformversion", nullptr, false},
        {"GetPlatformVersion", nullptr, false},
        {"getPlatformVersionX", nullptr, false},
        {"getPlatformVersio", nullptr, false},
        {"", nullptr, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        const MethodReply reply = registrar->invokeMethodSync(QStringLiteral("weighing_bridge"),
                                                              QString::fromLatin1(c.method), c.arguments);
        if (c.answers) {
            ASSERT_EQ(reply.kind, MethodReply::Kind::Success);
            ASSERT_TRUE(reply.value.is_string());
            EXPECT_EQ(reply.value.get<std::string>(), expectedVersion());
        } else {
            EXPECT_EQ(reply.kind, MethodReply::Kind::NotImplemented);
        }
    }
}
