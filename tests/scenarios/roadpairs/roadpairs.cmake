# The road pairs: every road played once more in the same program after another project, and
# compared with itself played first (run_scenario --chain, runner/RoadChain.h). The projects
# before them are those that leave most behind: a plating design, an organic scavenger, a nitrate
# removal, a polishing line, an existing plant with custom values, a new plant on a custom vessel
# list, a design whose feed water is changed, a calculation that fails and a default water edited
# and left unsaved. Chain k plays before road j the project (j + k) of that list, so that over
# the chains each of them comes before every road; the unit systems alternate along a chain.
# The roads as the pairs play them are written by the road loops (roadpairs/<name>.scn); those
# below are played before others only.
set(roadpairs_dir "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/roadpairs")
# The change of feed water is the existing line run again on another water, closed unsaved.
file(READ "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/units/existing-train-rerun-other-water.scn" before_text)
file(READ "${roadpairs_dir}/feed-water-changed.part" before_close)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${roadpairs_dir}/feed-water-changed.part"
                                                         "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/units/existing-train-rerun-other-water.scn")
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/roadpairs/feed-water-changed.scn" "${before_text}\n${before_close}")
file(GLOB roadpair_befores CONFIGURE_DEPENDS "${roadpairs_dir}/*.scn")
foreach(before ${roadpair_befores} "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/units/existing-train-rerun-other-water.scn")
  get_filename_component(before_name "${before}" NAME_WE)
  if(before_name STREQUAL "existing-train-rerun-other-water")
    set(before_name feed-water-changed)
  else()
    configure_file("${before}" "${CMAKE_CURRENT_BINARY_DIR}/roadpairs/${before_name}.scn" COPYONLY)
  endif()
  set(road_pair_units_${before_name} metric us)
  set(road_pair_sets_${before_name}_metric "")
  set(road_pair_sets_${before_name}_us "")
  file(STRINGS "${before}" before_value_lines REGEX "^#@(metric|us) ")
  foreach(line ${before_value_lines})
    string(REGEX MATCH "^#@(metric|us) (.*)$" before_line "${line}")
    set(before_units "${CMAKE_MATCH_1}")
    separate_arguments(before_pairs UNIX_COMMAND "${CMAKE_MATCH_2}")
    foreach(pair ${before_pairs})
      list(APPEND road_pair_sets_${before_name}_${before_units} --set "${pair}")
    endforeach()
  endforeach()
endforeach()
set(roadpair_firsts 12-plating-acid 14-organic-scavenger 08-nitrate-removal 09-di-polishing
                    existing-custom-values 01-demineralisation-custom-vessels feed-water-changed failed-run
                    default-water-unsaved)
# The processes by the number their roads begin with, each with its roads.
set(roadpair_processes "")
foreach(road ${road_files})
  get_filename_component(road_name "${road}" NAME_WE)
  string(SUBSTRING "${road_name}" 0 2 process)
  if(NOT process IN_LIST roadpair_processes)
    list(APPEND roadpair_processes ${process})
  endif()
  list(APPEND roadpair_roads_${process} ${road_name})
endforeach()
# The arguments of one road of a chain at its place: its unit system, values and file name.
function(roadpair_item played place compared out)
  math(EXPR parity "${place} % 2")
  set(units metric)
  if(parity EQUAL 1 AND "us" IN_LIST road_pair_units_${played})
    set(units us)
  endif()
  if(units STREQUAL "metric")
    set(units_menu mnu_Metric)
  else()
    set(units_menu Mnu_NonMetric)
  endif()
  # A road played before another only is played without its save, reopening and print.
  set(file "${CMAKE_CURRENT_BINARY_DIR}/roadpairs/${played}.scn")
  if(compared STREQUAL "--before" AND roadpair_short AND EXISTS "${CMAKE_CURRENT_BINARY_DIR}/roadpairs/${played}.before.scn")
    set(file "${CMAKE_CURRENT_BINARY_DIR}/roadpairs/${played}.before.scn")
  endif()
  set(${out} ${${out}} ${compared} --set UNITS=${units_menu} ${road_pair_sets_${played}_${units}}
      --set SAVEAS=p${place} "${file}" PARENT_SCOPE)
endfunction()
set(roadpair_short TRUE)
# Two tests, so that the roads played first are shared by the chains of each: the projects
# before others in turns, a chain for each, that project before every process.
set(first_index 0)
foreach(first ${roadpair_firsts})
  math(EXPR entry "${first_index} % 2")
  list(APPEND roadpair_entry_args_${entry} --chain)
  set(place ${first_index})
  foreach(process ${roadpair_processes})
    list(LENGTH roadpair_roads_${process} count)
    math(EXPR which "${first_index} % ${count}")
    list(GET roadpair_roads_${process} ${which} road)
    roadpair_item(${first} ${place} --before roadpair_entry_args_${entry})
    math(EXPR place "${place} + 1")
    roadpair_item(${road} ${place} --then roadpair_entry_args_${entry})
    math(EXPR place "${place} + 1")
  endforeach()
  math(EXPR first_index "${first_index} + 1")
endforeach()
# The whole matrix takes about nine minutes of processor time in the sanitised build: labelled
# "matrix", it runs with scripts/test when PLZ_ROAD_MATRIX=1 (the pairs seen to differ always run).
foreach(entry 0 1)
  add_test(NAME scenario.roadpairs.${entry} COMMAND run_scenario ${roadpair_entry_args_${entry}})
  set_tests_properties(scenario.roadpairs.${entry} PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}" LABELS matrix)
endforeach()
# Pairs that were seen to differ, each in both unit systems where the road has them, the road
# before played whole.
set(roadpair_short FALSE)
set(roadpair_seen 05-dealkalisation-softening 02-softening-sac 01-demineralisation 05-dealkalisation-softening
                  02-softening-sac 12-plating-acid 05-dealkalisation-softening 01-demineralisation-mixed-bed
                  01-demineralisation 09-di-polishing 16-upw-final-loop 06-condensate-polishing
                  01-demineralisation-mixed-bed 01-demineralisation 14-organic-scavenger 13-plating-cyanide)
set(roadpair_seen_args "")
foreach(units_place 0 1)
  list(APPEND roadpair_seen_args --chain)
  set(place ${units_place})
  set(compared --before)
  foreach(played ${roadpair_seen})
    # Every second place, so that the whole chain keeps one unit system.
    roadpair_item(${played} ${place} ${compared} roadpair_seen_args)
    math(EXPR place "${place} + 2")
    if(compared STREQUAL "--before")
      set(compared --then)
    else()
      set(compared --before)
    endif()
  endforeach()
endforeach()
add_test(NAME scenario.roadpairs.seen COMMAND run_scenario ${roadpair_seen_args})
set_tests_properties(scenario.roadpairs.seen PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}")
