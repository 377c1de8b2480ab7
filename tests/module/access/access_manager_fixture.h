/*
 * Runs the goods-storage manager against replies that a test sets through the members at the end
 * of the class. SetUp puts the clock, the login and the server's answers in place, and a test then
 * calls make(), which needs all of them. Later loads go through loadOrders and other operations
 * through runAction; both turn the event loop until the coroutine has ended. What was sent is read
 * back with count and lastBody.
 */
#pragma once

// The goods-storage manager against the fake merchant server, on 2025-08-20 by the fake clock,
// with a shop logged in: the server's orders, their goods lines and records are set per test,
// and every call of the manager can be run to its end.

#include "intl/messages.h"
#include "module/access/manager/access_manager_main_logic.h"
#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "pub/manager/user_info_manager.h"
#include "fake_storage_replies.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"
#include "utils/app_toast.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>


class AccessManagerTest : public PipelineTest {
protected:
    using Json = nlohmann::ordered_json;

    static constexpr const char *kOrders = FakeStorageReplies::orders;
    static constexpr const char *kLines = FakeStorageReplies::lines;
    static constexpr const char *kRecords = FakeStorageReplies::records;
    static constexpr const char *kStores = FakeStorageReplies::stores;
    static constexpr const char *kTakeOut = FakeStorageReplies::takeOut;
    static constexpr const char *kRenewal = FakeStorageReplies::renewal;
    static constexpr const char *kCleanup = FakeStorageReplies::cleanup;

    void SetUp() override
    {
        PipelineTest::SetUp();
        // A fixed moment keeps whatever the manager derives from the current date the same on
        // every run.
        clock.setNow(QDateTime(QDate(2025, 8, 20), QTime(10, 0, 0)));
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        QCoro::waitFor(LocalRepository::instance().saveCashierId(QStringLiteral("c-1")));
        LoginResponseEntity record;
        record.shopId = QStringLiteral("S1");
        record.merchId = QStringLiteral("M1");
        UserInfoManager::instance().saveLoginInfo(record);
        AppToast::setPresenter(&toasts);
        // The default is a plain success, while the responder gives the storage replies their
        // content.
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        server.setResponder([this](const CapturedRequest &r) { return storage.respond(r); });
    }
    void TearDown() override
    {
        // The manager goes first, while the presenter and the server it works with are still
        // there. Deleting null is harmless, so a test that never called make() needs nothing
        // special.
        delete logic;
        logic = nullptr;
        AppToast::setPresenter(nullptr);
        PipelineTest::TearDown();
    }

    static Json order(const char *id, const char *status) { return FakeStorageReplies::order(id, status); }
    static Json line(const char *id, const char *name, const char *surplus)
    {
        return FakeStorageReplies::line(id, name, surplus);
    }

    // Makes the manager as the page's route does, and loads its first page of orders.
    void make()
    {
        logic = new AccessManagerMainLogic();
        logic->onInit();
        ASSERT_TRUE(until([&] { return server.requestsTo(QString::fromLatin1(kStores)).size() == 1; }));
        loadOrders(true, true);
    }
    // Runs a load of the orders and waits for the first order's lines and records when it brings rows.
    void loadOrders(bool refresh, bool showLoading = false)
    {
        // Counted before the load starts, because the load itself sets off the request for the
        // first order's lines. With one such request so far, the wait below is for the second.
        const int before = count(kLines);
        bool done = false;
        auto run = [](AccessManagerMainLogic *l, bool r, bool s, bool *out) -> QCoro::Task<> {
            co_await l->fetchListStoreOrder(r, s);
            *out = true;
        };
        auto task = run(logic, refresh, showLoading, &done);
        ASSERT_TRUE(until([&] { return done; }));
        // Only a refresh that brings rows is followed by a wait for lines and records. After an
        // empty result or a further page, waiting for one more request could run out of time.
        if (refresh && !logic->storeOrderList().isEmpty()) {
            ASSERT_TRUE(settled(before + 1));
        }
    }
    // The lines and records asked for `linesSent` times have come back.
    bool settled(int linesSent)
    {
        return until([&] {
            return count(kLines) >= linesSent && count(kRecords) >= linesSent && !logic->skuRefreshHelp()->busy()
                && !logic->recordRefreshHelp()->busy();
        });
    }
    // Takes any awaitable task whose result converts to bool and returns that result. The task is
    // moved into the coroutine's parameters, which keep it alive while it runs. A task that does
    // not end in time fails the test here and reads as false.
    template <class Task> bool runAction(Task task)
    {
        bool done = false;
        bool ok = false;
        auto run = [](Task t, bool *result, bool *out) -> QCoro::Task<> {
            *result = co_await std::move(t);
            *out = true;
        };
        auto runner = run(std::move(task), &ok, &done);
        EXPECT_TRUE(until([&] { return done; }));
        return ok;
    }
    int count(const char *path) const { return int(server.requestsTo(QString::fromLatin1(path)).size()); }
    // Null when nothing was sent to the path, so a missing request shows up as a failed
    // comparison.
    Json lastBody(const char *path) const
    {
        const auto sent = server.requestsTo(QString::fromLatin1(path));
        return sent.isEmpty() ? Json() : Json::parse(sent.last().bodyText().toStdString());
    }
    QStringList toastTexts() const
    {
        QStringList out;
        for (const auto &t : toasts.toasts)
            out << t.message;
        return out;
    }
    static QString t(const char *key) { return Messages::text(key); }

    TempHome home;
    RecordingToastPresenter toasts;
    // Owned by the fixture: created in make() and deleted in TearDown.
    AccessManagerMainLogic *logic = nullptr;
    // The responder answers from this object, so it must be declared before the references below,
    // which are bound in declaration order.
    FakeStorageReplies storage;
    // These are other names for the fields of `storage` and not copies: a row a test writes here
    // shows in the very next reply.
    Json &stores = storage.storeRows;
    Json &orders = storage.orderRows;
    std::optional<qint64> &orderTotal = storage.orderTotal;
    std::map<std::string, Json> &lines = storage.lineRows;
    std::map<std::string, Json> &records = storage.recordRows;
    std::string &holdLinesOf = storage.holdLinesOf;
    QStringList &refuse = storage.refuse;
};
