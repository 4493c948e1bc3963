/*
 * Runs the word processor window on one rich document with body, header and footer, which either
 * comes from a file or lives in a memo field read and written through callbacks. Text changes
 * restart a timer; when it fires, pages are counted on a copy and the result returns through
 * ApplyPagination, which updates the status line, the thumbnails and the page breaks on screen.
 * Saving, printing and PDF export start from the same document, with the screen-only table lines
 * taken out where the window shows them. Commands needing the main program go through one shared
 * host object whose callbacks may be unset. Construction order matters: the documents come before
 * the view, and the settings before the menus that show them.
 */
#include "app/editor/Editor.h"

#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <QCloseEvent>
#include <QDockWidget>
#include <QStackedWidget>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>
#include <QAction>
#include <QActionGroup>
#include <QSpinBox>
#include <QToolBar>
#include <QRegularExpression>

#include "app/editor/EditorDialogs.h"
#include "app/search/LexSearch.h"
#include "app/settings/Einstellungen.h"
#include "richtext/Fonts.h"
#include "richtext/Odt.h"
#include "richtext/PageCounter.h"
#include "richtext/PageLayout.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/SpellChecker.h"
#include "shared/AppFolders.h"
#include "shared/Exceptions.h"
#include "shared/Paths.h"

using namespace richtext;

namespace {
// The text of an exception is read as UTF-8, so messages with umlauts must be thrown in that
// encoding.
QString ErrorText(const std::exception& e) { return QString::fromUtf8(e.what()); }
constexpr const char* kSpellLanguage = "de_DE";
// The program's own words beside the dictionary (technical terms, units, abbreviations of its texts).
QString OwnWordList() { return ResourceFile(QStringLiteral("Fachwoerter.dic")); }
}  // namespace

// Passes the same language and word list that the constructor hands to its spell checker; a change
// to one of the two calls belongs in the other as well.
void TfrmEditor::LoadSpellingAhead() { TSpellChecker::LoadAhead(QString::fromLatin1(kSpellLanguage), OwnWordList()); }

// Copies the PDF options out of the program settings. While no settings object exists, the
// struct's own defaults are returned.
TEditorPdfSettings TEditorPdfSettings::FromEinstellungen() {
  TEditorPdfSettings s;
  if (!frmEinstellungen) return s;
  const TEinstellungen& e = *frmEinstellungen;
  s.Autostart = e.Bool(eixPDFAutostart);
  s.GraphicAsBitmap = e.Bool(eixPDFGraphicAsBitmap);
  s.Compress = e.Bool(eixPDFCompress);
  s.Secure = e.Bool(eixPDFSecure);
  s.Author = e.Str(eixPDFAuthor);
  s.Keywords = e.Str(eixPDFKeywords);
  return s;
}

TfrmTableName::TfrmTableName(QWidget* parent, const QString& name) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Name der Tabelle ändern"));
  auto* form = new QFormLayout(this);
  edtOldName = new QLineEdit(name, this);
  edtOldName->setReadOnly(true);
  edtNewName = new QLineEdit(name, this);
  form->addRow(QStringLiteral("alter Name"), edtOldName);
  form->addRow(QStringLiteral("neuer Name"), edtNewName);
  auto* box = new QDialogButtonBox(this);
  QPushButton* ok = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  ok->setToolTip(QStringLiteral("Eingaben übernehmen und Fenster schließen"));
  box->addButton(QStringLiteral("Abbruch"), QDialogButtonBox::RejectRole)->setToolTip(QStringLiteral("Eingaben verwerfen und Fenster schließen"));
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(box);
  // A key press goes to the widget with the focus, so the filter has to sit on both line edits as
  // well as on the dialog itself.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(edtOldName), static_cast<QWidget*>(edtNewName)}) w->installEventFilter(this);
}

// Swallows the three characters that a table name must not contain while they are typed. Pasted
// text does not arrive as such key presses, which is why RenameTableAtCursor runs the result
// through FilterTableName again.
bool TfrmTableName::eventFilter(QObject* obj, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const QString t = static_cast<QKeyEvent*>(event)->text();
    if (t == QLatin1String("=") || t == QLatin1String("[") || t == QLatin1String("]")) return true;
  }
  return QDialog::eventFilter(obj, event);
}

// Drops the characters =, [ and ] wherever they stand and keeps the rest in order: "Tab[1]=A"
// becomes "Tab1A". A name made only of these characters comes out empty.
QString FilterTableName(const QString& typed) {
  QString out = typed;
  out.remove(QLatin1Char('='));
  out.remove(QLatin1Char('['));
  out.remove(QLatin1Char(']'));
  return out;
}

