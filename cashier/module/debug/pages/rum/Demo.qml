import QtQuick
import Cashier.Kit
import Cashier.Debug

// The body of the usage-report test page: ten buttons, the first eight calling the report client.
DebugTestPage {
    id: page
    title: "Rum Test"

    property RumDemoLogic logic: RumDemoLogic {}

    ListView {
        objectName: "rumButtons"
        anchors.fill: parent
        clip: true
        spacing: ScreenScale.w(12)
        model: [
            { name: "rumLogAll", text: "logInfo (全渠道信息日志)", fill: Theme.positive, act: () => page.logic.logInfoAll() },
            { name: "rumLogWhite", text: "logInfo (白名单信息日志)", fill: Theme.accent, act: () => page.logic.logInfoWhiteList() },
            { name: "rumCustomError", text: "reportCustomError (自定义错误上报)", fill: Theme.warning, act: () => page.logic.customError() },
            { name: "rumRuntimeError", text: "runtimeError (运行时错误)", fill: Theme.negative, act: () => page.logic.runtimeError() },
            { name: "rumEvent", text: "reportEvent (事件上报)", fill: Theme.negative, act: () => page.logic.reportEvent() },
            { name: "rumTiming", text: "reportTiming (耗时上报)", fill: Theme.tagTeal, act: () => page.logic.timing() },
            { name: "rumStartTimer", text: "startTimer (开始计时)", fill: Theme.tagLime, act: () => page.logic.startTimer() },
            { name: "rumEndTimer", text: "endTimer (结束计时)", fill: Theme.tagLime, act: () => page.logic.endTimer() },
            { name: "rumListTest", text: "打开无限List流测试上报页面渲染时间", fill: Theme.tagPurple, act: () => {} },
            { name: "rumNetError", text: "网络错误测试", fill: Theme.tagPurple, act: () => page.logic.networkError() }
        ]
        delegate: DebugTextButton {
            required property var modelData
            objectName: modelData.name
            text: modelData.text
            color: modelData.fill
            onTapped: modelData.act()
        }
    }
}
