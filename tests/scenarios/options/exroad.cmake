# Included in the loop over the roads of existing plants (exroads/exroads.cmake): the parts of the
# road as road.cmake takes them from a road of a new plant, so that the option generator plays the
# plant in place (its vessels-in-place window) as it plays a new one.
set(road_recalc "${road_again}")
set(road_unsaved_at -1)
set(road_reopen_here "${road_reopen_printed}")
set(road_prints_same_here "${road_prints_same}")
set(road_exempt "")
set(road_taken "")
set(road_repeat "")
set(road_reopened_calc "")
set(road_save_again "")
if(road_differs_at LESS 0)
  # The design-parameter dialogs of the calculation through them, taken as they open (the walk
  # of an existing plant answers them by hand, if at all).
  set(road_repeat "${road_ex_ack}${road_ex_repeat}\n${road_ex_repeat_new}")
  set(road_reopened_calc "${road_ex_recalc}")
  set(road_save_again "${road_save_again_part}\n${road_ex_repeat}\n${road_ex_repeat_new}\n")
endif()
# The vessels the scan chooses from a custom list are those of the road's own plant: other options
# choose others, and the generator compares them between the calculations (results same) instead.
set(road_walk_as_typed "${road_walk}")
string(REGEX REPLACE "\nexpect record StoSizVa\\.[0-9]+ = [^\n]*" "" road_walk "${road_walk}")
include("${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/road.cmake")
set(road_walk "${road_walk_as_typed}")
