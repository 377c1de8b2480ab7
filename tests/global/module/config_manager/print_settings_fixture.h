#pragma once

// The print settings page on the dialog stage, through the program's wiring: this cashier and
// shop set, the permission answers recorded, and the page opened on its route with the printer
// list loaded. A test's fixture adds the server's replies it needs.

#include "dialog_stage_fixture.h"
#include "idle_clock.h"
#include "recording_permission_gate.h"

#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"

#include <QQuickItem>

using RecordingPrinterGate = RecordingPermissionGate;

class PrintSettingsStageTest : public DialogStageTest {
protected:
    void SetUp() override
    {
        DialogStageTest::SetUp();
        QCoro::waitFor(LocalRepository::instance().saveCashierId(QStringLiteral("c-1")));
        QCoro::waitFor(LocalRepository::instance().saveShopId(QStringLiteral("1001")));
        StaffPermissionHelper::setGate(&gate);
    }
    void TearDown() override
    {
        closePage();
        StaffPermissionHelper::setGate(nullptr);
        DialogStageTest::TearDown();
    }
    // The page goes before its route releases the controllers, as in the program's own stack.
    void closePage()
    {
        if (harness && harness->rootObject())
            harness->rootObject()->setProperty("pageSource", QUrl());
        if (harness)
            harness->processEvents();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
    }
    void openPage(const char *language = "zh", const char *country = "CN", QVariantMap arguments = {})
    {
        load(language, country);
        AppNavigator::instance().push(QStringLiteral("/configManager"), arguments);
        harness->rootObject()->setProperty(
            "pageSource", QUrl(QStringLiteral("qrc:/Cashier/ConfigManager/module/config_manager/ConfigManager.qml")));
        ASSERT_TRUE(shown("configManager"));
        if (arguments.isEmpty()) {
            ASSERT_TRUE(listLoaded());
        }
    }
    // The list is drawn: the state view shows it and the add tile is there.
    bool listLoaded()
    {
        return IdleClock::runPaced(clock, [&] {
            QQuickItem *content = harness->find(QStringLiteral("netStateContent"));
            return content && content->isVisible() && harness->find(QStringLiteral("printerAddItem"));
        });
    }
    int requests(const char *path) const { return int(server.requestsTo(QString::fromLatin1(path)).size()); }

    RecordingPrinterGate gate;
};
