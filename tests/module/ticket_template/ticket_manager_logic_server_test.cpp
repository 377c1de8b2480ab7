// The template editor's controller against the fake merchant server: choosing kinds, showing and
// hiding elements under the goods-row, fee and label-row rules, the top space, and saving and
// resetting the template.

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/ticket_template/ticket_manager_logic.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include <QFile>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;

// These paths serve twice: answer() compares them with the end of a request's path, and the cases
// use them to look up what was sent.
const QString kKinds = QStringLiteral("shop/busiConfig/v1/ticketMapV2");
const QString kTemplate = QStringLiteral("shop/busiConfig/v1/ticketTemplateMap");
const QString kPreview = QStringLiteral("shop/busiConfig/v1/templatePreview");
const QString kUpdate = QStringLiteral("shop/busiConfig/v1/updateTicketTemplate");
const QString kReset = QStringLiteral("shop/busiConfig/v1/resetTicketTemplate");

// Reads a reply body from the test data. For a missing file the expectation reports its name
// first; parsing the empty text then throws.
Json ticketFixture(const char *name)
{
    QFile file(QStringLiteral(CASHIER_TEST_DATA_DIR "/module/ticket_template/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return Json::parse(file.readAll().toStdString());
}

// A kind with its id as its name too, which is as much as changeCurTicket() needs in these cases.
TicketMapV2::TicketInfoVOS ticket(const char *id)
{
    TicketMapV2::TicketInfoVOS t;
    t.ticketId = QString::fromLatin1(id);
    t.ticketName = QString::fromLatin1(id);
    return t;
}

// Stands in for the staff permission check. It answers at once with grant and notes each type
// asked for, so a case can both refuse a save and prove that the question was put.
class RecordingTicketGate final : public StaffPermissionGate {
public:
    bool grant = true;
    QList<StaffPermissionType> asked;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return grant;
    }
};

// Fixture around one controller. Requests go to answer(), which picks a reply by path and ticket
// id; refreshes grows with each viewsRefreshed signal, and choose() waits on that. The column
// helpers turn a name into the group and index that the controller expects.
class TicketManagerServerTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        // The helper is given the address of a member, so TearDown() must take it away again
        // before the fixture is destroyed.
        StaffPermissionHelper::setGate(&gate);
        // Covers the paths for which answer() returns nothing, such as the reset request, with a
        // plain success.
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        server.setResponder([this](const CapturedRequest &r) { return answer(r); });
        logic = std::make_unique<TicketManagerLogic>();
        // Connected before anything is loaded, so the first refresh is recorded as well. The
        // lambda writes into this fixture; the connection ends with the controller, which
        // TearDown() destroys first.
        QObject::connect(logic.get(), &TicketManagerLogic::viewsRefreshed,
                         [this](const QStringList &ids) { refreshes << ids; });
    }
    void TearDown() override
    {
        logic.reset();
        StaffPermissionHelper::setGate(nullptr);
        PipelineTest::TearDown();
    }

    // Chooses the reply for a request. An empty result leaves the request to the default reply.
    std::optional<FakeReply> answer(const CapturedRequest &r)
    {
        const Json body = Json::parse(r.bodyText().toStdString());
        // The list of kinds belongs to no single ticket; a body without ticketId gives an empty id
        // here, which matches neither a label ticket nor a held one.
        const QString id = QString::fromStdString(body.value("ticketId", std::string()));
        // The two label tickets share one pair of fixtures and the other kinds share the goods
        // pair.
        const bool label = id == TicketManagerLogic::tagMakeTicketId || id == TicketManagerLogic::tagRefundTicketId;
        std::optional<FakeReply> reply;
        if (r.path.endsWith(kKinds))
            reply = FakeReply::envelope("00", "ok", ticketFixture("kinds.json"));
        else if (r.path.endsWith(kTemplate)) {
            Json t = ticketFixture(label ? "label_template.json" : "goods_template.json");
            // Since several kinds get the same fixture, the asked id is written into the group
            // name. A case can then tell which request a loaded template answers.
            t["detail"][0]["configGroupName"] = id.toStdString();
            reply = FakeReply::envelope("00", "ok", t);
        } else if (r.path.endsWith(kPreview))
            reply = FakeReply::envelope("00", "ok", ticketFixture(label ? "label_preview.json" : "goods_preview.json"));
        else if (r.path.endsWith(kUpdate))
            reply = saveReply;
        // Wraps the finished reply so that it waits for releaseHeld(). The choice is made when the
        // request arrives, so clearing holdTicket later does not let go of a reply that is already
        // held.
        if (reply && !holdTicket.isEmpty() && holdTicket == id)
            return FakeReply::held(*reply);
        return reply;
    }

    // Loads the kinds and the account ticket, as the tab does when it first shows.
    void openTab()
    {
        // Runs the first load to its end; the account ticket must then be the current one without
        // having been chosen.
        QCoro::waitFor(logic->refreshTicketInfo());
        ASSERT_EQ(logic->curTicketId(), TicketManagerLogic::accountTicketId);
    }
    // Chooses a kind and waits for its template and preview.
    void choose(const char *id)
    {
        // The count is taken before the change, so a refresh that comes at once is noticed too.
        // The id must differ from the current ticket: choosing the same one sends nothing, no
        // refresh would follow and the wait would fail.
        const qsizetype before = refreshes.size();
        logic->changeCurTicket(ticket(id));
        ASSERT_TRUE(waitForEvents([&] { return refreshes.size() > before; })) << id;
        ASSERT_EQ(logic->curTicketId(), QString::fromLatin1(id));
    }
    // The template element of a column: its group and index.
    std::pair<qsizetype, qsizetype> at(const char *column) const
    {
        // Finds the first element with that column name; a group without a list counts as empty.
        // An unknown name records a failure and gives -1 twice, so a misspelt column does not pass
        // for a hidden one.
        const QList<TicketContentDetail> &groups = logic->templateGroups();
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const QList<ConfigList> list = groups[g].configList.value_or(QList<ConfigList>{});
            for (qsizetype i = 0; i < list.size(); ++i)
                if (list[i].columnName == QLatin1String(column))
                    return {g, i};
        }
        ADD_FAILURE() << "no element " << column;
        return {-1, -1};
    }
    // "1" is shown and "2" is hidden. An element without a status gives an empty string, as does
    // an unknown column, which at() has already reported.
    QString status(const char *column) const
    {
        const auto [g, i] = at(column);
        return g < 0 ? QString() : logic->templateGroups()[g].configList->at(i).status.value_or(QString());
    }
    // The status the preview shows for the leader of the first row led by `column`.
    QString previewStatus(const char *column) const
    {
        for (const auto &row : *logic->previewRows())
            if (!row.isEmpty() && row.first().columnName == QLatin1String(column))
                return row.first().status.value_or(QString());
        return QStringLiteral("<none>");
    }
    // Chooses an element as a tap in the editor does. For a switch such as unitName that is
    // already shown, this turns it off instead of selecting it.
    void select(const char *column)
    {
        const auto [g, i] = at(column);
        logic->changeConfigList(g, i);
    }
    // Asks to show a hidden element. The request can be refused, for example when the goods row is
    // full, so the cases check status() afterwards.
    void show(const char *column)
    {
        const auto [g, i] = at(column);
        logic->activeConfig(g, i);
    }

    TempHome home;
    RecordingToastPresenter toasts;
    RecordingTicketGate gate;
    std::unique_ptr<TicketManagerLogic> logic;
    // One entry for each viewsRefreshed signal, holding the view ids it named. Its size serves as
    // a counter.
    QList<QStringList> refreshes;
    // Read anew for each save request, so a case can change the answer between two saves.
    FakeReply saveReply = FakeReply::envelope("00", "Saved");
    // While this holds a ticket id, replies for that ticket are kept back; empty means that
    // nothing is held.
    QString holdTicket;
};

