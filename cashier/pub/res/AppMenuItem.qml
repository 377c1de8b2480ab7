import QtQuick
import QtQuick.Controls
import Cashier.Kit

// A menu entry of the screens, in the theme's family; `size` as AppText's (a role or design units).
MenuItem {
    property int size: AppText.Body

    font.family: Theme.fontFamily
    font.pixelSize: ScreenScale.w(size)
}
