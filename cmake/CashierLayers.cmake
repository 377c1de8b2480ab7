# The program's code is split into layer libraries by folder. Every folder of cashier/ belongs to the
# layer of its longest listed prefix; a file outside every listed folder stops the configure step, so a
# new folder has to be given a layer on purpose. tests/ mirrors cashier/: a test source belongs to the
# test program of the layer its folder maps to.
#
# Layers, bottom to top. A layer links only the layers before it.
set(CASHIER_LAYERS core records net services realtime printer ui)

set(CASHIER_LAYER_MAP
  "utils=core"
  "pub/log=core"
  "pub/ext=core"
  "pub/event=core"
  "pub/constants=core"
  "packages=core"
  "net/local=core"
  "pub/entity=records"
  "net=net"
  "pub/manager=services"
  "pub/service=services"
  "net/mqtt=realtime"
  "net/socket=realtime"
  "net/connect_manager=realtime"
  "net/connection_monitor=realtime"
  "pub/printer=printer"
  "pub/printer/print=ui"
  "packages/escpos=printer"
  "global=ui"
  "intl=ui"
  "web=ui"
  "pub/widget=ui"
  "pub/res=ui"
  "pub/provider=ui"
  "pub/image=ui"
  "pub/permission=ui"
  "pub/webview=ui"
  "pub/get_logic=ui"
  "module=ui"
  "sub_screen=ui"
  "qml=ui"
  "assets=ui"
)

# cashier_layer_of(<path relative to cashier/ or tests/> <out-var>)
function(cashier_layer_of rel out)
  set(best "")
  set(bestLen -1)
  foreach(entry IN LISTS CASHIER_LAYER_MAP)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 dir)
    list(GET pair 1 layer)
    string(LENGTH "${dir}" len)
    # "${rel}/" starts with "${dir}/" when the folder is the listed one or below it.
    string(FIND "${rel}/" "${dir}/" pos)
    if(pos EQUAL 0 AND len GREATER bestLen)
      set(best ${layer})
      set(bestLen ${len})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# Precompiled headers shared by every target of the project (Qt core, QCoro and JSON).
set(CASHIER_PCH "${CMAKE_SOURCE_DIR}/cmake/cashier_pch.h")

# Every target compiles with the same flags, so one precompiled header serves them all: the first
# target that asks builds it, the others reuse it (a header rebuilt per target cost more than most
# of the sources). Test code shares a second one that adds Google Test.
set(CASHIER_TEST_PCH "${CMAKE_SOURCE_DIR}/cmake/cashier_test_pch.h")
function(cashier_use_pch target)
  cmake_parse_arguments(P "TEST" "" "" ${ARGN})
  if(P_TEST)
    set(owner_var CASHIER_TEST_PCH_OWNER)
    set(header ${CASHIER_TEST_PCH})
  else()
    set(owner_var CASHIER_PCH_OWNER)
    set(header ${CASHIER_PCH})
  endif()
  get_property(owner GLOBAL PROPERTY ${owner_var})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${header})
    set_property(GLOBAL PROPERTY ${owner_var} ${target})
  endif()
endfunction()

