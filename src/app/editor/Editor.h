#pragma once
// TfrmEditor: the word processor window for rich-text files, generated reports, report page
// layouts and rich-text memo fields, over the rich-text document layer. The file commands,
// report markup insertion, header-and-footer print mode, table names, PDF export and spell
// checking are plain methods, so that the commands and tests call the same code.

#include <QDialog>
#include <QMainWindow>
#include <functional>
#include <optional>
#include <memory>

#include "app/editor/EditorView.h"
#include "richtext/RichDocument.h"

class QTextEdit;
class QLineEdit;
class QMdiArea;
class QLabel;
class QAction;
class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QTextDocument;
class QToolBar;
class QToolButton;
class QColor;
class QPrinter;
class QTimer;
class QDockWidget;
class QStackedWidget;
class QActionGroup;
class QMenu;
class QFont;
struct TAbsatzFormat;
struct TRaenderFormat;
namespace richtext {
class TSpellChecker;
class TSpellHighlighter;
class TPageCounter;
struct TPageCount;
}

// Access to a rich-text memo field: read the stored text, write the edited text back (the
// writer puts the dataset into edit mode when needed).
struct TEditorMemo {
  std::function<QByteArray()> Read;
  std::function<void(const QByteArray&)> Write;
};

// PDF export settings (eixPDF... rows).
struct TEditorPdfSettings {
  bool Autostart = true, GraphicAsBitmap = false, Compress = true, Secure = false;
  QString Author, Keywords;
  static TEditorPdfSettings FromEinstellungen();
};

class TMemTable;

// What the editor needs of the main window and the library data module; the main window fills
// it at start. Unset entries leave their commands without effect.
struct TEditorHost {
  std::function<void()> NewEditor;                             // "Neu"
  std::function<void()> OpenFile;                              // "Öffnen..."
  std::function<TMemTable*(const QString& table)> LibraryTable; // "VarTabelle", "GrafikTabelle", ...
  std::function<void(const QString& path)> OpenWithDesktop;     // the PDF viewer after an export
  // The Yes/No/Cancel question of the close query (QMessageBox::Yes, No or Cancel); a message
  // box captioned "Bestätigung" when unset.
  std::function<int(QWidget* parent, const QString& text)> AskSave;
};

// "Name der Tabelle ändern": old name (read-only) and new name; "=", "[" and "]" typed anywhere
// in the dialog are swallowed.
class TfrmTableName : public QDialog {
  Q_OBJECT
 public:
  TfrmTableName(QWidget* parent, const QString& name);
  QLineEdit* edtOldName = nullptr;
  QLineEdit* edtNewName = nullptr;

 protected:
  bool eventFilter(QObject* obj, QEvent* event) override;
};

class TfrmEditor : public QMainWindow {
  Q_OBJECT
 public:
  static TEditorHost& Host();

  TfrmEditor(QWidget* AOwner, const QString& APrintTitle, const TEditorMemo* AMemo, int AWorkText, bool AModal);
  ~TfrmEditor() override;

  static constexpr const char* kProgramTitle = "Nuvex Kalorad 2026";
  // An editor window about to open (a report being written) finds its spelling dictionary loaded.
  static void LoadSpellingAhead();

  QString OpenFilename() const { return FFilename; }
  void SetOpenFilename(const QString& name);
  // Where the save dialogs of a document without a file of its own start: the folder and the
  // name (without extension) it would have, e.g. a report shown without being saved, or the
  // project's folder for a description.
  void SetDialogStart(const QString& folder, const QString& name = QString());
  // The start of a save dialog for a file of that extension (".pdf"): beside the document's
  // file under its name, else the start set above, else the user's folder.
  QString DialogStart(const QString& extension) const;
  int WorkText() const { return workText_; }
  QString PrintTitle() const { return printTitle_; }
  void SetPrintTitle(const QString& title) { printTitle_ = title; }
  // The title of a print job: the program's title + ": " + the print title, or the document's
  // file name when the print title is blank. Of a path only the name counts: the print dialog
  // proposes "<job title>.pdf" in the user's folder for printing to a file.
  QString JobTitle() const;

  richtext::TRichDocument& Document() { return doc_; }
  QTextEdit* TextEdit() const { return edit_; }
  bool Modified() const;
  void SetModified(bool on);

