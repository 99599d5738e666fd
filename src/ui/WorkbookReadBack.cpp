/*
 * Reads a written workbook file back and compares it with the workbook in memory.
 * CheckWorkbookFile unpacks the zip archive into a map from part name to bytes, checks that the
 * required parts are there, tests the XML parts for a proper end and for well-formedness, and then
 * compares cells and shared texts. The helpers report a problem by throwing Damaged, which
 * CheckWorkbookFile turns into one SpreadsheetError. The order matters: the cell check relies on
 * the sheet parts having been found.
 */
#include <zlib.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/FileError.h"
#include "core/Files.h"
#include "ui/Spreadsheet.h"

namespace plz::ui {

namespace {

// A reason the archive is not whole, thrown inside the check only.
struct Damaged {
  // Goes into the middle of the final message, after a colon and before a full stop, so it is
  // written without a capital or a closing stop.
  std::string Why;
};

// No part of a workbook the program writes comes near this.
constexpr std::uint32_t kMaxPartBytes = 256u * 1024u * 1024u;

// Reads a little-endian number of up to four bytes, starting from the highest: 50 4B 05 06 gives
// 0x06054B50. Testing `at` against the size first keeps the subtraction from wrapping, so a wrong
// offset in the archive ends in Damaged and not in a read past the end.
std::uint32_t Le(std::string_view b, std::size_t at, int bytes) {
  if (at > b.size() || b.size() - at < static_cast<std::size_t>(bytes)) throw Damaged{"the archive is cut short"};
  std::uint32_t v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(k)]);
  return v;
}

