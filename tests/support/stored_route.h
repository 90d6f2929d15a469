// The key script stored beside a built-in level (tests/levels/levelN.keys),
// one line of `lxt run` syntax with its line breaks and spaces taken out.
#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

inline std::string StoredRoute(int n) {
  // Appended, not added up: GCC 12 takes a sum of temporaries for a copy out of bounds.
  std::string path = LEVELS_FIXTURES;
  path += "/level";
  path += std::to_string(n);
  path += ".keys";
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  std::string script = text.str();
  std::erase_if(script, [](char ch) { return ch == '\n' || ch == '\r' || ch == ' '; });
  return script;
}
