/*
 * Plays scenario roads one after another in a single program run and checks that a later road
 * shows, prints and writes the same as when it is played alone after a start of its own.
 * PlayChains cuts each road where the welcome window closes, wraps the rest in road begin and road
 * end lines and runs it through PlayChained. The handlers set by AddChainCommands fill a shared
 * Recorder, which the caller still holds after the run. Dates, times and references are masked
 * before an entry is stored, so CompareRecords can compare two records place by place.
 */
#include "RoadChain.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "PlenzoProgram.h"
#include "support/XlsxReader.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Printer.h"
#include "ui/Text.h"

namespace fs = std::filesystem;

namespace plz::scenario {

namespace {

using FolderFiles = std::map<std::string, std::string>;

// A project file ("name.k0" to "name.k99") or a workbook: the files a road's record compares.
bool ComparedFile(const std::string& path) {
  if (path.rfind("Workbooks/", 0) == 0) return true;
  const std::size_t dot = path.rfind('.');
  // One or two characters must follow the k: for "Plant.k07" the dot is at 5 and the size 9, so 9
  // - 5 - 2 = 2 passes, while ".k" and ".k100" do not.
  if (dot == std::string::npos || dot + 2 >= path.size() || path.size() - dot - 2 > 2) return false;
  if (path[dot + 1] != 'k' && path[dot + 1] != 'K') return false;
  // No line end in the name, as the pattern's own reading of the name wanted.
  if (path.find_first_of("\r\n") < dot) return false;
  return std::all_of(path.begin() + static_cast<std::ptrdiff_t>(dot) + 2, path.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// The files of the folder that a road's record compares, by their paths in it.
FolderFiles ReadComparedFiles(const fs::path& folder) {
  FolderFiles files;
  std::error_code ec;
  // Errors go to ec instead of being thrown: a folder that can't be opened gives an empty map, and
  // a failed step ends the walk with the files read so far.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    // The generic form has forward slashes on each platform, which the "Workbooks/" test in
    // ComparedFile relies on.
    std::string path = fs::relative(it->path(), folder).generic_string();
    if (!ComparedFile(path)) continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[std::move(path)] = bytes.str();
  }
  return files;
}

// The file dialogs list the projects of the start folder and the date of the one picked: a
// road after others finds theirs there too.
bool ComparedWindow(const ui::Form& form) {
  const std::string name = ui::text::Lower(form.Name());
  return name != "frm_openpzfile" && name != "frm_savepzfile";
}

// What the engineer reads of the shown windows: labels, text boxes, lists, buttons' states and
// the texts drawn on pictures, by "Form.Control(i)".
std::map<std::string, std::string> ShownTexts(ui::Ui& ui) {
  std::map<std::string, std::string> texts;
  for (ui::Form* form : ui.Forms()) {
    if (!form->IsShown() || !ComparedWindow(*form)) continue;
    // The window has an entry of its own, so its opening, closing or new caption is noticed even
    // when none of its controls adds a text.
    texts[form->Name()] = "(shown) " + form->Caption();
    for (ui::Control* c : form->Controls()) {
      if (!c->Showing()) continue;
      std::string name = form->Name();
      name += '.';
      name += c->FullName();
      if (const auto* label = dynamic_cast<const ui::Label*>(c)) {
        texts[std::move(name)] = label->Caption();
      } else if (const auto* box = dynamic_cast<const ui::TextBox*>(c)) {
        texts[std::move(name)] = box->Text();
      } else if (const auto* list = dynamic_cast<const ui::ListControl*>(c)) {
        // The selected index comes first, so a changed selection counts as a difference even when
        // the entries stay the same.
        std::string entries = std::to_string(list->ListIndex()) + ":";
        for (int k = 0; k < list->ListCount(); ++k) {
          entries += " | ";
          entries += list->List(k);
        }
        texts[std::move(name)] = std::move(entries);
      } else if (const auto* check = dynamic_cast<const ui::CheckBox*>(c)) {
        texts[std::move(name)] = check->Caption() + " " + std::to_string(check->Value());
      } else if (const auto* option = dynamic_cast<const ui::OptionButton*>(c)) {
        texts[std::move(name)] = option->Caption() + (option->Value() ? " (set)" : "");
      } else if (const auto* picture = dynamic_cast<const ui::PictureBox*>(c)) {
        std::string drawn;
        for (const ui::DrawOp& op : picture->Drawing()) {
          if (op.Kind != ui::DrawKind::Text) continue;
          drawn += " | ";
          drawn += op.Text;
        }
        // A picture without drawn text gets no entry, so one whose texts are cleared is later
        // reported as gone.
        if (!drawn.empty()) texts[std::move(name)] = std::move(drawn);
      }
    }
  }
  return texts;
}

std::string Words(const std::vector<Token>& words) {
  std::string line;
  for (const Token& w : words) {
    if (!line.empty()) line += ' ';
    line += w.Quoted ? "\"" + w.Text + "\"" : w.Text;
  }
  return line;
}

// The record of the road being played, and where it began.
struct Recorder {
  // Current is the key in Roads that new entries go to; while it is empty, no road is being played
  // and the handlers record nothing. Shown holds the texts of the last look, and PrintedFrom and
  // FolderAtBegin mark what was already there when the road began.
  std::map<std::string, RoadRecord> Roads;
  std::string Current;
  std::map<std::string, std::string> Shown;
  std::size_t PrintedFrom = 0;
  FolderFiles FolderAtBegin;

  void Add(const std::string& line) { Roads[Current].push_back(MaskDates(line)); }
  // Records only what changed since the last look, then keeps the new texts for the next one. Both
  // maps are sorted by name, so the entries come in the same order in each run.
  void Look(ui::Ui& ui, const std::string& before) {
    auto now = ShownTexts(ui);
    for (const auto& [name, text] : now) {
      const auto was = Shown.find(name);
      if (was == Shown.end() || was->second != text) Add(before + ": " + name + " = " + text);
    }
    for (const auto& [name, text] : Shown) {
      if (!now.contains(name)) Add(before + ": " + name + " gone");
    }
    Shown = std::move(now);
  }
};

// The handlers share ownership of the recorder but hold the program by reference, so the program
// must live as long as the runner uses them.
void AddChainCommands(Runner& runner, PlenzoProgram& program, const std::shared_ptr<Recorder>& rec) {
  runner.BeforeEachLine([rec](Runner& r, const std::vector<Token>& words) {
    // The road lines look for themselves.
    if (!words.empty() && ui::text::EqualNoCase(words[0].Text, "road")) return;
    // The look comes before a line is played, so what one line changed is recorded under the words
    // of the line that follows it; road end takes the last look.
    if (!rec->Current.empty()) rec->Look(r.TheUi(), "before " + Words(words));
  });
  runner.OnEachMessageBox([rec](Runner&, const ui::MessageBoxRequest& box) {
    if (!rec->Current.empty()) rec->Add("box " + ui::DescribeMessageBox(box, ""));
  });
  // road begin "name" | road end "name": what the road shows and writes from here to its end.
  runner.AddCommand("road", [rec, &program](Runner& r, const std::vector<Token>& args) {
    if (args.size() != 2 || !args[1].Quoted) r.Fail("write: road begin|end \"name\"");
    const auto& documents = program.Plenzo().App().Headless()->PrintRecorder().Documents();
    if (ui::text::EqualNoCase(args[0].Text, "begin")) {
      r.ForgetAnswers();
      rec->Current = args[1].Text;
      rec->Roads[rec->Current].clear();
      // With no earlier texts to compare against, the first look records the whole screen,
      // including whatever a previous road left open.
      rec->Shown.clear();
      rec->PrintedFrom = documents.size();
      rec->FolderAtBegin = ReadComparedFiles(r.StartFolder());
      rec->Look(r.TheUi(), "at the start");
      return;
    }
    if (!ui::text::EqualNoCase(args[0].Text, "end") || rec->Current != args[1].Text) {
      r.Fail("write: road end \"" + rec->Current + "\"");
    }
    rec->Look(r.TheUi(), "at the end");
    // Documents printed before the road began are skipped by their count, so a road in a chain is
    // not charged with the prints of those before it.
    for (std::size_t d = rec->PrintedFrom; d < documents.size(); ++d) {
      rec->Add("printed on " + documents[d].PrinterName + ": " + documents[d].Title);
      for (const ui::PrintedPage& page : documents[d].Pages) {
        rec->Add("printed page");
        for (const ui::PrintedItem& item : page.Items) {
          rec->Add("printed " + std::to_string(item.Line) + " " + std::to_string(item.Column) + " " + item.Text);
        }
      }
    }
    for (const auto& [path, bytes] : ReadComparedFiles(r.StartFolder())) {
      const auto was = rec->FolderAtBegin.find(path);
      // Only files that are new or whose bytes differ from those at the road's beginning are
      // recorded. A file saved again with the same bytes leaves no entry.
      if (was != rec->FolderAtBegin.end() && was->second == bytes) continue;
      rec->Add("file " + path);
      for (const std::string& line : ComparedFileLines(path, bytes)) rec->Add(path + ": " + line);
    }
    // Cleared only once the road is fully recorded: after a failed run, a name still here tells
    // PlayChains which road was cut short.
    rec->Current.clear();
  });
}

Result PlayChained(const std::string& name, const std::string& text, const std::shared_ptr<Recorder>& rec) {
  PlenzoProgram program;
  Runner runner(program, name, text);
  AddPlenzoCommands(runner);
  AddChainCommands(runner, program, rec);
  return runner.Run();
}

// A road's start (up to the welcome window closed) and the rest of it.
bool SplitStart(const std::string& text, std::string& start, std::string& rest) {
  std::istringstream in(text);
  std::string line;
  std::size_t at = 0;
  while (std::getline(in, line)) {
    // The added 1 stands for the line end that getline removes. A last line without one puts the
    // count one past the text, hence the std::min below.
    at += line.size() + 1;
    std::string trimmed = line;
    while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == ' ')) trimmed.pop_back();
    if (trimmed == "click Frm_StartFast.CmdClose") {
      start = text.substr(0, std::min(at, text.size()));
      rest = at < text.size() ? text.substr(at) : std::string();
      return true;
    }
  }
  return false;
}

std::string Begin(const std::string& name) { return "road begin \"" + name + "\"\n"; }
// The leading line end keeps the command on its own line when the road's text does not end with
// one.
std::string End(const std::string& name) { return "\nroad end \"" + name + "\"\n"; }

}  // namespace

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Alnum(char c) { return Digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The digits from `at`: how many (at most `most`).
std::size_t Digits(const std::string& s, std::size_t at, std::size_t most) {
  // Counts one digit beyond the limit, so that a longer run can be told from a full one: with a
  // limit of 4, "2026" gives 4 and "20261" gives 5, which the callers' tests refuse.
  std::size_t n = 0;
  while (at + n < s.size() && n < most + 1 && Digit(s[at + n])) ++n;
  return n;
}

constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};

