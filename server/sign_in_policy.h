#pragma once
// How the staff console slows down guessing of passwords.

namespace server {

// How wrong passwords slow sign-in down: `freeFailures` in a row cost nothing; after them each attempt waits
// `firstDelay` seconds after the last failure, doubled with every further failure up to `longestDelay`. A run of
// failures is forgotten `forgetAfter` seconds after its last one, and at the first success.
struct SignInPolicy {
  int freeFailures = 5;
  double firstDelay = 15;
  double longestDelay = 900;
  double forgetAfter = 86400;
};

// Seconds still to wait before the next attempt after `failures` failures in a row, the last at `lastAt`.
double SignInWait(const SignInPolicy& policy, int failures, double lastAt, double now);

}  // namespace server
