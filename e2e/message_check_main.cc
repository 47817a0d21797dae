// Checks the report lines that the tests made the programs print against
// the message catalogue: each line is exactly one entry of the platform,
// and each entry of the platform was printed, unless it says why no test
// here can print it.
//
// Usage: message_check [--lines-only] linux|windows "PROGRAM..." LOG...
//   Each LOG holds report lines, as the tests kept them. --lines-only
//   checks the lines alone, for a build whose tests skip some (under the
//   sanitizers, which no memory limit lets start).
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/messages/catalogue.h"
#include "e2e/message_match.h"

namespace {

namespace msg = common::msg;

}  // namespace

int main(int argc, char** argv) {
  const bool linesOnly = argc > 1 && std::string(argv[1]) == "--lines-only";
  if (linesOnly) {
    --argc;
    ++argv;
  }
  if (argc < 4) {
    std::cerr << "usage: message_check linux|windows \"PROGRAM...\" LOG...\n";
    return 2;
  }
  const std::string platformName = argv[1];
  const msg::Platforms platform = platformName == "windows" ? msg::kWindows : msg::kLinux;
  std::vector<std::string> programs;
  std::istringstream names(argv[2]);
  for (std::string name; names >> name;) programs.push_back(name);
  const e2e::MessageMatcher matcher(platform, programs, e2e::systemWords());

  int failures = 0;
  std::map<const msg::Entry*, std::string> printed;  // an example line of each
  std::set<std::string> seen;
  int others = 0;
  for (int a = 3; a < argc; ++a) {
    std::ifstream log(argv[a], std::ios::binary);
    for (std::string line; std::getline(log, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || !seen.insert(line).second) continue;
      // The system's own lines (its loader's, out of memory before a
      // program starts) are no program's.
      const std::string program = line.substr(0, line.find(": "));
      if (std::find(programs.begin(), programs.end(), program) == programs.end()) {
        ++others;
        continue;
      }
      std::vector<const msg::Entry*> inside;
      const auto entries = matcher.match(line, &inside);
      if (entries.size() != 1) {
        ++failures;
        std::cerr << "FAIL: " << platformName << ": a line that is "
                  << (entries.empty() ? "no entry" : "more than one entry");
        for (const msg::Entry* entry : entries) std::cerr << " " << entry->name;
        std::cerr << " of the message catalogue: " << line << "\n";
        continue;
      }
      printed.emplace(entries[0], line);
      for (const msg::Entry* entry : inside) printed.emplace(entry, line);
    }
  }
  for (std::size_t k = 0; k < msg::kCatalogueSize; ++k) {
    const msg::Entry& entry = *msg::kCatalogue[k];
    if ((entry.platforms & platform) == 0) continue;
    if (linesOnly) break;
    const bool wasPrinted = printed.count(&entry) != 0;
    const bool untested = !entry.untested.empty() && (entry.untestedOn & platform) != 0;
    if (!wasPrinted && !untested) {
      ++failures;
      std::cerr << "FAIL: " << platformName << ": no test printed " << entry.name << ": "
                << entry.words << "\n";
    } else if (wasPrinted && untested) {
      ++failures;
      std::cerr << "FAIL: " << platformName << ": " << entry.name
                << " says no test can print it, but one did: " << printed[&entry] << "\n";
    }
  }
  if (failures > 0) return 1;
  std::cout << "PASS: " << seen.size() - static_cast<std::size_t>(others)
            << " lines, each one entry (and " << others << " of the system's own)";
  if (!linesOnly) std::cout << "; every entry of " << platformName << " printed, or says why not";
  std::cout << "\n";
  return 0;
}
