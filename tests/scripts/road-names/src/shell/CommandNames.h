/*
 * Declares command names as constants, whose text can differ from the identifier.
 */
#pragma once

namespace sample::command {
inline constexpr const char* ShowRegenWorksheet = "ShowRegenWorksheet";
inline constexpr const char* ShowPrintSetup = "Frm_PrntConFig.Show";
}  // namespace sample::command
