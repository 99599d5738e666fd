#pragma once
#include "shell/FormNames.h"

// The input windows whose boxes a project file keeps, by the short names its reader and writer use.
namespace plz::projectfile::input_window {
inline constexpr const char* kReference = shell::form::frm_ProjReFerenCe;
inline constexpr const char* kPlating = shell::form::Frm_Eplating;
inline constexpr const char* kPlatingLoad = shell::form::Frm_EpltLoad;
inline constexpr const char* kFeed = shell::form::Frm_FeedWaTer;
inline constexpr const char* kCondensate = shell::form::Frm_CondAnaL;
inline constexpr const char* kPlant = shell::form::Frm_PlantParam;
inline constexpr const char* kLayout = shell::form::Frm_ChoiceLaYout;
inline constexpr const char* kQuality = shell::form::Frm_ExWaterQuality;
inline constexpr const char* kRegen = shell::form::Frm_ReGenPaRam;
inline constexpr const char* kResin = shell::form::Frm_ChoiCeReSin;
inline constexpr const char* kPolish = shell::form::Frm_ChoicePolish;
inline constexpr const char* kExisting = shell::form::Frm_FeedDaTaRvp;
}  // namespace plz::projectfile::input_window
