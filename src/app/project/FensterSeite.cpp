#include "app/project/FensterSeite.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/project/FensterTypAssistentDialog.h"
#include "app/project/FensterUwDialoge.h"
#include "app/project/Projekt.h"
#include "app/project/SeitenDatensatz.h"
#include "app/project/SeitenHelfer.h"
#include "app/project/SpreadsheetAufruf.h"
#include "app/project/ZonenDialoge.h"
#include "components/physics/FensterTabellen.h"
#include "dataui/DBControls.h"
#include "dataui/DataGrid.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/tables/PrjTables2.h"
#include "project/state/FlaechenZuordnung.h"
#include "shared/NumberFormat.h"

namespace {

void PostIfEditing(TMemTable* t) {
  if (t && (t->State() == dsEdit || t->State() == dsInsert)) t->Post();
}

void Fehler(QWidget* parent, const std::exception& e) {
  QMessageBox::critical(parent, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
}

TDBButtonEdit* ButtonEdit(QFormLayout* form, TMemDataSource* src, const QString& name, QLabel* label, const QString& field,
                          const QString& hint) {
  auto* e = new TDBButtonEdit(form->parentWidget());
  e->setObjectName(QStringLiteral("dbce") + name);
  e->Edit->Bind(src, field);
  e->Edit->setToolTip(hint);
  e->Button->setText(QStringLiteral("..."));
  form->addRow(label, e);
  return e;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& caption) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(QStringLiteral("lbl") + name);
  return l;
}

const QString kGeoZusatz = QStringLiteral("\n(nur für Belichtungsberechnung relevant, siehe Programmhilfe!)");

}  // namespace

const TFensterGeoTexte& FensterGeoTexte(int glazingType) {
  static const TFensterGeoTexte senkrecht{
      {"h Brüstung [m]", "h Fenster [m]", "", "x Fenster [m]"},
      {"Höhe Brüstung des Fensters ab OK FFB [m]", "Höhe des Fensters [m]", "", "Abstand x des Fensters von Wandbeginn [m]"}};
  static const TFensterGeoTexte oberlicht{
      {"w Oberlicht [m]", "h Oberlicht [m]", "y Oberlicht [m]", "x Oberlicht [m]"},
      {"Breite des Oberlichtes in Ost-West-Richtung [m]", "Tiefe des Oberlichtes in Nord-Süd-Richtung [m]",
       "Abstand des Oberlichtes y-Richtung (Nord) [m]", "Abstand des Oberlichtes x-Richtung (Ost) [m]"}};
  return glazingType == 3 || glazingType == 4 ? oberlicht : senkrecht;
}

