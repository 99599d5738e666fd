/*
 * Holds the built-in plating tables and converts between tables and two text forms. The file form
 * has one field a line and no row marks, so decoding relies on the field counts to find rows and
 * on the titles to find where a table ends. The source form has bracketed sections with one row a
 * line, and ParsePlatingSource checks it on the way in. Weights stand as plain figures in the
 * tables and times 1000 in the file form.
 */
#include "core/PlatingDataFile.h"

#include <cmath>

#include "core/BlankTrim.h"
#include "core/DataSources.h"

namespace plz::core {
namespace {

// Indexed by table number, so the order must match the plating constants. The title of table t + 1
// also ends table t in a file; if the spellings differ, table t takes in the lines that follow as
// its own fields.
constexpr std::array<std::string_view, plating::TableCount> kTitles = {"Alkaline water", "Acid water", "Cations",
                                                                       "Anions",         "Cations CN", "Anions CN"};
constexpr std::string_view kEnd = "ENDFILE";

using Row = std::vector<std::string>;
Row R(std::initializer_list<const char*> fields) { return Row(fields.begin(), fields.end()); }

}  // namespace

// Relies on the two species tables having the lowest indexes. Decoding cuts the flat list of
// fields into rows by this count, so it must agree with the built-in rows: seven fields for a
// species, three for a cation, four for an anion.
int PlatingFieldCount(int table) {
  if (table <= plating::AcidSpecies) return 7;
  return table == plating::AcidCations || table == plating::CyanideCations ? 3 : 4;
}

// The index counts from 0: the NaCN row has its weight "49" at 1, the Cr ion row "Cr", "3", "52"
// has it at 2.
int PlatingWeightField(int table) { return table <= plating::AcidSpecies ? 1 : 2; }

std::string_view PlatingTitle(int table) { return kTitles[static_cast<std::size_t>(table)]; }

bool IsPlatingTitle(std::string_view text) {
  const std::string_view t = TrimBlanksAndReturn(text);
  // The end mark counts as a title too, since it closes the last table.
  if (t == kEnd) return true;
  for (std::string_view title : kTitles) {
    if (t == title) return true;
  }
  return false;
}

PlatingTables BuiltInPlatingTables() {
  PlatingTables t;
  // A "-" fills a place that has no value, which keeps the row at its seven fields.
  t[plating::AlkalineSpecies].Rows = {
      R({"CdO", "128.4", "2", "-", "-", "Cd", "-"}),          R({"NaCN", "49", "1", "1", "Weak", "Na", "CN"}),
      R({"NiSO4", "154.7", "2", "2", "Strong", "Ni", "SO4"}), R({"AgCN", "134", "1", "1", "Weak", "Ag", "CN"}),
      R({"KCN", "65", "1", "1", "Weak", "K", "CN"}),          R({"K2CO3", "138", "2", "1", "Weak", "K", "CO3"}),
      R({"Na3PO4", "164", "3", "1", "Strong", "Na", "PO4"}),  R({"KOH", "56", "1", "-", "Strong", "K", "-"}),
      R({"NaOH", "40", "1", "-", "Strong", "Na", "-"}),       R({"KCN", "65", "1", "1", "Weak", "K", "CN"}),
      R({"Cu(CN)2", "115.5", "2", "2", "Weak", "Cu", "CN"}),  R({"NaC4H4O6", "171", "1", "1", "Weak", "Na", "C4H4O6"}),
      R({"Na2CO3", "106", "2", "1", "Weak", "Na", "CO3"})};
  // Cr2(SO4)3: two Cr3+ bring six cation equivalents a mole, as its three sulfates bring six anion ones.
  t[plating::AcidSpecies].Rows = {
      R({"NiSO4", "154.7", "2", "2", "Strong", "Ni", "SO4"}), R({"NiCl2", "129.7", "2", "2", "Strong", "Ni", "Cl"}),
      R({"ZnSO4", "161.4", "2", "2", "Strong", "Zn", "SO4"}), R({"ZnCl2", "136.4", "2", "2", "Strong", "Zn", "Cl"}),
      R({"H3BO3", "61.8", "-", "1", "Weak", "-", "BO3"}),     R({"H2SO4", "98", "-", "2", "Strong", "-", "SO4"}),
      R({"HCl", "36.5", "-", "1", "Strong", "-", "Cl"}),      R({"HNO3", "63", "-", "1", "Strong", "-", "NO3"}),
      R({"SnCl2", "189.7", "2", "2", "Strong", "Sn", "Cl"}),  R({"KOH", "56", "1", "-", "Strong", "K", "-"}),
      R({"NaOH", "40", "1", "-", "Strong", "Na", "-"}),       R({"ZnO", "81.4", "2", "-", "-", "Zn", "-"}),
      R({"H2CrO4", "118", "-", "1", "Strong", "-", "CrO4"}),  R({"NaC4H4O6", "171", "1", "1", "Weak", "Na", "C4H4O6"}),
      R({"CrCl3", "158.5", "3", "3", "Strong", "Cr", "Cl"}),  R({"Cr2(SO4)3", "392", "6", "6", "Strong", "Cr", "SO4"}),
      R({"Cr(NO3)3", "238", "3", "3", "Strong", "Cr", "NO3"})};
  t[plating::AcidCations].Rows = {R({"Cr", "3", "52"}),   R({"Ca", "2", "40"}),   R({"Fe", "2", "56"}),
                                  R({"Mg", "2", "24.3"}), R({"Ni", "2", "58.7"}), R({"Sn", "2", "118.7"}),
                                  R({"Zn", "2", "65.4"}), R({"Na", "1", "23"}),   R({"K", "1", "39"})};
  t[plating::AcidAnions].Rows = {
      R({"SO4", "2", "96", "S"}), R({"Cl", "1", "35.5", "S"}),  R({"BO3", "1", "58.8", "W"}),
      R({"NO3", "1", "62", "S"}), R({"CrO4", "1", "116", "S"}), R({"C4H4O6", "1", "148", "S"}),
      R({"CO3", "1", "60", "W"}), R({"SiO2", "1", "60", "W"}),  R({"PO4", "1", "95", "S"})};
  t[plating::CyanideCations].Rows = {R({"Ca", "2", "40"}),   R({"Fe", "2", "56"}),    R({"Mg", "2", "24.3"}),
                                     R({"Ni", "2", "58.7"}), R({"Cd", "2", "112.4"}), R({"Sn", "2", "118.7"}),
                                     R({"Zn", "2", "65.4"}), R({"Cu", "2", "63.5"}),  R({"Na", "1", "23"}),
                                     R({"K", "1", "39"}),    R({"NH4", "1", "18"})};
  // Fe(CN)6 stands twice, with charges 4 and 3, so a name alone does not identify a row.
  t[plating::CyanideAnions].Rows = {
      R({"SO4", "2", "96", "S"}),        R({"Cl", "1", "35.5", "S"}),       R({"BO3", "1", "58.8", "W"}),
      R({"NO3", "1", "62", "S"}),        R({"C4H4O6", "1", "148", "S"}),    R({"CO3", "1", "60", "W"}),
      R({"SiO2", "1", "60", "W"}),       R({"PO4", "1", "95", "S"}),        R({"F", "1", "19", "S"}),
      R({"SCN", "1", "58", "S"}),        R({"CN", "1", "26", "W"}),         R({"Fe(CN)6", "4", "212", "S"}),
      R({"Fe(CN)6", "3", "212", "S"}),   R({"ZN(CN)6", "4", "221.4", "S"}), R({"Cu(CN)4", "3", "167.5", "S"}),
      R({"Ni(CN)4", "2", "159.7", "S"}), R({"CH3COO", "1", "61", "W"})};
  return t;
}

// Starts from a copy of the given tables and replaces them one by one as the text reaches them.
// When the text ends early, the table being read keeps its finished rows and the later ones stay
// as in start. Complete is set to true only after each table has met its ending.
PlatingReadResult DecodePlatingFile(std::string_view text, const PlatingTables& start, const NumberSeparators& seps) {
  PlatingReadResult result;
  result.Tables = start;
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Cut first, then trimmed, so padding and whatever lies beyond the field width are gone. A
    // blank line stays as an empty field, since leaving it out would shift the fields after it.
    lines.emplace_back(TrimBlanksAndReturn(line.substr(0, plating::FieldWidth)));
  }
  std::size_t next = 0;
  if (next >= lines.size()) return result;
  ++next;  // the opening title, not examined
  for (int table = 0; table < plating::TableCount; ++table) {
    const std::string_view ending =
        table + 1 < plating::TableCount ? kTitles[static_cast<std::size_t>(table + 1)] : kEnd;
    const int fields = PlatingFieldCount(table);
    const int weight = PlatingWeightField(table);
    PlatingTable read;
    Row row;
    bool ended = false;
    while (next < lines.size()) {
      const std::string& line = lines[next++];
      // Tested before the line is stored and at any place in a row, so a field equal to the ending
      // closes the table.
      if (line == ending) {
        ended = true;
        break;
      }
      // The size of the row is the index of the field about to be filled. A weight line "58700" is
      // divided to 58.7, and its two trailing zeros choose one decimal, which gives "58.7".
      if (static_cast<int>(row.size()) == weight) {
        row.push_back(Format(ParseNumber(line, seps) / 1000, ChooseFormatByTrailingZeros(line, seps), seps));
      } else {
        row.push_back(line);
      }
      if (static_cast<int>(row.size()) == fields) {
        read.Rows.push_back(std::move(row));
        // The content of a moved-from vector is not specified, so it is emptied before the next
        // row.
        row.clear();
      }
    }
    // An unfinished row is dropped: every list of a table keeps the same length.
    result.Tables[static_cast<std::size_t>(table)] = std::move(read);
    // Set before the ending is checked, so a table cut short counts as reached too.
    result.Reached[static_cast<std::size_t>(table)] = true;
    if (!ended) return result;
  }
  result.Complete = true;
  return result;
}

