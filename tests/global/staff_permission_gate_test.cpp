// The permission gate through the program's own login services (the steps a login takes) and its
// real authorisation dialog in the overlay layer, answered by closing that overlay.
#include "global/shell_wiring.h"
#include "module/login/login_services.h"
#include "module/staff_permission/dialog/staff_permission_dialog_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"

#include "intl/messages.h"
#include "log_capture.h"
#include "net/local/sp_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "temp_home.h"

#include <QCoreApplication>
#include <QSet>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

// Exercises the permission gate by logging in with chosen resource codes, asking for an operation
// and checking the answer, the overlay and the remembered result. The fixture installs the login
// services before each test, and its login helper writes the user first, then clears and refills
// that user's permissions. Questions run as coroutines that stay suspended while the dialog is
// open, so the tests pump events before and after closing it. The singletons are shared between
// tests, which is why teardown closes the overlays and removes the default services. Further tests
// cover the stored copy, unreadable copies and the table of operations.
struct Answer {
    std::optional<bool> value;
    bool done = false;
};

// The task starts running at the call and carries on after the caller drops it, so the result
// comes back through the pointer. The pointed-to Answer has to stay alive until done is set, which
// happens last, after the value is written.
QCoro::Task<> ask(StaffPermissionType type, Answer *out)
{
    out->value = co_await StaffPermissionHelper::staffPermissionQuery(QStringLiteral("title"), type);
    out->done = true;
}

ResourceList resource(const QString &code)
{
    ResourceList r;
    r.menuId = QStringLiteral("M1");
    r.resourceCode = code;
    // The id differs from the code, so "orderCreate" becomes "R-orderCreate" and a mix-up of the
    // two fields shows in the stored text.
    r.resourceId = QStringLiteral("R-") + code;
    r.resourceName = code;
    r.resourceType = QStringLiteral("2");
    return r;
}

class StaffPermissionGateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so the tests can use the storage
        // without checking it again.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        ShellWiring::installLogin();
    }
    void TearDown() override
    {
        OverlayManager::instance().closeAll();
        LoginServices::setDefault(nullptr);
    }

    // What a successful login of `userId` does with its permission resources.
    static void login(const QString &userId, const QStringList &codes)
    {
        LoginResponseEntity record;
        record.userId = userId;
        record.shopId = QStringLiteral("S1");
        // The user is saved before the permissions because the stored copy's key contains the user
        // id, as in "_U1".
        UserInfoManager::instance().saveLoginInfo(record);
        QList<ResourceList> resources;
        for (const QString &code : codes)
            resources << resource(code);
        LoginServices &services = LoginServices::current();
        // Clearing comes first and without a condition. With an empty code list it is the only
        // step, so it alone must remove what the previous login left.
        services.clearStaffPermissionMenu();
        if (!resources.isEmpty())
            services.updateStaffPermissionMenu(resources);
    }
    static bool dialogOpen() { return OverlayManager::instance().containsTag(QString::fromLatin1(StaffPermissionDialogUtils::tag)); }
    static void flush() { QCoreApplication::processEvents(); }

    TempHome home;
};

// How the dialog is answered, when it opens.
enum class Reply { noDialog, closeIcon, maskTap };

