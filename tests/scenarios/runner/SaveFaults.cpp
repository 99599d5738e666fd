// Makes the program's saves fail on purpose: write, fsync and rename of a save's temporary file
// (".NAME.XXXXXX") answer with an error while a fault is set. Linked into run_scenario only, whose
// definitions of these calls stand in front of the C library's.
#include "SaveFaults.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <string_view>

#include "core/Files.h"

namespace {

plz::scenario::SaveFault fault = plz::scenario::SaveFault::None;
bool syncsSkipped = false;

bool IsSaveTemporary(std::string_view path) {
  const auto slash = path.rfind('/');
  return plz::core::IsSaveTemporaryName(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool IsSaveTemporaryFd(int fd) {
  char target[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
  return n > 0 && IsSaveTemporary(std::string_view(target, static_cast<std::size_t>(n)));
}

template <typename Fn>
Fn Next(const char* name) {
  return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

namespace plz::scenario {

void SetSaveFault(SaveFault f) { fault = f; }
void SkipSyncs(bool skip) { syncsSkipped = skip; }

}  // namespace plz::scenario

extern "C" {

ssize_t write(int fd, const void* bytes, size_t count) {
  static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (fault == plz::scenario::SaveFault::Write && fd > 2 && IsSaveTemporaryFd(fd)) {
    errno = ENOSPC;
    return -1;
  }
  return real(fd, bytes, count);
}

int fsync(int fd) {
  static const auto real = Next<int (*)(int)>("fsync");
  if (fault == plz::scenario::SaveFault::Sync && IsSaveTemporaryFd(fd)) {
    errno = EIO;
    return -1;
  }
  if (syncsSkipped) return 0;
  return real(fd);
}

int rename(const char* from, const char* to) {
  static const auto real = Next<int (*)(const char*, const char*)>("rename");
  if (fault == plz::scenario::SaveFault::Rename && IsSaveTemporary(from)) {
    errno = EROFS;
    return -1;
  }
  return real(from, to);
}

}  // extern "C"
