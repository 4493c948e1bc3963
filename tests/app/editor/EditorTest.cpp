#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextEdit>
#include <QFileInfo>
#include <QMainWindow>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QAction>
#include <QComboBox>
#include <QTextTable>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QListWidget>
#include <QMenu>

#include "app/editor/Editor.h"
#include "app/editor/EditorDialogs.h"
#include "app/editor/EditorFormatDialogs.h"
#include <QTextList>
#include <QCheckBox>
#include <QPushButton>
#include "shared/AppFolders.h"
#include "app/widgets/FormPlacement.h"
#include "settings/RegIniFile.h"
#include "settings/RegStore.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/SpellChecker.h"

namespace {
// Runs the event loop until the editor has counted its pages in the background; false after `ms`.
bool WaitForPages(TfrmEditor& editor, int ms = 10000) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, [&loop] { loop.exit(1); });
  QObject::connect(&editor, &TfrmEditor::PagesCounted, &loop, [&loop] { loop.exit(0); });
  return loop.exec() == 0;
}
}  // namespace

TEST(Editor, OpensTextBlockMarksMisspeltWordAndSaves) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("baustein.rtf"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs18 Die W\\'e4rmed\\'e4mmung des Geb\\'e4udes ist gut. Fennster\\par}");
  f.close();
  TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
  editor.LoadFile(path);
  editor.show();
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("Editor - ") + path);
  if (!editor.SpellChecker()->IsValid()) GTEST_SKIP() << "kein deutsches Wörterbuch";
  const QList<QPair<int, int>> marked = editor.MarkedWords();
  ASSERT_EQ(marked.size(), 1);
  const QString text = editor.Document().Body()->toPlainText();
  EXPECT_EQ(text.mid(marked[0].first, marked[0].second), QStringLiteral("Fennster"));
  // The marks are no part of the document: saved and read back, the text is the same.
  editor.TextEdit()->moveCursor(QTextCursor::End);
  editor.TextEdit()->insertPlainText(QStringLiteral(" Ende"));
  editor.Save();
  richtext::TRichDocument back;
  richtext::LoadRtfFile(back, path);
  EXPECT_EQ(back.Body()->toPlainText().trimmed(), QString::fromUtf8("Die Wärmedämmung des Gebäudes ist gut. Fennster Ende"));
  EXPECT_FALSE(editor.Modified());
}

// Counting a document's pages lays it out once more; after a file is read the count waits until
// the text has been painted, so that the first page shows without that wait. After a change the
// pages are counted again.
TEST(Editor, PagesOfAReadFileAreCountedAfterItShows) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("seiten.rtf"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 eins\\page zwei\\page drei\\par}");
  f.close();
  TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
  editor.LoadFile(path);
  auto wait = [](int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  };
  wait(600);
  EXPECT_EQ(editor.PageCount(), 1);
  editor.show();
  wait(900);
  EXPECT_EQ(editor.PageCount(), 3);
  // A change is counted again in the background, and the indicator shows the new count.
  editor.TextEdit()->moveCursor(QTextCursor::End);
  editor.InsertPageBreak();
  editor.TextEdit()->insertPlainText(QStringLiteral("vier"));
  ASSERT_TRUE(WaitForPages(editor));
  EXPECT_EQ(editor.PageCount(), 4);
  EXPECT_TRUE(editor.StatusText().startsWith(QStringLiteral("Seite 4/4 "))) << editor.StatusText().toStdString();
}

// A file is read into a body that is not laid out on the way; it is laid out once afterwards, in
// the page views and in "Normal" alike.
TEST(Editor, ReadFileIsLaidOutInEveryView) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("text.rtf"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 eins\\par zwei\\page drei\\par}");
  f.close();
  for (const TViewMode mode : {TViewMode::Layout, TViewMode::Normal}) {
    TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
    editor.SetViewMode(mode);
    editor.show();
    const QSizeF before = editor.Document().Body()->pageSize();
    editor.LoadFile(path);
    QApplication::processEvents();
    QTextDocument* body = editor.Document().Body();
    EXPECT_EQ(body->pageSize(), before) << int(mode);
    EXPECT_GT(body->documentLayout()->documentSize().height(), 0) << int(mode);
    for (QTextBlock b = body->begin(); b.isValid(); b = b.next()) EXPECT_GT(b.layout()->lineCount(), 0) << int(mode) << " " << b.text().toStdString();
  }
}