QWidget* FensterSeite(TfrmProjekt& w, QWidget* gridPage) {
  TMemDataSource* src = w.DataSource(kindFenster);
  auto* split = new QSplitter(Qt::Horizontal);
  split->setObjectName(QStringLiteral("cxSplitterFenster"));
  split->addWidget(gridPage);
  auto* scroll = new QScrollArea(split);
  scroll->setWidgetResizable(true);
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("DataFensterPanel"));
  scroll->setWidget(panel);
  split->addWidget(scroll);
  OpenPanelWidth(split, 1, kDetailPanelWidth);
  auto* l = new QVBoxLayout(panel);
  auto* assistent = new QPushButton(QStringLiteral("Assistent Fenster"), panel);
  assistent->setObjectName(QStringLiteral("btnFensterAss"));
  assistent->setToolTip(QStringLiteral("Assistent zur Eingabe von Fenstertypen"));
  l->addWidget(assistent, 0, Qt::AlignLeft);
  QObject::connect(assistent, &QPushButton::clicked, &w, [&w] { btnFensterAssClick(w); });

  auto* form = new QFormLayout;
  l->addLayout(form);
  TFeld<TDBEdit> name = AddEdit(form, QStringLiteral("Fenster"), QStringLiteral("Bezeichnung"), src, QStringLiteral("Bauteilname"));
  QLabel* lblFlaeche = Label(panel, QStringLiteral("FensterFlaeche"), QStringLiteral("Fläche [m²]"));
  TDBButtonEdit* flaeche = ButtonEdit(form, src, QStringLiteral("FensterFlaeche"), lblFlaeche, QStringLiteral("Flaeche"),
                                      QStringLiteral("Fläche des Fensters\n(zum Bearbeiten Schaltfläche drücken)"));
  SetTag(flaeche->Edit, 2);
  QLabel* lblAnzahl = Label(panel, QStringLiteral("FAnzahl"), QStringLiteral("Anzahl"));
  auto* anzahl = new TDBEdit(panel);
  anzahl->setObjectName(QStringLiteral("cxDBButtonEditFAnzahl"));
  anzahl->Bind(src, QStringLiteral("Faktor"));
  anzahl->setToolTip(QStringLiteral("Anzahl der Fenster dieses Typs"));
  form->addRow(lblAnzahl, anzahl);
  auto* zugBauteil = new TDBLookupCombo(panel);
  zugBauteil->setObjectName(QStringLiteral("dblcbFensterZugBauteil"));
  zugBauteil->setToolTip(QStringLiteral("Bauteil, in dem das Fenster sitzt"));
  zugBauteil->Bind(src, QStringLiteral("BauteilNr"));
  form->addRow(Label(panel, QStringLiteral("FensterZugBauteil"), QStringLiteral("zug. Bauteil")), zugBauteil);
  auto* btAusrichtung = new QLineEdit(panel);
  btAusrichtung->setObjectName(QStringLiteral("edtBTAusrichtung"));
  btAusrichtung->setReadOnly(true);
  btAusrichtung->setToolTip(QStringLiteral("Ausrichtung des zugeordneten Bauteils"));
  form->addRow(Label(panel, QStringLiteral("BTAusrichtung"), QStringLiteral("Ausrichtung Bauteil")), btAusrichtung);
  TFeld<TDBCheckBox> dontSub = AddCheck(form, QStringLiteral("DontSubAf"), QStringLiteral("Fensterfläche nicht vom Bauteil abziehen"), src,
                                        QStringLiteral("NoSubA"));
  QLabel* lblRA = Label(panel, QStringLiteral("Rahmenanteil"), QStringLiteral("Rahmenanteil [%]"));
  TDBButtonEdit* ra = ButtonEdit(form, src, QStringLiteral("Rahmenanteil"), lblRA, QStringLiteral("Rahmenanteil"),
                                 QStringLiteral("Rahmenanteil des Fensters\n(zum Bearbeiten Schaltfläche drücken)"));
  TDBButtonEdit* uw = ButtonEdit(form, src, QStringLiteral("Uw"), Label(panel, QStringLiteral("Uw"), QStringLiteral("Uw [W/(m²K)]")),
                                 QStringLiteral("Uw"),
                                 QStringLiteral("Bemessungswert Uw (gesamtes Fenster)\n(zur Berechnung aus Einzelwerten Schaltfläche drücken)"));
  // The frame share (from the frame area) and Uw (from the construction's values) are computed:
  // shown as the window chapters print them.
  ra->Edit->SetDisplayDecimals(1);
  uw->Edit->SetDisplayDecimals(2);
  // While the construction's values stand for the window, its Uw is the one that counts: shown in
  // place of the window's own, which the calculation does not use then.
  auto* uwAufbau = new QLineEdit(uw);
  uwAufbau->setObjectName(QStringLiteral("edtUwAufbau"));
  uwAufbau->setReadOnly(true);
  uwAufbau->setToolTip(QStringLiteral("Uw des Fensteraufbaus (Fensterdaten Aufbau verwenden)"));
  uwAufbau->hide();
  static_cast<QBoxLayout*>(uw->layout())->insertWidget(1, uwAufbau, 1);
  // The area (a formula's or the room drawing's result) to the decimals of areas.
  flaeche->Edit->SetDisplayDecimals(2);
  TDBButtonEdit* z = ButtonEdit(form, src, QStringLiteral("Z"), Label(panel, QStringLiteral("Z"), QStringLiteral("Verschattung Winter")),
                                QStringLiteral("Z"), QStringLiteral("Verschattungsfaktor Winter"));
  TDBButtonEdit* zSo = ButtonEdit(form, src, QStringLiteral("ZSo"), Label(panel, QStringLiteral("ZSo"), QStringLiteral("Verschattung Sommer")),
                                  QStringLiteral("zSo"), QStringLiteral("Verschattungsfaktor Sommer"));
  auto* aufbau = new TDBLookupCombo(panel);
  aufbau->setObjectName(QStringLiteral("dblcbFAufbau"));
  aufbau->setToolTip(QStringLiteral("Fensteraufbau für dieses Fenster"));
  aufbau->Bind(src, QStringLiteral("AufbauID"));
  form->addRow(Label(panel, QStringLiteral("FAufbau"), QStringLiteral("Fensteraufbau")), aufbau);
  auto* standard = new TDBCheckBox(QStringLiteral("Fensterdaten Aufbau verwenden"), panel);
  standard->setObjectName(QStringLiteral("cbUseStandardUw"));
  standard->setToolTip(QStringLiteral("Es wird der Standard-Uw-Wert aus dem Fensteraufbau für die Berechnung verwendet.\n"
                                      "Sofern eine Fensterfläche beim Fensteraufbau eingegeben wurde, wird diese für das Fenster verwendet."));
  standard->Bind(src, QStringLiteral("UseStandardUw"));
  form->addRow(standard);
  // The construction's values while the window uses them.
  QLabel* kUw = Label(panel, QStringLiteral("AufbauUw"), {});
  QLabel* kFlaeche = Label(panel, QStringLiteral("AufbauFlaeche"), {});
  QLabel* kRA = Label(panel, QStringLiteral("AufbauRahmenanteil"), {});
  for (QLabel* k : {kUw, kFlaeche, kRA}) form->addRow(k);

  auto* geo = new QLabel(QStringLiteral("Geometrie Belichtung:"), panel);
  geo->setObjectName(QStringLiteral("lblFGeo"));
  form->addRow(geo);
  const char* geoFields[] = {"hBr", "HFe", "yFe", "xFe"};
  QList<TFeld<TDBEdit>> geoEdits;
  for (int i = 0; i < 4; ++i)
    geoEdits << AddEdit(form, QStringLiteral("FGeo%1").arg(i + 1), QLatin1String(geoFields[i]), src, QLatin1String(geoFields[i]));
  l->addStretch(1);

  // Labels, visibility and the construction lookup of the current window.
  auto refresh = [&w, src, aufbau, lblRA, kUw, kFlaeche, kRA, geo, geoEdits, name, flaeche, lblFlaeche, anzahl, zugBauteil,
                  btAusrichtung, dontSub, uw, uwAufbau] {
    TPrjTables2* s = w.Zustand().Slots.Slot(w.Zustand().AktiveVariante());
    TMemTable* t = ShownRecord(src);
    TMemTable* lookup = s ? &s->FAufbauLookupTabelle : nullptr;
    aufbau->SetLookup(lookup, QStringLiteral("ID"), QStringLiteral("Bauteilname"));
    zugBauteil->SetLookup(s ? &s->FlaechenLookup : nullptr, QStringLiteral("ID"), QStringLiteral("Bauteilname"));
    // The element's orientation, and what a room's own window keeps locked.
    const TFensterPanel p = t && s ? FensterPanel(*s, *t) : TFensterPanel{};
    btAusrichtung->setText(p.BauteilAusrichtung);
    name.SetEnabled(!p.RaumEigen);
    anzahl->Link.SetAllowed(!p.RaumEigen);
    zugBauteil->Link.SetAllowed(!p.RaumEigen);
    dontSub.SetEnabled(!p.RaumEigen);
    for (const TFeld<TDBEdit>& g : geoEdits) g.SetEnabled(!p.RaumEigen);
    flaeche->Edit->Link.SetAllowed(!p.FlaecheGesperrt);
    flaeche->Button->setEnabled(!p.FlaecheGesperrt);
    uw->Edit->setVisible(!p.UwAufbau);
    uwAufbau->setVisible(p.UwAufbau.has_value());
    uwAufbau->setText(p.UwAufbau ? Format(QStringLiteral("%.2f"), {*p.UwAufbau}) : QString());
    uw->Button->setEnabled(!p.UwAufbau);
    bool found = false;
    int glazing = 0, flaechenTyp = 0;
    double kUwWert = 0, kFl = 0, kRAWert = 0;
    if (t && s && s->CalcFAufbauTabelle.Active()) {
      const QVariant id = t->FieldByName(QStringLiteral("AufbauID")).Value();
      TMemTable& c = s->CalcFAufbauTabelle;
      found = !id.isNull() && c.Locate(QStringLiteral("ID"), id);
      if (found) {
        glazing = c.FieldByName(QStringLiteral("ENEVGlazingType")).AsInteger();
        flaechenTyp = c.FieldByName(QStringLiteral("CalcFlaechenType")).AsInteger();
        kUwWert = c.FieldByName(QStringLiteral("Uw")).AsFloat();
        kFl = c.FieldByName(QStringLiteral("Flaeche")).AsFloat();
        kRAWert = c.FieldByName(QStringLiteral("Rahmenanteil")).AsFloat();
      }
    }
    const bool useStd = t && t->FieldByName(QStringLiteral("UseStandardUw")).AsBoolean();
    // The frame share label is blue while its calculation counts (not replaced by the construction's).
    const bool replaced = useStd && found && flaechenTyp == 2;
    ColorMengenLabel(lblRA, t && !replaced && t->FieldByName(QStringLiteral("RAMemoUsed")).AsBoolean());
    ColorMengenLabel(lblFlaeche, t && !replaced && t->FieldByName(QStringLiteral("MemoUsed")).AsBoolean());
    kUw->setVisible(found && useStd);
    kUw->setText(QStringLiteral("Uw Fensteraufbau: ") + QString::number(kUwWert, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    kFlaeche->setVisible(found && useStd && flaechenTyp == 2);
    kFlaeche->setText(QStringLiteral("Fläche Fensteraufbau: ") + QString::number(kFl, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    kRA->setVisible(found && useStd && flaechenTyp == 2);
    kRA->setText(QStringLiteral("Rahmenanteil Fensteraufbau: ") +
                 QString::number(kRAWert, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
    const bool nwg = w.Zustand().PrjMode() == prjNWG && found;
    geo->setVisible(nwg);
    const TFensterGeoTexte& texte = FensterGeoTexte(glazing);
    for (int i = 0; i < 4; ++i) {
      const QString caption = QString::fromUtf8(texte.Caption[i]);
      geoEdits[i].SetVisible(nwg && !caption.isEmpty());
      geoEdits[i].Label->setText(caption);
      geoEdits[i].Control->setToolTip(QString::fromUtf8(texte.Hint[i]) + kGeoZusatz);
    }
  };
  QObject::connect(src, &TMemDataSource::DataChanged, panel, refresh);
  QObject::connect(src, &TMemDataSource::DataSetChanged, panel, refresh);
  refresh();

  QObject::connect(ra->Button, &QPushButton::clicked, &w, [&w, src, lblRA, refresh] {
    TMemTable* t = ShownRecord(src);
    TMemTable* calc = w.Zustand().ActiveCalcTable(kindFAufbau);
    if (!t || !calc) return;
    if (t->FieldByName(QStringLiteral("Flaeche")).AsFloat() <= 0) {
      QMessageBox::critical(&w, QStringLiteral("Fehler"), QStringLiteral("Bitte zuerst die Fensterfläche eintragen!"));
      return;
    }
    try {
      TMemField& uwF = t->FieldByName(QStringLiteral("Uw"));
      TMemField& raF = t->FieldByName(QStringLiteral("Rahmenanteil"));
      const TFieldNotifyEvent uwH = std::exchange(uwF.OnChange, nullptr), raH = std::exchange(raF.OnChange, nullptr);
      struct TBack {
        TMemField& a;
        TMemField& b;
        TFieldNotifyEvent ha, hb;
        ~TBack() {
          a.OnChange = std::move(ha);
          b.OnChange = std::move(hb);
        }
      } back{uwF, raF, uwH, raH};
      if (CallSpreadsheet(w, src, MengenFeld(QStringLiteral("RAFlaeche"), QStringLiteral("RAMemo"), QStringLiteral("RAMemoUsed"), 1), lblRA)) {
        raF.SetAsFloat(CalcRA(*t));
        const float u = CalcUW2(*t, *calc);
        if (u > 0) uwF.SetAsFloat(SingleToDouble(u));
      }
      PostIfEditing(t);
    } catch (const std::exception& e) {
      Fehler(&w, e);
    }
    refresh();
  });
  QObject::connect(flaeche->Button, &QPushButton::clicked, &w, [&w, src, lblFlaeche, refresh] {
    if (!ShownRecord(src)) return;
    try {
      CallSpreadsheet(w, src, MengenFeld(QStringLiteral("Flaeche"), QStringLiteral("FMemo"), QStringLiteral("MemoUsed"), 1), lblFlaeche);
    } catch (const std::exception& e) {
      Fehler(&w, e);
    }
    refresh();
  });
  QObject::connect(uw->Button, &QPushButton::clicked, &w, [&w, src] {
    try {
      ShowUFenster2(w, src);
      PostIfEditing(ShownRecord(src));
    } catch (const std::exception& e) {
      Fehler(&w, e);
    }
  });
  for (TDBButtonEdit* b : {z, zSo})
    QObject::connect(b->Button, &QPushButton::clicked, &w, [&w, src] {
      try {
        if (ShowObstruction(&w, src)) PostIfEditing(ShownRecord(src));
      } catch (const std::exception& e) {
        Fehler(&w, e);
      }
    });
  PanelPerDoppelklick(w.Grid(kindFenster), split, scroll);
  QObject::connect(aufbau, &TDBLookupCombo::Left, panel, refresh);
  QObject::connect(standard, &TDBCheckBox::Left, panel, refresh);
  return split;
}