// Checks the state after the first load: the selection, the goods-row markers and the requests
// sent for it.
TEST_F(TicketManagerServerTest, FirstOpeningLoadsTheAccountTicketTogetherWithItsPreview)
{
    openTab();
    EXPECT_EQ(logic->selectedColumn(), QStringLiteral("ticketName"));
    ASSERT_NE(logic->selectedConfig(), nullptr);
    EXPECT_EQ(logic->selectedConfig()->columnName, QStringLiteral("ticketName"));
    ASSERT_NE(logic->selectedElement(), nullptr);
    EXPECT_EQ(logic->selectedElement()->elementName, QStringLiteral("Statement"));
    EXPECT_EQ(logic->firstGoodsName(), QStringLiteral("Kung pao chicken"));
    EXPECT_EQ(logic->lastGoodsName(), QStringLiteral("Cola"));
    EXPECT_FALSE(logic->unitShown());
    // The account ticket has goods names but no separate goods-name config; the make ticket gets
    // one in the next case.
    EXPECT_EQ(logic->makeGoodsNameConfig(), nullptr);
    EXPECT_EQ(refreshes.last().size(), 4);
    // One load needs both the template and the preview. One request each shows that neither was
    // fetched twice.
    for (const QString &path : {kTemplate, kPreview}) {
        const auto sent = server.requestsTo(path);
        ASSERT_EQ(sent.size(), 1) << path.toStdString();
        const Json body = Json::parse(sent.first().bodyText().toStdString());
        EXPECT_EQ(body["ticketId"], "12345602");
        EXPECT_TRUE(body.contains("printLanguage"));
    }

    // Each group lists only its own kinds; an unknown group none.
    const QList<TicketMapV2::Detail> &groups = *logic->ticketKindGroups();
    QStringList listed;
    for (const TicketMapV2::Detail &group : groups) {
        QStringList ids;
        for (const auto &t : TicketManagerLogic::getTicketList(group))
            ids << *t.ticketId;
        listed << ids.join(QLatin1Char(','));
    }
    // One string for each group, with its ticket ids joined by commas. The last group is of an
    // unknown kind and gives an empty string.
    EXPECT_EQ(listed, (QStringList{"123456,12345602,12345624", "12345608,12345607", "12345613,12345612", ""}));

    // The current ticket again sends nothing.
    logic->changeCurTicket(ticket("12345602"));
    EXPECT_TRUE(logic->isCurTicket(QStringLiteral("12345602")));
    // An empty id does not count as the current ticket, even when asked right after a load.
    EXPECT_FALSE(logic->isCurTicket(QString()));
    // Still the single request of the first load, so choosing the current ticket again ended
    // before the network.
    EXPECT_EQ(server.requestsTo(kTemplate).size(), 1);
}

