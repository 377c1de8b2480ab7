/*
 * Checks the broker fixture from outside, with a real MQTT client and bare TCP connections against
 * the process it launches. One helper reports how the broker answered a login, the other whether
 * the port accepts connections at all, so a refused password and an absent broker can be told
 * apart. Each test owns its broker, and the suite sets up the client library once around them.
 */
#include "mosquitto_broker.h"

#include <gtest/gtest.h>
#include <mosquitto.h>

#include <QTcpSocket>

#include <chrono>
#include <optional>

namespace {

// Connects one libmosquitto client and returns the broker's CONNACK code, or nothing when no
// connection acknowledgement came (TCP refused, time-out).
std::optional<int> connackCode(const QString &host, int port, const QString &user, const QString &password)
{
    // The callback writes here through the pointer given to mosquitto_new(), so this must live
    // until mosquitto_destroy() has run.
    struct State {
        std::optional<int> code;
    } state;
    // The client id is the same on every call. That works because each client is destroyed before
    // the next is made: a broker drops a connected client when another arrives with its id.
    mosquitto *mosq = mosquitto_new("broker-fixture-test", true, &state);
    if (!mosq)
        return std::nullopt;
    mosquitto_int_option(mosq, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_username_pw_set(mosq, user.toUtf8().constData(), password.toUtf8().constData());
    mosquitto_connect_callback_set(mosq, [](mosquitto *, void *obj, int rc) { static_cast<State *>(obj)->code = rc; });
    std::optional<int> result;
    // Success here means that TCP is up and the login request is on its way; the answer arrives
    // while mosquitto_loop() runs.
    if (mosquitto_connect(mosq, host.toUtf8().constData(), port, 20) == MOSQ_ERR_SUCCESS) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!state.code && std::chrono::steady_clock::now() < deadline) {
            // A refused login can make the loop return an error after the callback has stored the
            // code. An error counts as "no answer" just when no code is there.
            if (mosquitto_loop(mosq, 100, 1) != MOSQ_ERR_SUCCESS && !state.code)
                break;
        }
        result = state.code;
        mosquitto_disconnect(mosq);
    }
    mosquitto_destroy(mosq);
    return result;
}

bool tcpOpen(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
    return socket.waitForConnected(2000);
}

class MosquittoBrokerTest : public ::testing::Test {
protected:
    // libmosquitto requires this call before any other of its functions.
    static void SetUpTestSuite() { mosquitto_lib_init(); }
    static void TearDownTestSuite() { mosquitto_lib_cleanup(); }
};

} // namespace

TEST_F(MosquittoBrokerTest, AcceptsOnlyTheRightPassword)
{
    MosquittoBroker broker;
    // The user name of the cashier's signature mode carries '|' and the password Base64 signs.
    broker.addUser(QStringLiteral("Signature|KEYID|instance-1"), QStringLiteral("p+/w=="));
    broker.addUser(QStringLiteral("other"), QStringLiteral("secret"));
    ASSERT_TRUE(broker.start()) << broker.lastError().toStdString();
    EXPECT_EQ(broker.host(), QStringLiteral("127.0.0.1"));
    ASSERT_NE(broker.port(), 0);

    struct Case {
        const char *user;
        const char *password;
        bool accepted;
    };
    // The refused entries are near misses as well as strangers: "p+/w=" lacks one padding
    // character and "Secret" differs in case, so a cut or loosely compared password would show.
    const Case cases[] = {
        {"Signature|KEYID|instance-1", "p+/w==", true},
        {"other", "secret", true},
        {"Signature|KEYID|instance-1", "p+/w=", false},
        {"other", "Secret", false},
        {"nobody", "secret", false},
        {"", "", false},
    };
    for (const Case &c : cases) {
        const auto code = connackCode(broker.host(), broker.port(), QString::fromUtf8(c.user), QString::fromUtf8(c.password));
        // A refusal has to come as an answer from the broker; a connection that failed would
        // otherwise look like a rejected password.
        ASSERT_TRUE(code.has_value()) << c.user;
        if (c.accepted)
            EXPECT_EQ(*code, 0) << c.user;
        else
            EXPECT_NE(*code, 0) << c.user << " / " << c.password;
    }
}

TEST_F(MosquittoBrokerTest, StopsAndRestartsOnTheSamePort)
{
    MosquittoBroker broker;
    broker.addUser(QStringLiteral("u"), QStringLiteral("p"));
    ASSERT_TRUE(broker.start()) << broker.lastError().toStdString();
    const quint16 port = broker.port();
    // Comparing the optional with 0 also fails when no answer came, as an empty optional equals no
    // number.
    ASSERT_EQ(connackCode(broker.host(), port, QStringLiteral("u"), QStringLiteral("p")), 0);

    broker.stop();
    EXPECT_FALSE(broker.isRunning());
    EXPECT_FALSE(tcpOpen(port));
    EXPECT_FALSE(connackCode(broker.host(), port, QStringLiteral("u"), QStringLiteral("p")).has_value());

    ASSERT_TRUE(broker.start()) << broker.lastError().toStdString();
    EXPECT_EQ(broker.port(), port);
    EXPECT_EQ(connackCode(broker.host(), port, QStringLiteral("u"), QStringLiteral("p")), 0);

    // The broker is running this time, so the stop inside restart() has a live process to end and
    // its port must be free again for the new one.
    ASSERT_TRUE(broker.restart()) << broker.lastError().toStdString();
    EXPECT_EQ(broker.port(), port);
    EXPECT_EQ(connackCode(broker.host(), port, QStringLiteral("u"), QStringLiteral("p")), 0);
    EXPECT_TRUE(broker.logText().contains(QStringLiteral("mosquitto version")));
}

TEST_F(MosquittoBrokerTest, DestructorStopsTheBroker)
{
    quint16 port = 0;
    {
        MosquittoBroker broker;
        broker.addUser(QStringLiteral("u"), QStringLiteral("p"));
        ASSERT_TRUE(broker.start()) << broker.lastError().toStdString();
        port = broker.port();
        // Shows the port open first; without this the closed port below would prove nothing about
        // the destructor.
        ASSERT_TRUE(tcpOpen(port));
    }
    EXPECT_FALSE(tcpOpen(port));
}
