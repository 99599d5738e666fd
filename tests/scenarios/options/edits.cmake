# Included by road.cmake: the design changed after it was complete (edits.part), on the roads
# whose saved results are shown again. The chain after each calculation without the kept texts
# (a change moves them); every cell is compared by "results same" instead.
if(road_refused_at LESS 0)
  file(READ "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/edits.part" option_edits)
  string(REGEX REPLACE "(^|\n)expect [^\n]* = remembered" "\\1" option_edit_chain "${road_recalc}")
  string(REPLACE "\n@chain\n" "\n${option_edit_chain}\n" option_edit_same "${road_repeat_part}")
  # The note on the volumes a fine tuning sized again belongs to the tuning run alone: calculated
  # again with the same parameters, nothing is sized again.
  string(REPLACE "\nresults remember\n" "\nresults remember\nresults exempt Frm_ResultDesiGn.LblResized\n"
                 option_edit_same "${option_edit_same}")
  string(REPLACE "\"road\"" "\"edited\"" option_edit_reopen "${road_reopen_here}")
  string(REPLACE "\"road.k0\"" "\"edited.k0\"" option_edit_reopen "${option_edit_reopen}")
  string(REPLACE "\n@chain\n" "\n${option_edit_chain}\n" option_edits "${option_edits}")
  string(REPLACE "\n@same\n" "\n${road_ex_ack}${option_edit_same}\n" option_edits "${option_edits}")
  string(REPLACE "\n@reopen\n" "\n${option_edit_reopen}\n" option_edits "${option_edits}")
  string(REPLACE "\n@edit\n" "\n${road_edit}\n" option_edits "${option_edits}")
  string(REPLACE "\n@prints-first\n" "\n${option_prints_first}\n" option_edits "${option_edits}")
  string(REPLACE "\n@prints-same\n" "\n${road_prints_same_here}\n" option_edits "${option_edits}")
  string(REPLACE "\n@saved-chain\n" "\n${option_saved_chain}\n" option_edits "${option_edits}")
  string(REPLACE "\n@saved\n" "\n${road_exempt}${road_saved}\n" option_edits "${option_edits}")
  string(APPEND option_text "\n${option_edits}")
endif()