// The length of a date or time of day at `at` ("19/12/2026", "16:31:05", "December 19, 2026",
// "19 December 2026"), or 0.
std::size_t DateAt(const std::string& s, std::size_t at) {
  if (at > 0 && Alnum(s[at - 1])) return 0;
  // A date must also end where a word ends; if a letter or digit follows directly, the length
  // becomes 0 and nothing is masked.
  auto ends = [&](std::size_t n) { return at + n >= s.size() || !Alnum(s[at + n]) ? n : 0; };
  // A month's name begins with a capital.
  for (const std::string_view m : kMonthNames) {
    if (s[at] != m[0] || s.compare(at, m.size(), m) != 0) continue;
    std::size_t n = m.size();
    if (n < s.size() - at && s[at + n] == ' ') {
      // For "December 19, 2026" the name takes 8 characters, the day is found at 9, the comma is
      // stepped over and the year starts at 13, giving a length of 17. In "May 2026" the day count
      // is 3, over its limit, so the last test takes the year directly.
      const std::size_t day = Digits(s, at + n + 1, 2);
      std::size_t k = at + n + 1 + day;
      if (day >= 1 && day <= 2 && k < s.size() && s[k] == ',') ++k;
      if (day >= 1 && day <= 2 && k < s.size() && s[k] == ' ' && Digits(s, k + 1, 4) == 4) return ends(k + 5 - at);
      if (Digits(s, at + n + 1, 4) == 4) return ends(n + 5);
    }
    return 0;
  }
  const std::size_t first = Digits(s, at, 4);
  if (first == 0 || first > 4 || at + first >= s.size()) return 0;
  const char sep = s[at + first];
  if (sep == ':' && first <= 2 && Digits(s, at + first + 1, 2) == 2) {
    std::size_t n = first + 3;
    if (at + n + 2 < s.size() + 0 && s[at + n] == ':' && Digits(s, at + n + 1, 2) == 2) n += 3;
    return ends(n);
  }
  if (sep == ' ' && first <= 2) {
    for (const std::string_view m : kMonthNames) {
      // The separator at first is inside the text, so the compare starts at the text's end at the
      // latest, which std::string allows.
      if (s.compare(at + first + 1, m.size(), m) == 0) {
        const std::size_t k = at + first + 1 + m.size();
        if (k < s.size() && s[k] == ' ' && Digits(s, k + 1, 4) == 4) return ends(k + 5 - at);
      }
    }
    return 0;
  }
  if (sep != '/' && sep != '.' && sep != '-') return 0;
  // Day, month and year are not told apart, only their digit counts: 1 to 4, then 1 or 2, then 2
  // to 4, with the same separator twice. So "19/12/2026" and "2026-12-19" both give 10, while
  // "1.2.3" gives 0.
  const std::size_t second = Digits(s, at + first + 1, 2);
  if (second == 0 || second > 2) return 0;
  const std::size_t k = at + first + 1 + second;
  if (k >= s.size() || s[k] != sep) return 0;
  const std::size_t third = Digits(s, k + 1, 4);
  if (third < 2 || third > 4) return 0;
  return ends(k + 1 + third - at);
}

}  // namespace

