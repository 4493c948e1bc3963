#include "app/textlib/BausteinDB.h"
#include "app/familylib/LibraryGrid.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/Main.h"
#include "app/editor/Editor.h"
#include "app/search/LexSearch.h"
#include "app/widgets/FormPlacement.h"
#include "app/widgets/WindowButtons.h"
#include "components/library/BausteinDatei.h"
#include "components/library/Datenmodul.h"
#include "librarydb/LibTable.h"
#include "memtable/MemField.h"
#include "shared/AppFolders.h"

namespace {

const QString kKeinDateiname = QStringLiteral("Bitte geben Sie eine gültige Datei zum Bearbeiten an.");
const QString kNeuErstellt = QStringLiteral("Die Datei existiert nicht und wird nun neu erstellt.");
// Widest name or file-name column of the grid; longer texts are cut there.
constexpr int kMaxTextColumn = 280;

// The block's file in the editor, modal; saving is the editor's business.
void EditInEditor(QWidget* owner, const QString& path) {
  auto* editor = new TfrmEditor(owner, QFileInfo(path).fileName(), nullptr, 2, true);
  editor->setAttribute(Qt::WA_DeleteOnClose);
  editor->setWindowFlag(Qt::Window, true);
  editor->setWindowModality(Qt::ApplicationModal);
  editor->SetOpenFilename(path);
  editor->LoadFile(path);
  editor->setWindowTitle(QStringLiteral("Editor - ") + path);
  editor->SetModified(false);
  QEventLoop loop;
  QObject::connect(editor, &QObject::destroyed, &loop, &QEventLoop::quit);
  editor->show();
  loop.exec();
}

}  // namespace

