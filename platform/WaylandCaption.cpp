// The title bar and frame that the programs draw around their windows under
// Qt's Wayland platform, where the compositor draws none: the caption, and
// only the buttons that the window's flags ask for.
#include "WaylandCaption.h"

#ifdef QUORVANA_WAYLAND_CAPTION
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QtPlugin>
#include <QPaintDevice>
#include <QPointer>
#include <QVersionNumber>
#include <QWindow>

#include "CaptionButtons.h"
#include "WaylandDecorationInterface.h"

namespace platform {
namespace {
using QtWaylandClient::QWaylandAbstractDecoration;
using QtWaylandClient::QWaylandInputDevice;

// From the right: close, maximise, minimise.
constexpr Qt::WindowType ButtonOrder[] = {Qt::WindowCloseButtonHint, Qt::WindowMaximizeButtonHint,
                                          Qt::WindowMinimizeButtonHint};

class TWaylandCaption : public QWaylandAbstractDecoration {
 public:
  QMargins margins(MarginsType type) const override {
    return type == ShadowsOnly ? QMargins() : QMargins(CaptionFrame, CaptionBar, CaptionFrame, CaptionFrame);
  }

  bool handleMouse(QWaylandInputDevice* device, const QPointF& local, const QPointF&, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers) override {
    const bool pressed = (buttons & Qt::LeftButton) && !(Held & Qt::LeftButton);
    const bool released = !(buttons & Qt::LeftButton) && (Held & Qt::LeftButton);
    Held = buttons;
    const Qt::WindowType button = ButtonAt(local);
    if (pressed) {
      Pressed = button;
      if (button == Qt::Widget && local.y() < CaptionBar) startMove(device, buttons);
    } else if (released) {
      if (button != Qt::Widget && button == Pressed) Click(button);
      Pressed = Qt::Widget;
    }
    // After the move: the window starts one for a press only, which it tells
    // by the buttons set before.
    setMouseButtons(buttons);
    return true;
  }

  bool handleTouch(QWaylandInputDevice* device, const QPointF& local, const QPointF&, QEventPoint::State state,
                   Qt::KeyboardModifiers) override {
    const Qt::WindowType button = ButtonAt(local);
    if (state == QEventPoint::Pressed && button == Qt::Widget && local.y() < CaptionBar)
      startMove(device, Qt::LeftButton);
    else if (state == QEventPoint::Released && button != Qt::Widget)
      Click(button);
    return true;
  }

 protected:
  void paint(QPaintDevice* device) override {
    const QRect whole(0, 0, device->width() / device->devicePixelRatioF(),
                      device->height() / device->devicePixelRatioF());
    const bool active = window()->isActive();
    QPainter painter(device);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(whole, active ? QColor(0x1E, 0x4A, 0x8C) : QColor(0x7A, 0x86, 0x96));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const QColor ink = active ? Qt::white : QColor(0xD8, 0xDD, 0xE3);
    // The caption is centred over the whole bar and kept clear of the buttons
    // on either side, so that it stays centred.
    const int buttons = Buttons().size();
    const int reserved = CaptionButtonsReserve(buttons);
    const QRect captionArea =
        whole.adjusted(reserved, 0, -reserved, 0).intersected(QRect(0, 0, whole.width(), CaptionBar));
    QFont font = QGuiApplication::font();
    font.setPixelSize(CaptionPixels);
    painter.setFont(font);
    painter.setPen(ink);
    const QString caption =
        QFontMetrics(font).elidedText(window()->title(), Qt::ElideRight, captionArea.width());
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine, caption);

    painter.setRenderHint(QPainter::Antialiasing);
    for (const Qt::WindowType button : Buttons()) PaintButton(painter, ButtonRect(button), button, ink);
  }

 private:
  QList<Qt::WindowType> Buttons() const {
    const Qt::WindowFlags shown = CaptionButtonsOf(window()->flags());
    QList<Qt::WindowType> buttons;
    for (const Qt::WindowType button : ButtonOrder)
      if (shown & button) buttons.append(button);
    return buttons;
  }

  QRect ButtonRect(Qt::WindowType button) const {
    const int place = Buttons().indexOf(button);
    const int width = window()->width() + 2 * CaptionFrame;
    const int right = width - CaptionButtonsRight - place * (CaptionButtonSize + CaptionButtonGap);
    return QRect(right - CaptionButtonSize, (CaptionBar - CaptionButtonSize) / 2, CaptionButtonSize,
                 CaptionButtonSize);
  }

  Qt::WindowType ButtonAt(const QPointF& local) const {
    for (const Qt::WindowType button : Buttons())
      if (QRectF(ButtonRect(button)).contains(local)) return button;
    return Qt::Widget;
  }

  static void PaintButton(QPainter& painter, const QRect& place, Qt::WindowType button, const QColor& ink) {
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(Qt::NoBrush);
    const QRectF sign = QRectF(place).adjusted(5, 5, -5, -5);
    switch (button) {
      case Qt::WindowCloseButtonHint:
        painter.drawLine(sign.topLeft(), sign.bottomRight());
        painter.drawLine(sign.topRight(), sign.bottomLeft());
        break;
      case Qt::WindowMaximizeButtonHint:
        painter.drawRect(sign);
        break;
      default:
        painter.drawLine(sign.bottomLeft(), sign.bottomRight());
        break;
    }
  }

  // After the pointer's event: closing the window may end its decoration.
  void Click(Qt::WindowType button) {
    QMetaObject::invokeMethod(
        window(),
        [shown = QPointer<QWindow>(window()), button] {
          if (!shown) return;
          switch (button) {
            case Qt::WindowCloseButtonHint:
              // As the compositor's close would: the window answers it as it does any.
              shown->close();
              break;
            case Qt::WindowMaximizeButtonHint:
              shown->setWindowStates(shown->windowStates() ^ Qt::WindowMaximized);
              break;
            default:
              shown->setWindowState(Qt::WindowMinimized);
              break;
          }
        },
        Qt::QueuedConnection);
  }

  Qt::MouseButtons Held;
  Qt::WindowType Pressed = Qt::Widget;
};

// The library's decoration interface is that of the Qt the programs were built with.
bool OwnWaylandCaptionFits() {
  const QVersionNumber running = QLibraryInfo::version();
  return running.majorVersion() == QT_VERSION_MAJOR && running.minorVersion() == QT_VERSION_MINOR;
}

}  // namespace

class TWaylandCaptionPlugin : public QtWaylandClient::QWaylandDecorationPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.WaylandClient.QWaylandDecorationFactoryInterface.5.4" FILE "WaylandCaption.json")

 public:
  QWaylandAbstractDecoration* create(const QString&, const QStringList&) override {
    // Another Qt may lay out its decoration otherwise: it then draws none.
    return OwnWaylandCaptionFits() ? new TWaylandCaption : nullptr;
  }
};

void UseOwnWaylandCaption() {
  if (OwnWaylandCaptionFits() && !qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION"))
    qputenv("QT_WAYLAND_DECORATION", "quorvana");
}

}  // namespace platform

#include "WaylandCaption.moc"
Q_IMPORT_PLUGIN(TWaylandCaptionPlugin)

#else

namespace platform {
void UseOwnWaylandCaption() {}
}  // namespace platform

#endif