  // Files. Errors throw (they reach the application's error box).
  void LoadFile(const QString& path);
  // Shows a document just written (a report) as reading `path`, the file saved from it, would;
  // the document is copied, not read back.
  void ShowWritten(const richtext::TRichDocument& written, const QString& path);
  // The file a report was just saved to holds the page references of the document's own layout,
  // which splits the tables that print keeps whole: when the next count of the pages gives them
  // the printed pages, the document is saved there again, unless it was changed meanwhile.
  void SaveAgainWhenCounted();
  void Save();
  void SaveAs(const QString& path);
  void InsertFileAtCursor(const QString& path);
  void ExportPdf(const QString& path, const TEditorPdfSettings& settings);

  // "Grafik...": a picture file inserted at the cursor when its extension is one of the picture
  // kinds; false (nothing inserted) otherwise or when the file cannot be decoded.
  bool InsertPictureFile(const QString& path);
  // "Kopfzeile"/"Fußzeile": the document's header and footer saved as or loaded from an RTF file.
  void SaveHeaderFooter(const QString& path) const;
  void LoadHeaderFooter(const QString& path);
  // Header-and-footer print mode 0-3, stored as the RTF variable "PrintHeaderFooter".
  void SetPrintHeaderFooter(int mode);
  void SetKeepTables(bool on);
  bool KeepTables() const { return keepTables_; }
  // Renames the table at the cursor; false when there is none ("Keine Tabelle vorhanden!").
  bool RenameTableAtCursor(const QString& newName);
  QString TableNameAtCursor() const;

  // Report markup.
  void InsertVariable(int INum);
  void InsertChartPlaceholder(const QString& bezeichnung);
  void InsertTablePlaceholder(const QString& bezeichnung);
  void InsertPageBreak();
  void InsertField(richtext::TFieldKind kind);
  // Text blocks: the block's file (below the text folder) becomes the content.
  void LoadTextBlock(const QString& txtPath, const QString& fileName);
  // Default texts of descriptions, chosen by the caption's first letter ("P", "V", "B").
  static QString VorgabeFile(const QString& caption);
  void LoadVorgabe();
  void SaveVorgabe();

  // "Formatvorlagen löschen": the document's paragraph styles; "Standardformatierung": the
  // character and paragraph attributes of the selection.
  void DeleteStyles();
  void ClearFormatting();

  // Spell checking.
  richtext::TSpellChecker* SpellChecker() const { return spell_.get(); }
  void SetSpellAsYouGo(bool on);
  // Positions of the words the spell check marks in the text.
  QList<QPair<int, int>> MarkedWords() const;

  // Ctrl+F, Ctrl+K, Ctrl+U toggle bold, italic, underline.
  void ToggleBold();
  void ToggleItalic();
  void ToggleUnderline();

  // The part of the document the text shows: 0 body, 1 page header, 2 page footer.
  void EditPart(int part);
  QTextDocument* EditedDocument() const;

  // The page indicator of the status bar, the thumbnails and the two-page view: the pages of the
  // document counted again at once. Shortly after every change they are counted in the background
  // (RequestPagination), and PagesCounted() tells when the indicator shows the new count.
  void RefreshPagination();
  void RequestPagination();
  int PageCount() const { return pageCount_; }
  QString StatusText() const;
  // Prints or previews a copy of the document (the text on screen keeps its look).
  void PrintTo(QPrinter& printer);
  // "Editor beenden": the window closes, with its frame in the main window.
  void CloseWindow();
  // The save dialog; the chosen filter's extension is appended to a name without one.
  static QString AskSaveName(QWidget* parent, const QString& start);

  // Zoom in percent (starts at 85 %; a window of its own keeps it under "Editor").
  void SetZoom(int percent);
  int Zoom() const { return zoom_; }
  QComboBox* ZoomBox() const { return zoomBox_; }
  // The five view modes; "Layout Doppelseite" shows the pages two by two (a double click on a page
  // goes back to "Layout" at that page).
  void SetViewMode(TViewMode mode);
  TViewMode ViewMode() const;
  TEditorView* View() const { return view_; }
  // "Seitenansicht" of the view menu: the thumbnails beside the text; a click moves the text to
  // that page, the cursor's page is marked.
  void ShowPreview(bool on);
  bool PreviewVisible() const;
  TPagesView* Preview() const { return preview_; }
  TPagesView* DoublePages() const { return doublePages_; }
  // Moves the cursor to the start of a page (from 0) of the pagination.
  void GoToPage(int page);
  // The page set-up changed or the body got new content: the view takes it again.
  void DocumentReplaced();
  // Puts new content into the body (load() does it) and marks its spelling once afterwards.
  void PutInDocument(const std::function<void()>& load);

