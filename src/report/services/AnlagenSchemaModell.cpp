#include "report/services/AnlagenSchemaModell.h"

namespace anlagenschema {

TEntryBin* TEntryColumn::AddEntry(int id, const QString& t1, const QString& t2, const QString& t3, const QString& t4) {
  auto b = std::make_unique<TEntryBin>();
  b->ID = id;
  b->Text1 = t1;
  b->Text2 = t2;
  b->Text3 = t3;
  b->Text4 = t4;
  b->EntryColumn = this;
  b->Col = Col;
  b->Height = kBoxHoehe;
  b->Top = Height;
  Height += kBoxRaster;
  Entrys.push_back(std::move(b));
  return Entrys.back().get();
}

TSubEntry* TEntryBin::AddSubEntry(int id, const QString& t1, const QString& t2, const QString& t3) {
  auto s = std::make_unique<TSubEntry>();
  s->ID = id;
  s->Text1 = t1;
  s->Text2 = t2;
  s->Text3 = t3;
  s->EntryBin = this;
  s->Col = Col;
  if (EntryColumn) EntryColumn->Height += kUnterRaster;
  Height += kUnterRaster;
  SubEntrys.push_back(std::move(s));
  SubEntrys.back()->Top = kBoxHoehe + kUnterRaster * (static_cast<int>(SubEntrys.size()) - 1);
  return SubEntrys.back().get();
}

void TEntryBin::AddOutput(TEntryBin* target, const QString& label1, const QString& label2) {
  Outputs.push_back({target, label1, label2});
  if (target) ++target->NumInputs;
}

QPoint TEntryBin::OutputPoint(int i, int n) const {
  return {Col * kSpaltenAbstand + kEinzug + kBoxBreite, Top + kTitelBand + i * (Height / (n + 1))};
}

QPoint TEntryBin::InputPoint(int i, int n) const { return {Col * kSpaltenAbstand + kEinzug, Top + kTitelBand + i * (Height / (n + 1))}; }

}  // namespace anlagenschema
