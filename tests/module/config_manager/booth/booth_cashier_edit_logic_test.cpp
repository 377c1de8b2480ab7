// The stall editor's controller against the fake merchant server with the program's own staff gate:
// the texts that fill what a save sends, copies, the default bill language, loading a new stall
// (every area, page by page) and a stored one, the save checks and the bodies of the saves.

#include "intl/messages.h"
#include "module/config_manager/booth/booth_cashier_edit_logic.h"
#include "module/staff_permission/dialog/staff_permission_dialog_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/text_editing_controller.h"
#include "golden_file.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

using BoothJson = nlohmann::ordered_json;

// Paths are written without the server's address. They serve as keys for scripted replies and
// recorded requests, and the responder below compares them with endsWith.
const QString boothDetailPath = QStringLiteral("shop/busiConfig/v1/detailStall");
const QString boothAreaPath = QStringLiteral("shop/busiConfig/v1/listArea");
const QString boothTicketPath = QStringLiteral("shop/busiConfig/v1/listTicket");
const QString boothAddPath = QStringLiteral("shop/busiConfig/v1/addStall");
const QString boothUpdatePath = QStringLiteral("shop/busiConfig/v1/updateStall");

QString boothText(const char *key) { return Messages::text(key); }

// An area in the form the server sends it, for scripted replies. boothAreaRecord makes the same
// thing as the parsed record, for calls straight into the controller.
BoothJson boothArea(const std::string &id, const std::string &name) { return {{"areaId", id}, {"areaName", name}}; }

AreaInfos boothAreaRecord(const char *id, const char *name)
{
    AreaInfos a;
    a.areaId = QString::fromLatin1(id);
    a.areaName = QString::fromUtf8(name);
    return a;
}

// Runs the controller against a scripted server, so a test can check both the form and the exact
// bodies sent. Rights are real entries in the permission managers, not a faked gate.
class BoothCashierEditServerTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        // Local storage is opened asynchronously. Waiting here has it ready before the controller
        // is created, and a null instance ends the setup.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        // No substitute gate is set, so a missing right leads to the program's own authorisation
        // dialog, which EditorAsksTheRightOfWhatItOpensFor looks for.
        StaffPermissionHelper::setGate(nullptr);
        // Both rights are held by default. Otherwise opening or saving would stop at the
        // authorisation dialog and the wait for it would not end.
        grant({QStringLiteral("stallSave"), QStringLiteral("stallUpdate")});
        // Requests a test does not script get a success without data, so they do not add failures
        // of their own.
        server.setDefaultReply(FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
        logic = std::make_unique<BoothCashierEditLogic>();
        logic->onInit();
    }
    void TearDown() override
    {
        logic.reset();
        OverlayManager::instance().closeAll();
        // The permission manager is shared by the whole process, so rights left here would carry
        // over into the next test.
        StaffPermissionManager::instance().clearData();
        PipelineTest::TearDown();
    }

    // The signed-in staff member's rights, as a login installs them.
    static void grant(const QStringList &codes)
    {
        QList<ResourceList> rights;
        for (const QString &code : codes) {
            ResourceList r;
            r.resourceCode = code;
            rights << r;
        }
        // Cleared first so that a grant replaces the earlier rights. Tests that grant a smaller
        // set in a loop depend on this.
        StaffPermissionManager::instance().clearData();
        StaffPermissionMenuManager::instance().updateStaffPermissionMenu(rights);
    }

    void detailReply(const BoothJson &detail)
    {
        server.setReply(boothDetailPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                             {{"detail", detail}}));
    }
    // What a list does before it opens an editor, then the page's load.
    void open(const char *kind, const char *stallId, const char *name)
    {
        // Kind, id and name have to be set before fetchApi. An empty id makes it load areas and
        // templates for a new stall, any other id makes it fetch the stored detail.
        logic->setBoothTicketType(QString::fromLatin1(kind));
        logic->setStallId(QString::fromLatin1(stallId));
        logic->setStallName(QString::fromUtf8(name));
        QCoro::waitFor(logic->fetchApi());
    }
    bool save() { return QCoro::waitFor(logic->save()); }
    // Gives the body of the latest request to the path, or a null JSON value when none was sent.
    BoothJson lastBody(const QString &path) const
    {
        const auto requests = server.requestsTo(path);
        return requests.isEmpty() ? BoothJson() : BoothJson::parse(requests.last().bodyText().toStdString());
    }
    QStringList toastTexts() const
    {
        QStringList out;
        for (const auto &t : toasts.toasts)
            out << t.message;
        return out;
    }

    TempHome home;
    RecordingToastPresenter toasts;
    std::unique_ptr<BoothCashierEditLogic> logic;
};