TEST(Editor, MarkupPrintModeAndTableNames) {
  TfrmEditor editor(nullptr, QString(), nullptr, 0, false);
  editor.InsertVariable(101);
  editor.InsertChartPlaceholder(QStringLiteral("Endenergie"));
  EXPECT_EQ(editor.Document().Body()->toPlainText(), QStringLiteral("#V101{{#G\"Endenergie\";Stammdaten}}"));
  EXPECT_FALSE(editor.Document().Variables.contains(QStringLiteral("PrintHeaderFooter")));
  editor.SetPrintHeaderFooter(0);
  EXPECT_EQ(editor.Document().Variables.value(QStringLiteral("PrintHeaderFooter")), QStringLiteral("0"));
  EXPECT_FALSE(editor.RenameTableAtCursor(QStringLiteral("X")));
  QTextCursor c = editor.TextEdit()->textCursor();
  c.insertTable(1, 1);
  editor.TextEdit()->setTextCursor(c);
  EXPECT_TRUE(editor.RenameTableAtCursor(QStringLiteral("A[1]")));
  EXPECT_EQ(editor.TableNameAtCursor(), QStringLiteral("A1"));
  EXPECT_EQ(TfrmEditor::VorgabeFile(QStringLiteral("Projekt-Beschreibung")), QStringLiteral("prjvorg.rtf"));
  EXPECT_EQ(TfrmEditor::VorgabeFile(QStringLiteral("Bericht-Beschreibung")), QStringLiteral("bervorg.rtf"));
  EXPECT_THROW(editor.LoadTextBlock(QStringLiteral("/tmp"), QStringLiteral("../etc/passwd")), std::exception);
}

TEST(Editor, MemoFieldIsWrittenOnSave) {
  QByteArray stored = "{\\rtf1 alt\\par}";
  TEditorMemo memo{[&] { return stored; }, [&](const QByteArray& b) { stored = b; }};
  TfrmEditor editor(nullptr, QString(), &memo, 2, true);
  editor.SetOpenFilename(QStringLiteral("Projekt-Beschreibung"));
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("Projekt-Beschreibung"));
  EXPECT_EQ(editor.Document().Body()->toPlainText().trimmed(), QStringLiteral("alt"));
  editor.TextEdit()->moveCursor(QTextCursor::End);
  editor.TextEdit()->insertPlainText(QStringLiteral("neu"));
  editor.Save();
  EXPECT_TRUE(stored.contains("neu"));
}

