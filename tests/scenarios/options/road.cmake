# Included in the loop over the roads (tests/CMakeLists.txt): writes the road as the option
# generator plays it, tests/options/<road>.scn, each part under the property it checks, and keeps
# its unit systems and values for options.cmake.
set(option_scn "${CMAKE_CURRENT_BINARY_DIR}/options/${road_name}.scn")
file(READ "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/second-walk.part" option_second_walk)
string(REPLACE "\n@chain\n" "\n${road_recalc}\n" option_second_walk "${option_second_walk}")
file(READ "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/first-print.part" option_first_print)
file(READ "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/after-another.part" option_after_another)
# The walk again after Close Project: without the start and its welcome window.
string(REGEX REPLACE "^(\n|#[^\n]*\n)*start\nadvance 8s\nclick Frm_StartFast.CmdClose\n" "" option_walk_again "${road_walk}")
# A custom vessel list stays in the start folder: the walk in the same program enters one of its own.
string(REPLACE "type Frm_CusTomLine.Combo1 \"Std\"" "type Frm_CusTomLine.Combo1 \"Std again\"" option_walk_again "${option_walk_again}")
string(REPLACE "select Frm_PlantParam.List1 \"Std\"" "select Frm_PlantParam.List1 \"Std again\"" option_walk_again "${option_walk_again}")
string(REPLACE "\n@walk\n" "\noptions again\n${option_walk_again}\n" option_after_another "${option_after_another}")
string(REPLACE "\n@chain\n" "\n${road_recalc}\n" option_after_another "${option_after_another}")
# The balances of the result windows of the first calculation, before anything else is done.
# The windows of the chain that an option takes away ("@taken-away" below the road's "@chain").
set(option_text "${road_taken}property 1 calculation\n${road_walk}\noptions done\n${road_first}\nproperty 6 balances\nbalances\nproperty 1 calculation\n")
# The chain on the saved results without the kept texts: they hold the first calculation, and the
# file the last one (the calculations again are checked by property 3); every cell is compared by
# "results same" after it.
string(REGEX REPLACE "(^|\n)expect [^\n]* = remembered" "\\1" option_saved_chain "${road_again}")

# A design that ends in a window of its own (nothing to save) has no chain to walk again.
if(road_unsaved_at LESS 0)
  string(APPEND option_text "${option_first_print}\nproperty 3 second walk\n${option_second_walk}\n")
  string(APPEND option_text "property 3 calculated again\n${road_repeat}\n")
  if(road_refused_at LESS 0)
    # The reports of the saved results printed straight after "Edit results" too, before any
    # result window is walked, where the program offers them then.
    set(option_prints_first "")
    if(NOT road_prints_same_here STREQUAL "")
      set(option_prints_first "property 9 saved results printed first\noffered Frm_MaiN.Mnu_PrntDesignResult\n${road_prints_same_here}\noffered end\nproperty 2 saved results\n")
    endif()
    string(APPEND option_text "property 1 save\n${road_reopen_here}\nproperty 2 saved results\n${road_edit}\n${option_prints_first}${option_saved_chain}\n"
                              "${road_exempt}${road_saved}\n${road_prints_same_here}\n${road_print}\n"
                              "property 3 reopened and calculated again\n${road_reopened_calc}\n${road_save_again}")
    string(APPEND option_text "\n${road_pair_unprint}")
  else()
    string(APPEND option_text "property 1 save\n${road_reopen}\nproperty 2 saved results refused\n${road_refused}")
  endif()
  string(APPEND option_text "\nproperty 4 after another project\n${option_after_another}")
  include("${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/edits.cmake")
endif()
file(WRITE "${option_scn}" "${option_text}")
set(option_road_units_${road_name} metric us)
if(road_metric_at GREATER_EQUAL 0)
  set(option_road_units_${road_name} metric)
endif()
set(option_road_sets_${road_name}_metric ${road_sets_metric})
set(option_road_sets_${road_name}_us ${road_sets_us})
list(APPEND option_roads ${road_name})
