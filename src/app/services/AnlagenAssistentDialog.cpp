#include "app/services/AnlagenAssistentDialog.h"

#include "memtable/MemField.h"
#include "project/tables/PrjTables2.h"
#include "services/TechnikZeilen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QList<TZonenWahl> Zones(const QListWidget* l) {
  QList<TZonenWahl> z;
  if (!l) return z;
  for (int i = 0; i < l->count(); ++i)
    z << TZonenWahl{l->item(i)->data(Qt::UserRole).toInt(), l->item(i)->text(), l->item(i)->checkState() == Qt::Checked};
  return z;
}

// Backspace and Delete in a box set the carrier box to its first entry.
class TResetKeys : public QObject {
public:
  TResetKeys(QObject* parent, QComboBox* carrier) : QObject(parent), carrier_(carrier) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyRelease) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Backspace || k == Qt::Key_Delete) carrier_->setCurrentIndex(0);
    }
    return QObject::eventFilter(o, e);
  }

private:
  QComboBox* carrier_;
};

}  // namespace

TfrmAnlagenAssistent2::TfrmAnlagenAssistent2(QWidget* parent, const TAssistentAuswahl& state, TPrjTables2& tables, bool nwgVereinfacht)
    : QDialog(parent), state_(state), tables_(tables) {
  setObjectName(QStringLiteral("TfrmAnlagenAssistent2"));
  setWindowTitle(QStringLiteral("Assistent für Anlagentechnik DIN V 18599"));
  resize(510, 501);
  pick_.AttachTo(tables.CalcEnergieTabelle);
  const bool wg = state.Wohngebaeude;
  const QString n = wg ? QStringLiteral("WLA") : QStringLiteral("RLT");
  auto* l = new QVBoxLayout(this);
  pages_ = new QStackedWidget(this);
  l->addWidget(pages_, 1);
  auto page = [&](const QString& title, const QString& intro) {
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    auto* t = new QLabel(QStringLiteral("<b>") + title + QStringLiteral("</b>"), p);
    v->addWidget(t);
    if (!intro.isEmpty()) {
      auto* i = new QLabel(intro, p);
      i->setWordWrap(true);
      v->addWidget(i);
    }
    pages_->addWidget(p);
    return v;
  };
  auto radio = [&](QVBoxLayout* v, const QString& name, const QString& text, bool on = false, int indent = 0) {
    auto* r = new QRadioButton(text);
    r->setObjectName(name);
    r->setChecked(on);
    if (indent) {
      auto* h = new QHBoxLayout;
      h->addSpacing(indent);
      h->addWidget(r);
      v->addLayout(h);
    } else {
      v->addWidget(r);
    }
    Controls.insert(name, r);
    connect(r, &QRadioButton::toggled, this, [this] { Update(); });
    return r;
  };
  auto check = [&](QVBoxLayout* v, const QString& name, const QString& text, int indent = 0) {
    auto* c = new QCheckBox(text);
    c->setObjectName(name);
    if (indent) {
      auto* h = new QHBoxLayout;
      h->addSpacing(indent);
      h->addWidget(c);
      v->addLayout(h);
    } else {
      v->addWidget(c);
    }
    Controls.insert(name, c);
    connect(c, &QCheckBox::toggled, this, [this] { Update(); });
    return c;
  };
  auto combo = [&](QVBoxLayout* v, const QString& name, const QString& caption, const QStringList& items, int current) {
    auto* h = new QHBoxLayout;
    auto* lbl = new QLabel(caption);
    lbl->setObjectName(QStringLiteral("lbl") + name);
    Controls.insert(QStringLiteral("lbl") + name, lbl);
    auto* c = new QComboBox;
    c->setObjectName(name);
    c->addItems(items);
    c->setCurrentIndex(current);
    h->addWidget(lbl);
    h->addWidget(c, 1);
    v->addLayout(h);
    Controls.insert(name, c);
    return c;
  };
  // Air-handling generation units: a residential ventilation unit is SubTyp 1, the air-handling unit
  // of a non-residential building SubTyp 2 (as this wizard creates them); a picker of SubTyp 1 alone
  // never offered a non-residential unit to the heating circuit of its coil or to its cooling.
  const int rltUnits = wg ? 220101 : 220202;
  auto picker = [&](QVBoxLayout* v, const QString& name, const QString& caption, int tag) {
    QComboBox* c = combo(v, name, caption, {}, -1);
    FillPicker(c, tag);
    return c;
  };

  // 0 "Eintrag"
  QVBoxLayout* p0 = page(QStringLiteral("Eintrag"), QStringLiteral("Der Assistent trägt die Grundkonfiguration eines Bereichs der Anlagentechnik ein. "
                                                                   "Welcher Bereich soll eingegeben werden?"));
  QButtonGroup* modes = new QButtonGroup(this);
  modes->addButton(radio(p0, QStringLiteral("rbModeH"), QStringLiteral("Heizung"), true));
  modes->addButton(radio(p0, QStringLiteral("rbModeTW"), QStringLiteral("Trinkwarmwasser")));
  modes->addButton(radio(p0, QStringLiteral("rbModeRLT"), QStringLiteral("Lüftung")));
  QRadioButton* k = radio(p0, QStringLiteral("rbModeK"), QStringLiteral("Kühlung"));
  modes->addButton(k);
  auto* noCooling = new QLabel(QStringLiteral("Im vereinfachten Verfahren ist keine Kühlung möglich."));
  noCooling->setObjectName(QStringLiteral("lblNoCooling"));
  p0->addWidget(noCooling);
  modes->addButton(radio(p0, QStringLiteral("rbModeReferenz"), wg ? QStringLiteral("Heizung, TW und WLA Referenztechnik") : QStringLiteral("Heizung und TW Referenztechnik")));
  p0->addWidget(new QLabel(QStringLiteral("(Die bestehende Anlage wird komplett gelöscht!)")));
  modes->addButton(radio(p0, QStringLiteral("rbModePV"), QStringLiteral("PV-Anlage")));
  const bool hideCooling = wg || nwgVereinfacht;
  k->setVisible(!hideCooling);
  noCooling->setVisible(!wg && nwgVereinfacht);
  p0->addStretch(1);
  // 1 "Bestand"
  QVBoxLayout* p1 = page(QStringLiteral("Bestand"), QStringLiteral("Für diesen Bereich sind bereits Komponenten eingegeben. Was soll mit ihnen geschehen?"));
  radio(p1, QStringLiteral("rbNew1"), QStringLiteral("Die bestehenden Eingaben sollen vollständig gelöscht werden."));
  radio(p1, QStringLiteral("rbNew2"), QStringLiteral("Der Anlagenassistent soll die neuen Daten in einer neuen Erzeugungseinheit und/oder Kreis eintragen."), true);
  p1->addStretch(1);
  // 2 "Lüftung" (components)
  QVBoxLayout* p2 = page(QStringLiteral("Komponenten"), QStringLiteral("Welche Komponenten sollen angelegt werden?"));
  check(p2, QStringLiteral("cbErzeugungseinheit"), QStringLiteral("Erzeugungseinheit"));
  auto* eeh = new QLineEdit;
  eeh->setObjectName(QStringLiteral("edtEEH"));
  eeh->setEnabled(false);
  p2->addWidget(eeh);
  Controls.insert(QStringLiteral("edtEEH"), eeh);
  check(p2, QStringLiteral("cbKreis"), QStringLiteral("Kreis"));
  auto* kreis = new QLineEdit;
  kreis->setObjectName(QStringLiteral("edtKreis"));
  kreis->setEnabled(false);
  p2->addWidget(kreis);
  Controls.insert(QStringLiteral("edtKreis"), kreis);
  {
    QComboBox* z = combo(p2, QStringLiteral("EEHZone"), QStringLiteral("Komponenten der Erzeugungseinheit liegen in Zone"), {QString()}, 0);
    z->setItemData(0, 0);
    TMemTable& zones = tables.ZonenLookup2;
    if (const TMemField* id = zones.FindField(QStringLiteral("ID")); id)
      for (int r = 0; r < zones.RecordCount(); ++r)
        z->addItem(zones.RowValue(r, zones.FieldByName(QStringLiteral("Bezeichnung")).Index()).toString(), zones.RowValue(r, id->Index()));
  }
  p2->addStretch(1);
  // 3 "H Kreis"
  QVBoxLayout* p3 = page(QStringLiteral("H Kreis"), QStringLiteral("Auf dieser Seite werden die Angaben für den neuen Heizkreis abgefragt."));
  radio(p3, QStringLiteral("rbUH1"), QStringLiteral("wassergespeister Heizkreis für Raumheizung"), true);
  auto* g3 = new QButtonGroup(this);
  g3->addButton(radio(p3, QStringLiteral("rbUHa"), QStringLiteral("freie Heizflächen (Heizkörper, Konvektoren)"), true, 20));
  g3->addButton(radio(p3, QStringLiteral("rbUHb"), QStringLiteral("integrierte Heizflächen (Boden-, Wand-, Deckenheizung)"), false, 20));
  check(p3, QStringLiteral("cbEinrohr"), QStringLiteral("Einrohrheizung"), 20);
  radio(p3, QStringLiteral("rbUH2"), QStringLiteral("elektrisches Heizsystem für Raumheizung"));
  radio(p3, QStringLiteral("rbUH3"), wg ? QStringLiteral("wassergespeister Heizkreis für WLA-Heizregister") : QStringLiteral("wassergespeister Heizkreis für RLT-Heizregister"));
  QComboBox* uhrlt = picker(p3, QStringLiteral("dblcbUHRLT"), QString(), rltUnits);
  uhrlt->setToolTip(wg ? QStringLiteral("WLA-Erzeugungseinheit, die über diesen H-Kreis mit Wärme versorgt wird")
                       : QStringLiteral("RLT-Erzeugungseinheit, die über diesen H-Kreis mit Wärme versorgt wird"));
  radio(p3, QStringLiteral("rbUH4"), QStringLiteral("wassergespeister Heizkreis für Absorptionskältemaschine"));
  picker(p3, QStringLiteral("dblcbUHK"), QString(), 420101);
  auto* lh = new QLabel(QStringLiteral("Der neue Heizkreis versorgt folgende Zonen: "));
  lh->setObjectName(QStringLiteral("lblZonenH"));
  Controls.insert(lh->objectName(), lh);
  p3->addWidget(lh);
  p3->addWidget(ZoneList(nullptr, QStringLiteral("cxCheckListBoxH")));
  {
    // The circuit choices exclude each other.
    auto* g = new QButtonGroup(this);
    for (const char* r : {"rbUH1", "rbUH2", "rbUH3", "rbUH4"}) g->addButton(Control<QRadioButton>(QLatin1String(r)));
  }
  // 4 "H EEH"
  QVBoxLayout* p4 = page(QStringLiteral("H EEH"), QStringLiteral("Auf dieser Seite wird der Wärmeerzeuger der neuen Erzeugungseinheit festgelegt."));
  auto* g4 = new QButtonGroup(this);
  const char* const ehs[] = {"Standard-Kessel", "Niedertemperaturkessel", "Brennwertkessel", "Brennwertkessel verbessert", "Biomassekessel",
                             "Fernwärmeversorgung", "elektrische Direktheizung", "elektrische Wärmepumpe"};
  for (int i = 0; i < 8; ++i) g4->addButton(radio(p4, QStringLiteral("rbEH%1").arg(i + 1), QString::fromUtf8(ehs[i]), i == 3));
  QComboBox* energie = combo(p4, QStringLiteral("cbEnergie"), QStringLiteral("Energieträger"),
                             {QStringLiteral("Heizöl EL"), QStringLiteral("Erdgas H"), QStringLiteral("Flüssiggas")}, 1);
  QComboBox* wp = combo(p4, QStringLiteral("cbWP"), QStringLiteral("Art der Wärmepumpe"),
                        {QStringLiteral("Luft-Wasser-Wärmepumpe"), QStringLiteral("Sole-Wasser-Wärmepumpe"), QStringLiteral("Wasser-Wasser-Wärmepumpe")}, 1);
  auto* keys = new TResetKeys(this, energie);
  energie->installEventFilter(keys);
  wp->installEventFilter(keys);
  check(p4, QStringLiteral("cbSH"), QStringLiteral("Es wird ein Heizkreispufferspeicher eingesetzt"));
  check(p4, QStringLiteral("cbHSolar"), QStringLiteral("Es gibt eine TW-Solaranlage mit Heizungsunterstützung"));
  picker(p4, QStringLiteral("dblcbHSolar"), QString(), 160404);
  p4->addStretch(1);
  // 5 "TW Kreis"
  QVBoxLayout* p5 = page(QStringLiteral("TW Kreis"), QStringLiteral("Auf dieser Seite werden die Angaben für den neuen TW-Kreis abgefragt."));
  auto* g5 = new QButtonGroup(this);
  g5->addButton(radio(p5, QStringLiteral("rbVTW1"), QStringLiteral("Gebäudezentral"), true));
  check(p5, QStringLiteral("cbVTW2"), QStringLiteral("Die Verteilung erfolgt mit Zirkulationsleitungen"), 20);
  g5->addButton(radio(p5, QStringLiteral("rbVTW2"), QStringLiteral("Wohnungszentral")));
  g5->addButton(radio(p5, QStringLiteral("rbVTW3"), QStringLiteral("Raumzentral")));
  p5->addWidget(new QLabel(QStringLiteral("Der neue TW-Kreis versorgt folgende Zonen: ")));
  p5->addWidget(ZoneList(nullptr, QStringLiteral("cxCheckListBoxTW")));
  // 6 "TW EEH"
  QVBoxLayout* p6 = page(QStringLiteral("TW EEH"), QStringLiteral("Auf dieser Seite wird die Art der neuen TW-Erzeugungseinheit festgelegt."));
  auto* g6 = new QButtonGroup(this);
  g6->addButton(radio(p6, QStringLiteral("rbTWTyp1"), QStringLiteral("indirekt beheizter Speicher, Erzeugung mit Heizungskessel"), true));
  picker(p6, QStringLiteral("cblcbTWErzeuger"), QStringLiteral("verwendeter Heizungskessel"), 360104);
  g6->addButton(radio(p6, QStringLiteral("rbTWTyp2"), QStringLiteral("kleine TW-Solaranlage, Nachheizung mit Heizungskessel")));
  g6->addButton(radio(p6, QStringLiteral("rbTWTyp3"), QStringLiteral("direkt mit Gas beheizter Speicher")));
  g6->addButton(radio(p6, QStringLiteral("rbTWTyp4"), QStringLiteral("elektrisch beheizter Speicher (auch dezentral)")));
  g6->addButton(radio(p6, QStringLiteral("rbTWTyp5"), QStringLiteral("dezentrale elektrische Durchlauferhitzer")));
  g6->addButton(radio(p6, QStringLiteral("rbTWTyp6"), QStringLiteral("indirekt beheizter Speicher, Erzeugung Heizungs-Wärmepumpe")));
  picker(p6, QStringLiteral("cblcbTWWP"), QStringLiteral("verwendete Heizungs-Wärmepumpe"), 360810);
  p6->addStretch(1);
  // 7 "RLT Kreis"
  QVBoxLayout* p7 = page(QStringLiteral("RLT Kreis"), QStringLiteral("Auf dieser Seite werden die Angaben für den neuen %1-Kreis abgefragt.").arg(n));
  p7->addWidget(new QLabel(QStringLiteral("Der neue %1-Kreis versorgt folgende Zonen: ").arg(n)));
  p7->addWidget(ZoneList(nullptr, QStringLiteral("cxCheckListBoxRLT")));
  // 8 "RLT EEH"
  QVBoxLayout* p8 = page(QStringLiteral("RLT EEH"), QStringLiteral("Auf dieser Seite werden die Angaben und Funktionen für die neue %1-Erzeugungseinheit festgelegt.").arg(n));
  QCheckBox* wrg = check(p8, QStringLiteral("cbWRG"), QStringLiteral("Wärmerückgewinnung"));
  QCheckBox* feuchte = check(p8, QStringLiteral("cbFeuchte"), QStringLiteral("Befeuchtung"));
  auto* g8 = new QButtonGroup(this);
  QRadioButton* dampf = radio(p8, QStringLiteral("rbDampf"), QStringLiteral("Dampfbefeuchtung"), true, 20);
  g8->addButton(dampf);
  QComboBox* dampfArt = combo(p8, QStringLiteral("dbibDampf"), QString(),
                              {QStringLiteral("elektrische Dampferzeugung"), QStringLiteral("gasbefeuerte Dampferzeugung, Erdgas H"),
                               QStringLiteral("gasbefeuerte Dampferzeugung, Erdgas L"), QStringLiteral("gasbefeuerte Dampferzeugung, Flüssiggas"),
                               QStringLiteral("ölbefeuerte Dampferzeugung, Heizöl EL"), QStringLiteral("ölbefeuerte Dampferzeugung, Heizöl S"),
                               QStringLiteral("Fernwärme ohne Mantelheizung"), QStringLiteral("Fernwärme mit Mantelheizung")},
                              0);
  QRadioButton* wasser = radio(p8, QStringLiteral("rbWasser"), QStringLiteral("Wasserbefeuchtung"), false, 20);
  g8->addButton(wasser);
  check(p8, QStringLiteral("cbHeizregister"), QStringLiteral("Heizregister - Wärmeversorgung über Heizkreis"));
  picker(p8, QStringLiteral("cbHeizregisterKreis"), QString(), 310202);
  QCheckBox* kuehl = check(p8, QStringLiteral("cbKuehlregister"), QStringLiteral("Kühlregister - Kälteversorgung über Kühlkreis"));
  QComboBox* kuehlKreis = picker(p8, QStringLiteral("cbKuehlregisterKreis"), QString(), 410202);
  if (wg)
    for (QWidget* x : std::initializer_list<QWidget*>{wrg, feuchte, dampf, dampfArt, wasser, kuehl, kuehlKreis}) x->setVisible(false);
  p8->addStretch(1);
  // 9 "K Kreis"
  QVBoxLayout* p9 = page(QStringLiteral("K Kreis"), QStringLiteral("Auf dieser Seite werden die Angaben für den neuen Kühlkreis abgefragt."));
  auto* g9 = new QButtonGroup(this);
  g9->addButton(radio(p9, QStringLiteral("rbCool1"), QStringLiteral("Kaltwasserkreis für RLT-Kühlregister"), true));
  picker(p9, QStringLiteral("dblcbCoolingForRLT"), QString(), rltUnits);
  g9->addButton(radio(p9, QStringLiteral("rbCool2"), QStringLiteral("Kaltwasserkreis für Klimageräte")));
  auto* g9b = new QButtonGroup(this);
  g9b->addButton(radio(p9, QStringLiteral("rbDirekt"), QStringLiteral("direkte Kälteübergabe"), true, 20));
  auto* g9c = new QButtonGroup(this);
  g9c->addButton(radio(p9, QStringLiteral("rbDirekt1"), QStringLiteral("Raumklimageräte mit Luftkanälen"), true, 40));
  g9c->addButton(radio(p9, QStringLiteral("rbDirekt2"), QStringLiteral("Deckenkassetten"), false, 40));
  g9c->addButton(radio(p9, QStringLiteral("rbDirekt3"), QStringLiteral("Wand- und Brüstungsgeräte"), false, 40));
  g9b->addButton(radio(p9, QStringLiteral("rbIndirekt"), QStringLiteral("indirekte Kälteübergabe"), false, 20));
  auto* g9d = new QButtonGroup(this);
  g9d->addButton(radio(p9, QStringLiteral("rbIndirekt1"), QStringLiteral("keine Ventilatoren"), true, 40));
  g9d->addButton(radio(p9, QStringLiteral("rbIndirekt2"), QStringLiteral("Ventilatorkonvektor (Brüstung, Decke)"), false, 40));
  g9d->addButton(radio(p9, QStringLiteral("rbIndirekt3"), QStringLiteral("Deckengeräte mit Luftkanälen"), false, 40));
  auto* lk = new QLabel(QStringLiteral("Der neue Kühlkreis versorgt folgende Zonen: "));
  lk->setObjectName(QStringLiteral("lblZonenK"));
  Controls.insert(lk->objectName(), lk);
  p9->addWidget(lk);
  p9->addWidget(ZoneList(nullptr, QStringLiteral("cxCheckListBoxK")));
  // 10 "K EEH"
  QVBoxLayout* p10 = page(QStringLiteral("K EEH"), QStringLiteral("Auf dieser Seite wird der Kälteerzeuger der neuen Erzeugungseinheit festgelegt."));
  auto* g10 = new QButtonGroup(this);
  g10->addButton(radio(p10, QStringLiteral("rbKompress"), QStringLiteral("Kompressionskältemaschine"), true));
  auto* g10b = new QButtonGroup(this);
  g10b->addButton(radio(p10, QStringLiteral("rbKompress1"), QStringLiteral("wassergekühlt"), true, 20));
  g10b->addButton(radio(p10, QStringLiteral("rbKompress2"), QStringLiteral("luftgekühlt"), false, 20));
  g10b->addButton(radio(p10, QStringLiteral("rbKompress3"), QStringLiteral("Raumklimagerät"), false, 20));
  g10->addButton(radio(p10, QStringLiteral("rbAbsorp"), QStringLiteral("Absorptionskältemaschine wassergekühlt")));
  p10->addStretch(1);
  // 11 "PV"
  QVBoxLayout* p11 = page(QStringLiteral("PV"), QStringLiteral("Auf dieser Seite werden die Daten der PV-Anlage eingegeben."));
  auto edit = [&](const QString& name, const QString& caption) {
    auto* h = new QHBoxLayout;
    auto* e = new QLineEdit;
    e->setObjectName(name);
    h->addWidget(new QLabel(caption));
    h->addWidget(e, 1);
    p11->addLayout(h);
    Controls.insert(name, e);
    return e;
  };
  edit(QStringLiteral("edtModuleCount"), QStringLiteral("Anzahl der Module"));
  edit(QStringLiteral("edtModuleArea"), QStringLiteral("Fläche je Modul [m²]"));
  QComboBox* ori = combo(p11, QStringLiteral("cbAusrichtung"), QStringLiteral("Ausrichtung"),
                         {"N", "NO", "O", "SO", "S", "SW", "W", "NW", "hori."}, 4);
  (void)ori;
  combo(p11, QStringLiteral("cbNeigung"), QStringLiteral("Anstellwinkel"), {"0", "30", "45", "60", "90"}, 1);
  check(p11, QStringLiteral("cbPVSpeicher"), QStringLiteral("Es ist ein Stromspeicher vorhanden"));
  edit(QStringLiteral("edtPVCapacity"), QStringLiteral("Nennspeicherkapazität [kWh]"));
  p11->addStretch(1);
  // 12 "Exit"
  QVBoxLayout* p12 = page(QStringLiteral("Fertig"), QStringLiteral("Mit \"Fertig\" werden die Komponenten eingetragen. Bitte prüfen Sie sie danach auf der "
                                                                   "Technik-Seite und ergänzen Sie Auslegungstemperaturen, Luftwechsel, die Lage von "
                                                                   "Verteilungen und Speichern und die Energieträger der Erzeuger."));
  // The reference technology's solar system comes without its collector field: the kernel has no
  // standard values of DIN V 18599-8 for it, and the calculation stops until they are entered.
  // Shown only where the solar system is written, with the hot-water plant.
  auto* solar = new QLabel(QStringLiteral("Die Solaranlage \"TW - Solaranlage\" wird ohne Kollektorangaben eingetragen: Standardwerte nach "
                                          "DIN V 18599-8 stehen dafür in diesem Programm nicht zur Verfügung. Bitte tragen Sie bei ihr die "
                                          "Aperturfläche der Kollektoren, den Konversionsfaktor eta0 und den Wärmedurchgangskoeffizienten a1 "
                                          "ein; bis dahin wird die Variante nicht berechnet."));
  solar->setObjectName(QStringLiteral("lblReferenzSolar"));
  solar->setWordWrap(true);
  p12->addWidget(solar);
  Controls.insert(solar->objectName(), solar);
  p12->addStretch(1);

  auto* buttons = new QHBoxLayout;
  btnPrior = new QPushButton(QStringLiteral("<< Zurück"), this);
  btnPrior->setToolTip(QStringLiteral("eine Seite zurück blättern"));
  btnNext = new QPushButton(QStringLiteral("Weiter >>"), this);
  btnNext->setToolTip(QStringLiteral("eine Seite weiter blättern"));
  btnEnd = new QPushButton(QStringLiteral("Abbruch"), this);
  buttons->addStretch(1);
  buttons->addWidget(btnPrior);
  buttons->addWidget(btnNext);
  buttons->addWidget(btnEnd);
  l->addLayout(buttons);
  connect(btnPrior, &QPushButton::clicked, this, [this] { Prior(); });
  connect(btnNext, &QPushButton::clicked, this, [this] { Next(); });
  connect(btnEnd, &QPushButton::clicked, this, [this] {
    if (Page() == kSeiteExit) accept();
    else reject();
  });
  connect(Control<QCheckBox>(QStringLiteral("cbErzeugungseinheit")), &QCheckBox::toggled, this, [this](bool on) {
    QLineEdit* e = Control<QLineEdit>(QStringLiteral("edtEEH"));
    e->setEnabled(on);
    if (on && e->text().trimmed().isEmpty()) {
      e->setText(AreaPrefix(Auswahl()) + QStringLiteral(" - Erzeugungseinheit"));
      e->setFocus();
    }
  });
  connect(Control<QCheckBox>(QStringLiteral("cbKreis")), &QCheckBox::toggled, this, [this](bool on) {
    QLineEdit* e = Control<QLineEdit>(QStringLiteral("edtKreis"));
    e->setEnabled(on);
    if (on && e->text().trimmed().isEmpty()) {
      e->setText(AreaPrefix(Auswahl()) + QStringLiteral(" - Kreis"));
      e->setFocus();
    }
  });
  GoTo(0);
  Update();
}

