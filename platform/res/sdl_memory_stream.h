#pragma once
// An SDL_RWops that appends what is written to a string (SDL has only fixed-size memory streams).
#include <string>

struct SDL_RWops;

namespace eng {

// The stream writes into *out, which must outlive it. Close it with SDL_RWclose.
SDL_RWops* OpenStringWriter(std::string* out);

}  // namespace eng
