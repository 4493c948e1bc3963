#include "memtable/MemDeltaHandler.h"

#include "memtable/MemStore.h"
#include "memtable/MemTable.h"

TMemDeltaHandler::~TMemDeltaHandler() {
  if (m_table) m_table->SetDeltaHandler(nullptr);
}

void TMemDeltaHandler::BeforeRecord(bool&, TUpdateStatus&) {}
void TMemDeltaHandler::InsertRecord(bool&, TUpdateStatus&) {}
void TMemDeltaHandler::DeleteRecord(bool&, TUpdateStatus&) {}
void TMemDeltaHandler::ModifyRecord(bool&, TUpdateStatus&) {}
void TMemDeltaHandler::UnmodifiedRecord(bool&, TUpdateStatus&) {}
void TMemDeltaHandler::AfterRecord(bool&, TUpdateStatus&) {}

int TMemDeltaHandler::FieldCount() const { return m_table ? m_table->FieldCount() : 0; }

TMemField& TMemDeltaHandler::Fields(int index) const {
  if (!m_table) throw EMemTableError(QStringLiteral("Der Änderungsprotokollierer ist an keine Tabelle gebunden."));
  return m_table->Fields(index);
}

QVariant TMemDeltaHandler::Values(int index) const {
  if (!m_table || !m_record) return {};
  return m_record->Values[m_table->ColumnOf(index)].Variant();
}

QVariant TMemDeltaHandler::OrigValues(int index) const {
  if (!m_table || !m_record) return {};
  const int col = m_table->ColumnOf(index);
  return (m_record->Orig ? (*m_record->Orig)[col] : m_record->Values[col]).Variant();
}

void TMemDeltaHandler::Call(void (TMemDeltaHandler::*op)(bool&, TUpdateStatus&), TUpdateStatus& status) {
  bool retry = false;
  do {
    retry = false;
    (this->*op)(retry, status);
  } while (retry);
}

void TMemDeltaHandler::Resolve() {
  if (!m_table || !m_table->Active()) return;
  TMemStore& store = m_table->Store();
  std::vector<const TMemRecord*> changed;
  for (const auto& r : store.Records())
    if (r->Status != usUnmodified) changed.push_back(r.get());
  for (const auto& r : store.DeletedRecords()) changed.push_back(r.get());
  // The record is valid only inside the operations, also when one of them throws.
  struct TReset {
    const TMemRecord*& ref;
    ~TReset() { ref = nullptr; }
  } reset{m_record};
  for (const TMemRecord* rec : changed) {
    m_record = rec;
    TUpdateStatus status = rec->Status;
    Call(&TMemDeltaHandler::BeforeRecord, status);
    switch (rec->Status) {
      case usInserted: Call(&TMemDeltaHandler::InsertRecord, status); break;
      case usDeleted: Call(&TMemDeltaHandler::DeleteRecord, status); break;
      case usModified: Call(&TMemDeltaHandler::ModifyRecord, status); break;
      case usUnmodified: Call(&TMemDeltaHandler::UnmodifiedRecord, status); break;
    }
    Call(&TMemDeltaHandler::AfterRecord, status);
  }
}
