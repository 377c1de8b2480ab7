#pragma once

// The waiter's road on the program's root view: the signed-in staff member's rights, the pictures
// taken once the page's slide-in and the toasts have ended, and a goods catalogue on the fake
// merchant server (the goods details of tests/data/module/options/goods_details.json, held in the
// goods cache as the login's data sync leaves them, and the goods list the ordering page's browser
// asks for).

#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "global/app_start.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/service/cache_service.h"
#include "screenshot.h"

#include <QFile>

struct WaiterRoadTest : TableRootViewTest {
    void SetUp() override
    {
        TableRootViewTest::SetUp();
        AppStart::installServices();
        // The program's own gate answers from these rights.
        grant({"tableOpen", "orderCreate", "orderAddGoods", "orderAddNewGoods", "orderGoodsRemark", "orderRemark",
               "orderCancel"});
        ShopBusiConfigDto config;
        config.isOpenEmployeeCommission = QStringLiteral("1");
        UserInfoManager::instance().setShopBusiConfigDto(config);
    }
    void TearDown() override
    {
        closeRoot();
        UserInfoManager::instance().setShopBusiConfigDto(std::nullopt);
        TableRootViewTest::TearDown();
    }

    // The catalogue of one selling group: noodles with sizes, practices and add-ons, a set meal with
    // fixed items and two optional groups, and rice.
    void serveGoods()
    {
        QFile file(QStringLiteral(CASHIER_TEST_DATA_DIR "/module/options/goods_details.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const TableJson details = TableJson::parse(file.readAll().toStdString());
        TableJson spus = TableJson::array();
        for (const char *id : {"noodle", "combo", "rice"}) {
            const TableJson &detail = details[id];
            auto parsed = GoodsSpuEntityDetail::fromJson(detail);
            ASSERT_TRUE(parsed.has_value()) << id;
            CacheService::instance().addGoodsDetailByMap(QString::fromLatin1(id), *parsed);
            TableJson spu{{"spuId", id}, {"spuName", detail["spuName"]}, {"spuType", detail["spuType"]},
                          {"spuDefSalePrice", detail["skuList"][0]["salePrice"]}, {"groupId", "g1"}};
            if (detail.contains("languageSpuName"))
                spu["languageSpuName"] = detail["languageSpuName"];
            spus.push_back(std::move(spu));
        }
        server.setReply("shop/goodsSearch/v1/listGoodsSpu",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", TableJson::array({{{"groupId", "g1"}, {"groupName", "热菜"},
                                                                          {"groupType", "1"}, {"spuList", spus}}})}}));
    }

    // The picture once the page's slide-in (real time) and every toast (app clock) have ended.
    void shot(const QString &relative)
    {
        EXPECT_TRUE(harness->waitFor([&] {
            for (QQuickItem *toast : harness->findAll(QStringLiteral("toast")))
                if (toast->isVisible()) {
                    clock.advance(100);
                    return false;
                }
            for (QQuickItem *page : harness->findAll(QStringLiteral("afterOrderMeal")))
                if (page->isVisible() && page->mapToScene(QPointF(0, 0)).x() != 0)
                    return false;
            return true;
        }, 10000)) << relative.toStdString();
        harness->processEvents();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), relative + QStringLiteral(".png"), 0.02)) << relative.toStdString();
    }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
    // Every item of that name that lies on screen, in the order the view holds them.
    QList<QQuickItem *> allOnScreen(const QString &name) const
    {
        QList<QQuickItem *> out;
        for (QQuickItem *item : harness->findAll(name)) {
            if (!item->isVisible() || item->width() <= 0)
                continue;
            const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            if (c.x() >= 0 && c.y() >= 0 && c.x() < 1920 && c.y() < 1080)
                out << item;
        }
        return out;
    }
};
