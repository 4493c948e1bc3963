#include "app/familylib/BaustoffDB.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/familylib/LibGridDB.h"
#include "app/familylib/LibRecordPanel.h"
#include "app/familylib/LibrarySearch.h"
#include "cad/section/QufCadDL.h"
#include "components/library/Datenmodul.h"
#include "librarydb/LibTable.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

namespace {

// The life-cycle panel: one tab per version; the material's row of the shown version.
class TBaustoffLCA : public QGroupBox {
public:
  TBaustoffLCA(TfrmLibGridDB& w) : QGroupBox(QStringLiteral("LCA-Daten"), &w), lca_(Data->BSTLCATabelle) {
    setObjectName(QStringLiteral("gbLCA"));
    auto* l = new QVBoxLayout(this);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("tcLCAVersion"));
    const TMemTable& v = Data->BSTLCAVersionTabelle;
    if (const TMemField* f = v.Active() ? v.FindField(QStringLiteral("Version")) : nullptr)
      for (int r = 0; r < v.RecordCount(); ++r) tabs_->addTab(v.RowValue(r, f->Index()).toString());
    l->addWidget(tabs_);
    panel_ = new TLibRecordPanel(lca_, 2, this);
    panel_->AppendWhenEmpty = true;
    TLibRecordPanel::TChoices processes{{QVariant(), QString()}};
    processes += TLibRecordPanel::ChoicesOf(Data->QNGMaterialTabelle, "GUID", "Bezeichnung");
    panel_->AddChoice(QStringLiteral("Primärprozess"), QStringLiteral("LCAUUID"), processes, {}, true);
    panel_->AddChoice(QStringLiteral("Sekundärprozess"), QStringLiteral("LCAUUID2"), processes, {}, true);
    panel_->AddEdit(QStringLiteral("Einheit"), QStringLiteral("LCAEinh1"))->setReadOnly(true);
    panel_->AddEdit(QStringLiteral("Einheit"), QStringLiteral("LCAEinh2"))->setReadOnly(true);
    panel_->AddEdit(QStringLiteral("Faktor"), QStringLiteral("LCAF1"));
    panel_->AddEdit(QStringLiteral("Faktor"), QStringLiteral("LCAF2"));
    panel_->AddEdit(QStringLiteral("Nutzungsdauer"), QStringLiteral("LCAND1"));
    panel_->AddEdit(QStringLiteral("Nutzungsdauer"), QStringLiteral("LCAND2"));
    panel_->AddEdit(QStringLiteral("Volumenanteil Sekundärmaterial"), QStringLiteral("LCAID2Fract"));
    panel_->Changed = [this](const QString& f) { ProcessChosen(f); };
    panel_->Posted = [this] { panel_->ShowRecord(); };
    l->addWidget(panel_);
    // The rows follow the current material (the data module links them once its material
    // copies are built; until then the window links them itself).
    if (!lca_.Master()) {
      lca_.SetMaster(&Data->BSTTabelle, QStringLiteral("GUID"), QStringLiteral("BSTGUID"));
      ownLink_ = true;
    }
    // A new row belongs to the version shown.
    savedNewRecord_ = lca_.OnNewRecord;
    lca_.OnNewRecord = [this](TLibTable& t) {
      if (savedNewRecord_) savedNewRecord_(t);
      t.SetValue(QStringLiteral("VersionID"), Version());
    };
    connect(tabs_, &QTabBar::currentChanged, this, [this] { ShowVersion(); });
    ShowVersion();
  }
  // Closing: the filter and the new-record hook end with the window.
  void Release() {
    if (lca_.Active() && lca_.State() != TLibState::Browse && !lca_.Post()) lca_.Cancel();
    lca_.OnNewRecord = savedNewRecord_;
    if (lca_.Active()) lca_.SetFiltered(false);
    if (ownLink_) lca_.SetMaster(nullptr, {}, {});
    ownLink_ = false;
  }
  int Version() const {
    const TMemTable& v = Data->BSTLCAVersionTabelle;
    const int nr = tabs_->currentIndex() + 1;
    return v.Active() && v.Lookup(QStringLiteral("Nr"), {nr}, QStringLiteral("Nr")).isNull() ? 1 : nr;
  }
  void ShowVersion() {
    if (!lca_.Active()) return;
    if (lca_.State() != TLibState::Browse && !lca_.Post()) lca_.Cancel();
    lca_.SetFilter(TLibTable::EqualsCondition(QStringLiteral("VersionID")), {Version()});
    lca_.SetFiltered(true);
    lca_.First();
    panel_->ShowRecord();
  }
  void ShowRecord() {
    if (!lca_.Active()) return;
    lca_.First();
    panel_->ShowRecord();
  }
  TLibRecordPanel* Panel() const { return panel_; }
  QTabBar* Tabs() const { return tabs_; }

private:
  // A chosen process brings its unit and service life; an empty factor becomes 1.
  void ProcessChosen(const QString& field) {
    const bool primary = field == QLatin1String("LCAUUID");
    if (!primary && field != QLatin1String("LCAUUID2")) return;
    const QString n = primary ? QStringLiteral("1") : QStringLiteral("2");
    TMemTable& q = Data->QNGMaterialTabelle;
    if (!q.Active() || !q.Locate(QStringLiteral("GUID"), lca_.Value(field), loCaseInsensitive)) return;
    const QString unit = q.FieldByName(QStringLiteral("Einheit")).AsString();
    const int nd = q.FieldByName(QStringLiteral("ND")).AsInteger();
    if (lca_.AsString(QStringLiteral("LCAEinh") + n) != unit) lca_.SetValue(QStringLiteral("LCAEinh") + n, unit);
    if (lca_.AsInteger(QStringLiteral("LCAND") + n) != nd) lca_.SetValue(QStringLiteral("LCAND") + n, nd);
    if (lca_.AsFloat(QStringLiteral("LCAF") + n) < 1e-6) lca_.SetValue(QStringLiteral("LCAF") + n, 1.0);
  }
  TLibTable& lca_;
  QTabBar* tabs_ = nullptr;
  TLibRecordPanel* panel_ = nullptr;
  std::function<void(TLibTable&)> savedNewRecord_;
  bool ownLink_ = false;
};

}  // namespace