// Writes the form that DecodePlatingFile reads. Nothing marks the end of a row, so a row must have
// its full number of fields, or the later ones shift on reading.
std::string EncodePlatingFile(const PlatingTables& tables, const NumberSeparators& seps) {
  std::string out;
  auto line = [&out](std::string_view text) {
    out.append(text);
    out.append("\r\n");
  };
  for (int table = 0; table < plating::TableCount; ++table) {
    std::string title(kTitles[static_cast<std::size_t>(table)]);
    // Pads the title with blanks to the field width; decoding trims them off again.
    title.resize(plating::FieldWidth, ' ');
    line(title);
    const int weight = PlatingWeightField(table);
    for (const Row& row : tables[static_cast<std::size_t>(table)].Rows) {
      for (int f = 0; f < static_cast<int>(row.size()); ++f) {
        const std::string& field = row[static_cast<std::size_t>(f)];
        // The weight goes out as a whole number without grouping, "58.7" as "58700". Three
        // decimals survive this way; further ones are rounded off.
        line(f == weight ? Format(ParseNumber(field, seps) * 1000, "###0", seps) : field);
      }
    }
  }
  line(kEnd);
  return out;
}

// Fills the tables from sections headed [title], with fields parted by "|", and throws SourceError
// at the first line it cannot use. Sections may come in any order. One left out leaves its table
// empty, and one that is repeated adds its rows to the same table.
PlatingTables ParsePlatingSource(std::string_view text) {
  PlatingTables tables;
  int table = -1;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so that an error gives the line's place
    // in the text.
    ++lineNumber;
    // A # starts a comment wherever it stands, so no field can contain one.
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = TrimBlanksAndReturn(line);
    if (line.empty()) continue;
    auto fail = [&](const std::string& why) { throw SourceError("line " + std::to_string(lineNumber) + ": " + why); };
    if (line.front() == '[' && line.back() == ']') {
      const std::string_view title = line.substr(1, line.size() - 2);
      table = -1;
      for (int t = 0; t < plating::TableCount; ++t) {
        if (kTitles[static_cast<std::size_t>(t)] == title) table = t;
      }
      if (table < 0) fail("unknown section");
      continue;
    }
    // fail throws, so from here on table is a valid index.
    if (table < 0) fail("row before the first section");
    Row row;
    std::size_t startAt = 0;
    for (;;) {
      const std::size_t bar = line.find('|', startAt);
      row.emplace_back(TrimBlanksAndReturn(
          line.substr(startAt, bar == std::string_view::npos ? std::string_view::npos : bar - startAt)));
      // The text after the last bar is a field as well: in a cation section "Cr|3|52" gives three
      // fields, while "Cr|3|52|" gives four and is refused by the count below.
      if (bar == std::string_view::npos) break;
      startAt = bar + 1;
    }
    if (static_cast<int>(row.size()) != PlatingFieldCount(table)) fail("wrong number of fields");
    for (const std::string& field : row) {
      // In the file form a field longer than the width would be cut on reading, and a title could
      // end its table.
      if (field.empty() || field.size() > plating::FieldWidth || IsPlatingTitle(field)) fail("unusable field");
    }
    // The source is read with the point as decimal separator, whatever the program uses, and
    // without grouping, so "1,000" is refused.
    if (!ReadNumber(row[static_cast<std::size_t>(PlatingWeightField(table))], NumberSeparators{'.', '\0'})) {
      fail("molecular weight is no number");
    }
    tables[static_cast<std::size_t>(table)].Rows.push_back(std::move(row));
  }
  return tables;
}

}  // namespace plz::core
