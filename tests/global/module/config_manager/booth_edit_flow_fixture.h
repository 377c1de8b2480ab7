/*
 * Answers the stall editors' requests from lists held in memory, so a stall saved in an editor
 * comes back in the next list or detail request. A request goes through the responder to answer(),
 * which picks the reply by the end of the path; a save passes through stored(), which turns the
 * sent form into the listed form. The lists are read at each request, so a test may change them at
 * any time before the page asks. The print settings page has to be opened before an editor,
 * because it registers the controller that openEditor() fills in.
 */
#pragma once

// The stall editors in the program's root view, through the program's wiring with only the merchant
// server faked: a small server of stalls (list, detail, add, update, delete), the shop's areas and
// ticket templates; the print settings page under the editors, as a shop manager reaches them.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "module/config_manager/booth/booth_cashier_edit_logic.h"
#include "pub/widget/dialog/toast_overlay.h"
#include "pub/widget/navigation/controller_registry.h"
#include "screenshot.h"

#include <QQuickItem>

#include <functional>

struct BoothEditFlowTest : TableRootViewTest {
    // The paths have no leading slash because answer() compares them with the end of the requested
    // path.
    static constexpr const char *kListStall = "shop/busiConfig/v1/listStall";
    static constexpr const char *kDetailStall = "shop/busiConfig/v1/detailStall";
    static constexpr const char *kAddStall = "shop/busiConfig/v1/addStall";
    static constexpr const char *kUpdateStall = "shop/busiConfig/v1/updateStall";
    static constexpr const char *kDeleteStall = "shop/busiConfig/v1/deleteStall";
    static constexpr const char *kListArea = "shop/busiConfig/v1/listArea";
    static constexpr const char *kListTicket = "shop/busiConfig/v1/listTicket";
    static constexpr const char *kListGoods = "shop/goodsManage/v1/listGoodsNew";

    // The shop's stalls as the server keeps them (each with its detail's keys).
    TableJson stalls = TableJson::array();
    TableJson areas = TableJson::array({{{"areaId", "a1"}, {"areaName", "大厅 Hall"}},
                                        {{"areaId", "a2"}, {"areaName", "包间 Rooms"}},
                                        {{"areaId", "a3"}, {"areaName", "露台 Terrace"}}});
    // The shop's goods in their groups, as the goods picker lists them.
    TableJson goodsGroups = TableJson::array(
        {{{"groupId", "g1"},
          {"groupName", "凉菜 Cold dishes"},
          {"goodsLists", TableJson::array({{{"spuId", "a"}, {"spuName", "拍黄瓜 Cucumber"}, {"priceRange", "12"}, {"status", "1"}},
                                           {{"spuId", "b"}, {"spuName", "皮蛋豆腐 Tofu"}, {"priceRange", "16"}, {"status", "1"}},
                                           {{"spuId", "c"}, {"spuName", "口水鸡 Chicken"}, {"priceRange", "32"}, {"status", "1"}}})}}});
    // The ticket templates of each kind ("0" cashier, "1" kitchen, "2" label).
    TableJson templates = TableJson::object();
    // Counts up and is not lowered by a delete, so an id is not given out twice within a test: the
    // first stall added is "s-1", the next "s-2".
    int nextStall = 1;

    void SetUp() override
    {
        TableRootViewTest::SetUp();
        startSignedIn({"printerQuery", "stallQuery", "stallSave", "stallUpdate", "stallDelete", "ticketModelQuery",
                       "printRecordQuery"});
        // The copies vary on purpose: some templates carry a number, t-r1 carries 0, and t-c1 and
        // t-k1 carry none at all.
        templates["0"] = TableJson::array({ticket("t-c1", "结账单 Bill", "0", "00"), ticket("t-c2", "预结单 Pre-bill", "0", "00", 2),
                                           ticket("t-m1", "会员充值 Top-up", "0", "01", 3),
                                           ticket("t-r1", "交班报表 Shift report", "0", "02", 0)});
        templates["1"] = TableJson::array({ticket("t-k1", "后厨总单 Kitchen order", "1"), ticket("t-k2", "后厨分单 Kitchen slip", "1", "", 2)});
        templates["2"] = TableJson::array({ticket("t-l1", "杯贴 Cup label", "2", "", 1)});
        server.setResponder([this](const CapturedRequest &r) { return answer(r); });
    }

