/*
 * Reads the test page's address from the deployment configuration, passing an example address as
 * the default.
 */
#include "module/debug/pages/widget2img/widget2img_settings.h"

#include "utils/deployment_config.h"

QString Widget2imgSettings::qrUrl()
{
    return DeploymentConfig::instance().value(QStringLiteral("debug/qr_url"), QStringLiteral("https://www.example.com/"));
}

#include "moc_widget2img_settings.cpp"
