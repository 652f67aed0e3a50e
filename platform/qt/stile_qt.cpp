// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/stile_qt.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

namespace cartavolo {

namespace {

// An icon that is the style's own, fetched the first time it is used.
class IconaDifferita : public QIconEngine {
 public:
  // crea_ runs only when the icon is first painted, asked for a pixmap or measured; until then
  // nothing is read.
  explicit IconaDifferita(std::function<QIcon()> crea) : crea_(std::move(crea)) {}

  void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State s) override {
    vera().paint(p, r, Qt::AlignCenter, m, s);
  }
  QPixmap pixmap(const QSize& d, QIcon::Mode m, QIcon::State s) override {
    return vera().pixmap(d, m, s);
  }
  // The scale is passed on, so a high-density pixmap is asked of the real icon.
  QPixmap scaledPixmap(const QSize& d, QIcon::Mode m, QIcon::State s, qreal scala) override {
    return vera().pixmap(d, scala, m, s);
  }
  QSize actualSize(const QSize& d, QIcon::Mode m, QIcon::State s) override {
    return vera().actualSize(d, m, s);
  }
  QList<QSize> availableSizes(QIcon::Mode m, QIcon::State s) override {
    return vera().availableSizes(m, s);
  }
  // A clone copies crea_ and any icon already fetched; a clone made before the first use fetches
  // its own.
  QIconEngine* clone() const override { return new IconaDifferita(*this); }

 private:
  const QIcon& vera() {
    if (!icona_) icona_ = crea_();
    return *icona_;
  }

  std::function<QIcon()> crea_;
  std::optional<QIcon> icona_;
};

}  // namespace

QIcon StileTavolo::standardIcon(StandardPixmap icona, const QStyleOption* opzione,
                                const QWidget* widget) const {
  // Only the two extension-button icons are deferred; every other icon comes straight from the
  // proxied style.
  if (icona != SP_ToolBarHorizontalExtensionButton && icona != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(icona, opzione, widget);
  // The option lives only for this call; the menu bar passes none.
  const QPointer<const QStyle> base = baseStyle();
  // Guarded pointers: if the style is gone at first use the icon is empty, and if the widget is
  // gone the lookup gets a null widget.
  const QPointer<QWidget> di = const_cast<QWidget*>(widget);
  return QIcon(new IconaDifferita([base, di, icona] {
    return base ? base->standardIcon(icona, nullptr, di) : QIcon();
  }));
}

}  // namespace cartavolo
