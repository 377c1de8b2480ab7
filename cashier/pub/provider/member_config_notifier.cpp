#include "pub/provider/member_config_notifier.h"

#include "net/repository/member_api.h"
#include "pub/log/log_work.h"

void MemberConfigNotifierBase::logNoConfig()
{
    LogWork::writeLog(QStringLiteral(
                          "MemberConfigNotifier.fetchMemberConfig: getMemberConfig 返回 null，memberDiscountRule "
                          "退化为默认值 \"1\"（是会员即可享受优惠），rule==\"2\" 足额支付控制将失效"),
                      LogErrorType::exceptionError);
}

MemberConfigNotifier::MemberConfigNotifier(QObject *parent)
    : MemberConfigNotifierT<MemberConfigEntity>(
          []() -> QCoro::Task<std::optional<MemberConfigEntity>> {
              co_return co_await MemberApi::instance().getMemberConfig();
          },
          parent)
{
}

MemberConfigNotifier &MemberConfigNotifier::memberConfigProvider()
{
    static auto *notifier = new MemberConfigNotifier;
    return *notifier;
}

#include "moc_member_config_notifier.cpp"
