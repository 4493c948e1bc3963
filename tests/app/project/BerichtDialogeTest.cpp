// The format dialog of a report module and the user-variables dialog as a user works them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>

#include "app/project/dialogs/BerichtDialoge.h"
#include "base/Cp1252.h"
#include "memtable/MemField.h"
#include "project/state/ProjektZustand.h"
#include "shared/AppFolders.h"

TEST(BerichtDialoge, FormatDialogKeepsTheFourBoxes) {
  // 37 = page number, heading, new page after: the heading and the page-after boxes are ticked;
  // OK unchanged keeps bits 4 and 32 only.
  TfrmBausteinFormat d(nullptr, 37, icText, QStringLiteral("/nirgends/Text.rtf"));
  EXPECT_TRUE(d.HeadlineCheckBox->isChecked());
  EXPECT_TRUE(d.NewAfterCheckBox->isChecked());
  EXPECT_FALSE(d.NewBeforeCheckBox->isChecked());
  EXPECT_FALSE(d.LinecontCheckBox->isChecked());
  EXPECT_FALSE(d.cbVorgabe->isChecked());
  d.done(QDialog::Accepted);
  EXPECT_EQ(d.Format, 36);
  TfrmBausteinFormat e(nullptr, 0, icGrafik, QString());
  e.LinecontCheckBox->setChecked(true);
  e.NewBeforeCheckBox->setChecked(true);
  e.done(QDialog::Rejected);
  EXPECT_EQ(e.Format, 24);
}

TEST(BerichtDialoge, UserVariablesKeysRowsAndDefaults) {
  QTemporaryDir dir;
  TAppFolders folders = AppFolders();
  const TAppFolders before = folders;
  folders.UserConfigPath = dir.path() + QLatin1Char('/');
  SetAppFolders(folders);

  const QList<TUserVariable> memo = UserVariablesOf(QStringLiteral("Höhe=2,5;m\r\nohne Semikolon\r\nLeer=;\r\n"));
  ASSERT_EQ(memo.size(), 3);
  EXPECT_EQ(memo[0], (TUserVariable{QStringLiteral("Höhe"), QStringLiteral("2,5"), QStringLiteral("m")}));
  EXPECT_EQ(memo[1], (TUserVariable{QString(), QString(), QStringLiteral("ohne Semikolon")}));

  TfrmBVariablen d(nullptr, prjWG);
  d.SetRows(memo);
  d.show();
  EXPECT_EQ(d.StringGrid->item(0, 1)->text(), QStringLiteral("Höhe"));
  EXPECT_EQ(d.StringGrid->item(19, 0)->text(), QStringLiteral("20"));
  // Typing into a value cell: "." becomes ",", "#", ";" and "=" are swallowed.
  d.StringGrid->setCurrentCell(2, 2);
  d.StringGrid->editItem(d.StringGrid->item(2, 2));
  auto* editor = d.StringGrid->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->clear();
  for (QChar c : QStringLiteral("1.5#;=")) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(editor, &press);
  }
  EXPECT_EQ(editor->text(), QStringLiteral("1,5"));
  d.StringGrid->setCurrentCell(0, 1);
  EXPECT_EQ(d.Rows()[2].Value, QStringLiteral("1,5"));
  EXPECT_EQ(UserVariablesMemo(d.Rows()).split(QStringLiteral("\r\n")).size(), 20);

  // "Abbruch" with the box ticked stores nothing; OK stores names and units, 20 lines.
  d.cbVorgabe->setChecked(true);
  d.done(QDialog::Rejected);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("bvvor3.adb"))));
  TfrmBVariablen ok(nullptr, prjWG);
  ok.SetRows(memo);
  ok.cbVorgabe->setChecked(true);
  ok.done(QDialog::Accepted);
  QFile f(dir.filePath(QStringLiteral("bvvor3.adb")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList lines = cp1252::Decode(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 20);
  EXPECT_EQ(lines[0], QStringLiteral("Höhe=;m"));
  EXPECT_EQ(lines[19], QStringLiteral("=;"));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("bvvor2.adb"))));
  // A new project reads a default set in the ANSI code page as such.
  TProjektZustand z(prjWG);
  z.InitNewProjekt(dir.filePath(QStringLiteral("bvvor3.adb")));
  EXPECT_TRUE(z.PTabellen.ProjektTabelle.FieldByName(QStringLiteral("Variablen")).AsString().startsWith(QStringLiteral("Höhe=;m\r\n")));
  SetAppFolders(before);
}
