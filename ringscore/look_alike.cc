#include "ringscore/look_alike.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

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

std::string lookAlikeHint(const std::string& path) {
  const fs::path wanted(path);
  std::error_code error;
  if (fs::exists(wanted, error) || error) return "";
  const std::string name = pathText(wanted.filename());
  const std::string stem = pathText(wanted.stem());
  // What Explorer, hiding the extension, shows of the file and takes as its
  // new name: typing the whole name there would add a second ".txt".
  const std::string typed = " (in Explorer, which hides the .txt, type " + stem + ")";
  // Names an author may have given the file instead, most likely first:
  // Explorer's hidden ".txt" doubled, the wrong case, Excel's "Save As CSV",
  // no extension, and no leading zero ("input5.txt").
  struct Candidate {
    std::string other;  // the name looked for, then the name found
    std::string advice;
    bool present = false;
  };
  std::vector<Candidate> candidates = {
      {name + ".txt", ""},                  // the advice names the file found, below
      {"", ": rename it " + name + typed},  // a name in another case, found below
      {stem + ".csv", ": rename it " + name + " (in Explorer, show file name extensions first)"},
      {stem, ": rename it " + name},
  };
  if (stem.size() >= 2 && stem[stem.size() - 2] == '0') {
    const std::string unpadded = stem.substr(0, stem.size() - 2) + stem.back();
    candidates.push_back(
        {unpadded + ".txt", ": rename it " + name + " (in Explorer, type " + stem + ")"});
  }
  std::vector<std::string> cased;
  for (fs::directory_iterator it(wanted.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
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
  if (!cased.empty()) candidates[1] = {cased[0], candidates[1].advice, true};
  const std::string folder = pathText(wanted.parent_path());
  // Explorer shows the name found, less its hidden ".txt".
  if (candidates[0].present) {
    const std::string& found = candidates[0].other;
    candidates[0].advice = ", which Explorer shows as " + found.substr(0, found.size() - 4) +
                           ": rename it " + name + typed;
  }
  for (const Candidate& candidate : candidates) {
    if (candidate.present) {
      return "; " + folder + " holds " + quoteForMessage(candidate.other) + candidate.advice;
    }
  }
  return "";
}

}  // namespace ringscore
