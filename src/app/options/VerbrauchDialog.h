#pragma once
// "Gemessener Energieverbrauch des Gebäudes": the measured consumption of the building in the
// project record, with the rules that apply while the user types.

#include <QDialog>
#include <QMap>
#include <functional>

class QLabel;
class QGroupBox;
class TDBLookupCombo;
class TMemDataSource;
class TMemTable;

class TfrmVerbrauch : public QDialog {
  Q_OBJECT
public:
  TfrmVerbrauch(TMemDataSource* projekt, bool residential, double aWohn, double an, QWidget* parent = nullptr);
  QString strETREinheit, strETREinheit2;
  double AWohn = 0, An = 0;
  // The rules of Algorithms, each also run once on showing.
  void Carrier1Changed();
  void Carrier2Changed();
  void Labels1();
  void Labels2();
  void Schaetzung();
  QWidget* Control(const QString& name) const { return controls_.value(name); }
  QLabel* Label(const QString& name) const { return labels_.value(name); }
  std::function<void(const QString&)> ShowError;

protected:
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  TMemTable* T() const;
  int Int(const char* field) const;
  bool Bool(const char* field) const;
  void Set(const char* field, const QVariant& v);
  TMemDataSource* src_;
  bool nwg_;
  QMap<QString, QWidget*> controls_;
  QMap<QString, QLabel*> labels_;
  QGroupBox* strom_ = nullptr;
  QString gemeldet_;  // the missing area is reported once, not by every rule that re-runs the estimate
};
