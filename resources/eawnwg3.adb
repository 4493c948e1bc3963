Der Energieausweis wird nach dem Gebäudeenergiegesetz entweder auf der Grundlage von Berechnungen des Energiebedarfs unter
standardisierten Randbedingungen oder auf der Grundlage der Auswertung des tatsächlichen Energieverbrauchs ausgestellt. Als
°Bezugsfläche dient die Nettogrundfläche. Die Vergleichswerte sollen überschlägige Vergleiche ermöglichen.
Der Energieausweis wurde auf der Grundlage von Berechnungen des _Energiebedarfs erstellt (Energiebedarfsausweis). Die
Ergebnisse sind auf Seite 2 dargestellt. Zusätzliche Informationen zum Verbrauch sind freiwillig. Diese Art der
Ausstellung ist bei Neubauten und bestimmten Modernisierungen verpflichtend; bei bestehenden Gebäuden kann sie nach Wahl
°des Eigentümers gewählt werden.
Der Energieausweis wurde auf der Grundlage von Auswertungen des _Energieverbrauchs erstellt (Energieverbrauchsausweis).
°Die Ergebnisse sind auf Seite 3 dargestellt.
Das GEG lässt für die Berechnung des Energiebedarfs
unterschiedliche Verfahren zu, die im Einzelfall zu
unterschiedlichen Ergebnissen führen können. Insbesondere
wegen standardisierter Randbedingungen erlauben die
angegebenen Werte keine Rückschlüsse auf den tatsächlichen
°Energieverbrauch.


Das Verfahren zur Ermittlung der Verbrauchskennwerte
ist durch das GEG vorgegeben. Die Werte sind
spezifische Werte pro m² Nettogrundfläche. Der
tatsächliche Verbrauch weicht wegen der Witterung
und des Nutzerverhaltens von den Kennwerten ab.
Kleinere Werte als der Vergleichswert gleichartiger
°Gebäude zeigen eine gute energetische Qualität.
@Energiebedarf – Seite 2
Der Energiebedarf wird in diesem Energieausweis durch den Jahres-
Primärenergiebedarf und den Endenergiebedarf für die Anteile
Heizung, Warmwasser, eingebaute Beleuchtung, Lüftung und Kühlung
dargestellt. Diese Angaben werden rechnerisch ermittelt. Die
angegebenen Werte werden auf der Grundlage der Bauunterlagen bzw.
gebäudebezogener Daten und unter Annahme von standardisierten
Randbedingungen (z. B. standardisierte Klimadaten, definiertes
Nutzerverhalten, standardisierte Innentemperatur und innere
Wärmegewinne usw.) berechnet. Insbesondere wegen der
standardisierten Randbedingungen erlauben die angegebenen Werte
°keine Rückschlüsse auf den tatsächlichen Energieverbrauch.

@Primärenergiebedarf – Seite 2
Der Primärenergiebedarf bildet die Energieeffizienz des Gebäudes
ab. Er berücksichtigt neben der Endenergie auch den nicht
erneuerbaren Anteil der Energie, die für die Gewinnung, Umwandlung
und Verteilung der eingesetzten Energieträger benötigt wird.
Kleine Werte signalisieren einen geringen Bedarf und damit eine
°hohe Energieeffizienz.

@Endenergiebedarf – Seite 2
Der Endenergiebedarf gibt die nach technischen Regeln berechnete,
jährlich benötigte Energiemenge für Heizung, Warmwasser,
eingebaute Beleuchtung, Lüftung und Kühlung an. Er wird unter
Standardklima- und Standardnutzungsbedingungen errechnet und ist
ein Indikator für die Energieeffizienz eines Gebäudes und seiner
°Anlagentechnik.

@Treibhausgasemissionen – Seite 2 und 3
Die mit dem Primärenergiebedarf oder Primärenergieverbrauch
verbundenen Treibhausgasemissionen des Gebäudes werden als
äquivalente Kohlendioxidemissionen in Kilogramm je Quadratmeter
°Nettogrundfläche und Jahr ausgewiesen.
































@Energieverbrauchskennwerte – Seite 3
Der ausgewiesene Energieverbrauchskennwert für Wärme und der
Energieverbrauchskennwert für Strom werden für das Gebäude auf der
Basis der Abrechnung von Heiz- und Stromkosten oder anderer
geeigneter Verbrauchsdaten ermittelt. Der erfasste
Energieverbrauch für die Heizung wird anhand der konkreten
örtlichen Wetterdaten und mithilfe von Klimafaktoren auf einen
°deutschlandweiten Mittelwert umgerechnet.

@Primärenergieverbrauch – Seite 3
Der Primärenergieverbrauch geht aus dem für das Gebäude
ermittelten Endenergieverbrauch hervor. Wie der
Primärenergiebedarf wird er mithilfe von Umrechnungsfaktoren
ermittelt, die die Vorkette der jeweils eingesetzten Energieträger
°berücksichtigen.

@Angaben zur Nutzung erneuerbarer Energien – Seite 2
In dem Feld werden die Art der eingesetzten erneuerbaren Energien
°und deren Anteil an der Wärmebereitstellung angegeben.

@Vergleichswerte – Seite 3
Die Vergleichswerte ergeben sich durch die Beurteilung
gleichartiger Gebäude. Kleinere Verbrauchswerte als der
Vergleichswert signalisieren eine gute energetische Qualität im
Vergleich zum Gebäudebestand dieses Gebäudetyps. Die
Vergleichswerte werden gemeinsam vom zuständigen Bundesministerium
°bekannt gemacht.
