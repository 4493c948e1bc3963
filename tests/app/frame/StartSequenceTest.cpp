#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <QTreeWidget>

#include "FrameFixture.h"
#include "TestSupport.h"
#include "app/Main.h"
#include "app/SplashScreen.h"
#include "app/StartSequence.h"
#include "app/Welcome.h"
#include "app/settings/Einstellungen.h"
#include "app/settings/EinstellungenDialog.h"
#include "shared/NumberFormat.h"
#include "os/InstanceGuard.h"
#include "shared/AppFolders.h"
#include "shared/KernelObjects.h"

namespace {

class TTestStart : public TStartSequence {
public:
  using TStartSequence::TStartSequence;
  int welcomeShown = 0;
  QStringList welcomeFiles;
  qint64 waited = -1, elapsedBeforeWait = -1;
  int welcomeResult = QDialog::Rejected;
  bool tickNoWelcome = false;

protected:
  int ExecWelcome(TfrmWelcome& d) override {
    ++welcomeShown;
    welcomeFiles = d.FileList;
    d.cbNoWelcome->setChecked(tickNoWelcome);
    return welcomeResult;
  }
  void WaitMs(qint64 ms) override {
    elapsedBeforeWait = Splash()->ElapsedMs();
    waited = ms;
  }
  int ExecLoop() override { return 0; }
  void ShowStartError(const QString& text) override { startErrors << text; }

public:
  QStringList startErrors;
};

}  // namespace

class StartSequence : public FrameTest {
protected:
  std::unique_ptr<TTestStart> Start(const QStringList& params) {
    return std::make_unique<TTestStart>(params, roots, "test-start", home.filePath("run"));
  }
};

TEST_F(StartSequence, FastStartKeepsTheSplashFor3000ms) {
  auto s = Start({});
  s->Build();
  ASSERT_TRUE(s->PendingError().isEmpty()) << s->PendingError().toStdString();
  s->Complete();
  ASSERT_GE(s->waited, 0);
  // The splash stays 3 s in all; a start that itself took that long (a busy machine) waits nothing more.
  if (s->elapsedBeforeWait < 3000) {
    EXPECT_NEAR(s->waited + s->elapsedBeforeWait, 3000, 5);
  } else {
    EXPECT_EQ(s->waited, 0);
  }
  EXPECT_EQ(s->Splash(), nullptr);
  EXPECT_TRUE(s->MainWindow()->isVisible());
}

TEST_F(StartSequence, WelcomeOnlyWithoutFileArgumentAndWithSamplesInAnEmptyList) {
  WriteFileBytes(roots.SharedData + "/Nuvex/Kalorad 2026/Projekte/Beispiel.prj", "x");
  {
    auto s = Start({"/w"});
    s->tickNoWelcome = false;
    s->Build();
    s->Complete();
    EXPECT_EQ(s->welcomeShown, 1);
    EXPECT_EQ(s->welcomeFiles, QStringList({roots.SharedData + "/Nuvex/Kalorad 2026/Projekte/Beispiel.prj"}));
  }
  {
    auto s = Start({home.filePath("Haus.prj")});
    s->Build();
    s->Complete();
    EXPECT_EQ(s->welcomeShown, 0);
  }
  {
    // "Diesen Willkommen-Dialog nicht mehr anzeigen" switches it off for later starts.
    auto s = Start({});
    s->tickNoWelcome = true;
    s->Build();
    s->Complete();
    EXPECT_EQ(s->welcomeShown, 1);
    EXPECT_FALSE(s->Settings()->Bool(eixWelcome));
  }
  auto s = Start({});
  s->Build();
  s->Complete();
  EXPECT_EQ(s->welcomeShown, 0);
}

