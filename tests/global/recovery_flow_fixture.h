#pragma once

// What the flows after a restart share: the fast-food fixture logged in as shop S1, and the
// message of the notice the next login shows.

#include "global/module/quick_meal/quick_meal_checkout_pay_fixture.h"

#include "module/account_manager/account_repayment_logic.h"
#include "module/member/member_dialogs.h"
#include "module/member/member_recharge_state.h"
#include "pub/manager/common_data_manager.h"
#include "pub/widget/dialog/dialog_utils.h"

#include "net/local/sp_manager.h"
#include "pub/service/money_action_book.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QDir>
#include <QProcess>

#include <nlohmann/json.hpp>

#include <optional>

class RecoveryFlowTest : public QuickMealPayTest {
protected:
    void SetUp() override
    {
        QuickMealPayTest::SetUp();
        LoginResponseEntity login;
        login.shopId = QStringLiteral("S1");
        login.userId = QStringLiteral("U2");
        UserInfoManager::instance().saveLoginInfo(login);
        ShopDetail shop;
        shop.shopId = QStringLiteral("S1");
        UserInfoManager::instance().setShopDetail(shop);
    }

    // The restart after a kill -9: runs this test program's case `childCase` as a child (with
    // `envName` set to `envValue`), waits until it prints `said` and the path of its settings store,
    // kills it with the request on its way, and makes the one money action the child kept this
    // program's kept action. Returns that record (nothing after a failure, which it reports) and
    // puts what the child printed in `printed`.
    std::optional<nlohmann::ordered_json> takeOverTheKilledChildsAction(const QString &childCase, const char *envName,
                                                                        const QString &envValue, const QByteArray &said,
                                                                        QByteArray *printed = nullptr)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(envName), envValue);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + childCase});
        QByteArray out;
        while (!out.contains(said) || !out.mid(out.indexOf(said)).contains('\n')) {
            if (!child.waitForReadyRead(120000)) {
                // How the child ended, and what it wrote to its error stream, tell a start that
                // failed from a child that crashed or waited.
                out += child.readAllStandardOutput();
                ADD_FAILURE() << "the child never said \"" << said.toStdString() << "\": " << out.toStdString()
                              << "\nchild state " << int(child.state()) << ", error " << int(child.error()) << " ("
                              << child.errorString().toStdString() << "), exit " << child.exitCode() << " status "
                              << int(child.exitStatus()) << "\nits error stream: "
                              << child.readAllStandardError().right(4000).toStdString();
                return std::nullopt;
            }
            out += child.readAllStandardOutput();
        }
        child.kill();
        if (!child.waitForFinished(120000)) {
            ADD_FAILURE() << "the killed child did not end";
            return std::nullopt;
        }
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        if (printed)
            *printed = out;
        const qsizetype at = out.indexOf(said) + said.size();
        const QString storePath = QString::fromUtf8(out.mid(at, out.indexOf('\n', at) - at));
        // The killed child could not remove its temporary home; this test does, once it is read.
        const qsizetype homeAt = out.indexOf("home: ") + 6;
        const QString childHome = QString::fromUtf8(out.mid(homeAt, out.indexOf('\n', homeAt) - homeAt));
        const auto left = SpManager::loadFile(storePath);
        if (childHome.startsWith(QDir::tempPath() + QLatin1Char('/')))
            QDir(childHome).removeRecursively();

        // The restart: what the killed program left in its store is this program's store now.
        if (!left.has_value()) {
            ADD_FAILURE() << "the child's store cannot be read: " << storePath.toStdString();
            return std::nullopt;
        }
        const auto kept = left->find(MoneyActionBook::settingsKey);
        if (kept == left->end() || !kept->is_array() || kept->size() != 1) {
            ADD_FAILURE() << "the action was not recorded, once, before it left: "
                          << (kept == left->end() ? std::string("nothing kept") : kept->dump());
            return std::nullopt;
        }
        // The store keeps each record of a list as its JSON text.
        const nlohmann::ordered_json record = (*kept)[0].is_string()
                                                  ? nlohmann::ordered_json::parse((*kept)[0].get<std::string>())
                                                  : (*kept)[0];
        if (!QCoro::waitFor(SpManager::putObjectList(QString::fromLatin1(MoneyActionBook::settingsKey), {record}))
                 .value_or(false)) {
            ADD_FAILURE() << "the record could not be kept here";
            return std::nullopt;
        }
        return record;
    }

    // Cash ("PM1") and scan ("PM2") offered for credit repayments and member recharges; none again.
    static void offerCashAndScanForMoneyActions()
    {
        QList<PayTypeInfo> methods;
        for (const auto &[id, name, type] : {std::tuple{"PM1", "现金", "1"}, std::tuple{"PM2", "扫码", "2"}}) {
            PayTypeInfo info;
            info.id = QString::fromLatin1(id);
            info.paymentName = QString::fromUtf8(name);
            info.paymentType = QString::fromLatin1(type);
            methods << info;
        }
        CommonDataManager::instance().updateRePaymentList(
            std::make_shared<CommonDataManager::PayTypeList>(CommonDataManager::share(methods)));
        CommonDataManager::instance().updateShopRechargeList(CommonDataManager::share(methods));
    }
    static void withdrawMoneyActionMethods()
    {
        CommonDataManager::instance().updateRePaymentList(nullptr);
        CommonDataManager::instance().updateShopRechargeList(std::nullopt);
    }

    // The repayment of credit customer U0 (客户0, 20.00 used), its bills read, its first bill
    // chosen and paid by the method at `payType` (0 cash, 1 scan, as offered above).
    static std::unique_ptr<AccountRepaymentLogic> openRepaymentOfU0(int payType)
    {
        CreditUserList customer;
        customer.creditUserId = QStringLiteral("U0");
        customer.userName = QStringLiteral("客户0");
        customer.creditLimitUsed = QStringLiteral("2000");
        auto repayment = std::make_unique<AccountRepaymentLogic>(customer);
        QCoro::waitFor(repayment->startTask());
        repayment->toggleBill(0);
        repayment->choosePayType(payType);
        return repayment;
    }

    // The back office's recharge dialog of member `memberId`, its member and rules in (the rules
    // come from `rulesPath`); none when it did not open within `waitMs`.
    MemberRechargeState *openMemberRecharge(const QString &memberId, const QString &rulesPath, int waitMs)
    {
        const qsizetype asked = server.requestsTo(rulesPath).size();
        MemberDialogs::RechargeInputs inputs;
        inputs.memberId = memberId;
        inputs.tableId = QString();
        inputs.isBackOffice = true;
        DialogUtils::present(MemberDialogs::memberRecharge, inputs);
        MemberRechargeState *state = nullptr;
        if (!until(
                [&] {
                    stage.processEvents();
                    QQuickItem *dialog = stage.find(QStringLiteral("memberRechargeDialog"));
                    state = dialog ? qobject_cast<MemberRechargeState *>(dialog->property("rechargeState").value<QObject *>())
                                   : nullptr;
                    return state && state->hasMember() && server.requestsTo(rulesPath).size() > asked;
                },
                waitMs))
            return nullptr;
        return state;
    }

    // The customer's pay code typed into the scan dialog once it is open.
    void typeScanCode(int waitMs)
    {
        QQuickItem *field = nullptr;
        EXPECT_TRUE(until(
            [&] {
                stage.processEvents();
                return (field = stage.find(QStringLiteral("scanPayCodeField"))) != nullptr;
            },
            waitMs));
        if (field) {
            EXPECT_TRUE(stage.typeAndSubmit(field, QStringLiteral("281234567890123456")));
        }
    }

    // The message of the alert on top, once one is there.
    std::optional<QString> alertMessage()
    {
        DialogActions *alert = nullptr;
        if (!until([&] {
                stage.processEvents();
                for (const NavEntry &e : nav().stack())
                    if (e.dialog && e.source.toString().contains(QLatin1String("AlertControllerDialog")))
                        alert = qobject_cast<DialogActions *>(
                            e.arguments.value(QStringLiteral("actions")).value<QObject *>());
                return alert != nullptr;
            }))
            return std::nullopt;
        return alert->texts().value(QStringLiteral("message")).toString();
    }
};
