// The editor's toolbar, character boxes, undo hints, insert dialogs, printing, grid lines, spell
// check and the saved window place.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QTimer>
#include <QColorDialog>
#include <QComboBox>
#include <QDockWidget>
#include <QStackedWidget>
#include <QStatusBar>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>

#include "app/editor/Editor.h"
#include "app/editor/EditorDialogs.h"
#include "app/widgets/FormPlacement.h"
#include "richtext/SpellChecker.h"
#include "richtext/StyleSheet.h"
#include "shared/AppFolders.h"
#include "shared/Paths.h"

using namespace richtext;

namespace {
// Marks a table border drawn only on screen (the grid lines of tables without borders).
constexpr int kGridLineProp = QTextFormat::UserProperty + 0x4701;
// ToolbarFile appends this name directly to the user's configuration path, with no separator
// between them, so that path has to end in one.
const QString kToolbarFile = QStringLiteral("Toolbar2.dat");
}  // namespace

// A replacement for showing the spelling setup dialog. When it is set, RunSpellSetup calls it with
// the dialog and takes its return value as the dialog's result; left empty, the dialog is shown as
// usual.
std::function<int(QDialog&)> TfrmEditor::SpellSetupAnswer;

// Needs the undo and redo actions, the text edit and the menus to exist already. The last three
// steps depend on their order: the separator marks where the user's commands begin, NameCommands
// gives the menu actions the names, and LoadToolbarLayout then looks the actions up by those
// names.
void TfrmEditor::BuildToolbar() {
  toolbar_ = addToolBar(QStringLiteral("Format"));
  toolbar_->setObjectName(QStringLiteral("EditorToolbar"));
  toolbar_->addAction(undo_);
  toolbar_->addAction(redo_);
  toolbar_->addSeparator();
  fontBox_ = new QFontComboBox(toolbar_);
  fontBox_->setObjectName(QStringLiteral("cbFontName"));
  toolbar_->addWidget(fontBox_);
  sizeBox_ = new QComboBox(toolbar_);
  sizeBox_->setObjectName(QStringLiteral("cbFontSize"));
  // The entries run from 1 to 28 without gaps, so an index plus one is the point size.
  // SetFontSizeIndex and ShowCharFormat both count on that.
  for (int i = 1; i <= 28; ++i) sizeBox_->addItem(QString::number(i));
  toolbar_->addWidget(sizeBox_);
  colorButton_ = new QToolButton(toolbar_);
  colorButton_->setObjectName(QStringLiteral("cbFontColor"));
  colorButton_->setText(QStringLiteral("Schriftfarbe"));
  colorButton_->setToolTip(QStringLiteral("Schriftfarbe"));
  toolbar_->addWidget(colorButton_);
  connect(fontBox_, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) { SetFontName(f.family()); });
  // The activated signal comes only from a choice by the user, not from setCurrentIndex in code.
  connect(sizeBox_, qOverload<int>(&QComboBox::activated), this, [this](int index) { SetFontSizeIndex(index); });
  connect(colorButton_, &QToolButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(edit_->textColor(), this, QStringLiteral("Schriftfarbe"));
    // A cancelled colour dialog returns an invalid colour, and the text then keeps the one it has.
    if (c.isValid()) SetTextColor(c);
  });
  connect(edit_, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat& f) { ShowCharFormat(f); });
  ShowCharFormat(edit_->currentCharFormat());
  // Whatever stands behind this separator belongs to the user's own choice of commands.
  // SetToolbarCommands clears only that part, so the undo buttons and the font boxes in front of
  // it stay.
  customSep_ = toolbar_->addSeparator();
  NameCommands();
  LoadToolbarLayout();
}

void TfrmEditor::ShowCharFormat(const QTextCharFormat& f) {
  // The boxes follow the cursor without firing their own handlers.
  const QSignalBlocker b1(fontBox_), b2(sizeBox_);
  // A format may name several families, of which the first is shown. A format that names none
  // falls back to the family of its resolved font.
  const QString family = f.fontFamilies().toStringList().value(0, f.font().family());
  fontBox_->setCurrentFont(QFont(family));
  // A point size of 0 means the format sets none, so the document's default size is shown instead.
  const int size = qRound(f.fontPointSize() > 0 ? f.fontPointSize() : doc_.DefaultFontSize);
  // The size is held to the range of the list: 11.6 points rounds to 12 and selects index 11,
  // while 36 points shows as 28. Only the display is limited; the text keeps its size.
  sizeBox_->setCurrentIndex(std::clamp(size, 1, 28) - 1);
  QPixmap swatch(14, 14);
  // Text without a foreground brush has no colour of its own and gets a black swatch.
  swatch.fill(f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color());
  colorButton_->setIcon(QIcon(swatch));
}

