#include "server/support_thread.h"

namespace server {

std::vector<ThreadEntry> MergeThread(std::vector<SupportMessage> messages, std::vector<SupportAnswer> answers) {
  std::vector<ThreadEntry> thread;
  thread.reserve(messages.size() + answers.size());
  size_t a = 0;
  for (SupportMessage& m : messages) {
    while (a < answers.size() && answers[a].answersThrough < m.id) thread.emplace_back(std::move(answers[a++]));
    thread.emplace_back(std::move(m));
  }
  while (a < answers.size()) thread.emplace_back(std::move(answers[a++]));
  return thread;
}

}  // namespace server
