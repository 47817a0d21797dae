/*
 * Fills an entry's places, in order, from the values, and uses the plural words when they are set
 * and the quantity is not 1.
 */
#include "common/messages/catalogue.h"

namespace common {
namespace msg {

std::string say(const Entry& entry, std::initializer_list<std::string_view> values,
                std::int64_t quantity) {
  const std::string_view words =
      quantity != 1 && !entry.plural.empty() ? entry.plural : entry.words;
  std::string text;
  const std::string_view* value = values.begin();
  std::size_t at = 0;
  // The type named inside the braces is never read, so the order of the values alone decides what
  // fills each place.
  for (std::size_t open; (open = words.find('{', at)) != std::string_view::npos;) {
    const std::size_t close = words.find('}', open);
    text.append(words.substr(at, open - at));
    if (value != values.end()) text.append(*value++);
    at = close + 1;
  }
  return text.append(words.substr(at));
}

}  // namespace msg
}  // namespace common