// Builds the window in a fixed order: view and documents, page counter with its timer, spelling,
// memo text, undo actions, then menus and toolbar. AMemo may be null; its callbacks are copied
// into memo_, and whether memo_ is set decides later how the window saves, names itself and asks
// on closing.
TfrmEditor::TfrmEditor(QWidget* AOwner, const QString& APrintTitle, const TEditorMemo* AMemo, int AWorkText, bool AModal)
    : QMainWindow(AOwner), workText_(AWorkText), printTitle_(APrintTitle), modal_(AModal) {
  setObjectName(QStringLiteral("frmEditor"));
  setWindowTitle(QStringLiteral("Editor"));
  keepTables_ = frmEinstellungen ? frmEinstellungen->Bool(eixKeepTables) : true;
  view_ = new TEditorView(this);
  edit_ = view_;
  // The view edits doc_ itself, not a copy, so whatever is typed is at once in the document that
  // is saved, printed and counted.
  edit_->setDocument(doc_.Body());
  view_->SetDocuments(doc_.Body(), doc_.Header(), doc_.Footer());
  view_->SetPageFields(&doc_, 1);
  // Two filters for two kinds of event: key presses arrive at the editor, paint events at its
  // viewport. eventFilter tells them apart by the object.
  edit_->installEventFilter(this);
  edit_->viewport()->installEventFilter(this);
  edit_->setAcceptRichText(true);
  edit_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(edit_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    QMenu* m = ContextMenuAt(pos);
    m->exec(edit_->viewport()->mapToGlobal(pos));
    // exec returns only when the menu is closed; deleting it later lets the chosen command finish
    // first.
    m->deleteLater();
  });
  stack_ = new QStackedWidget(this);
  stack_->addWidget(edit_);
  doublePages_ = new TPagesView(420, stack_);
  doublePages_->setObjectName(QStringLiteral("DoppelseitenAnsicht"));
  stack_->addWidget(doublePages_);
  // Rows of the list are pages counted from 0. The window has to leave the double page view before
  // GoToPage, since that view covers the editor in the stack.
  connect(doublePages_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
    const int page = doublePages_->row(it);
    SetViewMode(TViewMode::Layout);
    GoToPage(page);
  });
  setCentralWidget(stack_);
  preview_ = new TPagesView(120, this);
  preview_->setObjectName(QStringLiteral("SeitenVorschau"));
  preview_->setFlow(QListView::TopToBottom);
  preview_->setWrapping(false);
  connect(preview_, &TPagesView::PageClicked, this, [this](int page) { GoToPage(page); });
  previewDock_ = new QDockWidget(QStringLiteral("Seitenansicht"), this);
  previewDock_->setObjectName(QStringLiteral("SeitenansichtDock"));
  previewDock_->setWidget(preview_);
  addDockWidget(Qt::LeftDockWidgetArea, previewDock_);
  previewDock_->hide();
  // Thumbnails reach the dock only with the result of a count, so a dock that becomes visible asks
  // for one. The handler uses paginationTimer_, which is created further down; the dock must not
  // be shown before that.
  connect(previewDock_, &QDockWidget::visibilityChanged, this, [this](bool on) {
    if (on) paginationTimer_->start();
  });
  status_ = new QLabel(this);
  statusBar()->addWidget(status_);
  connect(edit_, &QTextEdit::cursorPositionChanged, this, [this] { UpdateStatus(); });
  // The pages are counted again shortly after the text changed; a count still running is stale.
  pager_ = std::make_unique<TPageCounter>();
  connect(pager_.get(), &TPageCounter::Counted, this, &TfrmEditor::ApplyPagination);
  paginationTimer_ = new QTimer(this);
  paginationTimer_->setSingleShot(true);
  // Each change restarts the single-shot timer, so the count begins 400 ms after the last change
  // and not in the middle of steady typing.
  paginationTimer_->setInterval(400);
  connect(paginationTimer_, &QTimer::timeout, this, &TfrmEditor::RequestPagination);
  connect(doc_.Body(), &QTextDocument::contentsChanged, this, [this] {
    pager_->Cancel();
    paginationTimer_->start();
  });
  doc_.Body()->setUndoRedoEnabled(true);
  doc_.HoldPicturesAsPixmaps();
  // Without a database folder the path stays empty and the spell checker is given no user
  // dictionary file.
  const QString userDic = AppFolders().DBPath.isEmpty() ? QString() : JoinPath(AppFolders().DBPath, QStringLiteral("userdic.dic"));
  spell_ = std::make_unique<TSpellChecker>(QString::fromLatin1(kSpellLanguage), userDic, OwnWordList());
  highlighter_ = new TSpellHighlighter(doc_.Body(), *spell_);
  doc_.Styles = LoadStyleSheet(ResourceFile(QStringLiteral("styles.css")));
  if (AModal) setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  if (AMemo) {
    memo_ = *AMemo;
    // A memo without a Read callback, or with an empty text, leaves the document empty. Plain text
    // is wrapped so that the RTF reader accepts it: "Text" becomes "{\rtf1 Text}".
    if (memo_->Read) {
      const QByteArray text = memo_->Read();
      if (!text.isEmpty()) LoadRtf(doc_, IsRtf(text) ? text : QByteArray("{\\rtf1 ") + text + "}");
    }
    SetModified(false);
    // A description is a few paragraphs: it shows as one flow, not on sheets.
    view_->SetMode(TViewMode::Normal);
  }
  view_->SetPage(doc_.Page);
  undo_ = new QAction(QStringLiteral("Rückgängig"), this);
  undo_->setObjectName(QStringLiteral("actUndo"));
  undo_->setShortcut(QKeySequence::Undo);
  redo_ = new QAction(QStringLiteral("Wiederherstellen"), this);
  redo_->setObjectName(QStringLiteral("actRedo"));
  redo_->setShortcut(QKeySequence::Redo);
  connect(undo_, &QAction::triggered, edit_, &QTextEdit::undo);
  connect(redo_, &QAction::triggered, edit_, &QTextEdit::redo);
  // All three documents are tracked, because EditPart can put the header or the footer into the
  // editor in place of the body.
  for (QTextDocument* d : {doc_.Body(), doc_.Header(), doc_.Footer()}) TrackUndo(d);
  RestorePlacement();
  // The menus take undo_ and redo_ as entries and read keepTables_, spellAsYouGo_ and the view
  // mode for their ticks, so all of these must be set before this call.
  BuildMenus();
  BuildToolbar();
  BuildZoomBox();
  SetZoom(zoom_);
  SetSpellAsYouGo(spellAsYouGo_);
  // For a layout (work mode 3) the window opens on the page header instead of the body.
  if (workText_ == 3) EditPart(1);
  UpdateUndoRedo();
  UpdateStatus();
  paginationTimer_->start();
  // A window that has not been edited has nothing to save.
  SetModified(false);
}

// Saves the user dictionary here too, as a window can be deleted without passing through
// closeEvent.
TfrmEditor::~TfrmEditor() {
  if (spell_) spell_->SaveUserDic();
  // The text view goes before the documents it shows (closing the window would let it touch them).
  delete takeCentralWidget();
  edit_ = view_ = nullptr;
}

// One host object shared by all editor windows, created on first use. The main program fills in
// its callbacks; any of them may be unset, so callers test a callback before they use it.
TEditorHost& TfrmEditor::Host() {
  static TEditorHost host;
  return host;
}

// Caption and signal follow only a real change of the name. Setting the name it already has does
// nothing, which OpenEditorWindow has to allow for with a new document.
void TfrmEditor::SetOpenFilename(const QString& name) {
  if (name == FFilename) return;
  FFilename = name;
  UpdateCaption();
  emit OpenFilenameChanged(name);
}

void TfrmEditor::SetDialogStart(const QString& folder, const QString& name) {
  dialogFolder_ = folder;
  dialogName_ = name;
}

// Suggests a path for a file dialog. An open file beats the start set by SetDialogStart: with
// "/daten/Bericht.rtf" open and the extension ".pdf" the result is "/daten/Bericht.pdf". Without a
// file the preset folder and name apply, then the user folder, and without a name only the folder
// is returned.
QString TfrmEditor::DialogStart(const QString& extension) const {
  QString folder = dialogFolder_, name = dialogName_;
  if (!FFilename.isEmpty()) {
    // A description in a memo field carries its title ("Projekt-Beschreibung") as its name.
    const QFileInfo file(FFilename);
    if (file.isAbsolute()) folder = file.absolutePath();
    name = file.completeBaseName();
  }
  if (folder.isEmpty()) folder = AppFolders().UserPath;
  if (name.isEmpty()) return folder;
  return JoinPath(folder, name + extension);
}

namespace {
// Shows the list search over a library table; true (and the table on the chosen record) on OK.
bool ChooseEntry(QWidget* parent, const QString& table, const QString& field, const QString& label, TMemTable*& out) {
  // out is written even when the function returns false: null without the callback or the table,
  // otherwise the table that proved empty. Callers use it only after true.
  out = TfrmEditor::Host().LibraryTable ? TfrmEditor::Host().LibraryTable(table) : nullptr;
  // A command that cannot offer anything says so instead of doing nothing.
  if (!out || out->IsEmpty()) {
    // The label serves the search window with its colon; the message drops it, so "Grafik:" is
    // shown as "Grafik".
    const QString what = label.endsWith(QLatin1Char(':')) ? label.chopped(1) : label;
    QMessageBox::information(parent, QStringLiteral("Hinweis"),
                             out ? QStringLiteral("Die Bibliothek enthält keine Einträge (%1).").arg(what)
                                 : QStringLiteral("Die Bibliothek (%1) ist nicht verfügbar.").arg(what));
    return false;
  }
  TfrmLexSuch dlg(parent, *out, field, label);
  return dlg.exec() == QDialog::Accepted;
}
}  // namespace

// Like the three commands below it, this reads the field from the library table's current record,
// which the search window has just moved to the user's choice. After a cancel, t is not touched.
void TfrmEditor::ChooseVariable() {
  TMemTable* t = nullptr;
  if (ChooseEntry(this, QStringLiteral("VarTabelle"), QStringLiteral("Name"), QStringLiteral("Platzhalter Variable:"), t))
    InsertVariable(t->FieldByName(QStringLiteral("INum")).AsInteger());
}

void TfrmEditor::ChooseChart() {
  TMemTable* t = nullptr;
  if (ChooseEntry(this, QStringLiteral("GrafikTabelle"), QStringLiteral("Bezeichnung"), QStringLiteral("Grafik:"), t))
    InsertChartPlaceholder(t->FieldByName(QStringLiteral("Bezeichnung")).AsString());
}

void TfrmEditor::ChooseTable() {
  TMemTable* t = nullptr;
  if (ChooseEntry(this, QStringLiteral("TabellenTabelle"), QStringLiteral("Bezeichnung"), QStringLiteral("Tabelle:"), t))
    InsertTablePlaceholder(t->FieldByName(QStringLiteral("Bezeichnung")).AsString());
}