void TfrmEditor::SetFontName(const QString& family) {
  QTextCharFormat f;
  f.setFontFamilies({family});
  // Merging changes only the property set here, so bold, size and colour of the selected text
  // survive even where they differ within the selection.
  edit_->mergeCurrentCharFormat(f);
  edit_->setFocus();
}

void TfrmEditor::SetFontSizeIndex(int index) {
  QTextCharFormat f;
  // Index 11 stands for 12 points, the reverse of the step in ShowCharFormat.
  f.setFontPointSize(index + 1);
  edit_->mergeCurrentCharFormat(f);
  edit_->setFocus();
}

void TfrmEditor::SetTextColor(const QColor& color) {
  QTextCharFormat f;
  f.setForeground(color);
  edit_->mergeCurrentCharFormat(f);
  // Repaints the swatch at once instead of relying on the edit's change signal.
  ShowCharFormat(edit_->currentCharFormat());
}

QString TfrmEditor::UndoHint() const { return undo_->toolTip(); }
QString TfrmEditor::RedoHint() const { return redo_->toolTip(); }

// Keeps a caption for each undo step, because QTextDocument counts its steps but does not describe
// them. One slot notes the kind of change, another files it when a step is added, and the last two
// refresh the actions whenever undo or redo becomes possible or impossible.
void TfrmEditor::TrackUndo(QTextDocument* d) {
  connect(d, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
    // The kind is judged from the character counts alone: 3 added and 0 removed is an input, 0
    // added and 4 removed a deletion, 4 and 4 a formatting, and 5 removed with 2 added a
    // replacement. Formatting reports the same characters as removed and added, and so does
    // putting in a text of equal length.
    lastChange_ = added > 0 && removed == 0 ? QStringLiteral("Eingabe")
                  : removed > 0 && added == 0 ? QStringLiteral("Löschen")
                  : removed == added          ? QStringLiteral("Formatierung")
                                              : QStringLiteral("Ersetzen");
  });
  connect(d, &QTextDocument::undoCommandAdded, this, [this, d] {
    // Cuts off the captions of steps that could still be redone, since a new change discards them.
    // With three captions and two steps undone, a new change brings the count to 2: the list
    // shrinks to 1 entry and grows to 2 again, so that its length matches the undo steps.
    undoTexts_.resize(std::max(0, d->availableUndoSteps() - 1));
    undoTexts_.append(lastChange_);
    UpdateUndoRedo();
  });
  connect(d, &QTextDocument::undoAvailable, this, [this] { UpdateUndoRedo(); });
  connect(d, &QTextDocument::redoAvailable, this, [this] { UpdateUndoRedo(); });
}

// The number of undo steps splits the caption list: the entry before it is the next to undo, the
// entry at it the next to redo. After three changes and one undo the count is 2, so undo shows
// entry 1 and redo entry 2. Where the list has no such entry, the kind noted last is shown.
void TfrmEditor::UpdateUndoRedo() {
  QTextDocument* d = edit_->document();
  const int undoSteps = d->availableUndoSteps();
  undo_->setEnabled(d->isUndoAvailable());
  undo_->setToolTip(d->isUndoAvailable() ? QStringLiteral("Undo: ") + undoTexts_.value(undoSteps - 1, lastChange_) : QStringLiteral("Undo"));
  redo_->setEnabled(d->isRedoAvailable());
  redo_->setToolTip(d->isRedoAvailable() ? QStringLiteral("Redo: ") + undoTexts_.value(undoSteps, lastChange_) : QStringLiteral("Redo"));
}

void TfrmEditor::InsertSpecialChar(const QString& ch) {
  // insertText replaces the selection, so passing on an empty string would delete the selected
  // text.
  if (ch.isEmpty()) return;
  edit_->textCursor().insertText(ch);
}

void TfrmEditor::InsertTable(int rows, int columns) {
  QTextTableFormat f;
  f.setBorder(1);
  f.setCellPadding(2);
  f.setCellSpacing(0);
  f.setBorderCollapse(true);
  f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  QTextCursor c = edit_->textCursor();
  // Qt returns no table for zero rows or columns, and the next line uses the table without a
  // check; hence at least one of each.
  QTextTable* t = c.insertTable(std::max(1, rows), std::max(1, columns), f);
  edit_->setTextCursor(t->cellAt(0, 0).firstCursorPosition());
}

QStringList TfrmEditor::StyleNames() const { return doc_.Styles.keys(); }

bool TfrmEditor::ApplyStyle(const QString& name) {
  // An unknown name has to stop here, because value() would hand back a default style and the
  // paragraph would be formatted with it.
  if (!doc_.Styles.contains(name)) return false;
  QTextCursor c = edit_->textCursor();
  ApplyParagraphStyle(c, name, doc_.Styles.value(name));
  return true;
}

