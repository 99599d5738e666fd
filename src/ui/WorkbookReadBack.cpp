#include <zlib.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/FileError.h"
#include "core/Files.h"
#include "ui/Spreadsheet.h"

namespace plz::ui {

namespace {

// A reason the archive is not whole, thrown inside the check only.
struct Damaged {
  std::string Why;
};

// No part of a workbook the program writes comes near this.
constexpr std::uint32_t kMaxPartBytes = 256u * 1024u * 1024u;

std::uint32_t Le(std::string_view b, std::size_t at, int bytes) {
  if (at > b.size() || b.size() - at < static_cast<std::size_t>(bytes)) throw Damaged{"the archive is cut short"};
  std::uint32_t v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(k)]);
  return v;
}

std::string Unpacked(std::string_view raw, std::uint32_t method, std::uint32_t size, const std::string& name) {
  if (method == 0) return std::string(raw);
  if (method != 8) throw Damaged{"the part " + name + " is packed in an unknown way"};
  if (size > kMaxPartBytes) throw Damaged{"the part " + name + " is too large"};
  std::string out(size, '\0');
  z_stream z{};
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw Damaged{"the part " + name + " cannot be unpacked"};
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
  z.avail_in = static_cast<uInt>(raw.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int r = inflate(&z, Z_FINISH);
  const uLong produced = z.total_out;
  inflateEnd(&z);
  if (r != Z_STREAM_END || produced != size) throw Damaged{"the part " + name + " does not unpack to its size"};
  return out;
}

std::map<std::string, std::string> Parts(std::string_view b) {
  constexpr std::uint32_t kEnd = 0x06054b50, kCentral = 0x02014b50, kLocal = 0x04034b50;
  if (b.size() < 22) throw Damaged{"it is no zip archive"};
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
    if (b.size() - at < 46 + std::size_t{nameLen}) throw Damaged{"the archive is cut short"};
    const std::string name(b.substr(at + 46, nameLen));
    at += 46 + std::size_t{nameLen} + extraLen + commentLen;
    if (Le(b, local, 4) != kLocal) throw Damaged{"the part " + name + " is damaged"};
    const std::size_t data = local + 30 + Le(b, local + 26, 2) + Le(b, local + 28, 2);
    if (data > b.size() || b.size() - data < packed) throw Damaged{"the part " + name + " is cut short"};
    std::string bytes = Unpacked(b.substr(data, packed), method, size, name);
    if (bytes.size() != size) throw Damaged{"the part " + name + " is not of its size"};
    const uLong check = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    if (check != crc) throw Damaged{"the part " + name + " fails its check sum"};
    parts[name] = std::move(bytes);
  }
  return parts;
}

// An XML part that ends with the end of its root element (or a root without content).
bool WholeXml(std::string_view text) {
  std::size_t at = 0;
  while (true) {
    at = text.find('<', at);
    if (at == std::string_view::npos || at + 1 >= text.size()) return false;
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
  const std::string closing = "</" + std::string(root) + ">";
  const std::string_view body = text.substr(0, last + 1);
  if (body.size() >= closing.size() && body.substr(body.size() - closing.size()) == closing) return true;
  // <root .../> alone.
  const std::size_t close = text.find('>', nameEnd);
  return close == last && text[last - 1] == '/';
}

}  // namespace

void CheckWorkbookFile(const Workbook& workbook, const std::filesystem::path& file) {
  try {
    std::string archive;
    try {
      archive = core::ReadWholeFile(file);
    } catch (const core::FileError&) {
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
    for (const auto& [name, bytes] : parts) {
      const bool xml = name.ends_with(".xml") || name.ends_with(".rels");
      if (bytes.empty() || (xml && !WholeXml(bytes))) throw Damaged{"the part " + name + " is not whole"};
    }
  } catch (const Damaged& d) {
    throw SpreadsheetError("The workbook \"" + workbook.Title() + "\" cannot be written as " + file.string() + ": " +
                           d.Why + ".");
  }
}

}  // namespace plz::ui
