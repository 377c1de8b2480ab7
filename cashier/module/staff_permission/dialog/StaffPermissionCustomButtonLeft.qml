import QtQuick
import Cashier.SellingCore

// The left tab of the authorisation dialog: a white label on the selected picture, a blue one on
// the unselected picture.
StaffPermissionTabButton {
    selectedPicture: "assets/images/login_check_left_tab_button.png"
    unselectedPicture: "assets/images/login_uncheck_left_tab_button.png"
    leftSide: true
}
