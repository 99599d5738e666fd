#include <gtest/gtest.h>

#include <string>

#include "ui/Text.h"

namespace plz::test {
namespace {

// A button without an access key gets the first free letter, a word's first letter first; one
// with a key, or with no free letter, keeps its caption.
TEST(AccessKeyTest, ACaptionWithoutAnAccessKeyGetsTheFirstFreeLetter) {
  const struct {
    const char* Caption;
    const char* Taken;
    const char* Shown;
  } cases[] = {
      {"Continue", "", "&Continue"},
      {"Continue", "c", "C&ontinue"},
      {"Save as", "s", "Save &as"},                // the next word's start before the inner letters
      {"&Back", "", "&Back"},                      // its own key kept, even when another takes it
      {"Print && close", "p", "Print && &close"},  // "&&" is a drawn "&", not a key
      {"OK", "ok", "OK"},                          // every letter taken
      {"< Back", "", "< &Back"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::text::WithAccessKey(c.Caption, c.Taken), c.Shown) << c.Caption << " / " << c.Taken;
  }
  EXPECT_EQ(ui::text::AccessKeyOf("Print && &Close"), 'c');
  EXPECT_EQ(ui::text::AccessKeyOf("Print && close"), 0);
}

}  // namespace
}  // namespace plz::test
