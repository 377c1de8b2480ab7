#include "module/scanner/global_scan_manager.h"

#include "pub/widget/navigation/app_navigator.h"
#include "module/scanner/qr_scanner_listener.h"
#include "module/scanner/scan_event_bus.h"
#include "module/scanner/scan_routing.h"
#include "pub/log/log_work.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <exception>

namespace {
void scanManagerLog(const QString &text) { LogWork::writeLog(text, LogErrorType::scanCode); }

QString currentError()
{
    try {
        throw;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

bool isPaymentOrMemberOrGroup(BlindScanType type)
{
    return type != BlindScanType::none && type != BlindScanType::productBarcode;
}
} // namespace

GlobalScanManager::~GlobalScanManager() = default;

GlobalScanManager &GlobalScanManager::instance()
{
    static GlobalScanManager *manager = new GlobalScanManager();
    return *manager;
}

QCoro::Task<> GlobalScanManager::initialize()
{
    if (_initialized) {
        scanManagerLog(QStringLiteral("全局扫码管理器已经初始化"));
        co_return;
    }
    try {
        _listener = std::make_unique<QrScannerListener>();
        _listener->subscribe(this, [this](const QString &code) { _handleScanResult(code); });
        _initialized = true;
        scanManagerLog(QStringLiteral("全局扫码管理器初始化成功"));
    } catch (...) {
        _listener.reset();
        scanManagerLog(QStringLiteral("全局扫码管理器初始化失败: ") + currentError());
    }
}

void GlobalScanManager::registerCallback(const void *owner, Callback callback)
{
    for (const _ScanCallback &entry : std::as_const(_callbacks))
        if (entry.owner == owner)
            return;
    _callbacks.append({owner, std::move(callback)});
    scanManagerLog(QStringLiteral("注册扫码回调，当前回调数量: %1").arg(_callbacks.size()));
}

void GlobalScanManager::unregisterCallback(const void *owner)
{
    _callbacks.removeIf([owner](const _ScanCallback &entry) { return entry.owner == owner; });
    scanManagerLog(QStringLiteral("取消注册扫码回调，当前回调数量: %1").arg(_callbacks.size()));
}

void GlobalScanManager::registerCallbackWithContext(const void *owner, ContextCallback callback,
                                                    BlindScanContext context)
{
    _contextCallbacks.removeIf([owner](const _ScanCallbackWithContext &entry) { return entry.owner == owner; });
    const QString page = context.pageName;
    _contextCallbacks.append({owner, std::move(callback), std::move(context)});
    scanManagerLog(QStringLiteral("注册带上下文扫码回调，当前数量: %1").arg(_contextCallbacks.size())
                   + QStringLiteral("，页面: ") + page);
}

void GlobalScanManager::unregisterCallbackWithContext(const void *owner)
{
    _contextCallbacks.removeIf([owner](const _ScanCallbackWithContext &entry) { return entry.owner == owner; });
    scanManagerLog(QStringLiteral("取消注册带上下文扫码回调，当前数量: %1").arg(_contextCallbacks.size()));
}

void GlobalScanManager::pauseBlindScan(BlindScanPauseReason reason)
{
    const int count = _pauses.value(reason, 0) + 1;
    _pauses.insert(reason, count);
    scanManagerLog(QStringLiteral("暂停盲扫，原因: ") + blindScanPauseReasonText(reason)
                   + QStringLiteral("，引用计数: %1").arg(count));
}

void GlobalScanManager::resumeBlindScan(BlindScanPauseReason reason)
{
    const int count = _pauses.value(reason, 0) - 1;
    if (count <= 0)
        _pauses.remove(reason);
    else
        _pauses.insert(reason, count);
    scanManagerLog(QStringLiteral("恢复盲扫，原因: ") + blindScanPauseReasonText(reason)
                   + QStringLiteral("，剩余引用计数: %1").arg(std::max(count, 0)));
}

QString GlobalScanManager::_pausesText() const
{
    QStringList parts;
    for (auto it = _pauses.cbegin(); it != _pauses.cend(); ++it)
        parts << blindScanPauseReasonText(it.key()) + QStringLiteral(": %1").arg(it.value());
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

void GlobalScanManager::_handleScanResult(const QString &code)
{
    scanManagerLog(QStringLiteral("全局扫码管理器收到结果: ") + maskScanCode(code));
    const std::optional<BlindScanContext> context = _getCurrentContext();
    BlindScanResult result;
    try {
        result = ScanRouting::current().handleBlindScan(code, context);
    } catch (...) {
        scanManagerLog(QStringLiteral("执行扫码回调时发生错误: ") + currentError());
        result = BlindScanResult{};
        result.code = code;
    }
    if (result.type != BlindScanType::none && _isBlindScanPaused(result.type)) {
        scanManagerLog(QStringLiteral("盲扫已暂停，跳过类型: ") + blindScanTypeText(result.type)
                       + QStringLiteral("，暂停原因: ") + _pausesText());
        return;
    }
    if (result.handled) {
        scanManagerLog(QStringLiteral("盲扫已处理，类型: ") + blindScanTypeText(result.type));
        if (result.type != BlindScanType::productBarcode)
            _clearFocusedTextField();
        return;
    }
    if (ScanRouting::current().isCookingFinishedBarCode(code)) {
        scanManagerLog(QStringLiteral("当前扫码结果命中扫码上报出餐规则，不进行回调，扫码结果为：") + maskScanCode(code));
        ScanRouting::current().cookingFinishedBarCode(code);
        // The code is dealt with: what the scanner typed into a focused field goes with it.
        _clearFocusedTextField();
        return;
    }
    if (!_contextCallbacks.isEmpty()) {
        // A copy: the callback may register or unregister pages.
        const ContextCallback front = _contextCallbacks.last().callback;
        try {
            if (front)
                front(code, result);
        } catch (...) {
            scanManagerLog(QStringLiteral("执行扫码回调时发生错误: ") + currentError());
        }
    }
    if (result.type == BlindScanType::none) {
        const QList<_ScanCallback> callbacks = _callbacks;
        for (const _ScanCallback &entry : callbacks) {
            try {
                if (entry.callback)
                    entry.callback(code);
            } catch (...) {
                scanManagerLog(QStringLiteral("执行扫码回调时发生错误: ") + currentError());
            }
        }
    } else if (isPaymentOrMemberOrGroup(result.type)) {
        _clearFocusedTextField();
    }
}

std::optional<BlindScanContext> GlobalScanManager::_getCurrentContext()
{
    if (_contextCallbacks.isEmpty())
        return std::nullopt;
    static const QStringList sellingRoutes{QStringLiteral("/quickMealMain"), QStringLiteral("/home"),
                                           QStringLiteral("/afterOrderMeal"), QStringLiteral("/afterAccountCashier")};
    const QString route = AppNavigator::instance().currentRoute();
    if (sellingRoutes.contains(route))
        return _contextCallbacks.last().context;
    scanManagerLog(QStringLiteral("当前路由 ") + route + QStringLiteral(" 不在盲扫支持页面中，忽略上下文回调"));
    return std::nullopt;
}

bool GlobalScanManager::_isBlindScanPaused(BlindScanType type) const
{
    switch (type) {
    case BlindScanType::paymentCode:
        return _pauses.contains(BlindScanPauseReason::scanPayDialog);
    case BlindScanType::memberLogin:
        return _pauses.contains(BlindScanPauseReason::memberInquiryDialog);
    case BlindScanType::groupMeituan:
    case BlindScanType::groupDouyin:
    case BlindScanType::groupKuaishou:
    case BlindScanType::groupTaobao:
        return _pauses.contains(BlindScanPauseReason::groupVerifyDialog);
    default:
        return false;
    }
}

void GlobalScanManager::_clearFocusedTextField()
{
    try {
        auto *window = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
        if (!window)
            for (QWindow *w : QGuiApplication::topLevelWindows())
                if (auto *quick = qobject_cast<QQuickWindow *>(w); quick && quick->activeFocusItem()) {
                    window = quick;
                    break;
                }
        if (!window)
            return;
        if (QQuickItem *editor = QrScannerListener::textEditorOf(window->activeFocusItem()))
            editor->setProperty("text", QString());
    } catch (...) {
        scanManagerLog(QStringLiteral("清除输入框内容时发生错误: ") + currentError());
    }
}

#include "moc_global_scan_manager.cpp"
