import QtQuick

// The page of the route "/notFound".
LostRouteView {
    objectName: "unKnowPage"
}
