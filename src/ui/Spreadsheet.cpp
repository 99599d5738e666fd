#include "ui/Spreadsheet.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include "core/DataSources.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/Text.h"
#include "ui/Ui.h"

namespace plz::ui {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Parses the column letters alone ("AA"); 0 when they are none or past the sheet.
int ParseColumn(std::string_view letters) {
  if (letters.empty() || letters.size() > 3) return 0;
  int column = 0;
  for (const char c : letters) {
    if (!IsLetter(c)) return 0;
    column = column * 26 + (Upper(c) - 'A' + 1);
  }
  return column <= kMaxSheetColumns ? column : 0;
}

CellAddress CheckedAddress(std::string_view text) {
  const auto address = ParseCellAddress(text);
  if (!address) throw SpreadsheetError("The worksheet has no cell \"" + std::string(text) + "\".");
  return *address;
}

void CheckAddress(CellAddress a) {
  if (a.Column < 1 || a.Column > kMaxSheetColumns || a.Row < 1 || a.Row > kMaxSheetRows) {
    throw SpreadsheetError("The worksheet has no cell at column " + std::to_string(a.Column) + ", row " +
                           std::to_string(a.Row) + ".");
  }
}

}  // namespace

std::optional<CellAddress> ParseCellAddress(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsLetter(text[i])) ++i;
  const int column = ParseColumn(text.substr(0, i));
  const std::string_view digits = text.substr(i);
  if (column == 0 || digits.empty() || digits.size() > 5 || digits[0] == '0') return std::nullopt;
  int row = 0;
  for (const char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    row = row * 10 + (c - '0');
  }
  if (row > kMaxSheetRows) return std::nullopt;
  return CellAddress{column, row};
}

std::string ColumnName(int column) {
  std::string out;
  for (int n = column; n > 0; n = (n - 1) / 26) out.insert(out.begin(), static_cast<char>('A' + (n - 1) % 26));
  return out;
}

std::string CellName(CellAddress a) { return ColumnName(a.Column) + std::to_string(a.Row); }

// ---- worksheets

void Worksheet::SetValue(std::string_view address, CellValue value) {
  SetValue(CheckedAddress(address), std::move(value));
}

CellValue Worksheet::Value(std::string_view address) const { return Value(CheckedAddress(address)); }

void Worksheet::SetValue(CellAddress address, CellValue value) {
  CheckAddress(address);
  if (const double* d = std::get_if<double>(&value); d != nullptr && !std::isfinite(*d)) {
    throw SpreadsheetError("No number can be written into " + CellName(address) + ": the value is not finite.");
  }
  cells_[address].Value = std::move(value);
}

CellValue Worksheet::Value(CellAddress address) const {
  CheckAddress(address);
  const auto it = cells_.find(address);
  return it == cells_.end() ? CellValue{} : it->second.Value;
}

void Worksheet::SetFormat(CellAddress address, CellFormat format) {
  CheckAddress(address);
  cells_[address].Format = format;
}

void Worksheet::SetColumnWidth(int column, double centimetres) {
  CheckAddress({column, 1});
  widths_[column] = centimetres;
}

Worksheet& Workbook::AddSheet(std::string name) { return sheets_.emplace_back(std::move(name)); }

Worksheet& Workbook::Sheet(int index) {
  return const_cast<Worksheet&>(static_cast<const Workbook&>(*this).Sheet(index));
}

const Worksheet& Workbook::Sheet(int index) const {
  if (index < 1 || index > SheetCount()) {
    throw SpreadsheetError("The workbook \"" + title_ + "\" has no worksheet " + std::to_string(index) + ".");
  }
  return sheets_[static_cast<std::size_t>(index - 1)];
}

// ---- templates

namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = line.find('|', start);
    out.push_back(core::TrimText(std::string_view(line).substr(start, bar - start)));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return out;
}

[[noreturn]] void Bad(int line, const std::string& why) {
  throw core::SourceError("line " + std::to_string(line) + ": " + why);
}

CellAddress SourceAddress(const std::string& text, int line) {
  const auto a = ParseCellAddress(text);
  if (!a) Bad(line, "\"" + text + "\" is no cell address");
  return *a;
}

CellFormat ParseFormat(const std::vector<std::string>& words, std::size_t from, int line) {
  CellFormat f;
  for (std::size_t k = from; k < words.size(); ++k) {
    std::istringstream in(words[k]);
    std::string word;
    while (in >> word) {
      if (word == "bold") {
        f.Bold = true;
      } else if (word.rfind("decimals=", 0) == 0 && word.size() >= 10) {
        int n = -1;
        const char* first = word.data() + 9;
        const auto [end, ec] = std::from_chars(first, word.data() + word.size(), n);
        if (ec != std::errc{} || end != word.data() + word.size() || n < 0 || n > 10) Bad(line, "bad " + word);
        f.Decimals = n;
      } else {
        Bad(line, "unknown format \"" + word + "\"");
      }
    }
  }
  return f;
}

}  // namespace

