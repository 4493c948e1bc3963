#include "app/variants/VarDiffAnzeige.h"

#include "app/project/Projekt.h"
#include "app/variants/VariantenKommandos.h"
#include "dataui/DataGrid.h"
#include "dataui/DBControls.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/variants/VarDiff.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

struct TPanelNames {
  int Kind;
  const char* Stem;    // VariZonenPanel, lblZonenInfo ...
  const char* Button;  // btnZoneSync ...
};

constexpr TPanelNames kPanels[] = {
    {kindZonen, "Zonen", "btnZoneSync"},           {kindFlaechen, "Flaechen", "btnBauteilSync"},
    {kindFenster, "Fenster", "btnFensterSync"},    {kindEnergie, "Energie", "btnEnergieSync"},
    {kindWBruecken, "WBruecken", "btnWBSync"},     {kindRaum, "Raum", "btnRaumSync"},
    {kindBeleuchtung, "Beleuchtung", "btnBeleuchtungSync"}, {kindAufbau, "Aufbau", "btnAufbauSync"},
    {kindRoom, "Room", "btnRoomSync"},             {kindFAufbau, "FAufbau", "btnFAufbauSync"},
    {kindQNG, "LCA", "btnLCASync"}};

const TPanelNames* NamesOf(int kind) {
  for (const TPanelNames& n : kPanels)
    if (n.Kind == kind) return &n;
  return nullptr;
}

QString Stem(int kind) { return QString::fromLatin1(NamesOf(kind)->Stem); }

template <class T>
T* Child(TfrmProjekt& w, const QString& name) {
  return w.findChild<T*>(name);
}

// The data field a control shows, empty for controls without one.
QString FieldOf(QWidget* c) {
  if (auto* e = qobject_cast<TDBEdit*>(c)) return e->Link.DataField;
  if (auto* e = qobject_cast<TDBCheckBox*>(c)) return e->Link.DataField;
  if (auto* e = qobject_cast<TDBLookupCombo*>(c)) return e->Link.DataField;
  if (auto* e = qobject_cast<TDBMemo*>(c)) return e->Link.DataField;
  if (auto* e = qobject_cast<TDBDateEdit*>(c)) return e->Link.DataField;
  if (auto* e = qobject_cast<TDBButtonEdit*>(c)) return e->Edit ? e->Edit->Link.DataField : QString();
  return {};
}

// The controls of the building page and the fields they show.
struct TGebaeudeControl {
  const char* Field;
  const char* Control;
};
constexpr TGebaeudeControl kGebaeude[] = {
    {"LK", "dbcePL"},         {"Bk", "dbcePB"},           {"hg", "dbedtHG"},       {"NG", "dbedtNG"},
    {"HRoom", "dbedtHRoom"},  {"DKategorie", "dbcbDKategorie"}, {"n50", "dbedtN50"}, {"Ewind", "dbedtEwind"},
    {"Fwind", "dbedtFwind"},  {"WBKfW", "dbedtWBKfW"},   {"aBiogas", "dbedtBiogasAnteil"},
    {"EG_DistrictHeating", "dbedtFWRegAnteil"}, {"bUseGroundWater", "lblGroundWater"},
    {"bUseDIN13370", "lblDIN13370"}, {"GroundPlateIsolation", "dbrgFloorToGround"}, {"PerimeterIsolation", "dbrgCellar"}};

constexpr int kGridVarianten = 103;  // the building page's grid of the variant rows

// The record panels beside the grid whose data-bound controls show the differences.
QList<QWidget*> DataPanels(TfrmProjekt& w, int kind) {
  QList<QWidget*> out;
  const char* name = kind == kindZonen ? "cxScrollBoxZonen" : kind == kindBeleuchtung ? "cxScrollBoxBeleuchtung" : nullptr;
  if (name)
    if (auto* p = w.findChild<QWidget*>(QLatin1String(name))) out << p;
  // The detail panels of the element, window and construction pages.
  if (kind == kindFlaechen || kind == kindFenster || kind == kindAufbau || kind == kindFAufbau)
    if (auto* p = w.findChild<QWidget*>(QStringLiteral("Data") + Stem(kind) + QStringLiteral("Panel"))) out << p;
  return out;
}

