# Saved results whose figures lie on a rounding edge (saved-edges.txt): the detailed print and the
# windows of the saved results the same as the calculation's.
set(saved_edges "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/saved-edges.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${saved_edges}")
foreach(road_name 01-demineralisation-custom-vessels 07-ro-permeate-custom-vessels)
  # Every configuration of the road in the file is played.
  file(STRINGS "${saved_edges}" road_edges REGEX "^${road_name} ")
  list(LENGTH road_edges road_edge_count)
  add_test(NAME scenario.options.saved-edges.${road_name}
           COMMAND run_scenario --options each --limit 1 --given "${saved_edges}"
                   --road ${road_name} --units metric --set UNITS=mnu_Metric ${option_road_sets_${road_name}_metric}
                   "${CMAKE_CURRENT_BINARY_DIR}/options/${road_name}.scn")
  set_tests_properties(
    scenario.options.saved-edges.${road_name}
    PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}" PASS_REGULAR_EXPRESSION
               "metric-[0-9a-f]+: design complete\n.*[^0-9]${road_edge_count} configurations played\n  property 1: 0 failed\n  property 2: 0 failed\n  property 3: 0 failed\n  property 4: 0 failed\n  property 5: 0 failed")
endforeach()
