#include "memtable/MemTable.h"

#include "base/ScopeGuard.h"
#include "memtable/GermanCollation.h"
#include "memtable/MemDeltaHandler.h"
#include "memtable/MemFilter.h"
#include "memtable/MemStore.h"
#include "memtable/MemValue.h"

#include <algorithm>

namespace {

QString TableLabel(const QString& name) { return name.isEmpty() ? QStringLiteral("Tabelle") : name; }

}  // namespace

TMemTable::TMemTable(QString name) : Name(std::move(name)) {}

TMemTable::~TMemTable() {
  const auto listeners = m_listeners;
  for (const auto& l : listeners) l.second(dcDestroyed);
  if (m_deltaHandler) m_deltaHandler->m_table = nullptr;
  if (m_store) m_store->RemoveView(this);
}

// ---- structure ----

void TMemTable::AddFieldDef(const TMemFieldDef& def) {
  if (Active()) throw EMemTableError(QStringLiteral("%1: Felder können nur bei geschlossener Tabelle definiert werden.").arg(TableLabel(Name)));
  m_defs.push_back(def);
}

void TMemTable::SetFieldDefs(const TMemFieldDefs& defs) {
  if (Active()) throw EMemTableError(QStringLiteral("%1: Felder können nur bei geschlossener Tabelle definiert werden.").arg(TableLabel(Name)));
  m_defs = defs;
}

void TMemTable::BuildFields() {
  m_fieldByName.clear();
  m_fields.clear();
  int next = 0;  // a view's fields mostly follow the store's columns
  for (int i = 0; i < static_cast<int>(m_defs.size()); ++i) {
    const int column = m_store->ColumnIndex(m_defs[i].Name, next);
    next = column + 1;
    if (column < 0)
      throw EMemTableError(QStringLiteral("%1: Feld '%2' fehlt in der Tabelle '%3'.")
                               .arg(TableLabel(Name), m_defs[i].Name, m_master ? m_master->Name : Name));
    m_fields.emplace_back(new TMemField(this, m_defs[i], i, column));
  }
  // Order and filter refer to fields by position: take them up again for the new fields, and
  // drop what no longer fits.
  try {
    SetOrder(m_orderFieldNames, m_orderOptions);
  } catch (const EMemTableError&) {
    m_indexName.clear();
    SetOrder(QString(), 0);
  }
  if (!m_filterText.isEmpty()) {
    try {
      m_filter = TMemFilter::Parse(m_filterText, *this);
    } catch (const EMemTableError&) {
      m_filter.reset();
      m_filterText.clear();
      m_filtered = false;
    }
  }
}

void TMemTable::CreateTable() {
  if (Active()) Close();
  if (m_store) m_store->RemoveView(this);
  m_master = nullptr;
  m_store = std::make_shared<TMemStore>(m_defs);
  m_store->AddView(this);
  BuildFields();
  m_state = dsBrowse;
  Invalidate();
}

void TMemTable::AttachTo(TMemTable& master) {
  if (!master.Active() || !master.m_store)
    throw EMemTableError(QStringLiteral("%1: Die Tabelle '%2' ist nicht geöffnet.").arg(TableLabel(Name), master.Name));
  if (Active()) Close();
  if (m_store) m_store->RemoveView(this);
  m_master = &master;
  m_store = master.m_store;
  if (m_defs.empty()) m_defs = master.FieldDefs();
  BuildFields();
  m_store->AddView(this);
  m_state = dsBrowse;
  Invalidate();
}

void TMemTable::Open() {
  if (Active()) return;
  if (m_master && m_store && m_master->m_store == m_store && !m_fields.empty()) {
    // Re-opening a view on the same store keeps its fields (handlers, flags, defaults).
    m_store->AddView(this);
    m_state = dsBrowse;
    Invalidate();
  } else if (m_master) {
    AttachTo(*m_master);
  } else if (m_store) {
    m_store->AddView(this);
    m_state = dsBrowse;
    Invalidate();
  } else {
    CreateTable();
  }
  NotifyViewChanged(dcState);
}

void TMemTable::Close() {
  if (!Active()) return;
  m_buffer.clear();
  m_editSerial = 0;
  m_state = dsInactive;
  if (!m_master && m_store) {
    m_store->Clear();
    m_store->Changed(this);
  }
  m_rows.clear();
  ++m_rowsGeneration;
  m_rowsValid = false;
  m_cur = -1;
  m_curSerial = 0;
  NotifyViewChanged(dcState);
}

TMemField& TMemTable::Fields(int index) const {
  if (index < 0 || index >= FieldCount())
    throw EMemTableError(QStringLiteral("%1: Feldindex %2 außerhalb des gültigen Bereichs.").arg(TableLabel(Name)).arg(index));
  return *m_fields[index];
}

TMemField* TMemTable::FindField(const QString& name) const {
  // Callers ask for the same few names on every record; each spelling is searched once.
  const auto known = m_fieldByName.constFind(name);
  if (known != m_fieldByName.cend()) return *known;
  TMemField* found = nullptr;
  for (const auto& f : m_fields)
    if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) {
      found = f.get();
      break;
    }
  if (m_fieldByName.size() < 4096) m_fieldByName.insert(name, found);
  return found;
}

TMemField& TMemTable::FieldByName(const QString& name) const {
  TMemField* f = FindField(name);
  if (!f) throw EMemTableError(QStringLiteral("%1: Feld '%2' nicht gefunden.").arg(TableLabel(Name), name));
  return *f;
}

QStringList TMemTable::FieldNames() const {
  QStringList out;
  for (const auto& f : m_fields) out << f->FieldName();
  return out;
}

int TMemTable::ColumnOf(int fieldIndex) const { return m_fields[fieldIndex]->m_column; }

void TMemTable::CheckActive() const {
  if (!Active()) throw EMemTableError(QStringLiteral("%1: Die Tabelle ist nicht geöffnet.").arg(TableLabel(Name)));
}