# In a unity build (CMAKE_UNITY_BUILD, the CI preset) a target's sources are compiled in batches of
# this many files per compiler run.
# A batch is one C++ file, so helpers in anonymous namespaces of different sources meet there; the
# sources listed in CASHIER_UNITY_ALONE (paths from the top folder) define helpers under names
# that other sources of their target use too, and are compiled on their own. A source compiled
# alone parses its headers by itself (a test of the UI layer pays some 15-30 s of CPU for it), so a
# clash of names is the only reason to list one: the tests moved back into the batches took a
# quarter off the UI tests' compile time.
set(CASHIER_UNITY_ALONE
  # connection probes and monitor: compiled alone so the batches of the other sources stay as they were
  cashier/net/connection_monitor/connection_probe_service.cpp
  cashier/net/connection_monitor/connection_monitor_orchestrator.cpp
  cashier/net/connection_monitor/connection_monitor_notifier.cpp
  tests/net/connection_monitor/connection_probe_service_test.cpp
  tests/net/connection_monitor/connection_monitor_orchestrator_test.cpp
  tests/net/connection_monitor/connection_monitor_notifier_test.cpp
  # connection panel and end drawer: compiled alone so the batches of the other sources stay as they were
  cashier/module/connection_monitor/connection_monitor_panel_logic.cpp
  cashier/module/app_bar/end_drawer_notifier.cpp
  # printing engine: the network queue's helpers share names with the job intake's
  cashier/pub/printer/printer_task.cpp
  # pay-first cart: compiled alone so the batches of the other sources stay as they were
  cashier/module/advance_payment_home/logic/advance_shopping_trolley_logic.cpp
  cashier/module/advance_payment_home/logic/advance_operation_panel_main_logic.cpp
  cashier/module/advance_payment_home/providers/advance_coupon_provider.cpp
  cashier/module/advance_payment_home/logic/advance_bill_logic.cpp
  cashier/module/advance_payment_home/logic/advance_bill_pay.cpp
  cashier/module/advance_payment_home/logic/advance_bill_services.cpp
  cashier/module/advance_payment_home/logic/advance_table_list_logic.cpp
  cashier/module/operation_panel_widget/attached_option_panel.cpp
  cashier/pub/res/text_styles_config.cpp
  cashier/module/staff_permission/state/staff_permission_view_model.cpp
  tests/net/network_repository_test.cpp
  tests/pub/printer/escpos_layout_test.cpp
  tests/pub/service/query_sku_id_utils_test.cpp
  tests/pub/entity/record_io_test.cpp
  tests/pub/entity/reply_records_test.cpp
  tests/pub/entity/kds/kds_records_test.cpp
  tests/pub/entity/order/business_report_records_test.cpp
  tests/pub/entity/order/order_detail_records_test.cpp
  tests/pub/entity/order/order_records_test.cpp
  tests/pub/entity/order/order_view_records_test.cpp
  tests/pub/entity/order/payment_records_test.cpp
  tests/pub/entity/print/print_flow_records_test.cpp
  tests/pub/entity/request/order_request_records_test.cpp
  tests/pub/entity/shift/shift_records_test.cpp
  tests/pub/entity/table/table_records_test.cpp
  # dine-in checkout: kept out of the batches so that the batches of the other files stay as they were
  cashier/module/aa_pay/provider/aa_pay_providers.cpp
  cashier/module/after_account/after_account_cashier_logic.cpp
  cashier/module/after_account/after_account_cashier_state.cpp
  cashier/module/after_account/after_account_hooks.cpp
  cashier/module/after_account/after_account_member_hooks.cpp
  cashier/module/after_account/after_account_shopping_trolley_logic.cpp
  cashier/module/after_account/after_account_pay.cpp
  cashier/module/after_account/after_account_finish.cpp
  cashier/module/after_account/after_account_pay_hooks.cpp
  cashier/module/after_account/after_account_dinner_ready_alert_logic.cpp
  cashier/module/after_account/after_account_operation_panel_logic.cpp
  cashier/module/after_account/after_account_operation_reason.cpp
  cashier/module/after_account/after_account_discount.cpp
  cashier/module/after_account/after_bill_detail_state.cpp
  cashier/pub/entity/order/request_operate_cashier_discount_entity.cpp
  cashier/pub/entity/order/request_divided_order_goods.cpp
  cashier/pub/entity/order/after_pay_list_entity.cpp
  cashier/pub/entity/order/request_post_order_pay.cpp
  cashier/pub/entity/order/return_preview_order_info_entity.cpp
  tests/pub/entity/order/checkout_records_test.cpp
  # checkout dialogs on the pay-first counter
  cashier/module/advance_payment_home/logic/advance_checkout_dialog_calls.cpp
  cashier/module/advance_payment_home/logic/cashier_order_way_logic.cpp
  tests/module/advance_payment_home/advance_dialogs_flow_test.cpp
  # member details and coupon rules: compiled alone so the batches of the other sources stay as they were
  cashier/module/member/member_details_state.cpp
  # kitchen-display server, its controller, the connectivity poller and the TV client
  cashier/net/socket/web_socket_server.cpp
  cashier/net/socket/web_socket_server_handle.cpp
  cashier/net/socket/web_socket_client.cpp
  cashier/net/connect_manager/connect_manager.cpp
  tests/net/socket/web_socket_server_test.cpp
  tests/net/socket/web_socket_server_handle_test.cpp
  tests/net/socket/web_socket_client_test.cpp
  tests/net/connect_manager/connect_manager_test.cpp
  tests/global/kitchen_display_wiring_test.cpp
  # split bill: state, operations, dialog and editor views, compiled alone so the batches of the
  # other sources stay as they were
  cashier/module/aa_pay/provider/aa_pay_split_optional_notifier.cpp
  cashier/module/aa_pay/dialog/aa_pay_dialog_utils.cpp
  cashier/module/aa_pay/dialog/split_num_dialog_state.cpp
  cashier/module/aa_pay/view/bill_strip_paging.cpp
  cashier/module/aa_pay/view/bill_switcher_state.cpp
  cashier/module/aa_pay/view/split_goods_view_state.cpp
  # customer screen: compiled alone so the batches of the other sources stay as they were
  cashier/global/sub_screen_senders.cpp
  cashier/sub_screen/sub_screen_widget_state.cpp
  # bill detail shared by the checkouts: compiled alone so the batches of the other sources stay as they were
  cashier/module/checkout_rows/bill_detail_state.cpp
  cashier/module/after_account/checkout_bill_detail_state.cpp
  # test sources whose file-local helpers share names with other tests of their batches
  tests/module/quick_meal/quick_meal_goods_notifier_test.cpp
  tests/module/quick_meal/quick_meal_goods_push_test.cpp
  tests/module/advance_payment_home/advance_bill_flow_test.cpp
  tests/module/advance_payment_home/advance_bill_pay_test.cpp
  tests/global/my_app_test.cpp
  tests/module/login/login_logic_test.cpp
  tests/module/after_account/after_account_pay_test.cpp
  tests/module/after_account/after_account_pay_flow_test.cpp
  tests/module/after_account/after_account_discount_test.cpp
  tests/module/after_account/after_account_discount_flow_test.cpp
  tests/module/aa_pay/split_editor_flow_test.cpp
  tests/module/aa_pay/split_pay_flow_test.cpp
)
function(cashier_unity_batch target size)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${size})
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(src IN LISTS sources)
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY "${dir}" OUTPUT_VARIABLE abs)
    cmake_path(RELATIVE_PATH abs BASE_DIRECTORY "${CMAKE_SOURCE_DIR}" OUTPUT_VARIABLE rel)
    if(rel IN_LIST CASHIER_UNITY_ALONE)
      set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# The sanitized build (CI) links its executables without position independence: a test program's
# start then has no relative relocations to apply (over 600,000 in a sanitized test program) and its
# children share more clean pages with it. The code stays position independent (-fPIC, as Qt asks),
# and the shipped build keeps its position-independent program.
if(CASHIER_SANITIZE)
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>")
endif()