// ---- texts that fill what a save sends --------------------------------------------------------------

TEST_F(BoothCashierEditServerTest, OrderSourceTextsFillTheCodesSent)
{
    const QString all = boothText("quanBu");
    const QStringList allCodes{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a"};
    struct Case {
        const char *what;
        const char *stallId;
        QStringList stored;
        QString text;
        QStringList origin;
    };
    // The first and third cases store the same empty list and differ only in the stall id: a new
    // stall takes it as every source, a stored one as none. In the fourth, code "0" is missing,
    // yet the text is "all" and all eleven codes are sent.
    const Case cases[] = {
        {"a new stall starts with every source", "", {}, all, allCodes},
        {"a stored stall with two sources", "S1", {"1", "6"},
         boothText("call_food_pick_up_setup_order_source_cashier") + "/" +
             boothText("call_food_pick_up_setup_order_source_mei_tuan"),
         {"1", "6"}},
        {"a stored stall with none", "S1", {}, boothText("dangKou_pleaseSelectTheOrderSource"), {}},
        {"ten of the eleven stored shows all", "S1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "a"}, all, allCodes},
        {"unknown codes are ignored", "S1", {"z", "3"}, boothText("call_food_pick_up_setup_order_source_diner_in"),
         {"3"}},
    };
    for (const Case &c : cases) {
        // The id is set before the other calls because it decides what an empty stored list means.
        logic->setStallId(QString::fromLatin1(c.stallId));
        // Resets the form, so the sources chosen in the previous case do not remain.
        logic->initData();
        logic->dealOrderSourceList(c.stored);
        EXPECT_EQ(logic->getOrderSourceStr(), c.text) << c.what;
        EXPECT_EQ(logic->orderOrigin(), c.origin) << c.what;
    }
}

TEST_F(BoothCashierEditServerTest, AreaTextsFillTheAreasSent)
{
    const QList<AreaInfos> areas{boothAreaRecord("a1", "大厅"), boothAreaRecord("a2", "包间"),
                                 boothAreaRecord("a3", "露台")};
    struct Case {
        const char *what;
        QList<AreaInfos> offered;
        QList<AreaInfos> chosen;
        QString text;
        QStringList ids;
        QString all;
    };
    // The flag is "1" when all areas are meant, and then no ids are sent; otherwise it is "2" with
    // the ids chosen. With a1 and a3 chosen out of three that gives "大厅/露台", both ids and "2".
    // Choosing none also leaves the ids empty, so only the flag tells it from choosing all.
    const Case cases[] = {
        {"every area chosen shows all", areas, areas, boothText("quanBu"), {}, "1"},
        {"some chosen", areas, {boothAreaRecord("a1", ""), boothAreaRecord("a3", "")},
         QString::fromUtf8("大厅/露台"), {"a1", "a3"}, "2"},
        {"none chosen asks for one", areas, {}, boothText("dangKou_pleaseSelectThePrintingArea"), {}, "2"},
        {"a shop without areas prints everywhere", {}, {}, boothText("quanBu"), {}, "1"},
        {"an area without a name is not offered, and then all cannot match",
         {boothAreaRecord("a1", "大厅"), boothAreaRecord("a9", "")}, {boothAreaRecord("a1", "")},
         QString::fromUtf8("大厅"), {"a1"}, "2"},
    };
    for (const Case &c : cases) {
        logic->initData();
        logic->dealAreasList(c.offered, c.chosen);
        EXPECT_EQ(logic->getPrintAreasStr(), c.text) << c.what;
        EXPECT_EQ(logic->areaIds(), c.ids) << c.what;
        EXPECT_EQ(logic->areaIdsAll(), c.all) << c.what;
    }
}

TEST_F(BoothCashierEditServerTest, CopiesShownAndSaved)
{
    struct Case {
        const char *id;
        std::optional<qint64> printNum;
        QString shown;
        QString saved;
    };
    // A missing count and a zero are different: the first is saved as "1", the second stays "0".
    // Five copies have no text to show, but the number is still saved as it is.
    const Case cases[] = {
        {"T-missing", std::nullopt, QString(), "1"},
        {"T-zero", 0, boothText("print_copy_zero"), "0"},
        {"T-three", 3, boothText("print_copy_three"), "3"},
        {"T-five", 5, QString(), "5"},
    };
    QList<detail_stall::TicketInfos> templates;
    for (const Case &c : cases) {
        detail_stall::TicketInfos t;
        t.ticketId = QString::fromLatin1(c.id);
        t.printNum = c.printNum;
        templates << t;
    }
    logic->setBoothTicketType(QStringLiteral("1"));
    logic->initData();
    logic->dealTicketList(templates);
    const QVariantList shown = logic->printTicketsMap().value(QStringLiteral("tickets")).toList();
    // Fatal, because the loop below uses the same index for the shown templates and the cases.
    ASSERT_EQ(shown.size(), std::size(cases));
    // Builds the id and count pairs from the current templates. They do not follow later changes
    // by themselves, so the call is repeated after the copies menu is used.
    logic->dealTicketMaps();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].toMap().value(QStringLiteral("copiesText")).toString(), cases[i].shown) << cases[i].id;
        EXPECT_EQ(logic->ticketMaps().at(i), std::pair(QString::fromLatin1(cases[i].id), cases[i].saved))
            << cases[i].id;
    }
    // The copies menu changes the count that is saved.
    logic->changePrintNum(QStringLiteral("print"), 0, 2);
    logic->dealTicketMaps();
    // The first template had no count and was saved as "1" before, so "2" shows that the menu's
    // choice replaced the default.
    EXPECT_EQ(logic->ticketMaps().first().second, QStringLiteral("2"));
}

