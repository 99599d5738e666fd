/*
 * Turns the bytes of a workbook into sheets, values and formats, and throws XlsxError when a check
 * on the way fails. The archive is unpacked into a map of members by name, the parts needed are
 * parsed into trees of elements, and the trees are read into the result. Styles and shared strings
 * come before the sheets, because cells refer to both by position. The parser only views a
 * member's text, but the elements hold their own copies, so a tree outlives its parser.
 */
#include "support/XlsxReader.h"

#include <zlib.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

#include "ui/Text.h"

namespace plz::test {

namespace {

// ---- zip

std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
  if (at + static_cast<std::size_t>(bytes) > b.size()) throw XlsxError("the archive is cut short");
  std::uint32_t v = 0;
  // The lowest byte comes first in the archive, so the loop runs from the last byte down: 50 4b 03
  // 04 gives 0x04034b50. The result holds 32 bits, so four bytes are the most that fit.
  for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(k)]);
  return v;
}

std::string Inflate(std::string_view data, std::size_t size) {
  std::string out(size, '\0');
  z_stream z{};
  // Negative window bits select raw deflate data, since a zip member carries no zlib header or
  // checksum of its own.
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw XlsxError("inflate cannot start");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int r = inflate(&z, Z_FINISH);
  const std::size_t produced = z.total_out;
  inflateEnd(&z);
  // The output buffer has exactly the size the directory states. Longer data runs out of room
  // before the end of the stream and shorter data leaves produced below size, so both are caught
  // here.
  if (r != Z_STREAM_END || produced != size) throw XlsxError("a member does not inflate to its size");
  return out;
}

// ---- XML: elements with attributes and their text, as the workbook parts need.

struct Element {
  // Held without its namespace prefix, so "x:row" is found as "row". Attribute names keep theirs.
  std::string Name;
  std::map<std::string, std::string> Attrs;
  std::vector<Element> Children;
  std::string Text;

  // The pointer leads into this element's own Children, so it must not be used after the element
  // is gone. With several children of that name the first one wins.
  const Element* Child(const std::string& name) const {
    for (const Element& c : Children)
      if (c.Name == name) return &c;
    return nullptr;
  }
  std::vector<const Element*> All(const std::string& name) const {
    std::vector<const Element*> out;
    for (const Element& c : Children)
      if (c.Name == name) out.push_back(&c);
    return out;
  }
  // A missing attribute and an empty one both read as "". Int() rejects an empty text, so a
  // required number still cannot be missing unnoticed.
  std::string Attr(const std::string& name) const {
    const auto it = Attrs.find(name);
    return it == Attrs.end() ? std::string() : it->second;
  }
};

std::string Unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '<') throw XlsxError("markup inside a text");
    if (s[i] != '&') {
      out += s[i];
      continue;
    }
    const std::size_t semi = s.find(';', i);
    if (semi == std::string_view::npos) throw XlsxError("an entity without its end");
    const std::string_view e = s.substr(i + 1, semi - i - 1);
    if (e == "amp") out += '&';
    else if (e == "lt") out += '<';
    else if (e == "gt") out += '>';
    else if (e == "quot") out += '"';
    else if (e == "apos") out += '\'';
    else if (e.size() > 1 && e[0] == '#') {
      const bool hex = e[1] == 'x';
      std::uint32_t cp = 0;
      // For "&#x41;" e is "#x41": two characters are skipped and "41" is read in base 16, giving
      // 65, the letter A. The decimal form "&#65;" skips only the "#".
      const char* first = e.data() + (hex ? 2 : 1);
      const auto [end, ec] = std::from_chars(first, e.data() + e.size(), cp, hex ? 16 : 10);
      if (ec != std::errc{} || end != e.data() + e.size()) throw XlsxError("a bad character reference");
      out += ui::text::FromCodePoint(static_cast<int>(cp));
    } else {
      throw XlsxError("an unknown entity &" + std::string(e) + ";");
    }
    // Continues at the semicolon, which the loop's own step then passes, so the result of an
    // entity is not unescaped a second time: "&amp;lt;" gives "&lt;".
    i = semi;
  }
  return out;
}

class XmlParser {
 public:
  explicit XmlParser(std::string_view text) : s_(text) {}

  Element Document() {
    Skip();
    Element root = ParseElement(0);
    Skip();
    if (at_ != s_.size()) throw XlsxError("text after the document element");
    return root;
  }

