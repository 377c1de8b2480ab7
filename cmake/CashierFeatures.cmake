# The features of the screen layer (the `ui` layer of cmake/CashierLayers.cmake), bottom to top.
# Each feature is one static library with its own QML module and owns the folders listed for it: a
# file belongs to the feature with the longest listed folder that holds it (pub/widget/dialog/pay
# is not the kit's, though pub/widget is).
#
# A feature may use (include, link, import in QML) only the features it lists under USES, and a
# feature can list only features declared above it: the graph has no cycle by construction. It lists
# no feature that none of its sources includes or imports: a feature's test stage stands up what it
# lists. A call against the graph goes through an interface or an event the lower feature owns.
# The structure check (tests/utils/include_layers_test.cpp) reads this file and fails on an include
# of an undeclared feature and on a listed feature nothing uses; docs/feature-graph.md is written
# from it (regenerated and compared by the same check).
#
# cashier_feature(<name> URI <QML module URI> FOLDERS <folder of cashier/>... [USES <feature>...]
#                 [QT_LIBS <Qt module>...] SUMMARY <one line for the graph>)
#
# QT_LIBS names the large optional Qt modules a feature links, of CASHIER_FEATURE_QT_LIBS (found
# once in the top-level CMakeLists.txt): Multimedia for sound and the camera (the voice engine,
# voucher scanning). No other feature links them. Qt WebEngine is linked by none: the one page
# that shows the web imports it in QML only (see user_info).
set(CASHIER_FEATURE_QT_LIBS Multimedia)
set(CASHIER_FEATURES)
macro(cashier_feature name)
  cmake_parse_arguments(_F "" "URI;SUMMARY" "FOLDERS;USES;QT_LIBS" ${ARGN})
  foreach(_qt IN LISTS _F_QT_LIBS)
    if(NOT _qt IN_LIST CASHIER_FEATURE_QT_LIBS)
      message(FATAL_ERROR "feature ${name} links Qt ${_qt}, which is not one of: ${CASHIER_FEATURE_QT_LIBS}")
    endif()
  endforeach()
  if(name IN_LIST CASHIER_FEATURES)
    message(FATAL_ERROR "feature ${name} is declared twice")
  endif()
  foreach(_used IN LISTS _F_USES)
    if(NOT _used IN_LIST CASHIER_FEATURES)
      message(FATAL_ERROR "feature ${name} uses ${_used}, which is not declared above it")
    endif()
  endforeach()
  list(APPEND CASHIER_FEATURES ${name})
  set(CASHIER_FEATURE_${name}_URI ${_F_URI})
  set(CASHIER_FEATURE_${name}_FOLDERS ${_F_FOLDERS})
  set(CASHIER_FEATURE_${name}_USES ${_F_USES})
  set(CASHIER_FEATURE_${name}_QT_LIBS ${_F_QT_LIBS})
  set(CASHIER_FEATURE_${name}_SUMMARY "${_F_SUMMARY}")
endmacro()

cashier_feature(intl URI Cashier.Intl
  FOLDERS intl
  SUMMARY "the translation tables and the language every screen reads")

cashier_feature(kit URI Cashier.Kit
  FOLDERS pub/widget pub/res pub/image pub/provider assets
  USES intl
  SUMMARY "shared controls, keypads, on-screen keyboard, dialog framework, navigator and route table, styles, pictures, shared providers")

# What every selling road shares, in one library because every road and most side features use
# these and they call each other: the goods and cart rules and code tables of the selling screens,
# the cart ports and the customer-screen port, the verify-first voucher state, the permission gate
# with its dialog, the shared selling controllers (remark presets, must-order goods, service fees)
# and the pay dialogs with the checkout ports.
cashier_feature(selling_core URI Cashier.SellingCore
  FOLDERS module/config module/staff_permission pub/get_logic pub/widget/dialog/pay
  USES intl kit
  SUMMARY "what every selling road shares: goods, cart and pay-type rules, cart ports, verify-first vouchers, the permission gate, remark presets and service fees, the pay dialogs")

cashier_feature(voice_play URI Cashier.VoicePlay
  FOLDERS module/voice_play
  USES kit selling_core
  QT_LIBS Multimedia
  SUMMARY "the voice announcements: clips, players, queue, and the voice settings page")

cashier_feature(printer_print URI Cashier.PrinterPrint
  FOLDERS pub/printer/print
  USES intl kit
  SUMMARY "the test receipt and test label of the printer settings")