TEST(BoothCashierEditLanguage, DefaultBillLanguageIsOneOfTheSeventeen)
{
    // Codes are not matched by language alone: "en_US" has its own entry, while "en_GB" falls back
    // to "zh-CN", like an empty locale. "zh_TW" and "zh_HK" share one code.
    const std::pair<const char *, const char *> cases[] = {
        {"zh_TW", "zh-Hant-TW"}, {"fr_FR", "fr"},    {"en_GB", "zh-CN"}, {"zh_CN", "zh-CN"}, {"en_US", "en-US"},
        {"zh_HK", "zh-Hant-TW"}, {"en_ES", "es-ES"}, {"ja_JP", "ja"},    {"ug_CN", "zh-CN"}, {"", "zh-CN"},
    };
    for (const auto &[locale, code] : cases) {
        const QString got = BoothCashierEditLogic::languageForLocale(QString::fromLatin1(locale));
        EXPECT_EQ(got, QString::fromLatin1(code)) << locale;
        EXPECT_TRUE(BoothCashierEditLogic::languageCodes().contains(got)) << locale;
    }
    // Codes and shown names are separate lists, so equal lengths keep one name for each code.
    EXPECT_EQ(BoothCashierEditLogic::languageCodes().size(), 17);
    EXPECT_EQ(BoothCashierEditLogic::languageShownNames().size(), 17);
}

// ---- loading -----------------------------------------------------------------------------------------