// A modal editor (a description of the project) opens over its owner's main window at a size to
// write in, not at its size hint in the screen's corner.
TEST(Editor, ModalEditorOpensOverItsOwnersMainWindow) {
  QMainWindow main;
  main.setGeometry(main.screen()->availableGeometry().adjusted(30, 20, -30, -20));
  auto* owner = new QWidget(&main);
  main.setCentralWidget(owner);
  main.show();
  TEditorMemo memo{[] { return QByteArray("{\\rtf1 Text\\par}"); }, [](const QByteArray&) {}};
  auto* editor = new TfrmEditor(owner, QString(), &memo, 2, true);
  editor->setAttribute(Qt::WA_DeleteOnClose);
  editor->setWindowFlag(Qt::Window);
  editor->show();
  QApplication::processEvents();
  const QRect g = editor->frameGeometry(), area = main.geometry();
  EXPECT_TRUE(area.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
  EXPECT_GE(g.width(), std::min(area.width(), 900));
  EXPECT_GE(g.height(), std::min(area.height(), 640));
  EXPECT_NEAR(g.center().x(), area.center().x(), 2);
  EXPECT_NEAR(g.center().y(), area.center().y(), 2);
  // Shown again (after the user moved it) it stays where it is.
  editor->hide();
  editor->move(area.topLeft());
  editor->show();
  QApplication::processEvents();
  EXPECT_EQ(editor->frameGeometry().topLeft(), area.topLeft());
  editor->close();
}

// A document window opened without a stored place takes the main window's free area, not its
// size hint.
TEST(Editor, DocumentWindowTakesTheFreeArea) {
  QMainWindow main;
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  main.resize(1200, 800);
  main.show();
  QApplication::processEvents();
  TfrmEditor* editor = OpenEditorWindow(area);
  ASSERT_NE(editor, nullptr);
  QApplication::processEvents();
  ASSERT_EQ(area->subWindowList().size(), 1);
  EXPECT_FALSE(editor->PlacementRestored());
  EXPECT_EQ(area->subWindowList().first()->geometry(), QRect(QPoint(0, 0), area->viewport()->size()));
  area->closeAllSubWindows();
}

// A document window opens where the user left the last one: the place of its frame in the area is
// stored, not that of the editor inside it (which gave every later report a strip of a window).
TEST(Editor, DocumentWindowOpensWhereTheLastOneWasLeft) {
  const QTemporaryDir dir;
  TRegStore store(dir.filePath("reg.ini"));
  TRegIniFile ini(store, "Einstellungen");
  TFormPlacement::SetStore(&ini);
  QMainWindow main;
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  main.resize(1200, 800);
  main.show();
  QApplication::processEvents();
  ASSERT_NE(OpenEditorWindow(area), nullptr);
  QApplication::processEvents();
  const QRect placed(40, 30, 900, 600);
  area->subWindowList().first()->setGeometry(placed);
  area->closeAllSubWindows();
  QApplication::processEvents();
  ASSERT_TRUE(area->subWindowList().isEmpty());

  TfrmEditor* next = OpenEditorWindow(area);
  ASSERT_NE(next, nullptr);
  QApplication::processEvents();
  ASSERT_EQ(area->subWindowList().size(), 1);
  EXPECT_TRUE(next->PlacementRestored());
  EXPECT_EQ(area->subWindowList().first()->geometry(), placed);

  // Left maximised, it keeps the place it had before.
  area->subWindowList().first()->showMaximized();
  area->closeAllSubWindows();
  QApplication::processEvents();
  ASSERT_NE(OpenEditorWindow(area), nullptr);
  QApplication::processEvents();
  ASSERT_EQ(area->subWindowList().size(), 1);
  EXPECT_EQ(area->subWindowList().first()->geometry(), placed);
  area->closeAllSubWindows();
  TFormPlacement::SetStore(nullptr);
}

// The program's own words are not marked; a word one editor adds to the user dictionary is not
// marked in the next editor either, and reaches the user dictionary file.
TEST(Editor, OwnWordsAndAddedUserWordsAreNotMarked) {
  QTemporaryDir dir;
  const TAppFolders saved = AppFolders();
  TAppFolders folders = saved;
  folders.DBPath = dir.path() + QStringLiteral("/");
  folders.ResPath = QStringLiteral(KALORAD_SOURCE_RESOURCES "/");
  SetAppFolders(folders);
  const QString path = dir.filePath(QStringLiteral("text.rtf"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Prim\\'e4renergiebedarf der opaken H\\'fcllfl\\'e4che nach GEG, "
          "Q{\\sub w,outg} Kaloradwurz Fennster\\par}");
  f.close();
  const auto marked = [](TfrmEditor& e) {
    QStringList words;
    const QString text = e.Document().Body()->toPlainText();
    for (const auto& m : e.MarkedWords()) words << text.mid(m.first, m.second);
    return words;
  };
  {
    auto first = std::make_unique<TfrmEditor>(nullptr, QStringLiteral("Test"), nullptr, 0, false);
    first->LoadFile(path);
    if (!first->SpellChecker()->IsValid()) {
      SetAppFolders(saved);
      GTEST_SKIP() << "kein deutsches Wörterbuch";
    }
    EXPECT_EQ(marked(*first), QStringList({QStringLiteral("Kaloradwurz"), QStringLiteral("Fennster")}));
    first->SpellChecker()->AddWord(QStringLiteral("Kaloradwurz"));
    TfrmEditor next(nullptr, QStringLiteral("Test"), nullptr, 0, false);
    next.LoadFile(path);
    EXPECT_EQ(marked(next), QStringList({QStringLiteral("Fennster")}));
    first.reset();
  }
  QFile user(dir.filePath(QStringLiteral("userdic.dic")));
  ASSERT_TRUE(user.open(QIODevice::ReadOnly));
  EXPECT_EQ(user.readAll(), QByteArray("Kaloradwurz\n"));
  SetAppFolders(saved);
}

// The save and PDF dialogs start beside the document's file, where a report shown without being
// saved would have been written, in the project's folder for a description, else in the user's
// folder: never in the program's working directory.
TEST(Editor, SaveDialogsStartWhereTheDocumentBelongs) {
  const TAppFolders saved = AppFolders();
  TAppFolders folders = saved;
  folders.UserPath = QStringLiteral("/home/berater/Kalorad/");
  SetAppFolders(folders);
  struct Case { QString file, folder, name, pdf; };
  const Case cases[] = {
      {"/projekte/Haus/Bericht.rtf", "", "", "/projekte/Haus/Bericht.pdf"},
      {"", "/projekte/Haus", "Haus_Bericht", "/projekte/Haus/Haus_Bericht.pdf"},
      {"Projekt-Beschreibung", "/projekte/Haus/", "", "/projekte/Haus/Projekt-Beschreibung.pdf"},
      {"", "", "", "/home/berater/Kalorad/"},
  };
  for (const Case& c : cases) {
    TfrmEditor editor(nullptr, QString(), nullptr, 0, true);
    editor.SetOpenFilename(c.file);
    editor.SetDialogStart(c.folder, c.name);
    EXPECT_EQ(editor.DialogStart(QStringLiteral(".pdf")), c.pdf) << c.file.toStdString();
  }
  SetAppFolders(saved);
}

TEST(Editor, HeaderAndFooterTravelAsOneFile) {
  QTemporaryDir dir;
  TfrmEditor a(nullptr, QString(), nullptr, 0, false);
  QTextCursor(a.Document().Header()).insertText(QStringLiteral("Kopf"));
  QTextCursor f(a.Document().Footer());
  f.insertText(QStringLiteral("Seite "));
  richtext::InsertField(f, richtext::TFieldKind::Page);
  a.SaveHeaderFooter(dir.filePath(QStringLiteral("hf.rtf")));
  TfrmEditor b(nullptr, QString(), nullptr, 0, false);
  b.TextEdit()->insertPlainText(QStringLiteral("Text bleibt"));
  b.LoadHeaderFooter(dir.filePath(QStringLiteral("hf.rtf")));
  EXPECT_EQ(b.Document().Header()->toPlainText(), QStringLiteral("Kopf"));
  EXPECT_EQ(b.Document().Footer()->toPlainText(), QStringLiteral("Seite 1"));
  EXPECT_EQ(b.Document().Body()->toPlainText(), QStringLiteral("Text bleibt"));
  EXPECT_THROW(b.LoadHeaderFooter(dir.filePath(QStringLiteral("fehlt.rtf"))), std::exception);
  EXPECT_EQ(b.Document().Header()->toPlainText(), QStringLiteral("Kopf"));
}

TEST(Editor, TableNameDialogSwallowsBrackets) {
  TfrmTableName dlg(nullptr, QStringLiteral("TBL_1"));
  dlg.edtNewName->clear();
  dlg.edtNewName->setFocus();
  for (const char* key : {"A", "[", "1", "]", "="}) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
    QApplication::sendEvent(dlg.edtNewName, &press);
  }
  EXPECT_EQ(dlg.edtNewName->text(), QStringLiteral("A1"));
  EXPECT_EQ(dlg.edtOldName->text(), QStringLiteral("TBL_1"));
  EXPECT_TRUE(dlg.edtOldName->isReadOnly());
}

TEST(Editor, CloseQueryOfMemoFields) {
  int asked = 0;
  TfrmEditor::Host().AskSave = [&](QWidget*, const QString& text) {
    ++asked;
    EXPECT_EQ(text, QString::fromUtf8("Änderungen in 'Varianten-Beschreibung' speichern?"));
    return int(QMessageBox::No);
  };
  QByteArray stored = "{\\rtf1 alt\\par}";
  TEditorMemo memo{[&] { return stored; }, [&](const QByteArray& b) { stored = b; }};
  {
    TfrmEditor unchanged(nullptr, QString(), &memo, 2, true);
    unchanged.SetOpenFilename(QStringLiteral("Varianten-Beschreibung"));
    EXPECT_TRUE(unchanged.close());
    EXPECT_EQ(asked, 0);
  }
  TfrmEditor changed(nullptr, QString(), &memo, 2, true);
  changed.SetOpenFilename(QStringLiteral("Varianten-Beschreibung"));
  changed.TextEdit()->insertPlainText(QStringLiteral("neu"));
  EXPECT_TRUE(changed.close());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(stored, QByteArray("{\\rtf1 alt\\par}"));
  // Ctrl+K twice leaves italic as it was and does not touch bold.
  changed.ToggleItalic();
  changed.ToggleItalic();
  EXPECT_FALSE(changed.TextEdit()->fontItalic());
  EXPECT_LT(changed.TextEdit()->fontWeight(), QFont::DemiBold);
  TfrmEditor::Host().AskSave = nullptr;
}

TEST(Editor, PictureFilesByExtension) {
  QTemporaryDir dir;
  QImage img(40, 20, QImage::Format_RGB32);
  img.fill(Qt::green);
  ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("bild.png"))));
  QFile::copy(dir.filePath(QStringLiteral("bild.png")), dir.filePath(QStringLiteral("bild.txt")));
  TfrmEditor editor(nullptr, QString(), nullptr, 0, false);
  EXPECT_FALSE(editor.InsertPictureFile(dir.filePath(QStringLiteral("bild.txt"))));
  EXPECT_TRUE(editor.InsertPictureFile(dir.filePath(QStringLiteral("bild.png"))));
  EXPECT_EQ(editor.Document().Images().size(), 1);
}

