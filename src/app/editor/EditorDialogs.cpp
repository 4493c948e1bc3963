#include "app/editor/EditorDialogs.h"
#include "app/widgets/DialogButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Characters of building physics and of ordinary texts that keyboards lack.
const char16_t kSpecial[] = u"²³°±×÷·…–—„“”‚‘’«»§¶©®™€£¥µΩαβγδΔεηθλπρσΣτφψω∞≈≠≤≥√∑∫∂∆→←↑↓⇒•◦▪½¼¾‰";

}  // namespace

TfrmSonderzeichen::TfrmSonderzeichen(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Sonderzeichen"));
  auto* l = new QVBoxLayout(this);
  const QString chars = QString::fromUtf16(kSpecial);
  constexpr int kColumns = 12;
  Grid = new QTableWidget((chars.size() + kColumns - 1) / kColumns, kColumns, this);
  Grid->horizontalHeader()->hide();
  Grid->verticalHeader()->hide();
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int i = 0; i < chars.size(); ++i) {
    auto* item = new QTableWidgetItem(chars.mid(i, 1));
    item->setTextAlignment(Qt::AlignCenter);
    Grid->setItem(i / kColumns, i % kColumns, item);
  }
  Grid->horizontalHeader()->setDefaultSectionSize(28);
  Grid->setCurrentCell(0, 0);
  connect(Grid, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
  l->addWidget(Grid);
  l->addWidget(OkAbbruchButtonsWithTips(this));
  resize(420, 260);
}

QString TfrmSonderzeichen::Chosen() const {
  const QTableWidgetItem* item = Grid->currentItem();
  return item ? item->text() : QString();
}

TfrmTabelleEinfuegen::TfrmTabelleEinfuegen(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Tabelle einfügen"));
  auto* f = new QFormLayout(this);
  Rows = new QSpinBox(this);
  Rows->setRange(1, 500);
  Rows->setValue(2);
  Columns = new QSpinBox(this);
  Columns->setRange(1, 63);
  Columns->setValue(2);
  f->addRow(QStringLiteral("Zeilen"), Rows);
  f->addRow(QStringLiteral("Spalten"), Columns);
  f->addRow(OkAbbruchButtonsWithTips(this));
}

TfrmFormatvorlage::TfrmFormatvorlage(QWidget* parent, const QStringList& styles, const QString& current) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Formatvorlage"));
  auto* l = new QVBoxLayout(this);
  List = new QListWidget(this);
  List->addItems(styles);
  const QList<QListWidgetItem*> hit = List->findItems(current, Qt::MatchExactly);
  List->setCurrentRow(hit.isEmpty() ? 0 : List->row(hit.first()));
  connect(List, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  l->addWidget(List);
  l->addWidget(OkAbbruchButtonsWithTips(this));
}

QString TfrmFormatvorlage::Chosen() const { return List->currentItem() ? List->currentItem()->text() : QString(); }

TfrmHeadFootManager::TfrmHeadFootManager(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Kopf- und Fußzeilen"));
  auto* l = new QVBoxLayout(this);
  const struct {
    const char* caption;
    int part;
  } parts[] = {{"Kopfzeile bearbeiten", 1}, {"Fußzeile bearbeiten", 2}, {"Text bearbeiten", 0}};
  for (const auto& p : parts) {
    auto* b = new QPushButton(QString::fromUtf8(p.caption), this);
    const int part = p.part;
    connect(b, &QPushButton::clicked, this, [this, part] { emit PartChosen(part); });
    l->addWidget(b);
  }
  auto* close = new QPushButton(QStringLiteral("Schließen"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  l->addWidget(close);
}

TfrmSpellCheck::TfrmSpellCheck(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Rechtschreibprüfung"));
  auto* l = new QVBoxLayout(this);
  Word = new QLabel(this);
  Replacement = new QLineEdit(this);
  Suggestions = new QListWidget(this);
  l->addWidget(new QLabel(QStringLiteral("Nicht im Wörterbuch:"), this));
  l->addWidget(Word);
  l->addWidget(new QLabel(QStringLiteral("Ändern in:"), this));
  l->addWidget(Replacement);
  l->addWidget(Suggestions);
  connect(Suggestions, &QListWidget::currentTextChanged, Replacement, &QLineEdit::setText);
  auto* row = new QHBoxLayout;
  const struct {
    const char* caption;
    int answer;
  } buttons[] = {{"Ignorieren", Skip}, {"Ändern", Replace}, {"Hinzufügen", AddToDictionary}};
  for (const auto& b : buttons) {
    auto* p = new QPushButton(QString::fromUtf8(b.caption), this);
    const int answer = b.answer;
    connect(p, &QPushButton::clicked, this, [this, answer] { done(answer); });
    row->addWidget(p);
  }
  auto* stop = new QPushButton(QStringLiteral("Beenden"), this);
  connect(stop, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(stop);
  l->addLayout(row);
}

void TfrmSpellCheck::Show(const QString& word, const QStringList& suggestions) {
  Word->setText(word);
  Suggestions->clear();
  Suggestions->addItems(suggestions);
  Replacement->setText(suggestions.isEmpty() ? word : suggestions.first());
}

TfrmSpellSetup::TfrmSpellSetup(QWidget* parent, const QString& dictionary, const QString& userDic, const QStringList& userWords)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Rechtschreibprüfung einstellen"));
  auto* l = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Sprache:"), new QLabel(QStringLiteral("Deutsch"), this));
  form->addRow(QStringLiteral("Wörterbuch:"), new QLabel(dictionary, this));
  form->addRow(QStringLiteral("Benutzerwörterbuch:"), new QLabel(userDic, this));
  l->addLayout(form);
  AsYouGo = new QCheckBox(QStringLiteral("Während der Eingabe prüfen"), this);
  IgnoreUpper = new QCheckBox(QStringLiteral("Wörter in Großbuchstaben ignorieren"), this);
  l->addWidget(AsYouGo);
  l->addWidget(IgnoreUpper);
  l->addWidget(new QLabel(QStringLiteral("Wörter im Benutzerwörterbuch:"), this));
  Words = new QListWidget(this);
  Words->setObjectName(QStringLiteral("lbBenutzerWoerter"));
  Words->addItems(userWords);
  l->addWidget(Words);
  auto* remove = new QPushButton(QStringLiteral("Wort entfernen"), this);
  connect(remove, &QPushButton::clicked, this, [this] {
    if (QListWidgetItem* it = Words->currentItem()) {
      removed_ << it->text();
      delete it;
    }
  });
  l->addWidget(remove);
  l->addWidget(OkAbbruchButtons(this));
}