 private:
  // Blanks, the declaration and comments between elements.
  void Skip() {
    // Repeats until a round finds nothing to pass, as blanks, a declaration and comments may
    // follow each other.
    for (;;) {
      while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t')) ++at_;
      if (s_.substr(at_, 2) == "<?") {
        at_ = Find("?>", at_) + 2;
      } else if (s_.substr(at_, 4) == "<!--") {
        at_ = Find("-->", at_) + 3;
      } else {
        return;
      }
    }
  }
  std::size_t Find(std::string_view what, std::size_t from) const {
    const std::size_t p = s_.find(what, from);
    if (p == std::string_view::npos) throw XlsxError("the XML is cut short");
    return p;
  }
  static std::string Local(std::string_view name) {
    const std::size_t colon = name.find(':');
    return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
  }
  // The slash ends a name so that "<v/>" reads as "v" and leaves "/>" for the check for an empty
  // element.
  static bool NameChar(char c) { return c != ' ' && c != '>' && c != '/' && c != '=' && c != '\n' && c != '\t'; }

  // Expects at_ on the "<" of a start tag and leaves it just behind the element's end, which is
  // what lets the recursive call for a child and Document() carry on from there. The depth limit
  // keeps deeply nested input from exhausting the stack.
  Element ParseElement(int depth) {
    if (depth > 64) throw XlsxError("elements nested too deep");
    if (at_ >= s_.size() || s_[at_] != '<') throw XlsxError("an element expected");
    ++at_;
    Element e;
    const std::size_t nameStart = at_;
    while (at_ < s_.size() && NameChar(s_[at_])) ++at_;
    e.Name = Local(s_.substr(nameStart, at_ - nameStart));
    for (;;) {
      while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t')) ++at_;
      if (at_ >= s_.size()) throw XlsxError("the XML is cut short");
      if (s_.substr(at_, 2) == "/>") {
        at_ += 2;
        return e;
      }
      if (s_[at_] == '>') {
        ++at_;
        break;
      }
      const std::size_t attrStart = at_;
      while (at_ < s_.size() && NameChar(s_[at_])) ++at_;
      const std::string attr(s_.substr(attrStart, at_ - attrStart));
      // Only the form name="value" is accepted, with double quotes and no blanks around the equals
      // sign.
      if (s_.substr(at_, 2) != "=\"") throw XlsxError("an attribute without its value");
      const std::size_t end = Find("\"", at_ + 2);
      e.Attrs[attr] = Unescape(s_.substr(at_ + 2, end - at_ - 2));
      at_ = end + 1;
    }
    for (;;) {
      const std::size_t lt = Find("<", at_);
      // Blanks are not skipped here, because leading and trailing ones in a cell text belong to
      // it. Text on both sides of a child or a comment is joined into one string.
      e.Text += Unescape(s_.substr(at_, lt - at_));
      at_ = lt;
      if (s_.substr(at_, 2) == "</") {
        const std::size_t gt = Find(">", at_);
        if (Local(s_.substr(at_ + 2, gt - at_ - 2)) != e.Name) throw XlsxError("</" + e.Name + "> expected");
        at_ = gt + 1;
        return e;
      }
      if (s_.substr(at_, 4) == "<!--") {
        at_ = Find("-->", at_) + 3;
        continue;
      }
      e.Children.push_back(ParseElement(depth + 1));
    }
  }

  std::string_view s_;
  std::size_t at_ = 0;
};

Element ParsePart(const std::map<std::string, std::string>& members, const std::string& name) {
  const auto it = members.find(name);
  if (it == members.end()) throw XlsxError("the workbook has no " + name);
  return XmlParser(it->second).Document();
}

// The escapes a spreadsheet program reads in a text: _xHHHH_ for one UTF-16 unit.
std::string SheetText(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned v = 0;
    // Four hex digits must fill the whole gap between "_x" and the closing "_", otherwise the
    // underscore is an ordinary character. "_x000D_" becomes a carriage return. "_x005F_x000D_"
    // becomes the literal text "_x000D_": the first escape gives "_" and is passed together with
    // its closing underscore, so the rest no longer starts an escape.
    if (s[i] == '_' && i + 6 < s.size() && s[i + 1] == 'x' && s[i + 6] == '_' &&
        std::from_chars(s.data() + i + 2, s.data() + i + 6, v, 16).ptr == s.data() + i + 6) {
      out += ui::text::FromCodePoint(static_cast<int>(v));
      i += 6;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The text of a string item: its <t>, or the <t> of each run.
std::string ItemText(const Element& si) {
  if (const Element* t = si.Child("t")) return SheetText(t->Text);
  std::string out;
  for (const Element* r : si.All("r"))
    if (const Element* t = r->Child("t")) out += SheetText(t->Text);
  return out;
}

// "General" none, "0" whole, "0.00" two decimals.
int DecimalsOf(const std::string& code) {
  if (code == "General") return -1;
  if (code == "0") return 0;
  // The length check keeps "0." out. "0.000" has five characters, two of them before the decimals,
  // so it gives 3.
  if (code.size() >= 3 && code.rfind("0.", 0) == 0 && code.find_first_not_of('0', 2) == std::string::npos) {
    return static_cast<int>(code.size() - 2);
  }
  throw XlsxError("an unknown number format \"" + code + "\"");
}

// The whole text must be the number: "", " 3", "+3" and "3a" all throw, and so does a value too
// large for an int. The second argument only names the number in the error.
int Int(const std::string& text, const char* what) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size()) throw XlsxError(std::string("a bad ") + what);
  return v;
}

