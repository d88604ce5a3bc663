#pragma once
// Passwords and tokens of the staff console, on libsodium: Argon2id password hashes, random tokens, digests and
// comparisons that take the same time whatever the texts hold.
#include <string>
#include <string_view>

namespace server {

// Passwords are 12 to 1024 bytes of valid UTF-8.
inline constexpr size_t kMinPasswordBytes = 12;
inline constexpr size_t kMaxPasswordBytes = 1024;

// Empty when the password can be used, else why not.
std::string CheckNewPassword(std::string_view password);

// An Argon2id hash in libsodium's string form ("$argon2id$v=19$m=...,t=...,p=1$salt$hash"), with the library's
// interactive limits. Throws std::runtime_error when the memory for it cannot be had.
std::string HashPassword(std::string_view password);
// True when the password matches the hash. Malformed hashes never match.
bool VerifyPassword(std::string_view hash, std::string_view password);
// True when the hash was made with weaker limits than HashPassword uses now.
bool HashNeedsRenewal(std::string_view hash);
// Takes as long as VerifyPassword on a real account, so that a name that does not exist is not told apart by
// the time its refusal takes.
void VerifyAgainstNothing(std::string_view password);

// 32 random bytes as 43 characters of unpadded base64url: session cookies and form tokens.
std::string RandomToken();
// What is stored for a token: its BLAKE2b digest in hex, so the database alone opens no session.
std::string TokenDigest(std::string_view token);
// Equal texts, compared in a time that does not depend on where they differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace server
