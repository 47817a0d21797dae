// Which entry of the message catalogue a printed report line is: its
// words, with each place holding a value of the place's type. The tests'
// check that every line the programs printed is one entry, and that every
// entry was printed, is built on it.
#ifndef E2E_MESSAGE_MATCH_H_
#define E2E_MESSAGE_MATCH_H_

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/messages/catalogue.h"

namespace e2e {

class MessageMatcher {
 public:
  // `programs`: the names a line may start with. `systemWords`: every text
  // the platform's system gives for a failure, as the reports show it;
  // none to take any text there (another platform's words).
  MessageMatcher(common::msg::Platforms platform, std::vector<std::string> programs,
                 std::set<std::string> systemWords);

  // The entries `line` is, of this platform and the line's program; entries
  // that stand in a place of it (the system's words) are added to `inside`.
  std::vector<const common::msg::Entry*> match(
      std::string_view line, std::vector<const common::msg::Entry*>* inside = nullptr) const;

 private:
  bool matches(std::string_view pattern, std::string_view text, const std::string& program,
               std::vector<std::string>& values,
               std::vector<const common::msg::Entry*>* inside) const;
  bool valid(std::string_view type, std::string_view value, const std::string& program,
             std::vector<const common::msg::Entry*>* inside) const;

  common::msg::Platforms platform_;
  std::vector<std::string> programs_;
  std::set<std::string> systemWords_;
};

// Every text this platform's system gives for a failure, as reports show it.
std::set<std::string> systemWords();

}  // namespace e2e

#endif  // E2E_MESSAGE_MATCH_H_
