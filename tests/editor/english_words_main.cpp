// The words as an English speaker reads them: the texts as written, with
// English's plural forms installed as the editor installs them at start-up.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "appkit/language.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  appkit::InstallLanguage(QStringLiteral("gridwright"), QStringLiteral("en"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
