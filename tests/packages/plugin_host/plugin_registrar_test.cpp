/*
 * Drives a plugin through the C function table of a registrar and checks what comes back on the
 * C++ side. EchoPlugin picks its answer from the method name, registerEcho hooks it to a channel
 * and hands over ownership, and each registrar test then calls that channel synchronously or with
 * a callback. Replies travel as JSON text from the plugin and arrive as a parsed MethodReply. The
 * plugin pointer a test keeps is usable only while its registrar lives. The last test covers
 * PluginHost and a library that cannot be loaded.
 */
#include "packages/plugin_host/plugin_registrar.h"

#include <gtest/gtest.h>

namespace {

// A plugin written against the C boundary only, as a library would be.
struct EchoPlugin {
    // Shared by all instances and never reset by the plugin itself, so a test that counts must set
    // it to 0 first.
    static int destroyed;
    static void destroy(void *p)
    {
        // The count goes up before the delete because a static outlives the object and can be read
        // once the plugin is gone.
        ++destroyed;
        delete static_cast<EchoPlugin *>(p);
    }
    // A captureless static function fits the C callback type; the instance comes back through
    // userData, the same pointer registerEcho passed in.
    static void handle(const char *method, const char *args, CashierMethodResultRef result, void *userData)
    {
        auto *self = static_cast<EchoPlugin *>(userData);
        ++self->calls;
        const CashierPluginApi *api = self->api;
        // Copied into a std::string so that the comparisons below look at the text and not at the
        // pointer.
        const std::string m = method;
        if (m == "echo")
            api->resultSuccess(result, args);
        else if (m == "fail")
            api->resultError(result, "E1", "failed", "{\"why\":\"test\"}");
        else if (m == "twice") {
            api->resultSuccess(result, "1");
            api->resultSuccess(result, "2"); // ignored: the call completed already
        } else if (m == "later")
            self->pending = result;
        else
            api->resultNotImplemented(result);
    }
    const CashierPluginApi *api = nullptr;
    int calls = 0;
    // Holds the unanswered result of the last "later" call; another such call overwrites it, so
    // only the newest can still be answered.
    CashierMethodResultRef pending = nullptr;
};
int EchoPlugin::destroyed = 0;

// Does what a library's register function would do, and also gives the test a borrowed pointer
// through out.
void registerEcho(CashierPluginRegistrarRef registrar, EchoPlugin **out)
{
    auto *plugin = new EchoPlugin;
    plugin->api = registrar->api;
    registrar->api->setMethodCallHandler(registrar, "echo_channel", &EchoPlugin::handle, plugin);
    // From here the registrar owns the plugin and ends it through destroy; a delete in the test
    // would free it twice.
    registrar->api->addPlugin(registrar, plugin, &EchoPlugin::destroy);
    *out = plugin;
}

} // namespace

TEST(PluginRegistrar, RoutesCallsAndReplies)
{
    PluginRegistrar registrar(QStringLiteral("echo"));
    EchoPlugin *plugin = nullptr;
    registerEcho(registrar.handle(), &plugin);
    ASSERT_TRUE(registrar.hasChannel(QStringLiteral("echo_channel")));

    // The arguments go out as JSON text, are echoed unchanged and are parsed again, so the dump
    // shows both conversions.
    auto reply = registrar.invokeMethodSync(QStringLiteral("echo_channel"), QStringLiteral("echo"), {{"a", 1}, {"b", "x"}});
    ASSERT_EQ(reply.kind, MethodReply::Kind::Success);
    EXPECT_EQ(reply.value.dump(), R"({"a":1,"b":"x"})");

    reply = registrar.invokeMethodSync(QStringLiteral("echo_channel"), QStringLiteral("fail"));
    ASSERT_EQ(reply.kind, MethodReply::Kind::Error);
    EXPECT_EQ(reply.errorCode, QStringLiteral("E1"));
    EXPECT_EQ(reply.errorMessage, QStringLiteral("failed"));
    // The details text given to resultError arrives as parsed JSON, so a key can be looked up in
    // it.
    EXPECT_EQ(reply.details["why"], "test");

    reply = registrar.invokeMethodSync(QStringLiteral("echo_channel"), QStringLiteral("other"));
    EXPECT_EQ(reply.kind, MethodReply::Kind::NotImplemented);

    // A channel without a handler gives the same kind of reply as a handler that does not know the
    // method.
    reply = registrar.invokeMethodSync(QStringLiteral("nobody"), QStringLiteral("echo"));
    EXPECT_EQ(reply.kind, MethodReply::Kind::NotImplemented);
}

TEST(PluginRegistrar, ResultCompletesExactlyOnce)
{
    PluginRegistrar registrar(QStringLiteral("echo"));
    EchoPlugin *plugin = nullptr;
    registerEcho(registrar.handle(), &plugin);
    int replies = 0;
    nlohmann::ordered_json value;
    registrar.invokeMethod(QStringLiteral("echo_channel"), QStringLiteral("twice"), nullptr, [&](const MethodReply &r) {
        ++replies;
        value = r.value;
    });
    // The handler answered 1 and then 2; one callback with the value 1 shows that the first answer
    // wins.
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(value, 1);
}

TEST(PluginRegistrar, LaterRepliesReachTheCaller)
{
    PluginRegistrar registrar(QStringLiteral("echo"));
    EchoPlugin *plugin = nullptr;
    registerEcho(registrar.handle(), &plugin);
    std::optional<MethodReply> got;
    registrar.invokeMethod(QStringLiteral("echo_channel"), QStringLiteral("later"), nullptr,
                           [&](const MethodReply &r) { got = r; });
    // The handler only stored the result, so invokeMethod has to return without having called
    // back.
    EXPECT_FALSE(got.has_value());
    ASSERT_NE(plugin->pending, nullptr);
    plugin->api->resultSuccess(plugin->pending, "\"done\"");
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->value, "done");

    // The handler stores this call's result over the earlier one, so pending now belongs to the
    // synchronous call.
    const auto sync = registrar.invokeMethodSync(QStringLiteral("echo_channel"), QStringLiteral("later"));
    EXPECT_EQ(sync.kind, MethodReply::Kind::Error) << "an unanswered synchronous call reports no reply";
    plugin->api->resultSuccess(plugin->pending, "1"); // the late answer goes nowhere
}

TEST(PluginRegistrar, DestroysHandedOverObjectsWithTheRegistrar)
{
    // Plugins of other tests in the same process count too, hence the reset.
    EchoPlugin::destroyed = 0;
    {
        PluginRegistrar registrar(QStringLiteral("echo"));
        EchoPlugin *plugin = nullptr;
        registerEcho(registrar.handle(), &plugin);
        // Handing the object over must not end it; only the end of the inner scope does.
        EXPECT_EQ(EchoPlugin::destroyed, 0);
    }
    EXPECT_EQ(EchoPlugin::destroyed, 1);
}

TEST(PluginHost, ReportsMissingLibraryAndSymbol)
{
    QString error;
    EXPECT_EQ(PluginHost::instance().load(QStringLiteral("/nonexistent/libnothing.so"), QStringLiteral("nothing"),
                                          QStringLiteral("NothingRegister"), &error),
              nullptr);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(PluginHost::libraryFileName(QStringLiteral("weighing_bridge_plugin")),
              QStringLiteral("libweighing_bridge_plugin.so"));
}
