#pragma once
// A private home for tests of the frame: every folder and settings file of the program lies in a
// temporary folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/FolderLayout.h"
#include "app/Main.h"
#include "app/project/Projekt.h"
#include "app/variants/VariantenDialoge.h"
#include "app/StartHooks.h"
#include "app/threads/InitDatabase.h"
#include "shared/KernelObjects.h"

class FrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) saved_.append(qgetenv(v));
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(".local/share").toUtf8());
    roots.Documents = home.filePath("Dokumente");
    roots.SharedData = home.filePath(".local/share");
    roots.Programs = "/usr/bin";
    roots.AppDir = home.filePath("prog");
    roots.ResourceDir = home.filePath("prog/Resource");
    QDir().mkpath(roots.ResourceDir);
    savedHooks_ = StartHooks();
    // The frame is tested without the kernel thread.
    StartHooks().StartKernelThread = [] { bKernelLoaded = true; };
    StartHooks().StartDatabaseThread = [] { bDatabaseLoaded = true; };
    StartHooks().ExitEngine = [] {};
    StartHooks().StartDownloadThread = [] {};  // no update check from tests
  }
  void TearDown() override {
    StartHooks() = savedHooks_;
    int i = 0;
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) qputenv(v, saved_[i++]);
  }
  QString Config(const QString& name) const {
    return roots.Documents + "/Nuvex/Kalorad 2026/Config/" + name;
  }

  QTemporaryDir home;
  TFolderRoots roots;

private:
  QList<QByteArray> saved_;
  TStartHooks savedHooks_;
};

// Tests of the main window and its children: the window made as the program's start makes it, with
// the start threads taken as done, and a timer standing in for the user at modal windows.
class MainWindowTest : public FrameTest {
protected:
  void TearDown() override {
    CloseMain();
    FrameTest::TearDown();
  }

  // Makes the main window; the database and the kernel count as loaded.
  void MakeMain() {
    InstallProjektWindowHooks();
    main = std::make_unique<TfrmMain>(roots, nullptr);
    main->InitMain({});
    bDatabaseLoaded = true;
    bKernelLoaded = true;
  }
  // Shows it, at `size` where one is given, and lets its first events through.
  void ShowMain(QSize size = {}) {
    if (size.isValid()) main->resize(size);
    main->show();
    QApplication::processEvents();
  }
  void StartMain(QSize size = {}) {
    MakeMain();
    ShowMain(size);
  }

  // From now on, every `ms` milliseconds the modal window in front (null while there is none) is
  // passed to `answer`.
  void AnswerModals(std::function<void(QWidget*)> answer, int ms) {
    modalTimer = std::make_unique<QTimer>();
    QObject::connect(modalTimer.get(), &QTimer::timeout, [answer = std::move(answer)] { answer(QApplication::activeModalWidget()); });
    modalTimer->start(ms);
  }
  // Message boxes are noted in `boxes` and answered with `button`, or where that is NoButton with
  // their default button (Ok where they have none).
  void AnswerBoxes(QMessageBox::StandardButton button, int ms) {
    AnswerModals([this, button](QWidget* modal) { AnswerBox(modal, button); }, ms);
  }
  bool AnswerBox(QWidget* modal, QMessageBox::StandardButton button) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return false;
    boxes << box->text();
    if (button == QMessageBox::NoButton) button = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::Ok;
    box->done(button);
    return true;
  }
  // A dialog is noted in `titles` by its title and cancelled.
  static bool RejectDialog(QWidget* modal, QStringList& titles) {
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (!dialog) return false;
    titles << dialog->windowTitle();
    dialog->reject();
    return true;
  }

  // A new project by its menu command (residential by default), the active child after it.
  TfrmProjekt* NewProject(const char* command = "NeuProjektWG") {
    main->Action(QString::fromLatin1(command))->trigger();
    return ActiveProject();
  }
  TfrmProjekt* ActiveProject() {
    QApplication::processEvents();
    return qobject_cast<TfrmProjekt*>(main->ActiveChild());
  }
  // "Neue Variante..." of the project menu, the dialog filled in as a user does: the name and,
  // where one is given, the first short text.
  void NewVariant(const QString& name = QStringLiteral("Variante 1"), const QString& shortText = {}) {
    const auto saved = VariantenDialogAnswer;
    VariantenDialogAnswer = [name, shortText](QDialog& d) {
      auto* dlg = qobject_cast<TfrmVarNeu*>(&d);
      if (!dlg) return int(QDialog::Rejected);
      dlg->edtVarNeu->setText(name);
      emit dlg->edtVarNeu->editingFinished();
      if (!shortText.isEmpty()) dlg->edtKurz1->insert(shortText);  // as typed or pasted
      dlg->accept();
      return dlg->result();
    };
    main->Action("mmProjektNeueVar")->trigger();
    VariantenDialogAnswer = saved;
  }

  // Closes the main window with its children unsaved, then stops answering modal windows.
  void CloseMain() {
    if (main)
      for (QMdiSubWindow* sub : main->MdiArea()->subWindowList())
        if (auto* p = qobject_cast<TfrmProjekt*>(sub->widget())) p->AskSaveChanges = [](const QString&) { return int(QMessageBox::No); };
    main.reset();
    modalTimer.reset();
  }

  std::unique_ptr<TfrmMain> main;
  QStringList boxes;
  std::unique_ptr<QTimer> modalTimer;
};
