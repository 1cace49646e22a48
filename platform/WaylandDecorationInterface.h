#pragma once

// The interface by which Qt's Wayland platform asks a plugin for the title bar
// and frame that it draws around each window itself, as QtWaylandClient 6.4
// exports it. Debian installs no private headers of that library, so these
// declarations name what the library itself defines: its two classes and the
// order of their virtual functions; both are no larger than a QObject. The
// build uses them with Qt 6.4 only, the version they were read from.

#include <QEventPoint>
#include <QMargins>
#include <QObject>
#include <QPointF>
#include <QStringList>

class QPaintDevice;
class QWindow;

namespace QtWaylandClient {

class QWaylandInputDevice;
class QWaylandWindow;

// Declared without Q_OBJECT: the library holds their meta objects.
class Q_DECL_IMPORT QWaylandAbstractDecoration : public QObject {
 public:
  enum MarginsType { Full, ShadowsExcluded, ShadowsOnly };

  static const QMetaObject staticMetaObject;
  const QMetaObject* metaObject() const override;
  void* qt_metacast(const char* name) override;
  int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

  QWaylandAbstractDecoration();
  ~QWaylandAbstractDecoration() override;

  void update();
  QWindow* window() const;

  virtual QMargins margins(MarginsType type = Full) const = 0;
  virtual bool handleMouse(QWaylandInputDevice* device, const QPointF& local, const QPointF& global,
                           Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) = 0;
  virtual bool handleTouch(QWaylandInputDevice* device, const QPointF& local, const QPointF& global,
                           QEventPoint::State state, Qt::KeyboardModifiers modifiers) = 0;

 protected:
  virtual void paint(QPaintDevice* device) = 0;

  // The buttons held, by which the window keeps sending the pointer here
  // during a press that began on the title bar.
  void setMouseButtons(Qt::MouseButtons buttons);
  // Asks the compositor to move the window, for a left press that the
  // buttons last set above do not hold yet.
  void startMove(QWaylandInputDevice* device, Qt::MouseButtons buttons);
};

class Q_DECL_IMPORT QWaylandDecorationPlugin : public QObject {
 public:
  static const QMetaObject staticMetaObject;
  const QMetaObject* metaObject() const override;
  void* qt_metacast(const char* name) override;
  int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

  explicit QWaylandDecorationPlugin(QObject* parent = nullptr);
  ~QWaylandDecorationPlugin() override;

  virtual QWaylandAbstractDecoration* create(const QString& key, const QStringList& parameters) = 0;
};

}  // namespace QtWaylandClient