void TMemTable::CheckBrowseMode() {
  CheckActive();
  if (m_state == dsEdit || m_state == dsInsert) Post();
}

// ---- the cached rows of the view ----

void TMemTable::Invalidate() { m_rowsValid = false; }

void TMemTable::EnsureCurrent() const {
  if (!m_store) return;
  if (!m_rowsValid || m_rowsVersion != m_store->Version) Rebuild();
}

bool TMemTable::PassesRange(const TMemRecord& rec) const {
  if (!m_rangeSet) return true;
  for (int i = 0; i < m_rangeFields; ++i) {
    const TOrderField& o = m_order[i];
    const TMemCell& v = rec.Values[o.Column];
    if (m_rangeLow[i].isValid() && memvalue::Compare(o.Type, v, m_rangeLow[i], o.CaseInsensitive) < 0) return false;
    if (m_rangeHigh[i].isValid() && memvalue::Compare(o.Type, v, m_rangeHigh[i], o.CaseInsensitive) > 0) return false;
  }
  return true;
}

bool TMemTable::PassesFilter(const TMemRecord& rec) const {
  return !m_filtered || !m_filter || m_filter->Evaluate(rec);
}

namespace {
memvalue::TTextOrder TextOrderOf(TFieldType type, bool userLocale) {
  if (!IsTextType(type)) return memvalue::TTextOrder::Plain;
  return userLocale ? memvalue::TTextOrder::UserLocale : memvalue::TTextOrder::German;
}
}  // namespace

int TMemTable::CompareOrderField(size_t i, const QVariant& a, const QVariant& b) const {
  const TOrderField& o = m_order[i];
  const memvalue::TTextOrder textOrder = TextOrderOf(o.Type, (m_orderOptions & ixDefaultLocale) || DefaultLocaleCollation);
  const int c = memvalue::Compare(o.Type, a, b, o.CaseInsensitive, textOrder);
  return o.Descending ? -c : c;
}

int TMemTable::CompareOrderField(size_t i, const TMemCell& a, const TMemCell& b) const {
  const TOrderField& o = m_order[i];
  const memvalue::TTextOrder textOrder = TextOrderOf(o.Type, (m_orderOptions & ixDefaultLocale) || DefaultLocaleCollation);
  const int c = memvalue::Compare(o.Type, a, b, o.CaseInsensitive, textOrder);
  return o.Descending ? -c : c;
}

int TMemTable::CompareOrder(const TMemRecord* a, const TMemRecord* b) const {
  for (size_t i = 0; i < m_order.size(); ++i) {
    const TOrderField& o = m_order[i];
    const int c = o.Key ? CompareOrderField(i, (*o.Key)(*this, a->Values), (*o.Key)(*this, b->Values))
                        : CompareOrderField(i, a->Values[o.Column], b->Values[o.Column]);
    if (c != 0) return c;
  }
  return 0;
}

int TMemTable::FindFirstMatch(const std::vector<int>& fields, const QVariantList& keys, int options) const {
  // When the search fields lead the current order, the candidates form one block that a binary
  // search finds; exact equality implies equality in the order, so no match lies outside it.
  bool ordered = options == 0 && !fields.empty() && fields.size() <= m_order.size();
  for (size_t i = 0; ordered && i < fields.size(); ++i)
    ordered = m_order[i].Column == m_fields[fields[i]]->m_column && !m_order[i].Key;
  const int n = static_cast<int>(m_rows.size());
  if (!ordered) {
    if (fields.size() == 1 && options == 0 && keys[0].isValid()) {
      const int row = FindByKeyRows(*m_fields[fields[0]], keys[0].toLongLong());
      if (row != kNoKeyRows) return row;
    }
    for (int i = 0; i < n; ++i)
      if (Matches(*m_rows[i], fields, keys, options)) return i;
    return -1;
  }
  if (fields.size() == 1 && keys[0].isValid())
    if (const TIntKeys* ik = IntKeys()) {
      const qlonglong key = keys[0].toLongLong();
      // Equal numbers are what the comparison of an integer field calls a match.
      const auto it = std::lower_bound(ik->Keys.begin() + ik->FirstValue, ik->Keys.end(), key);
      return it != ik->Keys.end() && *it == key ? static_cast<int>(it - ik->Keys.begin()) : -1;
    }
  auto keyCompare = [&](const TMemRecord* r) {
    for (size_t i = 0; i < fields.size(); ++i) {
      QVariant scratch;
      const int c = CompareOrderField(i, r->Values[m_order[i].Column].Ref(scratch), keys[static_cast<int>(i)]);
      if (c != 0) return c;
    }
    return 0;
  };
  int lo = 0, hi = n;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (keyCompare(m_rows[mid]) < 0) lo = mid + 1;
    else hi = mid;
  }
  for (int i = lo; i < n && keyCompare(m_rows[i]) == 0; ++i)
    if (Matches(*m_rows[i], fields, keys, options)) return i;
  return -1;
}

int TMemTable::FindByKeyRows(const TMemField& field, qlonglong key) const {
  const TFieldType type = field.DataType();
  if ((type != ftSmallint && type != ftInteger && type != ftLargeint) || field.FieldKind() != fkData) return kNoKeyRows;
  const int column = field.m_column;
  const std::uint64_t version = m_store ? m_store->Version : 0;
  auto k = std::find_if(m_keyRows.begin(), m_keyRows.end(), [column](const TKeyRows& r) { return r.Column == column; });
  if (k == m_keyRows.end()) {
    if (m_keyRows.size() >= 4) m_keyRows.erase(m_keyRows.begin());
    m_keyRows.push_back(TKeyRows{column, m_rowsGeneration, version, false, {}});
    return kNoKeyRows;
  }
  if (k->Generation != m_rowsGeneration || k->Version != version) {
    k->Generation = m_rowsGeneration;
    k->Version = version;
    k->Built = false;
    k->Entries.clear();
    return kNoKeyRows;
  }
  if (!k->Built) {
    k->Entries.clear();
    k->Entries.reserve(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i) {
      const TMemCell& v = m_rows[i]->Values[column];
      // Equal numbers are what the comparison of an integer field calls a match; no value matches
      // no key.
      if (v.IsValid()) k->Entries.emplace_back(v.ToLongLong(), static_cast<int>(i));
    }
    std::sort(k->Entries.begin(), k->Entries.end());
    k->Built = true;
  }
  const auto it = std::lower_bound(k->Entries.begin(), k->Entries.end(), std::pair<std::int64_t, int>(key, -1));
  return it != k->Entries.end() && it->first == key ? it->second : -1;
}

