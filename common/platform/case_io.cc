// What both platforms say and keep about case files.
#include "common/platform/case_io.h"

#include "common/platform/case_io_shared.h"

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

void CaseFile::fail(CaseFileError::Step step, std::error_code code) {
  if (!failure_) failure_ = case_io::errorOf(step, code);
}

FileLedger::FileLedger(const std::vector<std::string>& reads,
                       const std::vector<std::string>& writes,
                       std::chrono::milliseconds otherRunWait)
    : otherRunWait_(otherRunWait) {
  files_.reserve(reads.size() + writes.size());
  for (const std::string& path : reads) files_.push_back({{FileId{}, path}, false, false});
  for (const std::string& path : writes) files_.push_back({{FileId{}, path}, true, false});
}

std::vector<FileLedger::Named> FileLedger::toRead() const {
  std::vector<Named> files;
  for (const Entry& entry : files_) {
    if (entry.written) continue;
    if (const auto id = case_io::idOfPath(entry.file.path)) files.push_back({*id, entry.file.path});
  }
  return files;
}

std::optional<std::string> FileLedger::refusal(const FileId& id, CaseFile::Mode mode,
                                               const std::vector<Named>& toRead) const {
  const bool forWriting = mode == CaseFile::Mode::kWrite;
  for (const Entry& entry : files_) {
    if (entry.opened && (forWriting || entry.written) && entry.file.id == id) {
      return "it is the same file as " + entry.file.path;
    }
  }
  // A file written must not be one the run reads later, whatever it is
  // called by then.
  for (const Named& read : toRead) {
    if (forWriting && read.id == id) return "it is the same file as " + read.path;
  }
  return std::nullopt;
}

void FileLedger::add(const FileId& id, const std::string& path, CaseFile::Mode mode) {
  const bool written = mode == CaseFile::Mode::kWrite;
  for (Entry& entry : files_) {
    if (!entry.opened && entry.written == written && entry.file.path == path) {
      entry.file.id = id;
      entry.opened = true;
      return;
    }
  }
  files_.push_back({{id, path}, written, true});
}

}  // namespace common