// A fatal error during the start ends the program, but its closing runs: the layouts are written
// and the temporary folder is emptied.
TEST_F(StartSequence, FatalStartErrorStillRunsTheClosing) {
  StartHooks().StartDatabaseThread = [] {
    WriteFileBytes(AppFolders().TempDir + "files.txt", "x");
    SetApplicationTerminating(true);  // what TerminateOut leaves behind
    bDatabaseLoaded = true;
  };
  auto s = Start({});
  EXPECT_EQ(s->Run(), 1);
  SetApplicationTerminating(false);
  EXPECT_TRUE(QFile::exists(Config("Layout.dat")));
  EXPECT_TRUE(QFile::exists(Config("MRUList.dat")));
  EXPECT_TRUE(QDir(roots.Documents + "/Nuvex/Kalorad 2026/Temp").isEmpty());
  const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  EXPECT_FALSE(QFile::permissions(roots.Documents + "/Nuvex/Kalorad 2026/Temp") & others);
}

// "Optionen" of the running program: a changed backup interval and thousands separator hold at
// the next start.
TEST_F(StartSequence, OptionsChangedInTheDialogHoldAtTheNextStart) {
  StartHooks().ShowSettingsDialog = ShowSettingsDialog;
  {
    auto s = Start({});
    s->Build();
    s->Complete();
    QAction* options = s->MainWindow()->Action("btnOptions");
    ASSERT_TRUE(options && options->isEnabled());
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TfrmEinstellungen*>(w); d && d->isVisible()) {
          seen = true;
          qobject_cast<QComboBox*>(d->RowEditor(eixBackup))->setCurrentText("30 min.");
          qobject_cast<QCheckBox*>(d->RowEditor(eixUseThousandSeparator))->setChecked(true);
          d->btnOK->click();
        }
    });
    poll.start(20);
    options->trigger();
    poll.stop();
    EXPECT_TRUE(seen);
    EXPECT_EQ(s->MainWindow()->BackupTimer->interval(), 1800000);
  }
  auto s = Start({});
  s->Build();
  EXPECT_EQ(s->Settings()->Str(eixBackup), "30 min.");
  EXPECT_TRUE(s->Settings()->Bool(eixUseThousandSeparator));
  EXPECT_EQ(s->MainWindow()->BackupTimer->interval(), 1800000);
  numfmt::SetThousandSeparator(QChar());
}

TEST_F(StartSequence, FileArgumentIsOpenedAfterTheStart) {
  WriteFileBytes(home.filePath("Haus.prj"), "x");
  auto s = Start({"/d", home.filePath("Haus.prj")});
  s->Build();
  QStringList opened;
  s->MainWindow()->ErrorBoxHook = [](const QString&, const QString&) {};
  QObject::connect(s->MainWindow(), &TfrmMain::FileOpenRequested, [&](const QString& f) { opened << f; });
  s->Complete();
  QApplication::processEvents();
  EXPECT_EQ(opened, QStringList({home.filePath("Haus.prj")}));
}

// A running instance that does not confirm receipt in time: the second start says so and fails,
// with or without a file argument.
TEST_F(StartSequence, UnacknowledgedHandOverIsReportedAndFails) {
  os::TInstanceGuard first("test-start", home.filePath("run"));
  ASSERT_FALSE(first.CheckPreviousInstance(1));  // its events are not served here
  const QString file = home.filePath("Haus.prj");
  for (const QStringList& args : {QStringList{file}, QStringList{}}) {
    auto s = Start(args);
    s->HandOverTimeoutMs = 300;
    EXPECT_EQ(s->Run(), 1);
    ASSERT_EQ(s->startErrors.size(), 1);
    EXPECT_EQ(s->startErrors[0],
              args.isEmpty() ? QStringLiteral("Das bereits laufende Kalorad 2026 hat nicht geantwortet. Bitte versuchen Sie es erneut.")
                             : QStringLiteral("Die Datei \"%1\" konnte nicht an das bereits laufende Kalorad 2026 übergeben werden, "
                                              "weil es nicht geantwortet hat. Bitte versuchen Sie es erneut.").arg(file));
    EXPECT_EQ(s->MainWindow(), nullptr);
  }
}