const TMemTable::TIntKeys* TMemTable::IntKeys() const {
  if (m_order.empty() || m_order[0].Descending || m_order[0].Key) return nullptr;
  const TOrderField& o = m_order[0];
  if (o.Type != ftSmallint && o.Type != ftInteger && o.Type != ftLargeint) return nullptr;
  TIntKeys& k = m_intKeys;
  const std::uint64_t version = m_store ? m_store->Version : 0;
  if (k.Generation == m_rowsGeneration && k.Version == version && !k.Keys.empty()) return &k;
  if (k.Wanted != m_rowsGeneration) {
    k.Wanted = m_rowsGeneration;
    return nullptr;
  }
  // The rows are in the order's sequence: no value first, then ascending numbers.
  k.Keys.assign(m_rows.size(), 0);
  k.FirstValue = 0;
  for (size_t i = 0; i < m_rows.size(); ++i) {
    const TMemCell& v = m_rows[i]->Values[o.Column];
    if (!v.IsValid()) {
      k.FirstValue = static_cast<int>(i) + 1;
      continue;
    }
    k.Keys[i] = v.ToLongLong();
  }
  k.Generation = m_rowsGeneration;
  k.Version = version;
  return k.Keys.empty() ? nullptr : &k;
}

void TMemTable::SortRows(std::vector<TMemRecord*>& rows) const {
  if (m_order.empty() || rows.size() < 2) return;
  const bool german = !((m_orderOptions & ixDefaultLocale) || DefaultLocaleCollation);
  std::vector<size_t> keyed;  // order fields compared by their German key
  const bool ownKeys = std::any_of(m_order.begin(), m_order.end(), [](const TOrderField& o) { return bool(o.Key); });
  if (german && !ownKeys)
    for (size_t i = 0; i < m_order.size(); ++i)
      if (IsTextType(m_order[i].Type)) keyed.push_back(i);
  if (keyed.empty()) {
    const auto less = [this](const TMemRecord* a, const TMemRecord* b) { return CompareOrder(a, b) < 0; };
    // Rows read from a file mostly come in the order already.
    if (!std::is_sorted(rows.begin(), rows.end(), less)) std::stable_sort(rows.begin(), rows.end(), less);
    return;
  }
  // The key of each text once per row, not on every comparison.
  const size_t nk = keyed.size();
  std::vector<std::u32string> keys(rows.size() * nk);
  std::vector<char> isNull(rows.size() * nk, 0);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t k = 0; k < nk; ++k) {
      const TOrderField& o = m_order[keyed[k]];
      const TMemCell& v = rows[r]->Values[o.Column];
      if (!v.IsValid()) {
        isNull[r * nk + k] = 1;
        continue;
      }
      const QString* text = v.Text();
      keys[r * nk + k] = GermanSortKey(text ? *text : v.ToString(), o.CaseInsensitive);
    }
  std::vector<size_t> idx(rows.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
    size_t k = 0;
    for (size_t i = 0; i < m_order.size(); ++i) {
      int c = 0;
      if (k < nk && keyed[k] == i) {
        const bool an = isNull[a * nk + k], bn = isNull[b * nk + k];
        if (an || bn) {
          c = an == bn ? 0 : (an ? -1 : 1);
        } else {
          const int r = keys[a * nk + k].compare(keys[b * nk + k]);
          c = r < 0 ? -1 : (r > 0 ? 1 : 0);
        }
        if (m_order[i].Descending) c = -c;
        ++k;
      } else {
        c = CompareOrderField(i, rows[a]->Values[m_order[i].Column], rows[b]->Values[m_order[i].Column]);
      }
      if (c != 0) return c < 0;
    }
    return false;
  });
  std::vector<TMemRecord*> sorted(rows.size());
  for (size_t i = 0; i < idx.size(); ++i) sorted[i] = rows[idx[i]];
  rows = std::move(sorted);
}

bool TMemTable::Less(const TMemRecord* a, const TMemRecord* b) const {
  const int c = CompareOrder(a, b);
  if (c != 0) return c < 0;
  return a->Order < b->Order;
}

void TMemTable::Rebuild() const {
  m_rows.clear();
  ++m_rowsGeneration;
  if (m_store) {
    m_rows.reserve(m_store->Records().size());
    for (const auto& r : m_store->Records())
      if (PassesRange(*r) && PassesFilter(*r)) m_rows.push_back(r.get());
    SortRows(m_rows);
    m_rowsVersion = m_store->Version;
  }
  m_rowsValid = true;
  int found = -1;
  if (m_curSerial != 0) {
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
      if (m_rows[i]->Serial == m_curSerial) {
        found = i;
        break;
      }
  }
  if (found < 0) found = std::min<int>(std::max(m_cur, 0), static_cast<int>(m_rows.size()) - 1);
  m_cur = found;
  m_curSerial = m_cur >= 0 ? m_rows[m_cur]->Serial : 0;
}

TMemRecord* TMemTable::CurrentRecord() const {
  EnsureCurrent();
  return m_cur >= 0 && m_cur < static_cast<int>(m_rows.size()) ? m_rows[m_cur] : nullptr;
}

std::vector<TMemRecord*> TMemTable::OrderedRecords(bool includeFiltered) const {
  CheckActive();
  EnsureCurrent();
  if (!includeFiltered || !m_filtered) return m_rows;
  std::vector<TMemRecord*> out;
  for (const auto& r : m_store->Records())
    if (PassesRange(*r)) out.push_back(r.get());
  SortRows(out);
  return out;
}