void TfrmEditor::SetGridLines(bool on) {
  gridLines_ = on;
  ShowGridLines(doc_, on);
}

void TfrmEditor::ShowGridLines(TRichDocument& doc, bool on) {
  for (QTextDocument* d : {doc.Body(), doc.Header(), doc.Footer()})
    for (QTextTable* t : AllTables(d)) {
      QTextTableFormat f = t->format();
      // Only tables without a border get the lines, and each is marked with kGridLineProp.
      // Switching off looks for that mark, so a border that belongs to the document is never
      // removed. A second call with on finds a border of 0.5 and leaves the table alone.
      if (on && f.border() <= 0) {
        f.setBorder(0.5);
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Dotted);
        f.setBorderBrush(QColor(160, 160, 160));
        f.setProperty(kGridLineProp, true);
      } else if (!on && f.boolProperty(kGridLineProp)) {
        f.setBorder(0);
        f.clearProperty(kGridLineProp);
        // Style and brush are cleared rather than set to other values, so the format no longer
        // carries the entries that the grid lines brought.
        f.clearProperty(QTextFormat::FrameBorderStyle);
        f.clearProperty(QTextFormat::FrameBorderBrush);
      } else {
        continue;
      }
      const bool modified = d->isModified();
      t->setFormat(f);
      d->setModified(modified);  // the lines are no change of the document
    }
}

void TfrmEditor::PrintDirect() {
  // The default printer, without a dialog.
  QPrinter printer(QPrinterInfo::defaultPrinter());
  printer.setDocName(JobTitle());
  if (QPrinterInfo::defaultPrinter().isNull()) {
    QMessageBox::information(this, QStringLiteral("Hinweis"), QStringLiteral("Es ist kein Standarddrucker eingerichtet."));
    return;
  }
  PrintTo(printer);
}

void TfrmEditor::PrinterSetup() {
  // The printer object is made on first use and kept, so the page settings chosen in one call are
  // there again in the next.
  if (!pagePrinter_) pagePrinter_ = std::make_unique<QPrinter>();
  QPageSetupDialog dlg(pagePrinter_.get(), this);
  dlg.exec();
}

// Works on whichever document the edit shows at the moment, which can be the header or footer
// instead of the body. Without a valid dictionary the list is empty, which does not mean that the
// text has no errors.
QList<QPair<int, QString>> TfrmEditor::UnknownWords() const {
  QList<QPair<int, QString>> out;
  if (!spell_ || !spell_->IsValid()) return out;
  // The spans count from the start of their block, while the result holds document positions: a
  // word at 5 in a block that begins at 120 is returned with 125.
  for (QTextBlock b = edit_->document()->begin(); b.isValid(); b = b.next())
    for (const TWordSpan& w : UnknownWordsOf(b, *spell_)) out.append({b.position() + w.start, b.text().mid(w.start, w.length)});
  return out;
}

// Goes through the unknown words one at a time and searches the text afresh after each answer,
// because a replacement shifts the positions behind it and a word added to the dictionary drops
// out everywhere. Skipped words are remembered by their spelling, so one skip covers all
// occurrences, but only for this run.
void TfrmEditor::SpellCheckRun() {
  if (!spell_ || !spell_->IsValid()) {
    QMessageBox::information(this, QStringLiteral("Hinweis"), QStringLiteral("Es ist kein deutsches Wörterbuch installiert."));
    return;
  }
  TfrmSpellCheck dlg(this);
  QStringList skipped;
  // The limit ends the run even if replacements keep producing unknown words, since a replacement
  // is searched again like any other text.
  for (int guard = 0; guard < 10000; ++guard) {
    QPair<int, QString> next{-1, QString()};
    for (const auto& w : UnknownWords())
      if (!skipped.contains(w.second)) {
        next = w;
        break;
      }
    // The position is still -1 when no word is left that is unknown and not skipped.
    if (next.first < 0) break;
    QTextCursor c(edit_->document());
    c.setPosition(next.first);
    // The selection shows the word in the text and is also what insertText replaces further down.
    c.setPosition(next.first + next.second.size(), QTextCursor::KeepAnchor);
    edit_->setTextCursor(c);
    dlg.Show(next.second, spell_->Suggest(next.second));
    const int answer = dlg.exec();
    if (answer == TfrmSpellCheck::Replace && !dlg.Replacement->text().isEmpty()) c.insertText(dlg.Replacement->text());
    else if (answer == TfrmSpellCheck::AddToDictionary) spell_->AddWord(next.second);
    else if (answer == TfrmSpellCheck::Skip) skipped << next.second;
    else break;
  }
  // Words added to the dictionary may still be marked in other places, so the marks are set anew
  // for the whole document.
  if (highlighter_) highlighter_->MarkDocument();
}