QListWidget* TfrmAnlagenAssistent2::ZoneList(QWidget* parent, const QString& name) {
  auto* l = new QListWidget(parent);
  l->setObjectName(name);
  TMemTable& z = tables_.ZonenLookup1;
  const TMemField* id = z.FindField(QStringLiteral("ID"));
  const TMemField* b = z.FindField(QStringLiteral("Bezeichnung"));
  if (id && b)
    for (int r = 0; r < z.RecordCount(); ++r) {
      auto* item = new QListWidgetItem(z.RowValue(r, b->Index()).toString(), l);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
      item->setData(Qt::UserRole, z.RowValue(r, id->Index()));
    }
  Controls.insert(name, l);
  return l;
}

void TfrmAnlagenAssistent2::FillPicker(QComboBox* box, int tag) {
  box->clear();
  box->addItem(QString(), 0);
  try {
    pick_.SetFiltered(false);
    pick_.SetFilter(technikzeilen::LookupFilter(tag, 0, 0));
    pick_.SetFiltered(true);
    const int id = pick_.FieldByName(QStringLiteral("ID")).Index(), name = pick_.FieldByName(QStringLiteral("Bezeichnung")).Index();
    for (int r = 0; r < pick_.RecordCount(); ++r) box->addItem(pick_.RowValue(r, name).toString(), pick_.RowValue(r, id));
  } catch (const std::exception&) {
    // A filter that cannot be applied: the list as it is.
  }
  pick_.SetFiltered(false);
}

