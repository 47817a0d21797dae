// What both platforms say and keep about case files.
#include "common/platform/case_io.h"

#include "common/messages/catalogue.h"
#include "common/platform/case_io_shared.h"
#include "common/platform/platform.h"

namespace common {

namespace {

// The catalogue's entry for what failed and why. Each refusal is met only
// at the steps it is listed for; any other pairing, which no platform
// makes, is told as the step's failure in the value's words.
const msg::Entry& entryOf(CaseFileError::Step step, CaseFileError::Reason reason) {
  using Reason = CaseFileError::Reason;
  using Step = CaseFileError::Step;
  // Most refusals have their own entries only at the two open steps; only kHeld also has entries
  // for reads and writes of an open file. Any pairing without an entry falls through to the second
  // switch. So kReadOnly at kOpenForReading gives kOpenForReadingFailed, and kSystem at kRead
  // gives kReadFailed.
  const bool reading = step == Step::kOpenForReading;
  const bool opening = reading || step == Step::kOpenForWriting;
  switch (reason) {
    case Reason::kSystem:
      break;
    case Reason::kSameFile:
      if (opening) return reading ? msg::kReadSameFile : msg::kWriteSameFile;
      break;
    case Reason::kFolder:
      if (opening) return reading ? msg::kReadFolder : msg::kWriteFolder;
      break;
    case Reason::kNamedPipe:
      if (opening) return reading ? msg::kReadNamedPipe : msg::kWriteNamedPipe;
      break;
    case Reason::kSocket:
      if (opening) return reading ? msg::kReadSocket : msg::kWriteSocket;
      break;
    case Reason::kTerminal:
      if (opening) return reading ? msg::kReadTerminal : msg::kWriteTerminal;
      break;
    case Reason::kReportsFile:
      if (opening) return reading ? msg::kReadReportsFile : msg::kWriteReportsFile;
      break;
    case Reason::kHeld:
      switch (step) {
        case Step::kOpenForReading:
          return msg::kOpenForReadingHeld;
        case Step::kOpenForWriting:
          return msg::kOpenForWritingHeld;
        case Step::kRead:
          return msg::kReadHeld;
        case Step::kWrite:
          return msg::kWriteHeld;
      }
      break;
    case Reason::kOtherRun:
      if (opening) return reading ? msg::kReadOtherRun : msg::kWriteOtherRun;
      break;
    case Reason::kReadOnly:
      if (step == Step::kOpenForWriting) return msg::kWriteReadOnly;
      break;
    case Reason::kPathTooLong:
      if (opening) return reading ? msg::kReadPathTooLong : msg::kWritePathTooLong;
      break;
  }
  switch (step) {
    case Step::kOpenForReading:
      return msg::kOpenForReadingFailed;
    case Step::kOpenForWriting:
      return msg::kOpenForWritingFailed;
    case Step::kRead:
      return msg::kReadFailed;
    case Step::kWrite:
      break;
  }
  return msg::kWriteFailed;
}

}  // namespace

std::string CaseFileError::message() const {
  // Both values are passed for every entry: first the Why's own value, then kMaxPath minus one as
  // decimal text.
  const std::string longest = std::to_string(kMaxPath - 1);
  return msg::say(entryOf(step, why.reason), {why.value, longest});
}

void CaseFile::fail(CaseFileError::Step step, std::error_code code) {
  // Only the first failure is kept, and later ones of any step or code are dropped, which is what
  // lets close() report the first.
  if (!failure_) failure_ = case_io::errorOf(step, code);
}

FileLedger::FileLedger(const std::vector<std::string>& reads,
                       const std::vector<std::string>& writes,
                       std::chrono::milliseconds otherRunWait)
    : otherRunWait_(otherRunWait) {
  // Reserving room for every listed path lets add() fill these entries in place; only a path not
  // listed here makes the vector grow. Each entry starts unopened with a default FileId, which is
  // unknown and so equal to none.
  files_.reserve(reads.size() + writes.size());
  for (const std::string& path : reads) files_.push_back({{FileId{}, path}, false, false});
  for (const std::string& path : writes) files_.push_back({{FileId{}, path}, true, false});
}

std::vector<FileLedger::Named> FileLedger::toRead() const {
  std::vector<Named> files;
  for (const Entry& entry : files_) {
    // Files the run writes are left out, and so is any path that idOfPath gives no identity for.
    if (entry.written) continue;
    if (const auto id = case_io::idOfPath(entry.file.path)) files.push_back({*id, entry.file.path});
  }
  return files;
}

std::optional<CaseFileError::Why> FileLedger::refusal(const FileId& id, CaseFile::Mode mode,
                                                      const std::vector<Named>& toRead) const {
  const bool forWriting = mode == CaseFile::Mode::kWrite;
  for (const Entry& entry : files_) {
    // A read clashes only with a file already opened for writing, while a write clashes with any
    // opened file. FileId's == is false whenever either side is unknown, so such files never match
    // here.
    if (entry.opened && (forWriting || entry.written) && entry.file.id == id) {
      return CaseFileError::Why{CaseFileError::Reason::kSameFile, entry.file.path};
    }
  }
  // A file written must not be one the run reads later, whatever it is
  // called by then.
  for (const Named& read : toRead) {
    // Unlike the entries above, these need not have been opened yet, so a write is refused when
    // its file is one the run reads.
    if (forWriting && read.id == id) {
      return CaseFileError::Why{CaseFileError::Reason::kSameFile, read.path};
    }
  }
  return std::nullopt;
}

void FileLedger::add(const FileId& id, const std::string& path, CaseFile::Mode mode) {
  const bool written = mode == CaseFile::Mode::kWrite;
  for (Entry& entry : files_) {
    // Claims the first unopened entry with the same path and mode, so a path listed twice fills
    // its entries one open at a time. An unlisted path, or one whose entries are all taken,
    // appends a new opened entry.
    if (!entry.opened && entry.written == written && entry.file.path == path) {
      entry.file.id = id;
      entry.opened = true;
      return;
    }
  }
  files_.push_back({{id, path}, written, true});
}

}  // namespace common
