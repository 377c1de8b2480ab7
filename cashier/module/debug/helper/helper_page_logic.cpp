#include "module/debug/helper/helper_page_logic.h"

#include "module/debug/debug_services.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QPointer>

// One confirmation: what the dialog says, what the log line says, where the value goes.
struct HelperPageSteps {
    QString title;
    QString text;
    QString logLine;
    QString key;

    static HelperPageSteps of(HelperPageLogic::Row row)
    {
        if (row == HelperPageLogic::Row::httpDns)
            return {QStringLiteral("开启/关闭 HTTPDNS 直连"), QStringLiteral("开启/关闭 HTTPDNS 直连后，需要重新启动app才能生效"),
                    QStringLiteral("开启/关闭 HTTPDNS 直连: "), QString::fromLatin1(SpKeys::spUseHttpdns)};
        return {QStringLiteral("开启/关闭 Windows 证书校验"),
                QStringLiteral("开启/关闭 Windows 证书校验后，需要重新启动app才能生效"),
                QStringLiteral("开启/关闭 Windows证书校验: "), QString::fromLatin1(SpKeys::spBadCertification)};
    }

    // "determine": the log line, the stored value (awaited), the switch moved, the dialog closed,
    // then the program ends.
    static QCoro::Task<> confirm(QPointer<HelperPageLogic> logic, HelperPageLogic::Row row, bool value,
                                 DialogHandle dialog)
    {
        // A second tap while the value is being stored does nothing more.
        if (!logic || logic->_confirming)
            co_return;
        logic->_confirming = true;
        const HelperPageSteps steps = of(row);
        // Only the switch's position is kept: how connections check certificates is fixed by the
        // process start and never weakened here.
        LogWork::writeLog(steps.logLine + (value ? QStringLiteral("true") : QStringLiteral("false")),
                          LogErrorType::netError);
        co_await SpManager::putBool(steps.key, value);
        if (logic) {
            if (row == HelperPageLogic::Row::httpDns)
                logic->_useHttpDns = value;
            else
                logic->_useCertification = value;
            Q_EMIT logic->changed();
        }
        dialog.close(true);
        co_await DebugServices::current().exitApp();
    }

    static QCoro::Task<> run(QPointer<HelperPageLogic> logic, HelperPageLogic::Row row, bool value)
    {
        const HelperPageSteps steps = of(row);
        DialogAction onConfirm = [logic, row, value](const DialogHandle &handle) { confirm(logic, row, value, handle); };
        DialogUtils::AlertOptions options;
        options.title = steps.title;
        // "cancel" closes the dialog and leaves the switch and the stored value as they were.
        co_await DialogUtils::showAlertDialog(steps.text, onConfirm, options);
    }
};

HelperPageLogic::HelperPageLogic(QObject *parent)
    : QObject(parent)
    , _useHttpDns(LocalRepository::instance().readUseHTTPDNSFlag())
    , _useCertification(LocalRepository::instance().readUseCertification())
{
}

void HelperPageLogic::registerType() { ControllerRegistry::registerOnce<HelperPageLogic>(); }

HelperPageLogic *HelperPageLogic::to()
{
    return qobject_cast<HelperPageLogic *>(ControllerRegistry::instance().find(QString::fromLatin1(typeName)));
}

void HelperPageLogic::change(Row row, bool value) { HelperPageSteps::run(QPointer<HelperPageLogic>(this), row, value); }

void HelperPageLogic::changeHttpDns(bool value) { change(Row::httpDns, value); }

void HelperPageLogic::changeCertification(bool value) { change(Row::certification, value); }

void HelperPageLogic::back() { AppNavigator::instance().pop(); }

#include "moc_helper_page_logic.cpp"
