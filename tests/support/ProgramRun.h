#pragma once
// Driving the real program from a test, as a consultant does: a temporary home for its folders
// and settings, the start as main() makes it with the event loop replaced by the test's scenario,
// a watchdog for a run that hangs, and clicks and keys on its widgets.
// Header only: include it in a test program that links the app layer and Qt Test.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include "app/StartSequence.h"
#include "app/Welcome.h"

// The program's folders, settings and runtime folder in a temporary home.
struct THome {
  QTemporaryDir dir;
  QList<QPair<const char*, QByteArray>> saved;
  THome() {
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_DOCUMENTS_DIR"}) saved.append({v, qgetenv(v)});
    qputenv("HOME", dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath(".config").toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(".local/share").toUtf8());
    QDir().mkpath(dir.filePath("run"));
    QFile::setPermissions(dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir.filePath("run").toUtf8());
  }
  ~THome() {
    for (const auto& [name, value] : saved) value.isNull() ? qunsetenv(name) : qputenv(name, value);
  }
  QString Path(const QString& relative) const { return dir.filePath(relative); }
};

// The start as RunKalorad makes it, with the event loop replaced by the scenario. `Welcome` answers
// the welcome dialog; without it the dialog runs as the program runs it.
class TRunStart : public TStartSequence {
public:
  using TStartSequence::TStartSequence;
  std::function<void()> Scenario;
  std::function<int(TfrmWelcome&)> Welcome;

protected:
  int ExecLoop() override {
    if (Scenario) Scenario();
    return 0;
  }
  int ExecWelcome(TfrmWelcome& d) override { return Welcome ? Welcome(d) : TStartSequence::ExecWelcome(d); }
  void ShowStartError(const QString& text) override { ADD_FAILURE() << text.toStdString(); }
};

// A run that hangs (a window nobody answers) ends with what was open, well before ctest's limit.
class TWatchdog {
public:
  explicit TWatchdog(int seconds) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      QWidget* m = QApplication::activeModalWidget();
      std::fprintf(stderr, "watchdog: still running; modal window: %s \"%s\" (%s)\n", m ? m->metaObject()->className() : "none",
                   m ? m->windowTitle().toUtf8().constData() : "", m ? m->objectName().toUtf8().constData() : "");
      if (auto* box = qobject_cast<QMessageBox*>(m)) std::fprintf(stderr, "  text: %s\n", box->text().toUtf8().constData());
      std::fflush(stderr);
      std::_Exit(3);
    });
    timer_.start(seconds * 1000);
  }

private:
  QTimer timer_;
};

// Lets events through for `ms` milliseconds, or until `done` holds.
inline bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

inline void Click(QAbstractButton* b) {
  ASSERT_NE(b, nullptr);
  // A page that was just shown lays itself out first.
  QApplication::processEvents();
  ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
  // Radio buttons and check boxes take clicks on their box and text only.
  if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(qMin(8, b->width() / 2), b->height() / 2));
  else
    QTest::mouseClick(b, Qt::LeftButton);
  QApplication::processEvents();
}

// Key by key; QTest has no key for letters beyond ASCII, they arrive as the input method sends them.
inline void Keys(QLineEdit* e, const QString& text) {
  for (const QChar c : text)
    if (c.unicode() < 128)
      QTest::keyClick(e, c.toLatin1());
    else
      e->insert(QString(c));
}

// Replaces the text of `e` as a user types it.
inline void Type(QLineEdit* e, const QString& text) {
  ASSERT_NE(e, nullptr);
  e->setFocus();
  e->selectAll();
  Keys(e, text);
}
