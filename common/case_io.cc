// What both platforms say about a case file.
#include "common/case_io.h"

namespace common {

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