int TfrmAnlagenAssistent2::Page() const { return pages_->currentIndex(); }

void TfrmAnlagenAssistent2::GoTo(int page) {
  pages_->setCurrentIndex(page);
  if (QWidget* solar = Controls.value(QStringLiteral("lblReferenzSolar"))) {
    const TAssistentAuswahl a = Auswahl();
    solar->setVisible(page == kSeiteExit && a.Modus == amReferenz && ReferenzMitWarmwasser(a.Wohngebaeude, tables_.ZonenLookup1));
  }
  btnEnd->setText(page == kSeiteExit ? QStringLiteral("Fertig") : QStringLiteral("Abbruch"));
  btnPrior->setEnabled(page != kSeiteEintrag);
  btnNext->setEnabled(page != kSeiteExit);
}

void TfrmAnlagenAssistent2::Next() {
  const TAssistentAuswahl a = Auswahl();
  if (Page() == kSeitePV) {
    const QString m = PVSeiteVerlassen(a, true);
    if (!m.isEmpty()) {
      QMessageBox::critical(this, QStringLiteral("Fehler"), m);
      return;
    }
  }
  GoTo(NextPage(Page(), a));
}

void TfrmAnlagenAssistent2::Prior() {
  const TAssistentAuswahl a = Auswahl();
  if (Page() == kSeitePV) {
    const QString m = PVSeiteVerlassen(a, false);
    if (!m.isEmpty()) {
      QMessageBox::critical(this, QStringLiteral("Fehler"), m);
      return;
    }
  }
  GoTo(PriorPage(Page(), a));
}

