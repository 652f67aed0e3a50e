// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds its data: beside itself in the build tree, in
// ../share/cartavolo when installed, else in the system's data folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/qt/cartella_dati.h"

namespace cartavolo {
namespace {

class CartellaDati : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(radice.isValid());
    // The system's data folders are ours for the test, whatever is installed.
    vecchie_dirs = qgetenv("XDG_DATA_DIRS");
    vecchia_home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_DIRS", percorso("sistema").toUtf8());
    qputenv("XDG_DATA_HOME", percorso("casa").toUtf8());
    QDir().mkpath(percorso("bin"));
  }
  void TearDown() override {
    qputenv("XDG_DATA_DIRS", vecchie_dirs);
    qputenv("XDG_DATA_HOME", vecchia_home);
  }
  QString percorso(const QString& p) const { return radice.path() + "/" + p; }
  void crea(const QString& p) { ASSERT_TRUE(QDir().mkpath(percorso(p))); }

  QTemporaryDir radice;
  QByteArray vecchie_dirs, vecchia_home;
};

TEST_F(CartellaDati, BesideTheProgramFirst) {
  crea("bin/carte");
  crea("share/cartavolo/carte");
  EXPECT_EQ(cartella_dati(percorso("bin")), percorso("bin"));
}

TEST_F(CartellaDati, TheInstalledDataFolderFromBin) {
  crea("share/cartavolo/carte");
  crea("sistema/cartavolo/carte");
  EXPECT_EQ(cartella_dati(percorso("bin")), percorso("share/cartavolo"));
}

TEST_F(CartellaDati, TheSystemsDataFoldersLast) {
  crea("sistema/cartavolo/carte");
  EXPECT_EQ(cartella_dati(percorso("bin")), percorso("sistema/cartavolo"));
}

// Nowhere: the program's folder, where the missing picture is then named.
TEST_F(CartellaDati, NowhereMeansTheProgramsFolder) {
  crea("share/cartavolo");
  EXPECT_EQ(cartella_dati(percorso("bin")), percorso("bin"));
}

}  // namespace
}  // namespace cartavolo
