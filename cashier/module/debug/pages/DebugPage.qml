import QtQuick
import Cashier.Kit
import Cashier.Debug

// The developer's debug page ("/debugPage"): the build and connection facts, the switches and
// triggers for testing and the entries of the test pages, in one scrolling column. Leaving it (the
// back arrow, Esc) ends the program.
Item {
    id: page
    objectName: "debugPage"

    readonly property var logic: Controllers.find("DebugPageLogic")

    focus: true
    Keys.onEscapePressed: page.logic.exitApp()
    Component.onCompleted: forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: Theme.white
    }
    DebugTitleBar {
        id: titleBar
        objectName: "debugPageTitleBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: "调试页面"
        onBack: page.logic.exitApp()
    }
    Flickable {
        id: scroller
        objectName: "debugPageList"
        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight
        clip: true
        Column {
            id: column
            width: scroller.width
            Item {
                width: parent.width
                height: ScreenScale.w(96)
                AppIcon {
                    objectName: "debugAvatar"
                    anchors.centerIn: parent
                    name: "assets/images/img_avatar_new.png"
                    size: 64
                }
                TapHandler { onLongPressed: page.logic.postBug() }
            }
            DebugListRow { objectName: "debugBuildNumber"; width: parent.width; tappable: false
                text: "buildNumber:" + (page.logic ? page.logic.buildNumber : "") }
            DebugListRow { objectName: "debugBuildVersion"; width: parent.width; tappable: false
                text: "buildVersion:" + (page.logic ? page.logic.buildVersion : "") }
            DebugListRow { objectName: "debugBaseUrl"; width: parent.width; tappable: false
                text: "baseUrl:" + (page.logic ? page.logic.baseUrl : "") }
            DebugListRow { objectName: "debugBaseUrlSp"; width: parent.width; tappable: false
                text: "baseUrl_sp:" + (page.logic ? page.logic.baseUrlSp : "") }
            DebugListRow { objectName: "debugMqttServer"; width: parent.width; tappable: false
                text: "mqttServer:" + (page.logic ? page.logic.mqttServer : "") }
            DebugListRow { objectName: "debugChangeBaseUrl"; width: parent.width; text: "切换baseUrl"
                onTapped: page.logic.openBaseUrlSheet() }
            DebugListRow { objectName: "debugDeviceInfo"; width: parent.width; text: "设备信息"
                onTapped: page.logic.openTestPage("DevicesInfoPage") }
            DebugListRow { objectName: "debugChangeChannel"; width: parent.width; text: "切换渠道    OMBRIX"
                onTapped: page.logic.openChannelSheet() }
            DebugListRow { objectName: "debugClearCache"; width: parent.width; text: "清除缓存"
                onTapped: page.logic.clearCacheEntry() }
            DebugListRow { objectName: "debugCashierId"; width: parent.width; tappable: false
                text: "cashierId:" + (page.logic ? page.logic.cashierId : "") }
            DebugListRow { objectName: "debugDeviceId"; width: parent.width; tappable: false
                text: "deviceId:" + (page.logic ? page.logic.deviceId : "") }
            // ---- test pages ----
            DebugListRow { objectName: "debugRumTest"; width: parent.width; text: "rum测试页面"
                onTapped: page.logic.openTestPage("RUMTest") }
            DebugListRow { objectName: "debugCacheDataPage"; width: parent.width; text: "本地缓存数据测试页面"
                onTapped: page.logic.openTestPage("CacheDataPage") }
            DebugListRow { objectName: "debugApiClientTest"; width: parent.width; text: "HTTP客户端测试页面"
                onTapped: page.logic.openTestPage("ApiClientTest") }
            DebugListRow { objectName: "debugNetProbeTest"; width: parent.width; text: "网络探测测试页面"
                onTapped: page.logic.openTestPage("NetProbeTest") }
            DebugListRow { objectName: "debugPrinterTest"; width: parent.width; text: "打印机测试页面"
                onTapped: page.logic.openTestPage("PrinterTestPage") }
            DebugListRow { objectName: "debugScanInputTest"; width: parent.width; text: "输入法测试页面"
                onTapped: page.logic.openTestPage("ScanInputTest") }
            DebugListRow { objectName: "debugMqttTest"; width: parent.width; text: "MQTT测试页面"
                onTapped: page.logic.openTestPage("MQTTTest") }
            DebugListRow { objectName: "debugElecWeightTest"; width: parent.width; text: "Windows电子秤测试页面"
                onTapped: page.logic.openTestPage("ElecWeightTest") }
            DebugListRow { objectName: "debugDigitalDisplayTest"; width: parent.width; text: "数字客显测试页面"
                onTapped: page.logic.openTestPage("DigitalDisplayTest") }
            // ---- announcements ----
            DebugListRow { objectName: "debugPayVoice"; width: parent.width; text: "收款播报"
                onTapped: page.logic.payVoice() }
            DebugListRow { objectName: "debugMealPickupVoice"; width: parent.width; text: "取餐播报"
                onTapped: page.logic.mealPickupVoice() }
            DebugListRow { objectName: "debugWidget2imgTest"; width: parent.width; text: "二维码"
                onTapped: page.logic.openTestPage("Widget2imgTest") }
            DebugListRow { objectName: "debugTakeawayVoice"; width: parent.width; text: "订单播报"
                onTapped: page.logic.takeawayVoice() }
            DebugListRow { objectName: "debugPaymentCodeVoice"; width: parent.width; text: "小程序扫Tessary优惠码付款播报"
                onTapped: page.logic.paymentCodeVoice() }
            DebugListRow { objectName: "debugBarcodeTest"; width: parent.width; text: "条形码/二维码"
                onTapped: page.logic.openTestPage("BarcodeTest") }
        }
    }
}
