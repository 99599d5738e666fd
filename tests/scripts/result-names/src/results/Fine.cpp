// Inside its own area a window's controls may be named.
constexpr const char* kWaste = "Frm_WasTeConc";