void TfrmEditor::SpellCheckSetup() {
  const QString userDic = AppFolders().DBPath.isEmpty() ? QStringLiteral("-") : JoinPath(AppFolders().DBPath, QStringLiteral("userdic.dic"));
  TfrmSpellSetup dlg(this, spell_ && spell_->IsValid() ? QStringLiteral("installiert") : QStringLiteral("nicht installiert"), userDic,
                     spell_ ? spell_->UserWords() : QStringList());
  dlg.AsYouGo->setChecked(spellAsYouGo_);
  dlg.IgnoreUpper->setChecked(spell_ && spell_->IgnoreUpperCase());
  // Any result other than accepted leaves the settings and the user's words as they were.
  if (!RunSpellSetup(dlg)) return;
  ApplySpellSetup(dlg.AsYouGo->isChecked(), dlg.IgnoreUpper->isChecked(), dlg.Removed());
}

bool TfrmEditor::RunSpellSetup(QDialog& dlg) { return (SpellSetupAnswer ? SpellSetupAnswer(dlg) : dlg.exec()) == QDialog::Accepted; }

// Puts the choices of the setup dialog into effect. The checker's own settings come first, so that
// they already hold when SetSpellAsYouGo is called at the end. The flag is stored permanently only
// by SavePlacement.
void TfrmEditor::ApplySpellSetup(bool asYouGo, bool ignoreUpper, const QStringList& removed) {
  if (spell_) {
    spell_->SetIgnoreUpperCase(ignoreUpper);
    for (const QString& w : removed) spell_->RemoveWord(w);
  }
  spellAsYouGo_ = asYouGo;
  if (spellAction_) {
    // The tick only follows the setting; without the blocker it would fire the action's handlers
    // as if the user had clicked.
    const QSignalBlocker b(spellAction_);
    spellAction_->setChecked(asYouGo);
  }
  SetSpellAsYouGo(asYouGo);
}

void TfrmEditor::ShowHeadFootManager() {
  if (!manHeadFoot_) {
    manHeadFoot_ = new TfrmHeadFootManager(this);
    // Connected only when the manager is created. Connecting on each call would run EditPart
    // several times for one choice.
    connect(manHeadFoot_, &TfrmHeadFootManager::PartChosen, this, [this](int part) { EditPart(part); });
  }
  manHeadFoot_->show();
  manHeadFoot_->raise();
}

// An empty result means there is no place to keep the layout: loading then uses the default
// commands and saving does nothing.
QString TfrmEditor::ToolbarFile() const {
  return AppFolders().UserConfigPath.isEmpty() ? QString() : AppFolders().UserConfigPath + kToolbarFile;
}

namespace {
// Used when there is no layout file or the file has no command entry. The entries must match the
// object names that MenuCommands gives the actions, or SetToolbarCommands leaves them out.
const QStringList kDefaultCommands = {QStringLiteral("cmdDatei/Speichern"), QStringLiteral("cmdDatei/Drucken...")};
QString CommandsKey() { return QStringLiteral("Toolbars/EditorToolbarCommands"); }
}  // namespace

void TfrmEditor::LoadToolbarLayout() {
  const QString file = ToolbarFile();
  if (file.isEmpty() || !QFile::exists(file)) {
    SetToolbarCommands(kDefaultCommands);
    return;
  }
  QSettings ini(file, QSettings::IniFormat);
  toolbar_->setVisible(ini.value(QStringLiteral("Toolbars/") + toolbar_->objectName(), true).toBool());
  // A missing entry brings the defaults, while a stored empty one means that the user removed all
  // commands. That one reads back as a blank name, which SetToolbarCommands passes over.
  SetToolbarCommands(ini.contains(CommandsKey()) ? ini.value(CommandsKey()).toStringList() : kDefaultCommands);
}

void TfrmEditor::SaveToolbarLayout() const {
  const QString file = ToolbarFile();
  if (file.isEmpty()) return;
  QSettings ini(file, QSettings::IniFormat);
  // isHidden tells whether the bar itself was switched off. isVisible would also be false while
  // the editor's window is not shown, and the bar would then be stored as hidden.
  ini.setValue(QStringLiteral("Toolbars/") + toolbar_->objectName(), !toolbar_->isHidden());
  // An empty list is stored as such (QSettings would read it back as missing).
  const QStringList names = ToolbarCommands();
  if (names.isEmpty()) ini.setValue(CommandsKey(), QStringLiteral(""));
  else ini.setValue(CommandsKey(), names);
}

