#pragma once

namespace plz::core {

// Sets a value for the lifetime of the object and puts the old one back on every way out, an
// exception included.
template <class T>
class Temporarily {
 public:
  Temporarily(T& field, T value) : field_(field), old_(field) { field_ = value; }
  ~Temporarily() { field_ = old_; }
  Temporarily(const Temporarily&) = delete;
  Temporarily& operator=(const Temporarily&) = delete;

 private:
  T& field_;
  T old_;
};

}  // namespace plz::core