// Moves from the account ticket to the make ticket and on to a label ticket, to show which markers
// each change sets or clears.
TEST_F(TicketManagerServerTest, TheMakeTicketKeepsTheGoodsRowMarkersAndTheLabelTicketClearsThem)
{
    openTab();
    choose("12345607");
    EXPECT_EQ(logic->firstGoodsName(), QStringLiteral("Kung pao chicken"));
    EXPECT_EQ(logic->lastGoodsName(), QStringLiteral("Cola"));
    ASSERT_NE(logic->makeGoodsNameConfig(), nullptr);
    EXPECT_EQ(logic->makeGoodsNameConfig()->columnName, QStringLiteral("skuName"));
    // The goods name's line under the last goods line, its top space under the first.
    EXPECT_TRUE(logic->addBottomDivideLine(QStringLiteral("Cola")));
    EXPECT_FALSE(logic->addBottomDivideLine(QStringLiteral("Kung pao chicken")));
    // No top space has been added yet, so even the first goods line gets 0; the top space case
    // further down raises it.
    EXPECT_EQ(logic->getBottomSpace(QStringLiteral("Kung pao chicken")), 0);

    choose("12345613");
    EXPECT_EQ(logic->makeGoodsNameConfig(), nullptr);
    EXPECT_EQ(logic->firstGoodsName(), QStringLiteral("Milk tea"));
    EXPECT_EQ(logic->lastGoodsName(), QStringLiteral("Milk tea"));
    // "Milk tea" is the last goods name here and would have its line on a make ticket. Without a
    // goods-name config there is none.
    EXPECT_FALSE(logic->addBottomDivideLine(QStringLiteral("Milk tea")));
}

