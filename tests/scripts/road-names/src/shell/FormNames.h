/*
 * Declares a string constant whose text repeats its own identifier, capitals included.
 */
#pragma once

namespace sample::form {
inline constexpr const char* Frm_FeedWaTer = "Frm_FeedWaTer";
}  // namespace sample::form