TEST_F(StaffPermissionGateTest, answersFromTheOwnRightsOrElseFromTheDialog)
{
    // The expected value serves twice: as the answer to the question and as the entry left in the
    // permission cache.
    struct Case {
        const char *name;
        QStringList resources;
        StaffPermissionType type;
        Reply reply;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"granted code passes without a dialog", {"orderCreate", "reportQuery"}, StaffPermissionType::orderCreate,
         Reply::noDialog, true},
        {"missing code, close icon", {"orderCreate"}, StaffPermissionType::printerDelete, Reply::closeIcon, false},
        {"missing code, mask tap", {"orderCreate"}, StaffPermissionType::printerDelete, Reply::maskTap, false},
        {"no resources at all", {}, StaffPermissionType::tableOpen, Reply::closeIcon, false},
        {"the points code grants the points changes", {"queryScoreChangeDetail"},
         StaffPermissionType::vipQueryScoreChangeDetail, Reply::noDialog, true},
        {"the value's name does not", {"vipQueryScoreChangeDetail"}, StaffPermissionType::vipQueryScoreChangeDetail,
         Reply::closeIcon, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh login because the singletons keep answers. The fifth case leaves
        // a granted answer for the same operation that the sixth expects to be refused.
        login(QStringLiteral("U1"), c.resources);
        // Twice: a refusal is remembered but the dialog still asks again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            Answer answer;
            ask(c.type, &answer);
            flush();
            // Fatal, because the replies below make sense only with the dialog in the expected
            // state.
            ASSERT_EQ(dialogOpen(), c.reply != Reply::noDialog) << "attempt " << attempt;
            if (c.reply == Reply::closeIcon) {
                OverlayManager::instance().closeByTag(QString::fromLatin1(StaffPermissionDialogUtils::tag), false);
            } else if (c.reply == Reply::maskTap) {
                // The mask is tapped by overlay id, not by tag, so the id is read from the last
                // row of the overlay model. The assertion above has already established that the
                // dialog is open.
                const QModelIndex last = OverlayManager::instance().index(OverlayManager::instance().rowCount() - 1);
                const int id = OverlayManager::instance().data(last, OverlayManager::OverlayIdRole).toInt();
                ASSERT_TRUE(OverlayManager::instance().maskTapped(id));
            }
            flush();
            ASSERT_TRUE(answer.done);
            // The value is optional, so an empty answer differs from false and cannot pass as a
            // refusal.
            EXPECT_EQ(answer.value, c.expected);
            EXPECT_FALSE(dialogOpen());
        }
        const QString code = StaffPermissionTypes::code(c.type);
        // The cache is keyed by the code, not the name. The fallback is the opposite of the
        // expected value, so a missing entry fails: with false expected, an absent key yields
        // true.
        EXPECT_EQ(StaffPermissionManager::instance().permissionCache().value(code, !c.expected), c.expected);
    }
}

TEST_F(StaffPermissionGateTest, aSecondLoginWipesTheFirstUsersAnswersAndStoredCopy)
{
    login(QStringLiteral("U1"), {"orderCreate"});
    EXPECT_TRUE(StaffPermissionManager::instance().isAuthorized(StaffPermissionType::orderCreate));
    // The stored copy under "_" and the user id (no shop detail held yet), one object per resource.
    const auto stored = SpManager::getDynamic(QStringLiteral("_U1"));
    // The entry is a string containing JSON, not a JSON array, and it must exist before its type
    // can be asked.
    ASSERT_TRUE(stored && stored->is_string());
    // Compared as exact text, so a change in key order, spacing or the set of fields fails here.
    EXPECT_EQ(stored->get<std::string>(),
              R"([{"menuId":"M1","resourceCode":"orderCreate","resourceId":"R-orderCreate","resourceName":"orderCreate","resourceType":"2"}])");
    // A manager made now reads it back.
    StaffPermissionMenuManager reread;
    ASSERT_TRUE(reread.resourceList().has_value());
    EXPECT_EQ(reread.resourceList()->at(0).resourceCode, QStringLiteral("orderCreate"));

    // The user id stays the same, so the earlier grant has to go because of the login itself, not
    // because the user changed.
    login(QStringLiteral("U1"), {"reportQuery"});
    EXPECT_FALSE(StaffPermissionManager::instance().isAuthorized(StaffPermissionType::orderCreate));
    EXPECT_TRUE(StaffPermissionManager::instance().isAuthorized(StaffPermissionType::reportQuery));

    // A login without resources leaves nothing behind: memory, answers and the stored copy go.
    login(QStringLiteral("U1"), {});
    // No permissions is an absent list, not an empty one.
    EXPECT_FALSE(StaffPermissionMenuManager::instance().resourceList().has_value());
    EXPECT_FALSE(SpManager::contains(QStringLiteral("_U1")));
    EXPECT_FALSE(StaffPermissionManager::instance().isAuthorized(StaffPermissionType::reportQuery));
}

