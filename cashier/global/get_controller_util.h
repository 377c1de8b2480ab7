#pragma once

#include <QString>
#include <QList>

// The app-wide controllers, put once when the navigator starts, in this order. Permanent ones are
// never released; a type whose code has not landed yet is skipped until its factory is registered.
namespace GetControllerUtil {
struct AppController {
    QString type;
    bool permanent;
};
const QList<AppController> &appControllers();
void initGetController();
} // namespace GetControllerUtil
