/*
 * Turns the one-line settings record into a Settings value and back, repairs out-of-range values
 * and merges two copies' changes. Reading walks a LineReader along the first line, item by item in
 * a fixed order, and stops at the first error; writing emits the same order. Both directions
 * filter names through NameCharStorable, which is what lets a written line read back. Parsing
 * checks type and width but not the game's limits, so WithinLimits has to run on its result.
 * Nothing here opens a file or keeps state between calls.
 */
#include "records/format/SettingsFormat.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <tuple>

#include "model/Game.h"

namespace vorlund {

namespace {

constexpr int ItemCount = 15;

// The index is the item's place in the line. The pointer tables in ParseSettings, its name items
// 10 to 12 and the order of appends in FormatSettings must all change together with this list.
const char* const ItemNames[ItemCount] = {
    "level",
    "columns",
    "rows",
    "mines",
    "Marks option",
    "window left edge",
    "window top edge",
    "Beginner best time",
    "Intermediate best time",
    "Expert best time",
    "Beginner record holder",
    "Intermediate record holder",
    "Expert record holder",
    "Display all option",
    "Big Buttons option",
};

std::string ItemLabel(int item) {
  return "item " + std::to_string(item + 1) + " (" + ItemNames[item] + ")";
}

// One code point of valid UTF-8 at s[i]; advances i past it. Invalid input advances by one byte
// and gives nullopt, so any byte string can be walked without reading past its end.
std::optional<char32_t> NextCodePoint(std::string_view s, size_t& i) {
  // Goes through unsigned char because a plain char may be signed, and bytes from 0x80 up would
  // then compare as negative.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  size_t length;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  char32_t value;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    value = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    value = b0 & 0x0F;
    if (b0 == 0xE0) low = 0xA0;   // no overlong forms
    if (b0 == 0xED) high = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    value = b0 & 0x07;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    ++i;
    return std::nullopt;
  }
  if (s.size() - i < length) {
    ++i;
    return std::nullopt;
  }
  for (size_t k = 1; k < length; ++k) {
    const unsigned char b = byte(i + k);
    const unsigned char lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
    if (b < lo || b > hi) {
      // Steps over the lead byte alone, so a good character right after a broken sequence
      // survives: in C3 41 the C3 is refused and the next call returns 'A'.
      ++i;
      return std::nullopt;
    }
    // Each further byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives 0xE9.
    value = (value << 6) | (b & 0x3F);
  }
  i += length;
  return value;
}

void AppendUtf8(std::string& out, char32_t c) {
  // Only ISO 8859-1 characters ever get here.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else {
    // Two bytes are enough up to 0x7FF: 0xE9 becomes C3 A9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

class LineReader {
 public:
  explicit LineReader(std::string_view line) : line_(line) {}

  void SkipBlanks() {
    while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) ++pos_;
  }
  bool AtEnd() const { return pos_ >= line_.size(); }
  // Needs AtEnd() to be false; there is no bounds check here.
  char Peek() const { return line_[pos_]; }
  void Advance(size_t n = 1) { pos_ += n; }
  bool Take(std::string_view word) {
    // The second substr shortens itself near the end of the line, so a cut-off word compares
    // unequal instead of reading past the end.
    if (line_.substr(pos_).substr(0, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }
  std::string_view Rest() const { return line_.substr(pos_); }

 private:
  std::string_view line_;
  size_t pos_ = 0;
};

SettingsError EndsEarly(int item) {
  return {SettingsEndsEarly, "The settings file ends before " + ItemLabel(item) + "."};
}
SettingsError WrongType(int item, const std::string& what) {
  return {SettingsWrongType, "The settings file's " + ItemLabel(item) + " is not " + what + "."};
}

// A whole number with an optional minus sign, within [min, max].
std::variant<int64_t, SettingsError> ReadNumber(LineReader& in, int item, int64_t min, int64_t max,
                                                int bits) {
  bool negative = false;
  if (!in.AtEnd() && in.Peek() == '-') {
    negative = true;
    in.Advance();
  }
  // Also refuses a lone minus sign and a leading plus.
  if (in.AtEnd() || in.Peek() < '0' || in.Peek() > '9') return WrongType(item, "a whole number");
  // Saturates well above any width, so a long run of digits cannot overflow.
  constexpr int64_t Ceiling = int64_t{1} << 40;
  int64_t value = 0;
  while (!in.AtEnd() && in.Peek() >= '0' && in.Peek() <= '9') {
    // Digits past the ceiling are still consumed, so an overlong number is reported as too large
    // and not as a wrong type. The value stops growing below about 10 * 2^40, far inside 64 bits.
    if (value < Ceiling) value = value * 10 + (in.Peek() - '0');
    in.Advance();
  }
  if (negative) value = -value;
  if (value < min || value > max) {
    return SettingsError{SettingsTooLarge, "The number in the settings file's " + ItemLabel(item) +
                                               " does not fit in " + std::to_string(bits) +
                                               " bits."};
  }
  return value;
}

std::variant<bool, SettingsError> ReadBoolean(LineReader& in, int item) {
  if (in.Take("#TRUE#")) return true;
  if (in.Take("#FALSE#")) return false;
  return WrongType(item, "#TRUE# or #FALSE#");
}

std::variant<std::string, SettingsError> ReadText(LineReader& in, int item) {
  // Peeks without asking AtEnd() because ParseSettings has just done so for this item.
  if (in.Peek() != '"') return WrongType(item, "a text in double quotes");
  in.Advance();
  const std::string_view rest = in.Rest();
  // There is no escape for a quote, so the first one ends the name; commas inside a name are plain
  // text.
  const size_t close = rest.find('"');
  if (close == std::string_view::npos) {
    return SettingsError{SettingsEndsEarly, "The settings file ends inside the text of " +
                                                ItemLabel(item) +
                                                ": its closing quote is missing."};
  }
  std::string name;
  for (const char byte : rest.substr(0, close)) {
    const auto c = static_cast<unsigned char>(byte);
    // An ISO 8859-1 byte equals its code point, so it needs no table. The name can grow to two
    // bytes per character here.
    if (NameCharStorable(c)) AppendUtf8(name, c);
  }
  // Counts bytes of the file, not of the converted name, whose length may differ.
  in.Advance(close + 1);
  return name;
}

}  // namespace

std::variant<Settings, SettingsError> ParseSettings(std::string_view fileBytes) {
  // The first line is all that counts; whatever follows its line end is ignored.
  const size_t lineEnd = fileBytes.find_first_of("\r\n");
  // Without a line end, lineEnd is npos and substr takes the whole input.
  LineReader in(fileBytes.substr(0, lineEnd));
  // Starts from the defaults, but is returned only once all items are read; an error discards what
  // was filled in.
  Settings s;

  // A null entry means the item is not of this type. Item 0 is handled before the tables are
  // asked, and items null in both tables, 10 to 12, are read as names.
  int16_t* const shorts[ItemCount] = {
      nullptr,       &s.FieldWidth, &s.FieldHeight, &s.MineCount,   nullptr,
      &s.WindowLeft, &s.WindowTop,  &s.BestTime[0], &s.BestTime[1], &s.BestTime[2],
      nullptr,       nullptr,       nullptr,        nullptr,        nullptr};
  bool* const booleans[ItemCount] = {nullptr, nullptr, nullptr, nullptr,       &s.Marks,
                                     nullptr, nullptr, nullptr, nullptr,       nullptr,
                                     nullptr, nullptr, nullptr, &s.DisplayAll, &s.BigButtons};

  for (int item = 0; item < ItemCount; ++item) {
    in.SkipBlanks();
    if (in.AtEnd()) return EndsEarly(item);
    if (item == 0) {
      auto v = ReadNumber(in, item, std::numeric_limits<int32_t>::min(),
                          std::numeric_limits<int32_t>::max(), 32);
      if (auto* e = std::get_if<SettingsError>(&v)) return *e;
      s.Level = static_cast<int32_t>(std::get<int64_t>(v));
    } else if (shorts[item]) {
      auto v = ReadNumber(in, item, std::numeric_limits<int16_t>::min(),
                          std::numeric_limits<int16_t>::max(), 16);
      if (auto* e = std::get_if<SettingsError>(&v)) return *e;
      *shorts[item] = static_cast<int16_t>(std::get<int64_t>(v));
    } else if (booleans[item]) {
      auto v = ReadBoolean(in, item);
      if (auto* e = std::get_if<SettingsError>(&v)) return *e;
      *booleans[item] = std::get<bool>(v);
    } else {
      auto v = ReadText(in, item);
      if (auto* e = std::get_if<SettingsError>(&v)) return *e;
      s.BestName[static_cast<size_t>(item - 10)] = std::move(std::get<std::string>(v));
    }
    in.SkipBlanks();
    if (item + 1 < ItemCount) {
      // A line that stops after an item lacks the next one: "1,8" is reported as ending before
      // item 3. A line that stops after the comma gets the same error at the top of the loop.
      if (in.AtEnd()) return EndsEarly(item + 1);
      if (in.Peek() != ',') {
        // The item went on with something its type does not allow ("12abc", "#TRUE#x").
        return WrongType(item, item >= 10 && item <= 12 ? "a text in double quotes"
                               : booleans[item]         ? "#TRUE# or #FALSE#"
                                                        : "a whole number");
      }
      in.Advance();
    } else if (!in.AtEnd()) {
      // A comma after the last item lands here too.
      return SettingsError{SettingsWrongType,
                           "The settings file's line goes on after its last item (" +
                               std::string(ItemNames[item]) + ")."};
    }
  }
  return s;
}

bool NameCharStorable(char32_t c) {
  // Control characters are refused as well as the quote; a CR or LF in a name would end the line
  // inside its text.
  return (c >= 0x20 && c <= 0x7E && c != U'"') || (c >= 0xA0 && c <= 0xFF);
}

std::string StorableName(std::string_view utf8) {
  std::string out;
  size_t i = 0, kept = 0;
  // Counts kept characters, not bytes, and refused ones use up none of the limit.
  while (i < utf8.size() && kept < MaxNameLength) {
    const std::optional<char32_t> c = NextCodePoint(utf8, i);
    if (c && NameCharStorable(*c)) {
      AppendUtf8(out, *c);
      ++kept;
    }
  }
  return out;
}

std::string FormatSettings(const Settings& s) {
  const auto boolean = [](bool b) { return b ? "#TRUE#" : "#FALSE#"; };
  const auto text = [](const std::string& utf8) {
    // StorableName returns valid UTF-8 with code points up to 0xFF, so NextCodePoint always yields
    // a value below and each fits one byte.
    const std::string storable = StorableName(utf8);
    std::string latin1 = "\"";
    size_t i = 0;
    while (i < storable.size()) latin1 += static_cast<char>(*NextCodePoint(storable, i));
    return latin1 + "\"";
  };
  std::string line;
  line += std::to_string(s.Level) + ',';
  line += std::to_string(s.FieldWidth) + ',';
  line += std::to_string(s.FieldHeight) + ',';
  line += std::to_string(s.MineCount) + ',';
  line += boolean(s.Marks);
  line += ',' + std::to_string(s.WindowLeft);
  line += ',' + std::to_string(s.WindowTop);
  for (const int16_t time : s.BestTime) line += ',' + std::to_string(time);
  for (const std::string& name : s.BestName) line += ',' + text(name);
  line += ',';
  line += boolean(s.DisplayAll);
  line += ',';
  line += boolean(s.BigButtons);
  line += "\r\n";
  return line;
}

Settings WithinLimits(Settings s) {
  // The three values are judged and replaced together, since a mine count is valid only for a
  // given field size.
  if (!FieldWithinLimits(s.FieldWidth, s.FieldHeight, s.MineCount)) {
    s.FieldWidth = LevelPresets[0].FieldWidth;
    s.FieldHeight = LevelPresets[0].FieldHeight;
    s.MineCount = LevelPresets[0].MineCount;
    if (s.Level >= Beginner && s.Level <= Custom) s.Level = Beginner;
  }
  for (int16_t& time : s.BestTime) {
    if (time < 0 || time > NoRecord) time = NoRecord;
  }
  for (std::string& name : s.BestName) name = StorableName(name);
  return s;
}

Settings MergeSettings(const Settings& now, const Settings& base, const Settings& mine) {
  // Ties references, so the same helper compares the const inputs by value and, used on out,
  // assigns through to its fields.
  const auto field = [](auto& s) {
    return std::tie(s.Level, s.FieldWidth, s.FieldHeight, s.MineCount);
  };
  const auto position = [](auto& s) { return std::tie(s.WindowLeft, s.WindowTop); };
  Settings out = now;
  if (field(mine) != field(base)) field(out) = field(mine);
  if (position(mine) != position(base)) position(out) = position(mine);
  if (mine.Marks != base.Marks) out.Marks = mine.Marks;
  if (mine.DisplayAll != base.DisplayAll) out.DisplayAll = mine.DisplayAll;
  if (mine.BigButtons != base.BigButtons) out.BigButtons = mine.BigButtons;
  for (size_t i = 0; i < mine.BestTime.size(); ++i) {
    const auto record = [i](auto& s) { return std::tie(s.BestTime[i], s.BestName[i]); };
    if (record(mine) == record(base)) continue;
    // With a base of 50 and 40 here, a file at 45 gets 40, while a file at 38 stays. A reset here
    // to 999 loses to a file that went to 45, but wins if the file still has 50. Name and time are
    // copied as a pair, so a time never ends up with another holder.
    if (record(now) == record(base) || mine.BestTime[i] < now.BestTime[i])
      record(out) = record(mine);
  }
  return out;
}

}  // namespace vorlund
