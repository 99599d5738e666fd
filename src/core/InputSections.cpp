#include "core/InputSections.h"

#include <algorithm>
#include <exception>

#include "core/BlankTrim.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/TextFile.h"

namespace plz::core {

namespace {

constexpr std::array<std::string_view, Section::Count> kKeywords = {"REFERENCE", "FEEDWATER",  "CONDANAL",  "EPLATING",
                                                                    "LAYOUT",    "PLANTPARAM", "WATERQUAL", "REGPARAM",
                                                                    "RESIN",     "POLISH",     "DATARVP"};

bool Valid(std::int16_t section) { return section >= 1 && section <= Section::Count; }

bool IsKeywordLine(std::string_view line) {
  return std::find(kKeywords.begin(), kKeywords.end(), line) != kKeywords.end();
}

// The first `count` characters of UTF-8 text.
std::string_view FirstCharacters(std::string_view utf8, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count && pos < utf8.size(); ++n) {
    ++pos;
    while (pos < utf8.size() && (static_cast<unsigned char>(utf8[pos]) & 0xC0) == 0x80) ++pos;
  }
  return utf8.substr(0, pos);
}

// A section of a snapshot written before: its keyword line and its own lines, up to the next
// keyword; none when it was not written.
std::optional<std::vector<std::string>> KeptLines(const std::vector<std::string>& all, std::int16_t section) {
  auto at = std::find(all.begin(), all.end(), SectionKeyword(section));
  if (at == all.end()) return std::nullopt;
  std::vector<std::string> lines{*at};
  for (++at; at != all.end() && !IsKeywordLine(*at); ++at) lines.push_back(*at);
  return lines;
}

}  // namespace

std::string_view SectionKeyword(std::int16_t section) {
  return Valid(section) ? kKeywords[static_cast<std::size_t>(section - 1)] : std::string_view{};
}

std::optional<std::string> SnapshotReader::Next() {
  if (AtEnd()) return std::nullopt;
  return std::string(TrimBlanks(FirstCharacters(lines_[next_++], FieldWidth)));
}

InputSections::InputSections(std::filesystem::path startFolder, DesignState& state, WorkingStores& stores)
    : startFolder_(std::move(startFolder)), state_(state), stores_(stores) {}

std::filesystem::path InputSections::SnapshotPath() const { return ResolveFileNoCase(startFolder_, SnapshotFileName); }

void InputSections::Register(std::int16_t section, InputSection& window) {
  if (Valid(section)) windows_[static_cast<std::size_t>(section - 1)] = &window;
}

void InputSections::Unregister(std::int16_t section) {
  if (Valid(section)) windows_[static_cast<std::size_t>(section - 1)] = nullptr;
}

void InputSections::SetVesselSelection(std::function<void()> selectStandardVessels) {
  selectStandardVessels_ = std::move(selectStandardVessels);
}

bool InputSections::WriteWorkingSnapshot() {
  return WriteSnapshot([](std::int16_t, InputSection& window) { return !window.HoldsInputs(); });
}

bool InputSections::RewriteSection(std::int16_t section) {
  return WriteSnapshot([section](std::int16_t s, InputSection&) { return s != section; });
}

bool InputSections::WriteSnapshot(const std::function<bool(std::int16_t, InputSection&)>& keepHeld) {
  TextFileWriter file(SnapshotPath(), TextFileWriter::Mode::Create, Durability::Working);
  std::vector<std::string> held;
  auto line = [&](std::string text) {
    file.WriteLine(text);
    held.push_back(std::move(text));
  };
  for (std::int16_t s = 1; s <= Section::Count; ++s) {
    InputSection* window = windows_[static_cast<std::size_t>(s - 1)];
    if (!window) continue;
    if (held_ && keepHeld(s, *window)) {
      if (const auto kept = KeptLines(*held_, s)) {
        for (const std::string& text : *kept) line(text);
        continue;
      }
    }
    SnapshotWriter lines;
    bool wanted = false;
    // A window whose writer fails is left out.
    const bool written = SkipOnFailure(*skips_, [&] {
      wanted = window->SnapshotWanted();
      if (wanted) window->WriteSnapshot(lines);
    });
    if (!wanted || !written) continue;
    line(std::string(SectionKeyword(s)));
    for (const auto& text : lines.Lines()) {
      // A value that spells a keyword gets a leading blank, which the field's trimming takes
      // off again, so that no typed text can be taken for the start of a section.
      line(IsKeywordLine(text) ? " " + text : text);
    }
  }
  held_ = std::move(held);
  snapshotFailure_.clear();
  // On failure the previous file stays; the held lines are this run's.
  const bool saved =
      EndOnFailure([&] { file.Close(); }, [this](const std::string& error) { snapshotFailure_ = error; });
  if (saved) fileForgotten_ = false;
  return saved;
}