TEST_F(BoothCashierEditServerTest, NewStallOffersEveryAreaPageByPage)
{
    // Plays a shop with 45 areas that honours the offset. Returning nullopt for other paths leaves
    // them to the ordinary replies.
    server.setResponder([](const CapturedRequest &r) -> std::optional<FakeReply> {
        if (!r.path.endsWith(boothAreaPath))
            return std::nullopt;
        // A request without an offset is read as -1, so it cannot pass for the first page.
        const qint64 offset = BoothJson::parse(r.bodyText().toStdString()).value("offset", qint64(-1));
        BoothJson rows = BoothJson::array();
        // Offset 0 gives a0 to a29. Offset 30 gives a30 to a44, as the end is the smaller of 60
        // and 45.
        for (qint64 i = offset; i < std::min<qint64>(offset + 30, 45); ++i)
            rows.push_back(boothArea("a" + std::to_string(i), "Area " + std::to_string(i)));
        return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), {{"rows", rows}, {"total", 45}});
    });
    open("1", "", "");
    const auto pages = server.requestsTo(boothAreaPath);
    // 45 areas at 30 per page need exactly two requests. A third would mean the total is not
    // respected.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(BoothJson::parse(pages[0].bodyText().toStdString()), BoothJson({{"offset", 0}, {"limit", 30}}));
    EXPECT_EQ(BoothJson::parse(pages[1].bodyText().toStdString()), BoothJson({{"offset", 30}, {"limit", 30}}));
    // The 45 areas plus one entry for all of them at the front, which is why the last item is a44.
    ASSERT_EQ(logic->areaItems().size(), 46);
    EXPECT_EQ(logic->areaItems().last().areaId, QStringLiteral("a44"));
    // A missing flag is read as true, so the check passes only when the entry is explicitly not
    // selected.
    EXPECT_FALSE(logic->areaItems().first().selected.value_or(true));
    // The templates are asked after the areas, for the stall's kind.
    ASSERT_EQ(server.requestsTo(boothTicketPath).size(), 1);
    EXPECT_EQ(lastBody(boothTicketPath).value("ticketType", std::string()), "1");
}

TEST_F(BoothCashierEditServerTest, EditorAsksTheRightOfWhatItOpensFor)
{
    struct Case {
        const char *what;
        QStringList held;
        const char *stallId;
        bool dialog;
    };
    // A new stall needs "stallSave" and a stored one "stallUpdate". The cases without the right
    // still hold the other one, which shows that the two are not interchangeable.
    const Case cases[] = {
        {"a new stall with its right held opens at once", {"stallSave"}, "", false},
        {"a new stall without it asks for an authorisation", {"stallUpdate"}, "", true},
        {"a stored stall with its right held opens at once", {"stallUpdate"}, "S1", false},
        {"a stored stall without it asks for an authorisation", {"stallSave"}, "S1", true},
    };
    detailReply({{"stallId", "S1"}, {"stallName", "Bar"}});
    for (const Case &c : cases) {
        grant(c.held);
        server.clearRequests();
        logic->setBoothTicketType(QStringLiteral("1"));
        logic->setStallId(QString::fromLatin1(c.stallId));
        // Started but not awaited, since without the right the load is held up until the
        // authorisation dialog is closed.
        auto load = logic->fetchApi();
        // Allows up to ten seconds for an expected dialog. Where none is expected the timeout is
        // zero, so those cases are not slowed down.
        const bool asked = waitForEvents(
            [&] { return OverlayManager::instance().containsTag(QString::fromLatin1(StaffPermissionDialogUtils::tag)); },
            c.dialog ? 10000 : 0);
        EXPECT_EQ(asked, c.dialog) << c.what;
        // Closes the dialog without granting anything. This has to happen before the wait below,
        // which would otherwise not return.
        if (asked)
            OverlayManager::instance().closeAll();
        QCoro::waitFor(std::move(load));
        // A stored stall asks for its detail and a new one for the areas, so the sum covers both
        // kinds. It must be zero when the authorisation was not given.
        const qsizetype loads = server.requestsTo(boothDetailPath).size() + server.requestsTo(boothAreaPath).size();
        EXPECT_EQ(loads > 0, !c.dialog) << c.what;
    }
}