void TfrmEditor::NameCommands() {
  // Every command of the menus gets a name from its menu and caption, the toolbar's key for it.
  MenuCommands(menuBar());
}

QList<QPair<QString, QString>> TfrmEditor::Commands() const { return MenuCommands(menuBar()); }

QStringList TfrmEditor::ToolbarCommands() const {
  QStringList out;
  const QList<QAction*> all = toolbar_->actions();
  // If the separator is not in the toolbar, indexOf gives -1 and i starts at 0, so the condition i
  // > 0 ends the loop at once and the result is empty.
  for (int i = int(all.indexOf(customSep_)) + 1; i > 0 && i < all.size(); ++i) out << all[i]->objectName();
  return out;
}

void TfrmEditor::SetToolbarCommands(const QStringList& names) {
  const QList<QAction*> all = toolbar_->actions();
  // The list is a copy taken beforehand, so removing actions does not shift the indexes. The
  // actions leave only the toolbar and remain in their menus.
  for (int i = int(all.indexOf(customSep_)) + 1; i > 0 && i < all.size(); ++i) toolbar_->removeAction(all[i]);
  // Names that no longer belong to a menu command are passed over, so an older layout file still
  // loads. The blank name is caught first because findChild could match an unrelated action with
  // it. A name listed twice appears once, at its later place, since adding an action again moves
  // it.
  for (const QString& name : names)
    if (auto* a = name.isEmpty() ? nullptr : findChild<QAction*>(name); a && !a->property("CommandPath").toString().isEmpty()) toolbar_->addAction(a);
}

void TfrmEditor::CustomizeToolbar() {
  TfrmToolbarAnpassen dlg(this, Commands(), ToolbarCommands());
  if (dlg.exec() != QDialog::Accepted) return;
  SetToolbarCommands(dlg.Chosen());
  // Saving reads the names back from the toolbar, so names that found no action do not reach the
  // file.
  SaveToolbarLayout();
}

// Reads the settings that SavePlacement writes; a modal editor does neither. The zoom is only put
// into the field here, limited to the allowed range in case the stored number lies outside it, and
// reaches the view through SetZoom.
void TfrmEditor::RestorePlacement() {
  if (modal_) return;
  spellAsYouGo_ = TFormPlacement::ReadBool(QStringLiteral("Editor"), QStringLiteral("SpellAsYouGo"), true);
  if (spell_) spell_->SetIgnoreUpperCase(TFormPlacement::ReadBool(QStringLiteral("Editor"), QStringLiteral("SpellIgnoreUpperCase"), false));
  zoom_ = std::clamp(TFormPlacement::ReadInt(QStringLiteral("Editor"), QStringLiteral("Zoom"), 85), TEditorView::kMinZoom, TEditorView::kMaxZoom);
}

void TfrmEditor::RestoreWindowPlacement() {
  if (modal_) return;
  placementRestored_ = TFormPlacement::Restore(this, QStringLiteral("Editor"));
}

// The frame's place is kept as four numbers: a saved widget geometry restored onto a frame of the
// area (a child, not a window) can carry a maximised state that leaves the frame without its
// title bar.
void TfrmEditor::RestorePlacementOn(QWidget* frame, const QRect& firstPlace) {
  if (modal_ || !frame) return;
  const QString s = QStringLiteral("Editor");
  // Values never stored read as 0, and a width or height of 0 counts as no saved place.
  QRect r(TFormPlacement::ReadInt(s, QStringLiteral("FrameLeft"), 0), TFormPlacement::ReadInt(s, QStringLiteral("FrameTop"), 0),
          TFormPlacement::ReadInt(s, QStringLiteral("FrameWidth"), 0), TFormPlacement::ReadInt(s, QStringLiteral("FrameHeight"), 0));
  placementRestored_ = r.width() > 0 && r.height() > 0;
  // While the area shows its windows maximised it opens this one so too; a place set now would
  // leave the frame without its title bar.
  if (frame->isMaximized()) return;
  if (placementRestored_) {
    // A smaller area than the one it was left in: the frame shrinks and moves in.
    if (const QWidget* area = frame->parentWidget()) {
      r.setSize(r.size().boundedTo(area->size()));
      // With an area of 800 by 600, a frame of 600 by 400 saved at 500, 300 moves to 200, 200, the
      // furthest place where it still fits. One of 1000 by 700 is first cut to 800 by 600 and then
      // lands at 0, 0.
      r.moveTo(std::clamp(r.x(), 0, std::max(0, area->width() - r.width())), std::clamp(r.y(), 0, std::max(0, area->height() - r.height())));
    }
    frame->setGeometry(r);
  } else {
    frame->setGeometry(firstPlace);
  }
}