cashier_feature(ticket_template URI Cashier.TicketTemplate
  FOLDERS module/ticket_template
  USES intl kit selling_core
  SUMMARY "the ticket templates of the shop's printers")

cashier_feature(take_order URI Cashier.TakeOrder
  FOLDERS module/take_order
  USES kit
  SUMMARY "held orders: hold, list, recall, delete")

cashier_feature(payment_recovery URI Cashier.PaymentRecovery
  FOLDERS module/payment_recovery
  USES intl kit
  SUMMARY "payments a crash interrupted, asked again after the next login")

cashier_feature(connection_monitor URI Cashier.ConnectionMonitor
  FOLDERS module/connection_monitor
  USES kit
  SUMMARY "the panel that checks the network, the server and the message channel")

cashier_feature(message_center URI Cashier.MessageCenter
  FOLDERS module/message_center
  USES intl kit
  SUMMARY "the server's messages to the shop and the title bar's unread badge")

cashier_feature(peripheral URI Cashier.Peripheral
  FOLDERS module/peripheral
  USES intl kit selling_core
  SUMMARY "the serial devices: scale, price display, and their settings dialogs")

cashier_feature(cart_dialogs URI Cashier.CartDialogs
  FOLDERS module/cart_dialogs
  USES intl kit selling_core
  SUMMARY "the cart line's dialogs")

cashier_feature(on_account URI Cashier.OnAccount
  FOLDERS module/on_account
  USES intl kit selling_core
  SUMMARY "on account: credit customers and their payment")

cashier_feature(ems_pay URI Cashier.EmsPay
  FOLDERS module/ems_pay
  USES kit
  SUMMARY "the card terminal's payment")

cashier_feature(splash URI Cashier.Splash
  FOLDERS module/splash
  USES intl kit
  SUMMARY "the splash page: waits for the start-up, runs the late one, then shows the login page")

cashier_feature(options URI Cashier.Options
  FOLDERS module/options
  USES intl kit selling_core peripheral cart_dialogs
  SUMMARY "the option dialogs of a cart line: specifications, practices, weighing, set meals, remarks")

cashier_feature(temp_goods URI Cashier.TempGoods
  FOLDERS module/temp_goods
  USES intl kit selling_core options
  SUMMARY "temporary goods and the typed price or quantity of the goods pages")

cashier_feature(cashier URI Cashier.GoodsBrowser
  FOLDERS module/cashier
  USES intl kit selling_core temp_goods
  SUMMARY "the goods browser: groups, goods cards and their stock marks, the label selector")

cashier_feature(scanner URI Cashier.Scanner
  FOLDERS module/scanner
  USES intl kit selling_core voice_play
  SUMMARY "the barcode scanner: the scan listener, blind-scan recognition and routing")

cashier_feature(product_search URI Cashier.ProductSearch
  FOLDERS module/product_search
  USES intl kit selling_core cashier scanner
  SUMMARY "the goods search box and its results")

cashier_feature(operation_panel_widget URI Cashier.OperationPanel
  FOLDERS module/operation_panel_widget
  USES intl kit selling_core options cashier
  SUMMARY "the operation panel's buttons, the ordering panel and its order buttons")

cashier_feature(checkout_dialogs URI Cashier.CheckoutDialogs
  FOLDERS module/checkout_dialogs
  USES intl kit selling_core cart_dialogs scanner
  SUMMARY "the checkouts' dialogs: free order, wipe, campaigns, voice, order type, cancel the order")

cashier_feature(member URI Cashier.Member
  FOLDERS module/member
  USES intl kit selling_core cart_dialogs scanner payment_recovery
  SUMMARY "members: look-up, details, benefits, member prices and the member's payment")

cashier_feature(checkout_rows URI Cashier.CheckoutRows
  FOLDERS module/checkout_rows
  USES intl kit selling_core take_order cart_dialogs options checkout_dialogs member
  SUMMARY "the checkouts' bill rows and pay-type items, their bill detail and pay-type views, the discount, give and receipt dialogs")

cashier_feature(voucher_dialogs URI Cashier.VoucherDialogs
  FOLDERS module/voucher_dialogs
  USES intl kit selling_core member
  SUMMARY "the voucher information dialogs of the checkouts")

cashier_feature(app_bar URI Cashier.AppBar
  FOLDERS module/app_bar
  USES intl kit selling_core connection_monitor message_center product_search
  SUMMARY "the selling pages' title bar, the data-sync dialog and the quick-pay list")