// The result is in the order of the xf elements, because a cell's "s" attribute is an index into
// that list. Each xf in turn points to a font by position and to a number format by id.
std::vector<ui::CellFormat> CellFormats(const Element& styles) {
  // These ids are built into the format and need no entry in the styles. Formats the workbook
  // defines are added to them.
  std::map<int, std::string> codes{{0, "General"}, {1, "0"}, {2, "0.00"}};
  if (const Element* numFmts = styles.Child("numFmts")) {
    for (const Element* f : numFmts->All("numFmt"))
      codes[Int(f->Attr("numFmtId"), "format id")] = f->Attr("formatCode");
  }
  std::vector<bool> boldFonts;
  if (const Element* fonts = styles.Child("fonts")) {
    // The mere presence of a b element counts as bold; its attributes are not looked at.
    for (const Element* f : fonts->All("font")) boldFonts.push_back(f->Child("b") != nullptr);
  }
  std::vector<ui::CellFormat> out;
  const Element* xfs = styles.Child("cellXfs");
  if (xfs == nullptr) throw XlsxError("the styles have no cell formats");
  for (const Element* xf : xfs->All("xf")) {
    ui::CellFormat f;
    const int font = Int(xf->Attr("fontId"), "font id");
    if (font < 0 || font >= static_cast<int>(boldFonts.size())) throw XlsxError("a cell format of no font");
    f.Bold = boldFonts[static_cast<std::size_t>(font)];
    const auto code = codes.find(Int(xf->Attr("numFmtId"), "format id"));
    if (code == codes.end()) throw XlsxError("a cell format of no number format");
    f.Decimals = DecimalsOf(code->second);
    out.push_back(f);
  }
  return out;
}

ui::CellValue NumberValue(const std::string& text) {
  // "12" gives a whole number, "12.5" and "1E3" a double. Digits too many for 64 bits fail the
  // first conversion and fall through to the double. A text such as "1-2" passes this test but is
  // consumed by neither conversion, so it throws.
  if (text.find_first_not_of("-0123456789") == std::string::npos) {
    std::int64_t whole = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (ec == std::errc{} && end == text.data() + text.size()) return whole;
  }
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size()) throw XlsxError("a bad number \"" + text + "\"");
  return v;
}

}  // namespace

std::map<std::string, std::string> ReadZipMembers(const std::string& b) {
  constexpr std::uint32_t kEnd = 0x06054b50, kCentral = 0x02014b50, kLocal = 0x04034b50;
  if (b.size() < 22) throw XlsxError("no zip archive");
  // The end record takes 22 bytes and may be followed by a comment of up to 65535 bytes, so its
  // signature is searched for backwards from the last place it can start.
  std::size_t end = b.size() - 22;
  while (Le(b, end, 4) != kEnd) {
    if (end == 0 || b.size() - end > 22 + 65535) throw XlsxError("no zip archive");
    --end;
  }
  const std::uint32_t count = Le(b, end + 10, 2);
  std::size_t at = Le(b, end + 16, 4);
  std::map<std::string, std::string> members;
  for (std::uint32_t k = 0; k < count; ++k) {
    if (Le(b, at, 4) != kCentral) throw XlsxError("a damaged central directory");
    // Sizes and CRC are taken from the central directory, because a local header may leave them
    // zero when the archive was written as a stream.
    const std::uint32_t method = Le(b, at + 10, 2), crc = Le(b, at + 16, 4);
    const std::uint32_t packed = Le(b, at + 20, 4), size = Le(b, at + 24, 4);
    const std::uint32_t nameLen = Le(b, at + 28, 2), extraLen = Le(b, at + 30, 2), commentLen = Le(b, at + 32, 2);
    const std::size_t local = Le(b, at + 42, 4);
    if (at + 46 + nameLen > b.size()) throw XlsxError("the archive is cut short");
    const std::string name = b.substr(at + 46, nameLen);
    // Moves on to the next directory entry. Everything needed from this one has been read by now,
    // and its member is found through local.
    at += 46 + nameLen + extraLen + commentLen;
    if (Le(b, local, 4) != kLocal) throw XlsxError("a damaged member " + name);
    // The local header's own name and extra lengths count here, since its extra field may differ
    // in length from the one in the directory.
    const std::size_t data = local + 30 + Le(b, local + 26, 2) + Le(b, local + 28, 2);
    if (data + packed > b.size()) throw XlsxError("the member " + name + " is cut short");
    const std::string_view raw(b.data() + data, packed);
    std::string bytes;
    if (method == 0) bytes = std::string(raw);
    else if (method == 8) bytes = Inflate(raw, size);
    else throw XlsxError("the member " + name + " is packed in an unknown way");
    // Inflate() has checked this already for a packed member; for a stored one it catches a packed
    // size that differs from the real one.
    if (bytes.size() != size) throw XlsxError("the member " + name + " is not of its size");
    const auto check = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    if (check != crc) throw XlsxError("the member " + name + " fails its CRC");
    if (!members.emplace(name, std::move(bytes)).second) throw XlsxError("the member " + name + " is there twice");
  }
  return members;
}