// The goods row starts full. An ordinary column is refused until another one makes room, while a
// switch goes on regardless.
TEST_F(TicketManagerServerTest, TheGoodsRowTakesFiveColumnsWhileTheSwitchesAlwaysTurnOn)
{
    openTab();
    show("goodsTaxAmount");
    // The refusal is a toast and nothing else: the column stays hidden at "2" and the former
    // selection is kept.
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("tips_print_temp_no_more5")});
    EXPECT_EQ(status("goodsTaxAmount"), QStringLiteral("2"));
    EXPECT_EQ(logic->selectedColumn(), QStringLiteral("ticketName")) << "a refused column selects nothing";

    show("unitName");
    EXPECT_EQ(status("unitName"), QStringLiteral("1"));
    EXPECT_TRUE(logic->unitShown());
    EXPECT_EQ(logic->selectedColumn(), QStringLiteral("unitName"));
    // Still the one toast from the refused column, so the switch was not held against the limit.
    EXPECT_EQ(toasts.messages().size(), 1);

    // A tap on the shown switch turns it off at once and leaves nothing selected.
    select("unitName");
    EXPECT_FALSE(logic->unitShown());
    EXPECT_EQ(status("unitName"), QStringLiteral("2"));
    EXPECT_TRUE(logic->selectedColumn().isEmpty());
    EXPECT_EQ(logic->selectedConfig(), nullptr);

    // With the quantity hidden the row has room again.
    select("skuNum");
    // Hides whatever is selected at the time, so the select() before it is needed. Hiding the
    // quantity takes the row from five columns to four, and the tax amount can become the fifth.
    logic->deletePrinterItem();
    EXPECT_EQ(status("skuNum"), QStringLiteral("2"));
    show("goodsTaxAmount");
    EXPECT_EQ(status("goodsTaxAmount"), QStringLiteral("1"));
    EXPECT_EQ(toasts.messages().size(), 1);
}

// One fee element stands for a set of totals. Hiding or showing it must reach them in the
// template, which is saved, and in the preview, which is seen.
TEST_F(TicketManagerServerTest, TheFeeDetailSwitchesItsFourTotalsInTemplateAndPreview)
{
    openTab();
    select("feeDetail");
    // With the fee detail chosen, its totals count as selected in the preview too, while an
    // unrelated column does not.
    EXPECT_TRUE(logic->printerContentIsSelected(QStringLiteral("taxFeeTotal")));
    EXPECT_FALSE(logic->printerContentIsSelected(QStringLiteral("skuName")));
    logic->deletePrinterItem();
    for (const QString &fee : TicketManagerLogic::feeKeys()) {
        EXPECT_EQ(status(fee.toLatin1().constData()), QStringLiteral("2")) << fee.toStdString();
        EXPECT_EQ(previewStatus(fee.toLatin1().constData()), QStringLiteral("2")) << fee.toStdString();
    }
    // A hidden element cannot stay selected, so the selection is empty after deletePrinterItem().
    EXPECT_TRUE(logic->selectedColumn().isEmpty());

    show("feeDetail");
    EXPECT_EQ(status("feeDetail"), QStringLiteral("1"));
    for (const QString &fee : TicketManagerLogic::feeKeys()) {
        EXPECT_EQ(status(fee.toLatin1().constData()), QStringLiteral("1")) << fee.toStdString();
        EXPECT_EQ(previewStatus(fee.toLatin1().constData()), QStringLiteral("1")) << fee.toStdString();
    }
    EXPECT_EQ(status("skuName"), QStringLiteral("1")) << "the other goods elements stay";
}