TfrmBausteinDB::TfrmBausteinDB(TLibTable& table, const QString& txtPath, QWidget* parent)
    : QWidget(parent), t_(table), txtPath_(txtPath) {
  setObjectName(QStringLiteral("frmBausteinDB"));
  setWindowTitle(QStringLiteral("Textbausteine"));
  OpenEditor = [this](const QString& path) { EditInEditor(this, path); };
  auto* l = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  QPushButton* neu = Knopf(this, bar, "btnNeu", "Neu", "Datensatz einfügen");
  QPushButton* del = Knopf(this, bar, "btnLoeschen", "Löschen", "Datensatz löschen");
  QPushButton* post = Knopf(this, bar, "btnSpeichern", "Speichern", "Änderungen speichern");
  QPushButton* cancel = Knopf(this, bar, "btnAbbrechen", "Abbrechen", "Änderungen verwerfen");
  QPushButton* suchen = Knopf(this, bar, "btnSuchen", "Suchen", "Textbaustein in der Datenbank suchen");
  QPushButton* bearbeiten = Knopf(this, bar, "btnBearbeiten", "Bearbeiten", "Textbaustein bearbeiten");
  QPushButton* schliessen = Knopf(this, bar, "btnSchliessen", "Schließen");
  bar->addStretch(1);
  l->addLayout(bar);
  grid_ = new QTableWidget(0, 3, this);
  grid_->setObjectName(QStringLiteral("gridBaustein"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Textbaustein Name"), QStringLiteral("Eintrag im Inhaltsverzeichnis"), QStringLiteral("Dateiname")});
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setAlternatingRowColors(true);
  grid_->setStyleSheet(QStringLiteral("QTableWidget { alternate-background-color: #F0FBFF; }"));
  l->addWidget(grid_, 1);
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("lblAnzahl"));
  l->addWidget(count_);

  auto* form = new QFormLayout;
  auto edit = [&](const char* name, const char* caption, const QString& field) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(name));
    form->addRow(QString::fromUtf8(caption), e);
    connect(e, &QLineEdit::textEdited, this, [this, field](const QString& v) { SetField(field, v); });
    return e;
  };
  name_ = edit("dbedtName", "&Textbaustein Name", QStringLiteral("Baustein"));
  auto* fileRow = new QHBoxLayout;
  filename_ = new QLineEdit(this);
  filename_->setObjectName(QStringLiteral("cxdbedtFilename"));
  connect(filename_, &QLineEdit::textEdited, this, [this](const QString& v) { SetField(QStringLiteral("Filename"), v); });
  filename_->installEventFilter(this);
  auto* choose = new QPushButton(QStringLiteral("..."), this);
  choose->setObjectName(QStringLiteral("btnFilename"));
  choose->setToolTip(QStringLiteral("Dateinamen des Textbausteins auswählen"));
  auto* editName = new QPushButton(QStringLiteral("Bearbeiten..."), this);
  editName->setToolTip(QStringLiteral("Textbaustein bearbeiten"));
  fileRow->addWidget(filename_, 1);
  fileRow->addWidget(choose);
  fileRow->addWidget(editName);
  // The caption's mnemonic leads to the file name (a label without a buddy shows the "&").
  auto* fileLabel = new QLabel(QStringLiteral("D&ateiname"), this);
  fileLabel->setBuddy(filename_);
  form->addRow(fileLabel, fileRow);
  content_ = edit("dbedtContent", "Eintrag im Inhaltsverzeichnis", QStringLiteral("Content"));
  comment_ = new QPlainTextEdit(this);
  comment_->setObjectName(QStringLiteral("dbmComment"));
  comment_->setMaximumHeight(60);
  connect(comment_, &QPlainTextEdit::textChanged, this, [this] { SetField(QStringLiteral("Comment"), comment_->toPlainText()); });
  form->addRow(QStringLiteral("Kommentar"), comment_);
  l->addLayout(form);
  auto* checks = new QGridLayout;
  const std::pair<const char*, const char*> boxes[] = {{"Linecont", "in Inhaltsverzeichnis aufnehmen"},
                                                       {"Newbefore", "Neue Seite &VOR Baustein"},
                                                       {"Newafter", "Neue Seite &NACH Baustein"},
                                                       {"SValid", "Baustein gilt für Stammdaten"},
                                                       {"VValid", "Baustein gilt für Varianten"},
                                                       {"TBValid", "Baustein im Editor einfügbar"},
                                                       {"WG18599Valid", "Baustein gilt für WG DIN 18599"},
                                                       {"18599Valid", "Baustein gilt für NWG DIN 18599"},
                                                       {"BUseForiSFP", "Baustein für iSFP verwenden"}};
  int i = 0;
  for (const auto& [field, caption] : boxes) {
    auto* c = new QCheckBox(QString::fromUtf8(caption), this);
    c->setObjectName(QStringLiteral("dbcb") + QLatin1String(field));
    const QString f = QLatin1String(field);
    connect(c, &QCheckBox::clicked, this, [this, f](bool on) { SetField(f, on); });
    checks->addWidget(c, i / 3, i % 3);
    checks_.push_back({c, f});
    ++i;
  }
  update_ = new QCheckBox(QStringLiteral("Update sperren"), this);
  update_->setObjectName(QStringLiteral("DBCheckBox10"));
  update_->setToolTip(QStringLiteral("Textbaustein wird bei einem Internet-Update nicht aktualisiert\r\n(eigene Änderungen bleiben erhalten)"));
  checks->addWidget(update_, i / 3 + 1, 0);
  l->addLayout(checks);

  connect(update_, &QCheckBox::clicked, this, [this](bool on) {
    // Stored as chosen: the marking before-post handler is off for this post (the after-post
    // handler puts it back).
    if (!t_.Active() || t_.RecordCount() == 0) return;
    if (t_.State() == TLibState::Browse) t_.Edit();
    t_.BeforePost = nullptr;
    t_.SetValue(QStringLiteral("Update"), on ? 1 : 0);
    t_.Post();
    Fill();
  });
  connect(neu, &QPushButton::clicked, this, [this] { Navigate(3); });
  connect(del, &QPushButton::clicked, this, [this] { Navigate(4); });
  connect(post, &QPushButton::clicked, this, [this] { Navigate(5); });
  connect(cancel, &QPushButton::clicked, this, [this] { Navigate(6); });
  connect(suchen, &QPushButton::clicked, this, &TfrmBausteinDB::btnSuchenClick);
  connect(bearbeiten, &QPushButton::clicked, this, &TfrmBausteinDB::btnBearbeitenClick);
  connect(editName, &QPushButton::clicked, this, &TfrmBausteinDB::btnBearbeitenClick);
  connect(choose, &QPushButton::clicked, this, [this] { cxdbedtFilenameButtonClick(); });
  connect(filename_, &QLineEdit::editingFinished, this, &TfrmBausteinDB::dbedFilenameExit);
  connect(schliessen, &QPushButton::clicked, this, [this] { CloseWithFrame(this); });
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row < 0 || !grid_->item(row, 0)) return;
    PostIfEditing();
    t_.GotoBookmark(grid_->item(row, 0)->data(Qt::UserRole).toLongLong());
    ShowRecord();
  });
  Fill();
  ApplyLibraryStriping(grid_);
  resize(860, 640);
}

