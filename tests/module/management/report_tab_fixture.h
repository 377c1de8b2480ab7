/*
 * Points process-wide singletons at objects owned by the running test, so controllers built in the
 * test body pick up its login, permission answers and file dialog without being handed them. A
 * derived fixture calls this SetUp first and then adds its own server replies. TearDown takes the
 * login, gate and dialog hooks away again, which matters because the cases may share one process.
 */
#pragma once

// What the report tab tests share: the fake merchant server and clock (2027-03-09 18:04:00), a
// logged-in shop in the UTC+8 countries with the default currency symbol, the permission gate and
// the save dialog answered by the test, and readers of the requests and the totals band.
#include "fake_file_dialog_service.h"
#include "merchant_replies.h"
#include "net/net_test_fixture.h"
#include "recording_permission_gate.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "module/management/management_tab_logic.h"
#include "net/local/sp_manager.h"
#include "net/repository_hooks.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/file_dialog_service.h"

#include <QCoro/QCoroTask>

struct ReportTabTest : PipelineTest {
    using Json = nlohmann::ordered_json;
    TempHome home;
    RecordingToastPresenter toasts;
    RecordingPermissionGate gate;
    // Shared with FileDialogService; the test keeps this handle to set the chosen path and read
    // the recorded calls.
    std::shared_ptr<FakeFileDialogService> files = std::make_shared<FakeFileDialogService>();

    void SetUp() override
    {
        PipelineTest::SetUp();
        // A failure here ends this SetUp at once, leaving the hooks below unset.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        // Expected values depend on this instant: request dates of 2027-03-09 and export names
        // ending in 20270309180400.xls.
        clock.setNow(QDateTime(QDate(2027, 3, 9), QTime(18, 4, 0)));
        RepositoryHooks::instance().loginResponse = []() -> std::optional<LoginResponseEntity> {
            LoginResponseEntity login;
            login.shopId = QStringLiteral("S1");
            login.merchId = QStringLiteral("M1");
            return login;
        };
        ShopManager::instance().isNotBeiJinZoneTime = false;
        StaffPermissionHelper::setGate(&gate);
        FileDialogService::setService(files);
        CurrencySymbol::instance().setCodeEntity(std::nullopt);
        server.setReply(QStringLiteral("shop/shopManage/v1/queryBusinessTimeRange"),
                        FakeReply::envelope("00", "", {{"detail", {{"startDateTime", "2027-03-09 05:00:00"},
                                                                   {"endDateTime", "2027-03-10 04:59:59"}}}}));
    }
    void TearDown() override
    {
        FileDialogService::setService(nullptr);
        // The gate is held by raw pointer to a member, so it must be unset before the fixture is
        // destroyed.
        StaffPermissionHelper::setGate(nullptr);
        RepositoryHooks::instance().loginResponse = {};
        PipelineTest::TearDown();
    }
    Json lastBody(const QString &path) const
    {
        // With no request sent the result is a null Json, not a parse error.
        const QList<CapturedRequest> sent = server.requestsTo(path);
        return sent.isEmpty() ? Json() : Json::parse(sent.last().body.toStdString());
    }
    // The totals band as "label value|label value...".
    static QString totalsText(const ManagementTabLogic &logic)
    {
        QStringList parts;
        // Nothing is put between label and value, since the label already ends in its colon and
        // space, as in ": 15.5|".
        for (const QVariant &pair : logic.totals())
            parts << pair.toMap().value(QStringLiteral("label")).toString() + pair.toMap().value(QStringLiteral("value")).toString();
        return parts.join(QLatin1Char('|'));
    }
};
