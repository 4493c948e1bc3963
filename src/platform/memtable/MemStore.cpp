#include "memtable/MemStore.h"

#include "memtable/MemTable.h"

#include <algorithm>
#include <atomic>

std::uint64_t TMemStore::NextVersion() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

TMemStore::TMemStore(const TMemFieldDefs& columns) : m_columns(columns) {
  std::vector<int> order(m_columns.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  auto compare = [this](int a, int b) { return m_columns[a].Name.compare(m_columns[b].Name, Qt::CaseInsensitive); };
  std::sort(order.begin(), order.end(), [&compare](int a, int b) { return compare(a, b) < 0; });
  for (size_t i = 1; i < order.size() && m_uniqueNames; ++i) m_uniqueNames = compare(order[i - 1], order[i]) != 0;
}

int TMemStore::ColumnIndex(const QString& name) const {
  if (!m_columnIndexBuilt) {
    // A later column of the same name wins, as it always did.
    for (int i = 0; i < static_cast<int>(m_columns.size()); ++i) m_columnIndex.insert(m_columns[i].Name.toLower(), i);
    m_columnIndexBuilt = true;
  }
  return m_columnIndex.value(name.toLower(), -1);
}

int TMemStore::ColumnIndex(const QString& name, int hint) const {
  // With unique names the column of exactly that name is the only one that matches.
  if (m_uniqueNames && hint >= 0 && hint < static_cast<int>(m_columns.size()) && m_columns[size_t(hint)].Name == name) return hint;
  return ColumnIndex(name);
}

TMemRecord* TMemStore::FindBySerial(TBookmark serial) const { return m_bySerial.value(serial, nullptr); }

TMemRecord* TMemStore::Add(TMemRow&& values, const TMemRecord* before) {
  auto rec = std::make_unique<TMemRecord>();
  rec->Serial = m_nextSerial++;
  rec->Values = std::move(values);
  rec->Values.resize(m_columns.size());
  rec->Status = Versioning ? usInserted : usUnmodified;
  TMemRecord* raw = rec.get();
  auto pos = m_records.end();
  if (before) {
    pos = std::find_if(m_records.begin(), m_records.end(),
                       [before](const auto& r) { return r.get() == before; });
  }
  if (pos == m_records.end()) {
    raw->Order = m_records.empty() ? 1.0 : m_records.back()->Order + 1.0;
    m_records.push_back(std::move(rec));
  } else {
    const double next = (*pos)->Order;
    const double prev = pos == m_records.begin() ? next - 1.0 : (*(pos - 1))->Order;
    raw->Order = (prev + next) / 2;
    const bool collide = raw->Order <= prev || raw->Order >= next;
    m_records.insert(pos, std::move(rec));
    if (collide) Renumber();
  }
  m_bySerial.insert(raw->Serial, raw);
  DataModified = true;
  Touch();
  return raw;
}

void TMemStore::Renumber() {
  double order = 1.0;
  for (auto& r : m_records) r->Order = order++;
}

void TMemStore::Update(TMemRecord* rec, TMemRow&& values) {
  if (Versioning && rec->Status == usUnmodified) {
    rec->Orig = std::make_unique<TMemRow>(std::move(rec->Values));
    rec->Status = usModified;
  }
  rec->Values = std::move(values);
  DataModified = true;
  Touch();
}

void TMemStore::Remove(TMemRecord* rec) {
  auto pos = std::find_if(m_records.begin(), m_records.end(),
                          [rec](const auto& r) { return r.get() == rec; });
  if (pos == m_records.end()) return;
  m_bySerial.remove(rec->Serial);
  std::unique_ptr<TMemRecord> owned = std::move(*pos);
  m_records.erase(pos);
  DataModified = true;
  Touch();
  // A record inserted since the check point leaves no trace; others are kept as deleted.
  if (Versioning && owned->Status != usInserted) {
    owned->Status = usDeleted;
    m_deleted.push_back(std::move(owned));
  }
}

void TMemStore::Clear() {
  Touch();
  m_records.clear();
  m_deleted.clear();
  m_bySerial.clear();
}

void TMemStore::CheckPoint() {
  m_deleted.clear();
  for (auto& r : m_records) {
    r->Status = usUnmodified;
    r->Orig.reset();
  }
}

void TMemStore::AddView(TMemTable* view) {
  if (std::find(Views.begin(), Views.end(), view) == Views.end()) Views.push_back(view);
}

void TMemStore::RemoveView(TMemTable* view) {
  Views.erase(std::remove(Views.begin(), Views.end(), view), Views.end());
}

void TMemStore::Changed(TMemTable* origin) {
  Touch();
  // Copy: a listener may attach or detach views.
  const std::vector<TMemTable*> views = Views;
  for (TMemTable* v : views)
    if (v != origin) v->NotifyViewChanged(dcDataSet);
}
