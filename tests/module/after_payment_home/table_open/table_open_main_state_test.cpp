// The opening panel's keypad rules, staff choice and confirm step, without drawing.
#include "module/after_payment_home/table_open/table_open_main_state.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "recording_toast_presenter.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class OpenPanelGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked = type;
        co_return allow;
    }
    bool allow = true;
    std::optional<StaffPermissionType> asked;
};

StaffInfo openPanelStaff(const char *id, const char *name)
{
    StaffInfo s;
    s.staffId = QString::fromLatin1(id);
    s.staffName = QString::fromLatin1(name);
    return s;
}

} // namespace

TEST(TableOpenMainStateTest, keypadKeysEditTheGuestCount)
{
    enum : int { clearKey = 9, zeroKey = 10, deleteKey = 11 };
    struct Case {
        const char *text;
        int selStart, selEnd;
        int key; // 0..8 are the digits 1..9
        const char *after;
        bool tooMany;
    };
    const Case cases[] = {
        {"4", 0, 1, 6, "7", false},            // the selected proposal is replaced
        {"4", 0, 1, zeroKey, "4", false},      // no count begins with 0
        {"", 0, 0, zeroKey, "", false},
        {"1", 1, 1, 1, "12", false},
        {"123", 3, 3, 0, "123", true},         // at most three digits
        {"123", 0, 3, 4, "123", true},         // also over a selection
        {"123", 3, 3, deleteKey, "12", false},
        {"123", 3, 3, clearKey, "", false},
        {"", 0, 0, clearKey, "", false},
        {"", 0, 0, deleteKey, "", false},
        {"12", 1, 1, deleteKey, "1", false},   // the cursor in the middle: the last one goes
        {"12", 1, 1, 4, "125", false},         // and a digit goes to the end
        {"305", 1, 2, deleteKey, "35", false}, // a selected range is removed
        {"30", 1, 2, zeroKey, "30", false},
    };
    for (const Case &c : cases) {
        const TableOpenKeyResult r =
            TableOpenMainState::pressKey(c.key, QString::fromLatin1(c.text), c.selStart, c.selEnd);
        EXPECT_EQ(r.text, QString::fromLatin1(c.after)) << c.text << " key " << c.key;
        EXPECT_EQ(r.tooMany, c.tooMany) << c.text << " key " << c.key;
    }
}

TEST(TableOpenMainStateTest, staffRowsToggleAndConfirmAsksThePermissionAndTheCount)
{
    RecordingToastPresenter toasts;
    OpenPanelGate gate;
    StaffPermissionHelper::setGate(&gate);
    TableOpenMainState state;
    state.start(QStringLiteral("4"), {});
    EXPECT_EQ(state.mode(), TableOpenMainState::peopleNum);
    EXPECT_TRUE(state.showPeopleRow());
    state.setStaffList({openPanelStaff("S1", "A"), openPanelStaff("S2", "B")});
    state.tapStaff(1);
    EXPECT_EQ(state.selectedStaffName(), QStringLiteral("B"));
    state.tapStaff(0);
    EXPECT_EQ(state.selectedStaffName(), QStringLiteral("A"));
    EXPECT_FALSE(state.staffRows().at(1).toMap().value(QStringLiteral("marked")).toBool());
    state.tapStaff(0);
    EXPECT_EQ(state.selectedStaffName(), QString()) << "the marked row again clears the choice";

    QSignalSpy confirmed(&state, &TableOpenMainState::confirmed);
    gate.allow = false;
    EXPECT_FALSE(QCoro::waitFor(state._confirm(QStringLiteral("4"), false)));
    gate.allow = true;
    EXPECT_FALSE(QCoro::waitFor(state._confirm(QString(), false)));
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text(QStringLiteral("table_open_input_people_num_tips"))});
    // A keyboard may put a count below 1 into the field; it is refused the same way.
    for (const char *none : {"0", "00", "000"}) {
        toasts.toasts.clear();
        EXPECT_FALSE(QCoro::waitFor(state._confirm(QString::fromLatin1(none), false))) << none;
        EXPECT_EQ(toasts.messages(), QStringList{Messages::text(QStringLiteral("table_open_input_people_num_tips"))}) << none;
    }
    toasts.toasts.clear();
    state.tapStaff(1);
    EXPECT_TRUE(QCoro::waitFor(state._confirm(QStringLiteral("12"), true)));
    EXPECT_EQ(gate.asked, StaffPermissionType::tableOpen);
    ASSERT_EQ(confirmed.size(), 1);
    const QVariantMap result = confirmed.first().first().toMap();
    EXPECT_EQ(result.value(QStringLiteral("peopleNum")).toString(), QStringLiteral("12"));
    EXPECT_TRUE(result.value(QStringLiteral("deposit")).toBool());
    EXPECT_EQ(tableOpenStaffOf(result)->staffId, QStringLiteral("S2"));

    // Without a proposed count the staff list shows and an empty count passes.
    TableOpenMainState commissionOnly;
    commissionOnly.start(QString(), {});
    EXPECT_EQ(commissionOnly.mode(), TableOpenMainState::commission);
    EXPECT_TRUE(QCoro::waitFor(commissionOnly._confirm(QString(), false)));
    // A fourth digit is refused with the notice.
    toasts.toasts.clear();
    EXPECT_EQ(commissionOnly.press(0, QStringLiteral("305"), 3, 3).value(QStringLiteral("text")).toString(), QStringLiteral("305"));
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text(QStringLiteral("dialog_maxPeople999"))});
    StaffPermissionHelper::setGate(nullptr);
}
