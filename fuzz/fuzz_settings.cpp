// Feeds arbitrary bytes to the settings reader. Beyond not crashing, whatever it accepts must
// survive a write and a second read unchanged, and the limits must hold after WithinLimits.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "model/Game.h"
#include "records/format/SettingsFormat.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_settings: %s\n", what);
  std::abort();
}

void CheckLimits(const vorlund::Settings& s) {
  if (!vorlund::FieldWithinLimits(s.FieldWidth, s.FieldHeight, s.MineCount))
    Fail("WithinLimits left a field outside the limits");
  for (const int16_t time : s.BestTime) {
    if (time < 0 || time > vorlund::NoRecord) Fail("WithinLimits left a time outside 0..999");
  }
}

void CheckRoundTrip(const vorlund::Settings& s) {
  vorlund::Settings expected = s;
  for (std::string& name : expected.BestName) name = vorlund::StorableName(name);
  const std::string bytes = vorlund::FormatSettings(s);
  const auto again = vorlund::ParseSettings(bytes);
  if (!std::holds_alternative<vorlund::Settings>(again)) Fail("a written line does not read back");
  if (std::get<vorlund::Settings>(again) != expected) Fail("a written line reads back changed");
  if (vorlund::FormatSettings(std::get<vorlund::Settings>(again)) != bytes)
    Fail("writing twice gives different bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const auto parsed = vorlund::ParseSettings(bytes);
  if (const auto* s = std::get_if<vorlund::Settings>(&parsed)) {
    CheckRoundTrip(*s);
    const vorlund::Settings limited = vorlund::WithinLimits(*s);
    CheckLimits(limited);
    if (vorlund::WithinLimits(limited) != limited) Fail("WithinLimits is not stable");
    CheckRoundTrip(limited);
  } else {
    const auto& e = std::get<vorlund::SettingsError>(parsed);
    if (e.Number < vorlund::SettingsEndsEarly || e.Number > vorlund::SettingsTooLarge ||
        e.Description.empty())
      Fail("an error without its number or description");
  }

  // The same bytes as a name typed in memory (possibly invalid UTF-8): the writer must still
  // produce a line that reads back.
  vorlund::Settings named;
  named.BestName[static_cast<size_t>(size % 3)] = std::string(bytes);
  CheckRoundTrip(named);
  const std::string storable = vorlund::StorableName(bytes);
  if (vorlund::StorableName(storable) != storable) Fail("StorableName is not stable");
  return 0;
}