Workbook ParseWorkbookSource(std::string_view text, std::string title) {
  Workbook book(std::move(title));
  Worksheet* sheet = nullptr;
  for (const core::SourceLine& l : core::SourceLines(text)) {
    const std::vector<std::string> f = Fields(l.text);
    const std::string& kind = f[0];
    if (kind == "sheet") {
      if (f.size() != 2 || f[1].empty()) Bad(l.number, "a sheet needs one name");
      sheet = &book.AddSheet(f[1]);
      continue;
    }
    if (sheet == nullptr) Bad(l.number, "no sheet started");
    if (kind == "width") {
      if (f.size() != 3) Bad(l.number, "width | column | cm");
      const int column = ParseColumn(f[1]);
      if (column == 0) Bad(l.number, "\"" + f[1] + "\" is no column");
      const double cm = core::ParseSourceNumber(f[2], l.number);
      if (!(cm >= 0.2 && cm <= 20)) Bad(l.number, "a width lies between 0.2 and 20 cm");
      sheet->SetColumnWidth(column, cm);
    } else if (kind == "text" || kind == "number") {
      if (f.size() < 3 || f.size() > 4) Bad(l.number, kind + " | address | value [| format]");
      const CellAddress a = SourceAddress(f[1], l.number);
      if (kind == "text") {
        sheet->SetValue(a, f[2]);
      } else {
        const double v = core::ParseSourceNumber(f[2], l.number);
        if (!std::isfinite(v)) Bad(l.number, "a number too large");
        sheet->SetValue(a, v);
      }
      if (f.size() == 4) sheet->SetFormat(a, ParseFormat(f, 3, l.number));
    } else if (kind == "format") {
      if (f.size() != 3) Bad(l.number, "format | cells | format");
      const std::size_t colon = f[1].find(':');
      const CellAddress from = SourceAddress(f[1].substr(0, colon), l.number);
      const CellAddress to = colon == std::string::npos ? from : SourceAddress(f[1].substr(colon + 1), l.number);
      if (to.Column < from.Column || to.Row < from.Row) Bad(l.number, "a range runs from its top-left cell");
      if ((to.Column - from.Column + 1) * (to.Row - from.Row + 1) > 10000)
        Bad(l.number, "a range of at most 10000 cells");
      const CellFormat format = ParseFormat(f, 2, l.number);
      for (int r = from.Row; r <= to.Row; ++r) {
        for (int c = from.Column; c <= to.Column; ++c) sheet->SetFormat({c, r}, format);
      }
    } else {
      Bad(l.number, "unknown statement \"" + kind + "\"");
    }
  }
  if (book.SheetCount() == 0) throw core::SourceError("the workbook has no sheet");
  return book;
}

// ---- flat OpenDocument

