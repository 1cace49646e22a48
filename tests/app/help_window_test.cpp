/*
 * Checks the help window's life cycle. HelpContents shows the window and Escape hides it. Once
 * posted deferred deletes run, the window is gone. A later HelpContents shows a new window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "Help.h"

namespace {

// Scans the top-level widgets after HelpContents and returns the first visible THelpWindow, or
// null if none is shown.
THelpWindow* OpenHelpWindow() {
  HelpContents();
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* help = qobject_cast<THelpWindow*>(widget); help && help->isVisible()) return help;
  return nullptr;
}

TEST(HelpWindowTest, EscClosesItAndF1OpensItAgain) {
  QTemporaryDir folder;
  const QString path = folder.filePath("dropla.html");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<html><body><h1>Dropla</h1></body></html>");
  file.close();
  SetHelpFile(path.toStdString());

  // QPointer turns null when its widget is deleted, which is how the test sees the window go.
  QPointer<THelpWindow> help = OpenHelpWindow();
  ASSERT_NE(help, nullptr);
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_TRUE(!help || !help->isVisible());
  // Runs the posted deferred-delete events now, so a window scheduled for deletion is destroyed
  // before the check below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(help, nullptr) << "a closed help window goes";

  QPointer<THelpWindow> again = OpenHelpWindow();
  ASSERT_NE(again, nullptr);
  delete again;
}

}  // namespace