// The page indicator follows the pagination of the document; printing works on a copy, so the
// text on screen keeps its page size and its spelling marks.
TEST(Editor, PageIndicatorAndPrintingLeaveTheScreenAlone) {
  TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
  editor.show();
  EXPECT_FALSE(editor.Modified());  // a new, untouched document has nothing to save
  QTextCursor c(editor.Document().Body());
  c.insertText(QStringLiteral("Seite eins"));
  editor.TextEdit()->setTextCursor(c);
  editor.InsertPageBreak();
  editor.TextEdit()->insertPlainText(QStringLiteral("Seite zwei"));
  const int onPage2 = editor.TextEdit()->textCursor().position();
  editor.InsertPageBreak();
  editor.TextEdit()->insertPlainText(QStringLiteral("Seite drei"));
  QTextCursor at(editor.Document().Body());
  at.setPosition(onPage2 - 2);
  editor.TextEdit()->setTextCursor(at);
  editor.RefreshPagination();
  EXPECT_EQ(editor.PageCount(), 3);
  EXPECT_TRUE(editor.StatusText().startsWith(QStringLiteral("Seite 2/3 "))) << editor.StatusText().toStdString();

  const QSizeF pageSize = editor.Document().Body()->pageSize();
  QTemporaryDir dir;
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("druck.pdf")));
  editor.PrintTo(printer);
  EXPECT_EQ(editor.Document().Body()->pageSize(), pageSize);
  EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("druck.pdf"))).size(), 0);
}

