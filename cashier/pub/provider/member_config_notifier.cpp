#include "pub/provider/member_config_notifier.h"

#include "pub/log/log_work.h"

void MemberConfigNotifierBase::logNoConfig()
{
    LogWork::writeLog(QStringLiteral(
                          "MemberConfigNotifier.fetchMemberConfig: getMemberConfig 返回 null，memberDiscountRule "
                          "退化为默认值 \"1\"（是会员即可享受优惠），rule==\"2\" 足额支付控制将失效"),
                      LogErrorType::exceptionError);
}