    // An empty subtype and missing copies leave their keys out altogether. The copies are optional
    // so that 0 is still written as a number and stays distinct from "not given".
    static TableJson ticket(const char *id, const char *name, const char *type, const char *subType = "",
                            std::optional<int> copies = std::nullopt)
    {
        TableJson t = {{"ticketId", id}, {"ticketName", name}, {"ticketType", type}};
        if (*subType)
            t["ticketSubType"] = subType;
        if (copies)
            t["printNum"] = *copies;
        return t;
    }

    std::optional<FakeReply> answer(const CapturedRequest &r)
    {
        const auto is = [&](const char *path) { return r.path.endsWith(QLatin1String(path)); };
        // A request without a body counts as an empty object, since parsing empty text would
        // throw.
        const TableJson body = r.body.isEmpty() ? TableJson::object() : TableJson::parse(r.bodyText().toStdString());
        if (is(kListGoods))
            return FakeReply::envelope("00", "ok", {{"rows", goodsGroups}});
        if (is(kListArea))
            return FakeReply::envelope("00", "ok", {{"total", areas.size()}, {"rows", areas}});
        if (is(kListTicket)) {
            const std::string kind = body.value("ticketType", std::string("0"));
            return FakeReply::envelope("00", "ok", {{"rows", templates.value(kind, TableJson::array())}});
        }
        if (is(kListStall)) {
            TableJson rows = TableJson::array();
            // The kind may be absent, null or an empty string, and each of these lists all stalls.
            // The type is checked first because reading a null as a string would throw.
            const std::string kind = body.contains("stallType") && body["stallType"].is_string()
                                         ? body["stallType"].get<std::string>()
                                         : std::string();
            for (const TableJson &s : stalls)
                if (kind.empty() || s.value("stallType", std::string()) == kind)
                    rows.push_back(s);
            return FakeReply::envelope("00", "ok", {{"total", rows.size()}, {"rows", rows}});
        }
        if (is(kDetailStall)) {
            for (const TableJson &s : stalls)
                if (s["stallId"] == body["stallId"])
                    return FakeReply::envelope("00", "ok", {{"detail", s}});
            // An unknown id gets an error envelope, so the editor sees a refusal and not an empty
            // stall.
            return FakeReply::envelope("99", "没有这个档口");
        }
        if (is(kAddStall) || is(kUpdateStall)) {
            TableJson s = stored(body);
            if (is(kAddStall)) {
                // The id is given here and replaces the one in the body, which is empty for a new
                // stall.
                s["stallId"] = "s-" + std::to_string(nextStall++);
                stalls.push_back(s);
            } else {
                // The stored stall is replaced as a whole, not merged: a field the editor does not
                // send is gone from the next detail.
                for (TableJson &old : stalls)
                    if (old["stallId"] == body["stallId"])
                        old = s;
            }
            return FakeReply::envelope("00", "ok");
        }
        if (is(kDeleteStall)) {
            TableJson kept = TableJson::array();
            for (const TableJson &s : stalls)
                if (s["stallId"] != body["stallId"])
                    kept.push_back(s);
            stalls = kept;
            return FakeReply::envelope("00", "ok");
        }
        // Any other path gets no reply from this fixture.
        return std::nullopt;
    }

