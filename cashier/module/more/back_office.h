#pragma once

#include "pub/entity/login/login_response_entity.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

// The web back office: its address carries the interface language, the signed-in user and the
// program's version. Opened from the More page and from the store operation settings.
namespace BackOffice {
// "zh-CN" for country "CN", else "zh-TW" for language "zh", else "en-US" for country "US", else "".
QString languageParam(const QString &languageCode, const QString &countryCode);
// The login record as JSON without its access token and with no rights list; the empty text as
// JSON without a login. Raw: the address encodes it.
QString userInfoParam(const std::optional<LoginResponseEntity> &login);
// The address for the current language, user and version.
QString address();
// Opens the address in the browser (not awaited), copies it to the clipboard, and, while `page`
// is still shown, tells how to log in there; closing that tip opens the data sync so that what was
// changed in the back office is loaded again.
QCoro::Task<> openBackOffice(QPointer<QQuickItem> page);
} // namespace BackOffice