#ifdef KALORAD_PROGRAM
// SIGXFSZ in the process's ignored set, polled for up to 3 s (the program sets it first thing).
static bool IgnoresFileSizeSignal(qint64 pid) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 3000) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("SigIgn:") && (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGXFSZ - 1)) & 1) return true;
    QThread::msleep(20);
  }
  return false;
}

TEST_F(StartSequence, SecondProcessHandsItsFileToTheFirstAndEnds) {
  // The second process would inherit an ignored signal from this one.
  const auto previous = std::signal(SIGXFSZ, SIG_DFL);
  // This process plays the running instance of the program's executable.
  const QString program = QFileInfo(KALORAD_PROGRAM).canonicalFilePath();
  QTemporaryDir runtime;
  os::TInstanceGuard first(os::InstanceKey(program), runtime.path());
  ASSERT_FALSE(first.CheckPreviousInstance(1));
  QStringList received;
  first.SetHandler([&](const QString& f) { received << f; });

  for (const QStringList& args : {QStringList{"/w", "relativ/Haus.prj"}, QStringList{}}) {
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KALORAD_STARTUP_REPORT", "1");
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(home.path());
    second.start(program, args);
    ASSERT_TRUE(second.waitForStarted(5000));
    // Until this process serves its socket, the second one waits for the receipt: its own set-up
    // has made it ignore the file-size signal by then.
    EXPECT_TRUE(IgnoresFileSizeSignal(second.processId())) << args.join(' ').toStdString();
    QElapsedTimer t;
    t.start();
    while (second.state() != QProcess::NotRunning && t.elapsed() < 15000) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      second.waitForFinished(10);
    }
    EXPECT_EQ(second.state(), QProcess::NotRunning);
    EXPECT_EQ(second.exitCode(), 0);
    // It ended without a window of its own: no frame was ever painted.
    EXPECT_FALSE(second.readAllStandardError().contains("first paint"));
  }
  QApplication::processEvents();  // hand-overs are delivered after their receipt
  EXPECT_EQ(received, QStringList({home.filePath("relativ/Haus.prj"), QString()}));
  std::signal(SIGXFSZ, previous);
}

// The running instance answers a hand-over before it opens the file: a file it cannot open shows
// its box (here for 10 s, longer than the second start waits), the second start has ended
// meanwhile reporting success, and the program goes on serving hand-overs afterwards.
TEST_F(StartSequence, HandOverSurvivesALongModalBox) {
  const auto previous = std::signal(SIGXFSZ, SIG_DFL);
  const QString program = QFileInfo(KALORAD_PROGRAM).canonicalFilePath();
  QTemporaryDir runtime;
  os::TInstanceGuard first(os::InstanceKey(program), runtime.path());
  ASSERT_FALSE(first.CheckPreviousInstance(1));
  TfrmMain main(roots, nullptr);
  main.InitMain({});
  int boxes = 0;
  first.SetHandler([&](const QString& f) { main.WMCopyData(f); });
  WriteFileBytes(home.filePath("kaputt.xyz"), "x");

  auto startSecond = [&](const QStringList& args) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(home.path());
    p->start(program, args);
    return p;
  };
  QElapsedTimer t;
  t.start();
  qint64 secondEndedAt = -1;
  auto second = startSecond({home.filePath("kaputt.xyz")});
  QObject::connect(second.get(), &QProcess::finished, [&] { secondEndedAt = t.elapsed(); });
  // The box stays open for 10 s, then is dismissed.
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(10000, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QMessageBox") && w->isVisible()) {
          ++boxes;
          w->close();
        }
    });
  });
  while (t.elapsed() < 20000 && (boxes == 0 || secondEndedAt < 0)) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(boxes, 1);
  ASSERT_GE(secondEndedAt, 0);
  EXPECT_LT(secondEndedAt, 10000);
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);

  auto third = startSecond({});
  QElapsedTimer t3;
  t3.start();
  while (third->state() != QProcess::NotRunning && t3.elapsed() < 15000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    third->waitForFinished(10);
  }
  EXPECT_EQ(third->exitCode(), 0);
  first.SetHandler({});
  std::signal(SIGXFSZ, previous);
}
#endif
