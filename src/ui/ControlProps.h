#pragma once
// What the control files share: the plain property accessors and the check of a picture file.
// Only for the files that implement the controls.
#include <filesystem>
#include <string>

#include "ui/Types.h"

// Plain property accessors: reading or writing loads the form; a write that changes nothing
// does nothing.
#define PLZ_GET(cls, type, name, field) \
  type cls::name() const {              \
    Touch();                            \
    return field;                       \
  }
#define PLZ_SET(cls, type, name, field) \
  void cls::name(type v) {              \
    Touch();                            \
    if (field == v) return;             \
    field = v;                          \
    Changed();                          \
  }
#define PLZ_PROP(cls, type, get, set, field) PLZ_GET(cls, type, get, field) PLZ_SET(cls, type, set, field)

namespace plz::ui {

// A picture that names a file that is not there: error 53.
inline void CheckPictureFile(const std::string& file) {
  if (!file.empty() && !std::filesystem::is_regular_file(file)) throw UiError(53, "File not found: " + file);
}

}  // namespace plz::ui
