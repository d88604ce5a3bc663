#include "server/sign_in_policy.h"

#include <algorithm>
#include <cmath>

namespace server {

double SignInWait(const SignInPolicy& policy, int failures, double lastAt, double now) {
  if (failures < policy.freeFailures || now - lastAt >= policy.forgetAfter) return 0;
  // 2^(failures - free) grows past any sensible longestDelay long before it overflows a double.
  double delay = std::min(policy.longestDelay, policy.firstDelay * std::exp2(std::min(failures - policy.freeFailures, 60)));
  return std::max(0.0, lastAt + delay - now);
}

}  // namespace server
