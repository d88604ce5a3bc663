#include "server/staff_secrets.h"

#include <sodium.h>

#include <stdexcept>

#include "server/support_rules.h"

namespace server {

namespace {

void InitSodium() {
  // Safe to call from many threads and more than once.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

constexpr unsigned long long kOps = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMemory = crypto_pwhash_MEMLIMIT_INTERACTIVE;

}  // namespace

std::string CheckNewPassword(std::string_view password) {
  if (password.size() < kMinPasswordBytes)
    return "The password is too short: at least " + std::to_string(kMinPasswordBytes) + " characters.";
  if (password.size() > kMaxPasswordBytes)
    return "The password is too long: at most " + std::to_string(kMaxPasswordBytes) + " bytes.";
  if (!IsCleanText(password)) return "The password is not valid UTF-8 text.";
  return {};
}

std::string HashPassword(std::string_view password) {
  InitSodium();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, password.data(), password.size(), kOps, kMemory, crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::runtime_error("not enough memory to hash a password");
  return out;
}

bool VerifyPassword(std::string_view hash, std::string_view password) {
  InitSodium();
  if (hash.size() >= crypto_pwhash_STRBYTES || hash.rfind("$argon2id$", 0) != 0) return false;
  const std::string stored(hash);  // libsodium reads up to the NUL
  return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

bool HashNeedsRenewal(std::string_view hash) {
  InitSodium();
  const std::string stored(hash);
  return crypto_pwhash_str_needs_rehash(stored.c_str(), kOps, kMemory) != 0;
}

void VerifyAgainstNothing(std::string_view password) {
  // A hash of a random password, made once: verifying against it costs what a real account costs.
  static const std::string nothing = HashPassword(RandomToken());
  VerifyPassword(nothing, password);
}

std::string RandomToken() {
  InitSodium();
  unsigned char bytes[32];
  randombytes_buf(bytes, sizeof bytes);
  char text[sodium_base64_ENCODED_LEN(sizeof bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING)];
  sodium_bin2base64(text, sizeof text, bytes, sizeof bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
  return text;
}

std::string TokenDigest(std::string_view token) {
  InitSodium();
  unsigned char digest[crypto_generichash_BYTES];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                     nullptr, 0);
  char hex[sizeof digest * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return hex;
}

bool SameSecret(std::string_view a, std::string_view b) {
  // The lengths are not secret (every token has the same one); the contents are compared in constant time.
  if (a.size() != b.size() || a.empty()) return false;
  return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace server
