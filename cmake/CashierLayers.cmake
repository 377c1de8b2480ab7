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

# cashier_longest_prefix(<path> <"folder=value" entries> <out-var>): the value of the entry with the
# longest folder that is the path or holds it, "" when none does. Layers, features and test groups
# all map folders this way.
function(cashier_longest_prefix rel entries out)
  set(best "")
  set(bestLen -1)
  foreach(entry IN LISTS entries)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 dir)
    list(GET pair 1 value)
    string(LENGTH "${dir}" len)
    # "${rel}/" starts with "${dir}/" when the folder is the listed one or below it.
    string(FIND "${rel}/" "${dir}/" pos)
    if(pos EQUAL 0 AND len GREATER bestLen)
      set(best ${value})
      set(bestLen ${len})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# cashier_layer_of(<path relative to cashier/ or tests/> <out-var>)
function(cashier_layer_of rel out)
  cashier_longest_prefix("${rel}" "${CASHIER_LAYER_MAP}" found)
  set(${out} "${found}" PARENT_SCOPE)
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
# A batch is one C++ file, so helpers in anonymous namespaces of different sources meet there: give
# a helper a name that says what it does rather than a short common one. A source that cannot share
# a batch can be listed in CASHIER_UNITY_ALONE (paths from the top folder) and is then compiled on
# its own; it parses its headers by itself (a source of the UI layer pays some 15-40 s of CPU for
# it), so a clash is mended by renaming. Listed: the tests' XTest sender, which reads Xlib's headers
# alone, whose macros (KeyPress, None, Bool, ...) would break every Qt header after them.
set(CASHIER_UNITY_ALONE
  tests/support/x_input.cpp
)
#
# The sizes are g++'s, whose largest batches take some 3 GB. clang takes half the memory, and every
# batch pays for its headers and shared templates again, so the clang-built test build (the ci
# preset) doubles them (CASHIER_UNITY_BATCH_SCALE). Four times gained nothing: the network
# repository's one batch then took as long as its two. A target's files spread evenly over the
# fewest batches that hold them, so that no batch is a small remainder.
set(CASHIER_UNITY_BATCH_SCALE 1 CACHE STRING "Factor on every target's unity batch size")
function(cashier_unity_batch target size)
  math(EXPR size "${size} * ${CASHIER_UNITY_BATCH_SCALE}")
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(count 0)
  foreach(src IN LISTS sources)
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY "${dir}" OUTPUT_VARIABLE abs)
    cmake_path(RELATIVE_PATH abs BASE_DIRECTORY "${CMAKE_SOURCE_DIR}" OUTPUT_VARIABLE rel)
    if(rel IN_LIST CASHIER_UNITY_ALONE)
      set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    elseif(src MATCHES "\\.(cpp|cxx|cc)$")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  if(count GREATER 0)
    math(EXPR batches "(${count} + ${size} - 1) / ${size}")
    math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${size})
endfunction()

# The sanitized build (CI) links its executables without position independence: a test program's
# start then has no relative relocations to apply (over 600,000 in a sanitized test program) and its
# children share more clean pages with it. The code stays position independent (-fPIC, as Qt asks),
# and the shipped build keeps its position-independent program.
if(CASHIER_SANITIZE)
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>")
endif()

# The moc steps, tuned once every target is defined (call once, with the top folder):
# - Every source includes its own header's meta-object code (README, "Building"), so the unit AUTOMOC
#   adds to each target holds only an enum. Loading the precompiled header into it cost more than the
#   rest of it (some 250 such units, half a second each); without the header it compiles in a blink,
#   and a header whose meta-object code does land there still compiles, only slower.
# - The QML modules' generated import and compiled-QML targets hold no meta-object class: AUTOMOC is
#   off for them, which saves some 80 moc steps and units.
# - moc follows a header's includes into the compiler's own include folders, which are most of what
#   it reads; it runs through a wrapper that leaves them out (cmake/moc_without_system_headers.sh.in
#   says why that is safe). Without a POSIX shell moc runs as it is.
function(cashier_tune_moc_steps dir)
  if(dir STREQUAL CMAKE_SOURCE_DIR AND CMAKE_HOST_UNIX AND TARGET Qt6::moc)
    get_target_property(CASHIER_REAL_MOC Qt6::moc IMPORTED_LOCATION)
    if(CASHIER_REAL_MOC)
      set(CASHIER_MOC_SKIPPED_INCLUDES "${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES}")
      set(wrapper "${CMAKE_BINARY_DIR}/moc_without_system_headers.sh")
      configure_file("${CMAKE_SOURCE_DIR}/cmake/moc_without_system_headers.sh.in" "${wrapper}"
                     @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
      set_property(GLOBAL PROPERTY CASHIER_MOC_WRAPPER "${wrapper}")
    endif()
  endif()
  get_property(wrapper GLOBAL PROPERTY CASHIER_MOC_WRAPPER)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc AND target MATCHES "(plugin_init|_qmlcache)$")
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    elseif(automoc)
      if(wrapper)
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
      endif()
      get_target_property(binary_dir ${target} BINARY_DIR)
      set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp" TARGET_DIRECTORY ${target}
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    cashier_tune_moc_steps(${subdir})
  endforeach()
endfunction()