// The record holds only a file name; LoadTextBlock looks it up in the text folder. The file goes
// through the document load and not through the insertion at the cursor that InsertFileAtCursor
// uses.
void TfrmEditor::ChooseTextBlock() {
  TMemTable* t = nullptr;
  if (ChooseEntry(this, QStringLiteral("BausteinTabelle"), QStringLiteral("Baustein"), QStringLiteral("Textbaustein einfügen:"), t))
    LoadTextBlock(AppFolders().TxtPath, t->FieldByName(QStringLiteral("Filename")).AsString());
}

// For a memo the bare name is the title, and this matters beyond display: VorgabeFile picks the
// standard text by the title's first letter.
void TfrmEditor::UpdateCaption() {
  if (memo_) setWindowTitle(FFilename);
  else setWindowTitle(QStringLiteral("Editor - ") + (FFilename.isEmpty() ? QStringLiteral("neues Dokument") : QFileInfo(FFilename).absoluteFilePath()));
}

// A change in any of the three documents counts, so an edited footer alone is enough to make
// closing ask.
bool TfrmEditor::Modified() const {
  return doc_.Body()->isModified() || doc_.Header()->isModified() || doc_.Footer()->isModified();
}
void TfrmEditor::SetModified(bool on) {
  doc_.Body()->setModified(on);
  doc_.Header()->setModified(on);
  doc_.Footer()->setModified(on);
}

// Puts the header (1), the footer (2) or, for any other value, the body into the one editor.
// Choosing the part already shown does not set the document again, which leaves the cursor where
// it is.
void TfrmEditor::EditPart(int part) {
  // Work mode 3 edits the page header (and, on request, the footer) of a layout.
  QTextDocument* d = part == 1 ? doc_.Header() : part == 2 ? doc_.Footer() : doc_.Body();
  if (edit_->document() != d) {
    edit_->setDocument(d);
    view_->Relayout();
  }
  if (undo_) UpdateUndoRedo();
}

// The suffix alone chooses the reader: odt and ott go to the OpenDocument reader, everything else
// is read as RTF. The modified flag is cleared last, since loading itself changes the documents.
void TfrmEditor::LoadFile(const QString& path) {
  const QString ext = QFileInfo(path).suffix().toLower();
  PutInDocument([&] {
    if (ext == QLatin1String("odt") || ext == QLatin1String("ott")) LoadOdtFile(doc_, path);
    else LoadRtfFile(doc_, path);
  });
  SetOpenFilename(path);
  SetModified(false);
}

// Takes over a document that is already in memory and gives the window its path, without reading
// the file at that path.
void TfrmEditor::ShowWritten(const TRichDocument& written, const QString& path) {
  PutInDocument([&] { doc_.TakeContentOf(written); });
  SetOpenFilename(path);
  SetModified(false);
}

// Arms one more save for the next count. ShowAsPrinted carries it out if the count brought new
// page reference texts, the document has a name and holds no unsaved changes; ApplyPagination then
// disarms it, whether or not a save took place.
void TfrmEditor::SaveAgainWhenCounted() { saveWhenCounted_ = true; }

// Hands the document to the memo as RTF. Switching the lines off and on again works on the
// document, so the modified flag is cleared only after both steps.
void TfrmEditor::WriteMemo() {
  const bool lines = gridLines_;
  if (lines) SetGridLines(false);  // the screen-only lines are not saved
  if (memo_ && memo_->Write) memo_->Write(WriteRtf(doc_));
  if (lines) SetGridLines(true);
  SetModified(false);
}

// A memo window goes back to its field, any other to its file. Without a file name it throws, so
// menu and close commands ask for a name first.
void TfrmEditor::Save() {
  if (memo_) { WriteMemo(); return; }
  if (FFilename.isEmpty()) throw EGUIException(QStringLiteral("Kein Dateiname angegeben."));
  SaveAs(FFilename);
}

// Writes ODT, an OpenDocument template (ott) or, for any other suffix, RTF, and makes the path the
// window's own file. Name and modified flag change only after the write has succeeded, so after an
// error the document still counts as unsaved under its old name.
void TfrmEditor::SaveAs(const QString& path) {
  const QString ext = QFileInfo(path).suffix().toLower();
  const bool lines = gridLines_;
  if (lines) SetGridLines(false);  // the screen-only lines are not saved
  try {
    if (ext == QLatin1String("odt") || ext == QLatin1String("ott")) SaveOdtFile(doc_, path, ext == QLatin1String("ott"));
    else SaveRtfFile(doc_, path);
  } catch (...) {
    // The lines must come back on this way out too, or the screen would lose them after a failed
    // save.
    if (lines) SetGridLines(true);
    throw;
  }
  if (lines) SetGridLines(true);
  SetOpenFilename(path);
  SetModified(false);
}

// Inserts into the part being edited and keeps the window's file name, so the next save goes to
// the document's own file and not to the inserted one.
void TfrmEditor::InsertFileAtCursor(const QString& path) {
  QTextCursor c = edit_->textCursor();
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext == QLatin1String("odt") || ext == QLatin1String("ott")) InsertOdtFile(doc_, c, path);
  else InsertRtfFile(doc_, c, path);
  SetModified(true);
}

// Writes the PDF with the given settings; the title in the file is the file name with its suffix.
// Autostart is not handled here: the menu command opens the file after this returns.
void TfrmEditor::ExportPdf(const QString& path, const TEditorPdfSettings& settings) {
  TPdfOptions o;
  o.Title = QFileInfo(path).fileName();
  o.Producer = QString::fromLatin1(kProgramTitle);
  o.Author = settings.Author;
  o.Keywords = settings.Keywords;
  o.Compress = settings.Compress;
  o.Secure = settings.Secure;
  o.GraphicsAsBitmap = settings.GraphicAsBitmap;
  // On a copy: laying out pages for the PDF would change the document the screen shows.
  std::unique_ptr<TRichDocument> copy = PrintCopy();
  TPageLayout layout(*copy);
  layout.KeepAllTables = keepTables_;
  layout.RebuildBody = true;  // a print copy
  layout.WritePdf(path, o);
}

// Returns false without a message for an unlisted suffix, an unreadable file or a picture that
// AddImage does not take; the document text is then unchanged. The picture is stored in the
// document first and the text refers to it by the returned name.
bool TfrmEditor::InsertPictureFile(const QString& path) {
  static const QStringList kinds = {QStringLiteral(".BMP"), QStringLiteral(".GIF"), QStringLiteral(".JPG"), QStringLiteral(".JPEG"),
                                    QStringLiteral(".WMF"), QStringLiteral(".EMF"), QStringLiteral(".PNG")};
  if (!kinds.contains(ExtractFileExt(path).toUpper())) return false;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QString name = doc_.AddImage(f.readAll(), QFileInfo(path).suffix().toLower());
  if (name.isEmpty()) return false;
  QTextCursor c = edit_->textCursor();
  InsertImage(doc_, c, name, 0, 0);
  SetModified(true);
  return true;
}

// Builds a temporary document with the same page setup, the two parts and an empty body, and
// writes it as RTF. The open document is not changed.
void TfrmEditor::SaveHeaderFooter(const QString& path) const {
  TRichDocument part;
  part.Page = doc_.Page;
  QTextCursor(part.Header()).insertFragment(QTextDocumentFragment(doc_.Header()));
  QTextCursor(part.Footer()).insertFragment(QTextDocumentFragment(doc_.Footer()));
  SaveRtfFile(part, path);
}

// Replaces both parts, also when the file's header or footer is empty. The body and the page setup
// of the file are ignored.
void TfrmEditor::LoadHeaderFooter(const QString& path) {
  TRichDocument part;
  LoadRtfFile(part, path);  // read completely before the document changes
  doc_.Header()->clear();
  doc_.Footer()->clear();
  QTextCursor(doc_.Header()).insertFragment(QTextDocumentFragment(part.Header()));
  QTextCursor(doc_.Footer()).insertFragment(QTextDocumentFragment(part.Footer()));
  SetModified(true);
}

