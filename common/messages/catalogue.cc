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
    &kOpenForWritingFailed,
    &kOpenForReadingFailed,
    &kReadFailed,
    &kWriteFailed,
    &kWriteSameFile,
    &kReadSameFile,
    &kWriteFolder,
    &kReadFolder,
    &kWriteNamedPipe,
    &kReadNamedPipe,
    &kWriteSocket,
    &kReadSocket,
    &kWriteTerminal,
    &kReadTerminal,
    &kWriteReportsFile,
    &kReadReportsFile,
    &kOpenForWritingHeld,
    &kOpenForReadingHeld,
    &kReadHeld,
    &kWriteHeld,
    &kWriteOtherRun,
    &kReadOtherRun,
    &kWriteReadOnly,
    &kWritePathTooLong,
    &kReadPathTooLong,
    &kWindowsError,
    &kMissingShownAs,
    &kMissingOtherCase,
    &kMissingCsv,
    &kMissingNoExtension,
    &kMissingUnpadded,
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
    &kCtrlZ,
    &kUtf8Bom,
    &kUtf16,
    &kUtf32,
    &kRanOut,
    &kCaseStopped,
    &kPressEnter,
    &kNoFolder,
    &kNoFolderCopy,
    &kFolderIsFile,
    &kFolderIsLinkToNothing,
    &kFolderIsLinkToFile,
    &kCannotLook,
    &kFolderDeleted,
    &kFolderUnknown,
};
const std::size_t kCatalogueSize = std::size(kCatalogue);

}  // namespace msg
}  // namespace common
