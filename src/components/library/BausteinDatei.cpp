#include "components/library/BausteinDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace baustein {

bool DateinameZeichen(QChar c) {
  const ushort u = c.unicode();
  if (u == 8 || u == 9 || u == 13) return true;
  if (u == '-' || u == '.' || u == '_') return true;
  if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
  return QStringLiteral("ÄÖÜßäöü").contains(c);
}

bool ImTextOrdner(const QString& chosenFile, const QString& txtPath) {
  const QString folder = QDir::cleanPath(QFileInfo(chosenFile).absolutePath());
  const QString text = QDir::cleanPath(QFileInfo(txtPath).absoluteFilePath());
  return folder.compare(text, Qt::CaseInsensitive) == 0;
}

QString Pfad(const QString& txtPath, const QString& fileName) {
  const QString name = QFileInfo(QString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || txtPath.isEmpty()) return {};
  return QDir(txtPath).filePath(name);
}

bool LeereDateiAnlegen(const QString& path) {
  if (path.isEmpty() || QFileInfo::exists(path)) return false;
  QFile f(path);
  return f.open(QIODevice::WriteOnly);
}

}  // namespace baustein