// ---- saving ------------------------------------------------------------------------------------------

TEST_F(BoothCashierEditServerTest, StoredLabelStallSavesOneLabelPerPortion)
{
    // Two of three areas are chosen and the second template has no count, so the saved body has to
    // carry both a partial area choice and a default number of copies.
    detailReply({{"stallId", "L1"},
                 {"stallName", "奶茶标签"},
                 {"stallType", "2"},
                 {"printType", "2"},
                 {"areaInfos", BoothJson::array({boothArea("a1", "大厅"), boothArea("a2", "包间"), boothArea("a3", "露台")})},
                 {"areaIdList", BoothJson::array({{{"areaId", "a1"}}, {{"areaId", "a3"}}})},
                 {"orderOrigin", BoothJson::array({"1", "3"})},
                 {"ticketMaps", BoothJson::array({{{"ticketId", "T-L1"}, {"ticketName", "标签"}, {"printNum", 2}},
                                                  {{"ticketId", "T-L2"}, {"ticketName", "退菜标签"}}})},
                 {"cloudGoodsList", BoothJson::array({{{"spuId", "g1"}, {"spuName", "奶茶"}}})},
                 {"orderSort", "2"},
                 {"showGoodsGroup", "1"},
                 {"mergeSameGoods", "1"},
                 {"stallPrintLanguage", "fr"}});
    open("2", "L1", "奶茶标签");
    EXPECT_EQ(logic->printType(), QStringLiteral("2"));
    // Names filled from the server keep a slash after the last one, unlike the text after a picker
    // answer, which is "B/C".
    EXPECT_EQ(logic->storeSpuNames(), QString::fromUtf8("奶茶/"));
    ASSERT_TRUE(save());
    // The stall has an id, so the save has to go to the update path and leave the add path unused.
    EXPECT_TRUE(server.requestsTo(boothAddPath).isEmpty());
    // Compares the whole body with the stored text. The JSON type keeps the order of keys, so a
    // change in the order of the fields shows up as well as a change of value.
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("module/config_manager/booth/label_stall_update.json"),
                                    QString::fromStdString(lastBody(boothUpdatePath).dump(2))));
    EXPECT_EQ(toastTexts(), QStringList{boothText("print_successfullySavedToast")});
    // The form is reset for the next opening.
    EXPECT_TRUE(logic->storeSpuIds().isEmpty());
    // The stall was loaded with "2", so "0" can only come from the reset after the save.
    EXPECT_EQ(logic->printType(), QStringLiteral("0"));
}

TEST_F(BoothCashierEditServerTest, KitchenStallKeepsTheValuesItsPrintMethodHides)
{
    // The reply names no language, sources or templates, so the test also shows what is sent for
    // values a stored stall lacks.
    detailReply({{"stallId", "K1"},
                 {"stallType", "1"},
                 {"printType", "1"},
                 {"areaInfos", BoothJson::array({boothArea("a1", "大厅")})},
                 {"areaIdList", BoothJson::array({{{"areaId", "a1"}}})},
                 {"mtGoodsList", BoothJson::array({{{"spuId", "m1"}, {"spuName", "A"}}, {{"spuName", "no id"}}})},
                 {"douYinGoodsList", BoothJson::array({{{"spuId", "j1"}, {"spuName", "B"}}})},
                 {"orderSort", "2"},
                 {"showGoodsGroup", "1"},
                 {"mergeSameGoods", "1"}});
    open("1", "K1", "热菜");
    ASSERT_TRUE(save());
    const BoothJson body = lastBody(boothUpdatePath);
    EXPECT_EQ(body["printType"], "1");
    EXPECT_EQ(body["orderSort"], "2");
    EXPECT_EQ(body["showGoodsGroup"], "1");
    EXPECT_EQ(body["mergeSameGoods"], "1");
    EXPECT_EQ(body["stallPrintLanguage"], "zh-CN") << "a stall without a language";
    // The goods of all sources go into one list, in this order. The entry without a spuId is left
    // out.
    EXPECT_EQ(body["spuIds"], BoothJson::array({"m1", "j1"}));
    // The only area is chosen, which counts as all areas.
    EXPECT_EQ(body["areaIdsAll"], "1");
    // A stored stall without sources stays without them. Only a new stall starts with every
    // source.
    EXPECT_EQ(body["orderOrigin"], BoothJson::array());
    // Templates are sent as an object with ids as keys, so having none gives an empty object, not
    // an empty array.
    EXPECT_EQ(body["ticketMaps"], BoothJson::object());
}