    // A saved stall as the server keeps it and lists it: the chosen areas and goods by id with their
    // names, the templates with the copies sent.
    TableJson stored(const TableJson &body) const
    {
        // Starting from a copy keeps the plain fields, such as name, print method and sort order,
        // exactly as they were sent; only the areas, templates and goods are rewritten below.
        TableJson s = body;
        TableJson chosen = TableJson::array();
        // Walks the shop's areas and not the sent ids, so the result is in the shop's order. With
        // areaIdsAll "2" and the ids a1 and a3, the Hall and the Terrace are kept; "1" takes every
        // area whatever ids are sent.
        for (const TableJson &a : areas) {
            const bool all = body.value("areaIdsAll", std::string()) == "1";
            bool picked = all;
            for (const auto &id : body.value("areaIds", TableJson::array()))
                picked = picked || id == a["areaId"];
            if (picked)
                chosen.push_back(a);
        }
        s["areaIdList"] = chosen;
        s["areaInfos"] = areas;
        TableJson maps = TableJson::array();
        const std::string kind = body.value("stallType", std::string("0"));
        // The editor sends an object of copies by ticket id, while a stall is listed with an array
        // of templates. For a kitchen stall {"t-k1": "3", "t-k2": "2"} becomes both templates with
        // printNum 3 and 2. A template whose id was not sent is left out.
        for (const TableJson &t : templates.value(kind, TableJson::array())) {
            const auto copies = body["ticketMaps"].find(t["ticketId"].get<std::string>());
            if (copies == body["ticketMaps"].end())
                continue;
            TableJson kept = t;
            // The copies must arrive as a string holding a number; anything else throws here.
            kept["printNum"] = std::stoi(copies->get<std::string>());
            maps.push_back(kept);
        }
        s["ticketMaps"] = maps;
        TableJson goods = TableJson::array();
        // Goods keep the order in which they were sent. Only the first group is searched, so an id
        // from another group would be dropped.
        for (const auto &id : body.value("spuIds", TableJson::array()))
            for (const TableJson &g : goodsGroups[0]["goodsLists"])
                if (g["spuId"] == id)
                    goods.push_back({{"spuId", id}, {"spuName", g["spuName"]}});
        s["cloudGoodsList"] = goods;
        // The sent id lists are removed because the listed form carries areaIdList and
        // cloudGoodsList in their place.
        s.erase("areaIds");
        s.erase("spuIds");
        return s;
    }

    // Null until the controller is registered, which is why openEditor() checks it before use.
    BoothCashierEditLogic *editLogic() const
    {
        return qobject_cast<BoothCashierEditLogic *>(
            ControllerRegistry::instance().find(QString::fromLatin1(BoothCashierEditLogic::typeName)));
    }

    // The print settings page, its printers tab loaded.
    void openPrintSettings()
    {
        loadRoot();
        AppNavigator::instance().push(QStringLiteral("/configManager"));
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("configManager")) != nullptr; }));
        // Being on screen is not enough: while the page slides in, its items are still moving and
        // a tap could miss.
        ASSERT_TRUE(until([&] { return !pageSliding(QStringLiteral("configManager")); }));
        settle();
    }
    // An editor opened as the stall list opens it: the stall's id, name and kind set on the shared
    // controller, then its route; waits until the stall (or a new one's choices) has loaded.
    void openEditor(const char *route, const char *page, const char *kind, const char *stallId = "",
                    const char *name = "")
    {
        BoothCashierEditLogic *logic = editLogic();
        ASSERT_NE(logic, nullptr) << "the print settings page's binding registers the stall editor";
        logic->setStallId(QString::fromLatin1(stallId));
        logic->setStallName(QString::fromUtf8(name));
        logic->setBoothTicketType(QString::fromLatin1(kind));
        // Counted before the route is pushed, so that a request left from an earlier opening is
        // not taken for this one. A stored stall is recognised by its detail request, a new one by
        // the request for its ticket templates.
        const qsizetype loads = server.requestsTo(QString::fromLatin1(*stallId ? kDetailStall : kListTicket)).size();
        AppNavigator::instance().push(QString::fromLatin1(route));
        ASSERT_TRUE(until([&] {
            settle();
            return onScreen(QString::fromLatin1(page)) != nullptr
                && server.requestsTo(QString::fromLatin1(*stallId ? kDetailStall : kListTicket)).size() > loads
                && !RequestLoading::isShown();
        }));
        ASSERT_TRUE(until([&] { return !pageSliding(QString::fromLatin1(page)); }));
        settle();
    }
    void picture(const QString &name)
    {
        settle();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/config_manager/") + name + QStringLiteral(".png"),
                                        0.01))
            << name.toStdString();
    }
    // Null when nothing was sent to the path, so a check on a field then fails instead of reading
    // an older request.
    TableJson lastBody(const char *path) const
    {
        const auto sent = server.requestsTo(QString::fromLatin1(path));
        return sent.isEmpty() ? TableJson() : TableJson::parse(sent.last().bodyText().toStdString());
    }
};