// On this ticket the goods name and the number share a label row, and a row is hidden or shown as
// a whole.
TEST_F(TicketManagerServerTest, OnTheLabelRefundTicketAWholeLabelRowHidesAndShowsTogether)
{
    openTab();
    choose("12345613");
    select("skuNum");
    logic->deletePrinterItem();
    EXPECT_EQ(status("skuNum"), QStringLiteral("2"));
    EXPECT_EQ(status("skuName"), QStringLiteral("2")) << "the row's other element follows";
    EXPECT_EQ(status("cookingMethods"), QStringLiteral("1")) << "another row stays";

    // The number was used to hide the row and the name is used to show it: either element brings
    // back both.
    show("skuName");
    EXPECT_EQ(status("skuName"), QStringLiteral("1"));
    EXPECT_EQ(status("skuNum"), QStringLiteral("1"));
}

// Follows one size change through the goods line, the remarks and the bar code, which differ in
// how far the change spreads.
TEST_F(TicketManagerServerTest, StylesFollowTheGoodsNameAndTheRowsALineLeads)
{
    openTab();
    // Chosen on the goods line, the goods name's size reaches the whole line and the template namesakes.
    logic->changeCurColumnsName(QStringLiteral("skuName"), QStringLiteral("2"));
    // The choice was made by name for a whole line, so there is no single preview element,
    // although selectedConfig() still gives the template's goods name.
    ASSERT_EQ(logic->selectedElement(), nullptr);
    logic->changeCurPrinterItemFontSize(QStringLiteral("2"));
    // A goods line is known by its first element, skuName. All the elements behind it must have
    // taken the size, not just the leader.
    for (const auto &row : *logic->previewRows()) {
        if (!row.isEmpty() && row.first().columnName == QLatin1String("skuName")) {
            for (const ContentList &e : row) {
                EXPECT_EQ(e.fontSize, QStringLiteral("2")) << e.columnName->toStdString();
            }
        }
    }
    EXPECT_EQ(logic->selectedConfig()->fontSize, QStringLiteral("2"));
    // skuNum was not chosen itself. It stands on the goods line, so its template element takes the
    // size as well; otherwise the saved template would differ from the preview.
    const auto [g, i] = at("skuNum");
    EXPECT_EQ(logic->templateGroups()[g].configList->at(i).fontSize, QStringLiteral("2"));

    // A remark: every row it leads takes the size.
    select("skuRemark");
    logic->changeCurPrinterItemFontSize(QStringLiteral("1"));
    // Counts the rows met. Without the count, the check inside the loop would pass even if the
    // preview had no remark row.
    int remarks = 0;
    for (const auto &row : *logic->previewRows())
        if (!row.isEmpty() && row.first().columnName == QLatin1String("skuRemark")) {
            EXPECT_EQ(row.first().fontSize, QStringLiteral("1"));
            ++remarks;
        }
    EXPECT_EQ(remarks, 2);

    // The bar code has no style editor; the preview tap on a single row selects it.
    logic->changeCurColumnName(1);
    EXPECT_EQ(logic->selectedColumn(), QStringLiteral("barCode"));
    // The bar code can be selected and its content read, but the style list stays away.
    EXPECT_FALSE(logic->showEditeList());
    ASSERT_NE(logic->getContentList(), nullptr);
    EXPECT_EQ(logic->getContentList()->elementValue, QStringLiteral("A1001"));
}

