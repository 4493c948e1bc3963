#pragma once
// The record a page or dialog of the project window shows and edits.

class TMemDataSource;
class TMemTable;

// The source's table when it is open and holds a record or is inserting one; null otherwise.
TMemTable* ShownRecord(TMemDataSource* source);
// Puts the table into editing unless its record is already being edited or inserted.
void EditRecord(TMemTable& t);