TEST_F(BoothCashierEditServerTest, SaveChecksStopBeforeTheServer)
{
    struct Case {
        const char *what;
        const char *kind;
        const char *name;
        bool areaChosen;
        bool sourceChosen;
        bool goods;
        const char *printType;
        const char *toast; // nullptr: saved
    };
    // Each failing case breaks one rule for its kind. Kind "0" needs an order source, kind "1"
    // needs a print method and goods, and kind "2" saves with none of these. The last two cases
    // keep the rules of one kind from spreading to another.
    const Case cases[] = {
        {"no name", "0", "", true, true, false, "0", "dangKou_enterStallsNameHint"},
        {"areas neither all nor chosen", "1", "K", false, true, true, "0", "dangKou_pleaseSelectThePrintingArea"},
        {"a cashier stall without a source", "0", "C", true, false, false, "0", "dangKou_pleaseSelectTheOrderSource"},
        {"a kitchen stall without a print method", "1", "K", true, true, true, "", "dangKou_pleaseChoosePrintingMethod"},
        {"a kitchen stall without goods", "1", "K", true, true, false, "0", "dangKou_pleaseSelectAssociatedProduct"},
        {"a kitchen stall saves without a source", "1", "K", true, false, true, "2", nullptr},
        {"a label stall saves with neither source nor goods", "2", "L", true, false, false, "", nullptr},
    };
    for (const Case &c : cases) {
        server.clearRequests();
        toasts.toasts.clear();
        logic->setBoothTicketType(QString::fromLatin1(c.kind));
        logic->setStallId(QString());
        logic->setStallName(QString::fromLatin1(c.name));
        logic->initData();
        logic->dealAreasList({boothAreaRecord("a1", "大厅"), boothAreaRecord("a2", "包间")},
                             c.areaChosen ? QList<AreaInfos>{boothAreaRecord("a2", "")} : QList<AreaInfos>{});
        // initData leaves every source chosen for a new stall, so the flags have to be cleared on
        // a copy and handed back.
        if (!c.sourceChosen) {
            QList<SelectedItemInfo> none = logic->orderSourceItems();
            for (SelectedItemInfo &item : none)
                item.selected = false;
            logic->setOrderSourceItems(none);
        }
        // Goods get into the form through a stored detail, so the case borrows a stall id for one
        // load. The reply repeats the areas and sources because loading fills those from it too.
        if (c.goods) {
            logic->setStallId(QStringLiteral("has goods"));
            detailReply({{"cloudGoodsList", BoothJson::array({{{"spuId", "g1"}, {"spuName", "G"}}})},
                         {"areaInfos", BoothJson::array({boothArea("a1", "大厅"), boothArea("a2", "包间")})},
                         {"areaIdList", c.areaChosen ? BoothJson::array({{{"areaId", "a2"}}}) : BoothJson::array()},
                         {"orderOrigin", c.sourceChosen ? BoothJson::array({"1"}) : BoothJson::array()}});
            QCoro::waitFor(logic->fetchApi());
            // Blank again, so that the form is saved as a new stall with the loaded goods still in
            // it.
            logic->setStallId(QString());
            // Forgets the requests of the load, leaving only those of the save to be counted.
            server.clearRequests();
        }
        // Set after the load, so that the load cannot replace the print method the case asks for.
        logic->setPrintType(QString::fromLatin1(c.printType));
        const bool saved = QCoro::waitFor(logic->addStall());
        EXPECT_EQ(saved, c.toast == nullptr) << c.what;
        if (c.toast) {
            // Exactly one message: the first check that fails ends the save, and later ones must
            // not add theirs.
            EXPECT_EQ(toastTexts(), QStringList{boothText(c.toast)}) << c.what;
            EXPECT_TRUE(server.requestsTo(boothAddPath).isEmpty()) << c.what;
        } else {
            ASSERT_EQ(server.requestsTo(boothAddPath).size(), 1) << c.what;
            const BoothJson body = lastBody(boothAddPath);
            EXPECT_EQ(body["stallType"], c.kind) << c.what;
            // Only a2 of the two areas was chosen, so the ids are listed instead of the flag for
            // all.
            EXPECT_EQ(body["areaIds"], BoothJson::array({"a2"})) << c.what;
            EXPECT_EQ(body["stallId"], "") << c.what;
        }
    }
}