  // Toolbar boxes: font name, size (list position + 1) and colour of the current characters.
  void SetFontName(const QString& family);
  void SetFontSizeIndex(int index);
  void SetTextColor(const QColor& color);
  QFontComboBox* FontBox() const { return fontBox_; }
  QComboBox* SizeBox() const { return sizeBox_; }
  // Hints of the undo and redo commands ("Undo: " + what the step did, or "Undo").
  QString UndoHint() const;
  QString RedoHint() const;
  QAction* UndoAction() const { return undo_; }
  QAction* RedoAction() const { return redo_; }
  // "Sonderzeichen...", "Tabelle...", "Formatvorlage...".
  void InsertSpecialChar(const QString& ch);
  void InsertTable(int rows, int columns);
  QStringList StyleNames() const;
  bool ApplyStyle(const QString& name);
  // "Tabellenlinien": dotted lines on screen for tables without borders (not saved, not printed).
  void SetGridLines(bool on);
  bool GridLines() const { return gridLines_; }
  // "Drucken" (the default printer), "Drucker einrichten...".
  void PrintDirect();
  void PrinterSetup();
  // The spell check over the edited text: positions and words the dictionary does not know.
  QList<QPair<int, QString>> UnknownWords() const;
  void SpellCheckRun();
  void SpellCheckSetup();
  // The set-up's choices: checking while typing, words in capitals, user words removed.
  void ApplySpellSetup(bool asYouGo, bool ignoreUpper, const QStringList& removed);
  static std::function<int(QDialog&)> SpellSetupAnswer;  // tests answer the set-up here
  // The picture menu: the picture at the cursor (selected, or right before or after it) as a
  // character or beside the text. False when there is no picture there.
  bool SetPicturePosition(richtext::TImagePosition position);
  int PictureAtCursor() const;  // its position in the text; -1 when none
  // The context menu for a point of the text: the picture menu over a picture, else the text's.
  QMenu* ContextMenuAt(const QPoint& pos);

  // "Zeichen...", "Absatz...", "Tabulatoren...", "Bullets...", "Ränder...", "Seitenlayout..."
  // (the dialogs are in EditorFormatDialogs.h). Paragraph values act on every selected paragraph.
  void ApplyCharFont(const QFont& font);
  struct TAbsatzFormat CurrentParagraph() const;
  void ApplyParagraph(const struct TAbsatzFormat& f);
  QList<richtext::TTabStop> CurrentTabs() const;
  void ApplyTabs(const QList<richtext::TTabStop>& tabs);
  int CurrentListStyle() const;  // 0: no list
  void ApplyBullets(int style);
  struct TRaenderFormat CurrentRaender() const;
  void ApplyRaender(const struct TRaenderFormat& f);
  void ApplyPageSetup(const richtext::TPageSetup& page);

  // "Anpassen...": the commands the toolbar carries besides its boxes (names of the menu
  // commands, kept in "Toolbar2.dat").
  QList<QPair<QString, QString>> Commands() const;
  QStringList ToolbarCommands() const;
  void SetToolbarCommands(const QStringList& names);
  void CustomizeToolbar();
  QToolBar* Toolbar() const { return toolbar_; }
  // "Kopf- und Fußzeilen": the manager window, created once.
  void ShowHeadFootManager();

  // The library commands: an entry search over a library table, then the insertion.
  void ChooseVariable();
  void ChooseChart();
  void ChooseTable();
  void ChooseTextBlock();
  // Whether the window took a stored place when it was made (a window of the main window's area).
  bool PlacementRestored() const { return placementRestored_; }
  // In the main window's area the user places the frame around the editor: the frame takes the
  // stored place (or `firstPlace` when none is stored); closing stores the frame's place.
  void RestorePlacementOn(QWidget* frame, const QRect& firstPlace);
  // A window of its own takes its stored place.
  void RestoreWindowPlacement();