namespace {

// The code points of UTF-8 text; a byte that starts no valid sequence gives U+FFFD.
std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int len = c < 0x80                   ? 1
                    : (c >= 0xC2 && c <= 0xDF) ? 2
                    : (c >= 0xE0 && c <= 0xEF) ? 3
                    : (c >= 0xF0 && c <= 0xF4) ? 4
                                               : 0;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((d & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    const char32_t minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    if (ok && len > 1 && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    out.push_back(ok ? cp : U'\uFFFD');
    i += ok ? static_cast<std::size_t>(len) : 1;
  }
  return out;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Text for an XML element or attribute: markup characters escaped, characters XML cannot
// hold left out.
std::string Xml(std::string_view s) {
  std::string out;
  for (const char32_t cp : Decode(s)) {
    switch (cp) {
      case U'&': out += "&amp;"; break;
      case U'<': out += "&lt;"; break;
      case U'>': out += "&gt;"; break;
      case U'"': out += "&quot;"; break;
      default:
        if ((cp < 0x20 && cp != U'\t') || cp == 0xFFFE || cp == 0xFFFF) break;
        Encode(cp, out);
    }
  }
  return out;
}

// The shortest text that reads back as the same 64-bit float, with a point.
std::string NumberAttribute(double v) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc{} ? std::string(buf, end) : "0";
}

std::string ShownNumber(double v, int decimals) {
  if (decimals < 0) return NumberAttribute(v);
  char buf[400];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  return ec == std::errc{} ? std::string(buf, end) : NumberAttribute(v);
}

// Paragraphs of a text cell, one per line.
std::string Paragraphs(const std::string& text) {
  std::string out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t nl = text.find('\n', start);
    out += "<text:p>" + Xml(std::string_view(text).substr(start, nl - start)) + "</text:p>";
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

std::string CellStyleName(const CellFormat& f) {
  if (f == CellFormat{}) return "";
  return std::string("ce") + (f.Bold ? "b" : "n") + (f.Decimals < 0 ? "g" : std::to_string(f.Decimals));
}

std::string CellXml(const Cell& cell) {
  const std::string style = CellStyleName(cell.Format);
  const std::string styleAttr = style.empty() ? "" : " table:style-name=\"" + style + "\"";
  return std::visit(
      [&](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "<table:table-cell" + styleAttr + "/>";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return "<table:table-cell" + styleAttr + " office:value-type=\"string\">" + Paragraphs(v) +
                 "</table:table-cell>";
        } else {
          const double d = static_cast<double>(v);
          return "<table:table-cell" + styleAttr + " office:value-type=\"float\" office:value=\"" + NumberAttribute(d) +
                 "\"><text:p>" + ShownNumber(d, cell.Format.Decimals) + "</text:p></table:table-cell>";
        }
      },
      cell.Value);
}

}  // namespace

std::string FlatOdsText(const Workbook& book) {
  std::set<std::string> cellStyles;
  std::map<std::string, CellFormat> formats;
  std::set<double> widths;
  for (int s = 1; s <= book.SheetCount(); ++s) {
    for (const auto& [a, cell] : book.Sheet(s).Cells()) {
      const std::string name = CellStyleName(cell.Format);
      if (!name.empty()) formats[name] = cell.Format;
    }
    for (const auto& [c, w] : book.Sheet(s).ColumnWidths()) widths.insert(w);
  }
  std::string x;
  x += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  x += "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
       " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
       " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
       " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
       " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
       " xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\""
       " office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">\n";
  x += "<office:automatic-styles>\n";
  std::map<double, std::string> widthStyles;
  for (const double w : widths) {
    const std::string name = "co" + std::to_string(widthStyles.size() + 1);
    widthStyles[w] = name;
    x += "<style:style style:name=\"" + name +
         "\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"" + NumberAttribute(w) +
         "cm\"/></style:style>\n";
  }
  for (const auto& [name, f] : formats) {
    std::string dataStyle;
    if (f.Decimals >= 0) {
      dataStyle = "N" + std::to_string(f.Decimals);
      x += "<number:number-style style:name=\"" + name + dataStyle + "\"><number:number number:decimal-places=\"" +
           std::to_string(f.Decimals) + "\" number:min-integer-digits=\"1\"/></number:number-style>\n";
    }
    x += "<style:style style:name=\"" + name + "\" style:family=\"table-cell\"";
    if (!dataStyle.empty()) x += " style:data-style-name=\"" + name + dataStyle + "\"";
    x += ">";
    if (f.Bold) x += "<style:text-properties fo:font-weight=\"bold\"/>";
    x += "</style:style>\n";
  }
  x += "</office:automatic-styles>\n<office:body>\n<office:spreadsheet>\n";
  for (int s = 1; s <= book.SheetCount(); ++s) {
    const Worksheet& sheet = book.Sheet(s);
    x += "<table:table table:name=\"" + Xml(sheet.Name()) + "\">\n";
    int column = 1;
    for (const auto& [c, w] : sheet.ColumnWidths()) {
      if (c > column) {
        x += "<table:table-column table:number-columns-repeated=\"" + std::to_string(c - column) + "\"/>\n";
      }
      x += "<table:table-column table:style-name=\"" + widthStyles[w] + "\"/>\n";
      column = c + 1;
    }
    if (column == 1) x += "<table:table-column/>\n";
    int row = 1;
    auto it = sheet.Cells().begin();
    while (it != sheet.Cells().end()) {
      const int r = it->first.Row;
      if (r > row) {
        x += "<table:table-row table:number-rows-repeated=\"" + std::to_string(r - row) +
             "\"><table:table-cell/></table:table-row>\n";
      }
      x += "<table:table-row>";
      int c = 1;
      for (; it != sheet.Cells().end() && it->first.Row == r; ++it) {
        if (it->first.Column > c) {
          x += "<table:table-cell table:number-columns-repeated=\"" + std::to_string(it->first.Column - c) + "\"/>";
        }
        x += CellXml(it->second);
        c = it->first.Column + 1;
      }
      x += "</table:table-row>\n";
      row = r + 1;
    }
    if (row == 1) x += "<table:table-row><table:table-cell/></table:table-row>\n";
    x += "</table:table>\n";
  }
  x += "</office:spreadsheet>\n</office:body>\n</office:document>\n";
  return x;
}

std::filesystem::path FreeWorkbookName(const std::filesystem::path& folder, const std::string& title) {
  constexpr int kMaxTries = 10000;
  std::filesystem::path candidate = folder / (title + kWorkbookExtension);
  std::error_code ec;
  for (int n = 2; n <= kMaxTries && std::filesystem::exists(candidate, ec); ++n) {
    candidate = folder / (title + " (" + std::to_string(n) + ")" + kWorkbookExtension);
  }
  return candidate;
}

WorkbookHandOver Ui::HandOverWorkbook(const Workbook& workbook, const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    throw core::FileError("The folder " + folder.string() + " cannot be created.");
  }
  const std::filesystem::path file = FreeWorkbookName(folder, workbook.Title());
  core::SaveFileAtomically(file, FlatOdsText(workbook));
  WorkbookHandOver r = backend_->OpenWorkbook(file, workbook);
  r.File = file;
  return r;
}

}  // namespace plz::ui