void TfrmEditor::SavePlacement() const {
  if (modal_) return;
  // Inside a frame of the main window's area the editor's own place is the frame's inside, which
  // would give the next window a strip the size of the editor's hint: the frame's place is kept.
  // A maximised or minimised frame keeps the place it had before.
  if (const auto* sub = qobject_cast<const QMdiSubWindow*>(parentWidget())) {
    const QString s = QStringLiteral("Editor");
    if (!sub->isMaximized() && !sub->isMinimized()) {
      const QRect r = sub->geometry();
      TFormPlacement::WriteInt(s, QStringLiteral("FrameLeft"), r.x());
      TFormPlacement::WriteInt(s, QStringLiteral("FrameTop"), r.y());
      TFormPlacement::WriteInt(s, QStringLiteral("FrameWidth"), r.width());
      TFormPlacement::WriteInt(s, QStringLiteral("FrameHeight"), r.height());
    }
  } else {
    TFormPlacement::Save(this, QStringLiteral("Editor"));
  }
  TFormPlacement::WriteBool(QStringLiteral("Editor"), QStringLiteral("SpellAsYouGo"), spellAsYouGo_);
  // Without a checker there is no current value, and the stored one is left untouched.
  if (spell_) TFormPlacement::WriteBool(QStringLiteral("Editor"), QStringLiteral("SpellIgnoreUpperCase"), spell_->IgnoreUpperCase());
  TFormPlacement::WriteInt(QStringLiteral("Editor"), QStringLiteral("Zoom"), zoom_);
}

// ---- zoom, view modes and the page pictures ----

void TfrmEditor::BuildZoomBox() {
  zoomBox_ = new QComboBox(this);
  zoomBox_->setObjectName(QStringLiteral("cbZoom"));
  zoomBox_->setEditable(true);
  zoomBox_->setToolTip(QStringLiteral("Zoom"));
  for (int z : {50, 75, 85, 100, 125, 150, 200, 300}) zoomBox_->addItem(QStringLiteral("%1 %").arg(z), z);
  statusBar()->addPermanentWidget(zoomBox_);
  // Reads the number with or without its percent sign, so "125 %" and "125" both give 125.
  // Choosing an entry and finishing the edit can both end up here for one change; the second call
  // just sets the same zoom again.
  auto take = [this] {
    QString t = zoomBox_->currentText();
    t.remove(QLatin1Char('%'));
    bool ok = false;
    const int z = t.trimmed().toInt(&ok);
    if (ok) SetZoom(z);
    else SetZoom(zoom_);  // shows the zoom in use again
  };
  connect(zoomBox_, qOverload<int>(&QComboBox::activated), this, take);
  connect(zoomBox_->lineEdit(), &QLineEdit::editingFinished, this, take);
}

void TfrmEditor::SetZoom(int percent) {
  // The limited value is also what the box shows afterwards, so a number typed outside the range
  // is replaced by the nearest limit.
  zoom_ = std::clamp(percent, TEditorView::kMinZoom, TEditorView::kMaxZoom);
  view_->SetZoom(zoom_);
  // The zoom can be set before BuildZoomBox has run.
  if (zoomBox_) {
    const QSignalBlocker b(zoomBox_);
    zoomBox_->setEditText(QStringLiteral("%1 %").arg(zoom_));
  }
}

// The double page is a separate widget in the stack and not a mode of the view, so the stack is
// asked first.
TViewMode TfrmEditor::ViewMode() const {
  return stack_->currentWidget() == doublePages_ ? TViewMode::Doppelseite : view_->Mode();
}

void TfrmEditor::SetViewMode(TViewMode mode) {
  if (mode == TViewMode::Doppelseite) {
    stack_->setCurrentWidget(doublePages_);
    // The double page shows pictures of the pages, which pagination has to supply.
    RequestPagination();
  } else {
    view_->SetMode(mode);
    stack_->setCurrentWidget(edit_);
    edit_->setFocus();
  }
  if (viewModes_)
    for (QAction* a : viewModes_->actions())
      if (a->data().toInt() == int(mode)) {
        // The tick follows the mode that was set, without running the action's handlers again.
        const QSignalBlocker b(a);
        a->setChecked(true);
      }
}

void TfrmEditor::ShowPreview(bool on) {
  previewDock_->setVisible(on);
  if (on) RequestPagination();
}

// isHidden is used so that a dock switched on counts as visible even while the editor's window is
// not yet shown.
bool TfrmEditor::PreviewVisible() const { return previewDock_ && !previewDock_->isHidden(); }