TEST(Editor, SaveNamesTakeTheFilterExtensionAndEndingClosesTheFrame) {
  EXPECT_EQ(WithFilterSuffix(QStringLiteral("/t/brief"), QStringLiteral("RTF-Dateien (*.rtf)")), QStringLiteral("/t/brief.rtf"));
  EXPECT_EQ(WithFilterSuffix(QStringLiteral("/t/brief.txt"), QStringLiteral("RTF-Dateien (*.rtf)")), QStringLiteral("/t/brief.txt"));
  EXPECT_EQ(WithFilterSuffix(QStringLiteral("/t/brief"), QStringLiteral("OpenDocument-Text (*.odt)")), QStringLiteral("/t/brief.odt"));

  QMdiArea area;
  area.show();
  TfrmEditor* editor = OpenEditorWindow(&area);
  ASSERT_EQ(area.subWindowList().size(), 1);
  EXPECT_FALSE(editor->Modified());
  editor->CloseWindow();  // "Editor beenden"
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

// A report layout is edited in work mode 3: the text shows the page header.
// In "Layout" the sheets are the printed pages: a table that print moves to the next page so as not
// to split it starts the next sheet too, and the footer's page fields show the sheet's number and
// the page count on the sheets the print mode gives a footer. None of that changes the document.
TEST(Editor, SheetsBreakAndNumberTheirPagesAsPrinted) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("seiten.rtf"));
  {
    richtext::TRichDocument d;
    QTextCursor f(d.Footer());
    f.insertText(QStringLiteral("Seite "));
    richtext::InsertField(f, richtext::TFieldKind::Page, {}, QStringLiteral("1"));
    f.insertText(QStringLiteral(" von "));
    richtext::InsertField(f, richtext::TFieldKind::NumPages, {}, QStringLiteral("1"));
    QTextCursor b(d.Body());
    for (int i = 1; i <= 55; ++i) b.insertText(QStringLiteral("Zeile %1\n").arg(i));
    b.insertTable(12, 2);
    b.movePosition(QTextCursor::End);
    b.insertText(QStringLiteral("Ende"));
    richtext::SaveRtfFile(d, path);
  }
  TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
  editor.resize(900, 700);
  editor.LoadFile(path);
  const QByteArray saved = richtext::WriteRtf(editor.Document());
  QTextDocument* body = editor.Document().Body();
  const bool undoAvailable = body->isUndoAvailable();
  editor.SetViewMode(TViewMode::Layout);
  editor.show();
  ASSERT_TRUE(WaitForPages(editor));
  ASSERT_EQ(editor.PageCount(), 2);
  const int tableStart = richtext::AllTables(body).first()->firstPosition();
  EXPECT_EQ(editor.View()->PageOfPosition(tableStart), 1);
  EXPECT_EQ(editor.View()->PageOfPosition(body->characterCount() - 1), 1);
  EXPECT_EQ(editor.View()->SheetText(true, 0), QStringLiteral("Seite 1 von 2"));
  EXPECT_EQ(editor.View()->SheetText(true, 1), QStringLiteral("Seite 2 von 2"));
  EXPECT_FALSE(editor.Modified());
  EXPECT_EQ(body->isUndoAvailable(), undoAvailable);
  EXPECT_EQ(richtext::WriteRtf(editor.Document()), saved);
  // Typing keeps the break; undo takes the typing back, and the sheets break as before.
  editor.TextEdit()->setTextCursor(QTextCursor(body));
  editor.TextEdit()->insertPlainText(QStringLiteral("Anfang "));
  ASSERT_TRUE(WaitForPages(editor));
  EXPECT_EQ(editor.View()->PageOfPosition(richtext::AllTables(body).first()->firstPosition()), 1);
  editor.TextEdit()->undo();
  EXPECT_EQ(body->toPlainText().left(5), QStringLiteral("Zeile"));
  ASSERT_TRUE(WaitForPages(editor));
  EXPECT_EQ(editor.View()->PageOfPosition(richtext::AllTables(body).first()->firstPosition()), 1);
  // "Nicht auf der ersten Seite": no footer on the first sheet.
  editor.SetPrintHeaderFooter(2);
  EXPECT_EQ(editor.View()->SheetText(true, 0), QString());
  EXPECT_EQ(editor.View()->SheetText(true, 1), QStringLiteral("Seite 2 von 2"));
}

TEST(Editor, LayoutModeEditsThePageHeader) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Layout.rtf"));
  {
    richtext::TRichDocument d;
    QTextCursor(d.Header()).insertText(QStringLiteral("Firmenkopf"));
    QTextCursor(d.Body()).insertText(QStringLiteral("Text"));
    richtext::SaveRtfFile(d, path);
  }
  TfrmEditor editor(nullptr, QStringLiteral("Layout"), nullptr, 3, true);
  editor.LoadFile(path);
  EXPECT_EQ(editor.EditedDocument(), editor.Document().Header());
  EXPECT_EQ(editor.TextEdit()->toPlainText().trimmed(), QStringLiteral("Firmenkopf"));
  EXPECT_FALSE(editor.Modified());
  editor.TextEdit()->moveCursor(QTextCursor::End);
  editor.TextEdit()->insertPlainText(QStringLiteral(" GmbH"));
  EXPECT_TRUE(editor.Modified());
  editor.Save();
  richtext::TRichDocument back;
  richtext::LoadRtfFile(back, path);
  EXPECT_EQ(back.Header()->toPlainText().trimmed(), QStringLiteral("Firmenkopf GmbH"));
  EXPECT_EQ(back.Body()->toPlainText().trimmed(), QStringLiteral("Text"));
}

