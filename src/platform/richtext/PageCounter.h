#pragma once
// Counting the pages of a document lays out a whole print copy of it: seconds for a report of a
// hundred pages. TPageCounter does that in a thread of its own, so that the window showing the
// document stays responsive. The copy is made in the caller's thread, a piece of the body at a
// time while the event loop runs in between (the copy of a long report takes a tenth of a second);
// it is then handed to the counting thread, laid out and its pages measured (and drawn as
// thumbnails on request) there, and the result comes back as a signal in the caller's thread.
//
// One count runs at a time. Start() while one runs cancels it (its result is dropped) and counts
// the document as it is when the running one has stopped. A change of the document while it is
// being copied starts the copy again.

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

#include "richtext/RichDocument.h"

class QThread;
class QTimer;

namespace richtext {

struct TPageCountRequest {
  bool KeepAllTables = false;
  // Thumbnails wanted: one series of page pictures per width in pixels (the first MaxThumbnails).
  QList<int> ThumbnailWidths;
  int MaxThumbnails = 300;
  // Runs on the copy before it is laid out, in the counting thread (take away what only the
  // screen shows).
  std::function<void(TRichDocument&)> PrepareCopy;
};

struct TPageCount {
  int Pages = 1;
  QList<int> BlockPages;            // the page (from 0) of every block of the body
  int TopLevelTables = 0;           // the tables of the body's top level
  QList<int> MovedTables;           // those of them moved to the next page (TPageLayout::MovedTables)
  QHash<QString, QString> PageRefs; // what the page references show, by bookmark (TPageLayout::PageRefTexts)
  QHash<int, QList<QImage>> Thumbnails;  // by width in pixels
};

class TPageCounter : public QObject {
  Q_OBJECT
 public:
  explicit TPageCounter(QObject* parent = nullptr);
  // Cancels a running count and waits until its thread has stopped.
  ~TPageCounter() override;

  // Counts the pages of `doc` (the caller's document; it is only read here, in the caller's thread).
  void Start(const TRichDocument& doc, const TPageCountRequest& request);
  // Drops a running count and the one waiting; nothing is reported for them.
  void Cancel();
  bool Busy() const { return running_ != nullptr; }
  // The time a step of the copy may take before the event loop runs again (at least one piece of
  // about 4000 characters is copied per step).
  int StepMs = 8;

 signals:
  void Counted(const richtext::TPageCount& result);

 private:
  struct TJob;
  void Launch();
  void CopyStep();
  void DropCopy();
  void Finished();
  const TRichDocument* waitingDoc_ = nullptr;
  TPageCountRequest waiting_;
  std::shared_ptr<TJob> running_;  // being copied, or counted in thread_
  QThread* thread_ = nullptr;
  QTimer* copySteps_ = nullptr;
};

}  // namespace richtext
