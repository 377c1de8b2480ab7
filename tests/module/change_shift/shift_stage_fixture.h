#pragma once

// The shift screens on the shift feature's own stage, against the fake merchant server: a
// signed-in cashier, a permission gate whose answer a case sets, and the shift page put under the
// stage's dialogs when a case opens it.

#include "dialog_stage_fixture.h"

#include "module/change_shift/open_shift_dialog_utils.h"
#include "module/change_shift/open_shift_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/routers.h"
#include "utils/common_utils.h"

#include <QTimeZone>

namespace shift_stage {

inline const char *kShopShiftPath = "shop/shopManage/v1/queryShopShift";
inline const char *kOpenShiftPath = "report/tessaryReport/v1/openShift";
inline const char *kStatusPath = "report/tessaryReport/v1/queryOpenShiftStatus";
inline const char *kOpenListPath = "report/tessaryReport/v1/queryOpenShiftList";
inline const char *kBeginPath = "report/tessaryReport/v1/beginHandoverShift";

class ShiftGate final : public StaffPermissionGate {
public:
    bool answer = true;
    QList<StaffPermissionType> asked;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return answer;
    }
};

// A shift definition as the server lists it.
inline nlohmann::ordered_json shopShift(const char *id, const char *name, const char *start, const char *end)
{
    return {{"shiftId", id}, {"shiftName", name}, {"startTime", start}, {"endTime", end}};
}

struct ShiftStageTest : FeatureStageTest {
    ShiftStageTest() : FeatureStageTest("change_shift") {}
    ShiftGate gate;
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        LoginResponseEntity login;
        login.userId = QStringLiteral("staff-7");
        login.userName = QStringLiteral("13800001111");
        UserInfoManager::instance().saveLoginInfo(login);
    }
    void TearDown() override
    {
        StaffPermissionHelper::setGate(nullptr);
        FeatureStageTest::TearDown();
    }
    // The clock at that local time of 2026-12-28.
    void at(int hour, int minute) { clock.setNow(QDateTime(QDate(2026, 12, 28), QTime(hour, minute))); }
    void serveShifts(const std::vector<nlohmann::ordered_json> &rows)
    {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto &row : rows)
            list.push_back(row);
        server.setReply(QString::fromLatin1(kShopShiftPath), FakeReply::envelope("00", "ok", {{"rows", list}}));
    }
    // Opens the dialog as a payment road does, through the entry the shift feature installs; waits
    // until the shop's shifts have been answered and drawn (`buttons` of them).
    void openDialog(int buttons)
    {
        ASSERT_TRUE(bool(CommonUtils::openShiftDialog()));
        CommonUtils::openShiftDialog()();
        ASSERT_TRUE(shown("openShiftDialog"));
        ASSERT_TRUE(harness->waitFor([&] {
            return logic() && logic()->property("shiftsAnswered").toBool();
        }));
        harness->processEvents();
        ASSERT_EQ(logic()->property("shiftNames").toStringList().size(), buttons);
    }
    QObject *logic() const
    {
        QQuickItem *dialog = harness->find(QStringLiteral("openShiftDialog"));
        return dialog ? dialog->property("logic").value<QObject *>() : nullptr;
    }
    int chosen() const
    {
        for (int i = 0; i < 10; ++i)
            if (QQuickItem *b = harness->find(QStringLiteral("shiftButton_%1").arg(i)); b && b->property("chosen").toBool())
                return i;
        return -1;
    }
    // The shift page under the stage, its route entered as the navigator enters it.
    void openPage()
    {
        AppNavigator::instance().push(QStringLiteral("/changeShiftView"));
        ASSERT_NE(OpenShiftLogic::to(), nullptr);
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("ChangeShiftView")));
        ASSERT_TRUE(shown("changeShiftView"));
    }
    void serveStatus(bool open)
    {
        server.setReply(QString::fromLatin1(kStatusPath), FakeReply::envelope("00", "ok", {{"detail", open}}));
    }
    void serveOpenShift(nlohmann::ordered_json detail)
    {
        server.setReply(QString::fromLatin1(kOpenListPath), FakeReply::envelope("00", "ok", {{"detail", std::move(detail)}}));
    }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
};

} // namespace shift_stage