// A written report (or a loaded file) starts the editor's history: "Rückgängig" takes back what
// the consultant changed afterwards, never the report itself.
TEST(Editor, UndoNeverTakesBackTheWrittenReport) {
  richtext::TRichDocument written;
  QTextCursor c(written.Body());
  c.insertText(QStringLiteral("Kurzergebnisse\nPrimärenergiebedarf gesamt Qp 15.684 kWh/a"));
  TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
  editor.ShowWritten(written, QString());
  editor.show();
  QTextDocument* body = editor.TextEdit()->document();
  EXPECT_FALSE(editor.UndoAction()->isEnabled());
  EXPECT_FALSE(body->isUndoAvailable());
  editor.TextEdit()->moveCursor(QTextCursor::End);
  editor.TextEdit()->insertPlainText(QStringLiteral(" (geprüft)"));
  editor.UndoAction()->trigger();
  editor.UndoAction()->trigger();  // once more than there was to take back
  EXPECT_EQ(body->toPlainText(), QStringLiteral("Kurzergebnisse\nPrimärenergiebedarf gesamt Qp 15.684 kWh/a"));
  EXPECT_FALSE(editor.UndoAction()->isEnabled());
  EXPECT_TRUE(editor.RedoAction()->isEnabled());
}

// The toolbar boxes act on the current characters, undo and redo carry hints of what they undo,
// grid lines of borderless tables show on screen only, and the toolbar layout is kept.
TEST(Editor, ToolbarUndoHintsTablesAndGridLines) {
  QTemporaryDir dir;
  TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
  editor.show();
  EXPECT_EQ(editor.UndoHint(), QStringLiteral("Undo"));
  EXPECT_FALSE(editor.UndoAction()->isEnabled());
  editor.TextEdit()->insertPlainText(QStringLiteral("Wand"));
  EXPECT_TRUE(editor.UndoAction()->isEnabled());
  EXPECT_EQ(editor.UndoHint(), QStringLiteral("Undo: Eingabe"));
  editor.TextEdit()->undo();
  EXPECT_EQ(editor.RedoHint(), QStringLiteral("Redo: Eingabe"));
  editor.TextEdit()->redo();

  editor.TextEdit()->selectAll();
  editor.SetFontSizeIndex(13);
  EXPECT_EQ(editor.TextEdit()->currentCharFormat().fontPointSize(), 14);
  EXPECT_EQ(editor.SizeBox()->currentText(), QStringLiteral("14"));

  editor.TextEdit()->moveCursor(QTextCursor::End);
  editor.InsertSpecialChar(QStringLiteral("²"));
  editor.InsertTable(2, 3);
  QTextTable* table = editor.TextEdit()->textCursor().currentTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->columns(), 3);
  QTextTableFormat f = table->format();
  f.setBorder(0);
  table->setFormat(f);
  editor.SetGridLines(true);
  EXPECT_GT(table->format().border(), 0);
  const QString path = dir.filePath(QStringLiteral("tabelle.rtf"));
  editor.SaveAs(path);
  EXPECT_TRUE(editor.GridLines());
  richtext::TRichDocument back;
  richtext::LoadRtfFile(back, path);
  const QList<QTextTable*> tables = richtext::AllTables(back.Body());
  ASSERT_EQ(tables.size(), 1);
  EXPECT_EQ(tables[0]->format().border(), 0);
  EXPECT_TRUE(back.Body()->toPlainText().contains(QStringLiteral("Wand²")));
}

TEST(Editor, ZoomAndPageViewChangeTheScreenOnly) {
  TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
  editor.resize(900, 700);
  editor.show();
  EXPECT_EQ(editor.Zoom(), 85);
  QTextDocument* body = editor.Document().Body();
  QTextCursor c(body);
  c.insertText(QStringLiteral("Seite eins"));
  editor.TextEdit()->setTextCursor(c);
  editor.InsertPageBreak();
  editor.TextEdit()->insertPlainText(QStringLiteral("Seite zwei"));
  editor.InsertPageBreak();
  editor.TextEdit()->insertPlainText(QStringLiteral("Seite drei"));
  editor.SetModified(false);
  const QByteArray saved = richtext::WriteRtf(editor.Document());
  const int undoSteps = body->availableUndoSteps();

  // The zoom lays the text out larger: twice the zoom, about twice the line height.
  editor.SetZoom(100);
  const double h100 = body->documentLayout()->blockBoundingRect(body->begin()).height();
  editor.SetZoom(200);
  const double h200 = body->documentLayout()->blockBoundingRect(body->begin()).height();
  EXPECT_NEAR(h200 / h100, 2.0, 0.15);
  EXPECT_EQ(editor.ZoomBox()->currentText(), QStringLiteral("200 %"));

  // Page modes put every page break onto its own sheet; "Normal" is one flow.
  editor.SetZoom(100);
  const int thirdStart = body->lastBlock().position();
  const struct {
    TViewMode mode;
    int page;
  } cases[] = {{TViewMode::Layout, 2}, {TViewMode::NormalSeitenumbruch, 2}, {TViewMode::Normal, 0}, {TViewMode::LayoutOhneKopfFuss, 2}};
  for (const auto& k : cases) {
    editor.SetViewMode(k.mode);
    EXPECT_EQ(editor.ViewMode(), k.mode);
    EXPECT_EQ(editor.View()->PageOfPosition(thirdStart), k.page) << int(k.mode);
  }
  // Neither the zoom nor the views are changes of the document.
  EXPECT_FALSE(editor.Modified());
  EXPECT_EQ(body->availableUndoSteps(), undoSteps);
  EXPECT_EQ(richtext::WriteRtf(editor.Document()), saved);
  QImage shot(editor.View()->viewport()->size(), QImage::Format_RGB32);
  editor.View()->viewport()->render(&shot);
  EXPECT_NE(shot.pixelColor(2, 2), QColor(Qt::white));  // the grey around the sheet

  // The two-page view shows the sheets; a double click returns to "Layout" at that page.
  editor.SetViewMode(TViewMode::Doppelseite);
  ASSERT_TRUE(WaitForPages(editor));
  ASSERT_EQ(editor.DoublePages()->count(), 3);
  emit editor.DoublePages()->itemDoubleClicked(editor.DoublePages()->item(1));
  EXPECT_EQ(editor.ViewMode(), TViewMode::Layout);
  EXPECT_TRUE(editor.StatusText().startsWith(QStringLiteral("Seite 2/3 "))) << editor.StatusText().toStdString();
}

