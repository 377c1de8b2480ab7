// The ticket templates tab of the print settings page through the program's wiring, as a shop
// manager uses it: choosing a kitchen ticket, hiding and showing an element again, raising the
// goods name's top space, selecting the bar code and saving behind the permission gate; with only
// the merchant server and the permission answers faked.

#include "print_settings_fixture.h"

#include "module/ticket_template/ticket_manager_logic.h"
#include "pub/printer/ticket_util.h"

#include <QFile>
#include <functional>
#include <QQuickItem>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

constexpr const char *kTicketKinds = "shop/busiConfig/v1/ticketMapV2";
constexpr const char *kTicketTemplate = "shop/busiConfig/v1/ticketTemplateMap";
constexpr const char *kTicketPreview = "shop/busiConfig/v1/templatePreview";
constexpr const char *kTicketUpdate = "shop/busiConfig/v1/updateTicketTemplate";

class TicketTemplateFlowTest : public PrintSettingsFlowTest {
protected:
    void SetUp() override
    {
        PrintSettingsFlowTest::SetUp();
        server.setResponder([](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(QLatin1String(kTicketKinds)))
                return FakeReply::envelope("00", "ok", fixture("kinds.json"));
            if (r.path.endsWith(QLatin1String(kTicketTemplate)))
                return FakeReply::envelope("00", "ok", fixture("goods_template.json"));
            if (r.path.endsWith(QLatin1String(kTicketPreview)))
                return FakeReply::envelope("00", "ok", fixture("goods_preview.json"));
            if (r.path.endsWith(QLatin1String(kTicketUpdate)))
                return FakeReply::envelope("00", "saved");
            return std::nullopt;
        });
    }
    static Json fixture(const char *name)
    {
        QFile file(QStringLiteral(CASHIER_TEST_DATA_DIR "/module/ticket_template/") + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return Json::parse(file.readAll().toStdString());
    }
    // Waits for `done`, the fake clock running on while the program idles (the state view's delay).
    bool until(const std::function<bool()> &done) { return IdleClock::runPaced(clock, done); }
    TicketManagerLogic *logic() const { return TicketManagerLogic::to(); }

    // The page on the templates tab, its first template drawn.
    void openTemplates(const char *language = "zh", const char *country = "CN")
    {
        openPage(language, country);
        tap("configManagerTab_2");
        ASSERT_TRUE(shown("ticketMapRow_0_0"));
        ASSERT_TRUE(until([&] { return logic()->curTicketId() == TicketManagerLogic::accountTicketId; }));
        ASSERT_TRUE(until([&] { return visibleItem("ticketPreviewRow_0") && visibleItem("ticketEditSave"); }));
    }
    // The row of a ticket in the kind list: "ticketMapRow_<group>_<row>".
    QByteArray rowOf(const QString &ticketId) const
    {
        const auto &groups = *logic()->ticketKindGroups();
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const auto tickets = TicketManagerLogic::getTicketList(groups[g]);
            for (qsizetype i = 0; i < tickets.size(); ++i)
                if (tickets[i].ticketId == ticketId)
                    return QStringLiteral("ticketMapRow_%1_%2").arg(g).arg(i).toLatin1();
        }
        return {};
    }
    void chooseMakeTicket()
    {
        const QByteArray row = rowOf(TicketManagerLogic::makeTicketId);
        ASSERT_FALSE(row.isEmpty());
        tap(row.constData());
        ASSERT_TRUE(until([&] { return logic()->curTicketId() == TicketManagerLogic::makeTicketId; }));
        ASSERT_TRUE(until([&] {
            QQuickItem *item = harness->find(QString::fromLatin1(row));
            return item && item->property("color").value<QColor>() == QColor(0xFF1577F1u);
        }));
    }
    bool visibleItem(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item && item->isVisible();
    }
};

} // namespace