TEST_F(BoothCashierEditServerTest, CashierStallSavesTheReceiptsItsPageDoesNotShow)
{
    // Four templates with different sub types, of which the last, "09", belongs to none of the
    // three groups checked below. The third has no count.
    detailReply({{"stallId", "C1"},
                 {"stallType", "0"},
                 {"printType", "0"},
                 {"orderOrigin", BoothJson::array({"1"})},
                 {"ticketMaps", BoothJson::array({{{"ticketId", "T-00"}, {"ticketSubType", "00"}, {"printNum", 2}},
                                                  {{"ticketId", "T-01"}, {"ticketSubType", "01"}, {"printNum", 0}},
                                                  {{"ticketId", "T-02"}, {"ticketSubType", "02"}},
                                                  {{"ticketId", "T-09"}, {"ticketSubType", "09"}, {"printNum", 3}}})}});
    open("0", "C1", "前台");
    ASSERT_EQ(logic->cashierTickets().tickets.size(), 1);
    EXPECT_EQ(logic->memberTickets().tickets.size(), 1);
    EXPECT_EQ(logic->reportTickets().tickets.size(), 1);
    ASSERT_TRUE(save());
    // The save covers all three groups. T-01 keeps its zero, T-02 gets the default "1", and T-09
    // is not sent because no group took it.
    EXPECT_EQ(lastBody(boothUpdatePath)["ticketMaps"], BoothJson({{"T-00", "2"}, {"T-01", "0"}, {"T-02", "1"}}));
    EXPECT_EQ(lastBody(boothUpdatePath)["orderOrigin"], BoothJson::array({"1"}));
}

TEST_F(BoothCashierEditServerTest, FailedSaveKeepsTheForm)
{
    // The request itself succeeds and the refusal is in the envelope's code, so the controller has
    // to look at the code and not only at the transport.
    server.setReply(boothAddPath, FakeReply::envelope(QStringLiteral("99"), QStringLiteral("stall exists")));
    logic->setBoothTicketType(QStringLiteral("2"));
    logic->setStallName(QStringLiteral("Label"));
    logic->initData();
    // Index 12 in the language list is "fr". It differs from the "zh-CN" default, so a reset form
    // would be noticed.
    logic->changeStallPrintLanguage(12);
    EXPECT_FALSE(save());
    // One request shows that the save passed the form's own checks and was refused by the server.
    EXPECT_EQ(server.requestsTo(boothAddPath).size(), 1);
    EXPECT_EQ(logic->stallPrintLanguage(), QStringLiteral("fr"));
    // A label stall starts with "1" after initData, while the reset after a successful save gives
    // "0". Seeing "1" here means that reset did not run.
    EXPECT_EQ(logic->printType(), QStringLiteral("1"));
    EXPECT_EQ(logic->nameController()->text(), QStringLiteral("Label"));
    EXPECT_FALSE(toastTexts().contains(boothText("print_successfullySavedToast")));
}

} // namespace
