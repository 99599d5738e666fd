/*
 * Checks how the core library turns text and numbers into exact bytes on disk and back: the
 * Windows-1252 conversion, fixed-length record files, CR LF text files, whole-file reads, atomic
 * saves and copies, and the name rules around them. Most cases write through one interface and
 * then compare the raw bytes from ReadFileBytes, so an error made alike in writer and reader still
 * shows. Tests that touch the disk build their own TempFolder and share no state, so they can run
 * in any order. Several then change the file behind the object under test, or count the folder's
 * entries, to catch stale contents and leftover files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <limits>
#include <string>

#include "core/Checked.h"
#include "core/Cp1252.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/RecordFile.h"
#include "core/TextFile.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
namespace c = plz::core;
using plz::test::ReadFileBytes;
using plz::test::TempFolder;
using plz::test::WriteFileBytes;

TEST(Cp1252, KnownCharactersBothWays) {
  // Some literals are split because a hex escape takes every hex digit that follows: "\xB0C" would
  // be read as one escape, not as the degree sign and a C. The last row holds the five bytes
  // Windows-1252 leaves unassigned; they map to the control characters of the same number, so 0x81
  // becomes U+0081, in UTF-8 C2 81.
  const struct {
    const char* bytes;
    const char* utf8;
  } cases[] = {
      {"abc 123", "abc 123"},
      {"\xB0"
       "C",
       "°C"},
      {"\xB5S/cm", "µS/cm"},
      {"m\xB3/h", "m³/h"},
      {"\x80", "€"},
      {"\xE9\xFC\xDF", "éüß"},
      {"\x96", "–"},
      {"\x8A\x9A\x9F", "ŠšŸ"},
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(c::Cp1252ToUtf8(k.bytes), k.utf8) << k.utf8;
    EXPECT_EQ(c::Utf8ToCp1252(k.utf8), k.bytes) << k.utf8;
  }
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  // The string includes byte 0, so both conversions must go by length and not stop at a NUL. The
  // unassigned bytes must each keep a character of their own, or they could not be told apart on
  // the way back.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(c::Utf8ToCp1252(c::Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, WhatItCannotHoldBecomesTheReplacement) {
  // A well-formed character that has no place in the code page costs one replacement however many
  // bytes it takes: three for the arrow, four for the emoji, one "?" each.
  EXPECT_EQ(c::Utf8ToCp1252("a\xE2\x86\x92"
                            "b"),
            "a?b");                                     // arrow
  EXPECT_EQ(c::Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");  // emoji
  EXPECT_EQ(c::Utf8ToCp1252("x\xC3"), "x?");            // cut sequence
  EXPECT_EQ(c::Utf8ToCp1252("\xFF"
                            "a",
                            '_'),
            "_a");                                 // invalid lead byte
  // Only the lead byte is replaced. The "(" is no continuation byte, so it is read again as a
  // character of its own and kept.
  EXPECT_EQ(c::Utf8ToCp1252("\xC3(", '?'), "?(");  // bad continuation
}

TEST(Cp1252, OverlongFormsAndSurrogatesAreNoCharacters) {
  // An overlong "../" and NUL must not come out as path characters.
  EXPECT_EQ(c::Utf8ToCp1252("\xC0\xAE\xC0\xAE\xC0\xAF"), "??????");
  // Malformed sequences are replaced byte by byte, unlike a valid character without a counterpart:
  // C0 80 gives two marks, and the three-byte forms below give three.
  EXPECT_EQ(c::Utf8ToCp1252("a\xC0\x80"
                            "b"),
            "a??b");
  EXPECT_EQ(c::Utf8ToCp1252("\xE0\x80\xAF"), "???");  // three-byte overlong "/"
  EXPECT_EQ(c::Utf8ToCp1252("\xED\xA0\x80"), "???");  // surrogate
  // The name check must refuse malformed UTF-8 itself; looking for plain dots and slashes in the
  // undecoded bytes would find none here.
  EXPECT_FALSE(
      c::IsSafeFileName("\xC0\xAE\xC0\xAE\xC0\xAF"
                        "etc"));
  EXPECT_FALSE(c::IsSafeFileName("well\xED\xA0\x80"));
  EXPECT_TRUE(c::IsSafeFileName("Caf\xC3\xA9 water"));  // a real accent passes
}

TEST(RecordFile, LayoutIsLittleEndianAtOneBasedRecords) {
  TempFolder tmp;
  const fs::path p = tmp / "StoWarn";
  // With 2-byte records, record n starts at byte (n - 1) * 2, so the write to record 3 lands at
  // byte 4 and the file becomes 6 bytes long.
  c::RecordFile warn(p, 2);
  warn.WriteInt16(3, 0x1234);
  EXPECT_EQ(ReadFileBytes(p), std::string("\0\0\0\0\x34\x12", 6));  // the gap is zero bytes
  // -2 is 0xFFFE in 16 bits, stored low byte first as FE FF. Filling record 1 afterwards must
  // leave record 3 alone.
  warn.WriteInt16(1, -2);
  EXPECT_EQ(ReadFileBytes(p), std::string("\xFE\xFF\0\0\x34\x12", 6));
  EXPECT_EQ(warn.ReadInt16(1), -2);
  EXPECT_EQ(warn.ReadInt16(2), 0);
  EXPECT_EQ(warn.ReadInt16(3), 0x1234);
  EXPECT_EQ(warn.ReadInt16(81), 0);  // never written
  EXPECT_EQ(warn.RecordCount(), 3);

  c::RecordFile regen(tmp / "StoRegVa", 8);
  regen.WriteDouble(2, 1.5);
  // Record 2 starts at byte 8. 1.5 is 0x3FF8000000000000 as a double, so its two non-zero bytes
  // come last.
  EXPECT_EQ(ReadFileBytes(tmp / "StoRegVa"), std::string(8, '\0') + std::string("\0\0\0\0\0\0\xF8\x3F", 8));
  EXPECT_DOUBLE_EQ(regen.ReadDouble(2), 1.5);
  EXPECT_DOUBLE_EQ(regen.ReadDouble(1), 0.0);
  EXPECT_DOUBLE_EQ(regen.ReadDouble(100), 0.0);
  regen.WriteDouble(2, -1234.5678e-3);
  EXPECT_DOUBLE_EQ(regen.ReadDouble(2), -1.2345678);
}

TEST(RecordFile, NumbersAndTextKeepTheirBytes) {
  TempFolder tmp;
  const fs::path p = tmp / "Currency.plz";
  c::RecordFile f(p, 40);
  f.WriteInt16(1, 1);
  f.WriteText(2, "Euro", 20);
  f.WriteText(3, "€", 10);
  f.WriteDouble(4, 0.92);
  // The last argument is the offset inside the record: record 5 starts at 4 * 40 = 160, so the
  // number occupies bytes 164 to 167. -100000 is 0xFFFE7960, hence 60 79 FE FF below.
  f.WriteInt32(5, -100000, 4);
  f.WriteSingle(6, 264.0f);
  const std::string bytes = ReadFileBytes(p);
  ASSERT_EQ(bytes.size(), 5u * 40 + 4);  // the last record holds only its 4-byte field
  EXPECT_EQ(bytes.substr(0, 2), std::string("\x01\0", 2));
  // A short field does not pad its record with blanks: the bytes after it stay zero. Only text is
  // padded with blanks, and only to its own field width.
  EXPECT_EQ(bytes.substr(2, 38), std::string(38, '\0'));
  EXPECT_EQ(bytes.substr(40, 20), "Euro                ");
  // Field widths count Windows-1252 bytes, not UTF-8 bytes: the euro sign takes one byte of the
  // ten, leaving nine blanks. ReadText converts back but keeps the blanks, so callers trim them if
  // they need to.
  EXPECT_EQ(bytes.substr(80, 10), "\x80         ");
  EXPECT_EQ(bytes.substr(164, 4), std::string("\x60\x79\xFE\xFF", 4));
  EXPECT_EQ(bytes.substr(200, 4), std::string("\0\0\x84\x43", 4));

  EXPECT_EQ(f.ReadText(2, 20), "Euro                ");
  EXPECT_EQ(f.ReadText(3, 10), "€         ");
  // Text beyond the end of the file is empty, not a field full of blanks or NULs.
  EXPECT_EQ(f.ReadText(7, 20), "");  // never written
  EXPECT_EQ(f.ReadInt32(5, 4), -100000);
  EXPECT_FLOAT_EQ(f.ReadSingle(6), 264.0f);
  // Text longer than its field is cut at 20 bytes without an error, so it cannot run into the next
  // field.
  f.WriteText(2, "A name much longer than the field", 20);
  EXPECT_EQ(f.ReadText(2, 20), "A name much longer t");

  // Reading back and writing again gives the same bytes.
  const std::string before = ReadFileBytes(p);
  // Record 6 ends after its 4-byte field. Writing 40 bytes there would lengthen the file from 204
  // to 240 bytes and fail the comparison.
  for (int r = 1; r <= f.RecordCount(); ++r) f.WriteRecord(r, f.ReadRecord(r).substr(0, r == 6 ? 4 : 40));
  EXPECT_EQ(ReadFileBytes(p), before);
}

TEST(RecordFile, MissingFileReadsZeroAndIsCreatedByTheFirstWrite) {
  TempFolder tmp;
  c::RecordFile f(tmp / "StoSizVa", 8);
  // Reading must not create the file, which the exists check below confirms; a missing file
  // behaves like one full of zeros with no records.
  EXPECT_DOUBLE_EQ(f.ReadDouble(5), 0.0);
  EXPECT_EQ(f.ReadRecord(5), std::string(8, '\0'));
  EXPECT_EQ(f.RecordCount(), 0);
  EXPECT_FALSE(fs::exists(tmp / "StoSizVa"));
  f.WriteDouble(1, 2.0);
  EXPECT_EQ(fs::file_size(tmp / "StoSizVa"), 8u);
}

TEST(RecordFile, RefusesBadRecordsAndNonFiniteNumbers) {
  TempFolder tmp;
  c::RecordFile f(tmp / "s", 8);
  EXPECT_THROW(f.ReadDouble(0), c::FileError);
  EXPECT_THROW(f.WriteInt16(-1, 1), c::FileError);
  // The double needs bytes 4 to 11, but the record ends after byte 7. Letting it through would
  // overwrite the start of record 2.
  EXPECT_THROW(f.WriteDouble(1, 1.0, 4), c::FileError);  // does not fit the record
  EXPECT_THROW(f.WriteText(1, "x", 9), c::FileError);
  // Widths and offsets whose sum would overflow are refused, not wrapped.
  EXPECT_THROW(f.ReadText(1, std::numeric_limits<int>::max(), 4), c::FileError);
  EXPECT_THROW(f.ReadText(1, 4, std::numeric_limits<int>::max()), c::FileError);
  EXPECT_THROW(f.WriteText(1, "x", 4, std::numeric_limits<int>::max()), c::FileError);
  EXPECT_THROW(f.WriteDouble(1, std::numeric_limits<double>::infinity()), c::CalcError);
  // The refusals above come before anything is written, so not even an empty file is left behind.
  EXPECT_FALSE(fs::exists(tmp / "s"));
  EXPECT_THROW(c::RecordFile(tmp / "t", 0), c::FileError);
  // A damaged file with a NaN reads 0.
  WriteFileBytes(tmp / "s", std::string("\0\0\0\0\0\0\xF8\x7F", 8));
  // The bytes 7F F8 at the high end make a quiet NaN. Writing a non-finite number throws, but
  // reading one gives 0, so a damaged value does not spread into later calculations.
  EXPECT_DOUBLE_EQ(f.ReadDouble(1), 0.0);
}

// One write of consecutive records leaves the bytes that a write of each record in turn leaves:
// the gap before them zero, a last record in part with the rest of it kept.
TEST(RecordFile, WritingRecordsAtOnceLeavesWhatWritingEachLeaves) {
  struct Case {
    const char* what;
    std::string before;  // the file's bytes, or none
    int first;
    std::size_t length;
  };
  // Records are 8 bytes long here. In the partial case 13 bytes from record 2 fill bytes 8 to 20,
  // and the x's from byte 21 on must stay. Beyond the end, record 4 starts at byte 24, so bytes 12
  // to 23 must become zero.
  const Case cases[] = {
      {"a new file from record 1", "", 1, 24},
      {"a gap before the records", "", 3, 16},
      {"a last record in part", std::string(40, 'x'), 2, 13},
      {"within the file", std::string(40, 'x'), 2, 16},
      {"beyond the end of a file", std::string(12, 'x'), 4, 8},
      {"nothing written", std::string(12, 'x'), 2, 0},
  };
  // The loop variable c does not get in the way of c::RecordFile below: a name before :: is looked
  // up only among namespaces, types and templates, so the namespace alias is still found.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder tmp;
    std::string bytes;
    for (std::size_t i = 0; i < c.length; ++i) bytes.push_back(static_cast<char>('a' + i % 26));
    // An empty "before" means that no file exists at the start, not that an empty one does.
    if (!c.before.empty()) {
      WriteFileBytes(tmp / "each", c.before);
      WriteFileBytes(tmp / "once", c.before);
    }
    c::RecordFile each(tmp / "each", 8);
    for (std::size_t done = 0; done < bytes.size(); done += 8)
      each.WriteRecord(c.first + static_cast<int>(done / 8), std::string_view(bytes).substr(done, 8));
    c::RecordFile once(tmp / "once", 8);
    once.WriteRecords(c.first, bytes);
    EXPECT_EQ(fs::exists(tmp / "once"), fs::exists(tmp / "each"));
    if (fs::exists(tmp / "each")) EXPECT_EQ(ReadFileBytes(tmp / "once"), ReadFileBytes(tmp / "each"));
    // ReadRecords returns whole records, so the result is cut to the bytes written. At most the
    // first two records are compared; the file comparison above covers the rest.
    EXPECT_EQ(once.ReadRecords(c.first, 2).substr(0, std::min<std::size_t>(bytes.size(), 16)),
              bytes.substr(0, std::min<std::size_t>(bytes.size(), 16)));
  }
  TempFolder tmp;
  c::RecordFile f(tmp / "r", 8);
  EXPECT_THROW(f.WriteRecords(0, "x"), c::FileError);
}

// A reader keeps the file's bytes; every change another writer makes that shows in the file's
// size, times or inode is read at the next call.
TEST(RecordFile, ReadsWhatAnotherWriterChangedSinceTheLastRead) {
  TempFolder tmp;
  const fs::path p = tmp / "list.smt";
  // The reader stays open across all the changes below. A new one for each step would never have
  // kept bytes that could be out of date.
  const c::RecordFile reader(p, 8);
  c::RecordFile writer(p, 8);
  EXPECT_DOUBLE_EQ(reader.ReadDouble(1), 0.0);  // missing
  writer.WriteDouble(1, 1.5);                   // created
  EXPECT_DOUBLE_EQ(reader.ReadDouble(1), 1.5);
  writer.WriteDouble(3, 3.5);  // grown
  EXPECT_DOUBLE_EQ(reader.ReadDouble(3), 3.5);
  EXPECT_EQ(reader.ReadRecords(1, 3).substr(8, 8), std::string(8, '\0'));
  // In place, same size: the modification time tells.
  const auto before = fs::last_write_time(p);
  writer.WriteDouble(1, 2.5);
  // The time is set two seconds ahead by hand because two quick writes can get the same time stamp
  // on a file system with coarse times.
  fs::last_write_time(p, before + std::chrono::seconds(2));
  EXPECT_DOUBLE_EQ(reader.ReadDouble(1), 2.5);
  // Replaced by a save (a new file under the name), same size and time.
  const auto when = fs::last_write_time(p);
  std::string bytes = ReadFileBytes(p);
  // Byte 7 is the high byte of the little-endian double; 0x40 to 0xC0 flips only the sign bit.
  bytes[7] = static_cast<char>(0xC0);  // 2.5 -> -2.5 in the first record
  c::SaveFileAtomically(p, bytes, c::Durability::Working);
  // Putting the old time back leaves size and modification time equal to those the reader saw, so
  // it has to notice the replacement by something else, such as the inode.
  fs::last_write_time(p, when);
  EXPECT_DOUBLE_EQ(reader.ReadDouble(1), -2.5);
  // Cut short, then removed.
  fs::resize_file(p, 8);
  // Record 3 now lies past the end. The bytes kept from before the cut would still give 3.5.
  EXPECT_DOUBLE_EQ(reader.ReadDouble(3), 0.0);
  EXPECT_EQ(reader.RecordCount(), 1);
  fs::remove(p);
  EXPECT_DOUBLE_EQ(reader.ReadDouble(1), 0.0);
  EXPECT_EQ(reader.ReadRecords(1, 2), std::string(16, '\0'));
  EXPECT_THROW((void)reader.ReadRecords(0, 1), c::FileError);
}

// A reader opens a named pipe without waiting for a writer and refuses it, as it refuses a folder;
// a regular file is read whole, or only its start.
TEST(ReadWholeFile, RefusesPipesAndFoldersAtOnceAndReadsFiles) {
  TempFolder tmp;
  // A plain blocking open of a pipe for reading waits until a writer appears, so a regression here
  // would hang the test rather than fail it.
  ASSERT_EQ(::mkfifo((tmp / "stuck.k0").c_str(), 0600), 0);
  fs::create_directory(tmp / "folder.k0");
  for (const char* name : {"stuck.k0", "folder.k0", "missing.k0"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(c::ReadWholeFile(tmp / name), c::FileError);
    EXPECT_THROW(c::TextFileReader{tmp / name}, c::FileError);
  }
  WriteFileBytes(tmp / "sound.k0", "line 1\r\nline 2\r\n");
  EXPECT_EQ(c::ReadWholeFile(tmp / "sound.k0"), "line 1\r\nline 2\r\n");
  EXPECT_EQ(c::ReadFileStart(tmp / "sound.k0", 6), "line 1");
  EXPECT_EQ(c::ReadFileStart(tmp / "sound.k0", 1000), "line 1\r\nline 2\r\n");
}

// Files of every length round the reader's steps come back byte for byte, whole or cut at the limit.
TEST(ReadWholeFile, ReadsEveryLengthWholeOrUpToTheLimit) {
  TempFolder tmp;
  // The lengths sit just below, at and above 65536, where a reader that works in blocks can lose
  // or repeat a byte; 200001 needs several blocks and ends inside one.
  for (std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536}, std::size_t{65537},
                             std::size_t{200001}}) {
    SCOPED_TRACE(length);
    std::string bytes(length, '\0');
    // The pattern repeats every 251 bytes, which does not divide 65536, so a block that is
    // skipped, repeated or swapped does not match.
    for (std::size_t k = 0; k < length; ++k) bytes[k] = static_cast<char>(k * 7 % 251);
    WriteFileBytes(tmp / "data.bin", bytes);
    EXPECT_EQ(c::ReadWholeFile(tmp / "data.bin"), bytes);
    EXPECT_EQ(c::ReadFileStart(tmp / "data.bin", length), bytes);
    EXPECT_EQ(c::ReadFileStart(tmp / "data.bin", length + 1), bytes);
    // The guard is needed because length is unsigned: 0 - 1 would wrap to the largest value.
    if (length > 0) EXPECT_EQ(c::ReadFileStart(tmp / "data.bin", length - 1), bytes.substr(0, length - 1));
    EXPECT_EQ(c::ReadFileStart(tmp / "data.bin", 0), "");
  }
}

TEST(TextFile, WritesWindows1252WithCrLfAndReadsItBack) {
  TempFolder tmp;
  const fs::path p = tmp / "project.k0";
  c::TextFileWriter w(p);
  w.WriteLine("FEEDWATER");
  w.WriteLine("Brunnen Süd 25 °C");
  w.WriteLine();
  // Write adds no line end, so this and the next call form the single line " 5 end". The leading
  // blank must survive reading as well.
  w.Write(" 5 ");
  w.WriteLine("end");
  EXPECT_FALSE(fs::exists(p));  // nothing on disk before Close
  w.Close();
  const std::string bytes =
      "FEEDWATER\r\nBrunnen S\xFC"
      "d 25 \xB0"
      "C\r\n\r\n 5 end\r\n";
  EXPECT_EQ(ReadFileBytes(p), bytes);

  c::TextFileReader r(p);
  std::string lines;
  while (!r.AtEnd()) lines += "[" + r.ReadLine() + "]";
  EXPECT_EQ(lines, "[FEEDWATER][Brunnen Süd 25 °C][][ 5 end]");
  EXPECT_EQ(r.LinesRead(), 4);
  EXPECT_THROW(r.ReadLine(), c::FileError);  // the last line is not repeated

  // Writing the lines read gives the same bytes again.
  c::TextFileReader again(p);
  c::TextFileWriter copy(tmp / "copy.k0");
  while (!again.AtEnd()) copy.WriteLine(again.ReadLine());
  copy.Close();
  EXPECT_EQ(ReadFileBytes(tmp / "copy.k0"), bytes);
}

// LF, CR LF and a lone CR each end a line, even mixed in one file. A last line without an end
// still counts, while empty input has no lines at all.
TEST(TextFile, ReadingAcceptsOtherLineEnds) {
  const struct {
    const char* bytes;
    const char* lines;
  } cases[] = {
      {"a\nb\n", "[a][b]"}, {"a\r\nb", "[a][b]"},   {"a\rb\r", "[a][b]"},   {"", ""},
      {"\r\n", "[]"},       {"a\n\nb", "[a][][b]"}, {"a\r\n\r\n", "[a][]"}, {"x", "[x]"},
  };
  for (const auto& k : cases) {
    auto r = c::TextFileReader::FromBytes(k.bytes);
    std::string lines;
    // Stops the loop after nine lines, so an AtEnd that never turns true gives a failed comparison
    // and not an endless test.
    int guard = 0;
    while (!r.AtEnd() && ++guard < 10) lines += "[" + r.ReadLine() + "]";
    EXPECT_EQ(lines, k.lines) << k.bytes;
  }
}

TEST(TextFile, AppendKeepsTheOldLinesAndAMissingFileFails) {
  TempFolder tmp;
  const fs::path p = tmp / "log.txt";
  WriteFileBytes(p, "one\r\n");
  c::TextFileWriter w(p, c::TextFileWriter::Mode::Append);
  w.WriteLine("two");
  w.Close();
  EXPECT_EQ(ReadFileBytes(p), "one\r\ntwo\r\n");
  // Close finishes the writer for good; a later line is refused rather than silently lost.
  EXPECT_THROW(w.WriteLine("three"), c::FileError);
  EXPECT_THROW(c::TextFileReader(tmp / "missing.txt"), c::FileError);
  {
    // Opened without Append, this writer would replace the whole file on Close. The inner scope
    // destroys it before the bytes are compared.
    c::TextFileWriter dropped(p);
    dropped.WriteLine("half");
  }  // dropped without Close: the old file stays
  EXPECT_EQ(ReadFileBytes(p), "one\r\ntwo\r\n");
}

// Synced (project files, settings) or a working file: the same replacement, whole or not at all.
TEST(Files, AtomicSaveReplacesTheFileAndLeavesNoTemporaryFile) {
  for (const c::Durability durability : {c::Durability::Synced, c::Durability::Working}) {
    TempFolder tmp;
    const fs::path p = tmp / "Settings.plz";
    WriteFileBytes(p, "old");
    // These permissions must carry over, although the save puts a new file under the name.
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The explicit length of 9 keeps the NUL and what follows; built from the bare literal, the
    // string would end after "new".
    c::SaveFileAtomically(p, std::string("new\0bytes", 9), durability);
    EXPECT_EQ(ReadFileBytes(p), std::string("new\0bytes", 9));
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    int count = 0;
    // The iterator also lists names that start with a dot, so a forgotten temporary file would
    // raise the count.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(tmp.Path())) ++count;
    EXPECT_EQ(count, 1);
    EXPECT_THROW(c::SaveFileAtomically(tmp / "no" / "such" / "folder.txt", "x", durability), c::FileError);
  }
}

// A copy arrives whole, at any length (one read or many), over an older file; a source that cannot
// be read leaves the target as it was and no temporary file.
TEST(Files, CopyIsWholeOrLeavesTheTargetAsItWas) {
  std::string large;
  // Each step adds one changing byte and up to six NULs, so a copy that stops at a NUL or
  // mishandles runs of zeros shows up.
  for (int k = 0; large.size() < 200000; ++k)
    large += std::string(1, static_cast<char>(k % 251)) + std::string(k % 7, '\0');
  const std::string sizes[] = {
      "",   "x", std::string("a\0b", 3), std::string(65535, 'p'), std::string(65536, 'q'), std::string(65537, 'r'),
      large};
  for (const std::string& bytes : sizes) {
    TempFolder tmp;
    WriteFileBytes(tmp / "shipped.bmp", bytes);
    // The older file is 13 bytes long, so for the empty and the shortest sources any remnant of it
    // would show.
    WriteFileBytes(tmp / "copy.bmp", "an older file");
    c::CopyFileAtomically(tmp / "shipped.bmp", tmp / "copy.bmp");
    EXPECT_EQ(ReadFileBytes(tmp / "copy.bmp"), bytes) << bytes.size() << " bytes";
    EXPECT_EQ(ReadFileBytes(tmp / "shipped.bmp"), bytes);
  }
  TempFolder tmp;
  fs::create_directory(tmp / "folder");
  WriteFileBytes(tmp / "copy.bmp", "kept");
  // Three ways to fail: no source, a folder as the source, and a target whose folder does not
  // exist. The last uses copy.bmp as its source, which must also come through unchanged.
  EXPECT_THROW(c::CopyFileAtomically(tmp / "missing.bmp", tmp / "copy.bmp"), c::FileError);
  EXPECT_THROW(c::CopyFileAtomically(tmp / "folder", tmp / "copy.bmp"), c::FileError);
  EXPECT_THROW(c::CopyFileAtomically(tmp / "copy.bmp", tmp / "no" / "such" / "copy.bmp"), c::FileError);
  EXPECT_EQ(ReadFileBytes(tmp / "copy.bmp"), "kept");
  int count = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(tmp.Path())) ++count;
  EXPECT_EQ(count, 2);  // the folder and the kept file
}

TEST(Files, InterruptedSavesLeaveTemporariesThatTheSweepRemovesWhenOld) {
  TempFolder tmp;
  // A save's temporary name is a dot, a non-empty name, another dot and exactly six letters or
  // digits. The false rows each break one part: no second dot, no leading dot, a hyphen, five
  // characters, or nothing between the dots.
  struct Case {
    const char* name;
    bool temporary;
  } cases[] = {
      {".plenzo.ini.aB3xYz", true}, {".crash.k0.000000", true},   {".hidden", false},  {"plenzo.ini.aB3xYz", false},
      {".x.ab-dEf", false},         {".plenzo.ini.aB3xY", false}, {"..aB3xYz", false}, {".a.aB3xYz", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c::IsSaveTemporaryName(c.name), c.temporary) << c.name;
    WriteFileBytes(tmp / c.name, "x");
  }
  // This name fits the pattern as well, so only its age can protect it from the sweep.
  WriteFileBytes(tmp / ".fresh.k0.Qw12Er", "being written");
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // The files are dated back after they are written, since writing sets the modification time to
  // now.
  for (const Case& c : cases) fs::last_write_time(tmp / c.name, old);
  // Only three of the old files have a temporary name; the other five are just as old and must
  // stay.
  EXPECT_EQ(c::RemoveStaleSaveTemporaries(tmp.Path()), 3);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(tmp / c.name), !c.temporary) << c.name;
  // A young one may be a save still under way.
  EXPECT_TRUE(fs::exists(tmp / ".fresh.k0.Qw12Er"));
  EXPECT_EQ(c::RemoveStaleSaveTemporaries(tmp / "missing"), 0);
}

TEST(Files, InterruptedExportsLeaveWorkbookPartsThatTheSweepRemovesWhenOld) {
  TempFolder tmp;
  // Workbook parts are named "tmp." followed by letters and digits only. Six and ten of them are
  // accepted, three are too few, and the prefix must be lower case and at the very start.
  struct Case {
    const char* name;
    bool temporary;
  } cases[] = {
      {"tmp.aB3xYz9Q0w", true}, {"tmp.000000", true},  {"tmp.abc", false},
      {"tmp.ab-dEf12", false},  {"Tmp.aB3xYz", false}, {"report tmp.aB3xYz.xlsx", false},
  };
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const Case& c : cases) {
    EXPECT_EQ(c::IsWorkbookTemporaryName(c.name), c.temporary) << c.name;
    WriteFileBytes(tmp / c.name, "x");
    fs::last_write_time(tmp / c.name, old);
  }
  // Written after the loop so that it keeps the present time; its name matches, yet the sweep must
  // count 2.
  WriteFileBytes(tmp / "tmp.Qw12Er34", "being written");
  EXPECT_EQ(c::RemoveStaleWorkbookTemporaries(tmp.Path()), 2);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(tmp / c.name), !c.temporary) << c.name;
  EXPECT_TRUE(fs::exists(tmp / "tmp.Qw12Er34"));
}

// Needs a case-sensitive file system: on another one, DEFOMETR.PLZ and defometr.plz would be the
// same file.
TEST(Files, FindsNamesWithoutRegardToCaseAndCreatesTheCanonicalOne) {
  TempFolder tmp;
  WriteFileBytes(tmp / "DEFOMETR.PLZ", "a");
  WriteFileBytes(tmp / "defometr.plz", "b");
  WriteFileBytes(tmp / "Currency.plz", "c");
  EXPECT_EQ(c::FindFileNoCase(tmp.Path(), "Currency.plz"), tmp / "Currency.plz");
  EXPECT_EQ(c::FindFileNoCase(tmp.Path(), "CURRENCY.plz"), tmp / "Currency.plz");
  // No file is spelled exactly this way and two match. Capitals sort before small letters, so the
  // choice does not depend on the order in which the folder lists its files.
  EXPECT_EQ(c::FindFileNoCase(tmp.Path(), "DefoMetr.plz"), tmp / "DEFOMETR.PLZ");  // first in name order
  EXPECT_EQ(c::FindFileNoCase(tmp.Path(), "defometr.plz"), tmp / "defometr.plz");  // exact wins
  EXPECT_FALSE(c::FindFileNoCase(tmp.Path(), "DefoUSA.plz").has_value());
  EXPECT_FALSE(c::FindFileNoCase(tmp / "missing", "x").has_value());
  EXPECT_EQ(c::ResolveFileNoCase(tmp.Path(), "currency.PLZ"), tmp / "Currency.plz");
  EXPECT_EQ(c::ResolveFileNoCase(tmp.Path(), "DefoUSA.plz"), tmp / "DefoUSA.plz");
  // A name no folder holds is put where the path operator puts it, letter for letter.
  for (const fs::path& folder : {tmp / "none", fs::path("none"), fs::path("none/"), fs::path(""), fs::path("/")}) {
    for (const char* name : {"DefoUSA.plz", "sub/DefoUSA.plz", ""}) {
      // The native strings are compared because path equality works element by element and would
      // accept "none//x" for "none/x".
      EXPECT_EQ(c::ResolveFileNoCase(folder, name).native(), (folder / name).native()) << folder << " " << name;
    }
  }
}

TEST(Files, ListsByPatternSortedWithoutRegardToCase) {
  TempFolder tmp;
  for (const char* n : {"beta.k0", "Alpha.K12", "gamma.dfo", "delta.DFO", "notes.txt", "k0", "alpha.kx"})
    WriteFileBytes(tmp / n, "");
  // The folder's name fits "*.k*", but only files may be listed, so it is missing from every
  // result below.
  fs::create_directory(tmp / "sub.k0");
  using V = std::vector<std::string>;
  EXPECT_EQ(c::ListFiles(tmp.Path(), "*.k*"), (V{"Alpha.K12", "alpha.kx", "beta.k0"}));
  EXPECT_EQ(c::ListFiles(tmp.Path(), "*.dfo"), (V{"delta.DFO", "gamma.dfo"}));
  // A semicolon separates patterns whose matches are merged into one sorted list. "?" stands for
  // exactly one character, so Alpha.K12 drops out here although "*.k*" finds it.
  EXPECT_EQ(c::ListFiles(tmp.Path(), "*.k?;*.txt"), (V{"alpha.kx", "beta.k0", "notes.txt"}));
  EXPECT_EQ(c::ListFiles(tmp.Path(), "*"),
            (V{"Alpha.K12", "alpha.kx", "beta.k0", "delta.DFO", "gamma.dfo", "k0", "notes.txt"}));
  EXPECT_TRUE(c::ListFiles(tmp / "missing", "*").empty());

  const struct {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {{"a.k0", "*.k*", true},   {"a.k", "*.k*", true},      {"ak0", "*.k*", false}, {"A.B.K1", "*.k*", true},
               {"x.dfo", "*.DFO", true}, {"x.dfox", "*.dfo", false}, {"abc", "a?c", true},   {"ac", "a?c", false},
               {"", "*", true},          {"abc", "", false},         {"a.k0", ";*.k0", true}};
  // "*" may stand for nothing, so "a.k" fits "*.k*". An empty pattern does not match "abc", and an
  // empty part before a semicolon does not spoil the part after it.
  for (const auto& k : cases) EXPECT_EQ(c::MatchesPattern(k.name, k.pattern), k.match) << k.name << " " << k.pattern;
}

TEST(Files, RefusesTypedNamesThatLeaveTheFolderOrHoldReservedCharacters) {
  const struct {
    const char* name;
    bool safe;
  } cases[] = {
      {"Plant A.k0", true}, {"Süd-Wasser 2.dfo", true},
      {"v1.2.k0", true},    {"", false},
      {"a/b.k0", false},    {"a\\b.k0", false},
      {"..", false},        {"../x.k0", false},
      {"x..k0", false},     {".", false},
      {"c:x", false},       {"a*b", false},
      {"a?b", false},       {"a<b", false},
      {"a>b", false},       {"a|b", false},
      {"a\"b", false},      {"tab\tname", false},
      {"trailing ", false}, {"trailing.", false},
      {" . ", false},
  };
  // Two dots in a row are refused anywhere, even in "x..k0", while single dots inside a name pass.
  // The brackets in the message make leading and trailing blanks visible.
  for (const auto& k : cases) EXPECT_EQ(c::IsSafeFileName(k.name), k.safe) << "[" << k.name << "]";
}
