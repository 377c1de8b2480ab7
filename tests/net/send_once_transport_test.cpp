// A request that moves money or changes an order reaches the server once: when the connection
// closes after the server read the request and before any reply byte, the transport reports the
// lost reply instead of writing the request a second time, on a fresh connection as on a
// kept-alive one, over HTTPS and plain HTTP.

#include "net_test_fixture.h"

#include "net/repository/dine_in_checkout_api.h"

#include <QTemporaryDir>

using json = nlohmann::ordered_json;

namespace {

const QString kPayPath = QStringLiteral("shop/tessaryBusi/v1/postOrderPay");
const QString kWarmPath = QStringLiteral("shop/shopManage/v1/queryServerTime");
const QString kFencePath = QStringLiteral("shop/shopManage/v1/shopPaymentList");

class SendOnceTest : public PipelineTest {};

TEST_F(SendOnceTest, AConnectionClosedBeforeTheReplyCarriesTheRequestOnce)
{
    struct Case {
        const char *name;
        FakeMerchantServer::Scheme scheme;
        bool reused; // a request answered on the same connection first
        bool loggedIn; // before login the program writes its requests itself
    };
    const Case cases[] = {
        {"fresh https", FakeMerchantServer::Scheme::Https, false, true},
        {"reused https", FakeMerchantServer::Scheme::Https, true, true},
        {"fresh http", FakeMerchantServer::Scheme::Http, false, true},
        {"reused http", FakeMerchantServer::Scheme::Http, true, true},
        {"before login", FakeMerchantServer::Scheme::Https, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.loggedIn)
            TokenManager::instance().setLogin(QStringLiteral("tok-1"), QStringLiteral("Asia/Shanghai"));
        else
            TokenManager::instance().setLogin(QString(), QString());
        FakeMerchantServer shop;
        ASSERT_TRUE(shop.listen(c.scheme));
        Apis::setBaseUrl(shop.baseUrl());
        ApiClientManager::_resetForTests();
        shop.setReply(kWarmPath, FakeReply::envelope(QStringLiteral("00")));
        shop.setReply(kFencePath, FakeReply::envelope(QStringLiteral("00")));
        shop.setReply(kPayPath, FakeReply::drop());

        if (c.reused) {
            auto warm = start(api().requestNet(kWarmPath, json::object(), {.showLoading = false}));
            ASSERT_TRUE(warm.wait().has_value());
            ASSERT_EQ(shop.connectionCount(), 1);
        }
        const int connectionsBefore = shop.connectionCount();
        const json pay = {{"busiOrderId", "B1"}, {"authCode", "286912345678901234"}, {"requestPayId", "C1-1700000000000-7"}};
        auto paid = start(DineInCheckoutApi::instance().postOrderPay(QString::fromStdString(pay.dump()), false));
        const NetResult<json> &answer = paid.wait();
        ASSERT_FALSE(answer.has_value());
        EXPECT_EQ(answer.error().errorType, ErrorType::netConnectError);
        EXPECT_EQ(answer.error().retCode, QStringLiteral("path:") + kPayPath + QStringLiteral(", connectionError:null"));
        // A later request shows that nothing more was on its way.
        auto fence = start(api().requestNet(kFencePath, json::object(), {.showLoading = false}));
        ASSERT_TRUE(fence.wait().has_value());

        const QList<CapturedRequest> sent = shop.requestsTo(kPayPath);
        ASSERT_EQ(sent.size(), 1) << "the payment was written again by the transport";
        EXPECT_EQ(sent.first().bodyText(), QString::fromStdString(pay.dump()));
        EXPECT_EQ(sent.first().hasHeader("accessToken"), c.loggedIn);
        // The payment went on the kept-alive connection when there was one; the request after it
        // needed a new one, since the server closed that connection.
        EXPECT_EQ(shop.connectionCount(), c.loggedIn ? 2 : connectionsBefore + 2);
        ApiClientManager::_resetForTests();
    }
}

// Requests that are only read (GET) keep Qt's own second try: a file download whose kept-alive
// connection closed is fetched again on a new one.
TEST_F(SendOnceTest, ADownloadWhoseConnectionClosedIsFetchedAgain)
{
    TokenManager::instance().setLogin(QStringLiteral("tok-1"), QStringLiteral("Asia/Shanghai"));
    server.enqueueReply(QStringLiteral("files/a.bin"), FakeReply::drop());
    server.setReply(QStringLiteral("files/a.bin"), FakeReply::text("DATA", "application/octet-stream"));
    QTemporaryDir dir;
    auto got = start(api().download(QStringLiteral("files/a.bin"), dir.filePath(QStringLiteral("a.bin")), nullptr, nullptr));
    ASSERT_TRUE(got.wait().has_value());
    EXPECT_EQ(server.requestsTo(QStringLiteral("files/a.bin")).size(), 2);
}

} // namespace
