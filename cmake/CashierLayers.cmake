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
  "net/connection_monitor=realtime"
  "pub/printer=printer"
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
