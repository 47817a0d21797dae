// What both platforms say about a case file.
#include "common/platform/case_io.h"

namespace common {

namespace {

class RefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "casekit"; }
  std::string message(int) const override { return "refused by the kit"; }
};

}  // namespace

const std::error_category& refusalCategory() {
  static const RefusalCategory category;
  return category;
}

std::error_code refusedCode() { return {1, refusalCategory()}; }

const char kHeldFileWords[] = "the file is open in another program; close it there and run again";

std::optional<std::string> sameAsAnother(const FileId& id, const std::optional<FileId>& reports,
                                         const std::vector<RunFile>& others) {
  if (reports == id) {
    return std::string("it is the file the reports go to (standard error), not a case file");
  }
  for (const RunFile& other : others) {
    if (other.id == id) return "it is the same file as " + other.path;
  }
  return std::nullopt;
}

CaseFileError CaseFileError::refused(Step step, std::string words) {
  return {step, refusedCode(), std::move(words)};
}

std::string CaseFileError::message() const {
  const char* what = "cannot write";
  switch (step) {
    case Step::kOpenForReading:
      what = "cannot open for reading";
      break;
    case Step::kOpenForWriting:
      what = "cannot open for writing";
      break;
    case Step::kRead:
      what = "cannot read";
      break;
    case Step::kWrite:
      break;
  }
  return std::string(what) + ": " + words;
}

}  // namespace common
