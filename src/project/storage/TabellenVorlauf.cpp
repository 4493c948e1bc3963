#include "project/storage/TabellenVorlauf.h"

#include <system_error>

TTabellenVorlauf::TTabellenVorlauf(std::vector<TAuftrag> jobs, int threads, TMemCsvTexte* texte)
    : texte_(texte), jobs_(jobs.size()) {
  for (size_t i = 0; i < jobs.size(); ++i) {
    jobs_[i].Job = std::move(jobs[i]);
    index_.insert(jobs_[i].Job.Member, int(i));
  }
  if (jobs_.size() < 2) return;
  for (int t = 0; t < threads; ++t) {
    try {
      workers_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      // No further thread to be had: the loading thread parses what the others leave.
      break;
    }
  }
}

TTabellenVorlauf::~TTabellenVorlauf() {
  stop_ = true;
  for (std::thread& t : workers_) t.join();
}

void TTabellenVorlauf::Run(TSlot& slot) {
  try {
    TMemCsvFormat format;
    format.Texte = texte_;
    slot.Rows = format.Parse(*slot.Job.Columns, slot.Job.Bytes, slot.Job.Member);
  } catch (...) {
    slot.Error = std::current_exception();
  }
}

void TTabellenVorlauf::Work() {
  while (!stop_) {
    const size_t i = next_++;
    if (i >= jobs_.size()) return;
    TSlot& slot = jobs_[i];
    int waiting = kWaiting;
    if (!slot.State.compare_exchange_strong(waiting, kRunning)) continue;
    Run(slot);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      slot.State = kDone;
    }
    done_.notify_all();
  }
}

std::optional<TMemCsvRows> TTabellenVorlauf::Take(int job) {
  TSlot& slot = jobs_[size_t(job)];
  int waiting = kWaiting;
  if (slot.State.compare_exchange_strong(waiting, kRunning)) {
    Run(slot);
    slot.State = kDone;
  } else {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&slot] { return slot.State == kDone; });
  }
  if (slot.Error) std::rethrow_exception(slot.Error);
  return std::move(slot.Rows);
}
