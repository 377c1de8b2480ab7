// The printer list's controller: the card texts and colours of a record, and its loads and status
// switches against the fake merchant server.

#include "global/app_service_hooks.h"
#include "intl/messages.h"
#include "module/config_manager/print_manager_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "pub/printer/print/printer_test_print.h"
#include "pub/printer/printer_manager.h"
#include "pub/res/theme.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char *kPrinterList = "shop/busiConfig/v1/listPrintDevice";
constexpr const char *kPrinterUpdate = "shop/busiConfig/v1/updatePrintDevice";
constexpr const char *kCashierBind = "shop/busiConfig/v1/updateCashierToPrint";

QString t(const char *key) { return Messages::text(key); }

PrintInfo record(const Json &json)
{
    auto info = PrintInfo::fromJson(json);
    EXPECT_TRUE(info.has_value());
    return info.value_or(PrintInfo{});
}

QStringList lineTexts(const PrintInfo &info)
{
    QStringList out;
    for (const PrinterDescriptionLine &line : PrintManagerLogic::getStallNameList(info))
        out << line.text;
    return out;
}

} // namespace

TEST(PrintManagerLabels, DescriptionLinesOfACard)
{
    Messages::install();
    struct Case {
        const char *what;
        Json printer;
        QStringList lines;
    };
    const Case cases[] = {
        {"built-in: connection and paper only", {{"connectType", "3"}, {"brandType", "4"}, {"paperWidth", "0"}},
         {t("print_builtIn") + "/58mm"}},
        {"cloud xpYun 80mm", {{"connectType", "0"}, {"brandType", "4"}, {"paperWidth", "2"}},
         {t("print_cloudPrinting") + "/" + t("print_xpYun") + "/80mm"}},
        {"unlisted brand and paper 1 leave empty texts between the slashes",
         {{"connectType", "1"}, {"brandType", "5"}, {"paperWidth", "1"}},
         {t("print_ethernetConnection") + "//"}},
        {"no codes at all", Json::object(), {QStringLiteral("//")}},
        {"three stall lines and the address",
         {{"connectType", "1"}, {"brandType", "9"}, {"paperWidth", "3"}, {"deviceIp", "10.0.0.7"},
          {"cashierStallList", {"前台", "吧台"}}, {"kitchenStallList", {"热菜"}}, {"labelStallList", {"奶茶"}}},
         {t("print_ethernetConnection") + "/" + t("print_jiabo") + "/40*30mm",
          t("print_slotCashier") + ":前台, 吧台", t("print_slotKitchen") + ":热菜", t("print_slotLabel") + ":奶茶",
          QStringLiteral("IP:10.0.0.7")}},
        {"empty lists and an empty address add nothing",
         {{"connectType", "2"}, {"brandType", "c"}, {"paperWidth", "7"}, {"deviceIp", ""}, {"kitchenStallList", Json::array()}},
         {t("print_usbConnection") + "/" + t("print_flyFish") + "/50*30mm"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lineTexts(record(c.printer)), c.lines) << c.what;
    const auto lines = PrintManagerLogic::getStallNameList(record({{"connectType", "1"}, {"deviceIp", "1.2.3.4"}}));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].grey);
    EXPECT_FALSE(lines[1].grey);
}

