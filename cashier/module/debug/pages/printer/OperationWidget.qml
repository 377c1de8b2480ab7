import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.Debug

// The panel of print controls of the printer test page. None of them acts: the typed text and
// the choices are kept by the controls only, and the buttons do nothing.
Rectangle {
    id: panel
    objectName: "operationWidget"
    color: Theme.white
    implicitHeight: flow.implicitHeight + ScreenScale.w(16)

    // The copies the copy texts stand for.
    readonly property var copies: [
        { text: qsTrId("print_copy_zero"), count: 0 },
        { text: qsTrId("print_copy_one"), count: 1 },
        { text: qsTrId("print_copy_two"), count: 2 },
        { text: qsTrId("print_copy_three"), count: 3 }
    ]
    readonly property var tickets: ["客单", "预结单", "结账单", "自取单", "外卖顾客联", "外卖商家联", "制作单", "退菜单",
        "换桌单", "后厨总单", "营业概览单", "标签制作单", "标签退菜单", "优惠付款单", "外卖退单联", "收费消息打印单"]

    component FieldLabel: AppText {
        height: ScreenScale.w(32)
        verticalAlignment: Text.AlignVCenter
        color: Theme.textPrimary
        size: 13
    }

    Flow {
        id: flow
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(8) }
        spacing: ScreenScale.w(12)

        Row {
            spacing: ScreenScale.w(4)
            height: ScreenScale.w(32)
            FieldLabel { text: "打印内容：" }
            AppTextField {
                objectName: "operationContent"
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenScale.w(200)
                height: ScreenScale.w(30)
                placeholderText: "请输入打印内容"
                placeholderTextColor: Theme.textPlaceholder
                color: Theme.textPrimary
                size: AppText.Caption
                background: Rectangle {
                    color: Theme.white
                    border.width: 1
                    border.color: Theme.borderInput
                    radius: ScreenScale.w(4)
                }
            }
        }
        Row {
            spacing: ScreenScale.w(4)
            height: ScreenScale.w(32)
            FieldLabel { text: "打印票据：" }
            SelectedMenu {
                objectName: "operationTicket"
                anchors.verticalCenter: parent.verticalCenter
                fieldWidth: ScreenScale.w(140)
                initialText: qsTrId("daYinJiLu_pleaseSelectTicket")
                menuItems: panel.tickets
            }
        }
        Row {
            spacing: ScreenScale.w(4)
            height: ScreenScale.w(32)
            FieldLabel { text: "打印份数：" }
            SelectedMenu {
                objectName: "operationCopies"
                anchors.verticalCenter: parent.verticalCenter
                fieldWidth: ScreenScale.w(120)
                initialText: "打印份数"
                menuItems: panel.copies.map(c => c.text)
            }
        }
        DebugTextButton { color: Theme.accent; text: "推送打印流程" }
        DebugTextButton { color: Theme.accent; text: "本地补打印流程" }
        DebugTextButton { color: Theme.accent; text: "测试打印内容" }
    }
}