TEST_F(StaffPermissionGateTest, anUnreadableStoredCopyIsLoggedAndIgnored)
{
    // Only the user is saved, without the login helper, so the key is "_U7" and no service writes
    // over the values placed there.
    LoginResponseEntity record;
    record.userId = QStringLiteral("U7");
    UserInfoManager::instance().saveLoginInfo(record);
    struct Case {
        const char *name;
        SpManager::Json value;
    };
    // Each value fails at a different point: valid JSON that is no array, text that does not
    // parse, a stored boolean instead of text, and an array element whose code is a number.
    const std::vector<Case> cases = {
        {"a JSON object", SpManager::Json(R"({"resourceCode":"orderCreate"})")},
        {"not JSON", SpManager::Json("[{")},
        {"not text", SpManager::Json(true)},
        {"a malformed element", SpManager::Json(R"([{"resourceCode":5}])")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.value.is_string())
            QCoro::waitFor(SpManager::putString(QStringLiteral("_U7"), QString::fromStdString(c.value.get<std::string>())));
        else
            QCoro::waitFor(SpManager::putBool(QStringLiteral("_U7"), c.value.get<bool>()));
        // The capture must exist before the menu manager, since constructing the manager is what
        // reads the stored copy and logs the error.
        LogCapture log;
        StaffPermissionMenuManager menu;
        EXPECT_FALSE(menu.resourceList().has_value());
        EXPECT_EQ(log.matching(QStringLiteral("_readStaffPermissionMenuDataFromLocal error:")).size(), 1);
        // This gate works on the local menu, not the shared one. The menu is declared first and so
        // outlives it.
        StaffPermissionManager gate(&menu);
        EXPECT_FALSE(gate.isAuthorized(StaffPermissionType::orderCreate));
    }
}

TEST_F(StaffPermissionGateTest, theTableHoldsTheOperationsInOrderWithTranslatedTitles)
{
    const auto &rows = StaffPermissionTypes::all();
    // Fatal, so that front and back are not called on an empty table.
    ASSERT_EQ(rows.size(), 126u);
    EXPECT_EQ(rows.front().name, QStringLiteral("tableOpen"));
    EXPECT_EQ(rows.back().name, QStringLiteral("debtExport"));
    EXPECT_EQ(StaffPermissionTypes::toString(StaffPermissionType::centerShift), QStringLiteral("StaffPermissionType.centerShift"));
    EXPECT_EQ(toString(StaffPermissionVerifyType::smsCode), QStringLiteral("StaffPermissionVerifyType.smsCode"));
    const Messages::Table *zh = Messages::instance().table(QStringLiteral("zh_CN"));
    const Messages::Table *en = Messages::instance().table(QStringLiteral("en_US"));
    ASSERT_TRUE(zh && en);
    QSet<QString> codes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StaffPermissionTypeInfo &row = rows[i];
        SCOPED_TRACE(row.name.toStdString());
        // The enum value doubles as the row index, so enum and table must be reordered together.
        EXPECT_EQ(static_cast<std::size_t>(row.type), i);
        EXPECT_EQ(StaffPermissionTypes::fromName(row.name), row.type);
        // Compares two truth values: code and name must match in every row but one, and must
        // differ in that one.
        EXPECT_EQ(row.code == row.name, row.type != StaffPermissionType::vipQueryScoreChangeDetail);
        // The module picks the prefix and the code ends the key. For the row whose code differs
        // from its name, the key therefore ends in "queryScoreChangeDetail".
        const QString prefix = row.module == QLatin1String("deposits") ? QStringLiteral("deposit_authorization_")
            : row.module == QLatin1String("credit")                    ? QStringLiteral("debt_authorization_")
                                                                       : QStringLiteral("account_authorization_");
        EXPECT_EQ(row.titleKey, prefix + row.code);
        EXPECT_TRUE(zh->contains(row.titleKey));
        EXPECT_TRUE(en->contains(row.titleKey));
        codes.insert(row.code);
    }
    // A set drops duplicates, so 126 entries from 126 rows means no two operations share a code. A
    // shared code would also share one cache entry.
    EXPECT_EQ(codes.size(), 126);
}

} // namespace
