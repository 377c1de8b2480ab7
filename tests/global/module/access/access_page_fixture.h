#pragma once

// The goods-storage page on the dialog stage through the program's wiring, on 2025-08-20 by the
// fake clock, with a shop logged in, the permission gate answering from the staff's rights, and
// the merchant server's storage answers set per test.

#include "dialog_stage_fixture.h"
#include "shop_staff.h"
#include "fake_storage_replies.h"
#include "idle_clock.h"

#include "module/access/manager/access_manager_main_logic.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "net/local/local_repository.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QQuickItem>

class AccessPageTest : public DialogStageTest {
protected:
    void SetUp() override
    {
        clock.setNow(QDateTime(QDate(2025, 8, 20), QTime(10, 0, 0)));
        DialogStageTest::SetUp();
        ShopStaff::signIn();
        server.setResponder([this](const CapturedRequest &r) { return storage.respond(r); });
    }
    void TearDown() override
    {
        closePage();
        StaffPermissionMenuManager::instance().updateStaffPermissionMenu({});
        DialogStageTest::TearDown();
    }
    void grant(std::initializer_list<const char *> codes) { ShopStaff::grant(codes, false); }
    void closePage()
    {
        if (harness && harness->rootObject())
            harness->rootObject()->setProperty("pageSource", QUrl());
        if (harness)
            harness->processEvents();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
    }
    // Opens the page on its route and moves to the management tab through its gate.
    void openManagement(const char *language = "zh", const char *country = "CN")
    {
        load(language, country);
        AppNavigator::instance().push(QStringLiteral("/accessManagerMain"));
        harness->rootObject()->setProperty(
            "pageSource", QUrl(QStringLiteral("qrc:/Cashier/Access/module/access/manager/AccessManagerMain.qml")));
        ASSERT_TRUE(shown("accessManagerMain"));
        // The order list loads when the page is built, behind the loading indicator.
        ASSERT_TRUE(settled());
        tap("accessManagerTab_1");
        ASSERT_TRUE(harness->waitFor([&] { return manager() && manager()->initialIndex() == 1; }));
        ASSERT_TRUE(settled());
    }
    AccessManagerMainLogic *manager() const
    {
        return qobject_cast<AccessManagerMainLogic *>(
            ControllerRegistry::instance().find(QStringLiteral("AccessManagerMainLogic")));
    }
    // Every load the page started has come back and been drawn.
    bool settled()
    {
        return harness->waitFor([&] {
            AccessManagerMainLogic *m = manager();
            return m && !m->orderRefreshHelp()->busy() && !m->skuRefreshHelp()->busy()
                && !m->recordRefreshHelp()->busy() && !harness->find(QStringLiteral("requestLoading"))
                && harness->settleEvents();
        });
    }
    // No request's loading indicator covers the page (it takes the taps while it is up).
    bool noLoading()
    {
        return harness->waitFor([&] { return !harness->find(QStringLiteral("requestLoading")) && harness->settleEvents(); });
    }
    int requests(const char *path) const { return int(server.requestsTo(QString::fromLatin1(path)).size()); }
    bool visible(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item && item->isVisible();
    }

    static constexpr const char *kPictures = "module/access";

    FakeStorageReplies storage;
};