namespace {
// The lines after a section's keyword line, to the end of the snapshot.
std::vector<std::string> LinesAfter(const std::vector<std::string>& all, std::int16_t section) {
  const auto keyword = std::find(all.begin(), all.end(), SectionKeyword(section));
  if (keyword == all.end()) return {};
  return {keyword + 1, all.end()};
}
}  // namespace

SnapshotReader InputSections::HeldSection(std::int16_t section) const {
  if (!Valid(section) || !held_) return SnapshotReader({});
  return SnapshotReader(LinesAfter(*held_, section));
}

void InputSections::RestoreHeldSection(std::int16_t section) {
  if (!Valid(section)) return;
  InputSection* window = windows_[static_cast<std::size_t>(section - 1)];
  if (!window) return;
  SnapshotReader reader = HeldSection(section);
  SkipOnFailure(*skips_, [&] { window->RestoreSnapshot(reader); });
}

void InputSections::RestoreFormSection(std::int16_t section) {
  if (!Valid(section)) return;
  InputSection* window = windows_[static_cast<std::size_t>(section - 1)];
  if (!window) return;
  // The snapshot this program wrote, not the file that another copy may have replaced since.
  SnapshotReader reader = held_ ? HeldSection(section) : ReadSection(section);
  SkipOnFailure(*skips_, [&] { window->RestoreSnapshot(reader); });  // nothing is reported
}

SnapshotReader InputSections::ReadSection(std::int16_t section) const {
  std::vector<std::string> lines;
  if (!Valid(section)) return SnapshotReader(std::move(lines));
  if (fileForgotten_) return HeldSection(section);
  const bool read = SkipOnFailure(*skips_, [&] {
    TextFileReader file(SnapshotPath());
    bool found = false;
    while (!file.AtEnd()) {
      std::string line = file.ReadLine();
      if (found) {
        lines.push_back(std::move(line));
      } else if (line == SectionKeyword(section)) {
        found = true;
      }
    }
  });
  if (!read) lines.clear();  // no snapshot: the window gets no lines
  return SnapshotReader(std::move(lines));
}

void InputSections::GatherDesignInputs(GatherMode mode) {
  if (!IsSet(state_.RunState.SnapshotSaved)) {
    if (!WriteWorkingSnapshot() && onSnapshotFailure_) onSnapshotFailure_(snapshotFailure_);
    state_.RunState.SnapshotSaved = FlagTrue;
  }
  SetUnitFactors(state_.UnitSystem);
  auto gatherAll = [this, mode] {
    for (InputSection* window : windows_) {
      if (!window) continue;
      SkipOnFailure(*skips_, [&] { window->GatherInputs(mode); });  // a window that cannot be read is skipped
    }
  };
  if (mode == GatherMode::AllWindows) {
    stores_.ClearCustomValues();
    auto& scan = state_.VesselScan;
    scan.WacEntry = scan.SacEntry = scan.WbaEntry = scan.LayeredAnionEntry = scan.SbaEntry = 0;
    scan.LayeredCationEntry = 0;
    gatherAll();
    gatheredRequirement_ = state_.TreatedWaterSpec;
    gatheredSodiumShare_ = state_.FeedWater.SodiumPct;
  } else if (mode == GatherMode::ExistingVessels) {
    if (!IsSet(state_.RunState.ChangeWater)) gatherAll();
  } else if (mode == GatherMode::StandardVessels) {
    // Reported by the selection itself where it must be.
    SkipOnFailure(*skips_, [&] {
      if (selectStandardVessels_) selectStandardVessels_();
    });
  }
}

}  // namespace plz::core