TEST(Editor, ThumbnailsFollowTheCursorAndMoveIt) {
  TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
  editor.show();
  QTextCursor c(editor.Document().Body());
  c.insertText(QStringLiteral("eins"));
  editor.TextEdit()->setTextCursor(c);
  editor.InsertPageBreak();
  editor.TextEdit()->insertPlainText(QStringLiteral("zwei"));
  editor.InsertPageBreak();
  editor.TextEdit()->insertPlainText(QStringLiteral("drei"));
  editor.ShowPreview(true);
  ASSERT_TRUE(editor.PreviewVisible());
  ASSERT_TRUE(WaitForPages(editor));
  ASSERT_EQ(editor.Preview()->count(), 3);
  EXPECT_EQ(editor.Preview()->currentRow(), 2);  // the cursor is on the last page
  emit editor.Preview()->PageClicked(0);
  EXPECT_TRUE(editor.StatusText().startsWith(QStringLiteral("Seite 1/3 "))) << editor.StatusText().toStdString();
  EXPECT_EQ(editor.Preview()->currentRow(), 0);
  EXPECT_EQ(editor.TextEdit()->textCursor().block().text(), QStringLiteral("eins"));
}

TEST(Editor, CustomisedToolbarIsKeptInToolbar2Dat) {
  QTemporaryDir dir;
  const TAppFolders before = AppFolders();
  TAppFolders f = before;
  f.UserConfigPath = dir.path() + QLatin1Char('/');
  SetAppFolders(f);
  {
    TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
    EXPECT_EQ(editor.ToolbarCommands(), QStringList({QStringLiteral("cmdDatei/Speichern"), QStringLiteral("cmdDatei/Drucken...")}));
    bool found = false;
    for (const auto& c : editor.Commands()) found = found || c.first == QStringLiteral("cmdEinfügen/Seitenwechsel");
    EXPECT_TRUE(found);
    editor.SetToolbarCommands({QStringLiteral("cmdEinfügen/Seitenwechsel"), QStringLiteral("kein Befehl"), QStringLiteral("cmdDatei/Neu")});
    EXPECT_EQ(editor.ToolbarCommands(), QStringList({QStringLiteral("cmdEinfügen/Seitenwechsel"), QStringLiteral("cmdDatei/Neu")}));
    editor.close();
  }
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Toolbar2.dat"))));
  {
    TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
    EXPECT_EQ(editor.ToolbarCommands(), QStringList({QStringLiteral("cmdEinfügen/Seitenwechsel"), QStringLiteral("cmdDatei/Neu")}));
    editor.SetToolbarCommands({});
    editor.close();
  }
  {
    TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
    EXPECT_TRUE(editor.ToolbarCommands().isEmpty());  // an emptied toolbar stays empty
  }
  SetAppFolders(before);
}

TEST(Editor, PictureMenuPositionsThePictureUnderTheClick) {
  QTemporaryDir dir;
  QImage pixels(30, 30, QImage::Format_RGB32);
  pixels.fill(Qt::blue);
  const QString file = dir.filePath(QStringLiteral("bild.png"));
  ASSERT_TRUE(pixels.save(file));
  TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
  editor.SetViewMode(TViewMode::Normal);
  editor.show();
  editor.TextEdit()->insertPlainText(QStringLiteral("Vorher "));
  ASSERT_TRUE(editor.InsertPictureFile(file));
  editor.TextEdit()->insertPlainText(QStringLiteral(" nachher"));
  // Over plain text the text's own menu.
  QMenu* text = editor.ContextMenuAt(QPoint(2, 2));
  EXPECT_EQ(text->objectName(), QStringLiteral("pmText"));
  QStringList captions;
  for (QAction* a : text->actions()) captions << a->text();
  EXPECT_TRUE(captions.contains(QStringLiteral("Textbaustein einfügen")));
  // The cursor right after the picture: its menu, with "als Zeichen" ticked.
  QTextCursor c(editor.Document().Body());
  c.setPosition(8);
  editor.TextEdit()->setTextCursor(c);
  const QRect r = editor.TextEdit()->cursorRect();
  QMenu* pic = editor.ContextMenuAt(r.center() - QPoint(8, 0));
  ASSERT_EQ(pic->objectName(), QStringLiteral("pmGrafik"));
  ASSERT_EQ(pic->actions().size(), 5);
  EXPECT_TRUE(pic->actions()[0]->isChecked());
  pic->actions()[2]->trigger();  // "relativ zum Absatz - Umbruch Links und Rechts"
  QTextImageFormat f;
  ASSERT_TRUE(richtext::ImageAt(editor.Document().Body(), 7, &f));
  EXPECT_EQ(richtext::ImagePosition(f), richtext::TImagePosition::ParagraphWrapBoth);
  EXPECT_TRUE(editor.Modified());
  // One step back puts it in the line again.
  editor.TextEdit()->undo();
  ASSERT_TRUE(richtext::ImageAt(editor.Document().Body(), 7, &f));
  EXPECT_EQ(richtext::ImagePosition(f), richtext::TImagePosition::AsCharacter);
}

