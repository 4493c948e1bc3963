#pragma once
// Parses the CSV members of a project file on worker threads while the loading thread puts the
// members before them into their tables. The loading thread takes the outcomes in the order the
// members were added and parses a member itself when no worker has begun it yet, so it never
// waits for a member behind it. Nothing here touches a table.

#include "memtable/MemCsv.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class TTabellenVorlauf {
public:
  struct TAuftrag {
    std::shared_ptr<const TMemCsvColumns> Columns;
    QByteArray Bytes;
    QString Member;
  };

  // Starts up to `threads` workers (none for fewer than two jobs; fewer when the system has no
  // more threads to give).
  // Long memo texts are shared through `texte` when given (it must outlive this).
  TTabellenVorlauf(std::vector<TAuftrag> jobs, int threads, TMemCsvTexte* texte = nullptr);
  // Jobs not begun are dropped; the workers finish the one they are on.
  ~TTabellenVorlauf();
  TTabellenVorlauf(const TTabellenVorlauf&) = delete;
  TTabellenVorlauf& operator=(const TTabellenVorlauf&) = delete;

  // The job of a member, or -1.
  int Find(const QString& member) const { return index_.value(member, -1); }
  const TAuftrag& Auftrag(int job) const { return jobs_[size_t(job)].Job; }
  // The records of a job (nothing for an empty member); its parse error is thrown here. Once per job.
  std::optional<TMemCsvRows> Take(int job);

private:
  enum { kWaiting, kRunning, kDone };
  struct TSlot {
    TAuftrag Job;
    std::atomic<int> State{kWaiting};
    std::optional<TMemCsvRows> Rows;
    std::exception_ptr Error;
  };
  void Run(TSlot& slot);
  void Work();

  TMemCsvTexte* texte_;
  std::vector<TSlot> jobs_;
  QHash<QString, int> index_;
  std::atomic<size_t> next_{0};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable done_;
  std::vector<std::thread> workers_;
};
