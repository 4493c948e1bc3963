#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCursor>
#include <atomic>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileSizeLimit.h"
#include "richtext/Odt.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/TemplateFile.h"

using namespace richtext;

// Only regular files are read: a link to a device, a FIFO without a writer and a folder are
// refused at once, by both readers.
TEST(DocumentFile, OnlyRegularFilesAreRead) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("fifo.rtf"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString device = dir.filePath(QStringLiteral("geraet.rtf"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
  // Should a reader wait for a writer on the FIFO, this lets it go on after a while (with an
  // empty file, which then counts as a failure below).
  std::atomic<bool> finished{false};
  std::thread release([&] {
    for (int i = 0; i < 100 && !finished; ++i) usleep(50000);
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
  const std::function<void(const QString&)> readers[] = {
      [](const QString& f) {
        TRichDocument d;
        LoadRtfFile(d, f);
      },
      [](const QString& f) {
        TRichDocument d;
        LoadOdtFile(d, f);
      }};
  for (const QString& file : {fifo, device, dir.path()}) {
    for (const auto& read : readers) {
      try {
        read(file);
        ADD_FAILURE() << "read: " << file.toStdString();
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Die Datei ist keine reguläre Datei: ") + file);
      }
    }
  }
  finished = true;
  release.join();
}

// A template is parsed once, but a file saved over it (longer, or of the same length and newer) is
// what the next report gets, for both formats; a missing or irregular file fails as it did.
TEST(DocumentFile, TemplatesGiveTheFileAsItIsNow) {
  QTemporaryDir dir;
  const auto write = [](const QString& path, const QString& text, bool odt) {
    TRichDocument d;
    QTextCursor(d.Body()).insertText(text);
    if (odt) SaveOdtFile(d, path);
    else SaveRtfFile(d, path);
  };
  const auto inserted = [](const QString& path) {
    TRichDocument d;
    QTextCursor at(d.Body());
    InsertTemplateFile(d, at, path);
    return d.Body()->toPlainText();
  };
  for (const bool odt : {false, true}) {
    const QString path = dir.filePath(odt ? QStringLiteral("vorlage.odt") : QStringLiteral("vorlage.adb"));
    write(path, QStringLiteral("Fassung 1"), odt);
    EXPECT_EQ(inserted(path), QStringLiteral("Fassung 1"));
    EXPECT_EQ(inserted(path), QStringLiteral("Fassung 1"));
    write(path, QStringLiteral("Fassung 22"), odt);
    EXPECT_EQ(inserted(path), QStringLiteral("Fassung 22"));
    QFile file(path);
    const QDateTime before = QFileInfo(path).lastModified();
    write(path, QStringLiteral("Fassung 33"), odt);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(before.addSecs(1), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(inserted(path), QStringLiteral("Fassung 33"));
  }
  EXPECT_THROW(inserted(dir.filePath(QStringLiteral("fehlt.adb"))), std::runtime_error);
  EXPECT_THROW(inserted(dir.path()), std::runtime_error);
}

// A report saved onto a full disk is refused, in both formats, and the file saved before stays
// whole (the file size limit stops the write half-way, as a full disk would).
TEST(DocumentFile, ASaveThatCannotBeWrittenWholeKeepsTheEarlierFile) {
  QTemporaryDir dir;
  for (const bool odt : {false, true}) {
    const QString path = dir.filePath(odt ? QStringLiteral("bericht.odt") : QStringLiteral("bericht.rtf"));
    const auto save = [&](const QString& text) {
      TRichDocument d;
      QTextCursor(d.Body()).insertText(text);
      if (odt) SaveOdtFile(d, path);
      else SaveRtfFile(d, path);
    };
    save(QStringLiteral("Fassung 1"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QString longText;
    for (int i = 0; i < 4000; ++i) longText += QStringLiteral("Absatz %1 des geänderten Berichts\n").arg(i * 7919 % 100003);
    bool refused = false;
    WithFileSizeLimit(before.size() + 2000, [&] {
      try {
        save(longText);
      } catch (const std::runtime_error&) {
        refused = true;
      }
    });

    EXPECT_TRUE(refused) << (odt ? "odt" : "rtf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << (odt ? "odt" : "rtf");
  }
}
