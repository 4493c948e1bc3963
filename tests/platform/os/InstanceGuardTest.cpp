#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QFile>
#include <QThread>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "os/InstanceGuard.h"

using os::TInstanceGuard;

namespace {

// Runs fn on a worker thread while the main thread serves the guard's socket.
template <typename Fn>
void RunBesideEventLoop(Fn fn) {
  std::atomic<bool> done{false};
  std::thread worker([&] {
    fn();
    done = true;
  });
  QElapsedTimer t;
  t.start();
  while (!done && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  worker.join();
  QCoreApplication::processEvents();  // hand-overs are delivered after their receipt
}

// Serves events until pred holds or ms have passed.
template <typename Pred>
bool ServeUntil(Pred pred, int ms) {
  QElapsedTimer t;
  t.start();
  while (!pred() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return pred();
}

QByteArray Frame(const QByteArray& path, quint32 claimed) {
  QByteArray f("KLRD");
  f.append(char(claimed >> 24)).append(char(claimed >> 16)).append(char(claimed >> 8)).append(char(claimed));
  return f + path;
}

}  // namespace

TEST(InstanceGuard, KeyDependsOnThePathOnly) {
  EXPECT_EQ(os::InstanceKey("/opt/kalorad/kalorad"), os::InstanceKey("/opt/kalorad/kalorad"));
  EXPECT_NE(os::InstanceKey("/opt/kalorad/kalorad"), os::InstanceKey("/home/u/kalorad/kalorad"));
  EXPECT_EQ(os::InstanceKey("C:\\Prog\\k.exe"), os::InstanceKey("C:Progk.exe"));
  EXPECT_LE(os::InstanceKey(QString(5000, 'x')).size(), 40);
}

TEST(InstanceGuard, SecondInstanceIsRefusedUntilTheFirstEnds) {
  QTemporaryDir dir;
  TInstanceGuard first("k1", dir.path());
  EXPECT_FALSE(first.CheckPreviousInstance(1));
  TInstanceGuard second("k1", dir.path());
  EXPECT_TRUE(second.CheckPreviousInstance(1));
  EXPECT_EQ(first.RunningInstances(1), 1);
  // Another executable path has a record of its own.
  TInstanceGuard other("k2", dir.path());
  EXPECT_FALSE(other.CheckPreviousInstance(1));
  first.Release();
  TInstanceGuard third("k1", dir.path());
  EXPECT_FALSE(third.CheckPreviousInstance(1));
}

TEST(InstanceGuard, CountAllowsSeveralWhenAsked) {
  QTemporaryDir dir;
  TInstanceGuard a("k", dir.path()), b("k", dir.path()), c("k", dir.path());
  EXPECT_FALSE(a.CheckPreviousInstance(2));
  EXPECT_FALSE(b.CheckPreviousInstance(2));
  EXPECT_TRUE(c.CheckPreviousInstance(2));
  EXPECT_EQ(a.RunningInstances(2), 2);
}

TEST(InstanceGuard, HandOverDeliversFileOrRaiseRequest) {
  QTemporaryDir dir;
  TInstanceGuard first("k", dir.path());
  ASSERT_FALSE(first.CheckPreviousInstance(1));
  QStringList received;
  first.SetHandler([&](const QString& f) { received << f; });
  TInstanceGuard second("k", dir.path());
  ASSERT_TRUE(second.CheckPreviousInstance(1));
  const QString longPath = "/home/ü/" + QString(3000, 'p') + "/Haus Müller.prj";
  bool ok1 = false, ok2 = false;
  RunBesideEventLoop([&] {
    ok1 = second.HandOver(longPath, 5000);
    ok2 = second.HandOver(QString(), 5000);
  });
  EXPECT_TRUE(ok1);
  EXPECT_TRUE(ok2);
  EXPECT_EQ(received, QStringList({longPath, QString()}));
}

TEST(InstanceGuard, HandOversBeforeTheHandlerAreKept) {
  QTemporaryDir dir;
  TInstanceGuard first("k", dir.path());
  ASSERT_FALSE(first.CheckPreviousInstance(1));
  TInstanceGuard second("k", dir.path());
  ASSERT_TRUE(second.CheckPreviousInstance(1));
  bool ok = false;
  RunBesideEventLoop([&] { ok = second.HandOver("/a/b.prj", 5000); });
  EXPECT_TRUE(ok);
  QStringList received;
  first.SetHandler([&](const QString& f) { received << f; });
  EXPECT_EQ(received, QStringList({"/a/b.prj"}));
}

TEST(InstanceGuard, NoRunningInstanceMeansNoHandOver) {
  QTemporaryDir dir;
  TInstanceGuard lone("k", dir.path());
  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(lone.HandOver("/x.prj", 300));
  EXPECT_LT(t.elapsed(), 3000);
}

TEST(InstanceGuard, MalformedFramesAreDropped) {
  QTemporaryDir dir;
  TInstanceGuard first("k", dir.path());
  ASSERT_FALSE(first.CheckPreviousInstance(1));
  QStringList received;
  first.SetHandler([&](const QString& f) { received << f; });
  const QString path = first.SocketPath();
  RunBesideEventLoop([&] {
    for (const QByteArray& junk : {QByteArray("XXXXabcdefgh"), QByteArray("KLRD\xff\xff\xff\xff", 8)}) {
      QLocalSocket s;
      s.connectToServer(path);
      if (!s.waitForConnected(2000)) continue;
      s.write(junk);
      s.waitForBytesWritten(1000);
      s.waitForDisconnected(2000);
    }
  });
  EXPECT_TRUE(received.isEmpty());
}

TEST(InstanceGuard, RuntimeFolderThatCannotHoldTheLockRaises) {
  QTemporaryDir dir;
  QFile f(dir.filePath("kein-ordner"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  TInstanceGuard g("k", dir.filePath("kein-ordner"));
  EXPECT_THROW(g.CheckPreviousInstance(1), std::runtime_error);
}

// Only a live instance of this user holds a slot. A lock file left empty, one written on another
// host, one of a process that ended, or a folder in a slot's place blocked every start (each waited
// for a hand-over nobody answered); such slots are taken over or passed.
TEST(InstanceGuard, ALockThatNamesNoLiveInstanceDoesNotBlock) {
  const struct {
    const char* name;
    QByteArray content;  // empty: an empty file
    bool folder;
  } cases[] = {
      {"empty lock file", {}, false},
      {"lock file of another host", "4242\nkalorad\nanderer-rechner\n", false},
      {"lock file of a process that ended", "999999999\nkalorad\n\n", false},
      {"garbage", "\x01\x02 kein Inhalt", false},
      {"folder in the slot's place", {}, true},
  };
  for (const auto& c : cases) {
    QTemporaryDir dir;
    const QString slot0 = dir.filePath("k.0.lock");
    if (c.folder) {
      ASSERT_TRUE(QDir().mkdir(slot0));
    } else {
      QFile f(slot0);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.content);
      f.close();
      // Older than a lock file that a starting instance is still writing.
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
      f.close();
    }
    TInstanceGuard g("k", dir.path());
    EXPECT_FALSE(g.CheckPreviousInstance(1)) << c.name;
    EXPECT_EQ(g.RunningInstances(1), 1) << c.name;
    // The slot taken is held like any other: the next start is refused.
    TInstanceGuard next("k", dir.path());
    EXPECT_TRUE(next.CheckPreviousInstance(1)) << c.name;
  }
  // A lock file that a starting instance is writing right now still counts as held.
  QTemporaryDir dir;
  QFile fresh(dir.filePath("k.0.lock"));
  ASSERT_TRUE(fresh.open(QIODevice::WriteOnly));
  fresh.close();
  TInstanceGuard g("k", dir.path());
  EXPECT_TRUE(g.CheckPreviousInstance(1));
}

// The runtime folder is private to the user: XDG_RUNTIME_DIR only when nobody else may enter it,
// else our own folder with mode 0700; a folder of that name that another user made first in the
// shared temporary folder is not used.
TEST(InstanceGuard, TheRuntimeFolderIsPrivate) {
  QTemporaryDir tmp, home;
  const QByteArray oldXdg = qgetenv("XDG_RUNTIME_DIR"), oldTmp = qgetenv("TMPDIR"), oldHome = qgetenv("HOME");
  qputenv("TMPDIR", tmp.path().toUtf8());
  qputenv("HOME", home.path().toUtf8());
  const QString own = tmp.filePath(QStringLiteral("kalorad-runtime-%1").arg(getuid()));
  const auto mode = [](const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
  };

  qunsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(os::UserRuntimeFolder(), own);
  EXPECT_EQ(mode(own), 0700);

  QTemporaryDir xdg;
  ASSERT_EQ(::chmod(QFile::encodeName(xdg.path()).constData(), 0755), 0);
  qputenv("XDG_RUNTIME_DIR", xdg.path().toUtf8());
  EXPECT_EQ(os::UserRuntimeFolder(), own);  // others may enter it
  ASSERT_EQ(::chmod(QFile::encodeName(xdg.path()).constData(), 0700), 0);
  EXPECT_EQ(os::UserRuntimeFolder(), xdg.path());

  // Our folder's name taken by a folder that others may write to (or that another user owns).
  qunsetenv("XDG_RUNTIME_DIR");
  ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0777), 0);
  if (getuid() == 0) {
    ASSERT_EQ(::chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
  }
  const QString fallback = home.filePath(QStringLiteral(".cache/Nuvex/Kalorad26/runtime"));
  EXPECT_EQ(os::UserRuntimeFolder(), fallback);
  EXPECT_EQ(mode(fallback), 0700);

  const auto restore = [](const char* name, const QByteArray& value) {
    if (value.isNull()) qunsetenv(name); else qputenv(name, value);
  };
  restore("XDG_RUNTIME_DIR", oldXdg);
  restore("TMPDIR", oldTmp);
  restore("HOME", oldHome);
}

TEST(InstanceGuard, MissingRuntimeFolderIsMade) {
  QTemporaryDir dir;
  TInstanceGuard g("k", dir.filePath("a/b"));
  EXPECT_FALSE(g.CheckPreviousInstance(1));
}

// A hand-over carries one path of at most 4096 bytes, and at most 256 names wait for the handler;
// what is beyond is refused without a receipt, so the sender can report it.
TEST(InstanceGuard, HandOversAreBounded) {
  QTemporaryDir dir;
  TInstanceGuard first("k", dir.path());
  ASSERT_FALSE(first.CheckPreviousInstance(1));
  TInstanceGuard second("k", dir.path());
  ASSERT_TRUE(second.CheckPreviousInstance(1));
  const QString longest = "/" + QString(os::kMaxHandOverPathBytes - 1, 'p');
  std::vector<char> acked(os::kMaxWaitingHandOvers + 1, 0);
  bool longestOk = false, tooLongOk = true, rawAcked = true;
  RunBesideEventLoop([&] {
    longestOk = second.HandOver(longest, 5000);
    tooLongOk = second.HandOver(longest + "x", 5000);
    // A client that sends a frame of 1 MiB gets no receipt and loses the connection.
    QLocalSocket s;
    s.connectToServer(first.SocketPath());
    if (s.waitForConnected(2000)) {
      s.write(Frame(QByteArray(1 << 20, 'x'), 1u << 20));
      s.waitForBytesWritten(2000);
      rawAcked = s.waitForReadyRead(2000);
    }
    for (size_t i = 1; i < acked.size(); ++i) acked[i] = second.HandOver(QStringLiteral("/p/%1.prj").arg(i), 5000);
  });
  EXPECT_TRUE(longestOk);
  EXPECT_FALSE(tooLongOk);
  EXPECT_FALSE(rawAcked);
  // No handler yet: the first name and 255 more wait, the next one is refused.
  EXPECT_EQ(std::count(acked.begin() + 1, acked.end() - 1, 1), os::kMaxWaitingHandOvers - 1);
  EXPECT_FALSE(acked.back());
  QStringList received;
  first.SetHandler([&](const QString& f) { received << f; });
  ASSERT_EQ(received.size(), os::kMaxWaitingHandOvers);
  EXPECT_EQ(received.front(), longest);
  EXPECT_EQ(received.back(), QStringLiteral("/p/%1.prj").arg(os::kMaxWaitingHandOvers - 1));
}

// A connection that does not complete its frame in time is closed and freed; no more than the
// cap are served at once, and the socket serves again once they are gone.
TEST(InstanceGuard, StalledConnectionsTimeOutAndAreCapped) {
  QTemporaryDir dir;
  TInstanceGuard first("k", dir.path());
  ASSERT_FALSE(first.CheckPreviousInstance(1));
  QStringList received;
  first.SetHandler([&](const QString& f) { received << f; });
  std::vector<std::unique_ptr<QLocalSocket>> clients;
  for (int i = 0; i < os::kMaxHandOverConnections + 10; ++i) {
    auto c = std::make_unique<QLocalSocket>();
    c->connectToServer(first.SocketPath());
    ASSERT_TRUE(c->waitForConnected(2000));
    c->write(Frame("/halb", 100));  // announces 100 bytes, sends 5
    c->flush();
    clients.push_back(std::move(c));
  }
  EXPECT_TRUE(ServeUntil([&] { return first.OpenConnections() == os::kMaxHandOverConnections; }, 2000));
  ServeUntil([] { return false; }, 200);
  EXPECT_EQ(first.OpenConnections(), os::kMaxHandOverConnections);  // the rest was refused
  // Within the time-out and a little more, every stalled connection is closed.
  EXPECT_TRUE(ServeUntil([&] { return first.OpenConnections() == 0; }, os::kHandOverFrameTimeoutMs + 2000));
  for (auto& c : clients) {
    c->waitForDisconnected(100);
    EXPECT_EQ(c->state(), QLocalSocket::UnconnectedState);
  }
  TInstanceGuard second("k", dir.path());
  ASSERT_TRUE(second.CheckPreviousInstance(1));
  bool ok = false;
  RunBesideEventLoop([&] { ok = second.HandOver("/danach.prj", 5000); });
  EXPECT_TRUE(ok);
  EXPECT_EQ(received, QStringList{"/danach.prj"});
}

// When accepting fails (the process has no file handle left), the socket is set up again and
// later hand-overs arrive.
TEST(InstanceGuard, ListeningSocketRecoversAfterAcceptFails) {
  QTemporaryDir dir;
  TInstanceGuard first("k", dir.path());
  ASSERT_FALSE(first.CheckPreviousInstance(1));
  QStringList received;
  first.SetHandler([&](const QString& f) { received << f; });
  const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(client, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const QByteArray path = QFile::encodeName(first.SocketPath());
  ASSERT_LT(path.size(), static_cast<qsizetype>(sizeof addr.sun_path));
  memcpy(addr.sun_path, path.constData(), path.size());
  // Every file handle in use: the accept of the next connection fails.
  rlimit old{};
  getrlimit(RLIMIT_NOFILE, &old);
  rlimit low = old;
  low.rlim_cur = 256;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> fillers;
  for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fillers.push_back(fd);
  EXPECT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ServeUntil([] { return false; }, 300);
  for (int fd : fillers) ::close(fd);
  setrlimit(RLIMIT_NOFILE, &old);
  ::close(client);

  TInstanceGuard second("k", dir.path());
  ASSERT_TRUE(second.CheckPreviousInstance(1));
  bool ok = false;
  RunBesideEventLoop([&] { ok = second.HandOver("/spaeter.prj", 5000); });
  EXPECT_TRUE(ok);
  EXPECT_EQ(received, QStringList{"/spaeter.prj"});
}

// The receipt goes out before the handler runs: a handler that takes long does not make the
// sender give up, and the name still reaches it.
TEST(InstanceGuard, ReceiptComesBeforeTheHandlerRuns) {
  QTemporaryDir dir;
  TInstanceGuard first("k", dir.path());
  ASSERT_FALSE(first.CheckPreviousInstance(1));
  QStringList received;
  first.SetHandler([&](const QString& f) {
    received << f;
    QThread::msleep(2500);  // opening a large project
  });
  TInstanceGuard second("k", dir.path());
  ASSERT_TRUE(second.CheckPreviousInstance(1));
  bool ok = false;
  RunBesideEventLoop([&] { ok = second.HandOver("/gross.prj", 1500); });
  EXPECT_TRUE(ok);
  EXPECT_EQ(received, QStringList{"/gross.prj"});
}

// A sender that gave up before the running instance got to its frame has reported the hand-over
// as failed: the file is not opened later behind its back.
TEST(InstanceGuard, AHandOverTheSenderGaveUpOnIsNotDelivered) {
  QTemporaryDir dir;
  TInstanceGuard first("k", dir.path());
  ASSERT_FALSE(first.CheckPreviousInstance(1));
  QStringList received;
  first.SetHandler([&](const QString& f) { received << f; });
  TInstanceGuard second("k", dir.path());
  ASSERT_TRUE(second.CheckPreviousInstance(1));
  bool ok = true;
  std::thread busy([&] { ok = second.HandOver("/spaet.prj", 300); });  // this thread serves nothing meanwhile
  busy.join();
  EXPECT_FALSE(ok);
  ServeUntil([] { return false; }, 500);
  EXPECT_TRUE(received.isEmpty());
}
