import QtQuick
import Cashier.SellingCore

// The right tab of the authorisation dialog.
StaffPermissionTabButton {
    selectedPicture: "assets/images/login_check_right_tab_button.png"
    unselectedPicture: "assets/images/login_uncheck_right_tab_button.png"
    leftSide: false
}