void ColorGebaeudeDiffs(TfrmProjekt& w) {
  const QSet<QString> diffs = GebaeudeDiffs(w.Zustand());
  for (const TGebaeudeControl& g : kGebaeude)
    if (auto* c = Child<QWidget>(w, QLatin1String(g.Control))) SetDiffColor(c, diffs.contains(QLatin1String(g.Field)));
  if (TDataGrid* grid = w.Grid(kGridVarianten)) grid->viewport()->update();
}

}  // namespace

QColor DiffBackColor() { return QColor::fromRgb(kDiffBackRGB); }
QColor DiffTextColor() { return QColor::fromRgb(kDiffTextRGB); }

void SetDiffColor(QWidget* c, bool differs) {
  if (!c) return;
  QPalette p = QApplication::palette(c);
  if (differs) {
    const bool textKind = qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QLabel*>(c) ||
                          c->inherits("QGroupBox");
    if (textKind && !qobject_cast<QComboBox*>(c)) {
      p.setColor(QPalette::WindowText, DiffTextColor());
      p.setColor(QPalette::ButtonText, DiffTextColor());
    } else if (qobject_cast<QComboBox*>(c) && !qobject_cast<QComboBox*>(c)->isEditable()) {
      p.setColor(QPalette::ButtonText, DiffTextColor());
      p.setColor(QPalette::Text, DiffTextColor());
    } else {
      p.setColor(QPalette::Base, DiffBackColor());
    }
  }
  c->setPalette(p);
  c->setProperty("DiffColored", differs);
}

void ColorDiffControls(QWidget* container, const QSet<QString>& fields, bool all, bool taggedOnly) {
  if (!container) return;
  for (QWidget* c : container->findChildren<QWidget*>()) {
    if (taggedOnly && TagOf(c) <= 0) continue;
    const QString field = FieldOf(c);
    SetDiffColor(c, !field.isEmpty() && (all || fields.contains(field)));
  }
}

QWidget* VarDiffPanel(TfrmProjekt& w, int kind) {
  const TPanelNames* names = NamesOf(kind);
  if (!names) return nullptr;
  const QString stem = QString::fromLatin1(names->Stem);
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("Vari") + stem + QStringLiteral("Panel"));
  auto* l = new QHBoxLayout(panel);
  l->setContentsMargins(4, 0, 4, 0);
  const QString subject = kind == kindEnergie ? QStringLiteral("Diese Anlagenkomponente") : DiffPhrase(kind);
  auto* heading = new QLabel(subject + QStringLiteral(" ist in den folgenden Varianten verändert:"), panel);
  heading->setObjectName(QStringLiteral("lbl") + stem + QStringLiteral("Synchron"));
  auto* vari = new QLabel(panel);
  vari->setObjectName(QStringLiteral("lbl") + stem + QStringLiteral("Vari"));
  vari->setWordWrap(true);
  auto* info = new QLabel(panel);
  info->setObjectName(QStringLiteral("lbl") + stem + QStringLiteral("Info"));
  auto* button = new QPushButton(QStringLiteral("Synchronisieren"), panel);
  button->setObjectName(QLatin1String(names->Button));
  button->setProperty("Tag", -kind);
  QObject::connect(button, &QPushButton::clicked, &w, [&w, kind] { VarSyncClick(w, kind); });
  l->addWidget(heading);
  l->addWidget(vari, 1);
  l->addWidget(info, 1);
  l->addWidget(button);
  for (QWidget* x : std::initializer_list<QWidget*>{heading, vari, info, button}) x->setVisible(false);
  return panel;
}

// The controls that differ between master data and variants.
void SetVarianteControls(TfrmProjekt& w) {
  const bool master = w.Zustand().AktiveVariante() <= 0;
  if (auto* b = Child<QWidget>(w, QStringLiteral("btnVarKurzText"))) b->setEnabled(!master);
  if (auto* b = Child<QWidget>(w, QStringLiteral("btnFensterZuord"))) b->setEnabled(master);
}

