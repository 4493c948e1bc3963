#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

QString FixturePath(const QString& relative) { return QStringLiteral(KALORAD_FIXTURES "/") + relative; }

QByteArray ReadFileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void WriteFileBytes(const QString& path, const QByteArray& data) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(data);
}

void KeyToFocus(int key, const QString& text) {
  QWidget* to = QApplication::focusWidget();
  ASSERT_NE(to, nullptr) << "no widget has the focus for the key " << key;
  if (text.isEmpty())
    QTest::keyClick(to, Qt::Key(key));
  else
    QTest::sendKeyEvent(QTest::Click, to, Qt::Key(key), text, Qt::NoModifier);
  QApplication::processEvents();
}

void TypeToFocus(const QString& text) {
  for (const QChar c : text) {
    // The key codes of the Latin-1 characters are their upper-case letters.
    const int key = c.unicode() < 0x100 ? c.toUpper().unicode() : int(Qt::Key_unknown);
    KeyToFocus(key, QString(c));
  }
}