void TfrmAnlagenAssistent2::Update() {
  auto on = [this](const char* n) {
    auto* b = qobject_cast<QAbstractButton*>(Controls.value(QLatin1String(n)));
    return b && b->isChecked();
  };
  auto enable = [this](std::initializer_list<const char*> names, bool e) {
    for (const char* n : names)
      if (QWidget* w = Controls.value(QLatin1String(n))) w->setEnabled(e);
  };
  const bool boiler = on("rbEH1") || on("rbEH2") || on("rbEH3") || on("rbEH4");
  enable({"cbEnergie", "lblcbEnergie"}, boiler);
  enable({"cbSH"}, !on("rbEH7"));
  enable({"cbWP", "lblcbWP"}, on("rbEH8"));
  enable({"cxCheckListBoxH", "lblZonenH"}, on("rbUH1") || on("rbUH2"));
  enable({"rbUHa", "rbUHb", "cbEinrohr"}, on("rbUH1"));
  enable({"dblcbUHRLT"}, on("rbUH3"));
  enable({"dblcbUHK"}, on("rbUH4"));
  enable({"cbVTW2"}, on("rbVTW1"));
  enable({"cblcbTWErzeuger", "lblcblcbTWErzeuger"}, on("rbTWTyp1") || on("rbTWTyp2"));
  enable({"cblcbTWWP", "lblcblcbTWWP"}, on("rbTWTyp6"));
  enable({"cbHeizregisterKreis"}, on("cbHeizregister"));
  enable({"cbKuehlregisterKreis"}, on("cbKuehlregister"));
  enable({"dblcbHSolar"}, on("cbHSolar"));
  const bool units = on("rbCool2");
  enable({"rbDirekt", "rbIndirekt", "cxCheckListBoxK", "lblZonenK"}, units);
  enable({"rbDirekt1", "rbDirekt2", "rbDirekt3"}, units && on("rbDirekt"));
  enable({"rbIndirekt1", "rbIndirekt2", "rbIndirekt3"}, units && on("rbIndirekt"));
  enable({"dblcbCoolingForRLT"}, !units);
  enable({"rbKompress1", "rbKompress2", "rbKompress3"}, on("rbKompress"));
  enable({"dbibDampf"}, on("cbFeuchte") && on("rbDampf"));
  enable({"rbDampf", "rbWasser"}, on("cbFeuchte"));
}