TEST(PrintManagerLabels, StatusTextsCornerTagsAndPictures)
{
    Messages::install();
    struct Case {
        Json printer;
        QString button;
        QString corner;
        QColor colour;
    };
    const Case cases[] = {
        {{{"status", "1"}, {"connectStatus", "1"}}, t("tingYong"), t("print_start"), Theme::printerCornerOnline()},
        {{{"status", "1"}, {"connectStatus", "0"}}, t("tingYong"), t("print_start"), Theme::printerCornerOffline()},
        {{{"status", "2"}, {"connectStatus", "0"}}, t("qiYong"), t("print_deactivated"), Theme::printerCornerDisabled()},
        {{{"status", "3"}}, t("print_deleted"), t("print_start"), Theme::printerCornerOnline()},
        {Json::object(), t("print_deleted"), t("print_start"), Theme::printerCornerOnline()},
    };
    for (const Case &c : cases) {
        const PrintInfo info = record(c.printer);
        EXPECT_EQ(PrintManagerLogic::getStatusDes(info.status), c.button) << c.printer.dump();
        EXPECT_EQ(PrintManagerLogic::getPrinterConnectDes(info), c.corner) << c.printer.dump();
        EXPECT_EQ(PrintManagerLogic::getPrinterConnectColor(info), c.colour) << c.printer.dump();
    }
    EXPECT_EQ(PrintManagerLogic::toggledStatus(QStringLiteral("1")), QStringLiteral("2"));
    EXPECT_EQ(PrintManagerLogic::toggledStatus(QStringLiteral("2")), QStringLiteral("1"));
    EXPECT_EQ(PrintManagerLogic::toggledStatus(QStringLiteral("3")), QStringLiteral("3"));
    EXPECT_EQ(PrintManagerLogic::getConnectTypeImage(QStringLiteral("4")), QStringLiteral("assets/images/print_blue.png"));
    EXPECT_EQ(PrintManagerLogic::getConnectTypeImage(QStringLiteral("7")),
              QStringLiteral("assets/images/printer_unknown_printer_icon.png"));
    EXPECT_EQ(PrintManagerLogic::getConnectTypeImage(std::nullopt),
              QStringLiteral("assets/images/printer_unknown_printer_icon.png"));
    EXPECT_EQ(PrintManagerLogic::getBrandTypeString(QStringLiteral("a")), t("print_xpNormal"));
    EXPECT_EQ(PrintManagerLogic::getBrandTypeString(QStringLiteral("b")), QString());
}

TEST(PrintManagerLabels, TestPrintParameterIgnoresTheStoredDirectionAndOffsets)
{
    const PrintInfo label = record({{"connectType", "1"}, {"printType", "1"}, {"paperWidth", "3"}, {"deviceIp", "10.0.0.9"},
                                    {"paperDirection", "0"}, {"horizontal", 12}, {"vertical", 5}, {"brandType", "9"},
                                    {"vendorId", "1137"}, {"contentType", "2"}});
    const PrinterTestParameter p = PrintManagerLogic::testParameter(label);
    EXPECT_EQ(p.deviceType, DeviceType::label);
    EXPECT_EQ(p.connectType, PrinterConnectType::net);
    EXPECT_EQ(p.paperWidth, QStringLiteral("3"));
    EXPECT_EQ(p.deviceIp, QStringLiteral("10.0.0.9"));
    EXPECT_EQ(p.vendorId, QStringLiteral("1137"));
    EXPECT_EQ(p.usbVendorId, -1);
    EXPECT_EQ(p.direction, QStringLiteral("1"));
    EXPECT_EQ(p.offsetX, 0);
    EXPECT_EQ(p.offsetY, 0);
    EXPECT_EQ(p.contentType, QStringLiteral("2"));
    EXPECT_EQ(p.multiColumn, QStringLiteral("1"));
    EXPECT_EQ(p.brandType, QStringLiteral("9"));
    const PrinterTestParameter receipt = PrintManagerLogic::testParameter(record({{"connectType", "0"}}));
    EXPECT_EQ(receipt.deviceType, DeviceType::thermal);
    EXPECT_EQ(receipt.connectType, PrinterConnectType::cloud);
    EXPECT_EQ(receipt.contentType, QStringLiteral("1"));
}

namespace {

class GrantingGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override { co_return true; }
};

class PrintManagerServerTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        AppServiceHooks::install();
        QCoro::waitFor(LocalRepository::instance().saveCashierId(QStringLiteral("c-1")));
        QCoro::waitFor(LocalRepository::instance().saveShopId(QStringLiteral("1001")));
        StaffPermissionHelper::setGate(&gate);
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
    }
    void TearDown() override
    {
        StaffPermissionHelper::setGate(nullptr);
        delete logic;
        PipelineTest::TearDown();
    }
    // Replies the list rows by offset: `pages[i]` answers the i-th page of 1000.
    void serve(QList<Json> pages, qint64 total)
    {
        server.setResponder([pages, total](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (!r.path.endsWith(QLatin1String(kPrinterList)))
                return std::nullopt;
            const Json body = Json::parse(r.bodyText().toStdString());
            const int page = body.value("offset", 0) / 1000;
            const Json rows = page < pages.size() ? pages[page] : Json::array();
            return FakeReply::envelope("00", "ok", {{"total", total}, {"rows", rows}});
        });
    }
    // Runs one load to its end.
    void load(bool isRefresh)
    {
        bool done = false;
        auto run = [](PrintManagerLogic *l, bool refresh, bool *out) -> QCoro::Task<> {
            co_await l->getPrintDevices(refresh);
            *out = true;
        };
        auto task = run(logic, isRefresh, &done);
        ASSERT_TRUE(until([&] { return done; }));
    }
    void make()
    {
        logic = new PrintManagerLogic();
        load(true);
    }
    QStringList ids() const
    {
        QStringList out;
        for (const PrintInfo &p : logic->printers())
            out << p.deviceId.value_or(QString());
        return out;
    }
    static QStringList engineIds()
    {
        QStringList out;
        for (const PrintInfo &p : PrinterManager::instance().printInfoList())
            out << p.deviceId.value_or(QString());
        return out;
    }
    // Switches the printer and waits until the follow-up requests went out.
    QString activate(const PrintInfo &info)
    {
        QString heard = QStringLiteral("<none>");
        bool done = false;
        auto run = [](PrintManagerLogic *l, PrintInfo p, QString *status, bool *out) -> QCoro::Task<> {
            co_await l->activePrintDevice(p, [status](QString s) { *status = s; });
            *out = true;
        };
        auto task = run(logic, info, &heard, &done);
        EXPECT_TRUE(until([&] { return done; }));
        return heard;
    }
    Json lastBody(const char *path) const
    {
        const auto sent = server.requestsTo(QString::fromLatin1(path));
        return sent.isEmpty() ? Json() : Json::parse(sent.last().bodyText().toStdString());
    }

    TempHome home;
    RecordingToastPresenter toasts;
    GrantingGate gate;
    PrintManagerLogic *logic = nullptr;
};

} // namespace

TEST_F(PrintManagerServerTest, CashierFilterKeepsSharedPrintersAndTheEngineHoldsTheWholeListAfterLoadMore)
{
    const Json first = Json::array({{{"deviceId", "net-other"}, {"connectType", "1"}, {"bindCashierId", "c-9"}},
                                    {{"deviceId", "usb-mine"}, {"connectType", "2"}, {"bindCashierId", "c-1"}},
                                    {{"deviceId", "usb-other"}, {"connectType", "2"}, {"bindCashierId", "c-9"}},
                                    {{"deviceId", "blue-other"}, {"connectType", "4"}, {"bindCashierId", "c-9"}},
                                    {{"deviceId", "inner-none"}, {"connectType", "3"}},
                                    {{"deviceId", "cloud-other"}, {"connectType", "0"}, {"bindCashierId", "c-9"}},
                                    {{"deviceId", "unknown"}}});
    const Json second = Json::array({{{"deviceId", "net-2"}, {"connectType", "1"}, {"deviceIp", "127.0.0.9"}}});
    serve({first, second}, 1001);
    make();
    const QStringList kept = {"net-other", "usb-mine", "cloud-other", "unknown"};
    EXPECT_EQ(ids(), kept);
    const Json sent = lastBody(kPrinterList);
    EXPECT_EQ(sent.value("limit", 0), 1000);
    EXPECT_EQ(sent.value("offset", -1), 0);
    EXPECT_FALSE(QString::fromStdString(sent.value("deviceId", std::string())).isEmpty());
    EXPECT_EQ(logic->stateLogic()->repositoryState().state, StateType::loading); // "loaded" comes later

    load(false);
    EXPECT_EQ(lastBody(kPrinterList).value("offset", -1), 1000);
    EXPECT_EQ(ids(), kept + QStringList{"net-2"});
    EXPECT_EQ(engineIds(), ids());
    // A page past the end adds nothing and the engine keeps the whole list.
    load(false);
    EXPECT_EQ(ids(), kept + QStringList{"net-2"});
    EXPECT_EQ(engineIds(), ids());
    // A refresh starts the list over.
    load(true);
    EXPECT_EQ(ids(), kept);
    EXPECT_EQ(logic->cards().size(), kept.size());
}