XlsxWorkbook ReadXlsxBytes(const std::string& archive) {
  XlsxWorkbook out;
  out.Members = ReadZipMembers(archive);
  const Element types = ParsePart(out.Members, "[Content_Types].xml");
  bool declared = false;
  for (const Element* o : types.All("Override")) {
    declared = declared ||
               (o->Attr("PartName") == "/xl/workbook.xml" &&
                o->Attr("ContentType") == "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
  }
  if (!declared) throw XlsxError("the archive declares no workbook");
  const std::vector<ui::CellFormat> formats = CellFormats(ParsePart(out.Members, "xl/styles.xml"));
  std::vector<std::string> strings;
  // A workbook without shared strings may leave this part out. The list then stays empty and a
  // cell that refers to it fails the range check.
  if (out.Members.count("xl/sharedStrings.xml") != 0) {
    const Element shared = ParsePart(out.Members, "xl/sharedStrings.xml");
    for (const Element* si : shared.All("si")) strings.push_back(ItemText(*si));
  }
  const Element book = ParsePart(out.Members, "xl/workbook.xml");
  const Element* sheets = book.Child("sheets");
  if (sheets == nullptr) throw XlsxError("the workbook has no sheets");
  int index = 0;
  for (const Element* s : sheets->All("sheet")) {
    ++index;
    ui::Worksheet& sheet = out.Book.AddSheet(s->Attr("name"));
    // Used only within this turn of the loop, as adding the next sheet's map may move this one.
    std::map<int, double>& widths = out.WidthChars.emplace_back();
    // The part is found by the sheet's place in the workbook, the first being sheet1.xml. The
    // relationship ids are not consulted.
    const Element part = ParsePart(out.Members, "xl/worksheets/sheet" + std::to_string(index) + ".xml");
    if (const Element* cols = part.Child("cols")) {
      for (const Element* c : cols->All("col")) {
        double w = 0;
        const std::string text = c->Attr("width");
        std::from_chars(text.data(), text.data() + text.size(), w);
        // One col element covers a range: min 2 and max 4 with width 9 give columns 2, 3 and 4 an
        // entry of 9 each.
        for (int col = Int(c->Attr("min"), "column"); col <= Int(c->Attr("max"), "column"); ++col) widths[col] = w;
      }
    }
    const Element* data = part.Child("sheetData");
    if (data == nullptr) throw XlsxError("a sheet without data");
    for (const Element* row : data->All("row")) {
      for (const Element* c : row->All("c")) {
        const std::optional<ui::CellAddress> a = ui::ParseCellAddress(c->Attr("r"));
        if (!a) throw XlsxError("a cell at \"" + c->Attr("r") + "\"");
        const std::string style = c->Attr("s");
        // A cell without a style attribute gets no format call at all. One with a style is
        // formatted even when it holds no value.
        if (!style.empty()) {
          const int s_ = Int(style, "style");
          if (s_ < 0 || s_ >= static_cast<int>(formats.size())) throw XlsxError("a cell of no style");
          sheet.SetFormat(*a, formats[static_cast<std::size_t>(s_)]);
        }
        const Element* v = c->Child("v");
        const std::string type = c->Attr("t");
        if (type == "s") {
          if (v == nullptr) throw XlsxError("a shared string without its index");
          const int k = Int(v->Text, "string index");
          if (k < 0 || k >= static_cast<int>(strings.size())) throw XlsxError("a shared string out of range");
          sheet.SetValue(*a, strings[static_cast<std::size_t>(k)]);
        } else if (type == "inlineStr") {
          const Element* is = c->Child("is");
          sheet.SetValue(*a, is != nullptr ? ItemText(*is) : std::string());
        } else if (type.empty() || type == "n") {
          // No v element means a cell that is only formatted, so no value is set.
          if (v != nullptr) sheet.SetValue(*a, NumberValue(v->Text));
        } else {
          throw XlsxError("a cell of type \"" + type + "\"");
        }
      }
    }
  }
  return out;
}

XlsxWorkbook ReadXlsxFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw XlsxError("there is no file " + file.string());
  return ReadXlsxBytes(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

}  // namespace plz::test
