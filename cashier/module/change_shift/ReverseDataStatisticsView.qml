import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// The reverse settlements that touch the shift: per kind its number of orders, the income
// difference and the order numbers (selectable, to copy them), and the link to the detail table.
// Shown while the app-wide list holds a kind and the board has a shift.
Item {
    id: card
    objectName: "statisticsCard_reverseStatistics"
    property ChangeShiftMingDetailLogic logic: null
    readonly property var groups: logic && logic.reverseStatistics ? logic.reverseStatistics.groups : []
    readonly property bool shown: logic !== null && logic.hasShift && groups.length > 0
    visible: shown
    height: shown ? content.height : 0
    Column {
        id: content
        width: card.width
        spacing: ScreenScale.w(12)
        Item {
            width: parent.width
            height: ScreenScale.w(22)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(8)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "assets/images/reverse_statistics_logo.png"
                    size: 20
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("reverse_statistics_title")
                    size: AppText.Emphasis
                    font.bold: true
                    color: Theme.textPrimary
                }
            }
            Row {
                objectName: "reverseStatisticsDetailLink"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(2)
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("see_detail")
                    size: AppText.Body
                    color: Theme.textSecondary
                }
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "assets/images/choice_icon.png"
                    size: 18
                }
                TapHandler { onTapped: card.logic.showReverseStatisticsDetail() }
            }
        }
        Rectangle {
            width: card.width
            height: groupColumn.height + 2
            radius: ScreenScale.w(8)
            color: Theme.white
            border.color: Theme.borderLight
            border.width: 1
            Column {
                id: groupColumn
                x: 1
                y: 1
                width: parent.width - 2
                Repeater {
                    model: card.groups
                    delegate: Column {
                        id: group
                        required property int index
                        required property var modelData
                        width: groupColumn.width
                        Item {
                            width: parent.width
                            height: ScreenScale.w(41)
                            CornerBox {
                                anchors.fill: parent
                                topLeftRadius: group.modelData.first ? ScreenScale.w(8) : 0
                                topRightRadius: group.modelData.first ? ScreenScale.w(8) : 0
                                color: Theme.accentTint
                            }
                            ReverseStatisticsCells {
                                anchors.fill: parent
                                objectName: "reverseStatisticsKind_" + group.index
                                texts: [group.modelData.title, group.modelData.count]
                                ink: Theme.accent
                                bold: true
                            }
                        }
                        ReverseStatisticsCells {
                            objectName: "reverseStatisticsBalance_" + group.index
                            width: parent.width
                            height: ScreenScale.w(41)
                            texts: [qsTrId("reverse_statistics_balance_title"), group.modelData.balance]
                        }
                        Item {
                            width: parent.width
                            height: Math.max(ScreenScale.w(41), orders.implicitHeight + ScreenScale.w(20))
                            CornerBox {
                                anchors.fill: parent
                                visible: group.modelData.last
                                bottomLeftRadius: ScreenScale.w(8)
                                bottomRightRadius: ScreenScale.w(8)
                                color: Theme.surfaceLight
                            }
                            Rectangle {
                                anchors.fill: parent
                                visible: !group.modelData.last
                                color: Theme.surfaceLight
                            }
                            AppText {
                                x: ScreenScale.w(16)
                                width: parent.width / 2 - x
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("reverse_statistics_order_no_title")
                                size: AppText.Body
                                color: Theme.textSecondary
                            }
                            AppTextEdit {
                                id: orders
                                objectName: "reverseStatisticsOrders_" + group.index
                                x: parent.width / 2 + ScreenScale.w(16)
                                width: parent.width / 2 - ScreenScale.w(24)
                                anchors.verticalCenter: parent.verticalCenter
                                readOnly: true
                                selectByMouse: true
                                wrapMode: TextEdit.WrapAnywhere
                                text: group.modelData.orders
                                size: AppText.Body
                                color: Theme.textSecondary
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1
                                visible: !group.modelData.last
                                color: Theme.divider
                            }
                        }
                    }
                }
            }
        }
    }
}
