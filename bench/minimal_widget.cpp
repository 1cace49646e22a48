// The yardstick of Dropla's start-up benchmark: the smallest Qt Widgets
// program that shows a window, built by the same build.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Minimal widget");
  window.resize(598, 518);
  window.show();
  return QApplication::exec();
}