// ---- events and notifications ----

void TMemTable::Fire(const TDataSetNotifyEvent& event) {
  if (event) event(*this);
}

void TMemTable::ClearEvents() {
  BeforeInsert = AfterInsert = OnNewRecord = BeforeEdit = AfterEdit = BeforePost = AfterPost =
      BeforeCancel = AfterCancel = BeforeDelete = AfterDelete = BeforeScroll = AfterScroll = nullptr;
  for (auto& f : m_fields) f->OnChange = nullptr;
}

void TMemTable::NotifyViewChanged(TMemDataChange change) {
  if (m_disableCount > 0) {
    m_pendingChange = true;
    return;
  }
  const auto listeners = m_listeners;
  for (const auto& l : listeners) l.second(change);
}

void TMemTable::DisableControls() { ++m_disableCount; }

void TMemTable::EnableControls() {
  if (m_disableCount > 0 && --m_disableCount == 0 && m_pendingChange) {
    m_pendingChange = false;
    NotifyViewChanged(dcDataSet);
  }
}

int TMemTable::AddDataListener(std::function<void(TMemDataChange)> listener) {
  m_listeners.emplace_back(m_nextListenerId, std::move(listener));
  return m_nextListenerId++;
}

void TMemTable::RemoveDataListener(int id) {
  m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                   [id](const auto& l) { return l.first == id; }),
                    m_listeners.end());
}

void TMemTable::StoreChanged() {
  m_store->Changed(this);
  NotifyViewChanged(dcDataSet);
}

// ---- navigation ----

void TMemTable::MoveTo(int row, bool fireEvents) {
  if (fireEvents) Fire(BeforeScroll);
  EnsureCurrent();
  m_cur = row;
  m_curSerial = row >= 0 ? m_rows[row]->Serial : 0;
  m_bof = row <= 0;
  m_eof = row < 0;
  RunCalcFields();
  if (fireEvents) Fire(AfterScroll);
  NotifyViewChanged(dcScroll);
}

void TMemTable::First() {
  CheckBrowseMode();
  EnsureCurrent();
  MoveTo(m_rows.empty() ? -1 : 0, true);
  m_bof = true;
  m_eof = m_rows.empty();
}

void TMemTable::Last() {
  CheckBrowseMode();
  EnsureCurrent();
  MoveTo(static_cast<int>(m_rows.size()) - 1, true);
  m_eof = true;
  m_bof = m_rows.empty();
}

void TMemTable::Next() {
  CheckBrowseMode();
  EnsureCurrent();
  if (m_cur + 1 < static_cast<int>(m_rows.size())) {
    MoveTo(m_cur + 1, true);
    m_bof = false;
    m_eof = false;
  } else {
    m_eof = true;
  }
}

void TMemTable::Prior() {
  CheckBrowseMode();
  EnsureCurrent();
  if (m_cur > 0) {
    MoveTo(m_cur - 1, true);
    m_bof = false;
    m_eof = false;
  } else {
    m_bof = true;
  }
}

int TMemTable::MoveBy(int distance) {
  int moved = 0;
  while (distance > 0 && !Eof()) {
    Next();
    if (!m_eof) ++moved;
    --distance;
  }
  while (distance < 0 && !Bof()) {
    Prior();
    if (!m_bof) --moved;
    ++distance;
  }
  return moved;
}

bool TMemTable::Eof() const {
  if (!Active()) return true;
  EnsureCurrent();
  return m_eof || m_rows.empty();
}

bool TMemTable::Bof() const {
  if (!Active()) return true;
  EnsureCurrent();
  return m_bof || m_rows.empty();
}

int TMemTable::RecordCount() const {
  if (!Active()) return 0;
  EnsureCurrent();
  return static_cast<int>(m_rows.size());
}

int TMemTable::RecNo() const {
  if (!Active() || m_state == dsInsert) return 0;
  EnsureCurrent();
  return m_cur + 1;
}

void TMemTable::SetRecNo(int recNo) {
  CheckBrowseMode();
  EnsureCurrent();
  if (recNo < 1 || recNo > static_cast<int>(m_rows.size())) return;
  MoveTo(recNo - 1, true);
}

// ---- values ----

namespace {
const TMemCell kNullValue;
}

const TMemCell& TMemTable::CurrentCell(const TMemField& field) const {
  const TMemRow* values = CurrentValues();
  return values ? (*values)[field.m_column] : kNullValue;
}

const TMemRow* TMemTable::CurrentValues() const {
  if (m_state == dsCalcFields && m_calcTarget) return m_calcTarget;
  if (m_state == dsEdit || m_state == dsInsert) return &m_buffer;
  if (m_state == dsInactive) return nullptr;
  const TMemRecord* rec = CurrentRecord();
  return rec ? &rec->Values : nullptr;
}

void TMemTable::SetCurrentValue(TMemField& field, const QVariant& value) {
  const bool calc = m_state == dsCalcFields && m_calcTarget;
  if (!calc && m_state != dsEdit && m_state != dsInsert)
    throw EMemTableError(QStringLiteral("%1: Die Datenmenge ist nicht im Editier- oder Einfüge-Modus (Feld '%2').")
                             .arg(TableLabel(Name), field.FieldName()));
  if (field.ReadOnly() && !calc)
    throw EMemTableError(QStringLiteral("%1: Das Feld '%2' kann nicht geändert werden.").arg(TableLabel(Name), field.FieldName()));
  QVariant v = memvalue::ToCanonical(field.DataType(), value, field.FieldName());
  if (v.isValid()) {
    if ((field.DataType() == ftString || field.DataType() == ftWideString) && field.Size() > 0) {
      const QString s = v.toString();
      if (s.size() > field.Size()) v = s.left(field.Size());
    }
    if (field.HasRange() && IsNumericType(field.DataType())) {
      const double d = v.toDouble();
      if (d < field.MinValue() || d > field.MaxValue())
        throw EMemTableError(QStringLiteral("%1 ist kein gültiger Wert für das Feld '%2'. Der erlaubte Bereich ist %3 bis %4.")
                                 .arg(memvalue::GeneralFloatText(d, ','), field.FieldName(),
                                      memvalue::GeneralFloatText(field.MinValue(), ','),
                                      memvalue::GeneralFloatText(field.MaxValue(), ',')));
    }
  }
  if (calc) {
    (*m_calcTarget)[field.m_column] = TMemCell(std::move(v));
    return;
  }
  m_buffer[field.m_column] = TMemCell(std::move(v));
  m_recordModified = true;
  if (field.OnChange) field.OnChange(field);
  if (AutoCalcFields && (m_state == dsEdit || m_state == dsInsert)) RunCalcFieldsOn(m_buffer);
  NotifyViewChanged(dcRecord);
}

