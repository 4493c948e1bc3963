#include "app/MessagePanel.h"

#include <QApplication>
#include <QFontDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

TMessagePanel::TMessagePanel(QWidget* parent) : QDockWidget(QStringLiteral("Meldungen"), parent) {
  setObjectName(QStringLiteral("dxDockPanelMessages"));
  reMeldungen = new QTextEdit(this);
  reMeldungen->setObjectName(QStringLiteral("reMeldungen"));
  reMeldungen->setReadOnly(true);
  reMeldungen->setContextMenuPolicy(Qt::CustomContextMenu);
  setWidget(reMeldungen);
  connect(reMeldungen, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Löschen"), this, &TMessagePanel::MeldungLoeschenClick);
    menu.addAction(QStringLiteral("Drucken"), this, &TMessagePanel::MeldungDruckenClick);
    menu.addAction(QStringLiteral("Schrift..."), this, &TMessagePanel::MeldungSchriftClick);
    menu.exec(reMeldungen->mapToGlobal(pos));
  });
}

QStringList TMessagePanel::Lines() const {
  QStringList lines;
  if (reMeldungen->document()->isEmpty()) return lines;
  for (QTextBlock b = reMeldungen->document()->begin(); b.isValid(); b = b.next()) lines << b.text();
  return lines;
}

void TMessagePanel::ShowPanel() {
  if (!isVisible()) show();
  raise();  // brings a tabbed panel's tab to the front
}

void TMessagePanel::AppendLine(const QString& line, const QColor& color) {
  QTextCursor cursor(reMeldungen->document());
  cursor.movePosition(QTextCursor::End);
  QTextCharFormat format;
  format.setForeground(color);
  if (!reMeldungen->document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(line, format);
  reMeldungen->verticalScrollBar()->setValue(reMeldungen->verticalScrollBar()->maximum());
}

void TMessagePanel::Clear() { reMeldungen->clear(); }

void TMessagePanel::Claim(QObject* owner) {
  if (owner == owner_) return;
  if (owner_) kept_.insert(owner_, reMeldungen->document()->isEmpty() ? QString() : reMeldungen->toHtml());
  owner_ = owner;
  if (!owner) return;
  if (auto it = kept_.find(owner); it != kept_.end()) {
    if (it->isEmpty()) reMeldungen->clear();
    else reMeldungen->setHtml(*it);
    kept_.erase(it);
    reMeldungen->verticalScrollBar()->setValue(reMeldungen->verticalScrollBar()->maximum());
    return;
  }
  if (watched_.contains(owner)) return;
  watched_.insert(owner);
  connect(owner, &QObject::destroyed, this, [this, owner] {
    kept_.remove(owner);
    watched_.remove(owner);
    if (owner_ == owner) owner_ = nullptr;
  });
}

void TMessagePanel::Terminate(const QString& message) {
  QMessageBox::critical(window(), QStringLiteral("Kritischer Fehler"), message);
  QTimer::singleShot(0, qApp, [] { QApplication::exit(1); });
}

void TMessagePanel::MeldungLoeschenClick() { Clear(); }

void TMessagePanel::MeldungDruckenClick() {
  QPrinter printer;
  printer.setDocName(QStringLiteral("Kalorad Meldungen"));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) reMeldungen->print(&printer);
}

void TMessagePanel::MeldungSchriftClick() {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, reMeldungen->font(), this);
  if (!ok) return;
  reMeldungen->setFont(font);
  reMeldungen->document()->setDefaultFont(font);
  QTextCursor all(reMeldungen->document());
  all.select(QTextCursor::Document);
  QTextCharFormat f;
  f.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
  all.mergeCharFormat(f);
}
