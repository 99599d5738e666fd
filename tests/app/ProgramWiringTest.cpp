/*
 * Checks that the program, built headless, has the hooks its headers declare assigned, and that no
 * area of the wiring takes over a hook another had set. One path reads header text into sets of
 * member names. The other walks the live hook objects and notes the target type of each
 * std::function member. WiringFaults and AssignedAgain pair the two by set name and member
 * position, so the order of members in a header is the key that holds both sides together. Two
 * lists of exceptions excuse sets built per use and members left unset on purpose. The later tests
 * feed the helpers small made-up sets, and the last one checks the windows behind the results
 * book.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Program.h"
#include "design/DesignLoops.h"
#include "results/ShownResults.h"
#include "shell/FormNames.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"

// Every hook and call point that the sources declare is assigned in the real program: the
// headers are read for the hook sets and their std::function members, the program built
// headless is asked which of them hold a target.
namespace plz::app {
namespace {

namespace fs = std::filesystem;

// --- The members of an aggregate, in declaration order, without naming them. ---

struct AnyField {
  // The target type is deduced from whatever member is being initialised, so one AnyField can
  // stand for a member of a type that is not known here. No body is needed because FieldCount
  // places it only inside a requires expression.
  template <class T>
  operator T&() const&&;  // never defined: only asked in unevaluated contexts
};

template <class T, class... A>
constexpr std::size_t FieldCount() {
  // A refused initialisation makes the requires expression false instead of stopping the build,
  // and that is what ends the recursion.
  if constexpr (requires { T{A{}..., AnyField{}}; }) {
    return FieldCount<T, A..., AnyField>();
  } else {
    // The pack holds the largest number of initialisers that T accepted, without the one just
    // refused.
    return sizeof...(A);
  }
}

// The answer for any type that the specialisation below does not match, such as a plain int or a
// string.
template <class F>
struct IsFunction : std::false_type {};
// Matches std::function of any signature. A member declared through an alias matches as well,
// because an alias names the same type.
template <class R, class... A>
struct IsFunction<std::function<R(A...)>> : std::true_type {};

// Nothing for a member that is no std::function, else the type of its target (null when unset).
template <class F>
std::optional<const std::type_info*> Slot(const F& f) {
  // Decided at compile time per member type, so target_type() is never asked of a member that has
  // none; the other branch is dropped for that type.
  if constexpr (IsFunction<std::remove_cvref_t<F>>::value) {
    // An empty std::function reports typeid(void) as its target type, so it is tested first and
    // turned into null. The optional returned here holds a value even when the pointer in it is
    // null, which keeps "unset hook" apart from "no hook at all".
    return f ? &f.target_type() : nullptr;
  } else {
    // An empty optional tells TargetsOf to leave this member out, so that plain data does not
    // shift the positions of the hooks.
    return std::nullopt;
  }
}

// Structured bindings must name exactly as many variables as the type has members, so there is one
// branch per count and FieldCount picks it at compile time. The bindings are references into the
// caller's object, so no hook is copied, and the result has one entry per member in declaration
// order, hooks and plain data alike.
template <class T>
std::vector<std::optional<const std::type_info*>> Members(T& hooks) {
  constexpr std::size_t n = FieldCount<T>();
  // Without this check a larger set would match no branch and come back as an empty list. A set
  // without members stops the build here too. Raising the limit means adding the branches as well
  // as changing the number.
  static_assert(n >= 1 && n <= 40, "a hook set of more than 40 members: extend the list below");
  // clang-format off
  if constexpr (n == 1) { auto& [f0] = hooks; return {Slot(f0)};
  } else if constexpr (n == 2) { auto& [f0, f1] = hooks; return {Slot(f0), Slot(f1)};
  } else if constexpr (n == 3) { auto& [f0, f1, f2] = hooks; return {Slot(f0), Slot(f1), Slot(f2)};
  } else if constexpr (n == 4) { auto& [f0, f1, f2, f3] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3)};
  } else if constexpr (n == 5) { auto& [f0, f1, f2, f3, f4] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4)};
  } else if constexpr (n == 6) { auto& [f0, f1, f2, f3, f4, f5] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5)};
  } else if constexpr (n == 7) { auto& [f0, f1, f2, f3, f4, f5, f6] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6)};
  } else if constexpr (n == 8) { auto& [f0, f1, f2, f3, f4, f5, f6, f7] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7)};
  } else if constexpr (n == 9) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8)};
  } else if constexpr (n == 10) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9)};
  } else if constexpr (n == 11) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10)};
  } else if constexpr (n == 12) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11)};
  } else if constexpr (n == 13) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12)};
  } else if constexpr (n == 14) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13)};
  } else if constexpr (n == 15) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14)};
  } else if constexpr (n == 16) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15)};
  } else if constexpr (n == 17) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16)};
  } else if constexpr (n == 18) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17)};
  } else if constexpr (n == 19) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18)};
  } else if constexpr (n == 20) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19)};
  } else if constexpr (n == 21) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20)};
  } else if constexpr (n == 22) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21)};
  } else if constexpr (n == 23) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22)};
  } else if constexpr (n == 24) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23)};
  } else if constexpr (n == 25) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24)};
  } else if constexpr (n == 26) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25)};
  } else if constexpr (n == 27) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25), Slot(f26)};
  } else if constexpr (n == 28) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25), Slot(f26), Slot(f27)};
  } else if constexpr (n == 29) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25), Slot(f26), Slot(f27), Slot(f28)};
  } else if constexpr (n == 30) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25), Slot(f26), Slot(f27), Slot(f28), Slot(f29)};
  } else if constexpr (n == 31) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25), Slot(f26), Slot(f27), Slot(f28), Slot(f29), Slot(f30)};
  } else if constexpr (n == 32) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25), Slot(f26), Slot(f27), Slot(f28), Slot(f29), Slot(f30), Slot(f31)};
  } else if constexpr (n == 33) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25), Slot(f26), Slot(f27), Slot(f28), Slot(f29), Slot(f30), Slot(f31), Slot(f32)};
  } else if constexpr (n == 34) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25), Slot(f26), Slot(f27), Slot(f28), Slot(f29), Slot(f30), Slot(f31), Slot(f32), Slot(f33)};
  } else if constexpr (n == 35) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25), Slot(f26), Slot(f27), Slot(f28), Slot(f29), Slot(f30), Slot(f31), Slot(f32), Slot(f33), Slot(f34)};
  } else if constexpr (n == 36) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25), Slot(f26), Slot(f27), Slot(f28), Slot(f29), Slot(f30), Slot(f31), Slot(f32), Slot(f33), Slot(f34), Slot(f35)};
  } else if constexpr (n == 37) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25), Slot(f26), Slot(f27), Slot(f28), Slot(f29), Slot(f30), Slot(f31), Slot(f32), Slot(f33), Slot(f34), Slot(f35), Slot(f36)};
  } else if constexpr (n == 38) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25), Slot(f26), Slot(f27), Slot(f28), Slot(f29), Slot(f30), Slot(f31), Slot(f32), Slot(f33), Slot(f34), Slot(f35), Slot(f36), Slot(f37)};
  } else if constexpr (n == 39) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25), Slot(f26), Slot(f27), Slot(f28), Slot(f29), Slot(f30), Slot(f31), Slot(f32), Slot(f33), Slot(f34), Slot(f35), Slot(f36), Slot(f37), Slot(f38)};
  } else if constexpr (n == 40) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39] = hooks; return {Slot(f0), Slot(f1), Slot(f2), Slot(f3), Slot(f4), Slot(f5), Slot(f6), Slot(f7), Slot(f8), Slot(f9), Slot(f10), Slot(f11), Slot(f12), Slot(f13), Slot(f14), Slot(f15), Slot(f16), Slot(f17), Slot(f18), Slot(f19), Slot(f20), Slot(f21), Slot(f22), Slot(f23), Slot(f24), Slot(f25), Slot(f26), Slot(f27), Slot(f28), Slot(f29), Slot(f30), Slot(f31), Slot(f32), Slot(f33), Slot(f34), Slot(f35), Slot(f36), Slot(f37), Slot(f38), Slot(f39)};
  }
  // clang-format on
  return {};
}

using Targets = std::vector<const std::type_info*>;

// The target type of each std::function member of the set, in declaration order (null: unset).
template <class T>
Targets TargetsOf(T& hooks) {
  Targets out;
  for (const std::optional<const std::type_info*>& m : Members(hooks)) {
    // The test is on the optional, not on the pointer inside it: a null pointer is pushed as an
    // unset hook, and only members that are no std::function are dropped. The positions in the
    // result therefore run over the hooks alone, as they do in DeclaredSet::Members.
    if (m) out.push_back(*m);
  }
  return out;
}

// Whether each std::function member of the set is assigned, in declaration order.
template <class T>
std::vector<bool> Assigned(T& hooks) {
  std::vector<bool> out;
  // Reduces the target types to set or unset. A set with one unset hook, one int and one set hook
  // gives false, true.
  for (const std::type_info* t : TargetsOf(hooks)) out.push_back(t != nullptr);
  return out;
}

// --- The hook sets as the headers declare them. ---

struct DeclaredSet {
  // Path of the header relative to the source folder, used only to tell the reader of a fault
  // where to look.
  std::string File;
  // The position in this list is what pairs a name with the entry of TargetsOf, so it must follow
  // the header's order and leave out plain data members.
  std::vector<std::string> Members;  // the std::function members, in declaration order
};

// The structs and classes of a header with public-style std::function members (names without a
// trailing underscore), nested bodies skipped.
std::map<std::string, DeclaredSet> ParseHookSets(const std::string& text, const std::string& file) {
  // Needs the keyword at the very start of the line and the opening brace on the same line, with
  // an optional final and base list between. A forward declaration has no brace and does not
  // match. The expressions are static so that they are compiled once and not for each header.
  static const std::regex head(R"(^(?:struct|class) (\w+)(?: final)?(?: : [^{]*)? \{)");
  // The greedy part up to the last closing angle bracket lets nested templates through, as in
  // std::function<std::optional<double>(int stage, bool wet)> Level. Step, Check and Loop are
  // taken by name as std::function aliases, because the text alone does not show what an alias
  // stands for; a new alias has to be added here and in the prefix test below. The only
  // initialiser accepted is an empty pair of braces.
  static const std::regex member(R"(^\s*(?:std::function<.*>|Step|Check|Loop)\s+(\w+)\s*(?:=\s*\{\}\s*)?;)");
  std::map<std::string, DeclaredSet> sets;
  std::istringstream in(text);
  std::string line;
  std::string current;
  // Brace depth relative to the set being read: 0 is outside any set, 1 is directly in its body,
  // and more is inside a nested body.
  int depth = 0;
  while (std::getline(in, line)) {
    std::smatch m;
    // The expressions only on the lines that can match them: most lines of a header start otherwise.
    const std::string_view rest =
        std::string_view(line).substr(std::min(line.find_first_not_of(" \t\n\v\f\r"), line.size()));
    // Outside a set, lines are skipped without counting their braces, so the brace of an enclosing
    // namespace does not raise the depth.
    if (depth == 0) {
      if ((line.starts_with("struct ") || line.starts_with("class ")) && std::regex_search(line, m, head)) {
        current = m[1];
        // Stands for the opening brace that the expression has just matched. The line then goes
        // straight to continue, so that this brace is not counted a second time below.
        depth = 1;
      }
      continue;
    }
    // The variable rest is the line without its leading blanks. On a blank line the search gives
    // npos, which is cut down to the line's length so that substr returns an empty view instead of
    // throwing. A commented-out member starts with slashes and so fails these prefixes.
    const bool memberLike = rest.starts_with("std::function<") || rest.starts_with("Step") ||
                            rest.starts_with("Check") || rest.starts_with("Loop");
    // The depth is the one before this line's own braces are counted, so a member written as Level
    // = {}; is still seen at depth 1. Locals and members of nested bodies are at depth 2 or more
    // and are passed over. The name is never empty, because the expression asks for at least one
    // character, so back() is valid.
    if (depth == 1 && memberLike && std::regex_search(line, m, member) && m[1].str().back() != '_') {
      // The entry is created by the first hook member found, so a struct without hooks never
      // appears in the result.
      DeclaredSet& set = sets[current];
      set.File = file;
      set.Members.push_back(m[1]);
    }
    // Lines that hold no member are counted too, since they open and close the nested bodies. A
    // one-line method goes from 1 to 2 and back to 1; the closing brace of the set brings the
    // depth to 0 and the search for the next head resumes.
    for (char c : line) {
      if (c == '{') ++depth;
      if (c == '}') --depth;
    }
    // Keeps a surplus closing brace from taking the depth below 0, where the test for depth 0
    // would no longer find the next set.
    if (depth <= 0) depth = 0;
  }
  return sets;
}

// Every header of the areas; the forms layer's events and the Qt backend hold no program hooks.
std::map<std::string, DeclaredSet> DeclaredHookSets(const fs::path& src) {
  std::map<std::string, DeclaredSet> all;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (entry.path().extension() != ".h") continue;
    // The area is the first folder below the source root: a header at app/Program.h belongs to the
    // area "app".
    const std::string area = fs::relative(entry.path(), src).begin()->string();
    if (area == "ui" || area == "qtui") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    for (auto& [name, set] : ParseHookSets(text.str(), fs::relative(entry.path(), src).string())) {
      // The sets are keyed by bare type name without a namespace, as in the program's table, so
      // two sets of one name could not be told apart. EXPECT is used because a Google Test ASSERT
      // cannot return from a function that yields a value; after a clash the set read later
      // replaces the earlier one.
      EXPECT_EQ(all.count(name), 0U) << "two hook sets named " << name;
      all[name] = set;
    }
  }
  return all;
}

// --- The comparison. ---

// Hook sets that no long-lived object of the program holds: their callers build them for one
// use, with every member they need.
const std::map<std::string, std::string>& BuiltPerUse() {
  // WiringFaults looks at the keys only; the texts are there for the reader. A name on this list
  // skips the whole comparison for its set, so a set that a long-lived object holds belongs in
  // ProgramHookTargets instead.
  static const std::map<std::string, std::string> sets = {
      {"ApplicationOptions", "the start-up options of main()"},
      {"ShellOptions", "the start-up options of main()"},
      {"ReaderHooks", "the project readers, per file read"},
      {"TrainCalls", "the duo-bed train designs, per call"},
      {"VesselScanCalls", "the standard-vessel scan, per run"},
      {"ExistingRegenCalls", "the regeneration of given vessels, per call"},
      {"NitrateModel", "the nitrate evaluations, per model in the SBA slot"},
      {"WarningCollection", "the design-warning reminder, per collection"},
      {"ReportEnv", "the printing, per report"},
      {"CostPrintHooks", "the printing, per report"},
      {"QuestionnaireEnv", "the printing, per questionnaire"},
      {"SingleStageHooks", "the printing, per report"},
      {"PolishingHooks", "the printing, per report"},
      {"RegenPageHooks", "the printing, per report"},
      {"ChainEndInputs", "the end of the result chain, per call"},
  };
  return sets;
}

// The call points left unset on purpose, each with what builds it or why the program leaves it.
const std::map<std::string, std::string>& NotBuiltYet() {
  static const std::string existing = "built with the existing-plant evaluations";
  // The keys are the set name, a dot and the member name, exactly as WiringFaults puts them
  // together. An entry must stay true: once its hook is assigned, renamed or removed, the entry
  // itself is reported.
  static const std::map<std::string, std::string> points = {
      // Unset is the program's behaviour: the clock, or the forms registry.
      {"CostHooks.Today", "unset: the system clock; tests fix the day"},
      {"ProjectFileHooks.Year", "unset: the system clock; tests fix the year"},
      {"ProjectFileHooks.BeforeRename", "a test seam between writing and renaming a saved project"},
      {"ProjectHooks.LoadProjectReference", "unset: the project reference window through the forms registry"},
      {"ProjectHooks.ShowProjectReference", "unset: the project reference window through the forms registry"},
      {"ProjectHooks.ShowCurrencyFromQuickSelection", "unset: the currency window through the forms registry"},
      {"ResinChoiceHooks.ScavengerNoneChosen", "unset: the scavenger position that the layout window writes"},
      {"ResinEnv.sacSlot", "the slots give every model they create its own view of the SAC slot"},
      {"ShellHooks.EndProgram", "the Qt program assigns it on its backend; headless there is no event loop"},
  };
  return points;
}

// What is wrong with the program's hooks: every member unset that is not on the list, every
// entry of the list that is assigned by now, every set that the program table does not check.
std::vector<std::string> WiringFaults(const std::map<std::string, DeclaredSet>& declared,
                                      const std::map<std::string, std::vector<bool>>& program,
                                      const std::map<std::string, std::string>& perUse,
                                      const std::map<std::string, std::string>& notBuilt) {
  std::vector<std::string> faults;
  // Collects the list entries that were really met as unset hooks. Whatever is on the list but not
  // in here at the end is out of date.
  std::set<std::string> unsetOnList;
  for (const auto& [name, set] : declared) {
    // Comes before the lookup in the program's table, because these sets are not expected there
    // and would otherwise be reported as unchecked.
    if (perUse.count(name) != 0) continue;
    const auto found = program.find(name);
    if (found == program.end()) {
      faults.push_back(name + " (" + set.File + ") is not in the program's table of hook sets");
      continue;
    }
    // Names and values are paired by position, so with different counts the names after the first
    // difference could belong to other hooks. Only the mismatch is reported then, and the members
    // of the set are not compared.
    if (found->second.size() != set.Members.size()) {
      faults.push_back(name + ": the program holds " + std::to_string(found->second.size()) +
                       " std::function members, the header declares " + std::to_string(set.Members.size()));
      continue;
    }
    for (std::size_t k = 0; k < set.Members.size(); ++k) {
      const std::string key = name + "." + set.Members[k];
      if (found->second[k]) continue;
      // An unset hook ends in one of two ways: it is on the list and marks its entry as still
      // needed, or it is a fault.
      if (notBuilt.count(key) != 0) {
        unsetOnList.insert(key);
      } else {
        faults.push_back(key + " is not assigned in the program");
      }
    }
  }
  // Runs after all the sets have been compared, since only then is unsetOnList complete. An entry
  // whose set was skipped above, for a missing table row or a different count, was never marked
  // and is reported here as well.
  for (const auto& [key, builder] : notBuilt) {
    if (unsetOnList.count(key) == 0) faults.push_back(key + " is assigned or gone: take it off the list");
  }
  // The opposite direction: a row whose type was renamed or removed in the headers, or whose key
  // is misspelt, finds no declaration.
  for (const auto& [name, members] : program) {
    if (declared.count(name) == 0) faults.push_back(name + " is checked but no header declares it");
  }
  return faults;
}

// Every long-lived hook set of the program, by the name of its type.
std::map<std::string, Targets> ProgramHookTargets(Program& p) {
  // The keys have to be the type names as the headers spell them, because WiringFaults and
  // AssignedAgain look them up in the sets read from the text. A new long-lived hook set needs a
  // row here, or the first test reports it as missing from the table.
  std::map<std::string, Targets> sets;
  sets["ProjectReferenceHooks"] = TargetsOf(p.ProjectFile().Hooks());
  sets["ProjectFileHooks"] = TargetsOf(p.ProjectFile().Files().Hooks());
  sets["DesignSteps"] = TargetsOf(p.Calc().Steps());
  // Held in a local because TargetsOf takes a reference that a temporary would not bind to. The
  // pointers stored for it stay valid after the local is gone, since type_info objects live until
  // the program ends.
  design::DesignLoops loops = design::FullDesignLoops();
  sets["DesignLoops"] = TargetsOf(loops);
  sets["CalculationLinks"] = TargetsOf(p.Calc().Links());
  sets["SheetExportHooks"] = TargetsOf(p.Exports().Hooks());
  sets["ShellHooks"] = TargetsOf(p.App().Shell().Hooks());
  sets["ProjectHooks"] = TargetsOf(p.App().Project().Hooks());
  sets["ChoiceLayoutHooks"] = TargetsOf(p.ChoiceLayout().Hooks());
  sets["ExistingPlantHooks"] = TargetsOf(p.ExistingPlant().Hooks());
  sets["InputHooks"] = TargetsOf(p.Inputs().Hooks());
  sets["PolishChoiceHooks"] = TargetsOf(p.PolishChoice().Hooks());
  sets["ResinChoiceHooks"] = TargetsOf(p.ResinChoice().Hooks());
  sets["RegenParamHooks"] = TargetsOf(p.RegenParam().Hooks());
  sets["PlantParamHooks"] = TargetsOf(p.PlantParam().Hooks());
  sets["ResultShowHooks"] = TargetsOf(p.Results().Hooks());
  sets["PerformanceHooks"] = TargetsOf(p.DesignResults().PerformanceFill().Hooks());
  sets["PolishChainHooks"] = TargetsOf(p.PolishResults().Hooks());
  sets["PolishWindowHooks"] = TargetsOf(p.PolishResults().WindowHooks());
  sets["MechanicalHooks"] = TargetsOf(p.MechanicalResults().Fill().Hooks());
  sets["RegenResultHooks"] = TargetsOf(p.RegenResults().Hooks());
  sets["SingleLineChainHooks"] = TargetsOf(p.SingleResults().Hooks());
  sets["SingleLineHooks"] = TargetsOf(p.SingleResults().WindowHooks());
  sets["PrintSetupHooks"] = TargetsOf(p.Printing().Hooks());
  sets["ReportSections"] = TargetsOf(p.Printing().Sections());
  sets["FeedWaterHooks"] = TargetsOf(p.Water().Hooks());
  sets["CostHooks"] = TargetsOf(p.Cost().Hooks());
  sets["ResinEnv"] = TargetsOf(p.App().ResinSlots().Hooks);
  // The windows and objects with hook members of their own, member by member.
  shell::Shell& shell = p.App().Shell();
  // Gives the same answer as Slot for a member known to be a std::function: null when unset, else
  // the type of its target.
  const auto target = [](const auto& f) -> const std::type_info* { return f ? &f.target_type() : nullptr; };
  const projectfile::Frm_OpenPzFiLe& open = p.ProjectFile().Files().OpenDialog();
  // From here on the members are written by hand, and their order must be that of the header. A
  // forgotten member shows up as a different count, but two swapped ones would only put the wrong
  // name on a fault.
  sets["Frm_OpenPzFiLe"] = {target(open.CostPickCheck), target(open.CostPickPreview), target(open.TakeWaterCost),
                            target(open.DefaultWaterCost), target(open.ExistingColumnFollows)};
  const shell::Frm_WelCoMePlz& welcome = shell.Welcome();
  sets["Frm_WelCoMePlz"] = {target(welcome.Version), target(welcome.MainWindowGeometry), target(welcome.Activated),
                            target(welcome.WaitEnded)};
  const shell::frm_About& about = shell.About();
  sets["frm_About"] = {target(about.Version), target(about.MainWindowGeometry)};
  sets["Frm_ConDLeaK"] = {target(p.Special().CondenserLeak().PolishLoads)};
  sets["Frm_ReSultSize"] = {target(p.MechanicalResults().Window().FullResultOk)};
  const results::Frm_ReSultReg& flowSheet = p.RegenResults().FlowSheet();
  sets["Frm_ReSultReg"] = {target(flowSheet.OnBack), target(flowSheet.OnNext), target(flowSheet.ResultsLocked),
                           target(flowSheet.DesignCell), target(flowSheet.SavedFigures)};
  const results::Frm_ResultNeuTral& summary = p.RegenResults().Summary();
  sets["Frm_ResultNeuTral"] = {target(summary.OnBack), target(summary.OnNext), target(summary.OnWaste),
                               target(summary.ResultsLocked)};
  sets["Frm_ToolKit"] = {target(p.Tools().ToolKit().StartCalculator)};
  const cost::Frm_CostEco& costInput = p.Cost().CostInput();
  sets["Frm_CostEco"] = {target(costInput.RunCostComparison), target(costInput.ShowRetrofitReference)};
  sets["Frm_ResultEco"] = {target(p.Cost().Results().CompareCount)};
  sets["CostComparison"] = {target(p.Cost().Comparison().ReadRetrofit)};
  const cost::Frm_InFoExist& retrofit = p.Cost().RetrofitReference();
  sets["Frm_InFoExist"] = {target(retrofit.RunCostComparison), target(retrofit.CancelPicking)};
  return sets;
}

// Whether each hook of the program is assigned.
std::map<std::string, std::vector<bool>> ProgramHookSets(Program& p) {
  std::map<std::string, std::vector<bool>> sets;
  for (const auto& [name, targets] : ProgramHookTargets(p)) {
    // A set without any std::function gets no row, because the row is created by the first push.
    // ParseHookSets leaves such a set out too, so the two sides still agree.
    for (const std::type_info* t : targets) sets[name].push_back(t != nullptr);
  }
  return sets;
}

// The hooks that an area's wiring assigns although the application or an earlier area had
// assigned them: `firstBy` remembers who assigned each hook first (member names from the headers).
std::vector<std::string> AssignedAgain(const std::map<std::string, Targets>& before,
                                       const std::map<std::string, Targets>& after, std::string_view area,
                                       const std::map<std::string, DeclaredSet>& declared,
                                       std::map<std::string, std::string>& firstBy) {
  std::vector<std::string> faults;
  for (const auto& [name, targets] : after) {
    // On the first call the earlier snapshot is empty, so each hook counts as unset before and the
    // area named in that call becomes its first owner.
    const auto was = before.find(name);
    const auto names = declared.find(name);
    for (std::size_t k = 0; k < targets.size(); ++k) {
      // The name comes from the header when there is one at this position; otherwise the position
      // itself is used, such as "#3", so that a fault can still be reported.
      const std::string key = name + "." +
                              (names != declared.end() && k < names->second.Members.size() ? names->second.Members[k]
                                                                                           : "#" + std::to_string(k));
      // Null both for a hook that was unset and for one that the earlier snapshot does not hold;
      // the two are treated alike.
      const std::type_info* old = was != before.end() && k < was->second.size() ? was->second[k] : nullptr;
      // Skips hooks that are unset now and hooks whose target type did not change. Types are
      // compared by value, as one type may have more than one type_info object. Each lambda
      // expression has a type of its own, so a different lambda shows as a change, while assigning
      // a target of the same type again does not.
      if (targets[k] == nullptr || (old != nullptr && *old == *targets[k])) continue;
      if (old != nullptr) {
        // An old target was recorded in firstBy when it first appeared, provided that the same map
        // is passed for each area and the snapshots follow one another. The owner is not changed
        // here, so a third area taking the hook is still reported against the first.
        faults.push_back(key + ": assigned by " + firstBy[key] + " and again by " + std::string(area));
      } else {
        firstBy[key] = std::string(area);
      }
    }
  }
  return faults;
}

TEST(ProgramWiring, EveryHookAndCallPointThatTheSourcesDeclareIsAssigned) {
  // Declared before the program, so that it is destroyed after it and the folder outlives its
  // user.
  test::TempFolder tmp;
  Program program{test::ProgramOptions(tmp / "plenzo")};
  // Set up before StartUp so that it is already in place while the start runs.
  test::ReportScriptFailures(*program.App().Headless());
  program.StartUp();
  const std::map<std::string, DeclaredSet> declared = DeclaredHookSets(fs::path(PLZ_SOURCE_DIR) / "src");
  // A wrong source folder would make every row of the program's table fault as undeclared.
  // Stopping here gives one message that names the cause.
  ASSERT_GT(declared.size(), 20U) << "the headers were not found under " << PLZ_SOURCE_DIR;
  // Each fault becomes a failure of its own and the test goes on, so a single run lists all the
  // hooks that need attention.
  for (const std::string& fault : WiringFaults(declared, ProgramHookSets(program), BuiltPerUse(), NotBuiltYet())) {
    ADD_FAILURE() << fault;
  }
}

TEST(ProgramWiring, NoAreaAssignsAHookThatTheApplicationOrAnEarlierAreaAssigned) {
  const std::map<std::string, DeclaredSet> declared = DeclaredHookSets(fs::path(PLZ_SOURCE_DIR) / "src");
  // The callback below captures these locals by reference and runs while the program is being
  // constructed, so they have to exist before it.
  std::map<std::string, Targets> last;
  std::map<std::string, std::string> firstBy;
  std::vector<std::string> faults;
  std::vector<std::string> areas;
  test::TempFolder tmp;
  Program program{test::ProgramOptions(tmp / "plenzo"), nullptr, [&](Program& p, std::string_view area) {
                    // Takes a full snapshot after an area and compares it with the one before.
                    // What differs is laid to the area just named, which works only if the
                    // callback is run after each area in turn.
                    std::map<std::string, Targets> now = ProgramHookTargets(p);
                    for (std::string& f : AssignedAgain(last, now, area, declared, firstBy)) faults.push_back(f);
                    // Must follow the comparison, which still needs the older snapshot.
                    last = std::move(now);
                    // Stores a copy of the name, since the callback receives only a view of it.
                    areas.emplace_back(area);
                  }};
  // If the callback were never run, the list of faults would be empty and the test would pass
  // without having checked anything.
  ASSERT_GT(areas.size(), 10U);
  // The first snapshot has nothing to be compared with, so what it finds assigned is put down to
  // the application itself.
  EXPECT_EQ(areas.front(), "Application");
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  EXPECT_EQ(program.App().Shell().CommandsSetTwice(), std::vector<std::string>{}) << "menu commands assigned twice";
}

TEST(ProgramWiring, AHookAssignedAgainByALaterAreaIsReported) {
  // Two empty types whose only use is to have different type_info objects, as the targets of two
  // different lambdas would.
  struct A {};
  struct B {};
  const std::map<std::string, DeclaredSet> declared = {{"TankHooks", {"tank/Tank.h", {"Fill", "Drain"}}}};
  const std::type_info* a = &typeid(A);
  const std::type_info* b = &typeid(B);
  struct Case {
    const char* What;
    Targets Before, After;
    std::vector<std::string> Faults;
  };
  // In the third case Fill goes from one type to the other, so the fault names Pumps, recorded as
  // first owner, and Valves. In the first case Pumps leaves both hooks unset, so Valves is the
  // first to assign Fill and nothing is reported.
  const Case cases[] = {
      {"assigned for the first time", {nullptr, nullptr}, {a, nullptr}, {}},
      {"left as it was", {a, b}, {a, b}, {}},
      {"assigned again with another target",
       {a, nullptr},
       {b, nullptr},
       {"TankHooks.Fill: assigned by Pumps and again by Valves"}},
      {"one hook each, the second again", {a, a}, {a, b}, {"TankHooks.Drain: assigned by Pumps and again by Valves"}},
  };
  for (const Case& c : cases) {
    // A new map for each case, or the owners recorded by one case would carry over into the next.
    std::map<std::string, std::string> firstBy;
    // Plays the first area against an empty snapshot. It is called for what it writes to firstBy;
    // nothing was assigned earlier, so it has no fault to return.
    AssignedAgain({}, {{"TankHooks", c.Before}}, "Pumps", declared, firstBy);
    EXPECT_EQ(AssignedAgain({{"TankHooks", c.Before}}, {{"TankHooks", c.After}}, "Valves", declared, firstBy), c.Faults)
        << c.What;
  }
}

TEST(ProgramWiring, TheHeaderReadingFindsTheHookMembersOfEachSet) {
  // The sample holds the forms the reading must tell apart: a commented-out hook, a nested
  // template with an empty initialiser, a local inside a method, a trailing underscore, alias
  // types and a struct without hooks.
  const std::string header = R"(#pragma once
struct TankHooks {
  // A comment std::function<void()> Commented;
  std::function<void()> Fill;
  std::function<std::optional<double>(int stage, bool wet)> Level = {};
  int Count = 0;
  bool Full() const { std::function<void()> local; return false; }
};
class Frm_Tank : public ui::Form {
 public:
  std::function<bool()> Drain;
 private:
  std::function<void()> watcher_;
};
struct Calls {
  using Step = std::function<void(Context&)>;
  Step Begin;
  Check Ended;
};
struct Plain {
  int Value = 0;
};
)";
  const std::map<std::string, DeclaredSet> sets = ParseHookSets(header, "tank/Tank.h");
  // Four types are declared but three are expected, because Plain has no hook member and so gets
  // no entry.
  ASSERT_EQ(sets.size(), 3U);
  EXPECT_EQ(sets.at("TankHooks").Members, (std::vector<std::string>{"Fill", "Level"}));
  // The base list in the head is accepted, and watcher_ is left out because of its trailing
  // underscore; the access labels themselves play no part.
  EXPECT_EQ(sets.at("Frm_Tank").Members, (std::vector<std::string>{"Drain"}));
  // The alias line begins with "using" and is not taken for a member. Check is not defined in the
  // sample at all, which shows that the types are recognised by name only.
  EXPECT_EQ(sets.at("Calls").Members, (std::vector<std::string>{"Begin", "Ended"}));
  EXPECT_EQ(sets.at("Calls").File, "tank/Tank.h");
}

TEST(ProgramWiring, TheMembersOfAnAggregateAreReadInOrderAndOnlyFunctionsCount) {
  // A local aggregate with four members, one of them no hook. Default member initialisers do not
  // stop it from being an aggregate, so FieldCount still works on it.
  struct Mixed {
    std::function<void()> First;
    int Count = 3;
    std::function<int(int)> Second;
    std::function<bool()> Third = [] { return true; };
  } mixed;
  mixed.Second = [](int v) { return v; };
  // Members yields four entries and Count is dropped, which leaves three: First was never set,
  // Second is assigned above and Third has its target from the initialiser.
  EXPECT_EQ(Assigned(mixed), (std::vector<bool>{false, true, true}));
}

TEST(ProgramWiring, AnUnsetHookAStaleEntryAndAnUncheckedSetAreEachReported) {
  // ReportEnv is declared but in none of the program tables below. It must cause no fault in any
  // case, since it is passed as a per-use set.
  const std::map<std::string, DeclaredSet> declared = {
      {"TankHooks", {"tank/Tank.h", {"Fill", "Drain"}}},
      {"PumpHooks", {"pump/Pump.h", {"Start"}}},
      {"ReportEnv", {"print/Report.h", {"Settings"}}},
  };
  struct Case {
    const char* What;
    std::map<std::string, std::vector<bool>> Program;
    std::map<std::string, std::string> NotBuilt;
    std::vector<std::string> Faults;
  };
  // Each case changes one thing from the first, in which all is assigned. With PumpHooks.Start on
  // the list, false gives no fault and true gives the stale-entry fault. In the last case the
  // table has one value for two declared members, so only the count is reported.
  const Case cases[] = {
      {"all assigned", {{"TankHooks", {true, true}}, {"PumpHooks", {true}}}, {}, {}},
      {"a new hook left unset",
       {{"TankHooks", {true, false}}, {"PumpHooks", {true}}},
       {},
       {"TankHooks.Drain is not assigned in the program"}},
      {"an unset hook on the list",
       {{"TankHooks", {true, true}}, {"PumpHooks", {false}}},
       {{"PumpHooks.Start", "the pump issue"}},
       {}},
      {"a listed hook assigned by now",
       {{"TankHooks", {true, true}}, {"PumpHooks", {true}}},
       {{"PumpHooks.Start", "the pump issue"}},
       {"PumpHooks.Start is assigned or gone: take it off the list"}},
      {"a set the table does not check",
       {{"TankHooks", {true, true}}},
       {},
       {"PumpHooks (pump/Pump.h) is not in the program's table of hook sets"}},
      {"a member added to the header only",
       {{"TankHooks", {true}}, {"PumpHooks", {true}}},
       {},
       {"TankHooks: the program holds 1 std::function members, the header declares 2"}},
  };
  const std::map<std::string, std::string> perUse = {{"ReportEnv", "per report"}};
  for (const Case& c : cases) {
    // Compares the whole list, so an extra fault, a missing one or another order fails the case,
    // and the text names which case it was.
    EXPECT_EQ(WiringFaults(declared, c.Program, perUse, c.NotBuilt), c.Faults) << c.What;
  }
}

// Each page of the results book is painted by its own window: loading the page loads that window
// and no other result window.
TEST(ProgramWiring, EveryPageOfTheResultsBookIsPaintedByItsOwnWindow) {
  namespace f = shell::form;
  // Pairs each page with the one window that should paint it. The table serves twice: as the list
  // of pages to load and as the list of windows that must stay unloaded meanwhile.
  const std::pair<results::page::Name, std::string_view> pages[] = {
      {results::page::Waste, f::Frm_WasTeConc},         {results::page::RegenSummary, f::Frm_ResultNeuTral},
      {results::page::PolishResults, f::Frm_ReSultMB},  {results::page::RegenFlowSheet, f::Frm_ReSultReg},
      {results::page::PolishRegen, f::Frm_ReSultRegMB}, {results::page::Mechanical, f::Frm_ReSultSize},
      {results::page::SingleLine, f::Frm_ReSultDSN},    {results::page::SingleLineRegen, f::Frm_ReSultDSNreg},
      {results::page::Design, f::Frm_ResultDesiGn},     {results::page::Overview, f::Frm_ReSultShow},
  };
  for (const auto& [page, window] : pages) {
    SCOPED_TRACE(window);
    test::TempFolder tmp;
    // A new program for each page, because a window loaded for an earlier page could still be
    // loaded and would spoil the check that no other one is.
    Program program{test::ProgramOptions(tmp / "plenzo")};
    test::ReportScriptFailures(*program.App().Headless());
    const results::ShownResults shown(program.Book());
    ui::Ui& ui = program.App().Ui();
    // Checked before loading as well, so that the same question after LoadWindow shows the effect
    // of that call and not a window that was open from the start.
    EXPECT_FALSE(shown.WindowLoaded(page));
    ASSERT_TRUE(shown.LoadWindow(page));
    EXPECT_TRUE(shown.WindowLoaded(page));
    for (const auto& [other, name] : pages) {
      // The form has to be found whether it is loaded or not, so a null here means an unknown
      // name. ASSERT then ends the test before the pointer is used.
      const ui::Form* form = ui.FindForm(name);
      ASSERT_NE(form, nullptr) << name;
      // Expects true for the page's own window and false for the other nine, so one comparison
      // covers both halves of the rule.
      EXPECT_EQ(form->Loaded(), name == window) << name;
    }
  }
}

}  // namespace
}  // namespace plz::app
