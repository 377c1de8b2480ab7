import QtQuick
import QtQuick.Layouts
import Cashier.Kit
import Cashier.TicketTemplate

// The selected element's settings, each row under its rule, over the default/cancel/save bar.
Item {
    id: box
    required property TicketManagerView view
    readonly property var e: view.editor

    component Caption: Text {
        font.pixelSize: ScreenScale.w(15)
        color: Theme.textPrimary
    }

    Text {
        id: title
        text: qsTrId("piaoJu_contentEditing")
        font.pixelSize: ScreenScale.w(25)
        color: Theme.textPrimary
    }
    Column {
        objectName: "ticketEditor"
        anchors { left: parent.left; right: parent.right; top: title.bottom; topMargin: ScreenScale.w(15); bottom: bar.top }
        spacing: ScreenScale.w(16)
        clip: true

        Item {
            objectName: "ticketEditCustomText"
            visible: !!box.e.customText
            width: parent.width; height: ScreenScale.w(36)
            Caption { id: ctCaption; anchors.verticalCenter: parent.verticalCenter; text: qsTrId("text_content") }
            Text {
                anchors { left: ctCaption.right; leftMargin: ScreenScale.w(12); right: parent.right; verticalCenter: parent.verticalCenter }
                horizontalAlignment: Text.AlignRight
                text: box.e.customCaption || ""
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: ScreenScale.w(15)
                color: Theme.textHint
            }
            TapHandler { onTapped: box.view.editCustomText() }
        }
        Column {
            visible: !!box.e.fontSize
            spacing: ScreenScale.w(8)
            Caption { text: qsTrId("piaoJu_wordSize") }
            Row {
                spacing: ScreenScale.w(8)
                Repeater {
                    model: [["zhengChang", "0"], ["piaoJu_mediumSize", "1"], ["piaoJu_largeSize", "2"]]
                    ElementItem {
                        required property var modelData
                        objectName: "ticketEditSize_" + modelData[1]
                        caption: qsTrId(modelData[0])
                        current: box.e.fontSizeCode === modelData[1]
                        onChosen: box.view.chooseFontSize(modelData[1])
                    }
                }
            }
        }
        Column {
            visible: !!box.e.textAlign
            spacing: ScreenScale.w(8)
            Caption { text: qsTrId("piaoJu_position") }
            Row {
                spacing: ScreenScale.w(8)
                Repeater {
                    model: [["piaoJu_leftSide", "0"], ["piaoJu_center", "1"], ["piaoJu_rightSide", "2"]]
                    ElementItem {
                        required property var modelData
                        objectName: "ticketEditAlign_" + modelData[1]
                        caption: qsTrId(modelData[0])
                        current: box.e.textAlignCode === modelData[1]
                        onChosen: box.view.chooseTextAlign(modelData[1])
                    }
                }
            }
        }
        ElementItemWithToggle {
            objectName: "ticketEditBold"
            visible: !!box.e.fontBold
            width: parent.width
            caption: qsTrId("piaoJu_rboldFont")
            value: !!box.e.fontBoldOn
            onToggled: on => box.view.switchBold(on)
        }
        Item {
            objectName: "ticketEditTopSpace"
            visible: !!box.e.topSpace
            width: parent.width; height: ScreenScale.w(36)
            Caption { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("add_top_space") }
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(12)
                ElementItem {
                    objectName: "ticketEditTopSpaceMinus"
                    caption: "-"
                    implicitWidth: ScreenScale.w(36)
                    onChosen: box.view.removeTopSpace()
                }
                Text {
                    objectName: "ticketEditTopSpaceValue"
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(box.e.topSpaceValue || 0)
                    font.pixelSize: ScreenScale.w(17)
                    color: Theme.textPrimary
                }
                ElementItem {
                    objectName: "ticketEditTopSpacePlus"
                    caption: "+"
                    implicitWidth: ScreenScale.w(36)
                    onChosen: box.view.addTopSpace()
                }
            }
        }
        ElementItemWithToggle {
            objectName: "ticketEditDivider"
            visible: !!box.e.divideLine
            width: parent.width
            caption: box.e.divideLineCaption ? qsTrId(box.e.divideLineCaption) : ""
            value: !!box.e.divideLineOn
            onToggled: on => box.view.switchDivideLine(on)
        }
        Item {
            objectName: "ticketEditDelete"
            visible: !!box.e.deleteRow
            width: parent.width; height: ScreenScale.w(36)
            Caption { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("operate") }
            Text {
                objectName: "ticketEditDeleteAction"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: qsTrId("piaoJu_deleteThisRow")
                font.pixelSize: ScreenScale.w(15)
                color: Theme.accentInk
                TapHandler { onTapped: box.view.deleteElement() }
            }
        }
    }

    Row {
        id: bar
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: ScreenScale.w(10)
        readonly property real buttonWidth: (box.width - 2 * spacing) / 3
        Repeater {
            model: [["piaoJu_default", "ticketEditDefault"], ["piaoJu_cancelEditing", "ticketEditCancel"], ["save", "ticketEditSave"]]
            Rectangle {
                id: button
                required property var modelData
                required property int index
                objectName: modelData[1]
                width: bar.buttonWidth
                height: ScreenScale.w(48)
                radius: ScreenScale.w(6)
                color: index === 2 ? Theme.accentInk : index === 1 ? Theme.selectedRowSoft : Theme.white
                border.color: Theme.accentInk
                Text {
                    anchors.centerIn: parent
                    text: qsTrId(button.modelData[0])
                    font.pixelSize: ScreenScale.w(17)
                    color: button.index === 2 ? Theme.white : Theme.accentInk
                }
                TapHandler {
                    onTapped: {
                        if (button.index === 0) box.view.restoreDefault()
                        else if (button.index === 1) box.view.cancelEditing()
                        else box.view.save()
                    }
                }
            }
        }
    }
}
