/*
 * Reopens a standard stream onto a case file and, for a missing case file, suggests a look-alike
 * name found in its folder. redirect checks the path for a named pipe before any open, then calls
 * freopen and returns report words on failure. lookAlikeHint scans the folder only when the path
 * is missing and that could be checked.
 */
#include "common/case_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/platform.h"
#include "common/problem.h"

namespace common {

namespace fs = std::filesystem;

namespace {

// Folds only ASCII A to Z, so "Input02.TXT" matches "input02.txt"; every other byte must be equal.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::optional<std::string> redirect(std::FILE* stream, const std::string& path, const char* mode) {
  std::error_code ignored;
  // A status that cannot be read is not treated as a FIFO, so the path still goes to freopen.
  if (fs::status(path, ignored).type() == fs::file_type::fifo) {
    return std::string("it is a named pipe (FIFO), not a file");
  }
  // errno is cleared so that openFailureText gets this freopen's code.
  errno = 0;
  if (std::freopen(path.c_str(), mode, stream) == nullptr) return openFailureText(path, errno);
  return std::nullopt;
}

std::string lookAlikeHint(const std::string& path) {
  const fs::path wanted(path);
  std::error_code error;
  // A path that exists, or whose existence cannot be checked, gets no hint.
  if (fs::exists(wanted, error) || error) return "";
  const std::string name = pathText(wanted.filename());
  std::vector<std::string> doubled, cased;
  // A folder that cannot be listed, or a listing error partway through, ends the scan with what
  // was gathered so far.
  for (fs::directory_iterator it(wanted.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    const std::string other = pathText(it->path().filename());
    if (other == name + ".txt") doubled.push_back(other);
    if (other != name && sameIgnoringCase(other, name)) cased.push_back(other);
  }
  // The folder's order is the disk's; a sorted pick says the same every run.
  std::sort(doubled.begin(), doubled.end());
  std::sort(cased.begin(), cased.end());
  const std::string folder = pathText(wanted.parent_path());
  // A doubled ".txt" name wins over a case-only match. For example, with input02.txt wanted and
  // both input02.txt.txt and Input02.txt present, the hint names input02.txt.txt.
  if (!doubled.empty()) {
    return "; " + folder + " holds " + quoteForMessage(doubled[0]) + ", which Explorer shows as " +
           name + ": rename it " + name;
  }
  if (!cased.empty())
    return "; " + folder + " holds " + quoteForMessage(cased[0]) + ": rename it " + name;
  return "";
}

}  // namespace common