// Values outside 0 to 3 are drawn to the nearest end: 7 becomes 3 and -1 becomes 0. The view is
// given the document again so that its sheets follow the new mode.
void TfrmEditor::SetPrintHeaderFooter(int mode) {
  doc_.SetHeaderFooterMode(static_cast<THeaderFooterMode>(std::clamp(mode, 0, 3)));
  SetModified(true);
  view_->SetPageFields(&doc_, pageCount_);
}

// Works in two places: keepTables_ goes into every later layout and count, and the property is set
// on the tables already in the body. A changed format reaches the body's contentsChanged, so the
// pages are counted again.
void TfrmEditor::SetKeepTables(bool on) {
  keepTables_ = on;
  for (QTextTable* t : AllTables(doc_.Body())) {
    QTextTableFormat f = t->format();
    f.setProperty(PropKeepTogether, on);
    t->setFormat(f);
  }
}

QString TfrmEditor::TableNameAtCursor() const {
  QTextTable* t = edit_->textCursor().currentTable();
  return t ? TableName(t) : QString();
}

// Returns false and changes nothing when the cursor is outside a table. The name is filtered here
// as well, since the dialog's key filter does not see pasted text.
bool TfrmEditor::RenameTableAtCursor(const QString& newName) {
  QTextTable* t = edit_->textCursor().currentTable();
  if (!t) return false;
  SetTableName(t, FilterTableName(newName));
  SetModified(true);
  return true;
}

// Writes the placeholder as plain text at the cursor: INum 12 gives "#V12". Being an ordinary
// edit, it can be undone and marks the document as modified.
void TfrmEditor::InsertVariable(int INum) { edit_->textCursor().insertText(QStringLiteral("#V%1").arg(INum)); }

// For the entry Kosten this writes {{#G"Kosten";Stammdaten}}. InsertTablePlaceholder differs only
// in the letter T, so the two formats belong together.
void TfrmEditor::InsertChartPlaceholder(const QString& b) {
  edit_->textCursor().insertText(QStringLiteral("{{#G\"") + b + QStringLiteral("\";Stammdaten}}"));
}

void TfrmEditor::InsertTablePlaceholder(const QString& b) {
  edit_->textCursor().insertText(QStringLiteral("{{#T\"") + b + QStringLiteral("\";Stammdaten}}"));
}

// The namespace must be spelled out: inside the class the plain name finds this method, not the
// library function. The same holds for InsertField below.
void TfrmEditor::InsertPageBreak() {
  QTextCursor c = edit_->textCursor();
  richtext::InsertPageBreak(c);
}

void TfrmEditor::InsertField(richtext::TFieldKind kind) {
  QTextCursor c = edit_->textCursor();
  richtext::InsertField(c, kind);
}

// Loads a text block from the library's text folder. After normalising, an empty name, a leading
// slash or two dots in a row are refused with an exception; a subfolder such as "Sub/x.rtf"
// passes. The file is then looked up regardless of upper and lower case.
void TfrmEditor::LoadTextBlock(const QString& txtPath, const QString& fileName) {
  // The block's file name comes from the library: it cannot leave the text folder.
  const QString name = NormalizePath(fileName);
  if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1String("..")))
    throw EGUIException(QStringLiteral("Ungültiger Dateiname des Textbausteins: \"%1\"").arg(fileName));
  const QString path = FindFileNoCase(txtPath, name);
  if (path.isEmpty()) throw EGUIException(QStringLiteral("Die Datei \"%1\" ist nicht vorhanden.").arg(JoinPath(txtPath, name)));
  // The window keeps its own file name, so that a later save does not overwrite the text block's
  // file. The new content is not in that file yet, hence the modified flag.
  const QString own = FFilename;
  PutInDocument([&] { LoadRtfFile(doc_, path); });
  FFilename = own;
  SetModified(true);
}

// Maps the first letter of a description's title to its standard text: "Projekt-Beschreibung"
// gives prjvorg.rtf. An empty result means that there is none for this title.
QString TfrmEditor::VorgabeFile(const QString& caption) {
  if (caption.startsWith(QLatin1Char('P'))) return QStringLiteral("prjvorg.rtf");
  if (caption.startsWith(QLatin1Char('V'))) return QStringLiteral("varvorg.rtf");
  if (caption.startsWith(QLatin1Char('B'))) return QStringLiteral("bervorg.rtf");
  return {};
}

// Puts the standard text in place of the description; with no standard text for the title, the
// body is just emptied. The field still holds the old text, so the document counts as modified
// until it is saved.
void TfrmEditor::LoadVorgabe() {
  if (!memo_) return;
  const QString file = VorgabeFile(windowTitle());
  const QString path = file.isEmpty() ? QString() : ResourceFile(file);
  PutInDocument([&] {
    doc_.Body()->clear();
    if (!path.isEmpty()) LoadRtfFile(doc_, path);
  });
  SetModified(true);
}

// Stores the current text as the standard for this kind of description. The memo field and the
// modified flag are not touched, so the description itself still has to be saved.
void TfrmEditor::SaveVorgabe() {
  if (!memo_) return;
  const QString file = VorgabeFile(windowTitle());
  if (file.isEmpty()) return;
  SaveRtfFile(doc_, ResourceWriteFile(file, false));
}

// Removes the style sheet and the style name from each body paragraph that has one. Only that
// property is cleared: alignment, indents and the other paragraph settings stay as they are.
void TfrmEditor::DeleteStyles() {
  doc_.Styles.clear();
  QTextCursor c(doc_.Body());
  for (QTextBlock b = doc_.Body()->begin(); b.isValid(); b = b.next()) {
    if (!b.blockFormat().hasProperty(PropStyleName)) continue;
    QTextCursor bc(b);
    QTextBlockFormat f = b.blockFormat();
    f.clearProperty(PropStyleName);
    bc.setBlockFormat(f);
  }
  SetModified(true);
}

// Sets empty formats instead of merging them, so earlier attributes are dropped, the style name of
// the paragraphs included.
void TfrmEditor::ClearFormatting() {
  QTextCursor c = edit_->textCursor();
  c.setCharFormat(QTextCharFormat());
  c.setBlockFormat(QTextBlockFormat());
  SetModified(true);
}

void TfrmEditor::SetSpellAsYouGo(bool on) { highlighter_->SetEnabled(on); }

// Lists the words marked as misspelt as position and length in the body. The marks are in the
// layout and not in the text's own formats; their start counts from the paragraph, so a mark at 4
// in a paragraph starting at 100 is reported at 104.
QList<QPair<int, int>> TfrmEditor::MarkedWords() const {
  QList<QPair<int, int>> out;
  for (QTextBlock b = doc_.Body()->begin(); b.isValid(); b = b.next())
    for (const QTextLayout::FormatRange& r : b.layout()->formats())
      if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) out.append({b.position() + r.start, r.length});
  return out;
}