TEST(Editor, SpellCheckSetupTakesItsChoices) {
  TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
  richtext::TSpellChecker* spell = editor.SpellChecker();
  ASSERT_NE(spell, nullptr);
  spell->AddWord(QStringLiteral("Kaloradwort"));
  QStringList shown;
  TfrmEditor::SpellSetupAnswer = [&](QDialog& d) {
    auto* dlg = qobject_cast<TfrmSpellSetup*>(&d);
    EXPECT_NE(dlg, nullptr);
    if (!dlg) return int(QDialog::Rejected);
    for (int i = 0; i < dlg->Words->count(); ++i) shown << dlg->Words->item(i)->text();
    dlg->IgnoreUpper->setChecked(true);
    dlg->AsYouGo->setChecked(false);
    dlg->Words->setCurrentRow(0);
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("Wort entfernen")) b->click();
    return int(QDialog::Accepted);
  };
  editor.SpellCheckSetup();
  TfrmEditor::SpellSetupAnswer = nullptr;
  EXPECT_EQ(shown, QStringList({QStringLiteral("Kaloradwort")}));
  EXPECT_TRUE(spell->UserWords().isEmpty());
  EXPECT_TRUE(spell->IgnoreUpperCase());
  if (spell->IsValid()) {
    EXPECT_TRUE(spell->Check(QStringLiteral("QWXZV")));
    EXPECT_FALSE(spell->Check(QStringLiteral("Kaloradwort")));
  }
}

TEST(Editor, FormatDialogsValuesReachTheDocumentAndTheFile) {
  TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
  QTextCursor c(editor.Document().Body());
  c.insertText(QStringLiteral("Erster Absatz"));
  c.insertBlock();
  c.insertText(QStringLiteral("Zweiter Absatz"));
  // Both paragraphs selected.
  c.setPosition(0);
  c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  editor.TextEdit()->setTextCursor(c);
  TAbsatzFormat a;
  a.Align = Qt::AlignHCenter;
  a.LeftMm = 10;
  a.AfterPt = 6;
  editor.ApplyParagraph(a);
  editor.ApplyTabs({{1134, richtext::TTabKind::tkRight}, {2268, richtext::TTabKind::tkDecimal}});
  TRaenderFormat r;
  r.Shading = QColor(220, 220, 220);
  editor.ApplyRaender(r);
  editor.ApplyBullets(QTextListFormat::ListDecimal);
  EXPECT_EQ(editor.CurrentListStyle(), int(QTextListFormat::ListDecimal));
  richtext::TPageSetup page;
  std::swap(page.WidthTw, page.HeightTw);  // landscape
  editor.ApplyPageSetup(page);
  EXPECT_TRUE(editor.Modified());

  richtext::TRichDocument back;
  richtext::LoadRtf(back, richtext::WriteRtf(editor.Document()));
  EXPECT_GT(back.Page.WidthTw, back.Page.HeightTw);
  for (QTextBlock b = back.Body()->begin(); b.isValid(); b = b.next()) {
    const QTextBlockFormat f = b.blockFormat();
    EXPECT_EQ(f.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << b.text().toStdString();
    EXPECT_NEAR(f.leftMargin(), 10 * 72 / 25.4, 0.5);
    EXPECT_NEAR(f.bottomMargin(), 6, 0.1);
    EXPECT_EQ(richtext::TabStops(f).size(), 2);
    EXPECT_EQ(f.background().color(), QColor(220, 220, 220));
  }
  // A second click on "keine" takes the list away again.
  editor.TextEdit()->setTextCursor(c);
  editor.ApplyBullets(0);
  EXPECT_EQ(editor.CurrentListStyle(), 0);
  // The table at the cursor gets its frame.
  editor.InsertTable(2, 2);
  TRaenderFormat t = editor.CurrentRaender();
  ASSERT_GE(t.TableBorderPt, 0);
  t.TableBorderPt = 2;
  editor.ApplyRaender(t);
  EXPECT_DOUBLE_EQ(editor.TextEdit()->textCursor().currentTable()->format().border(), 2);
}
