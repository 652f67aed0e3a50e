// SPDX-License-Identifier: GPL-3.0-or-later
// The core's messages in the game's log: each subject in its own Qt category.
#include "platform/qt/registro_qt.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <iterator>
#include <string>
#include <vector>

namespace cartavolo {
namespace {

struct Registrato {
  QtMsgType tipo;
  QString categoria, testo;
};
// Global because a Qt message handler is a plain function pointer with no user data, so the
// handler can only reach state like this.
std::vector<Registrato> registrati;

// Keeps every message in arrival order; the category comes from the context, so the test sees
// which category each warning used.
void registra(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
  registrati.push_back({tipo, QString::fromUtf8(contesto.category), testo});
}

TEST(RegistroQt, EachSubjectOfTheCoreArrivesInItsCategoryAsAWarning) {
  struct Caso {
    Argomento argomento;
    const char* categoria;
  };
  const Caso casi[] = {{Argomento::audio, "cartavolo.audio"},
                       {Argomento::file, "cartavolo.file"},
                       {Argomento::musica, "cartavolo.musica"},
                       {Argomento::avvio, "cartavolo.avvio"}};
  registrati.clear();
  // The previous handler is kept so it can be reinstalled at the end.
  const QtMessageHandler prima = qInstallMessageHandler(registra);
  dirigi_avvisi(avviso_nel_registro);
  for (const Caso& c : casi)
    avvisa(c.argomento, std::string("cannot open \"/tmp/città\" for ") + c.categoria);
  // Undone in reverse order: warnings are redirected away first, then Qt's old handler returns.
  dirigi_avvisi({});
  qInstallMessageHandler(prima);

  // Stops here on a count mismatch so the loop below never indexes past the end.
  ASSERT_EQ(registrati.size(), std::size(casi));
  // Compared by index: each avvisa call must yield exactly one message, in call order.
  for (std::size_t i = 0; i < std::size(casi); ++i) {
    SCOPED_TRACE(casi[i].categoria);
    EXPECT_EQ(registrati[i].tipo, QtWarningMsg);
    EXPECT_EQ(registrati[i].categoria, casi[i].categoria);
    // As written: no quotes added, the accented letter whole.
    EXPECT_EQ(registrati[i].testo,
              QString::fromUtf8("cannot open \"/tmp/città\" for ") + casi[i].categoria);
  }
}

}  // namespace
}  // namespace cartavolo
