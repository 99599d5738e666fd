# The configurations of given.txt on roads outside the sample of every run: each such road plays
# its given configurations alone (--limit 1: nothing after them).
foreach(road_name 13-plating-cyanide)
  add_test(NAME scenario.options.pinned.${road_name}
           COMMAND run_scenario --options each --limit 1 --given "${option_given}" --known "${option_known}"
                   --road ${road_name} --units metric --set UNITS=mnu_Metric ${option_road_sets_${road_name}_metric}
                   --units us --set UNITS=Mnu_NonMetric ${option_road_sets_${road_name}_us}
                   "${CMAKE_CURRENT_BINARY_DIR}/options/${road_name}.scn")
  set_tests_properties(scenario.options.pinned.${road_name} PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}")
endforeach()
