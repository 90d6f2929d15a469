// The key script stored beside a built-in level (tests/levels/levelN.keys),
// one line of `lxt run` syntax with its line breaks and spaces taken out.
#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

inline std::string StoredRoute(int n) {
  std::ifstream file(std::string(LEVELS_FIXTURES) + "/level" + std::to_string(n) + ".keys");
  std::stringstream text;
  text << file.rdbuf();
  std::string script = text.str();
  std::erase_if(script, [](char ch) { return ch == '\n' || ch == '\r' || ch == ' '; });
  return script;
}