 signals:
  // The window list of the main window shows the new name ("neues Dokument" while empty).
  void OpenFilenameChanged(const QString& name);
  void PagesCounted();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* obj, QEvent* event) override;

 private:
  void BuildMenus();
  // A modal editor keeps no placement of its own: it opens over its owner's main window.
  void PlaceOverOwner();
  void UpdateCaption();
  void UpdateStatus();
  void WriteMemo();
  std::unique_ptr<richtext::TRichDocument> PrintCopy() const;
  // Draws or takes away the screen-only lines of the tables without borders.
  static void ShowGridLines(richtext::TRichDocument& doc, bool on);
  void BuildToolbar();
  void ShowCharFormat(const QTextCharFormat& f);
  void TrackUndo(QTextDocument* d);
  void UpdateUndoRedo();
  QString ToolbarFile() const;
  void LoadToolbarLayout();
  void SaveToolbarLayout() const;
  void RestorePlacement();
  void SavePlacement() const;

  QString FFilename;
  QString dialogFolder_, dialogName_;
  int workText_ = 0;
  QString printTitle_;
  bool modal_ = false;
  bool placed_ = false;  // a modal editor took its place at its first showing
  bool placementRestored_ = false;  // a stored place of the window was applied
  bool keepTables_ = true;
  bool saveWhenCounted_ = false;  // SaveAgainWhenCounted()
  std::optional<TEditorMemo> memo_;
  richtext::TRichDocument doc_;
  QTextEdit* edit_ = nullptr;
  QLabel* status_ = nullptr;
  // Counts the pages of a copy in a thread of its own; goes before the document it reads.
  std::unique_ptr<richtext::TPageCounter> pager_;
  std::unique_ptr<richtext::TSpellChecker> spell_;
  richtext::TSpellHighlighter* highlighter_ = nullptr;
  QTimer* paginationTimer_ = nullptr;
  // A document just put in is counted into pages after its first page is on the screen.
  bool paginateAfterPaint_ = false;
  QToolBar* toolbar_ = nullptr;
  QFontComboBox* fontBox_ = nullptr;
  QComboBox* sizeBox_ = nullptr;
  QToolButton* colorButton_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QList<QString> undoTexts_;
  QString lastChange_ = QStringLiteral("Eingabe");
  bool gridLines_ = false;
  bool spellAsYouGo_ = true;
  int zoom_ = 85;
  class TfrmHeadFootManager* manHeadFoot_ = nullptr;
  std::unique_ptr<QPrinter> pagePrinter_;
  int pageCount_ = 1;
  QList<int> blockPages_;
  TEditorView* view_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QDockWidget* previewDock_ = nullptr;
  TPagesView* preview_ = nullptr;
  TPagesView* doublePages_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
  QActionGroup* viewModes_ = nullptr;
  QAction* customSep_ = nullptr;
  QAction* spellAction_ = nullptr;
  bool RunSpellSetup(QDialog& dlg);
  void NameCommands();
  void BuildFormatMenu();
  // The widths of the thumbnails the shown page views want (the two-page view made as wide as
  // the window allows first).
  QList<int> ThumbnailWidths();
  void ApplyPagination(const richtext::TPageCount& count);
  void ShowAsPrinted(const richtext::TPageCount& count);
  void BuildZoomBox();
};

// The path with the extension of a save filter ("RTF-Dateien (*.rtf)") when it has none.
QString WithFilterSuffix(const QString& path, const QString& filter);
// The name to save under: `typed` with the filter's extension where it has none; empty when that
// completed name is an existing file the user does not want replaced.
QString SaveNameWithSuffix(QWidget* parent, const QString& typed, const QString& filter);

// Removes the characters the table-name dialog swallows ("=", "[", "]").
QString FilterTableName(const QString& typed);

// Opens a rich-text file (or a new document when `path` is empty) in an editor child window of
// the main window's area; returns the window.
TfrmEditor* OpenEditorWindow(QMdiArea* area, const QString& path = QString());
// The same for a document just written and saved as `path` (TfrmEditor::ShowWritten).
TfrmEditor* OpenEditorWindow(QMdiArea* area, const richtext::TRichDocument& written, const QString& path);