# The verification page carries the title bar's personal-centre button and end drawer; its camera
# scan page links Qt Multimedia (and the bar-code reader, see cashier/CMakeLists.txt).
cashier_feature(vouches_verify URI Cashier.VouchesVerify
  FOLDERS module/vouches_verify
  USES intl kit selling_core app_bar
  QT_LIBS Multimedia
  SUMMARY "group-buy vouchers: the code entry, the platforms' verification and the camera scan page")

# The selling roads stand side by side on the selling core: a road uses no other road but the one it
# stands on (the dine-in checkout stands on dine-in), and above them only the shell, which puts the
# program together, and the deposits, which fill the roads' deposit seams from above, use a road
# (checked by IncludeFeatures.NoRoadReachesIntoASiblingAndNoBackOfficeFeatureIntoARoad).
set(CASHIER_SELLING_ROADS after_payment_home after_account advance_payment_home quick_meal)
set(CASHIER_ROAD_BASES "after_account=after_payment_home")
set(CASHIER_ROAD_FILLERS earnest_money shell)

# The selling roads: dine-in with its checkout, the pay-first counter and fast food.
cashier_feature(after_payment_home URI Cashier.DineIn
  FOLDERS module/after_payment_home
  USES intl kit selling_core cashier scanner product_search operation_panel_widget checkout_dialogs member app_bar
  SUMMARY "dine-in: the table screen, opening a table, the ordering page and its cart")

# The split bill lives inside the dine-in checkout (its views are parts of the checkout page and it
# works on the checkout's own bill), so the two share one library. The bill detail and pay types
# the other checkouts reuse are the checkout rows' views; the checkout puts its own rules on them.
cashier_feature(after_account URI Cashier.DineInCheckout
  FOLDERS module/after_account module/aa_pay module/after_payment_home/account
  USES intl kit selling_core voice_play cart_dialogs on_account ems_pay options scanner operation_panel_widget
       checkout_dialogs checkout_rows member app_bar after_payment_home
  SUMMARY "the dine-in checkout with its split bill and its operation panel")

cashier_feature(advance_payment_home URI Cashier.PayFirst
  FOLDERS module/advance_payment_home
  USES intl kit selling_core voice_play take_order on_account ems_pay options cashier scanner product_search
       operation_panel_widget checkout_dialogs checkout_rows member app_bar
  SUMMARY "the pay-first counter: the counter page, its cart, the bill and its payment")

cashier_feature(quick_meal URI Cashier.FastFood
  FOLDERS module/quick_meal
  USES intl kit selling_core voice_play take_order on_account options temp_goods cashier scanner
       product_search operation_panel_widget checkout_dialogs checkout_rows member app_bar
  SUMMARY "fast food: the goods page, the cart, the checkout and its payment engine")

cashier_feature(order_detail URI Cashier.OrderDetail
  FOLDERS module/order_detail
  USES intl kit selling_core app_bar checkout_dialogs
       on_account checkout_rows member voucher_dialogs options payment_recovery
  SUMMARY "the order records: the list of the cashier's orders with its filters, and the selected order's detail")

# Customer deposits (earnest money) and their use at the checkouts: it fills the deposit seams the
# four checkouts own.
cashier_feature(earnest_money URI Cashier.EarnestMoney
  FOLDERS module/earnest_money
  USES intl kit selling_core checkout_dialogs checkout_rows app_bar after_account quick_meal order_detail payment_recovery
  SUMMARY "deposits: receiving, records, refund and transfer, and their use at the checkouts")

# Delivery-platform (takeaway) orders: the list with its pushes, the order actions and the detail.
cashier_feature(takeaway URI Cashier.Takeaway
  FOLDERS module/takeaway
  USES intl kit selling_core voice_play scanner app_bar order_detail cashier
  SUMMARY "takeaway orders: the list and its pushes, the order actions and the detail, the stores")

cashier_feature(login URI Cashier.Login
  FOLDERS module/login
  USES intl kit
  SUMMARY "the login page: users, countries, the login and what follows it")

cashier_feature(commodity_manager URI Cashier.CommodityManager
  FOLDERS module/commodity_manager
  USES intl kit selling_core cashier
  SUMMARY "goods management: goods groups, goods tiles, the goods and set-meal editors, sorting and import")
