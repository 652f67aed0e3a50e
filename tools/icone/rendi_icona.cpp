// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the icon's PNG sizes for the hicolor theme from its SVG.
// Usage: rendi_icona ICON.svg OUTPUT_DIR SIZE...
// writes OUTPUT_DIR/<size>x<size>/apps/<name of ICON>.png
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Exits with 2 on wrong usage or on a size that is not a positive integer, and with 1 when the SVG
// cannot be read or a PNG cannot be written; sizes handled before a failing one stay written.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: rendi_icona ICON.svg OUTPUT_DIR SIZE...\n");
    return 2;
  }
  // The platform must be set before QGuiApplication is built, so the tool runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "rendi_icona: unreadable %s\n", argv[1]);
    return 1;
  }
  const QString nome = QFileInfo(QString::fromLocal8Bit(argv[1])).completeBaseName() + ".png";
  for (int i = 3; i < argc; ++i) {
    // toInt gives 0 for text that is not a number, so "abc" ends the run with 2 just like "0" or
    // "-16".
    const int lato = QString::fromLocal8Bit(argv[i]).toInt();
    if (lato <= 0) return 2;
    QImage png(lato, lato, QImage::Format_ARGB32_Premultiplied);
    // The pixels of a new QImage are not initialised, so it is cleared to transparent before the
    // SVG is drawn over it.
    png.fill(Qt::transparent);
    QPainter p(&png);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(0, 0, lato, lato));
    p.end();
    // For example, size 48 gives OUTPUT_DIR/48x48/apps; mkpath also succeeds when the folder
    // already exists.
    const QString cartella = QString::fromLocal8Bit(argv[2]) + QString("/%1x%1/apps").arg(lato);
    if (!QDir().mkpath(cartella) || !png.save(cartella + "/" + nome)) {
      std::fprintf(stderr, "rendi_icona: cannot write %s\n", qPrintable(cartella + "/" + nome));
      return 1;
    }
  }
  return 0;
}