void TMemTable::RunCalcFieldsOn(TMemRow& values) {
  if (!OnCalcFields) return;
  bool any = false;
  for (const auto& f : m_fields)
    if (f->FieldKind() != fkData) any = true;
  if (!any) return;
  const auto state = ScopedValue(m_state, dsCalcFields);
  const auto target = ScopedValue(m_calcTarget, &values);
  OnCalcFields(*this);
}

void TMemTable::RunCalcFields() {
  if (!OnCalcFields || m_state != dsBrowse) return;
  TMemRecord* rec = CurrentRecord();
  if (rec) RunCalcFieldsOn(rec->Values);
}

// ---- editing ----

void TMemTable::ApplyDefaults() {
  // Columns the view does not show get the store's defaults, the others the view's own.
  std::vector<bool> covered(m_store->Columns().size(), false);
  for (auto& f : m_fields) {
    covered[f->m_column] = true;
    if (!f->m_defaultParsed) {
      f->m_defaultValue = memvalue::FromDefaultExpression(f->DataType(), f->DefaultExpression(), f->FieldName());
      f->m_defaultParsed = true;
    }
    m_buffer[f->m_column] = TMemCell(f->m_defaultValue);
  }
  const TMemFieldDefs& cols = m_store->Columns();
  for (size_t c = 0; c < cols.size(); ++c)
    if (!covered[c] && !cols[c].DefaultExpression.isEmpty())
      m_buffer[c] = TMemCell(memvalue::FromDefaultExpression(cols[c].DataType, cols[c].DefaultExpression, cols[c].Name));
}

void TMemTable::StartNewRecord(bool append) {
  CheckBrowseMode();
  Fire(BeforeInsert);
  Fire(BeforeScroll);
  m_insertAppend = append;
  const TMemRecord* cur = append ? nullptr : CurrentRecord();
  m_insertBefore = cur ? cur->Serial : 0;
  m_buffer.assign(m_store->Columns().size(), TMemCell());
  ApplyDefaults();
  m_recordModified = false;
  m_state = dsInsert;
  try {
    Fire(OnNewRecord);
    if (AutoCalcFields) RunCalcFieldsOn(m_buffer);
  } catch (...) {
    m_state = dsBrowse;
    m_buffer.clear();
    throw;
  }
  NotifyViewChanged(dcState);
  Fire(AfterInsert);
  Fire(AfterScroll);
}

void TMemTable::Append() { StartNewRecord(true); }

void TMemTable::Insert() { StartNewRecord(false); }

void TMemTable::Edit() {
  CheckActive();
  if (m_state == dsEdit || m_state == dsInsert) return;
  TMemRecord* rec = CurrentRecord();
  if (!rec) {
    Insert();
    return;
  }
  Fire(BeforeEdit);
  rec = CurrentRecord();  // the handler may have moved the cursor
  if (!rec) return;
  m_editSerial = rec->Serial;
  m_buffer = rec->Values;
  m_recordModified = false;
  m_state = dsEdit;
  NotifyViewChanged(dcState);
  Fire(AfterEdit);
}

void TMemTable::PlaceRecord(TMemRecord* rec, bool isNew, bool wasCurrent) {
  // The view updates its own rows in place when they were current before the change; other views
  // rebuild when they are next read.
  m_store->Changed(this);
  if (!wasCurrent) {
    m_curSerial = rec->Serial;
    Rebuild();
    return;
  }
  ++m_rowsGeneration;
  int oldPos = -1;
  if (!isNew) {
    if (m_cur >= 0 && m_cur < static_cast<int>(m_rows.size()) && m_rows[m_cur] == rec) {
      oldPos = m_cur;
    } else {
      auto it = std::find(m_rows.begin(), m_rows.end(), rec);
      if (it != m_rows.end()) oldPos = static_cast<int>(it - m_rows.begin());
    }
    if (oldPos >= 0) m_rows.erase(m_rows.begin() + oldPos);
  }
  if (PassesRange(*rec) && PassesFilter(*rec)) {
    auto pos = std::upper_bound(m_rows.begin(), m_rows.end(), rec,
                                [this](const TMemRecord* a, const TMemRecord* b) { return Less(a, b); });
    m_cur = static_cast<int>(pos - m_rows.begin());
    m_rows.insert(pos, rec);
  } else {
    // The record left the view: stay at its former place.
    const int n = static_cast<int>(m_rows.size());
    m_cur = n == 0 ? -1 : std::min(oldPos < 0 ? m_cur : oldPos, n - 1);
  }
  m_curSerial = m_cur >= 0 ? m_rows[m_cur]->Serial : 0;
  m_rowsVersion = m_store->Version;
  m_rowsValid = true;
}