// Anything from DemiBold upwards counts as bold and turns to normal. The merged format holds
// nothing but the weight, so font, size and colour of a selection survive; the two methods below
// work the same way.
void TfrmEditor::ToggleBold() {
  QTextCharFormat f;
  f.setFontWeight(edit_->fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
  edit_->mergeCurrentCharFormat(f);
}
void TfrmEditor::ToggleItalic() {
  QTextCharFormat f;
  f.setFontItalic(!edit_->fontItalic());
  edit_->mergeCurrentCharFormat(f);
}
void TfrmEditor::ToggleUnderline() {
  QTextCharFormat f;
  f.setFontUnderline(!edit_->fontUnderline());
  edit_->mergeCurrentCharFormat(f);
}

// Starts a requested count only after the text has been painted once, so that the window appears
// first; the flag is cleared at once and the paint event passes on.
bool TfrmEditor::eventFilter(QObject* obj, QEvent* event) {
  if (paginateAfterPaint_ && obj == edit_->viewport() && event->type() == QEvent::Paint) {
    paginateAfterPaint_ = false;
    paginationTimer_->start();
  }
  if (obj == edit_ && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    // The comparison is exact, so Ctrl+Shift+F is not taken. Returning true keeps the key from the
    // text view, which has uses of its own for some of these, such as Ctrl+K.
    if (k->modifiers() == Qt::ControlModifier) {
      switch (k->key()) {
        case Qt::Key_F: ToggleBold(); return true;
        case Qt::Key_K: ToggleItalic(); return true;
        case Qt::Key_U: ToggleUnderline(); return true;
        default: break;
      }
    }
  }
  return QMainWindow::eventFilter(obj, event);
}

// Shows page and line of the cursor, both counted from 0 inside and from 1 on screen. A paragraph
// whose first line is 10 with the cursor in its third line gives 10 + 2, shown as 13. Without a
// layout the paragraph number stands in for the line.
void TfrmEditor::UpdateStatus() {
  const QTextCursor c = edit_->textCursor();
  const int line = c.block().layout() ? c.block().firstLineNumber() + c.block().layout()->lineForTextPosition(c.positionInBlock()).lineNumber() : c.blockNumber();
  int page = 0;
  // blockPages_ comes from the last count and may be shorter than the text is now: with 50 entries
  // and the cursor in paragraph 52, entry 49 is used. Before the first count the line reads page 1
  // of 1.
  if (!blockPages_.isEmpty()) page = blockPages_.value(std::min<int>(c.blockNumber(), blockPages_.size() - 1));
  status_->setText(QStringLiteral("Seite %1/%2 Zeile %3").arg(page + 1).arg(std::max(1, pageCount_)).arg(line + 1));
  if (preview_ && PreviewVisible()) preview_->SetCurrentPage(page);
}

std::unique_ptr<TRichDocument> TfrmEditor::PrintCopy() const {
  // Pagination and printing work on a copy: laying out pages changes the document's page size
  // and paint device, which the text on screen must keep.
  auto copy = std::make_unique<TRichDocument>();
  doc_.CopyTo(*copy);
  if (gridLines_) ShowGridLines(*copy, false);  // the lines are only for the screen
  return copy;
}

// Starts a count in the background; the result arrives in ApplyPagination. The timer is stopped
// after PrepareBody and not before, because a change made there restarts it and would cause a
// second, needless count.
void TfrmEditor::RequestPagination() {
  // A body filled from outside (a report) gets its page margins here; that change needs no count.
  view_->PrepareBody();
  paginationTimer_->stop();
  TPageCountRequest request;
  request.KeepAllTables = keepTables_;
  request.ThumbnailWidths = ThumbnailWidths();
  // The counter makes its own copy of the document, so removing the lines is passed along as a
  // step for that copy. The function captures nothing and does not depend on the window.
  if (gridLines_) request.PrepareCopy = [](TRichDocument& copy) { ShowGridLines(copy, false); };  // only for the screen
  pager_->Start(doc_, request);
}

// Counts at once and returns with the result applied, for callers that cannot wait for the
// background count. That one is cancelled first, so that its older result cannot arrive later and
// replace this one.
void TfrmEditor::RefreshPagination() {
  pager_->Cancel();
  view_->PrepareBody();
  paginationTimer_->stop();
  std::unique_ptr<TRichDocument> copy = PrintCopy();
  TPageLayout layout(*copy);
  layout.KeepAllTables = keepTables_;
  layout.RebuildBody = true;  // a print copy
  TPageCount count;
  count.Pages = layout.Layout();
  // One entry for each paragraph in order, so the list can be looked up by paragraph number, as
  // UpdateStatus does.
  for (QTextBlock b = copy->Body()->begin(); b.isValid(); b = b.next()) count.BlockPages.append(layout.PageOfPosition(b.position()));
  count.TopLevelTables = static_cast<int>(TopLevelTables(copy->Body()).size());
  count.MovedTables = layout.MovedTables();
  count.PageRefs = layout.PageRefTexts();
  for (const int width : ThumbnailWidths()) {
    // The entry is created even when there are no pages, so the width is found in ApplyPagination.
    // At most kMaxPages pictures are made per width, however long the document is.
    QList<QImage>& pages = count.Thumbnails[width];
    for (int i = 0; i < std::min(count.Pages, TPagesView::kMaxPages); ++i) pages.append(layout.PageImage(i, width));
  }
  ApplyPagination(count);
}

// The common end of the background and the immediate count. saveWhenCounted_ is cleared only after
// ShowAsPrinted has had the chance to act on it, and PagesCounted is emitted last, when page
// count, thumbnails and status line already agree.
void TfrmEditor::ApplyPagination(const TPageCount& count) {
  pageCount_ = count.Pages;
  blockPages_ = count.BlockPages;
  view_->SetPageFields(&doc_, pageCount_);
  ShowAsPrinted(count);
  saveWhenCounted_ = false;
  // Thumbnails are stored by pixel width. If the view's width has changed since the count was
  // requested, there is no match and the old pictures stay until the next count.
  if (PreviewVisible() && count.Thumbnails.contains(preview_->PixelWidth())) preview_->SetPages(count.Thumbnails.value(preview_->PixelWidth()));
  if (stack_->currentWidget() == doublePages_ && count.Thumbnails.contains(doublePages_->PixelWidth()))
    doublePages_->SetPages(count.Thumbnails.value(doublePages_->PixelWidth()));
  UpdateStatus();
  emit PagesCounted();
}

void TfrmEditor::ShowAsPrinted(const TPageCount& count) {
  // The sheets on screen start a new page before the tables that print moves there, so that they
  // break where the printed pages do, and the page references (a report's contents) name the
  // printed pages. That is no change the user made: the modified flag stays, and the step joins
  // the last one the user can take back (a document without one keeps none). With steps to redo
  // the document stays as it is, as a new step would drop them.
  QTextDocument* body = doc_.Body();
  if (body->availableRedoSteps() > 0) return;
  // Only page references get a text from the count; for other kinds of field the function returns
  // an empty string.
  const QList<TFieldText> refs = FieldTexts(body, [&count](richtext::TFieldKind kind, const QString& arg, int) {
    return kind == richtext::TFieldKind::PageRef ? count.PageRefs.value(arg) : QString();
  });
  // With nothing to change the body must stay untouched, or each count would alter the text and so
  // set off the next one.
  if (refs.isEmpty() && !MovedTablesDiffer(body, count.MovedTables, count.TopLevelTables)) return;
  const bool modified = body->isModified();
  const bool history = body->availableUndoSteps() > 0;
  // Noted before the changes below, because they reach contentsChanged, which cancels the counter
  // and starts the timer. If a count was already due or running, the timer has to keep going
  // afterwards; otherwise it is stopped again at the end.
  const bool countDue = paginationTimer_->isActive() || pager_->Busy();
  // Laid out in place, a change of an early table would lay the rest of the body out at once
  // (about a second for a hundred pages). Without a page size the body is not laid out; giving
  // the page size back lays it out anew in slices, between which the event loop runs.
  // The text at the top of the view stays there: the body is laid out up to it at once.
  const QTextBlock top = edit_->cursorForPosition(QPoint(0, 0)).block();
  QScrollBar* scroll = edit_->verticalScrollBar();
  const int scrolled = scroll->value();
  const double topBefore = body->documentLayout()->blockBoundingRect(top).top();
  const QSizeF pageSize = body->pageSize();
  body->setPageSize(QSizeF(0, 0));
  QTextCursor c(body);
  if (history) c.joinPreviousEditBlock();
  else c.beginEditBlock();
  ApplyMovedTables(body, count.MovedTables, count.TopLevelTables);
  PutFieldTexts(body, refs);
  c.endEditBlock();
  body->setPageSize(pageSize);
  // Moves the view by as much as its top paragraph has moved: from 1000 to 1120 turns a scroll
  // value of 1010 into 1130. A view at the very top stays there.
  if (scrolled > 0) scroll->setValue(scrolled + static_cast<int>(std::lround(body->documentLayout()->blockBoundingRect(top).top() - topBefore)));
  // With no earlier step to join, the change became a step of its own. Clearing it keeps Undo from
  // offering something the user never did.
  if (!history) body->clearUndoRedoStacks();
  body->setModified(modified);
  // The count just applied does not depend on these changes (print decides the breaks afresh, and
  // its pages were counted with these page numbers in place).
  if (!countDue) paginationTimer_->stop();
  // The file on disk was written before the page numbers were known, so it is saved once more.
  // Modified must be false, or edits the user has not chosen to save would be written with it.
  if (saveWhenCounted_ && !refs.isEmpty() && !Modified() && !FFilename.isEmpty()) {
    saveWhenCounted_ = false;
    try {
      Save();
    } catch (const std::exception& e) {
      QMessageBox::critical(this, QStringLiteral("Fehler"), ErrorText(e));
    }
  }
}

// Places a modal window of its own before its first display only; when it is hidden and shown
// again it keeps the place the user gave it.
void TfrmEditor::showEvent(QShowEvent* event) {
  if (modal_ && isWindow() && !placed_) {
    placed_ = true;
    PlaceOverOwner();
  }
  QMainWindow::showEvent(event);
}

void TfrmEditor::PlaceOverOwner() {
  // Without a window manager the window would open at its size hint (a strip of 665 x 270) in the
  // screen's corner: it takes most of the owner's main window, centred on it, within the screen.
  QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  const QScreen* s = owner && owner->screen() ? owner->screen() : screen();
  const QRect available = s ? s->availableGeometry() : QRect();
  QRect area = owner && owner->isVisible() ? owner->geometry() : available;
  if (available.isValid()) area = area.intersected(available);
  // An owner that is tiny or mostly off the screen gives no usable area, so the whole available
  // screen is taken.
  if (area.width() < 200 || area.height() < 150) area = available;
  if (!area.isValid()) return;
  // Four fifths of the width and 17/20 of the height, at least 900 x 640 but no more than the
  // area. An area of 1500 x 1000 gives 1200 x 850; one of 1000 x 700 gives 900 x 640, and one only
  // 800 wide gives 800.
  const QSize size(std::min(area.width(), std::max(900, area.width() * 4 / 5)), std::min(area.height(), std::max(640, area.height() * 17 / 20)));
  const QRect frame = frameGeometry(), inner = geometry();
  // resize sets the size without the frame while move places the frame, so the frame's share is
  // taken off to keep the outer size at the computed value.
  const QSize margins(frame.width() - inner.width(), frame.height() - inner.height());
  resize(size - margins);
  move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

// Asks about unsaved changes, then stores dictionary, toolbar and placement. Cancel, an abandoned
// file dialog or a failed save of a file ignores the event, so the window stays open with its
// text; No drops the changes.
void TfrmEditor::closeEvent(QCloseEvent* event) {
  if (memo_ && Modified()) {
    const QString question = QStringLiteral("Änderungen in '%1' speichern?").arg(windowTitle());
    // The host's AskSave stands in for the message box, so it has to return the same button
    // values: Yes, No or Cancel.
    const int answer = Host().AskSave ? Host().AskSave(this, question)
                                      : QMessageBox::question(this, QStringLiteral("Bestätigung"), question,
                                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) { event->ignore(); return; }
    if (answer == QMessageBox::Yes) WriteMemo();
  } else if (!memo_ && Modified()) {
    const QString question = QStringLiteral("Änderungen in '%1' speichern?").arg(FFilename.isEmpty() ? QStringLiteral("neues Dokument") : FFilename);
    const int answer = Host().AskSave ? Host().AskSave(this, question)
                                      : QMessageBox::question(this, QStringLiteral("Bestätigung"), question,
                                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) { event->ignore(); return; }
    if (answer == QMessageBox::Yes) {
      try {
        if (FFilename.isEmpty()) {
          const QString p = AskSaveName(this, QString());
          if (p.isEmpty()) { event->ignore(); return; }
          SaveAs(p);
        } else {
          Save();
        }
      } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Fehler"), ErrorText(e));
        event->ignore();
        return;
      }
    }
  }
  // Reached only when the window really closes, so an abandoned close stores nothing.
  spell_->SaveUserDic();
  SaveToolbarLayout();
  SavePlacement();
  if (manHeadFoot_) manHeadFoot_->close();
  event->accept();
}

// Adds the first suffix named in the filter to a name without one: "Bericht" with
// "OpenDocument-Text (*.odt)" becomes "Bericht.odt". An empty path, a name that has a suffix, or a
// filter without such a pattern leaves the path as it is.
QString WithFilterSuffix(const QString& path, const QString& filter) {
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  static const QRegularExpression firstPattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  const QRegularExpressionMatch m = firstPattern.match(filter);
  return m.hasMatch() ? path + QLatin1Char('.') + m.captured(1) : path;
}

// Returns an empty name when the user declines to replace the file, which callers treat like a
// cancelled dialog.
QString SaveNameWithSuffix(QWidget* parent, const QString& typed, const QString& filter) {
  const QString name = WithFilterSuffix(typed, filter);
  // The file dialog asked about replacing only the name as typed: a file under the completed name
  // is replaced only when the user says so.
  if (name != typed && QFileInfo::exists(name) &&
      QMessageBox::question(parent, QStringLiteral("Bestätigung"),
                            QStringLiteral("Die Datei \"%1\" ist bereits vorhanden. Soll sie ersetzt werden?").arg(QFileInfo(name).fileName()),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return {};
  return name;
}

// The print title is used unless it is blank, then the file name; of a path only the last part is
// shown after the program's name.
QString TfrmEditor::JobTitle() const {
  const QString title = printTitle_.trimmed().isEmpty() ? FFilename : printTitle_;
  return QString::fromLatin1(kProgramTitle) + QStringLiteral(": ") + QFileInfo(title).fileName();
}

QString TfrmEditor::StatusText() const { return status_->text(); }

// A cancelled dialog gives an empty name, which passes through the completion unchanged. If the
// dialog reports no filter, RTF is assumed.
QString TfrmEditor::AskSaveName(QWidget* parent, const QString& start) {
  QString filter;
  const QString p = QFileDialog::getSaveFileName(parent, QStringLiteral("Speichern als..."), start,
                                                 QStringLiteral("RTF-Dateien (*.rtf);;OpenDocument-Text (*.odt)"), &filter);
  return SaveNameWithSuffix(parent, p, filter.isEmpty() ? QStringLiteral("RTF-Dateien (*.rtf)") : filter);
}

// Makes a fresh copy and layout on each call, so one printer's page setup leaves no trace in the
// document or in the next printout.
void TfrmEditor::PrintTo(QPrinter& printer) {
  std::unique_ptr<TRichDocument> copy = PrintCopy();
  TPageLayout layout(*copy);
  layout.KeepAllTables = keepTables_;
  layout.RebuildBody = true;  // a print copy
  layout.Print(printer);
}

void TfrmEditor::CloseWindow() {
  // A child of the main window closes with its frame, so that no empty frame stays behind.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
  else close();
}

void TfrmEditor::BuildMenus() {
  // Wraps a command so that an exception ends in a message box, as it must not travel on into Qt's
  // event loop. The function is captured by value because the menu entries outlive this method.
  auto guarded = [this](std::function<void()> f) {
    return [this, f] {
      try {
        f();
      } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Fehler"), ErrorText(e));
      }
    };
  };
  QMenu* file = menuBar()->addMenu(QStringLiteral("Datei"));
  file->addAction(QStringLiteral("Neu"), this, [] { if (Host().NewEditor) Host().NewEditor(); });
  file->addAction(QString::fromUtf8("Öffnen..."), this, [] { if (Host().OpenFile) Host().OpenFile(); });
  file->addAction(QStringLiteral("Speichern"), this, guarded([this] {
    // Only a file window without a name has to ask; a memo window saves to its field even without
    // one.
    if (!memo_ && FFilename.isEmpty()) {
      const QString p = AskSaveName(this, DialogStart(QStringLiteral(".rtf")));
      if (!p.isEmpty()) SaveAs(p);
    } else {
      Save();
    }
  }));
  file->addAction(QStringLiteral("Speichern als..."), this, guarded([this] {
    // A description's title is not an absolute path, so in that case the suggestion comes from
    // DialogStart.
    const QString p = AskSaveName(this, QFileInfo(FFilename).isAbsolute() ? FFilename : DialogStart(QStringLiteral(".rtf")));
    if (!p.isEmpty()) SaveAs(p);
  }));
  file->addAction(QStringLiteral("Datei einfügen..."), this, guarded([this] {
    const QString p = QFileDialog::getOpenFileName(this, QStringLiteral("Datei einfügen..."), QString(), QStringLiteral("RTF-Dateien (*.rtf *.adb)"));
    if (!p.isEmpty()) InsertFileAtCursor(p);
  }));
  // Both submenus do the same thing: saving and loading cover header and footer together. In work
  // mode 2 they are disabled.
  for (const char* caption : {"Kopfzeile", "Fußzeile"}) {
    QMenu* m = file->addMenu(QString::fromUtf8(caption));
    m->setEnabled(workText_ != 2);
    m->addAction(QStringLiteral("Speichern..."), this, guarded([this] {
      const QString p = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("RTF-Dateien (*.rtf)"));
      if (!p.isEmpty()) SaveHeaderFooter(p);
    }));
    m->addAction(QStringLiteral("Laden..."), this, guarded([this] {
      const QString p = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("RTF-Dateien (*.rtf)"));
      if (!p.isEmpty()) LoadHeaderFooter(p);
    }));
  }
  QMenu* hf = file->addMenu(QStringLiteral("Kopf- und Fußzeile drucken"));
  // The position in this list is the mode given to SetPrintHeaderFooter, so the captions must keep
  // the order of the modes 0 to 3.
  const char* modes[] = {"Nie", "Auf allen Seiten", "Nicht auf der ersten Seite", "Nur auf der letzten Seite"};
  for (int i = 0; i < 4; ++i) {
    QAction* a = hf->addAction(QString::fromUtf8(modes[i]), this, [this, i] { SetPrintHeaderFooter(i); });
    a->setCheckable(true);
    a->setData(i);
  }
  // The document's mode is ticked (a stored mode outside 0 to 3 ticks none).
  connect(hf, &QMenu::aboutToShow, this, [this, hf] {
    bool ok = false;
    const int mode = doc_.Variables.value(QStringLiteral("PrintHeaderFooter"), QStringLiteral("1")).toInt(&ok);
    for (QAction* a : hf->actions()) a->setChecked(ok && a->data().toInt() == mode);
  });
  file->addAction(QStringLiteral("PDF-Export"), this, guarded([this] {
    const QString p = QFileDialog::getSaveFileName(this, QStringLiteral("PDF-Export"), DialogStart(QStringLiteral(".pdf")),
                                                   QStringLiteral("PDF-Dateien (*.pdf)"));
    if (p.isEmpty()) return;
    // A name without the suffix gets it: "Bericht" becomes "Bericht.pdf", while "Bericht.PDF"
    // stays as typed.
    const QString path = p.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? p : p + QStringLiteral(".pdf");
    const TEditorPdfSettings settings = TEditorPdfSettings::FromEinstellungen();
    ExportPdf(path, settings);
    if (settings.Autostart && Host().OpenWithDesktop) Host().OpenWithDesktop(path);
  }));
  file->addAction(QStringLiteral("Drucker einrichten..."), this, guarded([this] { PrinterSetup(); }));
  file->addAction(QStringLiteral("Drucken"), this, guarded([this] { PrintDirect(); }));
  file->addAction(QStringLiteral("Drucken..."), this, guarded([this] {
    QPrinter printer;
    printer.setDocName(JobTitle());
    QPrintDialog dlg(&printer, this);
    if (dlg.exec() == QDialog::Accepted) PrintTo(printer);
  }));
  file->addAction(QStringLiteral("Seitenansicht"), this, guarded([this] {
    QPrinter printer;
    QPrintPreviewDialog dlg(&printer, this);
    // The preview asks for its pages again when its settings change, and each request lays the
    // document out anew for the printer passed in.
    connect(&dlg, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { PrintTo(*p); });
    dlg.exec();
  }));
  file->addAction(QStringLiteral("Editor beenden"), this, [this] { CloseWindow(); });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
  edit->addAction(undo_);
  edit->addAction(redo_);
  edit->addSeparator();
  edit->addAction(QStringLiteral("Ausschneiden"), edit_, &QTextEdit::cut);
  edit->addAction(QStringLiteral("Kopieren"), edit_, &QTextEdit::copy);
  edit->addAction(QStringLiteral("Einfügen"), edit_, &QTextEdit::paste);
  edit->addSeparator();
  QAction* headFoot = edit->addAction(QStringLiteral("Kopf- und Fußzeilen"), this, [this] { ShowHeadFootManager(); });
  headFoot->setEnabled(workText_ != 2);
  QMenu* insert = menuBar()->addMenu(QStringLiteral("Einfügen"));
  insert->addAction(QStringLiteral("Seitenwechsel"), this, [this] { InsertPageBreak(); });
  insert->addAction(QStringLiteral("Grafik..."), this, guarded([this] {
    const QString p = QFileDialog::getOpenFileName(this, QStringLiteral("Grafik..."), QString(),
                                                   QStringLiteral("Alle (*.png *.gif *.jpeg *.jpg *.bmp);;PNG (*.png);;GIF (*.gif);;JPEG (*.jpeg *.jpg);;BMP (*.bmp)"));
    if (!p.isEmpty()) InsertPictureFile(p);
  }));
  insert->addAction(QStringLiteral("Platzhalter einfügen"), this, guarded([this] { ChooseVariable(); }));
  insert->addAction(QStringLiteral("Grafik einfügen"), this, guarded([this] { ChooseChart(); }));
  insert->addAction(QStringLiteral("Tabelle einfügen"), this, guarded([this] { ChooseTable(); }));
  insert->addAction(QString::fromUtf8("Textbaustein einfügen"), this, guarded([this] { ChooseTextBlock(); }));
  insert->addAction(QStringLiteral("Sonderzeichen..."), this, guarded([this] {
    TfrmSonderzeichen dlg(this);
    if (dlg.exec() == QDialog::Accepted) InsertSpecialChar(dlg.Chosen());
  }));
  insert->addAction(QStringLiteral("Tabelle..."), this, guarded([this] {
    TfrmTabelleEinfuegen dlg(this);
    if (dlg.exec() == QDialog::Accepted) InsertTable(dlg.Rows->value(), dlg.Columns->value());
  }));
  insert->addAction(QStringLiteral("Formatvorlage..."), this, guarded([this] {
    if (StyleNames().isEmpty()) {
      QMessageBox::information(this, QStringLiteral("Hinweis"), QStringLiteral("Das Dokument hat keine Formatvorlagen."));
      return;
    }
    TfrmFormatvorlage dlg(this, StyleNames(), edit_->textCursor().blockFormat().property(QTextFormat::UserProperty).toString());
    if (dlg.exec() == QDialog::Accepted) ApplyStyle(dlg.Chosen());
  }));
  QMenu* fields = insert->addMenu(QStringLiteral("Felder"));
  const struct { const char* caption; richtext::TFieldKind kind; } fieldItems[] = {
      {"Seitennummer", richtext::TFieldKind::Page}, {"Nächste Seitennummer", richtext::TFieldKind::NextPage}, {"Vorherige Seitennummer", richtext::TFieldKind::PrevPage},
      {"Seitenanzahl", richtext::TFieldKind::NumPages}, {"Datum", richtext::TFieldKind::Date}, {"Uhrzeit", richtext::TFieldKind::Time}};
  for (const auto& f : fieldItems) {
    // Copied into a local value for the capture, because the table of entries ends with this
    // method.
    const richtext::TFieldKind kind = f.kind;
    fields->addAction(QString::fromUtf8(f.caption), this, [this, kind] { InsertField(kind); });
  }

  BuildFormatMenu();
  QMenu* view = menuBar()->addMenu(QStringLiteral("Ansicht"));
  // The group is exclusive, so ticking one view mode clears the others.
  viewModes_ = new QActionGroup(this);
  const std::pair<TViewMode, const char*> modes2[] = {{TViewMode::Layout, "Layout"},
                                                      {TViewMode::LayoutOhneKopfFuss, "Layout ohne Kopf- und Fußzeile"},
                                                      {TViewMode::Normal, "Normal"},
                                                      {TViewMode::NormalSeitenumbruch, "Normal mit Seitenumbruch"},
                                                      {TViewMode::Doppelseite, "Layout Doppelseite"}};
  for (auto [mode, caption] : modes2) {
    QAction* a = view->addAction(QString::fromUtf8(caption));
    a->setCheckable(true);
    a->setData(int(mode));
    a->setChecked(mode == view_->Mode());
    viewModes_->addAction(a);
    connect(a, &QAction::triggered, this, [this, mode] { SetViewMode(mode); });
  }
  QMenu* zoom = view->addMenu(QStringLiteral("Zoom"));
  for (int z : {50, 75, 85, 100, 125, 150, 200}) zoom->addAction(QStringLiteral("%1 %").arg(z), this, [this, z] { SetZoom(z); });
  view->addSeparator();
  QAction* marks = view->addAction(QStringLiteral("Absatzzeichen"));
  marks->setCheckable(true);
  // Changes how the body is displayed and not its text: the marks for spaces, tabs and paragraph
  // ends are drawn only.
  connect(marks, &QAction::toggled, this, [this](bool on) {
    QTextOption o = doc_.Body()->defaultTextOption();
    o.setFlags(on ? (o.flags() | QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators)
                  : (o.flags() & ~(QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators)));
    doc_.Body()->setDefaultTextOption(o);
  });
  if (workText_ == 3) {
    view->addAction(QStringLiteral("Kopfzeile bearbeiten"), this, [this] { EditPart(1); });
    view->addAction(QStringLiteral("Fußzeile bearbeiten"), this, [this] { EditPart(2); });
    view->addSeparator();
  }
  QAction* grid = view->addAction(QStringLiteral("Tabellenlinien"));
  grid->setCheckable(true);
  connect(grid, &QAction::toggled, this, [this](bool on) { SetGridLines(on); });
  QAction* preview = view->addAction(QStringLiteral("Seitenansicht"));
  preview->setObjectName(QStringLiteral("actSeitenansichtPanel"));
  preview->setCheckable(true);
  connect(preview, &QAction::toggled, this, [this](bool on) { ShowPreview(on); });
  // The dock can also be closed by its own button, and the tick has to follow. Signals are blocked
  // so that this does not call ShowPreview again.
  connect(previewDock_, &QDockWidget::visibilityChanged, preview, [preview](bool on) {
    const QSignalBlocker b(preview);
    preview->setChecked(on);
  });
  QAction* statusLine = view->addAction(QStringLiteral("Statuszeile"));
  statusLine->setCheckable(true);
  statusLine->setChecked(true);
  connect(statusLine, &QAction::toggled, statusBar(), &QWidget::setVisible);

  QMenu* extras = menuBar()->addMenu(QStringLiteral("Extras"));
  QAction* keep = extras->addAction(QStringLiteral("Tabellen nicht trennen"));
  keep->setCheckable(true);
  // Set before the connection below, so that the initial tick does not run SetKeepTables and
  // change the document's tables.
  keep->setChecked(keepTables_);
  connect(keep, &QAction::toggled, this, [this](bool on) { SetKeepTables(on); });
  extras->addAction(QStringLiteral("Tabellen Name..."), this, [this] {
    if (!edit_->textCursor().currentTable()) {
      QMessageBox::information(this, QStringLiteral("Hinweis"), QStringLiteral("Keine Tabelle vorhanden!"));
      return;
    }
    TfrmTableName dlg(this, TableNameAtCursor());
    if (dlg.exec() == QDialog::Accepted) RenameTableAtCursor(dlg.edtNewName->text());
  });
  extras->addAction(QStringLiteral("Formatvorlagen löschen"), this, [this] { DeleteStyles(); });
  extras->addAction(QStringLiteral("Standardformatierung"), this, [this] { ClearFormatting(); });
  extras->addAction(QStringLiteral("Anpassen..."), this, [this] { CustomizeToolbar(); });
  extras->addAction(QStringLiteral("Rechtschreibprüfung starten..."), this, guarded([this] { SpellCheckRun(); }));
  extras->addAction(QStringLiteral("Rechtschreibprüfung einstellen..."), this, [this] { SpellCheckSetup(); });
  QAction* spell = spellAction_ = extras->addAction(QStringLiteral("Spell as you go"));
  spell->setCheckable(true);
  spell->setChecked(spellAsYouGo_);
  connect(spell, &QAction::toggled, this, [this](bool on) {
    spellAsYouGo_ = on;
    SetSpellAsYouGo(on);
  });
  // Standard texts exist only for descriptions in memo fields; LoadVorgabe and SaveVorgabe return
  // at once without one.
  if (memo_) {
    QMenu* vorgabe = extras->addMenu(QStringLiteral("Vorgabe"));
    vorgabe->addAction(QStringLiteral("Vorgabe laden"), this, guarded([this] { LoadVorgabe(); }));
    vorgabe->addAction(QStringLiteral("als Vorgabe speichern"), this, guarded([this] { SaveVorgabe(); }));
  }
}

