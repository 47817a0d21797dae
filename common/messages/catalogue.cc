#include "common/messages/catalogue.h"

#include <iterator>

namespace common {
namespace msg {

std::string say(const Entry& entry, std::initializer_list<std::string_view> values,
                std::int64_t quantity) {
  const std::string_view words =
      quantity != 1 && !entry.plural.empty() ? entry.plural : entry.words;
  std::string text;
  const std::string_view* value = values.begin();
  std::size_t at = 0;
  for (std::size_t open; (open = words.find('{', at)) != std::string_view::npos;) {
    const std::size_t close = words.find('}', open);
    text.append(words.substr(at, open - at));
    if (value != values.end()) text.append(*value++);
    at = close + 1;
  }
  return text.append(words.substr(at));
}

const Entry* const kCatalogue[] = {
    &kOpenForReadingFailed,
    &kOpenForWritingFailed,
    &kReadFailed,
    &kWriteFailed,
    &kReadSameFile,
    &kWriteSameFile,
    &kReadFolder,
    &kWriteFolder,
    &kReadNamedPipe,
    &kWriteNamedPipe,
    &kReadSocket,
    &kWriteSocket,
    &kReadTerminal,
    &kWriteTerminal,
    &kReadReportsFile,
    &kWriteReportsFile,
    &kOpenForReadingHeld,
    &kOpenForWritingHeld,
    &kReadHeld,
    &kWriteHeld,
    &kReadOtherRun,
    &kWriteOtherRun,
    &kWriteReadOnly,
    &kReadPathTooLong,
    &kWritePathTooLong,
    &kWindowsError,
    &kMissingShownAs,
    &kMissingOtherCase,
    &kMissingCsv,
    &kMissingNoExtension,
    &kMissingUnpadded,
    &kUtf32,
    &kUtf16,
    &kUtf8Bom,
    &kCtrlZ,
    &kCountMissing,
    &kCountNotInteger,
    &kCountNegative,
    &kCountTooLarge,
    &kCountNamed,
    &kCountNotUtf8,
    &kCountTooLong,
    &kCountNoMemory,
    &kRingOddLength,
    &kRingRod,
    &kRingColourPlace,
    &kRingNamed,
    &kRingNotUtf8,
    &kRingTooLong,
    &kRingNoMemory,
    &kMoreNotShown,
    &kEndedEarly,
    &kRanOut,
    &kCaseStopped,
    &kPressEnter,
    &kFolderDeleted,
    &kFolderUnknown,
    &kCannotLook,
    &kFolderIsLinkToNothing,
    &kFolderIsLinkToFile,
    &kFolderIsFile,
    &kNoFolder,
    &kNoFolderCopy,
};
const std::size_t kCatalogueSize = std::size(kCatalogue);

}  // namespace msg
}  // namespace common
