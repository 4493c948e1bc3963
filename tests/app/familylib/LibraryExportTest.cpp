// The library exports of the main window's export menu: a file that cannot be written completely
// is reported, and the export written before under that name stays whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>

#include "../frame/FrameFixture.h"
#include "FileSizeLimit.h"
#include "TestSupport.h"
#include "app/familylib/LibraryExchangeCommands.h"
#include "components/library/DataPacket.h"
#include "components/library/Datenmodul.h"
#include "components/library/LibraryContent.h"
#include "components/library/LibraryDialogs.h"
#include "components/library/LibraryLayouts.h"
#include "os/ProcessSetup.h"
#include "SilentLibraryDialogs.h"

namespace {

// Runs two material exports of the main window's export menu against temporary library folders and
// checks what happens when a write is cut short. Setup fills both folders, opens their tables
// through a private data module and puts that in the global Data before the window starts. The
// test then triggers the menu actions as a user would, while a timer answers message boxes and
// notes their texts for the checks.
class LibraryExport : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    const QString res = QStringLiteral(KALORAD_SOURCE_RESOURCES);
    const QString db = libraryDir.filePath(QStringLiteral("DB")), def = libraryDir.filePath(QStringLiteral("Default"));
    QDir().mkpath(db);
    QDir().mkpath(def);
    EnsureLibraryFolder(db, LibraryLayouts::LibraryFolderTables(), QDir(res).filePath(QStringLiteral("DB")));
    EnsureLibraryFolder(def, LibraryLayouts::StandardFolderTables(), QDir(res).filePath(QStringLiteral("Default")));
    data = std::make_unique<TData>();
    data->Dialogs = &silent;
    data->AdsConnection.SetConnectPath(db);
    data->AdsConnectionStandard.SetConnectPath(def);
    data->AdsConnection.Connect();
    data->AdsConnectionStandard.Connect();
    data->OpenLibraryTables();
    previous = Data;
    Data = data.get();
    StartMain();
    // NoButton makes the timer press each box's default button, or Ok where it has none; without
    // it a modal box would block trigger().
    AnswerBoxes(QMessageBox::NoButton, 20);
  }
  void TearDown() override {
    LibraryExportFileName = nullptr;
    // The base closes the main window here, so Data goes back to its earlier value only once that
    // window is gone.
    MainWindowTest::TearDown();
    Data = previous;
  }
  QAction* ExportAction(const QString& text) const {
    auto* menu = main->findChild<QMenu*>(QStringLiteral("mmExport"));
    if (!menu) return nullptr;
    for (QAction* a : menu->actions())
      if (a->text() == text) return a;
    return nullptr;
  }

  // Declared before data, so the folder is removed only after the data module using it is
  // destroyed.
  QTemporaryDir libraryDir;
  TSilentDialogs silent;
  std::unique_ptr<TData> data;
  TData* previous = nullptr;
};

TEST_F(LibraryExport, FailedWriteIsReportedAndKeepsTheEarlierExport) {
  // A write beyond the limit fails with EFBIG, as on a full disk, instead of ending the process.
  os::PrepareProcess();
  const QString file = home.filePath(QStringLiteral("Baustoffe.xml"));
  LibraryExportFileName = [file] { return file; };
  for (const QString& command : {QStringLiteral("&Baustoff-Datenbank"), QStringLiteral("Baustoffe zu Brikolon")}) {
    QAction* exportMaterials = ExportAction(command);
    ASSERT_NE(exportMaterials, nullptr) << command.toStdString();
    // Both commands write to the same name, so a leftover from the first could pass for the
    // second's output.
    QFile::remove(file);
    boxes.clear();
    exportMaterials->trigger();
    const QByteArray whole = ReadFileBytes(file);
    // The export must exceed the 4000 used as the limit below, or the limited write would fit and
    // nothing would fail.
    ASSERT_GT(whole.size(), 4000) << command.toStdString();
    EXPECT_FALSE(boxes.join("|").contains(QStringLiteral("nicht geschrieben"))) << boxes.join("|").toStdString();

    boxes.clear();
    WithFileSizeLimit(4000, [&] { exportMaterials->trigger(); });
    EXPECT_TRUE(boxes.join("|").contains(QStringLiteral("Die Datei ") + file + QStringLiteral(" konnte nicht geschrieben werden")))
        << command.toStdString() << ": " << boxes.join("|").toStdString();
    EXPECT_TRUE(ReadFileBytes(file) == whole) << command.toStdString() << ": the earlier export changed";
  }
  // What was written reads back as the library's materials.
  LibraryExportFileName = [file] { return file; };
  // The loop ends with the other command's export under this name, so the material database is
  // written again before it is read.
  ExportAction(QStringLiteral("&Baustoff-Datenbank"))->trigger();
  EXPECT_EQ(TDataPacket::ReadFile(file).Rows.size(), data->BSTTabelle.RecordCount());
}

}  // namespace