TAssistentAuswahl TfrmAnlagenAssistent2::Auswahl() const {
  TAssistentAuswahl a = state_;
  auto on = [this](const char* n) {
    auto* b = qobject_cast<QAbstractButton*>(Controls.value(QLatin1String(n)));
    return b && b->isChecked();
  };
  auto text = [this](const char* n) {
    auto* e = qobject_cast<QLineEdit*>(Controls.value(QLatin1String(n)));
    return e ? e->text() : QString();
  };
  auto index = [this](const char* n) {
    auto* c = qobject_cast<QComboBox*>(Controls.value(QLatin1String(n)));
    return c ? c->currentIndex() : -1;
  };
  auto id = [this](const char* n) {
    auto* c = qobject_cast<QComboBox*>(Controls.value(QLatin1String(n)));
    return c ? c->currentData().toInt() : 0;
  };
  a.Modus = on("rbModeTW") ? amTW : on("rbModeRLT") ? amRLT : on("rbModeK") ? amK : on("rbModeReferenz") ? amReferenz : on("rbModePV") ? amPV : amH;
  a.Loeschen = on("rbNew1");
  a.Erzeugungseinheit = on("cbErzeugungseinheit");
  a.Kreis = on("cbKreis");
  a.EEHName = text("edtEEH");
  a.KreisName = text("edtKreis");
  a.EEHZone = id("EEHZone");
  a.UH = on("rbUH4") ? 4 : on("rbUH3") ? 3 : on("rbUH2") ? 2 : 1;
  a.UHIntegriert = on("rbUHb");
  a.Einrohr = on("cbEinrohr");
  a.ZonenH = Zones(Control<QListWidget>(QStringLiteral("cxCheckListBoxH")));
  a.ZonenTW = Zones(Control<QListWidget>(QStringLiteral("cxCheckListBoxTW")));
  a.ZonenRLT = Zones(Control<QListWidget>(QStringLiteral("cxCheckListBoxRLT")));
  a.ZonenK = Zones(Control<QListWidget>(QStringLiteral("cxCheckListBoxK")));
  for (int i = 1; i <= 8; ++i)
    if (on(QStringLiteral("rbEH%1").arg(i).toLatin1().constData())) a.EH = i;
  a.EnergiePos = std::max(0, index("cbEnergie"));
  a.WPPos = std::max(0, index("cbWP"));
  a.Pufferspeicher = on("cbSH");
  a.HSolar = on("cbHSolar");
  a.VTW = on("rbVTW3") ? 3 : on("rbVTW2") ? 2 : 1;
  a.Zirkulation = on("cbVTW2");
  for (int i = 1; i <= 6; ++i)
    if (on(QStringLiteral("rbTWTyp%1").arg(i).toLatin1().constData())) a.TWTyp = i;
  a.WRG = on("cbWRG");
  a.Feuchte = on("cbFeuchte");
  a.Dampf = on("rbDampf");
  a.Heizregister = on("cbHeizregister");
  a.Kuehlregister = on("cbKuehlregister");
  a.Cool = on("rbCool2") ? 2 : 1;
  a.Direkt = on("rbDirekt");
  a.DirektArt = on("rbDirekt3") ? 3 : on("rbDirekt2") ? 2 : 1;
  a.IndirektArt = on("rbIndirekt3") ? 3 : on("rbIndirekt2") ? 2 : 1;
  a.Kompression = on("rbKompress");
  a.KompressArt = on("rbKompress3") ? 3 : on("rbKompress2") ? 2 : 1;
  a.ModuleCount = text("edtModuleCount");
  a.ModuleArea = text("edtModuleArea");
  a.PVCapacity = text("edtPVCapacity");
  a.Ausrichtung = index("cbAusrichtung") + 1;
  static const int tilts[] = {0, 30, 45, 60, 90};
  a.Neigung = tilts[std::clamp(index("cbNeigung"), 0, 4)];
  a.PVSpeicher = on("cbPVSpeicher");
  // The choice record: one value per field, whichever page set it last.
  const int twHeater = a.TWTyp == 6 ? id("cblcbTWWP") : id("cblcbTWErzeuger");
  a.IDErzeugerTW = twHeater;
  a.IDHKreisRLT = a.Modus == amH ? id("dblcbUHRLT") : id("cbHeizregisterKreis");
  a.IDKKreisRLT = a.Modus == amH ? id("dblcbUHK") : a.Modus == amK ? id("dblcbCoolingForRLT") : id("cbKuehlregisterKreis");
  a.DampfArt = std::max(0, index("dbibDampf"));
  a.IDSolarTW = id("dblcbHSolar");
  return a;
}
