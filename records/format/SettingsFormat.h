// The settings and records line: reading and writing its bytes, and the limits applied to what
// was read. Plain C++ so that the fuzzer builds it without the toolkit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace vorlund {

inline constexpr const char* SettingsFileName = "Vorlund.vld";

// The reader takes a file up to this size; anything larger is not a settings file.
inline constexpr size_t MaxSettingsFileSize = size_t{1} << 20;
// The longest name kept, in characters (one byte each in the file). The name boxes take no more,
// and the writer cuts anything longer, so a line with three such names still reads back.
inline constexpr size_t MaxNameLength = 32767;
// Besides the names a line holds at most 12 numbers of 6 characters, a level of 11, three
// Booleans of 7, 14 commas, the names' quotes and the line end.
static_assert(3 * MaxNameLength + 12 * 6 + 11 + 3 * 7 + 14 + 6 + 2 <= MaxSettingsFileSize);

// One settings line, in memory. Names are UTF-8 here, ISO 8859-1 in the file.
struct Settings {
  int32_t Level = 0;
  int16_t FieldWidth = 8, FieldHeight = 8, MineCount = 10;
  bool Marks = true;
  int16_t WindowLeft = 0, WindowTop = 0;  // twips
  std::array<int16_t, 3> BestTime{999, 999, 999};
  std::array<std::string, 3> BestName;
  bool DisplayAll = false, BigButtons = false;

  bool operator==(const Settings&) const = default;
};

// Error numbers of the settings file; the start-up shows number and description.
enum SettingsErrorNumber : int {
  SettingsCannotOpen = 1,  // exists but cannot be opened or read (also: far too large)
  SettingsEndsEarly = 2,   // empty, fewer than 15 items, or a text without its closing quote
  SettingsWrongType = 3,   // an item that is not of its item's type
  SettingsTooLarge = 4,    // a number that does not fit its item's width
};

struct SettingsError {
  int Number;
  std::string Description;

  bool operator==(const SettingsError&) const = default;
};

// Reads the bytes of a settings file. Accepted beyond what FormatSettings writes: spaces and
// tabs around items, leading zeros, a line end of CR LF, LF or CR or none at all, and anything
// after the line end (ignored). Names drop characters NameCharStorable refuses, so whatever is
// read can be written back unchanged. Values are not checked against the field limits: that is
// WithinLimits' job.
std::variant<Settings, SettingsError> ParseSettings(std::string_view fileBytes);

// The file's bytes: one line of 15 items, ISO 8859-1, ended by CR LF. Names go through
// StorableName first, so every line written reads back.
std::string FormatSettings(const Settings& settings);

// Whether c may stand in a stored name so that it reads back: printable ISO 8859-1 other than
// the double quote (which would end the text early).
bool NameCharStorable(char32_t c);

// The UTF-8 name without the characters NameCharStorable refuses (and without any bytes that
// are not valid UTF-8), cut to its first MaxNameLength characters.
std::string StorableName(std::string_view utf8);

// The out-of-range rule for a hand-edited file:
// - a field outside the limits (columns 8..30, rows 8..24, mines 10..round(0.92 * cells))
//   becomes the Beginner field 8 x 8 with 10 mines, and a Level of 0..3 then becomes 0;
// - a Level outside 0..3 is kept as read (it checks no level item and no win makes a record);
//   a Level 0..2 whose field is within the limits but not its preset is kept as read too;
// - a best time outside 0..999 becomes 999 (no record);
// - the window position is kept as read (the window brings an off-screen position back itself);
// - names are made storable.
Settings WithinLimits(Settings settings);

// What a save writes when other copies of the game may have written the file since this copy
// read it or last wrote it: the file as it is now (`now`), with what this copy changed since
// then (`mine` against `base`, what it read or last wrote) laid on top.
// - A setting this copy changed is this copy's; any other is the file's, so that another copy's
//   change stays. The field goes with its level as one setting, the window position as one,
//   each option alone.
// - A level's record, time and name together, that this copy did not change is the file's, so
//   a copy that merely holds old times never brings back times another copy has reset. One that
//   only this copy changed (a new record, a reset) is this copy's. One that both changed goes
//   to the faster time, the file's on a tie: a reset here takes away no record that another
//   copy set meanwhile, and a record here outlives a reset there.
Settings MergeSettings(const Settings& now, const Settings& base, const Settings& mine);

}  // namespace vorlund