void TfrmBausteinDB::Fill() {
  if (!t_.Active()) return;
  const qint64 mark = t_.IsEmpty() ? -1 : t_.Bookmark();
  {
    const QSignalBlocker block(grid_);
    grid_->setRowCount(0);
    grid_->setRowCount(t_.RecordCount());
    int row = 0;
    for (t_.First(); !t_.Eof(); t_.Next(), ++row) {
      auto* name = new QTableWidgetItem(t_.AsString(QStringLiteral("Baustein")));
      name->setData(Qt::UserRole, t_.Bookmark());
      grid_->setItem(row, 0, name);
      grid_->setItem(row, 1, new QTableWidgetItem(t_.AsString(QStringLiteral("Content"))));
      grid_->setItem(row, 2, new QTableWidgetItem(t_.AsString(QStringLiteral("Filename"))));
    }
    count_->setText(QStringLiteral("%1 Textbausteine").arg(row));
    // The names and file names read whole (the name column was a fixed strip that cut "Hinweise
    // zum sommerlichen Wärmeschutz" and its own caption); the entry column takes the rest.
    for (const int column : {0, 2}) {
      grid_->resizeColumnToContents(column);
      grid_->setColumnWidth(column, std::min(grid_->columnWidth(column), kMaxTextColumn));
    }
    if (mark < 0 || !t_.GotoBookmark(mark)) t_.First();
    const qint64 cur = t_.IsEmpty() ? -1 : t_.Bookmark();
    for (int r = 0; r < grid_->rowCount(); ++r)
      if (grid_->item(r, 0)->data(Qt::UserRole).toLongLong() == cur) grid_->setCurrentCell(r, 0);
  }
  ShowRecord();
}

void TfrmBausteinDB::ShowRecord() {
  loading_ = true;
  const bool has = t_.Active() && (t_.RecordCount() > 0 || t_.State() == TLibState::Insert);
  name_->setText(has ? t_.AsString(QStringLiteral("Baustein")) : QString());
  filename_->setText(has ? t_.AsString(QStringLiteral("Filename")) : QString());
  content_->setText(has ? t_.AsString(QStringLiteral("Content")) : QString());
  comment_->setPlainText(has ? t_.AsString(QStringLiteral("Comment")) : QString());
  for (auto& [c, f] : checks_) c->setChecked(has && t_.AsBoolean(f));
  update_->setChecked(has && t_.AsInteger(QStringLiteral("Update")) == 1);
  loading_ = false;
}

void TfrmBausteinDB::SetField(const QString& field, const QVariant& value) {
  if (loading_ || !t_.Active()) return;
  if (t_.State() == TLibState::Browse) {
    if (t_.RecordCount() == 0) return;
    t_.Edit();
  }
  t_.SetValue(field, value);
}

void TfrmBausteinDB::PostIfEditing() {
  if (t_.State() == TLibState::Edit || t_.State() == TLibState::Insert) {
    if (t_.Post()) Fill();
  }
}

void TfrmBausteinDB::Navigate(int how) {
  if (!t_.Active()) return;
  switch (how) {
    case 3:
      PostIfEditing();
      t_.Append();
      ShowRecord();
      name_->setFocus();
      return;
    case 4:
      if (t_.State() == TLibState::Insert) t_.Cancel();
      else t_.Delete();
      break;
    case 5: PostIfEditing(); break;
    case 6: t_.Cancel(); break;
    default: break;
  }
  Fill();
}

void TfrmBausteinDB::Box(const QString& caption, const QString& text, bool error) {
  Boxes << caption + QStringLiteral(": ") + text;
  if (quiet) return;
  if (error) QMessageBox::critical(this, caption, text);
  else QMessageBox::information(this, caption, text);
}

void TfrmBausteinDB::btnSuchenClick() {
  if (!t_.Active()) return;
  PostIfEditing();
  TMemTable copy(QStringLiteral("Bausteine"));
  copy.SetFieldDefs({{QStringLiteral("Baustein"), ftString, 255}, {QStringLiteral("Marke"), ftLargeint, 0}});
  copy.CreateTable();
  copy.Open();
  const qint64 mark = t_.IsEmpty() ? -1 : t_.Bookmark();
  for (t_.First(); !t_.Eof(); t_.Next()) {
    copy.Append();
    copy.FieldByName(QStringLiteral("Baustein")).SetAsString(t_.AsString(QStringLiteral("Baustein")));
    copy.FieldByName(QStringLiteral("Marke")).SetAsLargeInt(t_.Bookmark());
    copy.Post();
  }
  t_.GotoBookmark(mark);
  TfrmLexSuch d(this, copy, QStringLiteral("Baustein"), QStringLiteral("Textbaustein:"));
  if (d.exec() == QDialog::Accepted && !copy.IsEmpty()) t_.GotoBookmark(copy.FieldByName(QStringLiteral("Marke")).AsLargeInt());
  Fill();
}

