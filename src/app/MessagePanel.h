#pragma once
// The docked panel "Meldungen": a read-only rich-text view whose lines are only appended. It is
// the target of MOut; its popup menu clears, prints and re-fonts the lines.

#include <QDockWidget>
#include <QHash>
#include <QSet>

#include "shared/MessageOutput.h"

class QTextEdit;

class TMessagePanel : public QDockWidget, public IMessageTarget {
  Q_OBJECT
public:
  explicit TMessagePanel(QWidget* parent = nullptr);

  QTextEdit* Editor() const { return reMeldungen; }
  QStringList Lines() const;

  // IMessageTarget
  void ShowPanel() override;
  void AppendLine(const QString& line, const QColor& color) override;
  void Clear() override;
  void Terminate(const QString& message) override;

  // The lines in view belong to one project window at a time. A window takes the panel when it
  // is activated, opened or calculated: the lines of the window before are kept for it, and a
  // window that had the panel before gets its own lines back (a window without lines of its own
  // keeps what is shown). A closed window's lines are dropped.
  void Claim(QObject* owner);
  QObject* Owner() const { return owner_; }

  void MeldungLoeschenClick();
  void MeldungDruckenClick();
  void MeldungSchriftClick();

private:
  QTextEdit* reMeldungen;
  QObject* owner_ = nullptr;
  QHash<QObject*, QString> kept_;  // html of the lines of each window without the panel
  QSet<QObject*> watched_;
};
