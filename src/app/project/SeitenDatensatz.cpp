#include "app/project/SeitenDatensatz.h"

#include "memtable/MemDataSource.h"
#include "memtable/MemTable.h"

TMemTable* ShownRecord(TMemDataSource* source) {
  TMemTable* t = source ? source->DataSet() : nullptr;
  return t && t->Active() && (!t->IsEmpty() || t->State() == dsInsert) ? t : nullptr;
}

void EditRecord(TMemTable& t) {
  if (t.State() != dsEdit && t.State() != dsInsert) t.Edit();
}