// Turns "PLZ01234 of 19/12/2026 16:31" into "<reference> of <date> <time>", so that runs made at
// different moments give equal entries.
std::string MaskDates(const std::string& text) {
  // Only a digit or a capital up to S that begins a word begins a date, a month's name or a
  // reference: the text between them is copied as it is.
  auto begins = [&](std::size_t k) {
    return (Digit(text[k]) || (text[k] >= 'A' && text[k] <= 'S')) && (k == 0 || !Alnum(text[k - 1]));
  };
  std::string masked;
  masked.reserve(text.size());
  for (std::size_t k = 0; k < text.size();) {
    if (!begins(k)) {
      std::size_t next = k + 1;
      while (next < text.size() && !begins(next)) ++next;
      masked.append(text, k, next - k);
      k = next;
      continue;
    }
    // The project reference: each new project takes the next number.
    if (text.compare(k, 3, "PLZ") == 0 && (k == 0 || !Alnum(text[k - 1])) && Digits(text, k + 3, 8) >= 4) {
      masked += "<reference>";
      k += 3 + Digits(text, k + 3, 8);
      continue;
    }
    const std::size_t n = DateAt(text, k);
    if (n > 0) {
      // It is a time when a colon lies within the match and no slash, dot, hyphen or space does.
      masked += text.find(':', k) < k + n && text.find_first_of("/.- ", k) >= k + n ? "<time>" : "<date>";
      k += n;
    } else {
      // Copying one character is enough: the rest of the word no longer begins one, so the next
      // round copies it in bulk.
      masked += text[k++];
    }
  }
  return masked;
}

