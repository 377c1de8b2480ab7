import QtQuick
import Cashier.GoodsBrowser
import Cashier.Kit

// The goods browser of a selling screen: the group tabs above a pager of goods pages, inside the
// page-state view of the goods browser controller registered under `tag` ("after" / "advance").
Item {
    id: body
    objectName: "optionsDetailCoreBody"
    property string tag: "after"

    readonly property QtObject controller: Controllers.find("ListGoodsSpuController", tag)

    NetStateView {
        anchors.fill: parent
        tag: body.controller ? body.controller.stateTag : ""
        onRefresh: if (body.controller) body.controller.retry()

        Item {
            anchors.fill: parent

            LabelSelector {
                id: selector
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: implicitHeight
                controller: body.controller
            }

            ListView {
                id: pager
                objectName: "goodsPager"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: selector.bottom
                anchors.bottom: parent.bottom
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                highlightMoveDuration: 0
                boundsBehavior: Flickable.DragAndOvershootBounds
                clip: true
                model: body.controller ? body.controller.pageCount : 0
                currentIndex: body.controller ? body.controller.currentIndex : 0
                // A swipe picked the page: the tab follows, the pager is not moved again.
                onCurrentIndexChanged: {
                    if (body.controller && currentIndex >= 0 && currentIndex !== body.controller.currentIndex)
                        body.controller.setIndex(currentIndex, true)
                }
                Component.onCompleted: if (body.controller) body.controller.pageController = pager
                Component.onDestruction: if (body.controller && body.controller.pageController === pager) body.controller.pageController = null
                delegate: KeepAliveWrapper {
                    id: wrapper
                    objectName: "goodsPage"
                    readonly property int pageIndex: index
                    width: pager.width
                    height: pager.height
                    keepAlive: true
                    page: Component {
                        OptionsDetailCoreSpuPage {
                            index: wrapper.pageIndex
                            controller: body.controller
                        }
                    }
                }
            }
        }
    }
}
