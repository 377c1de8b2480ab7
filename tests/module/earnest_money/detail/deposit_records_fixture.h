#pragma once

// The deposit records tab on the dialog stage, with the controllers' factories and seams as the
// program installs them, on 2025-03-10 by the fake clock, a shop logged in, the permission gate
// answering from the staff's rights, and the merchant server's deposit records set per test.

#include "dialog_stage_fixture.h"
#include "shop_staff.h"
#include "fake_deposit_records.h"

#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "net/local/local_repository.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/refresher/j_refresher_control_help.h"

#include <QQuickItem>

class DepositRecordsTabTest : public FeatureStageTest {
protected:
    DepositRecordsTabTest() : FeatureStageTest("earnest_money") {}
    void SetUp() override
    {
        clock.setNow(QDateTime(QDate(2025, 3, 10), QTime(10, 0, 0)));
        FeatureStageTest::SetUp();
        ShopStaff::signIn();
        server.setResponder([this](const CapturedRequest &r) { return records.respond(r); });
    }
    void TearDown() override
    {
        closeTab();
        StaffPermissionMenuManager::instance().updateStaffPermissionMenu({});
        FeatureStageTest::TearDown();
    }
    void grant(std::initializer_list<const char *> codes) { ShopStaff::grant(codes); }
    // The tab as the deposits page shows it: built, then asked for its first page.
    void openTab(const char *language = "zh", const char *country = "CN")
    {
        load(language, country);
        harness->rootObject()->setProperty(
            "pageSource", QUrl(QStringLiteral("qrc:/Cashier/EarnestMoney/module/earnest_money/detail/EarnestMoneyDetailMain.qml")));
        ASSERT_TRUE(shown("earnestMoneyDetailMain"));
        QMetaObject::invokeMethod(harness->find(QStringLiteral("earnestMoneyDetailMain")), "refresh");
        ASSERT_TRUE(settled());
    }
    void closeTab()
    {
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        if (harness && harness->rootObject())
            harness->rootObject()->setProperty("pageSource", QUrl());
        if (harness)
            harness->processEvents();
    }
    EarnestMoneyDetailViewModel *vm() const
    {
        return qobject_cast<EarnestMoneyDetailViewModel *>(
            ControllerRegistry::instance().find(QString::fromLatin1(EarnestMoneyDetailViewModel::typeName)));
    }
    // Every load the tab started has come back (the detail's too) and been drawn.
    bool settled()
    {
        return harness->waitFor([&] {
            EarnestMoneyDetailViewModel *m = vm();
            return m && !m->state().refresherHelp->busy() && !harness->find(QStringLiteral("requestLoading"))
                && requests(FakeDepositRecords::detail) >= detailsExpected() && harness->settleEvents();
        });
    }
    // A refresh with rows asks for its first row's detail.
    int detailsExpected() const { return vm() && vm()->state().selectedDetailListModel ? 1 : 0; }
    int requests(const char *path) const { return int(server.requestsTo(QString::fromLatin1(path)).size()); }
    bool visible(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item && item->isVisible();
    }
    QString selectedId() const
    {
        const auto &selected = vm()->state().selectedDetailListModel;
        return selected ? selected->depositId.value_or(QString()) : QString();
    }

    static constexpr const char *kPictures = "module/earnest_money";

    FakeDepositRecords records;
};