// A workbook is a zip archive, so its members are unpacked and compared as text, each line led by
// the member's name. One that can't be read becomes a single line with the reason, which is
// compared like the others.
std::vector<std::string> ComparedFileLines(const std::string& path, const std::string& bytes) {
  std::vector<std::string> lines;
  auto split = [&lines](const std::string& prefix, const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(prefix + MaskDates(line));
  };
  if (path.size() > 5 && ui::text::EqualNoCase(path.substr(path.size() - 5), ".xlsx")) {
    try {
      for (const auto& [member, content] : test::ReadZipMembers(bytes)) {
        // The archive's own document properties hold when it was written.
        if (member.rfind("docProps/", 0) == 0) continue;
        split(member + ": ", content);
      }
    } catch (const std::exception& e) {
      lines.push_back(std::string("(not a workbook: ") + e.what() + ")");
    }
    return lines;
  }
  split("", bytes);
  return lines;
}

// Returns an empty text when the records are equal. Entries are paired by place, so one extra
// entry makes those after it differ as well. The list stops at 8 differences, or 100000 with
// PLZ_PAIR_ALL set, and of a longer record's surplus only the first entry is named.
std::string CompareRecords(const RoadRecord& fresh, const RoadRecord& after) {
  std::string out;
  int shown = 0;
  std::size_t k = 0;
  for (; k < fresh.size() && k < after.size(); ++k) {
    if (fresh[k] == after[k]) continue;
    out += "\n  first:  " + fresh[k] + "\n  after:  " + after[k];
    if (++shown == (std::getenv("PLZ_PAIR_ALL") ? 100000 : 8)) return out;
  }
  if (k < fresh.size()) out += "\n  first only:  " + fresh[k];
  if (k < after.size()) out += "\n  after only:  " + after[k];
  return out;
}

