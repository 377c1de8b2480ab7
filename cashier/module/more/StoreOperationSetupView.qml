import QtQuick
import Cashier.Kit
import Cashier.More

// The store operation section of the settings page: the three business modes as cards, the link
// to the back office for the shop's other parameters, and "save".
Item {
    id: section
    objectName: "storeOperationSetupView"

    StoreOperationSetupScope { id: scope }
    readonly property var logic: scope.logic

    Rectangle {
        id: card
        x: ScreenScale.w(24)
        y: ScreenScale.w(24)
        width: parent.width - 2 * x
        height: other.y + other.height + ScreenScale.w(24)
        radius: ScreenScale.w(8)
        color: Theme.white
        border.color: Theme.borderLight

        AppText {
            id: heading
            x: ScreenScale.w(24)
            y: ScreenScale.w(20)
            text: qsTrId("set_store_operation_type")
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textPrimary
        }
        Row {
            id: choices
            x: ScreenScale.w(24)
            y: heading.y + heading.height + ScreenScale.w(16)
            spacing: ScreenScale.w(16)
            readonly property real cardWidth: (card.width - 2 * x - 2 * spacing) / 3
            // The cards share one height, at least 120 units, more where a description (in some
            // languages) needs more lines.
            readonly property real cardHeight: {
                var h = ScreenScale.w(120)
                for (var i = 0; i < children.length; ++i)
                    if (children[i].neededHeight !== undefined)
                        h = Math.max(h, children[i].neededHeight)
                return h
            }
            Repeater {
                model: section.logic ? section.logic.cards : []
                delegate: AppIcon {
                    id: choice
                    required property var modelData
                    readonly property bool chosen: section.logic.choice === modelData.type
                    readonly property real neededHeight: texts.implicitHeight + 2 * ScreenScale.w(16)
                    objectName: "storeOperationCard_" + modelData.titleKey
                    width: choices.cardWidth
                    height: choices.cardHeight
                    name: chosen ? "assets/images/store_operation_setup_select.png"
                                 : "assets/images/store_operation_setup_unselect.png"
                    Column {
                        id: texts
                        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
                        spacing: ScreenScale.w(8)
                        AppText {
                            // Up to the check mark in the corner.
                            width: parent.width - ScreenScale.w(16)
                            text: qsTrId(choice.modelData.titleKey)
                            wrapMode: Text.WordWrap
                            size: AppText.Emphasis
                            font.bold: true
                            color: choice.chosen ? Theme.accent : Theme.textSecondary
                        }
                        ClauseText {
                            width: parent.width
                            text: qsTrId(choice.modelData.descKey)
                            size: AppText.Caption
                            color: choice.chosen ? Theme.accent : Theme.textHint
                        }
                    }
                    AppIcon {
                        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(8) }
                        name: choice.chosen ? "assets/images/store_operation_setup_select_check.png"
                                            : "assets/images/store_operation_setup_unselect_check.png"
                    }
                    TapHandler { onTapped: section.logic.changeOperationType(choice.modelData.type) }
                }
            }
        }
        Row {
            id: other
            x: ScreenScale.w(24)
            y: choices.y + choices.height + ScreenScale.w(20)
            spacing: ScreenScale.w(4)
            AppText {
                text: qsTrId("set_store_operation_other_param_set")
                size: 13
                color: Theme.textHint
            }
            AppText {
                objectName: "storeOperationBackOffice"
                visible: section.logic !== null && section.logic.showBackOfficeLink
                text: qsTrId("set_store_operation_other_param_to_set")
                size: 13
                color: Theme.accent
                TapHandler { onTapped: section.logic.openBackOffice(section) }
            }
        }
    }
    Rectangle {
        objectName: "storeOperationSave"
        anchors { right: card.right; top: card.bottom; topMargin: ScreenScale.w(20) }
        width: Math.max(ScreenScale.w(140), saveText.implicitWidth + ScreenScale.w(32))
        height: ScreenScale.w(52)
        radius: ScreenScale.w(6)
        color: Theme.accent
        AppText {
            id: saveText
            anchors.centerIn: parent
            text: qsTrId("save")
            size: 15
            color: Theme.white
        }
        TapHandler { onTapped: section.logic.save() }
    }
}