# The personal centre: the end drawer's views, the in-app web page and the platform's permission
# answers; the camera and microphone answers look for the devices through Qt Multimedia. Only this
# feature shows web pages, through the QML import QtWebEngine alone: the QML engine loads Qt
# WebEngine's libraries (150 MB, some 13 ms of loading beside the splash) when such a page
# is first made. Linked, they would load with every start, as no C++ of the program calls them.
cashier_feature(user_info URI Cashier.UserInfo
  FOLDERS module/user_info
  USES intl kit selling_core app_bar payment_recovery
  QT_LIBS Multimedia
  SUMMARY "the personal centre: drawer, web page, main cashier, system views, password")
# The back office: print settings (printers, stalls, print records). The printers tab carries the
# personal centre's main-cashier switch.
cashier_feature(config_manager URI Cashier.ConfigManager
  FOLDERS module/config_manager
  USES intl kit selling_core printer_print app_bar user_info ticket_template temp_goods takeaway
  SUMMARY "print settings: printers, stalls, print records")
cashier_feature(access URI Cashier.Access
  FOLDERS module/access
  USES intl kit selling_core cashier operation_panel_widget app_bar
  SUMMARY "goods storage: customers' stored goods, take-out, renewal, clean-up and locations")

# Call numbers: the configuration cache, the voice and TV triggers, the current list and its keypad.
cashier_feature(call_food_pick_up URI Cashier.CallFoodPickUp
  FOLDERS module/call_food_pick_up
  USES intl kit selling_core voice_play app_bar
  SUMMARY "call numbers: configuration, lists, keypad, triggers, TV screens")
# The More page and the settings page with its sections. Its tiles open other features' pages by
# route name and its panes load their views by name, so those features need no place below it.
cashier_feature(more URI Cashier.More
  FOLDERS module/more
  USES intl kit selling_core peripheral cashier scanner product_search member app_bar login
  SUMMARY "the More page and the settings pages")
# Shifts: the shift page, opening a shift, the handover's figures and the shift history.
cashier_feature(change_shift URI Cashier.ChangeShift
  FOLDERS module/change_shift
  USES intl kit selling_core app_bar payment_recovery
  SUMMARY "shifts: opening, handover, figures, statistics board, history")

# The reports: business analysis, goods, stalls, areas and tables.
cashier_feature(management URI Cashier.Management
  FOLDERS module/management
  USES intl kit selling_core
  SUMMARY "the reports: business analysis, goods, stalls, areas and tables")

# The credit back office: credit customers, their bills and orders, repayment.
cashier_feature(account_manager URI Cashier.AccountManager FOLDERS module/account_manager USES intl kit selling_core payment_recovery SUMMARY "the credit back office: customers, bills, orders, repayment")

# The VIP back office: members, transactions, the order drawer, points.
cashier_feature(vip URI Cashier.Vip FOLDERS module/vip USES intl kit selling_core member SUMMARY "the VIP back office: members, transactions, order drawer, points")

# Sold-out goods: the sold-out page with the stock limits of the whole catalogue.
cashier_feature(sell_celar URI Cashier.SellClear FOLDERS module/sell_celar USES intl kit selling_core cashier app_bar commodity_manager SUMMARY "sold-out goods, stock limits and their scheduled release")

# The toolbox (reached from the login page) and the developer's debug page with its test pages;
# the debug pages are built only with CASHIER_DEBUG_PAGES.
cashier_feature(debug URI Cashier.Debug FOLDERS module/debug USES intl kit printer_print peripheral ems_pay voice_play takeaway SUMMARY "the toolbox and the debug and test pages")

# The program's shell: start-up and the composition root, the web views, the customer screen and
# the root view.
cashier_feature(shell URI Cashier
  FOLDERS global web sub_screen qml
  USES intl kit selling_core voice_play printer_print ticket_template take_order payment_recovery
       message_center peripheral vouches_verify cart_dialogs on_account splash options temp_goods cashier
       scanner product_search operation_panel_widget checkout_dialogs checkout_rows member voucher_dialogs
       app_bar after_payment_home after_account advance_payment_home quick_meal order_detail earnest_money takeaway login commodity_manager
       config_manager user_info access call_food_pick_up more change_shift management account_manager vip sell_celar debug
  SUMMARY "start-up and the composition root, web views, the customer screen, the root view")

# cashier_feature_of(<path relative to cashier/ or tests/> <out-var>): the feature of a folder, ""
# outside the screen layer.
function(cashier_feature_of rel out)
  set(entries)
  foreach(feature IN LISTS CASHIER_FEATURES)
    foreach(dir IN LISTS CASHIER_FEATURE_${feature}_FOLDERS)
      list(APPEND entries "${dir}=${feature}")
    endforeach()
  endforeach()
  cashier_longest_prefix("${rel}" "${entries}" found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