QString BaustoffKategorieText(const QVariant& nr) {
  if (!Data || nr.isNull() || !Data->BSTTypTabelle.Active()) return {};
  return Data->BSTTypTabelle.Lookup(QStringLiteral("Nr"), {nr.toInt()}, QStringLiteral("Typ")).toString();
}

QIcon SchraffurBild(int schraffur) {
  TQufCadDL dl;
  dl.SetWidth(64);
  dl.SetHeight(20);
  dl.WaermepfeilAnzeigen = false;
  dl.Beschriftung = TQufBeschriftung::bNone;
  dl.AddSchicht(1, 1, 10, 0, 0xFFFFFF, schraffur, 1, 1);
  QPixmap p(64, 20);
  p.fill(Qt::white);
  try {
    dl.CreateFigure();
    p = QPixmap::fromImage(dl.Bitmap().scaled(64, 20));
  } catch (const std::exception&) {
  }
  return QIcon(p);
}

void ErweitereBaustoffDB(TfrmLibGridDB& w) {
  if (!Data) return;
  TLibRecordPanel* p = w.Panel();
  p->AddChoice(QStringLiteral("Kategorie"), QStringLiteral("Kategorie"), TLibRecordPanel::ChoicesOf(Data->BSTTypTabelle, "Nr", "Typ"));
  p->AddChoice(QStringLiteral("Norm"), QStringLiteral("Norm"), TLibRecordPanel::ChoicesOf(Data->BSTNormTabelle, "Nr", "Norm"));
  TLibRecordPanel::TChoices hatches;
  QList<QIcon> icons;
  for (int i = 0; i <= 8; ++i) {
    hatches.append({i, QString::number(i)});
    icons << SchraffurBild(i);
  }
  p->AddChoice(QStringLiteral("Schraffur"), QStringLiteral("Schraffur"), hatches, {}, false, icons);
  p->AddColor(QStringLiteral("Color"), QStringLiteral("Color"));
  if (!Data->BSTLCATabelle.Active()) return;
  auto* lca = new TBaustoffLCA(w);
  w.AddSection(lca);
  QObject::connect(&w, &TfrmLibGridDB::RecordShown, lca, [lca] { lca->ShowRecord(); });
  w.OnClosing = [lca] { lca->Release(); };
}

bool SucheBaustoff(TfrmLibGridDB& w) {
  TLibraryTreeSearch s{QStringLiteral("Baustoff"), QStringLiteral("Kategorie"), QStringLiteral("Baustoff"), QStringLiteral("Waermeleitfaehigkeit"),
                       {}, QStringLiteral("0.000")};
  if (Data) s.Groups = GruppenNachNummer(Data->BSTTypTabelle, QStringLiteral("Nr"), QStringLiteral("Typ"));
  return LibraryTreeSearch(&w, w.Table(), s);
}