std::string Unpacked(std::string_view raw, std::uint32_t method, std::uint32_t size, const std::string& name) {
  // Stored without compression. The size is not compared here; Parts does that for both methods.
  if (method == 0) return std::string(raw);
  if (method != 8) throw Damaged{"the part " + name + " is packed in an unknown way"};
  // The size comes from the archive itself, so it is limited before that much memory is allocated.
  if (size > kMaxPartBytes) throw Damaged{"the part " + name + " is too large"};
  std::string out(size, '\0');
  z_stream z{};
  // Negative window bits select raw deflate data, since zip entries carry no zlib header.
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw Damaged{"the part " + name + " cannot be unpacked"};
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
  z.avail_in = static_cast<uInt>(raw.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  // The whole input and a buffer of exactly the stated size are given at once, so one call must
  // reach the end of the stream. Data that is cut short or unpacks to more than `size` does not
  // return Z_STREAM_END.
  const int r = inflate(&z, Z_FINISH);
  const uLong produced = z.total_out;
  // Comes before the throw below so that zlib's state is freed on failure too; total_out is read
  // before it.
  inflateEnd(&z);
  if (r != Z_STREAM_END || produced != size) throw Damaged{"the part " + name + " does not unpack to its size"};
  return out;
}

// Finds the end record, walks the central directory from there and unpacks each entry. Sizes and
// check sums are taken from the directory, and the local header serves only to locate the data. If
// a name occurs twice, the later entry replaces the earlier one.
std::map<std::string, std::string> Parts(std::string_view b) {
  constexpr std::uint32_t kEnd = 0x06054b50, kCentral = 0x02014b50, kLocal = 0x04034b50;
  if (b.size() < 22) throw Damaged{"it is no zip archive"};
  // The end record has 22 fixed bytes and may be followed by a comment of up to 65535 bytes, so
  // the search runs backwards from the last place it can start. The test for 0 comes before the
  // decrement, which would otherwise wrap.
  std::size_t end = b.size() - 22;
  while (Le(b, end, 4) != kEnd) {
    if (end == 0 || b.size() - end > 22 + 65535) throw Damaged{"it is no zip archive"};
    --end;
  }
  const std::uint32_t count = Le(b, end + 10, 2);
  std::size_t at = Le(b, end + 16, 4);
  std::map<std::string, std::string> parts;
  for (std::uint32_t k = 0; k < count; ++k) {
    if (Le(b, at, 4) != kCentral) throw Damaged{"its directory is damaged"};
    const std::uint32_t method = Le(b, at + 10, 2), crc = Le(b, at + 16, 4);
    const std::uint32_t packed = Le(b, at + 20, 4), size = Le(b, at + 24, 4);
    const std::uint32_t nameLen = Le(b, at + 28, 2), extraLen = Le(b, at + 30, 2), commentLen = Le(b, at + 32, 2);
    const std::size_t local = Le(b, at + 42, 4);
    // The reads above reached at + 46, so `at` lies within the archive and the subtraction cannot
    // wrap.
    if (b.size() - at < 46 + std::size_t{nameLen}) throw Damaged{"the archive is cut short"};
    const std::string name(b.substr(at + 46, nameLen));
    // Moves on to the next directory entry: a name of 15 bytes without extra field or comment
    // gives a step of 61.
    at += 46 + std::size_t{nameLen} + extraLen + commentLen;
    if (Le(b, local, 4) != kLocal) throw Damaged{"the part " + name + " is damaged"};
    // The local header has its own name and extra lengths, which may differ from those in the
    // directory. With the header at 0, a name of 19 bytes and no extra field, the data starts at
    // 49.
    const std::size_t data = local + 30 + Le(b, local + 26, 2) + Le(b, local + 28, 2);
    if (data > b.size() || b.size() - data < packed) throw Damaged{"the part " + name + " is cut short"};
    std::string bytes = Unpacked(b.substr(data, packed), method, size, name);
    // Matters for stored parts, whose bytes come back without a comparison with the stated size.
    if (bytes.size() != size) throw Damaged{"the part " + name + " is not of its size"};
    const uLong check = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    if (check != crc) throw Damaged{"the part " + name + " fails its check sum"};
    parts[name] = std::move(bytes);
  }
  return parts;
}

bool IsNameChar(char c) {
  // Bytes from 0x80 up are accepted so that names in UTF-8 pass without being decoded. The first
  // character gets no stricter test than the others.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' || c == '_' ||
         c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Text between the marks: no '<', and each '&' starts a reference "&name;" or "&#...;".
bool WellFormedText(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') return false;
    if (text[i] != '&') continue;
    const std::size_t end = text.find(';', i);
    // "&amp;" passes, while "&;" and an "&" with no ";" after it fail. The form of the reference
    // is tested, not whether its name is known.
    if (end == std::string_view::npos || end == i + 1) return false;
    for (std::size_t k = i + 1; k < end; ++k) {
      if (!IsNameChar(text[k]) && text[k] != '#') return false;
    }
    i = end;
  }
  return true;
}

// Every element closed in order, every attribute quoted, one root and nothing but blanks
// around it: a part from which a run of bytes went missing in the middle is not well-formed
// but for the rarest cut.
bool WellFormedXml(std::string_view x) {
  // Names of the elements still open, innermost last. They are views into x, so nothing is copied.
  std::vector<std::string_view> open;
  bool rootSeen = false;
  std::size_t i = 0;
  while (i < x.size()) {
    const std::size_t lt = x.find('<', i);
    const std::string_view text = x.substr(i, lt == std::string_view::npos ? x.size() - i : lt - i);
    if (open.empty()) {
      for (char c : text) {
        if (!IsBlank(c)) return false;
      }
    } else if (!WellFormedText(text)) {
      return false;
    }
    // No mark is left; the result then depends on whether a root was seen and everything was
    // closed.
    if (lt == std::string_view::npos) break;
    i = lt + 1;
    if (x.substr(i, 1) == "?") {
      const std::size_t end = x.find("?>", i);
      // Accepted before the root element only.
      if (end == std::string_view::npos || rootSeen) return false;
      i = end + 2;
      continue;
    }
    if (x.substr(i, 3) == "!--") {
      const std::size_t end = x.find("-->", i);
      if (end == std::string_view::npos) return false;
      i = end + 3;
      continue;
    }
    if (x.substr(i, 8) == "![CDATA[") {
      const std::size_t end = x.find("]]>", i);
      // Character data belongs inside an element, so it is refused while none is open.
      if (end == std::string_view::npos || open.empty()) return false;
      i = end + 3;
      continue;
    }
    const bool closing = x.substr(i, 1) == "/";
    if (closing) ++i;
    const std::size_t nameStart = i;
    while (i < x.size() && IsNameChar(x[i])) ++i;
    const std::string_view name = x.substr(nameStart, i - nameStart);
    if (name.empty()) return false;
    if (closing) {
      while (i < x.size() && IsBlank(x[i])) ++i;
      // The name must be that of the innermost open element: "<a><b></a>" fails because b is still
      // open.
      if (i >= x.size() || x[i] != '>' || open.empty() || open.back() != name) return false;
      open.pop_back();
      ++i;
      continue;
    }
    // Attributes: blank, name, '=', a quoted value without '<'.
    while (true) {
      const std::size_t before = i;
      while (i < x.size() && IsBlank(x[i])) ++i;
      if (i >= x.size()) return false;
      if (x[i] == '>' || x.substr(i, 2) == "/>") break;
      // No blank was passed since the name or the last value, so a="1"b="2" is refused.
      if (i == before) return false;
      const std::size_t attr = i;
      while (i < x.size() && IsNameChar(x[i])) ++i;
      if (i == attr) return false;
      while (i < x.size() && IsBlank(x[i])) ++i;
      if (i >= x.size() || x[i] != '=') return false;
      ++i;
      while (i < x.size() && IsBlank(x[i])) ++i;
      if (i >= x.size() || (x[i] != '"' && x[i] != '\'')) return false;
      // The value ends at the same kind of quote that opened it, so the other kind may stand
      // inside.
      const std::size_t end = x.find(x[i], i + 1);
      if (end == std::string_view::npos || !WellFormedText(x.substr(i + 1, end - i - 1))) return false;
      i = end + 1;
    }
    if (open.empty() && rootSeen) return false;
    rootSeen = true;
    // The attribute loop stops only at ">" or "/>", so a slash here means an element without
    // content, which is never pushed.
    if (x[i] == '/') {
      i += 2;
    } else {
      open.push_back(name);
      ++i;
    }
  }
  return rootSeen && open.empty();
}

// The references of the cells a sheet part holds ("A1", ...).
std::set<std::string> CellReferences(std::string_view sheet) {
  std::set<std::string> refs;
  // The blank after "<c" keeps "<col " and "<cols>" from matching. From <c r="B7" s="1"> the
  // reference B7 is taken.
  for (std::size_t at = sheet.find("<c "); at != std::string_view::npos; at = sheet.find("<c ", at + 3)) {
    const std::size_t r = sheet.find(" r=\"", at);
    const std::size_t close = sheet.find('>', at);
    // The next r attribute lies beyond this tag, so the cell has no reference of its own and is
    // passed over.
    if (r == std::string_view::npos || r > close) continue;
    const std::size_t end = sheet.find('"', r + 4);
    if (end == std::string_view::npos) break;
    refs.insert(std::string(sheet.substr(r + 4, end - r - 4)));
  }
  return refs;
}

std::size_t Count(std::string_view text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// The cells of each sheet and the shared texts, against the workbook they were written from:
// every cell with a text or a number is there, and no cell the workbook does not have.
void CheckCells(const Workbook& workbook, const std::map<std::string, std::string>& parts) {
  std::set<std::string> texts;
  for (int s = 1; s <= workbook.SheetCount(); ++s) {
    const std::string name = "xl/worksheets/sheet" + std::to_string(s) + ".xml";
    // at() relies on CheckWorkbookFile having made sure that every sheet part exists.
    const std::set<std::string> found = CellReferences(parts.at(name));
    std::set<std::string> known;
    for (const auto& [address, cell] : workbook.Sheet(s).Cells()) {
      const std::string ref = CellName(address);
      // Cells without a value are recorded too: the file may hold them, but it need not.
      known.insert(ref);
      bool needed = !std::holds_alternative<std::monostate>(cell.Value);
      if (const auto* text = std::get_if<std::string>(&cell.Value)) {
        const std::string stored = StoredCellText(*text);
        // A text that is empty in its stored form may be absent from the sheet and is not counted
        // among the shared texts.
        needed = !stored.empty();
        if (needed) texts.insert(stored);
      }
      if (needed && found.count(ref) == 0) throw Damaged{"the part " + name + " lacks the cell " + ref};
    }
    for (const std::string& ref : found) {
      if (known.count(ref) == 0) throw Damaged{"the part " + name + " holds a cell " + ref + " that was not written"};
    }
  }
  if (texts.empty()) return;
  const auto shared = parts.find("xl/sharedStrings.xml");
  if (shared == parts.end()) throw Damaged{"the part xl/sharedStrings.xml is missing"};
  // `texts` is a set, so "Total" in two cells counts once and exactly one <si> is expected for it.
  // The numbers are compared here, not the texts themselves.
  if (Count(shared->second, "<si>") != texts.size())
    throw Damaged{"the part xl/sharedStrings.xml does not hold the texts written"};
}

// An XML part that ends with the end of its root element (or a root without content).
bool WholeXml(std::string_view text) {
  std::size_t at = 0;
  while (true) {
    at = text.find('<', at);
    if (at == std::string_view::npos || at + 1 >= text.size()) return false;
    // Passes over the declaration and comments to reach the first real element, the root.
    if (text[at + 1] != '?' && text[at + 1] != '!') break;
    ++at;
  }
  std::size_t nameEnd = at + 1;
  while (nameEnd < text.size() && text[nameEnd] != '>' && text[nameEnd] != '/' && text[nameEnd] != ' ' &&
         text[nameEnd] != '\t' && text[nameEnd] != '\r' && text[nameEnd] != '\n') {
    ++nameEnd;
  }
  const std::string_view root = text.substr(at + 1, nameEnd - at - 1);
  if (root.empty()) return false;
  std::size_t last = text.find_last_not_of(" \t\r\n");
  if (last == std::string_view::npos || text[last] != '>') return false;
  // The part must end with the root's own closing tag: one that starts with <worksheet> and breaks
  // off after </row> is not whole.
  const std::string closing = "</" + std::string(root) + ">";
  const std::string_view body = text.substr(0, last + 1);
  if (body.size() >= closing.size() && body.substr(body.size() - closing.size()) == closing) return true;
  // <root .../> alone.
  const std::size_t close = text.find('>', nameEnd);
  // The first ">" after the root's name must also be the last character of the part, with a slash
  // before it.
  return close == last && text[last - 1] == '/';
}

}  // namespace

// Returns quietly when the file matches the workbook and throws SpreadsheetError otherwise.
// `shownAs` is the path named in the message when it differs from the file read; if empty, `file`
// is named.
void CheckWorkbookFile(const Workbook& workbook, const std::filesystem::path& file,
                       const std::filesystem::path& shownAs) {
  try {
    std::string archive;
    try {
      archive = core::ReadWholeFile(file);
    } catch (const core::FileError&) {
      // Turned into Damaged so that a read failure gets the same message form as the other
      // failures.
      throw Damaged{"it cannot be read back"};
    }
    const std::map<std::string, std::string> parts = Parts(archive);
    std::vector<std::string> needed{"[Content_Types].xml", "_rels/.rels",     "docProps/app.xml",
                                    "docProps/core.xml",   "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                    "xl/styles.xml"};
    for (int s = 1; s <= workbook.SheetCount(); ++s)
      needed.push_back("xl/worksheets/sheet" + std::to_string(s) + ".xml");
    for (const std::string& name : needed) {
      if (parts.count(name) == 0) throw Damaged{"the part " + name + " is missing"};
    }
    // Runs over all parts found, not just the required ones, so the shared texts are tested before
    // CheckCells counts them. Parts that are not XML must only be non-empty.
    for (const auto& [name, bytes] : parts) {
      const bool xml = name.ends_with(".xml") || name.ends_with(".rels");
      if (bytes.empty() || (xml && !WholeXml(bytes))) throw Damaged{"the part " + name + " is not whole"};
      if (xml && !WellFormedXml(bytes)) throw Damaged{"the part " + name + " is damaged"};
    }
    CheckCells(workbook, parts);
  } catch (const Damaged& d) {
    throw SpreadsheetError("The workbook \"" + workbook.Title() + "\" cannot be written as " +
                           (shownAs.empty() ? file : shownAs).string() + ": " + d.Why + ".");
  }
}

}  // namespace plz::ui