TEST_F(PrintManagerServerTest, AFailedLoadShowsTheErrorAndKeepsTheList)
{
    serve({Json::array({{{"deviceId", "n1"}, {"connectType", "1"}}})}, 1);
    make();
    ASSERT_EQ(ids(), QStringList{"n1"});
    server.setResponder({});
    server.setReply(QString::fromLatin1(kPrinterList), FakeReply::envelope("99", "服务繁忙"));
    load(true);
    EXPECT_EQ(ids(), QStringList{"n1"});
    EXPECT_EQ(engineIds(), QStringList{"n1"});
    EXPECT_EQ(logic->stateLogic()->repositoryState().state, StateType::error);
    EXPECT_FALSE(logic->refresher()->busy());
}

TEST_F(PrintManagerServerTest, SwitchingSendsTheStoredFieldsWithTheNewStatusThenBindsAndReloads)
{
    serve({Json::array()}, 0);
    make();
    const PrintInfo enabled = record({{"deviceId", "n1"}, {"deviceName", "前台"}, {"deviceSn", "SN7"}, {"connectType", "1"},
                                      {"printType", "0"}, {"brandType", "9"}, {"paperWidth", "2"}, {"status", "1"},
                                      {"connectStatus", "1"}, {"deviceIp", "10.0.0.7"},
                                      {"stallList", {{{"stallId", "s1"}, {"stallName", "a"}}, {{"stallName", "no id"}}}}});
    const int listsBefore = int(server.requestsTo(QString::fromLatin1(kPrinterList)).size());
    EXPECT_EQ(activate(enabled), QStringLiteral("2"));
    ASSERT_TRUE(until([&] { return server.requestsTo(QString::fromLatin1(kCashierBind)).size() == 1
                                   && server.requestsTo(QString::fromLatin1(kPrinterList)).size() == listsBefore + 1; }));
    const Json expected = Json::parse(R"({"deviceName":"前台","deviceId":"n1","deviceIp":"10.0.0.7","printType":"0",
        "brandType":"9","deviceModel":null,"paperWidth":"2","deviceKey":null,"deviceSn":"SN7","status":"2",
        "connectStatus":"1","connectType":"1","stallList":["s1"],"vendorId":"","productId":"","port":"",
        "windowsPrintId":"","vertical":0,"horizontal":0,"paperDirection":"0","isMultiColumn":"1","contentType":"1"})");
    EXPECT_EQ(lastBody(kPrinterUpdate), expected) << lastBody(kPrinterUpdate).dump();
    EXPECT_FALSE(lastBody(kCashierBind).value("deviceSn", std::string()).empty());
    ASSERT_FALSE(toasts.toasts.empty());
    EXPECT_EQ(toasts.toasts.back().message, t("print_successfullySavedToast"));

    // A printer shown as deleted goes back with its status unchanged.
    activate(record({{"deviceId", "n2"}, {"status", "3"}}));
    EXPECT_EQ(lastBody(kPrinterUpdate).value("status", std::string()), "3");
}

TEST_F(PrintManagerServerTest, ARefusedSwitchKeepsTheOldStatusAndSendsNoBinding)
{
    serve({Json::array()}, 0);
    make();
    server.setReply(QString::fromLatin1(kPrinterUpdate), FakeReply::envelope("99", "不允许"));
    const int listsBefore = int(server.requestsTo(QString::fromLatin1(kPrinterList)).size());
    EXPECT_EQ(activate(record({{"deviceId", "n1"}, {"status", "2"}})), QStringLiteral("2"));
    EXPECT_EQ(lastBody(kPrinterUpdate).value("status", std::string()), "1");
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kCashierBind)).isEmpty());
    EXPECT_EQ(int(server.requestsTo(QString::fromLatin1(kPrinterList)).size()), listsBefore);
}