void TMemTable::Post() {
  CheckActive();
  if (m_state != dsEdit && m_state != dsInsert) return;
  Fire(BeforePost);
  if (m_state != dsEdit && m_state != dsInsert) return;  // the handler cancelled
  for (const auto& f : m_fields) {
    if (!f->Required() || f->FieldKind() == fkCalculated) continue;
    const TMemCell& v = m_buffer[f->m_column];
    if (!v.IsValid() || (IsTextType(f->DataType()) && v.ToString().isEmpty()))
      throw EMemTableError(QStringLiteral("Feld '%1' muss einen Wert haben.").arg(f->FieldName()));
  }
  if (AutoCalcFields) RunCalcFieldsOn(m_buffer);
  TMemRow values = std::move(m_buffer);
  m_buffer.clear();
  // Taken before the store changes its version below.
  const bool wasCurrent = m_rowsValid && m_rowsVersion == m_store->Version;
  TMemRecord* rec = nullptr;
  bool isNew = false;
  if (m_state == dsInsert) {
    const TMemRecord* before = m_insertAppend ? nullptr : m_store->FindBySerial(m_insertBefore);
    rec = m_store->Add(std::move(values), before);
    isNew = true;
  } else {
    // The record may have been deleted through another view meanwhile.
    rec = m_store->FindBySerial(m_editSerial);
    if (!rec) {
      m_state = dsBrowse;
      m_editSerial = 0;
      throw EMemTableError(QStringLiteral("%1: Der bearbeitete Datensatz wurde inzwischen gelöscht.").arg(TableLabel(Name)));
    }
    m_store->Update(rec, std::move(values));
  }
  m_editSerial = 0;
  m_state = dsBrowse;
  m_eof = false;
  m_bof = false;
  PlaceRecord(rec, isNew, wasCurrent);
  NotifyViewChanged(dcDataSet);
  Fire(AfterPost);
}

void TMemTable::Cancel() {
  CheckActive();
  if (m_state != dsEdit && m_state != dsInsert) return;
  Fire(BeforeCancel);
  m_buffer.clear();
  m_editSerial = 0;
  m_state = dsBrowse;
  NotifyViewChanged(dcState);
  Fire(AfterCancel);
}

void TMemTable::Delete() {
  CheckActive();
  if (m_state == dsInsert) {
    Cancel();
    return;
  }
  TMemRecord* rec = CurrentRecord();
  if (!rec) throw EMemTableError(QStringLiteral("%1: Die Datenmenge ist leer.").arg(TableLabel(Name)));
  Fire(BeforeDelete);
  Fire(BeforeScroll);
  if (m_state == dsEdit) {
    m_buffer.clear();
    m_editSerial = 0;
    m_state = dsBrowse;
  }
  rec = CurrentRecord();
  if (!rec) return;
  const bool wasCurrent = m_rowsValid && m_rowsVersion == m_store->Version;
  const int pos = m_cur;
  m_store->Remove(rec);
  m_store->Changed(this);
  if (wasCurrent) {
    ++m_rowsGeneration;
    m_rows.erase(m_rows.begin() + pos);
    const int n = static_cast<int>(m_rows.size());
    m_cur = n == 0 ? -1 : std::min(pos, n - 1);
    m_curSerial = m_cur >= 0 ? m_rows[m_cur]->Serial : 0;
    m_rowsVersion = m_store->Version;
  } else {
    m_curSerial = 0;
    Rebuild();
  }
  // Deleting the last record leaves the cursor at the end.
  m_eof = m_rows.empty() || pos >= static_cast<int>(m_rows.size());
  m_bof = m_cur <= 0;
  NotifyViewChanged(dcDataSet);
  Fire(AfterDelete);
  Fire(AfterScroll);
}

void TMemTable::EmptyTable() {
  CheckActive();
  if (m_state == dsEdit || m_state == dsInsert) {
    m_buffer.clear();
    m_editSerial = 0;
    m_state = dsBrowse;
  }
  m_store->Clear();
  m_cur = -1;
  m_curSerial = 0;
  m_eof = m_bof = true;
  StoreChanged();
}

void TMemTable::Refresh() {
  CheckBrowseMode();
  Invalidate();
  Rebuild();
  RunCalcFields();
  NotifyViewChanged(dcDataSet);
}

void TMemTable::AppendLoadedRecords(std::vector<std::vector<QVariant>>&& rows) {
  std::vector<TMemRow> cells;
  cells.reserve(rows.size());
  for (auto& r : rows) cells.push_back(MemRowOf(std::move(r)));
  rows.clear();
  AppendLoadedRecords(std::move(cells));
}

void TMemTable::AppendLoadedRecords(std::vector<TMemRow>&& rows) {
  CheckBrowseMode();
  // Loading is no edit: the modified mark stays as it was.
  const bool modified = m_store->DataModified;
  for (auto& r : rows) m_store->Add(std::move(r), nullptr);
  m_store->DataModified = modified;
  Invalidate();
  StoreChanged();
}

// ---- search ----

