#include "common/run/run.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "common/cases/case_path.h"
#include "common/messages/catalogue.h"
#include "common/platform/console.h"
#include "common/platform/platform.h"
#include "common/run/folders.h"
#include "common/run/memory.h"

namespace common {

namespace {

// Appends `text` to the fixed buffer `line` of `size` bytes, cutting it
// where the buffer ends.
void append(char* line, std::size_t size, std::size_t& used, std::string_view text) {
  const std::size_t room = size - 1 - used;
  const std::size_t n = text.size() < room ? text.size() : room;
  text.copy(line + used, n);
  used += n;
}

// A report line put together with no memory but the stack's.
void writeFixed(std::string_view program, std::string_view path, std::int64_t line,
                std::string_view message) {
  char text[1024];
  std::size_t used = 0;
  append(text, sizeof text, used, program);
  if (!path.empty()) {
    append(text, sizeof text, used, ": ");
    append(text, sizeof text, used, path);
  }
  if (line > 0) {
    char number[24];
    std::snprintf(number, sizeof number, ":%lld", static_cast<long long>(line));
    append(text, sizeof text, used, number);
  }
  append(text, sizeof text, used, ": ");
  append(text, sizeof text, used, message);
  writeReportLine(std::string_view(text, used));
}

// Every case's path for each of `prefixes`.
std::vector<std::string> casePaths(std::initializer_list<std::string_view> prefixes) {
  std::vector<std::string> paths;
  for (const std::string_view prefix : prefixes) {
    for (int i = 1; i <= kCaseCount; ++i) paths.push_back(casePath(prefix, i));
  }
  return paths;
}

}  // namespace

void forEachCase(const CaseBody& body, FileLedger& files, const Report& report,
                 const std::function<void(int caseNumber)>& noMemory) {
  for (int i = 1; i <= kCaseCount; ++i) {
    if (!keepMemoryAside()) {
      noMemory(i);
      continue;
    }
    try {
      body(i, files, report);
    } catch (const std::bad_alloc&) {
      // The block kept aside has been given back: there is room to tell it.
      try {
        report({casePath(kInputPrefix, i), 0, msg::say(msg::kRanOut)});
      } catch (const std::bad_alloc&) {
        noMemory(i);
      }
    } catch (const std::exception& thrown) {
      report({casePath(kInputPrefix, i), 0, msg::say(msg::kCaseStopped, {thrown.what()})});
    }
  }
}

int runProgram(const Program& described, const CaseBody& body) {
  const std::string_view program = described.name;
  prepareProcess();
  int status = kExitClean;
  // Told with no memory of the heap's.
  const auto noMemory = [&status, program](int i) {
    status = kExitProblems;
    char path[kCasePathRoom];
    // The entry has no places: its words are the line's, with no memory.
    writeFixed(program, std::string_view(path, spellCasePath(kInputPrefix, i, path)), 0,
               msg::kRanOut.words);
  };
  // Nothing may allocate before memory is set aside: a throw with none left
  // would end the run with no reason given.
  if (!keepMemoryAside()) {
    for (int i = 1; i <= kCaseCount; ++i) noMemory(i);
    return status;
  }
  try {
    const Report report = [&status, program](const Problem& problem) {
      status = kExitProblems;
      try {
        writeReportLine(formatProblem(program, problem));
      } catch (const std::bad_alloc&) {
        writeFixed(program, problem.path, problem.line, problem.message);
      }
    };
    FileLedger files(casePaths(described.reads), casePaths(described.writes));
    forEachCase(body, files, report, noMemory);
    // After the per-case lines, which each tell a case's fate. Looking
    // needs memory; a run that has none left has told why already.
    if (keepMemoryAside()) {
      for (const auto& problem :
           missingFolders(program, {described.folders.begin(), described.folders.end()}))
        report(problem);
    }
    keepReportsOnScreen(program, status != kExitClean);
  } catch (const std::bad_alloc&) {
    status = kExitProblems;
  }
  return status;
}

}  // namespace common
