#pragma once
#include <stdexcept>
#include <string>

namespace plz::core {

// A failure to open, read or write a file (missing file, no access, a read past its end).
class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace plz::core
