import QtQuick

// Shows its child unchanged. The tab pages that set keepAlive sit in containers that keep every
// page instantiated (SwipeView, StackLayout), so scrolling or paging a page out of view keeps its
// scroll position and loaded data; without keepAlive a page is unloaded while it is out of view.
Item {
    id: wrapper
    property bool keepAlive: true
    // Whether the page is in view (set by the paging container).
    property bool inView: true
    property Component page: null

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        anchors.fill: parent
        active: wrapper.keepAlive || wrapper.inView
        sourceComponent: wrapper.page
    }
}