void RefreshVarDiff(TfrmProjekt& w, int kind) {
  SetVarianteControls(w);
  if (kind == kGridVarianten) {
    ColorGebaeudeDiffs(w);
    return;
  }
  if (!NamesOf(kind)) return;
  const QString stem = Stem(kind);
  auto* panel = Child<QWidget>(w, QStringLiteral("Vari") + stem + QStringLiteral("Panel"));
  if (!panel) return;
  auto* heading = Child<QLabel>(w, QStringLiteral("lbl") + stem + QStringLiteral("Synchron"));
  auto* vari = Child<QLabel>(w, QStringLiteral("lbl") + stem + QStringLiteral("Vari"));
  auto* info = Child<QLabel>(w, QStringLiteral("lbl") + stem + QStringLiteral("Info"));
  auto* button = Child<QPushButton>(w, QLatin1String(NamesOf(kind)->Button));
  TProjektZustand& z = w.Zustand();
  QWidget* page = panel->parentWidget();
  try {
    if (z.AktiveVariante() <= 0) {
      const TVarChanges c = VarChangesText(z, kind);
      heading->setVisible(c.Visible);
      vari->setVisible(c.Visible);
      vari->setText(c.Visible ? c.Text : QString());
      info->clear();
      info->setVisible(false);
      button->setVisible(false);
      ColorDiffControls(page, {}, false);
      for (QWidget* data : DataPanels(w, kind)) ColorDiffControls(data, {}, false, false);
    } else {
      const TStammdatenDiff d = ShowStammdatenDiff(z, kind);
      heading->setVisible(false);
      vari->setVisible(false);
      vari->clear();
      // The services show only whether the row can be synchronised; no text, no colours.
      const bool own = kind == kindEnergie;
      info->setText(own ? QString() : d.Info);
      info->setVisible(!own);
      button->setVisible(true);
      button->setEnabled(d.SyncEnabled);
      if (!own) {
        ColorDiffControls(page, d.Fields, d.AllFields);
        for (QWidget* data : DataPanels(w, kind)) ColorDiffControls(data, d.Fields, d.AllFields, false);
      }
    }
  } catch (const std::exception&) {
    // a display never stops the user's work
  }
}

void RefreshVarDiff(TfrmProjekt& w) {
  for (const TPanelNames& n : kPanels) RefreshVarDiff(w, n.Kind);
  ColorGebaeudeDiffs(w);
}

void InstallVarDiff(TfrmProjekt& w) {
  // Chained behind what the pages already do after a scroll.
  auto previous = w.Regeln().AfterScrollPage;
  w.Regeln().AfterScrollPage = [&w, previous](TMemTable& t) {
    if (previous) previous(t);
    if (!w.Zustand().NoDetailFlag) RefreshVarDiff(w, t.Tag);
  };
  // A post in the master data may ask how to carry the change into the variants; a display
  // refreshed while that question was open saw the variants before the change reached them.
  // It is written again once the post's handling (the variants' rows included) is done.
  auto afterPost = w.Regeln().AfterPostPage;
  w.Regeln().AfterPostPage = [&w, afterPost](TMemTable& t, int id) {
    if (afterPost) afterPost(t, id);
    RefreshVarDiff(w, t.Tag);
  };
  // A posted, cancelled or rebound row shows at once; changes are gathered per event loop turn.
  for (const TPanelNames& n : kPanels) {
    TMemDataSource* s = w.DataSource(n.Kind);
    if (!s) continue;
    const int kind = n.Kind;
    auto pending = std::make_shared<bool>(false);
    auto later = [&w, kind, pending] {
      if (*pending) return;
      *pending = true;
      QTimer::singleShot(0, &w, [&w, kind, pending] {
        *pending = false;
        RefreshVarDiff(w, kind);
      });
    };
    QObject::connect(s, &TMemDataSource::StateChanged, &w, later);
    QObject::connect(s, &TMemDataSource::DataSetChanged, &w, later);
  }
  // The building data of the active variant's row in the building page's grid.
  if (TDataGrid* grid = w.Grid(kGridVarianten)) {
    grid->CellColor = [&w, grid](int row, const QString& field) -> QColor {
      TProjektZustand& z = w.Zustand();
      TMemTable* t = grid->DataSet();
      if (z.AktiveVariante() <= 0 || !t || !t->FindField(QStringLiteral("Nr"))) return {};
      if (t->RowValue(row, t->FieldByName(QStringLiteral("Nr")).Index()).toInt() != z.AktiveVariante()) return {};
      if (!GebaeudeDiffFelder().contains(field)) return {};
      return GebaeudeDiffs(z).contains(field) ? DiffTextColor() : QColor();
    };
    if (TMemDataSource* s = w.VariantenDataSource)
      QObject::connect(s, &TMemDataSource::StateChanged, &w, [&w] { ColorGebaeudeDiffs(w); });
  }
}
