// The declared form names are no by-name read.
namespace plz::shell::form {
inline constexpr const char* Frm_ReSultSize = "Frm_ReSultSize";
}  // namespace plz::shell::form
