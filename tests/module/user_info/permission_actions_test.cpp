// The permission requests: one queue for the whole program, so that one question is open at a time
// and a failed one does not hold up the next; the platform's own answers on this machine.
#include "module/user_info/permission/device_permission_platform.h"
#include "module/user_info/permission/permission_actions.h"
#include "module/user_info/permission/permission_helper.h"

#include "event_wait.h"
#include "stand_in_permission_platform.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

PermissionStatusMap onlyStatus(Permission permission, PermissionStatus status) { return {{permission, status}}; }

// Back-to-back requests: the second reaches the platform only once the first is answered, whatever
// that answer; each caller gets its own answer, in order.
TEST(PermissionActionsTest, aRequestAsksThePlatformOnlyAfterTheOneBeforeItIsAnswered)
{
    struct Case {
        const char *name;
        PermissionAnswer firstAnswer;
        bool firstFails;
    };
    const std::vector<Case> cases{
        {"granted", onlyStatus(Permission::camera, PermissionStatus::granted), false},
        {"failed", std::unexpected(QStringLiteral("platform busy")), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StandInPermissionPlatform platform;
        auto first = PermissionActions::request(Permission::camera);
        auto second = PermissionActions::request(Permission::camera);
        auto third = PermissionListActions::request({Permission::camera, Permission::microphone});
        ASSERT_EQ(platform.questions.size(), 1u);

        platform.answer(0, c.firstAnswer);
        ASSERT_TRUE(waitForEvents([&] { return platform.questions.size() == 2u; }));
        EXPECT_EQ(platform.questions[1]->permissions, QList<Permission>{Permission::camera});
        const auto firstResult = QCoro::waitFor(first);
        EXPECT_EQ(firstResult.has_value(), !c.firstFails);
        if (c.firstFails)
            EXPECT_EQ(firstResult.error(), QStringLiteral("platform busy"));
        else
            EXPECT_EQ(*firstResult, PermissionStatus::granted);

        platform.answer(1, onlyStatus(Permission::camera, PermissionStatus::permanentlyDenied));
        ASSERT_TRUE(waitForEvents([&] { return platform.questions.size() == 3u; }));
        EXPECT_EQ(QCoro::waitFor(second), PermissionStatus::permanentlyDenied);

        const PermissionStatusMap both{{Permission::camera, PermissionStatus::granted},
                                       {Permission::microphone, PermissionStatus::denied}};
        platform.answer(2, both);
        EXPECT_EQ(QCoro::waitFor(third), PermissionAnswer(both));
        EXPECT_EQ(platform.questions.size(), 3u);
    }
}

// An answer that leaves the permission out counts as not decided; the status is asked directly,
// even while a question is open.
TEST(PermissionActionsTest, aMissingAnswerIsDeniedAndTheStatusIsNotQueued)
{
    StandInPermissionPlatform platform;
    platform.statuses[Permission::microphone] = PermissionStatus::granted;
    auto open = PermissionActions::request(Permission::camera);
    EXPECT_EQ(QCoro::waitFor(PermissionActions::status(Permission::microphone)), PermissionStatus::granted);
    EXPECT_TRUE(QCoro::waitFor(openAppSettings()));
    EXPECT_EQ(platform.settingsOpened, 1);

    platform.answer(0, onlyStatus(Permission::microphone, PermissionStatus::granted));
    EXPECT_EQ(QCoro::waitFor(open), PermissionStatus::denied);
}

// This machine asks no question: a permission is granted while its device is there and restricted
// without one, for a status as for a request; Bluetooth needs no permission at all.
TEST(PermissionActionsTest, theMachineGrantsWhatItHasADeviceFor)
{
    struct Case {
        bool camera;
        bool microphone;
        PermissionStatus cameraStatus;
        PermissionStatus microphoneStatus;
    };
    const std::vector<Case> cases{
        {true, false, PermissionStatus::granted, PermissionStatus::restricted},
        {false, true, PermissionStatus::restricted, PermissionStatus::granted},
        {false, false, PermissionStatus::restricted, PermissionStatus::restricted},
    };
    for (const Case &c : cases) {
        DevicePermissionPlatform platform([&c](Permission p) { return p == Permission::camera ? c.camera : c.microphone; });
        EXPECT_EQ(QCoro::waitFor(platform.status(Permission::camera)), c.cameraStatus);
        EXPECT_EQ(QCoro::waitFor(platform.status(Permission::microphone)), c.microphoneStatus);
        const PermissionAnswer answer = QCoro::waitFor(platform.request({Permission::camera, Permission::microphone}));
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, (PermissionStatusMap{{Permission::camera, c.cameraStatus}, {Permission::microphone, c.microphoneStatus}}));
        EXPECT_FALSE(QCoro::waitFor(platform.openAppSettings()));
    }
    EXPECT_TRUE(QCoro::waitFor(PermissionHelper::hasBluetoothPermissions()));
    EXPECT_TRUE(QCoro::waitFor(PermissionHelper::requestBluetoothPermissions()));
}

} // namespace
