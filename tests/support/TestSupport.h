#pragma once
// Small helpers shared by the tests.

#include <QString>
#include <QTemporaryDir>

// Absolute path of a file below tests/fixtures.
QString FixturePath(const QString& relative);
// Reads a whole file; empty when it cannot be read.
QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& data);

// Keys as a user types them: each goes, pressed and released, to the widget that has the focus
// when it is pressed, and what it sets off is handled before the next key.
void KeyToFocus(int key, const QString& text = QString());
// Each character of `text` as the key that types it.
void TypeToFocus(const QString& text);