TEST_F(TicketTemplateFlowTest, AKitchenTicketIsEditedAndSavedBehindTheGate)
{
    openTemplates();
    // The account ticket is highlighted first; nothing is selected, so the editor has its buttons alone.
    EXPECT_FALSE(visibleItem("ticketEditDelete"));
    EXPECT_TRUE(visibleItem("ticketEditSave"));
    chooseMakeTicket();

    // The quantity: selected by a tap, hidden by a second, shown again by a third.
    const auto quantityShown = [&] {
        for (const TicketContentDetail &group : logic()->templateGroups())
            for (const ConfigList &c : group.configList.value_or(QList<ConfigList>{}))
                if (c.columnName == QLatin1String("skuNum"))
                    return TicketUtil::isConfigActive(c.status);
        return false;
    };
    tap("ticketChip_skuNum");
    ASSERT_TRUE(until([&] { return logic()->selectedColumn() == QLatin1String("skuNum"); }));
    ASSERT_TRUE(until([&] { return visibleItem("ticketEditDelete"); }));
    tap("ticketChip_skuNum");
    ASSERT_TRUE(until([&] { return !quantityShown(); }));
    tap("ticketChip_skuNum");
    ASSERT_TRUE(until([&] { return quantityShown(); }));

    // The goods row: its name takes top space up to the limit and back.
    tap("ticketPreviewColumns_2");
    ASSERT_TRUE(until([&] { return logic()->selectedColumn() == QLatin1String("skuName"); }));
    ASSERT_TRUE(until([&] { return visibleItem("ticketEditTopSpace"); }));
    EXPECT_EQ(textOf("ticketEditTopSpaceValue"), QStringLiteral("0"));
    tap("ticketEditTopSpaceMinus");
    EXPECT_EQ(textOf("ticketEditTopSpaceValue"), QStringLiteral("0"));
    tap("ticketEditTopSpacePlus");
    ASSERT_TRUE(until([&] { return textOf("ticketEditTopSpaceValue") == QStringLiteral("1"); }));
    // A choice of size follows at once in the editor.
    tap("ticketEditSize_1");
    ASSERT_TRUE(until([&] {
        return harness->find(QStringLiteral("ticketEditSize_1"))->property("current").toBool();
    }));

    // Saving asks the gate, then posts the template with the raised top space.
    const auto before = server.requestsTo(QString::fromLatin1(kTicketUpdate)).size();
    tap("ticketEditSave");
    ASSERT_TRUE(until([&] { return server.requestsTo(QString::fromLatin1(kTicketUpdate)).size() > before; }));
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::ticketModelUpdate);
    const Json body = lastBody("/shop/busiConfig/v1/updateTicketTemplate");
    EXPECT_NE(body.dump().find("\"topSpace\":1"), std::string::npos) << body.dump();
}

TEST_F(TicketTemplateFlowTest, ARefusedGateSavesNothing)
{
    openTemplates();
    gate.grant = false;
    tap("ticketEditSave");
    ASSERT_TRUE(until([&] { return !gate.asked.isEmpty() && gate.asked.last() == StaffPermissionType::ticketModelUpdate; }));
    ASSERT_TRUE(harness->settleEvents());
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kTicketUpdate)).isEmpty());
}

TEST_F(TicketTemplateFlowTest, ACollapsedKindKeepsItsHeaderAndReopens)
{
    openTemplates();
    tap("ticketMapGroupHeader_1");
    ASSERT_TRUE(until([&] { return harness->find(QStringLiteral("ticketMapRow_1_0")) == nullptr; }));
    EXPECT_TRUE(visibleItem("ticketMapGroupHeader_1"));
    tap("ticketMapGroupHeader_1");
    ASSERT_TRUE(until([&] { return visibleItem("ticketMapRow_1_0"); }));
}

TEST_F(TicketTemplateFlowTest, TheTemplatesTabInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        openTemplates(language, country);
        chooseMakeTicket();
        // A goods-row element selected: the make ticket's top-space row shows.
        tap("ticketPreviewColumns_2");
        ASSERT_TRUE(until([&] { return visibleItem("ticketEditTopSpace"); }));
        snapshotIn("module/ticket_template", "templates_goods_row", language, country);
        // The bar code: no style rows, only the delete row.
        tap("ticketPreviewRow_1");
        ASSERT_TRUE(until([&] { return logic()->selectedColumn() == QLatin1String("barCode"); }));
        ASSERT_TRUE(until([&] { return visibleItem("ticketEditDelete"); }));
        EXPECT_FALSE(visibleItem("ticketEditTopSpace"));
        EXPECT_FALSE(visibleItem("ticketEditBold"));
        snapshotIn("module/ticket_template", "templates_bar_code", language, country);
        closePage();
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(TicketTemplateFlowTest);
