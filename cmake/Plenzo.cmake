# plz_unity(TARGET BATCH): compiled in batches of BATCH sources, one object each, when PLZ_UNITY is
# on (the program's areas and the test programs). The headers, templates and inline
# functions the sources share are then parsed, instantiated and instrumented once a batch instead
# of once a source.
function(plz_unity target batch)
  if(PLZ_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
endfunction()

# The precompiled headers of the program's areas: the standard library and the core records
# nearly every source reads; the areas above the window layer add its forms, the Qt area Qt's
# widgets. The areas of one layer share the header their first area compiles.
set(PLZ_SRC_PCH <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <string> <string_view> <utility> <vector> "${PROJECT_SOURCE_DIR}/src/core/Checked.h"
    "${PROJECT_SOURCE_DIR}/src/core/Codes.h" "${PROJECT_SOURCE_DIR}/src/core/DesignState.h"
    "${PROJECT_SOURCE_DIR}/src/core/Msg.h" "${PROJECT_SOURCE_DIR}/src/core/NumberText.h"
    "${PROJECT_SOURCE_DIR}/src/core/StoreRecords.h" "${PROJECT_SOURCE_DIR}/src/core/WorkingStores.h")
function(plz_area_pch target name)
  if(name STREQUAL "qtui")
    target_precompile_headers(${target} PRIVATE ${PLZ_SRC_PCH} "${PROJECT_SOURCE_DIR}/src/ui/Ui.h" <QApplication>
                              <QPainter> <QString> <QWidget>)
  elseif(name STREQUAL "ui" OR "plz_ui" IN_LIST ARGN)
    plz_shared_pch(${target} PLZ_PCH_UI ${PLZ_SRC_PCH} "${PROJECT_SOURCE_DIR}/src/ui/Ui.h")
  else()
    plz_shared_pch(${target} PLZ_PCH_CORE ${PLZ_SRC_PCH})
  endif()
endfunction()

# plz_needs_data(TARGET): a program that reads the data folder when it runs is linked once the folder
# is made. With Ninja only its link waits, not its compiles: the data generator links most of the
# areas, and the test programs' compiles would otherwise wait for the last area's batch.
function(plz_needs_data target)
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PLZ_DATA_STAMP}")
  else()
    add_dependencies(${target} plz_data)
  endif()
endfunction()

# plz_shared_pch(TARGET KEY header...): the first target of KEY compiles the headers, the others
# use its precompiled header (their flags only add definitions and include folders to its own).
function(plz_shared_pch target key)
  get_property(owner GLOBAL PROPERTY ${key})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ${key} ${target})
  endif()
endfunction()

# plz_area(NAME [DEPS lib...]): one static library per area, from every .cpp below src/NAME. Its
# sources in PLZ_OPTIMISED_SOURCES (paths from src/) compile at -O1 in a batch of their own, whose
# objects the library takes in: without a precompiled header, as one built at -O0 does not fit them
# and their one batch reads the headers once anyway.
function(plz_area name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  set(optimised)
  foreach(src IN LISTS PLZ_OPTIMISED_SOURCES)
    if(src MATCHES "^${name}/")
      if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
        message(FATAL_ERROR "PLZ_OPTIMISED_SOURCES: no source ${src}")
      endif()
      list(APPEND optimised "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
    endif()
  endforeach()
  if(optimised)
    list(REMOVE_ITEM srcs ${optimised})
  endif()
  if(srcs)
    add_library(plz_${name} STATIC ${srcs})
    target_include_directories(plz_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(plz_${name} PUBLIC ${A_DEPS})
    plz_area_pch(plz_${name} ${name} ${A_DEPS})
    plz_unity(plz_${name} ${PLZ_UNITY_BATCH})
    if(optimised)
      # The library's own include folders and definitions, also those given after this call.
      add_library(plz_${name}_optimised OBJECT ${optimised})
      target_include_directories(plz_${name}_optimised PRIVATE $<TARGET_PROPERTY:plz_${name},INCLUDE_DIRECTORIES>)
      target_compile_definitions(plz_${name}_optimised PRIVATE $<TARGET_PROPERTY:plz_${name},COMPILE_DEFINITIONS>)
      target_link_libraries(plz_${name}_optimised PRIVATE ${A_DEPS})
      target_compile_options(plz_${name}_optimised PRIVATE -O1)
      plz_unity(plz_${name}_optimised ${PLZ_UNITY_BATCH})
      target_sources(plz_${name} PRIVATE $<TARGET_OBJECTS:plz_${name}_optimised>)
    endif()
  elseif(optimised)
    message(FATAL_ERROR "PLZ_OPTIMISED_SOURCES: every source of ${name}; leave one at -O0")
  else()
    # An area whose first code has not landed yet.
    add_library(plz_${name} INTERFACE)
    target_include_directories(plz_${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(plz_${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# plz_area_tests(NAME [DEPS lib...] [PCH header...]): one test program per area, from every .cpp below tests/NAME.
function(plz_area_tests name)
  cmake_parse_arguments(A "" "" "DEPS;PCH" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  target_include_directories(test_${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(test_${name} PRIVATE plz_testsupport ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  plz_needs_data(test_${name})  # tests read the shipped files
  # The headers nearly every test reads, precompiled once for the test programs; a program with
  # headers of its own (PCH header...) precompiles them all itself.
  if(A_PCH)
    target_precompile_headers(test_${name} PRIVATE ${PLZ_TEST_PCH} ${A_PCH})
  else()
    plz_shared_pch(test_${name} PLZ_PCH_TESTS ${PLZ_TEST_PCH})
  endif()
  plz_unity(test_${name} ${PLZ_UNITY_TEST_BATCH})
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR};QT_QPA_PLATFORM=offscreen")
endfunction()

# No test reaches the machine's printers, mail program or the user's own folders: every test runs
# with a print server that is not there, a home of its own in the build tree and no browser. The
# print test starts a print server of its own.
set(PLZ_TEST_HOME "${CMAKE_BINARY_DIR}/test-home")
file(MAKE_DIRECTORY "${PLZ_TEST_HOME}")
set(plz_test_isolation "CUPS_SERVER=${CMAKE_BINARY_DIR}/no-print-server.sock" "HOME=${PLZ_TEST_HOME}"
    "XDG_CONFIG_HOME=${PLZ_TEST_HOME}/.config" "XDG_DATA_HOME=${PLZ_TEST_HOME}/.local/share"
    "XDG_CACHE_HOME=${PLZ_TEST_HOME}/.cache" "BROWSER=false")
# plz_isolate_tests(): called last in each folder that adds tests (also the fuzz harnesses' own,
# which the fuzz-only build adds without the other tests).
macro(plz_isolate_tests)
  get_property(plz_dir_tests DIRECTORY PROPERTY TESTS)
  if(plz_dir_tests)
    set_property(TEST ${plz_dir_tests} APPEND PROPERTY ENVIRONMENT ${plz_test_isolation})
  endif()
endmacro()