// Returns the widths in which page pictures are needed, without repeats, and nothing if neither
// the preview nor the double page is in use. It also changes the window: when the available width
// no longer fits the double page view, that view is replaced by a new one, so pointers to
// doublePages_ must not be kept across this call.
QList<int> TfrmEditor::ThumbnailWidths() {
  QList<int> widths;
  if (PreviewVisible()) widths << preview_->PixelWidth();
  if (stack_->currentWidget() == doublePages_) {
    // Two sheets side by side fill the window's width.
    const int w = std::max(120, (doublePages_->viewport()->width() - 70) / 2);
    if (w != doublePages_->PixelWidth()) {
      auto* fresh = new TPagesView(w, stack_);
      fresh->setObjectName(doublePages_->objectName());
      // The connection belongs to one view and ends with it, so each new view needs its own. The
      // text is shown before the jump, because GoToPage moves the caret in the edit.
      connect(fresh, &QListWidget::itemDoubleClicked, this, [this, fresh](QListWidgetItem* it) {
        const int page = fresh->row(it);
        SetViewMode(TViewMode::Layout);
        GoToPage(page);
      });
      stack_->addWidget(fresh);
      // The new view becomes current before the old one is removed; otherwise the stack would
      // switch to some other page in between.
      stack_->setCurrentWidget(fresh);
      stack_->removeWidget(doublePages_);
      // Deletion waits for the event loop, so a handler of the old view that is still running can
      // finish.
      doublePages_->deleteLater();
      doublePages_ = fresh;
    }
    if (!widths.contains(w)) widths << w;
  }
  return widths;
}

void TfrmEditor::GoToPage(int page) {
  // The page numbers in blockPages_ are counted over the blocks of the body, so a header or footer
  // being edited is left first.
  if (edit_->document() != doc_.Body()) EditPart(0);
  QTextBlock b = doc_.Body()->begin();
  for (int i = 0; b.isValid(); b = b.next(), ++i)
    if (blockPages_.value(i, 0) >= page) break;
  if (!b.isValid()) b = doc_.Body()->lastBlock();
  QTextCursor c(b);
  edit_->setTextCursor(c);
  edit_->ensureCursorVisible();
  edit_->setFocus();
}

void TfrmEditor::DocumentReplaced() {
  view_->SetPage(doc_.Page);
  // Counting the pages lays the whole document out once more (a long report for seconds): it
  // waits until the text shows, unless the pages themselves are what the window shows.
  if (stack_ && stack_->currentWidget() != edit_) {
    paginationTimer_->start();
  } else {
    // A count already waiting in the timer would run before the text shows, so it is called off
    // and the flag takes its place.
    paginationTimer_->stop();
    paginateAfterPaint_ = true;
  }
}

void TfrmEditor::PutInDocument(const std::function<void()>& load) {
  // While the new text goes in, the body has no page size, so Qt lays nothing out; the spelling
  // marks are set once for the whole document after it is in. Giving the page back then lays the
  // text out once, the part that shows first and the rest in slices while the window waits for
  // input, instead of once for the text and once more for its marks.
  QTextDocument* body = doc_.Body();
  const QSizeF page = body->pageSize();
  const QSizeF none(0, 0);
  body->setPageSize(none);
  // Runs after success and after an exception alike, so the highlighter is never left in its
  // deferred state.
  auto settle = [&] {
    highlighter_->SetDeferred(false);
    highlighter_->MarkDocument();
  };
  highlighter_->SetDeferred(true);
  try {
    load();
  } catch (...) {
    settle();
    // The old page size comes back only if the body still has none; a size that load set itself is
    // kept. After a failure the undo history is not cleared either.
    if (body->pageSize().isNull()) body->setPageSize(page);
    throw;
  }
  settle();
  // The new text starts the history: undo takes back what is changed from here on, never the
  // text that came in (one undo too many emptied a written report without a way back).
  for (QTextDocument* d : {doc_.Body(), doc_.Header(), doc_.Footer()}) d->clearUndoRedoStacks();
  undoTexts_.clear();
  // A document can be put in before the undo action exists.
  if (undo_) UpdateUndoRedo();
  // The caret goes to the start, where the text shows (kept at the end, it would have the text
  // laid out up to there before the window shows).
  if (edit_->document() == body) edit_->setTextCursor(QTextCursor(body));
  DocumentReplaced();
  // This comes after DocumentReplaced, which passes the new page to the view. The earlier size is
  // only the fallback for a body that still has none.
  if (body->pageSize().isNull()) body->setPageSize(page);
}

// ---- context menus and picture positions ----

int TfrmEditor::PictureAtCursor() const {
  QTextDocument* d = edit_->document();
  const QTextCursor c = edit_->textCursor();
  if (c.hasSelection()) return c.selectionEnd() - c.selectionStart() == 1 && ImageAt(d, c.selectionStart()) ? c.selectionStart() : -1;
  if (ImageAt(d, c.position())) return c.position();
  if (c.position() > 0 && ImageAt(d, c.position() - 1)) return c.position() - 1;
  return -1;
}