namespace {
// An editor window filled by `fill`, shown in the area.
TfrmEditor* NewEditorWindow(QMdiArea* area, const std::function<void(TfrmEditor&)>& fill) {
  // The window is filled before it gets a frame. If that fails, it is deleted and the exception
  // passes on to the caller, so no empty window appears. Without an area it opens as a window of
  // its own.
  auto* editor = new TfrmEditor(nullptr, QString(), nullptr, 0, false);
  editor->setAttribute(Qt::WA_DeleteOnClose);
  try {
    fill(*editor);
  } catch (...) {
    delete editor;
    throw;
  }
  if (area) {
    QMdiSubWindow* sub = area->addSubWindow(editor);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The editor may end on its own: its frame goes with it.
    QObject::connect(editor, &QObject::destroyed, sub, [sub] { sub->close(); });
    sub->show();
    // Without a stored place it would open at its size hint, a strip of about 670 × 350 pixels
    // in which a report shows three lines: it takes the free area of the main window.
    editor->RestorePlacementOn(sub, QRect(QPoint(0, 0), area->viewport()->size()));
  } else {
    editor->RestoreWindowPlacement();
    editor->show();
  }
  // Filling, placing and showing can touch the documents, so the flag is cleared once more at the
  // end.
  editor->SetModified(false);
  return editor;
}
}  // namespace

// An empty path opens a new document. An exception from loading the file reaches the caller.
TfrmEditor* OpenEditorWindow(QMdiArea* area, const QString& path) {
  return NewEditorWindow(area, [&](TfrmEditor& editor) {
    if (!path.isEmpty()) {
      editor.LoadFile(path);
    } else {
      editor.SetOpenFilename(QString());
      // The name is empty already, so SetOpenFilename returns without setting a caption; the title
      // has to be set here.
      editor.setWindowTitle(QStringLiteral("Editor - neues Dokument"));
    }
  });
}

// Shows a document that was just written, without reading it back from path; the path only becomes
// the window's file name.
TfrmEditor* OpenEditorWindow(QMdiArea* area, const TRichDocument& written, const QString& path) {
  return NewEditorWindow(area, [&](TfrmEditor& editor) { editor.ShowWritten(written, path); });
}

// This is the header or the footer after EditPart has switched to it, so callers must not take it
// for the body.
QTextDocument* TfrmEditor::EditedDocument() const { return edit_->document(); }
