#include "module/takeaway/jd_sq_state.h"

#include "utils/deployment_config.h"

QString JdSqState::merchantUrl()
{
    return DeploymentConfig::instance().value(QStringLiteral("takeaway/jd_merchant_url"), QStringLiteral("https://store.jddj.com/"));
}

#include "moc_jd_sq_state.cpp"
