#pragma once

// The print settings page on the dialog stage, on the print settings' own stage (a flow through the
// program puts the program's wiring under it: tests/global/module/config_manager): this cashier and
// shop set, the permission answers recorded, and the page opened on its route with the printer
// list loaded. A test's fixture adds the server's replies it needs.

#include "dialog_stage_fixture.h"
#include "idle_clock.h"
#include "recording_permission_gate.h"

#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"

#include <QQuickItem>

using RecordingPrinterGate = RecordingPermissionGate;

class PrintSettingsStageTest : public FeatureStageTest {
protected:
    PrintSettingsStageTest() : FeatureStageTest("config_manager") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        QCoro::waitFor(LocalRepository::instance().saveCashierId(QStringLiteral("c-1")));
        QCoro::waitFor(LocalRepository::instance().saveShopId(QStringLiteral("1001")));
        StaffPermissionHelper::setGate(&gate);
    }
    void TearDown() override
    {
        closePage();
        StaffPermissionHelper::setGate(nullptr);
        FeatureStageTest::TearDown();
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

// The print settings page over a small merchant server of printers and stalls: added printers
// join the list, updates change it, deletes take them out.
class PrinterListServerStageTest : public PrintSettingsStageTest {
protected:
    void SetUp() override
    {
        PrintSettingsStageTest::SetUp();
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            const Json body = r.body.isEmpty() ? Json::object() : Json::parse(r.bodyText().toStdString());
            const auto is = [&](const char *path) { return r.path.endsWith(QLatin1String(path)); };
            if (is("shop/busiConfig/v1/listStall"))
                return FakeReply::envelope("00", "ok", {{"rows", stalls}});
            if (is("shop/busiConfig/v1/listPrintDevice"))
                return FakeReply::envelope("00", "ok", {{"total", printers.size()}, {"rows", printers}});
            if (is("shop/busiConfig/v1/addPrintDevice")) {
                Json p = body;
                p["deviceId"] = "new-" + std::to_string(printers.size() + 1);
                p["status"] = "1";
                p["connectStatus"] = "1";
                // USB and Bluetooth printers are bound to the cashier that added them.
                if (body.contains("cashierId"))
                    p["bindCashierId"] = body["cashierId"];
                Json refs = Json::array();
                for (const auto &id : body["stallList"])
                    refs.push_back({{"stallId", id}});
                p["stallList"] = refs;
                printers.push_back(p);
                return FakeReply::envelope("00", "ok");
            }
            if (is("shop/busiConfig/v1/updatePrintDevice")) {
                for (Json &p : printers)
                    if (p["deviceId"] == body["deviceId"])
                        for (auto it = body.begin(); it != body.end(); ++it)
                            if (it.key() != "stallList" && !it.value().is_null())
                                p[it.key()] = it.value();
                return FakeReply::envelope("00", "ok");
            }
            if (is("shop/busiConfig/v1/deletePrintDevice")) {
                Json kept = Json::array();
                for (const Json &p : printers)
                    if (p["deviceId"] != body["deviceId"])
                        kept.push_back(p);
                printers = kept;
                return FakeReply::envelope("00", "ok");
            }
            return std::nullopt;
        });
    }
    // The dialog's stall request has been answered (its loading overlay is gone).
    bool stallsArrived()
    {
        return IdleClock::runPaced(clock, [&] {
            return requests("shop/busiConfig/v1/listStall") > 0 && !harness->find(QStringLiteral("requestLoading"));
        });
    }
    bool toasted(const char *key)
    {
        return harness->waitFor([&] {
            for (const auto &t : toasts.toasts)
                if (t.message == Messages::text(key))
                    return true;
            return false;
        });
    }

    Json printers = Json::array();
    Json stalls = Json::array({{{"stallId", "s-k"}, {"stallName", "热菜档口"}, {"stallType", "1"}},
                               {{"stallId", "s-c"}, {"stallName", "前台"}, {"stallType", "0"},
                                {"areaInfos", {{{"areaName", "大厅"}}}}, {"ticketMaps", {{{"ticketName", "结账单"}}}}},
                               {{"stallId", "s-l"}, {"stallName", "奶茶标签"}, {"stallType", "2"}}});
};
