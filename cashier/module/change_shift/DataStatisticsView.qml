import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// One statistics card of the board: the icon and bold heading, then a bordered box of the rows the
// controller built for the card `cardId`; redrawn on that id only. A card with nothing to show
// has no height.
Item {
    id: card
    property ChangeShiftMingDetailLogic logic: null
    property string cardId: ""
    property var model: ({})
    readonly property bool shown: model.rows !== undefined
    function refresh() { model = logic ? logic.statisticsCard(cardId) : ({}) }
    Component.onCompleted: refresh()
    Connections {
        target: card.logic
        function onUpdated(id) { if (id === card.cardId) card.refresh() }
    }
    objectName: "statisticsCard_" + cardId
    visible: shown
    height: shown ? content.height : 0
    Column {
        id: content
        width: card.width
        spacing: ScreenScale.w(12)
        Row {
            spacing: ScreenScale.w(8)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: card.model.icon || ""
                size: 20
            }
            AppText {
                objectName: "statisticsCardTitle_" + card.cardId
                anchors.verticalCenter: parent.verticalCenter
                text: card.model.title || ""
                size: AppText.Emphasis
                font.bold: true
                color: Theme.textPrimary
            }
        }
        // A card whose query failed: "--" and a retry instead of its rows.
        Rectangle {
            visible: card.model.failed === true
            width: card.width
            height: visible ? ScreenScale.w(56) : 0
            radius: ScreenScale.w(8)
            color: Theme.white
            border.color: Theme.borderLight
            border.width: 1
            Row {
                anchors.centerIn: parent
                spacing: ScreenScale.w(16)
                AppText {
                    objectName: "statisticsCardFailed_" + card.cardId
                    anchors.verticalCenter: parent.verticalCenter
                    text: "--"
                    size: AppText.Emphasis
                    color: Theme.textPrimary
                }
                ShiftRetryLink {
                    anchors.verticalCenter: parent.verticalCenter
                    logic: card.logic
                    queryId: card.cardId
                }
            }
        }
        Rectangle {
            visible: card.model.failed !== true
            width: card.width
            height: visible ? rows.height + 2 : 0
            radius: ScreenScale.w(8)
            color: Theme.white
            border.color: Theme.borderLight
            border.width: 1
            Column {
                id: rows
                x: 1
                y: 1
                width: parent.width - 2
                Repeater {
                    model: card.model.rows || []
                    delegate: Loader {
                        required property int index
                        required property var modelData
                        width: rows.width
                        sourceComponent: card.model.columns === 2 ? twoColumns : threeColumns
                        onLoaded: {
                            item.objectName = "statisticsRow_" + card.cardId + "_" + index
                            item.row = modelData
                        }
                    }
                }
            }
        }
    }
    Component {
        id: twoColumns
        Record2FlexRowWidget {}
    }
    Component {
        id: threeColumns
        Record3FlexRowWidget {}
    }
}
