#include "ringscore/look_alike.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/messages/catalogue.h"
#include "common/messages/problem.h"
#include "common/platform/platform.h"

namespace ringscore {

using common::kNamesIgnoreCase;
using common::pathText;
using common::quoteForMessage;

namespace fs = std::filesystem;

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::optional<std::string> lookAlikeHint(const std::string& path,
                                         const common::CaseFileError& error) {
  namespace msg = common::msg;
  if (error.why.reason != common::CaseFileError::Reason::kSystem) return std::nullopt;
  const fs::path wanted(path);
  std::error_code failed;
  if (fs::exists(wanted, failed) || failed) return std::nullopt;
  const std::string name = pathText(wanted.filename());
  const std::string stem = pathText(wanted.stem());
  // Names an author may have given the file instead, most likely first:
  // Explorer's hidden ".txt" doubled (what Explorer shows of it, and takes
  // as its new name when typed, is the wanted name: typing that whole name
  // there would add a second ".txt"), the wrong case, Excel's "Save As
  // CSV", no extension, and no leading zero ("input5.txt").
  struct Candidate {
    std::string other;  // the name looked for, then the name found
    const msg::Entry& entry;
    bool present = false;
  };
  std::vector<Candidate> candidates = {
      {name + ".txt", msg::kMissingShownAs},
      {"", msg::kMissingOtherCase},  // a name in another case, found below
      {stem + ".csv", msg::kMissingCsv},
      {stem, msg::kMissingNoExtension},
  };
  if (stem.size() >= 2 && stem[stem.size() - 2] == '0') {
    const std::string unpadded = stem.substr(0, stem.size() - 2) + stem.back();
    candidates.push_back({unpadded + ".txt", msg::kMissingUnpadded});
  }
  std::vector<std::string> cased;
  for (fs::directory_iterator it(wanted.parent_path(), failed), end; !failed && it != end;
       it.increment(failed)) {
    // Only a file can be the case file meant; a folder or a dangling link
    // of that name is not.
    std::error_code notFile;
    if (!it->is_regular_file(notFile)) continue;
    const std::string other = pathText(it->path().filename());
    for (Candidate& candidate : candidates) {
      // Where the system matches names whatever their case, so does the
      // author's eye: Input02.txt.txt is found as input02.txt.txt is.
      if (candidate.present || candidate.other.empty()) continue;
      if (kNamesIgnoreCase ? sameIgnoringCase(other, candidate.other) : other == candidate.other) {
        candidate.other = other;
        candidate.present = true;
      }
    }
    if (other != name && sameIgnoringCase(other, name)) cased.push_back(other);
  }
  // The folder's order is the disk's; a sorted pick says the same every run.
  std::sort(cased.begin(), cased.end());
  if (!cased.empty()) {
    candidates[1].other = cased[0];
    candidates[1].present = true;
  }
  const std::string folder = pathText(wanted.parent_path());
  for (const Candidate& candidate : candidates) {
    if (!candidate.present) continue;
    const std::string found = quoteForMessage(candidate.other);
    if (&candidate.entry == &msg::kMissingShownAs) {
      // Explorer shows the name found, less its hidden ".txt".
      const std::string shown = candidate.other.substr(0, candidate.other.size() - 4);
      return msg::say(candidate.entry, {error.why.value, folder, found, shown, name, stem});
    }
    return msg::say(candidate.entry, {error.why.value, folder, found, name, stem});
  }
  return std::nullopt;
}

}  // namespace ringscore
