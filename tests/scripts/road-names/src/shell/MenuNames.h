#pragma once

// The declarations themselves spell the names.
namespace sample::menu {
inline constexpr const char* mnu_OpenProject = "mnu_OpenProject";
}  // namespace sample::menu
