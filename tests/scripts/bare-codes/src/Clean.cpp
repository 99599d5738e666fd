// Spellings that scripts/check-bare-codes lets pass (its test runs it on this folder).
namespace codes {
inline constexpr int Sba = 2;
inline constexpr int CoFlow = 5;
}  // namespace codes

struct Config {
  int AnionLayout = 0;
  int CationRegenSys = 0;
  int Layout = 0;  // not a code: a section of a file
};

int At(int section, int line) { return section + line; }

int Named(const Config& c, int k) {
  const int anion = c.AnionLayout;
  if (anion == codes::Sba || c.CationRegenSys == codes::CoFlow) return 1;  // anion == 2 in words
  switch (c.CationRegenSys) {
    case codes::CoFlow: return 2;
    default: break;
  }
  switch (k) {
    case 5: return 3;
    default: break;
  }
  const char* text = "c.AnionLayout == 2";
  return At(c.Layout, 2) + (text != nullptr ? 0 : 1);
}

// A parameter of the same name as the copy above, in a function of its own.
int Other(int anion) { return anion == 2 ? 1 : 0; }
