# plz_area(NAME [DEPS lib...]): one static library per area, from every .cpp below src/NAME.
function(plz_area name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  if(srcs)
    add_library(plz_${name} STATIC ${srcs})
    target_include_directories(plz_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(plz_${name} PUBLIC ${A_DEPS})
  else()
    # An area whose first code has not landed yet.
    add_library(plz_${name} INTERFACE)
    target_include_directories(plz_${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(plz_${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# plz_area_tests(NAME [DEPS lib...]): one test program per area, from every .cpp below tests/NAME.
function(plz_area_tests name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  target_include_directories(test_${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(test_${name} PRIVATE plz_testsupport ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_dependencies(test_${name} plz_data)  # tests read the shipped files
  # The headers nearly every test reads, parsed once per test program.
  target_precompile_headers(test_${name} PRIVATE ${PLZ_TEST_PCH})
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR};QT_QPA_PLATFORM=offscreen")
endfunction()