Result PlayChains(const std::vector<std::vector<ChainRoad>>& chains) {
  Result result;
  auto fail = [&result](const std::string& message) {
    result.Passed = false;
    result.Message += (result.Message.empty() ? "" : "\n") + message;
  };
  // What each road showed played first, by its text.
  std::map<std::string, RoadRecord> fresh;
  for (const std::vector<ChainRoad>& roads : chains) {
    if (roads.size() < 2) {
      fail("a chain needs two roads or more");
      continue;
    }
    std::string chain;
    std::string order;
    bool playable = true;
    for (std::size_t k = 0; k < roads.size() && playable; ++k) {
      const ChainRoad& road = roads[k];
      std::string start, rest;
      if (!SplitStart(road.Text, start, rest)) {
        fail(road.Name + ": the road does not begin with a start that closes the welcome window");
        playable = false;
        break;
      }
      // The chain's first road has nothing played before it, so it is not compared. A road's own
      // record is kept by its text, so a road used in several chains is played alone once.
      if (k > 0 && road.Compared && !fresh.contains(road.Text)) {
        auto rec = std::make_shared<Recorder>();
        const Result first = PlayChained(road.Name, start + Begin(road.Name) + rest + End(road.Name), rec);
        if (!first.Passed) {
          fail("played first: " + first.Message);
          playable = false;
          break;
        }
        fresh[road.Text] = rec->Roads[road.Name];
      }
      // Only the first road brings its start; the others go on in the program as the road before
      // left it.
      if (k == 0) chain = start;
      // A road played twice in a chain is told apart by its place.
      chain += Begin(std::to_string(k) + " " + road.Name) + rest + End(std::to_string(k) + " " + road.Name);
      order += (k == 0 ? "" : " then ") + road.Name;
    }
    if (!playable) continue;
    auto rec = std::make_shared<Recorder>();
    const Result after = PlayChained("chain", chain, rec);
    if (!after.Passed) fail("played as " + order + ":\n" + rec->Current + " fails: " + after.Message);
    // The roads played to their end are compared, those before a failure too.
    for (std::size_t k = 1; k < roads.size(); ++k) {
      const std::string key = std::to_string(k) + " " + roads[k].Name;
      // Skips a road that never began and the one the run failed in, whose record is incomplete.
      if (!roads[k].Compared || !rec->Roads.contains(key) || key == rec->Current) continue;
      const std::string d = CompareRecords(fresh[roads[k].Text], rec->Roads[key]);
      if (!d.empty()) fail(roads[k].Name + " after " + roads[k - 1].Name + " differs from it played first:" + d);
    }
  }
  return result;
}

}  // namespace plz::scenario