std::vector<int> TMemTable::ResolveFields(const QString& fieldNames) const {
  if (!fieldNames.contains(QLatin1Char(';'))) {
    const QString name = fieldNames.trimmed();
    if (name.isEmpty()) return {};
    return {FieldByName(name).Index()};
  }
  std::vector<int> out;
  for (const QString& n : fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    out.push_back(FieldByName(n.trimmed()).Index());
  return out;
}

bool TMemTable::Matches(const TMemRecord& rec, const std::vector<int>& fields,
                        const QVariantList& values, int options) const {
  for (size_t i = 0; i < fields.size(); ++i) {
    const TMemField& f = *m_fields[fields[i]];
    const TMemCell& v = rec.Values[f.m_column];
    const QVariant& key = values[static_cast<int>(i)];
    if (!key.isValid() || !v.IsValid()) {
      if (key.isValid() != v.IsValid()) return false;
      continue;
    }
    if (IsTextType(f.DataType())) {
      const QString a = v.ToString();
      const QString b = key.toString();
      const Qt::CaseSensitivity cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
      if (options & loPartialKey) {
        if (!a.startsWith(b, cs)) return false;
      } else if (a.compare(b, cs) != 0) {
        return false;
      }
    } else if (memvalue::Compare(f.DataType(), v, key, false) != 0) {
      return false;
    }
  }
  return true;
}

namespace {
// Converts search keys to the fields' types once; a key that does not fit can match nothing.
bool ConvertKeys(const TMemTable& t, const std::vector<int>& fields, const QVariantList& in, QVariantList& out) {
  out.clear();
  for (size_t i = 0; i < fields.size(); ++i) {
    const TMemField& f = t.Fields(fields[i]);
    try {
      out << memvalue::ToCanonical(f.DataType(), i < static_cast<size_t>(in.size()) ? in[static_cast<int>(i)] : QVariant(), f.FieldName());
    } catch (const EMemTableError&) {
      return false;
    }
  }
  return true;
}
}  // namespace

bool TMemTable::Locate(const QString& fieldNames, const QVariantList& values, int options) {
  CheckBrowseMode();
  const std::vector<int> fields = ResolveFields(fieldNames);
  QVariantList keys;
  if (!ConvertKeys(*this, fields, values, keys)) return false;
  EnsureCurrent();
  const int row = FindFirstMatch(fields, keys, options);
  if (row < 0) return false;
  MoveTo(row, true);
  m_eof = false;
  return true;
}

bool TMemTable::Locate(const QString& fieldName, const QVariant& value, int options) {
  return Locate(fieldName, QVariantList{value}, options);
}

QVariant TMemTable::Lookup(const QString& keyFields, const QVariantList& keyValues,
                           const QString& resultFields) const {
  CheckActive();
  const std::vector<int> fields = ResolveFields(keyFields);
  const std::vector<int> results = ResolveFields(resultFields);
  QVariantList keys;
  if (!ConvertKeys(*this, fields, keyValues, keys)) return {};
  EnsureCurrent();
  const int row = FindFirstMatch(fields, keys, 0);
  if (row < 0) return {};
  const TMemRecord* r = m_rows[row];
  if (results.size() == 1) return r->Values[m_fields[results[0]]->m_column].Variant();
  QVariantList out;
  for (int idx : results) out << r->Values[m_fields[idx]->m_column].Variant();
  return out;
}

// ---- bookmarks ----

TBookmark TMemTable::GetBookmark() const {
  const TMemRecord* rec = Active() ? CurrentRecord() : nullptr;
  return rec ? rec->Serial : 0;
}

int TMemTable::RowOf(TBookmark bookmark) const {
  if (!Active() || bookmark == 0) return -1;
  EnsureCurrent();
  // Walking the rows by bookmarks asks for the current or the next row most of the time.
  if (m_cur >= 0 && m_rows[m_cur]->Serial == bookmark) return m_cur;
  if (m_cur + 1 < static_cast<int>(m_rows.size()) && m_rows[m_cur + 1]->Serial == bookmark) return m_cur + 1;
  for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
    if (m_rows[i]->Serial == bookmark) return i;
  return -1;
}

bool TMemTable::BookmarkValid(TBookmark bookmark) const { return RowOf(bookmark) >= 0; }

bool TMemTable::GotoBookmark(TBookmark bookmark) {
  CheckBrowseMode();
  const int row = RowOf(bookmark);
  if (row < 0) return false;
  MoveTo(row, true);
  m_eof = false;
  return true;
}

QVariant TMemTable::RowValue(int row, int fieldIndex) const { return RowCell(row, fieldIndex).Variant(); }

const TMemCell& TMemTable::RowCell(int row, int fieldIndex) const {
  if (fieldIndex < 0 || fieldIndex >= FieldCount()) return kNullValue;
  const TMemRow* values = RowValues(row);
  return values ? (*values)[m_fields[fieldIndex]->m_column] : kNullValue;
}

const TMemRow* TMemTable::RowValues(int row) const {
  if (!Active()) return nullptr;
  EnsureCurrent();
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return nullptr;
  if (m_state == dsEdit && row == m_cur) return &m_buffer;
  return &m_rows[row]->Values;
}

QVariant TMemTable::RowValue(int row, const QString& fieldName) const {
  const TMemField* f = FindField(fieldName);
  return f ? RowValue(row, f->Index()) : QVariant();
}

TBookmark TMemTable::RowBookmark(int row) const {
  if (!Active()) return 0;
  EnsureCurrent();
  return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[row]->Serial : 0;
}

// ---- indexes ----

std::vector<TMemTable::TOrderField> TMemTable::ParseOrder(const QString& fieldNames, int options) const {
  std::vector<TOrderField> out;
  for (QString n : fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    n = n.trimmed();
    TOrderField o;
    o.Descending = options & ixDescending;
    o.CaseInsensitive = options & ixCaseInsensitive;
    const int colon = n.lastIndexOf(QLatin1Char(':'));
    if (colon > 0) {
      const QString flags = n.mid(colon + 1).toUpper();
      if (flags.contains('D')) o.Descending = true;
      if (flags.contains('C')) o.CaseInsensitive = true;
      n = n.left(colon);
    }
    const TMemField& f = FieldByName(n);
    o.Column = f.m_column;
    o.Type = f.DataType();
    for (const auto& [name, key] : m_orderKeys)
      if (name.compare(f.FieldName(), Qt::CaseInsensitive) == 0) o.Key = key;
    out.push_back(o);
  }
  return out;
}

void TMemTable::SetOrder(const QString& fieldNames, int options) {
  if (m_fields.empty() && !fieldNames.isEmpty()) {  // applied when the fields are built
    m_orderFieldNames = fieldNames;
    m_orderOptions = options;
    return;
  }
  // The same order again keeps the sorted rows.
  if (m_rowsValid && !m_rangeSet && fieldNames == m_orderFieldNames && options == m_orderOptions) return;
  std::vector<TOrderField> order = ParseOrder(fieldNames, options);
  m_order = std::move(order);
  m_orderFieldNames = fieldNames;
  m_orderOptions = options;
  m_rangeSet = false;
  Invalidate();
}

void TMemTable::AddIndex(const QString& name, const QString& fieldNames, int options) {
  ParseOrder(fieldNames, options);  // checks the fields
  DeleteIndex(name);
  m_indexes.push_back({name, fieldNames, options});
}

void TMemTable::DeleteIndex(const QString& name) {
  m_indexes.erase(std::remove_if(m_indexes.begin(), m_indexes.end(),
                                 [&](const TIndexDef& d) { return d.Name.compare(name, Qt::CaseInsensitive) == 0; }),
                  m_indexes.end());
  if (m_indexName.compare(name, Qt::CaseInsensitive) == 0 && !name.isEmpty()) {
    m_indexName.clear();
    SetOrder(QString(), 0);
  }
}

bool TMemTable::HasIndex(const QString& name) const {
  return std::any_of(m_indexes.begin(), m_indexes.end(),
                     [&](const TIndexDef& d) { return d.Name.compare(name, Qt::CaseInsensitive) == 0; });
}

void TMemTable::SetIndexName(const QString& name) {
  if (Active()) CheckBrowseMode();
  if (name.isEmpty()) {
    m_indexName.clear();
    SetOrder(QString(), 0);
  } else {
    auto it = std::find_if(m_indexes.begin(), m_indexes.end(),
                           [&](const TIndexDef& d) { return d.Name.compare(name, Qt::CaseInsensitive) == 0; });
    if (it == m_indexes.end()) throw EMemTableError(QStringLiteral("%1: Index '%2' nicht gefunden.").arg(TableLabel(Name), name));
    SetOrder(it->FieldNames, it->Options);
    m_indexName = it->Name;
  }
  NotifyViewChanged(dcDataSet);
}

void TMemTable::SetIndexFieldNames(const QString& fieldNames, int options) {
  if (Active()) CheckBrowseMode();
  SetOrder(fieldNames, options);
  m_indexName.clear();
  NotifyViewChanged(dcDataSet);
}

QString TMemTable::IndexFieldNames() const { return m_orderFieldNames; }

void TMemTable::SortOn(const QString& fieldNames, int options) { SetIndexFieldNames(fieldNames, options); }

void TMemTable::SetOrderKey(const QString& fieldName, TOrderKey key) {
  m_orderKeys.erase(std::remove_if(m_orderKeys.begin(), m_orderKeys.end(),
                                   [&](const auto& k) { return k.first.compare(fieldName, Qt::CaseInsensitive) == 0; }),
                    m_orderKeys.end());
  if (key) m_orderKeys.emplace_back(fieldName, std::make_shared<const TOrderKey>(std::move(key)));
  if (m_fields.empty() || m_state == dsEdit || m_state == dsInsert) return;
  const TMemField* f = FindField(fieldName);
  if (!f || std::none_of(m_order.begin(), m_order.end(), [f](const TOrderField& o) { return o.Column == f->m_column; })) return;
  m_order = ParseOrder(m_orderFieldNames, m_orderOptions);
  Invalidate();
  NotifyViewChanged(dcDataSet);
}

QVariant TMemTable::ValueIn(const TMemRow& values, const QString& fieldName) const {
  const TMemField* f = FindField(fieldName);
  return f && f->m_column >= 0 && f->m_column < static_cast<int>(values.size()) ? values[static_cast<size_t>(f->m_column)].Variant()
                                                                               : QVariant();
}

// ---- range ----

void TMemTable::SetRange(const QVariantList& low, const QVariantList& high) {
  CheckBrowseMode();
  const int k = static_cast<int>(std::max(low.size(), high.size()));
  if (k > static_cast<int>(m_order.size()))
    throw EMemTableError(QStringLiteral("%1: Für den Bereich ist kein passender Index gewählt.").arg(TableLabel(Name)));
  m_rangeLow.clear();
  m_rangeHigh.clear();
  for (int i = 0; i < k; ++i) {
    const TOrderField& o = m_order[i];
    const QString name = m_store->Columns()[o.Column].Name;
    m_rangeLow << (i < low.size() ? memvalue::ToCanonical(o.Type, low[i], name) : QVariant());
    m_rangeHigh << (i < high.size() ? memvalue::ToCanonical(o.Type, high[i], name) : QVariant());
  }
  m_rangeFields = k;
  m_rangeSet = true;
  Invalidate();
  NotifyViewChanged(dcDataSet);
}

void TMemTable::CancelRange() {
  if (!m_rangeSet) return;
  if (Active()) CheckBrowseMode();
  m_rangeSet = false;
  Invalidate();
  NotifyViewChanged(dcDataSet);
}

// ---- filter ----

void TMemTable::SetFilter(const QString& expression) {
  if (Active()) CheckBrowseMode();
  std::unique_ptr<TMemFilter> f = TMemFilter::Parse(expression, *this);
  m_filter = std::move(f);
  m_filterText = expression;
  if (m_filtered) {
    Invalidate();
    NotifyViewChanged(dcDataSet);
  }
}

void TMemTable::SetFiltered(bool filtered) {
  if (Active()) CheckBrowseMode();
  if (filtered == m_filtered) return;
  m_filtered = filtered;
  Invalidate();
  NotifyViewChanged(dcDataSet);
}

// ---- change log ----

void TMemTable::SetEnableVersioning(bool on) {
  CheckActive();
  m_store->Versioning = on;
  if (!on) m_store->CheckPoint();
}

bool TMemTable::EnableVersioning() const { return m_store && m_store->Versioning; }

void TMemTable::CheckPoint() {
  CheckActive();
  const TBookmark keep = GetBookmark();
  m_store->CheckPoint();
  if (keep) m_curSerial = keep;
}

bool TMemTable::IsDataModified() const { return m_store && m_store->DataModified; }

void TMemTable::ClearModified() {
  if (m_store) m_store->DataModified = false;
}

void TMemTable::SetDeltaHandler(TMemDeltaHandler* handler) {
  if (m_deltaHandler && m_deltaHandler != handler) m_deltaHandler->m_table = nullptr;
  m_deltaHandler = handler;
  if (handler) {
    if (handler->m_table && handler->m_table != this) handler->m_table->m_deltaHandler = nullptr;
    handler->m_table = this;
  }
}