bool TfrmEditor::SetPicturePosition(TImagePosition position) {
  const int at = PictureAtCursor();
  if (at < 0 || !richtext::SetImagePosition(edit_->document(), at, position)) return false;
  // Selects the picture again, so that PictureAtCursor finds the same one on the next call.
  QTextCursor c(edit_->document());
  c.setPosition(at);
  c.setPosition(at + 1, QTextCursor::KeepAnchor);
  edit_->setTextCursor(c);
  return true;
}

// Builds the menu for a point in the text but does not show it. The editor is its parent, so it
// lives as long as the editor unless it is deleted earlier. The entries are enabled according to
// the state at this moment.
QMenu* TfrmEditor::ContextMenuAt(const QPoint& pos) {
  auto* m = new QMenu(this);
  // A click on a picture selects it; a click elsewhere keeps a selection that holds the point.
  const QTextCursor at = edit_->cursorForPosition(pos);
  // The nearest caret position can lie on either side of the picture that was clicked, so both
  // neighbouring characters are tested.
  for (int p : {at.position(), at.position() - 1})
    if (ImageAt(edit_->document(), p)) {
      QTextCursor c(edit_->document());
      c.setPosition(p);
      c.setPosition(p + 1, QTextCursor::KeepAnchor);
      edit_->setTextCursor(c);
      break;
    }
  // Asked after the selection above was set. A picture that was already selected therefore gets
  // its menu even if the click was elsewhere.
  const int picture = PictureAtCursor();
  if (picture >= 0) {
    m->setObjectName(QStringLiteral("pmGrafik"));
    QTextImageFormat f;
    ImageAt(edit_->document(), picture, &f);
    const std::pair<TImagePosition, const char*> entries[] = {
        {TImagePosition::AsCharacter, "als Zeichen"},
        {TImagePosition::ParagraphAutoWrap, "relativ zum Absatz - automatischer Umbruch Links oder Rechts"},
        {TImagePosition::ParagraphWrapBoth, "relativ zum Absatz - Umbruch Links und Rechts"},
        {TImagePosition::PageNoWrap, "relativ zur Seite - kein Umbruch"},
        {TImagePosition::PageWrapBoth, "relativ zur Seite - Umbruch Links und Rechts"}};
    for (auto [position, caption] : entries) {
      QAction* a = m->addAction(QString::fromUtf8(caption), this, [this, position] { SetPicturePosition(position); });
      a->setCheckable(true);
      a->setChecked(ImagePosition(f) == position);
    }
    return m;
  }
  m->setObjectName(QStringLiteral("pmText"));
  m->addAction(QStringLiteral("Ausschneiden"), edit_, &QTextEdit::cut)->setEnabled(edit_->textCursor().hasSelection());
  m->addAction(QStringLiteral("Kopieren"), edit_, &QTextEdit::copy)->setEnabled(edit_->textCursor().hasSelection());
  m->addAction(QStringLiteral("Einfügen"), edit_, &QTextEdit::paste)->setEnabled(edit_->canPaste());
  m->addAction(QStringLiteral("Löschen"), this, [this] { edit_->textCursor().removeSelectedText(); })
      ->setEnabled(edit_->textCursor().hasSelection());
  m->addSeparator();
  // Wraps a command so that an exception ends in a message box, because exceptions must not pass
  // through Qt's event handling. The method pointer is copied into the inner function, which runs
  // long after this one has returned.
  auto guarded = [this](void (TfrmEditor::*f)()) {
    return [this, f] {
      try {
        (this->*f)();
      } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
      }
    };
  };
  m->addAction(QStringLiteral("Platzhalter einfügen"), this, guarded(&TfrmEditor::ChooseVariable));
  m->addAction(QStringLiteral("Grafik einfügen"), this, guarded(&TfrmEditor::ChooseChart));
  m->addAction(QStringLiteral("Tabelle einfügen"), this, guarded(&TfrmEditor::ChooseTable));
  m->addAction(QStringLiteral("Textbaustein einfügen"), this, guarded(&TfrmEditor::ChooseTextBlock));
  QMenu* vorgabe = m->addMenu(QStringLiteral("Vorgabe"));
  // Loading and saving a default is offered only while memo_ holds a value.
  vorgabe->setEnabled(memo_.has_value());
  vorgabe->addAction(QStringLiteral("Vorgabe laden"), this, guarded(&TfrmEditor::LoadVorgabe));
  vorgabe->addAction(QStringLiteral("als Vorgabe speichern"), this, guarded(&TfrmEditor::SaveVorgabe));
  return m;
}
