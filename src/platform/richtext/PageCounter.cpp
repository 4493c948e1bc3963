#include "richtext/PageCounter.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "richtext/PageLayout.h"

namespace richtext {

namespace {
// A piece of the body copied at a time ends at the first top-level paragraph this far on.
constexpr int kPieceChars = 4000;
}  // namespace

struct TPageCounter::TJob {
  // The copy: made in the caller's thread, then handed to the counting thread, which deletes it.
  std::unique_ptr<TRichDocument> Doc;
  TPageCountRequest Request;
  std::atomic<bool> Cancelled{false};
  TPageCount Result;
  // The body being copied, and how far.
  QPointer<QTextDocument> From;
  QTextFrame::iterator Next;
  int CopiedTo = 0;
  QMetaObject::Connection Watch;
};

namespace {
// In the counting thread.
template <typename Job>
void Count(Job& job) {
  auto cancelled = [&job] { return job.Cancelled.load(std::memory_order_relaxed); };
  TRichDocument& doc = *job.Doc;
  if (job.Request.PrepareCopy) job.Request.PrepareCopy(doc);
  TPageLayout layout(doc);
  layout.KeepAllTables = job.Request.KeepAllTables;
  layout.RebuildBody = true;  // a copy of its own
  layout.Cancelled = cancelled;
  TPageCount& r = job.Result;
  r.Pages = layout.Layout();
  if (!cancelled()) {
    r.BlockPages.reserve(doc.Body()->blockCount());
    for (QTextBlock b = doc.Body()->begin(); b.isValid(); b = b.next()) r.BlockPages.append(layout.PageOfPosition(b.position()));
    r.TopLevelTables = static_cast<int>(TopLevelTables(doc.Body()).size());
    r.MovedTables = layout.MovedTables();
    r.PageRefs = layout.PageRefTexts();
  }
  for (const int width : job.Request.ThumbnailWidths) {
    QList<QImage>& pages = r.Thumbnails[width];
    for (int i = 0; i < std::min(r.Pages, job.Request.MaxThumbnails) && !cancelled(); ++i) pages.append(layout.PageImage(i, width));
  }
  job.Doc.reset();  // it lives in this thread now
}
}  // namespace

TPageCounter::TPageCounter(QObject* parent) : QObject(parent) {
  copySteps_ = new QTimer(this);
  copySteps_->setInterval(0);
  connect(copySteps_, &QTimer::timeout, this, &TPageCounter::CopyStep);
}

TPageCounter::~TPageCounter() {
  Cancel();
  if (thread_) {
    thread_->wait();
    delete thread_;
  }
}

void TPageCounter::Start(const TRichDocument& doc, const TPageCountRequest& request) {
  waitingDoc_ = &doc;
  waiting_ = request;
  if (thread_) {
    running_->Cancelled = true;  // overtaken: this one starts when it has stopped
    return;
  }
  Launch();
}

void TPageCounter::Cancel() {
  waitingDoc_ = nullptr;
  waiting_ = {};
  if (!running_) return;
  running_->Cancelled = true;
  if (!thread_) DropCopy();
}

void TPageCounter::DropCopy() {
  copySteps_->stop();
  QObject::disconnect(running_->Watch);
  running_.reset();
}

void TPageCounter::Launch() {
  if (running_) DropCopy();  // a copy under way is out of date
  auto job = std::make_shared<TJob>();
  const TRichDocument& from = *waitingDoc_;
  job->Request = std::move(waiting_);
  waitingDoc_ = nullptr;
  waiting_ = {};
  job->Doc = std::make_unique<TRichDocument>();
  job->Doc->PutCopy(from.TakeCopy(false));  // all but the body's text
  job->From = from.Body();
  job->Next = from.Body()->rootFrame()->begin();
  // A change in the middle of the copy makes it worthless: it starts again.
  job->Watch = connect(from.Body(), &QTextDocument::contentsChanged, this, [this, &from, request = job->Request] {
    TPageCountRequest again = request;
    Cancel();
    Start(from, again);
  });
  running_ = job;
  copySteps_->start();
}

void TPageCounter::CopyStep() {
  if (!running_ || thread_) {
    copySteps_->stop();
    return;
  }
  TJob& job = *running_;
  QTextDocument* from = job.From;
  if (!from) {
    Cancel();
    return;
  }
  QElapsedTimer clock;
  clock.start();
  QTextCursor into(job.Doc->Body());
  const int end = from->characterCount() - 1;
  // Pieces end before a paragraph of the top level, never inside a table, so that each is whole.
  // At least one piece per step.
  for (bool first = true; job.CopiedTo < end && (first || clock.elapsed() < StepMs); first = false) {
    int to = end;
    for (++job.Next; !job.Next.atEnd(); ++job.Next) {
      const QTextBlock b = job.Next.currentBlock();
      if (b.isValid() && b.position() >= job.CopiedTo + kPieceChars) {
        to = b.position();
        break;
      }
    }
    QTextCursor piece(from);
    piece.setPosition(job.CopiedTo);
    piece.setPosition(to, QTextCursor::KeepAnchor);
    into.movePosition(QTextCursor::End);
    into.insertFragment(piece.selection());
    job.CopiedTo = to;
  }
  if (job.CopiedTo < end) return;
  copySteps_->stop();
  QObject::disconnect(job.Watch);
  // The job is held here until the thread has finished, so that what the thread did not make is
  // released in this thread.
  const std::shared_ptr<TJob> held = running_;
  thread_ = QThread::create([held] {
    try {
      Count(*held);
    } catch (...) {
      held->Cancelled = true;  // nothing to report; the copy still goes in this thread
      held->Doc.reset();
    }
  });
  job.Doc->MoveToThread(thread_);
  connect(thread_, &QThread::finished, this, &TPageCounter::Finished);
  thread_->start(QThread::LowPriority);
}

void TPageCounter::Finished() {
  const std::shared_ptr<TJob> job = std::move(running_);
  running_.reset();
  thread_->wait();  // it has sent its last signal; the wait is for its very end
  thread_->deleteLater();
  thread_ = nullptr;
  if (waitingDoc_) Launch();
  if (job && !job->Cancelled) emit Counted(job->Result);
}

}  // namespace richtext