// The top space keeps within 0 and 5. The limits behave differently: going below 0 is silent,
// going above 5 gives a toast.
TEST_F(TicketManagerServerTest, TheGoodsNameTopSpaceStopsAtFiveAndAtZero)
{
    openTab();
    choose("12345607");
    select("skuName");
    logic->removeTopSpace();
    EXPECT_EQ(logic->selectedConfig()->topSpace, 0);
    EXPECT_TRUE(toasts.messages().isEmpty()) << "removing at 0 says nothing";
    for (int k = 0; k < 5; ++k)
        logic->addTopSpace();
    EXPECT_EQ(logic->selectedConfig()->topSpace, 5);
    // The space shows under the first goods line: 5 steps give 40, or 8 for one step. The last
    // line, Cola, gets none.
    EXPECT_EQ(logic->getBottomSpace(QStringLiteral("Kung pao chicken")), 40);
    EXPECT_EQ(logic->getBottomSpace(QStringLiteral("Cola")), 0);
    EXPECT_TRUE(toasts.messages().isEmpty());
    // The sixth step is refused: the value stays at 5 and the first toast of this case appears.
    logic->addTopSpace();
    EXPECT_EQ(logic->selectedConfig()->topSpace, 5);
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("hc_already_da_k_shu")});
    // Elements without a top space take none.
    select("skuRemark");
    logic->addTopSpace();
    // The value stays unset instead of becoming 0 or 1, so an element without a top space is not
    // given one by the editor.
    EXPECT_FALSE(logic->selectedConfig()->topSpace.has_value());
}

