#pragma once

// Shared set-up of the request pipeline's tests: a fake merchant server over HTTPS with the test
// CA, a fake clock, recording UI hooks and a way to run coroutines to their end.

#include "event_wait.h"
#include "fake_clock.h"
#include "fake_merchant_server.h"
#include "log_capture.h"
#include "test_certificates.h"

#include "net/api_client_manager.h"
#include "net/apis.h"
#include "net/net_settings.h"
#include "net/net_ui_hooks.h"
#include "net/real_ip_collector.h"
#include "net/token_invalid_manager.h"
#include "net/token_manager.h"

#include <QCoro/QCoroSignal>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>

// A started coroutine whose result is kept when it ends.
template <class T>
class Pending {
public:
    explicit Pending(QCoro::Task<T> task)
        : _result(std::make_shared<std::optional<T>>())
    {
        _run(std::move(task), _result);
    }
    bool done() const { return _result->has_value(); }
    // Runs the event loop until the coroutine ended (real time: sockets, never a rule).
    T &wait(int timeoutMs = 10000)
    {
        const bool ended = waitForEvents([this] { return done(); }, timeoutMs);
        EXPECT_TRUE(ended) << "the call did not end";
        if (!ended)
            throw std::runtime_error("call did not end");
        return **_result;
    }

private:
    static QCoro::Task<> _run(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> out)
    {
        *out = co_await std::move(task);
    }
    std::shared_ptr<std::optional<T>> _result;
};

template <class T>
Pending<T> start(QCoro::Task<T> task)
{
    return Pending<T>(std::move(task));
}

// Records what the pipeline asks of the screens.
class RecordingUi : public NetUiHooks {
public:
    QStringList toasts;
    QList<int> shown;
    QList<bool> shownDismissible;
    QList<int> hidden;
    std::set<int> open;
    int nextHandle = 1;

    bool navigation = true;
    QString route = QStringLiteral("/table");
    QStringList replacedWith;
    int loginClears = 0;
    QStringList dialogs;
    QStringList dialogButtons;

    void showToastCenter(const QString &text) override { toasts << text; }
    int showLoading(bool barrierDismissible) override
    {
        const int handle = nextHandle++;
        shown << handle;
        shownDismissible << barrierDismissible;
        open.insert(handle);
        return handle;
    }
    void hideLoading(int handle) override
    {
        hidden << handle;
        open.erase(handle);
    }
    bool hasNavigationContext() const override { return navigation; }
    QString currentRoute() const override { return route; }
    void replaceAllWith(const QString &r) override
    {
        replacedWith << r;
        route = r;
    }
    QCoro::Task<> showAlertDialog(const QString &message, const QString &buttonText) override
    {
        dialogs << message;
        dialogButtons << buttonText;
        CancelTokenPtr press = _press;
        if (!press->isCancelled())
            co_await qCoro(press.get(), &CancelToken::cancelled);
    }
    void loginOutClear() override { ++loginClears; }

    // The user presses the dialog's button.
    void pressDialogButton()
    {
        CancelTokenPtr press = _press;
        _press = makeCancelToken();
        press->cancel();
    }

private:
    CancelTokenPtr _press = makeCancelToken();
};

class PipelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppClock::setSource(&clock);
        TestCertificates::trustTestCa();
        ASSERT_TRUE(server.listen()) << TestCertificates::lastError().toStdString();
        Apis::setBaseUrl(server.baseUrl());
        NetUiHooks::install(&ui);
        RealIpCollector::instance()._systemLookup =
            [](const QString &host) -> QCoro::Task<std::expected<QStringList, QString>> {
            co_return QStringList{host == QLatin1String("localhost") ? QStringLiteral("127.0.0.1") : host};
        };
    }

    void TearDown() override
    {
        // A failed case tells what the fake server saw, so a failure that only shows under load
        // says whether the request went out, was answered, or never got through the handshake.
        if (HasFailure()) {
            QStringList paths;
            for (const CapturedRequest &r : server.requests())
                paths << r.path;
            std::fprintf(stderr, "fake server: %d connections, %d failed handshakes, requests: %s\n",
                         server.connectionCount(), server.handshakeFailures(),
                         qPrintable(paths.join(QLatin1String(", "))));
        }
        ApiClientManager::_resetForTests();
        NetUiHooks::install(nullptr);
        RealIpCollector::instance().reset();
        AppClock::setSource(nullptr);
    }

    ApiClientManager &api() { return ApiClientManager::instance(); }

    // "shop/ok/v1/a" answered, "shop/bad/v1/a" a bad status, "shop/drop/v1/a" dropped: the three
    // ends of a call that the cases of a reply's life go through.
    void serveAnsweredBadAndDropped()
    {
        server.setReply(QStringLiteral("shop/ok/v1/a"), FakeReply::envelope(QStringLiteral("00")));
        server.setReply(QStringLiteral("shop/bad/v1/a"), FakeReply::withStatus(500));
        server.setReply(QStringLiteral("shop/drop/v1/a"), FakeReply::drop());
    }

    // Runs the event loop until `condition` holds (real time, for sockets).
    static bool until(const std::function<bool()> &condition, int timeoutMs = 10000)
    {
        return waitForEvents(condition, timeoutMs);
    }

    FakeClock clock;
    FakeMerchantServer server;
    RecordingUi ui;
};
