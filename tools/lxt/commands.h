// The commands of lxt. Each takes its own arguments (the command name removed)
// and returns the process exit code: 0 success, 1 a level that cannot be
// decoded or written, 2 bad usage.
#pragma once

#include <QStringList>

namespace lxt {

inline constexpr int kOk = 0;
inline constexpr int kBadLevel = 1;
inline constexpr int kBadUsage = 2;

int Decode(const QStringList& args);
int Encode(const QStringList& args);
int Check(const QStringList& args);
int Sheet(const QStringList& args);
int Pictures(const QStringList& args);

}  // namespace lxt
