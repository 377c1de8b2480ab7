#pragma once

// The goods management dialogs on the dialog stage: signed in to a shop (the requests' envelope
// needs it), and the list chooser's rows as they are shown, tapped and marked.
#include "dialog_stage_fixture.h"

#include "module/commodity_manager/add_commodity/choosers/commodity_select_type_logic.h"
#include "pub/entity/cart/cart_record_hooks.h"

// Signed in to shop S1 of merchant M1.
inline void signInGoodsManager()
{
    CartRecordHooks::instance().loginResponse = []() -> std::optional<LoginResponseEntity> {
        LoginResponseEntity login;
        login.merchId = QStringLiteral("M1");
        login.shopId = QStringLiteral("S1");
        return login;
    };
}

struct GoodsChooserStageTest : FeatureStageTest {
    GoodsChooserStageTest() : FeatureStageTest("commodity_manager") {}
    bool closed(const DialogHandle &handle) { return harness->waitFor([&] { return !handle.isOpen(); }); }
    static FakeReply listOf(Json rows) { return FakeReply::envelope("00", "ok", {{"rows", std::move(rows)}}); }
    // The rows as shown, once the chooser's list has arrived.
    QStringList shownRows(CommoditySelectTypeLogic *logic)
    {
        EXPECT_NE(logic, nullptr);
        if (!logic)
            return {};
        EXPECT_TRUE(harness->waitFor([&] { return logic->loaded() || logic->failed(); }));
        harness->processEvents();
        QStringList out;
        for (int i = 0; harness->find(QStringLiteral("selectTypeRowText%1").arg(i)); ++i)
            out << textOf(QStringLiteral("selectTypeRowText%1").arg(i).toLatin1().constData());
        return out;
    }
    // The controller the chooser shown under that name was opened with.
    CommoditySelectTypeLogic *chooserLogic(const char *dialog)
    {
        QQuickItem *view = harness->find(QString::fromLatin1(dialog));
        return view ? qobject_cast<CommoditySelectTypeLogic *>(view->property("logic").value<QObject *>()) : nullptr;
    }
    void tapRow(int index) { tap(QStringLiteral("selectTypeRow%1").arg(index).toLatin1().constData()); }
    bool markedRow(int index)
    {
        QQuickItem *mark = harness->find(QStringLiteral("selectTypeRowMark%1").arg(index));
        return mark && mark->isVisible() && mark->property("name").toString().contains(QLatin1String("/check_icon"));
    }
};