void TfrmBausteinDB::btnBearbeitenClick() {
  try {
    if (t_.AsString(QStringLiteral("Filename")).isEmpty()) cxdbedtFilenameButtonClick();
    const QString name = t_.AsString(QStringLiteral("Filename"));
    const QString path = baustein::Pfad(txtPath_, name);
    if (name.isEmpty() || path.isEmpty()) {
      Box(QStringLiteral("Fehler"), kKeinDateiname, true);
      return;
    }
    if (!QFileInfo::exists(path)) {
      Box(QStringLiteral("Hinweis"), kNeuErstellt, false);
      baustein::LeereDateiAnlegen(path);
    }
    PostIfEditing();
    if (OpenEditor) OpenEditor(path);
  } catch (const std::exception&) {
    Box(QStringLiteral("Fehler"), QStringLiteral("Kann Datei nicht bearbeiten."), true);
  }
}

void TfrmBausteinDB::cxdbedtFilenameButtonClick(const QString& chosenForTest) {
  QString chosen = chosenForTest;
  if (chosen.isEmpty() && !quiet) {
    QFileDialog d(this, QStringLiteral("Textbaustein auswählen"), txtPath_,
                  QStringLiteral("RichTextFormat-Dateien (*.rtf);;Textdateien (*.txt)"));
    d.setDefaultSuffix(QStringLiteral("rtf"));
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::AnyFile);
    d.selectFile(t_.AsString(QStringLiteral("Filename")));
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) chosen = d.selectedFiles().first();
  }
  if (chosen.isEmpty()) return;
  if (!baustein::ImTextOrdner(chosen, txtPath_)) {
    Box(QStringLiteral("Fehler"), QStringLiteral("Textbausteine können NUR im TEXT-Verzeichniss gültig sein!"), true);
    return;
  }
  if (t_.State() == TLibState::Browse) {
    if (t_.RecordCount() == 0) return;
    t_.Edit();
  }
  const QString name = QFileInfo(chosen).fileName();
  t_.SetValue(QStringLiteral("Filename"), name);
  baustein::LeereDateiAnlegen(baustein::Pfad(txtPath_, name));
  filename_->setText(name);
}

void TfrmBausteinDB::dbedFilenameExit() {
  const QString text = filename_->text();
  if (text.isEmpty()) {
    Box(QStringLiteral("Fehler"), kKeinDateiname, true);
    return;
  }
  const QString path = baustein::Pfad(txtPath_, text);
  if (!path.isEmpty() && !QFileInfo::exists(path)) {
    Box(QStringLiteral("Hinweis"), kNeuErstellt, false);
    baustein::LeereDateiAnlegen(path);
  }
}

bool TfrmBausteinDB::eventFilter(QObject* o, QEvent* e) {
  if (o == filename_ && e->type() == QEvent::KeyPress) {
    const QString text = static_cast<QKeyEvent*>(e)->text();
    if (text.size() == 1 && !baustein::DateinameZeichen(text[0])) return true;  // swallowed
  }
  return QWidget::eventFilter(o, e);
}

void OpenBausteinDB(TfrmMain& main) {
  for (QMdiSubWindow* w : main.MdiArea()->subWindowList())
    if (qobject_cast<TfrmBausteinDB*>(w->widget())) {
      if (w->isMinimized()) w->showNormal();
      main.MdiArea()->setActiveSubWindow(w);
      return;
    }
  main.WaitForDatabase();
  if (!Data || !Data->BausteinTabelle.Active()) return;
  auto* w = new TfrmBausteinDB(Data->BausteinTabelle, AppFolders().TxtPath);
  QMdiSubWindow* sub = main.AddChild(w);
  TFormPlacement::Restore(sub, QStringLiteral("Baustein"));
  struct TOnClose : QObject {
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Close) TFormPlacement::Save(static_cast<QWidget*>(o), QStringLiteral("Baustein"));
      return false;
    }
  };
  sub->installEventFilter(new TOnClose(sub));
  // Leaving the window posts the record being edited.
  QObject::connect(main.MdiArea(), &QMdiArea::subWindowActivated, w, [w, sub](QMdiSubWindow* now) {
    if (now != sub) w->PostIfEditing();
  });
}
