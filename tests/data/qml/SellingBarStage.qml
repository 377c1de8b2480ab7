import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.AppBar
import Cashier.ProductSearch
// A selling screen reduced to its frame for title bar tests and screenshots: the bar with its
// middle control, a light page with the goods search results (when there is a query) and the
// on-screen search keyboard host.
Item {
    id: stage
    objectName: "sellingBarStage"
    // "isDishes", "tableSearch" or "".
    property string center: ""
    property string title: ""
    property bool showBack: false

    Rectangle { anchors.fill: parent; color: "#F5F6F7" }

    Component { id: isDishes; IsDishes {} }
    Component { id: tableSearch; TableSearchBox {} }

    CashierMainTitleBar {
        id: bar
        width: parent.width
        height: implicitHeight
        title: stage.title
        showBack: stage.showBack
        centerView: stage.center === "isDishes" ? isDishes : stage.center === "tableSearch" ? tableSearch : null
    }

    Grid {
        id: results
        objectName: "stageResults"
        readonly property var search: bar.logic && stage.center === "isDishes" ? searchHolder.logic.searchState : null
        visible: search !== null && search.queryName !== ""
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.margins: ScreenScale.w(12)
        columns: 4
        spacing: ScreenScale.w(8)
        Repeater {
            model: results.search ? results.search.results : []
            delegate: Rectangle {
                required property var modelData
                width: ScreenScale.w(120)
                height: ScreenScale.w(56)
                radius: ScreenScale.w(6)
                color: "white"
                Text {
                    anchors.centerIn: parent
                    text: modelData.spuName
                    font.pixelSize: ScreenScale.w(13)
                    color: "#333333"
                }
            }
        }
    }
    // Only reads the shared search state.
    Item { id: searchHolder; property IsDishesLogic logic: IsDishesLogic { shown: false } }

    SearchKeyboardHost {}
}
