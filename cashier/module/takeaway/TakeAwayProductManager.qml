import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// The takeaway goods tab: the Meituan, Eleme and JD rows beside the goods of the selected platform,
// or the way to bind it while it is not bound.
Rectangle {
    id: page
    objectName: "takeAwayProductManager"
    readonly property TakeAwayProductManagerLogic logic: Controllers.find("TakeAwayProductManagerLogic") as TakeAwayProductManagerLogic
    color: Theme.white

    ProductManagerScaffold {
        anchors.fill: parent
        platformList: platforms
        rightPane: page.logic && page.logic.selectedBound ? classify : goBind
    }

    Component {
        id: platforms
        Rectangle {
            color: Theme.white
            Column {
                width: parent.width
                Repeater {
                    model: page.logic ? page.logic.platformNames : []
                    delegate: Rectangle {
                        id: row
                        required property int index
                        required property string modelData
                        readonly property bool selected: page.logic.selectPos === index
                        objectName: "productManagerPlatform_" + index
                        width: parent.width
                        height: ScreenScale.w(60)
                        color: selected ? Theme.accentTint : Theme.white
                        AppText {
                            anchors { fill: parent; leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(12) }
                            verticalAlignment: Text.AlignVCenter
                            text: row.modelData
                            elide: Text.ElideRight
                            size: AppText.Emphasis
                            font.bold: row.selected
                            color: row.selected ? Theme.accent : Theme.textPrimary
                        }
                        TapHandler { onTapped: page.logic.changeSelectPos(row.index) }
                    }
                }
            }
        }
    }
    Component {
        id: classify
        Classify { logic: page.logic }
    }
    Component {
        id: goBind
        GoBingTakeAwayWidget { selectedPlatform: page.logic ? page.logic.selectPos : 0 }
    }
}
