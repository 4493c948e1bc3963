#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#include "FileSizeLimit.h"
#include "TestSupport.h"
#include "fileio/ReadFile.h"
#include "fileio/SafeFile.h"

namespace {

TEST(SafeFile, AShortWriteLeavesThePreviousFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("einstellungen.ini"));
  ASSERT_TRUE(fileio::WriteFileSafely(file, QByteArray("alt")));
  EXPECT_EQ(ReadFileBytes(file), QByteArray("alt"));

  // The file size limit stops the temporary file half-way, as a full disk would.
  QString reason;
  bool written = true;
  WithFileSizeLimit(1000, [&] { written = fileio::WriteFileSafely(file, QByteArray(100000, 'x'), &reason); });

  EXPECT_FALSE(written);
  EXPECT_EQ(reason, QStringLiteral("unvollständig geschrieben (das Dateigrößenlimit ist überschritten)"));
  EXPECT_EQ(ReadFileBytes(file), QByteArray("alt"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("einstellungen.ini")});
  EXPECT_FALSE(fileio::WriteFileSafely(dir.filePath(QStringLiteral("fehlt/datei.ini")), QByteArray("x")));
}

// A FIFO, or a link to a device, in place of the file is no target: nothing is written, the
// target stays what it was, and the caller hears why.
TEST(SafeFile, ATargetThatIsNoRegularFileIsRefused) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("projekt.prj"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString device = dir.filePath(QStringLiteral("geraet.prj"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
  for (const QString& target : {fifo, device, dir.path()}) {
    QString reason;
    EXPECT_FALSE(fileio::WriteFileSafely(target, QByteArray("neu"), &reason)) << target.toStdString();
    EXPECT_EQ(reason, QStringLiteral("das Ziel ist keine reguläre Datei"));
  }
  EXPECT_FALSE(QFileInfo(fifo).isFile());
  EXPECT_EQ(QFileInfo(device).symLinkTarget(), QStringLiteral("/dev/null"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 2);
  // A link to a regular file is followed.
  const QString real = dir.filePath(QStringLiteral("echt.prj"));
  WriteFileBytes(real, "alt");
  const QString link = dir.filePath(QStringLiteral("verweis.prj"));
  ASSERT_TRUE(QFile::link(real, link));
  EXPECT_TRUE(fileio::WriteFileSafely(link, QByteArray("neu")));
  EXPECT_EQ(ReadFileBytes(real), QByteArray("neu"));
}

}  // namespace

// The bound holds for the bytes read, not for the size the file system reports (a file of /proc
// reports 0 and still has content).
TEST(ReadFile, TheBoundHoldsForTheBytesRead) {
  QByteArray bytes;
  EXPECT_EQ(fileio::ReadRegularFile(QStringLiteral("/proc/self/maps"), 16, bytes), fileio::TReadStatus::TooLarge);
  EXPECT_TRUE(bytes.isEmpty());
  EXPECT_EQ(fileio::ReadRegularFile(QStringLiteral("/proc/self/maps"), 1 << 24, bytes), fileio::TReadStatus::Ok);
  EXPECT_GT(bytes.size(), 16);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a.txt"));
  WriteFileBytes(file, "abc");
  EXPECT_EQ(fileio::ReadRegularFile(file, 3, bytes), fileio::TReadStatus::Ok);
  EXPECT_EQ(bytes, QByteArray("abc"));
  EXPECT_EQ(fileio::ReadRegularFile(file, 2, bytes), fileio::TReadStatus::TooLarge);
  EXPECT_EQ(fileio::ReadRegularFile(dir.filePath(QStringLiteral("fehlt")), 3, bytes), fileio::TReadStatus::Unreadable);
}

// Every fsync of this test program is noted with the path of what it synced, and what the target
// file held at that moment.
namespace {
struct TSync {
  QString path;
  QByteArray target;
};
std::vector<TSync> g_syncs;
QString g_target;
}  // namespace

extern "C" int fsync(int fd) {
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[4096];
  const ssize_t n = readlink(link, path, sizeof path - 1);
  if (!g_target.isEmpty()) {
    QFile f(g_target);
    g_syncs.push_back({n > 0 ? QString::fromLocal8Bit(path, n) : QString(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray()});
  }
  return static_cast<int>(syscall(SYS_fsync, fd));
}

// The new bytes are synced in their temporary file before the caller's last step runs (the target
// still holds the old bytes then); after the rename the folder is synced, with the new bytes in place.
TEST(SafeFile, SyncsTheNewBytesThenRenamesThenSyncsTheFolder) {
  QTemporaryDir dir;
  const QString file = QFileInfo(dir.filePath(QStringLiteral("a.prj"))).absoluteFilePath();
  WriteFileBytes(file, "alt");
  g_syncs.clear();
  g_target = file;
  QByteArray seenBefore;
  size_t syncsBefore = 0;
  ASSERT_TRUE(fileio::WriteFileSafely(file, QByteArray("neu"), nullptr, [&] {
    seenBefore = ReadFileBytes(file);
    syncsBefore = g_syncs.size();
  }));
  g_target.clear();
  EXPECT_EQ(seenBefore, QByteArray("alt"));
  ASSERT_GE(syncsBefore, 1u);
  // The first sync is of the temporary file beside the target.
  EXPECT_TRUE(g_syncs[0].path.startsWith(QFileInfo(dir.path()).canonicalFilePath() + "/")) << g_syncs[0].path.toStdString();
  EXPECT_NE(g_syncs[0].path, QFileInfo(file).canonicalFilePath());
  ASSERT_FALSE(g_syncs.empty());
  EXPECT_EQ(g_syncs.back().path, QFileInfo(dir.path()).canonicalFilePath());
  EXPECT_EQ(g_syncs.back().target, QByteArray("neu"));
  EXPECT_EQ(ReadFileBytes(file), QByteArray("neu"));

  // An exception from the last step cancels the write.
  EXPECT_THROW(fileio::WriteFileSafely(file, QByteArray("nie"), nullptr, [] { throw std::runtime_error("x"); }),
               std::runtime_error);
  EXPECT_EQ(ReadFileBytes(file), QByteArray("neu"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.prj")});
}
