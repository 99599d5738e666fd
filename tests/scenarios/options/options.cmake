# The plants of each road over the options of its input windows (README.md of this folder): every
# value of every option in every run; a pairwise sample of them and a random sample of every road
# with PLZ_OPTION_MATRIX=1 (scripts/test; label option-matrix). The configurations known to fail a property are listed in
# known-failures.txt.
set(option_known "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/known-failures.txt")
set(option_given "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/given.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${option_known}" "${option_given}"
                                                         "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/road.cmake"
                                                         "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/second-walk.part"
                                                         "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/edits.cmake"
                                                         "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/edits.part")
# The sample of every run: one road of each of the demineralisation, softening, dealkalisation,
# condensate, nitrate and scavenger processes, each value of each option played at least once.
set(option_sample_roads 01-demineralisation 02-softening-sac 04-dealkalisation-sba 06-condensate-polishing
                        08-nitrate-removal 14-organic-scavenger)
# And plants in place: the demineralisation evaluated, the dealkalisation SBA retrofitted (the
# options of the vessels-in-place window with those of the windows before it).
list(APPEND option_sample_roads 01-demineralisation-evaluation 04-dealkalisation-sba-retrofit)
# And a new plant on a custom vessel list (nitrate removal: the quickest of them).
list(APPEND option_sample_roads 08-nitrate-removal-custom-vessels)
foreach(road_name ${option_roads})
  set(option_args --road ${road_name})
  foreach(units ${option_road_units_${road_name}})
    if(units STREQUAL "metric")
      set(units_menu mnu_Metric)
    else()
      set(units_menu Mnu_NonMetric)
    endif()
    list(APPEND option_args --units ${units} --set UNITS=${units_menu} ${option_road_sets_${road_name}_${units}})
  endforeach()
  set(option_scn "${CMAKE_CURRENT_BINARY_DIR}/options/${road_name}.scn")
  if(road_name IN_LIST option_sample_roads)
    add_test(NAME scenario.options.${road_name} COMMAND run_scenario --options each --given "${option_given}" --known "${option_known}"
                                                        ${option_args} "${option_scn}")
    set_tests_properties(scenario.options.${road_name} PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}")
    add_test(NAME scenario.options.pairwise.${road_name} COMMAND run_scenario --options pairwise --given "${option_given}"
                                                                 --known "${option_known}" ${option_args} "${option_scn}")
    set_tests_properties(scenario.options.pairwise.${road_name} PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}"
                                                                           LABELS option-matrix)
  endif()
  # The whole space of a road holds from a few hundred configurations (the scavenger) to some
  # thousands of millions (the check boxes and resin lists multiply): the matrix plays 500 random
  # ones a road, by a fixed seed, after those of given.txt.
  add_test(NAME scenario.options.all.${road_name} COMMAND run_scenario --options random --limit 500 --given "${option_given}"
                                                      --known "${option_known}" ${option_args} "${option_scn}")
  set_tests_properties(scenario.options.all.${road_name} PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}"
                                                                    LABELS option-matrix)
endforeach()
include("${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/back-a-step.cmake")
include("${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/program-road.cmake")
include("${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/edits-test.cmake")
include("${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/saved-edges.cmake")
include("${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/pinned.cmake")