// Switches away from a kind while its replies are still on the way, then lets them arrive.
TEST_F(TicketManagerServerTest, ALateReplyOfThePreviousKindChangesNothing)
{
    openTab();
    holdTicket = QStringLiteral("12345607");
    logic->changeCurTicket(ticket("12345607"));
    // The second preview request shows that the server has the request and is holding its reply;
    // the first belonged to the account ticket. Moving on sooner could leave nothing to arrive
    // late.
    ASSERT_TRUE(waitForEvents([&] { return server.requestsTo(kPreview).size() == 2; }));
    holdTicket.clear();
    choose("12345613");
    const QString groupName = logic->templateGroups().first().configGroupName.value_or(QString());
    EXPECT_EQ(groupName, QStringLiteral("12345613"));
    // Noted after the new ticket has loaded, so a refresh caused by the late replies would show as
    // a difference.
    const qsizetype refreshed = refreshes.size();

    server.releaseHeld();
    // First the open requests must end, then the queued events are run. The checks below would
    // prove little if the late replies had not been handled yet.
    ASSERT_TRUE(waitForEvents([&] { return ui.open.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(logic->curTicketId(), QStringLiteral("12345613"));
    // The group name carries the asked id, so a template of the earlier kind would show 12345607
    // here.
    EXPECT_EQ(logic->templateGroups().first().configGroupName, QStringLiteral("12345613"));
    EXPECT_EQ(logic->firstGoodsName(), QStringLiteral("Milk tea"));
    EXPECT_EQ(refreshes.size(), refreshed);
}

// Compares the posted template with the controller's own list, then follows a refused and a failed
// save.
TEST_F(TicketManagerServerTest, SavePostsEveryElementWithAllItsKeysAndTellsTheReply)
{
    openTab();
    select("skuNum");
    logic->deletePrinterItem();
    QCoro::waitFor(logic->saveWithPermission());
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::ticketModelUpdate});
    const auto sent = server.requestsTo(kUpdate);
    ASSERT_EQ(sent.size(), 1);
    const Json body = Json::parse(sent.first().bodyText().toStdString());
    EXPECT_EQ(body["ticketId"], "12345602");
    const Json &list = body["templateList"];
    // The sum is written out group by group, 2 + 15 + 1 = 18. skuNum was hidden just before and
    // must still be among them, or the server would lose it.
    ASSERT_EQ(list.size(), 2u + 15u + 1u) << "every element of every group, hidden ones too";
    Json written = Json::array();
    // Built from the same records the controller holds, so a difference means that saving dropped
    // or changed something.
    for (const ConfigList &c : logic->templateList())
        written.push_back(c.toJson());
    EXPECT_EQ(list, written);
    std::vector<std::string> keys;
    // ordered_json keeps the keys in the order they were read, so the two key lists can be
    // compared for order as well as for content.
    for (auto it = list[3].begin(); it != list[3].end(); ++it)
        keys.push_back(it.key());
    std::vector<std::string> recordKeys;
    for (auto it = written[3].begin(); it != written[3].end(); ++it)
        recordKeys.push_back(it.key());
    EXPECT_EQ(keys, recordKeys);
    EXPECT_EQ(keys.size(), 30u) << "all keys of the record, in record order";
    // Element 3 is the quantity hidden at the start of the case, so the posted status is the
    // edited "2" and not the loaded "1".
    EXPECT_EQ(list[3]["columnName"], "skuNum");
    EXPECT_EQ(list[3]["status"], "2");
    EXPECT_EQ(toasts.messages(), QStringList{QStringLiteral("Saved")});

    // A refused gate saves nothing; a failed save says so.
    gate.grant = false;
    QCoro::waitFor(logic->saveWithPermission());
    // Still the one request of the first save: the refusal came before anything was sent.
    EXPECT_EQ(server.requestsTo(kUpdate).size(), 1);
    gate.grant = true;
    saveReply = FakeReply::envelope("E500", "Template locked");
    QCoro::waitFor(logic->saveWithPermission());
    EXPECT_EQ(toasts.messages().last(), QStringLiteral("Template locked"));
    // A failed save does not reload the template, so the user can try again without repeating the
    // edits.
    EXPECT_EQ(status("skuNum"), QStringLiteral("2")) << "the edits stay";
}

// Both ways of dropping edits end with the server's template. Hiding the quantity first gives each
// of them something to undo.
TEST_F(TicketManagerServerTest, ResetAndCancelReloadTheServersTemplate)
{
    openTab();
    select("skuNum");
    logic->deletePrinterItem();
    QCoro::waitFor(logic->resetTicket());
    ASSERT_EQ(server.requestsTo(kReset).size(), 1);
    EXPECT_EQ(Json::parse(server.requestsTo(kReset).first().bodyText().toStdString())["ticketId"], "12345602");
    // The second template request, after the one of the first load: the reset is posted and the
    // template then fetched again.
    EXPECT_EQ(server.requestsTo(kTemplate).size(), 2);
    // Hidden before the reset and shown again now. The edit was not saved, so the server's
    // template still has "1".
    EXPECT_EQ(status("skuNum"), QStringLiteral("1"));

    select("skuNum");
    logic->deletePrinterItem();
    QCoro::waitFor(logic->cancelEditing());
    EXPECT_EQ(status("skuNum"), QStringLiteral("1"));
    // After the reload the selection is back on the ticket name, as when the tab first opens.
    EXPECT_EQ(logic->selectedColumn(), QStringLiteral("ticketName"));
}

// The list of kinds is the first request of a load. When it fails, no ticket is chosen and the
// state view shows the error.
TEST_F(TicketManagerServerTest, AFailedKindListShowsTheErrorView)
{
    // Replaces the responder from SetUp() before the first load, so no request gets a good answer.
    server.setResponder([](const CapturedRequest &) { return std::optional<FakeReply>(FakeReply::envelope("E1", "down")); });
    QCoro::waitFor(logic->refreshTicketInfo());
    ASSERT_NE(logic->stateLogic(), nullptr);
    EXPECT_EQ(logic->stateLogic()->repositoryState().state, StateType::error);
    // The server did answer, with the code E1, and the view still reports it as a connection
    // error.
    EXPECT_EQ(logic->stateLogic()->repositoryState().errorType, ErrorType::netConnectError);
    EXPECT_TRUE(logic->curTicketId().isEmpty());
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(TicketManagerServerTest);
