/*
 * Turns a message number, an argument text and the program's state into a message ready to show.
 * The entry is found by binary search, its forms are tried in order, and the first whose condition
 * holds supplies box, dialog and text. The text is a small template, expanded recursively against
 * the context; the finished string is then split into lines, so a branch can bring lines of its
 * own. No state is kept between calls, but the search relies on the table being in ascending order
 * of number.
 */
#include "core/MessageCatalogue.h"

#include <algorithm>
#include <charconv>

namespace plz::core {
namespace {

// The end of the branch or condition that starts at pos, at brace depth 0: the index of the
// first '|' or '}' that is not inside a nested placeholder.
size_t BranchEnd(std::string_view t, size_t pos) {
  // Example: in "us|{?x|1|2}}" the scan from 0 stops at index 2; from 3 it passes the inner bars
  // at depth 1 and stops at the last brace, index 11.
  int depth = 0;
  for (size_t i = pos; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (depth == 0) return i;
      --depth;
    } else if (c == '|' && depth == 0) {
      return i;
    }
  }
  return t.size();
}

// An item counts only when it is a number to its last character: "12,13" matches 13, while " 13"
// or "13a" matches nothing.
bool InList(std::string_view list, int value) {
  while (!list.empty()) {
    const size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    int n = 0;
    const auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), n);
    if (ec == std::errc() && ptr == item.data() + item.size() && n == value) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

class Composer {
 public:
  Composer(std::string_view arg, const MessageContext& context) : arg_(arg), context_(context) {}

  bool Holds(std::string_view cond) const {
    if (cond.empty()) return true;
    // Splitting at '&' comes before the test for '!', so a negation covers its own term:
    // "!us&arg=x" means not US, and argument x.
    if (const size_t amp = cond.find('&'); amp != std::string_view::npos)
      return Holds(cond.substr(0, amp)) && Holds(cond.substr(amp + 1));
    if (cond.front() == '!') return !Holds(cond.substr(1));
    if (cond == "us") return context_.UsUnits();
    if (cond.starts_with("process=")) return InList(cond.substr(8), context_.ProcessCode());
    if (cond.starts_with("arg=")) return arg_ == cond.substr(4);
    if (cond.starts_with("argend=")) return EndsWith(arg_, cond.substr(7));
    if (cond.front() == '=') {
      const std::string_view rest = cond.substr(1);
      const size_t eq = rest.find('=');
      // "=Key" without a second '=' asks whether the context has a non-empty value for the key.
      if (eq == std::string_view::npos) return !context_.Value(rest).empty();
      return context_.Value(rest.substr(0, eq)) == rest.substr(eq + 1);
    }
    return context_.Condition(cond);
  }

  std::string Expand(std::string_view t) const {
    std::string out;
    size_t i = 0;
    while (i < t.size()) {
      const char c = t[i];
      if (c != '{') {
        out += c;
        ++i;
        continue;
      }
      const size_t start = i + 1;
      if (t.substr(start).starts_with("?")) {
        const size_t condEnd = BranchEnd(t, start + 1);
        const std::string_view cond = t.substr(start + 1, condEnd - start - 1);
        size_t thenEnd = BranchEnd(t, condEnd + 1);
        const std::string_view thenPart = t.substr(condEnd + 1, thenEnd - condEnd - 1);
        std::string_view elsePart;
        size_t close = thenEnd;
        if (thenEnd < t.size() && t[thenEnd] == '|') {
          close = BranchEnd(t, thenEnd + 1);
          elsePart = t.substr(thenEnd + 1, close - thenEnd - 1);
        }
        // The branch not taken is dropped unexpanded, so its values are not asked of the context.
        out += Expand(Holds(cond) ? thenPart : elsePart);
        i = close + 1;
        continue;
      }
      const size_t close = BranchEnd(t, start);
      const std::string_view key = t.substr(start, close - start);
      if (key == "Arg") {
        // The argument is copied as it is: braces inside it are plain text.
        out += arg_;
      } else if (key.starts_with("=")) {
        out += context_.Value(key.substr(1));
      } else if (key.starts_with("n:")) {
        std::string number(key.substr(2));
        std::replace(number.begin(), number.end(), '.', context_.DecimalSeparator());
        out += number;
      }
      i = close + 1;
    }
    return out;
  }

 private:
  std::string_view arg_;
  const MessageContext& context_;
};

// Gives at least one line: "" yields one empty line, and "a\n" yields "a" and an empty one.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (true) {
    const size_t nl = text.find('\n', pos);
    lines.push_back(text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos));
    if (nl == std::string::npos) break;
    pos = nl + 1;
  }
  return lines;
}

}  // namespace

std::string ComposedMessage::Text() const {
  std::string text;
  for (size_t i = 0; i < Lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += Lines[i];
  }
  return text;
}

const MessageEntry* FindMessage(int number) {
  const auto& all = MessageCatalogue();
  const auto it =
      std::lower_bound(all.begin(), all.end(), number, [](const MessageEntry& e, int n) { return e.Number < n; });
  return it != all.end() && it->Number == number ? &*it : nullptr;
}

std::string ThreeDigitNumber(int number) {
  std::string text = std::to_string(number);
  if (number >= 0 && number < 10) return "00" + text;
  if (number >= 10 && number < 100) return "0" + text;
  return text;
}

// When no form holds, Lines stays empty and the box keeps its defaults, but the title still
// carries the number.
ComposedMessage ComposeMessage(int number, std::string_view arg, const MessageContext& context) {
  ComposedMessage m;
  m.Number = number;
  const Composer composer(arg, context);
  if (const MessageEntry* entry = FindMessage(number)) {
    for (const MessageForm& form : entry->Forms) {
      if (!composer.Holds(form.When)) continue;
      m.Box = form.Box;
      m.Dialog = form.Dialog;
      m.Lines = SplitLines(composer.Expand(form.Text));
      break;
    }
  }
  const std::string_view title = m.Box.Title.empty() ? StandardTitle : m.Box.Title;
  m.Title = std::string(title) + ThreeDigitNumber(number);
  return m;
}

}  // namespace plz::core
